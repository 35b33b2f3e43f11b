#pragma once

#include <optional>
#include <string>

namespace app {

// One line of a run's CSV: where the game stood at a moment. `event` says why the row is there:
// "start", "minute" (one a game minute) or what was bought ("floor").
struct RunRow {
  double gameSeconds = 0.0;
  std::string event;
  double coins = 0.0;
  double totalEarnings = 0.0;
  double lastMinuteEarnings = 0.0;  // earned in the game minute up to this row
  double spending = 0.0;            // coins spent since the run began
  double gems = 0.0;
  int floorsUnlocked = 0;  // floors bought (floor 0 is every game's own)
  int pans = 0;            // pans baked on every floor together

  static const char* header();
  // A CSV line without the line end; numbers as a spreadsheet reads them.
  std::string csv() const;
  // The reverse of csv(); empty for a line that is not a row (the header, a torn line).
  static std::optional<RunRow> parse(const std::string& line);
};

}  // namespace app
