// Hosts that seed one work folder at once take turns (two workstations open an office's new folder). The mark of the
// seeding (kSeedingMark, testhost/work_folder.h) is also its lock: the host that seeds holds an advisory lock on it
// from before its first copy until the mark is gone, and a host that finds the mark waits for that lock, then finds
// the mark gone with the seeding finished, or still there where a seeding was ended or failed, to finish.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/process_owner.h"

namespace qv {

// How a host waits for another host's seeding: for at most `limit`, saying so at once in one line through `say`.
struct SeedingWait {
  std::chrono::milliseconds limit{0};
  std::function<void(const std::string&)> say;
};

class SeedingTurn {
 public:
  // Waits for the turn at the mark of that path: opens the mark, made when missing (as any new file of the user's,
  // the umask deciding its mode), and locks it. A mark that is not a regular file (a link, a FIFO, a device, a
  // folder) is not opened past what tells its kind, and is a fault. A host that finds the mark locked says so and
  // waits for it as `wait` says; past the limit it gives up (a fault). A file system without advisory locks gives the
  // turn at once: each host copies what the folder lacks, and each ends with the folder whole. The host that holds
  // the turn writes its owner into the mark (OwnerText) and clears it again when it ends, whether the seeding
  // finished or failed: an owner found in the mark is a seeding's that was ended half way.
  SeedingTurn(const std::string& markPath, const SeedingWait& wait);
  ~SeedingTurn();
  SeedingTurn(const SeedingTurn&) = delete;
  SeedingTurn& operator=(const SeedingTurn&) = delete;

  // The mark held is the folder's: this host seeds now. False when the mark went while this host waited for it (the
  // seeding it stood for has finished) or the mark could not be made.
  bool Holds() const { return holds_; }
  // Why the mark could not be opened, made or waited for ("<path>: <reason>"), "" when it was.
  const std::string& Fault() const { return fault_; }
  // The process of this system whose seeding the mark held stood for, ended half way: it held the lock until it
  // ended (it was killed), so it is gone even where the system still answers for it (a process killed but not yet
  // collected by its parent). No value where the turn holds no lock of its own or the mark names no such seeding.
  const std::optional<ProcessOwner>& EndedSeeding() const { return endedSeeding_; }

 private:
  int descriptor_ = -1;
  bool holds_ = false;
  bool recorded_ = false;  // this host's owner stands in the mark
  std::string fault_;
  std::optional<ProcessOwner> endedSeeding_;
};

}  // namespace qv
