// The wizard's help page.
#include "exchange/bundrel/wizard_help.h"

#include "foundation/config_dateien.h"

namespace bundrel {

namespace {
constexpr const char* kHelpTopic = "::/WordDocuments/bundreldateiinzipdateipacken.htm";
}

void ShowWizardHelp() {
  CConfigDateien help;
  help.ShowHelp(kHelpTopic);
}

}  // namespace bundrel
