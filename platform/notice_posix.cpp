/*
 * Prints one stderr line: the program's name, then the message.
 */
#include <iostream>

#include "platform/notice.h"

namespace zk {

void tellPlayer(const std::string& program, const std::string& message) {
  std::cerr << program << ": " << message << "\n";
}

}  // namespace zk
