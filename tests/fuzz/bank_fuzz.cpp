// Fuzzing the question table parser: any text either becomes a bank that
// keeps every promise the dealer relies on, or is refused with a BankError
// naming the line. Any other exception, crash or sanitizer report is a fault.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "questions/bank.h"

namespace {

void require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "bank fuzz: %s\n", what);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const zk::Bank bank = zk::parseBank(text);
    for (int level = 1; level <= zk::kLevelCount; ++level) {
      const auto& questions = bank.level(level);
      require(int(questions.size()) == zk::kLevelSizes[level], "a level with the wrong number of questions");
      for (std::size_t i = 0; i < questions.size(); ++i) {
        const zk::Question& q = questions[i];
        require(q.level == level, "a question filed under another level");
        require(q.number == int(i) + 1, "questions not numbered 1 to K in order");
        require(q.correct >= 'A' && q.correct <= 'D', "a correct letter outside A to D");
        require(!q.text.empty(), "an empty question");
        for (const auto& answer : q.answers) require(!answer.empty(), "an empty answer");
        require(q.text.find_first_of("\t\n") == std::string::npos, "a question holding a tab or line break");
        require(q.line >= 1, "a question without its line");
      }
    }
  } catch (const zk::BankError& e) {
    require(std::string_view(e.what()).starts_with("otazky.tsv"), "an error that does not name the table");
    require(e.line >= 0, "an error with a negative line");
  }
  return 0;
}
