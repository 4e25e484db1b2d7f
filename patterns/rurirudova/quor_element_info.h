// CQuorElementInfo: the parameter block a perforated sheet carries ("[LB100]" and its "key=value" lines),
// built line by line beside a second copy of the lines.
#pragma once

#include <cstdint>

#include "hostapi/records.h"

class CQuorElementInfo {
 public:
  // A section's or a count's line is formatted into a buffer of this many bytes (longer lines are cut); a number's
  // line is whole however long its "%f" text.
  static constexpr int kLineBytes = 248;
  // Result of an adder whose line no longer fits the texts: nothing is added.
  static constexpr int kLineRefused = -1;

  CQuorElementInfo();
  virtual ~CQuorElementInfo() = default;
  CQuorElementInfo(const CQuorElementInfo&) = delete;
  CQuorElementInfo& operator=(const CQuorElementInfo&) = delete;

  // "[name]".
  int AddSection(const char* name);
  // "name=%f".
  int AddDouble(const char* name, double value);
  // "name=%i".
  int AddInt(const char* name, int value);

  ParameterBlock* Block() { return &block_; }
  const char* InfoText() const { return infoText_; }
  int32_t LineCount() const { return lineCount_; }

 private:
  int AddLine(const char* line);

  char infoText_[kInfoBlockBytes];  // a second copy of the lines; not passed to the host
  int32_t lineCount_;
  const char* fieldNames_;  // not used by the perforated sheet
  int32_t fieldNameCount_;
  ParameterBlock block_;
  int32_t writeOffset_;  // where the last line ends; -1 while empty
  int32_t oemFlag_;      // 0: lines are stored as given
  char workArea_[32000];  // not used by the perforated sheet
};
