// Between the host's drawing and a library's records: deep copies of element data handed over, and element
// records (with information text) filled for a library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostapi/records.h"
#include "testhost/drawing.h"

namespace qv {

// A string or an information entry holds at most this many characters.
constexpr std::size_t kMaxTextChars = 255;
// A text block's lines together, their NUL bytes included, hold at most this many bytes; the lines beyond are
// not taken.
constexpr std::size_t kMaxTextBlockBytes = 65536;

// Copies the element data a library points at (type-specific, MacroHeaderData for a group header) into the
// element, which must carry its type. Strings, vertices and information entries are copied, never referenced.
void TakeLibraryData(Element& element, const void* data);

// A text a library hands over, up to its NUL or the limit; "" for none.
std::string BoundedText(const char* text, std::size_t limit = kMaxTextChars);

// The information entries of an information text: count entries, each NUL-terminated, read within
// kInfoBlockBytes.
std::vector<std::string> ReadInfoEntries(const char* text, int count);

// Writes entries back to back into a buffer of the given size; returns how many fitted whole.
int WriteInfoEntries(const std::vector<std::string>& entries, char* buffer, int size);

// Fills a library's element record (head and type data) from an element. Texts and vertices are handed as
// pointers into the host's own copy; a group header's information goes into the information buffer up to its
// size, with the count cut to the entries that fitted.
void FillRecord(Element& element, ElementRecord* record, char* info, int infoSize);

// Copies a parameter block a library hands over.
StoredParameterBlock TakeParameterBlock(const ParameterBlock& block);
// Writes a stored block back in the host's layout.
void FillParameterBlock(const StoredParameterBlock& stored, ParameterBlock* out);

}  // namespace qv
