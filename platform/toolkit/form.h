#pragma once
// A window of the toolkit: its controls in stacking order (first on top), the
// routing of pointer input to them, and the timers. Nothing here knows how
// the window reaches the screen; the SDL backend draws a form and feeds it
// events, and tests drive it directly.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/toolkit/control.h"

namespace zk {

// The shortest timer period: an Interval of 1 ms runs at this pace.
constexpr std::int64_t kMinTimerPeriodUs = 15625;  // 1/64 s

enum class Key { Tab, ShiftTab, Space, Enter, Escape };

class Form {
 public:
  explicit Form(std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }

  // Window properties.
  std::string Caption;
  int Width = 9600;  // client area, twips
  int Height = 7200;
  Color BackColor = 0x00400000;
  zk::Picture Picture;  // background, drawn from the top-left corner at its own size
  zk::Picture Icon;
  std::shared_ptr<const PointerShape> MouseIcon;

  std::function<void()> Load;
  std::function<void()> Activate;
  std::function<void()> Unload;
  std::function<void()> MouseMove;

  // Building: each new control lies below those added before it.
  Control& add(std::string name, Kind kind);
  Control& addChild(Control& pictureBox, std::string name, Kind kind);
  Control* find(std::string_view name) const;
  const std::vector<Control*>& controls() const { return stack_; }

  // Pointer input in window pixels. Returns nothing; handlers do the work.
  void pointerMove(int x, int y);
  // secondOfDouble: the desktop counts this press as the second of a
  // double-click. On the control the first press went to it raises neither
  // MouseDown nor Click (its release still raises MouseUp).
  void pointerDown(int x, int y, bool secondOfDouble = false);
  void pointerUp(int x, int y);
  // The pointer went out of the window: nothing lies under it any more.
  void pointerLeft() { pointerInside_ = false; }
  // The control that takes pointer input at a point (nullptr: the window).
  Control* controlAt(int x, int y) const;
  // The pointer shape to show at a point.
  std::shared_ptr<const PointerShape> pointerShapeAt(int x, int y) const;

  // Keyboard for dialog-like forms: focus moves between check boxes and
  // buttons; Space toggles or presses; Enter presses the focused button, or
  // the default button when no button has the focus; Escape cancels.
  void key(Key k);
  Control* focused() const { return focus_; }
  // Gives the focus to the first check box or button, if nothing has it.
  void focusFirst();
  // Puts the focus on a control, or on none: Enter then presses the default button.
  void setFocus(Control* c);
  Control* defaultButton = nullptr;
  Control* cancelButton = nullptr;

  // Keys that stand for a control as the pointer uses it: pressing the key
  // is the pointer moving onto the control and pressing it, releasing the
  // key is the release and, as over the control, its click. A control that
  // takes no pointer input at that moment (hidden or disabled) takes no key
  // either, and a key does nothing while the pointer holds a control down.
  // The key's lighting ends with its press: once released, the controls
  // look as the pointer's place makes them look, as if it had just come
  // there over the bare window. Keys are lower-case letters, digits and kEscapeKey.
  static constexpr char kEscapeKey = '\x1b';
  void setShortcut(char key, Control& c);
  // Both return whether the key stands for a control of this form.
  bool shortcutDown(char key);
  bool shortcutUp(char key);

  // Time, in microseconds on a clock the owner chooses.
  void setClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }
  std::int64_t now() const { return clock_(); }
  // Runs every timer whose deadline has come, each at most once: periods
  // missed while the thread was held up collapse into one event. A resting
  // timer (see Control::RestsUntil) is not run; its next deadline moves on
  // along its own grid.
  void runTimers();
  // (Re)starts every enabled timer's rhythm from now; called when the window shows.
  void startTimers();
  // The earliest deadline of an enabled timer, or -1 when none runs. A
  // resting timer counts with its first deadline at or after the end of its rest.
  std::int64_t nextDeadline() const;

  // Something visible changed since the last draw: either the whole window
  // or only the listed rectangles (window pixels) need painting again.
  bool dirty() const { return fullRedraw_ || !dirtyRects_.empty(); }
  bool fullRedraw() const { return fullRedraw_; }
  const std::vector<Control::Rect>& dirtyRects() const { return dirtyRects_; }
  void markDirty() { fullRedraw_ = true; }
  // After a draw: nothing is owed, and every control is where it was drawn.
  void clearDirty();

  // Text measuring for AutoSize labels, in pixels; installed by the backend.
  using Measure = std::function<std::pair<int, int>(const Font&, const std::string&)>;
  void setMeasure(Measure m);

  // Closing: runs Unload once; the owner then ends the window's life.
  void unload();
  bool unloaded() const { return unloaded_; }

  // Called by controls.
  void controlChanged(Control& c, Prop which);

 private:
  void fitToCaption(Control& c);
  void schedule(Control& timer);
  std::vector<Control*> focusChain() const;

  std::string name_;
  std::vector<std::unique_ptr<Control>> owned_;
  std::vector<Control*> stack_;
  // A key between two presses makes them two clicks, never a double-click:
  // the player who closed a message with Enter and clicks the same button
  // again at once is asking for it again.
  void forgetLastPress() { lastPressed_ = nullptr; }
  Control* pressed_ = nullptr;
  bool pressedDouble_ = false;
  Control* lastPressed_ = nullptr;
  Control* focus_ = nullptr;
  std::vector<std::pair<char, Control*>> shortcuts_;
  Control* keyPressed_ = nullptr;  // held down by the key keyHeld_
  char keyHeld_ = 0;
  // Where the pointer last was in the window, while it is in it.
  bool pointerInside_ = false;
  int pointerX_ = 0;
  int pointerY_ = 0;
  void notePointer(int x, int y) {
    pointerInside_ = true;
    pointerX_ = x;
    pointerY_ = y;
  }
  std::function<std::int64_t()> clock_;
  Measure measure_;
  void invalidate(Control& c);
  void invalidateRect(const Control::Rect& r);

  std::vector<Control::Rect> dirtyRects_;
  bool fullRedraw_ = true;
  bool unloaded_ = false;
};

}  // namespace zk
