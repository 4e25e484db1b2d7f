// The owner of a file a run leaves for a moment: the running system, its process-id namespace and the process.
#include "platform/process_owner.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <random>

#include "platform/codepage.h"
#include "platform/fnv_hash.h"

namespace qv {
namespace {

constexpr std::size_t kTagDigits = 16;

// The system's identity: the boot's random id, which no other machine and no other boot of this one shares, and the
// process-id namespace this process runs in (the namespace's own file, which /proc shows whatever namespace /proc was
// mounted from). Empty when either cannot be read.
std::string SystemIdentity() {
  std::ifstream bootFile("/proc/sys/kernel/random/boot_id");
  std::string boot;
  if (!std::getline(bootFile, boot) || boot.size() < 32) return {};
  struct stat ns {};
  if (::stat("/proc/self/ns/pid", &ns) != 0) return {};
  return boot + " " + std::to_string(ns.st_dev) + ":" + std::to_string(ns.st_ino);
}

std::string MakeTag() {
  const std::string identity = SystemIdentity();
  if (!identity.empty()) return FnvHashText(FnvHash(identity));
  // A system that cannot be told: a tag no other process has, so that nothing of this one is ever taken as ended
  // elsewhere, nor anything of another here.
  std::random_device random;
  const std::uint64_t value = (static_cast<std::uint64_t>(random()) << 32) ^ random() ^
                              (static_cast<std::uint64_t>(::getpid()) << 16);
  return FnvHashText(value);
}

}  // namespace

const std::string& SystemTag() {
  static const std::string tag = MakeTag();
  return tag;
}

bool IsSystemTag(const std::string& text) {
  if (text.size() != kTagDigits) return false;
  for (const char c : text) {
    if (!(IsAsciiDigit(c) || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

bool OwnerEnded(const std::string& tag, long long process) {
  if (tag != SystemTag()) return false;
  if (process <= 0 || process != static_cast<pid_t>(process) || process == ::getpid()) return false;
  return ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
}

std::optional<long long> ProcessIdText(const std::string& text) {
  if (text.empty() || text.size() > 18) return std::nullopt;
  for (const char c : text) {
    if (!IsAsciiDigit(c)) return std::nullopt;
  }
  return std::stoll(text);
}

std::string OwnerText() { return SystemTag() + " " + std::to_string(::getpid()); }

std::optional<ProcessOwner> OwnerOfText(const std::string& text) {
  const std::size_t blank = text.find(' ');
  if (blank == std::string::npos) return std::nullopt;
  const std::string tag = text.substr(0, blank);
  const std::optional<long long> id = ProcessIdText(text.substr(blank + 1));
  if (!IsSystemTag(tag) || !id) return std::nullopt;
  return ProcessOwner{tag, *id};
}

bool OwnerTextEnded(const std::string& text) {
  const std::optional<ProcessOwner> owner = OwnerOfText(text);
  return owner && OwnerEnded(owner->tag, owner->process);
}

}  // namespace qv
