// What a reader cut where it took a file of another program into a fixed room of its own: a profile record line
// into its line buffer, its texts into their fields and the records into a dialog's slots, a shaft part's name and
// information and the shaft's values into the room the import keeps for them. The reader goes on with what it read, as before, and notes each cut here; the library's worker says
// the running command's notes once, at the command's end, naming the file, what was cut and the limit. Values at or
// under a limit are never noted.
#pragma once

#include <cstddef>
#include <string>

namespace qv {

// Notes that `what` of `file` ("Datensatz 3", "Der Name des Teils ...") held `length` characters where the reader
// keeps `limit`: "<what> ist zu lang: <length> Zeichen, erlaubt sind <limit>." (qv::TooLongText), under the file's
// name. Each note once in a command, however often the file is read; the notes of an earlier command, which ended
// before it said them, are dropped. `file` as the library names it, in the Windows code page, like `what`.
void NoteCutOnReading(const std::string& file, const std::string& what, std::size_t length, std::size_t limit);
// The same with a note in words of its own, for a limit that is not a length (how many records a reader keeps).
void NoteCutOnReading(const std::string& file, const std::string& note);

// A count of records or entries that a reader takes only up to its limit: the count where it is at most the
// limit, else the limit, the cut noted under the file ("Die Zahl der Datensätze ist zu groß: <count>, erlaubt sind
// <limit>.").
int CountReadUpTo(const std::string& file, int count, int limit);

// The running command's notes as the message says them, and forgets them; empty when there are none. For each file,
// in the order first noted, "Die Datei "<file>" wurde nur gekürzt gelesen:" and its notes, one a line, at most
// kLostPartsListed of them and then how many more.
std::string TakeCutOnReadingText();

// Says TakeCutOnReadingText() in the running library's message box (MB_OK with the exclamation icon) where it is not
// empty. Each library whose commands read such files calls it once at the end of its worker.
void SayCutOnReading();

}  // namespace qv
