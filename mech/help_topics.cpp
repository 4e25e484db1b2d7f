// One help callback per help page of Kelvrin: each ignores its data and shows its page through CConfigDateien.
#include "mech/help_topics.h"

#include <array>
#include <cstring>
#include <utility>

#include "foundation/config_dateien.h"
#include "foundation/module_app.h"
#include "hostapi/host_functions.h"

namespace {

constexpr const char* kTopics[] = {
    kelvrin_help::kToleranzberechnung, kelvrin_help::kRefPunkte,        kelvrin_help::kLayerGruppe,
    kelvrin_help::kLayer,              kelvrin_help::kGruppe,           kelvrin_help::kFreistichDin76,
    kelvrin_help::kFreistichDin509,    kelvrin_help::kDateiname,        kelvrin_help::kKonfiguration,
    kelvrin_help::kGewindebohrung,     kelvrin_help::kSenkungen,        kelvrin_help::kDurchgangsbohrung,
    kelvrin_help::kNuten,              kelvrin_help::kWellenberechnung, kelvrin_help::kQuorEdit,
    kelvrin_help::kQuorCommand,        kelvrin_help::kPartViewer,       kelvrin_help::kPartConnection,
    kelvrin_help::kPartShaft,          kelvrin_help::kDbInfo,           kelvrin_help::kStrukturansicht,
    kelvrin_help::kPositionssymbole,   kelvrin_help::kBauteilerfassung, kelvrin_help::kLinienattribute,
    kelvrin_help::kOberflaechenzeichen, kelvrin_help::kWerkstueckkanten, kelvrin_help::kSchweissnaht,
    kelvrin_help::kSchnittverlauf,      kelvrin_help::kToleranztabelle,
};
constexpr std::size_t kTopicCount = std::size(kTopics);

template <std::size_t Index>
int32_t ShowTopic(void* /*data*/) {
  // The host may call the last registered callback after the command's call has ended: the library's own
  // settings are selected for the help file's name.
  AfxModuleScope scope(ModuleApp());
  CConfigDateien help;
  help.ShowHelp(kTopics[Index]);
  return 0;
}

template <std::size_t... Index>
constexpr auto MakeCallbacks(std::index_sequence<Index...>) {
  return std::array<PluginCallback, sizeof...(Index)>{&ShowTopic<Index>...};
}
constexpr auto kCallbacks = MakeCallbacks(std::make_index_sequence<kTopicCount>{});

}  // namespace

PluginCallback HelpCallbackFor(const char* topic) {
  if (topic == nullptr) return nullptr;
  for (std::size_t i = 0; i < kTopicCount; ++i) {
    if (std::strcmp(kTopics[i], topic) == 0) return kCallbacks[i];
  }
  return nullptr;
}

void RegisterHelpTopic(const char* topic) { HostSetHelpCallback(HelpCallbackFor(topic)); }
