#include "lib/picture/picture.h"

#include <array>

#include "art/picture_data.h"
#include "lib/flavor.h"
#include "platform/dos/dos.h"
#include "platform/graph/graph.h"

namespace zesta {
namespace {

constexpr unsigned char ctrl_z = 26;

// Files are read here; it is only used during a load.
std::array<unsigned char, picture_buffer_size> picture_buffer;

std::string_view read_file(std::string_view name) {
    int handle = pc::dos_open(std::string(name), pc::Access::read, pc::Share::deny_none);
    if (handle < 0) return {};
    int count = pc::dos_read(handle, picture_buffer.data(), picture_buffer_size);
    pc::dos_close(handle);
    if (count <= 0) return {};
    return std::string_view(reinterpret_cast<const char*>(picture_buffer.data()),
                            static_cast<std::size_t>(count));
}

// The screen colour of an art colour: the palette shows 9 as black and 0 as
// the background.
int screen_colour(int art) {
    if (art == 0) return 9;
    if (art == 9) return 0;
    return art;
}

}  // namespace

std::string_view picture_builtin(std::string_view name) {
    const bool editor = flavor().program == Program::theme_editor;
    const BuiltinPicture* table = editor ? theme_editor_picture_table : writer_picture_table;
    const int count = editor ? theme_editor_picture_count : writer_picture_count;
    for (int i = 0; i < count; ++i) {
        if (!pc::dos_equal_ignoring_case(name, table[i].name)) continue;
        std::size_t size =
            table[i].size < picture_buffer_size ? table[i].size : picture_buffer_size;
        return std::string_view(reinterpret_cast<const char*>(table[i].data), size);
    }
    return {};
}

namespace {

// The value a byte of art reads as, before it is held to the 16 colours.
int art_value(unsigned char byte) {
    int value = byte - 48;
    if (value > 9) value = byte - 55;
    return value;
}

}  // namespace

int picture_art_colour(unsigned char byte) {
    return art_value(byte) & 15;  // bytes outside the digits still name one of the 16 colours
}

PictureSize picture_measure(std::string_view art) {
    PictureSize size;
    int row = 0;
    for (unsigned char c : art) {
        if (c == ctrl_z) break;
        if (c == '\n') {
            ++size.height;
            if (row > size.width) size.width = static_cast<int16_t>(row);
            row = 0;
        } else if (c != '\r') {
            ++row;
        }
    }
    return size;
}

Picture& picture_load(Picture& picture, int x, int y, std::string_view name) {
    picture.image.reset();
    picture.width = picture.height = 0;
    std::string_view art = picture_builtin(name);
    if (art.empty()) art = read_file(name);
    if (art.empty()) return picture;

    PictureSize size = picture_measure(art);
    picture.width = size.width;
    picture.height = size.height;
    if (x < 0) x = -x - size.width;
    if (y < 0) y = -y - size.height;

    int colour = screen_colour(0);
    int px = x, py = y, widest_end = x;
    for (unsigned char c : art) {
        if (c == ctrl_z) break;
        switch (c) {
            case '\n':
                if (px > widest_end) widest_end = px;
                px = x;
                ++py;
                break;
            case '\r':
                break;
            case ' ':
                ++px;
                break;
            case 'X':
                bgi::putpixel(px++, py, colour);
                break;
            default:
                // Only the art's own 0 and 9 trade places; a byte that reads
                // as 16 or 25 keeps its value's low four bits.
                colour = screen_colour(art_value(c)) & 15;
                bgi::putpixel(px++, py, colour);
                break;
        }
    }
    // The captured rectangle reaches one row below the art.
    if (widest_end > x && size.height > 0)
        picture.image = image_capture(x, y, widest_end - 1, y + size.height);
    return picture;
}

Picture picture_load(int x, int y, std::string_view name) {
    Picture picture;
    picture_load(picture, x, y, name);
    return picture;
}

void picture_free(Picture& picture) { picture.image.reset(); }

}  // namespace zesta
