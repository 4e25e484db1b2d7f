// An entry of the host's input dialog as Dimvor's commands fill it.
#pragma once

#include <cstring>
#include <string>

#include "hostapi/records.h"

namespace dimvor {

// The label cut to the field and NUL-terminated, the kind, and the value it edits (null for a button).
inline InputField Field(const std::string& label, InputKind kind, double* value) {
  InputField field{};
  std::strncpy(field.label, label.c_str(), sizeof field.label - 1);
  field.kind = kind;
  field.value = value;
  return field;
}

}  // namespace dimvor
