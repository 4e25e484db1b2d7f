// What Pormeda says, once its writes are done, when information blocks did not take every value a command wrote.
#pragma once

namespace qv::bom {

// The message's first line; the parts follow, one a line (qv::LostEntryParts::Say).
inline constexpr const char* kValuesRefusedText =
    "Informationsblock voll oder Eintrag zu lang, Werte nicht übernommen bei:";

}  // namespace qv::bom
