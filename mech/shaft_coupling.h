// The shaft coupling: command 119 runs the shaft-interface library (ordinal 1) and imports the shaft it drew,
// command 120 starts the shaft-design program, and the "[119]" step of the re-edit and the repeat runs the
// library again on a drawn shaft's values.
#pragma once

#include <cstdint>

// Reads the drawing file and inserts the shaft as one group "<group name>.mac" (blanks as "_") of lines, arcs and
// circles with the attribute set of "OV2000.ini", one sub-group per part when there are several, each carrying
// its "REM " lines; the elements carry the parameter block read from "dbinf.tmp". The data file and the tag are
// not read. Placement flags 10, or 74 for a re-edit (reEdit 1). 0 when the group was inserted, 1 when not (also,
// after the message of foundation/drawing_scale.h and before anything is registered, when the drawing's scale is
// not usable).
int16_t ImportShaftDrawing(const char* drawingFile, const char* dataFile, const char* tag, const char* groupName,
                           int reEdit);

// Command 119: the drawing file an earlier run left removed, then the library; the worker's result (1 when the
// drawing file cannot be removed (said; the library is not called), the library is missing, reports no shaft or
// its data file cannot be read; else 0).
int16_t RunWellenberechnung();
// Command 120: "Exec    wc," and [Wellor] "EXE" between double quotes; a program the host cannot start is said. 0.
int16_t RunWellorProgram();

struct ShaftStepResult {
  bool inserted = false;     // the shaft was imported again
  bool endsCommand = false;  // the repeat ends: no work file, a failure, or nothing inserted
  int16_t workerResult = 0;  // 1 after a failure of the library or its data file
};
// The "[119]" step: re-edit (library from [Wellor] "DLL", values from the edit exchange file) or repeat (the
// library at ".\kelvrin\Achsor.dll"), after the drawing file an earlier run left was removed (when it cannot
// be, said, the library is not called: a failure of the library).
ShaftStepResult RunShaftStep(bool repeat);
