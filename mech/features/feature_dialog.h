// CFeatureDialog: the common ground of the machine-feature dialogs of Kelvrin (holes, tapped holes,
// counterbores, keyways, undercuts, reference points): the texts of the command's language section and of
// "Generell", the caption "<VERSION Caption>- <title>", the Options button (the line attributes) and the Help
// button and F1 (the command's help page), number fields that the host evaluates when they lose the focus, and
// the settings values of the command's section.
#pragma once

#include <string>
#include <vector>

#include "platform/dialog/framework.h"

// Buttons every feature dialog has besides OK and Cancel.
constexpr int kFeatureOptionsButton = 1065;
constexpr int kFeatureHelpButton = 1032;

// A control whose text comes from the language file: the key of the command's section and the built-in text.
struct FeatureText {
  int controlId;
  const char* key;
  const char* builtIn;
};

class CFeatureDialog : public CDialog {
 public:
  // The settings file in effect (the library's profile).
  static std::string Profile();
  // The language file named by the profile.
  static std::string StringsFile();

 protected:
  // languageSection: the command number ("123"); titleBuiltIn: the built-in text of its key "1", the caption's
  // last part; texts: the controls that take their text from the section.
  CFeatureDialog(const qv::DialogTemplate& dialogTemplate, const char* languageSection, const char* titleBuiltIn,
                 const char* helpTopic, std::vector<FeatureText> texts);

  // The language texts, the buttons' texts and the caption. OnInitDialog of a feature dialog calls it.
  void ShowTexts();
  // The control's text evaluated by the host and written back with "%f" (a text the host cannot evaluate stays
  // as typed, for OK to refuse); mapped to the loss of focus of the number fields with MapNumberField.
  void MapNumberField(int id);

  // A text of the command's language section with its built-in text.
  std::string Text(const char* key, const char* builtIn) const;
  // The control's text (an editable combo box: its edit field, which shows the chosen entry too).
  std::string ControlText(int id) const;
  void EnableControl(int id, bool enable);
  // The picture control of this id shows the bitmap of the same id (a dialog without it shows nothing).
  void ShowPicture(int id);

  // Values of the profile's section.
  int ReadInt(const char* section, const char* key, int builtIn) const;
  std::string ReadString(const char* section, const char* key, const char* builtIn) const;
  void WriteInt(const char* section, const char* key, int value) const;
  void WriteString(const char* section, const char* key, const std::string& value) const;
  void WriteDouble(const char* section, const char* key, double value) const;

  BOOL OnHelpInfo(HELPINFO* helpInfo) override;

  const char* languageSection_;

 private:
  void OnOptions();
  void OnHelp();
  void OnNumberFieldLeft(UINT id);

  const char* titleBuiltIn_;
  const char* helpTopic_;
  std::vector<FeatureText> texts_;
};

// A settings text of at most this many characters.
constexpr int kFeatureValueBytes = 256;

// The number of a text as the hole dialogs read it (a number or nothing: 0).
double FeatureNumber(const std::string& text);

// A number field left by the user: its text evaluated by the host and written back with that many decimals. A text
// the host cannot evaluate stays as typed (a slip is not turned into 0). Returns whether it was a number.
bool ReformatNumberField(HWND dialog, int id, int decimals);

// The largest size a feature dialog takes.
constexpr double kLargestFeatureSize = 9999.0;
// On saving: a size (a diameter, width, depth, height) must lie above 0 and up to kLargestFeatureSize; otherwise
// the framework's range message refuses the field the exchange took last and the dialog stays open.
void ValidatePositiveSize(CDataExchange* pDX, double value);
