// The extra fields of the parts-list entries moved to the numbers of their names when the fields are named anew.
#include "bom/extra_field_names.h"

#include <algorithm>

#include "bom/bom_settings.h"
#include "platform/codepage.h"

namespace qv::bom {
namespace {

using NamedValue = std::pair<std::string, std::string>;

// Gives the first pair whose name matches without case, or end() when none does.
std::vector<NamedValue>::iterator Find(std::vector<NamedValue>& values, const std::string& name) {
  return std::find_if(values.begin(), values.end(),
                      [&](const NamedValue& value) { return AnsiEqualNoCase(value.first, name); });
}

}  // namespace

std::vector<std::string> WrittenExtraFieldNames(const std::string& dbIni) {
  std::vector<std::string> names;
  // Fields from kFirstExtraField up to the highest are named in order; a highest field below
  // kFirstExtraField gives no names.
  const int highest = HighestField(dbIni, FieldReader::WriteBack);
  for (int field = kFirstExtraField; field <= highest; ++field) {
    names.push_back(FieldName(dbIni, field, FieldReader::WriteBack));
  }
  return names;
}

void ExtraFieldNames::Collected(std::vector<std::string> names) {
  // The collection and the current naming start equal, and values kept from an earlier naming are
  // dropped.
  collected_ = names;
  names_ = std::move(names);
  kept_.clear();
}

bool ExtraFieldNames::IsCollected(const std::string& name) const { return AnsiHoldsNoCase(collected_, name); }

void ExtraFieldNames::Rename(const std::vector<std::string>& names, const CStkListeArray& entries,
                             const PartReader& read) {
  // The comparison is exact, so a change of case alone counts as a new naming.
  if (names == names_) return;
  for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
    CMyStkListe& entry = *entries[i];
    // Every value the entry holds, by name: those kept, then its fields (a name given twice holds the later
    // field's value, as the block does after OK).
    NamedValues held = std::move(kept_[&entry]);
    // held starts from the kept values, and each field's value overwrites a value of the same
    // name, so a name given twice ends with the later field's value.
    for (std::size_t k = 0; k < names_.size(); ++k) {
      const std::string& value = entry.ExtraField(kFirstExtraField + static_cast<int>(k));
      if (auto found = Find(held, names_[k]); found != held.end()) {
        found->second = value;
      } else {
        held.emplace_back(names_[k], value);
      }
    }
    std::vector<std::string> missing;
    for (const std::string& name : names) {
      // Names neither held nor kept are read from the part once each, even when names repeats
      // them.
      if (Find(held, name) == held.end() && !AnsiHoldsNoCase(missing, name)) missing.push_back(name);
    }
    if (!missing.empty()) {
      std::vector<std::string> values = read(entry, missing);
      // A reader giving fewer values leaves the rest empty.
      values.resize(missing.size());
      for (std::size_t m = 0; m < missing.size(); ++m) held.emplace_back(missing[m], std::move(values[m]));
    }
    entry.extraFields.clear();
    for (std::size_t k = 0; k < names.size(); ++k) {
      // Every name is held by now, so this Find never gives end().
      entry.SetExtraField(kFirstExtraField + static_cast<int>(k), Find(held, names[k])->second);
    }
    // What remains is under names no field stands for now, and it is kept; an entry with nothing
    // left is dropped from kept_.
    std::erase_if(held, [&](const NamedValue& value) { return AnsiHoldsNoCase(names, value.first); });
    if (held.empty()) {
      kept_.erase(&entry);
    } else {
      kept_[&entry] = std::move(held);
    }
  }
  names_ = names;
}

std::vector<int> ExtraFieldNames::FieldsNamedLike(int field) const {
  const std::size_t at = static_cast<std::size_t>(field - kFirstExtraField);
  // With names {A, B, a}, for example, field kFirstExtraField + 2 gives both kFirstExtraField and
  // kFirstExtraField + 2.
  if (field < kFirstExtraField || at >= names_.size()) return {field};
  std::vector<int> fields;
  for (std::size_t k = 0; k < names_.size(); ++k) {
    if (AnsiEqualNoCase(names_[k], names_[at])) fields.push_back(kFirstExtraField + static_cast<int>(k));
  }
  return fields;
}

std::vector<ExtraFieldNames::Written> ExtraFieldNames::ToWrite(const CMyStkListe& entry) const {
  std::vector<Written> written;
  for (std::size_t k = 0; k < names_.size(); ++k) {
    // `always` depends on whether the name was among the collected names, not on the field's
    // number.
    written.push_back({names_[k], entry.ExtraField(kFirstExtraField + static_cast<int>(k)), IsCollected(names_[k])});
  }
  if (const auto kept = kept_.find(&entry); kept != kept_.end()) {
    // Kept values are never marked `always`.
    for (const auto& [name, value] : kept->second) written.push_back({name, value, false});
  }
  return written;
}

}  // namespace qv::bom
