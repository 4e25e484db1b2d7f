// The form and position tolerance dialog (command 103) and its options: the characteristics with their symbols,
// the tolerance value and the datum. Nothing is drawn or stored.
#pragma once

#include "platform/dialog/framework.h"

class Form_Lage : public CDialog {
 public:
  enum {
    IDD = 159,
    kCharacteristic = 1001,
    kTolerance = 1002,
    kDatum = 1004,
    kOptions = 1013,
    kCharacteristics = 1017,
    kLeaderArrow = 1020,
    kDiameter = 1022,
  };
  // The characteristics in list order; item n shows icon kIcons[n].
  static constexpr int kCharacteristicCount = 15;
  static const char* const kNames[kCharacteristicCount];
  static const int kIcons[kCharacteristicCount];

  explicit Form_Lage(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* message) override;

 private:
  void OnItemChanged(NMHDR* header, LRESULT* result);
  void OnOptions();

  CImageList m_Images;
  CToolTipCtrl m_ToolTip;
};

class OptionenFormLage : public CDialog {
 public:
  enum { IDD = 174, kTextHeight = 1001, kFirstTextAttribute = 1002, kFirstLineAttribute = 1008, kFilled = 1020 };
  explicit OptionenFormLage(CWnd* parent = nullptr);

  double m_TextHeight = 3.5;
  // Group, layer, pen, width, line style, colour of the texts and of the lines.
  int m_Text[6] = {0, 0, 1, 1, 1, 0};
  int m_Line[6] = {0, 0, 1, 1, 1, 0};

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
};
