#include "content/data/SoundsData.h"

#include <algorithm>
#include <set>
#include <string>

#include "game/services/GameSounds.h"
#include "platform/audio/SoundBank.h"
#include "platform/config/ConfigNode.h"

namespace content {
namespace {

using plat::ConfigNode;

bool knownClip(const std::string& clip) {
  const auto clips = plat::SoundBank::names();
  return std::find(clips.begin(), clips.end(), clip) != clips.end() &&
         clip != plat::SoundBank::kMusic;
}

bakery::SecondPlay rule(const ConfigNode& n) {
  const std::string r = n.text("ifAlreadyPlaying");
  if (r == "Skip") return bakery::SecondPlay::Skip;
  if (r == "Loop") return bakery::SecondPlay::Loop;
  if (r == "PlayAgain") return bakery::SecondPlay::PlayAgain;
  if (r == "Overlap") return bakery::SecondPlay::Overlap;
  n.fail("ifAlreadyPlaying", "must be Skip, Loop, PlayAgain or Overlap, not \"" + r + "\"");
  return bakery::SecondPlay::Skip;
}

// [min, max] within [lo, hi], min not above max.
glm::vec2 range(const ConfigNode& n, const char* key, float lo, float hi) {
  const glm::vec2 v = n.vec2(key);
  if (v.x > v.y || v.x < lo || v.y > hi)
    n.fail(key, "must be [min, max] with " + std::to_string(lo) +
                    " <= min <= max <= " + std::to_string(hi));
  return v;
}

}  // namespace

void SoundsData::read(const ConfigNode& root, SoundsData& d) {
  d.channels = root.integer("channels", 1, 64);
  const std::vector<std::string>& wanted = bakery::GameSounds::names();
  std::set<std::string> seen;
  for (const ConfigNode& n : root.array("effects")) {
    bakery::SoundRecipe r;
    r.name = n.text("name");
    if (std::find(wanted.begin(), wanted.end(), r.name) == wanted.end())
      n.fail("name", "\"" + r.name + "\" is no effect the game plays");
    else if (!seen.insert(r.name).second)
      n.fail("name", "\"" + r.name + "\" comes twice");
    r.clip = n.text("clip");
    if (!knownClip(r.clip)) n.fail("clip", "\"" + r.clip + "\" is no synthesised effect clip");
    const glm::vec2 pitch = range(n, "pitch", 0.1f, 4.0f);
    r.minimumPitch = pitch.x;
    r.maximumPitch = pitch.y;
    const glm::vec2 volume = range(n, "volume", 0.0f, 3.0f);
    r.minimumVolume = volume.x;
    r.maximumVolume = volume.y;
    r.time = n.number("time", 0.01f, 10.0f);
    r.loopUntilCanceled = n.boolean("loopUntilCanceled");
    r.ifAlreadyPlaying = rule(n);
    d.effects.push_back(std::move(r));
  }
  if (root.has("effects"))
    for (const std::string& name : wanted)
      if (!seen.count(name)) root.fail("effects", "has no \"" + name + "\"");
}

}  // namespace content
