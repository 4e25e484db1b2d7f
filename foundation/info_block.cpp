// CQuorInfo: an information block of "name:value" entries, as groups and drawing files carry them.
#include "foundation/info_block.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

#include "hostapi/host_functions.h"
#include "hostapi/shared_buffer.h"
#include "platform/codepage.h"
#include "platform/message_box.h"

namespace {

// A new name is compared with the first names collected only, as the parts lists have always had it: with more
// distinct names than this, a later one may be listed twice.
constexpr std::size_t kNamesCompared = 201;

// Capacity of the shared information buffer, as handed to the host with it.
constexpr std::size_t kSharedCapacity = static_cast<std::size_t>(kSharedBufferCapacity);

// The component database reads an element for its information into a work buffer of its own of this size.
constexpr std::size_t kOwnWorkBufferBytes = 32000;
// The spreadsheet transfer collects names with an information buffer of this size.
constexpr std::size_t kPlainNamesInfoBytes = 16000;

// A running collection of entry names; the host calls the callback on this thread only.
struct NameCollection {
  std::vector<std::string>* names;
  std::size_t capacity;  // of the information buffer handed to the host
  bool plainOnly;        // names holding a blank, "[", "]" or a double quote are left out
  bool failed;
};
NameCollection* g_collection = nullptr;

// The capacity to hand the host with the shared buffer: none when it could not be allocated.
int16_t SharedCapacityOf(const char* buffer) {
  return buffer != nullptr ? static_cast<int16_t>(kSharedBufferCapacity) : 0;
}

bool IsPlainName(const std::string& name) { return name.find_first_of(" []\"") == std::string::npos; }

int32_t CollectNamesCallback(void* data) {
  if (g_collection == nullptr) return 2;
  std::vector<std::string>& names = *g_collection->names;
  const std::size_t capacity = g_collection->capacity;
  const auto* record = static_cast<const ElementRecord*>(data);
  const auto& header = record->As<MacroHeaderData>();
  if (header.infoText == nullptr || header.infoCount <= 0) return 0;
  try {
    std::size_t pos = 0;
    for (int i = 0; i < header.infoCount && pos < capacity; ++i) {
      const char* entry = header.infoText + pos;
      const std::size_t length = strnlen(entry, capacity - pos);
      if (pos + length >= capacity) break;  // not terminated inside the buffer
      pos += length + 1;
      const char* colon = static_cast<const char*>(std::memchr(entry, ':', length));
      const std::size_t nameLength = colon != nullptr ? static_cast<std::size_t>(colon - entry) : length;
      std::size_t start = 0;
      while (start < nameLength && entry[start] == ' ') ++start;
      std::string name(entry + start, nameLength - start);
      if (g_collection->plainOnly && !IsPlainName(name)) continue;
      const auto compared = names.begin() + static_cast<std::ptrdiff_t>(std::min(names.size(), kNamesCompared));
      if (std::find(names.begin(), compared, name) == compared) names.push_back(std::move(name));
    }
  } catch (const std::bad_alloc&) {
    AfxMessageBox("Memoryerror in Sammel-Funktion");
    g_collection->failed = true;
    return 2;
  }
  return 0;
}

}  // namespace

CQuorInfo::CQuorInfo()
    : text_{},
      count_(0),
      lastNameIndex_(-1),
      appendPosition_(-1),
      oemFlag_(0),
      refused_(false),
      readCut_(false),
      readHandle_(0),
      changed_(false) {}

CQuorInfo::~CQuorInfo() { std::memset(text_, 0, sizeof text_); }

void CQuorInfo::SetOemConversion() { oemFlag_ = 1; }

void CQuorInfo::ClearOemConversion() { oemFlag_ = 0; }

std::string CQuorInfo::ComparableName(const char* name) {
  // The block's entries are OEM (as the host keeps them, or converted when stored): the name is taken to OEM
  // too, and back, so that a character OEM lacks compares as the stored form of it would.
  return qv::OemToAnsi(qv::AnsiToOem(name));
}

bool CQuorInfo::NameEquals(const char* entry, const std::string& comparableName) {
  const char* colon = std::strchr(entry, ':');
  const std::string_view entryName(entry, colon != nullptr ? static_cast<std::size_t>(colon - entry) : 0);
  if (entryName.size() != comparableName.size()) return false;
  return qv::AnsiEqualNoCase(qv::OemToAnsi(entryName), comparableName);
}

std::string CQuorInfo::FormatEntry(const char* name, const char* value) const {
  std::string entry = std::string(name) + ":" + value;
  if (oemFlag_ != 0) entry = qv::AnsiToOem(entry);
  return entry;
}

int16_t CQuorInfo::AddEntry(const char* name, const char* value) {
  const std::string entry = FormatEntry(name, value);
  const std::size_t at = static_cast<std::size_t>(appendPosition_ + 1);
  if (entry.size() > kMaxInfoEntryChars || at + entry.size() + 1 > kInfoBlockBytes) {
    refused_ = true;
    return kInfoEntryRefused;
  }
  std::memcpy(text_ + at, entry.c_str(), entry.size() + 1);
  appendPosition_ = static_cast<int32_t>(at + entry.size());
  ++count_;
  changed_ = true;
  return 0;
}

int16_t CQuorInfo::GetValue(const char* name, char* out, std::size_t outSize) const {
  std::string value;
  if (GetValue(name, value) == 0) return 0;
  if (outSize == 0) return 1;
  const std::size_t n = std::min(value.size(), outSize - 1);
  std::memcpy(out, value.data(), n);
  out[n] = '\0';
  return 1;
}

int16_t CQuorInfo::GetValue(const char* name, std::string& out) const {
  const std::string comparable = ComparableName(name);
  std::size_t pos = 0;
  for (int32_t i = 0; i < count_ && pos < kInfoBlockBytes; ++i) {
    const char* entry = text_ + pos;
    if (NameEquals(entry, comparable)) {
      const char* colon = std::strchr(entry, ':');
      const std::string value(colon != nullptr ? colon + 1 : "");
      out = oemFlag_ != 0 ? value : qv::OemToAnsi(value);
      return 1;
    }
    pos += std::strlen(entry) + 1;
  }
  return 0;
}

int16_t CQuorInfo::SetValue(const char* name, const char* value) {
  // Built aside and taken over only when every entry fits, so a refused replacement leaves the block whole.
  std::vector<char> rebuilt(kInfoBlockBytes, '\0');
  std::size_t at = 0;
  std::size_t pos = 0;
  const std::string replacement = FormatEntry(name, value);
  const std::string comparable = ComparableName(name);
  bool found = false;
  for (int32_t i = 0; i < count_ && pos < kInfoBlockBytes; ++i) {
    const char* entry = text_ + pos;
    const std::size_t length = std::strlen(entry);
    pos += length + 1;
    const bool matches = NameEquals(entry, comparable);
    found = found || matches;
    const char* kept = matches ? replacement.c_str() : entry;
    const std::size_t keptLength = matches ? replacement.size() : length;
    if ((keptLength > kMaxInfoEntryChars && matches) || at + keptLength + 1 > kInfoBlockBytes) {
      refused_ = true;
      return kInfoEntryRefused;
    }
    std::memcpy(rebuilt.data() + at, kept, keptLength + 1);
    at += keptLength + 1;
  }
  changed_ = changed_ || std::memcmp(text_, rebuilt.data(), kInfoBlockBytes) != 0;
  std::memcpy(text_, rebuilt.data(), kInfoBlockBytes);
  appendPosition_ = static_cast<int32_t>(at) - 1;
  return found ? 1 : 0;
}

void CQuorInfo::TakeEntries(const char* source, std::size_t capacity, int32_t count) {
  std::memset(text_, 0, sizeof text_);
  count_ = 0;
  appendPosition_ = -1;
  if (source == nullptr) return;
  std::size_t from = 0;
  std::size_t at = 0;
  for (int32_t i = 0; i < count && from < capacity; ++i) {
    const std::size_t length = strnlen(source + from, capacity - from);
    if (from + length >= capacity) break;          // the host's text ends inside this entry
    if (at + length + 1 > kInfoBlockBytes) break;  // the block is full: the rest is cut
    std::memcpy(text_ + at, source + from, length + 1);
    from += length + 1;
    at += length + 1;
    ++count_;
  }
  appendPosition_ = static_cast<int32_t>(at) - 1;
}

int16_t CQuorInfo::ReadFromElement(int32_t handle) {
  ElementRecord record{};
  char* buffer = GetSharedBuffer();
  HostReadElement(handle, &record, buffer, SharedCapacityOf(buffer), nullptr);
  const auto& header = record.As<MacroHeaderData>();
  TakeEntries(header.infoText, kSharedCapacity, header.infoCount);
  readCut_ = header.infoText != nullptr && count_ < header.infoCount;
  readHandle_ = handle;
  changed_ = false;
  return 0;
}

int16_t CQuorInfo::WriteToElement(int32_t handle) {
  char* buffer = GetSharedBuffer();
  return WriteToElementThrough(handle, buffer, SharedCapacityOf(buffer));
}

int16_t CQuorInfo::WriteToElementWithOwnBuffer(int32_t handle) {
  std::vector<char> buffer(kOwnWorkBufferBytes);
  return WriteToElementThrough(handle, buffer.data(), static_cast<int16_t>(buffer.size()));
}

bool CQuorInfo::MergeIntoElementWithOwnBuffer(int32_t handle, const qv::InfoEntryNames& names) {
  std::vector<char> buffer(kOwnWorkBufferBytes);
  ElementRecord record{};
  HostReadElement(handle, &record, buffer.data(), static_cast<int16_t>(buffer.size()), nullptr);
  std::vector<std::string> own;
  own.reserve(static_cast<std::size_t>(count_));
  for (std::size_t pos = 0, i = 0; i < static_cast<std::size_t>(count_) && pos < kInfoBlockBytes; ++i) {
    own.emplace_back(text_ + pos, strnlen(text_ + pos, kInfoBlockBytes - pos));
    pos += own.back().size() + 1;
  }
  auto& header = record.As<MacroHeaderData>();
  const qv::MergedInfo merged = qv::MergeInfoEntries(header.infoText, header.infoCount, buffer.size(), names, own);
  header.infoText = merged.text.c_str();
  header.infoCount = static_cast<int16_t>(merged.count);
  HostUpdateElement(&record, nullptr);
  HostFinishChanges();
  return merged.cut;
}

int16_t CQuorInfo::WriteToElementThrough(int32_t handle, char* buffer, int16_t capacity) {
  if (readCut_) {
    // The element's block is whole only in the drawing: it stays there as it is.
    if (changed_ || handle != readHandle_) refused_ = true;
    return 0;
  }
  ElementRecord record{};
  HostReadElement(handle, &record, buffer, capacity, nullptr);
  auto& header = record.As<MacroHeaderData>();
  header.infoText = text_;
  header.infoCount = static_cast<int16_t>(count_);
  HostUpdateElement(&record, nullptr);
  HostFinishChanges();
  return 0;
}

int16_t CQuorInfo::PutToHost() {
  auto info = std::make_unique<FileDBInfo>();
  *info = FileDBInfo{};
  info->entryCount = static_cast<uint16_t>(count_);
  std::memcpy(info->entries, text_, kInfoBlockBytes);
  HostSetFileDBInfo(info.get());
  return 0;
}

int16_t CQuorInfo::GetFromHost() {
  auto info = std::make_unique<FileDBInfo>();
  *info = FileDBInfo{};
  HostGetFileDBInfo(info.get());
  const int32_t keepAppend = appendPosition_;
  TakeEntries(info->entries, kInfoBlockBytes, info->entryCount);
  appendPosition_ = keepAppend;
  return 0;
}

int16_t CQuorInfo::CollectFieldNames() {
  char* buffer = GetSharedBuffer();
  return CollectNames(buffer, static_cast<std::size_t>(SharedCapacityOf(buffer)), false);
}

int16_t CQuorInfo::CollectPlainFieldNames() {
  std::vector<char> buffer(kPlainNamesInfoBytes);
  return CollectNames(buffer.data(), buffer.size(), true);
}

int16_t CQuorInfo::CollectNames(char* buffer, std::size_t capacity, bool plainOnly) {
  std::vector<std::string> collected;
  NameCollection collection{&collected, capacity, plainOnly, false};
  g_collection = &collection;
  ElementRecord record{};
  HostForEachElementFrom(kMaskGroupHeaders, 0, 0, &CollectNamesCallback, &record, buffer, 0,
                         static_cast<int16_t>(capacity));
  g_collection = nullptr;
  if (collection.failed) return 2;
  try {
    fieldNames_ = collected;
  } catch (const std::bad_alloc&) {
    AfxMessageBox("Memoryerror in SammelFeldnamen");
    return 2;
  }
  lastNameIndex_ = static_cast<int32_t>(fieldNames_.size()) - 1;
  return 0;
}
