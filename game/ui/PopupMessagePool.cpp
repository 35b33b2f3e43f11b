#include "game/ui/PopupMessagePool.h"

namespace bakery {

void PopupMessagePool::onCreate() {
  messagePool_.emplace(scene(), "message", template_, &transform());
  mScale_ = glm::vec3(scale_);
  if (messagePoolA_) messagePoolA_->value.reset(this);
}

PopupMessage& PopupMessagePool::display(glm::vec3 pos, const std::string& txt, bool gold) {
  PopupMessage& m = messagePool_->retrieve();
  m.setValue(pos, txt, mScale_, gold);
  return m;
}

PopupMessage& PopupMessagePool::display(glm::vec3 pos, const std::string& val, float scale,
                                        float scaleTime, float moveDistance, float lifeTime,
                                        const plat::Color& color, float ftime) {
  PopupMessage& m = messagePool_->retrieve();
  m.setValue(pos, val, glm::vec3(scale), scaleTime, moveDistance, lifeTime, color, ftime);
  return m;
}

}  // namespace bakery
