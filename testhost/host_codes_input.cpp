// Host codes that ask the user: point input with preview, file choice, the host's message box, pickers,
// element and contour picks; prompts and mouse texts are logged as a person would read them.
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "hostapi/host_codes.h"
#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/user_script.h"
#include "testhost/element_extent.h"
#include "testhost/element_records.h"
#include "testhost/host_codes.h"
#include "testhost/input_dialog.h"
#include "testhost/quoted_text.h"
#include "testhost/user_picks.h"

namespace qv {
namespace {

using nlohmann::json;

// Asks the shared user script for its next step of the given kind; callers treat an empty result
// as the user cancelling, or, for the pickers, as leaving the value alone.
std::optional<json> TakeStep(const char* kind) { return UserScript::Instance().Take(kind); }

// The whole step is dumped into the message, so a failing script names the exact step, as in
// "script step {"point":[1]}: a point is [x, y]".
std::runtime_error ScriptFault(const std::string& what, const json& step) {
  return std::runtime_error("script step " + step.dump() + ": " + what);
}

// [x, y] or [x, y, z] of a step.
Point2 ReadPoint(const json& value, const json& step) {
  // Entries past the first two, such as the z of [1, 2, 3], pass this check and are ignored; only
  // x and y are read.
  if (!value.is_array() || value.size() < 2 || !value[0].is_number() || !value[1].is_number()) {
    throw ScriptFault("a point is [x, y]", step);
  }
  return {value[0].get<double>(), value[1].get<double>()};
}

// The point is logged as "x, y", the way a person would type it.
std::string PointText(Point2 p) { return FormatNumber(p.x) + ", " + FormatNumber(p.y); }

// Null, empty or all-space text counts as blank; strspn skips only spaces, so text holding a tab
// is not blank.
bool Blank(const char* text) { return text == nullptr || text[strspn(text, " ")] == '\0'; }

// Takes a point step for a point input; the preview callback sees each cursor position first. Where the input
// has answers beyond 0 and 1 (code 9), a step {"point": null, "answer": n} gives n.
int32_t TakePoint(PointXY* point, PluginCallback preview, void* data, bool otherAnswers = false) {
  const std::optional<json> step = TakeStep("point");
  // No step, or a step {"point": null}: the user cancelled the input.
  if (!step || (*step)["point"].is_null()) {
    // Only InputPoint passes otherAnswers, so only there can a cancelled point carry an answer:
    // {"point": null, "answer": 2} logs "none, answer 2" and returns 2, while a plain cancel
    // returns 0.
    if (otherAnswers && step && step->contains("answer")) {
      const json& answer = (*step)["answer"];
      // A non-integer answer stops the run with a script fault instead of being rounded.
      if (!answer.is_number_integer()) throw ScriptFault("answer is an integer", *step);
      Events().Add("point", "none, answer " + std::to_string(answer.get<int32_t>()));
      return answer.get<int32_t>();
    }
    Events().Add("point", "cancelled");
    return 0;
  }
  // The final point is read before any cursor position, so a malformed final point faults before
  // the preview callback is ever called.
  const Point2 at = ReadPoint((*step)["point"], *step);
  if (step->contains("cursor")) {
    const json& cursor = (*step)["cursor"];
    if (!cursor.is_array()) throw ScriptFault("cursor is a list of points", *step);
    // Each cursor position is written into the caller's point before its preview call, so the
    // callback reads the position from the same buffer that finally holds the chosen point.
    for (const json& position : cursor) {
      const Point2 c = ReadPoint(position, *step);
      if (point != nullptr) *point = {c.x, c.y};
      if (preview != nullptr) preview(data);
    }
  }
  // The chosen point overwrites the last cursor position; 1 means a point was given.
  if (point != nullptr) *point = {at.x, at.y};
  Events().Add("point", PointText(at));
  return 1;
}

// Serves all six pickers: it logs the current value (or null), then writes the scripted integer
// into it. It returns 0 whether or not the script had a step; without a step the value stays as it
// was.
int32_t Pick(TestHost& host, ArgReader& args, int32_t code, const char* kind) {
  auto* value = args.Ptr<int32_t>();
  HostCodes::Record(host, code, std::string(kind) + "=" + (value ? std::to_string(*value) : "null"));
  const std::optional<json> step = TakeStep(kind);
  if (!step) return 0;
  const json& answer = (*step)[kind];
  if (!answer.is_number_integer()) throw ScriptFault(std::string(kind) + " is an integer", *step);
  if (value != nullptr) *value = answer.get<int32_t>();
  Events().Add("picker", std::string(kind) + " " + std::to_string(answer.get<int32_t>()));
  return 0;
}

}  // namespace

int32_t HostCodes::InputPointWithPreview(TestHost& host, ArgReader& args) {
  auto* point = args.Ptr<PointXY>();
  const int16_t flag = args.I16();
  auto preview = args.Ptr<int32_t(void*)>();
  void* data = args.Ptr<void>();
  Record(host, kCodeInputPointWithPreview, "flag=" + std::to_string(flag) + (preview ? " preview" : ""));
  // Help requests are served before the point step is taken, the same order InputPoint,
  // SelectElementHandles and PickContour keep.
  ServeHelpRequests(host);
  return TakePoint(point, preview, data);
}

// The entries' labels and the caption are read as the host reads prompts (OEM, or ANSI after code 74 with 0).
int32_t HostCodes::InputDialog(TestHost& host, ArgReader& args) {
  const int16_t count = args.I16();
  const char* caption = args.Ptr<const char>();
  InputField* fields = args.Ptr<InputField>();
  const std::string shownCaption =
      caption != nullptr ? Shown(host, BoundedText(caption).c_str()) : std::string();
  Record(host, kCodeInputDialog, "count=" + std::to_string(count) + " caption=" + shownCaption);
  // With no fields, or a count of zero or less, the dialog never runs and 0 is returned, though
  // the call is still recorded.
  if (fields == nullptr || count <= 0) return 0;
  std::vector<InputEntry> entries;
  for (int16_t i = 0; i < count; ++i) {
    const InputField& field = fields[i];
    // Labels sit in fixed-size arrays that need not end in a null; strnlen stops at the array's
    // size, so a label filling the whole array is read without running past it.
    const std::string label(field.label, strnlen(field.label, sizeof field.label));
    entries.push_back({Shown(host, label.c_str()), field.kind, field.value});
  }
  return RunInputDialog(shownCaption, entries);
}

int32_t HostCodes::InputPoint(TestHost& host, ArgReader& args) {
  auto* point = args.Ptr<PointXY>();
  // This 32-bit argument is read only to step past it, because the reader must consume the
  // arguments in the caller's order.
  args.I32();
  const int16_t flag = args.I16();
  Record(host, kCodeInputPoint, "flag=" + std::to_string(flag));
  ServeHelpRequests(host);
  return TakePoint(point, nullptr, nullptr, true);
}

int32_t HostCodes::DrawPreview(TestHost& host, ArgReader& args) {
  PreviewRecord preview;
  preview.type = args.I16();
  const void* data = args.Ptr<void>();
  preview.mode = args.I16();
  std::string text = "type=" + std::to_string(preview.type) + " mode=" + std::to_string(preview.mode);
  // Number of doubles copied from the data for each shape: 4 for a line, 3 for a circle, 5 for an
  // arc; any other type copies none here.
  std::size_t count = preview.type == kTypeLine     ? 4
                      : preview.type == kTypeCircle ? 3
                      : preview.type == kTypeArc    ? 5
                                                    : 0;
  if (data != nullptr && count > 0) {
    preview.values.resize(count);
    // The data must hold at least count doubles; an arc, for example, logs "values=a,b,c,d,e" from
    // its five doubles.
    std::memcpy(preview.values.data(), data, count * sizeof(double));
    text += " values=";
    for (std::size_t i = 0; i < count; ++i) text += (i ? "," : "") + FormatNumber(preview.values[i]);
  }
  // A text line is not among the counted types, so only this branch fills its values, and only
  // with the record's x and y.
  if (data != nullptr && preview.type == kTypeTextLine) {
    // A text line's position: where the text would stand.
    TextData record;
    std::memcpy(&record, data, sizeof record);
    preview.values = {record.x, record.y};
    text += " x=" + FormatNumber(record.x) + " y=" + FormatNumber(record.y);
  }
  Record(host, kCodeDrawPreview, text);
  // Every call adds a preview record, even one without data, so tests can count the previews
  // drawn.
  Previews(host).push_back(preview);
  return 0;
}

int32_t HostCodes::SelectFile(TestHost& host, ArgReader& args) {
  const char* title = args.Ptr<const char>();
  char* path = args.Ptr<char>();
  // The path buffer arrives holding the file pattern, which is logged before the buffer is
  // overwritten.
  Record(host, kCodeSelectFile, "title=" + Shown(host, title) + " pattern=" + (path ? path : ""));
  const std::optional<json> step = TakeStep("file");
  if (!step) {
    Events().Add("file", Shown(host, title) + " -> cancelled");
    return 0;
  }
  if (!(*step)["file"].is_string()) throw ScriptFault("file is a Windows path", *step);
  // The script gives UTF-8, which is turned into ANSI first so that the length check and the log
  // both work on host bytes.
  const std::string chosen = Utf8ToAnsi((*step)["file"].get<std::string>());
  // The host's path buffer holds 256 bytes: a longer path is refused, never written past the end.
  if (chosen.size() > 255) throw ScriptFault("a path holds at most 255 characters", *step);
  // The host hands the chosen path back in its OEM code page.
  const std::string oem = AnsiToOem(chosen);
  // The copy includes the terminating null.
  if (path != nullptr) std::memcpy(path, oem.c_str(), oem.size() + 1);
  Events().Add("file", Shown(host, title) + " -> " + chosen);
  return 1;
}

int32_t HostCodes::ExecuteCommand(TestHost& host, ArgReader& args) {
  const char* command = args.Ptr<const char>();
  Record(host, kCodeExecuteCommand, command ? command : "");
  // Without a command nothing runs and 0 is returned; otherwise the host's own result is passed
  // back.
  return command ? host.Execute(command) : 0;
}

int32_t HostCodes::MessageBox(TestHost& host, ArgReader& args) {
  const char* caption = args.Ptr<const char>();
  const char* text = args.Ptr<const char>();
  // All three button texts are read before the flag to match the argument layout; a null text
  // means that button is absent.
  const char* buttons[3] = {args.Ptr<const char>(), args.Ptr<const char>(), args.Ptr<const char>()};
  const int16_t first = args.I16();
  Record(host, kCodeMessageBox, "caption=" + Shown(host, caption) + " text=" + Shown(host, text));
  auto exists = [&](int n) { return n >= 1 && n <= 3 && buttons[n - 1] != nullptr; };
  // The default answer is the button named by first when that button exists, else the
  // highest-numbered button that does. With buttons 1 and 2 and first = 3, the answer is 2; with
  // no buttons it stays 0.
  int answer = exists(first) ? first : 0;
  for (int n = 3; n >= 1 && answer == 0; --n) {
    if (exists(n)) answer = n;
  }
  if (const std::optional<json> step = TakeStep("message")) {
    const json& value = (*step)["message"];
    int chosen = 0;
    if (value.is_number_integer()) {
      chosen = value.get<int>();
    } else if (value.is_string()) {
      const std::string name = Utf8ToAnsi(value.get<std::string>());
      // Enter presses the first button the library named, the box's default.
      if (AnsiEqualNoCase(name, "enter")) chosen = answer;
      // A button whose shown text matches the name overrides "enter", and a later match overrides
      // an earlier one.
      for (int n = 1; n <= 3; ++n) {
        if (exists(n) && AnsiEqualNoCase(Shown(host, buttons[n - 1]), name)) chosen = n;
      }
      // Only when no button matched is a string of digits such as "2" taken as the button's
      // number.
      if (chosen == 0 && name.find_first_not_of("0123456789") == std::string::npos && !name.empty()) {
        chosen = std::stoi(name);
      }
    }
    // Any chosen value that names no existing button faults the script, including the 0 left by an
    // unmatched name.
    if (!exists(chosen)) throw ScriptFault("the box has no such button", *step);
    answer = chosen;
  }
  // With no button, an answer of 0 is logged as the number itself.
  const std::string answerText = exists(answer) ? Shown(host, buttons[answer - 1]) : std::to_string(answer);
  Events().Add("message box", "[" + Shown(host, caption) + "] " + Shown(host, text) + " -> " + answerText);
  return answer;
}

int32_t HostCodes::SetMouseTexts(TestHost& host, ArgReader& args) {
  const char* left = args.Ptr<const char>();
  const char* right = args.Ptr<const char>();
  const int16_t mode = args.I16();
  Record(host, kCodeSetMouseTexts,
         "left=" + Shown(host, left) + " right=" + Shown(host, right) + " mode=" + std::to_string(mode));
  // The call is always recorded, but the event log gets a mouse entry only when either text holds
  // more than spaces.
  if (!Blank(left) || !Blank(right)) Events().Add("mouse", Shown(host, left) + " | " + Shown(host, right));
  return 0;
}

int32_t HostCodes::ShowPrompt(TestHost& host, ArgReader& args) {
  const char* text = args.Ptr<const char>();
  Record(host, kCodeShowPrompt, Shown(host, text));
  if (!Blank(text)) Events().Add("prompt", Shown(host, text));
  return 0;
}

int32_t HostCodes::SetTextCharset(TestHost& host, ArgReader& args) {
  // The byte is read through an unsigned cast, so a negative I8 is logged and stored as a value
  // from 128 to 255.
  const auto charset = static_cast<uint8_t>(args.I8());
  Record(host, kCodeSetTextCharset, "charset=" + std::to_string(charset));
  Charset(host) = charset;
  return 0;
}

int32_t HostCodes::PickLayer(TestHost& host, ArgReader& args) { return Pick(host, args, kCodePickLayer, "layer"); }
int32_t HostCodes::PickGroup(TestHost& host, ArgReader& args) { return Pick(host, args, kCodePickGroup, "group"); }
int32_t HostCodes::PickPen(TestHost& host, ArgReader& args) { return Pick(host, args, kCodePickPen, "pen"); }
int32_t HostCodes::PickWidth(TestHost& host, ArgReader& args) { return Pick(host, args, kCodePickWidth, "width"); }
int32_t HostCodes::PickLineStyle(TestHost& host, ArgReader& args) {
  return Pick(host, args, kCodePickLineStyle, "linestyle");
}
int32_t HostCodes::PickColour(TestHost& host, ArgReader& args) { return Pick(host, args, kCodePickColour, "colour"); }

int32_t HostCodes::SelectElementHandles(TestHost& host, ArgReader& args) {
  auto* handles = args.Ptr<int32_t>();
  const int32_t maximum = args.I32();
  Record(host, kCodeSelectElementHandles, "maximum=" + std::to_string(maximum));
  ServeHelpRequests(host);
  const std::optional<json> step = TakeStep("pick");
  if (!step) {
    Events().Add("pick", "cancelled");
    return 0;
  }
  // The filter accepts every element, so any handle the script names can be picked.
  const std::vector<int32_t> chosen = PickedHandles(*step, host.drawing(), [](const Element&) { return true; });
  int32_t written = 0;
  for (int32_t h : chosen) {
    // Handles beyond maximum are skipped rather than written, so five picks with a maximum of 3
    // return 3; a maximum of zero or less writes none.
    if (written >= maximum) continue;
    if (handles != nullptr) handles[written] = h;
    ++written;
  }
  Events().Add("pick", std::to_string(written) + " element(s)");
  return written;
}

int32_t HostCodes::PickContour(TestHost& host, ArgReader& args) {
  auto* vertices = args.Ptr<PolylineVertex>();
  const int32_t maximum = args.I32();
  const int32_t mode = args.I32();
  Record(host, kCodePickContour, "maximum=" + std::to_string(maximum) + " mode=" + std::to_string(mode));
  ServeHelpRequests(host);
  const std::optional<json> step = TakeStep("contour");
  if (!step) {
    Events().Add("contour", "cancelled");
    return 0;
  }
  const json& contour = (*step)["contour"];
  if (!contour.is_array()) throw ScriptFault("contour is a list of [segment, x, y]", *step);
  int32_t written = 0;
  for (const json& v : contour) {
    // The shape is checked before the limit, so the first entry past the limit must still be well
    // formed; entries after it are never looked at.
    if (!v.is_array() || v.size() != 3) throw ScriptFault("a contour vertex is [segment, x, y]", *step);
    if (written >= maximum) break;  // the caller's array holds no more
    if (vertices != nullptr) vertices[written] = {v[0].get<double>(), v[1].get<double>(), v[2].get<double>()};
    ++written;
  }
  Events().Add("contour", std::to_string(written) + " vertices");
  return written;
}

int32_t HostCodes::DrawAttributeSample(TestHost& host, ArgReader& args) {
  SampleRequest request;
  const AttributeSet* attributes = args.Ptr<const AttributeSet>();
  request.field = args.I32();
  request.window = args.Ptr<void>();
  request.deviceContext = args.Ptr<void>();
  // The attribute set is copied into the request by value, so the stored sample does not depend on
  // the caller's memory afterwards.
  if (attributes != nullptr) request.attributes = *attributes;
  Record(host, kCodeDrawAttributeSample, "field=" + std::to_string(request.field));
  // Samples accumulate on the host for tests to inspect; nothing is drawn here.
  Samples(host).push_back(request);
  return 0;
}

}  // namespace qv
