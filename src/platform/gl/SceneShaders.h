/*
 * Holds the GLSL for meshes and for textured quads. The mesh vertex shader does the transform, the
 * ambient light, the rim and the fog, and the fragment shader adds the texture. Lamps run per
 * vertex in LIT builds, or per fragment when PER_PIXEL is set too, so the lighting code must
 * precede both stages.
 */
#pragma once

#include <string_view>

// Colours stay as the screen shows them throughout, and leave premultiplied. The mesh shaders are
// built with LIGHTS (a count) and any of LIT, PER_PIXEL, TEXTURED, SKINNED and PALETTE.
namespace zarvo {

// A lamp is three vectors, so the array holds six and LIGHTS may not exceed that. place.w is one
// over the squared range: with range 10 it is 0.01, and at distance 5 the reach is 0.75, squared
// to 0.5625. A cone with a zero axis and w = 1 shines all round. The 1e-6 guards a point at the
// lamp itself.
inline constexpr std::string_view kLightingShader = R"(
uniform vec4 lights[18];

vec3 Lamp(vec4 place, vec4 cone, vec4 color, vec3 position, vec3 normal) {
  vec3 way = position - place.xyz;
  float square = dot(way, way);
  way *= inversesqrt(square + 1e-6);
  float facing = max(-dot(way, normal), 0.0);
  float reach = max(1.0 - square * place.w, 0.0);
  // The curve on `facing` stands in for the screen's gamma.
  return color.rgb * (facing * (2.0 - facing) * reach * reach * clamp(dot(way, cone.xyz) + cone.w, 0.0, 1.0));
}

vec3 Lamps(vec3 position, vec3 normal) {
  vec3 sum = vec3(0);
  for (int i = 0; i < LIGHTS; ++i) sum += Lamp(lights[3 * i], lights[3 * i + 1], lights[3 * i + 2], position, normal);
  return sum;
}
)";

// The matrix's columns are the rows of an affine transform, hence the vector on its left. A
// negative determinant flips the cofactors, so the sign turns the normal back. A palette entry
// with alpha 0 moves its vertices outside the clip volume, which hides them. Fog scales the
// surface by 1 - mist and adds its own colour by coverage: at mist 0.25 an opaque surface keeps
// 0.75 and gains 0.25 of fog, while an additive one only fades. Glow, rim and fog travel as haze
// in textured builds, so that the texture's colour does not tint them.
inline constexpr std::string_view kMeshVertexShader = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec4 inLight;  // baked light, glow
layout(location = 5) in vec4 inSkin;   // two joints, the second's weight, the palette slot
layout(location = 6) in mat3x4 inToWorld;
layout(location = 9) in vec4 inTint;

uniform mat4 viewProjection;
uniform vec3 eye, sky, ground, rimColor, rimFrom, emissive;
uniform vec4 fog;      // colour, greatest opacity
uniform vec2 fogRamp;  // factor and offset on the distance
uniform vec4 surface;  // is opaque, covers what is behind, is double-sided, edge fade
uniform vec4 uvTransform;
uniform vec4 palette[16];
#ifdef SKINNED
uniform vec4 joints[168];
#endif

out vec4 shade;  // multiplied by the texture
#ifdef TEXTURED
out vec2 uv;
out vec3 haze;
#endif
#ifdef PER_PIXEL
out vec3 litPosition, litNormal, litColor;
#endif

void main() {
#ifdef SKINNED
  ivec2 joint = ivec2(inSkin.xy) * 3;
  float weight = inSkin.z / 255.0;
  mat3x4 toWorld = mat3x4(mix(joints[joint.x], joints[joint.y], weight),
                          mix(joints[joint.x + 1], joints[joint.y + 1], weight),
                          mix(joints[joint.x + 2], joints[joint.y + 2], weight));
#else
  mat3x4 toWorld = inToWorld;
#endif
  vec3 position = vec4(inPosition, 1) * toWorld;
  // The cofactors keep normals upright under any scale.
  mat3 cofactors = mat3(cross(toWorld[1].xyz, toWorld[2].xyz), cross(toWorld[2].xyz, toWorld[0].xyz),
                        cross(toWorld[0].xyz, toWorld[1].xyz));
  vec3 normal = normalize(inNormal * cofactors) * (dot(cofactors[0], toWorld[0].xyz) < 0.0 ? -1.0 : 1.0);
  gl_Position = viewProjection * vec4(position, 1);

  vec4 color = inColor * inTint;
#ifdef PALETTE
  vec4 entry = palette[int(inSkin.w)];
  color *= entry;
  if (entry.a == 0.0) gl_Position = vec4(2, 2, 2, 1);
#endif

  float away = distance(eye, position);
  float facing = dot(normal, eye - position) / max(away, 1e-4);
  if (facing < 0.0 && surface.z > 0.0) normal = -normal;
  facing = min(abs(facing), 1.0);
  float alpha = max(color.a, surface.x);
  if (surface.w > 0.0) alpha *= pow(max(facing, 1e-4), surface.w);
  float mist = clamp(away * fogRamp.x + fogRamp.y, 0.0, 1.0) * fog.a;
  float shown = alpha * (1.0 - mist);
  float matte = 1.0 - inLight.a;

  vec3 light = mix(ground, sky, normal.y * 0.5 + 0.5) + inLight.rgb * 2.0;
  vec3 added = emissive;
#ifdef LIT
  float edge = (1.0 - facing) * (1.0 - facing) * clamp(dot(normal, rimFrom) + 0.25, 0.0, 1.0);
  vec3 rim = rimColor * (edge * matte);
  light += rim;
  added += rim * 0.8;
#ifdef PER_PIXEL
  litPosition = position;
  litNormal = normal;
  litColor = color.rgb * (matte * shown);
#else
  light += Lamps(position, normal);
#endif
#else
  // An unlit surface keeps the light that was baked into it.
  if (inLight.r == 0.0) light = vec3(1);
#endif

  shade = vec4(color.rgb * (light * matte + inLight.a) * shown, alpha * surface.y);
  added = added * shown + fog.rgb * (mist * shade.a);
#ifdef TEXTURED
  uv = inUv * uvTransform.xy + uvTransform.zw;
  haze = added;
#else
  shade.rgb += added;
#endif
}
)";

// litColor already carries the vertex colour, fog and opacity, so lamp light joins before the
// texture multiplies the sum. Haze takes only the texel's alpha, which keeps the result
// premultiplied.
inline constexpr std::string_view kMeshFragmentShader = R"(
in vec4 shade;
#ifdef TEXTURED
in vec2 uv;
in vec3 haze;
uniform sampler2D picture;
#endif
#ifdef PER_PIXEL
in vec3 litPosition, litNormal, litColor;
#endif
out vec4 result;

void main() {
  result = shade;
#ifdef PER_PIXEL
  result.rgb += litColor * Lamps(litPosition, litNormal);
#endif
#ifdef TEXTURED
  vec4 texel = texture(picture, uv);
  result = result * texel + vec4(haze * texel.a, 0);
#endif
}
)";

// Positions are already in world space. A flat tint comes from a single vertex of each triangle,
// so a quad's vertices must agree on the colour.
inline constexpr std::string_view kQuadVertexShader = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
uniform mat4 viewProjection;
out vec2 uv;
flat out vec4 tint;

void main() {
  gl_Position = viewProjection * vec4(inPosition, 1);
  uv = inUv;
  tint = inColor;
}
)";

// The product of two premultiplied colours is premultiplied as well; a tint with alpha 0 makes the
// quad additive.
inline constexpr std::string_view kQuadFragmentShader = R"(
in vec2 uv;
flat in vec4 tint;
uniform sampler2D picture;
out vec4 result;

void main() { result = texture(picture, uv) * tint; }
)";

}  // namespace zarvo
