#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/Weak.h"

namespace bakery {

// An authoring-time callback: "call this method of that component on that object". Built in
// C++ by the content's templates; the component and method names are kept for messages only.
// A listener resolves it when it becomes enabled; the resulting call does nothing once the
// component is gone.
template <class... A>
class GameAction {
 public:
  using Callable = std::function<void(A...)>;

  GameAction() = default;

  // Binds `method` of the component of type C on `target`. The method must take exactly the
  // action's arguments; that is checked when this compiles.
  template <class C, class R, class... P>
  static GameAction bind(plat::GameObject& target, R (C::*method)(P...), std::string componentName,
                         std::string methodName) {
    static_assert(sizeof...(P) == sizeof...(A) && std::is_invocable_v<decltype(method), C&, A...>,
                  "the method does not take the action's arguments");
    return make<C>(target, method, std::move(componentName), std::move(methodName));
  }
  template <class C, class R, class... P>
  static GameAction bind(plat::GameObject& target, R (C::*method)(P...) const,
                         std::string componentName, std::string methodName) {
    static_assert(sizeof...(P) == sizeof...(A) && std::is_invocable_v<decltype(method), C&, A...>,
                  "the method does not take the action's arguments");
    return make<C>(target, method, std::move(componentName), std::move(methodName));
  }

  // A plain callable with no target object: glue in the content's builders.
  static GameAction call(Callable fn, std::string description = "callable") {
    GameAction a;
    a.method_ = std::move(description);
    a.resolver_ = [fn = std::move(fn)](std::string&) { return fn; };
    a.free_ = true;
    return a;
  }

  // The call this action stands for, or an empty one with the reason in `error`.
  Callable resolve(std::string& error) const {
    error.clear();
    if (!resolver_) {
      error = "no action set";
      return {};
    }
    return resolver_(error);
  }

  bool isSet() const { return static_cast<bool>(resolver_); }
  plat::GameObject* target() const { return target_.get(); }
  const std::string& component() const { return component_; }
  const std::string& method() const { return method_; }
  // "Object/Component.method", for messages.
  std::string describe() const {
    if (!resolver_) return "(none)";
    if (free_) return method_;
    const plat::GameObject* t = target_.get();
    return (t ? t->name() : std::string("(destroyed)")) + "/" + component_ + "." + method_;
  }

 private:
  template <class C, class M>
  static GameAction make(plat::GameObject& target, M method, std::string componentName,
                         std::string methodName) {
    GameAction a;
    a.target_.reset(&target);
    a.component_ = std::move(componentName);
    a.method_ = std::move(methodName);
    a.resolver_ = [target = plat::Weak<plat::GameObject>(target), method,
                   name = a.component_](std::string& error) -> Callable {
      plat::GameObject* obj = target.get();
      if (!obj) {
        error = "its target object was destroyed";
        return {};
      }
      C* c = obj->getComponent<C>();
      if (!c) {
        error = "'" + obj->name() + "' has no " + name;
        return {};
      }
      return [w = plat::Weak<C>(c), method](A... args) {
        if (C* live = w.get()) (live->*method)(std::forward<A>(args)...);
      };
    };
    return a;
  }

  plat::Weak<plat::GameObject> target_;
  std::string component_;
  std::string method_;
  std::function<Callable(std::string&)> resolver_;
  bool free_ = false;
};

}  // namespace bakery
