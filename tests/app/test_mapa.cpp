// The cadastral map drawn from a fixture outline file: the outlines read by
// the delta stream (with a second ring after a break), the territory and
// its neighbours drawn in their colours, the labels kept as hit rectangles
// only in a wide picture, and a territory picked on the preview.

#include "app/uMapaKatastru.h"
#include "app/uPanelPolohy.h"
#include "decree/uIdPredpisu.h"
#include "decree/uKatastry.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/DocumentState.h"
#include "tests/support/LocationFiles.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"

#include <QBuffer>
#include <QDate>
#include <QLabel>

#include <gtest/gtest.h>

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

class MapaTest : public ::testing::Test {
protected:
  void SetUp() override {
    WriteFixtureLocationFiles();
    ZapomenKatastryCR();
  }
  void TearDown() override {
    RemoveDataFiles();
    ZapomenKatastryCR();
  }
  TDocumentState Document;
  TScriptedUserInterface User;
};

int Pixely(const QImage &Obraz, QColor Barva) {
  int n = 0;
  for (int y = 0; y < Obraz.height(); ++y)
    for (int x = 0; x < Obraz.width(); ++x)
      if (Obraz.pixelColor(x, y) == Barva)
        ++n;
  return n;
}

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
  CurrentK5 = 0.85;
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
  EXPECT_EQ(CurrentCadastralAreaCode, kFixturePrahaKU);
  User.Answer({mrYes});
  nahled->Klik(soused.Rect.center(), false);
  EXPECT_EQ(CurrentCadastralAreaCode, kFixtureSousedKU);
  EXPECT_DOUBLE_EQ(CurrentBuildingLandBasePrice, 199.32);
}

} // namespace
