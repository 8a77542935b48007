// Playing from the keyboard, through the real window: SDL key events pushed
// into the game's FormWindow (SDL's dummy video driver) must do what the
// pointer does on the control the key stands for, with the same lighting and
// sinking while the key is down, and nothing at all where the control could
// not be used at that moment.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/sdl/fonts.h"
#include "platform/sdl/form_window.h"
#include "tests/hra_fixture.h"

namespace zk::testing {
namespace {

class KeyboardPlay : public StartedGameFixture {
 protected:
  void SetUp() override {
    const char* old = std::getenv("SDL_VIDEODRIVER");
    if (old) oldDriver_ = old;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    ASSERT_TRUE(sdl::fontFileFor(form.otaz.Font)) << "no Liberation Sans or DejaVu Sans installed";
    window_ = std::make_unique<sdl::FormWindow>(form);
    form.setClock([this] { return nowUs; });  // the window's own clock would run on real time
    window_->show();
  }
  void TearDown() override {
    window_.reset();
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (oldDriver_) setenv("SDL_VIDEODRIVER", oldDriver_->c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
  }

  void push(Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE, bool repeat = false) {
    pushOnLayout(type, SDL_GetScancodeFromKey(key), key, mod, repeat);
  }
  // A key as a layout other than the test driver's own reports it: the
  // key's place (scancode) and what the layout writes on it (keycode).
  void pushOnLayout(Uint32 type, SDL_Scancode place, SDL_Keycode key, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event ev{};
    ev.type = type;
    ev.key.windowID = SDL_GetWindowID(window_->window());
    ev.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    ev.key.keysym.sym = key;
    ev.key.keysym.scancode = place;
    ev.key.keysym.mod = mod;
    ev.key.repeat = repeat ? 1 : 0;
    ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
    window_->pump();
  }
  void keyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE) { push(SDL_KEYDOWN, key, mod); }
  void keyRepeat(SDL_Keycode key) { push(SDL_KEYDOWN, key, KMOD_NONE, true); }
  void keyUp(SDL_Keycode key) { push(SDL_KEYUP, key); }

  // Ticks until the intro has brought the lifelines in.
  void finishIntro() { ticks(101); }

  std::unique_ptr<sdl::FormWindow> window_;
  std::optional<std::string> oldDriver_;
};

// One key: the state it is pressed in, what must show while it is held
// down, and what its release must have done.
struct KeyCase {
  const char* name;
  SDL_Keycode key;
  std::function<void(KeyboardPlay&, HraForm&)> prepare;
  std::function<void(HraForm&)> whileDown;
  std::function<void(HraForm&, RecordingSound&)> afterUp;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyTable : public KeyboardPlay, public ::testing::WithParamInterface<KeyCase> {
 public:
  using HraFixture::ticks;
  using StartedGameFixture::startGame;
};

void inGame(KeyboardPlay& t, HraForm&) { static_cast<KeyTable&>(t).startGame('B'); }

const KeyCase kKeys[] = {
    {"A_wrong", SDLK_a, inGame,
     [](HraForm& f) {
       EXPECT_EQ(f.a.Picture.get(), f.oa.Picture.get()) << "lit";
       EXPECT_EQ(f.a.Top, 5940) << "sunk";
     },
     [](HraForm& f, RecordingSound&) {
       EXPECT_EQ(f.a.Top, 5930) << "back up";
       EXPECT_EQ(f.kontrola.Caption.get(), "Prohrál jsi ...");
     }},
    {"B_right", SDLK_b, inGame,
     [](HraForm& f) {
       EXPECT_EQ(f.b.Picture.get(), f.ob.Picture.get());
       EXPECT_EQ(f.b.Top, 5950);
     },
     [](HraForm& f, RecordingSound&) {
       EXPECT_EQ(f.b.Top, 5940);
       EXPECT_EQ(f.otazka.Caption.get(), "2");
     }},
    {"C_wrong", SDLK_c, inGame,
     [](HraForm& f) {
       EXPECT_EQ(f.c.Picture.get(), f.oc.Picture.get());
       EXPECT_EQ(f.c.Top, 6370);
     },
     [](HraForm& f, RecordingSound&) { EXPECT_EQ(f.kontrola.Caption.get(), "Prohrál jsi ..."); }},
    {"D_wrong_with_shift", SDLK_d, inGame,
     [](HraForm& f) {
       EXPECT_EQ(f.d.Picture.get(), f.od.Picture.get());
       EXPECT_EQ(f.d.Top, 6370);
     },
     [](HraForm& f, RecordingSound&) { EXPECT_EQ(f.kontrola.Caption.get(), "Prohrál jsi ..."); }},
    {"1_fifty", SDLK_1, inGame,
     [](HraForm& f) {
       EXPECT_EQ(f.napo50.Picture.get(), f.o50.Picture.get());
       EXPECT_EQ(f.napo50.Left, 60);
       EXPECT_EQ(f.napo50.Top, 390);
     },
     [](HraForm& f, RecordingSound&) {
       EXPECT_EQ(f.napo50.Left, 40);
       EXPECT_FALSE(f.napo50.Enabled) << "used";
       int blank = 0;
       for (const Control* l : {&f.aa, &f.bb, &f.cc, &f.dd}) blank += l->Caption.get().empty();
       EXPECT_EQ(blank, 2);
     }},
    {"2_phone", SDLK_2, inGame,
     [](HraForm& f) {
       EXPECT_EQ(f.napotel.Picture.get(), f.otel.Picture.get());
       EXPECT_EQ(f.napotel.Top, 990);
     },
     [](HraForm& f, RecordingSound&) {
       EXPECT_EQ(f.telefon.Tag.get(), "zvet");
       EXPECT_FALSE(f.napotel.Enabled);
     }},
    {"3_audience_keypad", SDLK_KP_3, inGame,
     [](HraForm& f) {
       EXPECT_EQ(f.napopub.Picture.get(), f.opub.Picture.get());
       EXPECT_EQ(f.napopub.Top, 1590);
     },
     [](HraForm& f, RecordingSound&) {
       EXPECT_EQ(f.napub.Caption.get(), "1");
       EXPECT_FALSE(f.napopub.Enabled);
     }},
    {"N_new_game", SDLK_n, [](KeyboardPlay& t, HraForm&) { static_cast<KeyTable&>(t).ticks(101); },
     [](HraForm& f) {
       EXPECT_EQ(f.nvhrpic.Picture.get(), f.onh2.Picture.get()) << "darker lettering";
       EXPECT_EQ(f.nvhrpic.Left, 130);
       EXPECT_EQ(f.nvhrpic.Top, 6970);
       EXPECT_TRUE(f.nvhrpic.Enabled) << "the click comes with the release";
     },
     [](HraForm& f, RecordingSound&) {
       EXPECT_EQ(f.nvhrpic.Left, 120);
       EXPECT_FALSE(f.nvhrpic.Enabled);
       EXPECT_TRUE(f.castimer.Enabled);
       EXPECT_NE(f.otaz.Caption.get(), "");
     }},
    {"Escape_end", SDLK_ESCAPE, inGame,
     [](HraForm& f) {
       EXPECT_EQ(f.kon.Picture.get(), f.okon2.Picture.get());
       EXPECT_EQ(f.kon.Left, 1690);
       EXPECT_FALSE(f.unloaded());
     },
     [](HraForm& f, RecordingSound& sound) {
       ASSERT_FALSE(sound.calls.empty());
       EXPECT_EQ(sound.calls.back(), "wave sync data/spatne.wav");
       EXPECT_TRUE(f.unloaded());
     }},
};

TEST_P(KeyTable, PressLightsAndSinksReleaseClicks) {
  const KeyCase& k = GetParam();
  k.prepare(*this, form);
  keyDown(k.key, k.key == SDLK_d ? Uint16(KMOD_LSHIFT) : Uint16(KMOD_NONE));
  k.whileDown(form);
  keyRepeat(k.key);  // the key repeating while held changes nothing
  k.whileDown(form);
  keyDown(k.key);  // nor does a second press of it
  k.whileDown(form);
  keyUp(k.key);
  k.afterUp(form, sound);
}

INSTANTIATE_TEST_SUITE_P(EveryKey, KeyTable, ::testing::ValuesIn(kKeys),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Lifelines go by the key's place on the number row, whatever the layout
// writes there (the Czech one: + ě š, digits only with Shift; the French
// one: & é "); answers and New game go by the letter the layout writes, even
// where the layout puts that letter on another key.
struct LayoutKey {
  const char* name;
  SDL_Scancode place;
  SDL_Keycode writes;
  Uint16 mod;
  bool (*done)(const HraForm&);
};

void PrintTo(const LayoutKey& k, std::ostream* os) { *os << k.name; }

bool fiftyUsed(const HraForm& f) { return !f.napo50.Enabled; }
bool phoned(const HraForm& f) { return f.telefon.Tag.get() == "zvet"; }
bool polled(const HraForm& f) { return f.napub.Caption.get() == "1"; }
bool answeredB(const HraForm& f) { return f.otazka.Caption.get() == "2"; }

const LayoutKey kLayoutKeys[] = {
    {"cz_1_plus", SDL_SCANCODE_1, SDLK_PLUS, KMOD_NONE, fiftyUsed},
    {"cz_2_e_caron", SDL_SCANCODE_2, SDL_Keycode(0x11B), KMOD_NONE, phoned},
    {"cz_3_s_caron", SDL_SCANCODE_3, SDL_Keycode(0x161), KMOD_NONE, polled},
    {"cz_shift_3", SDL_SCANCODE_3, SDLK_3, KMOD_LSHIFT, polled},
    {"fr_1_ampersand", SDL_SCANCODE_1, SDLK_AMPERSAND, KMOD_NONE, fiftyUsed},
    {"fr_2_e_acute", SDL_SCANCODE_2, SDL_Keycode(0xE9), KMOD_NONE, phoned},
    {"fr_3_quote", SDL_SCANCODE_3, SDLK_QUOTEDBL, KMOD_NONE, polled},
    {"keypad_2", SDL_SCANCODE_KP_2, SDLK_KP_2, KMOD_NONE, phoned},
    {"dvorak_B_on_the_N_key", SDL_SCANCODE_N, SDLK_b, KMOD_NONE, answeredB},
};

class LayoutTable : public KeyboardPlay, public ::testing::WithParamInterface<LayoutKey> {};

TEST_P(LayoutTable, KeyDoesItsWork) {
  const LayoutKey& k = GetParam();
  startGame('B');
  pushOnLayout(SDL_KEYDOWN, k.place, k.writes, k.mod);
  pushOnLayout(SDL_KEYUP, k.place, k.writes, k.mod);
  EXPECT_TRUE(k.done(form));
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutTable, ::testing::ValuesIn(kLayoutKeys),
                         [](const ::testing::TestParamInfo<LayoutKey>& info) { return std::string(info.param.name); });

// A key lights its button only while it is down: released, the buttons look
// as the pointer's place makes them look: lit under it, dark elsewhere, also
// on the next question and on a lifeline the key just used.
struct LightCase {
  const char* name;
  SDL_Keycode key;
  Pixel (*pointerAt)(const HraForm&);  // nullptr: the pointer is out of the window
};

void PrintTo(const LightCase& c, std::ostream* os) { *os << c.name; }

const LightCase kLightCases[] = {
    {"right_B_pointer_outside", SDLK_b, nullptr},
    {"right_B_pointer_on_D", SDLK_b, [](const HraForm& f) { return centreOf(f.d); }},
    {"wrong_A_pointer_on_the_bare_window", SDLK_a,
     [](const HraForm&) {
       return Pixel{100, 300};
     }},
    {"fifty_pointer_outside", SDLK_1, nullptr},
    {"phone_pointer_on_audience", SDLK_2, [](const HraForm& f) { return centreOf(f.napopub); }},
    {"audience_pointer_on_C", SDLK_3, [](const HraForm& f) { return centreOf(f.c); }},
};

class LightTable : public KeyboardPlay, public ::testing::WithParamInterface<LightCase> {};

TEST_P(LightTable, KeysLightingEndsWithItsPress) {
  const LightCase& k = GetParam();
  startGame('B');
  Control* under = nullptr;
  if (k.pointerAt) {
    const Pixel p = k.pointerAt(form);
    form.pointerMove(p.x, p.y);
    under = form.controlAt(p.x, p.y);
  } else {
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    leave.window.windowID = SDL_GetWindowID(window_->window());
    ASSERT_EQ(SDL_PushEvent(&leave), 1);
    window_->pump();
  }
  keyDown(k.key);
  keyUp(k.key);
  ticks(200);  // the next question, or the loss, has settled
  const std::pair<Control*, Control*> looks[] = {
      {&form.a, &form.oa},       {&form.b, &form.ob},         {&form.c, &form.oc},        {&form.d, &form.od},
      {&form.napo50, &form.o50}, {&form.napotel, &form.otel}, {&form.napopub, &form.opub}};
  for (const auto& [button, lit] : looks) {
    const bool shouldShine = button == under && button->live();
    EXPECT_EQ(button->Picture.get() == lit->Picture.get(), shouldShine) << button->name();
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, LightTable, ::testing::ValuesIn(kLightCases),
                         [](const ::testing::TestParamInfo<LightCase>& info) { return std::string(info.param.name); });

// Disabled is disabled: before the game the answers do nothing, before the
// intro ends the lifelines do nothing, and New game works once.
TEST_F(KeyboardPlay, KeysOfControlsThatTakeNoInputDoNothing) {
  for (SDL_Keycode key : {SDLK_a, SDLK_b, SDLK_c, SDLK_d, SDLK_1, SDLK_2, SDLK_3}) {
    keyDown(key);
    keyUp(key);
  }
  EXPECT_EQ(form.a.Top, 5930);
  EXPECT_EQ(form.napo50.Left, 40);
  EXPECT_EQ(form.a.Picture.get(), nullptr) << "a disabled plate does not light";
  EXPECT_EQ(form.telefon.Tag.get(), "");
  EXPECT_EQ(form.napub.Caption.get(), "0");
  EXPECT_TRUE(form.nvhrpic.Enabled);

  startGame('A');
  const std::string question = form.otaz.Caption.get();
  keyDown(SDLK_n);
  EXPECT_EQ(form.nvhrpic.Left, 120) << "a used New game does not sink";
  keyUp(SDLK_n);
  EXPECT_EQ(form.otaz.Caption.get(), question);

  // Lost: the answers and the lifelines are off, the keys with them.
  click(wrongImage());
  ASSERT_EQ(form.kontrola.Caption.get(), "Prohrál jsi ...");
  const std::string otazka = form.otazka.Caption.get(), phone = form.telefon.Tag.get();
  for (SDL_Keycode key : {SDLK_a, SDLK_b, SDLK_1, SDLK_2, SDLK_3}) {
    keyDown(key);
    keyUp(key);
  }
  EXPECT_EQ(form.otazka.Caption.get(), otazka);
  EXPECT_EQ(form.telefon.Tag.get(), phone) << "no phone call after the loss";
  EXPECT_EQ(form.napub.Caption.get(), "3") << "no audience after the loss";
  for (const Control* l : {&form.aa, &form.bb, &form.cc, &form.dd})
    EXPECT_NE(l->Caption.get(), "") << "no 50:50 after the loss";
}

// Keys with Ctrl or Alt are the desktop's; a key does nothing while the
// pointer holds a button down; a key released over nothing it pressed is ignored.
TEST_F(KeyboardPlay, ModifiedKeysAndKeysWhileThePointerHoldsAButtonDoNothing) {
  startGame('A');
  keyDown(SDLK_a, KMOD_LCTRL);
  keyUp(SDLK_a);
  keyDown(SDLK_a, KMOD_LALT);
  keyUp(SDLK_a);
  EXPECT_EQ(form.otazka.Caption.get(), "1");

  const Pixel on = centreOf(form.b);
  form.pointerMove(on.x, on.y);
  form.pointerDown(on.x, on.y);
  keyDown(SDLK_a);
  EXPECT_EQ(form.a.Top, 5930) << "the pointer holds B";
  keyUp(SDLK_a);
  EXPECT_EQ(form.otazka.Caption.get(), "1");
  form.pointerUp(620, 300);  // released away from B: no click

  keyUp(SDLK_c);  // never pressed
  EXPECT_EQ(form.otazka.Caption.get(), "1");
  EXPECT_EQ(form.kontrola.Visible.get(), false);
}

}  // namespace
}  // namespace zk::testing
