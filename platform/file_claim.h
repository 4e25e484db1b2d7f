// A claim on a file among every process of the machine: while it is held, no other claim of the file is given, in
// this process or another. The file itself is not opened by the claim, so the claimant writes, replaces, deletes
// and hands it to outside programs as it would without it; only claimants keep out of each other's way.
#pragma once

#include <string>

#include "platform/platform_api.h"

namespace qv {

class QV_PLATFORM_API FileClaim {
 public:
  // Claims the file of the Windows path (platform/paths.h; the name without regard to case, as Windows names
  // it). The claim is a lock on a hidden file beside it, made for the claim and removed when the claim ends, so
  // that nothing of it stays in the folder.
  explicit FileClaim(const std::string& windowsPath);
  ~FileClaim();
  FileClaim(const FileClaim&) = delete;
  FileClaim& operator=(const FileClaim&) = delete;

  bool Held() const { return descriptor_ >= 0; }
  // Held, and the claim's lock file was there already, locked by no one: the claimant before ended without letting
  // go (its process was ended), so what it made under the name is a leftover of a run that no longer runs.
  bool LeftByAnEndedClaimant() const { return Held() && leftBehind_; }
  // Not held because another claim of the file is (false when held, or when the claim could not be made: no
  // such folder, one that admits no new file).
  bool HeldElsewhere() const { return heldElsewhere_; }

 private:
  int descriptor_ = -1;
  std::string lockPath_;
  bool heldElsewhere_ = false;
  bool leftBehind_ = false;
};

}  // namespace qv
