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

#include "game/colours.h"
#include "platform/settings_location.h"
#include "platform/sound.h"
#include "platform/toolkit/form.h"
#include "questions/random_source.h"

namespace zk {

class Hudba;
class Desktop;

// The window's fonts.
namespace fonts {
Font f1();  // the window's default: sans serif 8.25 pt
Font f2();  // 8.25 pt bold
Font f3();  // 8.25 pt bold italic
Font f4();  // 9.75 pt bold
Font f5();  // 17.25 pt bold
Font f6();  // Arial 20.25 pt bold
}  // namespace fonts

// What the window needs from outside: sound, chance, the date and time, the
// desktop, and where its settings lie.
struct HraServices {
  Sound& sound;
  RandomSource& random;
  // The current date and time as the user's locale writes them.
  std::function<std::string()> dateTimeText;
  Desktop* desktop = nullptr;  // key lock, full screen, display mode, the program's end; none in most tests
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

  // The window's controls by role. Their stacking order (first on top) is
  // fixed in hra_form.cpp, not by the order of these declarations. Captions
  // and tags are text; every state value is compared as a whole word.

  // Pictures the player sees.
  Control& nappub;     // audience panel, a picture box: rests above the window, slides down with the poll
  Control& penizebar;  // prize ladder, a picture box: slides down into the upper right corner at start
  Control& log;        // round title emblem: slides in at the lower right; a click hides it for good
  Control& log2;       // title banner: slides in from the left along the top edge
  Control& lognap;     // lifeline panel with the three unlit ovals: slides in from the left
  Control& vyhra;      // win picture: shown and grown from its top-left corner on the win
  Control& vizit;      // the strip of small lettering in the bottom row
  Control& spravna;    // the right answer's plate, lit in its own colours after a loss

  // Buttons: images that take clicks. Under the pointer they light up (the
  // two lettering buttons darken); held down, they sink.
  Control& nvhrpic;  // NOVÁ HRA, New game: deals the first question; works once
  Control& kon;      // KONEC, End: plays its sound to the end, then closes the window
  Control& napo50;   // lifeline 50:50, over its oval: blanks two wrong answers
  Control& napotel;  // lifeline phone a friend: opens the phone bubble
  Control& napopub;  // lifeline ask the audience: brings the poll down
  Control& a;        // answer plates A to D; no picture at rest, so the plate
  Control& b;        //   of the background shows; lit by copying oa..od in
  Control& c;
  Control& d;

  // Texts of a question: the question on its bar and the four answers on
  // their plates. The answers' Tags are the answer marks: "ano" on the
  // correct one, empty on the others; they are the only record of which is right.
  Control& otaz;
  Control& aa;
  Control& bb;
  Control& cc;
  Control& dd;

  // Other texts the player sees.
  Control& cas;       // seconds left, on the clock dial; hidden until New game
  Control& cas2;      // the same number, pale, a little right and lower: the digits' rim
  Control& kontrola;  // the result message, "Prohrál jsi ..." or "Dobře ...": shrinks away
  Control& telefon;   // the phone bubble with the friend's words; its Tag drives it:
                      //   "zvet" grows, "zmen" shrinks and clears it, empty rests
  Control& datcas;    // the date and time at the top, left of the ladder; rewritten on every tick

  // Timers.
  Control& ovld;      // the ticker: every animation, ticking from load to close
  Control& castimer;  // the game clock: one second per tick, from New game on

  // Hidden state labels: their captions hold the counters and flags of a game.
  Control& otazka;  // question in play, "1" to "15"; "16" once the fifteenth was right
  Control& hrat;    // "ano": music is on (from the settings file); empty: off
  Control& ko;      // "ano" while the emblem slides in, empty once it is there
  Control& ko2;     // "ano" while the prize ladder slides down, "0" once it is there
  Control& ko3;     // "ano" while the title banner slides in, "0" once it is there
  Control& ko4;     // "ano" while the lifeline panel slides in, after the banner; empty before and after

  // Ticker triggers: hidden labels whose caption starts an animation; the
  // ticker carries it out and writes the rest value back. (The phone
  // bubble's trigger is the Tag of telefon.)
  Control& otazef;  // "1": the result message shrinks away; "0": at rest
  Control& napub;   // "1": the audience panel slides down; "3": it slides up; "0": at rest
  Control& vyhra2;  // "1": the win picture grows; "0": at rest

  // Picture sources: never shown, never clicked; their pictures are copied
  // into the buttons to light them, darken them or empty them again.
  Control& oa;  // answer plates A to D, lit
  Control& ob;
  Control& oc;
  Control& od;
  Control& o50;  // the lifeline ovals, lit
  Control& otel;
  Control& opub;
  Control& onic;   // no picture: copying it empties a plate or an oval again
  Control& onh;    // NOVÁ HRA bright, as at rest
  Control& onh2;   // NOVÁ HRA darker: the button under the pointer
  Control& okon;   // KONEC bright, as at rest
  Control& okon2;  // KONEC darker: the button under the pointer

  // Inside the audience panel nappub: the poll.
  Control& sloupa;  // the bars of A to D, hanging from the same top; their
  Control& sloupb;  //   heights are the poll. A's bar shows the top of its
  Control& sloupc;  //   picture unscaled, the others squeeze the whole picture
  Control& sloupd;
  Control& sl1;  // the percentages of A to D, at the foot of their bars
  Control& sl2;
  Control& sl3;
  Control& sl4;
  std::array<Control*, 4> sl;  // the letters A to D left of the bars' feet; never change
  // Inside the prize ladder penizebar: rung N is rungs[N], b1 to b15; the
  // current question's rung is highlighted bright blue.
  std::array<Control*, 16> rungs{};

  // The question bank and the music player, made on their first use.
  Hudba& hudba();
  // With music on (hrat "ano"), plays the file from its beginning in place
  // of whatever music played; with music off, nothing.
  void startMusic(const char* file);
  bool hudbaCreated() const { return hudba_ != nullptr; }

  // Game flow.
  void nvhrpic_Click();
  void answer(Control& label);
  void otne();
  void otvyhra();
  // What a lost game takes away: a wrong answer takes the lifelines with
  // the answers, while the clock running out leaves them as they were.
  enum class Lifelines { TakenAway, Kept };
  void lose(Lifelines lifelines);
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
