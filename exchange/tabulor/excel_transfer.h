// The spreadsheet side of a transfer: the program started or attached from a version down, the workbook, and the
// cells of every table of the profile filled from the transfer file. Automation errors reach the caller as the
// framework throws them (COleException*, COleDispatchException*).
#pragma once

#include <string>

#include "platform/automation.h"

namespace tabulor {

class TransferParts;

class CExcelTransfer {
 public:
  static constexpr int kFirstVersion = 14;
  static constexpr int kLastVersion = 8;

  // From the version down to 8: each version tried is stored as [Excel] "Version"; a running instance of it is
  // attached, else one is created; a failed creation shows the version's message. False when none started.
  bool Start(int version);
  // The main window shown, the program made visible, the workbook chosen and its sheets counted. False (after
  // the message) when it has fewer sheets than the profile has tables.
  bool OpenWorkbook(const std::string& profilePath, bool newWorkbook);
  // Every table of the profile into its sheet.
  void FillTables(const std::string& profilePath, const std::string& transferPath);
  // The automation objects let go; the program stays open with the workbook.
  void Release();

  int startedVersion = 0;

 private:
  void FillTable(const std::string& profilePath, const TransferParts& transfer, int table);

  COleDispatchDriver application_;
  COleDispatchDriver workbooks_;
  COleDispatchDriver workbook_;
  COleDispatchDriver sheets_;
};

}  // namespace tabulor
