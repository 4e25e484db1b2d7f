// The write-back's values for the equal parts of a row, and the note of the fields the user typed.
#include "mech/positions/equal_part_values.h"

namespace kelvrin {
namespace {

constexpr const char* kTypedFieldsPrefix = "Eingabe:";
constexpr const char* kEqualPartBalloonName = "POSNUM.MAC";

// The fields outside the equal-part key that the write-back writes: a part's key in "Macros.txt", its column in the
// dialog, its value in the write-back.
struct OwnField {
  const char* key;
  int column;
  std::string PositionValues::*value;
};
constexpr OwnField kOwnFields[] = {
    {"Einheit", kColUnit, &PositionValues::unit},         {"Typ", kColType, &PositionValues::type},
    {"Ebene", kColLevel, &PositionValues::level},         {"Gewicht", kColWeight, &PositionValues::weight},
    {"Zeichnung", kColDrawing, &PositionValues::drawing}, {"Stueckliste", kColPartsList, &PositionValues::partsList},
};

}  // namespace

std::string TypedFieldsSection(int section) { return kTypedFieldsPrefix + std::to_string(section); }

void NoteTypedFields(const MacrosFile& file, int section, const std::array<std::string, kPositionColumns>& shown,
                     const std::array<std::string, kPositionColumns>& typed) {
  if (file.GetInt("Anzahl", "Struktur") == 1) return;
  for (const OwnField& field : kOwnFields) {
    const auto column = static_cast<std::size_t>(field.column);
    if (typed[column] != shown[column]) file.Set(TypedFieldsSection(section), field.key, "1");
  }
}

PositionValues EqualPartValues(const PositionValues& row, const EntryText& equalPart, const EntryText& typed) {
  if (ValueOf(equalPart, "Name") == kEqualPartBalloonName) return row;
  const PositionValues own = WriteBackValues(equalPart);
  PositionValues values = row;
  for (const OwnField& field : kOwnFields) {
    if (IntValueOf(typed, field.key) != 1) values.*field.value = own.*field.value;
  }
  return values;
}

}  // namespace kelvrin
