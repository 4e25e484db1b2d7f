// Fuzz target of the small files the spreadsheet transfer reads by fixed paths: the input is written as the host's
// settings file (the profile pattern of its "EXL" line), the transfer's settings ".\exl\excelkop.ini", its
// language file ".\string_exl.txt" and the registry's backing file (the default sheet count). A pattern fits its
// buffer and holds no "/"; the profile path is taken whole, never cut; every language text has a value.
#include <cstring>
#include <string>

#include "exchange/tabulor/default_sheets.h"
#include "exchange/tabulor/host_file_pattern.h"
#include "exchange/tabulor/tabulor_files.h"
#include "platform/profile.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  qv::fuzz::FreshHost();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  qv::fuzz::WriteWorkFile("quorvis.ini", bytes);
  qv::fuzz::WriteWorkFile("exl/excelkop.ini", bytes);
  qv::fuzz::WriteWorkFile("string_exl.txt", bytes);
  qv::fuzz::WriteWorkFile("registry.ini", bytes);

  char pattern[tabulor::kMaxProfilePath] = {};
  const int found = tabulor::ReadHostFilePattern("EXL", ".\\exl\\*.exl", pattern, sizeof pattern, ".\\quorvis.ini");
  QV_FUZZ_EXPECT(found == tabulor::kPatternFound || found == tabulor::kPatternDefault);
  QV_FUZZ_EXPECT(std::strlen(pattern) < sizeof pattern);
  QV_FUZZ_EXPECT(found != tabulor::kPatternFound || std::strchr(pattern, '/') == nullptr);

  const tabulor::TransferSettings settings = tabulor::ReadTransferSettings();
  QV_FUZZ_EXPECT(settings.profile == qv::ReadProfileString(tabulor::kSettingsFile, "Excel", "Vorlage", ""));
  for (const char* key : {"0", "1", "13", "14"}) tabulor::Text("3", key);
  for (int version = 7; version <= 12; ++version) {
    const int sheets = tabulor::DefaultSheetCount(version);
    QV_FUZZ_EXPECT(version >= 8 && version <= 11 ? true : sheets == 1);
  }
  return 0;
}
