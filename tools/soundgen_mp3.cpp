/*
 * Encodes a buffer to MP3 by writing it as a temporary WAV beside the target, running lame on it
 * in a child process and waiting for it, then deleting the temporary file whether or not encoding
 * succeeded.
 */
#include "soundgen_mp3.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "soundgen_wav.h"

namespace soundgen {
namespace {

// Runs lame directly (no shell), so paths with spaces or quotes are safe.
bool runLame(const std::string& lamePath, const std::string& wavPath, const std::string& mp3Path) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    execl(lamePath.c_str(), lamePath.c_str(), "--quiet", "-b", "128", "-m", "j", wavPath.c_str(), mp3Path.c_str(),
          static_cast<char*>(nullptr));
    // _exit rather than exit keeps the child from running the parent's exit handlers; 127 marks a
    // failed exec, which the parent sees as a failed encode.
    _exit(127);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool encodeMp3(const std::string& lamePath, const StereoBuffer& buffer, const std::string& mp3Path) {
  const std::string wavPath = mp3Path + ".tmp.wav";
  if (!writeWav(wavPath, buffer)) {
    std::cerr << "soundgen: cannot write " << wavPath << '\n';
    return false;
  }
  const bool encoded = runLame(lamePath, wavPath, mp3Path);
  std::remove(wavPath.c_str());
  if (!encoded) std::cerr << "soundgen: " << lamePath << " failed to make " << mp3Path << '\n';
  return encoded;
}

}  // namespace soundgen
