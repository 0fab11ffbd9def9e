#pragma once
// The message a test expects an operation to stop with.

#include "storage/engine/unErrors.h"

#include <QString>

#include <functional>

// The message of the Exception that Run raises; "(nothing raised)" when it
// returns.
inline QString RaisedMessage(const std::function<void()> &Run) {
  try {
    Run();
  } catch (const Exception &e) {
    return e.Message();
  }
  return QStringLiteral("(nothing raised)");
}
