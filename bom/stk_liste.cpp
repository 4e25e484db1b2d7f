// The parts-list entry: its extra fields by field number, and the release of an array of entries.
#include "bom/stk_liste.h"

IMPLEMENT_DYNAMIC(CMyStkListe, CObject)

CMyStkListe::CMyStkListe() = default;
CMyStkListe::~CMyStkListe() = default;

const std::string& CMyStkListe::ExtraField(int field) const {
  static const std::string kNone;
  const int k = field - qv::bom::kFirstExtraField;
  return k >= 0 && k < static_cast<int>(extraFields.size()) ? extraFields[static_cast<std::size_t>(k)] : kNone;
}

void CMyStkListe::SetExtraField(int field, std::string value) {
  const int k = field - qv::bom::kFirstExtraField;
  if (k < 0) return;
  if (k >= static_cast<int>(extraFields.size())) extraFields.resize(static_cast<std::size_t>(k) + 1);
  extraFields[static_cast<std::size_t>(k)] = std::move(value);
}

void DeleteEntries(CStkListeArray& entries) {
  for (INT_PTR i = 0; i < entries.GetSize(); ++i) delete entries[i];
  entries.RemoveAll();
}
