#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

namespace app {

// scripts/plot-balance, which draws a simulation's charts: beside an installed game
// (<prefix>/share/bakery/scripts) or in the source tree the program was built from.
std::optional<std::filesystem::path> findPlotScript();

// Runs it on `outDir`, its output passed on; true when it drew the charts.
bool drawPlots(const std::filesystem::path& script, const std::filesystem::path& outDir,
               std::ostream& err);

}  // namespace app
