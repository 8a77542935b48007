// soundgen <data-dir> <path-to-lame>
// Synthesises the game's sound effects (WAV) and music (MP3) at build time.
#include <iostream>
#include <string>

#include "soundgen_mp3.h"
#include "soundgen_sounds.h"
#include "soundgen_wav.h"

// Exit code 2 means wrong arguments and 1 means a failed write or encode; the three WAVs are
// written first, then the two MP3s, stopping at the first failure.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: soundgen <data-dir> <path-to-lame>\n";
    return 2;
  }
  // The slash is appended so each file name can be joined straight onto the data directory.
  const std::string dir = std::string(argv[1]) + "/";
  const std::string lame = argv[2];
  using namespace soundgen;

  struct Effect {
    const char* file;
    StereoBuffer (*make)();
  };
  for (const Effect& effect : {Effect{"dobre.wav", makeRightAnswerChime}, Effect{"spatne.wav", makeWrongAnswerBuzzer},
                               Effect{"potlesk.wav", makeApplause}}) {
    if (!writeWav(dir + effect.file, effect.make())) {
      std::cerr << "soundgen: cannot write " << dir + effect.file << '\n';
      return 1;
    }
  }
  // encodeMp3 reports its own errors on stderr, so no message is printed here.
  if (!encodeMp3(lame, makeIntroFanfare(), dir + "uvod.mp3")) return 1;
  if (!encodeMp3(lame, makeThinkingTheme(), dir + "hudba.mp3")) return 1;
  return 0;
}
