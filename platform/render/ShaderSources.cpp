#include "platform/render/ShaderSources.h"

namespace plat {

const char* const ShaderSources::kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aBone;
layout(location = 5) in vec4 aModel0;
layout(location = 6) in vec4 aModel1;
layout(location = 7) in vec4 aModel2;
layout(location = 8) in vec4 aModel3;
uniform mat4 uViewProj;
uniform vec4 uMainST;
#ifdef SKINNED
uniform mat4 uBones[32];
uniform int uBoneCount;
#endif
#ifdef LIT
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
// The light on the front and on the back of the surface: lit per vertex, which on these
// rounded low-poly shapes looks the same as per pixel and costs a software rasteriser far less.
out vec3 vLightFront;
out vec3 vLightBack;
vec3 lightFor(vec3 n) {
  // Wrapped diffuse keeps the shadow side soft, like painted toys.
  float wrap = clamp((dot(n, uLightDir) + 0.3) / 1.3, 0.0, 1.0);
  vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
  return ambient + uLightColor * wrap;
}
#endif
out vec2 vUV;
out vec4 vColor;
void main() {
#ifdef SKINNED
  mat4 m = uBones[clamp(int(aBone + 0.5), 0, uBoneCount - 1)];
#else
  mat4 m = mat4(aModel0, aModel1, aModel2, aModel3);
#endif
  vec4 world = m * vec4(aPos, 1.0);
  // Normals through the inverse transpose of rotation * scale, without an inverse.
  mat3 r = mat3(m);
  vec3 s = vec3(dot(r[0], r[0]), dot(r[1], r[1]), dot(r[2], r[2]));
#ifdef LIT
  vec3 n = r * (aNormal / max(s, vec3(1e-8)));
  n = dot(n, n) > 0.0 ? normalize(n) : vec3(0.0, 1.0, 0.0);
  vLightFront = lightFor(n);
  vLightBack = lightFor(-n);
#endif
  vUV = aUV * uMainST.xy + uMainST.zw;
  vColor = aColor;
  gl_Position = uViewProj * world;
}
)";

const char* const ShaderSources::kMeshFragment = R"(
#ifdef LIT
in vec3 vLightFront;
in vec3 vLightBack;
#endif
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform int uTexSingle;
uniform float uVertexColor;
uniform vec3 uEmission;
uniform float uShine;
void main() {
  vec4 base = uColor * mix(vec4(1.0), vColor, uVertexColor);
#ifdef TEXTURED
  vec4 t = texture(uTex, vUV);
  if (uTexSingle == 1) t = vec4(1.0, 1.0, 1.0, t.r);
  base *= t;
#endif
  vec3 rgb = base.rgb;
#ifdef LIT
  rgb *= gl_FrontFacing ? vLightFront : vLightBack;
#endif
  rgb = mix(rgb, vec3(1.0), clamp(uShine, 0.0, 1.0)) + uEmission;
  fragColor = vec4(min(rgb, vec3(1.0)), base.a);
}
)";

const char* const ShaderSources::kSkyVertex = R"(
out float vHeight;
void main() {
  // One triangle over the whole screen.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vHeight = p.y * 0.5 + 0.5;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const ShaderSources::kSkyFragment = R"(
in float vHeight;
out vec4 fragColor;
uniform vec3 uTop;
uniform vec3 uBottom;
void main() {
  fragColor = vec4(mix(uBottom, uTop, clamp(vHeight, 0.0, 1.0)), 1.0);
}
)";

std::string ShaderSources::assemble(bool gles, const std::string& defines, const char* body) {
  std::string s = gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                       : "#version 330 core\n";
  return s + defines + body;
}

}  // namespace plat
