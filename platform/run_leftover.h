// Whether a file under a name a run used is still what that run left, now that the run has ended without removing it
// (a kill, a crash, a power cut): only then may a later run take the file for the dead run's and remove it. A file
// made or changed since is another's (the user put his own there), and stays. The run records what it made while it
// runs (LeftFileRecord); what it could not record (a file an outside program was writing when the run ended) is known
// only by being torn in the form the run writes.
#pragma once

#include <string>

#include "platform/platform_api.h"
#include "platform/result_file.h"

namespace qv {

// The record of the regular file at the file-system path as it is now: which file it is, its size and its
// modification time, as one line of text ("<device>:<inode>:<size>:<seconds>.<nanoseconds>"); "" when no regular
// file is there.
QV_PLATFORM_API std::string LeftFileRecord(const std::string& path);

// Whether the regular file at the file-system path begins as a file of the form begins (a PNG's signature, a BMP's
// "BM", a DXF's first group code, a list's header line) but is not whole in it: what a writer ended half way leaves.
// False for a form the suite does not know a file by (any bytes), for an empty file and for a whole one.
QV_PLATFORM_API bool TornInForm(const std::string& path, const ResultForm& form);

// Whether the file at the file-system path is what an ended run left there, by what it recorded (`record`, "" for
// nothing) and the form it writes: the file recorded, of the same size and time; the file recorded, emptied or torn
// in the form (a writer that opened it to write and was ended); or any file torn in the form. A file of another
// identity that is whole, or not of the form, is another's.
QV_PLATFORM_API bool LeftByTheRun(const std::string& path, const std::string& record, const ResultForm& form);

}  // namespace qv
