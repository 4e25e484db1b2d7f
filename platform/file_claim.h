// A claim on a file among every process of the machine: while it is held, no other claim of the file is given, in
// this process or another. The file itself is not opened by the claim, so the claimant writes, replaces, deletes
// and hands it to outside programs as it would without it; only claimants keep out of each other's way.
#pragma once

#include <string>

#include "platform/platform_api.h"
#include "platform/result_file.h"

namespace qv {

class QV_PLATFORM_API FileClaim {
 public:
  // Claims the file of the Windows path (platform/paths.h; the name without regard to case, as Windows names
  // it). The claim is a lock on a hidden file beside it, made for the claim and removed when the claim ends, so
  // that nothing of it stays in the folder. The hidden file names its claimant (qv::OwnerText) and what the claimant
  // recorded as its own under the name (Record), for the claimant after it should this one be ended first.
  explicit FileClaim(const std::string& windowsPath);
  ~FileClaim();
  FileClaim(const FileClaim&) = delete;
  FileClaim& operator=(const FileClaim&) = delete;

  bool Held() const { return descriptor_ >= 0; }
  // Held, and the claim's lock file was there already, locked by no one and naming as its claimant a process of this
  // system that no longer runs (qv::OwnerEnded): the claimant before ended without letting go (its process was
  // ended). A lock file of another workstation or namespace (whose lock a shared folder may not show here), or one
  // naming no claimant (an older version's), tells nothing.
  bool LeftByAnEndedClaimant() const { return Held() && leftBehind_; }
  // Whether the file under the claimed name is what that ended claimant left there (qv::LeftByTheRun): the file it
  // recorded, unchanged, emptied or torn, or a file torn in `form`, the form the claimant wrote under the name.
  // False unless LeftByAnEndedClaimant: a file made or changed since is another's.
  bool LeftFileThere(const ResultForm& form) const;
  // Records the file now under the claimed name as the claimant's own (its identity, size and time), so that a
  // claimant after this one, should this run be ended before it lets go, takes it for this run's and no other file.
  // False when the record could not be written.
  bool Record();
  // Whether the claim is of the file the Windows path names, as it was spelled for the claim.
  bool Claims(const std::string& windowsPath) const { return Held() && windowsPath == windowsPath_; }
  // Not held because another claim of the file is (false when held, or when the claim could not be made: no
  // such folder, one that admits no new file).
  bool HeldElsewhere() const { return heldElsewhere_; }

 private:
  bool WriteLockFile(const std::string& record);

  int descriptor_ = -1;
  std::string lockPath_;
  std::string windowsPath_;  // the claimed file's
  bool heldElsewhere_ = false;
  bool leftBehind_ = false;
  std::string leftRecord_;  // what the ended claimant recorded under the name
};

}  // namespace qv
