// Critical sections: a lock one thread enters (again and again) and leaves as often, as on Windows.
#pragma once

#include "platform/win_types.h"

// The section's own state; initialise it before the first use and delete it after the last.
struct CRITICAL_SECTION {
  void* lock = nullptr;
};

QV_PLATFORM_API void InitializeCriticalSection(CRITICAL_SECTION* section);
QV_PLATFORM_API void EnterCriticalSection(CRITICAL_SECTION* section);
QV_PLATFORM_API void LeaveCriticalSection(CRITICAL_SECTION* section);
QV_PLATFORM_API void DeleteCriticalSection(CRITICAL_SECTION* section);
