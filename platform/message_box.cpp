// Message boxes: the answer of the scripted or default user, the record and the log line.
#include "platform/message_box.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>

#include "platform/app.h"
#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/faults.h"
#include "platform/held_while_working.h"
#include "platform/user_script.h"

namespace {

std::vector<qv::MessageBoxRecord>& MessageBoxRecords() {
  static std::vector<qv::MessageBoxRecord> records;
  return records;
}

// The buttons of each button set, left to right; the default button is picked from these by MB_DEFBUTTONn.
std::vector<int> ButtonsOf(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

bool HasButton(UINT type, int id) {
  const std::vector<int> buttons = ButtonsOf(type);
  return std::find(buttons.begin(), buttons.end(), id) != buttons.end();
}

// The Yes/No questions answered without a step since the host command began.
std::set<std::string>& QuestionsAsked() {
  static std::set<std::string> asked;
  return asked;
}

int ScriptedAnswer(const nlohmann::json& answer, UINT type, const std::string& text) {
  if (answer.is_number_integer()) return answer.get<int>();
  if (!answer.is_string()) {
    qv::ThrowFault("user script: message answer is neither a name nor a number: " + answer.dump());
  }
  // Enter presses the default button.
  if (qv::AnsiEqualNoCase(answer.get<std::string>(), "enter")) return qv::DefaultButton(type);
  const std::optional<int> id = qv::ButtonFromName(answer.get<std::string>());
  if (!id) qv::ThrowFault("user script: unknown message answer \"" + answer.get<std::string>() + "\"");
  if (HasButton(type, *id)) return *id;
  // Escape closes a box that has only OK, with OK's answer.
  if (*id == IDCANCEL && (type & MB_TYPEMASK) == MB_OK) return IDOK;
  // The box is named by its first line: the fault is reported in one line.
  const std::string firstLine = text.substr(0, text.find_first_of("\r\n"));
  qv::ThrowFault("user script: answer \"" + answer.get<std::string>() + "\" for a message box without that button: " +
                 qv::AnsiToUtf8(firstLine) + (firstLine.size() < text.size() ? " ..." : ""));
}

int MessageBoxAnswer(const std::string& text, UINT type) {
  qv::UserScript& user = qv::UserScript::Instance();
  if (std::optional<nlohmann::json> step = user.Take("message")) return ScriptedAnswer((*step)["message"], type, text);
  if (user.IsScripted() && HasButton(type, IDCANCEL)) return IDCANCEL;
  const int answer = qv::DefaultButton(type);
  if (answer == IDYES && HasButton(type, IDNO) && !QuestionsAsked().insert(text).second) return IDNO;
  return answer;
}

int Show(const std::string& caption, const std::string& text, UINT type) {
  qv::LetGoBeforeAsking("message box");
  const int answer = MessageBoxAnswer(text, type);
  MessageBoxRecords().push_back({caption, text, type, answer});
  qv::Events().Add("message box", "[" + caption + "] " + text + " -> " + qv::ButtonName(answer));
  return answer;
}

}  // namespace

int AfxMessageBox(const std::string& text, UINT type) {
  const CWinApp* app = AfxGetApp();
  return Show(app ? app->appName : std::string(), text, type);
}

int MessageBoxA(HWND, const char* text, const char* caption, UINT type) {
  return Show(caption ? caption : "Error", text ? text : "", type);
}

namespace qv {

const std::vector<MessageBoxRecord>& MessageBoxes() { return MessageBoxRecords(); }

void ClearMessageBoxes() {
  MessageBoxRecords().clear();
  QuestionsAsked().clear();
}

void ForgetQuestionsAsked() { QuestionsAsked().clear(); }

int DefaultButton(UINT type) {
  const std::vector<int> buttons = ButtonsOf(type);
  const std::size_t index = (type & MB_DEFMASK) >> 8;
  // A default beyond the box's buttons falls back to the first, as Windows does.
  return index < buttons.size() ? buttons[index] : buttons.front();
}

namespace {
constexpr std::array<const char*, 8> kButtonNames = {"", "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"};
}

std::optional<int> ButtonFromName(std::string_view name) {
  for (int id = IDOK; id <= IDNO; ++id) {
    if (AnsiEqualNoCase(name, kButtonNames[id])) return id;
  }
  return std::nullopt;
}

std::string ButtonName(int id) {
  if (id >= IDOK && id <= IDNO) return kButtonNames[id];
  return std::to_string(id);
}

}  // namespace qv
