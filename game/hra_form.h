#pragma once
// The game window: every control the player sees, the hidden labels that hold
// the state of a game, and the handlers that play it. The window owns no game
// variables of its own: captions, tags, positions and Enabled flags are the
// game's whole state.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/settings_location.h"
#include "platform/sound.h"
#include "platform/toolkit/form.h"
#include "questions/random_source.h"

namespace zk {

class Hudba;
class Desktop;

// The colours of the game window.
namespace colour {
constexpr Color navy = 0x00400000;
constexpr Color lightBlue = 0x00DFAB80;
constexpr Color midBlue = 0x00CC6B42;
constexpr Color paleBlue = 0x00E8D5B5;
constexpr Color brightBlue = 0x00EE8E35;
constexpr Color deepBlue = 0x00C03C34;
constexpr Color white = 0x00FFFFFF;
}  // namespace colour

// The window's fonts.
namespace fonts {
Font f1();  // the window's default: sans serif 8.25 pt
Font f2();  // 8.25 pt bold
Font f3();  // 8.25 pt bold italic
Font f4();  // 9.75 pt bold
Font f5();  // 17.25 pt bold
Font f6();  // Arial 20.25 pt bold
}  // namespace fonts

// What the window needs from outside: sound, chance, and the clock's text.
struct HraServices {
  Sound& sound;
  RandomSource& random;
  // The current date and time as the user's locale writes them.
  std::function<std::string()> dateTimeText;
  Desktop* desktop = nullptr;  // display mode, key lock, settings; none in most tests
  // Microseconds until the date and time text may next change. Given, the
  // ticker rests while nothing moves and the program sleeps until then;
  // without it the ticker works on every period.
  std::function<std::int64_t()> untilDateTimeChanges = nullptr;
  // Where setup.dat is read at start: by default "setup.dat" in the current folder.
  SettingsLocation settings = {};
};

class HraForm : public Form {
 public:
  explicit HraForm(HraServices services);
  ~HraForm() override;

  // Picture boxes and their contents.
  Control& nappub;
  Control& penizebar;
  Control& ovld;
  Control& castimer;
  Control& hrat;
  Control& vizit;
  Control& vyhra2;
  Control& vyhra;
  Control& telefon;
  Control& napub;
  Control& otazef;
  Control& kontrola;
  Control& otazka;
  Control& dd;
  Control& cc;
  Control& bb;
  Control& aa;
  Control& otaz;
  Control& datcas;
  Control& okon;
  Control& okon2;
  Control& onh;
  Control& onh2;
  Control& kon;
  Control& nvhrpic;
  Control& napopub;
  Control& napotel;
  Control& napo50;
  Control& ko4;
  Control& ko3;
  Control& lognap;
  Control& log2;
  Control& ko2;
  Control& ko;
  Control& log;
  Control& cas;
  Control& od;
  Control& oc;
  Control& ob;
  Control& oa;
  // The right answer's plate, lit in its own colours after a loss.
  Control& spravna;
  Control& d;
  Control& c;
  Control& b;
  Control& a;
  Control& cas2;
  Control& opub;
  Control& otel;
  Control& onic;
  Control& o50;
  // Inside nappub.
  Control& sl4;
  Control& sl3;
  Control& sl2;
  Control& sl1;
  std::array<Control*, 4> sl;  // the letters A to D under the bars
  Control& sloupd;
  Control& sloupc;
  Control& sloupb;
  Control& sloupa;
  // Inside penizebar: rung N is rungs[N], b1 to b15.
  std::array<Control*, 16> rungs{};

  // Noted display size before full-screen play switched it, "WxH".
  std::string puvrozl;

  // The question window, created on its first use.
  Hudba& hudba();
  bool hudbaCreated() const { return hudba_ != nullptr; }

  // Game flow.
  void nvhrpic_Click();
  void answer(Control& label);
  void otne();
  void otvyhra();
  void showRightAnswer();
  void castimer_Timer();
  // The ticker.
  void ovld_Timer();
  // Some branch of the ticker has work to do: something slides, shrinks or grows.
  bool ovldAnimating() const;
  // Lifelines.
  void napo50_Click();
  void napopub_Click();
  void napotel_Click();
  // Start-up and the End button.
  void Form_Activate();
  void Form_Unload();
  void kon_Click();
  bool DisallowKeys(bool lock);

  HraServices& services() { return services_; }

 private:
  void bindPointerFeedback();
  void bindHandlers();
  // At the end of a game, lost or won: the audience panel goes back up.
  void sendAudiencePanelUp();

  HraServices services_;
  std::unique_ptr<Hudba> hudba_;
};

}  // namespace zk
