#include "app/autoplay/Autoplay.h"

#include "app/autoplay/HutVisits.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <thread>

#include "content/levels/GameRun.h"
#include "content/progression/ProgressionRun.h"
#include "game/production/Cash.h"
#include "game/production/Collector.h"
#include "game/production/CustomerQueue.h"
#include "game/production/Display.h"
#include "game/production/Oven.h"
#include "game/production/Pan.h"
#include "game/production/Register.h"
#include "game/progression/AwardElement.h"
#include "game/progression/AwardManagerSO.h"
#include "game/progression/AwardsPopup.h"
#include "game/records/BakeryTileStatus.h"
#include "game/status/GameStatusSO.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/ToggleSlider.h"
#include "game/ui/UIButton.h"
#include "game/ui/WarningIcon.h"
#include "game/units/JoyStick.h"
#include "game/workers/WorkerInfo.h"
#include "game/workers/WorkersHut.h"
#include "game/workers/WorkersPopup.h"
#include "game/world/BakedGoodInfo.h"
#include "game/world/BakeryTile.h"
#include "game/world/PriceTag.h"
#include "game/world/World.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace app {
namespace {

constexpr float kDragRadius = 120.0f;
constexpr double kPickupPatience = 1.5;
constexpr double kSellAtMost = 20.0;  // seconds at the register before a look at the cash
constexpr double kCounterPatience = 1.0;

template <class T>
T* onFloor(bakery::BakeryTile* floor) {
  return floor ? floor->gameObject().getComponentInChildren<T>() : nullptr;
}

glm::vec3 flat(glm::vec3 v) {
  v.y = 0.0f;
  return v;
}

}  // namespace

Autoplay::Autoplay(plat::Engine& engine) : engine_(engine) {}

bakery::World* Autoplay::world() const {
  return content::GameRun::worldOf(engine_.scene());
}

plat::GameObject* Autoplay::player() const {
  bakery::World* w = world();
  return w ? w->currentPlayer() : nullptr;
}

bakery::Collector* Autoplay::stack() {
  plat::GameObject* p = player();
  if (!p) return nullptr;
  // The baker keeps its stack: look below it again only for a new baker.
  if (stackOf_.get() != p || !stack_) {
    stackOf_.reset(p);
    stack_.reset(p->getComponentInChildren<bakery::Collector>());
  }
  return stack_.get();
}

bakery::BakeryTile* Autoplay::floorIn(int slot) const {
  bakery::World* w = world();
  bakery::WorldTile* t = w ? w->slot(slot).tile.get() : nullptr;
  return t ? t->gameObject().getComponent<bakery::BakeryTile>() : nullptr;
}

bakery::BakeryTile* Autoplay::newestFloor() const {
  bakery::BakeryTile* best = nullptr;
  for (int i = 0; i < bakery::World::kTilesInMemory; ++i) {
    bakery::BakeryTile* t = floorIn(i);
    if (!t || !t->wasUnlocked()) continue;
    if (!best || t->number > best->number) best = t;
  }
  return best;
}

bakery::BakeryTile* Autoplay::floorUnder() const {
  bakery::World* w = world();
  plat::GameObject* p = player();
  if (!w || !p) return nullptr;
  // The floor whose middle is nearest along the row.
  bakery::BakeryTile* best = nullptr;
  float bestDistance = 1e9f;
  const float x = p->transform().position().x;
  for (int i = 0; i < bakery::World::kTilesInMemory; ++i) {
    bakery::BakeryTile* t = floorIn(i);
    if (!t) continue;
    const float d = std::abs(t->transform().position().x - x);
    if (d < bestDistance) {
      bestDistance = d;
      best = t;
    }
  }
  return best;
}

bakery::PriceTag* Autoplay::affordableTag() const {
  const auto* status = engine_.scene().service<bakery::GameStatusSO>();
  plat::GameObject* p = player();
  if (!status || !p) return nullptr;
  bakery::PriceTag* best = nullptr;
  float bestDistance = 1e9f;
  // Floors' own tags (they sit right under the floor) and the workers' huts'; the other areas'
  // tags wait for the systems they open. Only the loaded floors show any.
  std::vector<bakery::PriceTag*> tags;
  for (int i = 0; i < bakery::World::kTilesInMemory; ++i) {
    bakery::BakeryTile* floor = floorIn(i);
    if (!floor || !floor->gameObject().activeInHierarchy()) continue;
    tags.clear();
    for (plat::Transform* child : floor->transform().children())
      if (auto* tag = child->gameObject().getComponent<bakery::PriceTag>()) tags.push_back(tag);
    const size_t floorTags = tags.size();
    // A hut's tag takes coins once its floor is bought (its offer was made before).
    if (HutVisits::forSale(*floor) && floor->debt() <= 0.0f)
      for (auto& w : floor->subtiles)
        if (auto* hut = dynamic_cast<bakery::WorkersHut*>(w.get()))
          if (bakery::PriceTag* tag = hut->priceTag.get()) tags.push_back(tag);
    for (size_t k = 0; k < tags.size(); ++k) {
      bakery::PriceTag* tag = tags[k];
      plat::GameObject& o = tag->gameObject();
      if (!o.activeInHierarchy()) continue;
      if (!tag->isActiveAndEnabled() || tag->locked() || !tag->info()) continue;
      // A tag that takes no payer yet (floor 1 before the first worker) is not for sale.
      const bool open = std::any_of(tag->colliders.begin(), tag->colliders.end(),
                                    [](const auto& c) { return c && c->enabled(); });
      if (!open) continue;
      const bakery::PriceInfo& info = *tag->info();
      if ((k < floorTags && !info.available) || info.locked || info.debt() <= 0.0f) continue;
      if (info.debt() > status->coins() + 0.01f) continue;
      const float d = glm::length(flat(o.transform().position() - p->transform().position()));
      if (d < bestDistance) {
        bestDistance = d;
        best = tag;
      }
    }
  }
  return best;
}

void Autoplay::look(bakery::BakeryTile* floor) {
  if (view_.floor == floor && view_.display && view_.cashRegister && view_.cash && view_.oven)
    return;
  view_.floor.reset(floor);
  view_.display.reset(onFloor<bakery::Display>(floor));
  view_.cashRegister.reset(onFloor<bakery::Register>(floor));
  view_.cash.reset(onFloor<bakery::Cash>(floor));
  view_.oven.reset(onFloor<bakery::Oven>(floor));
}

bakery::PriceTag* Autoplay::tagInSight() {
  // A person glances at the tags now and then, not every instant.
  const double now = engine_.scene().time().fixedTime;
  if (now - tagLooked_ >= 0.25 || tagLooked_ < 0.0) {
    tagLooked_ = now;
    tag_.reset(affordableTag());
  }
  return tag_.get();
}

void Autoplay::steer(glm::vec2 direction) {
  plat::Input& in = engine_.input();
  // A pad fixed in a corner takes only a finger on it and measures from its centre.
  if (!joystick_.get())
    for (const auto& obj : engine_.scene().objects())
      if (auto* j = obj->getComponent<bakery::JoyStick>()) {
        joystick_.reset(j);
        break;
      }
  const bakery::JoyStick* j = joystick_.get();
  const bakery::JoyStick* fixed = j && j->fixed() ? j : nullptr;
  if (!held_) {
    const auto& screen = engine_.screen();
    const glm::vec2 centre = screen.size() * 0.5f;
    press_ = fixed ? centre + fixed->home() : glm::vec2{centre.x, screen.height() * 0.3f};
    dragStart_ = press_ + glm::vec2(0.0f, 24.0f);
    in.pointerDown(press_);
    in.pointerMove(dragStart_);
    held_ = true;
  }
  // Screen-up is the camera's forward on the ground (+z); pointer pixels run with y up.
  in.pointerMove((fixed ? press_ : dragStart_) + direction * kDragRadius);
}

void Autoplay::release() {
  if (!held_) return;
  engine_.input().pointerUp(dragStart_);
  held_ = false;
}

bool Autoplay::walkTo(const glm::vec3& target, float within) {
  plat::GameObject* p = player();
  if (!p) return false;
  const double now = engine_.scene().time().fixedTime;
  const glm::vec3 at = p->transform().position();
  glm::vec3 to = flat(target - at);
  const float d = glm::length(to);
  if (d <= within) {
    release();
    stuckSince_ = now;
    return true;
  }
  // Pressed against something: step aside for a moment, alternating sides.
  if (glm::length(flat(at - lastPosition_)) > 0.02f) {
    lastPosition_ = at;
    stuckSince_ = now;
  } else if (now - stuckSince_ > 0.6 && now >= detourUntil_) {
    detour_ += 1;
    detourUntil_ = now + 0.5;
    stuckSince_ = now;
  }
  glm::vec2 dir{to.x / d, to.z / d};
  if (now < detourUntil_) {
    const float side = detour_ % 2 ? 1.0f : -1.0f;
    dir = glm::normalize(glm::vec2(-dir.y, dir.x) * side + dir * 0.3f);
  }
  steer(dir);
  return false;
}

void Autoplay::choose(double now) {
  bakery::BakeryTile* floor = newestFloor();
  bakery::World* w = world();
  (void)w;
  bakery::BakeryTile* current = floorUnder();
  Phase next = Phase::kFill;
  if (tagInSight())
    next = Phase::kPay;
  else if (hutWorthVisiting(now))
    next = Phase::kHire;
  else if (floor && current && floor->number != current->number)
    next = Phase::kTravel;
  if (phase_ != next) phaseStart_ = now;
  phase_ = next;
}

bakery::PopupWindow* Autoplay::openWindow() {
  plat::Scene& scene = engine_.scene();
  bakery::PopupManager* manager = popups_.get();
  if (!manager) {
    // Found once a level: the HUD's window manager lives as long as the level does.
    const double now = scene.time().fixedTime;
    if (now < nextManagerSearch_) return nullptr;
    nextManagerSearch_ = now + 1.0;
    for (const auto& o : scene.objects())
      if (auto* m = o->getComponent<bakery::PopupManager>()) {
        popups_.reset(m);
        manager = m;
        break;
      }
    if (!manager) return nullptr;
  }
  if (!manager->hasActiveWindow()) return nullptr;
  // The manager shows one window at a time, as its own child.
  for (plat::Transform* child : manager->transform().children()) {
    plat::GameObject& o = child->gameObject();
    if (!o.activeInHierarchy()) continue;
    if (auto* w = o.getComponent<bakery::PopupWindow>()) return w;
  }
  return nullptr;
}

bool Autoplay::spotOnScreen(plat::Component& target, glm::vec2& at) const {
  auto* rect = target.gameObject().getComponent<plat::RectTransform>();
  auto* canvas = target.gameObject().getComponentInParent<plat::Canvas>();
  plat::UiSystem* ui = engine_.scene().service<plat::UiSystem>();
  if (!rect || !canvas || !ui || canvas->mode() != plat::CanvasMode::kCamera) return false;
  auto* canvasRect = canvas->gameObject().getComponent<plat::RectTransform>();
  if (!canvasRect) return false;
  canvas->layout();
  const plat::Rect area = canvasRect->rect();
  const glm::vec2 screen = glm::max(canvas->screenSize(), glm::vec2(1));
  const glm::mat4 toCanvas = canvas->canvasFromLocal(target.transform());
  const plat::Rect r = rect->rect();
  // Where a player's eye goes first: the middle, then the rest of the element, until a spot
  // shows the element on top (it may still be growing in, or partly covered).
  static constexpr glm::vec2 kSpots[] = {{0.5f, 0.5f}, {0.3f, 0.5f}, {0.7f, 0.5f},
                                         {0.5f, 0.3f}, {0.5f, 0.7f}, {0.2f, 0.2f},
                                         {0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}};
  for (const glm::vec2 f : kSpots) {
    const glm::vec2 local = r.min + f * r.size();
    const glm::vec2 c(toCanvas * glm::vec4(local, 0.0f, 1.0f));
    const glm::vec2 pixels = (c - area.min) / glm::max(area.size(), glm::vec2(1e-6f)) * screen;
    plat::Graphic* g = ui->raycast(pixels);
    if (g && g->transform().isChildOf(target.transform())) {
      at = pixels;
      return true;
    }
  }
  return false;
}

bool Autoplay::answerWindow() {
  plat::Input& in = engine_.input();
  if (tapping_) {
    in.pointerUp(tapAt_);
    tapping_ = false;
    return true;
  }
  bakery::PopupWindow* window = openWindow();
  if (!window) return false;
  release();
  // A look at the screen is dear: a few times a second is what a player manages anyway.
  const double now = engine_.scene().time().fixedTime;
  if (now < nextLook_) return true;
  nextLook_ = now + 0.25;
  // What a player taps: a product card's button when the window offers products, else the
  // window's first button (continue, collect, close).
  plat::GameObject* within = &window->gameObject();
  if (auto* card = within->getComponentInChildren<bakery::BakedGoodInfo>())
    within = &card->gameObject();
  plat::Component* target = workersButton(*window);
  if (!target) target = awardsButton(*window);
  if (!target)
    for (bakery::UIButton* b : within->getComponentsInChildren<bakery::UIButton>())
      if (b->interactable()) {
        target = b;
        break;
      }
  if (!target)
    for (plat::Button* b : within->getComponentsInChildren<plat::Button>())
      if (b->interactable()) {
        target = b;
        break;
      }
  if (target && spotOnScreen(*target, tapAt_)) {
    in.pointerDown(tapAt_);
    tapping_ = true;
  }
  return true;  // not on the screen yet (still growing in): look again soon
}

plat::Component* Autoplay::awardsButton(bakery::PopupWindow& window) const {
  auto* popup = dynamic_cast<bakery::AwardsPopup*>(&window);
  if (!popup) return nullptr;
  glm::vec2 at;
  for (bakery::AwardElement* e :
       window.gameObject().getComponentsInChildren<bakery::AwardElement>())
    for (bakery::UIButton* b : e->gameObject().getComponentsInChildren<bakery::UIButton>())
      if (b->interactable() && b->gameObject().activeInHierarchy() && spotOnScreen(*b, at))
        return b;
  return popup->closeButton();
}

bool Autoplay::openAwards() {
  plat::Scene& scene = engine_.scene();
  const double now = scene.time().fixedTime;
  if (now < nextAwardsWindow_) return false;
  plat::GameObject* warning = scene.find("AwardsWarning");
  auto* icon = warning ? warning->getComponent<bakery::WarningIcon>() : nullptr;
  plat::GameObject* o = scene.find("AwardsButton");
  auto* b = o && o->activeInHierarchy() ? o->getComponent<bakery::UIButton>() : nullptr;
  if (!icon || !icon->shown() || !b || !b->interactable()) return false;
  if (!tap(*b)) return false;
  nextAwardsWindow_ = now + 30.0;
  return true;
}

plat::Component* Autoplay::workersButton(bakery::PopupWindow& window) const {
  auto* popup = dynamic_cast<bakery::WorkersPopup*>(&window);
  if (!popup) return nullptr;
  const auto* status = engine_.scene().service<bakery::GameStatusSO>();
  const float coins = status ? status->coins() : 0.0f;
  bakery::UIButton* best = nullptr;
  float bestPrice = 0.0f;
  bool bestHire = false;
  for (int i = 0; i < bakery::WorkersPopup::kSlots; ++i) {
    bakery::WorkerInfo* slot = popup->slot(i);
    bakery::UIButton* b = slot ? slot->button() : nullptr;
    if (!b || !b->interactable() || !b->gameObject().activeInHierarchy()) continue;
    const bool hire = !slot->toggle() || !slot->toggle()->gameObject().activeSelf();
    const float price = slot->price();
    if (!hire && coins < 2.0f * price) continue;
    // Hires before upgrades, then the cheaper.
    if (!best || (hire && !bestHire) || (hire == bestHire && price < bestPrice)) {
      best = b;
      bestPrice = price;
      bestHire = hire;
    }
  }
  if (best) return best;
  // Nothing more worth buying: the close button (absent while the tutorial wants a hire).
  for (bakery::UIButton* b : window.gameObject().getComponentsInChildren<bakery::UIButton>())
    if (b->interactable() && b->gameObject().name() == "Close") return b;
  return nullptr;
}

bool Autoplay::hutWorthVisiting(double now) const {
  if (now < nextHutVisit_) return false;
  bakery::BakeryTile* floor = floorUnder();
  const auto* status = engine_.scene().service<bakery::GameStatusSO>();
  if (!floor || !status || !HutVisits::hutOf(*floor)) return false;
  return HutVisits::worthIt(HutVisits::offer(engine_.scene(), *floor), status->coins());
}

bool Autoplay::tap(plat::Component& target) {
  if (!spotOnScreen(target, tapAt_)) return false;
  release();
  engine_.input().pointerDown(tapAt_);
  tapping_ = true;
  return true;
}

bool Autoplay::collectOrders() {
  plat::Scene& scene = engine_.scene();
  const double now = scene.time().fixedTime;
  if (now < nextOrderLook_) return false;
  nextOrderLook_ = now + 0.5;
  // The card's collect button shows while a completed order waits.
  if (plat::GameObject* o = scene.find("JobCollect"); o && o->activeInHierarchy())
    if (auto* b = o->getComponent<bakery::UIButton>(); b && b->interactable() && tap(*b))
      return true;
  // The button warns while something waits: a batch to collect, or an order the card does not
  // show. Not more than twice a minute: the window may have nothing a tap can take.
  if (now < nextOrdersWindow_) return false;
  plat::GameObject* warning = scene.find("Warning");
  auto* icon = warning ? warning->getComponent<bakery::WarningIcon>() : nullptr;
  plat::GameObject* o = scene.find("BigOrdersButton");
  auto* b = o && o->activeInHierarchy() ? o->getComponent<bakery::UIButton>() : nullptr;
  if (!icon || !icon->shown() || !b || !b->interactable()) return false;
  if (!tap(*b)) return false;
  nextOrdersWindow_ = now + 30.0;
  return true;
}

void Autoplay::update() {
  // An advert is up: hands off until it is over, as a player waits (a finger held on the
  // advert would stay on it afterwards).
  if (engine_.services().advertShowing()) {
    release();
    note_ = "watching an advert";
    return;
  }
  if (answerWindow()) {
    note_ = "choosing a product";
    if (phase_ == Phase::kHire) hutWindowSeen_ = true;
    return;
  }
  if (collectOrders()) {
    note_ = "collecting an order";
    return;
  }
  if (openAwards()) {
    note_ = "collecting awards";
    return;
  }
  plat::GameObject* p = player();
  bakery::Collector* s = stack();
  bakery::World* w = world();
  if (!p || !s || !w) {
    note_ = "no player";
    return;
  }
  const double now = engine_.scene().time().fixedTime;
  bakery::BakeryTile* floor = floorUnder();
  if (!floor) {
    note_ = "no floor";
    return;
  }
  note_ = "floor " + std::to_string(floor->number);
  const int tag = floor->number + 1;
  look(floor);
  bakery::Display* display = view_.display.get();
  bakery::Register* cashRegister = view_.cashRegister.get();
  bakery::Cash* cash = view_.cash.get();
  bakery::Oven* oven = view_.oven.get();
  const int carried = s->getDropableCount(tag);
  if (carried != lastCount_) {
    if (carried > lastCount_) lastPickup_ = now;
    lastCount_ = carried;
  }
  const double inPhase = now - phaseStart_;
  const auto go = [&](Phase ph) {
    phase_ = ph;
    phaseStart_ = now;
  };

  switch (phase_) {
    case Phase::kPay: {
      bakery::PriceTag* t = tagInSight();
      if (!t) {
        release();
        choose(now);
        break;
      }
      walkTo(t->transform().position(), 0.2f);
      break;
    }
    case Phase::kHire: {
      bakery::WorkersHut* hut = HutVisits::hutOf(*floor);
      // Done with the window, or it did not open: out again, and back in a while.
      if (!hut || hutWindowSeen_ || inPhase > 8.0) {
        hutWindowSeen_ = false;
        nextHutVisit_ = now + 20.0;
        release();
        choose(now);
        break;
      }
      walkTo(HutVisits::doorstep(*hut), 0.2f);
      break;
    }
    case Phase::kTravel: {
      bakery::BakeryTile* target = newestFloor();
      if (!target || target->number == floor->number) {
        go(Phase::kFill);
        break;
      }
      // Along the middle of the row, over the bridges.
      glm::vec3 goal = target->transform().position();
      goal.z = 0.0f;
      walkTo(goal, 0.5f);
      break;
    }
    case Phase::kFill: {
      bakery::Pan* pan = oven ? oven->deliverPan() : nullptr;
      if (!pan) {
        note_ += " no pan";
        release();
        break;
      }
      const bool full = s->isPackFull();
      if (full ||
          (carried > 0 && now - lastPickup_ > kPickupPatience && inPhase > kPickupPatience)) {
        go(Phase::kUnload);
        break;
      }
      walkTo(pan->transform().position(), 0.25f);
      break;
    }
    case Phase::kUnload: {
      if (!display) break;
      if (carried == 0 && s->runningDrops() == 0) {
        go(display->stock() > 0 ? Phase::kSell : Phase::kFill);
        break;
      }
      // The side of the counter the carriers use.
      const glm::vec3 spot = display->transform().position() + glm::vec3(-0.8f, 0, 0);
      if (now < stepOutUntil_) {
        walkTo(spot + glm::vec3(-1.6f, 0, 0), 0.2f);
        break;
      }
      if (!walkTo(spot, 0.2f) || s->runningDrops() > 0) {
        atCounterSince_ = now;
        break;
      }
      // The counter takes goods from a stack coming in: one picked up on the way in (over a
      // pan beside it) stays on the stack until the baker steps out and comes back.
      if (now - atCounterSince_ > kCounterPatience) {
        stepOutUntil_ = now + kCounterPatience;
        atCounterSince_ = stepOutUntil_;
      }
      break;
    }
    case Phase::kSell: {
      if (!display || !cashRegister) break;
      // Workers keep the display stocked: now and then the cash wants collecting anyway.
      if ((display->stock() == 0 && inPhase > 0.5) || inPhase > kSellAtMost) {
        go(cash && cash->collectedPiles() > 0.0f ? Phase::kCollect : Phase::kFill);
        break;
      }
      walkTo(cashRegister->transform().position(), 0.15f);
      break;
    }
    case Phase::kCollect: {
      if (!cash || cash->collectedPiles() <= 0.0f || inPhase > 6.0) {
        release();
        choose(now);
        break;
      }
      // Across the mat and back, so every stack is touched.
      const glm::vec3 c = cash->transform().position();
      const float sway = std::fmod(static_cast<float>(inPhase), 2.0f) < 1.0f ? -0.35f : 0.35f;
      walkTo(c + glm::vec3(sway, 0, 0), 0.1f);
      break;
    }
  }
}

AutoplayReport Autoplay::report() const {
  AutoplayReport r;
  r.gameSeconds = engine_.scene().time().fixedTime;
  if (const auto* status = engine_.scene().service<bakery::GameStatusSO>()) {
    r.coins = status->coins();
    r.totalEarnings = status->totalEarnings();
    r.playerLevel = status->playerLevel() + 1;
  }
  if (content::GameRun* run = engine_.scene().service<content::GameRun>()) {
    const bakery::JobsManagerSO& jobs = *run->progression().jobs;
    r.ordersCompleted = jobs.completedOrders();
    r.ordersCollected = jobs.collectedOrders();
    r.batch = static_cast<int>(jobs.currentBatch().bakedGood);
    r.awardsCollected = run->progression().awards->claimedCount();
  }
  if (bakery::World* w = world()) {
    for (int i = 0; i < w->recordCount(); ++i) {
      const bakery::WorldTileStatus& t = w->tileRecord(i);
      if (const auto* b = dynamic_cast<const bakery::BakeryTileStatus*>(&t)) r.pans += b->pans;
      // Floor 0 is every new game's own: count the ones bought.
      if (t.unlocked && i > 0) r.floorsUnlocked += 1;
    }
  }
  return r;
}

std::string Autoplay::progressLine() const {
  const AutoplayReport r = report();
  const int total = static_cast<int>(r.gameSeconds + 0.5);
  char line[160];
  std::snprintf(line, sizeof line,
                "autoplay %02d:%02d  coins %.0f  earnings %.0f  pans %d  floors %d", total / 60,
                total % 60, static_cast<double>(r.coins), static_cast<double>(r.totalEarnings),
                r.pans, r.floorsUnlocked);
  return line;
}

AutoplayReport runAutoplay(plat::Engine& engine, double minutes, bool window, std::ostream& out,
                           const std::function<bool()>& afterStep) {
  Autoplay autoplay(engine);
  plat::Scene& scene = engine.scene();
  const double step = scene.time().fixedDeltaTime;
  const auto steps = static_cast<uint64_t>(minutes * 60.0 / step + 0.5);
  const uint64_t perMinute = static_cast<uint64_t>(60.0 / step + 0.5);
  const auto start = std::chrono::steady_clock::now();
  for (uint64_t done = 0; done < steps; ++done) {
    autoplay.update();
    if (window) {
      if (!engine.pumpEvents()) break;
      engine.frame(step);
      std::this_thread::sleep_until(start + std::chrono::duration<double>((done + 1) * step));
    } else {
      engine.loop().runSteps(1);
    }
    if ((done + 1) % perMinute == 0) out << autoplay.progressLine() << "\n" << std::flush;
    if (afterStep && !afterStep()) break;
  }
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const AutoplayReport r = autoplay.report();
  out << "autoplay done: " << r.gameSeconds << " game seconds in " << wall << " s, coins "
      << r.coins << ", earnings " << r.totalEarnings << ", pans " << r.pans << ", floors unlocked "
      << r.floorsUnlocked << "\n";
  out << "autoplay progression: player level " << r.playerLevel << ", big orders completed "
      << r.ordersCompleted << ", collected " << r.ordersCollected << ", batch " << r.batch + 1
      << ", awards collected " << r.awardsCollected << "\n";
  return r;
}

}  // namespace app
