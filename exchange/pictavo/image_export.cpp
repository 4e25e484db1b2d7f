// The image export run: the worker of Pictavo.dll.
#include "exchange/pictavo/image_export.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "exchange/pictavo/bitmap_render.h"
#include "exchange/pictavo/einstellungen.h"
#include "exchange/pictavo/export_names.h"
#include "exchange/pictavo/export_target.h"
#include "exchange/pictavo/graphik_settings.h"
#include "exchange/pictavo/pictavo_app.h"
#include "foundation/command_paths.h"
#include "foundation/drawing_path.h"
#include "foundation/settings_setup.h"
#include "hostapi/entry.h"
#include "hostapi/host_functions.h"
#include "hostapi/records.h"
#include "platform/codepage.h"
#include "platform/current_directory.h"
#include "platform/dialog/file_dialog.h"
#include "platform/file_claim.h"
#include "platform/file_copy.h"
#include "platform/file_extension.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/text_file.h"

namespace {

using namespace pictavo;

constexpr const char* kAppName = "Pictavo";
constexpr const char* kSelectTitle = "Datei selektieren";
constexpr const char* kSourcePattern = ".\\prt\\*.prt";
constexpr const char* kDeleteFailed = "Fehler beim Löschen";
constexpr const char* kUnfitWorkFile = "Der Name der Arbeitsdatei ist ungültig";
constexpr const char* kNothingSelected = "Es sind keine Elemente gewählt";
constexpr const char* kEarlierResultStays = "Das Ergebnis eines früheren Laufs kann nicht gelöscht werden:\n";
constexpr const char* kNoResult = "Die Umwandlung hat keine Datei erzeugt:\n";
constexpr const char* kTargetIsDrawing = "Die Zeichnung wird nicht überschrieben:\n";
constexpr const char* kCopyFailed = "Fehler beim Kopieren nach\n";
constexpr const char* kResultStays = "\nDas Bild bleibt in\n";
constexpr const char* kWorkFileInUse = "Die Arbeitsdatei wird von einem anderen Export benutzt:\n";
constexpr int kPathBytes = 512;
constexpr int kHostSettingsChars = 255;
constexpr int kTargetChars = 512;
constexpr int kBmp = 0;
constexpr int kPdf = 7;
// The selection's information buffer; the host takes its size as a 16-bit number, so it is told the largest.
constexpr std::size_t kSelectionInfoBytes = 64000;
constexpr int16_t kSelectionInfoSize = INT16_MAX;
// Bytes the handle block holds beyond its handles.
constexpr std::size_t kHandleBlockSlack = 20;

// The elements of a PDF of selected elements, kept for the library's lifetime.
std::vector<int32_t> collectedElements;
int collectedCount = 0;

// The host's working directory, put back however the run ends.
class WorkingDirectory {
 public:
  WorkingDirectory() { GetCurrentDirectoryA(sizeof folder_, folder_); }
  ~WorkingDirectory() { SetCurrentDirectoryA(folder_); }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;
  std::string Folder() const { return folder_; }

 private:
  char folder_[kPathBytes] = {};
};

std::string HostSettingsPath() {
  char path[kHostSettingsChars + 1] = {};
  CWinApp* app = AfxGetApp();
  GetPrivateProfileStringA("Standards", "QuorvisIni", "Quorvis.ini", path, sizeof path,
                           app != nullptr ? app->profileName.c_str() : "");
  return path;
}

// The run's settings in Auto mode, read into the dialog object as the dialog would leave them.
void ReadAutoSettings(CEinstellungen& settings) {
  settings.m_paperFormat = ReadGraphikInt(kKeyFormat, CEinstellungen::kA4);
  settings.m_outputType = ReadGraphikInt(kKeyType, kBmp);
  settings.m_orientation = ReadGraphikInt(kKeyOrientation, 0);
  settings.m_resolution = ReadGraphikInt(kKeyDpi, 200);
  settings.m_marginTop = std::atof(ReadGraphik(kKeyMarginTop, "0").c_str());
  settings.m_marginBottom = std::atof(ReadGraphik(kKeyMarginBottom, "0").c_str());
  settings.m_marginLeft = std::atof(ReadGraphik(kKeyMarginLeft, "0").c_str());
  settings.m_marginRight = std::atof(ReadGraphik(kKeyMarginRight, "0").c_str());
}

// The elements the user selects in the current drawing, written by the host into the work file. False when
// nothing is selected, the handle block cannot be had or the host wrote no work file (each said): the run ends.
bool WriteSelectedElements(const std::string& workFile) {
  // A work file left by an earlier run must not pass for this selection's.
  const std::string workFileAnsi = qv::OemToAnsi(workFile);
  DeleteFileA(workFileAnsi.c_str());
  collectedCount = 0;
  HostSetSelectionFilter(-1, -1);
  // The side block lies right before the record, as the host expects.
  struct {
    SideBlock side;
    ElementRecord record;
  } buffers{};
  static_assert(sizeof(SideBlock) == 128);
  std::vector<char> info(kSelectionInfoBytes);
  HostSelectElementsEx(&CollectExportElement, &buffers.record, info.data(), &buffers.side, kSelectionInfoSize, 0);
  if (collectedCount <= 0) {
    AfxMessageBox(kNothingSelected, MB_OK);
    return false;
  }
  const std::size_t count = collectedElements.size();
  auto* block = static_cast<int32_t*>(std::malloc(count * sizeof(int32_t) + kHandleBlockSlack));
  if (block == nullptr) {
    AfxMessageBox(kSaveFailed, MB_OK);
    return false;
  }
  std::memcpy(block, collectedElements.data(), count * sizeof(int32_t));
  collectedElements.clear();
  HostSaveElementsAsDrawingFile(workFile.c_str(), 0, 0, 0, block, static_cast<int32_t>(count));
  std::free(block);
  if (!qv::FileExists(workFileAnsi)) {
    AfxMessageBox(kSaveFailed, MB_OK);
    return false;
  }
  return true;
}

// Runs the converter on the work file; true when it made the result file. A result left by an earlier run is
// removed first, so that only this run's conversion can leave one; a failure is said: a converter the host could
// not start as such, not as a conversion that made nothing.
bool Convert(const std::string& command, const std::string& workFile, const std::string& result) {
  const std::string resultAnsi = qv::OemToAnsi(result);
  if (!DeleteFileA(resultAnsi.c_str()) && qv::FileExists(resultAnsi)) {
    AfxMessageBox(kEarlierResultStays + resultAnsi, MB_OK);
    return false;
  }
  const bool started = HostExecuteCommand(command.c_str()) != 0;
  if (!DeleteFileA(qv::OemToAnsi(workFile).c_str())) AfxMessageBox(kDeleteFailed, MB_OK);
  if (!started) {
    qv::SayProgramNotStarted(kConverterProgram);
    return false;
  }
  if (!qv::FileExists(resultAnsi)) {
    AfxMessageBox(kNoResult + resultAnsi, MB_OK);
    return false;
  }
  return true;
}

// Copies the result to the target unless that would write over a drawing of this run or, without the user's
// consent, another file; a failed copy is said and leaves the result where it is.
void DeliverResult(const std::string& result, const std::string& target, const char* extension,
                   const std::vector<std::string>& drawings) {
  const std::string resultAnsi = qv::OemToAnsi(result);
  switch (StandingOf(target, resultAnsi, extension, drawings)) {
    case TargetStanding::Result: return;
    case TargetStanding::Drawing: AfxMessageBox(kTargetIsDrawing + target, MB_OK); return;
    case TargetStanding::OtherFile:
      if (!qv::ConfirmReplace(target, kAppName)) return;
      break;
    case TargetStanding::Free: break;
  }
  if (!CopyFileA(resultAnsi.c_str(), target.c_str(), FALSE)) {
    AfxMessageBox(kCopyFailed + target + kResultStays + resultAnsi, MB_OK);
  }
}

}  // namespace

int32_t CollectExportElement(void* record) {
  const auto* element = static_cast<const ElementRecord*>(record);
  if (element != nullptr) collectedElements.push_back(element->head.handle);
  ++collectedCount;
  return 0;
}

namespace pictavo {
int CollectedElementCount() { return collectedCount; }
}  // namespace pictavo

int16_t ExecuteCallParameter(char* path, char* parameter) {
  CPictavoApp& app = PictavoApp();
  AfxModuleScope scope(&app);
  InitDllSettings(path, kAppName);
  const std::string hostSettings = HostSettingsPath();
  const WorkingDirectory workingDirectory;

  std::string drawing = qv::CurrentDrawingPath();
  if (drawing.empty()) {
    HostExecuteCommand("PrtSave");
    HostExecuteCommand("MacSave");
    // The target is named after the drawing: a drawing the user leaves unnamed is not exported.
    drawing = qv::CurrentDrawingPath();
    if (drawing.empty()) return 0;
  }
  // Nor one whose path the host may have cut: the image would be written under the cut name, beside the drawing or
  // folders above it. Refused before the settings are shown or anything is written.
  if (qv::DrawingPathMayBeCut(drawing)) {
    AfxMessageBox(qv::DrawingPathTooLongText(drawing), MB_OK);
    return 0;
  }

  // The work file's name is kept in OEM, as the host hands a chosen path and as the converter's command carries
  // it; the source drawing is opened by the preview library under its ANSI name.
  std::string source;
  std::string workBaseOem;
  if (parameter != nullptr) {
    char chosen[kPathBytes] = {};
    std::strcpy(chosen, kSourcePattern);
    if (HostSelectFile(kSelectTitle, chosen) != 1) return 0;
    workBaseOem = chosen;
    source = qv::OemToAnsi(chosen);
  } else {
    source = drawing;
  }

  CEinstellungen settings;
  settings.m_freeWidth = 210;
  settings.m_freeHeight = 297;
  settings.m_paperFormat = CEinstellungen::kA4;
  settings.m_orientation = 0;
  settings.m_outputType = kBmp;
  settings.m_resolution = 200;
  settings.m_selectElements = std::atoi(ReadGraphik(kKeySelect, "1").c_str());
  const bool automatic = ReadGraphikInt(kKeyAuto, 0) != 0;
  if (automatic) {
    ReadAutoSettings(settings);
  } else {
    if (settings.DoModal() != IDOK) return 0;
    WriteGraphikInt(kKeySelect, settings.m_selectElements);
  }
  const bool selectElements = settings.m_outputType == kPdf && settings.m_selectElements != 0;

  if (parameter == nullptr) workBaseOem = qv::AnsiToOem(DefaultWorkBase(hostSettings, workingDirectory.Folder()));
  const std::string workFile = qv::WithExtension(workBaseOem, selectElements ? "WMF" : "BMP");
  // Every file of the run (the work file, the converter's result) is the base's name with another extension: the
  // run holds the base against every other export, in this host or another, until the result is delivered, so
  // that no two runs write, convert, delete or copy one another's files.
  const qv::FileClaim claim(qv::OemToAnsi(workBaseOem));
  if (!claim.Held()) {
    AfxMessageBox(claim.HeldElsewhere() ? kWorkFileInUse + qv::OemToAnsi(workFile) : std::string(kSaveFailed),
                  MB_OK);
    return 0;
  }
  const PaperSize paper =
      PaperSizeOf(settings.m_paperFormat, settings.m_orientation, settings.m_freeWidth, settings.m_freeHeight);
  const Margins margins{settings.m_marginTop, settings.m_marginBottom, settings.m_marginLeft, settings.m_marginRight};

  if (!selectElements) {
    const RasterPlan plan = PlanRaster(settings.m_resolution, paper, margins);
    if (!RenderBitmap(plan, margins, source, hostSettings, workFile)) return 0;
  } else if (!WriteSelectedElements(workFile)) {
    return 0;
  }

  const char* extension = TypeToken(settings.m_outputType);
  if (extension == nullptr) extension = TypeToken(kBmp);
  const std::string result = qv::WithExtension(workFile, extension);
  if (settings.m_outputType > kBmp && settings.m_outputType <= kPdf) {
    // The work file stands between double quotes in the host command.
    if (!qv::FitsBetweenQuotes(workFile)) {
      AfxMessageBox(kUnfitWorkFile, MB_OK);
      return 0;
    }
    const std::string command = ConverterCommand(settings.m_outputType, workFile, settings.m_paperFormat,
                                                 settings.m_orientation, margins);
    if (!Convert(command, workFile, result)) return 0;
  }

  std::string target = TargetName(drawing, extension, ReadGraphik(kKeyImageFolder, ""));
  if (!automatic) {
    char chosen[kPathBytes] = {};
    std::strncpy(chosen, target.c_str(), sizeof chosen - 1);
    if (HostSelectFile(kSelectTitle, chosen) != 1) return 0;
    target = qv::OemToAnsi(chosen);
  }
  const std::string fixedTarget = ReadGraphik(kKeyTarget, "", kTargetChars);
  if (!fixedTarget.empty()) target = fixedTarget;
  DeliverResult(result, target, extension, {source, drawing});
  return 0;
}
