// The map of the section's territory put into a photo of a description
// through the seam the photo frames draw with.

#include "app/uMapaFotografie.h"
#include "app/uPanelPolohy.h"
#include "decree/uKatastry.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/app/MapaTestSupport.h"
#include "tests/support/DocumentState.h"
#include "tests/support/LocationFiles.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"
#include "ui/controls/frFotografie.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using MapaFotografieTest = TMapaFixture;

TEST_F(MapaFotografieTest, TheMapOfTheSectionsTerritoryGoesIntoAPhoto) {
  // The drawing seam is a global, so its value is kept here and put back on the last line; tests
  // that run later then see the seam as it was before this one installed the map.
  const auto puvodni = KresliMapuKatastruFotografie;
  InstalujMapuDoFotografii();
  const struct {
    const char *Pripad;
    int KodKU, Rozhodny;
    bool Vlozeno, Zelena;
  } cases[] = {
      {"Praha", kFixturePrahaKU, 0, true, false},
      {"with the territory decisive for land", kFixturePrahaKU, kFixtureZmenenyKU, true, true},
      {"no territory", 0, 0, false, false},
      {"a territory the list lacks", 123, 0, false, false},
  };
  // The section's territory is set before the frame is made, and each case gets a new frame, so a
  // picture can't carry over from the case before.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Pripad);
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.KodKU = c.KodKU;
      s.KodKURozhodnyProZem = c.Rozhodny;
    });
    TFotografie ramecek;
    EXPECT_EQ(ramecek.VlozMapuKU(), c.Vlozeno);
    EXPECT_EQ(ramecek.MaObraz(), c.Vlozeno);
    if (c.Vlozeno) {
      const QImage obraz = ramecek.Obsah().Obraz;
      EXPECT_NEAR(double(obraz.width()) / obraz.height(), 1.33, 0.01);
      EXPECT_GT(Pixely(obraz, QColor(220, 20, 60)), 50);
      // The decisive territory shows as green pixels, more than 10 of them only in the case that
      // sets one; crimson has to be there in both.
      EXPECT_EQ(Pixely(obraz, QColor(50, 200, 50)) > 10, c.Zelena);
    }
  }
  // Without the territories the photo says which file is missing.
  QFile::remove(TestPath(kSouborKatastru));
  // The cases above have already drawn from the territory file, so deleting it is not enough: the
  // list held in memory has to go too before the next drawing misses the file.
  ZapomenKatastryCR();
  ChangeCurrentSection([&](TDataOddilu &s) { s.KodKU = kFixturePrahaKU; });
  TFotografie ramecek;
  try {
    ramecek.VlozMapuKU();
    ADD_FAILURE() << "no error";
  } catch (const Exception &e) {
    EXPECT_TRUE(e.Message().contains(kSouborKatastru));
  }
  // The frame was empty before the failed call and must still be empty after it.
  EXPECT_FALSE(ramecek.MaObraz());
  KresliMapuKatastruFotografie = puvodni;
}

} // namespace
