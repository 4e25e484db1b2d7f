// The stair project command.
#include "stairs/stair_command.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/command_paths.h"
#include "foundation/input_functions.h"
#include "foundation/program_result.h"
#include "foundation/time_text.h"
#include "hostapi/host_functions.h"
#include "platform/codepage.h"
#include "platform/file_copy.h"
#include "platform/file_extension.h"
#include "platform/file_version.h"
#include "platform/message_box.h"
#include "platform/new_file_beside.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/text_file.h"
#include "stairs/convert_and_insert_views.h"
#include "stairs/coupling_list.h"
#include "stairs/gradivo_texts.h"
#include "stairs/stair_dialog.h"
#include "stairs/stair_project.h"

namespace {

constexpr const char* kDateFormat = "%d.%m.%Y";

constexpr const char* kNoProjectFolder =
    "Es ist kein Ordner für die Treppenprojekte eingestellt ([Standards] Pfad der Gradivo-Kopplung).\n"
    "Bitte die Einstellungen der Kopplung prüfen (Gradivo-Setup, 110).";

std::string BadProjectNumberMessage(const std::string& lastNumber) {
  return "Die letzte Projektnummer \"" + lastNumber + "\" ist ungültig: erlaubt sind 0 bis " +
         std::to_string(kMaxProjectNumber - 1) + ".\nBitte im Gradivo-Setup (110) die letzte Projektnummer berichtigen.";
}

std::string EarlierViewsStayMessage(const std::vector<std::string>& files) {
  std::string text = "Die Ansichten der vorigen Treppe lassen sich nicht löschen:";
  for (const std::string& file : files) text += "\n" + file;
  return text + "\nDas Treppenprogramm wird nicht gestartet.";
}

constexpr const char* kNothingInserted = "\nEs werden keine Ansichten eingefügt, die Zeichnung bleibt, wie sie war.";

std::string NoViewsMessage(const std::string& listFile) {
  return "Das Treppenprogramm hat keine Ansichten geschrieben (die Liste \"" + listFile +
         "\" wurde nicht geschrieben).\nEs werden keine Ansichten eingefügt.";
}

std::string ProjectNotWrittenMessage(const std::string& projectFile) {
  return "Die Projektdatei \"" + projectFile + "\" konnte nicht geschrieben werden.\n"
         "Bitte den Ordner für die Treppenprojekte prüfen ([Standards] Pfad der Gradivo-Kopplung, "
         "Gradivo-Setup 110).";
}

bool IsFile(const std::string& windowsPath) {
  const std::string posix = qv::MapToFileSystem(windowsPath);
  std::error_code error;
  return !posix.empty() && std::filesystem::is_regular_file(posix, error);
}

// Whether every view the list names that the program left is whole by its type (a DXF up to its "EOF"), else
// false after a message naming the first that is not; a view that is not there is passed over here (its conversion
// makes nothing of it). A count beyond the bound is read up to it: the list's readers say the rest.
bool ListedViewsWhole(int32_t hostAnswer, const std::string& program, const std::string& list) {
  const int count = std::min(static_cast<int>(GetPrivateProfileIntA(gradivo::kListSection, "Anz", 0, list.c_str())),
                             gradivo::kMaxListedViews);
  for (int i = 1; i <= count; ++i) {
    const std::optional<std::string> view = gradivo::ViewDxfPath(list, i);
    if (!view) continue;
    const qv::ProgramResult written =
        qv::CheckProgramResult(hostAnswer, *view, qv::FormOfType(qv::ExtensionOf(*view)));
    if (written == qv::ProgramResult::kWhole || written == qv::ProgramResult::kMissing) continue;
    AfxMessageBox(qv::ProgramResultText(written, program, *view) + kNothingInserted, MB_OK);
    return false;
  }
  return true;
}

bool EndsWithDxf(const std::string& path) {
  if (path.size() < 4) return false;
  std::string end = path.substr(path.size() - 4);
  for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return end == ".dxf";
}

std::string ProjectFileOf(const std::string& folder, int number) { return folder + "\\" + std::to_string(number) + ".trc"; }

// Where the new project goes: the first number after the last one whose file is not there yet, so no earlier
// project is overwritten.
struct ProjectPlace {
  int number = 0;
  std::string file;
};

// The project folder, the last number and the paths that go into the program's command, checked before anything is
// written; a message to the user and false when one is unusable.
bool FindProjectPlace(ProjectPlace& place, const std::string& program) {
  const std::string folder = gradivo::ProfileText("Standards", "Pfad", "");
  if (folder.empty()) {
    AfxMessageBox(kNoProjectFolder, MB_OK);
    return false;
  }
  const std::string lastText = gradivo::ProfileText("Last", "Nr", "0");
  const long long last = std::strtoll(lastText.c_str(), nullptr, 10);
  if (last < 0 || last >= kMaxProjectNumber) {
    AfxMessageBox(BadProjectNumberMessage(lastText), MB_OK);
    return false;
  }
  int number = static_cast<int>(last) + 1;
  while (qv::FileExists(ProjectFileOf(folder, number))) {
    if (number == kMaxProjectNumber) {
      AfxMessageBox(BadProjectNumberMessage(lastText), MB_OK);
      return false;
    }
    ++number;
  }
  place = {number, ProjectFileOf(folder, number)};
  for (const std::string* path : {&program, static_cast<const std::string*>(&place.file)}) {
    if (!qv::FitsBetweenQuotes(*path)) {
      gradivo::ShowRefusedPath(*path);
      return false;
    }
  }
  return true;
}

// The previous stair's views' macros go before the program starts, so that the views found after the program are
// the ones it converted now. False after a message naming what stays. The coupling list itself stays: the setting
// may name any file (a note, the coupling's own settings), and the list the program writes now is told from it by
// its version (RunStairCommand).
bool ClearPreviousViews() {
  const std::vector<std::string> staying = DeletePreviousViewMacros();
  if (staying.empty()) return true;
  AfxMessageBox(EarlierViewsStayMessage(staying), MB_OK);
  return false;
}

// The row of the dialog whose "..." ended it with the code.
const StairDialogRow* RowOfCode(const StairDialogDesign& design, int code) {
  for (const StairDialogRow& row : design.rows) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

const char* KeyOfEdit(const StairType& type, int edit) {
  for (const StairField& field : type.fields) {
    if (field.edit == edit) return field.key;
  }
  return nullptr;
}

// The dialog loop: true after OK with the values and the grating flag taken over, false when the command ends.
bool EditStairValues(const StairType& type, StairValues& values, bool& grating) {
  constexpr int kFirstMeasureCode = 3;
  constexpr int kLastMeasureCode = 7;
  for (;;) {
    std::unique_ptr<CStairDialog> dialog = CreateStairDialog(type.number);
    for (const StairField& field : type.fields) dialog->Field(field.edit) = values.dimensions[field.key];
    if (type.grating) dialog->grating = values.stepType == kGratingStepType ? TRUE : FALSE;
    const INT_PTR result = dialog->DoModal();
    if (result == IDCANCEL || result < IDOK || result > kLastMeasureCode) return false;
    for (const StairField& field : type.fields) values.dimensions[field.key] = dialog->Field(field.edit);
    if (result == IDOK) {
      grating = type.grating && dialog->grating != FALSE;
      return true;
    }
    if (result < kFirstMeasureCode) return false;
    const StairDialogRow* row = RowOfCode(dialog->Design(), static_cast<int>(result));
    const char* key = row != nullptr ? KeyOfEdit(type, row->edit) : nullptr;
    dialog.reset();
    if (key != nullptr) values.dimensions[key] = MeasureStairValue(values.dimensions[key]);
  }
}

}  // namespace

double MeasureStairValue(double currentValue) {
  const std::string prompt = gradivo::LanguageText("Alle", "2", "Mass abgreifen");
  const std::string first = gradivo::LanguageText("Alle", "3", "Punkt 1");
  const std::string cancel = gradivo::LanguageText("Alle", "4", "abbrechen");
  const std::string second = gradivo::LanguageText("Alle", "5", "Punkt 2");
  return PickDistanceRubberBand(currentValue, prompt.c_str(), first.c_str(), cancel.c_str(), second.c_str(),
                                cancel.c_str());
}

std::vector<std::string> DeletePreviousViewMacros() {
  const std::string list = gradivo::CouplingListFile();
  const int count = gradivo::ViewCount(list);
  std::vector<std::string> staying;
  for (int i = 1; i <= count; ++i) {
    const std::optional<std::string> view = gradivo::ViewDxfPath(list, i);
    if (!view || !EndsWithDxf(*view)) continue;
    const std::string macro = gradivo::MacroPathOf(*view);
    if (gradivo::LiesBesideList(list, *view)) {
      if (!DeleteFileA(macro.c_str()) && qv::FileExists(macro)) staying.push_back(macro);
    } else {
      const std::string notice = "Makrodatei außerhalb des Ordners der Kopplungsliste nicht gelöscht: " + macro;
      HostShowPrompt(qv::AnsiToOem(notice).c_str());
    }
  }
  return staying;
}

void RunStairCommand(const char* number) {
  const StairType* type = number != nullptr ? FindStairType(number) : nullptr;
  if (type == nullptr) return;
  std::string prototype = gradivo::ProfileText("Prototypen", type->number, "");
  StairValues values = ReadPrototypeValues(prototype, *type);
  bool grating = false;
  if (!EditStairValues(*type, values, grating)) return;

  const std::string program = gradivo::ProfileText("Standards", "Gradivo", "");
  ProjectPlace place;
  if (!FindProjectPlace(place, program)) return;
  if (!ClearPreviousViews()) return;
  if (grating) prototype = gradivo::ProfileText("Prototypen", (std::string(type->number) + "G").c_str(), "");
  // The project is made beside its name, the prototype's copy and then its entries, and named only when it is whole:
  // a run ended between the two leaves no unfilled copy among the projects. A missing prototype leaves a project
  // with the entries written below only.
  {
    qv::NewFileBeside project(place.file);
    const bool copied = !project.Path().empty() && CopyFileA(prototype.c_str(), project.Path().c_str(), FALSE) != FALSE;
    if (project.Path().empty() || (!copied && IsFile(prototype)) ||
        !WriteProjectEntries(project.Path(), *type, values, place.number, GetCurrentTimeString(kDateFormat)) ||
        !project.Name()) {
      // The number stays free and the program is not started on a project that is not there.
      AfxMessageBox(ProjectNotWrittenMessage(place.file), MB_OK);
      return;
    }
  }

  const std::string command = "Exec wcg," + qv::QuotedPath(program) + " " + qv::QuotedPath(place.file);
  const std::string list = gradivo::CouplingListFile();
  const qv::FileVersion listBefore = qv::VersionOf(list);
  const int32_t answer = HostExecuteCommand(command.c_str());
  const qv::ProgramResult written = qv::CheckProgramResult(answer, list, gradivo::CouplingListForm());
  // A stair program the host could not start wrote no list: that is said, and not that it left no views.
  if (written == qv::ProgramResult::kNotStarted) {
    qv::SayProgramNotStarted(program);
    return;
  }
  // Only a list the program wrote now is this run's, and so are the views it names; the file as it was before (an
  // earlier stair's list, or whatever else the setting names) is neither read nor removed.
  if (written != qv::ProgramResult::kFailed && (!IsFile(list) || !qv::WrittenSince(list, listBefore))) {
    AfxMessageBox(NoViewsMessage(list), MB_OK);
    return;
  }
  // A program that failed, or a list it left empty, without its header or cut short, is not read, nor are views it
  // left empty or cut short: no view is offered or inserted.
  if (written != qv::ProgramResult::kWhole) {
    AfxMessageBox(qv::ProgramResultText(written, program, list) + kNothingInserted, MB_OK);
    return;
  }
  if (!ListedViewsWhole(answer, program, list)) return;
  gradivo::ConvertAndInsertViews();
  gradivo::WriteProfileText("Last", "Nr", std::to_string(place.number));
}
