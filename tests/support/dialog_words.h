// What a person cannot read on a dialog: a caption or a label that shows no words, but a key number standing in
// for a missing language text ("3", Tabulor's "0-14") or nothing at all.
#pragma once

#include <cctype>
#include <string>
#include <vector>

#include "platform/dialog/dialog_shown.h"
#include "platform/dialog/win_messages.h"

namespace qv::test {

// Whether the text is a key number: digits, or digits, a hyphen and digits.
inline bool IsKeyNumber(const std::string& text) {
  auto digits = [](const std::string& part) {
    if (part.empty()) return false;
    for (unsigned char c : part) {
      if (std::isdigit(c) == 0) return false;
    }
    return true;
  };
  const std::size_t hyphen = text.find('-');
  if (hyphen == std::string::npos) return digits(text);
  return digits(text.substr(0, hyphen)) && digits(text.substr(hyphen + 1));
}

inline std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Which controls are labels.
enum class Labels {
  // The visible statics, group boxes, buttons, check boxes and radio buttons, but a static, check box or radio button
  // without a text in its template (a field the dialog fills with a value, a button beside the picture that names
  // it) and a button that shows a picture (owner-drawn, or given a bitmap).
  Named,
  // Every visible static, group box, button, check box and radio button but one that shows a picture: for a dialog
  // whose every text comes from the language file.
  All,
};

// One line per caption or label that shows no words ("caption \"Kelvrin- \"", "1007 \"3\""). The caption's own
// part is what follows the last "- " (the settings' prefix before it).
inline std::vector<std::string> UnwordedLabels(const ShownDialog& dialog, Labels labels = Labels::Named) {
  std::vector<std::string> found;
  const std::size_t dash = dialog.caption.rfind("- ");
  const std::string title = Trimmed(dash == std::string::npos ? dialog.caption : dialog.caption.substr(dash + 2));
  if (title.empty() || IsKeyNumber(title)) found.push_back("caption \"" + dialog.caption + "\"");
  for (const ShownControl& control : dialog.controls) {
    if (!control.visible || control.picture) continue;
    const bool named = labels == Labels::All || !Trimmed(control.templateText).empty();
    switch (control.kind) {
      case ControlKind::Static:
      case ControlKind::CheckBox:
      case ControlKind::RadioButton:
        if (!named) continue;
        break;
      case ControlKind::PushButton:
        if ((control.style & BS_TYPEMASK) == BS_OWNERDRAW) continue;
        break;
      case ControlKind::GroupBox: break;
      default: continue;
    }
    const std::string text = Trimmed(control.text);
    if (text.empty() || IsKeyNumber(text)) found.push_back(std::to_string(control.id) + " \"" + control.text + "\"");
  }
  return found;
}

}  // namespace qv::test
