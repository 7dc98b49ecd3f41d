#pragma once
// An image block of the graphics kernel, freed with the kernel's freeimage.
#include <memory>

#include "platform/graph/graph.h"

namespace zesta {

struct ImageDeleter {
    void operator()(bgi::Image* image) const { bgi::freeimage(image); }
};
using ImagePtr = std::unique_ptr<bgi::Image, ImageDeleter>;

// Captures the rectangle (inclusive corners) into a new image block.
inline ImagePtr image_capture(int left, int top, int right, int bottom) {
    return ImagePtr(bgi::getimage(left, top, right, bottom));
}

}  // namespace zesta
