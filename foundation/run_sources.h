// The files a run reads from: the loaded drawing, the data source's database, the list being read. An export, a
// conversion or a cut-out never writes over one of them; each takes this one check before it writes its target, so
// that a file chosen by mistake (the drawing's own name with another case, the database file) is refused with a
// message naming it and nothing is written.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qv {

// What a file the run reads from is, as the refusal names it.
enum class SourceKind { Drawing, Database, List };

// A file the run reads from, as a Windows path (ANSI); an empty path names none.
struct RunSource {
  SourceKind kind = SourceKind::Drawing;
  std::string path;
};

// The file the target would write over among the current drawing's file (code 46, always a source) and the
// further sources; none when the target is no such file. Paths compare as the files they name (qv::SameFile: one
// file under another case, "..", a link is that file).
std::optional<RunSource> SourceNamedBy(const std::string& target, const std::vector<RunSource>& further = {});

// The refusal: "Die Zeichnung wird nicht überschrieben:", "Die Datenbank wird nicht überschrieben:" or "Die Liste
// wird nicht überschrieben:", then the target as the user named it.
std::string RunSourceRefusalText(SourceKind kind, const std::string& target);

// The check before a write: true when the target is a file the run reads from, after the refusal was said once in
// the running library's message box (MB_OK with the exclamation icon); the caller then writes nothing.
bool RefusesRunSource(const std::string& target, const std::vector<RunSource>& further = {});

}  // namespace qv
