// The write-back's values for the equal parts of a row, and the note of the fields the user typed.
#include "mech/positions/equal_part_values.h"

#include <string_view>

#include "platform/codepage.h"

namespace kelvrin {
namespace {

constexpr const char* kTypedFieldsPrefix = "Eingabe:";
constexpr const char* kEqualPartBalloonName = "POSNUM.MAC";

// The fields outside the equal-part key that the write-back writes: a part's key in "Macros.txt", its column in the
// dialog, its value in the write-back, and the value it takes when the section has none (as WriteBackValues).
struct OwnField {
  const char* key;
  int column;
  std::string PositionValues::*value;
  const char* absent;
};
constexpr OwnField kOwnFields[kOwnFieldCount] = {
    {"Einheit", kColUnit, &PositionValues::unit, "Stck"},
    {"Typ", kColType, &PositionValues::type, ""},
    {"Ebene", kColLevel, &PositionValues::level, ""},
    {"Gewicht", kColWeight, &PositionValues::weight, ""},
    {"Zeichnung", kColDrawing, &PositionValues::drawing, ""},
    {"Stueckliste", kColPartsList, &PositionValues::partsList, ""},
};

}  // namespace

std::string TypedFieldsSection(int section) { return kTypedFieldsPrefix + std::to_string(section); }

void NoteTypedFields(const MacrosFile& file, int section, const std::array<bool, kPositionColumns>& typed) {
  if (file.GetInt("Anzahl", "Struktur") == 1) return;
  for (const OwnField& field : kOwnFields) {
    if (typed[static_cast<std::size_t>(field.column)]) file.Set(TypedFieldsSection(section), field.key, "1");
  }
}

EqualPartOwn EqualPartOwnOf(const EntryText& equalPart) {
  EqualPartOwn own;
  own.balloon = ValueOf(equalPart, "Name") == kEqualPartBalloonName;
  if (own.balloon) return own;
  // One pass over the section's keys for all the fields, each taking its first key as ValueOf would (a write-back
  // walks every equal part of a drawing this way).
  static const std::array<std::string_view, kOwnFieldCount> keys = [] {
    std::array<std::string_view, kOwnFieldCount> k;
    for (std::size_t f = 0; f < kOwnFieldCount; ++f) k[f] = kOwnFields[f].key;
    return k;
  }();
  std::array<bool, kOwnFieldCount> found{};
  for (std::size_t f = 0; f < kOwnFieldCount; ++f) own.values[f] = kOwnFields[f].absent;
  for (const auto& [name, value] : equalPart) {
    for (std::size_t f = 0; f < kOwnFieldCount; ++f) {
      if (!found[f] && qv::AnsiEqualNoCase(name, keys[f])) {
        own.values[f] = value;
        found[f] = true;
      }
    }
  }
  return own;
}

TypedFields TypedFieldsOf(const EntryText& typed) {
  TypedFields fields{};
  for (std::size_t f = 0; f < kOwnFieldCount; ++f) fields[f] = IntValueOf(typed, kOwnFields[f].key) == 1;
  return fields;
}

std::optional<PositionValues> EqualPartValues(const PositionValues& row, const EqualPartOwn& own,
                                              const TypedFields& typed) {
  if (own.balloon) return std::nullopt;
  std::optional<PositionValues> values;
  for (std::size_t f = 0; f < kOwnFieldCount; ++f) {
    if (typed[f] || own.values[f] == row.*kOwnFields[f].value) continue;
    if (!values) values = row;
    (*values).*kOwnFields[f].value = own.values[f];
  }
  return values;
}

PositionValues EqualPartValues(const PositionValues& row, const EntryText& equalPart, const EntryText& typed) {
  return EqualPartValues(row, EqualPartOwnOf(equalPart), TypedFieldsOf(typed)).value_or(row);
}

}  // namespace kelvrin
