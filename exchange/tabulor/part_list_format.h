// The texts a transfer hands the host's part-list generator and keeps for itself: the part-list format file, the
// field list, and the transfer file built from the generator's output. Pure: texts in, texts out.
#pragma once

#include <string>
#include <vector>

namespace tabulor {

// The field names of a transfer profile in the order of the SEARCH lines: tables 1 to [Datei] "Tabelle"
// (default 0), in each the fields 1 to "Anzahl" of [Tabelle t], "Feld_%i" (code page 1252).
std::vector<std::string> ProfileFieldNames(const std::string& profilePath);

// A field's key in the field list and the transfer file: every "=" becomes "^".
std::string FieldKey(std::string name);

// The part-list format file (lines ended by LF; names in OEM): the header line only when not in 2D mode; a name
// with "%", ":" or "=" is searched as it stands, any other with a colon appended.
std::string PartListFormatText(const std::vector<std::string>& oemNames, bool twoD);

// The field list (an INI text, lines ended by "\n"): [Felder], "%i=%s" per name with its key, "Anz=%i".
std::string FieldListText(const std::vector<std::string>& oemNames);

// The longest output line taken, in characters; the rest of a longer line is passed over.
constexpr std::size_t kMaxOutputLine = 254;

// The transfer file (an INI text, lines ended by "\n") from the field list's keys (code page 1252) and the
// generator's output lines (code page 1252, each with its line end "\n" when it had one): per part a section
// "[%i]" with one line "%s=%s" per field, the line's end turned into a blank and the value in OEM; then
// "[Anzahl]" and "Anzahl=%i". `parts` gets the number of parts; a part whose lines run out ends the parts.
std::string TransferFileText(const std::vector<std::string>& keys, const std::vector<std::string>& lines,
                             int* parts);

// The generator's UTF-16 output as lines of code page 1252, each at most kMaxOutputLine characters with its "\n"
// when it had one (CR LF read as "\n").
std::vector<std::string> OutputLines(const std::string& utf16Bytes);

}  // namespace tabulor
