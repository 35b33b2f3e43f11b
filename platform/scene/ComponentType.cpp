#include "platform/scene/ComponentType.h"

#include <atomic>

namespace plat {

uint32_t ComponentType::next() {
  static std::atomic<uint32_t> last{0};
  return ++last;
}

}  // namespace plat
