// The location panel of the project properties over fixture data files: a
// territory found by search sets the section's location values, the
// municipality of a territory follows the valuation date, clearing the
// location asks first, K5 is kept in its range with the user told, and
// without the data files the panel names the missing file.

#include "app/fmDetailyNastaveni.h"
#include "app/uPanelPolohy.h"
#include "app/unInstalace.h"
#include "decree/annex/uVyberUprav.h"
#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPevneTexty.h"
#include "decree/uSluzbyOceneni.h"
#include "decree/uTabulkyPorovnavaci.h"
#include "engine/report/uParagrafy.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/land/fmZCStavebniho.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unSystem.h"
#include "tests/app/HlavniOknoTestSupport.h"
#include "tests/support/CodeLists.h"
#include "tests/support/DocumentState.h"
#include "tests/support/LocationFiles.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/ShippedData.h"
#include "tests/support/TestProgramFolder.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uInfoPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

int D(int Rok, int Mesic, int Den) { return DateToDayNumber(QDate(Rok, Mesic, Den)); }
QString U(const char *Text) { return QString::fromUtf8(Text); }
// A text as a plain-text control gives it back: no-break spaces become
// blanks, line ends single line feeds.
std::string Prosty(const QString &Text) {
  return QString(Text)
      .replace(QChar(0xA0), QLatin1Char(' '))
      .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
      .toStdString();
}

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
  // Kp areas of the decree in force: none chosen, Praha, two bands of the
  // district Praha-západ and Jihlava, each with its own Kp 1; the smaller
  // band of Praha-západ comes last, as a row the file gained.
  void OblastiKp() {
    KpFile({{"...", 1.0},
            {"Praha", 1.1},
            {"Praha-západ 2 001 - 10 000 obyvatel", 1.2},
            {"Jihlava", 1.3},
            {"Praha-západ do 2 000 obyvatel", 1.4}})
        .Save(KpDataFileName(CurrentSection()));
  }
  void Oddil(int Typ, int Predpis, int Datum, double K5) {
    Document.DocumentType(Typ).Decree(Predpis).ValuationDate(Datum);
    ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = K5; });
    Panel.NactiData();
  }
  // The country's location lists in place of the fixture's.
  void SeznamyZeme(const QVector<std::pair<QString, QByteArray>> &Soubory) {
    RemoveDataFiles();
    WriteLocationFiles(Soubory);
    ZapomenKatastryCR();
  }
  // The caption of the characteristics in the building-land dialog that the
  // panel's button opens.
  QString PopisZnaku() {
    InstallValmira();
    QString znaky;
    QTimer::singleShot(0, [&] {
      auto *dialog = qobject_cast<TDialogZCStavebniho *>(QApplication::activeModalWidget());
      if (!dialog)
        return;
      znaky = dialog->ZCStavebniho->ipZnaky->Caption();
      dialog->done(QDialog::Accepted);
    });
    Panel.btZCStavebniho->click();
    return znaky;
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
  EXPECT_EQ(CurrentSection().KodKU, kFixtureSousedKU);
  EXPECT_EQ(Panel.cbOkresy->currentText(), U("Praha-západ"));
  EXPECT_EQ(Panel.cbObce->currentText(), U("538000 - Sousedov"));
  EXPECT_EQ(Panel.cbKodKU->currentText(), U("700001 - Sousedov"));
  EXPECT_EQ(CurrentSection().ZUJ, 538000);
  EXPECT_EQ(CurrentSection().PocetObyvatel, 3000);
  // A neighbour of Praha with 3000 inhabitants under 540/2002.
  EXPECT_DOUBLE_EQ(CurrentSection().ZCStavebnich, 199.32);
  EXPECT_EQ(CurrentSection().ZCPismeno, U("b)"));
  EXPECT_TRUE(CurrentSection().ZCZObyvatel);
  EXPECT_DOUBLE_EQ(CurrentSection().ZCKoeficient, 4);
  EXPECT_DOUBLE_EQ(CurrentSection().PrumZCZem, 8.4);
  // It borders Praha: flag bit 2, Praha's territory decisive for land.
  EXPECT_EQ(CurrentSection().PriznakyKU, 1 << 2);
  EXPECT_EQ(CurrentSection().KodKURozhodnyProZem, kFixturePrahaKU);
  EXPECT_DOUBLE_EQ(Panel.K5.Od, 0.85);
  EXPECT_DOUBLE_EQ(Panel.K5.Do, 0.85);
  EXPECT_EQ(Panel.laK5Informace->text(), U("ostatní obce"));
  EXPECT_TRUE(Panel.meInformace->toPlainText().contains(U("Počet obyvatel")));
  // Typing digits finds a territory by its code; the search wraps.
  Hledej = QStringLiteral("7271");
  TScriptedUserInterface::ExpectMessage(mtWarning, U("mimo povolený rozsah 1.20 až 1.25"));
  Panel.btHledejKatastrClick();
  EXPECT_EQ(CurrentSection().KodKU, kFixturePrahaKU);
  // A search without a hit says so and changes nothing.
  TScriptedUserInterface::ExpectMessage(mtInformation, U("Katastr nenalezen"));
  Hledej = QStringLiteral("Neexistuje");
  Panel.btHledejKatastrClick();
  EXPECT_EQ(CurrentSection().KodKU, kFixturePrahaKU);
}

TEST_F(PanelPolohyTest, TheMunicipalityOfATerritoryFollowsTheValuationDate) {
  const struct {
    int Datum, ZUJ;
    const char *Obec;
  } cases[] = {{D(2012, 12, 31), 545058, "545058 - Stará Obec"}, {D(2013, 1, 1), 500071, "500071 - Nová Obec"}};
  for (const auto &c : cases) {
    Oddil(dpUredni, kDecree450of2012, c.Datum, 0.85);
    Panel.VyberKU(kFixtureZmenenyKU);
    EXPECT_EQ(CurrentSection().ZUJ, c.ZUJ);
    EXPECT_EQ(Panel.cbObce->currentText(), U(c.Obec));
  }
}

TEST_F(PanelPolohyTest, ClearingTheLocationAsksFirst) {
  Oddil(dpUredni, kDecree540of2002, D(2003, 6, 1), 0.85);
  Panel.VyberKU(kFixtureSousedKU);
  Panel.cbObce->setCurrentIndex(0);
  User.Answer({mrNo});
  Panel.cbObceChanged();
  EXPECT_EQ(CurrentSection().KodKU, kFixtureSousedKU);
  EXPECT_DOUBLE_EQ(CurrentSection().ZCStavebnich, 199.32);
  EXPECT_EQ(Panel.cbObce->currentText(), U("538000 - Sousedov"));
  Panel.cbObce->setCurrentIndex(0);
  User.Answer({mrYes});
  Panel.cbObceChanged();
  EXPECT_EQ(CurrentSection().KodKU, 0);
  EXPECT_EQ(CurrentSection().ZCStavebnich, 0);
  EXPECT_TRUE(CurrentSection().ZCPismeno.isEmpty());
  EXPECT_EQ(CurrentSection().PocetObyvatel, 0);
  EXPECT_EQ(CurrentSection().PrumZCZem, 0);
  EXPECT_EQ(CurrentSection().K5, 1);
  EXPECT_TRUE(Panel.meInformace->toPlainText().isEmpty());
  EXPECT_EQ(Panel.cbKodKU->currentText(), QStringLiteral("..."));
  ASSERT_GE(User.Shown.size(), 2);
  EXPECT_EQ(User.Shown[0].Type, mtConfirmation);
}

TEST_F(PanelPolohyTest, AK5OutsideTheRangeOfTheTerritoryIsBroughtInAndTheUserTold) {
  Oddil(dpUredni, kDecree3of2008, D(2008, 6, 1), 1.3);
  TScriptedUserInterface::ExpectMessage(mtWarning, U("byl proto změněn"));
  Panel.VyberKU(kFixturePrahaKU);
  EXPECT_DOUBLE_EQ(CurrentSection().K5, 1.25);
  EXPECT_DOUBLE_EQ(CurrentSection().ZCStavebnich, 2050);
  EXPECT_EQ(CurrentSection().ZCPismeno, U("a)"));
  // Within the range nothing is said.
  ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = 1.22; });
  Panel.VyberKU(kFixturePrahaKU);
  EXPECT_DOUBLE_EQ(CurrentSection().K5, 1.22);
  // A value typed below the range is kept and the user told.
  TScriptedUserInterface::ExpectMessage(mtWarning, U("Minimální hodnota polohového koeficientu K5"));
  Panel.edK5->setText(QStringLiteral("1.1"));
  Panel.edK5Changed();
  EXPECT_DOUBLE_EQ(CurrentSection().K5, 1.1);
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
    ChangeCurrentSection([&](TDataOddilu &s) { s.KodKU = 0; });
    Oddil(dpUredni, kDecree441of2013, D(2014, 6, 1), c.K5);
    // The user's earlier choice: the second band of every characteristic.
    TDialogZCStavebniho predtim;
    predtim.NactiData(QStringLiteral("x"), 1000, true, {});
    for (int znak = 0; znak < 6; ++znak)
      predtim.ZCStavebniho->NastavPasmo(znak, 1);
    ChangeCurrentSection([&](TDataOddilu &s) { s.UpravyZCStavebnich = predtim.UlozData(); });
    // The program lacks the annex prices of these rows.
    TScriptedUserInterface::ExpectMessage(mtWarning, U("základních cen stavebních pozemků obcí"));
    Panel.VyberKU(c.KodKU);
    EXPECT_EQ(CurrentSection().NazevVyjmenovane, U(c.Vyjmenovana));
    EXPECT_EQ(CurrentSection().PouzitUpravy, c.PouzitUpravy);
    EXPECT_EQ(ZvolenaPasma(CurrentSection().UpravyZCStavebnich), c.Pasma);
    EXPECT_EQ(CurrentSection().ZCStavebnich, 0);
  }
}

TEST_F(PanelPolohyTest, AKpAreaChosenByHandIsGuarded) {
  Document.DocumentType(dpUredni).Decree(kDecree540of2002).ValuationDate(D(2003, 6, 1));
  OblastiKp();
  Oddil(dpUredni, kDecree540of2002, D(2003, 6, 1), 0.85);
  const QString varovani = ApplyCzechNoBreakSpaces(
      U("\rPro změnu oblasti pro koeficient Kp upravte hodnotu v poli \"Kód KÚ - katastrální "
        "území \" - dojde tím ke změně jak oblasti pro koeficient Kp, tak i ostatních návazných "
        "koeficientů.\r\n\r\n!!! Jednotlivé oblasti jsou seskupením katastrálních území bez "
        "ohledu na správní členění města !!!\r\n\r\nPokud ale opravdu chcete změnit oblast pro "
        "koeficient Kp bez této návaznosti (nedoporučuje se !), stiskněte klávesu CTRL a "
        "tlačítko Ignorovat."));
  const struct {
    int Odpoved;
    bool Ctrl;
    int Oblast;
    bool Poloha;
  } cases[] = {
      {mrOk, false, 2, true},
      {mrIgnore, false, 2, true},
      {mrOk, true, 2, true},
      // Only Ignore with Ctrl held takes the area and lets the location go.
      {mrIgnore, true, 3, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Odpoved << " " << c.Ctrl);
    ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = 0.85; });
    Panel.VyberKU(kFixtureSousedKU);
    // Sousedov's 3000 inhabitants fall in the band of 2 001 to 10 000.
    ASSERT_EQ(Panel.cbOblastKp->currentIndex(), 2);
    ASSERT_DOUBLE_EQ(SaleabilityCoefficient(1), 1.2);
    Panel.DrzenCtrl = [&] { return c.Ctrl; };
    User.Answer({c.Odpoved});
    TScriptedUserInterface::ExpectMessage(mtWarning, varovani);
    Panel.cbOblastKp->setCurrentIndex(Panel.cbOblastKp->findText(U("Jihlava")));
    Panel.cbOblastKpChanged();
    EXPECT_EQ(User.Shown.back().Text.toStdString(), varovani.toStdString());
    EXPECT_EQ(User.Shown.back().Buttons, MsgButtons({mbOK, mbIgnore}));
    EXPECT_EQ(Panel.cbOblastKp->currentData().toInt(), c.Oblast);
    EXPECT_EQ(CurrentSection().ObecIndex, c.Oblast);
    EXPECT_DOUBLE_EQ(SaleabilityCoefficient(1), c.Oblast == 2 ? 1.2 : 1.3);
    EXPECT_EQ(CurrentSection().KodKU, c.Poloha ? kFixtureSousedKU : 0);
    EXPECT_DOUBLE_EQ(CurrentSection().ZCStavebnich, c.Poloha ? 199.32 : 0);
  }

  // The area the list had when it got the focus counts, not the one the
  // focus brings back from the popup.
  ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = 0.85; });
  Panel.VyberKU(kFixtureSousedKU);
  QFocusEvent zTabulatoru(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(Panel.cbOblastKp, &zTabulatoru);
  Panel.cbOblastKp->setCurrentIndex(Panel.cbOblastKp->findText(U("Jihlava")));
  QFocusEvent zNabidky(QEvent::FocusIn, Qt::PopupFocusReason);
  QApplication::sendEvent(Panel.cbOblastKp, &zNabidky);
  User.Answer({mrOk});
  TScriptedUserInterface::ExpectMessage(mtWarning, varovani);
  Panel.cbOblastKpChanged();
  EXPECT_EQ(Panel.cbOblastKp->currentIndex(), 2);

  // The first entry: Kp 1 is used, the location stays.
  ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = 0.85; });
  Panel.VyberKU(kFixtureSousedKU);
  TScriptedUserInterface::ExpectMessage(
      mtWarning, ApplyCzechNoBreakSpaces(U("\rNení vybrána lokalita pro určení koeficientu Kp a tak tedy bude použito "
                                           "Kp = 1 (pokud chcete určit věcnou hodnotu, použijte k tomu určený "
                                           "přepínač).")));
  Panel.cbOblastKp->setCurrentIndex(0);
  Panel.cbOblastKpChanged();
  EXPECT_EQ(CurrentSection().ObecIndex, 0);
  EXPECT_EQ(CurrentSection().KodKU, kFixtureSousedKU);

  // From no area, a chosen one unties the location: asked first.
  User.Answer({mrNo});
  Panel.cbOblastKp->setCurrentIndex(1);
  Panel.cbOblastKpChanged();
  EXPECT_EQ(User.Shown.back().Type, mtConfirmation);
  EXPECT_EQ(Panel.cbOblastKp->currentIndex(), 0);
  EXPECT_EQ(CurrentSection().KodKU, kFixtureSousedKU);
  User.Answer({mrYes});
  Panel.cbOblastKp->setCurrentIndex(1);
  Panel.cbOblastKpChanged();
  EXPECT_EQ(CurrentSection().ObecIndex, 1);
  EXPECT_DOUBLE_EQ(SaleabilityCoefficient(1), 1.1);
  EXPECT_EQ(CurrentSection().KodKU, 0);
  EXPECT_EQ(Panel.cbKodKU->currentText(), QStringLiteral("..."));
}

// A row the Kp file gained after the others is listed among its district's
// rows as the decree prints them, while the section keeps the row's position
// in the file: chosen by hand or by search, and shown again from a stored
// position.
TEST_F(PanelPolohyTest, AKpRowTheFileGainedIsListedUnderItsDistrictAndKeepsItsFilePosition) {
  Document.DocumentType(dpUredni).Decree(kDecree540of2002).ValuationDate(D(2003, 6, 1));
  OblastiKp();
  ChangeCurrentSection([&](TDataOddilu &s) { s.ObecIndex = 0; });
  Oddil(dpUredni, kDecree540of2002, D(2003, 6, 1), 0.85);
  QStringList polozky;
  for (int i = 0; i < Panel.cbOblastKp->count(); ++i)
    polozky << Panel.cbOblastKp->itemText(i);
  EXPECT_EQ(polozky, (QStringList{QStringLiteral("..."), U("Praha"), U("Praha-západ 2 001 - 10 000 obyvatel"),
                                  U("Praha-západ do 2 000 obyvatel"), U("Jihlava")}));

  Panel.cbOblastKp->setCurrentIndex(3);
  Panel.cbOblastKpChanged();
  EXPECT_EQ(CurrentSection().ObecIndex, 4);
  EXPECT_EQ(KpAreaName, U("Praha-západ do 2 000 obyvatel"));
  EXPECT_DOUBLE_EQ(SaleabilityCoefficient(1), 1.4);

  // A stored position shows its row.
  ChangeCurrentSection([&](TDataOddilu &s) { s.ObecIndex = 3; });
  Panel.NactiData();
  EXPECT_EQ(Panel.cbOblastKp->currentText(), U("Jihlava"));
  ChangeCurrentSection([&](TDataOddilu &s) { s.ObecIndex = 4; });
  Panel.NactiData();
  EXPECT_EQ(Panel.cbOblastKp->currentText(), U("Praha-západ do 2 000 obyvatel"));

  // The search finds the row where the list shows it.
  ChangeCurrentSection([&](TDataOddilu &s) { s.ObecIndex = 0; });
  Panel.NactiData();
  Hledej = QStringLiteral("do 2 000");
  Panel.btOblastKpClick();
  EXPECT_EQ(Panel.cbOblastKp->currentText(), U("Praha-západ do 2 000 obyvatel"));
  EXPECT_EQ(CurrentSection().ObecIndex, 4);
  EXPECT_DOUBLE_EQ(SaleabilityCoefficient(1), 1.4);
}

// The population picks the district's band row, written with the dash the
// decrees print; a count near the limit of the district's rows asks for a
// check on the valuation date.
TEST_F(PanelPolohyTest, ThePopulationPicksTheDistrictsBandRowAndNoticesItsLimits) {
  const struct {
    std::vector<TKpArea> Oblasti;
    const char *Radek;
    const char *Hranice;
  } cases[] = {
      {{{"...", 1.0},
        {"Praha-západ", 1.1},
        {"Praha-západ nad 5 000 obyvatel", 1.2},
        {"Praha-západ 2 001 \u2013 5 000", 1.3},
        {"Praha-západ do 2 000 obyvatel", 1.4}},
       "Praha-západ 2 001 \u2013 5 000",
       nullptr},
      {{{"...", 1.0}, {"Praha-západ 3 001 - 5 000", 1.2}, {"Praha-západ 2 001 - 3 000", 1.3}},
       "Praha-západ 2 001 - 3 000",
       "3 000"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Radek);
    Document.DocumentType(dpUredni).Decree(kDecree387of2011).ValuationDate(D(2012, 6, 1));
    KpFile(c.Oblasti).Save(KpDataFileName(CurrentSection()));
    ChangeCurrentSection([&](TDataOddilu &s) { s.KodKU = 0; });
    Oddil(dpUredni, kDecree387of2011, D(2012, 6, 1), 0.85);
    // Sousedov: 3 000 inhabitants in Praha-západ.
    Panel.VyberKU(kFixtureSousedKU);
    EXPECT_EQ(Panel.cbOblastKp->currentText(), U(c.Radek));
    EXPECT_EQ(KpAreaName, U(c.Radek));
    const QString radek = Panel.meInformace->toPlainText().split(QLatin1Char('\n')).value(0);
    EXPECT_EQ(radek.contains(U("blízko hranice pásma")), c.Hranice != nullptr) << Prosty(radek);
    if (c.Hranice) {
      EXPECT_NE(Prosty(radek).find(std::string("pásma ") + c.Hranice + " obyvatel"), std::string::npos)
          << Prosty(radek);
    }
  }
}

// A territory of a city divided into areas takes its area's row; where the
// file lacks that row (the decree merges its cells), it takes no area rather
// than the band of its district that the city's population falls in.
TEST_F(PanelPolohyTest, ACityAreaWithoutItsKpRowTakesNoBandOfItsDistrict) {
  const struct {
    std::vector<TKpArea> Oblasti;
    int Brno;
  } cases[] = {
      {{{"...", 1.0},
        {"Brno 1", 1.1},
        {"Brno 3", 1.2},
        {"Brno nad 5 000 obyvatel", 1.3},
        {"Brno-venkov do 1 000", 1.4}},
       2},
      {{{"...", 1.0}, {"Brno 1", 1.1}, {"Brno nad 5 000 obyvatel", 1.3}, {"Brno-venkov do 1 000", 1.4}}, 0},
  };
  for (const auto &c : cases) {
    Document.DocumentType(dpUredni).Decree(kDecree450of2012).ValuationDate(D(2013, 6, 1));
    KpFile(c.Oblasti).Save(KpDataFileName(CurrentSection()));
    Oddil(dpUredni, kDecree450of2012, D(2013, 6, 1), 0.85);
    // Černá Pole lies in the area Brno 3; Brno has 380 000 inhabitants.
    ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = 1.2; });
    Panel.VyberKU(kFixtureBrnoKU);
    EXPECT_EQ(Panel.cbOblastKp->currentIndex(), c.Brno);
    EXPECT_EQ(CurrentSection().ObecIndex, c.Brno);
    // A municipality of a district without areas still finds its band.
    ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = 0.85; });
    Panel.VyberKU(kFixtureVesKU);
    EXPECT_EQ(Panel.cbOblastKp->currentText(), U("Brno-venkov do 1 000"));
  }
}

// The shipped named territories put a territory of Brno into its area: the
// Kp area under 387/2011 and the building-land row of its part under 53/2016.
TEST_F(PanelPolohyTest, ABrnoTerritoryFindsItsAreaInTheShippedNamedTerritories) {
  constexpr int kKralovoPole = 611484; // area 3 of Brno in both annexes
  std::vector<TFixtureKatastr> katastry = FixtureKatastryCR();
  katastry.push_back({kKralovoPole, "Královo Pole", {{0, 582786, 0}}, {}});
  FixtureKatastry(katastry).Save(kSouborKatastru);
  ZapomenKatastryCR();
  ShipDataFile(QStringLiteral("data.208"));
  ShipDataFile(QStringLiteral("data.20A"));

  Document.DocumentType(dpUredni).Decree(kDecree387of2011).ValuationDate(D(2012, 6, 1));
  KpFile({{"...", 1.0}, {"Brno 1", 1.1}, {"Brno 2", 1.15}, {"Brno 3", 1.2}, {"Brno nad 5 000 obyvatel", 1.3}})
      .Save(KpDataFileName(CurrentSection()));
  Oddil(dpUredni, kDecree387of2011, D(2012, 6, 1), 1.2);
  Panel.VyberKU(kKralovoPole);
  EXPECT_EQ(CurrentSection().KodKU, kKralovoPole);
  EXPECT_EQ(Panel.cbOblastKp->currentText(), U("Brno 3"));
  EXPECT_EQ(CurrentSection().ObecIndex, 3);

  ChangeCurrentSection([&](TDataOddilu &s) { s.KodKU = 0; });
  Oddil(dpUredni, kDecree53of2016, D(2016, 6, 1), 1.2);
  Panel.VyberKU(kKralovoPole);
  EXPECT_EQ(CurrentSection().NazevVyjmenovane, U("Brno 3"));
  EXPECT_FALSE(CurrentSection().PouzitUpravy);
}

TEST_F(PanelPolohyTest, TheDistrictAndKpAreaSearchesWrapAndSayWhenNothingIsFound) {
  Document.DocumentType(dpUredni).Decree(kDecree540of2002).ValuationDate(D(2003, 6, 1));
  OblastiKp();
  Oddil(dpUredni, kDecree540of2002, D(2003, 6, 1), 0.85);
  Hledej = QStringLiteral("praha");
  Panel.btHledejOkresClick();
  EXPECT_EQ(Panel.cbOkresy->currentText(), U("Hlavní město Praha"));
  EXPECT_TRUE(Panel.tmBlikac->isActive());
  // The next hit after the one selected.
  Panel.btHledejOkresClick();
  EXPECT_EQ(Panel.cbOkresy->currentText(), U("Praha-západ"));
  EXPECT_EQ(Panel.cbObce->itemText(1), U("533564 - Hostivice"));
  // ... and round again from the start.
  Panel.btHledejOkresClick();
  EXPECT_EQ(Panel.cbOkresy->currentText(), U("Hlavní město Praha"));
  TScriptedUserInterface::ExpectMessage(mtInformation, U("\rOkres nenalezen ..."));
  Hledej = QStringLiteral("Neexistuje");
  Panel.btHledejOkresClick();
  EXPECT_EQ(Panel.cbOkresy->currentText(), U("Hlavní město Praha"));

  // The Kp area: with none chosen before, the hit is taken and the lists
  // start again.
  Hledej = QStringLiteral("jihl");
  Panel.btOblastKpClick();
  EXPECT_EQ(Panel.cbOblastKp->currentText(), U("Jihlava"));
  EXPECT_EQ(Panel.cbOkresy->currentText(), QStringLiteral("..."));
  EXPECT_EQ(CurrentSection().ObecIndex, 3);
  EXPECT_DOUBLE_EQ(SaleabilityCoefficient(1), 1.3);
  TScriptedUserInterface::ExpectMessage(mtInformation, U("\rOblast nenalezena..."));
  Hledej = QStringLiteral("Neexistuje");
  Panel.btOblastKpClick();
  EXPECT_EQ(CurrentSection().ObecIndex, 3);
  // A cancelled box ends the search silently.
  Panel.ZadejText = [](const QString &, const QString &, QString &) { return false; };
  Panel.btHledejOkresClick();
  EXPECT_EQ(Panel.cbOkresy->currentText(), QStringLiteral("..."));
}

TEST_F(PanelPolohyTest, AMunicipalitySearchLooksInTheDistrictFirstAfterTheButtonGotTheFocus) {
  Oddil(dpUredni, kDecree540of2002, D(2003, 6, 1), 0.85);
  // Praha, Stará Obec and Jihlava each bring K5 into their range.
  TScriptedUserInterface::ExpectMessage(mtWarning, U("byl proto změněn"), 3);
  Hledej = QStringLiteral("hostiv");
  Panel.btHledejObecClick();
  ASSERT_EQ(Panel.cbObce->currentText(), U("533564 - Hostivice"));
  // In the whole lexicon the next "A" after Hostivice, the last entry, is Praha.
  Hledej = QStringLiteral("a");
  Panel.btHledejObecClick();
  EXPECT_EQ(Panel.cbObce->currentText(), U("554782 - Praha"));
  Hledej = QStringLiteral("hostiv");
  Panel.btHledejObecClick();
  // In the district, sorted by name, it is Stará Obec.
  Panel.HledatVObcich = true;
  Hledej = QStringLiteral("a");
  Panel.btHledejObecClick();
  EXPECT_EQ(Panel.cbObce->currentText(), U("545058 - Stará Obec"));
  EXPECT_EQ(CurrentSection().KodKU, kFixtureZmenenyKU);
  EXPECT_TRUE(Panel.HledatVObcich);
  // A miss in the district searches the whole lexicon and forgets the district.
  Hledej = QStringLiteral("jihl");
  Panel.btHledejObecClick();
  EXPECT_EQ(Panel.cbObce->currentText(), U("586846 - Jihlava"));
  EXPECT_FALSE(Panel.HledatVObcich);
  // A click on the button gives it the focus and so the district first.
  Panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Panel));
  Panel.cbObce->setFocus();
  ASSERT_FALSE(Panel.HledatVObcich);
  Panel.ZadejText = [](const QString &, const QString &, QString &) { return false; };
  QTest::mouseClick(Panel.btHledejObec, Qt::LeftButton);
  EXPECT_TRUE(Panel.HledatVObcich);
}

TEST_F(PanelPolohyTest, AChosenMunicipalityTakesTheTerritoryNamedLikeIt) {
  // Brno gets a third territory whose name sorts before the others.
  std::vector<TFixtureKatastr> katastry = FixtureKatastryCR();
  katastry.push_back({620000, "Bohunice", {{0, 582786, 0}}, {4}});
  FixtureKatastry(katastry).Save(kSouborKatastru);
  ZapomenKatastryCR();
  Oddil(dpUredni, kDecree540of2002, D(2003, 6, 1), 1.2);
  Hledej = QStringLiteral("brno-m");
  Panel.btHledejOkresClick();
  ASSERT_EQ(Panel.cbObce->itemText(1), U("582786 - Brno"));
  Panel.cbObce->setCurrentIndex(1);
  Panel.cbObceChanged();
  EXPECT_EQ(Panel.cbKodKU->itemText(1), U("620000 - Bohunice"));
  EXPECT_EQ(Panel.cbKodKU->currentText(), U("612100 - Brno-střed"));
  EXPECT_EQ(CurrentSection().KodKU, kFixtureBrnoBezCastiKU);
  // The same municipality again keeps the territory chosen in it.
  Panel.cbKodKU->setCurrentIndex(1);
  Panel.cbKodKUChanged();
  ASSERT_EQ(CurrentSection().KodKU, 620000);
  Panel.cbObceChanged();
  EXPECT_EQ(CurrentSection().KodKU, 620000);
}

TEST_F(PanelPolohyTest, ThePortalButtonHandsOverTheChosenMunicipality) {
  Oddil(dpUredni, kDecree540of2002, D(2003, 6, 1), 0.85);
  QStringList otevreno;
  Panel.OtevriPortaly = [&](const QString &Obec) { otevreno << Obec; };
  Panel.btPortalObceClick();
  Panel.VyberKU(kFixtureSousedKU);
  Panel.btPortalObceClick();
  EXPECT_EQ(otevreno, (QStringList{QStringLiteral("..."), U("538000 - Sousedov")}));
  EXPECT_EQ(Panel.btPortalObce->text(), U("Informace z portálů"));
  EXPECT_EQ(Panel.btPortalObce->toolTip(), U("Otevření internetových informačních portálů"));
}

TEST_F(PanelPolohyTest, TheBuildingLandDialogTakesTheSectionsPlaceAndGivesBackThePrice) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.KodKU = 0; });
  Oddil(dpUredni, kDecree441of2013, D(2014, 6, 1), 1.2);
  TScriptedUserInterface::ExpectMessage(mtWarning, U("základních cen stavebních pozemků obcí"));
  Panel.VyberKU(kFixtureBrnoBezCastiKU);
  const QString upravyPred = CurrentSection().UpravyZCStavebnich;
  QStringList volani;
  Panel.ZobrazZCStavebniho = [&](const QString &Obec, const QString &Nazev, double Cena, bool PouzitUpravy,
                                 QString &Upravy, bool &Overeno) {
    volani << Obec << Nazev << QString::number(Cena) << QString::number(PouzitUpravy) << Upravy
           << QString::number(Overeno);
    Upravy = QStringLiteral("upraveno");
    Overeno = true;
    return 1234.5;
  };
  Panel.btZCStavebniho->click();
  EXPECT_EQ(volani, (QStringList{U("582786 - Brno"), U("Brno"), QStringLiteral("0"), QStringLiteral("1"), upravyPred,
                                 QStringLiteral("0")}));
  EXPECT_DOUBLE_EQ(CurrentSection().ZCStavebnich, 1234.5);
  EXPECT_EQ(CurrentSection().UpravyZCStavebnich, QStringLiteral("upraveno"));
  EXPECT_TRUE(CurrentSection().Overeno);
  EXPECT_EQ(Panel.btZCStavebniho->text(), U("  ZC stavebních pozemků"));
  EXPECT_TRUE(Panel.meInformace->toPlainText().contains(U("Základní cena stavebních pozemků\t\t\t1")));
  EXPECT_TRUE(Panel.edZCStavebnich->text().contains(QStringLiteral("234.50")));
}

TEST_F(PanelPolohyTest, TheBuildingLandDialogOfThePanelOpensTheMunicipalitysPages) {
  InstallValmira();
  ASSERT_TRUE(TDialogZCStavebniho::OtevritPortaly());
  const auto puvodni = TDialogZCStavebniho::OtevritPortaly();
  QStringList otevreno;
  TDialogZCStavebniho::OtevritPortaly() = [&](const QString &Obec) { otevreno << Obec; };
  ChangeCurrentSection([&](TDataOddilu &s) { s.KodKU = 0; });
  Oddil(dpUredni, kDecree441of2013, D(2014, 6, 1), 1.2);
  TScriptedUserInterface::ExpectMessage(mtWarning, U("základních cen stavebních pozemků obcí"));
  Panel.VyberKU(kFixtureBrnoBezCastiKU);
  QString titulek, tlacitko;
  QTimer::singleShot(0, [&] {
    auto *dialog = qobject_cast<TDialogZCStavebniho *>(QApplication::activeModalWidget());
    if (!dialog)
      return;
    titulek = dialog->windowTitle();
    tlacitko = dialog->btPortaly->isVisible() ? dialog->btPortaly->text() : QString();
    dialog->btPortaly->click();
    dialog->done(QDialog::Accepted);
  });
  Panel.btZCStavebniho->click();
  EXPECT_EQ(titulek, U("Základní cena stavebních pozemků pro obec 582786 - Brno"));
  EXPECT_EQ(tlacitko, U("Zobrazit informace z portálů"));
  EXPECT_EQ(otevreno, QStringList{U("582786 - Brno")});
  TDialogZCStavebniho::OtevritPortaly() = puvodni;
}

// Records the tables shown in the adjustment window.
class TZaznamUprav : public IOknoUpravy {
public:
  TZaznamUprav() : FPredchozi(OknoUpravy) { OknoUpravy = this; }
  ~TZaznamUprav() override { OknoUpravy = FPredchozi; }
  bool ZobrazUpravy(const TPoleUpravy &Rows, const QStringList *, int &RowIndex, int &CoefIndex, TZobrazeniUprav,
                    const QString &Title, bool WithOK) override {
    Tituly << Title;
    Radku = int(Rows.size());
    SOK = WithOK;
    RowIndex = 0;
    CoefIndex = -1;
    return true;
  }
  QStringList Tituly;
  int Radku = 0;
  bool SOK = true;

private:
  IOknoUpravy *FPredchozi;
};

TEST_F(PanelPolohyTest, TheK5ButtonShowsTheClassesForReadingOnly) {
  Oddil(dpUredni, kDecree540of2002, D(2003, 6, 1), 0.85);
  TZaznamUprav okno;
  Panel.btK5->click();
  EXPECT_EQ(okno.Tituly, QStringList{U("Polohový koeficient K5")});
  EXPECT_GT(okno.Radku, 0);
  EXPECT_FALSE(okno.SOK);
  // Reading the table changes nothing, even when a row comes back.
  EXPECT_DOUBLE_EQ(CurrentSection().K5, 0.85);
  EXPECT_EQ(Panel.edK5->text(), QStringLiteral("0.85"));
}

TEST_F(PanelPolohyTest, AnotherLexiconOrPriceDecreeIsReadAndTheTerritoryLocatedAgain) {
  Oddil(dpUredni, kDecree540of2002, D(2003, 6, 1), 0.85);
  Panel.VyberKU(kFixtureSousedKU);
  ASSERT_EQ(CurrentSection().PocetObyvatel, 3000);
  // The edition of 1.2.2007 counts 5000 in Sousedov.
  std::vector<TFixtureObec> obce = FixtureObce();
  obce[1].Obyvatel = 5000;
  FixtureLexikon(obce).Save(QStringLiteral("data.06L"));
  Panel.ZmenLexikon(20061215);
  EXPECT_EQ(CurrentSection().Lexikon, 20061215);
  EXPECT_EQ(CurrentSection().KodKU, kFixtureSousedKU);
  EXPECT_EQ(CurrentSection().PocetObyvatel, 5000);
  // P(4) of 5000 inhabitants: (35 + 4000 x 0.007414) rounded to 64.66, times 4.
  EXPECT_DOUBLE_EQ(CurrentSection().ZCStavebnich, 258.64);
  // An unknown edition or a missing file keeps what was read.
  const struct {
    int Edice;
    const char *Zprava;
  } chyby[] = {{12345, "Nepodporovaná verze lexikonu !"}, {20051130, "data.05L"}};
  QFile::remove(TestPath(QStringLiteral("data.05L")));
  for (const auto &c : chyby) {
    SCOPED_TRACE(c.Edice);
    try {
      Panel.ZmenLexikon(c.Edice);
      ADD_FAILURE() << "no error";
    } catch (const Exception &e) {
      EXPECT_TRUE(e.Message().contains(U(c.Zprava))) << e.Message().toStdString();
    }
    EXPECT_EQ(CurrentSection().Lexikon, 20061215);
    EXPECT_EQ(CurrentSection().PocetObyvatel, 5000);
  }

  int pocet = 0;
  const TEdiceDat &predpis = EdiceZemedelskychCen(pocet)[0];
  FixtureZemedelskeCeny({{kFixtureSousedKU, 9.9}}).Save(QString::fromLatin1(predpis.Soubor));
  Panel.ZmenZemedelske(predpis.Id);
  EXPECT_EQ(CurrentSection().ZemVyhlaska, predpis.Id);
  EXPECT_DOUBLE_EQ(CurrentSection().PrumZCZem, 9.9);
  EXPECT_THROW(Panel.ZmenZemedelske(12345), Exception);
  EXPECT_EQ(CurrentSection().ZemVyhlaska, predpis.Id);
}

TEST(DetailyNastaveni, AnotherEditionIsTakenOnlyOnIgnoreWithCtrlHeld) {
  TScriptedUserInterface User;
  TDetailyNastaveni dialog;
  QList<int> lexikony, zemedelske;
  dialog.ZmenitLexikon = [&](int Id) { lexikony << Id; };
  dialog.ZmenitZemedelske = [&](int Id) { zemedelske << Id; };
  const QString varovaniLexikonu = ApplyCzechNoBreakSpaces(
      U("Pro změnu lexikonu obcí upravte datum v poli \"Ocenění ke dni\" - dojde tím ke změně jak lexikonu, tak i "
        "cenového předpisu.\r\n\r\nPokud ale opravdu chcete změnit lexikon bez této návaznosti (nedoporučuje se !), "
        "stiskněte klávesu CTRL a tlačítko Ignorovat."));
  const QString varovaniZemedelske = ApplyCzechNoBreakSpaces(
      U("Pro změnu vyhlášky MZ o průměrných cenách zemědělských pozemků upravte datum v poli \"Ocenění ke dni\" - "
        "dojde tím ke změně jak vyhlášky MZ, tak i cenového předpisu.\r\n\r\nPokud ale opravdu chcete změnit "
        "vyhlášku MZ bez této návaznosti (nedoporučuje se !), stiskněte klávesu CTRL a tlačítko Ignorovat."));
  const struct {
    int Odpoved;
    bool Ctrl;
    bool Prijato;
  } cases[] = {{mrOk, false, false}, {mrIgnore, false, false}, {mrOk, true, false}, {mrIgnore, true, true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Odpoved << " " << c.Ctrl);
    lexikony.clear();
    zemedelske.clear();
    dialog.Zobraz(20061215, 20151210);
    dialog.DrzenCtrl = [&] { return c.Ctrl; };
    TScriptedUserInterface::ExpectMessage(mtWarning, varovaniLexikonu);
    TScriptedUserInterface::ExpectMessage(mtWarning, varovaniZemedelske);
    User.Answer({c.Odpoved, c.Odpoved});
    dialog.cbLexikon->setCurrentIndex(0);
    dialog.cbLexikonChange();
    dialog.cbZemedelske->setCurrentIndex(dialog.cbZemedelske->count() - 1);
    dialog.cbZemedelskeChange();
    EXPECT_EQ(User.Shown[User.Shown.size() - 2].Text, varovaniLexikonu);
    EXPECT_EQ(User.Shown.back().Text, varovaniZemedelske);
    EXPECT_EQ(dialog.VybranyLexikon(), c.Prijato ? 20151215 : 20061215);
    EXPECT_EQ(lexikony, c.Prijato ? QList<int>{20151215} : QList<int>{});
    EXPECT_EQ(dialog.VybranaZemVyhlaska() != 20151210, c.Prijato);
    EXPECT_EQ(zemedelske.size(), c.Prijato ? 1 : 0);
  }
  // The same entry again asks nothing; a reading that fails puts the list back.
  const qsizetype ukazano = User.Shown.size();
  dialog.cbLexikonChange();
  EXPECT_EQ(User.Shown.size(), ukazano);
  dialog.ZmenitLexikon = [](int) { throw Exception(QStringLiteral("Chybí soubor")); };
  TScriptedUserInterface::ExpectMessage(mtWarning, varovaniLexikonu);
  User.Answer({mrIgnore});
  dialog.cbLexikon->setCurrentIndex(3);
  EXPECT_THROW(dialog.cbLexikonChange(), Exception);
  EXPECT_EQ(dialog.VybranyLexikon(), 20151215);
}

TEST_F(PanelPolohyTest, AFlashShowsFiveHighlightsAndEndsInTheButtonColour) {
  const QColor zvyrazneni = Panel.palette().color(QPalette::Highlight);
  const QColor tlacitko = Panel.palette().color(QPalette::Button);
  ASSERT_NE(zvyrazneni, tlacitko);
  Panel.Zablikej();
  EXPECT_EQ(Panel.tmBlikac->interval(), 80);
  int zvyraznene = 0;
  for (int tik = 1; tik <= 10; ++tik) {
    ASSERT_TRUE(Panel.tmBlikac->isActive()) << tik;
    Panel.tmBlikacTimer();
    const QColor barva = Panel.paZCStavebnich->palette().color(QPalette::Window);
    EXPECT_EQ(barva, tik % 2 == 1 && tik < 10 ? zvyrazneni : tlacitko) << tik;
    zvyraznene += barva == zvyrazneni;
  }
  EXPECT_EQ(zvyraznene, 5);
  EXPECT_FALSE(Panel.tmBlikac->isActive());
}

TEST_F(PanelPolohyTest, TheInformationPanelShowsPopulationPricesAndTheSupplement) {
  Oddil(dpUredni, kDecree540of2002, D(2003, 6, 1), 0.85);
  Panel.VyberKU(kFixtureSousedKU);
  double procento = 0;
  QString pripomenuti;
  AgriculturalLandSupplementText(CurrentSection(), 1 << 2, procento, pripomenuti);
  // Bit 2, a neighbour of Praha: 280 per cent.
  EXPECT_DOUBLE_EQ(CurrentSection().PrirazkaZem, 280);
  EXPECT_TRUE(pripomenuti.startsWith(U("Přirážka základních cen zemědělských pozemků ")));
  const QString jednotka = UnitSuffix(5, CurrentSection());
  const QString odkaz = GetLegalReferencePrefix(CurrentSection()) + GetParagraphNumber(CurrentSection(), 1016);
  EXPECT_EQ(Panel.meInformace->toPlainText().toStdString(),
            Prosty(U("Počet obyvatel\t\t\t\t\t") + QLocale(QLocale::Czech).toString(3000) +
                   U("\nZákladní cena stavebních pozemků\t\t\t199.32") + jednotka + U(" (cena dle ") + odkaz +
                   U(" odst. 1 písmena b) )\nPrůměrná základní cena zemědělských pozemků\t\t8.40") + jednotka +
                   U("\n\n") + pripomenuti));

  // Jihlava in 2000: the lexicon counts the inhabitants of 1.1.1999, the
  // decree has no building-land price, and the statutory city begins on
  // 12.11.2000.
  const struct {
    int Datum;
    double Od, Do;
    const char *Trida;
  } cases[] = {{D(2000, 11, 11), 1.05, 1.05, "k 31.12.2002 sídlo okresního úřadu"},
               {D(2000, 11, 12), 1.1, 1.15, "statutární město"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Trida);
    ChangeCurrentSection([&](TDataOddilu &s) { s.KodKU = 0; });
    Oddil(dpUredni, kDecree173of2000, c.Datum, c.Od);
    Panel.VyberKU(kFixtureJihlavaKU);
    EXPECT_DOUBLE_EQ(Panel.K5.Od, c.Od);
    EXPECT_DOUBLE_EQ(Panel.K5.Do, c.Do);
    EXPECT_EQ(Panel.laK5Informace->text(), U(c.Trida));
    const QString odkaz2000 = GetLegalReferencePrefix(CurrentSection()) + GetParagraphNumber(CurrentSection(), 1016);
    const QStringList radky = Panel.meInformace->toPlainText().split(QLatin1Char('\n'));
    ASSERT_GE(radky.size(), 3);
    // Its 50 000 lie on the limit of a band.
    EXPECT_EQ(radky[0].toStdString(),
              Prosty(U("Počet obyvatel k 1.1.1999 (!)\t\t\t\t") + QLocale(QLocale::Czech).toString(50000) +
                     U(" - blízko hranice pásma 50 000 obyvatel: pásmo závisí na počtu obyvatel ke dni ocenění, "
                       "ověřte jej !")));
    EXPECT_EQ(radky[1].toStdString(), Prosty(U("Zjištění základních cen stavebních pozemků ") + odkaz2000 +
                                             U(" není pro tuto vyhlášku podporováno...")));
    EXPECT_EQ(radky[2].toStdString(), Prosty(U("Průměrná základní cena zemědělských pozemků\t\t12.50") + jednotka));
  }
}

} // namespace

// Over the whole country's lists a valuer finds the municipality by a few
// letters; what the place decides follows, and what the lists cannot tell
// is left to the valuer with the panel saying why. Without the population
// figures the lexicon has none.
TEST_F(PanelPolohyTest, OverTheCountrysListsKurimIsFoundByTypingAndItsPlaceFollows) {
  if (!CodeListsAtHand())
    GTEST_SKIP() << "the territorial code lists are not on this machine";
  SeznamyZeme(CodeListLocationFilesWithoutPopulation());
  Oddil(dpUredni, kDecree53of2016, D(2026, 12, 15), 1.0);
  EXPECT_GT(Panel.cbOkresy->count(), 70);
  EXPECT_TRUE(Panel.laChybiData->text().contains(U("neuvádějí počet obyvatel")));
  Hledej = U("Kuř");
  Panel.btHledejObecClick();
  EXPECT_EQ(Panel.cbOkresy->currentText(), U("Brno-venkov"));
  EXPECT_EQ(Panel.cbObce->currentText(), U("583251 - Kuřim"));
  EXPECT_EQ(Panel.cbKodKU->currentText(), U("677655 - Kuřim"));
  EXPECT_EQ(CurrentSection().KodKU, 677655);
  EXPECT_EQ(CurrentSection().ZUJ, 583251);
  // A town of about 11 000 that the lists do not call one: K5 may be any
  // of the classes left, and the valuer's 1.0 stays.
  EXPECT_DOUBLE_EQ(Panel.K5.Od, 0.8);
  EXPECT_DOUBLE_EQ(Panel.K5.Do, 1.0);
  EXPECT_DOUBLE_EQ(CurrentSection().K5, 1.0);
  EXPECT_TRUE(Panel.meInformace->toPlainText().contains(U("neuveden")));
  // The district's row of 53/2016 annex 2; the adjusted price waits for the
  // characteristics the lists cannot decide.
  EXPECT_EQ(CurrentSection().NazevVyjmenovane, U("Brno - venkov"));
  EXPECT_DOUBLE_EQ(CurrentSection().ZCVyjmenovane, 1840);
  EXPECT_EQ(CurrentSection().ZCStavebnich, 0);
  // Said once in the panel, not in a box at every territory.
  EXPECT_TRUE(User.Shown.isEmpty());
  EXPECT_NE(Prosty(Panel.meInformace->toPlainText()).find("vyjmenovaná 1 840"), std::string::npos)
      << Prosty(Panel.meInformace->toPlainText());
  EXPECT_FALSE(Panel.meInformace->toPlainText().contains(U("není pro tuto vyhlášku podporováno")));

  // What needs the neighbours and the population is said not to be known,
  // not asserted: no "no supplement", no characteristics "set automatically".
  EXPECT_NE(CurrentSection().PriznakyKU & kUnknownTerritoryFlagsBit, 0);
  EXPECT_FALSE(Panel.meInformace->toPlainText().contains(U("Žádné přirážky")));
  EXPECT_TRUE(Panel.meInformace->toPlainText().contains(U("nejsou známy"))) << Prosty(Panel.meInformace->toPlainText());
  EXPECT_EQ(ZvolenaPasma(CurrentSection().UpravyZCStavebnich)[0], -1);
  const QString znaky = PopisZnaku();
  EXPECT_FALSE(znaky.contains(U("stanoveny automaticky"))) << znaky.toStdString();
  EXPECT_TRUE(znaky.contains(U("znaky O1 až O4 proto nejsou známy"))) << znaky.toStdString();
}

// With the statistical office's counts of 1.1.2020 the panel shows them and
// says their day, and the classes that turn on the size follow; the town
// status and what needs the neighbours stay the valuer's.
TEST_F(PanelPolohyTest, OverTheCountrysListsKurimsPopulationDecidesWhatTurnsOnIt) {
  if (!PopulationAtHand())
    GTEST_SKIP() << "the population of the municipalities is not on this machine";
  SeznamyZeme(CodeListLocationFiles());
  Oddil(dpUredni, kDecree53of2016, D(2016, 6, 1), 1.0);
  EXPECT_TRUE(Panel.laChybiData->text().contains(U("počty obyvatel obcí z údajů Českého statistického úřadu k "
                                                   "1.1.2020")));
  EXPECT_FALSE(Panel.laChybiData->text().contains(U("neuvádějí počet obyvatel")));
  Hledej = U("Kuř");
  Panel.btHledejObecClick();
  ASSERT_EQ(CurrentSection().ZUJ, 583251);
  EXPECT_EQ(CurrentSection().PocetObyvatel, 10993);
  const QStringList radky = Panel.meInformace->toPlainText().split(QLatin1Char('\n'));
  ASSERT_FALSE(radky.isEmpty());
  EXPECT_EQ(Prosty(radky[0]), Prosty(U("Počet obyvatel k 1.1.2020 (!)\t\t\t\t10 993")));
  // Over 1 000 inhabitants and no statutory city, district town or spa: the
  // class of the other municipalities is proposed, a town's left open.
  EXPECT_DOUBLE_EQ(Panel.K5.Od, 0.9);
  EXPECT_DOUBLE_EQ(Panel.K5.Do, 1.0);
  EXPECT_DOUBLE_EQ(CurrentSection().K5, 0.9);
  EXPECT_EQ(Panel.edK5->text(), QStringLiteral("0.90"));
  EXPECT_EQ(Panel.laK5Informace->text(), U("ostatní obce s 1001 obyvatel a více; je-li obec městem, ostatní města"));
  // Size over 5 000 and, under the list of 2014, the importance of a
  // municipality over 5 000; position and networks stay unchosen.
  const std::vector<int> pasma = ZvolenaPasma(CurrentSection().UpravyZCStavebnich);
  EXPECT_EQ(std::vector<int>(pasma.begin(), pasma.begin() + 4), (std::vector<int>{0, 2, -1, -1}));
  EXPECT_EQ(CurrentSection().ZCStavebnich, 0);
  // The flags still need the neighbours.
  EXPECT_NE(CurrentSection().PriznakyKU & kUnknownTerritoryFlagsBit, 0);
  EXPECT_TRUE(User.Shown.isEmpty());
  // The map's hint says the day too.
  EXPECT_TRUE(Panel.InformaceOKatastru(KatastryCR().Index(677655)).contains(U("Počet obyvatel k 1.1.2020 (!): 10993")));

  const QString znaky = PopisZnaku();
  EXPECT_TRUE(znaky.startsWith(U("- znak O1 je stanoven automaticky"))) << znaky.toStdString();

  Panel.resize(900, 520);
  Obrazek(Panel, QStringLiteral("poloha_kurim.png"));
}

// Within 2.5 % of a band's limit the population line asks the valuer to
// check the count on the valuation date; a military district counts no one
// and keeps what the program did without a count.
TEST_F(PanelPolohyTest, OverTheCountrysListsAPopulationNearALimitIsToBeChecked) {
  if (!PopulationAtHand())
    GTEST_SKIP() << "the population of the municipalities is not on this machine";
  SeznamyZeme(CodeListLocationFiles());
  const QString poznamka = U(" - blízko hranice pásma 2 000 obyvatel: pásmo závisí na počtu obyvatel ke dni ocenění, "
                             "ověřte jej !");
  const struct {
    const char *Obec;
    int KodKU, Obyvatel;
    const char *Radek;
  } cases[] = {
      {"Kamenice", 662551, 1950, "Počet obyvatel k 1.1.2020 (!)\t\t\t\t1 950"},
      {"Dolní Roveň", 630080, 2050, "Počet obyvatel k 1.1.2020 (!)\t\t\t\t2 050"},
      {"Kuřim", 677655, 10993, "Počet obyvatel k 1.1.2020 (!)\t\t\t\t10 993"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Obec);
    ChangeCurrentSection([&](TDataOddilu &s) { s.KodKU = 0; });
    Oddil(dpUredni, kDecree53of2016, D(2016, 6, 1), 1.0);
    Panel.VyberKU(c.KodKU);
    EXPECT_EQ(CurrentSection().PocetObyvatel, c.Obyvatel);
    const QString radek = Panel.meInformace->toPlainText().split(QLatin1Char('\n')).value(0);
    EXPECT_EQ(Prosty(radek), Prosty(U(c.Radek) + (c.Obyvatel == 10993 ? QString() : poznamka)));
    if (c.Obyvatel == 1950) {
      Panel.resize(900, 520);
      Obrazek(Panel, QStringLiteral("poloha_hranice.png"));
    }
  }

  // Libavá, a military district.
  ChangeCurrentSection([&](TDataOddilu &s) { s.KodKU = 0; });
  Oddil(dpUredni, kDecree53of2016, D(2016, 6, 1), 1.0);
  Panel.VyberKU(990078);
  EXPECT_EQ(CurrentSection().ZUJ, 503941);
  EXPECT_EQ(CurrentSection().PocetObyvatel, 0);
  EXPECT_EQ(Prosty(Panel.meInformace->toPlainText().split(QLatin1Char('\n')).value(0)),
            Prosty(U("Počet obyvatel k 1.1.2020 (!)\t\t\t\tneuveden")));
  EXPECT_DOUBLE_EQ(Panel.K5.Od, 0.8);
  EXPECT_DOUBLE_EQ(Panel.K5.Do, 1.0);
  EXPECT_DOUBLE_EQ(CurrentSection().K5, 1.0);
  EXPECT_EQ(ZvolenaPasma(CurrentSection().UpravyZCStavebnich)[0], -1);
}
