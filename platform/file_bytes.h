// A file's bytes in one piece: what a copy kept by the file's stamp is compared with where the stamp alone cannot
// tell (platform/file_stamp.h).
#pragma once

#include <optional>
#include <string>

#include "platform/platform_api.h"

namespace qv::detail {

// Every byte of the file at the file-system path; none where it cannot be opened.
QV_PLATFORM_API std::optional<std::string> FileBytes(const std::string& path);

}  // namespace qv::detail
