#pragma once
// The question bank: fifteen levels of rising difficulty, each a fixed number
// of four-answer questions. The questions live in otazky.tsv, which the build
// embeds into the program; parseBank checks every row and names the line of
// anything wrong, so a bad edit stops the game before the window opens.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zk {

inline constexpr int kLevelCount = 15;
// How many questions each level holds (index 0 unused).
inline constexpr std::array<int, 16> kLevelSizes{0, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 8, 5, 5, 5, 4};

struct Question {
  int level = 0;
  int number = 0;  // 1..kLevelSizes[level]
  std::string text;
  std::array<std::string, 4> answers;  // A, B, C, D
  char correct = 'A';                  // 'A'..'D'
  int line = 0;                        // where the row stands in the table
};

// A fault in the table; what() reads "otazky.tsv:12: <what is wrong>".
struct BankError : std::runtime_error {
  BankError(std::string_view fileName, int line, const std::string& problem);
  int line;  // 0 when the fault belongs to no single row
};

class Bank {
 public:
  explicit Bank(std::array<std::vector<Question>, kLevelCount + 1> levels) : levels_(std::move(levels)) {}
  // The questions of level n (1..15), ordered by number; throws std::out_of_range otherwise.
  const std::vector<Question>& level(int n) const;

 private:
  std::array<std::vector<Question>, kLevelCount + 1> levels_;
};

// Reads the table: TAB-separated level, number, question, A, B, C, D, letter.
// Empty lines and lines starting with '#' are comments; CRLF ends are fine.
Bank parseBank(std::string_view text, std::string_view fileName = "otazky.tsv");

// The table built into the program, parsed on first use. A broken table
// prints its error to stderr and ends the program with status 1.
const Bank& builtinBank();

}  // namespace zk
