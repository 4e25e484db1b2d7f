// Command "103": every group of the drawing looked up in the component table by its macro name, and its
// information block brought up to date from the record (the mirrored article's record for a mirrored copy): the
// 14 entries replaced, the entries other libraries wrote (a position, a quantity) kept. The drawing's names and
// entries are OEM, the table's texts Windows ANSI: the name is looked up in ANSI, the entries are written in OEM.
#include "componentdb/article_update.h"

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "componentdb/article_number_index.h"
#include "componentdb/component_info.h"
#include "componentdb/datenbank_ruvarodazizoru.h"
#include "foundation/info_block.h"
#include "hostapi/host_functions.h"
#include "platform/codepage.h"
#include "platform/database.h"

namespace {

// The information buffer of the walk and of each group's read.
constexpr int16_t kGroupInfoBytes = 3200;
constexpr std::size_t kMacroNameChars = 255;
constexpr const char* kFilterMakerArticleNumber = "Herstellerartikelnummer = '%s'";
constexpr const char* kMacroExtension = ".mac";

// The groups found by the walk, in drawing order.
struct GroupList {
  int32_t handles[kMaxUpdatedGroups];
  int count = 0;
};
GroupList groups;

ComponentInfo InfoOfRecord(const CDatenbank_RuvaroDazizoru& set) {
  ComponentInfo values;
  values.bezeichnung = set.m_Bezeichnung;
  values.norm = set.m_Norm;
  values.werkstoff = set.m_Werkstoff;
  values.hersteller = set.m_Hersteller;
  values.preis = set.m_Preis;
  values.einheit = set.m_Einheit;
  values.waehrung = set.m_Waehrungseinheit;
  values.klasse = set.m_Klasse;
  values.herstellerArtnr = set.m_Herstellerartikelnummer;
  values.artnr = set.m_Artikelnummer;
  values.gewicht = set.m_Gewicht;
  values.oberflaeche = set.m_Oberflaeche;
  values.verzinkungsgewicht = set.m_Verzinkungsgewicht;
  values.bemerkung = set.m_Bemerkung;
  return values;
}

// Looks the article up by the manufacturer's article number; true when a record was found.
bool LookUp(CDatenbank_RuvaroDazizoru& set, const std::string& number) {
  SetFilter(set, BuildFilter(kFilterMakerArticleNumber, {number}));
  set.Requery();
  return !set.IsEOF();
}

// What the update could not keep: the groups whose blocks lost entries of other libraries, and those whose own
// values were cut to fit their entries.
struct UpdateLosses {
  qv::LostEntryParts othersLeftOut;
  qv::LostEntryParts valuesCut;
};

// Updates the group when the table holds its article, naming it among the losses where it had any.
void UpdateGroup(CDatenbank_RuvaroDazizoru& set, int32_t handle, char* info, UpdateLosses& losses) {
  ElementRecord record{};
  SideBlock side{};
  HostReadElement(handle, &record, info, kGroupInfoBytes, &side);
  const char* name = record.As<MacroHeaderData>().name;
  // Taken now: the host's copy of the name lasts only until the group is written.
  const std::string macroName =
      qv::OemToAnsi(name != nullptr ? std::string(name, strnlen(name, kMacroNameChars)) : std::string());
  const std::string article = ArticleNumberOfMacro(macroName);
  PointXYZ point{};
  double factors[3] = {};  // x scale, y scale, rotation
  HostGetMacroPlacement(handle, &side, &point, factors);
  const bool mirrored = MirrorStateOf(factors, side) != 0;

  if (!LookUp(set, article)) return;
  HostShowPrompt(qv::AnsiToOem(set.m_Bezeichnung).c_str());  // the record's text is ANSI, the prompt OEM
  // A mirrored copy of an article with a mirrored partner takes the partner's record.
  const std::string partner = set.m_Herstellerartikelnummer_gespiegelt;
  if (mirrored && !partner.empty() && !LookUp(set, partner)) return;

  auto block = std::make_unique<CQuorInfo>();
  block->ClearOemConversion();
  const bool valuesCut = AddComponentEntries(*block, ComponentInfoInOem(InfoOfRecord(set)), false);
  const bool othersLeftOut = block->MergeIntoElementWithOwnBuffer(handle, ComponentEntryNames());
  HostFinishChanges();
  if (othersLeftOut) losses.othersLeftOut.Add(macroName);
  if (valuesCut) losses.valuesCut.Add(macroName);
}

// Once, at the end: the groups whose blocks could not keep every entry of the other libraries beside the 14, and
// those whose values were cut.
void ShowLosses(const UpdateLosses& losses) {
  losses.othersLeftOut.Say("Informationsblock voll, Einträge anderer Programme entfallen bei:");
  losses.valuesCut.Say(kValuesCutText);
}

}  // namespace

std::string ArticleNumberOfMacro(const std::string& macroName) {
  const std::size_t slash = macroName.rfind('\\');
  std::string article = slash == std::string::npos ? macroName : macroName.substr(slash + 1);
  const std::size_t extension = std::strlen(kMacroExtension);
  if (article.size() >= extension &&
      qv::AnsiEqualNoCase(std::string_view(article).substr(article.size() - extension), kMacroExtension)) {
    article.resize(article.size() - extension);
  }
  return article;
}

int32_t CollectGroupHeader(void* data) {
  const auto* record = static_cast<const ElementRecord*>(data);
  if (record->head.type != kTypeGroupHeader) return 0;
  groups.handles[groups.count++] = record->head.handle;
  return groups.count >= kMaxUpdatedGroups ? 2 : 0;
}

void UpdateArticleInfo() {
  groups.count = 0;
  ElementRecord record{};
  std::vector<char> info(kGroupInfoBytes);
  HostForEachElementFrom(kMaskAllTypes, 0, 0, &CollectGroupHeader, &record, info.data(), 0, kGroupInfoBytes);

  UpdateLosses losses;
  try {
    CDatabase database;
    CDatenbank_RuvaroDazizoru set(&database);
    set.Open();
    EnsureArticleNumberIndexes(database);
    for (int i = 0; i < groups.count; ++i) {
      try {
        UpdateGroup(set, groups.handles[i], info.data(), losses);
      } catch (CException* e) {
        // The data source refused this group's lookup: the next group is looked up all the same.
        e->Delete();
      }
    }
    set.Close();
  } catch (CException* e) {
    // The data source could not be opened: the framework's report of the driver's message.
    e->ReportError();
    e->Delete();
  }
  ShowLosses(losses);
}
