// Every notice a player can be shown is Czech: each one the game and the
// settings tool give about their settings and fonts is produced here, as the
// programs produce it, and read for Czech letters and for English words.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "platform/sdl/fonts.h"
#include "platform/settings_location.h"
#include "setup/forma.h"
#include "tests/temp_folder.h"

namespace zk {
namespace {

using testing::TempFolder;
using testing::writeBytes;

// Words that would give an English sentence away.
const std::set<std::string> kEnglishWords = {
    "the",   "is",    "are",  "not",     "no",     "cannot", "missing",  "unreadable", "playing", "showing", "with",
    "holds", "fewer", "than", "install", "folder", "file",   "settings", "font",       "usable",  "set",     "or",
    "and",   "of",    "to",   "in",      "on",     "off",    "music",    "windowed",   "full",    "screen"};

std::string englishWordIn(const std::string& text) {
  std::string word;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
    if (std::isalpha(c)) {
      word += char(std::tolower(c));
      continue;
    }
    // A word with a Czech letter in it (bytes of UTF-8) is no English word.
    const bool czech = c >= 0x80;
    if (!word.empty() && !czech && kEnglishWords.count(word)) return word;
    if (czech) {
      while (i < text.size() && (std::isalpha(static_cast<unsigned char>(text[i])) || (text[i] & 0x80))) ++i;
    }
    word.clear();
  }
  return {};
}

bool hasCzechLetter(const std::string& text) {
  for (const char* letter : {"á", "č", "ď", "é", "ě", "í", "ň", "ó", "ř", "š", "ť", "ú", "ů", "ý", "ž"})
    if (text.find(letter) != std::string::npos) return true;
  return false;
}

struct NoticeCase {
  const char* name;
  // Makes the program say its notice (on stderr, where Linux shows it) in
  // the folder given; returns what it returned instead, if anything.
  std::function<std::string(const TempFolder&)> say;
};

const NoticeCase kNotices[] = {
    {"game_settings_missing",
     [](const TempFolder& t) {
       loadSettings(t.file("setup.dat"));
       return std::string();
     }},
    {"game_settings_short",
     [](const TempFolder& t) {
       writeBytes(t.file("setup.dat"), "1");
       loadSettings(t.file("setup.dat"));
       return std::string();
     }},
    {"game_no_home",
     [](const TempFolder& t) {
       loadSettingsAt(chooseSettingsLocation(t.path(), nullptr, nullptr));
       return std::string();
     }},
    {"tool_settings_short",
     [](const TempFolder& t) {
       writeBytes(t.file("setup.dat"), "0");
       Forma form(FormaServices{chooseSettingsLocation(t.path(), nullptr, nullptr)});
       form.Load();
       return std::string();
     }},
    {"no_font", [](const TempFolder&) { return sdl::fontAdvice(); }},
};

void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.name; }

class PlayerNotice : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(PlayerNotice, IsCzech) {
  TempFolder folder;
  ::testing::internal::CaptureStderr();
  const std::string returned = GetParam().say(folder);
  const std::string said = ::testing::internal::GetCapturedStderr() + returned;
  ASSERT_FALSE(said.empty()) << "no notice at all";
  // What the folder's name adds is not the program's wording.
  std::string words = said;
  for (std::size_t at; (at = words.find(folder.path().string())) != std::string::npos;)
    words.erase(at, folder.path().string().size());
  EXPECT_TRUE(hasCzechLetter(words)) << said;
  EXPECT_EQ(englishWordIn(words), "") << said;
}

INSTANTIATE_TEST_SUITE_P(Notices, PlayerNotice, ::testing::ValuesIn(kNotices),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zk
