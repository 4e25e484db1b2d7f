// The scripted user: loading and checking a script, and handing its steps to whatever asks.
#include "platform/user_script.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/message_queue.h"

namespace qv {

namespace {

// Matches the name exactly against the fixed list of StepKinds, so case and spelling must agree:
// "Message" is no kind.
bool IsStepKind(const std::string& name) {
  const auto& kinds = UserScript::StepKinds();
  return std::find(kinds.begin(), kinds.end(), name) != kinds.end();
}

bool IsSmallInteger(const nlohmann::json& value, int64_t least, int64_t most) {
  return value.is_number_integer() && value.get<int64_t>() >= least && value.get<int64_t>() <= most;
}

// {"input": {"key": 27}, "pump": 2} or {"input": {"lbuttonup": [x, y]}}: what the message queue posts.
bool IsInputStep(const nlohmann::json& step) {
  const nlohmann::json& input = step.at("input");
  // A pump count, when present, must be an integer from 1 to 1000000000; a missing "pump" is
  // allowed.
  if (step.contains("pump") && !IsSmallInteger(step.at("pump"), 1, 1000000000)) return false;
  // The input object must hold exactly one member, so {"key": 27, "lbuttonup": [1, 2]} is refused.
  if (!input.is_object() || input.size() != 1) return false;
  // A key is an integer from 1 to 255; 0 and 256 are both refused.
  if (input.contains("key")) return IsSmallInteger(input.at("key"), 1, 255);
  if (!input.contains("lbuttonup")) return false;
  const nlohmann::json& point = input.at("lbuttonup");
  // Both coordinates must fit a signed 16-bit value, from -32768 to 32767.
  return point.is_array() && point.size() == 2 && IsSmallInteger(point[0], -32768, 32767) &&
         IsSmallInteger(point[1], -32768, 32767);
}

// Checks the shape of a script before anything of it is used, so that a typing error in a step shows at once
// rather than as a user who silently cancels later.
std::deque<nlohmann::json> CheckedSteps(const nlohmann::json& doc) {
  if (!doc.is_object()) throw std::runtime_error("user script: the document is not a JSON object");
  const auto steps = doc.find("steps");
  if (steps == doc.end()) throw std::runtime_error("user script: member \"steps\" is missing");
  if (!steps->is_array()) throw std::runtime_error("user script: \"steps\" is not a list");
  std::deque<nlohmann::json> checked;
  for (std::size_t i = 0; i < steps->size(); ++i) {
    const nlohmann::json& step = (*steps)[i];
    // Steps are numbered from 1 in messages, so the first element of "steps" is "step 1".
    const std::string where = "user script: step " + std::to_string(i + 1);
    if (!step.is_object()) throw std::runtime_error(where + " is not an object: " + step.dump());
    // A step passes when at least one of its member names is a step kind: {"message": 1,
    // "library": "x"} is kept, {"library": "x"} alone is refused.
    const bool known = std::any_of(step.items().begin(), step.items().end(),
                                   [](const auto& item) { return IsStepKind(item.key()); });
    if (!known) throw std::runtime_error(where + " has no known kind (dialog, message, point, ...): " + step.dump());
    // IsInputStep reads "input" with at(), which is only reached here after contains() has found
    // it.
    if (step.contains("input") && !IsInputStep(step)) {
      throw std::runtime_error(where + ": an input step is {\"input\": {\"key\": 27} or {\"lbuttonup\": [x, y]}, " +
                               "\"pump\": k (1 or more)}: " + step.dump());
    }
    checked.push_back(step);
  }
  return checked;
}

}  // namespace

UserScript& UserScript::Instance() {
  // A function-local static: it is built on the first call and shared by every later call.
  static UserScript script;
  return script;
}

const std::vector<std::string>& UserScript::StepKinds() {
  static const std::vector<std::string> kinds = {"dialog", "message", "point", "pick",     "file",   "text",
                                                 "layer",  "group",   "pen",   "width",    "linestyle",
                                                 "colour", "contour", "help",  "input"};
  return kinds;
}

void UserScript::LoadFile(const std::string& posixPath) {
  std::ifstream in(posixPath, std::ios::binary);
  if (!in) throw std::runtime_error("user script: cannot read " + posixPath);
  std::stringstream content;
  content << in.rdbuf();
  nlohmann::json doc;
  // Whatever handles a step (copies, messages that show it) walks it recursively: a deeper document is refused.
  bool tooDeep = false;
  using Event = nlohmann::json::parse_event_t;
  // Once tooDeep is set, the callback answers false for every later event; the flag, not the parse
  // result, decides the refusal.
  const nlohmann::json::parser_callback_t depthCheck = [&tooDeep](int depth, Event event, const nlohmann::json&) {
    // A list or object starting at depth d (0 for the document) is level d + 1.
    if ((event == Event::object_start || event == Event::array_start) && depth >= kMaxNesting) tooDeep = true;
    return !tooDeep;
  };
  try {
    doc = nlohmann::json::parse(content.str(), depthCheck);
  } catch (const nlohmann::json::exception& e) {
    // Not only syntax errors: a number beyond a double's range is refused as out of range.
    throw std::runtime_error("user script " + posixPath + ": not valid JSON: " + e.what());
  }
  // This is checked before Load, so a document nested too deep never replaces the current steps.
  if (tooDeep) {
    throw std::runtime_error("user script " + posixPath + ": nested deeper than " + std::to_string(kMaxNesting) +
                             " levels");
  }
  try {
    Load(doc);
  } catch (const std::runtime_error& e) {
    // Only std::runtime_error gets the path prefix; any other exception passes through unchanged.
    throw std::runtime_error(posixPath + ": " + e.what());
  }
}

void UserScript::Load(const nlohmann::json& doc) {
  std::deque<nlohmann::json> steps = CheckedSteps(doc);
  // steps_ is assigned only after CheckedSteps has returned, so a refused script leaves the
  // previous one in place.
  steps_ = std::move(steps);
  scripted_ = true;
  taken_ = 0;
  unanswered_.clear();
  seenDialogs_.clear();
  ResetMessageQueue();
}

void UserScript::Reset() {
  steps_.clear();
  taken_ = 0;
  unanswered_.clear();
  scripted_ = false;
  seenDialogs_.clear();
  ResetMessageQueue();
}

std::optional<nlohmann::json> UserScript::Peek(std::string_view kind) const {
  const std::string key(kind);
  // Local lists are not checked on load, so their front must be tested for being an object; only
  // the front of each list is ever looked at.
  if (!local_.empty() && !local_.back()->empty() && local_.back()->front().is_object() &&
      local_.back()->front().contains(key)) {
    return local_.back()->front();
  }
  if (!steps_.empty() && steps_.front().contains(key)) return steps_.front();
  return std::nullopt;
}

void UserScript::SetQuestionWatcher(std::function<void(std::string_view kind)> watcher) {
  watcher_ = std::move(watcher);
}

std::optional<nlohmann::json> UserScript::Take(std::string_view kind) {
  // The watcher runs for every question, even one that no step answers.
  if (watcher_) watcher_(kind);
  const std::string key(kind);
  // The innermost local list is tried first, then the global one. When the local front answers
  // another kind, the global front can still answer.
  for (std::deque<nlohmann::json>* list : {local_.empty() ? nullptr : local_.back(), &steps_}) {
    if (list == nullptr || list->empty()) continue;
    if (list->front().is_object() && list->front().contains(key)) {
      nlohmann::json step = std::move(list->front());
      list->pop_front();
      // Only steps from the global list count toward taken_ and clear the dialogs noted while the
      // step waited.
      if (list == &steps_) {
        ++taken_;
        unanswered_.clear();
      }
      return step;
    }
  }
  return std::nullopt;
}

void UserScript::NoteUnanswered(const std::string& dialog) {
  // With no global steps left, nothing is recorded; StepsLeftFault would then return empty anyway.
  if (!steps_.empty()) unanswered_.push_back(dialog);
}

std::string UserScript::StepsLeftFault() const {
  if (steps_.empty()) return {};
  const nlohmann::json& step = steps_.front();
  std::string what;
  // The first member that is a step kind names the step. nlohmann::json keeps object keys sorted,
  // so {"pump": 2, "input": {...}} shows as "input".
  for (const auto& item : step.items()) {
    if (!IsStepKind(item.key())) continue;
    what = item.key() + " " + item.value().dump();
    break;
  }
  if (const auto library = step.find("library"); library != step.end()) what += " of " + library->dump();
  // taken_ + 1 is the front step's number in the script: after 3 steps taken it reads "step 4".
  std::string line = "user script: step " + std::to_string(taken_ + 1) + " (" + what + ") not taken";
  // With 5 steps left, this adds ", nor the 4 after it".
  if (steps_.size() > 1) line += ", nor the " + std::to_string(steps_.size() - 1) + " after it";
  if (unanswered_.empty()) return line + "; no dialog opened while it waited";
  line += "; dialogs opened while it waited (cancelled):";
  for (std::size_t i = 0; i < unanswered_.size(); ++i) line += (i == 0 ? " " : ", ") + unanswered_[i];
  return line;
}

// std::set::insert reports true in second only when the key was not already present.
bool UserScript::FirstShowing(const std::string& dialogKey) { return seenDialogs_.insert(dialogKey).second; }

UserScript::LocalSteps::LocalSteps(std::deque<nlohmann::json>& steps) {
  // The pointer to the caller's deque is pushed here and popped by the destructor, so scopes must
  // end in the reverse order of their construction.
  UserScript::Instance().local_.push_back(&steps);
}

UserScript::LocalSteps::~LocalSteps() { UserScript::Instance().local_.pop_back(); }

}  // namespace qv
