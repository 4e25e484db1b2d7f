// Simple MAPI: the records and codes of the system's mail interface ("MAPI32.DLL", MAPISendMail).
#pragma once

#include <cstdint>

#include "platform/win_types.h"

using ULONG = uint32_t;
using FLAGS = ULONG;
using LHANDLE = uintptr_t;
using ULONG_PTR = uintptr_t;

struct MapiRecipDesc {
  ULONG ulReserved;
  ULONG ulRecipClass;  // MAPI_ORIG, MAPI_TO, MAPI_CC, MAPI_BCC
  char* lpszName;
  char* lpszAddress;
  ULONG ulEIDSize;
  void* lpEntryID;
};

// One attachment: where it lies, the name the mail gives it, and its place in the note text.
struct MapiFileDesc {
  ULONG ulReserved;
  ULONG flFlags;
  ULONG nPosition;  // the character of the note text the attachment replaces
  char* lpszPathName;
  char* lpszFileName;  // null: the path's last component
  void* lpFileType;
};
#if defined(__i386__)
static_assert(sizeof(MapiFileDesc) == 24, "the system's attachment record");
#endif

struct MapiMessage {
  ULONG ulReserved;
  char* lpszSubject;
  char* lpszNoteText;
  char* lpszMessageType;
  char* lpszDateReceived;
  char* lpszConversationID;
  FLAGS flFlags;
  MapiRecipDesc* lpOriginator;
  ULONG nRecipCount;
  MapiRecipDesc* lpRecips;
  ULONG nFileCount;
  MapiFileDesc* lpFiles;
};

constexpr ULONG MAPI_ORIG = 0, MAPI_TO = 1, MAPI_CC = 2, MAPI_BCC = 3;
constexpr FLAGS MAPI_LOGON_UI = 0x1, MAPI_NEW_SESSION = 0x2, MAPI_DIALOG = 0x8;

constexpr ULONG SUCCESS_SUCCESS = 0;
constexpr ULONG MAPI_USER_ABORT = 1;
constexpr ULONG MAPI_E_FAILURE = 2;
constexpr ULONG MAPI_E_LOGIN_FAILURE = 3;
constexpr ULONG MAPI_E_INSUFFICIENT_MEMORY = 5;
constexpr ULONG MAPI_E_ATTACHMENT_NOT_FOUND = 11;

// MAPISendMail(session, owner window, message, flags, reserved); the system exports it from "MAPI32.DLL".
using LPMAPISENDMAIL = ULONG (*)(LHANDLE session, ULONG_PTR uiParam, MapiMessage* message, FLAGS flags,
                                 ULONG reserved);
