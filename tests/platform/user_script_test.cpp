// The scripted user: loading a script, checking it, and handing its steps out in order.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/user_script.h"
#include "tests/support/temp_folder.h"

namespace {

class UserScriptTest : public ::testing::Test {
 protected:
  // UserScript is a single shared instance. Resetting before and after each test keeps steps and
  // the record of shown dialogs from leaking between tests.
  UserScriptTest() { user().Reset(); }
  ~UserScriptTest() override { user().Reset(); }

  static qv::UserScript& user() { return qv::UserScript::Instance(); }

  // The message of the error LoadFile throws for a file of this content.
  std::string LoadError(const std::string& content) {
    const auto file = folder_.path() / "user.json";
    qv::test::WriteBytes(file, content);
    try {
      user().LoadFile(file.string());
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "";
  }

  qv::test::TempFolder folder_;
};

TEST_F(UserScriptTest, StepsAreTakenInOrderOnlyByTheirKind) {
  user().Load(nlohmann::json::parse(R"({"steps": [
    {"dialog": 4011, "actions": [{"click": 4026}]},
    {"point": [100, 50], "cursor": [[1, 2]]},
    {"message": "yes"}]})"));
  EXPECT_TRUE(user().IsScripted());
  EXPECT_EQ(user().Remaining(), 3u);
  // Only the front step can be taken, and only by its own kind. The point step is second, so
  // asking for "point" now yields nothing and consumes nothing.
  EXPECT_EQ(user().Take("point"), std::nullopt);
  // Peek returns the front step without removing it, as the unchanged count on the next line
  // shows.
  EXPECT_EQ(user().Peek("dialog")->at("dialog"), 4011);
  EXPECT_EQ(user().Remaining(), 3u);

  const auto dialog = user().Take("dialog");
  ASSERT_TRUE(dialog);
  EXPECT_EQ((*dialog)["actions"][0]["click"], 4026);
  const auto point = user().Take("point");
  ASSERT_TRUE(point);
  EXPECT_EQ((*point)["point"], nlohmann::json::parse("[100, 50]"));
  EXPECT_EQ((*point)["cursor"].size(), 1u);
  EXPECT_TRUE(user().Take("message"));
  // Once every step is taken, Take returns nullopt. IsScripted stays true, so it depends on a
  // loaded script, not on steps remaining.
  EXPECT_EQ(user().Take("message"), std::nullopt);
  EXPECT_TRUE(user().IsScripted());
}

TEST_F(UserScriptTest, ResetGivesTheDefaultUserBack) {
  user().Load(nlohmann::json::parse(R"({"steps": [{"pen": 7}]})"));
  user().Reset();
  // Reset clears the scripted state and the steps, so Take finds nothing.
  EXPECT_FALSE(user().IsScripted());
  EXPECT_EQ(user().Remaining(), 0u);
  EXPECT_EQ(user().Take("pen"), std::nullopt);
}

TEST_F(UserScriptTest, DialogIsShownForTheFirstTimeOnceSinceLoadOrReset) {
  // FirstShowing is true only on the first call for a given name. Names are tracked separately,
  // and both Reset and Load clear the record.
  EXPECT_TRUE(user().FirstShowing("4011"));
  EXPECT_FALSE(user().FirstShowing("4011"));
  EXPECT_TRUE(user().FirstShowing("Optionen"));
  user().Reset();
  EXPECT_TRUE(user().FirstShowing("4011"));
  user().Load(nlohmann::json::parse(R"({"steps": []})"));
  EXPECT_TRUE(user().FirstShowing("4011"));
}

TEST_F(UserScriptTest, FileIsLoaded) {
  // The JSON "\\" escapes decode to single backslashes, the same string that the C++ literal in
  // the expectation holds.
  EXPECT_EQ(LoadError(R"({"steps": [{"file": "C:\\QUORVIS\\drawing.qvd"}, {"colour": 3}]})"), "");
  EXPECT_EQ(user().Take("file")->at("file"), "C:\\QUORVIS\\drawing.qvd");
  // Taking the file step leaves the colour step behind.
  EXPECT_EQ(user().Remaining(), 1u);
}

TEST_F(UserScriptTest, BadScriptsAreRefusedWithTheReason) {
  struct Case {
    const char* content;
    const char* reason;
  } cases[] = {
      {"{\"steps\": [", "not valid JSON"},
      {"{\"steps\": [{\"pen\": 1e999}]}", "not valid JSON"},  // a number beyond a double
      {"[1, 2]", "not a JSON object"},
      {"{\"answers\": []}", "\"steps\" is missing"},
      {"{\"steps\": {\"pen\": 1}}", "not a list"},
      {"{\"steps\": [{\"pen\": 1}, 7]}", "step 2 is not an object"},
      {"{\"steps\": [{\"mesage\": \"yes\"}]}", "step 1 has no known kind"},
  };
  for (const Case& c : cases) {
    const std::string error = LoadError(c.content);
    // Each message holds its reason and also names the file it came from.
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.content << " -> " << error;
    EXPECT_NE(error.find("user.json"), std::string::npos) << error;
  }
  // Nesting: as deep as allowed loads; deeper is refused, where a hundred thousand levels once ran the loader's
  // copy of the step out of stack.
  auto nested = [](int depth) {
    // The object, the steps array and the step object add three levels, so depth-3 bracket pairs
    // give a total nesting of exactly depth: for 64, that is 61 pairs plus 3.
    return "{\"steps\": [{\"pen\": " + std::string(depth - 3, '[') + std::string(depth - 3, ']') + "}]}";
  };
  // A script nested exactly kMaxNesting levels deep still loads.
  EXPECT_EQ(LoadError(nested(qv::UserScript::kMaxNesting)), "");
  for (int depth : {qv::UserScript::kMaxNesting + 1, 100000}) {
    EXPECT_NE(LoadError(nested(depth)).find("nested deeper than 64 levels"), std::string::npos) << depth;
  }
  // A file that does not exist also fails with a runtime_error.
  EXPECT_THROW(user().LoadFile((folder_.path() / "missing.json").string()), std::runtime_error);
}

TEST_F(UserScriptTest, FailedLoadKeepsThePreviousScript) {
  user().Load(nlohmann::json::parse(R"({"steps": [{"pen": 7}]})"));
  // "[3]" fails because step 1 is not an object. The earlier pen step survives, so a failed load
  // leaves the loaded script in place.
  EXPECT_NE(LoadError("{\"steps\": [3]}"), "");
  EXPECT_EQ(user().Take("pen")->at("pen"), 7);
}

TEST_F(UserScriptTest, InnermostLocalStepsAnswerFirst) {
  user().Load(nlohmann::json::parse(R"({"steps": [{"text": "global"}]})"));
  std::deque<nlohmann::json> outer = {nlohmann::json{{"text", "outer"}}};
  std::deque<nlohmann::json> inner = {nlohmann::json{{"point", nlohmann::json::array({0, 0})}}};
  qv::UserScript::LocalSteps outerScope(outer);
  {
    // LocalSteps scopes nest, with the inner one active inside this block.
    qv::UserScript::LocalSteps innerScope(inner);
    // With both scopes open, a request for "text" is answered by the global step ahead of the
    // outer scope's text step.
    EXPECT_EQ(user().Peek("text")->at("text"), "global");
    EXPECT_EQ(user().Take("text")->at("text"), "global");
    // The point step exists only in the inner scope's deque.
    EXPECT_TRUE(user().Take("point"));
  }
  // Once the inner scope has ended and the global text step has been taken, the outer scope's text
  // step answers.
  EXPECT_EQ(user().Take("text")->at("text"), "outer");
}

}  // namespace
