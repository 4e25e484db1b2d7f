// The file exports of the parts list as pure functions over what the grid shows: the proposed file name, the
// CSV text, the flat "Stueckliste" XML and the Inform "SCHRIFTSTUECKE" XML.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bom/xml_document.h"

namespace qv::bom {

// The grid as the user sees it: its column titles and its rows of cell texts (code page 1252), in order.
struct ListTable {
  std::vector<std::string> titles;
  std::vector<std::vector<std::string>> rows;
};

// The drawing's file name with the extension ("CSV", "XML") in place of its own (qv::WithExtension: beside the
// drawing, whatever its folders are called); an unnamed drawing gives "Stueckliste.<extension>" in the work folder.
std::string ProposedExportName(const std::string& drawingFile, const std::string& extension);

// [OVPartlist-Eintraege] "CSV-Trennung": 0 gives ",", 1 and any other value ";".
char CsvSeparator(int setting);
// The CSV file's text with "\n" line ends (the file is written in text mode): a header line of the titles, then
// one line per row; every field quoted, a double quote inside doubled, the separator after each field.
std::string CsvText(const ListTable& table, char separator);

// The attribute name of a column title: blanks to "_", umlauts and ß spelled out (the writer makes the rest an
// XML name and numbers repeated names).
std::string ListAttributeName(const std::string& title);
// The flat list: "Stueckliste" with one "ListenPosition" per row, one attribute per column; utf-8.
std::unique_ptr<CXMLDocument> ListXml(const ListTable& table);

// The grid columns of the Inform elements ([Inform] of the settings file); 0 or less leaves the element out.
struct InformColumns {
  int quantity = 1;
  int articleNo = 2;
  int longText = 3;
  int shortText = 4;
  int makerArticleNo = 5;
};
// The "SCHRIFTSTUECKE" document (ISO-8859-1): one jumbo position carrying the project text, a material
// position per row. The rows of table are read; its titles are not.
std::unique_ptr<CXMLDocument> InformXml(const ListTable& table, const InformColumns& columns,
                                        const std::string& projectText, const std::string& xmlns);

}  // namespace qv::bom
