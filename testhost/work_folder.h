// The host's work folder: made (or a fresh temporary one), seeded from data/ when new, given the built libraries
// by symbolic links.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "testhost/seeding_turn.h"

namespace qv {

// The mark a seeding leaves in the work folder from before its first copy until after its last: a run that finds it
// finishes the seeding that an earlier run began and did not end (the earlier host was killed, or a copy failed).
constexpr const char* kSeedingMark = ".seeding";

// How long a host waits for another host's seeding of its work folder before it gives up: a seeding of the shipped
// data takes a few seconds on a slow network disk, and a host stopped half way keeps the others no longer than this.
constexpr std::chrono::seconds kSeedingWaitLimit{60};
// The environment variable that sets another limit, in seconds (fractions too: "0.2"); tests wait for a stopped host
// no longer than they must.
constexpr const char* kSeedingWaitVariable = "QVHOST_SEEDING_WAIT";

// The limit the environment sets (kSeedingWaitVariable), or kSeedingWaitLimit where it sets none or no number of
// seconds that is 0 or more.
std::chrono::milliseconds SeedingWaitLimit();

// Copies the data folder into the work folder (recursively) when the work folder does not exist or is empty, and
// finishes a seeding begun before (kSeedingMark). Each file is given its name only once it is whole and on the disk,
// so a seeding ended at any moment (a power cut too) leaves whole files and the mark, and the next run copies the
// files that are missing; a call that a signal interrupts (EINTR) is made again. Files and folders are made as any
// new ones of the user's: the umask decides their modes, and a program stays one. Hosts seeding one folder at once
// take turns (testhost/seeding_turn.h): one seeds, the others say once that they wait and wait as `wait` says, then
// find the folder whole. A host that finishes a seeding ended half way removes the new files that seeding left beside
// the files it copies. Returns true when it seeded. A copy that fails, a mark that is no file of the seeding's, a wait
// given up put the reason into *fault when given ("" otherwise), and leave the mark.
bool SeedWorkFolder(const std::string& workFolder, const std::string& dataFolder, std::string* fault = nullptr,
                    const SeedingWait& wait = {kSeedingWaitLimit, {}});

// Links every file below the plug-in folder into the work folder at the same relative path
// ("Strevo.dll" -> <plug-in folder>/Strevo.dll) where the work folder has no file of that name (compared
// without case). A missing plug-in folder links nothing; a link that cannot be made puts the first such file and
// the reason into *fault when given ("" otherwise).
void LinkPlugins(const std::string& workFolder, const std::string& pluginFolder, std::string* fault = nullptr);

// The files of that name (compared without case) anywhere below the work folder, sorted, leaving out the folders
// of the host's own whose names start with a dot: where a library is when it is not where a command looked.
std::vector<std::string> FindInWorkFolder(const std::string& workFolder, const std::string& fileName);

// Makes the folder (and its parents) unless it is there; false with the reason in *error when it cannot be made
// or is not a folder.
bool MakeWorkFolder(const std::string& workFolder, std::string* error);

// A fresh folder "qvhost-XXXXXX" in the system's temporary folder ($TMPDIR or /tmp); "" with the reason in
// *error when none can be made.
std::string MakeTemporaryWorkFolder(std::string* error);

}  // namespace qv
