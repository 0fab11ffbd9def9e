// The developers' bulk checks of report texts and prices over saved documents.

#include "app/uHlavniNabidky.h"
#include "app/uHromadnaKontrola.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uProjekt.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/app/ReportDocument.h"
#include "tests/support/SouborTestu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

namespace {

// Runs the bulk checks on documents saved in a temporary folder and judges them by the files and
// errors they leave behind. Dokument makes the inputs through the window's own save and close
// commands, Soubory lists what is in the folder afterwards, and the tests compare that list and
// the bytes of the files. The text check is run repeatedly over one folder, since its outcome
// depends on the references left by the run before.
class HromadnaKontrola : public TReportDocumentTest {
protected:
  QString Cesta(const QString &Nazev) const { return Slozka.filePath(Nazev); }

  // Saves a document of Polozky general items under Nazev and closes it.
  void Dokument(const QString &Nazev, int Polozky) {
    window.reset();
    Open(Polozky);
    // Answers the file question of the save command with a fixed path, so no dialog is needed. The
    // name is captured by value because the handler stays in the window after this method returns.
    window->VyberSoubor = [this, Nazev](const THlavniOkno::TDotazNaSoubor &) { return Cesta(Nazev); };
    window->meUlozitJakoClick();
    // A failed ASSERT here leaves only this helper; the calling test still goes on.
    ASSERT_TRUE(QFile::exists(Cesta(Nazev)));
    window->meZavritClick();
    ASSERT_FALSE(DocumentOpen);
  }

  // Without the hold of the document left open.
  QStringList Soubory() const {
    // Sorted by name, so the tests can compare whole lists.
    QStringList soubory = QDir(Slozka.path()).entryList(QDir::Files, QDir::Name);
    soubory.removeIf([](const QString &s) { return s.endsWith(QStringLiteral(".lock")); });
    return soubory;
  }

  QTemporaryDir Slozka;
};

TEST_F(HromadnaKontrola, TheTextCheckRecordsAFailedDocumentAndGoesOn) {
  Dokument(QStringLiteral("a.vad"), 2);
  Dokument(QStringLiteral("b.vad"), 3);
  Zapis(Cesta(QStringLiteral("poskozeny.vad")), "tohle není posudek");
  // The damaged document stands in the middle, so that b.txt can only appear if the run went on
  // after the failure.
  const QStringList dokumenty{Cesta(QStringLiteral("a.vad")), Cesta(QStringLiteral("poskozeny.vad")),
                              Cesta(QStringLiteral("b.vad"))};

  // First run: the references, and the failure beside its document.
  QList<TChybaKontroly> chyby = HromadnyTestTextu(*window, dokumenty);
  ASSERT_EQ(chyby.size(), 1);
  EXPECT_EQ(chyby[0].Soubor, dokumenty[1]);
  EXPECT_EQ(chyby[0].Zprava, QStringLiteral("Soubor je poškozen, nebo se jedná o soubor neznámého typu !"));
  // A good document gets a .txt reference, a failed one a .txt.chyba with the message and no .txt.
  EXPECT_EQ(Soubory(), QStringList({"a.txt", "a.vad", "b.txt", "b.vad", "poskozeny.txt.chyba", "poskozeny.vad"}));
  // The output is in Windows-1250, one byte a letter: 9A is š, E1 is á and E9 is é.
  EXPECT_EQ(Obsah(Cesta(QStringLiteral("poskozeny.txt.chyba"))),
            "Soubor je po\x9Akozen, nebo se jedn\xE1 o soubor nezn\xE1m\xE9ho typu !");
  const QByteArray a = Obsah(Cesta(QStringLiteral("a.txt")));
  // The document was saved with two items, so item 2 must be in its text and item 3 must not.
  EXPECT_TRUE(a.contains("Polo\x9Eka \xE8. 2"));
  EXPECT_FALSE(a.contains("Polo\x9Eka \xE8. 3"));
  EXPECT_TRUE(Obsah(Cesta(QStringLiteral("b.txt"))).contains("Polo\x9Eka \xE8. 3"));
  EXPECT_EQ(window->OknoPosudku(), nullptr) << "the report window is closed after each document";

  // Second run, nothing changed: the new texts beside, no difference.
  Zapis(Cesta(QStringLiteral("poskozeny.vad")), "stale to neni posudek");
  chyby = HromadnyTestTextu(*window, dokumenty);
  EXPECT_EQ(chyby.size(), 1);
  EXPECT_EQ(Soubory(), QStringList({"a.txt", "a.txt2", "a.vad", "b.txt", "b.txt2", "b.vad", "poskozeny.txt.chyba",
                                    "poskozeny.vad"}));
  EXPECT_EQ(Obsah(Cesta(QStringLiteral("a.txt2"))), a);

  // A reference that differs from the text of this run: a ".dif".
  Zapis(Cesta(QStringLiteral("b.txt")), "starý text");
  // The failure is now a missing file instead of a damaged one, and it still counts as one error
  // without stopping b.vad.
  QFile::remove(Cesta(QStringLiteral("poskozeny.vad")));
  chyby = HromadnyTestTextu(*window, dokumenty);
  ASSERT_EQ(chyby.size(), 1);
  EXPECT_TRUE(QFile::exists(Cesta(QStringLiteral("b.txt2.dif"))));
  // A run leaves either .txt2 or .txt2.dif beside a reference, so the .txt2 of the second run has
  // to be gone.
  EXPECT_FALSE(QFile::exists(Cesta(QStringLiteral("b.txt2"))));
  EXPECT_TRUE(QFile::exists(Cesta(QStringLiteral("a.txt2"))));
  EXPECT_FALSE(QFile::exists(Cesta(QStringLiteral("a.txt2.dif"))));
}

TEST_F(HromadnaKontrola, ThePriceListHasALineForEveryDocumentAlsoForOneThatFailed) {
  Dokument(QStringLiteral("a.vad"), 2);
  Dokument(QStringLiteral("c.vad"), 3);
  Zapis(Cesta(QStringLiteral("b.vad")), "tohle není posudek");
  Zapis(Cesta(QStringLiteral("stary.zp2")), "ZP2");
  const QList<TChybaKontroly> chyby = HromadnyTestCen(*window, Slozka.path());
  ASSERT_EQ(chyby.size(), 2);
  const QString seznam = QString::fromLatin1(Obsah(Cesta(QStringLiteral("oceneni.13.7.txt"))));
  // Four documents give four lines, each ended by CR LF, so the split yields a fifth, empty part.
  const QStringList radky = seznam.split(QStringLiteral("\r\n"));
  ASSERT_EQ(radky.size(), 5) << seznam.toStdString();
  const auto radek = [this](const char *Soubor, const QString &Konec) {
    return QDir::toNativeSeparators(Cesta(QString::fromLatin1(Soubor))) + QStringLiteral(": ") + Konec;
  };
  // Lines come in the order of file names. The document with three items costs 10003 more than the
  // one with two: 30006 - 20003.
  EXPECT_EQ(radky[0], radek("a.vad", QStringLiteral("20003")));
  // The expected text stops before the š, because its byte 9A does not become that letter when
  // read as Latin-1.
  EXPECT_TRUE(radky[1].startsWith(radek("b.vad", QStringLiteral("chyba: Soubor je po")))) << radky[1].toStdString();
  EXPECT_EQ(radky[2], radek("c.vad", QStringLiteral("30006")));
  EXPECT_TRUE(radky[3].startsWith(radek("stary.zp2", QStringLiteral("chyba: ")))) << radky[3].toStdString();
  EXPECT_TRUE(radky[4].isEmpty());
}

TEST_F(HromadnaKontrola, AReferenceIsWrittenOnceAndAnEqualTextLeavesNoDifference) {
  const QString reference = Cesta(QStringLiteral("r.txt"));
  PorovnejAUloz(QStringLiteral("Řádek 1\nŘádek 2"), reference);
  // The line feed is written as CR LF. The literal is split after E1 because the d and e that
  // follow are hex digits and would be taken into the escape.
  EXPECT_EQ(Obsah(reference), "\xD8\xE1"
                              "dek 1\r\n\xD8\xE1"
                              "dek 2");
  EXPECT_EQ(Soubory(), QStringList{"r.txt"});
  PorovnejAUloz(QStringLiteral("Řádek 1\nŘádek 3"), reference);
  // The differing text goes to a file of its own and the reference stays as it was, which the
  // third call relies on to find its text equal.
  EXPECT_EQ(Soubory(), QStringList({"r.txt", "r.txt2.dif"}));
  // An equal text later: the earlier difference does not stay to mislead.
  PorovnejAUloz(QStringLiteral("Řádek 1\nŘádek 2"), reference);
  EXPECT_EQ(Soubory(), QStringList({"r.txt", "r.txt2"}));
}

TEST_F(HromadnaKontrola, TheCommandsShowOnlyInDebugMode) {
  for (const bool ladeni : {false, true}) {
    SCOPED_TRACE(ladeni);
    window.reset();
    Open(1);
    // The mode has to be set before the commands are added, and the window is opened anew for each
    // mode so that no commands carry over.
    window->DebugMode = ladeni;
    PridejVyvojovePrikazy(*window);
    QStringList nazvy;
    // Only actions with this name prefix are collected, so other entries of the help menu do not
    // matter; name and caption are checked together, in menu order.
    for (const QAction *a : window->Nabidky().meNapoveda->actions())
      if (a->objectName().startsWith(QStringLiteral("meHromadnaKontrola")))
        nazvy << a->objectName() + QLatin1Char('=') + a->text();
    EXPECT_EQ(nazvy, ladeni ? QStringList({"meHromadnaKontrola=text", "meHromadnaKontrola2=cena"}) : QStringList());
  }
}

} // namespace
