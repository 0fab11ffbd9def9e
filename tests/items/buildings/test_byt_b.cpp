// The oldest decrees' flat window: the surcharge it accepts, the completion
// degree, the area shown beside its edit, the completion controls by the
// box, and a stored flat loaded back.

#include "items/buildings/uBytB.h"
#include "items/buildings/uOknaBudov.h"

#include "decree/uIdPredpisu.h"
#include "items/frames/frFormularStari.h"
#include "persistence/ItemStore.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets its own table file, engine and windows. The member order matters: Doc is built on
// Data.IOEngine, so Data is declared before it, and Okna comes last so that the windows are
// destroyed while the engine and the decree state still exist.
class BytBTest : public ::testing::Test {
protected:
  BytBTest() : Data(QStringLiteral("BYTB.va")), Doc(Data.IOEngine, QStringLiteral("BYTB.va")) {}
  void SetUp() override {
    // Set before a window opens, because the area labels are compared as text with a decimal
    // comma, as in "= 100,00 m2".
    DecimalSeparatorChoice = 1;
    Dokument.Decree(kDecree611of1992);
    RegisterBuildingWindows();
  }
  // Okna owns the window and the caller gets a reference. A second call may move the pointers in
  // the vector but not the windows, so an earlier reference stays valid until the test ends. The
  // window is really shown, since isVisible() is false for any control of a hidden parent.
  TBytB &Open() {
    Okna.push_back(std::make_unique<TBytB>());
    TBytB &w = *Okna.back();
    w.AfterConstruction();
    w.show();
    return w;
  }
  // Pending events are processed first so that layout and painting are up to date in the picture.
  // The width is checked on every run; the file is written only when VALMIRA_PICTURES names a
  // folder.
  static void Obrazek(QWidget &W, const QString &Name) {
    QApplication::processEvents();
    const QImage image = W.grab().toImage();
    EXPECT_GT(image.width(), 400);
    const QString folder = qEnvironmentVariable("VALMIRA_PICTURES");
    if (!folder.isEmpty()) {
      EXPECT_TRUE(image.save(QDir(folder).filePath(Name)));
    }
  }

  TDocumentState Dokument;
  TScriptedUserInterface UI;
  TDataModuleCore Data;
  TDocumentBuilder Doc;
  std::vector<std::unique_ptr<TBytB>> Okna;
};

} // namespace

TEST_F(BytBTest, OnlyASurchargeOfTenPerCentIsAccepted) {
  const struct {
    double Hodnota;
    // Two values pass, not a range: 5 lies between 0 and 10 and is refused. 10.0000005 passes
    // because the comparison tolerates a small rounding difference, while -10 shows that the sign
    // counts.
    bool Prijata;
  } cases[] = {{0, true}, {10, true}, {10.0000005, true}, {5, false}, {12, false}, {-10, false}};
  TBytB &w = Open();
  for (const auto &c : cases)
    EXPECT_EQ(w.edPrirazka->Kontrola(c.Hodnota),
              c.Prijata ? QString() : QStringLiteral("Cenu lze zvýšit pouze o 10 % !"))
        << c.Hodnota;
}

TEST_F(BytBTest, TheCompletionDegreeIsAtMostAHundred) {
  TBytB &w = Open();
  // The limit itself is allowed: Kontrola answers an accepted value with an empty string and a
  // refused one with the message.
  EXPECT_EQ(w.edStupen->Kontrola(100), QString());
  EXPECT_EQ(w.edStupen->Kontrola(100.5), QStringLiteral("Stupeň dokončení přesahuje 100 % !"));
}

TEST_F(BytBTest, ANewFlatAndItsControls) {
  TBytB &w = Open();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Byt "));
  EXPECT_DOUBLE_EQ(w.edCena->Value, 4400);
  EXPECT_DOUBLE_EQ(w.edPlocha->Value, 100);
  EXPECT_EQ(w.edPodil->text(), QStringLiteral("1/1"));
  EXPECT_EQ(w.laV->text(), QStringLiteral("= 100,00 m2"));
  EXPECT_FALSE(w.edStupen->isVisible());
  Obrazek(w, QStringLiteral("byt_b_611_1992.png"));
  w.cbNedokoncena->setChecked(true);
  // setChecked() does not emit clicked(), so the click handler is called by hand.
  w.cbNedokoncenaClick();
  EXPECT_TRUE(w.edStupen->isVisible());
  EXPECT_TRUE(w.laStupen->isVisible());
  SetEditNumber(w.edPlocha, 2, false, 75.5);
  // The label is recomputed here from the area just set in code.
  w.NastavVysledek();
  EXPECT_EQ(w.laV->text(), QStringLiteral("= 75,50 m2"));
  Obrazek(w, QStringLiteral("byt_b_nedokonceny.png"));
  Dokument.Decree(kDecree393of1991);
  Obrazek(Open(), QStringLiteral("byt_b_393_1991.png"));
}

// A stored unfinished flat comes back with its area label and its
// completion controls shown.
TEST_F(BytBTest, AStoredFlatLoadsBack) {
  TBytB &w = Open();
  SetEditNumber(w.edPlocha, 2, false, 62.25);
  SetEditNumber(w.edPrirazka, 2, false, 10);
  // The click handler is not run here, so the visible degree in the second window has to come from
  // its own load.
  w.cbNedokoncena->setChecked(true);
  SetEditNumber(w.edStupen, 2, false, 80);
  ASSERT_TRUE(StoreItemWindow(w, true));
  TBytB &second = Open();
  ASSERT_TRUE(LoadItemWindow(&second, w.PoziceVSouboru(), false));
  EXPECT_EQ(second.laV->text(), QStringLiteral("= 62,25 m2"));
  EXPECT_DOUBLE_EQ(second.edPrirazka->Value, 10);
  EXPECT_TRUE(second.cbNedokoncena->isChecked());
  EXPECT_TRUE(second.edStupen->isVisible());
  EXPECT_DOUBLE_EQ(second.edStupen->Value, 80);
}

// A table that lacks the values the price is made of still opens, with the
// window's defaults, so that the valuer can put it right; the price stops
// on the missing value instead.
TEST_F(BytBTest, AFlatWithoutItsValuesOpensWithTheDefaults) {
  TTableBuilder t = Doc.Table(kOldFlatKind);
  t.Text(kItemNameIdent, QStringLiteral("2. Byt"));
  const int position = t.Write();
  TBytB &w = Open();
  // A price unlike the default, so that 4400 below proves the load replaced it.
  SetEditNumber(w.edCena, 2, false, 1);
  ASSERT_TRUE(LoadItemWindow(&w, position, false));
  EXPECT_EQ(w.edNazev->text(), QStringLiteral("2. Byt"));
  EXPECT_DOUBLE_EQ(w.edCena->Value, 4400);
  EXPECT_DOUBLE_EQ(w.edPlocha->Value, 100);
  EXPECT_DOUBLE_EQ(w.edPrirazka->Value, 0);
  EXPECT_EQ(w.laV->text(), QStringLiteral("= 100,00 m2"));
  EXPECT_FALSE(w.cbNedokoncena->isChecked());
}
