// The shaders: lit meshes (sun, sky and ground ambient, one filtered shadow map, fog), their shadow pass, the sky
// gradient, the flat things of the scene, and the 2D interface. Lighting happens in linear space; the result is
// written as sRGB with no tone curve.
#include "platform/gpu/gl_program.h"

namespace platform::shaders {

// Spliced into the raw strings below by literal concatenation, so that every stage that converts
// colours uses the same two functions. step() yields 1 from the threshold up and so picks the
// power curve there and the straight line below it: 0.5 in sRGB becomes about 0.214 linear, and
// ToSrgb turns that back into 0.5. ToSrgb clamps negatives first because pow() is undefined for
// them. In a fragment shader it must follow the precision line, since floats have no default
// precision there.
#define VH_COLOR_SPACE                                                                          \
    "vec3 ToLinear(vec3 c) {\n"                                                                 \
    "    return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(vec3(0.04045), c));\n" \
    "}\n"                                                                                       \
    "vec3 ToSrgb(vec3 c) {\n"                                                                   \
    "    c = max(c, vec3(0.0));\n"                                                              \
    "    vec3 low = c * 12.92;\n"                                                               \
    "    vec3 high = 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055;\n"                                \
    "    return mix(low, high, step(vec3(0.0031308), c));\n"                                    \
    "}\n"

// The #version line has to be the very first thing in the source, so the raw string starts with
// it. A mat4 attribute takes four locations, so iModel fills 5 to 8 and iTint comes at 9;
// GlesGpu::PointInstances relies on these numbers. The shadow position is moved along the normal
// by uNormalBias before projection, which keeps a surface from shading itself.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aUnlit;
layout(location = 5) in mat4 iModel;
layout(location = 9) in vec4 iTint;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uNormalBias;
out vec3 vColor;
out float vAlpha;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vShadow;
out float vUnlit;
out vec2 vUv;
)" VH_COLOR_SPACE R"(
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vec3 normal = normalize(mat3(iModel) * aNormal);
    vColor = ToLinear(aColor.rgb) * ToLinear(iTint.rgb);
    vAlpha = aColor.a * iTint.a;
    vNormal = normal;
    vWorld = world.xyz;
    vShadow = uShadowMatrix * vec4(world.xyz + normal * uNormalBias, 1.0);
    vUnlit = aUnlit;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// Shadow() maps clip space to 0..1 and treats points outside the map as lit. It averages the
// centre tap and eight ring taps, so three fully lit taps of nine give 0.33. Back faces flip their
// normal. Ambient runs from uGround for a normal pointing down to uSky for one pointing up, with
// the even mix at the horizon. With a fog range of 10 to 50, a point 30 away is half fogged, and
// unlit surfaces are fogged too. uFogColor arrives in sRGB, while the light colours are used as
// linear values.
const char* const kMeshFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vColor;
in float vAlpha;
in vec3 vNormal;
in vec3 vWorld;
in vec4 vShadow;
in float vUnlit;
in vec2 vUv;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform int uShadows;
uniform sampler2DShadow uShadowMap;
uniform float uShadowRadius;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uCamera;
uniform int uTextured;
uniform sampler2D uTexture;
out vec4 outColor;
)" VH_COLOR_SPACE R"(
float Shadow() {
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    vec2 texel = uShadowRadius / vec2(textureSize(uShadowMap, 0));
    // A ring of taps, each one already a 2x2 filtered comparison.
    float lit = texture(uShadowMap, p);
    const vec2 ring[8] = vec2[8](vec2(1.0, 0.0), vec2(0.707, 0.707), vec2(0.0, 1.0), vec2(-0.707, 0.707),
                                 vec2(-1.0, 0.0), vec2(-0.707, -0.707), vec2(0.0, -1.0), vec2(0.707, -0.707));
    for (int i = 0; i < 8; ++i) lit += texture(uShadowMap, vec3(p.xy + ring[i] * texel, p.z));
    return lit / 9.0;
}

void main() {
    vec3 albedo = vColor;
    float alpha = vAlpha;
    if (uTextured == 1) {
        vec4 t = texture(uTexture, vUv);
        albedo *= ToLinear(t.rgb);
        alpha *= t.a;
    }
    vec3 color = albedo;
    if (vUnlit < 0.5) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        float sun = max(dot(n, uToSun), 0.0);
        if (uShadows == 1 && sun > 0.0) sun *= Shadow();
        vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
        color = albedo * (ambient + uSunColor * sun);
    }
    if (uFog == 1) {
        float f = clamp((distance(vWorld, uCamera) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
        color = mix(color, ToLinear(uFogColor), f);
    }
    outColor = vec4(ToSrgb(color), alpha);
}
)";

// Uses the same locations 0 and 5 as the mesh shader, so a mesh's vertex array serves both passes
// unchanged.
const char* const kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 5) in mat4 iModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * iModel * vec4(aPosition, 1.0); }
)";

// Only depth is wanted, and the rasteriser writes that itself. The empty stage is still needed
// because an ES 3.00 program does not link without a fragment shader.
const char* const kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Takes no attributes: vertex ids 0, 1 and 2 alone give the corners, and DrawView draws it with an
// empty vertex array. The order is counter-clockwise, so back-face culling left on by an earlier
// pass does not remove it.
const char* const kSkyVertex = R"(#version 300 es
out float vHeight;
void main() {
    // One triangle over the viewport: corners (0, 0), (2, 0) and (0, 2), of which 0..1 is on screen, so the
    // gradient runs from the viewport's foot (0) to its top (1).
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vHeight = corner.y;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

// Both ends are blended as linear light and the result is encoded again, so the middle of the
// gradient is brighter than a plain sRGB average.
const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in float vHeight;
uniform vec3 uTop;
uniform vec3 uBottom;
out vec4 outColor;
)" VH_COLOR_SPACE R"(
void main() { outColor = vec4(ToSrgb(mix(ToLinear(uBottom), ToLinear(uTop), clamp(vHeight, 0.0, 1.0))), 1.0); }
)";

// Positions are already in world space, so there is no model matrix, and aPosition doubles as the
// point the fog distance is measured from.
const char* const kQuadVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vUv = aUv;
    vColor = aColor;
    vWorld = aPosition;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Texture and vertex colour are multiplied as sRGB and only then made linear, unlike the mesh
// shader, which converts each factor first. Two factors of 0.5 give about 0.051 linear here and
// 0.046 there. The fog formula must stay the same as the mesh shader's, or quads and meshes at one
// distance would fog differently.
const char* const kQuadFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uCamera;
out vec4 outColor;
)" VH_COLOR_SPACE R"(
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    vec3 color = ToLinear(c.rgb);
    if (uFog == 1) {
        float f = clamp((distance(vWorld, uCamera) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
        color = mix(color, ToLinear(uFogColor), f);
    }
    outColor = vec4(ToSrgb(color), c.a);
}
)";

// Positions are pixels from the top left with y down: on a 1280 by 720 screen (640, 180) lands at
// (0, 0.5). Integer outputs cannot be interpolated, hence flat. aTextureFlags holds the sampler
// slot, then the flags: bit 1 uses the texture's red channel as coverage for the vertex colour's
// alpha, and bit 2 skips the texture. aClip holds left, top, right and bottom, with the last two
// exclusive, so 10 to 20 keeps ten pixels. Colours are passed on as they are, with no linear step.
const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in uvec2 aTextureFlags;
layout(location = 4) in ivec4 aClip;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out uvec2 vTextureFlags;
flat out ivec4 vClip;
void main() {
    vUv = aUv;
    vColor = aColor;
    vTextureFlags = aTextureFlags;
    vClip = aClip;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// A sampler array may only be indexed by a constant here, hence the chain. The slot is the same across a
// triangle, so the branch does not split a pixel quad.
const char* const kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
flat in highp uvec2 vTextureFlags;
flat in highp ivec4 vClip;
uniform highp vec2 uScreen;
uniform sampler2D uTextures[8];
out vec4 outColor;
vec4 Sample(uint slot) {
    if (slot == 0u) return texture(uTextures[0], vUv);
    if (slot == 1u) return texture(uTextures[1], vUv);
    if (slot == 2u) return texture(uTextures[2], vUv);
    if (slot == 3u) return texture(uTextures[3], vUv);
    if (slot == 4u) return texture(uTextures[4], vUv);
    if (slot == 5u) return texture(uTextures[5], vUv);
    if (slot == 6u) return texture(uTextures[6], vUv);
    return texture(uTextures[7], vUv);
}
void main() {
    // Pixel centres, y down, against the clip's edges: the same pixels a scissor would keep.
    highp vec2 pixel = vec2(gl_FragCoord.x, uScreen.y - gl_FragCoord.y);
    if (pixel.x < float(vClip.x) || pixel.y < float(vClip.y) || pixel.x >= float(vClip.z) ||
        pixel.y >= float(vClip.w)) {
        discard;
    }
    uint flags = vTextureFlags.y;
    vec4 t = (flags & 2u) != 0u ? vec4(1.0) : Sample(vTextureFlags.x);
    outColor = (flags & 1u) != 0u ? vec4(vColor.rgb, vColor.a * t.r) : t * vColor;
}
)";

#undef VH_COLOR_SPACE

}  // namespace platform::shaders
