// Shows the program's browser window with an offer page served on this
// machine and the offers manager attached to it, and writes pictures of them
// for a look by eye; on a real screen (an X server such as Xvfb) the whole
// screen is taken too, the manager over the browser.
// Usage: valmira_browser_gallery [folder].

#include "online/browser/fmProhlizec.h"
#include "online/browser/unProhlizecDM.h"
#include "online/manager/fmSpravceNabidek.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/OfferPages.h"
#include "ui/controls/gallery/uGalerie.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  PripravProhlizec();
  QApplication app(argc, argv);
  if (!NastavSlozkuGalerie(argc, argv))
    return 1;
  QTemporaryDir home;
  SetProgramFolder(home.path());

  // The server stands for portal C.
  TTestServer server;
  const QString stranka = StrankaPortaluC().replace(QStringLiteral("<title>nabidky-c.cz</title>"),
                                                    QStringLiteral("<title>Detail nabídky bytu 3+1</title>"));
  server.Handler = [&](const TTestServer::TRequest &) {
    return TTestServer::TReply{
        {Answer(200, "OK", stranka.toUtf8(), "Content-Type: text/html; charset=utf-8\r\nConnection: close\r\n")}};
  };
  WriteSettingsString(QStringLiteral("PORTAL_C_DOMENA"), server.Url(QString()).mid(7));

  int vysledek = 0;
  {
    TProhlizecDM dm;
    ZdrojStranek = &dm;
    QPointer<TProhlizec> okno;
    QString titulek;
    dm.GetWebBrowserData(server.Url(QStringLiteral("/detail/4455")), koUnicode, okno, titulek, true, true);
    okno->setGeometry(0, 0, 1000, 700);
    TSpravceNabidek spravce;
    spravce.ZobrazSpravce();
    spravce.meVybratNabidkuClick();
    spravce.move(540, 420);
    WaitFor([] { return false; }, 1500); // the page is drawn meanwhile

    ZapisObrazek(okno->grab().toImage(), QStringLiteral("prohlizec"));
    ZapisObrazek(spravce.grab().toImage(), QStringLiteral("spravce_pripojen"));
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
      ZapisObrazek(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), QStringLiteral("obrazovka"));
    vysledek = VysledekGalerie();
    ZdrojStranek = nullptr;
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return vysledek;
}
