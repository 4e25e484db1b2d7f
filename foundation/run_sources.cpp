// The files a run reads from, and the one refusal of a target that would write over one.
#include "foundation/run_sources.h"

#include "foundation/drawing_path.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace qv {

std::optional<RunSource> SourceNamedBy(const std::string& target, const std::vector<RunSource>& further) {
  // The further sources are copied so the current drawing can be appended last. A further source
  // that names the same file as the drawing is therefore found first, and its kind is the one
  // reported.
  std::vector<RunSource> sources = further;
  sources.push_back({SourceKind::Drawing, CurrentDrawingPath()});
  for (const RunSource& source : sources) {
    // An empty path names no file and is skipped. The first source in this order that names the
    // target's file is returned.
    if (!source.path.empty() && SameFile(target, source.path)) return source;
  }
  return std::nullopt;
}

std::string RunSourceRefusalText(SourceKind kind, const std::string& target) {
  const char* what = kind == SourceKind::Drawing ? "Die Zeichnung" : kind == SourceKind::Database ? "Die Datenbank"
                                                                                                  : "Die Liste";
  return std::string(what) + " wird nicht überschrieben:\n" + target;
}

bool RefusesRunSource(const std::string& target, const std::vector<RunSource>& further) {
  const std::optional<RunSource> source = SourceNamedBy(target, further);
  if (!source) return false;
  AfxMessageBox(RunSourceRefusalText(source->kind, target), MB_OK | MB_ICONEXCLAMATION);
  return true;
}

}  // namespace qv
