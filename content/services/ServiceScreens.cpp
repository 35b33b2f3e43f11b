#include "content/services/ServiceScreens.h"

#include "content/kit/HudKit.h"
#include "content/services/LocalServicesView.h"
#include "game/signals/GameAction.h"
#include "game/ui/UI.h"
#include "platform/scene/GameObject.h"
#include "platform/services/LocalServicePackage.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace content {

using bakery::GameAction;
using plat::RectTransform;

namespace {

constexpr uint32_t kBannerColor = 0x6B5E57;
constexpr uint32_t kVeil = 0x2A1E19;

// A small card in the middle of the screen with a title, a line and a close button.
plat::GameObject& closingPanel(HudKit& kit, plat::Transform& root, const char* name,
                               const char* title, const char* line, GameAction<> close) {
  const float s = bakery::UI::designerScale(kit.scene());
  RectTransform& veil = kit.fill(name, root);
  veil.gameObject().addComponent<plat::UiImage>().setColor(plat::Color(0.16f, 0.11f, 0.09f, 0.5f));
  RectTransform& card = kit.panel("Card", veil.transform(), {0.5f, 0.5f}, {820 * s, 520 * s},
                                  {0, 0}, HudColors::kPanel, 48 * s);
  RectTransform& t =
      kit.node("Title", card.transform(), {0.5f, 1}, {760 * s, 90 * s}, {0, -50 * s});
  kit.text(t.transform(), title, 60 * s, plat::HAlign::kCenter, HudColors::kInk);
  RectTransform& l =
      kit.node("Line", card.transform(), {0.5f, 0.5f}, {760 * s, 140 * s}, {0, 20 * s});
  kit.text(l.transform(), line, 40 * s, plat::HAlign::kCenter, HudColors::kInk);
  kit.button("Close", card.transform(), {0.5f, 0}, {420 * s, 120 * s}, {0, 50 * s},
             HudColors::kPrimary, "Close", std::move(close), 44 * s, 48 * s);
  veil.gameObject().setActive(false);
  return veil.gameObject();
}

}  // namespace

void ServiceScreens::build(HudKit& kit, plat::Transform& canvasRoot,
                           const SafeAreaPanel::Parts& hud, plat::LocalServicePackage& package) {
  const float s = bakery::UI::designerScale(kit.scene());

  // The banner: a plain bar along the bottom of the safe area, as tall as the package says.
  RectTransform& bar = kit.node(kBannerName, *hud.safeArea, {0.5f, 0}, {100, 100});
  bar.setAnchors({0, 0}, {1, 0});
  bar.setPivot({0.5f, 0});
  bar.setAnchoredPosition({0, 0});
  bar.gameObject().addComponent<plat::UiImage>().setColor(HudColors::of(kBannerColor));
  RectTransform& barText = kit.fill("Text", bar.transform());
  kit.text(barText.transform(), "banner advert (stand-in)", 34 * s, plat::HAlign::kCenter,
           0xF6E7C8);
  bar.gameObject().setActive(false);

  // The placeholder advert, over everything: its veil takes every touch.
  RectTransform& ad = kit.fill(kAdvertName, canvasRoot);
  ad.gameObject().addComponent<plat::UiImage>().setColor(HudColors::of(kVeil));
  RectTransform& card = kit.panel("Card", ad.transform(), {0.5f, 0.5f}, {860 * s, 700 * s}, {0, 0},
                                  HudColors::kPanel, 56 * s);
  RectTransform& title =
      kit.node("Title", card.transform(), {0.5f, 1}, {800 * s, 100 * s}, {0, -70 * s});
  kit.text(title.transform(), "Advert", 72 * s, plat::HAlign::kCenter, HudColors::kInk);
  RectTransform& line =
      kit.node("Line", card.transform(), {0.5f, 1}, {800 * s, 80 * s}, {0, -180 * s});
  kit.text(line.transform(), "a stand-in: no advert is shown here", 40 * s, plat::HAlign::kCenter,
           HudColors::kInk);
  RectTransform& badge =
      kit.node("Countdown", card.transform(), {0.5f, 0}, {220 * s, 220 * s}, {0, 120 * s});
  kit.pill(badge, HudColors::kSecondary);
  RectTransform& count = kit.fill("Seconds", badge.transform());
  plat::Label& seconds =
      kit.text(count.transform(), "", 110 * s, plat::HAlign::kCenter, 0xFFFFFF, 5 * s);
  ad.gameObject().setActive(false);

  plat::LocalServicePackage* p = &package;
  plat::GameObject& privacy = closingPanel(
      kit, canvasRoot, "PrivacyStandIn", "Privacy settings", "Consent is kept on this device.",
      GameAction<>::call([p] { p->closePrivacy(); }, "closePrivacy"));
  plat::GameObject& rating =
      closingPanel(kit, canvasRoot, "RatingStandIn", "Rate the bakery",
                   "The store's rating prompt would open here.",
                   GameAction<>::call([p] { p->closeRating(); }, "closeRating"));

  RectTransform& viewRt = kit.fill("LocalServices", canvasRoot);
  viewRt.gameObject().setActive(false);
  auto& view = viewRt.gameObject().addComponent<LocalServicesView>(package);
  view.banner.reset(&bar);
  view.elements.reset(hud.elements ? hud.elements->gameObject().getComponent<RectTransform>()
                                   : nullptr);
  view.advert.reset(&ad.gameObject());
  view.countdown.reset(&seconds);
  view.privacy.reset(&privacy);
  view.rating.reset(&rating);
  viewRt.gameObject().setActive(true);
}

}  // namespace content
