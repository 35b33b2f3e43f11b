#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Weak.h"

namespace bakery {

// A shared variable: one value that one component writes and others read, shared as an asset.
// No logic of its own. References to scene objects are weak, so a reader never sees a dead one.
template <class T>
class Variable : public plat::Object {
 public:
  Variable() = default;
  explicit Variable(T initial) : value(std::move(initial)) {}

  T value{};
};

using VariableBoolSO = Variable<bool>;
using VariableIntSO = Variable<int>;
using VariableFloatSO = Variable<float>;
using VariableStringSO = Variable<std::string>;
using VariableVector3SO = Variable<glm::vec3>;
using VariableComponentSO = Variable<plat::Weak<plat::Component>>;

// Shares a live component of type T (a world, a popup manager, a pool...).
template <class T>
using VariableRefSO = Variable<plat::Weak<T>>;

}  // namespace bakery
