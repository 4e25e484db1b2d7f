// Faults that are not the user's, recorded and thrown.
#include "platform/faults.h"

#include <stdexcept>

#include "platform/codepage.h"
#include "platform/event_log.h"

namespace qv {
namespace {
std::vector<std::string>& TheFaults() {
  static std::vector<std::string> faults;
  return faults;
}
}  // namespace

void RecordFault(const std::string& what) {
  TheFaults().push_back(what);
  Events().Add("fault", Utf8ToAnsi(what));
}

void ThrowFault(const std::string& what) {
  RecordFault(what);
  throw std::runtime_error(what);
}

const std::vector<std::string>& Faults() { return TheFaults(); }

void ClearFaults() { TheFaults().clear(); }

}  // namespace qv
