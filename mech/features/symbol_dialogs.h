// Stand-ins of the symbol dialogs of the machine features not built yet (form and position, table of fits), as
// far as the shell drives them: built, run modally, destroyed. Each logs its calls and members; on OK it places
// at the origin one group of its macro name holding one line whose attribute set carries the symbol's parameter
// block: the tag "[<command>]", the values as "key=value" lines and "END=". With the table of fits' edit flag 1
// the values come from the edit exchange file. The surface, weld and edge symbols' and the section line's
// dialogs are the real ones (oberflaechen.h, schweisssymbole.h, kantenbemassung.h, schnittverlauf.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mech/features/kantenbemassung.h"
#include "mech/features/oberflaechen.h"
#include "mech/features/schnittverlauf.h"
#include "mech/features/schweisssymbole.h"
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
  // The group's information lines besides its name: none unless the symbol says so.
  virtual bool BlockAsInformation() const { return false; }
  // The form and position tolerances draw nothing.
  virtual bool Draws() const { return true; }

 private:
  void Place();
  std::string className_;
  std::string command_;
  std::string macroName_;
};

// No edit mode; draws nothing.
class Form_Lage : public CSymbolStandIn {
 public:
  explicit Form_Lage(CWnd* parent = nullptr);

 protected:
  std::vector<std::string> Members() const override;
  bool ValuesFromExchangeFile() const override { return false; }
  bool Draws() const override { return false; }
};

// The table of fits: an edit flag (1 = values from the edit exchange file) and the handle of the table it edits;
// the table's group carries its lines as information too, so that the next run finds them.
class Toleranztabellen : public CSymbolStandIn {
 public:
  explicit Toleranztabellen(CWnd* parent = nullptr);
  int32_t m_EditFlag = 0;
  int32_t m_TableHandle = 0;

 protected:
  std::vector<std::string> Members() const override;
  bool ValuesFromExchangeFile() const override { return m_EditFlag == 1; }
  bool BlockAsInformation() const override { return true; }
};

// Macro name of the table of fits.
constexpr const char* kToleranztabelleMacro = "LXToleranztab.MAC";
