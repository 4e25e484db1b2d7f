// Fuzz target of the check that an outside program's result is whole (`qv::CheckResultBytes`, `CheckResultFile`):
// every form answers whole, empty or not whole, never reads past the bytes, and a file answers as its bytes do. What
// a format allows keeps a whole result whole: a DXF takes anything after a line break behind its end, a list a blank
// first line.
#include <string>
#include <string_view>

#include "platform/result_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const qv::ResultForm forms[] = {qv::FormOfType("PNG"), qv::FormOfType("BMP"), qv::FormOfType("DXF"),
                                  qv::SectionListForm("Dateien"),
                                  qv::SectionListForm("Dateien", "Anz", {"DXF_", "BES_"}), qv::FormOfType("TIF")};
  qv::fuzz::FreshHost();
  const std::string file = qv::fuzz::WriteWorkFile("result.bin", bytes);
  for (const qv::ResultForm& form : forms) {
    const qv::ResultFileState state = qv::CheckResultBytes(bytes, form);
    QV_FUZZ_EXPECT((state == qv::ResultFileState::kEmpty) == bytes.empty());
    QV_FUZZ_EXPECT(state == qv::ResultFileState::kWhole || state == qv::ResultFileState::kEmpty ||
                   state == qv::ResultFileState::kIncomplete);
    const bool whole = state == qv::ResultFileState::kWhole;
    if (whole && form.kind == qv::ResultForm::kPng) {
      QV_FUZZ_EXPECT(bytes.size() >= 20 && bytes.compare(bytes.size() - 8, 4, "IEND") == 0);
    }
    if (whole && form.kind == qv::ResultForm::kDxf) {
      QV_FUZZ_EXPECT(bytes.find("EOF") != std::string::npos);
      QV_FUZZ_EXPECT(qv::CheckResultBytes(bytes + "\n\x1A\r\n", form) == qv::ResultFileState::kWhole);
    }
    if (whole && form.kind == qv::ResultForm::kSectionList) {
      QV_FUZZ_EXPECT(qv::CheckResultBytes("\r\n" + bytes, form) == qv::ResultFileState::kWhole);
    }
    QV_FUZZ_EXPECT(qv::CheckResultFile(file, form) == state);
  }
  return 0;
}
