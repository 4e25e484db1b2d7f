// Stand-ins of the symbol dialogs of the machine features not built yet (edge, weld, section
// line), as far as the shell drives them: built, given an edit mode, run modally, destroyed. Each
// logs its calls and members; on OK it places at the origin one group of its macro name holding one line whose
// attribute set carries the symbol's parameter block: the tag "[<command>]", the values as "key=value" lines and
// "END=". In edit modes 1 and 2 the values come from the edit exchange file.
// The surface symbol's dialog is the real one (oberflaechen.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mech/features/oberflaechen.h"
#include "platform/dialog/framework.h"

class CSymbolStandIn : public CDialog {
 public:
  ~CSymbolStandIn() override;
  BOOL OnInitDialog() override;

 protected:
  CSymbolStandIn(int templateId, const char* className, const char* command, const char* macroName);
  void OnOK() override;
  // The members as the symbol's values ("SymbolEditMode=0").
  virtual std::vector<std::string> Members() const = 0;
  virtual bool ValuesFromExchangeFile() const = 0;

 private:
  void Place();
  std::string className_;
  std::string command_;
  std::string macroName_;
};

// A symbol dialog with an edit mode: 0 new symbol, 1 re-edit, 2 repeat.
class CEditModeSymbol : public CSymbolStandIn {
 public:
  int SymbolEditMode = 0;

 protected:
  using CSymbolStandIn::CSymbolStandIn;
  std::vector<std::string> Members() const override;
  bool ValuesFromExchangeFile() const override { return SymbolEditMode == 1 || SymbolEditMode == 2; }
};

class Kantenbemassung : public CEditModeSymbol {
 public:
  explicit Kantenbemassung(CWnd* parent = nullptr);
};

class Schweisssymbole : public CEditModeSymbol {
 public:
  explicit Schweisssymbole(CWnd* parent = nullptr);
};

class Schnittverlauf : public CEditModeSymbol {
 public:
  explicit Schnittverlauf(CWnd* parent = nullptr);
};

