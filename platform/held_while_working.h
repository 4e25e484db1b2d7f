// What the suite holds only while it works, and lets go of before it waits for the user: a question stays open as
// long as the user likes, and other programs and workstations must not wait on it meanwhile (a read of the shared
// component database keeps every other workstation from storing; a transaction keeps its rows from them).
//
// Whatever asks the user calls LetGoBeforeAsking first: the message boxes, the file dialogs, every modal dialog
// (as it opens and before each of the user's actions in it), and the host functions that wait for the user (a file
// choice, a message box, a point, a pick, a selection, a text). A record set's walk lets go of its result; a
// transaction cannot be let go of by anyone but its owner, who ends it before asking: one still open is a fault of
// the suite's, recorded (platform/faults.h) and logged, and the question is asked all the same.
#pragma once

#include <string>

#include "platform/platform_api.h"

namespace qv {

// Something held while the suite works: registered for its lifetime, let go of before every question.
class QV_PLATFORM_API HeldWhileWorking {
 public:
  HeldWhileWorking();
  virtual ~HeldWhileWorking();
  HeldWhileWorking(const HeldWhileWorking&) = delete;
  HeldWhileWorking& operator=(const HeldWhileWorking&) = delete;

  // Lets go of what is held, keeping what its owner needs to go on afterwards. Called on the thread that asks.
  virtual void LetGo() = 0;
};

// Lets go of everything held before the user is asked `what` (a kind of question: "message box", "file",
// "dialog", ...), and records as a fault a transaction still open on a connection of the suite's.
QV_PLATFORM_API void LetGoBeforeAsking(const std::string& what);

// A connection's open transaction, counted while it is open: LetGoBeforeAsking names it a fault.
class QV_PLATFORM_API OpenTransaction {
 public:
  OpenTransaction();
  ~OpenTransaction();
  OpenTransaction(const OpenTransaction&) = delete;
  OpenTransaction& operator=(const OpenTransaction&) = delete;
};

}  // namespace qv
