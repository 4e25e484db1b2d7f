// The mail program's stand-in: the answer a test or "mapi.ini" sets, and the outbox of RFC 5322 files.
#include "platform/mail_outbox.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale>
#include <sstream>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/dialog/mouse_capture.h"
#include "platform/dialog/window_functions.h"
#include "platform/event_log.h"
#include "platform/file_replace.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace qv {

namespace {

// One answer for the whole process, SUCCESS_SUCCESS until SetMailAnswer changes it; SendToOutbox
// reads it at each send.
ULONG& MailAnswerSetting() {
  static ULONG answer = SUCCESS_SUCCESS;
  return answer;
}

// SendToOutbox appends one record here on every call, whatever its answer, until ClearMailsSent
// empties the list.
std::vector<MailRecord>& MailRecords() {
  static std::vector<MailRecord> records;
  return records;
}

// Every part of a message lies between these lines; base64 and the header fields never hold "=_".
constexpr const char* kBoundary = "=_QvMailPart";
// RFC 2045: base64 lines of at most 76 characters.
constexpr std::size_t kBase64LineChars = 76;

// Each group of up to three bytes becomes four digits; a short last group is zero-padded and its
// missing digits written as '='. Example: "Ma" (0x4D, 0x61) gives word 0x4D6100, digits 19, 22 and
// 4, then one '=', so "TWE=".
std::string Base64(const std::string& bytes) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t lineChars = 0;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    uint32_t word = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      word = (word << 8) | (k < n ? static_cast<uint8_t>(bytes[i + k]) : 0u);
    }
    for (std::size_t k = 0; k < 4; ++k) out += k <= n ? kDigits[(word >> (18 - 6 * k)) & 0x3F] : '=';
    lineChars += 4;
    // Nineteen groups fill a 76-character line, which then ends with CR LF.
    if (lineChars >= kBase64LineChars) {
      out += "\r\n";
      lineChars = 0;
    }
  }
  // A line left open gets its CR LF; empty input still yields one empty line, so the part has a
  // body line.
  if (lineChars > 0 || out.empty()) out += "\r\n";
  return out;
}

bool IsPlainAscii(const std::string& text) {
  for (const char c : text) {
    const auto byte = static_cast<uint8_t>(c);
    // Control characters and every byte from 0x7F up, code page 1252 letters included, rule out
    // the plain form.
    if (byte < 0x20 || byte >= 0x7F) return false;
  }
  return true;
}

// A header field's text: as it is when it is printable ASCII, else one RFC 2047 word of its UTF-8 bytes.
std::string HeaderText(const std::string& ansi) {
  if (IsPlainAscii(ansi)) return ansi;
  std::string encoded = Base64(AnsiToUtf8(ansi));
  // An encoded word must stay on one header line, so Base64's line ends are dropped.
  std::erase(encoded, '\r');
  std::erase(encoded, '\n');
  return "=?UTF-8?B?" + encoded + "?=";
}

// The file-name parameter: quoted ASCII, or RFC 2231's UTF-8 form.
std::string FileNameParameter(const std::string& ansi) {
  // A quote or backslash would need escaping inside the quoted string, so such names take the
  // percent-encoded form as well.
  if (IsPlainAscii(ansi) && ansi.find_first_of("\"\\") == std::string::npos) return "filename=\"" + ansi + "\"";
  std::string out = "filename*=UTF-8''";
  // Room for "%XX" and its terminating NUL.
  char hex[4];
  for (const char c : AnsiToUtf8(ansi)) {
    const auto byte = static_cast<uint8_t>(c);
    // Only letters, digits, '.', '-' and '_' stay as they are; a blank becomes "%20", a UTF-8 byte
    // 0xC3 becomes "%C3".
    if (IsAsciiLetterOrDigit(c) || byte == '.' || byte == '-' || byte == '_') {
      out += c;
    } else {
      std::snprintf(hex, sizeof hex, "%%%02X", byte);
      out += hex;
    }
  }
  return out;
}

// An RFC 5322 date in UTC, always marked "+0000"; day and month names come from the tables here,
// and tm_year counts from 1900.
std::string DateField() {
  const std::time_t now = CurrentTime();
  std::tm utc{};
  gmtime_r(&now, &utc);
  static const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char text[64];
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[utc.tm_wday], utc.tm_mday,
                kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return text;
}

std::string Address(const MapiRecipDesc& recipient) {
  const std::string name = recipient.lpszName != nullptr ? recipient.lpszName : "";
  std::string address = recipient.lpszAddress != nullptr ? recipient.lpszAddress : "";
  // The "SMTP:" prefix names the address type and is not part of the address: "SMTP:a@b" yields
  // "a@b".
  if (address.rfind("SMTP:", 0) == 0) address.erase(0, 5);
  // No address gives the name alone, and both empty give an empty text; name and address give
  // "Name <address>", the name encoded where needed.
  if (address.empty()) return HeaderText(name);
  return name.empty() ? address : HeaderText(name) + " <" + address + ">";
}

// Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
// name.
std::string LastComponent(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }

// The first free name "mail-0001.eml", "mail-0002.eml", ... of the folder. An empty file of such a name is no mail
// (a send ended before its message was written, as an earlier version wrote them in place): its name is taken again.
std::filesystem::path NextMessageFile(const std::filesystem::path& folder) {
  // Counts up from 1 until a name is free or names an empty regular file; past 9999 the number
  // grows to five digits.
  for (int n = 1;; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "mail-%04d.eml", n);
    std::error_code error;
    // symlink_status does not follow links, so a link of that name counts as taken and is passed
    // over, like a folder.
    const std::filesystem::file_status status = std::filesystem::symlink_status(folder / name, error);
    if (!std::filesystem::exists(status)) return folder / name;
    if (!std::filesystem::is_regular_file(status)) continue;
    // A size that cannot be read counts as taken.
    if (std::filesystem::file_size(folder / name, error) == 0 && !error) return folder / name;
  }
}

}  // namespace

void SetMailAnswer(ULONG answer) { MailAnswerSetting() = answer; }
ULONG MailAnswer() { return MailAnswerSetting(); }
const char* MailSetupFileName() { return "mapi.ini"; }

// A missing file or key reads as 0.
ULONG ReadMailAnswer(const std::string& windowsPath) {
  return static_cast<ULONG>(GetPrivateProfileIntA("MAPI", "Answer", 0, windowsPath.c_str()));
}

const std::vector<MailRecord>& MailsSent() { return MailRecords(); }
void ClearMailsSent() { MailRecords().clear(); }

bool ComposeMail(const MapiMessage& message, std::string& text, std::string& failure) {
  std::ostringstream out;
  // The header's numbers as the C library writes them, whatever the process's C++ locale groups.
  out.imbue(std::locale::classic());
  // Only MAPI_TO recipients make up the To field; recipients of other classes are written nowhere
  // in the message.
  std::string to;
  for (ULONG i = 0; i < message.nRecipCount; ++i) {
    if (message.lpRecips[i].ulRecipClass == MAPI_TO) to += (to.empty() ? "" : ", ") + Address(message.lpRecips[i]);
  }
  // An originator with neither name nor address counts as none.
  const bool hasOriginator = message.lpOriginator != nullptr &&
                             (message.lpOriginator->lpszAddress != nullptr || message.lpOriginator->lpszName != nullptr);
  out << "From: " << (hasOriginator ? Address(*message.lpOriginator) : "undisclosed-sender:;") << "\r\n";
  out << "To: " << (to.empty() ? "undisclosed-recipients:;" : to) << "\r\n";
  out << "Subject: " << HeaderText(message.lpszSubject != nullptr ? message.lpszSubject : "") << "\r\n";
  out << "Date: " << DateField() << "\r\n";
  out << "MIME-Version: 1.0\r\n";
  out << "Content-Type: multipart/mixed; boundary=\"" << kBoundary << "\"\r\n\r\n";
  out << "--" << kBoundary << "\r\n";
  out << "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
  out << Base64(AnsiToUtf8(message.lpszNoteText != nullptr ? message.lpszNoteText : ""));
  // Each attachment is read whole into memory; the first one that cannot be opened ends
  // composition with failure set and text left untouched.
  for (ULONG i = 0; i < message.nFileCount; ++i) {
    const MapiFileDesc& file = message.lpFiles[i];
    const std::string path = file.lpszPathName != nullptr ? file.lpszPathName : "";
    std::ifstream in(MapToFileSystem(path), std::ios::binary);
    if (path.empty() || !in) {
      failure = "attachment not found: " + path;
      return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The name shown comes from lpszFileName, or else from the path's last component.
    const std::string name = file.lpszFileName != nullptr ? file.lpszFileName : LastComponent(path);
    out << "--" << kBoundary << "\r\n";
    out << "Content-Type: application/octet-stream\r\n";
    out << "Content-Disposition: attachment; " << FileNameParameter(name) << "\r\n";
    out << "Content-Transfer-Encoding: base64\r\n";
    // The MAPI flags and position, which MIME has no field for, travel as X- header fields.
    out << "X-Qv-Flags: " << file.flFlags << "\r\n";
    out << "X-Qv-Position: " << file.nPosition << "\r\n\r\n";
    out << Base64(bytes);
  }
  // The closing delimiter, with its trailing "--", ends the multipart body.
  out << "--" << kBoundary << "--\r\n";
  text = out.str();
  return true;
}

ULONG SendToOutbox(ULONG_PTR owner, MapiMessage* message, FLAGS flags) {
  MailRecord record;
  record.flags = flags;
  const HWND ownerWindow = reinterpret_cast<HWND>(owner);
  // The owner's enabled and capture state at the moment of the call go into the record; with no
  // owner both keep their defaults.
  if (ownerWindow != nullptr) {
    record.ownerEnabled = IsWindowEnabled(ownerWindow) != FALSE;
    record.ownerCaptured = GetCapture() == ownerWindow;
  }
  record.answer = MailAnswerSetting();
  // Any other answer writes nothing and only logs the number.
  if (record.answer == SUCCESS_SUCCESS) {
    std::string text, failure;
    if (message == nullptr || !ComposeMail(*message, text, failure)) {
      // ComposeMail fails only on a missing attachment, hence that code; a null message gives
      // MAPI_E_FAILURE instead.
      record.answer = message == nullptr ? MAPI_E_FAILURE : MAPI_E_ATTACHMENT_NOT_FOUND;
      Events().Add("mail", "not sent: " + failure);
    } else {
      const std::filesystem::path folder = MapToFileSystem(".\\outbox");
      std::error_code error;
      // With an error code this does not throw; an existing folder is accepted, and whether the
      // folder is usable shows only in the write below.
      std::filesystem::create_directories(folder, error);
      const std::filesystem::path file = NextMessageFile(folder);
      // Written beside its name and renamed: a send ended half way leaves no part of a message in the outbox.
      if (!ReplaceFileAtPath(file.string(), text)) {
        record.answer = MAPI_E_FAILURE;
      } else {
        // The record names the file by its Windows-style relative path, as the rest of the program
        // addresses files.
        record.file = ".\\outbox\\" + file.filename().string();
        Events().Add("mail", "sent: " + record.file);
      }
    }
  } else {
    Events().Add("mail", "answer " + std::to_string(record.answer));
  }
  // Failures are recorded too, so MailsSent lists every attempt with its answer.
  MailRecords().push_back(record);
  return record.answer;
}

}  // namespace qv
