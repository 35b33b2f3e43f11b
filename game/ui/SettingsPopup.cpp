#include "game/ui/SettingsPopup.h"

#include "game/services/SoundEffectSO.h"
#include "game/status/GameStatusSO.h"
#include "game/ui/BigToggle.h"
#include "platform/device/WebLinks.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bakery {

namespace {
void setShown(const plat::Weak<plat::GameObject>& obj, bool shown) {
  if (plat::GameObject* o = obj.get()) o->setActive(shown);
}
}  // namespace

void SettingsPopup::onCreate() {
  webLinks_ = &need<plat::WebLinks>();
  if (status) {
    if (BigToggle* t = music.get()) t->initialize(status->music());
    if (BigToggle* t = haptics.get()) t->initialize(status->haptics());
    if (BigToggle* t = sound.get()) t->initialize(status->sound());
  }
  if (click) click->play();
  const bool privacy = shouldShowPrivacySettings();
  setShown(privacySettings, privacy);
  setShown(privacyPolicy, !privacy);
  setShown(termsOfUse, !privacy);
  show();
  if (disableEightTrace) disableEightTrace->rise();
}

bool SettingsPopup::shouldShowPrivacySettings() const {
  const int state = consentState ? consentState() : 0;
  return state == 1 || state == 2;
}

void SettingsPopup::close() {
  hide();
}

void SettingsPopup::toggleMusic() {
  if (!status) return;
  status->toggleMusic();
  if (BigToggle* t = music.get()) t->toggle(status->music());
}

void SettingsPopup::toggleSFX() {
  if (!status) return;
  status->toggleSound();
  if (BigToggle* t = sound.get()) t->toggle(status->sound());
}

void SettingsPopup::toggleHaptics() {
  if (!status) return;
  status->toggleHaptics();
  if (BigToggle* t = haptics.get()) t->toggle(status->haptics());
  // A tap that turns vibration on is felt at once.
  status->pulseHaptics();
}

void SettingsPopup::openPrivacySettings() {
  if (privacyScreen) privacyScreen();
}

void SettingsPopup::openPrivacyPolicy() {
  openPage(kPrivacyPolicyPath);
}

void SettingsPopup::openTermsOfUse() {
  openPage(kTermsOfUsePath);
}

void SettingsPopup::openPage(const char* path) {
  if (webLinks_ && !siteAddress.empty()) webLinks_->open(siteAddress + path);
}

}  // namespace bakery
