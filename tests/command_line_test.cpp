// The programs' command line, run as a player runs them from a terminal, with
// no display: the help and the version are printed and the program ends
// without opening a window; an unknown option or a bad scale is an error
// with status 2 and the help on stderr.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace {

struct Outcome {
  int status = -1;
  std::string out, err;
};

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

Outcome runProgram(const std::string& program, const std::string& args) {
  const std::string out = ::testing::TempDir() + "zk-cl.out", err = ::testing::TempDir() + "zk-cl.err";
  // No display: a program that tried to start would fail with status 1.
  const std::string command = "cd '" ZK_BINARY_DIR "' && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ./" +
                              program + " " + args + " >'" + out + "' 2>'" + err + "'";
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
}

std::string changelogVersion() {
  std::ifstream in(ZK_SOURCE_DIR "/packaging/linux/changelog");
  std::string head;
  std::getline(in, head);
  std::smatch m;
  return std::regex_search(head, m, std::regex(R"(^tarvo \(([^)]+)\))")) ? m[1].str() : "";
}

struct Case {
  const char* program;
  const char* args;
  int status;
  const char* stdoutHas;  // on stdout
  const char* stderrHas;  // on stderr
};

TEST(CommandLine, HelpVersionAndMistakes) {
  const std::string version = changelogVersion();
  ASSERT_FALSE(version.empty());
  const Case cases[] = {
      {"tarvo", "--help", 0, "Použití: tarvo [--scale N]", ""},
      {"tarvo", "-h", 0, "--scale N", ""},
      {"tarvo", "--scale 2 --help", 0, "Použití: tarvo", ""},
      {"tarvo", "--version", 0, "tarvo (Zlatoklas III) ", ""},
      {"tarvo", "--verze", 2, "", "neznámá volba „--verze“"},
      {"tarvo", "-x", 2, "", "Použití: tarvo"},
      {"tarvo", "soubor", 2, "", "neznámá volba „soubor“"},
      {"tarvo", "--scale 0", 2, "", "Použití: tarvo"},
      {"setup", "--help", 0, "Použití: tarvo-setup\n", ""},
      {"setup", "--version", 0, "tarvo-setup (Zlatoklas III) ", ""},
      {"setup", "--obraz", 2, "", "neznámá volba „--obraz“"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.args);
    const Outcome r = runProgram(c.program, c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.out.find(c.stdoutHas), std::string::npos) << r.out;
    EXPECT_NE(r.err.find(c.stderrHas), std::string::npos) << r.err;
    if (c.status == 0) {
      EXPECT_EQ(r.err, "") << "nothing tried to start";
    }
    if (std::string(c.args) == "--version") {
      EXPECT_NE(r.out.find(version + "\n"), std::string::npos) << r.out;
    }
  }
}

}  // namespace
