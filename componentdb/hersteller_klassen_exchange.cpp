// The options dialog's article exchange.
#include "componentdb/hersteller_klassen.h"

void CHerstellerKlassen::OnImport() {}

void CHerstellerKlassen::OnExport() {}
