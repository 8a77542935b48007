/*
 * Carries out the stereo buffer's sizing and mixing and the level helpers declared in the header.
 * Each level helper first measures the whole buffer (its peak, its RMS or both) and then applies
 * one gain to every sample. softLimit instead bends only the samples above its knee, and
 * fadeOutTail scales only the last frames.
 */
#include "soundgen_audio.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// The frame count is rounded from seconds (1.5 s gives 66150 frames), and right is sized from
// left, so both channels always have the same length.
StereoBuffer::StereoBuffer(double seconds, bool loopsRound)
    : left(static_cast<std::size_t>(secondsToFrames(seconds)), 0.0f), right(left.size(), 0.0f), loops(loopsRound) {}

void StereoBuffer::mix(const StereoBuffer& other, float gain) {
  // Only the frames both buffers share are mixed; any extra frames of the longer one are left out.
  const std::size_t n = std::min(frames(), other.frames());
  for (std::size_t i = 0; i < n; ++i) {
    left[i] += gain * other.left[i];
    right[i] += gain * other.right[i];
  }
}

float peakOf(const StereoBuffer& buffer) {
  float peak = 0.0f;
  for (std::size_t i = 0; i < buffer.frames(); ++i) {
    peak = std::max({peak, std::fabs(buffer.left[i]), std::fabs(buffer.right[i])});
  }
  return peak;
}

double rmsOf(const StereoBuffer& buffer) {
  if (buffer.frames() == 0) return 0.0;
  double sum = 0.0;
  for (std::size_t i = 0; i < buffer.frames(); ++i) {
    sum += double(buffer.left[i]) * buffer.left[i] + double(buffer.right[i]) * buffer.right[i];
  }
  // Both channels are pooled, so the mean of squares divides by twice the frame count.
  return std::sqrt(sum / (2.0 * double(buffer.frames())));
}

void scaleToPeakDb(StereoBuffer& buffer, double peakDb) {
  const float peak = peakOf(buffer);
  if (peak <= 0.0f) return;
  const float gain = static_cast<float>(std::pow(10.0, peakDb / 20.0) / peak);
  for (std::size_t i = 0; i < buffer.frames(); ++i) {
    buffer.left[i] *= gain;
    buffer.right[i] *= gain;
  }
}

void levelTo(StereoBuffer& buffer, double rmsDb, double maxPeakDb) {
  const double rms = rmsOf(buffer);
  const float peak = peakOf(buffer);
  // A silent buffer is left as it is, which also avoids dividing by zero.
  if (rms <= 0.0 || peak <= 0.0f) return;
  const double rmsGain = std::pow(10.0, rmsDb / 20.0) / rms;
  const double peakGain = std::pow(10.0, maxPeakDb / 20.0) / peak;
  // The smaller gain wins, so the peak limit overrides the RMS target whenever the two conflict.
  const float gain = static_cast<float>(std::min(rmsGain, peakGain));
  for (std::size_t i = 0; i < buffer.frames(); ++i) {
    buffer.left[i] *= gain;
    buffer.right[i] *= gain;
  }
}

void softLimit(StereoBuffer& buffer, double kneeDb, double ceilingDb) {
  const double knee = std::pow(10.0, kneeDb / 20.0);
  const double room = std::pow(10.0, ceilingDb / 20.0) - knee;
  auto limit = [&](float& sample) {
    const double magnitude = std::fabs(sample);
    if (magnitude <= knee) return;
    // With knee -7 dB (about 0.447) and ceiling -3 dB (about 0.708), room is about 0.261. Because
    // tanh has slope 1 at zero, the curve joins the straight line smoothly at the knee and only
    // approaches the ceiling, never crossing it.
    const double rounded = knee + room * std::tanh((magnitude - knee) / room);
    sample = static_cast<float>(std::copysign(rounded, double(sample)));
  };
  for (std::size_t i = 0; i < buffer.frames(); ++i) {
    limit(buffer.left[i]);
    limit(buffer.right[i]);
  }
}

void fadeOutTail(StereoBuffer& buffer, double seconds) {
  const std::size_t n = buffer.frames();
  const std::size_t fade = std::min(n, static_cast<std::size_t>(secondsToFrames(seconds)));
  for (std::size_t j = 0; j < fade; ++j) {
    const std::size_t i = n - fade + j;
    // Using j+1 makes the last frame's gain 0.5+0.5·cos(π) = 0, so the sound ends in exact
    // silence.
    const float gain = static_cast<float>(0.5 + 0.5 * std::cos(kPi * double(j + 1) / double(fade)));
    buffer.left[i] *= gain;
    buffer.right[i] *= gain;
  }
}

}  // namespace soundgen
