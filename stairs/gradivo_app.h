// The application object of Gradivo.dll, the coupling to the stair program, one per loaded library.
#pragma once

#include "platform/app.h"

class CGradivoApp : public CWinApp {
 public:
  CGradivoApp();
};

CGradivoApp& GradivoApp();
