// The wizard's help page, shown by the Help buttons and F1 of both pages.
#pragma once

namespace bundrel {
void ShowWizardHelp();
}  // namespace bundrel
