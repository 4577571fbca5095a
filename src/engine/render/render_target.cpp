/*
 * Pairs a colour texture with the framebuffer that draws into it, and copies framebuffer contents
 * back to memory. The texture member owns its storage, while the framebuffer name is owned here,
 * with 0 meaning none. Construction and resizing both create the texture first and then attach it.
 */
#include "engine/render/render_target.hpp"

#include "engine/render/gl.hpp"
#include "engine/render/image.hpp"
#include "runtime/errors.hpp"

#include <cstring>
#include <utility>

namespace engine {

RenderTarget::RenderTarget(int width, int height, FilterMode filter)
    : _color(Texture::Empty{}, width, height, filter) {
    Attach();
}

RenderTarget::~RenderTarget() {
    Release();
}

RenderTarget::RenderTarget(RenderTarget&& other) noexcept
    : _color(std::move(other._color))
    , _framebuffer(std::exchange(other._framebuffer, 0)) {}

RenderTarget& RenderTarget::operator=(RenderTarget&& other) noexcept {
    if (this != &other) {
        // The old framebuffer must go before its name is overwritten. The self check keeps an
        // object from deleting the one it is about to keep.
        Release();
        _color = std::move(other._color);
        _framebuffer = std::exchange(other._framebuffer, 0);
    }
    return *this;
}

void RenderTarget::Release() noexcept {
    if (_framebuffer != 0)
        glDeleteFramebuffers(1, &_framebuffer);
    _framebuffer = 0;
}

// Leaves framebuffer 0 bound, so a caller in the middle of drawing must bind its own target again.
void RenderTarget::Attach() {
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color.Handle(), 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // A constructor that throws gets no destructor call, so the framebuffer is freed here.
        Release();
        throw runtime::Exception("A " + std::to_string(Width()) + "x" + std::to_string(Height()) +
                                 " render target is incomplete (status " + std::to_string(status) + ").");
    }
}

void RenderTarget::Resize(int width, int height) {
    if (width == Width() && height == Height())
        return;
    // The filter is read before the texture is replaced. Framebuffer and texture names fetched
    // before a resize must be fetched again.
    FilterMode filter = _color.Filter();
    Release();
    _color = Texture(Texture::Empty{}, width, height, filter);
    Attach();
}

Image RenderTarget::ReadPixels() const {
    return ReadFramebufferPixels(_framebuffer, Width(), Height());
}

Image ReadFramebufferPixels(std::uint32_t framebuffer, int width, int height) {
    Image image(width, height);
    std::vector<std::uint8_t> raw(image.pixels.size());
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    gl::CheckError("reading pixels back");
    auto rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // GL delivers the bottom row first, so image row 0 comes from source row height - 1.
        const std::uint8_t* src = raw.data() + static_cast<std::size_t>(height - 1 - y) * rowBytes;
        std::uint8_t* dst = image.pixels.data() + static_cast<std::size_t>(y) * rowBytes;
        for (std::size_t i = 0; i < rowBytes; i += 4) {
            std::uint8_t a = src[i + 3];
            // Undoes the premultiplication with rounding: a stored 64 at alpha 128 becomes (64 *
            // 255 + 64) / 128 = 128. Zero alpha has no recoverable colour and gives 0, and a
            // channel brighter than its alpha is capped at 255.
            for (int c = 0; c < 3; ++c)
                dst[i + c] = a == 255 ? src[i + c]
                             : a == 0
                                 ? 0
                                 : static_cast<std::uint8_t>(std::min(255, (src[i + c] * 255 + a / 2) / a));
            dst[i + 3] = a;
        }
    }
    return image;
}

} // namespace engine
