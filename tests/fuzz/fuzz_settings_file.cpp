// Fuzz target of the settings-file reader and writer: the input is a settings file. Every section, key and value
// is read through the private-profile functions and the number readers of the settings values, then a key is
// written (a value with the input's line breaks, which stays one key), read back and deleted, numbers are written
// and read back, and a section deleted.
#include <algorithm>
#include <string>
#include <vector>

#include "patterns/common/ini_values.h"
#include "platform/codepage.h"
#include "platform/line_text.h"
#include "platform/profile.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr std::size_t kNamesRead = 8;
constexpr const char* kMissing = "\x01missing";

bool HasNul(const std::string& text) { return text.find('\0') != std::string::npos; }

// The value as a read gives it back: without trailing blanks (the written value starts with a letter).
std::string AsRead(std::string value) {
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
  return value;
}

void ReadAll(const std::string& file) {
  char small[24];
  char large[512];
  GetPrivateProfileStringA(nullptr, nullptr, "", small, sizeof small, file.c_str());
  GetPrivateProfileStringA(nullptr, "", "", large, sizeof large, file.c_str());
  const std::vector<std::string> sections = qv::ProfileSections(file);
  for (std::size_t s = 0; s < sections.size() && s < kNamesRead; ++s) {
    const std::string& section = sections[s];
    const std::vector<std::string> keys = qv::ProfileKeys(file, section);
    if (!HasNul(section)) GetPrivateProfileStringA(section.c_str(), nullptr, "", small, sizeof small, file.c_str());
    for (std::size_t k = 0; k < keys.size() && k < kNamesRead; ++k) {
      const std::string value = qv::ReadProfileString(file, section, keys[k], kMissing);
      QV_FUZZ_EXPECT(value != kMissing);  // a key that is listed is found
      if (HasNul(section) || HasNul(keys[k])) continue;
      const DWORD copied =
          GetPrivateProfileStringA(section.c_str(), keys[k].c_str(), "", small, sizeof small, file.c_str());
      QV_FUZZ_EXPECT(copied == std::min<std::size_t>(value.size(), sizeof small - 1));
      QV_FUZZ_EXPECT(small[copied] == '\0');
      GetPrivateProfileIntA(section.c_str(), keys[k].c_str(), -7, file.c_str());
      if (k < 2) ReadIniDouble(-1.5, section.c_str(), keys[k].c_str(), file.c_str());
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  qv::fuzz::FreshHost();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string file = qv::fuzz::WriteWorkFile("Fuzz.ini", bytes);
  ReadAll(file);

  // A value made of the input's first bytes, without NULs; its line breaks are written as blanks.
  std::string value = "v" + std::string(bytes.substr(0, 40));
  std::replace(value.begin(), value.end(), '\0', '_');

  const std::vector<std::string> sections = qv::ProfileSections(file);
  std::string section = "Fuzz";
  if (!sections.empty() && !HasNul(sections.front())) section = sections.front();
  std::vector<std::string> keys = {"QvFuzzKey"};
  const std::vector<std::string> existing = qv::ProfileKeys(file, section);
  if (!existing.empty() && !HasNul(existing.front())) keys.push_back(existing.front());

  const bool newKey = qv::ReadProfileString(file, section, keys.front(), kMissing) == kMissing;
  const bool newSection = !qv::AnsiHoldsNoCase(sections, section);
  const std::size_t sectionCount = qv::ProfileSectionCount(file);
  const std::size_t keyCount = qv::ProfileKeys(file, section).size();
  for (const std::string& key : keys) {
    QV_FUZZ_EXPECT(WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str()) == TRUE);
    QV_FUZZ_EXPECT(qv::ReadProfileString(file, section, key, kMissing) == AsRead(qv::LineBreaksAsBlanks(value)));
  }
  // The writes added no key but the new one, and no section but the one that was missing.
  QV_FUZZ_EXPECT(qv::ProfileKeys(file, section).size() == keyCount + (newKey ? 1 : 0));
  QV_FUZZ_EXPECT(qv::ProfileSectionCount(file) == sectionCount + (newSection ? 1 : 0));
  WriteIniDouble(-12.625, section.c_str(), "QvFuzzDouble", file.c_str());
  QV_FUZZ_EXPECT(ReadIniDouble(0, section.c_str(), "QvFuzzDouble", file.c_str()) == -12.625);
  WriteIniInt(-42, section.c_str(), "QvFuzzInt", file.c_str());
  QV_FUZZ_EXPECT(ReadIniInt(0, section.c_str(), "QvFuzzInt", file.c_str()) == -42);
  QV_FUZZ_EXPECT(WritePrivateProfileStringA(section.c_str(), keys.front().c_str(), nullptr, file.c_str()) == TRUE);
  if (newKey) QV_FUZZ_EXPECT(qv::ReadProfileString(file, section, keys.front(), kMissing) == kMissing);
  QV_FUZZ_EXPECT(WritePrivateProfileStringA(section.c_str(), nullptr, nullptr, file.c_str()) == TRUE);
  ReadAll(file);
  return 0;
}
