// The ticker: one fast timer that moves everything that moves. Each branch
// runs while its trigger holds, steps its control, and at its end sets the
// trigger back. The branches run in a fixed order within one tick, and each
// reads its trigger when its turn comes.
#include <algorithm>

#include "game/hra_form.h"
#include "game/layout.h"

namespace zk {

namespace {
// A closed phone bubble is asked to shrink again before every question; it
// rests at this width instead of going below zero. It is also the width the
// bubble grows from on the first question.
constexpr int kClosedBubbleWidth = 5;
}  // namespace

bool HraForm::ovldAnimating() const {
  const std::string& phone = telefon.Tag.get();
  return ko.Caption.get() == "ano" || ko2.Caption.get() == "ano" || ko3.Caption.get() == "ano" ||
         ko4.Caption.get() == "ano" || otazef.Caption.get() == "1" || napub.Caption.get() == "1" ||
         napub.Caption.get() == "3" || phone == "zvet" || phone == "zmen" || vyhra2.Caption.get() == "1";
}

void HraForm::ovld_Timer() {
  // The emblem slides in from the bottom right corner.
  if (ko.Caption.get() == "ano") {
    layout::Place at{log.Left, log.Top};
    if (layout::slideEmblem(at)) ko.Caption = "";
    log.Left = at.left;
    log.Top = at.top;
  }
  // The prize ladder comes down from above.
  if (ko2.Caption.get() == "ano") {
    penizebar.Top = penizebar.Top + layout::kLadder.step;
    if (penizebar.Top >= layout::kLadder.stop) ko2.Caption = "0";
  }
  // The title banner comes in from the left, then hands over to the lifelines.
  if (ko3.Caption.get() == "ano") {
    log2.Left = log2.Left + layout::kBanner.step;
    if (log2.Left >= layout::kBanner.stop) {
      ko3.Caption = "0";
      ko4.Caption = "ano";
    }
  }
  if (ko4.Caption.get() == "ano") {
    lognap.Left = lognap.Left + layout::kLifelineColumn.step;
    if (lognap.Left >= layout::kLifelineColumn.stop) {
      napopub.Enabled = true;
      napotel.Enabled = true;
      napo50.Enabled = true;
      ko4.Caption = "";
    }
  }
  // The result message shrinks from below.
  if (otazef.Caption.get() == "1") {
    kontrola.Height = kontrola.Height - 10;
    if (kontrola.Height <= 10) {
      otazef.Caption = "0";
      kontrola.Height = 430;
      if (kontrola.Caption.get() == "Dobře ...") kontrola.Visible = false;
    }
  }
  // The audience panel slides down into view, or back up out of sight.
  if (napub.Caption.get() == "1") {
    nappub.Top = nappub.Top + 40;
    if (nappub.Top >= 2040) napub.Caption = "0";
  }
  if (napub.Caption.get() == "3") {
    nappub.Top = nappub.Top - 40;
    if (nappub.Top <= -1700) napub.Caption = "0";
  }
  // The phone bubble grows at its right edge, then shrinks away.
  if (telefon.Tag.get() == "zvet") {
    telefon.Width = telefon.Width + 10;
    if (telefon.Width >= 5895) telefon.Tag = "zmen";
  }
  if (telefon.Tag.get() == "zmen") {
    const int narrower = telefon.Width - 10;
    telefon.Width = narrower < 0 ? kClosedBubbleWidth : narrower;
    if (telefon.Width <= 40) {
      telefon.Tag = "";
      telefon.Caption = "";
      telefon.Visible = false;
    }
  }
  // The win picture grows to the right and down.
  if (vyhra2.Caption.get() == "1") {
    vyhra.Width = vyhra.Width + layout::kPlaque.step;
    vyhra.Height = vyhra.Height + layout::kPlaque.step;
    if (vyhra.Width > layout::kPlaque.widerThan) vyhra2.Caption = "0";
  }
  // Date and time at the top of the window; redrawn only when the text changes.
  if (services_.dateTimeText) datcas.Caption = services_.dateTimeText();
}

}  // namespace zk
