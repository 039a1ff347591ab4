#pragma once

/// The GLSL of `MeshPass`. SHADE is 0 without shadows, 1 with the shade map alone and 2 with a shadow map as well.
namespace orvandel::MeshShaders {

inline constexpr const char* kShadows = R"(
#if SHADE > 0
uniform sampler2D shadeMap;
#endif
#if SHADE > 1
uniform highp sampler2DShadow shadowMap;

// The share of the key light that reaches a place of the shade map.
float Sunlit(vec3 place, float softness) {
    vec2 reach = softness / vec2(textureSize(shadowMap, 0));
    float sum = 0.0;
    for (int i = 0; i < 16; ++i) {
        float turn = float(i) * 2.39996;
        vec2 offset = vec2(cos(turn), sin(turn)) * sqrt((float(i) + 0.5) / 16.0);
        sum += textureLod(shadowMap, vec3(place.xy + offset * reach, 0.997 - place.z), 0.0);
    }
    return sum / 16.0;
}
#endif
)";

// Lit in the viewer's space, where z points away; squaring and the root stand in for the screen's gamma.
inline constexpr const char* kLighting = R"(
uniform vec3 toLight, glow;

// The matt colour, and in w how much of the key light arrives.
vec4 Matt(vec3 albedo, vec3 n, vec3 place) {
    float open = 1.0, sun = 1.0;
#if SHADE > 0
    float above = (textureLod(shadeMap, place.xy, 0.0).g - place.z) * TALLEST;
    open = 1.0 - 0.5 * clamp(above * 0.9 + 0.1, 0.0, 1.0);
    sun = 1.0 - 0.75 * clamp(above * 2.2 + 0.1, 0.0, 1.0);
#endif
#if SHADE > 1
    sun = mix(0.2, 1.0, Sunlit(place, 4.5));
#endif
    vec3 ambient = mix(vec3(0.26, 0.21, 0.29), vec3(0.42, 0.42, 0.51), clamp(0.35 - 0.55 * n.z + 0.25 * n.y, 0.0, 1.0));
    float key = clamp(dot(n, toLight) * 0.88 + 0.12, 0.0, 1.0);
    vec3 light = ambient * open + vec3(0.74, 0.69, 0.59) * (key * sun);
    float rim = 1.0 + n.z;
    return vec4(sqrt(albedo * albedo * light + 0.025 * rim * rim * rim * open) + glow, sun);
}
)";

// Software GL lights the corners, which are far fewer than the pixels, and leaves only the highlight to these.
inline constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
uniform mat4 toClip, toShade;
uniform mat3 toView;
uniform vec4 tint;
uniform vec3 halfway;
out vec2 offGlint;
#if SHADE == 1
out vec4 matt;
#else
out vec3 viewNormal, albedo, place;
#endif

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    vec3 n = normalize(toView * normal), spot = (toShade * vec4(position + normal * 0.015, 1.0)).xyz;
    offGlint = cross(n, halfway).xy;
#if SHADE == 1
    matt = Matt(paint.rgb * tint.rgb, n, spot);
#else
    viewNormal = n;
    albedo = paint.rgb * tint.rgb;
    place = spot;
#endif
}
)";

inline constexpr const char* kLitFragment = R"(
uniform vec4 tint;
in vec2 offGlint;
#if SHADE == 1
in vec4 matt;
#else
in vec3 viewNormal, albedo, place;
#endif
out vec4 color;

void main() {
#if SHADE != 1
    vec4 matt = Matt(albedo, normalize(viewNormal), place);
#endif
    float sheen = max(1.0 - 4.0 * dot(offGlint, offGlint), 0.0);
    sheen *= sheen;
    float glint = sheen * sheen;
    glint *= glint; glint *= glint;
    color = vec4(mix(matt.rgb, vec3(1.0), (0.45 * glint + 0.08 * sheen) * matt.w * matt.w), 1.0) * tint.a;
}
)";

// Each instance is shifted another way, so that together they make the silhouette grown by `width`.
inline constexpr const char* kFlatVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 toClip;
uniform vec2 width;

void main() {
    float turn = float(gl_InstanceID) * 0.523599;
    gl_Position = toClip * vec4(position, 1.0);
    gl_Position.xy += vec2(cos(turn), sin(turn)) * width * gl_Position.w;
}
)";
inline constexpr int kOutlineCopies = 12;

inline constexpr const char* kFlatFragment = R"(
uniform vec4 tint;
out vec4 color;

void main() { color = tint; }
)";

// One triangle over the whole picture, behind everything; each pixel finds its point of the ground along its ray.
inline constexpr const char* kGroundVertex = R"(
uniform mat4 clipToShade;
out vec2 corner;
out vec3 ground;

void main() {
    corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
    vec4 near = clipToShade * vec4(corner, -1.0, 1.0), far = clipToShade * vec4(corner, 1.0, 1.0);
    ground = (far * near.z - near * far.z).xyw;
}
)";

inline constexpr const char* kGroundFragment = R"(
uniform vec4 middle, edge, shadow;
in vec2 corner;
in vec3 ground;
out vec4 color;

void main() {
    vec2 place = ground.xy / ground.z;
    float dark = texture(shadeMap, place).r;
#if SHADE > 1
    dark = 0.35 * dark + 0.75 * (1.0 - Sunlit(vec3(place, 0.0), 6.0));
#endif
    vec3 plain = mix(middle.rgb, edge.rgb, 0.5 * dot(corner, corner));
    color = vec4(mix(plain, shadow.rgb, dark * shadow.a), 1.0);
}
)";

}  // namespace orvandel::MeshShaders
