// The Sage HWP transfer's steps with the host, shared by the parts list and the structure tree: the XML file
// chosen, the document written, the import program started; the CSV files written.
#pragma once

#include <string>
#include <vector>

#include "bom/sage_transfer.h"

namespace qv::bom {

// "XML" of [Sage] (else the drawing's name with "XML") offered in the host's file selection with the title
// "Sage HWP: XML-Export"; "" when the user cancelled or chose the drawing, which is said.
std::string ChooseSageXmlPath(const SageSettings& settings);
// Writes the document (the writer's error shown as "error: " and its message) and, when written, starts the
// import program "SageAuto" with the file; an empty "SageAuto" starts nothing.
void WriteSageXmlAndImport(CXMLDocument& document, const std::string& path, const SageSettings& settings);
// The parts list as CSV, layout 1 or 0 (0 then starts the converter); the entries of the grid's rows in order. A
// "CSV" (or, for the converter, "XLS") that names the drawing is refused, said, and nothing is written.
void WriteSageCsv(const std::vector<const CMyStkListe*>& rows, const SageSettings& settings);

}  // namespace qv::bom
