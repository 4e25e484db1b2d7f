// The scripted user: the answers a person would give, read from a JSON list of steps, or the default user.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/platform_api.h"

namespace qv {

// Whatever asks the user a question (a dialog, a message box, a point input, a picker, a file choice) asks this
// object. With a script loaded, each question takes the next step when that step answers it (the step has a
// member named after the question's kind); otherwise the asker cancels. Without a script the default user
// answers as docs/user-script.md says. The format of the script is documented in docs/user-script.md.
class QV_PLATFORM_API UserScript {
 public:
  static UserScript& Instance();

  // Arrays and objects of a script file nest at most this deep.
  static constexpr int kMaxNesting = 64;

  // Reads {"steps": [...]} from a file. Throws std::runtime_error naming the file and the fault when the file
  // cannot be read, is not JSON, nests deeper than kMaxNesting or is not a valid script; the previous script
  // then stays in effect.
  void LoadFile(const std::string& posixPath);
  // The same from a document in memory (a test's own script). Throws std::runtime_error on an invalid script.
  void Load(const nlohmann::json& doc);
  // Back to the default user: no script, no steps, every dialog unseen.
  void Reset();

  bool IsScripted() const { return scripted_; }

  // The next step when it answers a question of this kind (it has the member `kind`, e.g. "message"), removed
  // from the list; the whole step object is returned ({"point": [1, 2], "cursor": [...]}). No answer when the
  // next step is of another kind or none is left: the step list is then left as it was.
  // Steps of the innermost LocalSteps list are offered first (see below).
  std::optional<nlohmann::json> Take(std::string_view kind);
  // A look at each question as it is asked, before the script answers it, with the kind Take is asked for: a test
  // runs there what another program or workstation does while the user decides. None by default; Reset and Load
  // keep it.
  void SetQuestionWatcher(std::function<void(std::string_view kind)> watcher);
  // As Take, without removing the step.
  std::optional<nlohmann::json> Peek(std::string_view kind) const;
  // Steps left in the global list.
  std::size_t Remaining() const { return steps_.size(); }

  // A dialog (its id and caption) that opened while the front step of the global list answered something else,
  // and was therefore cancelled. Kept until a step of the global list is taken.
  void NoteUnanswered(const std::string& dialog);
  // Empty when every step of the global list was taken; otherwise one line naming the first step left (its
  // number in the script and what it answers) and the dialogs that opened while it waited.
  std::string StepsLeftFault() const;

  // The default user accepts a dialog only the first time it shows: true the first time a key (a template id
  // or caption) is asked for since the last Reset or Load, false afterwards.
  bool FirstShowing(const std::string& dialogKey);

  // A list of steps that answers before the global one for the length of a scope: a dialog running its own
  // action list offers it here, so that a message box the dialog opens takes the next {"message": ...} of that
  // list. The caller owns the list and keeps it alive; Take pops from its front. Scopes nest; only the
  // innermost list is asked, then the global one.
  class QV_PLATFORM_API LocalSteps {
   public:
    explicit LocalSteps(std::deque<nlohmann::json>& steps);
    ~LocalSteps();
    LocalSteps(const LocalSteps&) = delete;
    LocalSteps& operator=(const LocalSteps&) = delete;
  };

  // The step kinds a script may hold (docs/user-script.md); a step with none of them is refused on load.
  static const std::vector<std::string>& StepKinds();

 private:
  UserScript() = default;

  bool scripted_ = false;
  std::deque<nlohmann::json> steps_;
  std::size_t taken_ = 0;
  std::vector<std::string> unanswered_;
  std::vector<std::deque<nlohmann::json>*> local_;
  std::set<std::string> seenDialogs_;
  std::function<void(std::string_view kind)> watcher_;
};

}  // namespace qv
