// The registry of the current user, read from the work folder's "registry.ini".
#include "platform/registry.h"

#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "platform/profile.h"

namespace {

constexpr const char* kFile = ".\\registry.ini";
constexpr const char* kUnreadable = "Unreadable";

// A copy of the section's entries, taken when the key is opened; a handle keeps reading those
// entries even if the file changes later.
struct OpenKey {
  std::vector<std::pair<std::string, std::string>> values;
};

// Maps each open handle to its entries. The table is built on first use, and a handle stays in it
// until RegCloseKey erases it.
std::map<HKEY, std::unique_ptr<OpenKey>>& OpenKeys() {
  static std::map<HKEY, std::unique_ptr<OpenKey>> keys;
  return keys;
}

OpenKey* FindOpenKey(HKEY key) {
  auto it = OpenKeys().find(key);
  return it == OpenKeys().end() ? nullptr : it->second.get();
}

// Copies text with its NUL into a buffer of *size bytes; *size becomes the bytes given or needed.
LONG CopyValueOut(const std::string& text, BYTE* data, DWORD* size) {
  const DWORD needed = static_cast<DWORD>(text.size() + 1);
  // Without a size to report through, the call succeeds only when no data is asked for.
  if (size == nullptr) return data == nullptr ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
  const DWORD room = *size;
  *size = needed;
  if (data == nullptr) return ERROR_SUCCESS;
  if (room < needed) return ERROR_MORE_DATA;
  std::memcpy(data, text.c_str(), needed);
  return ERROR_SUCCESS;
}

}  // namespace

LONG RegOpenKeyExA(HKEY parent, const char* subKey, DWORD /*options*/, DWORD /*access*/, HKEY* result) {
  if (result == nullptr) return ERROR_INVALID_HANDLE;
  *result = nullptr;
  // Only the current user's branch is served; any other parent reads as a missing key.
  if (parent != HKEY_CURRENT_USER || subKey == nullptr) return ERROR_FILE_NOT_FOUND;
  bool exists = false;
  // Every section is compared without case, so "software\x" finds [Software\X].
  for (const std::string& section : qv::ProfileSections(kFile)) {
    if (qv::CompareNoCase(section, subKey) == 0) exists = true;
  }
  if (!exists) return ERROR_FILE_NOT_FOUND;
  // Checked after existence, so a key listed in [Unreadable] but without its own section still
  // gives ERROR_FILE_NOT_FOUND.
  if (GetPrivateProfileIntA(kUnreadable, subKey, 0, kFile) != 0) return ERROR_ACCESS_DENIED;
  auto key = std::make_unique<OpenKey>();
  key->values = qv::ProfileSection(kFile, subKey);
  // The handle is the OpenKey's own address, which is unique while the key is open.
  HKEY handle = key.get();
  OpenKeys()[handle] = std::move(key);
  *result = handle;
  return ERROR_SUCCESS;
}

LONG RegEnumValueA(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD* /*reserved*/, DWORD* type, BYTE* data,
                   DWORD* dataSize) {
  const OpenKey* open = FindOpenKey(key);
  if (open == nullptr || name == nullptr || nameSize == nullptr) return ERROR_INVALID_HANDLE;
  if (index >= open->values.size()) return ERROR_NO_MORE_ITEMS;
  const auto& [valueName, value] = open->values[index];
  // The name's size counts its NUL on the way in but not on the way out. A name that does not fit
  // leaves *nameSize unchanged.
  if (*nameSize < valueName.size() + 1) return ERROR_MORE_DATA;
  std::memcpy(name, valueName.c_str(), valueName.size() + 1);
  *nameSize = static_cast<DWORD>(valueName.size());
  if (type != nullptr) *type = REG_SZ;
  return CopyValueOut(value, data, dataSize);
}

LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD* /*reserved*/, DWORD* type, BYTE* data, DWORD* dataSize) {
  const OpenKey* open = FindOpenKey(key);
  if (open == nullptr) return ERROR_INVALID_HANDLE;
  const std::string wanted = valueName == nullptr ? "" : valueName;
  // The first entry whose name matches without case gives the value.
  for (const auto& [name, value] : open->values) {
    if (qv::CompareNoCase(name, wanted) != 0) continue;
    if (type != nullptr) *type = REG_SZ;
    return CopyValueOut(value, data, dataSize);
  }
  return ERROR_FILE_NOT_FOUND;
}

// A handle that is unknown or already closed erases nothing and gives ERROR_INVALID_HANDLE.
LONG RegCloseKey(HKEY key) { return OpenKeys().erase(key) == 1 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE; }

namespace qv {
const char* RegistryFile() { return kFile; }
}  // namespace qv
