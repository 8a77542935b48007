// The game window's controls: the stacking order the player sees, and every
// named member bound to the control of its own name.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/hra_fixture.h"

namespace zk {
namespace {

using HraWindow = testing::HraFixture;

// Maps each control to its name() in the order given, so comparing the result against a fixed list
// checks order as well as which controls are present; an empty list of controls gives an empty
// list of names.
std::vector<std::string> namesOf(const std::vector<Control*>& controls) {
  std::vector<std::string> names;
  for (const Control* c : controls) names.push_back(c->name());
  return names;
}

// The window's top-level list and the child lists of the two picture boxes are each read first on
// top, so a control moved in any list fails here even if the set of names is unchanged.
TEST_F(HraWindow, ControlsStackInTheOrderTheWindowListsThem) {
  // First on top: the picture boxes over everything, the answer texts over
  // the answer images, the clock over its rim, the lifelines over their panel.
  const std::vector<std::string> window{
      "nappub",  "penizebar", "ovld",   "castimer", "hrat",    "vizit",   "vyhra2",  "vyhra",  "telefon", "napub",
      "otazef",  "kontrola",  "otazka", "dd",       "cc",      "bb",      "aa",      "otaz",   "datcas",  "okon",
      "okon2",   "onh",       "onh2",   "kon",      "nvhrpic", "napopub", "napotel", "napo50", "ko4",     "ko3",
      "lognap",  "log2",      "ko2",    "ko",       "log",     "cas",     "od",      "oc",     "ob",      "oa",
      "spravna", "d",         "c",      "b",        "a",       "cas2",    "opub",    "otel",   "onic",    "o50"};
  // controls() must hold exactly these fifty names in this order, with nothing before, between or
  // after them.
  EXPECT_EQ(namesOf(form.controls()), window);
  // The audience panel's children, also first on top; the names written with brackets are the
  // members of the indexed group form.sl.
  EXPECT_EQ(namesOf(form.nappub.children()),
            (std::vector<std::string>{"sl4", "sl3", "sl2", "sl1", "sl(3)", "sl(2)", "sl(1)", "sl(0)", "sloupd",
                                      "sloupc", "sloupb", "sloupa"}));
  // The ladder's rungs stack from the top prize down: n = 15 gives "b15" as the first child and n
  // = 1 gives "b1" as the last.
  std::vector<std::string> rungs;
  for (int n = 15; n >= 1; --n) rungs.push_back("b" + std::to_string(n));
  EXPECT_EQ(namesOf(form.penizebar.children()), rungs);
}

// Each pair ties a member of the form to the name its control must report, so two members bound to
// one control, or a swapped binding, fail on a name.
TEST_F(HraWindow, EveryMemberIsTheControlOfItsName) {
  // clang-format off
  const std::vector<std::pair<const Control*, std::string>> members{
      {&form.nappub, "nappub"}, {&form.penizebar, "penizebar"}, {&form.log, "log"}, {&form.log2, "log2"},
      {&form.lognap, "lognap"}, {&form.vyhra, "vyhra"}, {&form.vizit, "vizit"}, {&form.spravna, "spravna"},
      {&form.nvhrpic, "nvhrpic"}, {&form.kon, "kon"}, {&form.napo50, "napo50"}, {&form.napotel, "napotel"},
      {&form.napopub, "napopub"}, {&form.a, "a"}, {&form.b, "b"}, {&form.c, "c"}, {&form.d, "d"},
      {&form.otaz, "otaz"}, {&form.aa, "aa"}, {&form.bb, "bb"}, {&form.cc, "cc"}, {&form.dd, "dd"},
      {&form.cas, "cas"}, {&form.cas2, "cas2"}, {&form.kontrola, "kontrola"}, {&form.telefon, "telefon"},
      {&form.datcas, "datcas"}, {&form.ovld, "ovld"}, {&form.castimer, "castimer"}, {&form.otazka, "otazka"},
      {&form.hrat, "hrat"}, {&form.ko, "ko"}, {&form.ko2, "ko2"}, {&form.ko3, "ko3"}, {&form.ko4, "ko4"},
      {&form.otazef, "otazef"}, {&form.napub, "napub"}, {&form.vyhra2, "vyhra2"}, {&form.oa, "oa"}, {&form.ob, "ob"},
      {&form.oc, "oc"}, {&form.od, "od"}, {&form.o50, "o50"}, {&form.otel, "otel"}, {&form.opub, "opub"},
      {&form.onic, "onic"}, {&form.onh, "onh"}, {&form.onh2, "onh2"}, {&form.okon, "okon"}, {&form.okon2, "okon2"},
      {&form.sloupa, "sloupa"}, {&form.sloupb, "sloupb"}, {&form.sloupc, "sloupc"}, {&form.sloupd, "sloupd"},
      {&form.sl1, "sl1"}, {&form.sl2, "sl2"}, {&form.sl3, "sl3"}, {&form.sl4, "sl4"}, {form.sl[0], "sl(0)"},
      {form.sl[1], "sl(1)"}, {form.sl[2], "sl(2)"}, {form.sl[3], "sl(3)"}};
  // clang-format on
  for (const auto& [control, name] : members) EXPECT_EQ(control->name(), name);
  // The letter group is indexed A to D.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(form.sl[std::size_t(i)]->Caption.get(), std::string(1, char('A' + i)));
  // rungs is indexed by rung number from 1 to 15, with index 0 not checked: rungs[5] must be "b5",
  // which is the indexing the ladder tests in the game-flow tests rely on.
  for (int n = 1; n <= 15; ++n) EXPECT_EQ(form.rungs[std::size_t(n)]->name(), "b" + std::to_string(n));
}

}  // namespace
}  // namespace zk
