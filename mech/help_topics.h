// The help pages of Kelvrin's commands, and one help callback per page that the host calls while a command runs.
#pragma once

#include "hostapi/host_callback.h"

namespace kelvrin_help {
constexpr const char* kToleranzberechnung = "::/WordDocuments/toleranzvergabeundberechnung.htm";
constexpr const char* kRefPunkte = "::/WordDocuments/referenzpunkteundnullpunkte.htm";
constexpr const char* kLayerGruppe = "::/WordDocuments/layerundgruppebernehmen.htm";
constexpr const char* kLayer = "::/WordDocuments/layerbernehmen.htm";
constexpr const char* kGruppe = "::/WordDocuments/gruppebernehmen.htm";
constexpr const char* kFreistichDin76 = "::/WordDocuments/gewindefreisticheinfgen.htm";
constexpr const char* kFreistichDin509 = "::/WordDocuments/wellenfreisticheinfgen.htm";
constexpr const char* kDateiname = "::/WordDocuments/aktuellendateinameneinfgen.htm";
constexpr const char* kKonfiguration = "::/WordDocuments/konfigurationnormteilkupplung.htm";
constexpr const char* kGewindebohrung = "::/WordDocuments/gewindebohrungen1.htm";
constexpr const char* kSenkungen = "::/WordDocuments/senkungen.htm";
constexpr const char* kDurchgangsbohrung = "::/WordDocuments/durchgangsbohrungen.htm";
constexpr const char* kNuten = "::/WordDocuments/wellennuten.htm";
constexpr const char* kWellenberechnung = "::/WordDocuments/wellenberechnung.htm";
constexpr const char* kQuorEdit = "::/WordDocuments/quoredit.htm";
constexpr const char* kQuorCommand = "::/WordDocuments/quorcommand.htm";
constexpr const char* kPartViewer = "::/WordDocuments/partviewerbauteilladen.htm";
constexpr const char* kPartConnection = "::/WordDocuments/partconnectionbauteilladen.htm";
constexpr const char* kPartShaft = "::/WordDocuments/partshaftbauteilladen.htm";
constexpr const char* kDbInfo = "::/WordDocuments/dbinfoerzeugen.htm";
// Opened by F1 in the parts-list output dialog.
constexpr const char* kStcklistenAusgeben = "::/WordDocuments/stcklistenausgeben.htm";
constexpr const char* kStrukturansicht = "::/WordDocuments/strukturansicht.htm";
constexpr const char* kPositionssymbole = "::/WordDocuments/positionssymboleerzeugen.htm";
constexpr const char* kBauteilerfassung = "::/WordDocuments/bauteileauseinzelelementenerstellen.htm";
constexpr const char* kLinienattribute = "::/WordDocuments/linienattributevoreinstellen.htm";
constexpr const char* kOberflaechenzeichen = "::/WordDocuments/oberflchenzeichen.htm";
constexpr const char* kWerkstueckkanten = "::/WordDocuments/werkstckkanten.htm";
constexpr const char* kSchweissnaht = "::/WordDocuments/schweinahtbemaung.htm";
constexpr const char* kSchnittverlauf = "::/WordDocuments/schnittverlauf.htm";
constexpr const char* kToleranztabelle = "::/WordDocuments/toleranztabelle.htm";
}  // namespace kelvrin_help

// The callback that shows this page (compared as text; each page has its own callback); null for an unknown
// page.
PluginCallback HelpCallbackFor(const char* topic);

// Hands the page's callback to the host (code 64): the host calls it when the user asks for help.
void RegisterHelpTopic(const char* topic);
