#include "platform/toolkit/form.h"

#include <algorithm>
#include <limits>

namespace zk {

Form::Form(std::string name) : name_(std::move(name)), clock_([] { return std::int64_t{0}; }) {}

Form::~Form() = default;

Control& Form::add(std::string name, Kind kind) {
  owned_.push_back(std::make_unique<Control>(*this, nullptr, std::move(name), kind));
  stack_.push_back(owned_.back().get());
  return *owned_.back();
}

Control& Form::addChild(Control& box, std::string name, Kind kind) {
  owned_.push_back(std::make_unique<Control>(*this, &box, std::move(name), kind));
  box.children_.push_back(owned_.back().get());
  return *owned_.back();
}

Control* Form::find(std::string_view name) const {
  for (const auto& c : owned_)
    if (c->name() == name) return c.get();
  return nullptr;
}

Control* Form::controlAt(int x, int y) const {
  auto takesPointer = [&](const Control* c) {
    return c->kind() != Kind::Timer && c->live() && c->pixelRect().contains(x, y);
  };
  // Picture boxes are windows of their own and lie above every image and label.
  for (Control* box : stack_) {
    if (box->kind() != Kind::PictureBox || !takesPointer(box)) continue;
    for (Control* child : box->children())
      if (takesPointer(child)) return child;
    return box;
  }
  for (Control* c : stack_)
    if (c->kind() != Kind::PictureBox && takesPointer(c)) return c;
  return nullptr;
}

std::shared_ptr<const PointerShape> Form::pointerShapeAt(int x, int y) const {
  Control* c = controlAt(x, y);
  if (c && c->MouseIcon.get()) return c->MouseIcon;
  return MouseIcon;
}

namespace {
void fire(const std::function<void()>& handler) {
  if (handler) handler();
}
}  // namespace

void Form::pointerMove(int x, int y) {
  notePointer(x, y);
  if (pressed_) {
    // The pressed control holds the pointer until the button is released.
    fire(pressed_->MouseMove);
    return;
  }
  if (Control* c = controlAt(x, y)) fire(c->MouseMove);
  else fire(MouseMove);
}

void Form::pointerDown(int x, int y, bool secondOfDouble) {
  notePointer(x, y);
  if (pressed_ || keyPressed_) return;  // a second button, or a key, holds one already
  Control* c = controlAt(x, y);
  if (!c) {
    lastPressed_ = nullptr;
    return;
  }
  pressed_ = c;
  // The second press of a double-click on the same control is the
  // double-click itself: it holds the pointer until release, but neither
  // presses nor clicks. On another control it is a press of its own.
  pressedDouble_ = secondOfDouble && c == lastPressed_;
  lastPressed_ = c;
  if (pressedDouble_) return;
  if ((c->kind() == Kind::CheckBox || c->kind() == Kind::Button) && focus_ != c) {
    if (focus_) invalidate(*focus_);
    focus_ = c;
    invalidate(*c);
  }
  fire(c->MouseDown);
}

void Form::pointerUp(int x, int y) {
  notePointer(x, y);
  Control* c = pressed_;
  if (!c) return;
  pressed_ = nullptr;
  fire(c->MouseUp);
  if (pressedDouble_ || !c->live() || !c->pixelRect().contains(x, y)) return;
  if (c->kind() == Kind::CheckBox) c->Value = c->Value == 1 ? 0 : 1;
  fire(c->Click);
}

void Form::setShortcut(char key, Control& c) {
  for (auto& [k, control] : shortcuts_)
    if (k == key) {
      control = &c;
      return;
    }
  shortcuts_.emplace_back(key, &c);
}

bool Form::shortcutDown(char key) {
  forgetLastPress();
  Control* c = nullptr;
  for (const auto& [k, control] : shortcuts_)
    if (k == key) c = control;
  if (!c) return false;
  if (pressed_ || keyPressed_ || !c->live()) return true;
  fire(c->MouseMove);
  keyPressed_ = c;
  keyHeld_ = key;
  fire(c->MouseDown);
  return true;
}

bool Form::shortcutUp(char key) {
  bool known = false;
  for (const auto& [k, control] : shortcuts_) known = known || k == key;
  if (!known) return false;
  if (!keyPressed_ || keyHeld_ != key) return true;
  Control* c = keyPressed_;
  keyPressed_ = nullptr;
  keyHeld_ = 0;
  fire(c->MouseUp);
  if (c->live()) fire(c->Click);
  // The key lit the control as if the pointer stood on it; now the pointer's
  // real place decides again, as if it came there over the bare window.
  if (unloaded_ || pressed_ || keyPressed_) return true;
  fire(MouseMove);
  if (Control* under = pointerInside_ ? controlAt(pointerX_, pointerY_) : nullptr) fire(under->MouseMove);
  return true;
}

std::vector<Control*> Form::focusChain() const {
  std::vector<Control*> chain;
  for (Control* c : stack_)
    if ((c->kind() == Kind::CheckBox || c->kind() == Kind::Button) && c->live()) chain.push_back(c);
  return chain;
}

void Form::focusFirst() {
  if (focus_) return;
  auto chain = focusChain();
  if (!chain.empty()) {
    focus_ = chain.front();
    invalidate(*focus_);
  }
}

void Form::setFocus(Control* c) {
  if (focus_) invalidate(*focus_);
  focus_ = c;
  if (focus_) invalidate(*focus_);
}

void Form::key(Key k) {
  forgetLastPress();
  switch (k) {
    case Key::Tab:
    case Key::ShiftTab: {
      auto chain = focusChain();
      if (chain.empty()) return;
      auto it = std::find(chain.begin(), chain.end(), focus_);
      std::ptrdiff_t i = it == chain.end() ? -1 : it - chain.begin();
      std::ptrdiff_t n = std::ptrdiff_t(chain.size());
      i = k == Key::Tab ? (i + 1) % n : (i <= 0 ? n - 1 : i - 1);
      if (focus_) invalidate(*focus_);
      focus_ = chain[std::size_t(i)];
      invalidate(*focus_);
      return;
    }
    case Key::Space:
      if (!focus_ || !focus_->live()) return;
      if (focus_->kind() == Kind::CheckBox) focus_->Value = focus_->Value == 1 ? 0 : 1;
      fire(focus_->Click);
      return;
    case Key::Enter:
      // A focused button is the one Enter presses; otherwise the default.
      if (focus_ && focus_->kind() == Kind::Button) {
        if (focus_->live()) fire(focus_->Click);
      } else if (defaultButton && defaultButton->live()) {
        fire(defaultButton->Click);
      }
      return;
    case Key::Escape:
      if (cancelButton && cancelButton->live()) fire(cancelButton->Click);
      return;
  }
}

namespace {
std::int64_t periodOf(const Control& timer) {
  return std::max<std::int64_t>(std::int64_t(timer.Interval) * 1000, kMinTimerPeriodUs);
}
bool runs(const Control& c) { return c.kind() == Kind::Timer && c.Enabled && c.Interval > 0; }
// 0 when the timer's next tick matters, else the end of its rest.
std::int64_t restOf(const Control& timer) { return timer.RestsUntil ? timer.RestsUntil() : 0; }
// The first deadline on the timer's grid at or after `from` (`due` is on the grid).
std::int64_t firstOnGridFrom(std::int64_t due, std::int64_t period, std::int64_t from) {
  return from <= due ? due : due + period * ((from - due + period - 1) / period);
}
// The first deadline on the grid strictly after `t`.
std::int64_t firstOnGridAfter(std::int64_t due, std::int64_t period, std::int64_t t) {
  return due > t ? due : due + period * ((t - due) / period + 1);
}
}  // namespace

std::int64_t Form::nextDeadline() const {
  std::int64_t next = -1;
  for (const auto& c : owned_) {
    if (!runs(*c)) continue;
    std::int64_t due = c->nextDue_;
    if (const std::int64_t rest = restOf(*c); rest > 0) {
      if (rest == std::numeric_limits<std::int64_t>::max()) continue;
      due = firstOnGridFrom(due, periodOf(*c), rest);
    }
    if (next < 0 || due < next) next = due;
  }
  return next;
}

void Form::schedule(Control& timer) { timer.nextDue_ = now() + periodOf(timer); }

void Form::startTimers() {
  for (const auto& c : owned_)
    if (c->kind() == Kind::Timer) schedule(*c);
}

void Form::runTimers() {
  const std::int64_t t = now();
  // A timer that fired has its next deadline after t, so each fires at most once.
  for (;;) {
    Control* due = nullptr;
    for (const auto& c : owned_) {
      if (!runs(*c) || c->nextDue_ > t) continue;
      if (!due || c->nextDue_ < due->nextDue_) due = c.get();
    }
    if (!due || unloaded_) return;
    // Keep the rhythm: the next deadline lies on the timer's own grid, the
    // first one after now, however many periods were missed.
    due->nextDue_ = firstOnGridAfter(due->nextDue_, periodOf(*due), t);
    if (restOf(*due) > t) continue;
    fire(due->Timer);
  }
}

void Form::setMeasure(Measure m) {
  measure_ = std::move(m);
  for (const auto& c : owned_)
    if (c->kind() == Kind::Label && c->AutoSize) fitToCaption(*c);
}

void Form::fitToCaption(Control& c) {
  if (!measure_) return;
  auto [w, h] = measure_(c.Font, c.Caption);
  c.Width = w * kTwipsPerPixel;
  c.Height = h * kTwipsPerPixel;
}

void Form::unload() {
  if (unloaded_) return;
  unloaded_ = true;
  fire(Unload);
}

void Form::controlChanged(Control& c, Prop which) {
  switch (which) {
    case Prop::Tag:
    case Prop::Pointer:
      return;
    case Prop::Interval:
    case Prop::Enabled:
      if (c.kind() == Kind::Timer) {
        if (c.Enabled) schedule(c);
        return;
      }
      if ((c.kind() == Kind::CheckBox || c.kind() == Kind::Button) && c.shown()) invalidate(c);
      return;
    case Prop::Visible:
      if (!c.parent() || c.parent()->Visible) invalidate(c);
      return;
    case Prop::Picture:
      // An image that does not stretch takes the size of a picture given to it.
      if (c.kind() != Kind::Label && c.Picture.get() &&
          (c.kind() == Kind::PictureBox ? c.AutoSize.get() : !c.Stretch)) {
        c.Width = c.Picture.get()->width * kTwipsPerPixel;
        c.Height = c.Picture.get()->height * kTwipsPerPixel;
      }
      break;
    case Prop::Caption:
    case Prop::Font:
    case Prop::Geometry:
      if (c.kind() == Kind::Label && c.AutoSize && which != Prop::Geometry) fitToCaption(c);
      break;
    default:
      break;
  }
  if (c.shown()) invalidate(c);
}

void Form::invalidateRect(const Control::Rect& r) {
  if (r.x0 >= r.x1 || r.y0 >= r.y1 || fullRedraw_) return;
  // Rectangles that touch merge, so a moving control owes one rectangle.
  Control::Rect merged = r;
  for (auto it = dirtyRects_.begin(); it != dirtyRects_.end();) {
    if (it->x0 <= merged.x1 && merged.x0 <= it->x1 && it->y0 <= merged.y1 && merged.y0 <= it->y1) {
      merged = {std::min(merged.x0, it->x0), std::min(merged.y0, it->y0), std::max(merged.x1, it->x1),
                std::max(merged.y1, it->y1)};
      dirtyRects_.erase(it);
      it = dirtyRects_.begin();
    } else {
      ++it;
    }
  }
  dirtyRects_.push_back(merged);
}

void Form::invalidate(Control& c) {
  // Both where it was drawn and where it is now; a picture box takes its
  // children along, which lie inside it.
  const Control::Rect now = c.pixelRect();
  invalidateRect(c.drawnRect_);
  invalidateRect(now);
  c.drawnRect_ = now;
  for (Control* child : c.children()) child->drawnRect_ = child->pixelRect();
}

void Form::clearDirty() {
  fullRedraw_ = false;
  dirtyRects_.clear();
  for (const auto& c : owned_) c->drawnRect_ = c->pixelRect();
}

}  // namespace zk
