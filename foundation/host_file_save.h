// Files the host writes for a library (a macro file of selected elements, a drawing saved as a macro): a save that
// fails may leave what the host wrote of the file. Such a file, which did not exist before the save, is removed, so
// that no step takes it for a saved one and the next save of the name does not find it in the way. A file that
// existed before the save is never removed: it may be the user's.
#pragma once

#include <functional>
#include <string>

// Runs `save`, the host's save of `file` (the path as the host is given it, a Windows path), which answers whether
// the host reports the file saved; answers the same. When it does not, the file is removed if it did not exist
// before.
bool SaveThroughHost(const std::string& file, const std::function<bool()>& save);
