// The DDE client of the catalogue coupling: one command sent to a catalogue server, and the preparation of the
// catalogue's connection server before a repeated connection part.
#pragma once

#include "platform/dde.h"

// Set by DdeExecute when the DDE library cannot be initialised or no conversation with the service and topic can
// be opened; the caller clears it before each call.
extern bool g_DdeFailed;

// Sends the command (CF_TEXT, with its terminating NUL, XTYP_EXECUTE, time-out 1000 ms) to the service and topic.
// The transaction's result (non-null when the server accepted the command) or null.
HDDEDATA DdeExecute(const char* service, const char* topic, const char* command);

// Makes the connection server "PartCon" answer "Format metav2": when no server answers, starts [VODADOZ]
// "PARTcon" without waiting for it (its path and two single blanks as arguments) and tries again, at most 50000
// times; then "Konnte PARTconnection nicht starten". A server the system cannot start is said as such (naming it),
// and nothing is tried after it. Shows the wait cursor.
void PrepareConnectionServer();

// The attempts PrepareConnectionServer makes after it started the server.
constexpr int kConnectionServerAttempts = 50000;
