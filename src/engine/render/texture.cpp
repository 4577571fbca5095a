/*
 * Creates, refills and frees the GL texture behind a `Texture`. Pixel data is size-checked, copied
 * into a flipped, premultiplied buffer and only then handed to GL; PNG and image input ends up in
 * the same constructor. An object owns at most one GL name, which moves pass on, and 0 means none.
 * Uploads and sampling changes leave the texture bound to GL_TEXTURE_2D, so code relying on
 * another binding must set it again.
 */
#include "engine/render/texture.hpp"

#include "engine/render/gl.hpp"
#include "engine/render/image.hpp"
#include "runtime/errors.hpp"

#include <utility>
#include <vector>

namespace engine {
namespace {

// GL wants the bottom row first (v up); images keep the top row first. Premultiplies on the way.
std::vector<std::uint8_t> ToUpload(int width, int height, std::span<const std::uint8_t> rgba,
                                   bool premultiplied) {
    // Relies on `CheckSize` having run: a span shorter than width * height * 4 would be read past
    // its end.
    std::vector<std::uint8_t> out(rgba.size());
    auto rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // With height 3, y = 0 reads source row 2 and y = 2 reads row 0.
        const std::uint8_t* src = rgba.data() + static_cast<std::size_t>(height - 1 - y) * rowBytes;
        std::uint8_t* dst = out.data() + static_cast<std::size_t>(y) * rowBytes;
        for (std::size_t i = 0; i < rowBytes; i += 4) {
            std::uint8_t a = src[i + 3];
            // Opaque pixels skip the arithmetic because it would give the same values back.
            if (premultiplied || a == 255) {
                dst[i] = src[i];
                dst[i + 1] = src[i + 1];
                dst[i + 2] = src[i + 2];
            } else {
                // Adding 127 rounds to the nearest value: colour 150 at alpha 200 gives 30127 /
                // 255 = 118, where plain division would give 117.
                for (int c = 0; c < 3; ++c)
                    dst[i + c] = static_cast<std::uint8_t>((src[i + c] * a + 127) / 255);
            }
            dst[i + 3] = a;
        }
    }
    return out;
}

void CheckSize(int width, int height, std::size_t bytes) {
    // Signs are tested first, as a negative side would turn into a huge number in the unsigned
    // product below.
    if (width <= 0 || height <= 0)
        throw runtime::ArgumentException("A texture needs a positive width and height.", "width");
    if (bytes != static_cast<std::size_t>(width) * height * 4)
        throw runtime::ArgumentException("Expected " + std::to_string(width * height * 4) +
                                             " bytes of RGBA pixels, got " + std::to_string(bytes) + ".",
                                         "rgba");
}

} // namespace

Texture::Texture(int width, int height, std::span<const std::uint8_t> rgba, const TextureOptions& options)
    : _width(width)
    , _height(height)
    , _filter(options.filter)
    , _wrap(options.wrap) {
    CheckSize(width, height, rgba.size());
    std::vector<std::uint8_t> upload = ToUpload(width, height, rgba, options.premultiplied);
    glGenTextures(1, &_handle);
    glBindTexture(GL_TEXTURE_2D, _handle);
    // Rows are packed without gaps. Under an alignment of 8, a row of 3 pixels (12 bytes) would be
    // read as if it took 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, upload.data());
    ApplySampling();
    gl::CheckError("uploading a texture");
}

Texture::Texture(const Image& image, const TextureOptions& options)
    : Texture(image.width, image.height, image.pixels, options) {}

Texture Texture::FromPngFile(const std::string& path, const TextureOptions& options) {
    return Texture(LoadImageFile(path), options);
}

Texture Texture::FromPngMemory(std::span<const std::uint8_t> bytes, std::string_view sourceName,
                               const TextureOptions& options) {
    return Texture(DecodeImage(bytes, sourceName), options);
}

Texture::Texture(Empty, int width, int height, FilterMode filter)
    : _width(width)
    , _height(height)
    , _filter(filter) {
    if (width <= 0 || height <= 0)
        throw runtime::ArgumentException("A render target needs a positive width and height.", "width");
    glGenTextures(1, &_handle);
    glBindTexture(GL_TEXTURE_2D, _handle);
    // A null pointer allocates storage without filling it; the contents are undefined until
    // something is drawn or cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ApplySampling();
    gl::CheckError("creating a render target");
}

Texture::~Texture() {
    Release();
}

// Taking the name leaves 0 in `other`, so its destructor deletes nothing.
Texture::Texture(Texture&& other) noexcept
    : _handle(std::exchange(other._handle, 0))
    , _width(other._width)
    , _height(other._height)
    , _filter(other._filter)
    , _wrap(other._wrap) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this != &other) {
        // The old texture goes first, or its name would be lost; the self check keeps this from
        // deleting the very texture being moved.
        Release();
        _handle = std::exchange(other._handle, 0);
        _width = other._width;
        _height = other._height;
        _filter = other._filter;
        _wrap = other._wrap;
    }
    return *this;
}

void Texture::Release() noexcept {
    if (_handle != 0)
        glDeleteTextures(1, &_handle);
    _handle = 0;
}

void Texture::SetFilter(FilterMode filter) {
    _filter = filter;
    glBindTexture(GL_TEXTURE_2D, _handle);
    ApplySampling();
}

void Texture::SetWrap(WrapMode wrap) {
    _wrap = wrap;
    glBindTexture(GL_TEXTURE_2D, _handle);
    ApplySampling();
}

void Texture::Update(std::span<const std::uint8_t> rgba, bool premultiplied) {
    CheckSize(_width, _height, rgba.size());
    std::vector<std::uint8_t> upload = ToUpload(_width, _height, rgba, premultiplied);
    glBindTexture(GL_TEXTURE_2D, _handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, upload.data());
    gl::CheckError("updating a texture");
}

// Expects the texture bound to GL_TEXTURE_2D.
void Texture::ApplySampling() const {
    GLint filter = _filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint wrap = _wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // No mipmaps are uploaded, and GL's default minifying filter needs them, so without this the
    // texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace engine
