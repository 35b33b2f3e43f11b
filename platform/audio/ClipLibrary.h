#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace plat {

// Clips by name. A clip's address never changes while the library lives, so voices can point
// at it; the library must outlive every mixer that plays its clips.
class ClipLibrary {
 public:
  // Adds or replaces; replacing keeps the old clip alive until the library dies, since a voice
  // may still be reading it.
  const AudioClip& add(AudioClip clip);
  const AudioClip* find(std::string_view name) const;
  std::vector<std::string> names() const;
  std::size_t size() const { return byName_.size(); }

 private:
  std::map<std::string, const AudioClip*, std::less<>> byName_;
  std::vector<std::unique_ptr<const AudioClip>> owned_;
};

}  // namespace plat
