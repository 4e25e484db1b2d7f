// The tube-drilling recipe: its records (CTKBohrung), the list with the recipe file writer and the start of the
// drilling manager (CTarnekBohrungen).
//
// The straight grid generator does not call these directly: it calls PrepareDrillingRecipe and, after the
// grid's insertion, CTarnekBohrungen::StartDrillManager (metal/drilling_recipe.h).
#pragma once

#include <cstdint>

#include "platform/dialog/cwnd.h"
#include "platform/object.h"

// One record of the recipe.
class CTKBohrung : public CObject {
  DECLARE_DYNAMIC(CTKBohrung)

 public:
  CTKBohrung() = default;
  ~CTKBohrung() override;

  int16_t m_number = 0;        // "Index": 1-based position in the list, set when appended
  CString m_function;          // "Funktion": "T1.1" a hole, "PE" the program end, " " a filler
  double m_position = 0.0;     // "Position", millimetres along the tube
  double m_tubeAngle = 0.0;    // "Rohrwinkel"
  double m_workAngle = 0.0;    // "Arbeitswinkel"
  int16_t m_count = 0;         // "Anzahl": how many holes the record stands for
  CString m_remark;            // "Bemerkung"
};

// The finished program has at least this many records: 20 for the controller "RBV SV", 50 for the others.
constexpr int32_t kRecipeCapacitySv = 20;
constexpr int32_t kRecipeCapacityOther = 50;
// The record count is a 16-bit number in the file's "Index" column; a list does not grow past it.
constexpr int32_t kMaxRecipeRecords = 32767;
// The host takes a command of at most this many characters.
constexpr std::size_t kMaxHostCommandChars = 259;

class CTarnekBohrungen {
 public:
  CTarnekBohrungen();
  virtual ~CTarnekBohrungen();
  CTarnekBohrungen(const CTarnekBohrungen&) = delete;
  CTarnekBohrungen& operator=(const CTarnekBohrungen&) = delete;

  // Type 1: capacity 20, type 2: capacity 50; any other value leaves it. Returns 0.
  int32_t SetControllerType(int32_t type);
  // Appends a record made of the six current fields, numbered record count + 1. Returns its 0-based index, or
  // -1 when the list is full (kMaxRecipeRecords).
  int32_t AddCurrentRecord();
  // Appends the program end "PE" and then filler records up to the capacity. Returns the last record's index.
  int32_t AddProgramEnd();
  // Writes the recipe file (Windows text mode, so every line ends in CR LF) as its whole content. 0 when written,
  // 1 when the file could not be opened or written whole, an older recipe then left as it was (after the message
  // "Konnte CSV nicht für Schreiben öffnen").
  int32_t WriteRecipeCsv(const char* path);
  // Shows the path of the recipe written and hands the host "Exec wc,.\kelvrin\Perfomat\Perfomat.exe "<path>"".
  // Only a recipe written by this list is handed over: with none, nothing is shown or started. A path with a
  // double quote or a control character, or a command longer than kMaxHostCommandChars, is refused with a
  // message; a drilling manager the host cannot start is said. Returns 0.
  int32_t StartDrillManager();

  int32_t RecordCount() const { return static_cast<int32_t>(m_records.GetSize()); }
  const CTKBohrung* Record(int32_t index) const { return m_records.GetAt(index); }

  int32_t m_capacity = kRecipeCapacitySv;
  CString m_currentFunction;
  double m_currentPosition = 0.0;
  double m_currentTubeAngle = 0.0;
  double m_currentWorkAngle = 0.0;
  int16_t m_currentCount = 0;
  CString m_currentRemark;  // also the second half of the file's comment line
  int16_t m_recordCount = 0;
  double m_tubeLength = 0.0;  // "Rohrlaenge", millimetres
  CString m_diameterText;     // first half of the comment line
  CString m_machine;          // "MachineNo."
  CString m_comment;          // built by WriteRecipeCsv
  CString m_filePath;         // the recipe last written by this list; empty before

 private:
  CTypedPtrArray<CObArray, CTKBohrung*> m_records;
};

// The drilling manager's place below the work folder; "Exec wc," starts it, the recipe's path following in double
// quotes.
constexpr const char* kDrillManagerProgram = ".\\kelvrin\\Perfomat\\Perfomat.exe";
