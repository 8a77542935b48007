// Fuzzing the settings file reader: whatever bytes setup.dat holds, reading
// it must not crash, and what comes back must keep the file's promises: at
// most two fields, each cut at a comma or line end with its blanks trimmed,
// each taken from the head of the file (after a UTF-8 byte order mark), the
// on/off reading of a field agreeing with the number it holds, and the
// settings read only from two fields that are both numbers.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/settings_file.h"

namespace {

void require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "settings fuzz: %s\n", what);
    std::abort();
  }
}

// The file the reader is given: in memory (/dev/shm) where there is one, so
// the fuzzer runs at the speed of the reader rather than of the disk.
const std::string& scratchPath() {
  static const std::string path = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                                  "/zk-settings-fuzz-" + std::to_string(getpid()) + ".dat";
  static const bool removedAtExit = std::atexit([] { std::remove(path.c_str()); }) == 0;
  (void)removedAtExit;
  return path;
}

bool blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  {
    std::FILE* f = std::fopen(scratchPath().c_str(), "wb");
    if (!f) return 0;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  const auto fields = zk::readSettingsFields(scratchPath());
  require(fields.has_value(), "an existing file was reported unreadable");
  require(fields->size() <= 2, "more than two fields");
  const std::string head = bytes.substr(0, 256);
  // A UTF-16 text is read as its characters, so its fields are not the
  // file's bytes; a UTF-8 one's mark is no part of the text.
  const bool utf16 = head.rfind("\xFF\xFE", 0) == 0 || head.rfind("\xFE\xFF", 0) == 0;
  const std::string text = head.rfind("\xEF\xBB\xBF", 0) == 0 ? head.substr(3) : head;
  for (const std::string& field : *fields) {
    require(field.find_first_of(",\r\n") == std::string::npos, "a field holds a comma or a line break");
    require(field.empty() || (!blank(field.front()) && !blank(field.back())), "a field keeps blanks around it");
    require(utf16 || text.find(field) != std::string::npos, "a field that the head of the file does not hold");

    const auto number = zk::settingNumber(field);
    require(zk::settingIsOn(field) == (number == 1), "on/off disagrees with the field's number");
    if (number) {
      const std::size_t digits = field.find_first_not_of("+-");
      require(digits <= 1 && digits < field.size(), "a number with more than one sign or no digits");
      require(field.find_first_not_of("0123456789", digits) == std::string::npos, "a number with other characters");
      require(std::strtol(field.c_str(), nullptr, 10) == *number, "the number read differs from the field");
    }
  }
  // A head with no separators and something in it is one field, the head trimmed.
  if (!utf16 && text.find_first_of(",\r\n") == std::string::npos &&
      text.find_first_not_of(" \t") != std::string::npos) {
    require(fields->size() == 1, "a file without separators gave other than one field");
    const std::size_t from = text.find_first_not_of(" \t"), to = text.find_last_not_of(" \t");
    require((*fields)[0] == text.substr(from, to - from + 1), "the one field is not the trimmed head");
  }
  const auto numbers = zk::readSettingNumbers(scratchPath());
  const bool twoNumbers = fields->size() == 2 && zk::settingNumber((*fields)[0]) && zk::settingNumber((*fields)[1]);
  require(numbers.has_value() == twoNumbers, "settings read from other than two numbers, or two numbers refused");
  return 0;
}
