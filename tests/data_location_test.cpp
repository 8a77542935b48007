// Where the game finds its data/ folder: beside the programs (the build
// folder, a portable copy) or in the installed tree's share folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/data_location.h"
#include "tests/temp_folder.h"

namespace zk {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::writeBytes;

struct DataCase {
  const char* name;
  std::vector<const char*> folders;  // made under the test's root; the programs lie in games/
  std::vector<const char*> files;
  const char* expected;  // the data home, relative to the root
};

const DataCase kDataCases[] = {
    {"beside_the_programs", {"games/data"}, {}, "games"},
    {"beside_in_other_letter_case", {"games/Data"}, {}, "games"},
    {"installed_tree", {"games", "share/games/tarvo/data"}, {}, "share/games/tarvo"},
    {"beside_wins_over_installed", {"games/data", "share/games/tarvo/data"}, {}, "games"},
    {"a_file_named_data_is_no_folder", {"games", "share/games/tarvo/data"}, {"games/data"}, "share/games/tarvo"},
    {"installed_folder_without_data", {"games", "share/games/tarvo"}, {}, "games"},
    {"nothing_anywhere", {"games"}, {}, "games"},
};

void PrintTo(const DataCase& c, std::ostream* os) { *os << c.name; }

class FindDataHome : public ::testing::TestWithParam<DataCase> {};

TEST_P(FindDataHome, FollowsTheLayout) {
  const DataCase& c = GetParam();
  TempFolder root;
  for (const char* folder : c.folders) fs::create_directories(root.path() / folder);
  for (const char* file : c.files) writeBytes((root.path() / file).string(), "");
  EXPECT_EQ(findDataHome(root.path() / "games"), root.path() / c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindDataHome, ::testing::ValuesIn(kDataCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zk
