// The handbook's pictures: made from the program's own windows into the
// folder the developer names.

#include "app/shell/uParagrafy.h"
#include "app/shell/uPolozky.h"
#include "app/uManual.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unProgramFolder.h"
#include "tests/app/ReportDocument.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

class Manual : public TReportDocumentTest {
protected:
  void Vzor(const QString &Jmeno = kVzorovyDokumentPrirucky) {
    Open(3);
    window->JmenoSouboru = QDir(Dokumenty.path()).filePath(Jmeno);
  }
  QStringList Obrazky() const {
    return QDir(Slozka.path()).entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
  }

  QTemporaryDir Dokumenty;
  QTemporaryDir Slozka;
};

QStringList ObrazkyVeSlozceProgramu() {
  QStringList obrazky;
  QDirIterator it(ProgramFolder(), {QStringLiteral("*.bmp")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext())
    obrazky << it.next();
  return obrazky;
}

TEST_F(Manual, PicturesOfTheWindowsGoIntoTheNamedFolderOnly) {
  Vzor();
  const QString slozka = QDir(Slozka.path()).filePath(QStringLiteral("prirucka/obrazky"));
  VytvorObrazkyPrirucky(*window, slozka, 0);
  const QStringList obrazky = QDir(slozka).entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
  for (const char *jmeno :
       {"novy.bmp", "ulozit.bmp", "otevrit.bmp", "ikonaposudek.bmp", "ikonapdf.bmp", "zavrit.bmp", "polozky.bmp",
        "paragrafy.bmp", "aboutbox.bmp", "vymazat.bmp", "crash.bmp", "nekorektni.bmp", "novyoddil.bmp"})
    EXPECT_TRUE(obrazky.contains(QString::fromLatin1(jmeno))) << jmeno;
  EXPECT_TRUE(ObrazkyVeSlozceProgramu().isEmpty()) << ObrazkyVeSlozceProgramu().join(QLatin1Char(' ')).toStdString();

  // The project window with its frame, as big as it shows.
  const QImage strom(QDir(slozka).filePath(QStringLiteral("polozky.bmp")));
  ASSERT_FALSE(strom.isNull());
  EXPECT_EQ(strom.size(), window->Polozky()->parentWidget()->size());
  // The chooser is hidden again, the About box freed; the run ends with its message.
  EXPECT_FALSE(window->Paragrafy()->isVisible());
  for (const QDialog *d : window->findChildren<QDialog *>())
    EXPECT_FALSE(d->isVisible()) << d->metaObject()->className();
  ASSERT_FALSE(ui.Shown.isEmpty());
  EXPECT_EQ(ui.Shown.last().Text, QStringLiteral("\rGenerování dokončeno..."));
}

TEST_F(Manual, AnotherDocumentIsRefusedBeforeAnythingIsWritten) {
  for (const char *jmeno : {"priruckavalmira", "Jiny", "PriruckaValmira.vad"}) {
    SCOPED_TRACE(jmeno);
    window.reset();
    Vzor(QString::fromLatin1(jmeno));
    try {
      VytvorObrazkyPrirucky(*window, Slozka.path(), 0);
      ADD_FAILURE() << "another document must be refused";
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Naplatný zdrojový soubor !"));
    }
    EXPECT_TRUE(Obrazky().isEmpty());
  }
}

TEST_F(Manual, AHeightLimitKeepsTheTopAndMarksStayInsideThePicture) {
  TObrazkyPrirucky o(Slozka.path());
  o.CekaniMs = 0;
  QWidget okno;
  auto *layout = new QVBoxLayout(&okno);
  auto *tlacitko = new QPushButton(QStringLiteral("Přidat"));
  layout->setContentsMargins(2, 40, 2, 2);
  layout->addWidget(tlacitko);
  layout->addWidget(new QLabel(QStringLiteral("Popis")));
  okno.resize(300, 400);
  for (const int vyska : {0, 190, 600}) {
    SCOPED_TRACE(vyska);
    o.ZachytOkno(&okno, QStringLiteral("okno.bmp"), TObrazkyPrirucky::akNic, vyska);
    const QImage obrazek(o.Cesta(QStringLiteral("okno.bmp")));
    EXPECT_EQ(obrazek.width(), 300);
    EXPECT_EQ(obrazek.height(), vyska ? vyska : 400);
  }
  // Left of a control at the left edge: at X = 5, five pixels above it.
  o.ZachytOkno(&okno, QStringLiteral("okno.bmp"));
  o.VlozCisloKPrvku(QStringLiteral("okno.bmp"), 3, &okno, 3, tlacitko);
  const QImage obrazek(o.Cesta(QStringLiteral("okno.bmp")));
  const int y = tlacitko->y() - 5;
  const QColor stred = obrazek.pixelColor(5 + 13, y + 5);
  EXPECT_GT(stred.red(), 150);
  EXPECT_LT(stred.green(), 80) << "the mark's disc";
  EXPECT_NE(obrazek.pixelColor(2, y + 13), stred) << "nothing left of X = 5";
  // Centred on the control (beside its number, on the disc).
  o.VlozCisloKPrvku(QStringLiteral("okno.bmp"), 4, &okno, 6, tlacitko);
  const QColor stredPrvku =
      QImage(o.Cesta(QStringLiteral("okno.bmp")))
          .pixelColor(tlacitko->x() + tlacitko->width() / 2 + 6, tlacitko->y() + tlacitko->height() / 2 - 5 + 13);
  EXPECT_GT(stredPrvku.red(), 150);
  EXPECT_LT(stredPrvku.green(), 80);
}

TEST_F(Manual, TheCommandShowsOnlyInDebugMode) {
  for (const bool ladeni : {false, true}) {
    SCOPED_TRACE(ladeni);
    window.reset();
    Open(1);
    window->DebugMode = ladeni;
    PridejPrikazPrirucky(*window);
    EXPECT_EQ(window->findChild<QAction *>(QStringLiteral("meManual")) != nullptr, ladeni);
  }
}

} // namespace
