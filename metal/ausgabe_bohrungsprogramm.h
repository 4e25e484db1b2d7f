// The drilling dialog: machine, controller, diameter text, remark and file of a tube-drilling recipe.
//
// The straight grid generator does not open it itself: PrepareDrillingRecipe (metal/drilling_recipe.h) does.
#pragma once

#include "platform/dialog/cdialog.h"
#include "platform/dialog/combo_box.h"

// Dialog "Bohrungen als Programm ausgeben" (template 4024). The caller presets the five texts, runs the dialog
// and reads them back after OK. "..." lets the user choose the file through the host; OK and Cancel are the
// framework's.
class CAusgabeBohrungsprogramm : public CDialog {
  DECLARE_DYNAMIC(CAusgabeBohrungsprogramm)

 public:
  static constexpr int kTemplateId = 4024;
  static constexpr int kDiameterField = 4000;
  static constexpr int kRemarkField = 4001;
  static constexpr int kMachineCombo = 4007;
  static constexpr int kControllerCombo = 4008;
  static constexpr int kFileField = 4011;
  static constexpr int kChooseFileButton = 4024;

  explicit CAusgabeBohrungsprogramm(CWnd* parent = nullptr);

  CString m_diameterText;
  CString m_machine;
  CString m_remark;
  CString m_filePath;
  CString m_controller;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnChooseFile();

 private:
  CComboBox m_machineCombo;
};

// What "..." offers when the file field is empty, and the title of the host's file choice.
constexpr const char* kRecipeFilePreset = ".\\cam\\*.csv";
constexpr const char* kRecipeFileTitle = "Bohrprogramm";
