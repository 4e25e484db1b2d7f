// Hosts that seed one work folder at once take turns (two workstations open an office's new folder). The mark of the
// seeding (kSeedingMark, testhost/work_folder.h) is also its lock: the host that seeds holds an advisory lock on it
// from before its first copy until the mark is gone, and a host that finds the mark waits for that lock, then finds
// the mark gone with the seeding finished, or still there where a seeding was ended or failed, to finish.
#pragma once

#include <string>

namespace qv {

class SeedingTurn {
 public:
  // Waits for the turn at the mark of that path: opens the mark, made when missing (as any new file of the user's,
  // the umask deciding its mode), and locks it. A file system without advisory locks gives the turn at once: each
  // host copies what the folder lacks, and each ends with the folder whole.
  explicit SeedingTurn(const std::string& markPath);
  ~SeedingTurn();
  SeedingTurn(const SeedingTurn&) = delete;
  SeedingTurn& operator=(const SeedingTurn&) = delete;

  // The mark held is the folder's: this host seeds now. False when the mark went while this host waited for it (the
  // seeding it stood for has finished) or the mark could not be made.
  bool Holds() const { return holds_; }
  // Why the mark could not be opened or made ("<path>: <reason>"), "" when it was.
  const std::string& Fault() const { return fault_; }

 private:
  int descriptor_ = -1;
  bool holds_ = false;
  std::string fault_;
};

}  // namespace qv
