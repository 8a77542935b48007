// The life of one game: New game, the answers, the clock, winning and losing.
#include "game/captions.h"
#include "game/hra_form.h"
#include "game/hudba.h"
#include "game/layout.h"
#include "platform/toolkit/art_pack.h"

namespace zk {

namespace {
constexpr const char* kLost = "Prohrál jsi ...";
constexpr const char* kRight = "Dobře ...";
}  // namespace

void HraForm::nvhrpic_Click() {
  hudba().otazky1();
  services_.sound.PlayWave("data\\potlesk.wav", true);
  startMusic("data\\hudba.mp3");
  for (Control* image : {&a, &b, &c, &d}) image->Enabled = true;
  castimer.Enabled = true;
  cas.Caption = "59";
  cas2.Caption = "59";
  cas.Visible = true;
  cas2.Visible = true;
  nvhrpic.Enabled = false;
}

void HraForm::answer(Control& label) {
  if (label.Tag.get().empty()) otne();
  if (label.Tag.get() == "ano") {
    setCaptionNumber(otazka, captionNumber(otazka) + 1);
    otvyhra();
  }
}

void HraForm::sendAudiencePanelUp() {
  // The panel is a picture box and lies above the result message and the
  // win plaque: once the game is over nothing else would send it up.
  if (napub.Caption.get() == "1" || nappub.Top > -1700) napub.Caption = "3";
}

void HraForm::otne() { lose(Lifelines::TakenAway); }

void HraForm::castimer_Timer() {
  setCaptionNumber(cas2, captionNumber(cas2) - 1);
  setCaptionNumber(cas, captionNumber(cas) - 1);
  if (captionNumber(cas) < 1) lose(Lifelines::Kept);
}

void HraForm::lose(Lifelines lifelines) {
  services_.sound.PlayWave("Data\\spatne.wav", true);
  sendAudiencePanelUp();
  kontrola.Visible = true;
  kontrola.Caption = kLost;
  otazef.Caption = "1";
  for (Control* image : {&a, &b, &c, &d}) image->Enabled = false;
  if (lifelines == Lifelines::TakenAway)
    for (Control* lifeline : {&napo50, &napotel, &napopub}) lifeline->Enabled = false;
  // A lost game is over: the clock stops with it instead of running out later
  // and sounding the loss a second time.
  castimer.Enabled = false;
  showRightAnswer();
}

void HraForm::showRightAnswer() {
  // Over the right answer's own plate in the background picture.
  const Control* const marks[] = {&aa, &bb, &cc, &dd};
  static constexpr const char* kArt[] = {"spravna_a", "spravna_b", "spravna_c", "spravna_d"};
  for (std::size_t i = 0; i < 4; ++i) {
    if (marks[i]->Tag.get() != "ano") continue;
    const layout::Box plate = layout::plateOf(layout::kAnswers[i]);
    spravna.Picture = artPicture(kArt[i]);
    spravna.Left = plate.left;
    spravna.Top = plate.top;
    spravna.Visible = true;
  }
}

void HraForm::otvyhra() {
  cas.Caption = "59";
  cas2.Caption = "59";
  services_.sound.PlayWave("Data\\dobre.wav", true);
  kontrola.Caption = kRight;
  kontrola.Visible = true;
  otazef.Caption = "1";
  for (Control* image : {&a, &b, &c, &d}) image->Enabled = true;
  startMusic("data\\hudba.mp3");

  const int reached = captionNumber(otazka);
  if (reached >= 2 && reached <= 16) {
    Control& left = *rungs[std::size_t(reached - 1)];
    left.BackStyle = 0;
    // Milestones passed fade to the colour of the plain rungs.
    if (reached == 6 || reached == 11) left.ForeColor = colour::lightBlue;
    if (reached <= 15) {
      Control& rung = *rungs[std::size_t(reached)];
      rung.BackStyle = 1;
      rung.BackColor = colour::brightBlue;
      rung.ForeColor = colour::deepBlue;
    }
    if (reached == 6 || reached == 11) services_.sound.PlayWave("data\\potlesk.wav", true);
    if (reached == 16) {
      startMusic("data\\uvod.mp3");
      services_.sound.PlayWave("data\\potlesk.wav", false);
    }
  }

  if (reached >= 2 && reached <= 15) hudba().otazky(reached);
  if (reached == 16) {
    sendAudiencePanelUp();
    vyhra.Visible = true;
    vyhra2.Caption = "1";
    // The game is won and over: nothing more to answer, no lifeline to use,
    // and no clock left to run out under the win picture.
    for (Control* image : {&a, &b, &c, &d}) image->Enabled = false;
    for (Control* lifeline : {&napo50, &napotel, &napopub}) lifeline->Enabled = false;
    castimer.Enabled = false;
  }
}

}  // namespace zk
