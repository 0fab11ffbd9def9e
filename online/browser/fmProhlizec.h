#pragma once
// The program's own browser window: an address line, back, forward, reload
// and stop, and the page; the page's title is the window's caption. The
// offers manager and the page readers work only with these windows.

#include "online/manager/unIEEvents.h"

#include <QList>

class QAction;
class QCloseEvent;
class QLineEdit;
class QWebEngineView;

class TProhlizec : public TWebBrowser2 {
  Q_OBJECT
public:
  // The states of the page shown.
  enum TStav { rsUninitialized = 0, rsLoading = 1, rsLoaded = 2, rsInteractive = 3, rsComplete = 4 };

  // A new window, deleted when closed; shown by the caller.
  explicit TProhlizec(QWidget *Parent = nullptr);
  ~TProhlizec() override;

  QString LocationURL() const override;
  QString LocationName() const override;
  bool Busy() const { return FBusy; }
  TStav ReadyState() const { return FStav; }
  // Closed by the user or the program; gone from the window list.
  bool Zavreno() const { return FZavreno; }

  void Navigate(const QString &AURL);
  void Stop();
  void Quit();

  // The program's open browser windows, in the order they were made.
  static QList<TProhlizec *> Okna();

  QLineEdit *edAdresa;
  QAction *meZpet, *meVpred, *meObnovit, *meZastavit;
  QWebEngineView *wbProhlizec;

Q_SIGNALS:
  // The busy flag or the page's state changed, or an answer the readers
  // wait for came: the waits look again.
  void StavZmenen();

protected:
  void closeEvent(QCloseEvent *Event) override;

private:
  void Nastav(bool ABusy, TStav AStav);
  void Odhlas();
  bool FBusy = false;
  TStav FStav = rsUninitialized;
  bool FZavreno = false;
};
