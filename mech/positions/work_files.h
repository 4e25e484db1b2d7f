// Kelvrin's position work files and the module state its walks share: the work folder ([Standards] "TEMP"),
// the paths of "Macros.txt", "STCK.INI", "STCK2.INI", "column.cfg" and "dbinf.tmp", the conversion of a group's
// attribute lines into file lines, and the column order file of the position dialog.
//
// The position and parts-list commands keep no model in memory: a walk writes one INI section per group into a
// work file and every later step reads and rewrites it through the profile functions.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hostapi/records.h"

namespace kelvrin {

// The work files, each in the work folder.
inline constexpr const char* kMacrosFile = "Macros.txt";
inline constexpr const char* kStckFile = "STCK.INI";
inline constexpr const char* kStck2File = "STCK2.INI";
inline constexpr const char* kColumnFile = "column.cfg";
inline constexpr const char* kDbInfFile = "dbinf.tmp";

// The information buffer of the walks: the host hands a group's attribute lines in it.
constexpr int16_t kWalkInfoBytes = 32000;
// The position dialog's list has this many columns; "column.cfg" holds one line per column.
constexpr int kPositionColumns = 14;
// A line of "column.cfg" is read with this many characters at most.
constexpr int kColumnLineChars = 25;

// The cleaned list's keys ("STCK2.INI", and the sorted "STCK.INI"), in their order; "Größe" in code page 1252 (octal escapes).
inline constexpr const char* kStck2Keys[15] = {
    "Beschreibung", "POS",         "Einheit", "Bezeichnung", "Norm",  "Gr\366\337e", "Gewicht", "Werkstoff",
    "Bemerkung",    "Zeichnung", "Stueckliste", "DreiD",   "Ebene", "Typ",   "Anzahl"};

// The module state. It lives as long as the library stays loaded; every command that walks sets `EntryCount`
// first. The handle lists grow with the drawing.
extern int32_t EntryCount;                     // sections written by the last walk or list build
extern int32_t WalkLevel;                      // nesting level during the part walk
extern std::vector<int32_t> ListedHandles;     // groups the part walk has written; [0] stays 0
extern int32_t LastGroupHandle;                // last group header met by the keep and collect callbacks
extern std::vector<int32_t> CollectedHandles;  // handles gathered by CollectGroupMembersCallback
extern int32_t CollectedCount;                 // valid entries of CollectedHandles
extern int32_t GroupDepth;                     // nesting counter of CollectGroupMembersCallback
extern bool ListPositionsLost;                 // the position walk's "STCK.INI" did not take a section

// Empties the collected handles before a collecting walk.
void ResetCollectedMembers();

// The module's record and 32000-byte information buffer of the walks.
ElementRecord& WalkRecord();
char* WalkInfoBuffer();

// The work folder: [Standards] "TEMP" of the module profile (default ".\kelvrin", at most 255 characters).
std::string WorkFolder();
// The folder, a backslash and the file's name.
std::string WorkFilePath(const char* fileName);

// How far a group's attribute lines handed by the host may be read: the walks hand them in the module's
// information buffer, whose size bounds them; elsewhere a whole information block.
std::size_t GroupInfoBytes(const char* infoText);

// The group's attribute lines as the host handed them (NUL-separated, `count` of them), never read beyond
// `bufferBytes` from the start of the text.
std::vector<std::string> InfoLines(const char* text, int count, std::size_t bufferBytes);

// A text as one line of a line-based work file ("Macros.txt", "STCK.INI", "dbinf.tmp"): each line break (CR LF, a
// lone CR or LF) written as a blank. These files have no escape for one, and a value from the drawing or a file
// that held one would end its entry there: its next line would be read as a key, a section or an entry of its own.
// Every writer of these files puts a value through here; the drawing keeps its own text.
std::string WorkFileLine(std::string_view text);
// Writes the text into "Macros.txt" or "STCK.INI" as one line (WorkFileLine) followed by "\n". A line that would
// open a section there (its first character after blanks '[') is written as a comment: it bears no key either way,
// and a section it opened would take the keys of the lines after it.
void WriteSectionFileLine(FILE* file, std::string_view text);

// Whether a name reads back from a work file as itself: the files' reader takes a key up to the first '=' and
// takes a line that opens with '[' (blanks aside) for a section and one that opens with ';' for a comment. A name
// holding '=' would be read as another, shorter name and its value as the rest ("Bezeichnung=Falsch" as
// "Bezeichnung"), and would stand in for that name's own entry.
bool HoldsAsWorkFileKey(std::string_view name);

// One attribute line as a work-file line: its first ':' replaced by '=' (later ones stay), OEM to ANSI, as one line
// (WorkFileLine). A line without ':' is kept as it is. A line whose name (the text before its first ':', the whole
// line without one) does not hold as a key (HoldsAsWorkFileKey) is written as a comment: it is no field of the
// file, and the group keeps the entry as it is, since the write-back replaces only the entries of its own names.
std::string AttributeLineToFileLine(std::string_view oemLine);
// Writes the converted lines, each through WriteSectionFileLine.
void WriteAttributeLines(FILE* file, const std::vector<std::string>& oemLines);

// Whether a line read back from a work file stands for the group's own entry, which holds a line break: the same
// name (blanks around it aside, without case) and the same value once the entry's line breaks are blanks (blanks
// around it aside, as the walks read a value). The group keeps its own entry then: a value the work file could
// hold only with blanks for its line breaks goes back into the drawing as it was.
bool StandsForEntryWithLineBreaks(std::string_view line, std::string_view ownEntry);

// The display order of the position dialog's columns. Reading takes the file's first 14 lines (each at most 25
// characters, `atoi`); anything that is not an order of all 14 columns, each once, is no order.
std::optional<std::vector<int>> ReadColumnOrder(const std::string& windowsPath);
// Writes the 14 lines "%i\n" as the file's whole content; false, the old file left as it was, when they cannot
// be written whole.
bool WriteColumnOrder(const std::string& windowsPath, const std::vector<int>& order);

}  // namespace kelvrin
