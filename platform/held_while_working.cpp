// The holders the suite lets go of before it asks the user, and the check for transactions left open.
#include "platform/held_while_working.h"

#include <algorithm>
#include <vector>

#include "platform/faults.h"

namespace qv {

namespace {

// The suite's dialogs, message boxes and record sets live on the host's thread: one list for the process.
std::vector<HeldWhileWorking*>& Holders() {
  static std::vector<HeldWhileWorking*> holders;
  return holders;
}

int openTransactions = 0;

}  // namespace

HeldWhileWorking::HeldWhileWorking() { Holders().push_back(this); }

HeldWhileWorking::~HeldWhileWorking() { std::erase(Holders(), this); }

OpenTransaction::OpenTransaction() { ++openTransactions; }

OpenTransaction::~OpenTransaction() { --openTransactions; }

void LetGoBeforeAsking(const std::string& what) {
  // A holder may end another's hold as it lets go (a walk closing its connection): the list is taken as it is now.
  const std::vector<HeldWhileWorking*> holders = Holders();
  for (HeldWhileWorking* holder : holders) {
    if (std::find(Holders().begin(), Holders().end(), holder) != Holders().end()) holder->LetGo();
  }
  if (openTransactions > 0) {
    // Not thrown: the user is asked as before, and the host reports the fault after the command.
    const std::string fault = "a transaction is open on the data source while the user is asked (" + what + ")";
    RecordFault(fault);
  }
}

}  // namespace qv
