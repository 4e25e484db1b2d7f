// The dialog tests' fixture: a dialog whose exchange and hooks the test supplies, and a clean platform per test.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app.h"
#include "platform/dialog/device_context.h"
#include "platform/dialog/framework.h"
#include "platform/event_log.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/user_script.h"

// A dialog whose exchange, opening and F1 a test supplies, and whose message map it fills from outside.
class TestDialog : public CDialog {
 public:
  explicit TestDialog(const qv::DialogTemplate& dialogTemplate) : CDialog(dialogTemplate) {}

  using CDialog::AddClickRange;
  using CDialog::AddCommand;
  using CDialog::AddNotify;
  using CDialog::MapEvent;

  std::function<void(CDataExchange*)> exchange;
  std::function<void(TestDialog&)> onInit;
  // Runs at F1 while the dialog is open, so that a script's {"f1": true} lets a test look inside.
  std::function<void(TestDialog&, const HELPINFO&)> onF1;
  std::vector<std::string> log;

  BOOL OnInitDialog() override {
    const BOOL result = CDialog::OnInitDialog();
    if (onInit) onInit(*this);
    return result;
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    if (exchange) exchange(pDX);
  }
  BOOL OnHelpInfo(HELPINFO* info) override {
    if (onF1) {
      onF1(*this, *info);
      return TRUE;
    }
    return CDialog::OnHelpInfo(info);
  }
};

class DialogFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    qv::UserScript::Instance().Reset();
    qv::ClearMessageBoxes();
    qv::ClearHelpRequests();
    qv::ClearDrawingJournal();
    qv::Events().Clear();
  }
  void TearDown() override { qv::UserScript::Instance().Reset(); }

  // A script of steps, written as the JSON a test file would hold ({"steps": [...]} around them).
  static void Script(const std::string& steps) {
    qv::UserScript::Instance().Load(nlohmann::json::parse("{\"steps\": " + steps + "}"));
  }

  static std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const auto& box : qv::MessageBoxes()) texts.push_back(box.text);
    return texts;
  }

  CWinApp app_{"Testapp"};
};

// A text of a control of an open dialog.
inline std::string TextOf(CWnd& dialog, int id) {
  CString text;
  dialog.GetDlgItemText(id, text);
  return text;
}
