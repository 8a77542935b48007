// The three lifelines. Each reads the answer marks in the order A, B, C, D,
// acts on the one that is set and is spent by its own click.
#include <array>

#include "game/hra_form.h"

namespace zk {

namespace {

// What the friend says, by correct letter and the die (1 to 6).
// clang-format off
constexpr std::array<std::array<const char*, 6>, 4> kFriend{{
    {"Ahoj!Tak jak se vůbec máš?Myslím, že za A ... Určitě to je za A",
     "Čau tak jak se máš???No ... ehm ... no ... Promiň v tomhle ti nepomůžu ...",
     "Já ti nevím, když tak zkus za A, nejsem jsi jistý.Čau",
     "No v tom ti asi moc ... nepomůžu, ale když tak zkus B",
     "To jsi mě dostal, v tom ti nepomůžu ... promiň Ahoj",
     "Zkus za D"},
    {"Ahoj!Určitě to je za B",
     "Promiň v tomhle ti nepomůžu ...",
     "Zkus za A",
     "Čau tak jak se máš???No ... ehm ... no ... Promiň v tomhle ti nepomůžu ...",
     "No v tom ti asi moc ... nepomůžu, ale když tak zkus C",
     "Zkus za D"},
    {"Ahoj!No počkej to mi něco říká ... Je to za C",
     "Promiň v tomhle ti nepomůžu ...",
     "Zkus za A",
     "Promiň musíš hádat.Good Luck ...",
     "Zkus za c",
     "Cože?To já ti vůbec nevím ... promiň"},
    {"Ahoj!Určitě to je za D",
     "Promiň v tomhle ti nepomůžu ...",
     "To ti teda nevím.Zkus za A jinak ti přeji hodně štěstí ...",
     "Hmmmmmm.Zkus za B, ale když tak promiň (-: ...",
     "Zkus za C",
     "Nejspíš to bude D, ale radši to nedávej.Měj se a hodně štestí"},
}};
// clang-format on

bool marked(const Control& label) { return label.Tag.get() == "ano"; }

void blank(Control& label, Control& image) {
  label.Caption = "";
  image.Enabled = false;
}

}  // namespace

void HraForm::napo50_Click() {
  // Two wrong answers go; with B or C right, A and D go either way.
  if (marked(aa)) {
    blank(bb, b);
    blank(dd, d);
  }
  if (marked(bb)) {
    blank(aa, a);
    blank(dd, d);
  }
  if (marked(cc)) {
    blank(aa, a);
    blank(dd, d);
  }
  if (marked(dd)) {
    blank(cc, c);
    blank(aa, a);
  }
  napo50.Enabled = false;
}

void HraForm::napopub_Click() {
  // The audience always knows: 70 for the right answer, 10 for each other.
  const std::array<Control*, 4> labels{&aa, &bb, &cc, &dd};
  const std::array<Control*, 4> percents{&sl1, &sl2, &sl3, &sl4};
  const std::array<Control*, 4> bars{&sloupa, &sloupb, &sloupc, &sloupd};
  for (std::size_t letter = 0; letter < 4; ++letter) {
    if (!marked(*labels[letter])) continue;
    for (std::size_t i = 0; i < 4; ++i) {
      percents[i]->Caption = i == letter ? "70" : "10";
      bars[i]->Height = i == letter ? 700 : 100;
    }
  }
  nappub.Visible = true;
  napub.Caption = "1";
  napopub.Enabled = false;
}

void HraForm::napotel_Click() {
  telefon.Visible = true;
  telefon.Tag = "zvet";
  const std::array<Control*, 4> labels{&aa, &bb, &cc, &dd};
  for (std::size_t letter = 0; letter < 4; ++letter) {
    if (!marked(*labels[letter])) continue;
    services_.random.reseedFromClock();
    int die = int(6 * services_.random.draw() + 1);
    if (die > 6) die = 6;  // a draw is below 1, but never trust it to index
    telefon.Caption = kFriend[letter][std::size_t(die - 1)];
  }
  napotel.Enabled = false;
}

}  // namespace zk
