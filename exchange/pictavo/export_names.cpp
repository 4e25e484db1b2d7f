// The image export's file names and the converter's host command.
#include "exchange/pictavo/export_names.h"

#include <cstdio>
#include <vector>

#include "platform/file_extension.h"
#include "platform/number_text.h"

namespace pictavo {
namespace {

// Indexed by type number 0 to 7, in the order of the dialog's type radios; index 7 is PDF.
constexpr const char* kTokens[] = {"BMP", "TIF", "JPG", "GIF", "PNG", "EMF", "WMF", "PDF"};
constexpr int kPdf = 7;
// Starts with a backslash, so the folder it is appended to needs none at its end.
constexpr const char* kWorkName = "\\pictavo\\tmp.prt";

}  // namespace

// For example, "C:\Q\Quorvis.ini" gives "C:\Q\pictavo\tmp.prt".
std::string DefaultWorkBase(const std::string& hostSettingsPath, const std::string& currentFolder) {
  const std::size_t backslash = hostSettingsPath.rfind('\\');
  const std::string folder = backslash == std::string::npos ? currentFolder : hostSettingsPath.substr(0, backslash);
  return folder + kWorkName;
}

std::string TargetName(const std::string& drawing, const char* extension, const std::string& imageFolder) {
  std::string target = qv::WithExtension(drawing, extension);
  if (imageFolder.empty()) return target;
  const std::size_t backslash = target.rfind('\\');
  if (backslash == std::string::npos) return imageFolder + target;
  // The kept part starts at the backslash: "C:\img" and "D:\p\plan.bmp" give "C:\img\plan.bmp".
  return imageFolder + target.substr(backslash);
}

const char* TypeToken(int type) {
  if (type < 0 || type > kPdf) return nullptr;
  return kTokens[type];
}

std::string ConverterCommand(int type, const std::string& workFile, int format, int orientation,
                             const Margins& margins) {
  const char* token = TypeToken(type);
  // BMP (type 0) and types outside 0 to 7 get an empty command.
  if (token == nullptr || type == 0) return {};
  // Types other than PDF pass "0 0". PDF passes format and orientation, so A3 landscape gives "3
  // 1". The 32 bytes hold two ints and a space.
  char formatAndOrientation[32] = "0 0";
  if (type == kPdf) std::snprintf(formatAndOrientation, sizeof formatAndOrientation, "%i %i", format, orientation);
  // The arguments are the quoted work file, the type's token, format and orientation, then the
  // margins top, bottom, left and right as %f.
  const std::string patternText = std::string("Exec wcg,") + kConverterProgram + " \"%s\" %s %s %f %f %f %f";
  return qv::Printf(patternText.c_str(), workFile.c_str(), token, formatAndOrientation, margins.top, margins.bottom,
                   margins.left, margins.right);
}

}  // namespace pictavo
