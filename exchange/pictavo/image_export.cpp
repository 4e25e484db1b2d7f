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
#include "foundation/program_result.h"
#include "foundation/run_sources.h"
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
#include "platform/number_text.h"
#include "platform/own_file_names.h"
#include "platform/paths.h"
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
constexpr const char* kNoResult = "Die Umwandlung hat keine Datei erzeugt:\n";
constexpr const char* kCopyFailed = "Fehler beim Kopieren nach\n";
constexpr const char* kResultStays = "\nDas Bild bleibt in\n";
constexpr const char* kTargetStays = "\nDas Bild wurde nicht abgelegt, unverändert bleibt\n";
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

// The run's own files (ANSI names, each free and held when the run named it): whichever of them is still there when
// the run ends is removed, unless the run hands it to the user (the image delivered, or one said to stay).
class OwnFiles {
 public:
  explicit OwnFiles(std::vector<std::string> names) : names_(std::move(names)) {}
  ~OwnFiles() {
    for (const std::string& name : names_) {
      bool handedOver = false;
      for (const std::string& kept : kept_) handedOver |= qv::SameFile(name, kept);
      if (!handedOver) DeleteFileA(name.c_str());
    }
  }
  OwnFiles(const OwnFiles&) = delete;
  OwnFiles& operator=(const OwnFiles&) = delete;
  void Keep(const std::string& name) { kept_.push_back(name); }

 private:
  std::vector<std::string> names_;
  std::vector<std::string> kept_;
};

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
  settings.m_marginTop = qv::Atof(ReadGraphik(kKeyMarginTop, "0").c_str());
  settings.m_marginBottom = qv::Atof(ReadGraphik(kKeyMarginBottom, "0").c_str());
  settings.m_marginLeft = qv::Atof(ReadGraphik(kKeyMarginLeft, "0").c_str());
  settings.m_marginRight = qv::Atof(ReadGraphik(kKeyMarginRight, "0").c_str());
}

// The elements the user selects in the current drawing, written by the host into the work file. False when
// nothing is selected, the handle block cannot be had or the host wrote no work file (each said): the run ends.
bool WriteSelectedElements(const std::string& workFile) {
  const std::string workFileAnsi = qv::OemToAnsi(workFile);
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

// Runs the converter on the work file; true when it made the result file whole. The result's name was free and is
// held by the run, so a file under it afterwards is this conversion's. A failure is said: a converter the host could
// not start as such, not as a conversion that made nothing; a converter that failed, or an image it left empty or
// cut short, naming the converter and the target, which is left as it was.
bool Convert(const std::string& command, const std::string& workFile, const std::string& result, const char* extension,
             const std::string& target) {
  const std::string resultAnsi = qv::OemToAnsi(result);
  const int32_t answer = HostExecuteCommand(command.c_str());
  if (!DeleteFileA(qv::OemToAnsi(workFile).c_str())) AfxMessageBox(kDeleteFailed, MB_OK);
  const qv::ProgramResult converted = qv::CheckProgramResult(answer, resultAnsi, qv::FormOfType(extension));
  switch (converted) {
    case qv::ProgramResult::kWhole:
      return true;
    case qv::ProgramResult::kNotStarted:
      qv::SayProgramNotStarted(kConverterProgram);
      break;
    case qv::ProgramResult::kMissing:
      AfxMessageBox(kNoResult + resultAnsi, MB_OK);
      break;
    default:
      AfxMessageBox(qv::ProgramResultText(converted, kConverterProgram, resultAnsi) + kTargetStays + target, MB_OK);
      break;
  }
  return false;
}

// Copies the result to the target unless that would write over a drawing of this run (the current one or the
// source) or, without the user's consent, another file. The image handed to the user is kept from the run's own
// files: the target, or the result itself where it is the target or where its copy failed (said, naming where it
// stays).
void DeliverResult(const std::string& result, const std::string& target, const char* extension,
                   const std::string& source, OwnFiles& own) {
  const std::string resultAnsi = qv::OemToAnsi(result);
  const TargetStanding standing = StandingOf(target, resultAnsi, extension);
  if (standing == TargetStanding::Result) {
    own.Keep(resultAnsi);
    return;
  }
  if (qv::RefusesRunSource(target, {{qv::SourceKind::Drawing, source}})) return;
  if (standing == TargetStanding::OtherFile && !qv::ConfirmReplace(target, kAppName)) return;
  if (!CopyFileA(resultAnsi.c_str(), target.c_str(), FALSE)) {
    AfxMessageBox(kCopyFailed + target + kResultStays + resultAnsi, MB_OK);
    own.Keep(resultAnsi);
    return;
  }
  own.Keep(target);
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
    // Its OK saved the settings, the selection's key with them, in one write.
    if (settings.DoModal() != IDOK) return 0;
  }
  const bool selectElements = settings.m_outputType == kPdf && settings.m_selectElements != 0;

  if (parameter == nullptr) workBaseOem = qv::AnsiToOem(DefaultWorkBase(hostSettings, workingDirectory.Folder()));
  const std::string workBase = qv::OemToAnsi(workBaseOem);
  const char* workExtension = selectElements ? "WMF" : "BMP";
  const char* extension = TypeToken(settings.m_outputType);
  if (extension == nullptr) extension = TypeToken(kBmp);
  // The run holds its base against every other export, in this host or another, until the result is delivered:
  // exports of one base (every export of the current drawing without a chosen source) take turns.
  const qv::FileClaim claim(workBase);
  if (!claim.Held()) {
    AfxMessageBox(claim.HeldElsewhere() ? kWorkFileInUse + qv::WithExtension(workBase, workExtension)
                                        : std::string(kSaveFailed),
                  MB_OK);
    return 0;
  }
  // The work file and the converter's result beside it (the work file's name with the type's extension) are the
  // run's own: names made from the base that no file has, so that the user's "plan.bmp" beside a chosen
  // "plan.prt", or an image an earlier run left, is neither written over nor removed. What the run does not hand to
  // the user is removed when it ends; the names stay held until then. Each file is recorded in the names' claims once
  // it is made, so that a run after this one, should this one be ended before it removes them, takes those files
  // for this run's, and not a file the user puts under one of the names meanwhile.
  qv::OwnFileNames names(workBase, {workExtension, extension});
  if (!names.Held()) {
    AfxMessageBox(kSaveFailed, MB_OK);
    return 0;
  }
  OwnFiles own(names.Name(0) == names.Name(1) ? std::vector<std::string>{names.Name(0)}
                                               : std::vector<std::string>{names.Name(0), names.Name(1)});
  const std::string workFile = qv::AnsiToOem(names.Name(0));
  const std::string result = qv::AnsiToOem(names.Name(1));
  const PaperSize paper =
      PaperSizeOf(settings.m_paperFormat, settings.m_orientation, settings.m_freeWidth, settings.m_freeHeight);
  const Margins margins{settings.m_marginTop, settings.m_marginBottom, settings.m_marginLeft, settings.m_marginRight};

  if (!selectElements) {
    const RasterPlan plan = PlanRaster(settings.m_resolution, paper, margins);
    if (!RenderBitmap(plan, margins, source, hostSettings, workFile)) return 0;
  } else if (!WriteSelectedElements(workFile)) {
    return 0;
  }
  names.Record(0);

  // The image goes to the target the settings fix, else to the one proposed beside the drawing or the one the user
  // chooses for it below.
  const std::string fixedTarget = ReadGraphik(kKeyTarget, "", kTargetChars);
  std::string target = TargetName(drawing, extension, ReadGraphik(kKeyImageFolder, ""));

  if (settings.m_outputType > kBmp && settings.m_outputType <= kPdf) {
    // The work file stands between double quotes in the host command.
    if (!qv::FitsBetweenQuotes(workFile)) {
      AfxMessageBox(kUnfitWorkFile, MB_OK);
      return 0;
    }
    const std::string command = ConverterCommand(settings.m_outputType, workFile, settings.m_paperFormat,
                                                 settings.m_orientation, margins);
    if (!Convert(command, workFile, result, extension, fixedTarget.empty() ? target : fixedTarget)) return 0;
    names.Record(1);
  }

  if (!automatic) {
    char chosen[kPathBytes] = {};
    std::strncpy(chosen, target.c_str(), sizeof chosen - 1);
    if (HostSelectFile(kSelectTitle, chosen) != 1) return 0;
    target = qv::OemToAnsi(chosen);
  }
  if (!fixedTarget.empty()) target = fixedTarget;
  DeliverResult(result, target, extension, source, own);
  return 0;
}
