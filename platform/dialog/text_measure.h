// Texts measured and drawn in a device context with the font selected into it (platform/dialog/fonts.h: every
// line one line height, every character one character width).
#pragma once

#include "platform/win_types.h"

constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;

// With DT_CALCRECT the rectangle's right becomes its left plus the widest line, its bottom its top plus the
// lines' height, and nothing is drawn; else the text is recorded in the drawing journal ("DrawText"). Lines
// break at LF (CR LF, CR) unless DT_SINGLELINE. A length of -1 takes the text up to its NUL. Answers the text's
// height.
QV_PLATFORM_API int DrawTextA(HDC dc, const char* text, int length, RECT* rect, UINT format);
// The width and height of one line of the text.
QV_PLATFORM_API BOOL GetTextExtentPoint32A(HDC dc, const char* text, int length, SIZE* size);
