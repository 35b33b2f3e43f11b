#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "game/ui/PopupWindow.h"
#include "platform/scene/Template.h"
#include "platform/scene/Weak.h"

namespace plat {
class GameObject;
class RectTransform;
class ScrollView;
}  // namespace plat

namespace bakery {

// A window with a vertically scrolling grid over a long list that keeps only a screenful of
// icon objects (one row more than fit) and moves rows from one end to the other as the list
// scrolls, preparing each for the entry it now shows. Icons hang from the content's top left.
class ItemSelector : public PopupWindow {
 public:
  struct Grid {
    int iconsPerRow = 1;
    int iconsPerColumn = 1;
    glm::vec2 iconspacing{0.0f};
    plat::Template iconTemplate;
    plat::ScrollView* scroller = nullptr;
    plat::RectTransform* content = nullptr;
  };

  ItemSelector(Links links, Grid grid);

  // Lays the grid out for `toticons` entries with `selectedItem`'s row in view.
  void initialize(int selectedItem, int toticons);
  // The scroll view's value changed; `newpos.y` is its normalised position (1 top, 0 bottom).
  void scrolled(glm::vec2 newpos);
  // Redraws entry `icon` if an icon object holds it now.
  void refreshIcon(int icon);
  // Redraws every held entry.
  void refresh();
  // Lets every icon object release what it holds; windows call it before they hide.
  void shutdown();

  // The entries held now: [first, last). Entries past the list hold nothing.
  int firstHeld() const;
  int endHeld() const;
  // The icon object that holds entry `ix`, or null.
  plat::GameObject* iconFor(int ix) const;

  int bufferRows() const { return bufferRows_; }
  int bufferIcons() const { return buffericons_; }
  int totalRows() const { return totalRows_; }
  int currentRow() const { return currentRow_; }
  int rowHeight() const { return rowHeight_; }
  int columnWidth() const { return columnWidth_; }
  int left() const { return left_; }
  const std::vector<plat::Weak<plat::GameObject>>& icons() const { return icons_; }

 protected:
  virtual void prepareIcon(plat::GameObject& icon, int ix) = 0;
  virtual void shutdownIcon(plat::GameObject& icon) = 0;

 private:
  void place(int slot, int ix, glm::vec2 position);
  int slotRow(int row) const;
  float topGap() const;
  plat::Routine applyStartPosition(float position);

  Grid grid_;
  int buffericons_ = 0;
  int bufferRows_ = 0;
  int totalRows_ = 0;
  int lastMark_ = 0;
  int rowHeight_ = 0;
  int columnWidth_ = 0;
  int left_ = 0;
  int currentRow_ = 0;
  int slidingRows_ = 0;
  int upperRow_ = 0;
  int lowerRow_ = 0;
  int totalicons_ = 0;
  int listener_ = 0;
  std::vector<plat::Weak<plat::GameObject>> icons_;
  std::vector<plat::Weak<plat::RectTransform>> iconsTrans_;
};

}  // namespace bakery
