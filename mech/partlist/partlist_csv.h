// The parts list's CSV file: the header and lines the output writes, and the import's reading of a line into
// fields and of the header into key names. No host, no files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kelvrin {

// A data line of the import gives at most this many fields; later ones are dropped.
constexpr std::size_t kMaxCsvFields = 20;

// The header line, byte-exact in code page 1252, without its line end.
std::string CsvHeader();
// One line of fourteen fields (kCsvKeys order), each in double quotes with an inner double quote doubled and
// followed by ';', without its line end.
std::string CsvLine(const std::vector<std::string>& values);

// Splits a record (without its line end) at ';' after removing its leading blanks: the text after the last ';' is
// one more field (empty when the line ends with ';'). A field that opens with a double quote runs to its closing
// quote, '""' inside reading as one quote, so a ';' or a line break inside it does not split; any other field that
// holds a double quote (an opening one without its closing one too) loses the double quotes at both its ends. At
// most maxFields fields (0: no limit).
std::vector<std::string> SplitCsvFields(std::string_view line, std::size_t maxFields = 0);

// Whether a record's line ends inside a quoted field, its closing quote not yet read: the record goes on with the
// next line, as a spreadsheet program writes a value that holds a line break. The line is the record's first, or,
// with `inQuotedField`, a further one that starts inside the field the line before left open. The fields are
// those SplitCsvFields reads of the whole record, whatever their number.
bool EndsInQuotedField(std::string_view line, bool inQuotedField = false);

// The key under which the import keeps a column: the written headers "Pos", "Sachnummer / Norm -
// Kurzbezeichnung" and "Stückliste" map to "POS", "Größe" and "Stueckliste", every other name is kept.
std::string ImportKeyFor(const std::string& header);

}  // namespace kelvrin
