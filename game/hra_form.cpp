#include "game/hra_form.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/hudba.h"
#include "game/layout.h"
#include "platform/toolkit/art_pack.h"

namespace zk {

namespace fonts {
Font f1() { return {"MS Sans Serif", 8.25, false, false, 238}; }
Font f2() { return {"MS Sans Serif", 8.25, true, false, 238}; }
Font f3() { return {"MS Sans Serif", 8.25, true, true, 238}; }
Font f4() { return {"MS Sans Serif", 9.75, true, false, 238}; }
Font f5() { return {"MS Sans Serif", 17.25, true, false, 238}; }
Font f6() { return {"Arial", 20.25, true, false, 0}; }
}  // namespace fonts

namespace {

// An image with its picture, as laid out in the window.
void image(Control& c, int left, int top, int width, int height, const char* art) {
  c.place(left, top, width, height);
  if (art) c.Picture.init(artPicture(art));
}
void image(Control& c, const layout::Box& box, const char* art) {
  image(c, box.left, box.top, box.width, box.height, art);
}

// A transparent label of the game's own look.
void label(Control& c, int left, int top, int width, int height, Color fore, int alignment, Font font,
           std::string caption = {}) {
  c.place(left, top, width, height);
  c.ForeColor.init(fore);
  c.BackStyle.init(0);
  c.Alignment.init(alignment);
  c.Font.init(std::move(font));
  c.Caption.init(std::move(caption));
}

// A hidden state label: its caption is a field of the game's state.
void stateLabel(Control& c, int left, int top, int width, std::string caption, bool visible = false) {
  c.place(left, top, width, 195);
  c.Font.init(fonts::f1());
  c.AutoSize.init(true);
  c.Caption.init(std::move(caption));
  c.Visible.init(visible);
}

// A picture source: never shown, never takes input.
void source(Control& c, int left, int top, int width, int height, const char* art) {
  image(c, left, top, width, height, art);
  c.Visible.init(false);
  c.Enabled.init(false);
}

// The window's controls in stacking order, the first on top: each lies above
// those after it. The header declares them by role instead.
struct Stacked {
  const char* name;
  Kind kind;
};
constexpr Stacked kWindowStack[] = {
    {"nappub", Kind::PictureBox}, {"penizebar", Kind::PictureBox},
    {"ovld", Kind::Timer},        {"castimer", Kind::Timer},
    {"hrat", Kind::Label},        {"vizit", Kind::Image},
    {"vyhra2", Kind::Label},      {"vyhra", Kind::Image},
    {"telefon", Kind::Label},     {"napub", Kind::Label},
    {"otazef", Kind::Label},      {"kontrola", Kind::Label},
    {"otazka", Kind::Label},      {"dd", Kind::Label},
    {"cc", Kind::Label},          {"bb", Kind::Label},
    {"aa", Kind::Label},          {"otaz", Kind::Label},
    {"datcas", Kind::Label},      {"okon", Kind::Image},
    {"okon2", Kind::Image},       {"onh", Kind::Image},
    {"onh2", Kind::Image},        {"kon", Kind::Image},
    {"nvhrpic", Kind::Image},     {"napopub", Kind::Image},
    {"napotel", Kind::Image},     {"napo50", Kind::Image},
    {"ko4", Kind::Label},         {"ko3", Kind::Label},
    {"lognap", Kind::Image},      {"log2", Kind::Image},
    {"ko2", Kind::Label},         {"ko", Kind::Label},
    {"log", Kind::Image},         {"cas", Kind::Label},
    {"od", Kind::Image},          {"oc", Kind::Image},
    {"ob", Kind::Image},          {"oa", Kind::Image},
    {"spravna", Kind::Image},     {"d", Kind::Image},
    {"c", Kind::Image},           {"b", Kind::Image},
    {"a", Kind::Image},           {"cas2", Kind::Label},
    {"opub", Kind::Image},        {"otel", Kind::Image},
    {"onic", Kind::Image},        {"o50", Kind::Image},
};
// Inside the audience panel, also first on top; sl(0) to sl(3) are the
// letters A to D.
constexpr Stacked kAudiencePanelStack[] = {
    {"sl4", Kind::Label},    {"sl3", Kind::Label},    {"sl2", Kind::Label},    {"sl1", Kind::Label},
    {"sl(3)", Kind::Label},  {"sl(2)", Kind::Label},  {"sl(1)", Kind::Label},  {"sl(0)", Kind::Label},
    {"sloupd", Kind::Image}, {"sloupc", Kind::Image}, {"sloupb", Kind::Image}, {"sloupa", Kind::Image},
};

// Adds every control in stacking order, so that the references can then be
// bound by name in whatever order the header declares them.
Form& stackControls(Form& form) {
  for (const Stacked& s : kWindowStack) form.add(s.name, s.kind);
  Control& panel = *form.find("nappub");
  for (const Stacked& s : kAudiencePanelStack) form.addChild(panel, s.name, s.kind);
  return form;
}

Control& named(Form& form, std::string_view name) {
  Control* c = form.find(name);
  if (!c) throw std::logic_error("HraForm has no control " + std::string(name));
  return *c;
}

}  // namespace

HraForm::HraForm(HraServices services)
    : Form("HraForm"),
      nappub(named(stackControls(*this), "nappub")),
      penizebar(named(*this, "penizebar")),
      log(named(*this, "log")),
      log2(named(*this, "log2")),
      lognap(named(*this, "lognap")),
      vyhra(named(*this, "vyhra")),
      vizit(named(*this, "vizit")),
      spravna(named(*this, "spravna")),
      nvhrpic(named(*this, "nvhrpic")),
      kon(named(*this, "kon")),
      napo50(named(*this, "napo50")),
      napotel(named(*this, "napotel")),
      napopub(named(*this, "napopub")),
      a(named(*this, "a")),
      b(named(*this, "b")),
      c(named(*this, "c")),
      d(named(*this, "d")),
      otaz(named(*this, "otaz")),
      aa(named(*this, "aa")),
      bb(named(*this, "bb")),
      cc(named(*this, "cc")),
      dd(named(*this, "dd")),
      cas(named(*this, "cas")),
      cas2(named(*this, "cas2")),
      kontrola(named(*this, "kontrola")),
      telefon(named(*this, "telefon")),
      datcas(named(*this, "datcas")),
      ovld(named(*this, "ovld")),
      castimer(named(*this, "castimer")),
      otazka(named(*this, "otazka")),
      hrat(named(*this, "hrat")),
      ko(named(*this, "ko")),
      ko2(named(*this, "ko2")),
      ko3(named(*this, "ko3")),
      ko4(named(*this, "ko4")),
      otazef(named(*this, "otazef")),
      napub(named(*this, "napub")),
      vyhra2(named(*this, "vyhra2")),
      oa(named(*this, "oa")),
      ob(named(*this, "ob")),
      oc(named(*this, "oc")),
      od(named(*this, "od")),
      o50(named(*this, "o50")),
      otel(named(*this, "otel")),
      opub(named(*this, "opub")),
      onic(named(*this, "onic")),
      onh(named(*this, "onh")),
      onh2(named(*this, "onh2")),
      okon(named(*this, "okon")),
      okon2(named(*this, "okon2")),
      sloupa(named(*this, "sloupa")),
      sloupb(named(*this, "sloupb")),
      sloupc(named(*this, "sloupc")),
      sloupd(named(*this, "sloupd")),
      sl1(named(*this, "sl1")),
      sl2(named(*this, "sl2")),
      sl3(named(*this, "sl3")),
      sl4(named(*this, "sl4")),
      sl{&named(*this, "sl(0)"), &named(*this, "sl(1)"), &named(*this, "sl(2)"), &named(*this, "sl(3)")},
      services_(std::move(services)) {
  Caption = "Zlatoklas III";
  Width = layout::kWindowWidth;
  Height = layout::kWindowHeight;
  BackColor = colour::navy;
  Picture = artPicture("pozadi");
  Icon = artPicture("ikona");
  MouseIcon = std::make_shared<PointerShape>(
      PointerShape{artPicture("sipka"), layout::kArrowTip.left, layout::kArrowTip.top});
  auto hand = std::make_shared<const PointerShape>(
      PointerShape{artPicture("ruka"), layout::kFingerTip.left, layout::kFingerTip.top});

  // Answer area: the images carry no picture, so the unlit plates of the
  // background show through until the pointer lights them.
  Control* const answerImages[] = {&a, &b, &c, &d};
  Control* const answerTexts[] = {&aa, &bb, &cc, &dd};
  for (std::size_t i = 0; i < 4; ++i) {
    const layout::Answer& place = layout::kAnswers[i];
    image(*answerImages[i], place.image, nullptr);
    answerImages[i]->Enabled.init(false);
    answerImages[i]->MouseIcon.init(hand);
    label(*answerTexts[i], place.text.left, place.text.top, 900, 195, colour::lightBlue, 2, fonts::f1());
    answerTexts[i]->Enabled.init(false);
  }
  label(otaz, 1930, 5460, 5520, 195, colour::lightBlue, 2, fonts::f1());

  // The clock on its dial, with a pale shadow below and right of the digits.
  label(cas, 110, 5820, 570, 480, colour::midBlue, 2, fonts::f6(), "59");
  cas.Visible.init(false);
  label(cas2, 120, 5835, 570, 480, colour::paleBlue, 2, fonts::f6(), "59");
  cas2.Visible.init(false);
  castimer.Interval.init(1000);
  castimer.Enabled.init(false);

  // Messages.
  label(kontrola, 2400, 2520, 3780, 430, colour::midBlue, 2, fonts::f5(), "Prohrál jsi ...");
  kontrola.Visible.init(false);
  label(telefon, 1740, 5160, 15, 195, colour::lightBlue, 2, fonts::f3(), "TELEFEON");
  telefon.Visible.init(false);
  label(datcas, 4920, 0, 2040, 195, colour::lightBlue, 1, fonts::f4());
  datcas.ShrinkToFit.init(true);  // the locale's form may be longer than the Czech one

  // The prize ladder, waiting above the window for the intro.
  const layout::Box& ladder = layout::kLadder.start;
  penizebar.place(ladder.left, ladder.top, ladder.width, ladder.height);
  penizebar.Picture.init(artPicture("penizebar"));
  penizebar.BackColor.init(colour::brightBlue);
  penizebar.AutoSize.init(true);
  struct Rung {
    const char* name;
    const char* caption;
    int width;
    Color fore;
  };
  static constexpr Rung kRungs[] = {
      {"b15", "10 000 000.-", 1300, colour::midBlue},  {"b14", "5 000 000.-", 1200, colour::lightBlue},
      {"b13", "2 500 000.-", 1200, colour::lightBlue}, {"b12", "1 250 000.-", 1200, colour::lightBlue},
      {"b11", "640 000.-", 1000, colour::lightBlue},   {"b10", "320 000.-", 1000, colour::midBlue},
      {"b9", "160 000.-", 1000, colour::lightBlue},    {"b8", "80 000.-", 1000, colour::lightBlue},
      {"b7", "40 000.-", 1000, colour::lightBlue},     {"b6", "20 000.-", 1000, colour::lightBlue},
      {"b5", "10 000.-", 1000, colour::midBlue},       {"b4", "5 000.-", 1000, colour::lightBlue},
      {"b3", "3 000.-", 1000, colour::lightBlue},      {"b2", "2 000.-", 1000, colour::lightBlue},
      {"b1", "1 000.-", 1000, colour::deepBlue},
  };
  for (int i = 0; i < 15; ++i) {
    const Rung& r = kRungs[i];
    Control& rung = addChild(penizebar, r.name, Kind::Label);
    const layout::Place& at = layout::kRungs[14 - i];
    label(rung, at.left, at.top, r.width, 195, r.fore, 0, fonts::f2(), r.caption);
    rungs[std::size_t(15 - i)] = &rung;
  }
  rungs[1]->BackStyle.init(1);
  rungs[1]->BackColor.init(colour::brightBlue);

  // Lifelines: the buttons lie over the unlit ovals of the panel once it has slid in.
  image(napo50, layout::kLifelineButtons[0], nullptr);
  image(napotel, layout::kLifelineButtons[1], nullptr);
  image(napopub, layout::kLifelineButtons[2], nullptr);
  for (Control* button : {&napo50, &napotel, &napopub}) button->Enabled.init(false);
  image(lognap, layout::kLifelineColumn.start, "lognap");

  // The audience panel, hidden above the window.
  nappub.place(2880, -1700, 2775, 1455);
  nappub.Picture.init(artPicture("nappub"));
  nappub.AutoSize.init(true);
  nappub.Visible.init(false);
  image(sloupa, 360, 210, 300, 1000, "sloup");
  image(sloupb, 930, 210, 300, 1000, "sloup");
  image(sloupc, 1520, 210, 300, 1000, "sloup");
  image(sloupd, 2100, 210, 300, 1000, "sloup");
  for (Control* bar : {&sloupb, &sloupc, &sloupd}) bar->Stretch.init(true);
  static constexpr int kLetterLeft[] = {200, 740, 1300, 1890};
  static constexpr const char* kLetters[] = {"A", "B", "C", "D"};
  for (int i = 0; i < 4; ++i) {
    label(*sl[std::size_t(i)], kLetterLeft[i], 1050, i == 3 ? 150 : 135, 195, colour::lightBlue, 0, fonts::f2(),
          kLetters[i]);
    sl[std::size_t(i)]->AutoSize.init(true);
  }
  int percentLeft[] = {360, 930, 1510, 2100};
  Control* percents[] = {&sl1, &sl2, &sl3, &sl4};
  for (int i = 0; i < 4; ++i) {
    label(*percents[i], percentLeft[i], 1050, 270, 195, colour::white, 2, fonts::f1(), "100");
    percents[i]->AutoSize.init(true);
  }

  // Intro pieces, buttons and other pictures.
  image(log, layout::kEmblem.start, "log");
  image(log2, layout::kBanner.start, "log2");
  image(nvhrpic, layout::kNewGame, "onh");
  image(kon, layout::kEnd, "okon");
  image(vyhra, layout::kPlaque.start, "vyhra");
  vyhra.Stretch.init(true);
  vyhra.Visible.init(false);
  image(vizit, layout::kCaption, "vizit");
  ovld.Interval.init(1);
  // Shown after a loss over the right answer's plate; it never takes input,
  // so the pointer finds the answer image beneath as before.
  image(spravna, 0, 0, 1530, 315, nullptr);
  spravna.Visible.init(false);
  spravna.Enabled.init(false);

  // The picture sources.
  source(oa, 1200, 840, 1530, 315, "oa");
  source(ob, 1200, 840, 1530, 315, "ob");
  source(oc, 1200, 840, 1530, 315, "oc");
  source(od, 1200, 840, 1530, 315, "od");
  source(o50, 1200, 360, 1035, 435, "o50");
  source(otel, 1200, 360, 1035, 435, "otel");
  source(opub, 1200, 360, 1035, 435, "opub");
  source(onic, 1200, 360, 1035, 435, nullptr);
  source(onh, 1200, 1200, 1005, 180, "onh");
  source(onh2, 1200, 1200, 1005, 180, "onh2");
  source(okon, 1200, 1200, 675, 180, "okon");
  source(okon2, 1200, 1200, 675, 180, "okon2");

  // The hidden state of a game.
  stateLabel(otazka, 1200, 7320, 90, "1");
  stateLabel(otazef, 1320, 7320, 90, "0");
  stateLabel(napub, 1440, 7320, 90, "0");
  stateLabel(vyhra2, 1560, 7320, 90, "0");
  stateLabel(ko, 120, 7320, 270, "ano");
  stateLabel(ko2, 360, 7320, 270, "ano");
  stateLabel(ko3, 600, 7320, 270, "ano");
  stateLabel(ko4, 840, 7320, 45, "");
  stateLabel(hrat, 2640, 8000, 45, "", true);

  bindHandlers();
  bindPointerFeedback();
}

HraForm::~HraForm() = default;

Hudba& HraForm::hudba() {
  if (!hudba_) hudba_ = std::make_unique<Hudba>(*this);
  return *hudba_;
}

void HraForm::startMusic(const char* file) {
  if (hrat.Caption.get() != "ano") return;
  hudba().player.FileName = file;
  hudba().player.Play();
}

void HraForm::bindHandlers() {
  nvhrpic.Click = [this] { nvhrpic_Click(); };
  a.Click = [this] { answer(aa); };
  b.Click = [this] { answer(bb); };
  c.Click = [this] { answer(cc); };
  d.Click = [this] { answer(dd); };
  castimer.Timer = [this] { castimer_Timer(); };
  ovld.Timer = [this] { ovld_Timer(); };
  // At rest the only thing a tick could change is the date and time, so the
  // ticker sleeps until that text next turns over; the skipped ticks would
  // have found nothing to do.
  if (services_.untilDateTimeChanges)
    ovld.RestsUntil = [this]() -> std::int64_t {
      if (ovldAnimating()) return 0;
      if (services_.dateTimeText && datcas.Caption.get() != services_.dateTimeText()) return 0;
      return now() + std::max<std::int64_t>(1, services_.untilDateTimeChanges());
    };
  napo50.Click = [this] { napo50_Click(); };
  napopub.Click = [this] { napopub_Click(); };
  napotel.Click = [this] { napotel_Click(); };
  kon.Click = [this] { kon_Click(); };
  // The keyboard plays as the pointer does: the answers, the lifelines in
  // their order on screen, New game and End.
  setShortcut('a', a);
  setShortcut('b', b);
  setShortcut('c', c);
  setShortcut('d', d);
  setShortcut('1', napo50);
  setShortcut('2', napotel);
  setShortcut('3', napopub);
  setShortcut('n', nvhrpic);
  setShortcut(kEscapeKey, kon);
  Activate = [this] { Form_Activate(); };
  Unload = [this] { Form_Unload(); };
}

}  // namespace zk
