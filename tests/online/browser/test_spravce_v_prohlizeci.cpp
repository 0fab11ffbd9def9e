#include "items/market/uTrzniPorovnavaci.h"
#include "online/browser/fmProhlizec.h"
#include "online/browser/unProhlizecDM.h"
#include "online/manager/fmSpravceNabidek.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/OffersManagerFixture.h"

#include <QAction>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QString U(const char *Text) { return QString::fromUtf8(Text); }

// The offer pages are served on this machine, the server standing for
// portal C; the user browses them in the program's browser.
class OffersInTheBrowser : public TOffersManagerFixture {
protected:
  void SetUp() override {
    Server.Handler = [this](const TTestServer::TRequest &Request) {
      Cesty << Request.Path;
      const QByteArray hlavicky = "Content-Type: text/html; charset=utf-8\r\nConnection: close\r\n";
      if (Request.Path == "/detail/4455")
        return TTestServer::TReply{{Answer(200, "OK", StrankaNabidky().toUtf8(), hlavicky)}};
      return TTestServer::TReply{
          {Answer(200, "OK", "<html><head><title>Hledání domů</title></head><body>seznam</body></html>", hlavicky)}};
    };
    TDomenyPortalu domeny = TestDomenyPortalu();
    domeny.PortalC = Server.Url(U("")).mid(7); // "127.0.0.1:<port>"
    domeny.PortalCStary.clear();
    Nainstaluj(DM, domeny);
  }
  // Portal C's offer page; its title tells it is a detail.
  static QString StrankaNabidky() {
    return StrankaPortaluC().replace(U("<title>nabidky-c.cz</title>"), U("<title>Detail nabídky bytu</title>"));
  }

  TTestServer Server;
  QList<QByteArray> Cesty;
  TProhlizecDM DM;
};

// The manager attaches to the window the user browses in, follows its title
// and its closing, and hands its offer to the open market window.
TEST_F(OffersInTheBrowser, TheManagerFollowsTheWindowAndStoresItsOfferAsASample) {
  TOknoTrzniPorovnavaci &w = OtevriOkno();
  const QString adresa = Server.Url(U("/detail/4455"));
  QPointer<TProhlizec> okno;
  QString titulek;
  DM.GetWebBrowserData(adresa, koUnicode, okno, titulek, true, true);
  ASSERT_TRUE(okno);

  TSpravceNabidek spravce;
  spravce.ZobrazSpravce();
  EXPECT_EQ(DM.Pocitadlo(), 1);
  spravce.meVybratNabidkuClick(); // the one portal page: attached at once
  EXPECT_EQ(spravce.FWebBrowser2.data(), okno.data());
  EXPECT_TRUE(spravce.FIEEvents->Connected());
  EXPECT_EQ(spravce.PripojenaAdresa(), adresa);
  EXPECT_EQ(spravce.sbStatusBar->text(), U("Detail nabídky bytu"));
  EXPECT_TRUE(spravce.btUlozitVzorek->isEnabled());
  EXPECT_EQ(TProhlizec::Okna().size(), 1) << "the open window is used";

  UI.Answer({mrYes});
  TScriptedUserInterface::ExpectMessage(mtWarning, U("Data byla úspěšně přenesena"));
  spravce.btUlozitVzorekClick();
  ASSERT_EQ(w.PocetVzorku(), 1);
  EXPECT_EQ(w.edNabidkovaCena->Value, 2490000);
  EXPECT_EQ(w.WWWDBIDVzorek, adresa);
  EXPECT_EQ(Fotografie,
            (QStringList{U("https://foto.nabidky-c.cz/4455/1.jpg"), U("https://foto.nabidky-c.cz/4455/2.jpg")}));
  EXPECT_EQ(Cesty.count("/detail/4455"), 1) << "the sample is read from the window, not loaded again";
  EXPECT_EQ(TProhlizec::Okna().size(), 1);

  // The user goes on to a list of offers: no offer any more.
  okno->Navigate(Server.Url(U("/hledani")));
  EXPECT_TRUE(WaitFor([&] { return spravce.sbStatusBar->text() == U("Hledání domů"); }, 10000));
  EXPECT_FALSE(spravce.btUlozitVzorek->isEnabled());
  EXPECT_TRUE(spravce.btServer->isEnabled());

  // The window is closed: the manager lets go of it.
  okno->close();
  EXPECT_FALSE(spravce.FIEEvents->Connected());
  EXPECT_TRUE(spravce.PripojenaAdresa().isEmpty());
  EXPECT_TRUE(spravce.sbStatusBar->text().isEmpty());
  EXPECT_FALSE(spravce.btUlozitVzorek->isEnabled());

  // A portal chosen from the manager's menu opens in a new window, even
  // though one shows it, and the manager follows that one.
  QPointer<TProhlizec> druhe;
  DM.GetWebBrowserData(adresa, koUnicode, druhe, titulek, true, true);
  QAction portal(U("&") + adresa);
  spravce.mePouzitServerClick(&portal);
  ASSERT_EQ(TProhlizec::Okna().size(), 2);
  EXPECT_EQ(spravce.FWebBrowser2.data(), TProhlizec::Okna().last());
  EXPECT_NE(spravce.FWebBrowser2.data(), druhe.data());
  EXPECT_EQ(spravce.PripojenaAdresa(), adresa);
  EXPECT_TRUE(spravce.btUlozitVzorek->isEnabled());
}

// With no portal named in the settings the menu would list empty entries: a
// blank window opens instead for the user to type the portal's address.
TEST_F(OffersInTheBrowser, WithoutConfiguredPortalsANewBlankWindowOpens) {
  NastavDomenyPortalu(TDomenyPortalu{});
  TSpravceNabidek spravce;
  spravce.ZobrazSpravce();
  spravce.meOtevritServerClick();
  EXPECT_FALSE(spravce.pmServery->isVisible());
  ASSERT_EQ(TProhlizec::Okna().size(), 1);
  EXPECT_EQ(spravce.FWebBrowser2.data(), TProhlizec::Okna().first());
  EXPECT_TRUE(Cesty.isEmpty());

  // A configured portal is offered by its host, the others stay out.
  TDomenyPortalu domeny;
  domeny.PortalA = U("portal-a.test");
  NastavDomenyPortalu(domeny);
  TSpravceNabidek druhy;
  druhy.ZobrazSpravce();
  druhy.meOtevritServerClick();
  EXPECT_TRUE(druhy.mePortalA->isVisible());
  EXPECT_FALSE(druhy.mePortalB->isVisible());
  EXPECT_FALSE(druhy.mePortalC->isVisible());
  EXPECT_EQ(TProhlizec::Okna().size(), 1) << "the menu is offered, nothing opens yet";
  druhy.pmServery->hide();
}

} // namespace
