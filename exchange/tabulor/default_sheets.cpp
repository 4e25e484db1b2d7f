// The default sheet count of a new workbook, read from the registry of the current user.
#include "exchange/tabulor/default_sheets.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/message_box.h"
#include "platform/registry.h"

namespace tabulor {
namespace {

constexpr int kFirstVersion = 8;
constexpr int kLastVersion = 11;
// "Kann Eintrag nicht öffnen" (1252).
constexpr const char* kCannotOpen = "Kann Eintrag nicht \xF6" "ffnen";
// Value names and data of the options key fit these buffers; a longer one is passed over.
constexpr DWORD kNameBytes = 256;
constexpr DWORD kDataBytes = 256;

}  // namespace

int DefaultSheetCount(int version) {
  if (version < kFirstVersion || version > kLastVersion) return 1;
  const std::string key = "Software\\Microsoft\\Office\\" + std::to_string(version) + ".0\\Excel\\Options";
  HKEY handle = nullptr;
  const LONG opened = RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &handle);
  if (opened == ERROR_ACCESS_DENIED) {
    AfxMessageBox(kCannotOpen, MB_OK);
    return 1;
  }
  if (opened != ERROR_SUCCESS) return 1;
  int count = 1;
  char name[kNameBytes];
  BYTE data[kDataBytes];
  for (DWORD index = 0;; ++index) {
    DWORD nameSize = sizeof name;
    DWORD dataSize = sizeof data - 1;
    DWORD type = 0;
    const LONG result = RegEnumValueA(handle, index, name, &nameSize, nullptr, &type, data, &dataSize);
    if (result == ERROR_NO_MORE_ITEMS) break;
    if (result != ERROR_SUCCESS) continue;
    data[std::min<DWORD>(dataSize, sizeof data - 1)] = 0;
    if (std::string(name) == "DefSheets") {
      count = std::atoi(reinterpret_cast<const char*>(data));
      break;
    }
  }
  RegCloseKey(handle);
  return count;
}

}  // namespace tabulor
