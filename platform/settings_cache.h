// Parsed settings files kept per file, as Windows keeps them, so that reading the ten-thousandth key costs what
// the first did.
#pragma once

#include <memory>
#include <string>

#include "platform/ini_document.h"

namespace qv {

struct SettingsCacheEntries;

// The cache of the profile functions, keyed by file-system path. An entry is good while the file's stamp
// (platform/file_stamp.h: identity, size, modification and change time) is the one it was read or written with and
// was settled then; else the file is read again, and parsed again only where its bytes differ from those the entry
// was taken from. A write through the profile functions replaces it, and a file opened for writing through the
// platform's file functions (qv::OpenFile) drops it.
class SettingsCache {
 public:
  static SettingsCache& Instance();

  // The file's document, parsed once; an empty document when the file is missing or unreadable. The profile
  // functions edit it in place and then call Store.
  std::shared_ptr<IniDocument> Document(const std::string& path);
  // Writes the document (unless a batch holds the file) and keeps it as the file's; false when the file
  // cannot be written, and the entry is dropped; `lost` then tells a write that lost its replacement to another
  // process (FileReplacement::Lost).
  bool Store(const std::string& path, const std::shared_ptr<IniDocument>& document, bool* lost = nullptr);
  void Forget(const std::string& path);

  // While a batch is open for a file, Store only keeps the document; EndBatch writes it once.
  void BeginBatch(const std::string& path);
  bool EndBatch(const std::string& path, bool* lost = nullptr);

 private:
  SettingsCache();
  ~SettingsCache();
  std::unique_ptr<SettingsCacheEntries> entries_;
};

}  // namespace qv
