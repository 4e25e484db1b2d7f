// The library's worker that the entry calls, for test programs that link the entry without Pormeda's command
// table: a test may define its own; this weak one answers 0 otherwise.
#include <cstdint>

__attribute__((weak)) int16_t ExecuteCallParameter(char*, char*) { return 0; }
