// The library's worker that the entry calls, for the test programs: a test program links the entry with the
// host API layer but no library's command table. A test may define its own; this weak one answers 0 otherwise.
#include <cstdint>

__attribute__((weak)) int16_t ExecuteCallParameter(char*, char*) { return 0; }
