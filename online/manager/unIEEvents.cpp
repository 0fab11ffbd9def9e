/*
 * Relays the signals of one browser window as the sink's own, with the sink added as the sender.
 * ConnectTo keeps each connection in FSpojeni and Disconnect cuts exactly those, so a sink moved
 * to another window hears no more from the old one.
 */
#include "online/manager/unIEEvents.h"

void TIEEvents::ConnectTo(TWebBrowser2 *Source) {
  Disconnect();
  if (!Source)
    return;
  FSource = Source;
  FSpojeni << connect(Source, &TWebBrowser2::TitleChange, this,
                      [this](const QString &Text) { Q_EMIT TitleChange(this, Text); });
  FSpojeni << connect(Source, &TWebBrowser2::NavigateComplete2, this,
                      [this](TWebBrowser2 *pDisp, const QString &URL) { Q_EMIT NavigateComplete2(this, pDisp, URL); });
  FSpojeni << connect(Source, &TWebBrowser2::DocumentComplete, this,
                      [this](TWebBrowser2 *pDisp, const QString &URL) { Q_EMIT DocumentComplete(this, pDisp, URL); });
  // Closing and destruction share this handler; whichever comes first cuts both connections, so
  // one attachment gives one OnQuit.
  const auto konec = [this] {
    Disconnect();
    Q_EMIT OnQuit(this);
  };
  FSpojeni << connect(Source, &TWebBrowser2::OnQuit, this, konec);
  // A window destroyed without closing has quit all the same.
  FSpojeni << connect(Source, &QObject::destroyed, this, konec);
  FConnected = true;
}

void TIEEvents::Disconnect() {
  for (const QMetaObject::Connection &spojeni : std::as_const(FSpojeni))
    disconnect(spojeni);
  FSpojeni.clear();
  FSource = nullptr;
  FConnected = false;
}
