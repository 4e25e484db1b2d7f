// The Windows command line split into program and arguments.
#include "platform/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, SplitsByTheSystemsRules) {
  // Backslashes are literal unless they come before a quote. 2n of them before a quote give n plus
  // a quote that toggles quoting; 2n+1 give n and a literal quote. Inside quotes, "" yields one
  // quote, and adjacent quoted and plain text join into one part. An unclosed quote runs to the
  // end. Blank input yields no parts.
  struct Case {
    const char* line;
    std::vector<std::string> parts;
  } cases[] = {
      {R"(C:\Q\prog.exe -x)", {R"(C:\Q\prog.exe)", "-x"}},
      {R"("C:\Program Files\Q\prog.exe" -x)", {R"(C:\Program Files\Q\prog.exe)", "-x"}},
      {R"(p "a b" c)", {"p", "a b", "c"}},
      {R"("a b" c)", {"a b", "c"}},
      {"  p\t a  ", {"p", "a"}},
      {R"(p a\\b "c\\" d)", {"p", R"(a\\b)", R"(c\)", "d"}},
      {R"(p a\"b a\\\"b)", {"p", R"(a"b)", R"(a\"b)"}},
      {R"(p "a""b" "")", {"p", R"(a"b)", ""}},
      {R"(p a"b c"d)", {"p", "ab cd"}},
      {R"("C:\Q\prog.exe)", {R"(C:\Q\prog.exe)"}},
      {R"(ntquor3d.exe -EXEC:"CallDll C:\QUORVIS\Gradivokop\Gradivo.dll 201")",
       {"ntquor3d.exe", R"(-EXEC:CallDll C:\QUORVIS\Gradivokop\Gradivo.dll 201)"}},
      {"", {}},
      {"   ", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::SplitCommandLine(c.line), c.parts) << c.line;
}

}  // namespace
