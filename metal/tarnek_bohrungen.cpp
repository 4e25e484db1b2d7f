// The tube-drilling recipe: records, program end and fillers, the recipe file in its structured layout, and the
// host command that starts the drilling manager.
#include "metal/tarnek_bohrungen.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "foundation/command_paths.h"
#include "hostapi/host_functions.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/file_replace.h"
#include "platform/number_text.h"

IMPLEMENT_DYNAMIC(CTKBohrung, CObject)

CTKBohrung::~CTKBohrung() = default;

namespace {

// The recipe's rule line: "//", 95 "#" and one blank.
std::string RuleLine() { return "//" + std::string(95, '#') + " "; }

// The date line's time: UTC in the asctime form ("Thu Dec 10 23:47:00 2026"), without asctime's line break.
std::string AsctimeUtc(std::time_t now) {
  // Converts into a zeroed tm. If asctime_r fails, the date text is empty.
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32] = {};
  if (asctime_r(&utc, text) == nullptr) return {};
  std::string result = text;
  // asctime ends in a newline; it is dropped so that line() adds the only one.
  if (!result.empty() && result.back() == '\n') result.pop_back();
  return result;
}

}  // namespace

CTarnekBohrungen::CTarnekBohrungen() = default;

CTarnekBohrungen::~CTarnekBohrungen() {
  // The list owns its records, each made with new in AddCurrentRecord.
  for (INT_PTR i = 0; i < m_records.GetSize(); ++i) delete m_records.GetAt(i);
  m_records.RemoveAll();
}

int32_t CTarnekBohrungen::SetControllerType(int32_t type) {
  // Only the capacity changes; records already in the list stay.
  if (type == 1) m_capacity = kRecipeCapacitySv;
  if (type == 2) m_capacity = kRecipeCapacityOther;
  return 0;
}

int32_t CTarnekBohrungen::AddCurrentRecord() {
  // At kMaxRecipeRecords the append is refused with -1, which also ends AddProgramEnd's filler
  // loop.
  if (m_recordCount >= kMaxRecipeRecords) return -1;
  auto* record = new CTKBohrung;
  // Numbering uses m_recordCount rather than the array size, so the first record is 1.
  record->m_number = static_cast<int16_t>(m_recordCount + 1);
  record->m_function = m_currentFunction;
  record->m_position = m_currentPosition;
  record->m_tubeAngle = m_currentTubeAngle;
  record->m_workAngle = m_currentWorkAngle;
  record->m_count = m_currentCount;
  record->m_remark = m_currentRemark;
  m_records.Add(record);
  ++m_recordCount;
  return static_cast<int32_t>(m_records.GetSize() - 1);
}

int32_t CTarnekBohrungen::AddProgramEnd() {
  m_currentFunction = "PE";
  // Position, angles and count are zeroed for PE and stay zero for every filler after it.
  m_currentPosition = m_currentTubeAngle = m_currentWorkAngle = 0.0;
  m_currentCount = 0;
  m_currentRemark = "Programmende";
  AddCurrentRecord();
  m_currentFunction = " ";
  m_currentRemark = " ";
  // Fillers are added until the count reaches the capacity. With 7 holes and capacity 20, PE
  // becomes record 8 and twelve fillers follow as 9 to 20. A list already at or past the capacity
  // gets none.
  while (m_recordCount < m_capacity && AddCurrentRecord() >= 0) {
  }
  return static_cast<int32_t>(m_records.GetSize() - 1);
}

int32_t CTarnekBohrungen::WriteRecipeCsv(const char* path) {
  // A null path is passed on as an empty name.
  qv::FileReplacement file(path != nullptr ? path : "", "w");
  if (file.Stream() == nullptr) {
    AfxMessageBox("Konnte CSV nicht für Schreiben öffnen\n", MB_OK);
    return 1;
  }
  const std::time_t now = qv::CurrentTime();
  // The comment pairs the diameter text with whatever the current remark holds at the time of
  // writing.
  m_comment = m_diameterText + " - " + m_currentRemark;
  if (m_machine.empty()) m_machine = "mach.1";

  std::string text;
  auto line = [&text](const std::string& content) { text += content + "\n"; };
  line(RuleLine());
  line("// MachineNo.: " + m_machine);
  line("// Comment: " + m_comment);
  line("// V0.02.2");
  line("// Date: " + AsctimeUtc(now));
  line(RuleLine());
  line("//");
  line(RuleLine());
  line("RecipeStructure;STRUCTURE;");
  line("          .Datensatz;ARRAY_OF_STRUCTURES;");
  // Each field line is indented by 20 blanks under its Datensatz header.
  const std::string field(20, ' ');
  for (INT_PTR i = 0; i < m_records.GetSize(); ++i) {
    const CTKBohrung& record = *m_records.GetAt(i);
    line("               .Datensatz[" + std::to_string(i) + "];STRUCTURE;");
    line(field + ".Index;USINT;" + std::to_string(record.m_number));
    line(field + ".Funktion;STRING;" + record.m_function);
    // Position and tube length are written times ten: a position of 123.45 mm gives 1234.50.
    line(field + ".Position;DINT;" + qv::Printf("%.2f", record.m_position * 10.0));
    line(field + ".Rohrwinkel;DINT;" + qv::Printf("%.2f", record.m_tubeAngle));
    line(field + ".Arbeitswinkel;INT;" + qv::Printf("%.2f", record.m_workAngle));
    // The count gets a trailing ".0", e.g. 3 is written as 3.0.
    line(field + ".Anzahl;USINT;" + std::to_string(record.m_count) + ".0");
    line(field + ".Bemerkung;STRING;" + record.m_remark);
  }
  line("         .Rohrlaenge;DINT;" + qv::Printf("%.2f", m_tubeLength * 10.0));
  // The whole text goes out in one call; Commit then decides whether it replaces the file.
  std::fwrite(text.data(), 1, text.size(), file.Stream());
  if (!file.Commit()) {
    // A recipe cut short is no recipe: the drilling manager must not be started on it.
    AfxMessageBox("Konnte CSV nicht für Schreiben öffnen\n", MB_OK);
    return 1;
  }
  // Set only after a full commit, so a failed write leaves the earlier path, or an empty one, for
  // StartDrillManager.
  m_filePath = path;
  return 0;
}

int32_t CTarnekBohrungen::StartDrillManager() {
  if (m_filePath.empty()) return 0;
  const std::string command = std::string("Exec wc,") + kDrillManagerProgram + " " + qv::QuotedPath(m_filePath);
  // Both checks come before anything is shown, so a refused path never reaches the host.
  if (!qv::FitsBetweenQuotes(m_filePath) || command.size() > kMaxHostCommandChars) {
    AfxMessageBox(("Der Bohrmanager kann mit diesem Dateinamen nicht gestartet werden:\n" + m_filePath).c_str(),
                  MB_OK);
    return 0;
  }
  AfxMessageBox(m_filePath.c_str(), MB_OK);
  // A 0 from the host means the program did not start, which is reported naming the program.
  if (HostExecuteCommand(command.c_str()) == 0) qv::SayProgramNotStarted(kDrillManagerProgram);
  return 0;
}
