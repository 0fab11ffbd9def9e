#pragma once
// A browser window of the program as the offers manager and the page readers
// see it, and the event sink that follows one such window for the manager.
// The windows themselves (on the web engine) live in online/browser, so
// nothing here links the engine.

#include <QMainWindow>
#include <QMetaObject>
#include <QPointer>
#include <QString>

class TWebBrowser2 : public QMainWindow {
  Q_OBJECT
public:
  using QMainWindow::QMainWindow;
  // The address shown.
  virtual QString LocationURL() const = 0;
  // The title of the page shown; its address when the page has none.
  virtual QString LocationName() const = 0;

Q_SIGNALS:
  void TitleChange(const QString &Text);
  void NavigateComplete2(TWebBrowser2 *pDisp, const QString &URL);
  void DocumentComplete(TWebBrowser2 *pDisp, const QString &URL);
  // The window is closing; sent once.
  void OnQuit();
};

// Follows the events of one browser window at a time.
class TIEEvents : public QObject {
  Q_OBJECT
public:
  explicit TIEEvents(QObject *AOwner = nullptr) : QObject(AOwner) {}
  ~TIEEvents() override { Disconnect(); }

  // Detaches first, then follows Source.
  void ConnectTo(TWebBrowser2 *Source);
  // Harmless when not attached.
  void Disconnect();
  bool Connected() const { return FConnected; }
  TWebBrowser2 *WebObj() const { return FSource; }

Q_SIGNALS:
  void TitleChange(TIEEvents *Sender, const QString &Text);
  void NavigateComplete2(TIEEvents *Sender, TWebBrowser2 *pDisp, const QString &URL);
  void DocumentComplete(TIEEvents *Sender, TWebBrowser2 *pDisp, const QString &URL);
  // The window is closing; the sink has detached itself already when the
  // handlers run, so they may attach it elsewhere.
  void OnQuit(TIEEvents *Sender);

private:
  bool FConnected = false;
  QPointer<TWebBrowser2> FSource;
  QList<QMetaObject::Connection> FSpojeni;
};
