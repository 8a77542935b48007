#include "soundgen_reverb.h"

#include <array>
#include <vector>

namespace soundgen {
namespace {

// Feedback comb with a one-pole low-pass in the loop: each pass round the
// room loses some treble, as real walls do.
class DampedComb {
 public:
  explicit DampedComb(int length) : buffer_(static_cast<std::size_t>(length), 0.0f) {}
  float process(float input, float feedback, float damp) {
    const float out = buffer_[index_];
    filtered_ = out * (1.0f - damp) + filtered_ * damp;
    buffer_[index_] = input + filtered_ * feedback;
    if (++index_ == buffer_.size()) index_ = 0;
    return out;
  }

 private:
  std::vector<float> buffer_;
  std::size_t index_ = 0;
  float filtered_ = 0.0f;
};

// All-pass diffuser: smears the comb echoes into a smooth tail.
class Diffuser {
 public:
  explicit Diffuser(int length) : buffer_(static_cast<std::size_t>(length), 0.0f) {}
  float process(float input) {
    const float delayed = buffer_[index_];
    buffer_[index_] = input + delayed * 0.5f;
    if (++index_ == buffer_.size()) index_ = 0;
    return delayed - input;
  }

 private:
  std::vector<float> buffer_;
  std::size_t index_ = 0;
};

// Mutually prime delays (in samples at 44.1 kHz); the right channel is
// slightly longer so the two sides decorrelate into a wide image.
constexpr std::array<int, 8> kCombLengths{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kDiffuserLengths{556, 441, 341, 225};
constexpr int kRightSpread = 23;

class ReverbChannel {
 public:
  explicit ReverbChannel(int spread) {
    for (int n : kCombLengths) combs_.emplace_back(n + spread);
    for (int n : kDiffuserLengths) diffusers_.emplace_back(n + spread);
  }
  float process(float input, float feedback, float damp) {
    float sum = 0.0f;
    for (auto& comb : combs_) sum += comb.process(input, feedback, damp);
    for (auto& diffuser : diffusers_) sum = diffuser.process(sum);
    return sum;
  }

 private:
  std::vector<DampedComb> combs_;
  std::vector<Diffuser> diffusers_;
};

// Runs `effect` (stereo in, stereo out) over the buffer and adds its output.
// A loop is fed twice and only the second pass is kept: by then the effect
// carries the end of the loop into its start, as it will when played round.
template <typename Effect>
void addEffectOutput(StereoBuffer& buffer, Effect&& effect) {
  const std::size_t n = buffer.frames();
  std::vector<float> outL(n), outR(n);
  const int passes = buffer.loops ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    for (std::size_t i = 0; i < n; ++i) effect(buffer.left[i], buffer.right[i], outL[i], outR[i]);
  }
  for (std::size_t i = 0; i < n; ++i) {
    buffer.left[i] += outL[i];
    buffer.right[i] += outR[i];
  }
}

}  // namespace

void addReverb(StereoBuffer& buffer, const ReverbSettings& s) {
  ReverbChannel left(0), right(kRightSpread);
  const float feedback = static_cast<float>(0.7 + 0.28 * s.roomSize);
  const float damp = static_cast<float>(0.4 * s.damping);
  const float inputGain = 0.015f;
  const float direct = static_cast<float>(s.wet * (0.5 + s.width / 2.0));
  const float cross = static_cast<float>(s.wet * (1.0 - s.width) / 2.0);
  addEffectOutput(buffer, [&](float inL, float inR, float& outL, float& outR) {
    const float input = (inL + inR) * inputGain;
    const float l = left.process(input, feedback, damp);
    const float r = right.process(input, feedback, damp);
    outL = l * direct + r * cross;
    outR = r * direct + l * cross;
  });
}

void addPingPongEcho(StereoBuffer& buffer, double delaySeconds, double feedback, double level) {
  const std::size_t delay = static_cast<std::size_t>(secondsToFrames(delaySeconds));
  std::vector<float> lineL(delay, 0.0f), lineR(delay, 0.0f);
  std::size_t index = 0;
  const float fb = static_cast<float>(feedback);
  const float gain = static_cast<float>(level);
  addEffectOutput(buffer, [&](float inL, float inR, float& outL, float& outR) {
    const float echoL = lineL[index];
    const float echoR = lineR[index];
    // The dry sound enters on the left; each repeat crosses to the other side.
    lineL[index] = (inL + inR) * 0.5f + echoR * fb;
    lineR[index] = echoL * fb;
    if (++index == delay) index = 0;
    outL = echoL * gain;
    outR = echoR * gain;
  });
}

}  // namespace soundgen
