#pragma once
// Pictures: small pieces of character art, one character a pixel, looked up
// by name first in the program's built-in table and then on disk. Loading
// draws a picture pixel by pixel and captures the drawn rectangle, which the
// caller then puts back as often as it likes (a moving pointer is a putimage,
// not a redraw).
//
// Art bytes: "0".."9", "A".."F" set the colour and plot; "X" plots in the
// current colour; a blank leaves the pixel; LF ends a row; CR is ignored;
// Ctrl-Z ends the picture; any other byte is read as a digit by the same
// arithmetic. The art's 0 and 9 are swapped on the way to the screen, whose
// palette shows entry 9 as black and entry 0 as the background.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lib/picture/image_ptr.h"

namespace zesta {

// Files are read into one buffer of this size, and the built-in art is
// scanned no further.
constexpr std::size_t picture_buffer_size = 5270;

struct Picture {
    ImagePtr image;      // the captured rectangle; empty when nothing was drawn
    int16_t width = 0;   // longest row, in characters (= pixels)
    int16_t height = 0;  // rows (line feeds)
};

// The built-in art of a name (any case), in table order; empty when the
// program's table has none of that name.
std::string_view picture_builtin(std::string_view name);

struct PictureSize {
    int16_t width = 0;
    int16_t height = 0;
};
// Width and height of the art, read up to its end, its Ctrl-Z or the limit.
PictureSize picture_measure(std::string_view art);
// The art's colour number for a digit byte (any other byte by the same
// arithmetic), before the 0/9 swap.
int picture_art_colour(unsigned char byte);

// Draws the picture named name with its top-left pixel at (x, y) (a negative
// x or y puts its right or bottom edge just before -x or -y) and captures it.
// A name neither built in nor on disk gives width and height 0 and draws
// nothing.
Picture& picture_load(Picture& picture, int x, int y, std::string_view name);
Picture picture_load(int x, int y, std::string_view name);
// Frees the image and forgets it.
void picture_free(Picture& picture);

}  // namespace zesta
