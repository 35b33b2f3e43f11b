#include "platform/audio/MusicLoop.h"

#include "platform/audio/SynthBuffer.h"

namespace plat {

namespace {

struct Note {
  float beat;
  float beats;
  float midi;
};

// I - vi - IV - V7 in F major, one chord a bar (MIDI numbers).
constexpr float kChords[MusicLoop::kBars][4] = {
    {65, 69, 72, 0},   // F  A  C
    {62, 65, 69, 0},   // D  F  A
    {58, 62, 65, 0},   // Bb D  F
    {60, 64, 67, 70},  // C  E  G  Bb
};
constexpr float kRoots[MusicLoop::kBars] = {41, 38, 34, 36};  // F2 D2 Bb1 C2

// Ends on G over C7 so the loop falls back onto A over F.
constexpr Note kMelody[] = {
    {0, 1, 81},  {1, 1, 84},    {2, 0.5, 81},    {2.5, 0.5, 79}, {3, 1, 77},
    {4, 1, 74},  {5, 0.5, 77},  {5.5, 0.5, 81},  {6, 1.5, 86},   {7.5, 0.5, 84},
    {8, 1, 82},  {9, 0.5, 81},  {9.5, 0.5, 79},  {10, 1, 77},    {11, 1, 74},
    {12, 1, 76}, {13, 0.5, 79}, {13.5, 0.5, 84}, {14, 1, 82},    {15, 1, 79},
};

constexpr Partial kPiano[] = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.3f, 1.6f}, {3.0f, 0.1f, 2.2f}};
constexpr Partial kBass[] = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.25f, 1.3f}};
constexpr Partial kMallet[] = {{1.0f, 1.0f, 1.0f}, {4.0f, 0.12f, 3.5f}};

}  // namespace

AudioClip MusicLoop::make(int sampleRate) {
  const float beat = 60.0f / kBpm;
  SynthBuffer b(sampleRate, seconds(), /*wrap=*/true);

  for (int bar = 0; bar < kBars; ++bar) {
    const float barStart = bar * kBeatsPerBar * beat;
    // Soft chords struck on beats one and three, left to ring.
    for (float strike : {0.0f, 2.0f}) {
      for (float midi : kChords[bar]) {
        if (midi == 0) continue;
        b.tone(barStart + strike * beat, 2.2f * beat, SynthBuffer::midiToHz(midi),
               strike == 0.0f ? 0.16f : 0.11f, {0.02f, 0.9f, 0.3f}, kPiano);
      }
    }
    // Bass: root, root, fifth.
    const Note bass[] = {{0, 1.5f, kRoots[bar]}, {2, 1, kRoots[bar]}, {3, 1, kRoots[bar] + 7}};
    for (const Note& n : bass)
      b.tone(barStart + n.beat * beat, n.beats * beat, SynthBuffer::midiToHz(n.midi), 0.42f,
             {0.01f, 0.6f, 0.06f}, kBass);
    // A whisper of a shaker on the off-beats keeps it moving.
    for (int i = 0; i < kBeatsPerBar; ++i)
      b.noise(barStart + (i + 0.5f) * beat, 0.06f, 0.05f, {0.004f, 0.015f, 0.02f}, 6000.0f, 7000.0f,
              1.2f, 101u + bar * 8 + i);
  }
  for (const Note& n : kMelody)
    b.tone(n.beat * beat, n.beats * beat + 0.35f, SynthBuffer::midiToHz(n.midi), 0.3f,
           {0.006f, 0.45f, 0.25f}, kMallet);

  b.normalise(0.3f);
  return std::move(b).toClip("music");
}

}  // namespace plat
