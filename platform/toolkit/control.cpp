#include "platform/toolkit/control.h"

#include "platform/toolkit/form.h"

namespace zk {

Control::Control(Form& form, Control* parent, std::string name, Kind kind)
    : form_(form), parent_(parent), name_(std::move(name)), kind_(kind) {
  if (kind == Kind::Label) {
    // The toolkit's default label colours: black text on a light grey back.
    BackColor.init(0x00C0C0C0);
  }
}

Control::Rect Control::pixelRect() const {
  int left = Left, top = Top;
  if (parent_) {
    left += parent_->Left;
    top += parent_->Top;
  }
  return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(left + Width), twipsToPixels(top + Height)};
}

void Control::changed(Prop which) { form_.controlChanged(*this, which); }

}  // namespace zk
