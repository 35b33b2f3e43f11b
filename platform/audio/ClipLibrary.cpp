#include "platform/audio/ClipLibrary.h"

namespace plat {

const AudioClip& ClipLibrary::add(AudioClip clip) {
  owned_.push_back(std::make_unique<const AudioClip>(std::move(clip)));
  const AudioClip& stored = *owned_.back();
  byName_[stored.name()] = &stored;
  return stored;
}

const AudioClip* ClipLibrary::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

std::vector<std::string> ClipLibrary::names() const {
  std::vector<std::string> out;
  out.reserve(byName_.size());
  for (const auto& [name, clip] : byName_) out.push_back(name);
  return out;
}

}  // namespace plat
