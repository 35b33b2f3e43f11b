#include "platform/render/GlBackend.h"

#include <cstdio>

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/ShaderSources.h"
#include "platform/render/Texture.h"

namespace plat {
namespace {

constexpr GLuint kInstanceAttrib = 5;
constexpr uint64_t kKeepFrames = 30;

enum ProgramIndex { kLit = 0, kLitSkinned = 1, kUnlit = 2, kUnlitSkinned = 3, kTextured = 4 };

}  // namespace

GlBackend::GlBackend(RenderSurface& surface) : surface_(surface), gl_(surface.gl()) {
  surface_.makeCurrent();
  // Most of the world is untextured: on a software rasteriser a texture fetch of the white
  // texel costs more than the lighting, so those draw with a program that takes none.
  for (int textured = 0; textured < 2; ++textured) {
    const std::string t = textured ? "#define TEXTURED\n" : "";
    const int at = textured ? kTextured : 0;
    buildProgram(programs_[at + kLit], t + "#define LIT\n");
    buildProgram(programs_[at + kLitSkinned], t + "#define LIT\n#define SKINNED\n");
    buildProgram(programs_[at + kUnlit], t);
    buildProgram(programs_[at + kUnlitSkinned], t + "#define SKINNED\n");
  }
  skyProgram_ =
      compile(ShaderSources::assemble(surface_.gles(), "", ShaderSources::kSkyVertex),
              ShaderSources::assemble(surface_.gles(), "", ShaderSources::kSkyFragment), "sky");
  if (skyProgram_) {
    skyTop_ = gl_.GetUniformLocation(skyProgram_, "uTop");
    skyBottom_ = gl_.GetUniformLocation(skyProgram_, "uBottom");
  }
  gl_.GenVertexArrays(1, &emptyVao_);
  gl_.GenBuffers(1, &instanceVbo_);
  gl_.GenTextures(1, &whiteTex_);
  gl_.BindTexture(GL_TEXTURE_2D, whiteTex_);
  const uint8_t white[4] = {255, 255, 255, 255};
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  if (!shaderError_.empty()) std::fprintf(stderr, "renderer: %s\n", shaderError_.c_str());
}

GlBackend::~GlBackend() {
  surface_.makeCurrent();
  for (auto& [id, m] : meshes_) {
    gl_.DeleteVertexArrays(1, &m.vao);
    gl_.DeleteBuffers(1, &m.vbo);
    gl_.DeleteBuffers(1, &m.ibo);
  }
  for (auto& [id, t] : textures_) gl_.DeleteTextures(1, &t.id);
  for (auto& p : programs_)
    if (p.id) gl_.DeleteProgram(p.id);
  if (skyProgram_) gl_.DeleteProgram(skyProgram_);
  gl_.DeleteVertexArrays(1, &emptyVao_);
  gl_.DeleteBuffers(1, &instanceVbo_);
  gl_.DeleteTextures(1, &whiteTex_);
}

GLuint GlBackend::compile(const std::string& vs, const std::string& fs, const char* label) {
  auto stage = [&](GLenum type, const std::string& src) -> GLuint {
    GLuint s = gl_.CreateShader(type);
    const char* text = src.c_str();
    gl_.ShaderSource(s, 1, &text, nullptr);
    gl_.CompileShader(s);
    GLint ok = 0;
    gl_.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
      char log[2048] = {0};
      gl_.GetShaderInfoLog(s, sizeof log, nullptr, log);
      shaderError_ +=
          std::string(label) + (type == GL_VERTEX_SHADER ? " vertex: " : " fragment: ") + log;
      gl_.DeleteShader(s);
      return 0;
    }
    return s;
  };
  GLuint v = stage(GL_VERTEX_SHADER, vs);
  GLuint f = stage(GL_FRAGMENT_SHADER, fs);
  if (!v || !f) {
    if (v) gl_.DeleteShader(v);
    if (f) gl_.DeleteShader(f);
    return 0;
  }
  GLuint p = gl_.CreateProgram();
  gl_.AttachShader(p, v);
  gl_.AttachShader(p, f);
  gl_.LinkProgram(p);
  gl_.DeleteShader(v);
  gl_.DeleteShader(f);
  GLint ok = 0;
  gl_.GetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {0};
    gl_.GetProgramInfoLog(p, sizeof log, nullptr, log);
    shaderError_ += std::string(label) + " link: " + log;
    gl_.DeleteProgram(p);
    return 0;
  }
  return p;
}

void GlBackend::buildProgram(Program& p, const std::string& defines) {
  const bool es = surface_.gles();
  p.id = compile(ShaderSources::assemble(es, defines, ShaderSources::kMeshVertex),
                 ShaderSources::assemble(es, defines, ShaderSources::kMeshFragment), "mesh");
  if (!p.id) return;
  auto loc = [&](const char* n) { return gl_.GetUniformLocation(p.id, n); };
  p.viewProj = loc("uViewProj");
  p.mainST = loc("uMainST");
  p.bones = loc("uBones");
  p.boneCount = loc("uBoneCount");
  p.color = loc("uColor");
  p.tex = loc("uTex");
  p.texSingle = loc("uTexSingle");
  p.vertexColor = loc("uVertexColor");
  p.emission = loc("uEmission");
  p.shine = loc("uShine");
  p.lightDir = loc("uLightDir");
  p.lightColor = loc("uLightColor");
  p.sky = loc("uSky");
  p.ground = loc("uGround");
}

void GlBackend::beginFrame(int width, int height) {
  ++frame_;
  width_ = width;
  height_ = height;
  gl_.BindFramebuffer(GL_FRAMEBUFFER, surface_.framebuffer());
  gl_.Viewport(0, 0, width, height);
  gl_.Disable(GL_SCISSOR_TEST);
  scissorOn_ = false;
  // Clockwise on screen: our meshes wind clockwise seen from outside, and mirroring depth
  // leaves the screen-space winding as it was.
  gl_.FrontFace(GL_CW);
  gl_.DepthFunc(GL_LEQUAL);
  gl_.ActiveTexture(GL_TEXTURE0);
  // Unknown after a context switch: set again on first use.
  currentProgram_ = 0;
  blend_ = cull_ = depthTest_ = depthWrite_ = -1;
}

void GlBackend::beginCamera(const CameraPass& pass) {
  pass_ = pass;
  ++passSerial_;
  if (scissorOn_) {
    gl_.Disable(GL_SCISSOR_TEST);
    scissorOn_ = false;
  }
  const auto clear = static_cast<Camera::Clear>(pass.clear);
  gl_.DepthMask(GL_TRUE);
  depthWrite_ = 1;
  gl_.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  if (clear == Camera::Clear::Sky || clear == Camera::Clear::SolidColor) {
    const Color& c = clear == Camera::Clear::Sky ? pass.skyTop : pass.background;
    gl_.ClearColor(c.r, c.g, c.b, c.a);
    gl_.ClearDepthf(1.0f);
    gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  } else if (clear == Camera::Clear::DepthOnly) {
    gl_.ClearDepthf(1.0f);
    gl_.Clear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
}

void GlBackend::drawSky() {
  if (!skyProgram_ || static_cast<Camera::Clear>(pass_.clear) != Camera::Clear::Sky) return;
  // After the opaque world, at the far plane: only the uncovered pixels pay for it.
  if (depthTest_ != 1) gl_.Enable(GL_DEPTH_TEST);
  depthTest_ = 1;
  if (depthWrite_ != 0) gl_.DepthMask(GL_FALSE);
  depthWrite_ = 0;
  gl_.Disable(GL_BLEND);
  blend_ = -1;
  gl_.Disable(GL_CULL_FACE);
  cull_ = -1;
  if (scissorOn_) {
    gl_.Disable(GL_SCISSOR_TEST);
    scissorOn_ = false;
  }
  gl_.UseProgram(skyProgram_);
  currentProgram_ = skyProgram_;
  gl_.Uniform3fv(skyTop_, 1, &pass_.skyTop.r);
  gl_.Uniform3fv(skyBottom_, 1, &pass_.skyBottom.r);
  gl_.BindVertexArray(emptyVao_);
  gl_.DrawArrays(GL_TRIANGLES, 0, 3);
}

void GlBackend::setupPass(Program& p) {
  if (p.pass == passSerial_) return;
  p.pass = passSerial_;
  gl_.UniformMatrix4fv(p.viewProj, 1, GL_FALSE, &pass_.viewProjection[0][0]);
  gl_.Uniform1i(p.tex, 0);
  if (p.lightDir >= 0) {
    const glm::vec3 dir = glm::normalize(pass_.light.towardsLight);
    const glm::vec3 col = glm::vec3(pass_.light.color.r, pass_.light.color.g, pass_.light.color.b) *
                          pass_.light.intensity;
    gl_.Uniform3fv(p.lightDir, 1, &dir.x);
    gl_.Uniform3fv(p.lightColor, 1, &col.x);
    gl_.Uniform3fv(p.sky, 1, &pass_.light.skyAmbient.r);
    gl_.Uniform3fv(p.ground, 1, &pass_.light.groundAmbient.r);
  }
}

GlBackend::GpuMesh& GlBackend::upload(const Mesh& mesh) {
  GpuMesh& g = meshes_[mesh.id()];
  g.lastFrame = frame_;
  if (g.vao && g.version == mesh.version()) return g;
  g.version = mesh.version();
  g.valid = mesh.valid() && mesh.vertexCount() > 0;
  if (!g.valid) return g;
  if (!g.vao) {
    gl_.GenVertexArrays(1, &g.vao);
    gl_.GenBuffers(1, &g.vbo);
    gl_.GenBuffers(1, &g.ibo);
  }
  const size_t n = mesh.vertexCount();
  g.hasNormals = mesh.normals().size() == n;
  g.hasUVs = mesh.uvs().size() == n;
  g.hasColors = mesh.colors().size() == n;
  g.hasBones = mesh.boneIndices().size() == n;
  const size_t posBytes = n * 12, nrmBytes = g.hasNormals ? n * 12 : 0,
               uvBytes = g.hasUVs ? n * 8 : 0, colBytes = g.hasColors ? n * 4 : 0,
               boneBytes = g.hasBones ? n : 0;
  const size_t total = posBytes + nrmBytes + uvBytes + colBytes + boneBytes;
  const GLenum usage = mesh.dynamic() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  gl_.BindVertexArray(g.vao);
  gl_.BindBuffer(GL_ARRAY_BUFFER, g.vbo);
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total), nullptr, usage);
  size_t off = 0;
  auto section = [&](GLuint attrib, const void* data, size_t bytes, GLint comps, GLenum type,
                     GLboolean norm) {
    if (!bytes) {
      gl_.DisableVertexAttribArray(attrib);
      return;
    }
    gl_.BufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(off), static_cast<GLsizeiptr>(bytes),
                      data);
    gl_.EnableVertexAttribArray(attrib);
    gl_.VertexAttribPointer(attrib, comps, type, norm, 0, reinterpret_cast<const void*>(off));
    off += bytes;
  };
  section(0, mesh.vertices().data(), posBytes, 3, GL_FLOAT, GL_FALSE);
  section(1, mesh.normals().data(), nrmBytes, 3, GL_FLOAT, GL_FALSE);
  section(2, mesh.uvs().data(), uvBytes, 2, GL_FLOAT, GL_FALSE);
  section(3, mesh.colors().data(), colBytes, 4, GL_UNSIGNED_BYTE, GL_TRUE);
  section(4, mesh.boneIndices().data(), boneBytes, 1, GL_UNSIGNED_BYTE, GL_FALSE);

  // Instance matrices come from the shared buffer, one per instance.
  gl_.BindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  for (GLuint i = 0; i < 4; ++i) {
    gl_.VertexAttribPointer(kInstanceAttrib + i, 4, GL_FLOAT, GL_FALSE, 64,
                            reinterpret_cast<const void*>(static_cast<size_t>(i) * 16));
    gl_.VertexAttribDivisor(kInstanceAttrib + i, 1);
  }

  std::vector<uint32_t> indices;
  g.subs.clear();
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto& t = mesh.triangles(s);
    g.subs.emplace_back(indices.size(), t.size());
    indices.insert(indices.end(), t.begin(), t.end());
  }
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4),
                 indices.data(), usage);
  return g;
}

GLuint GlBackend::bindTexture(const Texture* tex) {
  if (!tex) {
    gl_.BindTexture(GL_TEXTURE_2D, whiteTex_);
    return whiteTex_;
  }
  GpuTexture& g = textures_[tex->id()];
  g.lastFrame = frame_;
  if (!g.id) gl_.GenTextures(1, &g.id);
  gl_.BindTexture(GL_TEXTURE_2D, g.id);
  if (g.version == tex->version()) return g.id;
  // Another context uploaded since this one did: the dirty region is not all this one lacks.
  const bool partialOk = g.version == tex->uploadedVersion();
  g.version = tex->version();
  const bool single = tex->format() == Texture::Format::R8;
  const GLenum fmt = single ? GL_RED : GL_RGBA;
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (tex->fullyDirty() || !partialOk || g.width != tex->width() || g.height != tex->height()) {
    gl_.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, tex->width(), tex->height(), 0, fmt,
                   GL_UNSIGNED_BYTE, tex->pixels().data());
    g.width = tex->width();
    g.height = tex->height();
  } else if (tex->dirty().w > 0 && tex->dirty().h > 0) {
    const auto& d = tex->dirty();
    gl_.PixelStorei(GL_UNPACK_ROW_LENGTH, tex->width());
    const uint8_t* start =
        tex->pixels().data() + (static_cast<size_t>(d.y) * tex->width() + d.x) * tex->channels();
    gl_.TexSubImage2D(GL_TEXTURE_2D, 0, d.x, d.y, d.w, d.h, fmt, GL_UNSIGNED_BYTE, start);
    gl_.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }
  const bool mip = tex->mipmaps();
  if (mip) gl_.GenerateMipmap(GL_TEXTURE_2D);
  const bool linear = tex->filter() == Texture::Filter::Linear;
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mip ? (linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST)
                        : (linear ? GL_LINEAR : GL_NEAREST));
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
  const GLint wrap = tex->wrap() == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  tex->markUploaded();
  return g.id;
}

void GlBackend::applyState(const Material& m) {
  const int blend = static_cast<int>(m.blend());
  if (blend != blend_) {
    blend_ = blend;
    if (m.blend() == Material::Blend::Opaque) {
      gl_.Disable(GL_BLEND);
    } else {
      gl_.Enable(GL_BLEND);
      if (m.blend() == Material::Blend::Alpha)
        gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      else
        gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    }
  }
  const int cull = static_cast<int>(m.cull());
  if (cull != cull_) {
    cull_ = cull;
    if (m.cull() == Material::Cull::Off) {
      gl_.Disable(GL_CULL_FACE);
    } else {
      gl_.Enable(GL_CULL_FACE);
      gl_.CullFace(m.cull() == Material::Cull::Back ? GL_BACK : GL_FRONT);
    }
  }
  const int dt = m.depthTest() ? 1 : 0;
  if (dt != depthTest_) {
    depthTest_ = dt;
    if (dt)
      gl_.Enable(GL_DEPTH_TEST);
    else
      gl_.Disable(GL_DEPTH_TEST);
  }
  const int dw = m.depthWrite() ? 1 : 0;
  if (dw != depthWrite_) {
    depthWrite_ = dw;
    gl_.DepthMask(dw ? GL_TRUE : GL_FALSE);
  }
}

void GlBackend::draw(const DrawBatch& b) {
  if (!b.mesh || !b.material || b.count <= 0) return;
  GpuMesh& g = upload(*b.mesh);
  if (!g.valid || b.subMesh < 0 || static_cast<size_t>(b.subMesh) >= g.subs.size()) return;
  const auto [first, count] = g.subs[static_cast<size_t>(b.subMesh)];
  if (!count) return;
  const Material& m = *b.material;
  const bool lit = m.shading() == Material::Shading::Lit;
  const Texture* tex = m.mainTexture().get();
  Program& p = programs_[(lit ? kLit : kUnlit) + (b.skinned ? 1 : 0) + (tex ? kTextured : 0)];
  if (!p.id) return;
  if (currentProgram_ != p.id) {
    gl_.UseProgram(p.id);
    currentProgram_ = p.id;
  }
  setupPass(p);
  applyState(m);

  if (b.clip) {
    if (!scissorOn_) {
      gl_.Enable(GL_SCISSOR_TEST);
      scissorOn_ = true;
    }
    gl_.Scissor(b.clip->x, b.clip->y, b.clip->width, b.clip->height);
  } else if (scissorOn_) {
    gl_.Disable(GL_SCISSOR_TEST);
    scissorOn_ = false;
  }

  if (tex) {
    bindTexture(tex);
    gl_.Uniform1i(p.texSingle, tex->format() == Texture::Format::R8 ? 1 : 0);
  }
  gl_.Uniform4fv(p.color, 1, &m.color().r);
  const glm::vec4 st(m.mainTextureScale(), m.mainTextureOffset());
  gl_.Uniform4fv(p.mainST, 1, &st.x);
  gl_.Uniform1f(p.vertexColor, m.vertexColors() ? 1.0f : 0.0f);
  glm::vec3 emission(0.0f);
  float shine = 0.0f;
  if (m.emission()) {
    emission = glm::vec3(m.emissionColor().r, m.emissionColor().g, m.emissionColor().b) +
               glm::vec3(m.emissionExtra().r, m.emissionExtra().g, m.emissionExtra().b);
    shine = m.shine();
  }
  gl_.Uniform3fv(p.emission, 1, &emission.x);
  gl_.Uniform1f(p.shine, shine);

  gl_.BindVertexArray(g.vao);
  // Constant values for the arrays a mesh lacks (not part of the vertex array state).
  if (!g.hasNormals) gl_.VertexAttrib4f(1, 0, 1, 0, 0);
  if (!g.hasUVs) gl_.VertexAttrib4f(2, 0, 0, 0, 0);
  if (!g.hasColors) gl_.VertexAttrib4f(3, 1, 1, 1, 1);
  if (!g.hasBones) gl_.VertexAttrib4f(4, 0, 0, 0, 0);

  const void* offset = reinterpret_cast<const void*>(first * 4);
  const GLsizei n = static_cast<GLsizei>(count);
  if (b.skinned) {
    const int bones = b.count > 32 ? 32 : b.count;
    gl_.UniformMatrix4fv(p.bones, bones, GL_FALSE, &b.matrices[0][0][0]);
    gl_.Uniform1i(p.boneCount, bones);
    gl_.DrawElements(GL_TRIANGLES, n, GL_UNSIGNED_INT, offset);
  } else if (b.count == 1) {
    for (GLuint i = 0; i < 4; ++i) {
      gl_.DisableVertexAttribArray(kInstanceAttrib + i);
      const glm::vec4& col = b.matrices[0][static_cast<int>(i)];
      gl_.VertexAttrib4f(kInstanceAttrib + i, col.x, col.y, col.z, col.w);
    }
    gl_.DrawElements(GL_TRIANGLES, n, GL_UNSIGNED_INT, offset);
  } else {
    gl_.BindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.count) * 64, b.matrices,
                   GL_STREAM_DRAW);
    for (GLuint i = 0; i < 4; ++i) gl_.EnableVertexAttribArray(kInstanceAttrib + i);
    gl_.DrawElementsInstanced(GL_TRIANGLES, n, GL_UNSIGNED_INT, offset, b.count);
  }
}

void GlBackend::endFrame() {
  gl_.BindVertexArray(0);
  if (scissorOn_) {
    gl_.Disable(GL_SCISSOR_TEST);
    scissorOn_ = false;
  }
  if (frame_ % kKeepFrames == 0) collectGarbage();
}

void GlBackend::collectGarbage() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (frame_ - it->second.lastFrame > kKeepFrames) {
      gl_.DeleteVertexArrays(1, &it->second.vao);
      gl_.DeleteBuffers(1, &it->second.vbo);
      gl_.DeleteBuffers(1, &it->second.ibo);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastFrame > kKeepFrames) {
      gl_.DeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace plat
