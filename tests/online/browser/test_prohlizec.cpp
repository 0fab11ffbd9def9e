/*
 * Drives the program's browser windows against a local HTTP server and checks what they read, show
 * and report. Each test registers its pages by path, then either reads them through the fixture's
 * DM, which picks or makes a window, or navigates a TProhlizec directly. The request counts show
 * whether a page came from an open window or was loaded again, and the class-wide list of windows
 * shows which are open. Loading is asynchronous, so a test that navigates by itself waits with
 * CekejNaStranku or WaitFor before it checks the result.
 */
#include "online/browser/fmProhlizec.h"
#include "online/browser/unProhlizecDM.h"
#include "storage/engine/unErrors.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QAction>
#include <QLineEdit>
#include <QMap>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

QString U(const char *Text) { return QString::fromUtf8(Text); }

// Pages served by path, with their content type; every request is counted.
class Stranky : public ::testing::Test {
protected:
  // The handler looks a page up when the request comes, so a test may register pages after SetUp.
  // An unregistered path gets a 404 but is counted too, since the count goes up before the lookup.
  void SetUp() override {
    Server.Handler = [this](const TTestServer::TRequest &Request) {
      const QByteArray cesta = Request.Path;
      ++Pozadavky[cesta];
      const auto stranka = Obsah.constFind(cesta);
      if (stranka == Obsah.constEnd())
        return TTestServer::TReply{{Answer(404, "Not Found", "<html><body>nic</body></html>",
                                           "Content-Type: text/html\r\nConnection: close\r\n")}};
      return TTestServer::TReply{
          {Answer(200, "OK", stranka->second, "Content-Type: " + stranka->first + "\r\nConnection: close\r\n")}};
    };
  }
  // Html is sent as UTF-8 whatever Typ says, so Typ must not name another charset. Registering a
  // path again replaces its page.
  void Podavej(const QByteArray &Cesta, const QString &Html, const QByteArray &Typ = "text/html; charset=utf-8") {
    Obsah.insert(Cesta, {Typ, Html.toUtf8()});
  }
  QString Adresa(const char *Cesta) const { return Server.Url(U(Cesta)); }
  // The list belongs to the class, not to the fixture, so the exact counts in the tests hold only
  // when no window is left over from an earlier test.
  static int PocetOken() { return int(TProhlizec::Okna().size()); }

  TScriptedUserInterface UI;
  TTestServer Server;
  QMap<QByteArray, std::pair<QByteArray, QByteArray>> Obsah;
  QMap<QByteArray, int> Pozadavky;
  // Declared last and so destroyed first, while the server and the scripted interface still exist.
  TProhlizecDM DM;
};

const char *kNabidka = "<html><head><title>Nabídka domu</title></head><body><p>Prodej domu v Jihlavě</p></body></html>";

// A page shown in a program window is read from it, whatever the case of
// the address; a new window is asked for, it is opened even so.
TEST_F(Stranky, APageShownInAWindowIsReadFromItAndANewWindowOnlyWhenAsked) {
  Podavej("/nabidka/Dum", U(kNabidka));
  QPointer<TProhlizec> prvni;
  QString titulek;
  // The call fills in prvni and titulek. Of the two flags, the first asks for the live document
  // instead of the source, the second for a new window.
  const QString text = DM.GetWebBrowserData(Adresa("/nabidka/Dum"), koUTF8, prvni, titulek, false, false);
  EXPECT_TRUE(text.contains(U("Prodej domu v Jihlavě")));
  ASSERT_TRUE(prvni);
  EXPECT_EQ(prvni.data(), DM.PomocnyProhlizec());
  EXPECT_EQ(titulek, U("Nabídka domu"));
  EXPECT_EQ(prvni->windowTitle(), U("Nabídka domu"));
  EXPECT_EQ(PocetOken(), 1);
  EXPECT_EQ(Pozadavky.value("/nabidka/Dum"), 1);

  QPointer<TProhlizec> okno;
  // The served paths are case-sensitive: a real load would ask for "/NABIDKA/DUM" and get the 404
  // body. Finding "Jihlavě" therefore proves that the text came from the open window.
  EXPECT_TRUE(DM.GetWebBrowserData(Adresa("/nabidka/Dum").toUpper(), koUTF8, okno, titulek, false, false)
                  .contains(U("Jihlavě")));
  EXPECT_EQ(okno, prvni);
  EXPECT_EQ(PocetOken(), 1);
  EXPECT_EQ(Pozadavky.value("/nabidka/Dum"), 1) << "read from the window, not loaded again";

  EXPECT_TRUE(DM.GetWebBrowserData(Adresa("/nabidka/Dum"), koUTF8, okno, titulek, false, true).contains(U("Jihlavě")));
  EXPECT_NE(okno, prvni);
  // The new window takes over as the auxiliary browser even though the previous one is still open.
  EXPECT_EQ(okno.data(), DM.PomocnyProhlizec());
  EXPECT_EQ(PocetOken(), 2);
  EXPECT_TRUE(prvni) << "the window read before stays open";
  EXPECT_EQ(Pozadavky.value("/nabidka/Dum"), 2);

  QStringList adresy, titulky;
  DM.GetWebBrowserURL(adresy);
  DM.GetWebBrowserCaption(titulky);
  // One entry is listed per window, so two windows on the same page give its address twice.
  EXPECT_EQ(adresy, QStringList(2, Adresa("/nabidka/Dum")));
  EXPECT_EQ(titulky, QStringList(2, U("Nabídka domu")));
}

// The auxiliary browser is a window the program made for it: a closed one
// is replaced, and a window the user left on a blank page is never taken.
TEST_F(Stranky, AClosedAuxiliaryBrowserIsReplacedAndABlankWindowIsNeverTaken) {
  Podavej("/a", U("<html><head><title>A</title></head><body>stránka A</body></html>"));
  Podavej("/b", U("<html><head><title>B</title></head><body>stránka B</body></html>"));
  auto *uzivatele = new TProhlizec;
  uzivatele->Navigate(U("about:blank"));
  // Without this wait the address could be checked before the blank page has loaded.
  TProhlizecDM::CekejNaStranku(uzivatele);
  ASSERT_EQ(uzivatele->LocationURL(), U("about:blank"));

  EXPECT_TRUE(DM.GetWww(Adresa("/a"), koUTF8, false).contains(U("stránka A")));
  QPointer<TProhlizec> pomocny = DM.PomocnyProhlizec();
  ASSERT_TRUE(pomocny);
  EXPECT_NE(pomocny.data(), uzivatele);
  EXPECT_EQ(uzivatele->LocationURL(), U("about:blank"));

  pomocny->close();
  EXPECT_TRUE(DM.GetWww(Adresa("/b"), koUTF8, false).contains(U("stránka B")));
  ASSERT_NE(DM.PomocnyProhlizec(), nullptr);
  // pomocny becomes null once the closed window is deleted; the assertion above keeps this
  // comparison meaningful in that case too.
  EXPECT_NE(DM.PomocnyProhlizec(), pomocny.data());
  EXPECT_EQ(DM.PomocnyProhlizec()->LocationURL(), Adresa("/b"));
  EXPECT_EQ(uzivatele->LocationURL(), U("about:blank"));
  // The user's window and the replacement; the closed one has left the list.
  EXPECT_EQ(PocetOken(), 2);
}

// The source as the browser holds it, or the document as it is now: the
// title each gives, a document without an "html" element, and the code
// page that alters what it cannot hold.
TEST_F(Stranky, TheReadingModesGiveTheirOwnTextAndTitle) {
  Podavej("/bez-titulku", U("<html><body><p>cena 100 € ☃</p></body></html>"));
  Podavej("/obrazek.svg",
          U("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><title>Kresba</title>"
            "<rect width=\"5\" height=\"5\"/></svg>"),
          "image/svg+xml");
  Podavej("/skript", U("<html><head><title>Skript</title></head><body><p id=\"p\">z webu</p>"
                       "<script>document.getElementById('p').textContent = 'ze skriptu';</script></body></html>"));
  // Windows-1250 has a code for the euro sign but none for the snowman, so "cena 100 € ☃" reads
  // back as "cena 100 € ?". The live document differs from the source as well: the parser adds the
  // empty head, and the script has already changed "z webu" to "ze skriptu". The SVG gives an
  // empty text but still its title.
  const struct {
    const char *cesta;
    TKodovani kodovani;
    bool dom;
    const char *obsahuje; // empty: the text is empty
    const char *neobsahuje;
    const char *titulek; // nullptr: the window's title is the address
  } pripady[] = {
      {"/bez-titulku", koUTF8, false, "cena 100 € ☃", "", nullptr},
      {"/bez-titulku", koUTF8, true, "<html><head></head><body><p>cena 100 € ☃</p></body></html>", "", ""},
      {"/bez-titulku", koWin1250, true, "cena 100 € ?", "☃", ""},
      {"/bez-titulku", koWin1250, false, "cena 100 € ?", "☃", nullptr},
      {"/obrazek.svg", koUTF8, true, "", "", "Kresba"},
      {"/skript", koUTF8, true, "ze skriptu", "", "Skript"},
      {"/skript", koUnicode, false, "<title>Skript</title>", "", "Skript"},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(std::string(p.cesta) + (p.dom ? " DOM" : " source"));
    QPointer<TProhlizec> okno;
    QString titulek;
    const QString text = DM.GetWebBrowserData(Adresa(p.cesta), p.kodovani, okno, titulek, p.dom, false);
    if (*p.obsahuje) {
      EXPECT_TRUE(text.contains(U(p.obsahuje))) << text.toStdString();
    } else {
      EXPECT_EQ(text, QString());
    }
    // An empty entry means no check: every string contains the empty one, so the test would fail.
    if (*p.neobsahuje) {
      EXPECT_FALSE(text.contains(U(p.neobsahuje)));
    }
    ASSERT_TRUE(okno);
    if (p.titulek) {
      EXPECT_EQ(titulek, U(p.titulek));
    } else {
      // The window's title, not the document's empty one: the address.
      EXPECT_NE(titulek, QString());
      // The window may show only a part of the address, so containment is checked; the line above
      // rules out an empty title, which would pass here unnoticed.
      EXPECT_TRUE(Adresa(p.cesta).contains(titulek)) << titulek.toStdString();
    }
  }
  EXPECT_EQ(PocetOken(), 1) << "one auxiliary browser for every page";
}

TEST_F(Stranky, APageThatCannotBeReadRaisesTheMessage) {
  Podavej("/a", U("<html><body>a</body></html>"));
  // This first read creates the auxiliary window, so that there is one to close during the second.
  DM.GetWww(Adresa("/a"), koUTF8, false);
  QPointer<TProhlizec> okno = DM.PomocnyProhlizec();
  // The window is closed while the page loads.
  Server.Silent = true;
  // The timer has to be set before GetWww, which does not return while it waits for the silent
  // server. The window is the timer's context object, so the lambda is dropped if the window is
  // deleted first.
  QTimer::singleShot(200, okno, [okno] { okno->close(); });
  try {
    DM.GetWww(Adresa("/ticho"), koUTF8, false);
    FAIL() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), U("Požadovanou www stránku nelze načíst, zkuste akci zopakovat později..."));
  }
}

// The auxiliary browser lives while someone reads through it.
TEST_F(Stranky, TheAuxiliaryBrowserClosesWhenTheLastReaderEnds) {
  Podavej("/a", U("<html><body>a</body></html>"));
  auto *uzivatele = new TProhlizec;
  DM.ZacatekCteniZProhlizece();
  DM.ZacatekCteniZProhlizece();
  DM.GetWww(Adresa("/a"), koUTF8, false);
  QPointer<TProhlizec> pomocny = DM.PomocnyProhlizec();
  ASSERT_TRUE(pomocny);
  // Two readers began, so the first end leaves one and the window stays open; the second brings
  // the count to zero and closes it.
  DM.KonecCteniZProhlizece();
  EXPECT_FALSE(pomocny->Zavreno());
  DM.KonecCteniZProhlizece();
  EXPECT_EQ(DM.Pocitadlo(), 0);
  EXPECT_EQ(DM.PomocnyProhlizec(), nullptr);
  // A closed window may be deleted at once or later, and either state is accepted.
  EXPECT_TRUE(!pomocny || pomocny->Zavreno());
  EXPECT_EQ(TProhlizec::Okna(), QList<TProhlizec *>{uzivatele}) << "only the auxiliary browser closes";
  DM.KonecCteniZProhlizece(); // without an auxiliary browser: nothing
  // The counter has no floor at zero: an end without a beginning takes it to -1.
  EXPECT_EQ(DM.Pocitadlo(), -1);
}

// What the user types into the address line opens; back and forward go
// through the pages seen.
TEST_F(Stranky, TheAddressLineOpensWhatIsTypedAndBackReturns) {
  Podavej("/a", U("<html><head><title>Stránka A</title></head><body>a</body></html>"));
  Podavej("/b", U("<html><head><title>Stránka B</title></head><body>b</body></html>"));
  auto *okno = new TProhlizec;
  okno->show();
  EXPECT_EQ(okno->windowTitle(), U("Prohlížeč"));
  // Emitting returnPressed stands for the Enter key. The wait makes each step start from a loaded
  // page, so that the history holds /a and then /b.
  const auto jdi = [&](const QString &Adresa) {
    okno->edAdresa->setText(Adresa);
    Q_EMIT okno->edAdresa->returnPressed();
    TProhlizecDM::CekejNaStranku(okno);
  };
  jdi(Adresa("/a"));
  EXPECT_EQ(okno->LocationURL(), Adresa("/a"));
  EXPECT_FALSE(okno->meZpet->isEnabled());
  jdi(Adresa("/b"));
  EXPECT_EQ(okno->windowTitle(), U("Stránka B"));
  ASSERT_TRUE(okno->meZpet->isEnabled());
  EXPECT_FALSE(okno->meZastavit->isEnabled()) << "nothing loads";
  okno->meZpet->trigger();
  // Going back loads asynchronously, so both the title and the end of loading are awaited before
  // the address line is read.
  EXPECT_TRUE(WaitFor([&] { return okno->windowTitle() == U("Stránka A") && !okno->Busy(); }, 10000));
  EXPECT_EQ(okno->edAdresa->text(), Adresa("/a"));
  EXPECT_TRUE(okno->meVpred->isEnabled());
}

// The sink follows one window: its title, its navigation, its closing; a
// new attachment leaves the old window.
TEST_F(Stranky, TheEventSinkFollowsOneWindowUntilItCloses) {
  Podavej("/a", U("<html><head><title>Okno A</title></head><body>a</body></html>"));
  Podavej("/b", U("<html><head><title>Okno B</title></head><body>b</body></html>"));
  auto *a = new TProhlizec;
  auto *b = new TProhlizec;
  TIEEvents sink;
  QStringList udalosti;
  QObject::connect(&sink, &TIEEvents::TitleChange, [&](TIEEvents *Sender, const QString &Text) {
    EXPECT_EQ(Sender, &sink);
    udalosti << U("titulek ") + Text;
  });
  QObject::connect(&sink, &TIEEvents::DocumentComplete, [&](TIEEvents *, TWebBrowser2 *Okno, const QString &URL) {
    // The mark "a" or "?" records which window the event named, so an event carrying the wrong
    // window would not match the expected text.
    udalosti << U("hotovo ") + (Okno == a ? U("a ") : U("? ")) + URL;
  });
  // Connected() is recorded at the moment of the signal. The plain "konec" expected below means
  // that the sink has already let go of the window when OnQuit is emitted.
  QObject::connect(&sink, &TIEEvents::OnQuit,
                   [&](TIEEvents *Sender) { udalosti << (Sender->Connected() ? U("konec, připojen") : U("konec")); });
  sink.ConnectTo(b);
  // The second ConnectTo replaces the first without a separate disconnect, so nothing b does from
  // here on may reach the sink.
  sink.ConnectTo(a);
  EXPECT_EQ(sink.WebObj(), a);
  b->Navigate(Adresa("/b"));
  a->Navigate(Adresa("/a"));
  TProhlizecDM::CekejNaStranku(a);
  TProhlizecDM::CekejNaStranku(b);
  EXPECT_TRUE(udalosti.contains(U("titulek Okno A")));
  EXPECT_TRUE(udalosti.contains(U("hotovo a ") + Adresa("/a")));
  EXPECT_FALSE(udalosti.join(U("|")).contains(U("Okno B"))) << udalosti.join(U("|")).toStdString();

  udalosti.clear();
  b->close();
  EXPECT_TRUE(udalosti.isEmpty());
  a->close();
  // The list was cleared and nothing waits after close(), so the signal has to come during the
  // call, and exactly once.
  EXPECT_EQ(udalosti, QStringList{U("konec")});
  EXPECT_FALSE(sink.Connected());
  EXPECT_EQ(sink.WebObj(), nullptr);
}

} // namespace
