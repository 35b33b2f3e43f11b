#include "platform/scene/Component.h"

#include "platform/base/TypeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace plat {

Component::~Component() = default;

Transform& Component::transform() const {
  return owner_->transform();
}

Scene& Component::scene() const {
  return owner_->scene();
}

std::string Component::typeName() const {
  return plat::typeName(typeid(*this));
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  scene().setComponentEnabled(*this, enabled);
}

RoutineId Component::startRoutine(Routine routine) {
  // Like the engines we target, a routine can't start on an inactive object.
  if (!owner_->activeInHierarchy()) return 0;
  Scene& s = scene();
  return s.routines().start(*this, std::move(routine), s.time().time, s.time().frameCount);
}

void Component::stopRoutine(RoutineId id) {
  scene().routines().stop(id);
}

void Component::stopAllRoutines() {
  scene().routines().stopAll(*this);
}

void Component::invoke(std::string name, float delay, std::function<void()> fn, float interval) {
  Scene& s = scene();
  s.delayedCalls().add(*this, std::move(name), s.time().time + delay, interval, std::move(fn));
}

void Component::cancelInvoke(std::string_view name) {
  scene().delayedCalls().cancel(*this, name);
}

void Component::cancelInvoke() {
  scene().delayedCalls().cancelAll(*this);
}

bool Component::isInvoking(std::string_view name) const {
  return scene().delayedCalls().pending(*this, name);
}

}  // namespace plat
