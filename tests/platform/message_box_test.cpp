// Message boxes: answered by the default user, by the script, or cancelled when the script has no answer.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/app.h"
#include "platform/event_log.h"
#include "platform/message_box.h"
#include "platform/user_script.h"

namespace {

class MessageBoxTest : public ::testing::Test {
 protected:
  MessageBoxTest() {
    qv::UserScript::Instance().Reset();
    qv::ClearMessageBoxes();
    qv::Events().Clear();
  }
  ~MessageBoxTest() override { qv::UserScript::Instance().Reset(); }

  static void Script(const char* json) { qv::UserScript::Instance().Load(nlohmann::json::parse(json)); }
};

TEST_F(MessageBoxTest, DefaultUserTakesTheDefaultButton) {
  struct Case {
    UINT type;
    int answer;
  } cases[] = {
      {MB_OK, IDOK},
      {MB_OKCANCEL, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
      {MB_YESNO | MB_ICONQUESTION, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
      {MB_RETRYCANCEL, IDRETRY},
      {MB_YESNO | MB_DEFBUTTON3, IDYES},   // no third button: the first is the default
  };
  // Each question its own text: a Yes/No question asked again gets No (below).
  int asked = 0;
  for (const Case& c : cases) {
    const std::string text = "Frage " + std::to_string(++asked);
    EXPECT_EQ(MessageBoxA(nullptr, text.c_str(), "Test", c.type), c.answer) << c.type;
  }
}

// No unattended run loops on a question that asks to try again: without a step, the same Yes/No question asked again
// gets No, until the host starts its next command (or the boxes are cleared).
TEST_F(MessageBoxTest, AYesNoQuestionAskedAgainWithoutAStepGetsNo) {
  EXPECT_EQ(AfxMessageBox("Nochmal versuchen?", MB_YESNO), IDYES);
  EXPECT_EQ(AfxMessageBox("Anders?", MB_YESNO), IDYES);
  EXPECT_EQ(AfxMessageBox("Nochmal versuchen?", MB_YESNO), IDNO);
  EXPECT_EQ(AfxMessageBox("Nochmal versuchen?", MB_YESNO), IDNO);
  EXPECT_EQ(AfxMessageBox("Nochmal versuchen?", MB_OK), IDOK);
  qv::ForgetQuestionsAsked();
  EXPECT_EQ(AfxMessageBox("Nochmal versuchen?", MB_YESNO), IDYES);
  // A scripted user whose front step answers something else likewise; a step answers as it says.
  Script(R"({"steps": [{"message": "yes"}, {"message": "yes"}, {"point": [1, 2]}]})");
  EXPECT_EQ(AfxMessageBox("Nochmal versuchen?", MB_YESNO), IDYES);
  EXPECT_EQ(AfxMessageBox("Nochmal versuchen?", MB_YESNO), IDYES);
  EXPECT_EQ(AfxMessageBox("Nochmal versuchen?", MB_YESNO), IDNO);
}

TEST_F(MessageBoxTest, ScriptAnswersInOrder) {
  Script(R"({"steps": [{"message": "yes"}, {"message": "No"}, {"message": "retry"}, {"message": 7}]})");
  EXPECT_EQ(AfxMessageBox("a", MB_YESNO), IDYES);
  EXPECT_EQ(AfxMessageBox("b", MB_YESNOCANCEL), IDNO);
  EXPECT_EQ(AfxMessageBox("c", MB_ABORTRETRYIGNORE), IDRETRY);
  EXPECT_EQ(AfxMessageBox("d", MB_YESNO), 7);
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
}

// "enter" presses the box's default button, whichever it is.
TEST_F(MessageBoxTest, EnterPressesTheDefaultButton) {
  Script(R"({"steps": [{"message": "enter"}, {"message": "Enter"}, {"message": "enter"}, {"message": "enter"}]})");
  EXPECT_EQ(AfxMessageBox("a", MB_YESNO), IDYES);
  EXPECT_EQ(AfxMessageBox("b", MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2), IDNO);
  EXPECT_EQ(AfxMessageBox("c", MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);
  EXPECT_EQ(AfxMessageBox("d", MB_OK), IDOK);
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
}

TEST_F(MessageBoxTest, ScriptWithoutAnswerCancelsOrTakesTheDefault) {
  Script(R"({"steps": [{"point": [1, 2]}]})");
  EXPECT_EQ(AfxMessageBox("a", MB_YESNOCANCEL), IDCANCEL);
  EXPECT_EQ(AfxMessageBox("b", MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(AfxMessageBox("c", MB_YESNO | MB_DEFBUTTON2), IDNO);   // no Cancel button
  EXPECT_EQ(AfxMessageBox("d", MB_OK), IDOK);
  // The step of another kind waits for its own question.
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 1u);
}

TEST_F(MessageBoxTest, CancelOnABoxWithOnlyOkAnswersOk) {
  Script(R"({"steps": [{"message": "cancel"}]})");
  EXPECT_EQ(AfxMessageBox("Hinweis"), IDOK);
}

TEST_F(MessageBoxTest, AnswerTheBoxCannotGiveIsAScriptFault) {
  Script(R"({"steps": [{"message": "yes"}, {"message": "vielleicht"}, {"message": true}]})");
  EXPECT_THROW(AfxMessageBox("Hinweis", MB_OK), std::runtime_error);
  EXPECT_THROW(AfxMessageBox("Frage", MB_YESNO), std::runtime_error);
  EXPECT_THROW(AfxMessageBox("Frage", MB_YESNO), std::runtime_error);
}

TEST_F(MessageBoxTest, LocalStepsAnswerBeforeTheGlobalScript) {
  Script(R"({"steps": [{"message": "yes"}]})");
  std::deque<nlohmann::json> dialogActions = {nlohmann::json{{"message", "no"}}, nlohmann::json{{"click", 1001}}};
  {
    qv::UserScript::LocalSteps local(dialogActions);
    EXPECT_EQ(AfxMessageBox("a", MB_YESNO), IDNO);
    // The local list's next step is no answer: the global script answers.
    EXPECT_EQ(AfxMessageBox("b", MB_YESNO), IDYES);
  }
  EXPECT_EQ(dialogActions.size(), 1u);
  EXPECT_EQ(qv::UserScript::Instance().Remaining(), 0u);
}

TEST_F(MessageBoxTest, BoxesAreRecordedAndLogged) {
  CWinApp app("Strevo");
  {
    AfxModuleScope scope(&app);
    AfxMessageBox("Unzulässiger Wert bei Länge", MB_OK | MB_ICONEXCLAMATION);
  }
  MessageBoxA(nullptr, "Text", nullptr, MB_YESNO);
  const auto& boxes = qv::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, "Strevo");
  EXPECT_EQ(boxes[0].text, "Unzulässiger Wert bei Länge");
  EXPECT_EQ(boxes[0].type, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(boxes[0].answer, IDOK);
  EXPECT_EQ(boxes[1].caption, "Error");
  EXPECT_EQ(qv::Events().ToUtf8Text(),
            "message box: [Strevo] Unzul\xC3\xA4ssiger Wert bei L\xC3\xA4nge -> OK\n"
            "message box: [Error] Text -> Yes\n");
}

TEST_F(MessageBoxTest, ButtonNamesBothWays) {
  EXPECT_EQ(qv::ButtonFromName("IGNORE"), IDIGNORE);
  EXPECT_EQ(qv::ButtonFromName("abort"), IDABORT);
  EXPECT_EQ(qv::ButtonFromName("later"), std::nullopt);
  EXPECT_EQ(qv::ButtonName(IDCANCEL), "Cancel");
  EXPECT_EQ(qv::ButtonName(42), "42");
}

}  // namespace
