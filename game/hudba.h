#pragma once
// The question window: never shown, it holds the question bank and the music
// player. The game window creates it the first time either is needed.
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
