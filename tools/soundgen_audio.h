// A stereo sample buffer and the level helpers every generated sound uses.
#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

inline long long secondsToFrames(double seconds) { return static_cast<long long>(seconds * kSampleRate + 0.5); }

// Two channels of float samples, full scale = 1.0.
struct StereoBuffer {
  // A looping buffer (the game theme) wraps writes round, so a note ringing
  // past the end carries on at the start and the seam is inaudible.
  StereoBuffer(double seconds, bool loops = false);

  std::size_t frames() const { return left.size(); }

  // Out-of-range frames are dropped in a one-shot buffer, wrapped in a loop.
  void add(long long frame, float l, float r) {
    const long long n = static_cast<long long>(left.size());
    if (loops) {
      while (frame >= n) frame -= n;  // cheaper than %, as notes overhang by at most a few seconds
      while (frame < 0) frame += n;
    } else if (frame < 0 || frame >= n) {
      return;
    }
    left[static_cast<std::size_t>(frame)] += l;
    right[static_cast<std::size_t>(frame)] += r;
  }

  // Adds `other` (same length) scaled by gain.
  void mix(const StereoBuffer& other, float gain);

  std::vector<float> left;
  std::vector<float> right;
  bool loops;
};

float peakOf(const StereoBuffer& buffer);
double rmsOf(const StereoBuffer& buffer);

// Scales the whole buffer so its loudest sample sits at peakDb dBFS.
void scaleToPeakDb(StereoBuffer& buffer, double peakDb);

// Sets the average loudness to rmsDb dBFS, but never lets a peak pass maxPeakDb;
// this is how the sound effects are matched to each other.
void levelTo(StereoBuffer& buffer, double rmsDb, double maxPeakDb);

// Rounds off the few peaks above kneeDb so none exceeds ceilingDb; below the
// knee nothing changes. Lets a spiky sound (applause) be as loud as the others.
void softLimit(StereoBuffer& buffer, double kneeDb, double ceilingDb);

// Raised-cosine fade over the last `seconds`, so a one-shot sound ends in silence.
void fadeOutTail(StereoBuffer& buffer, double seconds);

}  // namespace soundgen
