// Files of the maker's server: downloads trusted only by size and SHA-256,
// written into the downloads folder; the municipality pages of the redirect
// files. The replies are faked: no network is used.

#include "online/unDataModuleOnline.h"
#include "online/unDialog2.h"
#include "online/unSouboryServeru.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/UrlCatcher.h"
#include "ui/controls/uRichEditEx.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>

#include <optional>

#include <gtest/gtest.h>

namespace {

// The two bases given to TSouboryServeru. The first is asked first and the second is the fallback.
// They have different path prefixes, and the backslashes of the file name become slashes, as the
// two full addresses below show.
const QString kServer = QStringLiteral("https://server.test");
const QString kProdukt = QStringLiteral("https://produkt.test");
const QString kSoubor = QStringLiteral("\\vyhlasky\\2013-419.pdf");
const QString kZakladni = QStringLiteral("https://server.test/valmira/download/v7/vyhlasky/2013-419.pdf");
const QString kZalozni = QStringLiteral("https://produkt.test/download/v7/vyhlasky/2013-419.pdf");

// The checksum is handed over as lowercase hexadecimal text, not as the 32 raw bytes.
QByteArray Sha(const QByteArray &Data) { return QCryptographicHash::hash(Data, QCryptographicHash::Sha256).toHex(); }

// A file that cannot be opened gives the same empty result as an empty file. Tests that must know
// whether it exists ask QFile::exists instead.
QByteArray Obsah(const QString &Cesta) {
  QFile f(Cesta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the folders on the way as well. A failed ASSERT leaves only this helper, not the test
// that called it.
void Zapis(const QString &Cesta, const QByteArray &Data) {
  QDir().mkpath(Cesta.left(Cesta.lastIndexOf(QLatin1Char('/'))));
  QFile f(Cesta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(Data);
}

// Connects a TSouboryServeru to a map of prepared answers. An address that is not in the map
// raises a 404, and the requests and waits are recorded for the checks. Files are really written,
// into the program folder and the downloads folder, so both places are cleared before and after
// each test.
class SouboryServeru : public ::testing::Test {
protected:
  void SetUp() override {
    // Files left by a run that was broken off would count as already present, so the folders are
    // cleared at the start too.
    Cistka();
    Server.Stahni = [this](const QString &Url) {
      // Recorded before the answer is looked up, so failed requests are counted as well.
      Pozadavky << Url;
      if (!Odpovedi.contains(Url))
        throw EHttpProtocolError(404, QStringLiteral("Not Found"), QString());
      return Odpovedi[Url];
    };
    // Notes the length of the wait without waiting.
    Server.Pockej = [this](int Ms) { Pauzy << Ms; };
  }
  void TearDown() override { Cistka(); }
  void Cistka() {
    QDir(ProgramFolder() + QStringLiteral("vyhlasky")).removeRecursively();
    QDir(SlozkaStazenychSouboru()).removeRecursively();
  }
  QString Stazeny() const { return SlozkaStazenychSouboru() + QStringLiteral("vyhlasky/2013-419.pdf"); }
  QString Programovy() const { return ProgramFolder() + QStringLiteral("vyhlasky/2013-419.pdf"); }

  TScriptedUserInterface ui;
  TSouboryServeru Server{kServer, kProdukt};
  QMap<QString, QByteArray> Odpovedi;
  QStringList Pozadavky;
  QList<int> Pauzy;
  const QByteArray Data = QByteArray("%PDF-1.4 vyhláška 419/2013");
};

TEST_F(SouboryServeru, APresentFileOfItsSizeIsNotFetched) {
  Zapis(Programovy(), Data);
  // With a file of the right size in the program folder the call succeeds at once: no question is
  // asked and nothing is requested.
  EXPECT_TRUE(Server.PokudNeniNactiZWww(kSoubor, Data.size(), Sha(Data)));
  EXPECT_TRUE(ui.Shown.isEmpty());
  EXPECT_TRUE(Pozadavky.isEmpty());
  EXPECT_EQ(SkutecneUmisteni(kSoubor, Data.size()), Programovy());
}

// A program file of another size is never overwritten: the download goes
// into the downloads folder, which is where the document then opens.
TEST_F(SouboryServeru, AFileOfAnotherSizeIsDownloadedBesideTheProgramNotOverIt) {
  // 11 bytes against the 28 of Data in UTF-8, so the size alone tells that this is a different
  // file.
  const QByteArray stary("stary obsah");
  Zapis(Programovy(), stary);
  Odpovedi[kZakladni] = Data;
  ui.Answer({mrYes});
  EXPECT_TRUE(Server.PokudNeniNactiZWww(kSoubor, Data.size(), Sha(Data)));
  ASSERT_EQ(ui.Shown.size(), 1);
  EXPECT_EQ(ui.Shown[0].Text.trimmed(),
            ApplyCzechNoBreakSpaces(QStringLiteral("Soubor dosud není instalován. Chcete se jej pokusit stáhnout z "
                                                   "internetu ?")));
  EXPECT_EQ(Pozadavky, QStringList{kZakladni});
  EXPECT_EQ(Obsah(Programovy()), stary);
  EXPECT_EQ(Obsah(Stazeny()), Data);
  EXPECT_EQ(SkutecneUmisteni(kSoubor, Data.size()), Stazeny());

  // Present now: no second download.
  Pozadavky.clear();
  // No answer is scripted for this call, as the copy in the downloads folder now has the right
  // size and no question is due.
  EXPECT_TRUE(Server.PokudNeniNactiZWww(kSoubor, Data.size(), Sha(Data)));
  EXPECT_TRUE(Pozadavky.isEmpty());
}

TEST_F(SouboryServeru, DecliningTheDownloadChangesNothing) {
  ui.Answer({mrNo});
  EXPECT_FALSE(Server.PokudNeniNactiZWww(kSoubor, Data.size(), Sha(Data)));
  EXPECT_TRUE(Pozadavky.isEmpty());
  EXPECT_FALSE(QFile::exists(Stazeny()));
}

// What the bases answer and what becomes of it.
TEST_F(SouboryServeru, OnlyAnAnswerOfTheRightSizeAndChecksumIsKept) {
  const QString neuplny = QStringLiteral("Soubor nebyl stažen kompletní, opakujte akci později...");
  // Has the length of Data but a different number inside, so the size check passes and only the
  // checksum can tell them apart.
  const QByteArray jiny = QByteArray(Data).replace("419", "420");
  // The fallback is asked only when the first base fails or sends nothing. An answer with a wrong
  // size or checksum ends the attempt after one request, even in the last row, where the fallback
  // would have had the right file.
  const struct {
    const char *Nazev;
    std::optional<QByteArray> Zakladni, Zalozni; // nullopt: an error status
    QString Chyba;                               // empty: kept
    int Pozadavku;
  } pripady[] = {
      {"primary", Data, std::nullopt, {}, 1},
      {"primary fails, fallback", std::nullopt, Data, {}, 2},
      {"primary empty, fallback", QByteArray(), Data, {}, 2},
      {"both fail", std::nullopt, std::nullopt, neuplny, 2},
      {"one byte short", Data.left(Data.size() - 1), std::nullopt, neuplny, 1},
      {"one byte more", Data + "x", std::nullopt, neuplny, 1},
      {"same size, other bytes", jiny, Data, QStringLiteral("kontrolní součet"), 1},
  };
  for (const auto &c : pripady) {
    SCOPED_TRACE(c.Nazev);
    // A file kept by the previous case would count as present, and the next case would then make
    // no request.
    Cistka();
    Odpovedi.clear();
    Pozadavky.clear();
    if (c.Zakladni)
      Odpovedi[kZakladni] = *c.Zakladni;
    if (c.Zalozni)
      Odpovedi[kZalozni] = *c.Zalozni;
    ui.Answer({mrYes});
    if (c.Chyba.isEmpty()) {
      EXPECT_TRUE(Server.PokudNeniNactiZWww(kSoubor, Data.size(), Sha(Data)));
      EXPECT_EQ(Obsah(Stazeny()), Data);
    } else {
      try {
        Server.PokudNeniNactiZWww(kSoubor, Data.size(), Sha(Data));
        ADD_FAILURE() << "no error";
      } catch (const Exception &e) {
        // Only part of the message is compared, so the checksum case needs just the words that
        // identify it.
        EXPECT_TRUE(e.Message().contains(c.Chyba)) << e.Message().toStdString();
      }
      EXPECT_FALSE(QFile::exists(Stazeny()));
    }
    EXPECT_EQ(Pozadavky.size(), c.Pozadavku);
  }
}

// Nothing is fetched that could not be trusted: no checksum known, a base
// that is not https, a name that leaves its folder.
TEST_F(SouboryServeru, UntrustableDownloadsAreRefusedBeforeAnyRequest) {
  // A correct answer is ready and the user agrees, so a refusal can only come from the checks made
  // before the download.
  Odpovedi[kZakladni] = Data;
  ui.Answer({mrYes});
  EXPECT_THROW(Server.PokudNeniNactiZWww(kSoubor, Data.size(), QByteArray()), Exception);

  TSouboryServeru http(QStringLiteral("http://server.test"), QStringLiteral("http://produkt.test"));
  // The second object shares the recording callback, so a request made through it would appear in
  // the same list, which is checked once at the end.
  http.Stahni = Server.Stahni;
  ui.Answer({mrYes});
  EXPECT_THROW(http.PokudNeniNactiZWww(kSoubor, Data.size(), Sha(Data)), Exception);

  // Two names climb out of the folder, one of them towards the settings file, one carries a drive
  // letter, and the last has no file name at all.
  for (const char *jmeno : {"\\..\\..\\x.pdf", "\\vyhlasky\\..\\..\\VALMIRA.INI", "C:\\x.pdf", "\\"}) {
    SCOPED_TRACE(jmeno);
    ui.Answer({mrYes});
    EXPECT_THROW(Server.PokudNeniNactiZWww(QString::fromLatin1(jmeno), Data.size(), Sha(Data)), Exception);
  }
  EXPECT_TRUE(Pozadavky.isEmpty());
  EXPECT_FALSE(QFile::exists(Stazeny()));
}

TEST_F(SouboryServeru, AStoppedDownloadWritesNothingAndSkipsTheFallback) {
  TDialog2 dialog;
  // The fallback would succeed, so the missing second request shows that it was deliberately left
  // out.
  Odpovedi[kZalozni] = Data;
  Server.Stahni = [&](const QString &Url) -> QByteArray {
    Pozadavky << Url;
    // Imitates a user's stop: Cancel is already set when the error arrives. This is how a stop can
    // be told from a failed base, and the call then returns false instead of raising or trying the
    // fallback.
    dialog.Cancel = true;
    throw EHttpError(QStringLiteral("Stahování bylo přerušeno !"));
  };
  ui.Answer({mrYes});
  EXPECT_FALSE(Server.PokudNeniNactiZWww(kSoubor, Data.size(), Sha(Data)));
  EXPECT_EQ(Pozadavky, QStringList{kZakladni});
  EXPECT_FALSE(QFile::exists(Stazeny()));
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Stahování dat ..."));
}

TEST_F(SouboryServeru, ThePagesOfAMunicipalityHaveItsCodeAtEveryPlace) {
  const QString portaly = QStringLiteral("https://server.test/valmira/portaly/");
  // The first file has no placeholder and an additional NAZEV line, which must not disturb the
  // reading of URL. The third file below has spaces around the equals sign and a bare line feed.
  Odpovedi[portaly + QStringLiteral("odkaz1.txt")] = "NAZEV=verejna\r\nURL=https://verejna.test/obce\r\n";
  Odpovedi[portaly + QStringLiteral("odkaz2.txt")] = "URL=https://portal.test/obec/<%kodobce%>?k=<%kodobce%>\r\n";
  Odpovedi[portaly + QStringLiteral("odkaz3.txt")] = "URL = https://ris.test/<%kodobce%>/<%kodobce%>/x\n";
  TUrlCatcher shell({QStringLiteral("http"), QStringLiteral("https")});
  // The program's real link opener is used, and the catcher records the addresses in place of a
  // browser.
  Server.OtevriStranku = &OpenLinkInBrowser;
  // The code is the part before the dash, 582786, and it replaces each placeholder, including the
  // second one within the same address.
  Server.OtevriPortaly(QStringLiteral("582786 - Brno"));
  ASSERT_EQ(shell.Opened.size(), 3);
  EXPECT_EQ(shell.Opened[0].toString(), QStringLiteral("https://verejna.test/obce"))
      << "the first page opens unchanged";
  EXPECT_EQ(shell.Opened[1].toString(), QStringLiteral("https://portal.test/obec/582786?k=582786"));
  EXPECT_EQ(shell.Opened[2].toString(), QStringLiteral("https://ris.test/582786/582786/x"));
  // Two waits for three pages: there is a pause between pages but none after the last.
  EXPECT_EQ(Pauzy, (QList<int>{1000, 1000}));
}

TEST_F(SouboryServeru, WithoutAMunicipalityOnlyTheFirstPageOpens) {
  const QString portaly = QStringLiteral("https://server.test/valmira/portaly/");
  Odpovedi[portaly + QStringLiteral("odkaz1.txt")] = "URL=https://verejna.test/\r\n";
  QStringList otevrene;
  // Records the address and reports success, so the run goes on to the point where the
  // municipality is needed.
  Server.OtevriStranku = [&](const QString &Url) {
    otevrene << Url;
    return true;
  };
  try {
    Server.OtevriPortaly(QStringLiteral("..."));
    ADD_FAILURE() << "no error";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Není zvoleno žádné město (obec) !"));
  }
  // The error comes only after the first page has opened, because that page does not depend on a
  // municipality.
  EXPECT_EQ(otevrene, QStringList{QStringLiteral("https://verejna.test/")});
}

// A redirect address opens only as a web page through the one link opener.
TEST_F(SouboryServeru, ARedirectWithoutAWebAddressIsRefused) {
  const QString odkaz1 = QStringLiteral("https://server.test/valmira/portaly/odkaz1.txt");
  // An empty value, a file without the URL key, and two addresses with schemes other than http and
  // https. They must all end in the same message.
  for (const QByteArray &obsah : {QByteArray("URL=\r\n"), QByteArray("NAZEV=x\r\n"),
                                  QByteArray("URL=file:///etc/passwd"), QByteArray("URL=javascript:alert(1)")}) {
    SCOPED_TRACE(obsah.toStdString());
    Odpovedi[odkaz1] = obsah;
    // The catcher also listens for file and javascript, so an address of that kind that got
    // through would be recorded and fail the check below.
    TUrlCatcher shell(
        {QStringLiteral("file"), QStringLiteral("javascript"), QStringLiteral("http"), QStringLiteral("https")});
    Server.OtevriStranku = &OpenLinkInBrowser;
    try {
      Server.OtevriPortaly(QStringLiteral("582786 - Brno"));
      ADD_FAILURE() << "no error";
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Neplatná adresa stránky !"));
    }
    EXPECT_TRUE(shell.Opened.isEmpty());
  }
}

} // namespace
