#pragma once

#include <functional>
#include <string>

#include "game/ui/PopupWindow.h"
#include "platform/scene/Weak.h"

namespace plat {
class GameObject;
class WebLinks;
}  // namespace plat

namespace bakery {

class BigToggle;
class GameStatusSO;
class SoundEffectSO;

// The settings window: three big tiles for music, sound and vibration that switch at once, and
// the links to the publisher's pages (or, where the privacy service asks for it, its own screen).
class SettingsPopup : public PopupWindow {
 public:
  static constexpr const char* kPrivacyPolicyPath = "/apps-privacy-policy/";
  static constexpr const char* kTermsOfUsePath = "/terms-of-use/";

  explicit SettingsPopup(Links links) : PopupWindow(links) {}

  void close();
  void toggleMusic();
  void toggleSFX();
  void toggleHaptics();
  void openPrivacySettings();
  void openPrivacyPolicy();
  void openTermsOfUse();
  // Nothing is sold that could be restored.
  void restorePurchase() {}
  bool shouldShowPrivacySettings() const;

  void onCreate() override;

  plat::Weak<BigToggle> music, haptics, sound;
  plat::Weak<plat::GameObject> restorePurchaseButton, privacySettings, privacyPolicy, termsOfUse;
  GameStatusSO* status = nullptr;
  SoundEffectSO* click = nullptr;
  GameEventSO* disableEightTrace = nullptr;
  // The privacy service's custom-consent state; unset reads 0.
  std::function<int()> consentState;
  // The privacy service's own settings screen; unset: nothing to show.
  std::function<void()> privacyScreen;
  std::string siteAddress;  // https://host, checked when the configuration is read

 private:
  void openPage(const char* path);

  plat::WebLinks* webLinks_ = nullptr;
};

}  // namespace bakery
