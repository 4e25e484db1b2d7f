// The one function through which a library reaches the host, and the records of the entry's requests.
#pragma once

#include <cstdint>

#if defined(__i386__) || defined(_M_IX86)
#define QV_STDCALL __attribute__((stdcall))
#else
#define QV_STDCALL
#endif

// The host's API entry: argument block, the bound context, the function code; returns a 32-bit result.
using HostCallback = int32_t(QV_STDCALL*)(void* argBlock, intptr_t context, int32_t code);

// A library function the host calls during one of its own (previews, element walks, help requests).
// Element callbacks return 0 to go on or 2 to stop.
using PluginCallback = int32_t (*)(void* data);

// Records of entry requests 1, 3 and 4: two slots each, as wide as a pointer.
struct CallbackRequest {
  PluginCallback function;
  void* argument;
};

struct HostBinding {
  HostCallback callback;
  intptr_t context;
};

struct StartRequest {
  char* path;
  char* parameter;  // or null
};

// Entry request numbers.
enum EntryRequest : int32_t {
  kRequestCallback = 1,
  kRequestVersion = 2,
  kRequestBind = 3,
  kRequestStart = 4,
  kRequestRelease = 7,
};

// Name under which every library exports its entry on this platform.
constexpr const char* kEntryName = "Quorvis_Entry";
using EntryFunction = int32_t(QV_STDCALL*)(int32_t request, void* record);
