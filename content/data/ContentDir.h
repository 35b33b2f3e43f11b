#pragma once

#include <filesystem>

namespace content {

// Where the configuration files are read from, in this order: a folder set by setContentDir
// (the --content-dir of a tool), the BAKERY_CONTENT_DIR variable, an installed copy beside the
// executable (<prefix>/share/bakery/data), and the source tree the program was built from.
std::filesystem::path contentDir();
void setContentDir(std::filesystem::path dir);

}  // namespace content
