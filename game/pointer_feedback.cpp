// Buttons answer the pointer: they light up (or, for the lettering, darken)
// under it, sink while pressed and come back on release; the bare window puts
// every button back to rest. A click on the emblem sends it away.
#include "game/hra_form.h"

namespace zk {

void HraForm::bindPointerFeedback() {
  auto take = [](Control& target, const Control& from) { target.Picture = from.Picture.get(); };

  a.MouseMove = [this, take] {
    take(a, oa);
    take(c, onic);
    aa.Top = 5990;
  };
  b.MouseMove = [this, take] {
    take(b, ob);
    take(d, onic);
    bb.Top = 6000;
  };
  c.MouseMove = [this, take] {
    take(c, oc);
    take(a, onic);
    take(d, onic);
    cc.Top = 6420;
  };
  d.MouseMove = [this, take] {
    take(d, od);
    take(b, onic);
    take(c, onic);
    dd.Top = 6420;
  };
  a.MouseDown = [this] { a.Top = 5940; aa.Top = 6000; };
  b.MouseDown = [this] { b.Top = 5950; bb.Top = 6010; };
  c.MouseDown = [this] { c.Top = 6370; cc.Top = 6440; };
  d.MouseDown = [this] { d.Top = 6370; dd.Top = 6440; };
  a.MouseUp = [this] { a.Top = 5930; aa.Top = 6000; };
  b.MouseUp = [this] { b.Top = 5940; bb.Top = 6000; };
  c.MouseUp = [this] { c.Top = 6360; cc.Top = 6440; };
  d.MouseUp = [this] { d.Top = 6360; dd.Top = 6440; };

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
  // A pressed button sinks 20 twips right and down; the lettering 10.
  auto sink = [](Control& button, int left, int top) {
    button.Top = top;
    button.Left = left;
  };
  napo50.MouseDown = [this, sink] { sink(napo50, 60, 390); };
  napotel.MouseDown = [this, sink] { sink(napotel, 60, 990); };
  napopub.MouseDown = [this, sink] { sink(napopub, 60, 1590); };
  napo50.MouseUp = [this, sink] { sink(napo50, 40, 370); };
  napotel.MouseUp = [this, sink] { sink(napotel, 40, 970); };
  napopub.MouseUp = [this, sink] { sink(napopub, 40, 1570); };

  nvhrpic.MouseMove = [this, take] { take(nvhrpic, onh2); };
  kon.MouseMove = [this, take] { take(kon, okon2); };
  nvhrpic.MouseDown = [this, sink] { sink(nvhrpic, 130, 6970); };
  kon.MouseDown = [this, sink] { sink(kon, 1690, 6970); };
  nvhrpic.MouseUp = [this, sink] { sink(nvhrpic, 120, 6960); };
  kon.MouseUp = [this, sink] { sink(kon, 1680, 6960); };

  MouseMove = [this, take] {
    for (Control* button : {&napo50, &napotel, &napopub, &a, &b, &c, &d}) take(*button, onic);
    take(nvhrpic, onh);
    take(kon, okon);
    aa.Top = 6000;
    bb.Top = 6010;
    cc.Top = 6440;
    dd.Top = 6440;
  };

  log.Click = [this] { log.Visible = false; };
}

}  // namespace zk
