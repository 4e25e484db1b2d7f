// The symbol dialogs the shell runs and re-edits: surface, weld and edge symbols, the section line, the table of
// fits and the form and position tolerance dialog.
#pragma once

#include "mech/features/form_lage.h"
#include "mech/features/kantenbemassung.h"
#include "mech/features/oberflaechen.h"
#include "mech/features/schnittverlauf.h"
#include "mech/features/schweisssymbole.h"
#include "mech/features/toleranztabellen.h"
