// Command 127: the path of the current drawing, offered for editing, placed as a text line where the user clicks.
#pragma once

#include <cstdint>

int16_t RunDateinamenEinfuegenCommand();

// The preview of the point input: draws the text record (the data) as a temporary text line. Returns 0.
int32_t DrawDateinamenPreview(void* data);
