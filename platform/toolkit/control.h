#pragma once
// A control of a form: image, label, picture box, timer, check box or push
// button. Properties carry the names the game uses (Left, Top, Caption, ...),
// positions and sizes are in twips (15 to the pixel), colours in &H00BBGGRR&.
// Every property tells its control when it really changes, so the form is
// redrawn only when something a player could see is different.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/toolkit/picture.h"
#include "platform/toolkit/twips.h"

namespace zk {

using Color = std::uint32_t;  // &H00BBGGRR&: red in the low byte

struct Font {
  std::string face = "MS Sans Serif";
  double points = 8.25;
  bool bold = false;
  bool italic = false;
  int charset = 0;
  bool operator==(const Font&) const = default;
};

enum class Kind { Image, Label, PictureBox, Timer, CheckBox, Button };

enum class Prop : std::uint8_t {
  Geometry,
  Visible,
  Enabled,
  Caption,
  Tag,
  Colour,
  Style,
  Font,
  Picture,
  Stretch,
  Interval,
  Value,
  Pointer
};

class Control;

// One property: reads like its value, and assignment reports real changes.
template <class T>
class Property {
 public:
  Property(Control* owner, Prop which, T initial) : owner_(owner), which_(which), value_(std::move(initial)) {}
  Property(const Property&) = delete;
  Property& operator=(const Property& other) { return *this = other.value_; }
  Property& operator=(const T& v);
  operator const T&() const { return value_; }
  const T& get() const { return value_; }
  // Direct access without notification, for building a control.
  void init(T v) { value_ = std::move(v); }

 private:
  Control* owner_;
  Prop which_;
  T value_;
};

class Form;

class Control {
 public:
  Control(Form& form, Control* parent, std::string name, Kind kind);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Form& form() const { return form_; }
  Control* parent() const { return parent_; }
  const std::string& name() const { return name_; }
  Kind kind() const { return kind_; }
  // Children of a picture box, first on top.
  const std::vector<Control*>& children() const { return children_; }

  Property<int> Left{this, Prop::Geometry, 0};
  Property<int> Top{this, Prop::Geometry, 0};
  Property<int> Width{this, Prop::Geometry, 0};
  Property<int> Height{this, Prop::Geometry, 0};
  Property<bool> Visible{this, Prop::Visible, true};
  Property<bool> Enabled{this, Prop::Enabled, true};
  Property<std::string> Caption{this, Prop::Caption, {}};
  Property<std::string> Tag{this, Prop::Tag, {}};
  Property<Color> ForeColor{this, Prop::Colour, 0x00000000};
  Property<Color> BackColor{this, Prop::Colour, 0x00FFFFFF};
  Property<int> BackStyle{this, Prop::Style, 1};  // 0 transparent, 1 opaque
  Property<int> Alignment{this, Prop::Style, 0};  // 0 left, 1 right, 2 centred
  Property<bool> AutoSize{this, Prop::Geometry, false};
  // A label that never cuts its text short: a line too wide for it is drawn
  // in a smaller size that fits.
  Property<bool> ShrinkToFit{this, Prop::Style, false};
  // A label whose text runs on in lines as wide as the label, broken between
  // words and at each line break.
  Property<bool> WordWrap{this, Prop::Style, false};
  Property<zk::Font> Font{this, Prop::Font, {}};
  Property<zk::Picture> Picture{this, Prop::Picture, {}};
  Property<bool> Stretch{this, Prop::Stretch, false};
  Property<int> Interval{this, Prop::Interval, 0};
  Property<int> Value{this, Prop::Value, 0};
  // A custom pointer over this control (none: the window's own).
  Property<std::shared_ptr<const PointerShape>> MouseIcon{this, Prop::Pointer, {}};

  std::function<void()> Click;
  std::function<void()> MouseDown;
  std::function<void()> MouseUp;
  std::function<void()> MouseMove;
  std::function<void()> Timer;
  // A fast timer whose ticks often change nothing may say so: 0 means its
  // next tick matters; any later time (on the form's clock) means ticks
  // before then would change nothing, so they are skipped with the timer's
  // rhythm kept, and the program may sleep until then instead of waking for
  // each period.
  std::function<std::int64_t()> RestsUntil;

  // Lays the control out where the window's design puts it, before the
  // window shows (no change is reported).
  void place(int left, int top, int width, int height) {
    Left.init(left);
    Top.init(top);
    Width.init(width);
    Height.init(height);
  }

  // Visible on screen: itself and its picture box.
  bool shown() const { return Visible && (!parent_ || parent_->Visible); }
  // Takes pointer input: visible and enabled, itself and its picture box.
  bool live() const { return shown() && Enabled && (!parent_ || parent_->Enabled); }
  // Rectangle in window pixels (nearest pixel of each edge, picture-box offset included).
  struct Rect {
    int x0, y0, x1, y1;
    bool contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
  };
  Rect pixelRect() const;

  // Called by Property on a real change.
  void changed(Prop which);

 private:
  friend class Form;
  Form& form_;
  Control* parent_;
  std::string name_;
  Kind kind_;
  std::vector<Control*> children_;
  std::int64_t nextDue_ = 0;    // timers: deadline in microseconds
  Rect drawnRect_{0, 0, 0, 0};  // where the window last saw it, to repaint when it moves
};

template <class T>
Property<T>& Property<T>::operator=(const T& v) {
  if (!(value_ == v)) {
    value_ = v;
    owner_->changed(which_);
  }
  return *this;
}

}  // namespace zk
