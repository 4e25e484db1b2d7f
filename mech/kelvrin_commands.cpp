// The main worker of Kelvrin.dll: sets up the settings, registers the help page of the command it runs, runs
// the command of its number and repeats the drawing commands until the user cancels.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "foundation/cut_on_reading.h"
#include "foundation/hand_over.h"
#include "foundation/settings_setup.h"
#include "hostapi/entry.h"
#include "hostapi/host_functions.h"
#include "mech/attribute_takeover.h"
#include "mech/features/edit_exchange_file.h"
#include "mech/dateinamen_einfuegen.h"
#include "mech/features/feature_commands.h"
#include "mech/features/form_lage.h"
#include "mech/features/symbol_dialogs.h"
#include "mech/features/toleranztabellen.h"
#include "mech/features/toleranztabelle.h"
#include "mech/help_topics.h"
#include "mech/kelvrin_app.h"
#include "mech/kelvrin_call.h"
#include "mech/kelvrin_strings.h"
#include "mech/partlist/partlist_command.h"
#include "mech/positions/balloon_command.h"
#include "mech/positions/part_capture.h"
#include "mech/positions/part_walk.h"
#include "mech/positions/position_command.h"
#include "mech/quor_edit.h"
#include "mech/shaft_coupling.h"
#include "mech/vodadoz_catalogue.h"
#include "mech/vodadoz_partcon.h"
#include "mech/structure/treewindow.h"
#include "mech/vodadoz_konfig.h"
#include "mech/vodadoz_linienattribute.h"
#include "platform/codepage.h"
#include "platform/message_box.h"

namespace {

constexpr const char* kApplicationName = "QuorORNIVO";
constexpr const char* kRetiredMessage =
    "Es wird ein veralteter Aufrufparameter verwendet.\nBitte nur die aktuellen Oberflächen verwenden!";
constexpr const char* kFormLagePrompt = "Form-und Lagebemaßung";

// How a command runs.
enum class Kind {
  Symbol,     // a symbol dialog, again after every OK
  Feature,    // a feature routine, again until it reports a cancel
  Once,       // a routine of its own, once
  Retired,    // the retired-number message
  Nothing,    // nothing
  Worker,     // a routine whose result is the worker's (after registering the help page, if any)
  Catalogue,  // a catalogue routine, which registers its help page after the catalogue's presence check
  Library,    // the part viewer on a library tree: the routine takes the command text
  Later,      // built by a later change; nothing yet
};

struct Command {
  const char* text;       // compared as exact text
  const char* helpTopic;  // registered first, or null
  Kind kind;
  int16_t (*routine)();   // features and once-commands
};

// In the order the parameter is compared.
constexpr Command kCommands[] = {
    {"134", kelvrin_help::kToleranzberechnung, Kind::Feature, &RunToleranzberechnungCommand},
    {"133", kelvrin_help::kRefPunkte, Kind::Feature, &RunRefPunkteCommand},
    {"132", kelvrin_help::kLayerGruppe, Kind::Once, &RunLayerGruppeUebernehmenCommand},
    {"131", kelvrin_help::kLayer, Kind::Once, &RunLayerUebernehmenCommand},
    {"130", kelvrin_help::kGruppe, Kind::Once, &RunGruppeUebernehmenCommand},
    {"129", kelvrin_help::kFreistichDin76, Kind::Feature, &RunFreistichDin76Command},
    {"128", kelvrin_help::kFreistichDin509, Kind::Feature, &RunFreistichDin509Command},
    {"127", kelvrin_help::kDateiname, Kind::Once, &RunDateinamenEinfuegenCommand},
    {"126", kelvrin_help::kKonfiguration, Kind::Once, &RunVodadozKonfig},
    {"125", kelvrin_help::kGewindebohrung, Kind::Feature, &RunGewindebohrungCommand},
    {"124", kelvrin_help::kSenkungen, Kind::Feature, &RunSenkungenCommand},
    {"123", kelvrin_help::kDurchgangsbohrung, Kind::Feature, &RunDurchgangsbohrungCommand},
    {"122", kelvrin_help::kNuten, Kind::Feature, &RunNutenCommand},
    {"119", kelvrin_help::kWellenberechnung, Kind::Worker, &RunWellenberechnung},
    {"120", nullptr, Kind::Once, &RunWellorProgram},
    {"121", nullptr, Kind::Once, &kelvrin::RunConvertAttributeLinesCommand},
    {"100", nullptr, Kind::Symbol, nullptr},
    {"101", nullptr, Kind::Symbol, nullptr},
    {"102", nullptr, Kind::Symbol, nullptr},
    {"103", nullptr, Kind::Symbol, nullptr},
    {"104", nullptr, Kind::Symbol, nullptr},
    {"105", nullptr, Kind::Symbol, nullptr},
    {"106", nullptr, Kind::Worker, &QuorEDIT},  // registers its help page after its first prompt
    {"107", nullptr, Kind::Worker, &QuorCommand},  // registers its help page after its first prompt
    {"108", nullptr, Kind::Nothing, nullptr},
    {"109", kelvrin_help::kPartViewer, Kind::Catalogue, &RunPartViewerCommand},
    {"1090", kelvrin_help::kPartViewer, Kind::Library, nullptr},
    {"1092", kelvrin_help::kPartViewer, Kind::Library, nullptr},
    {"1091", kelvrin_help::kPartViewer, Kind::Library, nullptr},
    {"1093", kelvrin_help::kPartViewer, Kind::Library, nullptr},
    {"1094", kelvrin_help::kPartViewer, Kind::Library, nullptr},
    {"1095", kelvrin_help::kPartViewer, Kind::Library, nullptr},
    {"1096", kelvrin_help::kPartViewer, Kind::Library, nullptr},
    {"1097", kelvrin_help::kPartViewer, Kind::Library, nullptr},
    {"1098", kelvrin_help::kPartViewer, Kind::Library, nullptr},
    {"1099", kelvrin_help::kPartViewer, Kind::Library, nullptr},
    {"1100", kelvrin_help::kPartViewer, Kind::Library, nullptr},
    {"1101", kelvrin_help::kPartViewer, Kind::Library, nullptr},
    {"1102", kelvrin_help::kPartViewer, Kind::Library, nullptr},
    {"1103", kelvrin_help::kPartViewer, Kind::Library, nullptr},
    {"1104", kelvrin_help::kPartViewer, Kind::Library, nullptr},
    {"2000", nullptr, Kind::Retired, nullptr},
    {"2001", nullptr, Kind::Retired, nullptr},
    {"2002", nullptr, Kind::Retired, nullptr},
    {"2003", nullptr, Kind::Retired, nullptr},
    {"2004", nullptr, Kind::Retired, nullptr},
    {"2005", nullptr, Kind::Retired, nullptr},
    {"2006", nullptr, Kind::Retired, nullptr},
    {"2007", nullptr, Kind::Retired, nullptr},
    {"2008", nullptr, Kind::Retired, nullptr},
    {"2009", nullptr, Kind::Retired, nullptr},
    {"2010", nullptr, Kind::Retired, nullptr},
    {"2011", nullptr, Kind::Retired, nullptr},
    {"2012", nullptr, Kind::Retired, nullptr},
    {"2013", nullptr, Kind::Retired, nullptr},
    {"2014", nullptr, Kind::Retired, nullptr},
    {"2015", nullptr, Kind::Retired, nullptr},
    {"2016", nullptr, Kind::Retired, nullptr},
    {"2017", nullptr, Kind::Retired, nullptr},
    {"110", kelvrin_help::kPartConnection, Kind::Catalogue, &RunVodadozPartCon},
    {"111", kelvrin_help::kPartViewer, Kind::Catalogue, &RunPartAssemblyCommand},
    {"112", kelvrin_help::kPartShaft, Kind::Catalogue, &RunPartShaftCommand},
    {"113", nullptr, Kind::Once, &RunVodadozLinienattribute},
    // The parts list registers its help page (kelvrin_help::kDbInfo) itself, once the dialog closed with OK.
    {"114", nullptr, Kind::Once, &kelvrin::RunPartListCommand},
    {"115", kelvrin_help::kStrukturansicht, Kind::Once, &kelvrin::RunStructureViewCommand},
    {"116", nullptr, Kind::Once, &kelvrin::RunPositionCommand},
    {"117", kelvrin_help::kPositionssymbole, Kind::Once, &kelvrin::RunBalloonCommand},
    {"118", kelvrin_help::kBauteilerfassung, Kind::Once, &kelvrin::RunPartCaptureCommand},
};

std::string g_profilePath;

// The prompt of a symbol command (key "1" of its section; command 103 has its own), in the host's code page.
void ShowSymbolPrompt(const char* command) {
  const std::string prompt = std::strcmp(command, "103") == 0 ? kFormLagePrompt : KelvrinPromptText(command);
  HostShowPrompt(qv::AnsiToOem(prompt).c_str());
}

// Runs a dialog built for the edit mode of a new symbol; true when it was not cancelled.
template <class Dialog>
bool RunNewSymbol() {
  auto dialog = std::make_unique<Dialog>(nullptr);
  dialog->SymbolEditMode = 0;
  return dialog->DoModal() != IDCANCEL;
}

// Command 105 edits the drawing's one table of fits and replaces it. When the table's form and corner did not
// reach the edit exchange file (said), the command ends and the table stays: the dialog would start from, and
// replace the table by, what an earlier run left in the file.
bool RunToleranztabelle() {
  auto dialog = std::make_unique<Toleranztabellen>(nullptr);
  if (FindToleranztabelle() == 1) {
    if (!HandOverUsable(EditExchangeFile())) return false;
    dialog->m_EditFlag = 1;
    dialog->m_TableHandle = ToleranztabelleHandle();
  }
  const bool accepted = dialog->DoModal() != IDCANCEL;
  if (accepted && dialog->m_EditFlag == 1) {
    HostDeleteGroup(dialog->m_TableHandle);
    HostFinishChanges();
    HostExecuteCommand("Redraw");
  }
  return accepted;
}

// One run of a symbol command's dialog; true when it was not cancelled.
bool RunSymbolOnce(const char* command) {
  ShowSymbolPrompt(command);
  switch (command[2]) {
    case '0': {
      auto dialog = std::make_unique<Oberflaechen>(nullptr);
      dialog->SymbolEditMode = 0;
      dialog->m_SymbolTyp = 3;
      return dialog->DoModal() != IDCANCEL;
    }
    case '1': return RunNewSymbol<Kantenbemassung>();
    case '2': return RunNewSymbol<Schweisssymbole>();
    case '3': {
      auto dialog = std::make_unique<Form_Lage>(nullptr);
      return dialog->DoModal() != IDCANCEL;
    }
    case '4': return RunNewSymbol<Schnittverlauf>();
    default: return RunToleranztabelle();
  }
}

int16_t Run(const Command& command) {
  switch (command.kind) {
    case Kind::Symbol:
      // Again after every OK, with the prompt shown again, until the dialog is cancelled.
      while (RunSymbolOnce(command.text)) {
      }
      return 0;
    case Kind::Feature:
      // Again, with the help page registered again, until the routine reports a cancel.
      for (;;) {
        RegisterHelpTopic(command.helpTopic);
        if (command.routine() == 1) return 0;
      }
    case Kind::Once:
      if (command.helpTopic != nullptr) RegisterHelpTopic(command.helpTopic);
      command.routine();
      return 0;
    case Kind::Retired:
      AfxMessageBox(kRetiredMessage, MB_OK);
      return 0;
    case Kind::Worker:
      if (command.helpTopic != nullptr) RegisterHelpTopic(command.helpTopic);
      return command.routine();
    case Kind::Catalogue:
      command.routine();
      return 0;
    case Kind::Library:
      RunCatalogueLibrary(command.text);
      return 0;
    case Kind::Nothing:
    case Kind::Later:
      return 0;
  }
  return 0;
}

}  // namespace

const std::string& CallProfilePath() { return g_profilePath; }

int16_t ExecuteCallParameter(char* path, char* parameter) {
  CFerrodynApp& app = FerrodynApp();
  AfxModuleScope scope(&app);
  InitDllSettings(path, kApplicationName);
  g_profilePath = app.profileName;
  if (parameter == nullptr) return 0;
  for (const Command& command : kCommands) {
    if (std::strcmp(parameter, command.text) != 0) continue;
    const int16_t result = Run(command);
    // What the command's readers of another program's file cut (the shaft import) is said once, after its repeats.
    qv::SayCutOnReading();
    return result;
  }
  return 0;
}
