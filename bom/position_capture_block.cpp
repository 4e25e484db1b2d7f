// The position-capture dialog's entries to and from an information block.
#include "bom/position_capture_block.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bom/bom_settings.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace qv::bom {
namespace {

// The fallback entry name of each fixed field when the settings file has no [Felder] key for it;
// any other field number, the extra fields among them, gets an empty default.
const char* DefaultName(int field) {
  switch (field) {
    case kFieldPosition: return "POS";
    case kFieldQuantity: return "Anzahl";
    case kFieldUnit: return "Einheit";
    case kFieldType: return "Typ";
    case kFieldLock: return "Gesperrt";
    case kFieldDesignation: return "Bezeichnung";
    case kFieldNorm: return "Norm";
    default: return "";
  }
}

// An empty name reads nothing and gives an empty value, so an extra field without a [Felder] key
// stays empty.
std::string ValueOf(const CQuorInfo& source, const std::string& name) {
  std::string value;
  if (!name.empty()) source.GetValue(name.c_str(), value);
  return value;
}

// Decimals are clamped to 0..20: 3.14159 with 2 gives "3.14", and with -1 gives "3".
std::string Decimal(double value, int decimals) { return qv::Printf("%.*f", std::clamp(decimals, 0, 20), value); }

}  // namespace

std::string CaptureFieldName(const std::string& dbIni, int field) {
  // One byte more than kExtraTextChars, so a name of up to 254 characters plus its terminator
  // fits; longer names are cut by the profile read.
  char buffer[CPosErfassung::kExtraTextChars + 1] = {};
  GetPrivateProfileStringA("Felder", std::to_string(field).c_str(), DefaultName(field), buffer, sizeof buffer,
                           dbIni.c_str());
  return buffer;
}

void FillPositionCapture(CPosErfassung& dialog, const CQuorInfo& source, const std::string& dbIni) {
  dialog.position = qv::Atof(ValueOf(source, CaptureFieldName(dbIni, kFieldPosition)).c_str());
  dialog.quantity = static_cast<float>(qv::Atof(ValueOf(source, CaptureFieldName(dbIni, kFieldQuantity)).c_str()));
  dialog.unit = ValueOf(source, CaptureFieldName(dbIni, kFieldUnit));
  dialog.type = ValueOf(source, CaptureFieldName(dbIni, kFieldType));
  dialog.locked = ValueOf(source, CaptureFieldName(dbIni, kFieldLock));
  dialog.designation = ValueOf(source, CaptureFieldName(dbIni, kFieldDesignation));
  dialog.norm = ValueOf(source, CaptureFieldName(dbIni, kFieldNorm));
  const int highest = static_cast<int>(GetPrivateProfileIntA("Felder", "Anz", 1, dbIni.c_str()));
  // Field kFirstExtraField + i goes to slot i. The loop stops at [Felder] "Anz" or after seventy
  // slots, whichever comes first. With "Anz" below kFirstExtraField, no extra value is read. Only
  // values are written here; names and extraCount stay as the caller set them.
  for (int field = kFirstExtraField; field <= highest && field - kFirstExtraField < CPosErfassung::kMaxExtraFields;
       ++field) {
    char name[CPosErfassung::kExtraTextChars + 1] = {};
    GetPrivateProfileStringA("Felder", std::to_string(field).c_str(), "", name, sizeof name, dbIni.c_str());
    // Values are cut to 254 characters to fit the dialog's extra text length.
    dialog.extraValues[field - kFirstExtraField] = ValueOf(source, name).substr(0, CPosErfassung::kExtraTextChars);
  }
}

void BuildPositionBlock(const CPosErfassung& dialog, const std::string& dbIni, CQuorInfo* block) {
  const auto add = [&](int field, const std::string& value) {
    block->AddEntry(CaptureFieldName(dbIni, field).c_str(), value.c_str());
  };
  add(kFieldPosition, Decimal(dialog.position, PositionDecimals(dbIni)));
  add(kFieldQuantity, Decimal(dialog.quantity, QuantityDecimals(dbIni)));
  add(kFieldUnit, dialog.unit);
  add(kFieldType, dialog.type);
  add(kFieldLock, dialog.locked);
  add(kFieldDesignation, dialog.designation);
  add(kFieldNorm, dialog.norm);
  // The count is capped at seventy so the arrays are never read past their end; a count of zero or
  // below adds no extras.
  const int extras = std::min(dialog.extraCount, CPosErfassung::kMaxExtraFields);
  for (int i = 0; i < extras; ++i) {
    // An entry needs a name as its key, so a nameless slot adds nothing even when it has a value.
    if (dialog.extraNames[i].empty()) continue;
    block->AddEntry(dialog.extraNames[i].c_str(), dialog.extraValues[i].c_str());
  }
}

}  // namespace qv::bom
