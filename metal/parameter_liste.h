// CParameterListe: a generator's dialog values as key/value texts, written to its settings section and, as a
// parameter block, into the drawing with the object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "hostapi/records.h"

// A list holds at most this many pairs, and each key and value at most kParameterSlotChars - 1 characters.
constexpr std::size_t kMaxParameterPairs = 200;
constexpr std::size_t kParameterSlotChars = 60;
// The most characters of a value a slot holds whole: a dialog whose texts go into a list refuses a longer one, so
// that neither the settings nor the parameter block keep it cut.
constexpr std::size_t kParameterTextChars = kParameterSlotChars - 1;

// Result of an Add operation when the list is full: the pair is not stored.
constexpr int kParameterListFull = -1;

class CParameterListe {
 public:
  CParameterListe() = default;

  // Each stores one pair after the others and returns 0, or kParameterListFull. A key or value longer than
  // its slot is cut to the slot, and the first such value noted for CutValueText.
  int AddString(const char* key, const char* value);
  int AddString(const char* key, const std::string& value);
  int AddInt(const char* key, int32_t value);     // "%i"
  int AddDouble(const char* key, double value);  // "%f"

  // "Der Wert von "<key>" ist zu lang: <n> Zeichen, erlaubt sind 59." for the first value added that its slot
  // could not hold whole (the "%f" of a number of 53 digits or more), "" when each fitted: a user fills a list
  // with the dialog's values and refuses them with this before anything is drawn, sent or written.
  std::string CutValueText() const;

  // Writes every pair, in order, into the section of the settings file, in one write of the file. Returns 0.
  int WriteToIni(const char* section, const char* file) const;
  // Builds the block "[name]", "key=value"... and registers it with the host; returns the host's handle.
  int16_t SendParameterBlock(const char* name) const;
  // Fills `block` as SendParameterBlock sends it. Lines that would not fit the block are left out from the
  // first that does not fit on, so the block ends at a whole line.
  void FillParameterBlock(const char* name, ParameterBlock* block) const;

  uint16_t count = 0;
  char values[kMaxParameterPairs][kParameterSlotChars] = {};
  char keys[kMaxParameterPairs][kParameterSlotChars] = {};

 private:
  std::string cutKey_;
  std::size_t cutLength_ = 0;
};
