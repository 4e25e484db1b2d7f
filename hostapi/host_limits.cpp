// The message for a text beyond one of the host's limits.
#include "hostapi/host_limits.h"

namespace qv {

std::string TooLongText(std::string_view what, std::size_t length, std::size_t limit) {
  return std::string(what) + " ist zu lang: " + std::to_string(length) + " Zeichen, erlaubt sind " +
         std::to_string(limit) + ".";
}

}  // namespace qv
