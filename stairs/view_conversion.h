// The view conversion of commands "200" and "201": every view the coupling list names is loaded from its DXF file
// through the host's converter, restyled after the style file and saved as a macro beside it; then the host
// instance closes.
#pragma once

namespace gradivo {

// "201": as the coupling starts it in a second host instance.
void ConvertStairViews();
// "200": the same with a progress window ([Alle] "6" to "8" of the language file) that the user can cancel; the
// cancel takes effect after the view that runs.
void ConvertStairViewsWithProgress();

}  // namespace gradivo
