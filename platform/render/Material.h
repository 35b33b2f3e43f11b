#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/base/Color.h"
#include "platform/render/Texture.h"

namespace plat {

// How a surface is drawn, by property names the game's materials use:
//   "_Color"          main colour (multiplies the texture and the vertex colours)
//   "_MainTex"        main texture, with its offset and scale
//   "_EMISSION"       keyword: emission and shine count only while it is on
//   "_EmissionColor", "_Emission"   colours added to the lit colour
//   "_ShnIntense"     0..1, blends the lit colour towards white: 1 reads as pure white (the
//                     flash of an arrival)
// Other names are kept and read back but draw nothing.
class Material {
 public:
  enum class Shading { Lit, Unlit };
  enum class Blend { Opaque, Alpha, Additive };
  enum class Cull { Back, Front, Off };
  static constexpr int kQueueOpaque = 2000;
  // Opaque surfaces the rest of the world stands on (floor slabs, the sea) draw after the other
  // opaque things: a pixel of floor under an oven or a customer is then shaded once, not twice.
  static constexpr int kQueueGround = 2400;
  static constexpr int kQueueTransparent = 3000;

  explicit Material(std::string name = {}, Shading shading = Shading::Lit);
  // Shorthands for the usual kinds.
  static std::shared_ptr<Material> lit(const Color& color, std::string name = {});
  static std::shared_ptr<Material> unlit(const Color& color, std::string name = {});
  // Lit, in the ground queue.
  static std::shared_ptr<Material> litGround(const Color& color, std::string name = {});
  // Unlit, vertex colours, alpha-blended, both faces, no depth write: UI and overlays.
  static std::shared_ptr<Material> unlitTransparent(const Color& color = Color::white(),
                                                    std::string name = {});

  // A copy with its own identity (a per-renderer instance).
  std::shared_ptr<Material> clone() const;
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  uint64_t id() const { return id_; }

  Shading shading() const { return shading_; }
  void setShading(Shading s) { shading_ = s; }

  // Named properties.
  void setColor(std::string_view name, const Color& c);
  Color getColor(std::string_view name) const;
  void setFloat(std::string_view name, float v);
  float getFloat(std::string_view name) const;
  bool hasProperty(std::string_view name) const;
  void setTexture(std::string_view name, std::shared_ptr<Texture> t);
  const std::shared_ptr<Texture>& texture(std::string_view name) const;
  void setTextureOffset(std::string_view name, const glm::vec2& offset);
  glm::vec2 textureOffset(std::string_view name) const;
  void setTextureScale(std::string_view name, const glm::vec2& scale);
  glm::vec2 textureScale(std::string_view name) const;
  void enableKeyword(std::string_view keyword);
  void disableKeyword(std::string_view keyword);
  bool isKeywordEnabled(std::string_view keyword) const;

  // The main ones.
  const Color& color() const { return color_; }
  void setColor(const Color& c) { color_ = c; }
  const std::shared_ptr<Texture>& mainTexture() const { return mainTex_; }
  void setMainTexture(std::shared_ptr<Texture> t) { mainTex_ = std::move(t); }
  const glm::vec2& mainTextureOffset() const { return mainOffset_; }
  void setMainTextureOffset(const glm::vec2& o) { mainOffset_ = o; }
  const glm::vec2& mainTextureScale() const { return mainScale_; }
  void setMainTextureScale(const glm::vec2& s) { mainScale_ = s; }
  bool emission() const { return emissionOn_; }
  const Color& emissionColor() const { return emissionColor_; }
  const Color& emissionExtra() const { return emissionExtra_; }
  float shine() const { return shine_; }

  // Drawing state.
  Blend blend() const { return blend_; }
  void setBlend(Blend b);
  Cull cull() const { return cull_; }
  void setCull(Cull c) { cull_ = c; }
  bool depthWrite() const { return depthWrite_; }
  void setDepthWrite(bool on) { depthWrite_ = on; }
  bool depthTest() const { return depthTest_; }
  void setDepthTest(bool on) { depthTest_ = on; }
  // Smaller queues draw first; 2500 and up count as transparent (sorted back to front).
  int renderQueue() const { return queue_; }
  void setRenderQueue(int q) { queue_ = q; }
  bool transparent() const { return queue_ >= 2500; }
  // Vertex colours multiply the colour (on by default; meshes without colours read white).
  bool vertexColors() const { return vertexColors_; }
  void setVertexColors(bool on) { vertexColors_ = on; }

 private:
  static uint64_t nextId();

  std::string name_;
  uint64_t id_;
  Shading shading_;
  Color color_ = Color::white();
  std::shared_ptr<Texture> mainTex_;
  glm::vec2 mainOffset_{0.0f};
  glm::vec2 mainScale_{1.0f};
  bool emissionOn_ = false;
  Color emissionColor_ = Color::black();
  Color emissionExtra_ = Color::black();
  float shine_ = 0.0f;
  Blend blend_ = Blend::Opaque;
  Cull cull_ = Cull::Back;
  bool depthWrite_ = true;
  bool depthTest_ = true;
  int queue_ = kQueueOpaque;
  bool vertexColors_ = true;

  struct Extra {
    std::string name;
    glm::vec4 value{0.0f};
    std::shared_ptr<Texture> texture;
    glm::vec4 st{1, 1, 0, 0};
  };
  std::vector<Extra> extras_;
  std::vector<std::string> keywords_;
  Extra* extra(std::string_view name, bool create);
  const Extra* extra(std::string_view name) const;
};

}  // namespace plat
