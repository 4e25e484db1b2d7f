// Whose a file is that a run leaves for a moment (a new file beside the file it is to become, a claim, a conversion
// begun): a process, named by the running system and process-id namespace it runs in and its process id. Offices
// share folders between workstations, each with process ids of its own, and hosts run in containers, each with a
// namespace of its own: a process id alone tells nothing of another machine's or namespace's processes, so a run
// takes another's file for a dead run's leftover only when the owner named is provably ended.
#pragma once

#include <optional>
#include <string>

#include "platform/platform_api.h"

namespace qv {

// This process's system: 16 lower-case hex digits, the same for every process of one running system (one boot of one
// machine) and one process-id namespace, and different for any other (another machine, a container of its own, the
// same machine after a restart). Where the system cannot be told (no /proc), a tag of this process alone, which no
// other process matches.
QV_PLATFORM_API const std::string& SystemTag();

// Whether the text is a tag as SystemTag gives one.
QV_PLATFORM_API bool IsSystemTag(const std::string& text);

// Whether the owner named is a process that has ended: its tag is this process's own, so that the process id means
// here what it meant there, and no process of that id runs. A process of another system or namespace, this process
// itself and an id that cannot be asked are never taken as ended.
QV_PLATFORM_API bool OwnerEnded(const std::string& tag, long long process);

// The process id a file's name or record gives as text: decimal digits only, no more than a process id can have;
// no value for any other text.
QV_PLATFORM_API std::optional<long long> ProcessIdText(const std::string& text);

// This process's owner text, "<tag> <process id>", as a file records it.
QV_PLATFORM_API std::string OwnerText();

// The owner an owner text names: the system's tag and the process id.
struct ProcessOwner {
  std::string tag;
  long long process = 0;
};

// The owner an owner text names (OwnerText's form); no value for any other text.
QV_PLATFORM_API std::optional<ProcessOwner> OwnerOfText(const std::string& text);

// Whether an owner text a file recorded names a process that has ended (OwnerEnded); false for any other text.
QV_PLATFORM_API bool OwnerTextEnded(const std::string& text);

}  // namespace qv
