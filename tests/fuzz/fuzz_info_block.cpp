// Fuzz target of the information block: CQuorInfo reads a block that a host of its own hands over (from the
// drawing file, from a group header, or in a walk over the group headers), then looks names up, sets and adds
// values and hands the block back. Input: a flag byte, the byte that fills the host's buffer behind the block,
// the entry count the host claims (two bytes), a name line, a value line, the block.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/info_block.h"
#include "hostapi/arg_block.h"
#include "hostapi/binding.h"
#include "hostapi/host_codes.h"
#include "platform/codepage.h"
#include "testhost/element_records.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

struct HostBlock {
  std::string_view bytes;
  uint8_t fill = 0;
  int16_t count = 0;
};
HostBlock g_block;
// Element updates the host was handed.
int g_updates = 0;

// Copies the block into the host's buffer of `size` bytes; the rest of the buffer holds the fill byte.
void FillBuffer(char* buffer, std::size_t size) {
  std::memset(buffer, g_block.fill, size);
  std::memcpy(buffer, g_block.bytes.data(), std::min(size, g_block.bytes.size()));
}

// What a library hands the host: `count` entries, each ended by a NUL inside the block.
void ExpectWholeEntries(const char* text, int32_t count) {
  QV_FUZZ_EXPECT(count >= 0);
  std::size_t at = 0;
  for (int32_t i = 0; i < count; ++i) {
    QV_FUZZ_EXPECT(at < kInfoBlockBytes);
    const std::size_t length = strnlen(text + at, kInfoBlockBytes - at);
    QV_FUZZ_EXPECT(at + length < kInfoBlockBytes);
    at += length + 1;
  }
}

void FillHeader(ElementRecord* record, char* info, int16_t infoSize) {
  std::memset(record, 0, sizeof *record);
  record->head.type = kTypeGroupHeader;
  auto& header = record->As<MacroHeaderData>();
  header.name = "Fuzz";
  header.infoCount = g_block.count;
  if (info != nullptr && infoSize > 0) {
    FillBuffer(info, static_cast<std::size_t>(infoSize));
    header.infoText = info;
  }
}

int32_t QV_STDCALL Answer(void* block, intptr_t, int32_t code) {
  ArgReader args(block);
  switch (code) {
    case kCodeGetFileDBInfo: {
      auto* info = args.Ptr<FileDBInfo>();
      std::memset(info->hostPart, 0, sizeof info->hostPart);
      FillBuffer(info->entries, sizeof info->entries);
      info->entryCount = static_cast<uint16_t>(g_block.count);
      return 0;
    }
    case kCodeSetFileDBInfo: {
      const auto* info = args.Ptr<const FileDBInfo>();
      ExpectWholeEntries(info->entries, info->entryCount);
      return 0;
    }
    case kCodeReadElement: {
      args.I32();
      auto* record = args.Ptr<ElementRecord>();
      char* info = args.Ptr<char>();
      FillHeader(record, info, args.I16());
      return 1;
    }
    case kCodeUpdateElement: {
      ++g_updates;
      const auto* record = args.Ptr<const ElementRecord>();
      const auto& header = record->As<MacroHeaderData>();
      ExpectWholeEntries(header.infoText, header.infoCount);
      // The stand-in host's reading of the same block.
      QV_FUZZ_EXPECT(qv::ReadInfoEntries(header.infoText, header.infoCount).size() ==
                     static_cast<std::size_t>(std::max<int16_t>(header.infoCount, 0)));
      return 0;
    }
    case kCodeForEachElementFrom: {
      args.I32();
      args.I32();
      args.I32();
      auto callback = args.Ptr<int32_t(void*)>();
      auto* record = args.Ptr<ElementRecord>();
      char* info = args.Ptr<char>();
      args.I32();
      const int16_t infoSize = args.I16();
      // Two headers with the block and one without information.
      for (int i = 0; i < 3; ++i) {
        FillHeader(record, i < 2 ? info : nullptr, infoSize);
        if (callback(record) == 2) break;
      }
      return 0;
    }
    default:
      return 0;
  }
}

bool IsPlainName(const std::string& text) {
  for (char c : text) {
    if (c == ':' || c == '\0' || static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// The block as the class keeps it: its entries end inside it and the append position follows the last.
void ExpectConsistent(const CQuorInfo& info, bool appendFollows) {
  ExpectWholeEntries(info.Text(), info.Count());
  if (!appendFollows) return;
  std::size_t at = 0;
  for (int32_t i = 0; i < info.Count(); ++i) at += std::strlen(info.Text() + at) + 1;
  QV_FUZZ_EXPECT(info.AppendPosition() == static_cast<int32_t>(at) - 1);
}

std::vector<std::string> EntryNames(const CQuorInfo& info) {
  std::vector<std::string> names;
  std::size_t at = 0;
  for (int32_t i = 0; i < info.Count() && names.size() < 8; ++i) {
    const char* entry = info.Text() + at;
    at += std::strlen(entry) + 1;
    if (const char* colon = std::strchr(entry, ':')) names.emplace_back(entry, colon);
  }
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  BindHost(&Answer, 0);
  qv::fuzz::ByteReader input(data, size);
  const uint8_t flags = input.Byte();
  g_block.fill = input.Byte();
  g_block.count = static_cast<int16_t>(input.U16());
  const std::string name(input.Until('\n'));
  const std::string value(input.Until('\n'));
  g_block.bytes = input.Rest();

  CQuorInfo info;
  if (flags & 1) info.SetOemConversion();
  const int source = (flags >> 1) % 4;
  if (source == 0) {
    info.GetFromHost();
    ExpectConsistent(info, false);
  } else if (source == 1) {
    info.ReadFromElement(1);
    ExpectConsistent(info, true);
  } else if (source == 2) {
    QV_FUZZ_EXPECT(info.CollectFieldNames() == 0);
    QV_FUZZ_EXPECT(info.LastNameIndex() == static_cast<int32_t>(info.FieldNames().size()) - 1);
    return 0;
  } else {
    // A block built by the library itself, an entry per line of the block bytes.
    qv::fuzz::ByteReader lines(reinterpret_cast<const uint8_t*>(g_block.bytes.data()), g_block.bytes.size());
    while (!lines.Empty()) {
      const std::string entryName(lines.Until(':'));
      info.AddEntry(entryName.c_str(), std::string(lines.Until('\n')).c_str());
    }
    ExpectConsistent(info, true);
  }

  std::string found;
  // Names are asked for in ANSI and the entries hold OEM: each entry is found by the ANSI form of its name, where
  // that form leads back to the same OEM bytes.
  for (const std::string& entryName : EntryNames(info)) {
    const std::string ansiName = qv::OemToAnsi(entryName);
    if (qv::AnsiToOem(ansiName) != entryName) continue;
    QV_FUZZ_EXPECT(info.GetValue(ansiName.c_str(), found) == 1);
  }
  char small[8];
  const bool known = info.GetValue(name.c_str(), small, sizeof small) == 1;
  const bool plain = IsPlainName(name) && IsPlainName(value);
  const int16_t set = info.SetValue(name.c_str(), value.c_str());
  if (source != 0) ExpectConsistent(info, true);
  if (set == 0 && known && plain) {
    QV_FUZZ_EXPECT(info.GetValue(name.c_str(), found) == 1);
    QV_FUZZ_EXPECT(found == value);
  }
  if (source == 0) {
    info.PutToHost();
    return 0;
  }
  const int32_t before = info.Count();
  if (info.AddEntry(name.c_str(), value.c_str()) == 0) {
    QV_FUZZ_EXPECT(info.Count() == before + 1);
    if (plain) QV_FUZZ_EXPECT(info.GetValue(name.c_str(), found) == 1);
  } else {
    QV_FUZZ_EXPECT(info.Count() == before);
  }
  ExpectConsistent(info, true);
  // A group's block read only in part is never written back cut: the write leaves it, and says so where it changed.
  g_updates = 0;
  info.WriteToElement(1);
  if (info.ReadCut()) QV_FUZZ_EXPECT(g_updates == 0);
  info.PutToHost();
  return 0;
}
