// Fuzz target of the user-script loader: the input is a script file, loaded as qvhost loads it; a script that
// loads is then answered step by step as the askers take them (message boxes read their answers).
#include <stdexcept>
#include <string>

#include "platform/message_box.h"
#include "platform/user_script.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  qv::TestHost& host = qv::fuzz::FreshHost();
  qv::UserScript& user = qv::UserScript::Instance();
  user.Reset();
  qv::fuzz::WriteWorkFile("script.json", std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    user.LoadFile(host.WorkFolder() + "/script.json");
  } catch (const std::runtime_error&) {
    QV_FUZZ_EXPECT(!user.IsScripted());
    return 0;  // refused with the file and the fault
  }
  QV_FUZZ_EXPECT(user.IsScripted());
  // Each step is taken by the first kind it answers; a message step is answered by a message box.
  while (user.Remaining() > 0) {
    const std::size_t before = user.Remaining();
    if (user.Peek("message")) {
      try {
        MessageBoxA(nullptr, "Fuzz", "Fuzz", MB_YESNOCANCEL);
      } catch (const std::runtime_error&) {
        // a fault of the script, recorded as such
      }
    } else {
      for (const std::string& kind : qv::UserScript::StepKinds()) {
        if (user.Take(kind)) break;
      }
    }
    QV_FUZZ_EXPECT(user.Remaining() < before);
  }
  user.Reset();
  return 0;
}
