// The transfer run: from the start dialog to the filled workbook, and the clean-up of its files.
#include "exchange/tabulor/transfer_run.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "exchange/tabulor/excel_start.h"
#include "exchange/tabulor/excel_transfer.h"
#include "exchange/tabulor/part_list_format.h"
#include "exchange/tabulor/tabulor_files.h"
#include "hostapi/host_functions.h"
#include "platform/codepage.h"
#include "platform/com_runtime.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/text_file.h"

namespace tabulor {
namespace {

// Flags of the host's part-list generator.
constexpr uint8_t kFlagAlways = 1;
constexpr uint8_t kFlagAssemblies = 2;
constexpr uint8_t kFlagElements = 4;
constexpr uint8_t kFlagTopLevelOnly = 32;

// A temporary file in the folder of the run's temporary files, made at once so that no other process can take its
// name: "exl" and six characters. Its Windows path; "" when it could not be made.
std::string MakeTemporaryFile() {
  const std::string folder = qv::MapToFileSystem(kTemporaryFolder);
  if (folder.empty()) return "";
  std::string name = folder + "/exlXXXXXX";
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return "";
  ::close(fd);
  return qv::ToWindowsPath(name);
}

bool WriteText(const std::string& path, const std::string& text, const char* mode) {
  FILE* file = path.empty() ? nullptr : qv::OpenFile(path, mode);
  if (file == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

bool ReadBytes(const std::string& path, std::string* bytes) {
  FILE* file = path.empty() ? nullptr : qv::OpenFile(path, "rb");
  if (file == nullptr) return false;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes->append(chunk, n);
  std::fclose(file);
  return true;
}

void Remove(const std::string& path) {
  if (!path.empty()) qv::RemoveFile(path);
}

void Warn(const char* key) {
  MessageBoxA(nullptr, Text("0", key).c_str(), Text("0", "0").c_str(), MB_ICONWARNING | MB_SETFOREGROUND);
}

// The field list's keys in code page 1252, read back from the file the host was given.
std::vector<std::string> FieldListKeys(const std::string& fieldList) {
  std::vector<std::string> keys;
  const int count = static_cast<int>(GetPrivateProfileIntA("Felder", "Anz", 0, fieldList.c_str()));
  for (int k = 1; k <= count; ++k) {
    keys.push_back(qv::OemToAnsi(qv::ReadProfileString(fieldList, "Felder", std::to_string(k), "")));
  }
  return keys;
}

// The spreadsheet side, with the automation errors shown as the framework reports them. The transfer file stays
// when the run ends before the cells (no version started, too few sheets).
bool FillSpreadsheet(const TransferSettings& settings, const std::string& transferFile) {
  CExcelTransfer excel;
  try {
    if (!excel.Start(settings.version)) return false;
    if (!excel.OpenWorkbook(settings.profile, settings.newWorkbook == 1)) return false;
    excel.FillTables(settings.profile, transferFile);
    excel.Release();
  } catch (COleDispatchException* error) {
    char code[16];
    std::snprintf(code, sizeof code, "%08lx", static_cast<unsigned long>(error->m_scError) & 0xFFFFFFFFUL);
    const std::string text = std::string("COleDispatchException. SCODE: ") + code + ", Description: \"" +
                             error->m_strDescription + "\".";
    error->Delete();
    MessageBoxA(nullptr, text.c_str(), Text("0", "12").c_str(), MB_ICONINFORMATION | MB_SETFOREGROUND);
  } catch (COleException* error) {
    char text[64];
    std::snprintf(text, sizeof text, "COleException. SCODE: %08lx.", static_cast<unsigned long>(error->m_sc) & 0xFFFFFFFFUL);
    error->Delete();
    MessageBoxA(nullptr, text, Text("0", "11").c_str(), MB_ICONINFORMATION | MB_SETFOREGROUND);
  }
  return true;
}

}  // namespace

void RunSpreadsheetTransfer() {
  TransferSettings settings = ReadTransferSettings();
  // A stored profile path the transfer cannot hold is refused before the dialog shows it, so it is neither used
  // cut nor written back cut over the user's setting.
  if (!ProfilePathFits(settings.profile)) {
    SayProfilePathTooLong(settings.profile);
    return;
  }
  CExcelStart start;
  start.assemblyInfo = settings.assemblyInfo;
  start.elementInfo = settings.elementInfo;
  start.topLevelOnly = settings.topLevelOnly;
  start.newWorkbook = settings.newWorkbook;
  start.version = settings.version;
  start.profilePath = settings.profile;
  const INT_PTR answer = start.DoModal();
  HostShowPrompt(qv::AnsiToOem(Text("0", "2")).c_str());
  if (answer != IDOK) return;
  // Nor is one typed into the dialog stored: the next run would have to refuse it.
  if (!ProfilePathFits(start.profilePath)) {
    SayProfilePathTooLong(start.profilePath);
    return;
  }
  settings.assemblyInfo = start.assemblyInfo;
  settings.elementInfo = start.elementInfo;
  settings.topLevelOnly = start.topLevelOnly;
  settings.newWorkbook = start.newWorkbook;
  settings.version = start.version;
  settings.profile = start.profilePath;
  WriteTransferSettings(settings);
  if (settings.profile.empty()) return;

  const std::string formatFile = MakeTemporaryFile();
  const std::string outputFile = MakeTemporaryFile();
  const std::string fieldList = MakeTemporaryFile();
  if (formatFile.empty() || outputFile.empty() || fieldList.empty()) AfxMessageBox(Text("0", "3"), MB_OK);

  std::vector<std::string> oemNames;
  for (const std::string& name : ProfileFieldNames(settings.profile)) oemNames.push_back(qv::AnsiToOem(name));
  if (!WriteText(fieldList, FieldListText(oemNames), "w") ||
      !WriteText(formatFile, PartListFormatText(oemNames, TwoDMode()), "wb")) {
    AfxMessageBox(Text("0", "4"), MB_OK);
    Remove(formatFile);
    Remove(outputFile);
    Remove(fieldList);
    return;
  }

  uint8_t flags = kFlagAlways;
  if (settings.assemblyInfo == 1) flags |= kFlagAssemblies;
  if (settings.elementInfo == 1) flags |= kFlagElements;
  if (settings.topLevelOnly == 1) flags |= kFlagTopLevelOnly;
  HostWritePartList(formatFile.c_str(), outputFile.c_str(), flags);

  std::string output;
  if (!ReadBytes(outputFile, &output)) {
    AfxMessageBox(Text("0", "5"), MB_OK);
    Remove(outputFile);
    Remove(fieldList);
    return;
  }
  int parts = 0;
  const std::string transfer = TransferFileText(FieldListKeys(fieldList), OutputLines(output), &parts);
  if (!WriteText(formatFile, transfer, "w")) {
    AfxMessageBox(Text("0", "4"), MB_OK);
    Remove(outputFile);
    Remove(fieldList);
    return;
  }
  Remove(outputFile);
  Remove(fieldList);
  if (parts == 0) {
    Warn("14");
    Remove(formatFile);
    return;
  }

  if (!FillSpreadsheet(settings, formatFile)) return;
  Remove(kOldScratchFile);
  Remove(kEditorScratchFile);
  Remove(formatFile);
  Warn("13");
  CoFreeUnusedLibraries();
}

}  // namespace tabulor
