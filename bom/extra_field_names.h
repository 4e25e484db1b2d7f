// The names the extra fields of the parts-list entries stand for while the list is open, and the values held under
// names no field stands for any more. An entry holds its extra fields by number; "Felder einstellen" may rename,
// remove or add fields meanwhile, so a new naming moves every value to the number of its name and a name new to
// the entries takes the part's own value. No host here: the caller reads the parts.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bom/stk_liste.h"

namespace qv::bom {

// The names the write-back gives the extra fields 9 to [Felder] "Anz" of the settings file.
std::vector<std::string> WrittenExtraFieldNames(const std::string& dbIni);

class ExtraFieldNames {
 public:
  // The values of one part under the names given, in their order ("" where it has none); one call per entry.
  using PartReader =
      std::function<std::vector<std::string>(const CMyStkListe& entry, const std::vector<std::string>& names)>;

  // One extra field as OK writes it. `always`: a field of the collection, written whatever its value; any other
  // (a field added or renamed since, or a name no field stands for now) only where the block holds the name or the
  // value is not empty, so that no block gains an entry the part never had and the user never typed.
  struct Written {
    std::string name;
    std::string value;
    bool always = false;
  };

  // The names fields 9 and up stood for when the entries were collected.
  void Collected(std::vector<std::string> names);
  const std::vector<std::string>& Names() const { return names_; }

  // Field 9 + k of every entry then holds its value under names[k] (names compare without case): the one it holds
  // under the field of that name or kept from an earlier naming, else the one `read` gives. A value under a name
  // no field stands for now is kept. Nothing changes when the names are the ones the entries hold.
  void Rename(const std::vector<std::string>& names, const CStkListeArray& entries, const PartReader& read);

  // The fields that stand for the name of the field now (compared without case), the field itself among them; the
  // field alone where it is no extra field. Where a settings file names one field twice, a value the user gives
  // either of them goes to each, so that OK writes it whichever of them it writes last.
  std::vector<int> FieldsNamedLike(int field) const;

  // What OK writes of the entry: its fields under their names in field order, then the values kept.
  std::vector<Written> ToWrite(const CMyStkListe& entry) const;

 private:
  using NamedValues = std::vector<std::pair<std::string, std::string>>;
  bool IsCollected(const std::string& name) const;

  std::vector<std::string> collected_;
  std::vector<std::string> names_;
  // Per entry, the values under names no field stands for now.
  std::unordered_map<const CMyStkListe*, NamedValues> kept_;
};

}  // namespace qv::bom
