#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Gl.h"
#include "platform/render/RenderBackend.h"

namespace plat {

class Material;
class Mesh;
class RenderSurface;
class Texture;

// Draws batches with GL ES 3.0 (or core 3.3) on a surface. Keeps a GPU copy of every mesh and
// texture it meets, re-uploaded when their version moves on and dropped once unused for a
// while (a mesh rebuilt every frame leaves no trail).
class GlBackend : public RenderBackend {
 public:
  explicit GlBackend(RenderSurface& surface);
  ~GlBackend() override;

  void beginFrame(int width, int height) override;
  void beginCamera(const CameraPass& pass) override;
  void draw(const DrawBatch& batch) override;
  void drawSky() override;
  void endFrame() override;

  // A shader compile or link log, empty when every program built.
  const std::string& shaderError() const { return shaderError_; }

 private:
  struct Program {
    GLuint id = 0;
    GLint viewProj = -1, mainST = -1, bones = -1, boneCount = -1;
    GLint color = -1, tex = -1, texSingle = -1, vertexColor = -1, emission = -1, shine = -1;
    GLint lightDir = -1, lightColor = -1, sky = -1, ground = -1;
    uint64_t pass = 0;  // the camera pass whose uniforms it holds
  };
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    uint64_t version = 0;
    uint64_t lastFrame = 0;
    std::vector<std::pair<size_t, size_t>> subs;  // first index, count
    bool hasNormals = false, hasUVs = false, hasColors = false, hasBones = false;
    bool valid = false;
  };
  struct GpuTexture {
    GLuint id = 0;
    uint64_t version = 0;
    uint64_t lastFrame = 0;
    int width = 0, height = 0;
  };

  GLuint compile(const std::string& vs, const std::string& fs, const char* label);
  void buildProgram(Program& p, const std::string& defines);
  GpuMesh& upload(const Mesh& mesh);
  GLuint bindTexture(const Texture* tex);
  void applyState(const Material& m);
  void setupPass(Program& p);
  void collectGarbage();

  RenderSurface& surface_;
  const gl::Functions& gl_;
  // Lit, lit skinned, unlit, unlit skinned; then the same four sampling a texture.
  Program programs_[8];
  GLuint skyProgram_ = 0;
  GLint skyTop_ = -1, skyBottom_ = -1;
  GLuint emptyVao_ = 0;
  GLuint instanceVbo_ = 0;
  GLuint whiteTex_ = 0;
  std::unordered_map<uint64_t, GpuMesh> meshes_;
  std::unordered_map<uint64_t, GpuTexture> textures_;
  CameraPass pass_;
  uint64_t passSerial_ = 0;
  uint64_t frame_ = 0;
  int width_ = 0, height_ = 0;
  std::string shaderError_;

  // Last state set, to skip repeats.
  GLuint currentProgram_ = 0;
  int blend_ = -1, cull_ = -1, depthTest_ = -1, depthWrite_ = -1;
  bool scissorOn_ = false;
};

}  // namespace plat
