#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace plat {

namespace {

// Long enough to hide the step of a hard cut, short enough to feel instant.
constexpr float kDeclickSeconds = 0.004f;

float finiteOr(float v, float fallback) {
  return std::isfinite(v) ? v : fallback;
}

// Linear up to the knee, then bends smoothly towards full scale: a pile-up of sounds gets
// squeezed instead of hard-clipped, which would sound harsh.
constexpr float kKnee = 0.75f;
inline float softLimit(float x) {
  const float a = std::fabs(x);
  if (a <= kKnee) return x;
  const float bent = kKnee + (1.0f - kKnee) * std::tanh((a - kKnee) / (1.0f - kKnee));
  return std::copysign(bent, x);
}

}  // namespace

float Mixer::clampVolume(float volume) {
  return std::clamp(finiteOr(volume, 0.0f), 0.0f, 1.0f);
}
float Mixer::clampPitch(float pitch) {
  return std::clamp(finiteOr(pitch, 1.0f), kMinPitch, kMaxPitch);
}
float Mixer::clampPan(float pan) {
  return std::clamp(finiteOr(pan, 0.0f), -1.0f, 1.0f);
}

Mixer::Mixer(MixerConfig config)
    : sampleRate_(config.sampleRate),
      voices_(config.voices),
      declickFrames_(std::max(1, static_cast<int>(kDeclickSeconds * config.sampleRate))) {
  if (sampleRate_ <= 0)
    throw std::invalid_argument("mixer: sample rate must be positive, got " +
                                std::to_string(sampleRate_));
  if (voices_ < 1 || voices_ > kMaxVoices)
    throw std::invalid_argument("mixer: voice count must be 1.." + std::to_string(kMaxVoices) +
                                ", got " + std::to_string(voices_));
  voiceState_.resize(voices_ + 1);
  voiceState_[musicVoice()].bus = AudioBus::Music;
  playingSerial_.assign(voices_ + 1, 0);
  finished_ = std::make_unique<std::atomic<uint32_t>[]>(voices_ + 1);
  for (int i = 0; i <= voices_; ++i) finished_[i].store(0, std::memory_order_relaxed);
}

Mixer::~Mixer() = default;

bool Mixer::send(const Command& command) {
  if (queue_.push(command)) return true;
  ++dropped_;
  return false;
}

void Mixer::play(int voice, const AudioClip& clip, const PlayParams& params) {
  if (!valid(voice)) return;
  if (clip.empty()) {
    stop(voice);
    return;
  }
  Command c;
  c.op = Op::Play;
  c.voice = static_cast<int16_t>(voice);
  c.clip = &clip;
  c.params = params;
  c.params.volume = clampVolume(params.volume);
  c.params.pitch = clampPitch(params.pitch);
  c.params.pan = clampPan(params.pan);
  c.params.fadeIn = std::max(0.0f, finiteOr(params.fadeIn, 0.0f));
  c.serial = nextSerial_++;
  if (nextSerial_ == 0) nextSerial_ = 1;  // 0 means "nothing playing"
  playingSerial_[voice] = send(c) ? c.serial : 0;
}

void Mixer::stop(int voice, float fadeOut) {
  if (!valid(voice)) return;
  playingSerial_[voice] = 0;
  Command c;
  c.op = Op::Stop;
  c.voice = static_cast<int16_t>(voice);
  c.value = std::max(0.0f, finiteOr(fadeOut, 0.0f));
  send(c);
}

void Mixer::stopAll() {
  std::fill(playingSerial_.begin(), playingSerial_.end(), 0);
  Command c;
  c.op = Op::StopAll;
  send(c);
}

void Mixer::setVolume(int voice, float volume) {
  if (!valid(voice)) return;
  Command c;
  c.op = Op::Volume;
  c.voice = static_cast<int16_t>(voice);
  c.value = clampVolume(volume);
  send(c);
}

void Mixer::setPitch(int voice, float pitch) {
  if (!valid(voice)) return;
  Command c;
  c.op = Op::Pitch;
  c.voice = static_cast<int16_t>(voice);
  c.value = clampPitch(pitch);
  send(c);
}

void Mixer::setPan(int voice, float pan) {
  if (!valid(voice)) return;
  Command c;
  c.op = Op::Pan;
  c.voice = static_cast<int16_t>(voice);
  c.value = clampPan(pan);
  send(c);
}

void Mixer::setBusVolume(AudioBus bus, float volume) {
  Command c;
  c.op = Op::BusVolume;
  c.voice = static_cast<int16_t>(bus);
  c.value = clampVolume(volume);
  send(c);
}

void Mixer::setMasterVolume(float volume) {
  Command c;
  c.op = Op::Master;
  c.value = clampVolume(volume);
  send(c);
}

bool Mixer::isPlaying(int voice) const {
  if (!valid(voice)) return false;
  const uint32_t serial = playingSerial_[voice];
  return serial != 0 && finished_[voice].load(std::memory_order_acquire) != serial;
}

// ---- audio thread ----

void Mixer::updateStep(Playback& p) const {
  p.step = static_cast<double>(p.pitch) * p.clip->sampleRate() / sampleRate_;
}

void Mixer::retire(Voice& voice, float seconds) {
  Playback& p = voice.main;
  if (!p.active) return;
  if (seconds > 0.0f) {
    // A requested fade-out keeps the play on the main slot until it is silent.
    p.endsAtSilence = true;
    p.envStep = -1.0f / std::max(1.0f, seconds * sampleRate_);
    return;
  }
  voice.tail = p;
  voice.tail.endsAtSilence = true;
  voice.tail.envStep = -1.0f / static_cast<float>(declickFrames_);
  p.active = false;
}

void Mixer::apply(const Command& c) {
  switch (c.op) {
    case Op::Play: {
      Voice& v = voiceState_[c.voice];
      retire(v, 0.0f);
      Playback& p = v.main;
      p = Playback{};
      p.clip = c.clip;
      p.pitch = c.params.pitch;
      p.volume = c.params.volume;
      p.pan = c.params.pan;
      p.loop = c.params.loop;
      p.active = true;
      p.serial = c.serial;
      updateStep(p);
      const float fadeFrames = c.params.fadeIn * sampleRate_;
      if (fadeFrames >= 1.0f) {
        p.env = 0.0f;
        p.envStep = 1.0f / fadeFrames;
      } else {
        p.env = 1.0f;
        p.envStep = 0.0f;
      }
      // Start at the target gain; ramps only smooth later changes.
      const float l = std::min(1.0f, 1.0f - p.pan), r = std::min(1.0f, 1.0f + p.pan);
      p.gainL = p.volume * l * busGain_[static_cast<int>(v.bus)];
      p.gainR = p.volume * r * busGain_[static_cast<int>(v.bus)];
      break;
    }
    case Op::Stop: {
      Voice& v = voiceState_[c.voice];
      retire(v, c.value);
      break;
    }
    case Op::StopAll:
      for (Voice& v : voiceState_) retire(v, 0.0f);
      break;
    case Op::Volume:
      voiceState_[c.voice].main.volume = c.value;
      break;
    case Op::Pitch: {
      Playback& p = voiceState_[c.voice].main;
      p.pitch = c.value;
      if (p.active) updateStep(p);
      break;
    }
    case Op::Pan:
      voiceState_[c.voice].main.pan = c.value;
      break;
    case Op::BusVolume:
      busGain_[c.voice == static_cast<int>(AudioBus::Music) ? 1 : 0] = c.value;
      break;
    case Op::Master:
      master_ = c.value;
      break;
  }
}

template <bool kWrite>
bool Mixer::mix(Playback& p, float busGain, float* out, int frames) {
  const std::vector<float>& data = p.clip->samples();
  const double n = static_cast<double>(data.size());
  [[maybe_unused]] const std::size_t last = data.size() - 1;

  // Volume and pan changes glide across the buffer instead of stepping.
  const float panL = std::min(1.0f, 1.0f - p.pan), panR = std::min(1.0f, 1.0f + p.pan);
  const float targetL = p.volume * panL * busGain, targetR = p.volume * panR * busGain;
  [[maybe_unused]] const float dl = (targetL - p.gainL) / frames, dr = (targetR - p.gainR) / frames;
  [[maybe_unused]] float gl = p.gainL, gr = p.gainR;
  float env = p.env;
  float envStep = p.envStep;
  double pos = p.pos;
  bool alive = true;

  const double step = p.step;
  [[maybe_unused]] const float* d = data.data();
  for (int i = 0; i < frames; ++i) {
    if (envStep == 0.0f) {
      // Steady stretch: no fade, and every frame's next sample lies inside the clip, so the
      // loop needs no end checks. Most of the mixing happens here.
      const double room = (static_cast<double>(last) - pos) / step;
      const int run = room > 1.0 ? static_cast<int>(std::min<double>(room, frames - i)) : 0;
      // 32.32 fixed point: cheaper than converting a double every frame.
      constexpr double kOne = 4294967296.0;
      uint64_t at = static_cast<uint64_t>(pos * kOne);
      const uint64_t by = static_cast<uint64_t>(step * kOne);
      if constexpr (kWrite) {
        for (const int end = i + run; i < end; ++i) {
          const std::size_t idx = static_cast<std::size_t>(at >> 32);
          const float frac = static_cast<float>(at & 0xFFFFFFFFu) * (1.0f / 4294967296.0f);
          const float s = (d[idx] + (d[idx + 1] - d[idx]) * frac) * env;
          gl += dl;
          gr += dr;
          out[2 * i] += s * gl;
          out[2 * i + 1] += s * gr;
          at += by;
        }
      } else {
        // The same fixed-point walk in one go: the play ends on exactly the same frame.
        at += by * static_cast<uint64_t>(run);
        i += run;
      }
      pos = static_cast<double>(at) / kOne;
      if (i >= frames) break;
    }
    if constexpr (kWrite) {
      const std::size_t idx = static_cast<std::size_t>(pos);
      const float frac = static_cast<float>(pos - static_cast<double>(idx));
      const float s0 = d[idx];
      const float s1 = idx < last ? d[idx + 1] : (p.loop ? d[0] : 0.0f);
      const float s = (s0 + (s1 - s0) * frac) * env;
      gl += dl;
      gr += dr;
      out[2 * i] += s * gl;
      out[2 * i + 1] += s * gr;
    }

    env += envStep;
    if (env >= 1.0f) {
      env = 1.0f;
      // A finished fade-in: back to the steady stretch for the rest of the play.
      if (envStep > 0.0f) envStep = 0.0f;
    } else if (env <= 0.0f) {
      env = 0.0f;
      if (p.endsAtSilence) {
        alive = false;
        break;
      }
    }
    pos += step;
    if (pos >= n) {
      if (!p.loop) {
        alive = false;
        break;
      }
      pos = std::fmod(pos, n);
    }
  }
  p.pos = pos;
  p.env = env;
  p.envStep = envStep;
  p.gainL = targetL;
  p.gainR = targetR;
  if (!alive) p.active = false;
  return alive;
}

void Mixer::drainCommands() {
  // Bounded: a producer that never stops cannot keep the callback here forever.
  Command c;
  for (int i = 0; i < 1024 && queue_.pop(c); ++i) apply(c);
}

template <bool kWrite>
bool Mixer::mixVoices(float* out, int frames) {
  bool any = false;
  for (int vi = 0; vi <= voices_; ++vi) {
    Voice& v = voiceState_[vi];
    if (!v.tail.active && !v.main.active) continue;
    any = true;
    const float bus = busGain_[static_cast<int>(v.bus)];
    if (v.tail.active) mix<kWrite>(v.tail, bus, out, frames);
    if (v.main.active && !mix<kWrite>(v.main, bus, out, frames))
      finished_[vi].store(v.main.serial, std::memory_order_release);
  }
  return any;
}

void Mixer::advance(int frames) {
  drainCommands();
  if (frames > 0) mixVoices<false>(nullptr, frames);
}

void Mixer::render(float* out, int frames) {
  drainCommands();
  if (frames <= 0) return;
  std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
  // Nothing sounding: the silence is already written (the limiter leaves 0 as it is).
  if (!mixVoices<true>(out, frames)) return;
  const float master = master_;
  for (std::size_t i = 0, end = 2 * static_cast<std::size_t>(frames); i < end; ++i)
    out[i] = softLimit(out[i] * master);
}

}  // namespace plat
