// The location panel of the project properties over fixture data files: a
// territory found by search sets the section's location values, the
// municipality of a territory follows the valuation date, clearing the
// location asks first, K5 is kept in its range with the user told, and
// without the data files the panel names the missing file.

#include "app/uPanelPolohy.h"
#include "decree/uIdPredpisu.h"
#include "decree/uTabulkyPorovnavaci.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/land/fmZCStavebniho.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/DocumentState.h"
#include "tests/support/LocationFiles.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"
#include "ui/controls/uComboBoxV.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

int D(int Rok, int Mesic, int Den) { return DateToDayNumber(QDate(Rok, Mesic, Den)); }
QString U(const char *Text) { return QString::fromUtf8(Text); }

class PanelPolohyTest : public ::testing::Test {
protected:
  void SetUp() override {
    WriteFixtureLocationFiles();
    WriteNeutralKpFiles();
    ZapomenKatastryCR();
    Panel.ZadejText = [this](const QString &, const QString &, QString &Text) {
      Text = Hledej;
      return true;
    };
  }
  void TearDown() override {
    RemoveDataFiles();
    ZapomenKatastryCR();
  }
  void Oddil(int Typ, int Predpis, int Datum, double K5) {
    Document.DocumentType(Typ).Decree(Predpis).ValuationDate(Datum);
    CurrentK5 = K5;
    Panel.NactiData();
  }
  // The building-land dialog packs its adjustments through the data module.
  TDataModuleCore Data{QStringLiteral("POLOHA.VA")};
  TDocumentState Document;
  TScriptedUserInterface User;
  TPanelPolohy Panel;
  QString Hledej;
};

TEST_F(PanelPolohyTest, ATerritoryFoundBySearchSetsTheLocationValues) {
  Oddil(dpUredni, kDecree540of2002, D(2003, 6, 1), 0.85);
  Hledej = QStringLiteral("sousedov");
  Panel.btHledejKatastrClick();
  EXPECT_EQ(CurrentCadastralAreaCode, kFixtureSousedKU);
  EXPECT_EQ(Panel.cbOkresy->currentText(), U("Praha-západ"));
  EXPECT_EQ(Panel.cbObce->currentText(), U("538000 - Sousedov"));
  EXPECT_EQ(Panel.cbKodKU->currentText(), U("700001 - Sousedov"));
  EXPECT_EQ(CurrentMunicipalityCode, 538000);
  EXPECT_EQ(CurrentPopulation, 3000);
  // A neighbour of Praha with 3000 inhabitants under 540/2002.
  EXPECT_DOUBLE_EQ(CurrentBuildingLandBasePrice, 199.32);
  EXPECT_EQ(CurrentBuildingLandLetter, U("b)"));
  EXPECT_TRUE(CurrentBasePriceFromPopulation);
  EXPECT_DOUBLE_EQ(CurrentBuildingLandCoefficient, 4);
  EXPECT_DOUBLE_EQ(CurrentAgriculturalBasePrice, 8.4);
  // It borders Praha: flag bit 2, Praha's territory decisive for land.
  EXPECT_EQ(CurrentCadastralAreaFlags, 1 << 2);
  EXPECT_EQ(CurrentLandCadastralAreaCode, kFixturePrahaKU);
  EXPECT_DOUBLE_EQ(Panel.K5.Od, 0.85);
  EXPECT_DOUBLE_EQ(Panel.K5.Do, 0.85);
  EXPECT_EQ(Panel.laK5Informace->text(), U("ostatní obce"));
  EXPECT_TRUE(Panel.meInformace->toPlainText().contains(U("Počet obyvatel")));
  // Typing digits finds a territory by its code; the search wraps.
  Hledej = QStringLiteral("7271");
  TScriptedUserInterface::ExpectMessage(mtWarning, U("mimo povolený rozsah 1.20 až 1.25"));
  Panel.btHledejKatastrClick();
  EXPECT_EQ(CurrentCadastralAreaCode, kFixturePrahaKU);
  // A search without a hit says so and changes nothing.
  TScriptedUserInterface::ExpectMessage(mtInformation, U("Katastr nenalezen"));
  Hledej = QStringLiteral("Neexistuje");
  Panel.btHledejKatastrClick();
  EXPECT_EQ(CurrentCadastralAreaCode, kFixturePrahaKU);
}

TEST_F(PanelPolohyTest, TheMunicipalityOfATerritoryFollowsTheValuationDate) {
  const struct {
    int Datum, ZUJ;
    const char *Obec;
  } cases[] = {{D(2012, 12, 31), 545058, "545058 - Stará Obec"}, {D(2013, 1, 1), 500071, "500071 - Nová Obec"}};
  for (const auto &c : cases) {
    Oddil(dpUredni, kDecree450of2012, c.Datum, 0.85);
    Panel.VyberKU(kFixtureZmenenyKU);
    EXPECT_EQ(CurrentMunicipalityCode, c.ZUJ);
    EXPECT_EQ(Panel.cbObce->currentText(), U(c.Obec));
  }
}

TEST_F(PanelPolohyTest, ClearingTheLocationAsksFirst) {
  Oddil(dpUredni, kDecree540of2002, D(2003, 6, 1), 0.85);
  Panel.VyberKU(kFixtureSousedKU);
  Panel.cbObce->setCurrentIndex(0);
  User.Answer({mrNo});
  Panel.cbObceChanged();
  EXPECT_EQ(CurrentCadastralAreaCode, kFixtureSousedKU);
  EXPECT_DOUBLE_EQ(CurrentBuildingLandBasePrice, 199.32);
  EXPECT_EQ(Panel.cbObce->currentText(), U("538000 - Sousedov"));
  Panel.cbObce->setCurrentIndex(0);
  User.Answer({mrYes});
  Panel.cbObceChanged();
  EXPECT_EQ(CurrentCadastralAreaCode, 0);
  EXPECT_EQ(CurrentBuildingLandBasePrice, 0);
  EXPECT_TRUE(CurrentBuildingLandLetter.isEmpty());
  EXPECT_EQ(CurrentPopulation, 0);
  EXPECT_EQ(CurrentAgriculturalBasePrice, 0);
  EXPECT_EQ(CurrentK5, 1);
  EXPECT_TRUE(Panel.meInformace->toPlainText().isEmpty());
  EXPECT_EQ(Panel.cbKodKU->currentText(), QStringLiteral("..."));
  ASSERT_GE(User.Shown.size(), 2);
  EXPECT_EQ(User.Shown[0].Type, mtConfirmation);
}

TEST_F(PanelPolohyTest, AK5OutsideTheRangeOfTheTerritoryIsBroughtInAndTheUserTold) {
  Oddil(dpUredni, kDecree3of2008, D(2008, 6, 1), 1.3);
  TScriptedUserInterface::ExpectMessage(mtWarning, U("byl proto změněn"));
  Panel.VyberKU(kFixturePrahaKU);
  EXPECT_DOUBLE_EQ(CurrentK5, 1.25);
  EXPECT_DOUBLE_EQ(CurrentBuildingLandBasePrice, 2050);
  EXPECT_EQ(CurrentBuildingLandLetter, U("a)"));
  // Within the range nothing is said.
  CurrentK5 = 1.22;
  Panel.VyberKU(kFixturePrahaKU);
  EXPECT_DOUBLE_EQ(CurrentK5, 1.22);
  // A value typed below the range is kept and the user told.
  TScriptedUserInterface::ExpectMessage(mtWarning, U("Minimální hodnota polohového koeficientu K5"));
  Panel.edK5->setText(QStringLiteral("1.1"));
  Panel.edK5Changed();
  EXPECT_DOUBLE_EQ(CurrentK5, 1.1);
}

TEST_F(PanelPolohyTest, WithoutTheDataFilesThePanelNamesTheMissingFile) {
  RemoveDataFiles();
  ZapomenKatastryCR();
  Oddil(dpUredni, kDecree3of2008, D(2008, 6, 1), 1);
  EXPECT_FALSE(Panel.laChybiData->isHidden());
  EXPECT_TRUE(Panel.laChybiData->text().contains(QStringLiteral("data.0CL")));
  EXPECT_EQ(Panel.cbOkresy->count(), 1);
  EXPECT_EQ(Panel.cbKodKU->count(), 1);
  // The lexicon alone back: districts and municipalities, no territories.
  WriteFixtureLocationFiles();
  QFile::remove(TestPath(kSouborKatastru));
  ZapomenKatastryCR();
  Panel.NactiData();
  EXPECT_TRUE(Panel.laChybiData->text().contains(QStringLiteral("data.300")));
  EXPECT_GT(Panel.cbOkresy->count(), 1);
}

// The bands chosen in the stored building-land adjustments, row by row.
std::vector<int> ZvolenaPasma(const QString &Upravy) {
  TDialogZCStavebniho dialog;
  dialog.NactiData({}, 0, true, Upravy);
  std::vector<int> pasma;
  for (const TVstupPorovnavaci &v : dialog.ZCStavebniho->TabulkaUpravy->Vstupy)
    pasma.push_back(v.ComboBox->currentIndex());
  return pasma;
}

TEST_F(PanelPolohyTest, ThePlaceChoosesTheFourLocationClassesOfTheBuildingLandPrice) {
  const struct {
    const char *Pripad;
    int KodKU;
    double K5;
    const char *Vyjmenovana;
    bool PouzitUpravy;
    std::vector<int> Pasma;
  } cases[] = {
      // 400 inhabitants, no town, next to Brno, no sewerage, water or gas.
      {"Malá Ves", kFixtureVesKU, 0.8, "Brno - venkov", true, {4, 3, 0, 3, 1, 1}},
      // A statutory city of 380 000 with all three networks, by its district.
      {"Brno", kFixtureBrnoBezCastiKU, 1.2, "Brno", true, {0, 0, 4, 0, 1, 1}},
      {"Brno 3", kFixtureBrnoKU, 1.2, "Brno 3", false, {0, 0, 4, 0, 1, 1}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Pripad);
    CurrentCadastralAreaCode = 0;
    Oddil(dpUredni, kDecree441of2013, D(2014, 6, 1), c.K5);
    // The user's earlier choice: the second band of every characteristic.
    TDialogZCStavebniho predtim;
    predtim.NactiData(QStringLiteral("x"), 1000, true, {});
    for (int znak = 0; znak < 6; ++znak)
      predtim.ZCStavebniho->NastavPasmo(znak, 1);
    CurrentBasePriceAdjustments = predtim.UlozData();
    // The program lacks the annex prices of these rows.
    TScriptedUserInterface::ExpectMessage(mtWarning, U("základních cen stavebních pozemků obcí"));
    Panel.VyberKU(c.KodKU);
    EXPECT_EQ(CurrentListedMunicipalityName, U(c.Vyjmenovana));
    EXPECT_EQ(CurrentUseBasePriceAdjustments, c.PouzitUpravy);
    EXPECT_EQ(ZvolenaPasma(CurrentBasePriceAdjustments), c.Pasma);
    EXPECT_EQ(CurrentBuildingLandBasePrice, 0);
  }
}

} // namespace
