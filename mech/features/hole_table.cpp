// Reading the hole table for the machine features.
#include "mech/features/hole_table.h"

#include "mech/features/feature_dialog.h"
#include "platform/dialog/framework.h"
#include "platform/profile.h"

// The profile's [Standards] Bohrungen names the table file, builtIn when absent; longer paths are
// cut to kFeatureValueBytes - 1 characters.
std::string HoleTablePath(const char* builtIn) {
  char path[kFeatureValueBytes] = {};
  GetPrivateProfileStringA("Standards", "Bohrungen", builtIn, path, kFeatureValueBytes,
                           CFeatureDialog::Profile().c_str());
  return path;
}

// Read from the table file itself, not the profile, into the same bounded buffer size.
std::string HoleTypeName(const std::string& table, const char* key, const char* builtIn) {
  char name[kFeatureValueBytes] = {};
  GetPrivateProfileStringA("Dadodaridi_Typ", key, builtIn, name, kFeatureValueBytes, table.c_str());
  return name;
}

std::vector<std::string> ReadTableList(const std::string& table, const std::string& section, int defaultCount,
                                       const char* defaultEntry, int bytes) {
  std::vector<std::string> entries;
  // The count is bounded by CountWithinBound before any entry is read.
  const int count = CDatenDat::CountWithinBound(
      table, section, static_cast<int>(GetPrivateProfileIntA(section.c_str(), "Anz", defaultCount, table.c_str())));
  // One buffer serves every entry; each text is copied into the vector before the next read.
  std::vector<char> text(static_cast<std::size_t>(bytes));
  for (int i = 1; i <= count; ++i) {
    GetPrivateProfileStringA(section.c_str(), std::to_string(i).c_str(), defaultEntry, text.data(),
                             static_cast<DWORD>(bytes), table.c_str());
    entries.emplace_back(text.data());
  }
  return entries;
}

std::vector<std::string> ReadRecordSizes(const std::string& table, const std::string& section) {
  std::vector<std::string> sizes;
  CDatenDat reader;
  reader.SetFileName(table.c_str());
  const int count = reader.ReadCountWithinBound(section.c_str());
  for (int i = 1; i <= count; ++i) {
    const int16_t result = reader.ReadEntry(i, section.c_str(), "");
    // A split record gives its first field and a record without separator its whole line; any
    // other result, such as an empty record, adds nothing.
    if (result == CDatenDat::kSplit) sizes.emplace_back(reader.Field(0));
    if (result == CDatenDat::kNoSeparator) sizes.emplace_back(reader.line);
  }
  return sizes;
}

bool FindSizeRecord(CDatenDat& reader, const std::string& table, const std::string& section,
                    const std::string& size) {
  // The reader is pointed at the table on each call, so one reader can search several tables.
  reader.SetFileName(table.c_str());
  const int count = reader.ReadCountWithinBound(section.c_str());
  for (int i = 1; i <= count; ++i) {
    if (reader.ReadEntry(i, section.c_str(), "") == CDatenDat::kSplit && size == reader.Field(0)) return true;
  }
  return false;
}

void AddComboEntries(CComboBox* combo, const std::vector<std::string>& entries) {
  // A missing combo box is ignored.
  if (combo == nullptr) return;
  for (const std::string& entry : entries) combo->AddString(entry.c_str());
}
