// CExcelCom: the parts list's connection to the spreadsheet program through late-bound automation. One
// connection lives for one transfer: it attaches to a running program or starts one, makes it visible, takes or
// creates a workbook, lists, selects, adds and copies sheets and writes texts into single cells. It never saves,
// closes or quits anything.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/automation.h"

class CExcelCom {
 public:
  // The versions the connection knows: 8 (97) to 14 (2010); 7 when none could be started.
  static constexpr int16_t kFirstVersion = 8;
  static constexpr int16_t kLastVersion = 14;
  static constexpr int16_t kNoVersion = 7;
  // Status after a failed creation and after a version outside 8 to 14.
  static constexpr int32_t kStatusCreateFailed = 1;
  static constexpr int32_t kStatusBadVersion = 2;

  CExcelCom();
  virtual ~CExcelCom();
  CExcelCom(const CExcelCom&) = delete;
  CExcelCom& operator=(const CExcelCom&) = delete;

  // Attaches to a program already running (its main window must exist); the version found. Without a window:
  // "Excel nicht gestartet!" and 1; a running program that cannot be reached: "Verknüpfung hat nicht geklappt!".
  int16_t AttachRunning(int16_t version);
  // A running program of the version, or a new one, trying lower versions when creation fails; the version, 7
  // when none could be started, 2 for a version outside 8 to 14.
  int16_t StartApplication(int16_t version);
  bool HasApplication() const { return application_.IsAttached(); }

  // The operations below let automation errors (COleDispatchException*, COleException*) reach the caller.
  void OpenWorkbook(const std::string& path);
  void EnsureWorkbook();
  int16_t CountSheets();
  // A new sheet, which the workbook puts before its active one; its name.
  std::string AddSheet();
  void CopySheet(int16_t source, int16_t position, const std::string& name);
  int16_t FindSheet(const std::string& name);
  int16_t ListSheetNames();
  void SelectSheet(int16_t index);
  void SetCell(const std::string& column, long long row, const std::string& text);
  void SetNumberFormat(const std::string& format);

  // Sheet i's name after ListSheetNames (1-based); "" for one not listed.
  std::string SheetName(int index) const;
  const std::vector<std::string>& SheetNames() const { return sheetNames_; }

  int16_t version = 0;
  std::string workbookPath;
  std::string messageCaption;
  int32_t status = 0;
  int16_t sheetCount = 0;

 private:
  // The automation error caught inside AttachRunning and StartApplication, in a system message box.
  void ShowAutomationError(const COleException& error);
  void ShowAutomationError(const COleDispatchException& error);
  void ShowMainWindow();
  COleDispatchDriver& Sheets();

  std::vector<std::string> sheetNames_;  // entry i - 1 is sheet i
  COleDispatchDriver application_;
  COleDispatchDriver workbooks_;
  COleDispatchDriver workbook_;
  COleDispatchDriver sheets_;
  COleDispatchDriver sheet_;
  COleDispatchDriver range_;
  qv::DispatchPtr last_;
};
