// The Sage HWP transfer as pure functions: the settings of [Sage], the entry texts by number, the two CSV
// layouts, the host commands that start the converter and the import program, and the "HWP-WIN" documents of
// the parts list and of the structure tree.
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bom/stk_liste.h"
#include "bom/xml_document.h"

namespace qv::bom {

// The separator of the CSV fields holds at most this many characters.
constexpr std::size_t kSageSeparatorChars = 9;

struct SageSettings {
  int transferType = 1;  // 1 CSV, 0 CSV for the converter, 2 XML
  int costType = 0;      // entry-text numbers of the fields
  int number = 0;
  int price = 0;
  int length = 0;
  int weight = 0;
  int maker = 0;         // used when above 8
  int norm = 0;          // above 0: the designation carries the norm
  std::string csv = "test.csv";
  std::string separator = ";";
  int header = 0;
  std::string converter = "SHEETFORGE.EXE";
  std::string xls = "c:\\excel.xls";
  int excelStart = 0;
  std::string xml;  // "" when not set: the drawing's name with "XML"
  std::string importProgram;
};
// [Sage] of the parts-list settings file.
SageSettings ReadSageSettings(const std::string& dbIni);
// The keys of [Sage] that name an entry text by its number, each with the number it holds: an extra field is
// named by its field number there.
std::vector<std::pair<const char*, int>> SageEntryNumbers(const SageSettings& s);

// The entry's text member by number: 3 unit, 4 designation, 5 norm, 6 type, 8 lock mark, 9 to 78 the extra
// fields. The numbers of no text member (0, 1, 2, 7, above 78) give "".
std::string SageEntryText(const CMyStkListe& entry, int number);

// Layout 1: the header line and a row's line, six quoted fields (inner quotes doubled), no line end.
std::string SageCsvHeader1();
std::string SageCsvLine1(const CMyStkListe& entry, const SageSettings& settings);
// Layout 0 (for the converter): the header line and a row's line of seven fields, unquoted unless a field holds
// the separator, a double quote or a line break (then quoted, inner quotes doubled); in code page 1252 (the
// caller converts the row's line to OEM), no line end.
std::string SageCsvHeader0();
std::string SageCsvLine0(const CMyStkListe& entry, const SageSettings& settings);

// `Exec   wc,"<converter>" "<csv>" "<xls>" 1` (0 when "ExcelStart" is 0); `Exec  wc,"<program>" "<xml>"`: every path
// between double quotes (the caller checks each with qv::FitsBetweenQuotes first).
std::string ConverterCommand(const SageSettings& settings);
std::string ImportCommand(const std::string& program, const std::string& xmlPath);

// The time of the document, read anew for every attribute that shows it.
using SageClock = std::function<std::time_t()>;

// The parts list: one "TArtikel" per row entry.
std::unique_ptr<CXMLDocument> SageListXml(const std::vector<const CMyStkListe*>& rows, const SageSettings& settings,
                                          const SageClock& clock);

// One row of the structure tree as the tree list gives it.
struct SageTreeRow {
  const CMyStkListe* entry = nullptr;
  bool hasChildren = false;
  int level = 1;
  std::optional<std::string> quantity;  // the quantity cell, when the view has a quantity column
};
// The tree: level-1 assemblies as "TLeistung" with their parts list ("Stückliste" of "Position"s), level-1 parts
// as "TArtikel"; a part below level 1 before any level-1 assembly is written as a level-1 part.
std::unique_ptr<CXMLDocument> SageTreeXml(const std::vector<SageTreeRow>& rows, const SageSettings& settings,
                                          const SageClock& clock);

}  // namespace qv::bom
