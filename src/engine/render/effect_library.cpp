/*
 * Holds the GLSL sources of the built-in effects, compiles them and maps a material's effect name
 * to one of them. The constructor builds the sprite programs, which share one vertex shader and
 * one fragment prelude, and a separate blur pass with its own shader pair. Resolve turns a name
 * into an EffectKind, and Program uses that kind as an index into the program array, so enum order
 * and array slots must agree.
 */
#include "engine/render/effect_library.hpp"

#include "engine/render/gl.hpp"
#include "engine/render/material.hpp"
#include "runtime/log.hpp"

namespace engine {
namespace {

// The vertex colour is multiplied by its alpha here, so the sprite fragment shaders receive a
// premultiplied colour. vWorld carries the position before projection, which lets a fragment
// shader measure distances in the units of aPosition.
constexpr const char* SpriteVertex = R"(#version 300 es
uniform mat4 uViewProjection;
uniform vec4 uTextureST;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
out vec2 vWorld;
void main() {
    vUv = aUv * uTextureST.xy + uTextureST.zw;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vWorld = aPosition;
    gl_Position = uViewProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// What every sprite fragment shader starts with.
constexpr const char* FragmentPrelude = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in vec2 vWorld;
out vec4 outColor;
)";

constexpr const char* DefaultFragment = R"(void main() {
    outColor = texture(uTexture, vUv) * vColor;
}
)";

// The weights sum to 1, so a pixel that is already grey keeps its brightness. Saturation 1 leaves
// the colour as it was and 0 gives pure grey; uColor arrives with straight alpha and is
// premultiplied before it tints the result.
constexpr const char* GreyOutFragment = R"(uniform float uSaturation;
uniform vec4 uColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(vec3(grey), c.rgb, clamp(uSaturation, 0.0, 1.0));
    outColor = c * vec4(uColor.rgb * uColor.a, uColor.a);
}
)";

// Clears a disc around uCenter with a smooth inner edge. With radius 10 and softness 4, distance 6
// or less gives 0, distance 8 gives f = 0.5 and a factor of 0.5, and 10 or more gives 1. Softness
// 0 would divide by zero, so it takes a hard step at the radius instead.
constexpr const char* CutoutFragment = R"(uniform vec2 uCenter;
uniform float uRadius;
uniform float uSoftness;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    float d = distance(vWorld, uCenter);
    float f = uSoftness > 0.0 ? clamp((d - (uRadius - uSoftness)) / uSoftness, 0.0, 1.0) : step(uRadius, d);
    outColor = c * (f * f * (3.0 - 2.0 * f));
}
)";

// Positions already are clip coordinates, so -1..1 maps to texture coordinates 0..1 with no
// matrix.
constexpr const char* BlurVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
out vec2 vUv;
void main() {
    vUv = aPosition * 0.5 + 0.5;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

// A Gaussian over 2 * radius + 1 texels along `uStep` (sigma = radius / 2).
constexpr const char* BlurFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform vec2 uStep;
uniform float uRadius;
in vec2 vUv;
out vec4 outColor;
void main() {
    int r = int(ceil(clamp(uRadius, 0.0, 32.0)));
    float sigma = max(uRadius * 0.5, 0.5);
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = -r; i <= r; ++i) {
        float w = exp(-float(i * i) / (2.0 * sigma * sigma));
        sum += texture(uTexture, vUv + uStep * float(i)) * w;
        total += w;
    }
    outColor = sum / total;
}
)";

// Looks up every uniform in every program. A name the program lacks yields -1, which glUniform
// calls silently ignore, so one struct fits all effects.
EffectProgram Build(std::string_view name, const char* vertex, const std::string& fragment) {
    EffectProgram p;
    p.id = gl::BuildProgram(name, vertex, fragment.c_str());
    p.viewProjection = glGetUniformLocation(p.id, "uViewProjection");
    p.textureST = glGetUniformLocation(p.id, "uTextureST");
    p.texture = glGetUniformLocation(p.id, "uTexture");
    p.saturation = glGetUniformLocation(p.id, "uSaturation");
    p.color = glGetUniformLocation(p.id, "uColor");
    p.center = glGetUniformLocation(p.id, "uCenter");
    p.radius = glGetUniformLocation(p.id, "uRadius");
    p.softness = glGetUniformLocation(p.id, "uSoftness");
    p.step = glGetUniformLocation(p.id, "uStep");
    return p;
}

} // namespace

EffectLibrary::EffectLibrary() {
    // The prelude must come first in each source, because GLSL ES requires the #version directive
    // on the first line.
    const std::string prelude = FragmentPrelude;
    _programs[0] = Build(EffectNames::Default, SpriteVertex, prelude + DefaultFragment);
    _programs[1] = Build(EffectNames::GreyOut, SpriteVertex, prelude + GreyOutFragment);
    // A blurred batch draws its pre-blurred texture with the default program.
    _programs[2] = _programs[0];
    _programs[3] = Build(EffectNames::CircleCutout, SpriteVertex, prelude + CutoutFragment);
    _blurPass = Build(EffectNames::Blur, BlurVertex, BlurFragment);
}

// Slot 2 holds the same program id as slot 0, so it is left out to delete that program just once.
// The GL context must still be current here.
EffectLibrary::~EffectLibrary() {
    glDeleteProgram(_programs[0].id);
    glDeleteProgram(_programs[1].id);
    glDeleteProgram(_programs[3].id);
    glDeleteProgram(_blurPass.id);
}

EffectKind EffectLibrary::Resolve(const Material* material) {
    if (!material || material->effect.empty())
        return EffectKind::Default;
    const std::string& name = material->effect;
    if (name == EffectNames::Default)
        return EffectKind::Default;
    if (name == EffectNames::GreyOut)
        return EffectKind::GreyOut;
    if (name == EffectNames::Blur)
        return EffectKind::Blur;
    if (name == EffectNames::CircleCutout)
        return EffectKind::CircleCutout;
    // Remembering the name keeps a material drawn every frame from repeating the warning.
    if (_reported.find(name) == _reported.end()) {
        _reported.insert(name);
        runtime::Log::Warning("[Render] Unknown effect '" + name + "'; drawing with the default effect.");
    }
    return EffectKind::Default;
}

const EffectProgram& EffectLibrary::Program(EffectKind kind) const {
    return _programs[static_cast<int>(kind)];
}

} // namespace engine
