#pragma once

#include <functional>

#include "platform/ui/Graphic.h"

namespace plat {

// A graphic whose mesh comes from a callable, for shapes built in code without a subclass.
// Call setVerticesDirty() after changing what the callable reads.
class CustomGraphic : public Graphic {
 public:
  using Populate = std::function<void(VertexBuilder&, const Rect&, const Color&)>;
  void setPopulate(Populate fn) {
    populate_ = std::move(fn);
    setVerticesDirty();
  }

 protected:
  void populateMesh(VertexBuilder& vb, const Rect& r) override {
    if (populate_) populate_(vb, r, color());
  }

 private:
  Populate populate_;
};

}  // namespace plat
