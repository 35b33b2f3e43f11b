#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/production/Display.h"
#include "game/production/Register.h"
#include "platform/base/Color.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/level/GameLevel.h"

namespace content {
namespace {

using testsupport::GameLevel;

// Remembers the last colour a station painted its floor panel.
template <class Station>
std::shared_ptr<plat::Color> watchPanel(Station& station) {
  auto last = std::make_shared<plat::Color>(station.normalColor);
  station.panelColor = [last, paint = std::move(station.panelColor)](const plat::Color& c) {
    *last = c;
    if (paint) paint(c);
  };
  return last;
}

// The baker appears on the first floor and stands still. Touching the register's or the
// display's trigger at spawn would light their panels in the player's colour and start a sale
// nobody asked for, which empties a stocked display before the player has moved.
TEST(MainLevelBaker, StartsTouchingNoStation) {
  ScratchFolder dir;
  GameLevel game({.dataDir = dir.path().string()});
  if (!game.started()) GTEST_SKIP() << game.error();
  std::vector<std::pair<std::string, std::shared_ptr<plat::Color>>> panels;
  std::vector<bakery::Register*> registers = game.all<bakery::Register>();
  std::vector<bakery::Display*> displays = game.all<bakery::Display>();
  ASSERT_FALSE(registers.empty());
  ASSERT_FALSE(displays.empty());
  for (bakery::Register* r : registers) panels.emplace_back("register", watchPanel(*r));
  for (bakery::Display* d : displays) panels.emplace_back("display", watchPanel(*d));
  game.steps(250);  // 5 s: the first customers have reached the counter

  for (bakery::Register* r : registers) {
    EXPECT_EQ(r->sellers(), 0) << "someone stands at a register";
    EXPECT_FALSE(r->playerSelling());
  }
  for (bakery::Display* d : displays) EXPECT_FALSE(d->selling()) << "a sale started";
  const plat::Color player = registers.front()->playerColor;
  for (const auto& [name, last] : panels)
    EXPECT_FALSE(*last == player) << "the " << name << "'s panel shows the player on it";
}

}  // namespace
}  // namespace content
