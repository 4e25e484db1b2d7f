// Names of a run's own files: the first free stem, claimed.
#include "platform/own_file_names.h"

#include <unistd.h>

#include "platform/codepage.h"
#include "platform/file_extension.h"
#include "platform/paths.h"
#include "platform/result_file.h"
#include "platform/text_file.h"

namespace qv {
namespace {

// Numbered stems tried after the plain ones: a folder holding this many files of one name is not searched on, and
// the run says it has no name for its file.
constexpr int kLastNumber = 999;

enum class Taking { Taken, Busy, Impossible };

using Replaceable = std::function<bool(const std::string&)>;

bool Free(const std::string& name, const std::vector<std::string>& avoid, const Replaceable& replaceable) {
  if (FileExists(name) && !(replaceable && replaceable(name))) return false;
  for (const std::string& other : avoid) {
    if (SameFile(name, other)) return false;
  }
  return true;
}

// Claims every name and checks it free again under the claim: a claimant that held it just before may have made
// the file and let go. A name whose claim a run of this system ended without letting go (its process was ended) is
// taken again, and the file that run left under it removed where it is still what the run left (the file it
// recorded, unchanged, or one torn in the name's form): a file the user put there since is his, and stays, and the
// name is not free.
Taking Take(const std::vector<std::string>& names, const std::vector<std::string>& avoid,
            const Replaceable& replaceable, std::vector<std::unique_ptr<FileClaim>>& claims) {
  for (const std::string& name : names) {
    auto claim = std::make_unique<FileClaim>(name);
    if (!claim->Held()) {
      const bool busy = claim->HeldElsewhere();
      claims.clear();
      return busy ? Taking::Busy : Taking::Impossible;
    }
    // The form of the files the run writes under the name is its type's: a file torn in it is a writer's that was
    // ended half way.
    if (claim->LeftFileThere(FormOfType(ExtensionOf(name)))) {
      const std::string path = MapToFileSystem(name);
      if (!path.empty()) ::unlink(path.c_str());
    }
    claims.push_back(std::move(claim));
  }
  for (const std::string& name : names) {
    if (!Free(name, avoid, replaceable)) {
      claims.clear();
      return Taking::Busy;
    }
  }
  return Taking::Taken;
}

}  // namespace

OwnFileNames::OwnFileNames(const std::string& from, const std::vector<std::string>& extensions,
                           const std::vector<std::string>& avoid, const Replaceable& replaceable) {
  if (from.empty() || extensions.empty()) return;
  // Each extension once, whatever its case: a type whose work file is its result has one file.
  std::vector<std::string> distinct;
  std::vector<std::size_t> slot;
  for (const std::string& extension : extensions) {
    std::size_t i = 0;
    while (i < distinct.size() && !AnsiEqualNoCase(distinct[i], extension)) ++i;
    if (i == distinct.size()) distinct.push_back(extension);
    slot.push_back(i);
  }
  // The plain stems: the name without its extension, then the whole name where it has one.
  std::vector<std::string> stems;
  if (const std::string cut = WithoutExtension(from); cut != from) stems.push_back(cut);
  stems.push_back(from);
  const int attempts = static_cast<int>(stems.size()) + kLastNumber - 1;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    const auto plain = static_cast<int>(stems.size());
    const std::string stem = attempt < plain ? stems[static_cast<std::size_t>(attempt)]
                                             : from + " (" + std::to_string(attempt - plain + 2) + ")";
    std::vector<std::string> names;
    for (const std::string& extension : distinct) names.push_back(stem + "." + extension);
    const Taking taking = Take(names, avoid, replaceable, claims_);
    if (taking == Taking::Impossible) return;
    if (taking == Taking::Taken) {
      for (const std::size_t i : slot) names_.push_back(names[i]);
      return;
    }
  }
}

OwnFileNames::~OwnFileNames() = default;

bool OwnFileNames::Record(std::size_t index) {
  if (index >= names_.size()) return false;
  for (const std::unique_ptr<FileClaim>& claim : claims_) {
    if (claim->Claims(names_[index])) return claim->Record();
  }
  return false;
}

const std::string& OwnFileNames::Name(std::size_t index) const {
  static const std::string kNone;
  return index < names_.size() ? names_[index] : kNone;
}

}  // namespace qv
