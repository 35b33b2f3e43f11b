#pragma once

#include <optional>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace plat {

// A coloured rectangle, or a sprite tinted by the colour: stretched, sliced (the sprite's
// border kept at its size, the middle stretched) or filled. A horizontal or vertical fill of a
// sprite with a border keeps the sliced shape and cuts it, so a rounded bar stays rounded.
class UiImage : public Graphic {
 public:
  enum class Type { kSimple, kSliced, kFilled };
  enum class FillMethod { kHorizontal, kVertical, kRadial360 };
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
  // 2 top, 3 left.
  using FillOrigin = int;

  void setSprite(const Sprite* sprite);
  const Sprite* sprite() const { return sprite_ ? &*sprite_ : nullptr; }
  Type type() const { return type_; }
  void setType(Type t);
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod m);
  FillOrigin fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(FillOrigin o);
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);  // clamped to 0..1
  bool fillClockwise() const { return fillClockwise_; }
  void setFillClockwise(bool cw);
  // Sprite pixels per canvas unit: a sliced border of 32 pixels is 32 / this units wide.
  void setPixelsPerUnit(float ppu);

 protected:
  void populateMesh(VertexBuilder& vb, const Rect& r) override;

 private:
  struct Piece {
    glm::vec2 min, max, uvMin, uvMax;  // uvMin is the top-left of the picture
  };
  void pieces(const Rect& r, bool sliced, std::vector<Piece>& out) const;
  void radial(VertexBuilder& vb, const Rect& r) const;

  std::optional<Sprite> sprite_;
  Type type_ = Type::kSimple;
  FillMethod fillMethod_ = FillMethod::kHorizontal;
  FillOrigin fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  float pixelsPerUnit_ = 1.0f;
};

}  // namespace plat
