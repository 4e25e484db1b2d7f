// The framework's exception (CException), thrown as a pointer by library code and by the stand-ins of outside
// components, and reported by the dialog framework when it leaves a handler of a dialog.
#pragma once

#include <string>

#include "platform/win_types.h"

class QV_PLATFORM_API CException {
 public:
  explicit CException(std::string message = {});
  virtual ~CException();
  CException(const CException&) = delete;
  CException& operator=(const CException&) = delete;

  // Copies the text for the user (at most maxChars - 1 characters); FALSE when there is none.
  virtual BOOL GetErrorMessage(char* buffer, UINT maxChars, UINT* helpContext = nullptr) const;
  // Shows the text in a framework message box, or "No error message is available." when there is none;
  // returns the box's answer.
  virtual int ReportError(UINT type = MB_OK, UINT messageId = 0) const;
  // Ends the object thrown with new.
  void Delete();

 protected:
  std::string message_;
};
