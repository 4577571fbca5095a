/*
 * Moves pixels between Image values and encoded files through SDL surfaces. Both decoding routes
 * end in FromSurface, which copies into a tightly packed RGBA vector, so the result owns its
 * pixels. Both encoding routes start in WrapPixels, which validates the image and lends its pixels
 * to a surface without copying. EncodePng writes to a custom SDL stream backed by a byte vector,
 * while SavePng writes to a path.
 */
#include "engine/render/image.hpp"

#include "runtime/errors.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <memory>

namespace engine {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Only borrows `loaded`; the caller frees it. SDL_PIXELFORMAT_RGBA32 means the bytes lie in the
// order r, g, b, a on either endianness, which is the layout At and Set index.
Image FromSurface(SDL_Surface* loaded, std::string_view sourceName) {
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        throw runtime::FormatException("Cannot convert " + std::string(sourceName) +
                                       " to RGBA: " + SDL_GetError());
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    SDL_LockSurface(rgba.get());
    auto rowBytes = static_cast<std::size_t>(image.width) * 4;
    // Rows are copied one by one because a surface's pitch may exceed width * 4 through padding,
    // while the image's rows are packed.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.pixels.data() + y * rowBytes,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    rowBytes);
    SDL_UnlockSurface(rgba.get());
    return image;
}

// The surface points into the image's own vector, so the image must outlive it and keep its pixels
// unresized. The size check comes first because SDL trusts the given dimensions: a 2x2 image must
// hold exactly 16 bytes. The const_cast only satisfies SDL's signature, as saving just reads the
// pixels.
SurfacePtr WrapPixels(const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        throw runtime::ArgumentException("The image has no pixels or the wrong number of them.", "image");
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()),
                                                          image.width, image.height, 32, image.width * 4,
                                                          SDL_PIXELFORMAT_RGBA32));
    if (!surface)
        throw runtime::Exception(std::string("Cannot wrap the image for PNG encoding: ") + SDL_GetError());
    return surface;
}

// An SDL stream that appends what is written to a byte vector.
Sint64 VectorSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size());
}
// Since writes append, the current position and the end are both the vector's size. Other requests
// set an SDL error and return -1.
Sint64 VectorSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
    // Only "where am I" is answered: writing always appends.
    if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END))
        return static_cast<Sint64>(bytes->size());
    return SDL_SetError("seeking is not supported");
}
// SDL expects the number of objects written, not bytes, hence `count`.
std::size_t VectorWrite(SDL_RWops* rw, const void* data, std::size_t size, std::size_t count) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
    auto* p = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), p, p + size * count);
    return count;
}
std::size_t VectorRead(SDL_RWops*, void*, std::size_t, std::size_t) {
    return 0;
}
// Frees just the stream object; the vector belongs to EncodePng.
int VectorClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

} // namespace

// A zero width or height is allowed and leaves `pixels` empty, though such an image cannot be
// encoded.
Image::Image(int w, int h, Color32 fill)
    : width(w)
    , height(h) {
    if (w < 0 || h < 0)
        throw runtime::ArgumentOutOfRangeException("width", "An image cannot have a negative size.");
    pixels.resize(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = fill.r;
        pixels[i + 1] = fill.g;
        pixels[i + 2] = fill.b;
        pixels[i + 3] = fill.a;
    }
}

Color32 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw runtime::IndexOutOfRangeException();
    // In an image 4 wide, x = 1 and y = 2 give (2 * 4 + 1) * 4 = byte 36. Widening y first keeps
    // the product out of int arithmetic.
    const std::uint8_t* p = pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw runtime::IndexOutOfRangeException();
    std::uint8_t* p = pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

Image DecodeImage(std::span<const std::uint8_t> bytes, std::string_view sourceName) {
    // The stream reads the caller's bytes in place, so they need to stay valid only during this
    // call. Passing 1 to IMG_Load_RW makes it close the stream even on failure, and a null stream
    // falls into the same error path.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr loaded(rw ? IMG_Load_RW(rw, 1) : nullptr);
    if (!loaded)
        throw runtime::FormatException(std::string(sourceName) +
                                       " is not a readable image: " + IMG_GetError());
    return FromSurface(loaded.get(), sourceName);
}

// A missing file and an undecodable one both end in a plain Exception here; only a failed RGBA
// conversion is a FormatException.
Image LoadImageFile(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded)
        throw runtime::Exception("Cannot load the image '" + path + "': " + IMG_GetError());
    return FromSurface(loaded.get(), path);
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
    SurfacePtr surface = WrapPixels(image);
    std::vector<std::uint8_t> bytes;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw)
        throw runtime::Exception(std::string("Cannot encode a PNG: ") + SDL_GetError());
    rw->size = VectorSize;
    rw->seek = VectorSeek;
    rw->read = VectorRead;
    rw->write = VectorWrite;
    rw->close = VectorClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    // The callbacks find their target through this pointer, so `bytes` must outlive the stream. It
    // does, because the save call below is told to close the stream before returning.
    rw->hidden.unknown.data1 = &bytes;
    if (IMG_SavePNG_RW(surface.get(), rw, 1) != 0)
        throw runtime::Exception(std::string("Cannot encode a PNG: ") + IMG_GetError());
    return bytes;
}

void SavePng(const Image& image, const std::string& path) {
    SurfacePtr surface = WrapPixels(image);
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw runtime::Exception("Cannot write the PNG '" + path + "': " + IMG_GetError());
}

} // namespace engine
