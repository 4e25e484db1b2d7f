// The double gates' settings sections ("DoppelTor_Typ1" to "DoppelTor_Typ3"): the values read before the dialog,
// and what is written after OK, as parameter list or key by key.
#pragma once

#include <string>

#include "metal/double_gate_values.h"
#include "metal/parameter_liste.h"

namespace qv {

// Section of each gate.
const char* DoubleGateSection(DoubleGateKind kind);

// Every key of the gate's section, each read as text of at most 255 characters and taken by its leading number
// (counts and switches as integers); the defaults of the gate for missing keys.
DoubleGateValues ReadDoubleGateSettings(DoubleGateKind kind, const std::string& file);

// The parameter list of the straight gate (34 pairs, counts as "%f") or of the segmental-arch gate ("Stichhoehe"
// first, 35 pairs, counts as "%i").
void FillDoubleGateParameters(DoubleGateKind kind, const DoubleGateValues& values, CParameterListe* list);

// The swept-arch gate's 33 keys, written in their order ("Stichhöhe" first) in one write of the file.
void WriteSweptArchGateSettings(const DoubleGateValues& values, const std::string& file);

// A count shown as a number, cut to its whole part for "%i" (0 for no number; bounded to the int range).
int WholeCount(double value);

}  // namespace qv
