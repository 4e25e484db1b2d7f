// The options dialogs of the symbols: text height, masking, one switch of the symbol and its attribute sets in
// the symbol's profile section, and buttons that open the symbol's list files in the text editor.
#pragma once

#include <string>
#include <vector>

#include "mech/features/symbol_attribute_grid.h"
#include "platform/dialog/framework.h"

// What sets one options dialog apart from the other.
struct SymbolOptionsLayout {
  int templateId;
  const char* caption;             // the template's caption
  const char* section;             // the symbol's profile section
  const char* languageSection;     // "<command>-O"
  const char* captionDefault;      // of language key 1
  const char* switchKey;           // the symbol's own switch
  std::vector<const char*> prefixes;  // the attribute sets, one grid row each
  const char* notepadCommand;      // the host command that opens a list file; its path follows in double quotes
  const char* helpTopic;
};

class CSymbolOptionsDialog : public CDialog {
 public:
  // Profile values as the dialog holds them: the pen counted from 1.
  double m_Texthoehe = 3.5;
  int m_TextVerdeckung = 0;
  int m_Switch = 0;
  SymbolAttributeGrid m_Grid;

 protected:
  CSymbolOptionsDialog(const qv::DialogTemplate& dialogTemplate, const SymbolOptionsLayout& layout, CWnd* parent);

  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* message) override;
  BOOL OnHelpInfo(HELPINFO* helpInfo) override;
  void OnDrawItem(int idCtl, LPDRAWITEMSTRUCT drawItem) override;

  // The start value of a key of the section: read as text with its default, converted.
  int StartInt(const char* key, const char* defaultText) const;
  // Opens the list file of [Standards] key in the text editor, then regenerates the drawing.
  void OpenListFile(const char* standardsKey) const;
  std::string Text(const char* key, const char* defaultText) const;
  void ShowHelp() const;

  // The grid row's start values from the section, with the defaults of line style and colour.
  void StartGridRow(int row, const char* lineStyle, const char* colour);
  // Writes a key of the symbol's section with a printf format.
  void WriteValue(const std::string& key, const char* format, double value) const;
  void WriteValue(const std::string& key, const char* format, int value) const;
  // The keys OK writes before the attribute sets: masking and text height unless a symbol has its own.
  virtual void WriteTextValues() const;

  const SymbolOptionsLayout& layout_;
  CToolTipCtrl m_ToolTip;

 private:
  void OnGridButton(UINT id);
};

// Options of the surface texture symbol (dialog 140, section "Oberflaechen"; the name is the historical one).
class OptionenSchweissSymbole : public CSymbolOptionsDialog {
 public:
  static constexpr int IDD = 140;
  static constexpr int kTexthoehe = 1001, kVerdeckung = 1020, kIsoNorm = 1076, kRaWerte = 1021, kRzWerte = 1022,
                       kVerfahren = 1023, kHelp = 1032;
  explicit OptionenSchweissSymbole(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnRaWerte();
  void OnRzWerte();
  void OnVerfahren();
  void OnHelp();
};

// Options of the weld symbol (dialog 158, section "Schweisssymbol").
class OptionenSchweissnahtbemassung : public CSymbolOptionsDialog {
 public:
  static constexpr int IDD = 158;
  static constexpr int kTexthoehe = 1001, kVerdeckung = 1021, kPfeil = 1020, kVerfahren = 1027;
  explicit OptionenSchweissnahtbemassung(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnPfeil();
  void OnVerfahren();
};

// Options of the edge symbol (dialog 144, section "Kanten").
class OptionenKantenbemassung : public CSymbolOptionsDialog {
 public:
  static constexpr int IDD = 144;
  static constexpr int kTexthoehe = 1001, kPfeil = 1020, kKantenwerte = 1021, kVerdeckung = 1022;
  explicit OptionenKantenbemassung(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnPfeil();
  void OnKantenwerte();
};

// Options of the section line (dialog 200, section "Schnitt"): text height and the five lengths, no masking.
class OptionenSchnittverlauf : public CSymbolOptionsDialog {
 public:
  static constexpr int IDD = 200;
  static constexpr int kTexthoehe = 1001, kPfeillaenge = 1014, kStrich = 1015, kLuecke = 1016, kAbsLuecke = 1017,
                       kUeberstand = 1018, kPfeil = 1020, kBuchstaben = 1021;
  explicit OptionenSchnittverlauf(CWnd* parent = nullptr);

  double m_Pfeillaenge = 1.0, m_Strichlaenge = 1.0, m_Luecke = 1.0, m_AbsLuecke = 1.0, m_Ueberstand = 1.0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void WriteTextValues() const override;

 private:
  void OnPfeil();
  void OnBuchstaben();
};
