#pragma once

#include <string>

namespace plat {

class Camera;
class GameObject;
class Scene;

// The two cameras of the game on one rig: the world camera draws every layer but the HUD's,
// over the sky; the UI camera draws layer 5 (HUD, models in windows, things flying to the HUD)
// over the world, in sorting order. Both sit at the rig's origin with its rotation, so a HUD
// parented to the rig is a plane in front of both.
struct CameraRig {
  static constexpr int kUiLayer = 5;

  GameObject* root = nullptr;
  Camera* world = nullptr;
  Camera* ui = nullptr;

  static CameraRig create(Scene& scene, const std::string& name = "CameraRig",
                          float fieldOfView = 40.0f);
};

}  // namespace plat
