/*
 * Turns the arguments into what the player asked for, and builds the Czech help text and the
 * version line that the programs print.
 */
#include "platform/command_line.h"

#ifndef ZK_VERSION
// Without a version from the build, the version line shows a question mark.
#define ZK_VERSION "?"
#endif

namespace zk {

CommandLineAsk readCommandLine(int argc, char** argv, bool takesScale) {
  CommandLineAsk ask = CommandLineAsk::Play;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      ask = CommandLineAsk::Help;
    } else if (arg == "--version") {
      // Help outranks version: with both given, help wins whichever comes first.
      if (ask == CommandLineAsk::Play) ask = CommandLineAsk::Version;
    } else if (takesScale && arg == "--scale") {
      ++i;  // its value; a missing one is the scale reader's to report
    } else if (!(takesScale && arg.rfind("--scale=", 0) == 0)) {
      throw std::invalid_argument("neznámá volba \u201e" + arg + "\u201c");
    }
  }
  return ask;
}

std::string usageText(const std::string& program, bool takesScale) {
  std::string text = "Použití: " + program + (takesScale ? " [--scale N]" : "") + "\n";
  if (takesScale) text += "  --scale N    okno N krát větší než 640 × 480 (1 až 16)\n";
  text +=
      "  -h, --help   vypíše tento návod\n"
      "  --version    vypíše verzi\n";
  return text;
}

std::string versionText(const std::string& program) { return program + " (Zlatoklas III) " ZK_VERSION "\n"; }

}  // namespace zk
