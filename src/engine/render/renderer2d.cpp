/*
 * Collects triangles during a pass and draws them at its end in as few calls as their order
 * allows. Begin resets the lists and prepares the target, the submit methods append vertices,
 * indices and an item describing them, and End sorts the items, lays their indices out in draw
 * order and merges neighbours with equal state. Texture and material pointers are kept until End,
 * so what they point to must live that long. With `_drawing` off, the same path updates the
 * counters but skips the GL work. Blurs run through two render targets that are kept between uses.
 */
#include "engine/render/renderer2d.hpp"

#include "engine/render/camera2d.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/material.hpp"
#include "engine/render/window.hpp"
#include "runtime/errors.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

// Kept as strings because the material lookups take std::string references; a literal would build
// a temporary at each call.
const std::string SaturationName = "_Saturation";
const std::string ColorName = "_Color";
const std::string RadiusName = "_Radius";
const std::string CenterXName = "_CenterX";
const std::string CenterYName = "_CenterY";
const std::string SoftnessName = "_Softness";

// Rectangles matter when both sides are clipped; two unclipped items match whatever their
// rectangles hold.
bool SameClip(bool clippedA, const Rect& a, bool clippedB, const Rect& b) {
    return clippedA == clippedB && (!clippedA || a == b);
}

RectInt Intersect(const RectInt& a, const RectInt& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet get size 0 instead of a negative size, which glScissor would
    // reject.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Works on the buffer bound to `kind` and drops its contents, so the caller must fill it
// afterwards. Capacity at least doubles: from 1000 bytes, a need of 1100 gives 2000 and a need of
// 5000 gives 5000.
void GrowBuffer(GLenum kind, std::size_t bytes, std::size_t& capacity) {
    if (bytes > capacity)
        capacity = std::max(bytes, capacity * 2);
    // Fresh storage each time, so that the driver need not wait for draws still reading the old one.
    glBufferData(kind, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
}

} // namespace

RenderPass CameraPass(const Camera2D& camera, RenderTarget* target, std::optional<Color> clearColor) {
    Rect pixels = camera.PixelRect();
    // Edges are rounded, not sizes, so neighbouring views share a border. Views over 0..100.5 and
    // 100.5..201 become 0..101 and 101..201, without a gap or an overlap.
    int x0 = static_cast<int>(std::lround(pixels.x)), y0 = static_cast<int>(std::lround(pixels.y));
    int x1 = static_cast<int>(std::lround(pixels.x + pixels.width));
    int y1 = static_cast<int>(std::lround(pixels.y + pixels.height));
    return {camera.ViewProjection(), target, RectInt{x0, y0, x1 - x0, y1 - y0}, clearColor};
}

Renderer2D::Renderer2D(Window& window)
    : _window(window) {
    // Stands in for a null texture, so that untextured triangles show their plain vertex colour.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    _white = std::make_unique<Texture>(1, 1, white);

    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The index buffer binding belongs to the vertex array, so it is made while `_vao` is bound
    // and returns with it later.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    // Colour bytes are normalised, so shaders read 0..1. The locations 0, 1 and 2 must match the
    // shaders' inputs.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));

    // A triangle strip over the whole clip space, used to run the blur over each texel of a
    // target.
    const float quad[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenVertexArrays(1, &_quadVao);
    glGenBuffers(1, &_quadBuffer);
    glBindVertexArray(_quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
    gl::CheckError("creating the 2D renderer");
}

Renderer2D::~Renderer2D() {
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_quadBuffer);
    glDeleteVertexArrays(1, &_vao);
    glDeleteVertexArrays(1, &_quadVao);
}

void Renderer2D::Begin(const RenderPass& pass) {
    if (_inPass)
        throw runtime::InvalidOperationException("Begin was called inside a render pass; call End first.");
    // The pass is copied, but its target is a pointer that has to stay valid until End.
    _pass = pass;
    Vector2Int size = pass.target ? pass.target->Size() : _window.SizeInPixels();
    _viewport = pass.viewport.value_or(RectInt{0, 0, size.x, size.y});
    _inPass = true;
    ++_stats.passes;
    _items.clear();
    _vertices.clear();
    _indices.clear();
    if (!_drawing)
        return;
    // Must come before the clear: the scissor set here confines glClear to the viewport, which
    // glViewport alone would not do.
    BindPassState();
    if (pass.clearColor) {
        const Color& c = *pass.clearColor;
        // Premultiplied to suit the blend function: (1, 0.5, 0) at alpha 0.5 clears to (0.5, 0.25,
        // 0, 0.5).
        glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

// Sets up what a batch relies on. It runs at Begin and again after a blur, which changes most of
// this state in the middle of a pass.
void Renderer2D::BindPassState() {
    glBindFramebuffer(GL_FRAMEBUFFER, _pass.target ? _pass.target->FramebufferHandle() : 0);
    glViewport(_viewport.x, _viewport.y, _viewport.width, _viewport.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(_viewport.x, _viewport.y, _viewport.width, _viewport.height);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Source colours already contain their alpha, so the result is source + destination * (1 -
    // alpha).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_vao);
}

// Holds the pass check for the three submit methods and returns where the new vertices start,
// which callers add to their own indices.
std::uint32_t Renderer2D::PushVertices(std::span<const Vertex> vertices) {
    if (!_inPass)
        throw runtime::InvalidOperationException(
            "Submit was called outside a render pass; call Begin first.");
    auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    return first;
}

// Call this after appending the indices, because the item's count is whatever was added since
// `firstIndex`. The sequence number is the item's place in submission order.
void Renderer2D::PushItem(const DrawState& state, std::uint32_t firstIndex) {
    _items.push_back({state.layer, state.order, static_cast<std::uint32_t>(_items.size()), state.texture,
                      state.material, state.clip.value_or(Rect{}), state.clip.has_value(), firstIndex,
                      static_cast<std::uint32_t>(_indices.size()) - firstIndex});
}

void Renderer2D::Submit(const DrawState& state, std::span<const Vertex> vertices,
                        std::span<const std::uint32_t> indices) {
    if (indices.size() % 3 != 0)
        throw runtime::ArgumentException("A triangle list needs a multiple of three indices.", "indices");
    // Checked before anything is stored, so a rejected call leaves the pass unchanged. An index
    // past the end would otherwise reach another submission's vertices once the base is added.
    for (std::uint32_t i : indices)
        if (i >= vertices.size())
            throw runtime::ArgumentOutOfRangeException(
                "indices", "Index " + std::to_string(i) + " is past the " + std::to_string(vertices.size()) +
                               " vertices submitted.");
    if (indices.empty())
        return;
    std::uint32_t base = PushVertices(vertices);
    auto firstIndex = static_cast<std::uint32_t>(_indices.size());
    for (std::uint32_t i : indices)
        _indices.push_back(base + i);
    PushItem(state, firstIndex);
}

void Renderer2D::SubmitTriangles(const DrawState& state, std::span<const Vertex> vertices) {
    if (vertices.size() % 3 != 0)
        throw runtime::ArgumentException("A triangle list needs a multiple of three vertices.", "vertices");
    if (vertices.empty())
        return;
    std::uint32_t base = PushVertices(vertices);
    auto firstIndex = static_cast<std::uint32_t>(_indices.size());
    // Plain triangles get consecutive indices, which lets them share batches with indexed
    // geometry.
    for (std::uint32_t i = 0; i < vertices.size(); ++i)
        _indices.push_back(base + i);
    PushItem(state, firstIndex);
}

void Renderer2D::SubmitQuad(const DrawState& state, const std::array<Vertex, 4>& corners) {
    std::uint32_t base = PushVertices(corners);
    auto firstIndex = static_cast<std::uint32_t>(_indices.size());
    // Splits the quad along the diagonal from corner 0 to corner 2, so the corners must follow the
    // outline in order.
    for (std::uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u})
        _indices.push_back(base + i);
    PushItem(state, firstIndex);
}

// Needs `_vao` bound, since binding the index buffer changes the current vertex array. The sorted
// `_drawIndices` are uploaded, not the indices in submission order.
void Renderer2D::Upload() {
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    std::size_t vertexBytes = _vertices.size() * sizeof(Vertex);
    GrowBuffer(GL_ARRAY_BUFFER, vertexBytes, _vertexCapacity);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), _vertices.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    std::size_t indexBytes = _drawIndices.size() * sizeof(std::uint32_t);
    GrowBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBytes, _indexCapacity);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), _drawIndices.data());
}

void Renderer2D::End() {
    if (!_inPass)
        throw runtime::InvalidOperationException("End was called outside a render pass.");
    // Cleared before the work below, so an exception from it does not block the next Begin.
    _inPass = false;
    _stats.items += static_cast<int>(_items.size());
    _stats.vertices += static_cast<int>(_vertices.size());
    if (_items.empty())
        return;

    // The sequence number makes the key total, so this sort is as stable as a stable sort, and
    // std::sort needs no scratch memory.
    _sorted.resize(_items.size());
    for (std::uint32_t i = 0; i < _sorted.size(); ++i)
        _sorted[i] = i;
    auto before = [this](std::uint32_t a, std::uint32_t b) {
        const Item& x = _items[a];
        const Item& y = _items[b];
        if (x.layer != y.layer)
            return x.layer < y.layer;
        if (x.order != y.order)
            return x.order < y.order;
        return x.sequence < y.sequence;
    };
    // Submissions often arrive in order already, and a linear check then replaces the sort.
    if (!std::is_sorted(_sorted.begin(), _sorted.end(), before))
        std::sort(_sorted.begin(), _sorted.end(), before);

    // Copying the ranges in sorted order makes neighbouring items contiguous. If A (layer 0, 6
    // indices), B (layer 1, 3) and C (layer 0, 6) are submitted, the buffer holds A, C, B, and A
    // and C can be one draw of 12 from offset 0, with B following at 12.
    _drawIndices.clear();
    for (std::uint32_t i : _sorted) {
        const Item& item = _items[i];
        _drawIndices.insert(_drawIndices.end(), _indices.begin() + item.firstIndex,
                            _indices.begin() + item.firstIndex + item.indexCount);
    }
    if (_drawing)
        Upload();

    std::uint32_t offset = 0;
    std::size_t k = 0;
    while (k < _sorted.size()) {
        const Item& first = _items[_sorted[k]];
        std::uint32_t count = 0;
        std::size_t j = k;
        // A batch grows over direct neighbours with the same texture, material address and clip.
        // Equal items with a different one between them stay apart, because joining them would
        // change what covers what.
        for (; j < _sorted.size(); ++j) {
            const Item& next = _items[_sorted[j]];
            if (next.texture != first.texture || next.material != first.material ||
                !SameClip(next.clipped, next.clip, first.clipped, first.clip))
                break;
            count += next.indexCount;
        }
        DrawBatch(first, offset, count);
        // Advances even when DrawBatch skips a fully clipped batch, whose indices are still in the
        // buffer.
        offset += count;
        k = j;
    }
    if (_drawing)
        gl::CheckError("drawing a render pass");
}

RectInt Renderer2D::ScissorFor(const Item& item) const {
    if (!item.clipped)
        return _viewport;
    // Two opposite corners go from world units to clip space, where -1..1 spans the viewport: with
    // x = 0 and a width of 800, -0.5 lands on pixel 200. The min and max below keep the size
    // positive if the projection flips an axis.
    Vector3 a = _pass.viewProjection.MultiplyPoint3x4({item.clip.x, item.clip.y, 0});
    Vector3 b = _pass.viewProjection.MultiplyPoint3x4(
        {item.clip.x + item.clip.width, item.clip.y + item.clip.height, 0});
    auto toX = [&](float ndc) { return _viewport.x + (ndc * 0.5f + 0.5f) * _viewport.width; };
    auto toY = [&](float ndc) { return _viewport.y + (ndc * 0.5f + 0.5f) * _viewport.height; };
    int x0 = static_cast<int>(std::lround(std::min(toX(a.x), toX(b.x))));
    int x1 = static_cast<int>(std::lround(std::max(toX(a.x), toX(b.x))));
    int y0 = static_cast<int>(std::lround(std::min(toY(a.y), toY(b.y))));
    int y1 = static_cast<int>(std::lround(std::max(toY(a.y), toY(b.y))));
    return Intersect(_viewport, {x0, y0, x1 - x0, y1 - y0});
}

void Renderer2D::DrawBatch(const Item& first, std::uint32_t indexOffset, std::uint32_t indexCount) {
    RectInt scissor = ScissorFor(first);
    // Batches clipped to nothing are not counted as draw calls.
    if (scissor.width <= 0 || scissor.height <= 0)
        return;
    EffectKind kind = _effects.Resolve(first.material);
    if (!_drawing) {
        _stats.drawCalls += kind == EffectKind::Blur ? 3 : 1; // a blur adds its two passes
        return;
    }
    const Texture* texture = first.texture ? first.texture : _white.get();
    if (kind == EffectKind::Blur) {
        if (!_blurTemp) {
            _blurTemp = std::make_unique<RenderTarget>(texture->Width(), texture->Height());
            _blurResult = std::make_unique<RenderTarget>(texture->Width(), texture->Height());
        }
        // Resizing does nothing when the size matches, so the targets are rebuilt just when the
        // texture size differs from the last blur's.
        _blurTemp->Resize(texture->Width(), texture->Height());
        _blurResult->Resize(texture->Width(), texture->Height());
        BlurPasses(*texture, *_blurTemp, *_blurResult, first.material->GetFloat(RadiusName, 2));
        // BlurPasses leaves another framebuffer, viewport and vertex array behind, with blending
        // and scissoring off. The batch itself is then drawn normally, using the blurred copy as
        // its texture.
        BindPassState();
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        texture = &_blurResult->ColorTexture();
    }

    const EffectProgram& program = _effects.Program(kind);
    glUseProgram(program.id);
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &_pass.viewProjection.m[0][0]);
    // Without a material, texture coordinates pass through unchanged.
    Vector2 scale = first.material ? first.material->textureScale : Vector2{1, 1};
    Vector2 offset = first.material ? first.material->textureOffset : Vector2{0, 0};
    glUniform4f(program.textureST, scale.x, scale.y, offset.x, offset.y);
    glUniform1i(program.texture, 0);
    if (kind == EffectKind::GreyOut) {
        glUniform1f(program.saturation, first.material->GetFloat(SaturationName, 0));
        Color tint = first.material->GetColor(ColorName, Color::White());
        glUniform4f(program.color, tint.r, tint.g, tint.b, tint.a);
    } else if (kind == EffectKind::CircleCutout) {
        glUniform2f(program.center, first.material->GetFloat(CenterXName, 0),
                    first.material->GetFloat(CenterYName, 0));
        glUniform1f(program.radius, first.material->GetFloat(RadiusName, 0));
        glUniform1f(program.softness, first.material->GetFloat(SoftnessName, 0));
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture->Handle());
    // Set for each batch, so one batch's clip does not carry over to the next.
    glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
    // With an index buffer bound, the last argument is a byte offset: index 12 starts at byte 48.
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(indexOffset) * sizeof(std::uint32_t)));
    ++_stats.drawCalls;
}

// Blurs along x into `temp`, then along y into `destination`. `temp` must be separate from both
// others, because GL leaves reading a texture while drawing into it undefined. Blending,
// scissoring and the vertex array are left changed for the caller to restore.
void Renderer2D::BlurPasses(const Texture& source, RenderTarget& temp, RenderTarget& destination,
                            float radius) {
    const EffectProgram& program = _effects.BlurPass();
    // The targets are not cleared first, so each pass has to overwrite their old contents instead
    // of blending with them, and the scissor must not cut the quad.
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(program.id);
    glUniform1i(program.texture, 0);
    glUniform1f(program.radius, radius);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_quadVao);

    glBindFramebuffer(GL_FRAMEBUFFER, temp.FramebufferHandle());
    glViewport(0, 0, temp.Width(), temp.Height());
    glBindTexture(GL_TEXTURE_2D, source.Handle());
    // The step is one texel in texture coordinates, for example 1/256 for a width of 256, so
    // `radius` counts texels.
    glUniform2f(program.step, 1.0f / static_cast<float>(source.Width()), 0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++_stats.drawCalls;

    glBindFramebuffer(GL_FRAMEBUFFER, destination.FramebufferHandle());
    glViewport(0, 0, destination.Width(), destination.Height());
    glBindTexture(GL_TEXTURE_2D, temp.ColorTexture().Handle());
    glUniform2f(program.step, 0, 1.0f / static_cast<float>(temp.Height()));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++_stats.drawCalls;
    glBindVertexArray(0);
}

void Renderer2D::Blur(const Texture& source, RenderTarget& destination, float radius) {
    // The blur rebinds the framebuffer and other state that an open pass depends on.
    if (_inPass)
        throw runtime::InvalidOperationException("Blur cannot run inside a render pass.");
    if (!_drawing)
        return;
    if (!_blurTemp) {
        _blurTemp = std::make_unique<RenderTarget>(destination.Width(), destination.Height());
        // Not used by this method, but DrawBatch tests `_blurTemp` alone before using both
        // targets, so they must be created together.
        _blurResult = std::make_unique<RenderTarget>(destination.Width(), destination.Height());
    }
    _blurTemp->Resize(destination.Width(), destination.Height());
    BlurPasses(source, *_blurTemp, destination, radius);
    gl::CheckError("blurring a texture");
}

void Renderer2D::Finish() {
    // Blocks until the GPU has completed the commands issued so far.
    if (_drawing)
        glFinish();
}

} // namespace engine
