// The stair types of commands "100" to "108" and their project files: which prototype keys each type carries,
// in which dialog field, with which default, and how a new project file is filled.
#pragma once

#include <map>
#include <string>
#include <vector>

// A dimension of the project file.
struct StairKey {
  const char* key;
  const char* section;
  const char* defaultValue;  // taken when the prototype lacks the key
};

// One of the type's dimensions and the edit of its dialog field.
struct StairField {
  const char* key;
  int edit;
};

struct StairType {
  const char* number;               // "100" ... "108"
  std::vector<StairField> fields;   // in the order they are written to the project
  bool grating;                     // reads "StufenTyp" and may use the "<number>G" prototype
};

// The type of a command number, null for another text.
const StairType* FindStairType(const std::string& number);
// The project file's place of a dimension key; a logic error for a key no type has.
const StairKey& StairKeyOf(const std::string& key);

// The step type that means grating steps.
constexpr int kGratingStepType = 2;

// The working values of one command: the type's dimensions by key, and the step type.
struct StairValues {
  std::map<std::string, double> dimensions;
  int stepType = 1;
};

// The type's keys from the prototype file (its defaults where the file or a key is missing), each as a plain
// decimal number (the leading number, 0 without one); "StufenTyp" of [Typen] for the types with grating steps.
StairValues ReadPrototypeValues(const std::string& prototypeFile, const StairType& type);

// The entries a new project gets, in this order: [Dateiinfo] "Client" "1", [Projektdaten] "ProjektProjektnummer"
// and "ProjektErstelldatum", then the type's dimensions with "%.0f". Written in one go; false when the file
// cannot be written.
bool WriteProjectEntries(const std::string& projectFile, const StairType& type, const StairValues& values,
                         int projectNumber, const std::string& date);

// "%.0f" of a dimension: the C library's rounding ("2750.6" gives "2751", "89.5" gives "90").
std::string ProjectNumberText(double value);
