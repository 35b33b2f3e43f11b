#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "game/ui/IFullPageScrollerItem.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/UIButton.h"
#include "platform/base/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/Weak.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace bakery {

// A window with a paged grid: as many items as fit on the content rectangle, one page at a time,
// the slots after the list's end shown empty. T is the item's component.
template <class T>
class FullPageScroller : public PopupWindow {
  static_assert(std::is_base_of_v<IFullPageScrollerItem, T> &&
                    std::is_base_of_v<plat::Component, T>,
                "items are components that can clean up");

 public:
  struct Pages {
    plat::Template itemTemplate;
    glm::vec2 itemSize{100.0f};  // the template's rectangle
    plat::RectTransform* content = nullptr;
    plat::Label* pageInfo = nullptr;
    UIButton* prevPageButton = nullptr;
    UIButton* nextPageButton = nullptr;
  };

  FullPageScroller(Links links, Pages pages)
      : PopupWindow(links),
        template_(std::move(pages.itemTemplate)),
        templateSize_(pages.itemSize),
        content_(pages.content),
        pageInfo_(pages.pageInfo),
        prev_(pages.prevPageButton),
        next_(pages.nextPageButton) {}

  void initialize(int count) {
    page_ = 0;
    lastItem_ = count - 1;
    items_.clear();
    const plat::RectTransform* content = content_.get();
    if (!content) return;
    const float W = content->size().x, H = content->size().y;
    const float w = std::max(1.0f, templateSize_.x), h = std::max(1.0f, templateSize_.y);
    // An item larger than the page still gets one slot a page, not a division by zero.
    itemsPerRow_ = std::max(1, static_cast<int>(std::floor(W / w)));
    itemsPerColumn_ = std::max(1, static_cast<int>(std::floor(H / h)));
    itemsPerPage_ = itemsPerRow_ * itemsPerColumn_;
    if (itemsPerPage_ < count) {
      enableButton(next_, true);
      enableButton(prev_, false);
      lastPage_ = static_cast<int>(
                      std::ceil(static_cast<float>(count) / static_cast<float>(itemsPerPage_))) -
                  1;
    } else {
      enableButton(next_, false);
      enableButton(prev_, false);
      lastPage_ = 0;
    }
    left_ = (W - w * itemsPerRow_) / (itemsPerRow_ + 1);
    top_ = (H - h * itemsPerColumn_) / (itemsPerColumn_ + 1);
    itemWidth_ = w + left_;
    itemHeight_ = h + top_;
    assemblePage();
  }

  void nextPage() {
    if (page_ >= lastPage_) return;
    cleanUp();
    if (page_ == 0) enableButton(prev_, true);
    ++page_;
    if (page_ == lastPage_) enableButton(next_, false);
    assemblePage();
  }

  void prevousPage() {
    if (page_ <= 0) return;
    cleanUp();
    if (page_ == lastPage_) enableButton(next_, true);
    --page_;
    if (page_ == 0) enableButton(prev_, false);
    assemblePage();
  }

  void refresh() {
    for (auto& item : items_)
      if (T* t = item.get()) refreshItem(*t);
  }

  T* firstItem() const { return items_.empty() ? nullptr : items_.front().get(); }

  void cleanUp() {
    for (auto& item : items_)
      if (T* t = item.get()) t->cleanUp();
    items_.clear();
  }

  int page() const { return page_; }
  int lastPage() const { return lastPage_; }
  int itemsPerPage() const { return itemsPerPage_; }
  int itemsPerRow() const { return itemsPerRow_; }
  int itemsPerColumn() const { return itemsPerColumn_; }
  const std::vector<plat::Weak<T>>& items() const { return items_; }

 protected:
  virtual void refreshItem(T& /*item*/) {}
  // `ix` is the list entry, or -1 for an empty slot.
  virtual void prepareItem(T& item, int ix) = 0;

 private:
  static void enableButton(const plat::Weak<UIButton>& b, bool on) {
    if (UIButton* button = b.get()) button->enable(on);
  }

  void assemblePage() {
    if (plat::Label* info = pageInfo_.get())
      info->setText(plat::format("{0}/{1}", page_ + 1, lastPage_ + 1));
    plat::RectTransform* content = content_.get();
    if (!content) return;
    int i = itemsPerPage_ * page_;
    float y = -top_;
    for (int row = 0; row < itemsPerColumn_; ++row) {
      float x = left_;
      for (int col = 0; col < itemsPerRow_; ++col) {
        plat::GameObject& obj = scene().instantiate(template_, &content->transform());
        T* item = obj.getComponent<T>();
        if (auto* rt = obj.getComponent<plat::RectTransform>()) {
          rt->setAnchors({0, 1}, {0, 1});
          rt->setPivot({0, 1});
          rt->setAnchoredPosition({x, y});
        }
        if (item) {
          items_.emplace_back(item);
          prepareItem(*item, i <= lastItem_ ? i : -1);
        } else {
          scene().destroy(obj);  // nothing could ever clean it up
        }
        if (i <= lastItem_) ++i;
        x += itemWidth_;
      }
      y -= itemHeight_;
    }
  }

  plat::Template template_;
  glm::vec2 templateSize_;
  plat::Weak<plat::RectTransform> content_;
  plat::Weak<plat::Label> pageInfo_;
  plat::Weak<UIButton> prev_;
  plat::Weak<UIButton> next_;
  std::vector<plat::Weak<T>> items_;
  int itemsPerRow_ = 0;
  int itemsPerColumn_ = 0;
  int itemsPerPage_ = 0;
  int page_ = 0;
  int lastPage_ = 0;
  int lastItem_ = -1;
  float itemWidth_ = 0.0f;
  float itemHeight_ = 0.0f;
  float left_ = 0.0f;
  float top_ = 0.0f;
};

}  // namespace bakery
