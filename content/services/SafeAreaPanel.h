#pragma once

namespace plat {
class Transform;
}

namespace content {

class HudKit;

// The HUD's element panel: it follows the screen's safe area (clear of notches), and its
// elements sit above the banner's space at its bottom.
struct SafeAreaPanel {
  struct Options {
    bool developmentRun = false;  // only there is a notched phone simulated
    bool simulateNotchedPhone = false;
  };
  struct Parts {
    plat::Transform* safeArea = nullptr;  // the panel the safe area keeps (the banner's parent)
    plat::Transform* elements = nullptr;  // where the HUD's elements go
  };
  static Parts build(HudKit& kit, plat::Transform& canvasRoot, Options options);
  static constexpr const char* kSafeAreaName = "SafeArea";
  static constexpr const char* kElementsName = "Elements";
};

}  // namespace content
