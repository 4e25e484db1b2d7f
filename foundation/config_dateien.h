// Help launcher of the Help buttons and F1 handlers: one page of the library's HTML help file.
#pragma once

#include <cstdint>

class CConfigDateien {
 public:
  CConfigDateien();
  virtual ~CConfigDateien();

  // Reads "Hilfe" of section "Standards" from the settings file in effect.
  int16_t ReadHelpPath();
  // Shows the topic ("::/WordDocuments/<page>.htm") of the help file; the two are joined with nothing between.
  int16_t ShowHelp(const char* topic);

  static constexpr int kHelpPathBytes = 255;
  char helpPath[kHelpPathBytes];
};
