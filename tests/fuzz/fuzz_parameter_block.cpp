// Fuzz target of the parameter block: the host's reading of a block a library hands over (any bytes, any line
// count), and a parameter list built from "key=value" lines sent to the stand-in host and read back.
// Input: the block's reserved word and line count (two bytes each), a name line, then the block's text, which
// also gives the list's pairs, one per line.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "hostapi/host_functions.h"
#include "metal/parameter_liste.h"
#include "testhost/element_records.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

bool IsPrefix(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
  return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
}

// A block handed over as raw bytes: read, written back, read again.
void ReadRawBlock(uint16_t reserved, uint16_t lineCount, std::string_view text) {
  auto block = std::make_unique<ParameterBlock>();
  std::memset(block.get(), 'x', sizeof *block);
  block->reserved = reserved;
  block->lineCount = lineCount;
  std::memcpy(block->text, text.data(), std::min(text.size(), sizeof block->text));
  const qv::StoredParameterBlock stored = qv::TakeParameterBlock(*block);
  QV_FUZZ_EXPECT(stored.lines.size() <= lineCount);
  qv::FillParameterBlock(stored, block.get());
  const qv::StoredParameterBlock again = qv::TakeParameterBlock(*block);
  QV_FUZZ_EXPECT(again.lines.size() == block->lineCount);
  QV_FUZZ_EXPECT(IsPrefix(again.lines, stored.lines));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  qv::TestHost& host = qv::fuzz::FreshHost();
  host.drawing().Clear();
  qv::fuzz::ByteReader input(data, size);
  const uint16_t reserved = input.U16();
  const uint16_t lineCount = input.U16();
  const std::string name(input.Until('\n'));
  const std::string_view text = input.Rest();
  ReadRawBlock(reserved, lineCount, text);

  auto list = std::make_unique<CParameterListe>();
  qv::fuzz::ByteReader lines(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  while (!lines.Empty()) {
    const std::string key(lines.Until('='));
    const std::string value(lines.Until('\n'));
    const int added = list->AddString(key.c_str(), value);
    QV_FUZZ_EXPECT(added == 0 || added == kParameterListFull);
  }
  QV_FUZZ_EXPECT(list->count <= kMaxParameterPairs);

  auto block = std::make_unique<ParameterBlock>();
  list->FillParameterBlock(name.c_str(), block.get());
  const qv::StoredParameterBlock stored = qv::TakeParameterBlock(*block);
  QV_FUZZ_EXPECT(stored.lines.size() == block->lineCount);
  if (!stored.lines.empty()) {
    QV_FUZZ_EXPECT(stored.lines[0] == "[" + std::string(name.c_str()) + "]");
    for (std::size_t i = 1; i < stored.lines.size(); ++i) {
      QV_FUZZ_EXPECT(stored.lines[i] == std::string(list->keys[i - 1]) + "=" + list->values[i - 1]);
    }
  }

  // Through the host: registered, read back as the library reads a stored block.
  const int16_t handle = list->SendParameterBlock(name.c_str());
  auto read = std::make_unique<ParameterBlock>();
  QV_FUZZ_EXPECT(HostReadParameterBlock(handle, read.get()) == 1);
  QV_FUZZ_EXPECT(qv::TakeParameterBlock(*read).lines == stored.lines);
  return 0;
}
