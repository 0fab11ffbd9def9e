// The handbook's pictures: made from the program's own windows into the
// folder the developer names.

#include "app/shell/fmVyberDruhu.h"
#include "app/shell/uPolozky.h"
#include "app/uManual.h"
#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"
#include "items/framework/MyForm.h"
#include "items/framework/unZasobnik.h"
#include "items/market/uTrzniPorovnavaci.h"
#include "online/manager/fmSpravceNabidek.h"
#include "persistence/ItemStore.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uTextoveCasti.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "tests/app/ReportDocument.h"
#include "tests/support/DataFile.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

class Manual : public TReportDocumentTest {
protected:
  // The run opens the store of snippets, which makes it when missing.
  void TearDown() override {
    TReportDocumentTest::TearDown();
    QFile::remove(SnippetStorePath());
    QFile::remove(TestPath(SoilUnitPriceFileName(CurrentSection(), false)));
    WriteSettingsString(QStringLiteral("PORTAL_A_DOMENA"), QString());
  }
  void Vzor(const QString &Jmeno = kVzorovyDokumentPrirucky) {
    Open(3);
    window->JmenoSouboru = QDir(Dokumenty.path()).filePath(Jmeno);
    // Before the location indexes the building is priced by Ki and Kp alone.
    TDataOddilu oddil = CurrentSection();
    oddil.Vyhlaska = kDecree3of2008;
    oddil.OceneniKDatu = DateToDayNumber(QDate(2012, 6, 30));
    SetCurrentSection(oddil);
    WriteProjectHeader(kSection);
    ReadProjectHeader(kSection);
    // The agricultural land reads its prices when the report is generated.
    TDataFile ceny;
    ceny.Int32(10100).Int32(1560);
    ceny.Save(SoilUnitPriceFileName(CurrentSection(), false));
    WriteSettingsString(QStringLiteral("PORTAL_A_DOMENA"), QStringLiteral("portal-a.test"));
  }
  // The sample document's items whose windows the handbook shows, each
  // made as the user makes a new item and named as the handbook names it;
  // the last one is the house of the expert opinion, a section of its own.
  void VzorovePolozky(const QString &Bez = QString()) {
    const struct {
      int Druh;
      const char *Nazev;
    } polozky[] = {{kBuildingKind, "01.01. Budova"},
                   {kGarageKind, "01.04 Garáž"},
                   {kGroupKind, "02.00 Zahrada"},
                   {kAgriculturalLandKind, "03.00 Zemědělský pozemek"},
                   {kMarketRealEstateKind, "1.01 Dům - porovnávací metoda"},
                   {kMarketPerpetualYieldKind, "1.02 Výnosová metoda"}};
    for (const auto &p : polozky)
      VzorovaPolozka(p.Druh, QString::fromUtf8(p.Nazev), Bez);
    PridejVyjadreni();
    PrepniOddil(kVyjadreni);
    VzorovaPolozka(kMarketRealEstateKind, QStringLiteral("Rodinný dům č.p. 12"), Bez);
    PrepniOddil(kSection);
  }
  void VzorovaPolozka(int Druh, const QString &Nazev, const QString &Bez) {
    if (Nazev == Bez)
      return;
    auto *forma = dynamic_cast<TMyForm *>(window->Polozky()->NovaPolozka(Druh));
    ASSERT_NE(forma, nullptr) << Nazev.toStdString();
    forma->Nazev()->setText(Nazev);
    // Without the decree's files Ki and Kp are typed, as a user does, so
    // that the buildings can be priced for the previews.
    for (TEditV *ki : forma->findChildren<TEditV *>(QStringLiteral("edKi")))
      SetEditExpression(ki, QStringLiteral("2,2"));
    for (TKiBox *box : forma->findChildren<TKiBox *>())
      SetEditExpression(box->edKi, QStringLiteral("2,2"));
    for (TKpBox *box : forma->findChildren<TKpBox *>())
      SetEditExpression(box->edKp, QStringLiteral("0,9"));
    // The handbook shows a comparison with its samples.
    if (auto *trzni = dynamic_cast<TOknoTrzniPorovnavaci *>(forma))
      trzni->PridejVzorek(QStringLiteral("Vzorek 1"));
    ASSERT_TRUE(StoreItemWindow(*forma, true));
    delete forma->parentWidget();
  }
  // A second section, a broker's expert opinion.
  static constexpr int kVyjadreni = kSection + 1;
  void PridejVyjadreni() {
    TOddilPosudku oddil;
    oddil.NazevOddilu = QStringLiteral("Vyjádření");
    oddil.IDOddilu = kVyjadreni;
    oddil.Metodika = dpMakler;
    Sections.append(oddil);
    TDataOddilu data = CurrentSection();
    data.Metodika = dpMakler;
    SetCurrentSection(data);
    WriteProjectHeader(kVyjadreni);
    CreateSectionTextParts(kVyjadreni);
    ReadProjectHeader(kSection);
  }
  void PrepniOddil(int Oddil) {
    ReadProjectHeader(Oddil);
    ActiveSectionId = Oddil;
    window->ZobrazProjekt();
  }
  // The tool on the test's folder, without waiting for the windows to paint.
  TObrazkyPrirucky Nastroj() const {
    TObrazkyPrirucky o(Slozka.path());
    o.CekaniMs = 0;
    return o;
  }
  QStringList Obrazky() const {
    return QDir(Slozka.path()).entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
  }

  QTemporaryDir Dokumenty;
  QTemporaryDir Slozka;
};

// Whether a mark's red disc lies at Roh, the top-left corner of its square.
bool ZnackaV(const QImage &Obrazek, QPoint Roh) {
  const QColor c = Obrazek.pixelColor(Roh + QPoint(5, 13));
  return c.red() > 150 && c.green() < 80;
}

// A control of the test's window Okno at Misto.
template <class W, class... A> W *Prvek(QWidget &Okno, const QRect &Misto, A &&...Argumenty) {
  auto *w = new W(std::forward<A>(Argumenty)..., &Okno);
  w->setGeometry(Misto);
  return w;
}

QStringList ObrazkyVeSlozceProgramu() {
  QStringList obrazky;
  QDirIterator it(ProgramFolder(), {QStringLiteral("*.bmp")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext())
    obrazky << it.next();
  return obrazky;
}

TEST_F(Manual, PicturesOfTheWindowsGoIntoTheNamedFolderOnly) {
  Vzor();
  VzorovePolozky();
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
  // Four more of it, each with marks at the tree's commands.
  TPolozky *polozky = window->Polozky();
  const struct {
    const char *Soubor;
    std::vector<QWidget *> Tlacitka;
  } prikazy[] = {
      {"polozky2.bmp", {polozky->btParagraf, polozky->btSkupina}},
      {"polozky3.bmp", {polozky->btObecna, polozky->btUpravit, polozky->btKopie}},
      {"polozky4.bmp", {polozky->btVzad}},
      {"polozky5.bmp", {polozky->btOdebrat}},
  };
  for (const auto &p : prikazy) {
    SCOPED_TRACE(p.Soubor);
    const QImage obrazek(QDir(slozka).filePath(QString::fromLatin1(p.Soubor)));
    ASSERT_FALSE(obrazek.isNull());
    EXPECT_EQ(obrazek.size(), strom.size());
    for (QWidget *tlacitko : p.Tlacitka)
      EXPECT_TRUE(ZnackaV(obrazek, TObrazkyPrirucky::MistoZnacky(polozky, 3, tlacitko)))
          << tlacitko->objectName().toStdString();
  }
  // The chooser is hidden again, the About box freed; the run ends with its message.
  EXPECT_FALSE(window->Paragrafy()->isVisible());
  for (const QDialog *d : window->findChildren<QDialog *>())
    EXPECT_FALSE(d->isVisible()) << d->metaObject()->className();
  ASSERT_FALSE(ui.Shown.isEmpty());
  EXPECT_EQ(ui.Shown.last().Text, QStringLiteral("\rGenerování dokončeno..."));
}

// Each group of pictures, under the handbook's names; a height limit gives
// exactly that height.
TEST_F(Manual, EveryGroupOfPicturesLandsWithItsNamesAndHeights) {
  Vzor();
  VzorovePolozky();
  VytvorObrazkyPrirucky(*window, Slozka.path(), 0);
  const struct {
    const char *Soubor;
    int Vyska;
  } obrazky[] = {
      // the item windows
      {"budova.bmp", 0},
      {"analytika1.bmp", 540},
      {"analytika2.bmp", 415},
      {"analytika3.bmp", 415},
      {"galerie.bmp", 0},
      {"ikonapridatobr.bmp", 0},
      {"ikonaodebratobr.bmp", 0},
      {"koeficientk4.bmp", 440},
      {"skupina.bmp", 0},
      {"zemedelsky.bmp", 390},
      // the project properties
      {"ikonalupa.bmp", 0},
      {"nastaveni.bmp", 0},
      {"nastaveni3.bmp", 0},
      {"nastaveni4.bmp", 0},
      {"nastaveni5.bmp", 190},
      {"NahledKU.bmp", 0},
      // the settings
      {"nastavprog1.bmp", 0},
      {"nastavprog3.bmp", 0},
      // the snippet store
      {"zasobnik.bmp", 0},
      // the market windows
      {"porovnavaci01.bmp", 0},
      {"tabulkafaktoru.bmp", 0},
      {"porovnavaci02.bmp", 0},
      {"porovnavaci03.bmp", 0},
      {"trznivynosova01.bmp", 0},
      {"urokovamira.bmp", 0},
      // the report preview of one item and the split and merge buttons
      {"posudek.bmp", 0},
      {"ikonarozdelit.bmp", 0},
      {"ikonasloucit.bmp", 0},
      // the building-land price and the adjustments of a parcel row
      {"zcstavebniho.bmp", 0},
      {"upravy1.bmp", 0},
      // the offers: the address dialog and the manager
      {"vzorekurl.bmp", 0},
      {"spravcenabidek.bmp", 0},
      {"spravcenabidek2.bmp", 0},
      // the text parts, the start chooser and the text style
      {"editor.bmp", 0},
      {"editor3.bmp", 0},
      {"editor2.bmp", 350},
      {"rozcestnik.bmp", 0},
      {"stylyoceneni.bmp", 0},
      // the expert opinion
      {"nastavenivyjadreni.bmp", 0},
      {"polozkyvyjadreni.bmp", 0},
      {"paragrafyvyjadreni.bmp", 0},
      {"stavbavyjadreni.bmp", 0},
      {"vzorekjadreni.bmp", 0},
      {"vyjadreni.bmp", 0},
  };
  for (const auto &o : obrazky) {
    SCOPED_TRACE(o.Soubor);
    const QImage obrazek(QDir(Slozka.path()).filePath(QString::fromLatin1(o.Soubor)));
    ASSERT_FALSE(obrazek.isNull());
    EXPECT_GT(obrazek.width(), 16);
    if (o.Vyska > 0)
      EXPECT_EQ(obrazek.height(), o.Vyska);
    else
      EXPECT_GT(obrazek.height(), 16);
  }
  // The item windows are gone, unstored and without a question.
  EXPECT_TRUE(window->findChildren<TMyForm *>().isEmpty());
  EXPECT_EQ(ui.Shown.size(), 1);
}

TEST_F(Manual, AMissingItemStopsTheRunAndKeepsThePicturesMadeSoFar) {
  const struct {
    const char *Polozka;
    std::initializer_list<const char *> Jsou, Nejsou;
  } pripady[] = {
      {"01.04 Garáž", {"budova.bmp", "analytika3.bmp"}, {"koeficientk4.bmp", "zasobnik.bmp"}},
      // The expert opinion's house: its section's pictures before it stay.
      {"Rodinný dům č.p. 12",
       {"rozcestnik.bmp", "nastavenivyjadreni.bmp", "paragrafyvyjadreni.bmp"},
       {"stavbavyjadreni.bmp", "vyjadreni.bmp", "stylyoceneni.bmp"}},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.Polozka);
    window.reset();
    Vzor();
    const QString polozka = QString::fromUtf8(p.Polozka);
    VzorovePolozky(polozka);
    try {
      VytvorObrazkyPrirucky(*window, Slozka.path(), 0);
      ADD_FAILURE() << "the run must stop";
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Položka \"%1\" nenalezena !").arg(polozka));
    }
    const QStringList obrazky = Obrazky();
    for (const char *jmeno : p.Jsou)
      EXPECT_TRUE(obrazky.contains(QString::fromLatin1(jmeno))) << jmeno;
    for (const char *jmeno : p.Nejsou)
      EXPECT_FALSE(obrazky.contains(QString::fromLatin1(jmeno))) << jmeno;
    // A stopped run leaves the section it started in current.
    EXPECT_EQ(ActiveSectionId, kSection);
    for (const QString &f : obrazky)
      QFile::remove(QDir(Slozka.path()).filePath(f));
  }
}

// After the run the document's current section and settings, the main
// window and the offers manager are as they were before it.
TEST_F(Manual, TheRunLeavesTheDocumentAndTheWindowsAsTheyWere) {
  Vzor();
  VzorovePolozky();
  TSpravceNabidek spravce;
  SpravceNabidek = &spravce;
  const auto bezSpravce = qScopeGuard([] { SpravceNabidek = nullptr; });
  window->resize(1000, 700);
  const QSize nejmensi = window->minimumSize();
  ReadProjectHeader(kSection);
  const TDataOddilu oddil = CurrentSection();
  const QString titulek = window->Polozky()->windowTitle();

  VytvorObrazkyPrirucky(*window, Slozka.path(), 0);

  EXPECT_EQ(ActiveSectionId, kSection);
  EXPECT_EQ(window->Polozky()->windowTitle(), titulek);
  ReadProjectHeader(kSection);
  EXPECT_EQ(ActiveSectionId, kSection) << "the section stored as current";
  EXPECT_TRUE(CurrentSection() == oddil) << "the building-land price dialog is only shown";
  EXPECT_EQ(window->width(), 1000);
  EXPECT_EQ(window->minimumSize(), nejmensi);
  EXPECT_FALSE(window->OknoPosudku()) << "the report windows are freed";
  EXPECT_FALSE(spravce.isVisible());
  EXPECT_TRUE(spravce.PripojenaAdresa().isEmpty());
  // The offer page the manager was shown on is one of the first portal.
  EXPECT_EQ(ZjistiWWWServer(VzorovaNabidka(spravce.Domeny), spravce.Domeny), kZdrojPortalA);
}

// The store's window shows the samples; the developer's own snippets stay as they were.
TEST_F(Manual, TheSnippetStoreIsShownWithSamplesAndNotWritten) {
  Vzor();
  VzorovePolozky();
  {
    TSouborZasobniku zasobnik(SnippetStorePath(), true);
    TZaznamZasobniku vlastni;
    vlastni.SetPouzity(true);
    vlastni.SetNazev(QStringLiteral("Vlastní text"));
    vlastni.SetText("Text vyvojare");
    zasobnik.Zapis(0, vlastni);
  }
  const QByteArray pred = [] {
    QFile f(SnippetStorePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
  }();
  VytvorObrazkyPrirucky(*window, Slozka.path(), 0);
  QFile f(SnippetStorePath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), pred);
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
  TObrazkyPrirucky o = Nastroj();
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

// Marks go by the kind of control and stay inside the picture; the
// controls of a hidden page and the parts of a control get none.
TEST_F(Manual, MarksFollowTheControlsAndStayInsideThePicture) {
  TObrazkyPrirucky o = Nastroj();
  QWidget okno;
  okno.resize(400, 300);
  auto *nazev = Prvek<QLineEdit>(okno, {100, 20, 200, 24});
  auto *tlacitko = Prvek<QPushButton>(okno, {60, 60, 80, 28}, QStringLiteral("OK"));
  auto *seznam = Prvek<QListWidget>(okno, {20, 100, 200, 120});
  auto *spodni = Prvek<QPushButton>(okno, {60, 260, 80, 28}, QStringLiteral("Dole"));
  auto *volba = Prvek<QComboBox>(okno, {240, 100, 120, 24});
  volba->setEditable(true);
  auto *stranky = Prvek<QTabWidget>(okno, {240, 150, 150, 100});
  stranky->addTab(new QWidget, QStringLiteral("První"));
  auto *skryta = new QWidget;
  new QLineEdit(skryta);
  stranky->addTab(skryta, QStringLiteral("Druhá"));

  const QList<QWidget *> ovladace = OvladaceOkna(&okno);
  const QList<QWidget *> cekane{nazev, tlacitko, seznam, volba, stranky->findChild<QTabBar *>(), spodni};
  EXPECT_EQ(ovladace, cekane);

  // Within 200 pixels the bottom button's mark would be cut: it is passed over.
  o.ZachytOkno(&okno, QStringLiteral("okno.bmp"), TObrazkyPrirucky::akNic, 200);
  EXPECT_EQ(o.OznacPrvky(QStringLiteral("okno.bmp"), &okno, {nazev, tlacitko, spodni, seznam}, 3, 200), 3);
  const QImage obrazek(o.Cesta(QStringLiteral("okno.bmp")));
  EXPECT_TRUE(ZnackaV(obrazek, {100 + 200 - 26, 20 - 5})) << "inside the edit's right end";
  EXPECT_TRUE(ZnackaV(obrazek, {60 - 26, 60 - 5})) << "left of the button";
  EXPECT_TRUE(ZnackaV(obrazek, {20 + 100, 100 + 60 - 5})) << "on the middle of the list";
  EXPECT_EQ(obrazek.height(), 200);
}

// A mark does not hide the control beside the one it names.
TEST_F(Manual, AMarkGoesToTheSideWhereItHidesNoOtherControl) {
  TObrazkyPrirucky o = Nastroj();
  QWidget okno;
  okno.resize(400, 100);
  auto *pridat = Prvek<QPushButton>(okno, {40, 40, 80, 28}, QStringLiteral("Přidat"));
  auto *odebrat = Prvek<QPushButton>(okno, {124, 40, 80, 28}, QStringLiteral("Odebrat"));
  o.ZachytOkno(&okno, QStringLiteral("okno.bmp"));
  ASSERT_EQ(o.OznacPrvky(QStringLiteral("okno.bmp"), &okno, {pridat, odebrat}, 2), 2);
  const QImage obrazek(o.Cesta(QStringLiteral("okno.bmp")));
  EXPECT_TRUE(ZnackaV(obrazek, {40 - 26, 40 - 5})) << "left of the first, where nothing is";
  EXPECT_FALSE(ZnackaV(obrazek, {124 - 26, 40 - 5})) << "not over the first button";
  EXPECT_TRUE(ZnackaV(obrazek, {124 + 80 - 4, 40 - 5})) << "right of the second";
}

// A check box stretched across the window from its left edge gets its mark
// after its text, not over its box; a tab bar gets it past its last tab.
TEST_F(Manual, MarksLeaveACheckBoxAndTheTabsReadable) {
  TObrazkyPrirucky o = Nastroj();
  QWidget okno;
  okno.resize(400, 200);
  auto *volba = Prvek<QCheckBox>(okno, {6, 20, 380, 24}, QStringLiteral("Černobílý výstup"));
  auto *stranky = Prvek<QTabWidget>(okno, {10, 80, 380, 100});
  stranky->addTab(new QWidget, QStringLiteral("První"));
  stranky->addTab(new QWidget, QStringLiteral("Druhá"));
  auto *lista = stranky->findChild<QTabBar *>();
  o.ZachytOkno(&okno, QStringLiteral("okno.bmp"));
  ASSERT_LT(lista->width(), 300);
  ASSERT_EQ(o.OznacPrvky(QStringLiteral("okno.bmp"), &okno, {volba, lista}, 2), 2);
  const QImage obrazek(o.Cesta(QStringLiteral("okno.bmp")));
  EXPECT_TRUE(ZnackaV(obrazek, {6 + volba->sizeHint().width() - 4, 20 - 5})) << "after the text";
  EXPECT_FALSE(ZnackaV(obrazek, {5, 20 - 5})) << "over the box";
  const QPoint tab = lista->mapTo(&okno, QPoint(0, 0));
  EXPECT_TRUE(ZnackaV(obrazek, {tab.x() + lista->width() - 4, tab.y() - 5})) << "past the last tab";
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
