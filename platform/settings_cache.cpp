// The settings-file cache: one parsed document per file, checked against the file's stamp.
#include "platform/settings_cache.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/file_bytes.h"
#include "platform/file_replace.h"
#include "platform/file_stamp.h"

namespace qv {

struct SettingsCacheEntries {
  struct Entry {
    detail::FileStamp stamp;  // what the file looked like when the document was taken from it or written to it
    std::shared_ptr<IniDocument> document;
    std::string bytes;  // what the file held when the document was taken from it or written to it
    int batches = 0;
    bool unwritten = false;
  };
  std::unordered_map<std::string, Entry> byPath;
  // The entry asked for last: the profile functions are called key after key on one file.
  const std::string* lastPath = nullptr;
  Entry* last = nullptr;

  Entry& Of(const std::string& path) {
    if (last != nullptr && *lastPath == path) return *last;
    const auto found = byPath.try_emplace(path).first;
    lastPath = &found->first;
    last = &found->second;
    return *last;
  }
  void Erase(std::unordered_map<std::string, Entry>::iterator at) {
    if (&at->second == last) last = nullptr;
    byPath.erase(at);
  }
};

SettingsCache::SettingsCache() : entries_(std::make_unique<SettingsCacheEntries>()) {}
SettingsCache::~SettingsCache() = default;

SettingsCache& SettingsCache::Instance() {
  static SettingsCache cache;
  return cache;
}

std::shared_ptr<IniDocument> SettingsCache::Document(const std::string& path) {
  SettingsCacheEntries::Entry& entry = entries_->Of(path);
  // A batch's document is newer than the file.
  if (entry.batches > 0 && entry.document) return entry.document;
  const detail::FileStamp now = detail::StampOf(path);
  if (entry.document && detail::CopyStillHolds(entry.stamp, now)) return entry.document;
  std::optional<std::string> bytes = now.exists ? detail::FileBytes(path) : std::nullopt;
  // A file whose stamp may hide a change is read again; while it holds what the document was taken from (as right
  // after a write of its own, or after another program wrote the same bytes), the document stays and is not parsed
  // again.
  if (!(entry.document && bytes && *bytes == entry.bytes)) {
    entry.document = std::make_shared<IniDocument>(IniDocument::Parse(bytes.value_or("")));
    entry.bytes = bytes ? std::move(*bytes) : std::string();
  }
  entry.stamp = bytes ? now : detail::FileStamp{};
  return entry.document;
}

bool SettingsCache::Store(const std::string& path, const std::shared_ptr<IniDocument>& document, bool* lost) {
  if (lost != nullptr) *lost = false;
  SettingsCacheEntries::Entry& entry = entries_->Of(path);
  entry.document = document;
  if (entry.batches > 0) {
    entry.unwritten = true;
    return true;
  }
  std::string bytes = document->Serialize();
  if (!ReplaceFileAtPath(path, bytes, lost)) {
    entries_->Erase(entries_->byPath.find(path));
    return false;
  }
  entry.stamp = detail::StampOf(path);
  entry.bytes = std::move(bytes);
  return true;
}

void SettingsCache::Forget(const std::string& path) {
  const auto found = entries_->byPath.find(path);
  if (found != entries_->byPath.end() && found->second.batches == 0) entries_->Erase(found);
}

void SettingsCache::BeginBatch(const std::string& path) {
  Document(path);
  ++entries_->Of(path).batches;
}

bool SettingsCache::EndBatch(const std::string& path, bool* lost) {
  if (lost != nullptr) *lost = false;
  SettingsCacheEntries::Entry& entry = entries_->Of(path);
  if (entry.batches > 0) --entry.batches;
  if (entry.batches > 0 || !entry.unwritten) return true;
  entry.unwritten = false;
  return Store(path, entry.document, lost);
}

}  // namespace qv
