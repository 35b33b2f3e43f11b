#include "game/ui/ItemSelector.h"

#include <algorithm>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace bakery {

ItemSelector::ItemSelector(Links links, Grid grid) : PopupWindow(links), grid_(std::move(grid)) {
  grid_.iconsPerRow = std::max(1, grid_.iconsPerRow);
  grid_.iconsPerColumn = std::max(1, grid_.iconsPerColumn);
}

float ItemSelector::topGap() const {
  return static_cast<float>(static_cast<int>(grid_.iconspacing.y));
}

void ItemSelector::initialize(int selectedItem, int toticons) {
  plat::ScrollView* scroller = grid_.scroller;
  plat::RectTransform* content = grid_.content;
  if (!scroller || !content) return;
  const int perRow = grid_.iconsPerRow, perColumn = grid_.iconsPerColumn;
  const glm::vec2 spacing = grid_.iconspacing;
  left_ = static_cast<int>(spacing.x);
  const plat::RectTransform* view = scroller->gameObject().getComponent<plat::RectTransform>();
  const glm::vec2 size = view ? view->size() : content->size();
  const float W = size.x, H = size.y;

  const int h = static_cast<int>(H - static_cast<int>(spacing.y * (perColumn + 1))) / perColumn;
  rowHeight_ = h + static_cast<int>(spacing.y);
  const int w = static_cast<int>(W - static_cast<float>(left_ * (perRow + 1))) / perRow;
  columnWidth_ = w + left_;

  totalicons_ = std::max(0, toticons);
  totalRows_ = (totalicons_ + perRow - 1) / perRow;
  if (perColumn < totalRows_) {
    scroller->setContentHeight(
        static_cast<float>(static_cast<int>((spacing.y + static_cast<float>(h)) * totalRows_)));
    bufferRows_ = perColumn + 1;
    lastMark_ = totalRows_ - bufferRows_;
    slidingRows_ = totalRows_ - perColumn;
  } else {
    scroller->setContentHeight(H);
    lastMark_ = 0;
    slidingRows_ = 0;
    bufferRows_ = totalRows_;
  }
  upperRow_ = 0;
  lowerRow_ = bufferRows_ - 1;
  buffericons_ = perRow * bufferRows_;

  for (auto& icon : icons_)
    if (plat::GameObject* o = icon.get()) scene().destroy(*o);
  icons_.assign(static_cast<size_t>(buffericons_), {});
  iconsTrans_.assign(static_cast<size_t>(buffericons_), {});

  const int s = selectedItem < 0 ? 0 : selectedItem / perRow;
  currentRow_ = std::max(0, std::min(lastMark_, s));

  // Every slot gets its object, also those past the list's end: a scroll can hand them an entry
  // later, and they stay hidden until then.
  float y = -static_cast<float>(currentRow_ * rowHeight_) - topGap();
  int ix = currentRow_ * perRow;
  int made = 0;
  for (int row = 0; row < bufferRows_; ++row) {
    float x = static_cast<float>(left_);
    for (int col = 0; col < perRow; ++col, ++ix) {
      plat::GameObject& icon = scene().instantiate(grid_.iconTemplate, &content->transform());
      icon.setName("Icon " + std::to_string(made));
      auto* rt = icon.getComponent<plat::RectTransform>();
      if (rt) {
        rt->setAnchors({0, 1}, {0, 1});
        rt->setPivot({0, 1});
        rt->setSize({static_cast<float>(w), static_cast<float>(h)});
      }
      const int slot = row * perRow + col;
      icons_[static_cast<size_t>(slot)].reset(&icon);
      iconsTrans_[static_cast<size_t>(slot)].reset(rt);
      ++made;
      place(slot, ix, {x, y});
      x += static_cast<float>(columnWidth_);
    }
    y -= static_cast<float>(rowHeight_);
  }

  float start = -1.0f;
  if (totalRows_ == s + 1)
    start = 0.0f;
  else if (slidingRows_ > 0)
    start = 1.0f - static_cast<float>(currentRow_) / static_cast<float>(slidingRows_);
  if (listener_ == 0) {
    plat::Weak<ItemSelector> self(this);
    listener_ = scroller->onValueChanged.add([self](glm::vec2 p) {
      if (ItemSelector* sel = self.get()) sel->scrolled(p);
    });
  }
  if (start >= 0.0f) startRoutine(applyStartPosition(start));
}

plat::Routine ItemSelector::applyStartPosition(float position) {
  co_await plat::NextFrame{};
  if (grid_.scroller) grid_.scroller->setVerticalNormalizedPosition(position);
}

void ItemSelector::place(int slot, int ix, glm::vec2 position) {
  plat::GameObject* icon = icons_[static_cast<size_t>(slot)].get();
  if (!icon) return;
  if (plat::RectTransform* rt = iconsTrans_[static_cast<size_t>(slot)].get())
    rt->setAnchoredPosition(position);
  const bool held = ix >= 0 && ix < totalicons_;
  icon->setActive(held);
  if (held) prepareIcon(*icon, ix);
}

void ItemSelector::scrolled(glm::vec2 newpos) {
  if (bufferRows_ >= totalRows_) return;
  const int perRow = grid_.iconsPerRow;
  const int target =
      std::min(lastMark_, static_cast<int>((1.0f - std::clamp(newpos.y, 0.0f, 1.0f)) *
                                           static_cast<float>(slidingRows_)));
  while (currentRow_ < target) {
    const int r = currentRow_++;
    const int row = r + bufferRows_;
    const float y = -static_cast<float>(rowHeight_ * row) - topGap();
    float x = static_cast<float>(left_);
    for (int j = 0; j < perRow; ++j, x += static_cast<float>(columnWidth_))
      place(upperRow_ * perRow + j, perRow * row + j, {x, y});
    lowerRow_ = upperRow_;
    upperRow_ = (upperRow_ + 1) % bufferRows_;
  }
  while (currentRow_ > target) {
    const int r = currentRow_--;
    const int row = r - 1;
    const float y = -static_cast<float>(row * rowHeight_) - topGap();
    float x = static_cast<float>(left_);
    for (int j = 0; j < perRow; ++j, x += static_cast<float>(columnWidth_))
      place(lowerRow_ * perRow + j, perRow * row + j, {x, y});
    upperRow_ = lowerRow_;
    lowerRow_ = lowerRow_ == 0 ? bufferRows_ - 1 : lowerRow_ - 1;
  }
}

int ItemSelector::firstHeld() const {
  return std::min(currentRow_ * grid_.iconsPerRow, totalicons_);
}

int ItemSelector::endHeld() const {
  return std::min(firstHeld() + buffericons_, totalicons_);
}

int ItemSelector::slotRow(int row) const {
  return (row - currentRow_ + upperRow_) % bufferRows_;
}

plat::GameObject* ItemSelector::iconFor(int ix) const {
  if (ix < firstHeld() || ix >= endHeld()) return nullptr;
  const int slot = slotRow(ix / grid_.iconsPerRow) * grid_.iconsPerRow + ix % grid_.iconsPerRow;
  return icons_[static_cast<size_t>(slot)].get();
}

void ItemSelector::refreshIcon(int icon) {
  if (plat::GameObject* obj = iconFor(icon)) prepareIcon(*obj, icon);
}

void ItemSelector::refresh() {
  for (int ix = firstHeld(), end = endHeld(); ix < end; ++ix) refreshIcon(ix);
}

void ItemSelector::shutdown() {
  for (auto& icon : icons_)
    if (plat::GameObject* o = icon.get(); o && o->activeSelf()) shutdownIcon(*o);
}

}  // namespace bakery
