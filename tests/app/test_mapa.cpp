// The cadastral map drawn from a fixture outline file: the outlines read by
// the delta stream (with a second ring after a break), the territory and
// its neighbours drawn in their colours, the labels kept as hit rectangles
// only in a wide picture, and a territory picked on the preview.

#include "app/uMapaKatastru.h"
#include "app/uPanelPolohy.h"
#include "decree/uIdPredpisu.h"
#include "decree/uKatastry.h"
#include "decree/uSluzbyOceneni.h"
#include "engine/report/uParagrafy.h"
#include "items/framework/uBalloonInfo.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "tests/app/MapaTestSupport.h"
#include "tests/support/DocumentState.h"
#include "tests/support/LocationFiles.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(CadastralOutlines, DeltasBreaksAndAbsolutePoints) {
  // Scale 2; from (10, 20): +1/+2, then (0, 0) breaks, the absolute point
  // (50, 60) starts a new ring, then -1/-1 and -8/+7.
  TDataFile f;
  f.String(QStringLiteral("Mapa")).Byte(2);
  const qint64 pozice = f.Size();
  f.Word(6).Single(5).Single(10);
  f.Byte(quint8(1 | (0 << 4))).Byte(quint8(2 | (0 << 4)));
  f.Single(25).Single(30);
  f.Byte(quint8(0xF | (8 << 4))).Byte(quint8(0xF | (7 << 4)));
  f.Single(3).Single(4);
  QByteArray bytes = f.Data();
  QBuffer buffer(&bytes);
  ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
  EXPECT_EQ(CtiMeritkoMapy(buffer), 2);
  TObrysKU obrys;
  CtiObrys(buffer, pozice, 2, obrys);
  const QVector<QPointF> ocekavane = {{10, 20}, {12, 24}, {12, 24}, {50, 60}, {48, 58}, {32, 72}};
  EXPECT_EQ(obrys.Body, ocekavane);
  EXPECT_EQ(obrys.RefX, 3);
  EXPECT_EQ(obrys.RefY, 4);
  // Cut short or placed beyond the file: refused.
  TObrysKU jiny;
  EXPECT_THROW(CtiObrys(buffer, bytes.size() + 10, 2, jiny), EInOutError);
  QByteArray kratke = bytes.left(bytes.size() - 5);
  QBuffer kratky(&kratke);
  ASSERT_TRUE(kratky.open(QIODevice::ReadOnly));
  EXPECT_THROW(CtiObrys(kratky, pozice, 2, jiny), EInOutError);
}

// Coordinates that are no place (not a number, infinite, or far beyond any
// grid) are refused when read, in a point, by its deltas or in the label's place.
TEST(CadastralOutlines, CoordinatesThatAreNoPlaceAreRefused) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char *Name;
    float X, Y, RefX;
    int Scale;
    bool Refused;
  } cases[] = {
      {"a sound outline", 5, 10, 3, 2, false},
      {"x not a number", nan, 10, 3, 2, true},
      {"y infinite", 5, -inf, 3, 2, true},
      {"far beyond the grid", 3e9f, 10, 3, 2, true},
      {"beyond it only by the scale", 6e8f, 10, 3, 2, true},
      {"the label's place not a number", 5, 10, nan, 2, true},
      {"the label's place infinite", 5, 10, inf, 2, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    TDataFile f;
    f.String(QStringLiteral("Mapa")).Byte(quint8(c.Scale));
    const qint64 pozice = f.Size();
    f.Word(3).Single(c.X).Single(c.Y);
    f.Byte(quint8(1 | (1 << 4))).Byte(quint8(1 | (1 << 4)));
    f.Single(c.RefX).Single(4);
    QByteArray bytes = f.Data();
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    TObrysKU obrys;
    if (c.Refused) {
      EXPECT_THROW(CtiObrys(buffer, pozice, c.Scale, obrys), EInOutError);
    } else {
      ASSERT_NO_THROW(CtiObrys(buffer, pozice, c.Scale, obrys));
      EXPECT_EQ(obrys.Body.size(), 3);
    }
  }
}

// Outlines that sit on one point or leave their label far away are drawn
// without a coordinate running out of the painter's integers.
TEST(CadastralOutlines, DegenerateOutlinesDrawWithinThePicture) {
  TKreslenyObrys bod;
  bod.Obrys.KodKU = 1;
  bod.Obrys.Body = {{10, 10}, {10, 10}, {10, 10}};
  bod.Obrys.RefX = 1e9;
  bod.Obrys.RefY = -1e9;
  TKreslenyObrys daleko;
  daleko.Obrys.KodKU = 2;
  daleko.Obrys.Body = {{-1e9, -1e9}, {1e9, 1e9}, {1e9, -1e9}};
  for (const QVector<TKreslenyObrys> &kresba : {QVector<TKreslenyObrys>{bod}, QVector<TKreslenyObrys>{daleko, bod}}) {
    QVector<TKreslenyObrys> obrysy = kresba;
    QImage obraz;
    QVector<TKatastrUk> hity;
    NakresliObrysy(obraz, QSize(200, 150), obrysy, true, &hity);
    EXPECT_EQ(obraz.size(), QSize(200, 150));
    ASSERT_EQ(hity.size(), kresba.size());
    for (const TKatastrUk &h : hity) {
      EXPECT_LE(std::abs(qint64(h.Rect.left())), qint64(1e8)) << h.KodKU;
      EXPECT_LE(std::abs(qint64(h.Rect.top())), qint64(1e8)) << h.KodKU;
    }
  }
}

using MapaTest = TMapaFixture;
using MapaTest = TMapaFixture;

TEST_F(MapaTest, TheTerritoryItsNeighboursAndTheirLabels) {
  QImage maly, velky;
  QVector<TKatastrUk> hity;
  // Praha's territory with its neighbour Sousedov.
  ASSERT_TRUE(
      DrawCadastralTerritoryMap(kFixturePrahaKU, QSize(200, 150), maly, QSize(630, 419), &velky, &hity, 0, true));
  EXPECT_EQ(maly.size(), QSize(200, 150));
  EXPECT_EQ(velky.size(), QSize(630, 419));
  EXPECT_GT(Pixely(velky, QColor(220, 20, 60)), 50);
  EXPECT_GT(Pixely(velky, QColor(128, 128, 128)), 20);
  ASSERT_EQ(hity.size(), 2);
  EXPECT_EQ(hity[0].KodKU, kFixtureSousedKU);
  EXPECT_EQ(hity[1].KodKU, kFixturePrahaKU);
  EXPECT_FALSE(hity[1].Rect.isEmpty());
  // The decisive territory in green; a narrow second picture keeps no labels.
  ASSERT_TRUE(DrawCadastralTerritoryMap(kFixturePrahaKU, QSize(200, 150), maly, QSize(200, 150), &velky, &hity,
                                        kFixtureZmenenyKU, true));
  EXPECT_GT(Pixely(maly, QColor(50, 200, 50)), 10);
  EXPECT_TRUE(hity.isEmpty());
  // An unknown territory draws nothing.
  velky.fill(Qt::blue);
  EXPECT_FALSE(DrawCadastralTerritoryMap(123, QSize(200, 150), maly, QSize(630, 419), &velky, &hity, 0, true));
  EXPECT_EQ(velky.pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(MapaTest, ATerritoryPickedOnThePreviewBecomesTheValuedOne) {
  Document.DocumentType(dpUredni).Decree(kDecree540of2002).ValuationDate(DateToDayNumber(QDate(2003, 6, 1)));
  ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = 0.85; });
  TPanelPolohy panel;
  panel.NactiData();
  TNahledKU *nahled = panel.Nahled();
  // Before anything is drawn a resize draws nothing and fails nothing.
  nahled->resize(640, 420);
  nahled->Prekresli();
  EXPECT_TRUE(nahled->KatastryUk.isEmpty());
  nahled->imKU->resize(630, 419);
  // Praha's range and then Sousedov's each bring K5 in, and say so.
  TScriptedUserInterface::ExpectMessage(mtWarning, QStringLiteral("byl proto změněn"), 2);
  panel.VyberKU(kFixturePrahaKU);
  ASSERT_TRUE(nahled->Zobraz(kFixturePrahaKU, 0));
  ASSERT_EQ(nahled->KatastryUk.size(), 2);
  const TKatastrUk soused = nahled->KatastryUk[0];
  ASSERT_EQ(soused.KodKU, kFixtureSousedKU);
  // No keeps the territory; Yes takes the one clicked.
  User.Answer({mrNo});
  nahled->Klik(soused.Rect.center(), false);
  EXPECT_EQ(CurrentSection().KodKU, kFixturePrahaKU);
  User.Answer({mrYes});
  nahled->Klik(soused.Rect.center(), false);
  EXPECT_EQ(CurrentSection().KodKU, kFixtureSousedKU);
  EXPECT_DOUBLE_EQ(CurrentSection().ZCStavebnich, 199.32);
}

// Records what the map asks of the main window's balloon.
class TZaznamBalonu : public IBalloonInfo {
public:
  TZaznamBalonu() : FPredchozi(SetBalloonInfo(this)) {}
  ~TZaznamBalonu() override { SetBalloonInfo(FPredchozi); }
  void Zobraz(const QString &, const QString &Text, int DelayMs, int HideMs, const QPoint &) override {
    Texty << Text;
    Zpozdeni = DelayMs;
    Skryti = HideMs;
  }
  void Skryj() override { ++Skryto; }
  QStringList Texty;
  int Zpozdeni = -1, Skryti = -1, Skryto = 0;

private:
  IBalloonInfo *FPredchozi;
};

TEST_F(MapaTest, PointingAtATerritoryShowsItsDataOnceWithoutChangingTheSection) {
  Document.DocumentType(dpUredni).Decree(kDecree540of2002).ValuationDate(DateToDayNumber(QDate(2003, 6, 1)));
  ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = 1.2; });
  TPanelPolohy panel;
  panel.NactiData();
  panel.VyberKU(kFixturePrahaKU);
  TNahledKU *nahled = panel.Nahled();
  nahled->imKU->resize(630, 419);
  ASSERT_TRUE(nahled->Zobraz(kFixturePrahaKU, 0));
  ASSERT_EQ(nahled->KatastryUk.size(), 2);
  const TKatastrUk soused = nahled->KatastryUk[0];
  const TKatastrUk praha = nahled->KatastryUk[1];
  TZaznamBalonu balon;

  nahled->Pohyb(soused.Rect.center());
  const QString jednotka = UnitSuffix(5, CurrentSection());
  double procento = 0;
  QString pripomenuti;
  AgriculturalLandSupplementText(CurrentSection(), 1 << 2, procento, pripomenuti);
  const QString ocekavany =
      (QStringLiteral("Obec: Sousedov\r\nKatastrální území: Sousedov\r\nPočet obyvatel: 3000\r\n\r\n"
                      "Základní cena stavebních pozemků: 199.32") +
       jednotka + QStringLiteral(" (cena dle §") + GetParagraphNumber(CurrentSection(), 1016) +
       QStringLiteral(" odst. 1 písmena b) )\r\nPrůměrná základní cena zemědělských pozemků: 8.40") + jednotka +
       QStringLiteral("\r\n\r\n") + QString(pripomenuti).replace(QLatin1Char('\t'), QLatin1Char(' ')));
  EXPECT_EQ(panel.InformaceOKatastru(soused.UkKatastryCR).toStdString(), ocekavany.toStdString());
  // The balloon shows it in lines.
  ASSERT_EQ(balon.Texty.size(), 1);
  EXPECT_EQ(balon.Texty[0], QString(ocekavany).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  EXPECT_EQ(balon.Zpozdeni, 100);
  EXPECT_EQ(balon.Skryti, 0);
  EXPECT_EQ(nahled->MinuleKU, kFixtureSousedKU);
  // The section is still Praha's.
  EXPECT_EQ(CurrentSection().KodKU, kFixturePrahaKU);
  EXPECT_DOUBLE_EQ(CurrentSection().ZCStavebnich, 2050);
  EXPECT_EQ(CurrentSection().PriznakyKU, 1 << 1);
  // Moving within the label shows nothing again; another label does.
  nahled->Pohyb(soused.Rect.center() + QPoint(1, 0));
  EXPECT_EQ(balon.Texty.size(), 1);
  nahled->Pohyb(praha.Rect.center());
  ASSERT_EQ(balon.Texty.size(), 2);
  EXPECT_TRUE(balon.Texty[1].startsWith(QStringLiteral("Obec: Praha\nKatastrální území: Staré Město\n")));
  EXPECT_TRUE(balon.Texty[1].contains(QStringLiteral("Základní cena stavebních pozemků: ") + FormatMoney(2, 2050) +
                                      jednotka + QStringLiteral(" (cena dle §")));
  // Off every label the balloon goes and shows again on the way back.
  nahled->Pohyb(QPoint(-5, -5));
  EXPECT_EQ(balon.Skryto, 1);
  EXPECT_EQ(nahled->MinuleKU, 0);
  nahled->Pohyb(soused.Rect.center());
  EXPECT_EQ(balon.Texty.size(), 3);
  // A broker's opinion names only the municipality and the territory.
  ChangeCurrentSection([&](TDataOddilu &s) { s.Metodika = dpMakler; });
  EXPECT_EQ(panel.InformaceOKatastru(soused.UkKatastryCR),
            QStringLiteral("Obec: Sousedov\r\nKatastrální území: Sousedov"));
}

TEST_F(MapaTest, TheSpaceBarSwitchesTheNamesAndEscapeCloses) {
  TNahledKU nahled;
  nahled.show();
  nahled.imKU->resize(630, 419);
  ASSERT_TRUE(nahled.Zobraz(kFixturePrahaKU, 0));
  ASSERT_EQ(nahled.KatastryUk.size(), 2);
  // With names a label is its text; without, the small marker alone.
  EXPECT_GT(nahled.KatastryUk[1].Rect.width(), 30);
  QTest::keyClick(&nahled, Qt::Key_Space);
  EXPECT_FALSE(nahled.NazvyKatastru);
  ASSERT_EQ(nahled.KatastryUk.size(), 2);
  EXPECT_LE(nahled.KatastryUk[1].Rect.width(), 11);
  QTest::keyClick(&nahled, Qt::Key_Space);
  EXPECT_TRUE(nahled.NazvyKatastru);
  EXPECT_GT(nahled.KatastryUk[1].Rect.width(), 30);
  QTest::keyClick(&nahled, Qt::Key_Escape);
  EXPECT_FALSE(nahled.isVisible());
}

TEST_F(MapaTest, ThePreviewSavesItsPictureAsABitmap) {
  TNahledKU nahled;
  nahled.imKU->resize(630, 419);
  ASSERT_TRUE(nahled.Zobraz(kFixturePrahaKU, 0));
  EXPECT_EQ(nahled.sbSavePicture->toolTip(), QStringLiteral("Uložit mapu na disk"));
  const QString soubor = TestPath(QStringLiteral("mapa.bmp"));
  QFile::remove(soubor);
  // Cancelled: nothing is written.
  nahled.ZadejSoubor = [] { return QString(); };
  nahled.sbSavePictureClick();
  EXPECT_FALSE(QFile::exists(soubor));
  nahled.ZadejSoubor = [&] { return soubor; };
  nahled.sbSavePictureClick();
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.read(2), QByteArray("BM"));
  f.close();
  const QImage ulozeny(soubor);
  EXPECT_EQ(ulozeny.size(), QSize(630, 419));
  EXPECT_GT(Pixely(ulozeny, QColor(220, 20, 60)), 50);
  // A folder that cannot be written names the file.
  nahled.ZadejSoubor = [] { return QStringLiteral("/nonexistent/folder/mapa.bmp"); };
  EXPECT_THROW(nahled.sbSavePictureClick(), EFileException);
  QFile::remove(soubor);
}

} // namespace
