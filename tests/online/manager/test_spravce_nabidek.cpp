/*
 * Checks the way from an open portal page to a sample in the market window. The first tests cover
 * the rules that recognise an offer and filter addresses. The manager tests put saved pages into
 * the fixture's page source, attach a manager to one and click its buttons, with the scripted
 * interface answering the questions. Expected messages, answers and timers have to be set before
 * the call that needs them, because dialogs open inside that call. The last tests cover the
 * address dialog and reading a page by its address.
 */
#include "decree/uIdPredpisu.h"
#include "items/market/frTrzniPorovnavaci.h"
#include "items/market/uNabidkyVzorku.h"
#include "items/market/uOknaTrhu.h"
#include "items/market/uTrzniPorovnavaci.h"
#include "online/manager/fmSpravceNabidek.h"
#include "online/manager/fmURL.h"
#include "online/manager/uCtecPortalu.h"
#include "online/manager/uZdrojStranek.h"
#include "online/unDataModuleOnline.h"
#include "online/unFotografieNabidky.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/FrameworkTestSupport.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/OfferPages.h"
#include "tests/support/OffersManagerFixture.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/frFotografie.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uInfoPanel.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString U(const char *Text) { return QString::fromUtf8(Text); }

// The pages open for the user are the tests' saved pages.
class OffersManager : public TOffersManagerFixture {
protected:
  void SetUp() override { Nainstaluj(Stranky); }
  TSitovyZdrojStranek Stranky;
};

TEST(OfferPage, AnOfferIsRecognisedByItsSourceAddressAndTitle) {
  const TDomenyPortalu d = TestDomenyPortalu();
  const struct {
    const char *adresa;
    const char *titulek;
    bool nabidka;
  } pripady[] = {
      {"https://www.anabidky-c.cz/detail/prodej/dum/1", "cokoli", true},
      {"https://www.anabidky-c.cz/hledani/prodej/domy", "Detail", false},
      {"https://www.bnabidky-c.cz/dum.php?id=5", "", true},
      {"https://www.sestra-b.cz/dum.php?ID=5", "", true},
      {"https://www.bnabidky-c.cz/hledani?typ=dum", "detail", false},
      {"https://www.nabidky-c.cz/4455", "DETAIL nabídky", true},
      {"https://www.nabidky-c.cz/detail/4455", "Nabídka", false}, // portal C: the title decides
      {"https://www.dnabidky-c.cz/detail/1?id=1", "detail", false},
      {"https://jinde.cz/detail/1?id=1", "detail", false},
  };
  for (const auto &p : pripady)
    EXPECT_EQ(JeStrankaNabidky(U(p.adresa), U(p.titulek), d), p.nabidka) << p.adresa;
}

TEST(OfferPage, FilterGroupsAreAllNeededAndAlternativesAnyOne) {
  const struct {
    const char *filtr;
    const char *adresa;
    bool projde;
  } pripady[] = {
      {"", "https://cokoli", true},
      {"x|y", "https://x.cz/y", true},
      {"x|y", "https://x.cz/", false},
      {"x,y", "https://y.cz/", true},
      {"x,y", "https://z.cz/", false},
      {"a.cz|detail", "https://www.A.CZ/DETAIL/1", true},
      {"search,hledani,.b.cz", "https://www.b.cz/1", true},
  };
  for (const auto &p : pripady)
    EXPECT_EQ(ProjdeFiltrem(U(p.adresa), U(p.filtr)), p.projde) << p.filtr << " " << p.adresa;
}

// The whole path: the page the user looks at becomes a new sample of the
// open market window, with its values and its photos.
TEST_F(OffersManager, AnOfferPageBecomesANewSampleWithItsPhotos) {
  TOknoTrzniPorovnavaci &w = OtevriOkno();
  // An open page is given by its address, title and source; the manager reads from these without a
  // browser.
  Stranky.Otevri({AdresaPortaluC(), U("Detail nabídky"), StrankaPortaluC()});
  TSpravceNabidek spravce;
  spravce.PropojURL(AdresaPortaluC());
  EXPECT_EQ(spravce.PripojenaAdresa(), AdresaPortaluC());
  EXPECT_TRUE(spravce.btUlozitVzorek->isEnabled());
  EXPECT_TRUE(spravce.btUlozitFoto->isEnabled());

  UI.Answer({mrYes, mrYesToAll});
  // Has to be announced before the click, since the message comes up while the click is being
  // handled.
  TScriptedUserInterface::ExpectMessage(mtWarning, U("Data byla úspěšně přenesena"));
  spravce.btUlozitVzorekClick();
  ASSERT_EQ(w.PocetVzorku(), 1);
  EXPECT_EQ(w.edNabidkovaCena->Value, 2490000);
  EXPECT_EQ(w.WWWDBIDVzorek, AdresaPortaluC());
  // Storing one offer asks the server for a single file, the one for the offer's own portal.
  EXPECT_EQ(CestyServeru, QStringList{U("/valmira/portaly/portalc.txt")});
  // A found value picks an entry of the list, never a text of its own.
  EXPECT_GE(w.VzorekDum->cbVlastnictvi->findText(w.VzorekDum->cbVlastnictvi->currentText()), 0);
  EXPECT_EQ(Fotografie,
            (QStringList{U("https://foto.nabidky-c.cz/4455/1.jpg"), U("https://foto.nabidky-c.cz/4455/2.jpg")}));
  // An empty caption follows those of the two photos.
  EXPECT_EQ(Popisky(*w.PopisVzorku), (QStringList{U("obr. 1"), U("obr. 2"), QString()}));
  EXPECT_EQ(spravce.FUlozeneNabidky, QStringList{AdresaPortaluC()});
  EXPECT_TRUE(spravce.btUlozitVzorek->isEnabled()) << "the buttons come back";

  // The same offer again: asked, No by default, and nothing is added.
  UI.Shown.clear();
  // The answers are used in order: the first question gets Yes, and the one about the repeated
  // offer gets No.
  UI.Answer({mrYes, mrNo});
  spravce.btUlozitVzorekClick();
  EXPECT_EQ(w.PocetVzorku(), 1);
  ASSERT_EQ(UI.Shown.size(), 2);
  // The message may hold non-breaking spaces; they are made plain so that the comparison depends
  // on the wording alone.
  EXPECT_TRUE(
      QString(UI.Shown[1].Text).replace(QChar(0xA0), u' ').startsWith(U("Tato nabídka již byla v této relaci")));
  EXPECT_EQ(UI.Shown[1].DefaultButton, mbNo);
}

// The photo the page shows goes to the current sample, after those there.
TEST_F(OffersManager, ThePhotoShownOnThePageIsAddedToTheSample) {
  TOknoTrzniPorovnavaci &w = OtevriOkno();
  Stranky.Otevri({AdresaPortaluA(), U("Nabídka"), StrankaPortaluA()});
  TSpravceNabidek spravce;
  spravce.PropojURL(AdresaPortaluA());
  UI.Answer({mrYes});
  TScriptedUserInterface::ExpectMessage(mtWarning, U("Data byla úspěšně přenesena"));
  spravce.btUlozitVzorekClick();
  ASSERT_EQ(w.PocetVzorku(), 1);
  EXPECT_TRUE(Fotografie.isEmpty()) << "portal A gives its photos one by one";
  UI.Shown.clear();
  // Unlike an offer, a photo is not checked for repetition: two clicks store the same address
  // twice, with the captions "obr. 1" and "obr. 2".
  spravce.btUlozitFotoClick();
  spravce.btUlozitFotoClick();
  EXPECT_TRUE(UI.Shown.isEmpty()) << "a photo stored says nothing";
  EXPECT_EQ(Fotografie, QStringList(2, U("https://foto.anabidky-c.cz/1.jpg")));
  EXPECT_EQ(Popisky(*w.PopisVzorku), (QStringList{U("obr. 1"), U("obr. 2"), QString()}));
}

TEST_F(OffersManager, WithoutAMarketWindowTheOfferIsRefused) {
  Stranky.Otevri({AdresaPortaluC(), U("Detail nabídky"), StrankaPortaluC()});
  TSpravceNabidek spravce;
  spravce.PropojURL(AdresaPortaluC());
  // Both buttons have to refuse in the same way. The message is expected anew in each round, and a
  // refused offer must not be recorded as stored.
  for (bool foto : {false, true}) {
    UI.Answer({mrYes});
    TScriptedUserInterface::ExpectMessage(mtError, U("Není otevřen žádný formulář položky tržního ocenění"));
    foto ? spravce.btUlozitFotoClick() : spravce.btUlozitVzorekClick();
    EXPECT_TRUE(spravce.FUlozeneNabidky.isEmpty());
    EXPECT_TRUE(spravce.btUlozitVzorek->isEnabled());
  }
}

// Ctrl+N: no portal page asks for an address; one attaches at once; more
// offer their titles.
TEST_F(OffersManager, AttachingDependsOnTheOpenPortalPages) {
  TSpravceNabidek spravce;
  QString titulek;
  // The click below does not return until the dialog closes, so the timer is set first and runs in
  // the dialog's own event loop. It notes the caption and rejects the dialog, which leaves the
  // manager unattached.
  QTimer::singleShot(0, &spravce, [&] {
    auto *dialog = spravce.findChild<TVzorekURL *>();
    ASSERT_NE(dialog, nullptr);
    titulek = dialog->windowTitle();
    dialog->reject();
  });
  spravce.meVybratNabidkuClick();
  EXPECT_EQ(titulek, U("Nabídky realitních portálů"));
  EXPECT_TRUE(spravce.PripojenaAdresa().isEmpty());

  Stranky.Otevri({U("https://jinde.cz/"), U("Jinde"), U("<html></html>")});
  Stranky.Otevri({AdresaPortaluA(), U("Nabídka A"), StrankaPortaluA()});
  // Two pages are open but only one belongs to a portal, so no choice is offered.
  spravce.meVybratNabidkuClick();
  EXPECT_EQ(spravce.PripojenaAdresa(), AdresaPortaluA());

  Stranky.Otevri({AdresaPortaluB(), U("Nabídka B"), StrankaPortaluB()});
  spravce.meVybratNabidkuClick();
  EXPECT_TRUE(spravce.pmNabidky->isVisible());
  spravce.pmNabidky->close();
  QStringList polozky;
  // The text of an entry is the page's title and its tooltip the address; the page from jinde.cz
  // is left out.
  for (QAction *a : spravce.pmNabidky->actions())
    polozky << a->text() + U(" ") + a->toolTip();
  EXPECT_EQ(polozky, (QStringList{U("Nabídka A ") + AdresaPortaluA(), U("Nabídka B ") + AdresaPortaluB()}));
}

TEST_F(OffersManager, SlidingAwayLeavesAStripAndComesBack) {
  TSpravceNabidek spravce;
  spravce.ZobrazSpravce();
  spravce.move(50, 40);
  spravce.btZasunClick();
  // Twenty pixels stay on the screen: a window 300 wide would stand at x = -280.
  EXPECT_EQ(spravce.x(), 20 - spravce.width());
  spravce.btZasunClick();
  // Sliding back goes to the left edge, not to the former x of 50; the height of 40 is kept.
  EXPECT_EQ(spravce.x(), 0);
  EXPECT_EQ(spravce.y(), 40);
}

// The dialog of a source: its caption, its filter over the open pages, and
// the clipboard's address taken only when it is one of them.
TEST_F(OffersManager, TheAddressDialogListsThePagesOfItsSource) {
  // The sources are empty because the list is built from addresses and titles alone.
  Stranky.Otevri({AdresaPortaluA(), U("Nabídka A"), QString()});
  Stranky.Otevri({U("https://www.anabidky-c.cz/hledani"), U("Hledání A"), QString()});
  Stranky.Otevri({AdresaPortaluC(), U("Nabídka C"), QString()});
  // Portal A's search page is left out of portal A's list by the filter. Portal C's list must not
  // take in portal A, although "anabidky-c.cz" contains "nabidky-c.cz".
  const struct {
    TWWWServer zdroj;
    const char *titulek;
    QStringList seznam;
    bool panel; // the list's hint; the list shows with it but for the register
  } pripady[] = {
      {kZdrojPortalA, "Načtení dat z www.anabidky-c.cz", {U("Nabídka A")}, true},
      {kZdrojPortalC, "Načtení dat z www.nabidky-c.cz", {U("Nabídka C")}, true}, // not "anabidky-c.cz"
      {kZdrojPortalB, "Načtení dat z www.bnabidky-c.cz", {}, false},
      // No filter, but the list and its hint are hidden.
      {kZdrojRegistr,
       "Načtení dat z www.registr-nemovitosti.test",
       {U("Nabídka A"), U("Hledání A"), U("Nabídka C")},
       false},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.titulek);
    TVzorekURL dialog;
    QStringList seznam;
    bool panel = false;
    bool seznamVidet = false;
    // Runs while Zobrazit waits for the user. Visibility has to be read here, as a closed dialog
    // reports its controls as hidden.
    QTimer::singleShot(0, &dialog, [&] {
      seznamVidet = dialog.cbURL2->isVisible();
      for (int i = 0; i < dialog.cbURL2->count(); ++i)
        seznam << dialog.cbURL2->itemText(i);
      panel = dialog.ipInfoPanel->Visible();
      // The leading zeros show that the text is handed back as typed and not as a number.
      dialog.edURL->setText(U("00123"));
      dialog.btOK->click();
    });
    QString adresa;
    EXPECT_TRUE(dialog.Zobrazit(p.zdroj, adresa));
    EXPECT_EQ(dialog.windowTitle(), U(p.titulek));
    EXPECT_EQ(seznam, p.seznam);
    EXPECT_EQ(panel, p.panel);
    // For portal B the list stays visible though it is empty; only the hint goes away.
    EXPECT_EQ(seznamVidet, p.zdroj != kZdrojRegistr);
    EXPECT_EQ(adresa, U("00123"));
  }
  // No timer is set to close a dialog here, so for source 6 Zobrazit has to return false by
  // itself, without waiting for the user.
  EXPECT_FALSE([] {
    TVzorekURL dialog;
    QString adresa;
    return dialog.Zobrazit(6, adresa);
  }());

  const struct {
    QString schranka;
    const char *predano;
    QString vysledek;
  } schranky[] = {
      {AdresaPortaluA(), "", AdresaPortaluA()},
      {U("https://jinde.cz/"), "", QString()},
      {AdresaPortaluA(), "https://moje", U("https://moje")},
  };
  for (const auto &s : schranky) {
    // The clipboard is filled before the dialog is made, so the dialog finds it whenever it looks.
    QApplication::clipboard()->setText(s.schranka);
    TVzorekURL dialog;
    QString text;
    QTimer::singleShot(0, &dialog, [&] {
      text = dialog.edURL->text();
      dialog.btCancel->click();
    });
    QString adresa = U(s.predano);
    EXPECT_FALSE(dialog.Zobrazit(kZdrojPortalA, adresa));
    EXPECT_EQ(text, s.vysledek) << s.schranka.toStdString();
  }
}

// A page read by address comes over the data module's client once; it is
// then the user's current page, with the title of its document.
TEST_F(OffersManager, APageReadByAddressBecomesTheCurrentPage) {
  TTestServer server;
  server.Handler = [](const TTestServer::TRequest &) {
    return TTestServer::TReply{
        {Answer(200, "OK", U("<html><head><TITLE> Prodej <b>domu</b> </TITLE></head></html>").toUtf8())}};
  };
  // Nothing below names it, but the page is fetched through its client, so it has to exist before
  // the first read.
  TDM dm;
  const QString html = Stranky.NactiStranku(server.Url(U("/nabidka")), koUTF8);
  EXPECT_TRUE(html.contains(U("Prodej")));
  EXPECT_EQ(Stranky.NactiStranku(server.Url(U("/nabidka")), koUTF8), html);
  // The second read is answered from the page already kept, so the server sees one request and the
  // list holds one page.
  EXPECT_EQ(server.Requests.size(), 1);
  ASSERT_EQ(Stranky.OtevreneStranky().size(), 1);
  // The title is found whatever the case of its tag, loses inner tags and is trimmed: " Prodej
  // <b>domu</b> " becomes "Prodej domu".
  EXPECT_EQ(Stranky.OtevreneStranky().last().Titulek, U("Prodej domu"));
  EXPECT_EQ(Stranky.OtevreneStranky().last().URL, server.Url(U("/nabidka")));
}

} // namespace
