// Code 51: the host's part-list generator, from a format file into a UTF-16 output file.
#include <cstdio>
#include <string>

#include "hostapi/host_codes.h"
#include "platform/paths.h"
#include "testhost/host_codes.h"
#include "testhost/part_list_writer.h"

namespace qv {

// Arguments are read in a fixed order: two path pointers, then a flag byte. The call is recorded
// before the null check, so even an incomplete call appears in the log. The result is 1 only when
// the output is fully written and closed, and 0 otherwise.
int32_t HostCodes::WritePartList(TestHost& host, ArgReader& args) {
  const char* formatPath = args.Ptr<const char>();
  const char* outputPath = args.Ptr<const char>();
  const auto flags = static_cast<uint8_t>(args.I8());
  Record(host, kCodeWritePartList, std::string("format=") + (formatPath ? formatPath : "") +
                                       " output=" + (outputPath ? outputPath : "") + " flags=" + std::to_string(flags));
  if (formatPath == nullptr || outputPath == nullptr) return 0;
  const std::string formatFile = MapToFileSystem(formatPath);
  FILE* in = formatFile.empty() ? nullptr : std::fopen(formatFile.c_str(), "rb");
  if (in == nullptr) return 0;
  std::string format;
  char chunk[4096];
  // The whole format file is read in 4096-byte chunks; the loop ends only when fread returns 0.
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) format.append(chunk, n);
  std::fclose(in);
  const std::string bytes =
      EncodePartListOutput(PartListLines(host.drawing(), ReadPartListSearches(format), flags));
  const std::string outputFile = MapToFileSystem(outputPath);
  FILE* out = outputFile.empty() ? nullptr : std::fopen(outputFile.c_str(), "wb");
  if (out == nullptr) return 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  // The file is closed even after a short write, and success needs both the full write and a clean
  // close.
  return std::fclose(out) == 0 && written ? 1 : 0;
}

}  // namespace qv
