// CQuorElementInfo: the perforated sheet's parameter block, line by line.
#include "patterns/rurirudova/quor_element_info.h"

#include <cstdio>
#include <cstring>

#include "platform/number_text.h"

CQuorElementInfo::CQuorElementInfo()
    : infoText_{},
      lineCount_(0),
      fieldNames_(nullptr),
      fieldNameCount_(0),
      block_{},
      writeOffset_(-1),
      oemFlag_(0),
      workArea_{} {}

// Lines are stored back to back, each ended by its NUL, from offset 0: after "[LB100]" (7
// characters) writeOffset_ is 7 and the next line starts at 8.
int CQuorElementInfo::AddLine(const char* line) {
  const auto length = static_cast<int32_t>(std::strlen(line));
  const int32_t at = writeOffset_ + 1;
  // The line and its NUL must fit both texts.
  if (at + length + 1 > static_cast<int32_t>(kInfoBlockBytes)) return kLineRefused;
  // A refused line returns before this copy, leaving offset and counts unchanged, so a later
  // shorter line may still fit.
  std::memcpy(infoText_ + at, line, static_cast<std::size_t>(length) + 1);
  std::memcpy(block_.text + at, line, static_cast<std::size_t>(length) + 1);
  writeOffset_ += length + 1;
  ++lineCount_;
  // The block's count is kept as uint16_t, updated after each accepted line.
  block_.lineCount = static_cast<uint16_t>(lineCount_);
  return 0;
}

int CQuorElementInfo::AddSection(const char* name) {
  char line[kLineBytes];
  std::snprintf(line, sizeof line, "[%s]", name);
  return AddLine(line);
}

int CQuorElementInfo::AddDouble(const char* name, double value) {
  return AddLine(qv::Printf("%s=%f", name, value).c_str());
}

int CQuorElementInfo::AddInt(const char* name, int value) {
  char line[kLineBytes];
  std::snprintf(line, sizeof line, "%s=%i", name, value);
  return AddLine(line);
}
