/*
 * Reads a tab-separated question table into a Bank, level by level. parseBank splits the text into
 * lines and skips blank and '#' lines. readRow checks each remaining row's eight fields and turns
 * them into a Question. parseBank then rejects repeated numbers within a level, demands each
 * level's exact size, and sorts every level by number. Every problem becomes a BankError that
 * names the file and line.
 */
#include "questions/bank.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace zk {

namespace {

constexpr std::size_t kFieldCount = 8;  // level, number, question, A, B, C, D, letter

std::string located(std::string_view fileName, int line, const std::string& problem) {
  std::string where(fileName);
  if (line > 0) where += ":" + std::to_string(line);
  return where + ": " + problem;
}

// Only spaces are stripped, since tabs separate the fields and are gone by now.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// A row with k tabs gives k + 1 fields, so a trailing tab adds an empty field that the count check
// then catches.
std::vector<std::string_view> splitAtTabs(std::string_view row) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t tab = row.find('\t');
    fields.push_back(trimmed(row.substr(0, tab)));
    if (tab == std::string_view::npos) return fields;
    row.remove_prefix(tab + 1);
  }
}

// A number written in plain digits; anything else (signs, letters, nothing) is no number.
std::optional<int> plainNumber(std::string_view s) {
  // The digit check is needed because from_chars accepts a leading minus. A digit string too long
  // for int fails through ec being result_out_of_range.
  if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::string quoted(std::string_view s) { return "„" + std::string(s) + "“"; }

// Turns one table row into a question, or throws naming what is wrong with it.
Question readRow(std::string_view row, int line, std::string_view fileName) {
  auto fail = [&](const std::string& problem) { return BankError(fileName, line, problem); };
  const auto fields = splitAtTabs(row);
  if (fields.size() < kFieldCount)
    throw fail("chybí pole: řádek má " + std::to_string(fields.size()) + " polí, má mít 8");
  if (fields.size() > kFieldCount)
    throw fail("přebývá pole: řádek má " + std::to_string(fields.size()) + " polí, má mít 8");

  Question q;
  q.line = line;
  const auto level = plainNumber(fields[0]);
  if (!level || *level < 1 || *level > kLevelCount)
    throw fail("špatná úroveň " + quoted(fields[0]) + ", má být 1 až 15");
  q.level = *level;

  // Safe to index, because level was checked to lie in 1..kLevelCount above.
  const int size = kLevelSizes[q.level];
  const auto number = plainNumber(fields[1]);
  if (!number) throw fail("špatné číslo otázky " + quoted(fields[1]));
  if (*number < 1 || *number > size)
    throw fail("číslo " + std::to_string(*number) + " je mimo 1 až " + std::to_string(size) + " úrovně " +
               std::to_string(q.level));
  q.number = *number;

  if (fields[2].empty()) throw fail("prázdná otázka");
  q.text = fields[2];
  for (int i = 0; i < 4; ++i) {
    if (fields[3 + i].empty()) throw fail(std::string("prázdná odpověď ") + char('A' + i));
    q.answers[i] = fields[3 + i];
  }

  const std::string_view letter = fields[7];
  // Exactly one capital letter: "a", "AB" and "" are all refused.
  if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'D')
    throw fail("správné písmeno musí být A až D, ne " + quoted(letter));
  q.correct = letter[0];
  return q;
}

}  // namespace

// The line is kept on its own as well, besides being part of the message.
BankError::BankError(std::string_view fileName, int line, const std::string& problem)
    : std::runtime_error(located(fileName, line, problem)), line(line) {}

// Index 0 of levels_ is unused; numbers outside 1..kLevelCount throw instead.
const std::vector<Question>& Bank::level(int n) const {
  if (n < 1 || n > kLevelCount) throw std::out_of_range("úroveň " + std::to_string(n) + " neexistuje");
  return levels_[n];
}

Bank parseBank(std::string_view text, std::string_view fileName) {
  // The mark is removed only at the very start of the text.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark some editors add

  std::array<std::vector<Question>, kLevelCount + 1> levels;
  int line = 0;
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    std::string_view row = text.substr(0, newline);
    // When no newline is left, the rest of the text is consumed, so the loop ends.
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    // Every physical line counts, skipped ones included, so messages give the line an editor
    // shows.
    ++line;
    // Accepts CRLF line ends.
    if (row.ends_with('\r')) row.remove_suffix(1);
    if (row.empty() || row.front() == '#') continue;

    Question q = readRow(row, line, fileName);
    auto& level = levels[q.level];
    // A linear search is enough: one level never holds more than its few questions.
    const auto twin = std::find_if(level.begin(), level.end(), [&](const Question& o) { return o.number == q.number; });
    if (twin != level.end())
      throw BankError(fileName, line,
                      "číslo " + std::to_string(q.number) + " úrovně " + std::to_string(q.level) + " už je na řádku " +
                          std::to_string(twin->line));
    level.push_back(std::move(q));
  }

  // Every number is unique and within 1..K by now, so a full count means exactly 1..K.
  for (int n = 1; n <= kLevelCount; ++n) {
    auto& level = levels[n];
    // Checked only after all rows are read, so a duplicate or a malformed row is reported before
    // any missing count.
    if (static_cast<int>(level.size()) != kLevelSizes[n])
      throw BankError(fileName, level.empty() ? 0 : level.back().line,
                      "úroveň " + std::to_string(n) + " má " + std::to_string(level.size()) + " otázek, má mít " +
                          std::to_string(kLevelSizes[n]));
    // After sorting, level(n)[i] is question number i + 1.
    std::sort(level.begin(), level.end(), [](const Question& a, const Question& b) { return a.number < b.number; });
  }
  return Bank(std::move(levels));
}

}  // namespace zk
