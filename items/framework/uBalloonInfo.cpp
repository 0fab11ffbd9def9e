/*
 * Shows hints as tool tips until another balloon is installed. Each request first cancels the last
 * one, then a single-shot timer holds the text, position and hide time until the delay has passed.
 */
#include "items/framework/uBalloonInfo.h"

#include <QPointer>
#include <QTimer>
#include <QToolTip>

namespace {

class TToolTipBalloon final : public IBalloonInfo {
public:
  void Zobraz(const QString &Title, const QString &Text, int DelayMs, int HideMs, const QPoint &At) override {
    Skryj();
    const QString text = Title.isEmpty() ? Text : Title + QLatin1Char('\n') + Text;
    auto *delay = new QTimer;
    delay->setSingleShot(true);
    QObject::connect(delay, &QTimer::timeout, delay, [delay, text, HideMs, At] {
      QToolTip::showText(At, text, nullptr, QRect(), HideMs > 0 ? HideMs : -1);
      delay->deleteLater();
    });
    delay->start(DelayMs);
    FDelay = delay;
  }
  void Skryj() override {
    if (FDelay) {
      FDelay->stop();
      FDelay->deleteLater();
    }
    FDelay = nullptr;
    QToolTip::hideText();
  }

private:
  // Turns null by itself when the fired timer is deleted, so Skryj does not touch a dead object.
  QPointer<QTimer> FDelay;
};

TToolTipBalloon gToolTip;
IBalloonInfo *gBalloon = &gToolTip;

} // namespace

IBalloonInfo &BalloonInfo() { return *gBalloon; }

IBalloonInfo *SetBalloonInfo(IBalloonInfo *Balloon) {
  // The built-in tool tip is reported as nullptr, so passing the result back restores it.
  IBalloonInfo *previous = gBalloon == &gToolTip ? nullptr : gBalloon;
  gBalloon = Balloon ? Balloon : &gToolTip;
  return previous;
}
