/*
 * Converts between pictures and PNG bytes in memory with libpng's simplified interface, whose
 * `png_image` carries the size, format and error text from call to call.
 */
#include "lib/png_file.hpp"

#include "runtime/errors.hpp"

#include <png.h>

namespace tools {

std::string EncodePng(const Image& image) {
    png_image info{};
    info.version = PNG_IMAGE_VERSION;
    info.width = static_cast<png_uint_32>(image.width);
    info.height = static_cast<png_uint_32>(image.height);
    info.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size it needs; the second call does the writing.
    // The row stride of 0 means tightly packed rows.
    if (!png_image_write_to_memory(&info, nullptr, &size, 0, image.pixels.data(), 0, nullptr)) {
        throw runtime::InvalidOperationException(std::string("PNG encoding failed: ") + info.message);
    }
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&info, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
        throw runtime::InvalidOperationException(std::string("PNG encoding failed: ") + info.message);
    }
    bytes.resize(size);
    return bytes;
}

Image DecodePng(std::string_view bytes) {
    png_image info{};
    info.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&info, bytes.data(), bytes.size())) {
        throw runtime::FormatException(std::string("Not a PNG: ") + info.message);
    }
    // Set after the header is read and before the pixels are, so that libpng converts whatever the
    // file stores to four 8-bit channels, matching the buffer allocated below.
    info.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(info.width), static_cast<int>(info.height));
    if (!png_image_finish_read(&info, nullptr, image.pixels.data(), 0, nullptr)) {
        png_image_free(&info);
        throw runtime::FormatException(std::string("Broken PNG: ") + info.message);
    }
    return image;
}

} // namespace tools
