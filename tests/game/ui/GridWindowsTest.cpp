#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "GameUiFixture.h"
#include "game/ui/FullPageScroller.h"
#include "game/ui/ItemSelector.h"
#include "platform/ui/ScrollView.h"

namespace bakery {
namespace {

// What an icon or item shows.
struct Entry : plat::Component {
  int ix = -2;  // -2: never prepared
};

// A 600 x 800 list, 3 icons a row and 4 rows in view, 20 units apart: icons are 173 x 175,
// columns 193 apart and rows 195.
class TestSelector : public ItemSelector {
 public:
  using ItemSelector::ItemSelector;
  std::vector<int> prepared;
  int shutdowns = 0;

 protected:
  void prepareIcon(plat::GameObject& icon, int ix) override {
    icon.getComponent<Entry>()->ix = ix;
    prepared.push_back(ix);
  }
  void shutdownIcon(plat::GameObject&) override { ++shutdowns; }
};

class Selector : public testing::GameUiFixture {
 protected:
  TestSelector& build(int entries) {
    auto& root = make("List");
    root.stretchToParent();
    scroller = &plat::ScrollView::create(scene_, root.transform(), "Scroll");
    scroller->gameObject().getComponent<plat::RectTransform>()->place({0.5f, 0.5f}, {600, 800});
    plat::Template icon("Icon", [](plat::Scene& s) -> plat::GameObject& {
      auto& rt = plat::makeUiObject(s, "Icon", nullptr);
      rt.gameObject().addComponent<Entry>();
      return rt.gameObject();
    });
    auto& sel = root.gameObject().addComponent<TestSelector>(
        PopupWindow::Links{&root, nullptr, nullptr},
        ItemSelector::Grid{3, 4, {20, 20}, icon, scroller, scroller->content()});
    canvas_->layout();
    sel.initialize(0, entries);
    steps(2);  // the start position is set a frame later
    return sel;
  }

  // Every entry held is on exactly one shown icon, at its place in the list.
  void expectLaidOut(const TestSelector& sel) {
    std::set<int> seen;
    int shown = 0;
    for (const auto& w : sel.icons()) {
      plat::GameObject* icon = w.get();
      ASSERT_NE(icon, nullptr);
      if (!icon->activeSelf()) continue;
      ++shown;
      const int ix = icon->getComponent<Entry>()->ix;
      ASSERT_GE(ix, sel.firstHeld());
      ASSERT_LT(ix, sel.endHeld());
      EXPECT_TRUE(seen.insert(ix).second) << "entry " << ix << " shown twice";
      const glm::vec2 at = icon->getComponent<plat::RectTransform>()->anchoredPosition();
      EXPECT_EQ(at, glm::vec2(20 + 193 * (ix % 3), -20 - 195 * (ix / 3))) << "entry " << ix;
    }
    EXPECT_EQ(shown, sel.endHeld() - sel.firstHeld());
  }

  plat::ScrollView* scroller = nullptr;
};

TEST_F(Selector, AListThatFitsKeepsOneIconPerEntryAndDoesNotScroll) {
  TestSelector& sel = build(10);
  EXPECT_EQ(sel.bufferRows(), 4);
  EXPECT_EQ(sel.firstHeld(), 0);
  EXPECT_EQ(sel.endHeld(), 10);
  expectLaidOut(sel);
  std::vector<int> all(10);
  for (int i = 0; i < 10; ++i) all[static_cast<size_t>(i)] = i;
  EXPECT_EQ(sel.prepared, all);
  sel.scrolled({0, 0});
  EXPECT_EQ(sel.currentRow(), 0);
  EXPECT_EQ(sel.prepared.size(), 10u);
}

TEST_F(Selector, ALongListRecyclesRowsScrollingBothWays) {
  TestSelector& sel = build(40);  // 14 rows, the last holding one entry
  EXPECT_EQ(sel.bufferRows(), 5);
  EXPECT_EQ(sel.bufferIcons(), 15);
  EXPECT_EQ(sel.rowHeight(), 195);
  EXPECT_EQ(sel.columnWidth(), 193);
  EXPECT_EQ(sel.left(), 20);
  expectLaidOut(sel);

  for (float pos : {0.8f, 0.35f, 0.0f, 0.5f, 1.0f, 0.0f}) {
    SCOPED_TRACE(pos);
    scroller->setVerticalNormalizedPosition(pos);
    EXPECT_EQ(sel.currentRow(), std::min(9, static_cast<int>((1.0f - pos) * 10)));
    expectLaidOut(sel);
  }
  // At the end: rows 9 to 13, entries 27 to 39, the two slots after 39 hidden.
  EXPECT_EQ(sel.firstHeld(), 27);
  EXPECT_EQ(sel.endHeld(), 40);
  EXPECT_EQ(*std::max_element(sel.prepared.begin(), sel.prepared.end()), 39);
}

TEST_F(Selector, RefreshAtTheEndTouchesOnlyHeldEntries) {
  TestSelector& sel = build(40);
  scroller->setVerticalNormalizedPosition(0.0f);
  sel.prepared.clear();
  sel.refresh();
  std::vector<int> held;
  for (int i = 27; i < 40; ++i) held.push_back(i);
  EXPECT_EQ(sel.prepared, held);

  sel.prepared.clear();
  sel.refreshIcon(39);
  sel.refreshIcon(40);  // one past the end
  sel.refreshIcon(3);   // scrolled away
  EXPECT_EQ(sel.prepared, std::vector<int>{39});
  EXPECT_EQ(sel.iconFor(39)->getComponent<Entry>()->ix, 39);

  sel.shutdown();
  EXPECT_EQ(sel.shutdowns, 13);
}

// A 600 x 800 page of 180 x 240 items: 3 x 3 a page.
struct Item : Entry, IFullPageScrollerItem {
  void cleanUp() override { scene().destroy(gameObject()); }
};

class TestPages : public FullPageScroller<Item> {
 public:
  using FullPageScroller<Item>::FullPageScroller;

 protected:
  void prepareItem(Item& item, int ix) override { item.ix = ix; }
};

class Pages : public testing::GameUiFixture {
 protected:
  TestPages& build(int count) {
    auto& root = make("Pets");
    root.stretchToParent();
    auto& content = make("Content", &root.transform());
    content.place({0.5f, 0.5f}, {600, 800});
    auto& info = make("Info", &root.transform()).gameObject().addComponent<plat::Label>();
    prev = &make("Prev", &root.transform())
                .gameObject()
                .addComponent<UIButton>(UIButton::Settings{.isDelayed = false});
    next = &make("Next", &root.transform())
                .gameObject()
                .addComponent<UIButton>(UIButton::Settings{.isDelayed = false});
    plat::Template item("Item", [](plat::Scene& s) -> plat::GameObject& {
      auto& rt = plat::makeUiObject(s, "Item", nullptr);
      rt.setSize({180, 240});
      rt.gameObject().addComponent<Item>();
      return rt.gameObject();
    });
    pageInfo = &info;
    auto& pages = root.gameObject().addComponent<TestPages>(
        PopupWindow::Links{&root, nullptr, nullptr},
        TestPages::Pages{item, {180, 240}, &content, &info, prev, next});
    pages.initialize(count);
    return pages;
  }
  static std::vector<int> shown(const TestPages& p) {
    std::vector<int> out;
    for (const auto& i : p.items())
      if (Item* it = i.get()) out.push_back(it->ix);
    return out;
  }
  int itemObjects() {
    steps(1);  // cleaned-up pages are gone by the end of the step
    int n = 0;
    for (const auto& o : scene_.objects()) n += o->getComponent<Item>() && !o->destroying();
    return n;
  }

  plat::Label* pageInfo = nullptr;
  UIButton* prev = nullptr;
  UIButton* next = nullptr;
};

TEST_F(Pages, PageCountsAndEmptySlots) {
  struct Case {
    int count;
    int pages;
    std::vector<int> firstPage;
  };
  const std::vector<int> none(9, -1);
  const Case cases[] = {
      {0, 1, none},
      {9, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {10, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {4, 1, {0, 1, 2, 3, -1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    TestPages& p = build(c.count);
    EXPECT_EQ(p.itemsPerPage(), 9);
    EXPECT_EQ(p.lastPage() + 1, c.pages);
    EXPECT_EQ(pageInfo->text(), "1/" + std::to_string(c.pages));
    EXPECT_FALSE(prev->interactable());
    EXPECT_EQ(next->interactable(), c.pages > 1);
    EXPECT_EQ(shown(p), c.firstPage);
    scene_.destroy(p.gameObject());
    steps(1);
  }
}

TEST_F(Pages, PagingThroughTwentyEntries) {
  TestPages& p = build(20);
  p.nextPage();
  EXPECT_EQ(pageInfo->text(), "2/3");
  EXPECT_TRUE(prev->interactable());
  EXPECT_TRUE(next->interactable());
  EXPECT_EQ(shown(p), (std::vector<int>{9, 10, 11, 12, 13, 14, 15, 16, 17}));
  p.nextPage();
  EXPECT_EQ(pageInfo->text(), "3/3");
  EXPECT_FALSE(next->interactable());
  EXPECT_EQ(shown(p), (std::vector<int>{18, 19, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(itemObjects(), 9);  // the earlier pages' items were cleaned up
  p.nextPage();                 // past the end: nothing happens
  EXPECT_EQ(p.page(), 2);
  p.prevousPage();
  p.prevousPage();
  EXPECT_EQ(pageInfo->text(), "1/3");
  EXPECT_FALSE(prev->interactable());
  EXPECT_TRUE(next->interactable());
  EXPECT_EQ(p.firstItem()->ix, 0);
  // Items sit in the page's grid, gaps shared out evenly: (600 - 540) / 4 and (800 - 720) / 4.
  const glm::vec2 last =
      p.items().back()->gameObject().getComponent<plat::RectTransform>()->anchoredPosition();
  EXPECT_NEAR(last.x, 15 + 2 * 195, 1e-3f);
  EXPECT_NEAR(last.y, -(20 + 2 * 260), 1e-3f);
}

}  // namespace
}  // namespace bakery
