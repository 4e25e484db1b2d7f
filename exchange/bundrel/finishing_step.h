// The wizard's finishing step: convert the files through the host where asked, pack them, delete what was
// converted, mail the archive with the list of its contents, and report.
#pragma once

#include <string>
#include <vector>

#include "exchange/bundrel/archive_names.h"

namespace bundrel {

struct FinishingRequest {
  int mode = 1;  // 1 pack as they are, 2 convert first
  TargetFormat format = TargetFormat::None;
  bool deleteConverted = false;
  bool sendMail = false;
  std::vector<std::string> files;  // the list's paths (1252)
  std::string archive;             // the archive's path as the page holds it
};

enum class FinishingEnd { Close, StayOpen };

// Runs in the current directory the page prepared. StayOpen when the step stopped without an end of its own: no
// archive named, an archive path naming one of the files or a file that is no zip archive, a list of the archive
// that cannot be read, a path that cannot go into a host command.
FinishingEnd RunFinishingStep(const FinishingRequest& request);

}  // namespace bundrel
