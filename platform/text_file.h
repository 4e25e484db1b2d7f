// Files opened by Windows path, in Windows text mode unless the mode asks for binary.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/platform_api.h"

namespace qv {

// fopen of the mapped path (platform/paths.h) with the C modes ("r", "w", "a", "+", "b", "t"). Without 'b' the
// stream is in Windows text mode: "\n" is written as CR LF, CR LF is read as "\n", a lone CR passes. File
// positions are byte offsets of the file: rewind and seeking to the start or end always work, ftell in text mode
// is exact at the start of a line. Null with errno set when the file cannot be opened.
QV_PLATFORM_API FILE* OpenFile(const std::string& windowsPath, const char* mode);

// Writes the text into a stream in text mode (OpenFile or FileReplacement without "b") so that each line break of the
// text stands in the file as one CR LF: a CR LF of the text is written as one line break, as a lone LF is; a lone CR
// stays as it is. Text mode writes each LF as CR LF, so a text holding CR LF (a value taken from the drawing, a
// dialog or a table) written as it is would stand there as CR CR LF, with a stray CR that a CSV reader or a
// spreadsheet keeps in the value. False, with errno set, when not every byte was taken.
QV_PLATFORM_API bool PutText(FILE* textStream, std::string_view text);

// Makes the bytes the whole content of the file (created as needed), as fopen "wb", fwrite and fclose would. The
// file is written over in place and cut to its new length, never emptied first: a file emptied and closed again is
// written to disk at once by the file system, which for a work file written afresh for every part of a drawing
// costs more than all the rest. False with errno set when the file cannot be written.
QV_PLATFORM_API bool RewriteFile(const std::string& windowsPath, std::string_view bytes);

QV_PLATFORM_API bool FileExists(const std::string& windowsPath);
QV_PLATFORM_API bool RemoveFile(const std::string& windowsPath);

}  // namespace qv
