#pragma once
// Takes the addresses that QDesktopServices would open, for the schemes a
// test hands it, so that no browser starts.

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

class TUrlCatcher : public QObject {
  Q_OBJECT
public:
  explicit TUrlCatcher(const QStringList &Schemes);
  ~TUrlCatcher() override;

  QList<QUrl> Opened;

public Q_SLOTS:
  void Open(const QUrl &Url) { Opened << Url; }

private:
  QStringList FSchemes;
};
