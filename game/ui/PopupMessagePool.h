#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "game/pool/Pool.h"
#include "game/signals/Variable.h"
#include "game/ui/PopupMessage.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace bakery {

// The pool of floating messages, published through a shared variable for anyone to display.
class PopupMessagePool : public plat::Component {
 public:
  PopupMessagePool(plat::Template messageTemplate, VariableRefSO<PopupMessagePool>* messagePoolA,
                   float scale = 0.7f)
      : template_(std::move(messageTemplate)), messagePoolA_(messagePoolA), scale_(scale) {}

  PopupMessage& display(glm::vec3 pos, const std::string& txt, bool gold);
  PopupMessage& display(glm::vec3 pos, const std::string& val, float scale, float scaleTime,
                        float moveDistance, float lifeTime, const plat::Color& color, float ftime);

  void onCreate() override;

 private:
  plat::Template template_;
  VariableRefSO<PopupMessagePool>* messagePoolA_;
  float scale_;
  glm::vec3 mScale_{1.0f};
  std::optional<Pool<PopupMessage>> messagePool_;
};

}  // namespace bakery
