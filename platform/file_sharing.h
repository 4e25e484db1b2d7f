// How the files opened by handle are shared between the handles of every process: the sharing a handle asks for
// and the mappings of a file, held as advisory locks of its open file description, so that they last while any
// handle, mapping or view made from that open lives and end with the last of them, or with the process.
#pragma once

#include "platform/win_types.h"

namespace qv {

// Takes the open file's part in the sharing of its file: a share mode of 0 (no sharing) admits no other open of
// the file while this one lives, any other mode admits every open but one without sharing. False when an open of
// another handle, in this process or another, stands against it. A file system without such locks shares freely.
bool ShareOpenFile(int descriptor, DWORD shareMode);
// Marks the open file as mapped: no open cuts the file short while the mark lives. False when the open cannot
// carry the mark (a file opened for writing only, which no view can read either).
bool MarkMapped(int descriptor);
// Cuts the open file to nothing unless a mapping of it, made from any handle of any process, still lives. False
// with the file as it was when one does, or when the file cannot be cut.
bool TruncateUnlessMapped(int descriptor);

}  // namespace qv
