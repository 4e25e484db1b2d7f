// Fuzz target of the stand-in host's reader of its text form (drawing and macro files): the input is a file of
// the text form. A file that reads must write out and read again to the same text.
#include <string>

#include "testhost/drawing_text.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  qv::Drawing drawing;
  try {
    qv::ReadDrawingText(text, drawing);
  } catch (const qv::TextFormatError&) {
    return 0;  // refused with the line and the fault
  }
  const std::string written = qv::WriteDrawingText(drawing);
  qv::Drawing again;
  try {
    qv::ReadDrawingText(written, again);
  } catch (const qv::TextFormatError& fault) {
    std::fprintf(stderr, "the text written does not read: %s\n%s", fault.what(), written.c_str());
    QV_FUZZ_EXPECT(!"the text form written reads again");
  }
  QV_FUZZ_EXPECT(qv::WriteDrawingText(again) == written);
  qv::WriteDrawingText(again, {.handles = false});
  return 0;
}
