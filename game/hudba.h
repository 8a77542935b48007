#pragma once
// The question bank's dealer and the music player, kept together as the
// game has always kept them; the game window makes them the first time
// either is needed.
#include "platform/sound.h"
#include "questions/dealer.h"

namespace zk {

class HraForm;

class Hudba {
 public:
  explicit Hudba(HraForm& hra);

  MediaPlayer player;

  void otazky1() { dealer_.otazky1(); }
  void otazky(int level) { dealer_.otazky(level); }

 private:
  Dealer dealer_;
};

}  // namespace zk
