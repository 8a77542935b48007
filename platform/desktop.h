#pragma once
// What the game asks of the desktop at start and at the end: the key lock,
// the window's state and the display mode, and ending the program.

namespace zk {

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Withholds the system's task-switching keys while on.
  virtual bool lockKeys(bool on) = 0;
  virtual void maximize() = 0;
  // Switches the display to this many pixels.
  virtual void SetResolution(float width, float height) = 0;
  // Puts back the display mode that was current before the first switch.
  virtual void restoreDisplay() = 0;
  // Ends the program at once, music and all.
  virtual void endProgram() = 0;
};

}  // namespace zk
