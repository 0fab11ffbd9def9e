#pragma once
// The main window's information balloon: a short hint shown at a screen
// point under a control. Until the application installs its own, a tool tip
// stands in for it.

#include <QPoint>
#include <QString>

class IBalloonInfo {
public:
  virtual ~IBalloonInfo() = default;
  // Shows Text (under Title when that is not empty) at the screen point At
  // after DelayMs; it hides itself after HideMs (0: it stays).
  virtual void Zobraz(const QString &Title, const QString &Text, int DelayMs, int HideMs, const QPoint &At) = 0;
  // Hides a balloon that is shown or waiting for its delay.
  virtual void Skryj() = 0;
};

// The installed balloon.
IBalloonInfo &BalloonInfo();
// Installs Balloon (not owned); nullptr puts the tool tip back. Returns the previous one.
IBalloonInfo *SetBalloonInfo(IBalloonInfo *Balloon);
