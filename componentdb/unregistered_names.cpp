// The manufacturers and classes an import cannot register by their names: collected, then said once.
#include "componentdb/unregistered_names.h"

#include <algorithm>

#include "foundation/stored_name.h"
#include "platform/codepage.h"
#include "platform/message_box.h"

namespace {

// This is the first line of the message; each name follows on its own line.
constexpr const char* kUnregisteredLead =
    "Diese Hersteller und Klassen können nicht in die Einstellungen eingetragen werden:";

// The name is wrapped in straight double quotes as it stands, with nothing escaped inside it.
std::string NameInQuotes(const std::string& name) { return "\"" + name + "\""; }

// "Klasse \"A\"" or "Klassen \"A\", \"B\"".
std::string QuotedClassNames(const std::vector<std::string>& classes, const char* one, const char* several) {
  // One class takes the singular label and any other count the plural, e.g. {"A","B"} gives
  // "Klassen \"A\", \"B\"".
  std::string text = classes.size() == 1 ? one : several;
  for (std::size_t i = 0; i < classes.size(); ++i) text += (i == 0 ? " " : ", ") + NameInQuotes(classes[i]);
  return text;
}

}  // namespace

std::string ManufacturerNameFault(const std::string& manufacturer) {
  // A manufacturer's name must be able to stand both as a section name and as a value; a class's
  // name only as a value.
  return StoredNameFault(manufacturer, kNameAsSection | kNameAsValue);
}

std::string ClassNameFault(const std::string& klasse) { return StoredNameFault(klasse, kNameAsValue); }

void UnregisteredNames::AddManufacturer(const std::string& manufacturer, const std::string& fault, bool listed,
                                        const std::string& klasse) {
  // Two spellings of one name are one manufacturer, as the settings list and the class sections take them.
  auto line = std::find_if(lines_.begin(), lines_.end(), [&](const Line& l) {
    // Only lines of a refused manufacturer match, compared without case. The spelling met first
    // stays in the message.
    return l.manufacturerRefused && qv::AnsiEqualNoCase(l.manufacturer, manufacturer);
  });
  if (line == lines_.end()) {
    // A listed manufacturer without a new class has nothing left out.
    if (listed && klasse.empty()) return;
    // A new listed line is created only with a class, which is added just below, so a listed line
    // always names at least one class.
    lines_.push_back({manufacturer, fault, true, listed, {}});
    line = std::prev(lines_.end());
  }
  // A class is added to the line once, compared without case.
  if (!klasse.empty() && !qv::AnsiHoldsNoCase(line->classes, klasse)) line->classes.push_back(klasse);
}

void UnregisteredNames::AddClass(const std::string& manufacturer, const std::string& klasse,
                                 const std::string& fault) {
  const bool said = std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
    // A class line always holds exactly one class, so front() is that class. The same manufacturer
    // and class met again adds nothing.
    return !l.manufacturerRefused && qv::AnsiEqualNoCase(l.manufacturer, manufacturer) &&
           qv::AnsiEqualNoCase(l.classes.front(), klasse);
  });
  if (!said) lines_.push_back({manufacturer, fault, false, false, {klasse}});
}

std::string UnregisteredNames::Message() const {
  std::string text = kUnregisteredLead;
  // At most 20 lines are written out: with 23 lines, 20 are listed and the text ends with "und 3
  // weitere".
  const std::size_t listed = std::min(lines_.size(), kUnregisteredListed);
  for (std::size_t i = 0; i < listed; ++i) {
    const Line& l = lines_[i];
    const std::string why = " (" + l.fault + ")";
    text += "\n";
    // There are three forms: a class at fault, classes left out under a listed manufacturer, and a
    // refused manufacturer with any classes met for it.
    if (!l.manufacturerRefused) {
      text += "Klasse " + NameInQuotes(l.classes.front()) + why + " des Herstellers " + NameInQuotes(l.manufacturer);
    } else if (l.listed) {
      text += QuotedClassNames(l.classes, "Klasse", "Klassen") + " des Herstellers " + NameInQuotes(l.manufacturer) +
              why;
    } else {
      text += "Hersteller " + NameInQuotes(l.manufacturer) + why;
      if (!l.classes.empty()) text += " mit " + QuotedClassNames(l.classes, "der Klasse", "den Klassen");
    }
  }
  if (lines_.size() > listed) text += "\nund " + std::to_string(lines_.size() - listed) + " weitere";
  return text;
}

void UnregisteredNames::Say() const {
  // Nothing is shown when no name was collected.
  if (!Empty()) AfxMessageBox(Message(), MB_OK | MB_ICONEXCLAMATION);
}
