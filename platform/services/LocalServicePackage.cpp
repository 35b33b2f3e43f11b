#include "platform/services/LocalServicePackage.h"

#include <cmath>
#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/input/ScreenMetrics.h"

namespace plat {

LocalServicePackage::LocalServicePackage(const ScreenMetrics& screen,
                                         std::filesystem::path analyticsFile, LogLine log)
    : screen_(screen), file_(std::move(analyticsFile)), log_(std::move(log)) {}

LocalServicePackage::~LocalServicePackage() {
  flush();
}

int LocalServicePackage::bannerHeightPixels() const {
  return static_cast<int>(std::lround(settings_.bannerDesignHeight * screen_.designerScale()));
}

void LocalServicePackage::showBanner() {
  bannerShown_ = true;
  lastBannerHeight_ = -1;  // a new show tells its height again
}

int LocalServicePackage::addBannerListener(BannerListener listener) {
  const int id = nextListener_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void LocalServicePackage::removeBannerListener(int id) {
  listeners_.erase(id);
}

bool LocalServicePackage::showInterstitial(const std::string& location,
                                           std::function<void()> onContinue) {
  // One at a time: a second request while one is up is not shown.
  if (!settings_.interstitialsAvailable || advert_.showing) return false;
  advert_.showing = true;
  advert_.location = location;
  advert_.remaining = settings_.interstitialSeconds;
  advert_.onContinue = std::move(onContinue);
  return true;
}

void LocalServicePackage::sendEvent(const std::string& name, const EventParams& params, int, bool,
                                    bool) {
  record("event", &name, nullptr, params);
}

void LocalServicePackage::missionStarted(int mission, const EventParams& params) {
  record("missionStarted", nullptr, &mission, params);
}

void LocalServicePackage::missionComplete(const EventParams& params) {
  record("missionComplete", nullptr, nullptr, params);
}

void LocalServicePackage::record(std::string_view kind, const std::string* name, const int* mission,
                                 const EventParams& params) {
  nlohmann::ordered_json line;
  line["step"] = steps_;
  line["kind"] = kind;
  if (name) line["name"] = *name;
  if (mission) line["mission"] = *mission;
  nlohmann::ordered_json p = nlohmann::ordered_json::object();
  for (const auto& [key, value] : params)
    std::visit([&p, &key](const auto& v) { p[key] = v; }, value);
  line["params"] = std::move(p);
  // Texts from the game may carry anything: invalid UTF-8 is replaced, never thrown on.
  pending_.push_back(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void LocalServicePackage::flush() {
  if (pending_.empty()) return;
  if (file_.empty()) {
    pending_.clear();
    return;
  }
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  for (const std::string& l : pending_) out << l << '\n';
  out.flush();
  if (!out && !writeFailed_) {
    // Said once; play goes on without the file.
    writeFailed_ = true;
    if (log_) log_("analytics: cannot write " + file_.string() + "; events are not kept");
  }
  pending_.clear();
}

void LocalServicePackage::fixedStep(float) {
  ++steps_;
}

void LocalServicePackage::frame(float dt) {
  if (advert_.showing) {
    advert_.remaining -= dt;
    if (advert_.remaining <= 0.0f) {
      advert_.showing = false;
      advert_.remaining = 0.0f;
      if (advert_.onContinue) later(std::exchange(advert_.onContinue, {}));
    }
  }
  if (bannerShown_) {
    const int h = bannerHeightPixels();
    if (h != lastBannerHeight_) {
      lastBannerHeight_ = h;
      for (const auto& [id, l] : listeners_)
        later([this, id = id, h] {
          if (auto it = listeners_.find(id); it != listeners_.end()) it->second(h);
        });
    }
  }
  // Callbacks may ask again: what they queue waits for the next frame.
  std::vector<std::function<void()>> now;
  now.swap(queued_);
  for (auto& call : now) call();
}

}  // namespace plat
