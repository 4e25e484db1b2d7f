// The application object of Bundrel.dll, one per loaded library.
#pragma once

#include "platform/app.h"

class CBundrelApp : public CWinApp {
 public:
  CBundrelApp();
};

CBundrelApp& BundrelApp();
