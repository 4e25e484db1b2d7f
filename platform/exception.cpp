// The framework's exception and its report.
#include "platform/exception.h"

#include <cstring>

#include "platform/message_box.h"

CException::CException(std::string message) : message_(std::move(message)) {}

CException::~CException() = default;

BOOL CException::GetErrorMessage(char* buffer, UINT maxChars, UINT* helpContext) const {
  if (helpContext != nullptr) *helpContext = 0;
  if (buffer == nullptr || maxChars == 0) return FALSE;
  // maxChars is at least 1 here, so one byte is left for the terminator: "Disk full" with maxChars
  // 5 gives "Disk" and TRUE.
  const std::size_t length = std::min<std::size_t>(message_.size(), maxChars - 1);
  std::memcpy(buffer, message_.data(), length);
  buffer[length] = '\0';
  return message_.empty() ? FALSE : TRUE;
}

// The message id is ignored.
int CException::ReportError(UINT type, UINT) const {
  return AfxMessageBox(message_.empty() ? std::string("No error message is available.") : message_, type);
}

// Only for objects made with new; the pointer must not be used afterwards.
void CException::Delete() { delete this; }
