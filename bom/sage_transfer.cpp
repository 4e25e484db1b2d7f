// The Sage HWP transfer's texts and documents, built from entries and settings without a host.
#include "bom/sage_transfer.h"

#include <cstdio>

#include "foundation/command_paths.h"
#include "platform/number_text.h"
#include "platform/profile.h"

namespace qv::bom {

namespace {

// Section of the database settings file that ReadSageSettings reads every key from.
constexpr const char* kSection = "Sage";

// "%.0f" rounds to a whole number with no decimal point, e.g. a quantity of 3.7 becomes "4".
std::string Whole(double value) { return qv::Printf("%.0f", value); }

// Every dot becomes a comma, e.g. a price text "12.50" becomes "12,50"; a text without dots comes
// back unchanged.
std::string WithDecimalCommas(std::string text) {
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

// An entry without a cost type, including one whose cost-type setting picks no field, is written
// with cost type "M".
std::string OrM(const std::string& costType) { return costType.empty() ? "M" : costType; }

// A field in double quotes, a double quote inside doubled.
std::string Quoted(const std::string& field) {
  std::string out = "\"";
  for (const char c : field) {
    out += c;
    // A quote is written twice, so a"b becomes "a""b" once the outer quotes are added.
    if (c == '"') out += '"';
  }
  return out + "\"";
}

// The separator goes only between fields, e.g. {"a","b","c"} with ";" gives "a;b;c"; no fields
// give "".
std::string Joined(const std::vector<std::string>& fields, const std::string& separator) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i == 0 ? "" : separator) + fields[i];
  return line;
}

// The time is turned into local time with localtime_r before qv::FormatTime lays it out by
// `format`.
std::string Formatted(std::time_t when, const char* format) {
  std::tm local{};
  localtime_r(&when, &local);
  return qv::FormatTime(format, local, 63);
}

// Each call reads the clock anew, so the four stamps AddFrame writes come from four separate
// readings. DateOf gives day.month.year and time with colons; NumberOf gives the same parts as one
// run of digits, year first.
std::string DateOf(const SageClock& clock) { return Formatted(clock(), "%d.%m.%Y %H:%M:%S"); }
std::string NumberOf(const SageClock& clock) { return Formatted(clock(), "%Y%m%d%H%M%S"); }

// The frame of both documents: "HWP-WIN" with "Projekt", "Dokument" and "Positionen"; the handle of
// "Positionen". `tree` chooses the tree's values.
CXMLDocument::TagHandle AddFrame(CXMLDocument& document, bool tree, const SageClock& clock,
                                 CXMLDocument::TagHandle& top) {
  // `top` is handed back through the reference so that the caller can add "Benutzer" to it after
  // the rows.
  top = document.AddTag(CXMLDocument::kTopLevel, "HWP-WIN");
  const auto project = document.AddTag(top, "Projekt");
  document.AddAttribute(project, "Datum", DateOf(clock));
  const auto paper = document.AddTag(top, "Dokument");
  document.AddAttribute(paper, "Nummer", NumberOf(clock));
  // The tree and the list differ only in these type, document-kind and cursor values; the other
  // attributes are the same for both.
  document.AddAttribute(paper, "Typ", tree ? "0" : "1");
  document.AddAttribute(paper, "Datum", DateOf(clock));
  document.AddAttribute(paper, "Treeindex", "1");
  document.AddAttribute(paper, "Index", "0");
  const auto positions = document.AddTag(top, "Positionen");
  document.AddAttribute(positions, "Zuordnung", "ID");
  document.AddAttribute(positions, "DokumentArt", tree ? "1" : "PRJ");
  document.AddAttribute(positions, "Dokumenttyp", tree ? "0" : "1");
  document.AddAttribute(positions, "Dokumentnummer", NumberOf(clock));
  document.AddAttribute(positions, "Cursor_ID", tree ? "2" : "-1");
  return positions;
}

// Fixed user values, the same for both documents; each builder calls this after all of its rows.
void AddUser(CXMLDocument& document, CXMLDocument::TagHandle top) {
  const auto user = document.AddTag(top, "Benutzer");
  document.AddAttribute(user, "LoginName", "Quorvis");
  document.AddAttribute(user, "KlartextName", "Quorvis Administrator");
  document.AddAttribute(user, "UnserZeichen", "");
  document.AddAttribute(user, "Mandant", "900");
}

// The one designation fills five text attributes of the tag.
void AddDesignations(CXMLDocument& document, CXMLDocument::TagHandle tag, const std::string& designation) {
  for (const char* name : {"Oberbegriff", "Txt_Plain", "DispTxt", "DispTxt_Plain", "Txt"}) {
    document.AddAttribute(tag, name, designation);
  }
  document.AddAttribute(tag, "DispTxt_Encoded", "NEIN");
  document.AddAttribute(tag, "ShowTextBloecke", "T");
}

}  // namespace

// A key missing from the settings file yields the default shown beside it. Numbers go through
// GetPrivateProfileIntA, texts through ReadProfileString.
SageSettings ReadSageSettings(const std::string& dbIni) {
  SageSettings s;
  auto number = [&](const char* key, int def) {
    return static_cast<int>(GetPrivateProfileIntA(kSection, key, def, dbIni.c_str()));
  };
  auto text = [&](const char* key, const char* def) { return ReadProfileString(dbIni, kSection, key, def); };
  s.transferType = number("Transfertyp", 1);
  s.costType = number("Kostenart", 0);
  s.number = number("Nummer", 0);
  s.price = number("Preis", 0);
  s.length = number("Laenge", 0);
  s.weight = number("Gewicht", 0);
  s.maker = number("Hersteller", 0);
  s.norm = number("Norm", 0);
  s.csv = text("CSV", "test.csv");
  // A longer separator text is cut to its first kSageSeparatorChars characters.
  s.separator = text("Trennzeichen", ";").substr(0, kSageSeparatorChars);
  s.header = number("Kopfzeile", 0);
  s.converter = text("SHEETFORGE", "SHEETFORGE.EXE");
  s.xls = text("XLS", "c:\\excel.xls");
  s.excelStart = number("ExcelStart", 0);
  s.xml = text("XML", "");
  s.importProgram = text("SageAuto", "");
  return s;
}

// Pairs each key of [Sage] with the field number read for it, in a fixed order; "Norm" is not
// among them.
std::vector<std::pair<const char*, int>> SageEntryNumbers(const SageSettings& s) {
  return {{"Kostenart", s.costType}, {"Nummer", s.number}, {"Preis", s.price},
          {"Laenge", s.length},     {"Gewicht", s.weight}, {"Hersteller", s.maker}};
}

// A setting picks a field by number: 3 to 6 and 8 are fixed entry members, kFirstExtraField to
// kLastExtraField the extra fields. Any other number, such as the default 0, gives "", so that
// column stays empty.
std::string SageEntryText(const CMyStkListe& entry, int number) {
  switch (number) {
    case 3: return entry.unit;
    case 4: return entry.designation;
    case 5: return entry.norm;
    case 6: return entry.type;
    case 8: return entry.locked;
    default: return number >= kFirstExtraField && number <= kLastExtraField ? entry.ExtraField(number) : "";
  }
}

// The six column names, in the order SageCsvLine1 writes its fields.
std::string SageCsvHeader1() {
  return "\"Kostenart\";\"Nummer\";\"Bezeichnung\";\"Menge\";\"Einheit\";\"Preis\"";
}

// Norm is added to the designation only when the entry has one and "Norm" is above 0. E.g.
// "Schraube", norm "DIN 933", length field "40" gives "Schraube, DIN 933, Länge= 40".
std::string SageCsvLine1(const CMyStkListe& entry, const SageSettings& s) {
  std::string designation = entry.designation;
  if (!entry.norm.empty() && s.norm > 0) designation += ", " + entry.norm;
  const std::string length = SageEntryText(entry, s.length);
  if (!length.empty()) designation += ", Länge= " + length;
  // All six fields are quoted whatever they hold; the quantity is rounded to whole and the price
  // takes decimal commas.
  return Joined({Quoted(OrM(SageEntryText(entry, s.costType))), Quoted(SageEntryText(entry, s.number)),
                 Quoted(designation), Quoted(Whole(entry.quantity)), Quoted(entry.unit),
                 Quoted(WithDecimalCommas(SageEntryText(entry, s.price)))},
                s.separator);
}

// Layout 0 has a leading "Position" column, seven in all, to match SageCsvLine0.
std::string SageCsvHeader0() {
  return "\"Position\";\"Kostenart\";\"Nummer\";\"Bezeichnung\";\"Menge\";\"Einheit\";\"Preis\"";
}

// Additions are joined with "^^" instead of commas. The maker is added only when "Hersteller" is
// above 8, e.g. "Schraube^^DIN 933^^L= 40^^" followed by the maker.
std::string SageCsvLine0(const CMyStkListe& entry, const SageSettings& s) {
  std::string designation = entry.designation;
  if (!entry.norm.empty() && s.norm > 0) designation += "^^" + entry.norm;
  const std::string length = SageEntryText(entry, s.length);
  if (!length.empty()) designation += "^^L= " + length;
  const std::string maker = SageEntryText(entry, s.maker);
  if (!maker.empty() && s.maker > 8) designation += "^^" + maker;
  // A field that holds the separator, a quote or a line break is quoted, so that it stays one field.
  auto field = [&](const std::string& text) {
    // With an empty separator only quotes and line breaks force quoting. With ";" the text a;b is
    // written as "a;b" in quotes, while abc stays bare.
    const bool plain = text.find_first_of("\"\r\n") == std::string::npos &&
                       (s.separator.empty() || text.find(s.separator) == std::string::npos);
    return plain ? text : Quoted(text);
  };
  // The entry's position is rounded to a whole number just like the quantity.
  return Joined({field(Whole(entry.position)), field(OrM(SageEntryText(entry, s.costType))),
                 field(SageEntryText(entry, s.number)), field(designation), field(Whole(entry.quantity)),
                 field(entry.unit), field(WithDecimalCommas(SageEntryText(entry, s.price)))},
                s.separator);
}

// Converter, CSV and XLS paths each go through qv::QuotedPath. The last argument is "1" when
// "ExcelStart" is not 0, else "0".
std::string ConverterCommand(const SageSettings& s) {
  return "Exec   wc," + qv::QuotedPath(s.converter) + " " + qv::QuotedPath(s.csv) + " " + qv::QuotedPath(s.xls) + " " +
         (s.excelStart != 0 ? "1" : "0");
}

// The import program and the XML file, each passed through qv::QuotedPath.
std::string ImportCommand(const std::string& program, const std::string& xmlPath) {
  return "Exec  wc," + qv::QuotedPath(program) + " " + qv::QuotedPath(xmlPath);
}

// One "TArtikel" under "Positionen" for each entry, in the order of `rows`.
std::unique_ptr<CXMLDocument> SageListXml(const std::vector<const CMyStkListe*>& rows, const SageSettings& s,
                                          const SageClock& clock) {
  auto document = std::make_unique<CXMLDocument>(1.0f, "utf-8");
  CXMLDocument::TagHandle top = 0;
  const auto positions = AddFrame(*document, false, clock, top);
  // IDs run 2, 3, 4 … in row order, so three rows take IDs 2 to 4.
  int id = 2;
  for (const CMyStkListe* entry : rows) {
    const auto article = document->AddTag(positions, "TArtikel");
    document->AddIntAttribute(article, "ID", id++);
    document->AddAttribute(article, "Position", Whole(entry->position));
    document->AddAttribute(article, "Mengeneinheit", entry->unit);
    document->AddAttribute(article, "Nummer", SageEntryText(*entry, s.number));
    document->AddAttribute(article, "DisplayFlag", "18457");
    AddDesignations(*document, article, entry->designation);
    document->AddAttribute(article, "Menge", Whole(entry->quantity));
    document->AddAttribute(article, "KostenArtBezeichnung", "Material");
    document->AddAttribute(article, "Einkauf", SageEntryText(*entry, s.price));
    document->AddAttribute(article, "MassenZahl", SageEntryText(*entry, s.weight));
    // Each article gets these seven child tags with empty text.
    for (const char* leaf : {"BezugspositionsListe", "Objects", "Zuordnungen", "Rohstoffe", "Benutzerdefiniert",
                             "Zusatzkosten", "PosStueckliste"}) {
      document->AddTag(article, leaf, "");
    }
  }
  AddUser(*document, top);
  return document;
}

// Rows are taken in order, and each row's place follows from its level and whether it has
// children. Level-1 assemblies become "TLeistung" with a "Stückliste"; deeper rows go into the
// list last opened; the others become top-level "TArtikel".
std::unique_ptr<CXMLDocument> SageTreeXml(const std::vector<SageTreeRow>& rows, const SageSettings& s,
                                          const SageClock& clock) {
  auto document = std::make_unique<CXMLDocument>(1.0f, "utf-8");
  CXMLDocument::TagHandle top = 0;
  const auto positions = AddFrame(*document, true, clock, top);
  int id = 2;
  // IDs and positions are shared by services and top-level articles, so the two kinds count on
  // together; parts inside a parts list take neither.
  int position = 1;
  std::optional<CXMLDocument::TagHandle> list;  // the parts list of the current level-1 assembly
  int listCounter = 0;
  for (const SageTreeRow& row : rows) {
    const CMyStkListe& entry = *row.entry;
    const std::string number = SageEntryText(entry, s.number);
    const std::string price = SageEntryText(entry, s.price);
    const std::string weight = SageEntryText(entry, s.weight);
    // An assembly below level 1 writes nothing of its own. Rows below it with level above 1 still
    // go into the list of the last level-1 assembly.
    if (row.hasChildren && row.level > 1) continue;
    if (row.hasChildren) {
      const auto service = document->AddTag(positions, "TLeistung");
      document->AddIntAttribute(service, "ID", id++);
      document->AddIntAttribute(service, "Position", position++);
      document->AddAttribute(service, "Mengeneinheit", "");
      document->AddAttribute(service, "Nummer", number);
      document->AddAttribute(service, "Txt_Encoded", "NEIN");
      document->AddAttribute(service, "Txt", entry.designation);
      // "Menge" is written only when the row carries a quantity; otherwise the attribute is
      // absent.
      if (row.quantity) document->AddAttribute(service, "Menge", *row.quantity);
      list = document->AddTag(service, "Stückliste");
      // The list counter starts again for each assembly, so its parts get "Stelle0" 0, 1, 2 ….
      listCounter = 0;
      continue;
    }
    // A deeper row that comes before any level-1 assembly has no list to join and falls through to
    // a top-level "TArtikel".
    if (row.level > 1 && list) {
      const auto part = document->AddTag(*list, "Position");
      document->AddAttribute(part, "Ebene", "0");
      document->AddIntAttribute(part, "Stelle0", listCounter++);
      if (row.quantity) document->AddAttribute(part, "Menge0", *row.quantity);
      document->AddAttribute(part, "Einheit", entry.unit);
      document->AddAttribute(part, "Nummer", number);
      std::string description = entry.designation + ", " + entry.norm;
      const std::string length = SageEntryText(entry, s.length);
      // The length is added as ", L=" with no space after the equals sign, e.g. ", L=40".
      if (!length.empty()) description += ", L=" + length;
      document->AddAttribute(part, "Beschreibung", description);
      document->AddAttribute(part, "KostenartBezeichnung", "Material");
      document->AddAttribute(part, "EK", price);
      document->AddAttribute(part, "MassenZahl", weight);
      continue;
    }
    // Top-level articles carry the price twice, as "EK" and as "Einkauf".
    const auto article = document->AddTag(positions, "TArtikel");
    document->AddIntAttribute(article, "ID", id++);
    document->AddIntAttribute(article, "Position", position++);
    document->AddAttribute(article, "Mengeneinheit", entry.unit);
    document->AddAttribute(article, "Nummer", number);
    AddDesignations(*document, article, entry.designation);
    document->AddAttribute(article, "EK", price);
    if (row.quantity) document->AddAttribute(article, "Menge", *row.quantity);
    document->AddAttribute(article, "KostenArtBezeichnung", "Material");
    document->AddAttribute(article, "Einkauf", price);
    document->AddAttribute(article, "MassenZahl", weight);
  }
  // The user block is added under "HWP-WIN" once every row has been placed.
  AddUser(*document, top);
  return document;
}

}  // namespace qv::bom
