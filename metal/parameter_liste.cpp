// CParameterListe: a generator's dialog values as key/value texts, written to its settings section and, as a
// parameter block, into the drawing with the object.
#include "metal/parameter_liste.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "foundation/settings_save.h"
#include "hostapi/host_functions.h"
#include "hostapi/host_limits.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace {

// Copies text into a slot, cut to the slot and NUL-terminated.
void CopyToSlot(char (&slot)[kParameterSlotChars], const char* text) {
  std::size_t length = std::strlen(text);
  if (length > kParameterSlotChars - 1) length = kParameterSlotChars - 1;
  std::memcpy(slot, text, length);
  slot[length] = '\0';
}

}  // namespace

int CParameterListe::AddString(const char* key, const char* value) {
  if (count >= kMaxParameterPairs) return kParameterListFull;
  const std::size_t length = std::strlen(value);
  if (cutKey_.empty() && !qv::KeptWhole(length, kParameterTextChars)) {
    cutKey_ = key;
    cutLength_ = length;
  }
  CopyToSlot(keys[count], key);
  CopyToSlot(values[count], value);
  ++count;
  return 0;
}

int CParameterListe::AddString(const char* key, const std::string& value) { return AddString(key, value.c_str()); }

int CParameterListe::AddInt(const char* key, int32_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "%i", value);
  return AddString(key, text);
}

int CParameterListe::AddDouble(const char* key, double value) { return AddString(key, qv::Printf("%f", value)); }

std::string CParameterListe::CutValueText() const {
  if (cutKey_.empty()) return {};
  return qv::TooLongText("Der Wert von \"" + cutKey_ + "\"", cutLength_, kParameterTextChars);
}

int CParameterListe::WriteToIni(const char* section, const char* file) const {
  // One write of the file: a host ended half way leaves the old values or the new ones, never a mix.
  std::optional<RememberedEntries> batch;
  if (file != nullptr) batch.emplace(file);
  for (std::size_t i = 0; i < count; ++i) WritePrivateProfileStringA(section, keys[i], values[i], file);
  return 0;
}

void CParameterListe::FillParameterBlock(const char* name, ParameterBlock* block) const {
  std::memset(block, 0, sizeof *block);
  std::size_t at = 0;
  uint16_t lines = 0;
  auto append = [&](const std::string& line) {
    if (at + line.size() + 1 > kInfoBlockBytes) return false;
    std::memcpy(block->text + at, line.c_str(), line.size() + 1);
    at += line.size() + 1;
    ++lines;
    return true;
  };
  if (append("[" + std::string(name) + "]")) {
    for (std::size_t i = 0; i < count; ++i) {
      if (!append(std::string(keys[i]) + "=" + values[i])) break;
    }
  }
  block->lineCount = lines;
}

int16_t CParameterListe::SendParameterBlock(const char* name) const {
  auto block = std::make_unique<ParameterBlock>();
  FillParameterBlock(name, block.get());
  return static_cast<int16_t>(HostRegisterParameterBlock(block.get()));
}
