// The stair types' keys and the project file entries.
#include "stairs/stair_project.h"

#include <cstdio>
#include <stdexcept>

#include "platform/number_text.h"
#include "platform/profile.h"

namespace {

// Each entry holds the key, its prototype section and the default text read when the prototype
// lacks the key. The wall widths share "Wandmaße" and the default 3090.
constexpr StairKey kKeys[] = {
    {"gh", "Gebäudedaten", "2750"}, {"bo", "Wandmaße", "3090"},  {"bl", "Wandmaße", "3090"},
    {"br", "Wandmaße", "3090"},     {"winl", "Wandmaße", "90"},  {"winr", "Wandmaße", "90"},
    {"dWand", "Wandmaße", "3090"},  {"dSpindel", "Wandmaße", "125"}, {"sb", "Stufen", "850"},
};

// The dialog's edits: storey height, upper wall width, step width, the side wall, the other wall or the angle,
// and the two angles of the double winders.
enum : int { kFirst = 15001, kSecond = 15002, kThird = 15003, kFourth = 15007, kFifth = 15009, kSixth = 15011,
             // These values are the dialogs' edit ids: the first three rows and the side wall,
             // other wall or angle, and the double winders' two angles.
             kSeventh = 15013 };

// The mirrored types "102" and "105" carry "bl" as the upper wall width and "bo" as the right one.
const std::vector<StairType> kTypes = {
    {"100", {{"gh", kFirst}, {"bo", kSecond}, {"sb", kThird}}, true},
    {"101", {{"gh", kFirst}, {"bo", kSecond}, {"bl", kFourth}, {"sb", kThird}}, true},
    {"102", {{"gh", kFirst}, {"bl", kSecond}, {"bo", kFourth}, {"sb", kThird}}, true},
    {"103", {{"gh", kFirst}, {"bo", kSecond}, {"bl", kFourth}, {"br", kFifth}, {"sb", kThird}}, true},
    {"104", {{"gh", kFirst}, {"bo", kSecond}, {"bl", kFourth}, {"winl", kFifth}, {"sb", kThird}}, false},
    {"105", {{"gh", kFirst}, {"bl", kSecond}, {"bo", kFourth}, {"winl", kFifth}, {"sb", kThird}}, false},
    {"106", {{"gh", kFirst}, {"bo", kSecond}, {"bl", kFourth}, {"br", kFifth}, {"winl", kSixth}, {"winr", kSeventh},
             {"sb", kThird}}, false},
    {"107", {{"gh", kFirst}, {"bo", kSecond}, {"bl", kFourth}, {"br", kFifth}, {"winl", kSixth}, {"winr", kSeventh},
             {"sb", kThird}}, false},
    {"108", {{"gh", kFirst}, {"dWand", kSecond}, {"dSpindel", kThird}}, false},
};

}  // namespace

// A linear search over the nine types; null for any other number.
const StairType* FindStairType(const std::string& number) {
  for (const StairType& type : kTypes) {
    if (number == type.number) return &type;
  }
  return nullptr;
}

// Every key used in kTypes is in kKeys, so the throw only follows a key that is missing from the
// table.
const StairKey& StairKeyOf(const std::string& key) {
  for (const StairKey& k : kKeys) {
    if (key == k.key) return k;
  }
  throw std::logic_error("no stair key " + key);
}

// A prototype value with no leading number becomes 0, as does a missing value whose default also
// fails to parse. "StufenTyp" is read only for the grating types, with the default 1.
StairValues ReadPrototypeValues(const std::string& prototypeFile, const StairType& type) {
  StairValues values;
  for (const StairField& field : type.fields) {
    const StairKey& key = StairKeyOf(field.key);
    values.dimensions[field.key] =
        qv::LeadingDoubleOrZero(qv::ReadProfileString(prototypeFile, key.section, key.key, key.defaultValue));
  }
  if (type.grating) values.stepType = qv::LeadingIntOrZero(qv::ReadProfileString(prototypeFile, "Typen", "StufenTyp", "1"));
  return values;
}

// Rounds to whole units with no decimals, so 3089.6 is written as "3090".
std::string ProjectNumberText(double value) { return qv::Printf("%.0f", value); }

bool WriteProjectEntries(const std::string& projectFile, const StairType& type, const StairValues& values,
                         int projectNumber, const std::string& date) {
  // The results of the single writes are not checked; the function's result is whatever Commit
  // reports.
  qv::ProfileWriteBatch batch(projectFile);
  const char* file = projectFile.c_str();
  WritePrivateProfileStringA("Dateiinfo", "Client", "1", file);
  WritePrivateProfileStringA("Projektdaten", "ProjektProjektnummer", std::to_string(projectNumber).c_str(), file);
  WritePrivateProfileStringA("Projektdaten", "ProjektErstelldatum", date.c_str(), file);
  for (const StairField& field : type.fields) {
    const StairKey& key = StairKeyOf(field.key);
    // at() throws std::out_of_range when values lacks a key of this type, for example values read
    // for a different type.
    WritePrivateProfileStringA(key.section, key.key, ProjectNumberText(values.dimensions.at(field.key)).c_str(), file);
  }
  return batch.Commit();
}
