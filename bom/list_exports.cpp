// The parts list's CSV, list XML and Inform XML built from the grid's titles and cells, and the proposed names.
#include "bom/list_exports.h"

#include "platform/file_extension.h"
#include "platform/paths.h"

namespace qv::bom {

// For an unnamed drawing with extension "XML", the result is the work folder followed by
// "\Stueckliste.XML".
std::string ProposedExportName(const std::string& drawingFile, const std::string& extension) {
  if (drawingFile.empty()) return qv::Paths().workFolder + "\\Stueckliste." + extension;
  return qv::WithExtension(drawingFile, extension);
}

// For example, 0 gives ',' and both 1 and 2 give ';'.
char CsvSeparator(int setting) { return setting == 0 ? ',' : ';'; }

namespace {
// Every field is quoted, with inner quotes doubled, and followed by the separator, the last
// included: the fields a"b and c with ';' give "a""b";"c"; and a line end.
void AppendCsvLine(const std::vector<std::string>& fields, char separator, std::string& out) {
  for (const std::string& field : fields) {
    out += '"';
    for (const char c : field) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
    out += separator;
  }
  out += '\n';
}

// A column outside the row gives a static empty string, so a row shorter than the titles yields
// empty attributes and no Inform elements for the missing cells.
const std::string& Cell(const std::vector<std::string>& row, int column) {
  static const std::string kEmpty;
  return column >= 0 && static_cast<std::size_t>(column) < row.size() ? row[static_cast<std::size_t>(column)] : kEmpty;
}
}  // namespace

std::string CsvText(const ListTable& table, char separator) {
  std::string out;
  AppendCsvLine(table.titles, separator, out);
  // Each row is written with its own number of fields, whatever the number of titles.
  for (const auto& row : table.rows) AppendCsvLine(row, separator, out);
  return out;
}

// Bytes are compared as unsigned code page 1252 values; "Größe Teil" gives "Groesse_Teil", and any
// other byte passes unchanged.
std::string ListAttributeName(const std::string& title) {
  std::string out;
  for (const char c : title) {
    switch (static_cast<unsigned char>(c)) {
      case ' ': out += '_'; break;
      case 0xE4: out += "ae"; break;  // ä
      case 0xF6: out += "oe"; break;  // ö
      case 0xFC: out += "ue"; break;  // ü
      case 0xC4: out += "Ae"; break;  // Ä
      case 0xD6: out += "Oe"; break;  // Ö
      case 0xDC: out += "Ue"; break;  // Ü
      case 0xDF: out += "ss"; break;  // ß
      default: out += c; break;
    }
  }
  return out;
}

std::unique_ptr<CXMLDocument> ListXml(const ListTable& table) {
  auto document = std::make_unique<CXMLDocument>(1.0f, "utf-8");
  const auto list = document->AddTag(CXMLDocument::kTopLevel, "Stueckliste");
  for (const auto& row : table.rows) {
    const auto position = document->AddTag(list, "ListenPosition");
    for (std::size_t c = 0; c < table.titles.size(); ++c) {
      // Attributes follow the titles' order; each row gets one attribute per title, padded with ""
      // where its cells run out.
      document->AddAttribute(position, ListAttributeName(table.titles[c]), Cell(row, static_cast<int>(c)));
    }
  }
  return document;
}

std::unique_ptr<CXMLDocument> InformXml(const ListTable& table, const InformColumns& columns,
                                        const std::string& projectText, const std::string& xmlns) {
  auto document = std::make_unique<CXMLDocument>(1.0f, "ISO-8859-1");
  const auto top = document->AddTag(CXMLDocument::kTopLevel, "SCHRIFTSTUECKE");
  document->AddAttribute(top, "xmlns", xmlns);
  const auto piece = document->AddTag(top, "SCHRIFTSTUECK");
  const auto head = document->AddTag(piece, "KOPF");
  document->AddTag(head, "WAEHRUNG", "EUR");
  const auto positions = document->AddTag(piece, "POSITIONEN");
  const auto jumbo = document->AddTag(positions, "JUMBOPOSITION");
  document->AddTag(jumbo, "POSITIONSNUMMER", "1");
  document->AddTag(jumbo, "MENGE", "1");
  document->AddTag(jumbo, "LANGTEXT", projectText.c_str());
  document->AddTag(jumbo, "KURZTEXT", projectText.c_str());
  // Cell counts from 0, so the default quantity column 1 reads a row's second cell.
  const std::pair<const char*, int> leaves[] = {
      {"MENGE", columns.quantity},     {"ARTIKELNUMMER", columns.articleNo},
      {"LANGTEXT", columns.longText},  {"KURZTEXT", columns.shortText},
      {"ORGINALARTIKELNUMMER", columns.makerArticleNo},
  };
  for (const auto& row : table.rows) {
    const auto material = document->AddTag(jumbo, "MATERIALPOSITION");
    document->AddTag(material, "POSITIONSNUMMER", "Enthält");
    for (const auto& [name, column] : leaves) {
      // A column number of 0 or less leaves the element out.
      if (column <= 0) continue;
      const std::string& text = Cell(row, column);
      // An empty cell leaves its element out, just as a column of 0 or less does.
      if (!text.empty()) document->AddTag(material, name, text.c_str());
    }
    // Each material position ends with this fixed element, after its leaves.
    document->AddTag(material, "RESERVIERT_009", "0");
  }
  return document;
}

}  // namespace qv::bom
