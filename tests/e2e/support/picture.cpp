/*
 * Decodes a PNG file with libpng's simplified interface into one packed number per pixel. A file
 * that cannot be opened or decoded gives an empty Picture.
 */
#include "tests/e2e/support/picture.h"

#include <png.h>

namespace e2e {

Picture read_picture(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // The format must be set before the size is computed: it makes libpng deliver three bytes a
    // pixel, whatever the file holds.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    Picture picture;
    picture.width = image.width;
    picture.height = image.height;
    picture.rgb.resize(static_cast<std::size_t>(image.width) * image.height);
    // Bytes 255, 128, 0 become 0xFF8000.
    for (std::size_t i = 0; i < picture.rgb.size(); ++i)
        picture.rgb[i] = static_cast<uint32_t>(bytes[3 * i]) << 16 |
                         static_cast<uint32_t>(bytes[3 * i + 1]) << 8 | bytes[3 * i + 2];
    return picture;
}

}  // namespace e2e
