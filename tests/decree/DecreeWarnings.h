#pragma once
// The warnings of the decree lookups, collected for one test.

#include "decree/uDataPredpisu.h"

#include <QStringList>

class TDecreeWarnings {
public:
  TDecreeWarnings() {
    DecreeDataWarning = [this](const QString &Message) { Messages << Message; };
  }
  ~TDecreeWarnings() { DecreeDataWarning = nullptr; }
  TDecreeWarnings(const TDecreeWarnings &) = delete;
  TDecreeWarnings &operator=(const TDecreeWarnings &) = delete;

  QStringList Messages;
};
