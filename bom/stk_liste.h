// CMyStkListe: one entry of the parts list, made from one group of the drawing and its DB-Info.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bom/bom_settings.h"
#include "platform/object.h"

// The extra fields 9 to 78 of the parts-list settings file; an entry holds those set and grows for more.
constexpr int kExtraFieldCount = qv::bom::kLastExtraField - qv::bom::kFirstExtraField + 1;

class CMyStkListe : public CObject {
  DECLARE_DYNAMIC(CMyStkListe)

 public:
  CMyStkListe();
  ~CMyStkListe() override;

  int groupNo = 0;          // group of equal entries (0 after the walk)
  int elementHandle = 0;    // the group's header element
  int16_t isBalloon = 0;    // 1: a position balloon "POSNUM.MAC"
  double position = 0.0;    // whole numbers exact up to qv::bom::kLargestExactPosition
  float quantity = 0.0f;    // "Anzahl"
  int equalCount = 1;       // equal entries of its group that are not balloons
  std::string unit;         // "Einheit"
  std::string designation;  // "Bezeichnung"
  std::string norm;         // "Norm"
  std::string type;         // "Typ"
  int level = 0;            // nesting depth, 1 = outermost
  std::string locked;       // "Gesperrt"
  std::vector<std::string> extraFields;  // field 9 + k at k; grows as fields are set
  std::string displayKey;   // comparison key of the current view's fields
  std::string macroName;    // the group's name as the host gives it
  int isExclusive = 0;
  double positionAsRead = 0.0;

  // Extra field by its field number (9 and up); "" for one never set.
  const std::string& ExtraField(int field) const;
  void SetExtraField(int field, std::string value);
  // Renumbering and quantity updates leave a group alone whose lock mark begins with "1".
  bool IsLocked() const { return !locked.empty() && locked[0] == '1'; }
};

using CStkListeArray = CTypedPtrArray<CObArray, CMyStkListe*>;

// Deletes the entries an array points to and empties it.
void DeleteEntries(CStkListeArray& entries);
