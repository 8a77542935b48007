#pragma once
// Numbers kept in captions are read as numbers, changed, and written back as
// plain decimal text.
#include <cstdlib>
#include <string>

#include "platform/toolkit/control.h"

namespace zk {

// Reads the leading decimal number of a caption; text without one reads as 0.
inline int captionNumber(const Control& c) { return int(std::strtol(c.Caption.get().c_str(), nullptr, 10)); }

inline void setCaptionNumber(Control& c, int n) { c.Caption = std::to_string(n); }

}  // namespace zk
