// What the commands of Dimvor share while the host keeps the library loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/win_types.h"

namespace dimvor {

// The information buffer of every selection.
constexpr int kInfoBytes = 3200;
// The text typed for the additional text, or the thread pitch.
constexpr int kTextBufferChars = 80;

// The centre of a collected circle or arc, as the recognition compares centres: exactly (-0 and 0 alike).
struct CollectedCentre {
  double x = 0.0;
  double y = 0.0;
  bool operator==(const CollectedCentre&) const = default;
};
struct CollectedCentreHash {
  std::size_t operator()(const CollectedCentre& centre) const {
    return std::hash<double>()(centre.x) * 31 + std::hash<double>()(centre.y);
  }
};
// The least and the greatest radius collected at one centre (radii that are no number left out): a test against a
// bound holds for one of the radii exactly when it holds for one of these two.
struct CollectedRadii {
  double least = 0.0;
  double greatest = 0.0;
};

struct LibraryState {
  int16_t command = 0;          // what the call parameter chose
  uint16_t elementCounter = 0;  // elements of the running selection; also the collected circles or arcs
  double distance = 0.0;        // "Abstand" of the diameter and thread dimensions, running offset of the series
  double angle = 0.0;           // degrees: "Winkel" of the diameter and thread dimensions
  int16_t threadRecognition = 0;  // 0 or 1
  double moveDistance = 0.0;      // moving dimension texts
  char textBuffer[kTextBufferChars + 1] = {};  // with room for the blank put behind a full input
  // The circles or arcs collected for the thread recognition, as many as the drawing holds, by their centre.
  std::unordered_map<CollectedCentre, CollectedRadii, CollectedCentreHash> collected;
  char info[kInfoBytes] = {};
  std::string profilePath;   // the settings file, for the dialogs and the symbol placer
  std::string languageFile;  // [Standards] "Strings" of the settings file
  // Kept when the library is loaded: the dialogs' resource module and owner.
  HINSTANCE moduleInstance = nullptr;
  HWND parentWindow = nullptr;
};

LibraryState& State();

// Clears the information buffer of the selections.
void ClearInfo();

}  // namespace dimvor
