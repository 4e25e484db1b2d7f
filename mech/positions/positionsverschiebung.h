// CPositionsverschiebung (dialog 245 "Verschieben um"): how far the position dialog shifts the numbers.
#pragma once

#include <cstdint>

#include "platform/dialog/cdialog.h"

class CPositionsverschiebung : public CDialog {
  DECLARE_DYNAMIC(CPositionsverschiebung)

 public:
  static constexpr int kTemplateId = 245;
  static constexpr int kShift = 1001;

  explicit CPositionsverschiebung(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  int32_t shift = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
};
