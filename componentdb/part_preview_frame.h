// The preview of a component's macro file in a frame of a dialog, drawn by the preview library in the component
// database's form (its colour from [Standards] "SKIZZORCOL").
#pragma once

#include <string>

class CWnd;

// Draws the file into the frame control of the dialog, with a device context of the frame's window and the host's
// settings file name "quorvis.ini".
void DrawPreviewInFrame(CWnd& dialog, int frameId, const std::string& file);
