// Buttons answer the pointer: they light up (or, for the lettering, darken)
// under it, sink while pressed and come back on release; the bare window puts
// every button back to rest. A click on the emblem sends it away.
#include "game/hra_form.h"
#include "game/layout.h"

namespace zk {

namespace {
constexpr const layout::Answer& kA = layout::kAnswers[0];
constexpr const layout::Answer& kB = layout::kAnswers[1];
constexpr const layout::Answer& kC = layout::kAnswers[2];
constexpr const layout::Answer& kD = layout::kAnswers[3];
}  // namespace

void HraForm::bindPointerFeedback() {
  auto take = [](Control& target, const Control& from) { target.Picture = from.Picture.get(); };

  a.MouseMove = [this, take] {
    take(a, oa);
    take(c, onic);
    aa.Top = kA.textLitTop;
  };
  b.MouseMove = [this, take] {
    take(b, ob);
    take(d, onic);
    bb.Top = kB.textLitTop;
  };
  c.MouseMove = [this, take] {
    take(c, oc);
    take(a, onic);
    take(d, onic);
    cc.Top = kC.textLitTop;
  };
  d.MouseMove = [this, take] {
    take(d, od);
    take(b, onic);
    take(c, onic);
    dd.Top = kD.textLitTop;
  };
  // A pressed plate sinks by 10 twips with its text at rest; let go, it
  // comes back up and its text to where the release leaves it.
  const auto press = [](Control& image, Control& text, const layout::Answer& place) {
    image.Top = place.pressedTop;
    text.Top = place.text.top;
  };
  const auto release = [](Control& image, Control& text, const layout::Answer& place) {
    image.Top = place.image.top;
    text.Top = place.textReleasedTop;
  };
  a.MouseDown = [this, press] { press(a, aa, kA); };
  b.MouseDown = [this, press] { press(b, bb, kB); };
  c.MouseDown = [this, press] { press(c, cc, kC); };
  d.MouseDown = [this, press] { press(d, dd, kD); };
  a.MouseUp = [this, release] { release(a, aa, kA); };
  b.MouseUp = [this, release] { release(b, bb, kB); };
  c.MouseUp = [this, release] { release(c, cc, kC); };
  d.MouseUp = [this, release] { release(d, dd, kD); };

  napo50.MouseMove = [this, take] {
    take(napo50, o50);
    take(napotel, onic);
  };
  napotel.MouseMove = [this, take] {
    take(napotel, otel);
    take(napo50, onic);
    take(napopub, onic);
  };
  napopub.MouseMove = [this, take] {
    take(napopub, opub);
    take(napotel, onic);
  };
  // A pressed button sinks right and down, the lifelines by 20 twips and
  // the lettering by 10; let go, it comes back to its place.
  const auto sink = [](Control& button, const layout::Box& place, int by) {
    button.Top = place.top + by;
    button.Left = place.left + by;
  };
  napo50.MouseDown = [this, sink] { sink(napo50, layout::kLifelineButtons[0], layout::kLifelineSink); };
  napotel.MouseDown = [this, sink] { sink(napotel, layout::kLifelineButtons[1], layout::kLifelineSink); };
  napopub.MouseDown = [this, sink] { sink(napopub, layout::kLifelineButtons[2], layout::kLifelineSink); };
  napo50.MouseUp = [this, sink] { sink(napo50, layout::kLifelineButtons[0], 0); };
  napotel.MouseUp = [this, sink] { sink(napotel, layout::kLifelineButtons[1], 0); };
  napopub.MouseUp = [this, sink] { sink(napopub, layout::kLifelineButtons[2], 0); };

  nvhrpic.MouseMove = [this, take] { take(nvhrpic, onh2); };
  kon.MouseMove = [this, take] { take(kon, okon2); };
  nvhrpic.MouseDown = [this, sink] { sink(nvhrpic, layout::kNewGame, layout::kLetteringSink); };
  kon.MouseDown = [this, sink] { sink(kon, layout::kEnd, layout::kLetteringSink); };
  nvhrpic.MouseUp = [this, sink] { sink(nvhrpic, layout::kNewGame, 0); };
  kon.MouseUp = [this, sink] { sink(kon, layout::kEnd, 0); };

  MouseMove = [this, take] {
    for (Control* button : {&napo50, &napotel, &napopub, &a, &b, &c, &d}) take(*button, onic);
    take(nvhrpic, onh);
    take(kon, okon);
    aa.Top = kA.text.top;
    bb.Top = kB.text.top;
    cc.Top = kC.text.top;
    dd.Top = kD.text.top;
  };

  log.Click = [this] { log.Visible = false; };
}

}  // namespace zk
