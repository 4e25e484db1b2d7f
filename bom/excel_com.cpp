// The spreadsheet connection: attaching and starting, workbooks, sheets and cells.
#include "bom/excel_com.h"

#include <algorithm>
#include <cstdio>

#include "foundation/language_text.h"
#include "platform/codepage.h"
#include "platform/dialog/window_functions.h"
#include "platform/message_box.h"
#include "platform/outside_windows.h"
#include "platform/profile.h"

namespace {

using qv::Variant;

constexpr const char* kMainWindowClass = "XLMAIN";
constexpr const char* kLanguageFile = ".\\string_exl.txt";
// Creation falls back through the versions that have a program of their own.
constexpr int16_t kCreationOrder[] = {14, 12, 11, 10, 9, 8};
// From this version on, cells are written through Value2.
constexpr int16_t kFirstValue2Version = 10;

// Version 0 gives the program id without a number; 11, for example, gives "Excel.Application.11".
std::string ProgId(int version) {
  return version == 0 ? std::string("Excel.Application") : "Excel.Application." + std::to_string(version);
}

}  // namespace

CExcelCom::CExcelCom() = default;

CExcelCom::~CExcelCom() = default;

// Does nothing when no main window of the program exists.
void CExcelCom::ShowMainWindow() {
  HWND window = FindWindowA(kMainWindowClass, nullptr);
  if (window == nullptr) return;
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  BringWindowToTop(window);
}

void CExcelCom::ShowAutomationError(const COleException& error) {
  char text[128];
  // The SCODE is masked to 32 bits, so it prints as exactly eight hex digits even where unsigned
  // long is wider.
  std::snprintf(text, sizeof text, "COleException. SCODE: %08lx.", static_cast<unsigned long>(error.m_sc) & 0xFFFFFFFFUL);
  // messageCaption keeps the caption of the last error shown, read from the strings file by
  // section and key.
  messageCaption = qv::LanguageLineBreaks(qv::ReadProfileString(kLanguageFile, "0", "11", "0-11"));
  MessageBoxA(nullptr, text, messageCaption.c_str(), MB_ICONINFORMATION | MB_SETFOREGROUND);
}

void CExcelCom::ShowAutomationError(const COleDispatchException& error) {
  char code[16];
  std::snprintf(code, sizeof code, "%08lx", static_cast<unsigned long>(error.m_scError) & 0xFFFFFFFFUL);
  const std::string text = std::string("COleDispatchException. SCODE: ") + code + ", Description: \"" +
                           error.m_strDescription + "\".";
  messageCaption = qv::LanguageLineBreaks(qv::ReadProfileString(kLanguageFile, "0", "12", "0-12"));
  MessageBoxA(nullptr, text.c_str(), messageCaption.c_str(), MB_ICONINFORMATION | MB_SETFOREGROUND);
}

// Returns `version`: the requested one, or the one whose numbered program id was found. It returns
// 1 only when no main window exists.
int16_t CExcelCom::AttachRunning(int16_t requested) {
  version = requested;
  try {
    HWND window = FindWindowA(kMainWindowClass, nullptr);
    if (window == nullptr) {
      AfxMessageBox("Excel nicht gestartet!", MB_OK);
      return 1;
    }
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    BringWindowToTop(window);

    CLSID clsid;
    // Numbered ids are searched only when the unnumbered id is unknown, going upward from the
    // requested version. A request for 10 tries 10, 11 and so on up to 14; when none is found, the
    // version becomes 14 (kLastVersion).
    if (FAILED(CLSIDFromProgID(ProgId(0).c_str(), &clsid))) {
      int16_t found = kLastVersion;
      for (int16_t n = requested; n <= kLastVersion; ++n) {
        if (SUCCEEDED(CLSIDFromProgID(ProgId(n).c_str(), &clsid))) {
          found = n;
          break;
        }
      }
      version = found;
    }
    qv::DispatchPtr running;
    // On this failure the version is returned with nothing attached. Callers have to ask
    // HasApplication; the return value does not show the failure.
    if (FAILED(GetActiveObject(clsid, nullptr, &running))) {
      AfxMessageBox("Verkn\xFCpfung hat nicht geklappt!", MB_OK);
      return version;
    }
    application_.AttachDispatch(std::move(running));
    // status becomes 0 only once a dispatch is attached.
    status = 0;
    application_.SetProperty("Visible", Variant::Of(true));
  } catch (COleDispatchException* error) {
    ShowAutomationError(*error);
    error->Delete();
  } catch (COleException* error) {
    ShowAutomationError(*error);
    error->Delete();
  }
  return version;
}

int16_t CExcelCom::StartApplication(int16_t requested) {
  // A version outside 8 to 14 returns 2 (kStatusBadVersion) without trying anything, so 2 is both
  // the status and the return value.
  if (requested < kFirstVersion || requested > kLastVersion) {
    status = kStatusBadVersion;
    return kStatusBadVersion;
  }
  version = requested;
  try {
    // Version 12 looks for 12, 13 and 14 in turn into one class id: the last lookup decides.
    CLSID clsid;
    if (requested == 12) {
      for (int n = 12; n <= 14; ++n) CLSIDFromProgID(ProgId(n).c_str(), &clsid);
    } else {
      CLSIDFromProgID(ProgId(requested).c_str(), &clsid);
    }
    qv::DispatchPtr running;
    // A running program is taken first; a new one is created only when none answers.
    if (SUCCEEDED(GetActiveObject(clsid, nullptr, &running))) {
      application_.AttachDispatch(std::move(running));
      status = 0;
    } else {
      // The requested version is tried first, then each lower one in kCreationOrder's order. For
      // 12 that is 12, 11, 10, 9, 8; for 13 it is 13, 12, 11, 10, 9, 8.
      std::vector<int16_t> order{requested};
      for (const int16_t lower : kCreationOrder) {
        if (lower < requested) order.push_back(lower);
      }
      bool created = false;
      for (const int16_t candidate : order) {
        version = candidate;
        COleException error;
        if (application_.CreateDispatch(ProgId(candidate).c_str(), &error)) {
          status = 0;
          created = true;
          break;
        }
        // Each failed candidate leaves status 1; a later success sets it back to 0.
        status = kStatusCreateFailed;
      }
      // When every candidate fails, the version becomes 7 (kNoVersion), and that is what the
      // caller receives.
      if (!created) version = kNoVersion;
    }
    // The main window is shown even when nothing was attached; ShowMainWindow returns quietly when
    // no window exists.
    ShowMainWindow();
    if (application_.IsAttached()) {
      application_.SetProperty("Visible", Variant::Of(true));
      // The workbooks collection is taken here, so after a start OpenWorkbook and EnsureWorkbook
      // need not fetch it.
      workbooks_.AttachDispatch(application_.GetObject("Workbooks"));
    }
  } catch (COleDispatchException* error) {
    ShowAutomationError(*error);
    error->Delete();
  } catch (COleException* error) {
    ShowAutomationError(*error);
    error->Delete();
  }
  return version;
}

void CExcelCom::OpenWorkbook(const std::string& path) {
  // The path is stored even when it is empty; an empty path opens nothing.
  workbookPath = path;
  if (path.empty()) return;
  if (!workbooks_.IsAttached()) workbooks_.AttachDispatch(application_.GetObject("Workbooks"));
  // The opened workbook is kept in last_ only; workbook_ is set by EnsureWorkbook, which takes
  // whichever workbook is active.
  last_ = workbooks_.Call("Open", {Variant::Of(path)}).object;
}

void CExcelCom::EnsureWorkbook() {
  // A connection that attached to a running program has not taken the workbooks yet.
  if (!workbooks_.IsAttached()) workbooks_.AttachDispatch(application_.GetObject("Workbooks"));
  // When any workbook is open, the active one is used; otherwise a new one is added. Every sheet
  // call needs workbook_ set here first.
  if (workbooks_.GetProperty("Count").ToInteger() != 0) {
    workbook_.AttachDispatch(application_.GetObject("ActiveWorkbook"));
  } else {
    workbook_.AttachDispatch(workbooks_.Call("Add").ToDispatch());
  }
}

// The sheets collection is fetched once and cached; CountSheets and ListSheetNames fetch it
// afresh.
COleDispatchDriver& CExcelCom::Sheets() {
  if (!sheets_.IsAttached()) sheets_.AttachDispatch(workbook_.GetObject("Sheets"));
  return sheets_;
}

int16_t CExcelCom::CountSheets() {
  sheets_.AttachDispatch(workbook_.GetObject("Sheets"));
  sheetCount = static_cast<int16_t>(sheets_.GetProperty("Count").ToInteger());
  return sheetCount;
}

std::string CExcelCom::AddSheet() {
  // last_ keeps the new sheet so that its name can still be read after the recount.
  last_ = Sheets().Call("Add").object;
  CountSheets();
  return COleDispatchDriver(last_).GetProperty("Name").ToText();
}

void CExcelCom::CopySheet(int16_t source, int16_t position, const std::string& name) {
  COleDispatchDriver sheet(Sheets().GetObject("Item", {Variant::Of(static_cast<int>(source))}));
  // The source sheet's visibility is saved and restored around Select and Copy, because the sheet
  // is made visible for them.
  const Variant wasVisible = sheet.GetProperty("Visible");
  sheet.SetProperty("Visible", Variant::Of(1));
  sheet.Call("Select");
  const qv::DispatchPtr before = Sheets().GetObject("Item", {Variant::Of(static_cast<int>(position))});
  // Copying before the sheet at `position` puts the copy at `position`, so Item(position)
  // afterwards is the copy that gets the name.
  sheet.Call("Copy", {Variant::Of(before), Variant::Omitted()});
  sheet.SetProperty("Visible", wasVisible);
  if (!name.empty()) {
    COleDispatchDriver copy(Sheets().GetObject("Item", {Variant::Of(static_cast<int>(position))}));
    copy.Call("Select");
    copy.SetProperty("Name", Variant::Of(name));
  }
}

int16_t CExcelCom::FindSheet(const std::string& name) {
  // Sheets are searched 1-based, with names compared without case. The result is the matching
  // index, or count + 1 when no name matches.
  const int count = static_cast<int>(Sheets().GetProperty("Count").ToInteger());
  int index = 1;
  for (; index <= count; ++index) {
    COleDispatchDriver sheet(Sheets().GetObject("Item", {Variant::Of(index)}));
    if (qv::AnsiEqualNoCase(sheet.GetProperty("Name").ToText(), name)) break;
  }
  // The matching sheet is made visible, or the last sheet when none matched; with no sheets,
  // nothing is.
  const int shown = index <= count ? index : count;
  if (shown >= 1) {
    COleDispatchDriver sheet(Sheets().GetObject("Item", {Variant::Of(shown)}));
    sheet.SetProperty("Visible", Variant::Of(1));
  }
  return static_cast<int16_t>(index);
}

int16_t CExcelCom::ListSheetNames() {
  const int16_t count = CountSheets();
  // A negative count leaves the list empty.
  sheetNames_.assign(static_cast<std::size_t>(std::max<int16_t>(count, 0)), std::string());
  for (int i = 1; i <= count; ++i) {
    // CountSheets has just fetched sheets_ afresh, so it is used directly.
    COleDispatchDriver sheet(sheets_.GetObject("Item", {Variant::Of(i)}));
    sheetNames_[static_cast<std::size_t>(i - 1)] = sheet.GetProperty("Name").ToText();
  }
  return count;
}

// Any index out of range, 0 included, gives an empty string.
std::string CExcelCom::SheetName(int index) const {
  return index >= 1 && index <= static_cast<int>(sheetNames_.size()) ? sheetNames_[static_cast<std::size_t>(index - 1)]
                                                                    : std::string();
}

void CExcelCom::SelectSheet(int16_t index) {
  // The selected sheet becomes sheet_, the sheet SetCell writes to, so SelectSheet must come
  // before any SetCell.
  sheet_.AttachDispatch(Sheets().GetObject("Item", {Variant::Of(static_cast<int>(index))}));
  sheet_.Call("Select");
}

void CExcelCom::SetCell(const std::string& column, long long row, const std::string& text) {
  // Column "B" and row 12, for example, give the reference "B12", which is passed as both ends of
  // the range.
  const std::string reference = column + std::to_string(row);
  range_.AttachDispatch(sheet_.GetObject("Range", {Variant::Of(reference), Variant::Of(reference)}));
  // Versions below 10 write Value, and 10 and up write Value2; the version is the one attached or
  // started.
  range_.SetProperty(version < kFirstValue2Version ? "Value" : "Value2", Variant::Of(text));
}

// Applies to the range of the last SetCell, so it must follow one.
void CExcelCom::SetNumberFormat(const std::string& format) { range_.SetProperty("NumberFormat", Variant::Of(format)); }
