/*
 * Builds the price index window of the garage, which the cottage, the family house and the flat
 * share. The constructor lays out the controls; FormCreate gives them formats, first bands and a
 * recommended location, and then lets ZmenaVyhlasky fit pages, lists and bands to the section's
 * decree. Decree 441/2013 is the dividing line: band pages before it, the indexes frame from it
 * on. Choosing a region refills the list of locations, so the region has to be set first
 * everywhere, and the descriptor template keeps the same order when a document is loaded.
 */
#include "items/buildings/uGarazPorovnavaci2.h"
#include "items/buildings/uBytPorovnavaci2.h"
#include "items/buildings/uRekPorovnavaci2.h"
#include "items/buildings/uRodinnyPorovnavaci2.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPasmaPolohyStaveb.h"
#include "decree/uPasmaTrhuAStaveb.h"
#include "decree/uPredpisy.h"
#include "engine/report/uParagrafy.h"
#include "items/buildings/uPoleTabulkyBudov.h"
#include "items/frames/frIndexy.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uFormular.h"
#include "items/framework/uPoleTabulkyPorovnavaci.h"
#include "items/framework/uTabulka.h"
#include "persistence/layout/uPorovnavaci2Rozvrzeni.h"
#include "persistence/uPoleMrizek.h"
#include "persistence/uPolePopisu.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unSystem.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uInfoPanel.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uRtfHlavickaWidgets.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/uObceALokalityWidgets.h"
#include "ui/helpers/unKombaOdkazuWidgets.h"
#include "ui/helpers/unPomuckyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace {

using L = TGarazPorovnavaci2Rozvrzeni;

// Praha and Brno stand here as regions of their own. GarageComparisonLocations() compares the
// names as text, so a changed spelling here needs the same change there and in kJihomoravsky;
// otherwise the region gets an empty or a different list of locations.
const char *const kRegiony[] = {
    "Praha",        "Středočeský kraj",  "Jihočeský kraj",       "Plzeňský kraj",   "Karlovarský kraj",
    "Ústecký kraj", "Liberecký kraj",    "Královéhradecký kraj", "Pardubický kraj", "kraj Vysočina",
    "Brno",         "Jihomoravský kraj", "Olomoucký kraj",       "Zlínský kraj",    "Moravskoslezský kraj"};
const char *const kVelikostiObci[] = {"nad 50 000 obyvatel", "10 001 - 50 000 obyvatel", "2 001 - 10 000 obyvatel",
                                      "do 2 000 obyvatel"};
const char *const kZvyseniS[] = {"0.00",  "+0.01", "+0.02", "+0.03", "+0.04", "+0.05",
                                 "+0.06", "+0.07", "+0.08", "+0.09", "+0.10"};
constexpr double kMaxZvyseniS = 0.1;
// The kind of main building of the indexes frame for garages.
constexpr int kHlavniStavbaGaraz = 5;
constexpr int kHlavniStavbaRekreace = 2;
constexpr char kJihomoravsky[] = "Jihomoravský kraj";

// Numbers from 1: "BRNO" with 9 gives "BRNO 1" to "BRNO 9".
QStringList Cislovane(const char *Nazev, int Pocet) {
  QStringList seznam;
  for (int i = 1; i <= Pocet; ++i)
    seznam << QString::fromUtf8(Nazev) + QLatin1Char(' ') + QString::number(i);
  return seznam;
}

QString VysledekPlochy(double Plocha) { return QStringLiteral("= ") + FormatNumber(2, false, 2, Plocha) + " m2"; }

} // namespace

// The list depends on both the region and the current section's decree, so it has to be asked for
// again whenever either changes. Praha has 28 numbered areas before 364/2010 and 21 from it on;
// Brno has 12 before 460/2009 and 9 from it on. A region outside kRegiony gives an empty list.
QStringList GarageComparisonLocations(const QString &Region) {
  if (Region == QStringLiteral("Praha"))
    return Cislovane("PRAHA", IsDecreeEarlierThan(CurrentSection(), kDecree364of2010) ? 28 : 21);
  if (Region == QStringLiteral("Brno"))
    return Cislovane("BRNO", IsDecreeEarlierThan(CurrentSection(), kDecree460of2009) ? 12 : 9);
  QStringList seznam;
  if (Region == QString::fromUtf8(kJihomoravsky) && IsDecreeAtLeast(CurrentSection(), kDecree460of2009)) {
    // The blank first line keeps the count at four and the smaller sizes at the same index as in
    // the other regions: "do 2 000 obyvatel" is at index 3 in both lists. PoZmenePolohy() moves
    // the user off the blank line.
    seznam << QString() << QStringLiteral("nad 10 000 obyvatel") << QStringLiteral("2 001 - 10 000 obyvatel")
           << QStringLiteral("do 2 000 obyvatel");
    return seznam;
  }
  // The loop only checks that the region is a known one; the four sizes are the same for each
  // region that gets here.
  for (const char *r : kRegiony)
    if (Region == QString::fromUtf8(r)) {
      for (const char *v : kVelikostiObci)
        seznam << QString::fromUtf8(v);
      break;
    }
  return seznam;
}

TGarazPorovnavaci2::TGarazPorovnavaci2(QWidget *parent)
    : TGarazPorovnavaci2(QStringLiteral("Garáž - porovnávací způsob"), kGarageByPriceIndexKind, parent) {}

bool TGarazPorovnavaci2::JeGaraz() const { return FDruh == kGarageByPriceIndexKind; }

// The shared constructor. FDruh is set before the body runs, so JeGaraz() can be asked while the
// controls are being built. A kind other than the garage starts with the cottage's object name,
// and a derived window such as the flat's sets its own afterwards.
TGarazPorovnavaci2::TGarazPorovnavaci2(const QString &Caption, int Kind, QWidget *parent)
    : TOknoPolozkyOceneni(Caption, parent), FDruh(Kind) {
  setObjectName(Kind == kGarageByPriceIndexKind ? QStringLiteral("GarazPorovnavaci2")
                                                : QStringLiteral("RekPorovnavaci2"));
  resize(720, 620);

  edNazev = Vytvor<QLineEdit>("edNazev");
  cbPolohaA = Vytvor<TComboBoxV>("cbPolohaA");
  for (const char *r : kRegiony)
    cbPolohaA->addItem(QString::fromUtf8(r));
  cbPolohaB = Vytvor<TComboBoxV>("cbPolohaB");
  edStari = Vytvor<TEditV>("edStari");
  cbRekonstrukce = Vytvor<QCheckBox>("cbRekonstrukce", QStringLiteral("Stavba po celkové rekonstrukci"));
  laRekonstrukce = new QLabel(QStringLiteral("Počet let od kolaudace rekonstrukce/\nkolaudace rekonstrukce z roku"));
  edRekonstrukce = Vytvor<TEditV>("edRekonstrukce");
  cbKoefS = Vytvor<QCheckBox>("cbKoefS");
  laTextKoefS = new QLabel(
      QStringLiteral("Stavba s nástavbou, přístavbou, popřípadě se stavebními úpravami, jejichž objemové podíly ze "
                     "stavby činí alespoň 50 % a které by se podle stáří zařadily do jiné kategorie oproti původní "
                     "části stavby"));
  laTextKoefS->setWordWrap(true);
  laKoefS = new QLabel(QStringLiteral("Navýšení koef. s"));
  edKoefS = Vytvor<TEditV>("edKoefS");
  edKoefS->Max = kMaxZvyseniS;
  // Returns a message for a value over the limit and an empty text otherwise. The small tolerance
  // lets 0.10 through even if its binary form comes out slightly above the constant, while 0.11 is
  // refused.
  edKoefS->Kontrola = [](double Hodnota) {
    return Hodnota > kMaxZvyseniS + 0.000001 ? QStringLiteral("Maximální povolené zvýšení koeficientu s je o + ") +
                                                   FormatNumber(2, false, 2, kMaxZvyseniS)
                                             : QString();
  };
  cbKoefS2 = Vytvor<TComboBoxV>("cbKoefS2");
  for (const char *z : kZvyseniS)
    cbKoefS2->addItem(QString::fromUtf8(z));
  edPodil = Vytvor<TEditV>("edPodil");
  edPodil->Kontrola = NeplatnyPodil;
  for (TEditV *e : {edStari, edRekonstrukce, edKoefS, edPodil})
    e->setMaximumWidth(110);
  laBezDoporuceni = new QLabel;
  laBezDoporuceni->setObjectName(QStringLiteral("laBezDoporuceni"));
  laBezDoporuceni->setWordWrap(true);
  laBezDoporuceni->setStyleSheet(QStringLiteral("color: #b00000"));
  laBezDoporuceni->hide();
  ipInformace = Vytvor<TInfoPanel>("ipInformace");
  ipInformace->SetInfoType(itInformation);
  ipInformace->setMinimumHeight(50);

  auto *hlavni = new QWidget;
  auto *koefS = new QHBoxLayout;
  koefS->addWidget(cbKoefS, 0, Qt::AlignTop);
  koefS->addWidget(laTextKoefS, 1);
  TRadkyFormulare(hlavni)
      .Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 4}})
      .Radek(QStringLiteral("Poloha (oblast)"), {{cbPolohaA, 2}, {cbPolohaB, 2}})
      .Radek({{laBezDoporuceni, 5}})
      .Radek(QStringLiteral("Stáří stavby/\nstavba z roku"), {{edStari, 1, Qt::AlignLeft}})
      .Radek({{cbRekonstrukce, 5}})
      .Radek(laRekonstrukce, {{edRekonstrukce, 1, Qt::AlignLeft}})
      .Radek({{koefS, 5}})
      .Radek(laKoefS, {edKoefS, {cbKoefS2, 1, Qt::AlignLeft}})
      .Radek(QStringLiteral("Vlastnický podíl"), {{edPodil, 1, Qt::AlignLeft}})
      .Mrizka()
      ->setColumnStretch(4, 1);

  pcVymery = new QTabWidget;
  auto *tsObestaveny = new QWidget;
  tsObestaveny->setObjectName(QStringLiteral("tsObestaveny"));
  // The volume has to stay the first tab, because the flat's constructor removes tab 0 to put its
  // floor areas there instead.
  pcVymery->addTab(tsObestaveny, QStringLiteral("Obestavěný prostor"));
  auto *obestaveny = new QVBoxLayout(tsObestaveny);
  obestaveny->setContentsMargins(2, 2, 2, 2);
  ObestavenyProstor = Vytvor<TTabulka>("ObestavenyProstor", tsObestaveny);
  PripravObestavenyProstor(*ObestavenyProstor);
  obestaveny->addWidget(ObestavenyProstor, 1);

  auto *strana = new QVBoxLayout(tsData);
  strana->addWidget(hlavni);
  strana->addWidget(ipInformace);
  strana->addWidget(pcVymery, 1);

  // The bands of the decrees before 441/2013.
  tsPasma = PridejStranku("tsPasma", QStringLiteral("Kvalitativní pásma"));
  cbPrislusenstvi = Vytvor<QCheckBox>("cbPrislusenstvi", QStringLiteral("Garáž tvoří příslušenství ke stavbě"));
  cbFunkcniCelek = Vytvor<TComboBoxV>("cbFunkcniCelek");
  auto *prislusenstvi = new QHBoxLayout;
  prislusenstvi->addWidget(cbPrislusenstvi);
  prislusenstvi->addWidget(cbFunkcniCelek, 1);
  pcPasma = Vytvor<TPageControlV>("pcPasma");
  // Builds one page of bands. With Prevzato given, the page also gets a label above the table, and
  // cbPrislusenstviClick() later shows either the label or the table.
  auto tab = [this](const char *Name, const QString &Titulek, TTabulkaPorovnavaci *&Tabulka, QLabel **Prevzato) {
    auto *stranka = new QWidget;
    stranka->setObjectName(QString::fromUtf8(Name));
    auto *l = new QVBoxLayout(stranka);
    l->setContentsMargins(4, 4, 4, 4);
    if (Prevzato) {
      *Prevzato = new QLabel;
      (*Prevzato)->setWordWrap(true);
      l->addWidget(*Prevzato);
    }
    Tabulka = new TTabulkaPorovnavaci(stranka);
    l->addWidget(Tabulka, 1);
    pcPasma->addTab(stranka, Titulek);
    return stranka;
  };
  tsTrh = tab("tsTrh", QStringLiteral("Trh s nemovitostmi"), TrhPorovnavaci, &laTrhPrevzat);
  laTrhPrevzat->setText(QStringLiteral("Bude použit index trhu stavby, ke které tvoří garáž příslušenství..."));
  tsPoloha = tab("tsPoloha", QStringLiteral("Poloha nemovitosti"), PolohaPorovnavaci, &laPolohaPrevzata);
  laPolohaPrevzata->setText(QStringLiteral("Bude použit index polohy stavby, ke které tvoří garáž příslušenství..."));
  tsVybaveni = new QWidget;
  tsVybaveni->setObjectName(QStringLiteral("tsVybaveni"));
  auto *vybaveni = new QVBoxLayout(tsVybaveni);
  vybaveni->setContentsMargins(4, 4, 4, 4);
  // There is one equipment table for both generations of decrees. It starts on the tab built here,
  // and UmistiVybaveni() moves it between this layout and the third page of the indexes frame, so
  // its content and the pointer to it stay the same.
  VybaveniPorovnavaci = new TTabulkaPorovnavaci;
  VybaveniPorovnavaci->setObjectName(QStringLiteral("VybaveniPorovnavaci"));
  FVybaveniNaTabu = vybaveni;
  paZastavenaPlocha = new QWidget;
  edZPCelkova = Vytvor<TEditV>("edZPCelkova");
  edZP1NP = Vytvor<TEditV>("edZP1NP");
  for (TEditV *e : {edZPCelkova, edZP1NP})
    e->setMaximumWidth(140);
  laZPCelkova = new QLabel;
  laZP1NP = new QLabel;
  imPodlaznost = new QLabel;
  imPodlaznost->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(16, 16));
  imPodlaznost->setToolTip(QStringLiteral("Zastavěná plocha 1. NP je větší než celková zastavěná plocha !"));
  TRadkyFormulare(paZastavenaPlocha)
      .Radek(QStringLiteral("Celková ZP\nvšech podlaží"), {edZPCelkova, laZPCelkova, imPodlaznost})
      .Radek(QStringLiteral("ZP 1. NP"), {edZP1NP, laZP1NP})
      .Mrizka()
      ->setColumnStretch(3, 1);
  vybaveni->addWidget(paZastavenaPlocha);
  vybaveni->addWidget(VybaveniPorovnavaci, 1);
  pcPasma->addTab(tsVybaveni, QStringLiteral("Konstrukce a vybavení"));
  auto *pasma = new QVBoxLayout(tsPasma);
  pasma->addLayout(prislusenstvi);
  // For the other kinds the box stays hidden and, as their load order does not include it,
  // unchecked; cbPrislusenstviClick() then shows their own market and location tables.
  cbPrislusenstvi->setVisible(JeGaraz());
  pasma->addWidget(pcPasma, 1);

  // The indexes of 441/2013 on; the construction table moves to its third page.
  tsIndexy = PridejStranku("tsIndexy", QStringLiteral("Index trhu, polohy a vybavení"));
  auto *indexy = new QVBoxLayout(tsIndexy);
  indexy->setContentsMargins(0, 0, 0, 0);
  FormularIndexy = Vytvor<TFormularIndexy>("FormularIndexy");
  indexy->addWidget(FormularIndexy, 1);
  auto *treti = new QVBoxLayout(FormularIndexy->tsIndex3);
  treti->setContentsMargins(4, 4, 4, 4);
  FVybaveniVeFormulari = treti;

  tsPopisPasma = PridejStranku("tsPopisPasma", QStringLiteral("Popis kvalitativních pásem"));
  PopisPasma = PridejPopis(tsPopisPasma, "PopisPasma");

  cbPolohaA->OnChanged = [this](QObject *Sender) { cbPolohaAChange(Sender); };
  cbPolohaB->OnChanged = [this](QObject *Sender) { cbPolohaBChange(Sender); };
  // Picking the line shown is a choice as well.
  connect(cbPolohaB, &QComboBox::activated, this, [this] {
    FPolohaZvolena = true;
    AktualizujDoporuceni();
  });
  // clicked() comes from the user, not from setChecked(). Code that sets these boxes itself has to
  // call the matching Click method afterwards, as the load order does for cbKoefS and
  // cbPrislusenstvi.
  connect(cbRekonstrukce, &QCheckBox::clicked, this, Akce([this] { cbRekonstrukceClick(); }));
  connect(cbKoefS, &QCheckBox::clicked, this, Akce([this] { cbKoefSClick(); }));
  connect(cbPrislusenstvi, &QCheckBox::clicked, this, Akce([this] { cbPrislusenstviClick(); }));
  cbKoefS2->OnChanged = [this](QObject *) {
    const QString text = cbKoefS2->currentText();
    edKoefS->setText(text);
    edKoefS->Value = text.toDouble();
    edKoefS->setFocus();
  };
  cbFunkcniCelek->OnChanged = [this](QObject *) {
    // Value holds the number attached to the chosen row and not the row's position, so it still
    // points to the same building after the list is refilled. With no row selected it is -1.
    const int index = cbFunkcniCelek->currentIndex();
    cbFunkcniCelek->Value = index >= 0 ? ComboObject(*cbFunkcniCelek, index) : -1;
  };
  edZPCelkova->OnChanged = [this](QObject *) { edZPCelkovaExit(); };
  edZP1NP->OnChanged = [this](QObject *) { edZPCelkovaExit(); };
}

// Prepares the controls once, in an order that matters: the edits get their formats and default
// values, the market table and the indexes frame get their content, the location is recommended,
// and only then does ZmenaVyhlasky() adjust everything to the decree. The areas are written out
// last, from the values set above.
void TGarazPorovnavaci2::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  const int snippety = DruhPopisu();
  PripravPopis(snippety);
  PopisPasma->idObjektu = snippety;
  InitDescriptionEditor(*PopisPasma->edPopis);
  auto *menu = new QMenu(PopisPasma->edPopis);
  AddBandNamesMenuItem(menu, [this](QObject *) { meNazvyPasemClick(); });
  PopisPasma->edPopis->SetPopupMenu(menu);
  SetEditNumber(edStari, 0, true, 0);
  SetEditNumber(edRekonstrukce, 0, true, 0);
  SetEditNumber(edKoefS, 2, false, 0);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  SetEditExpression(edZPCelkova, QStringLiteral("1.00 x 1.00"));
  SetEditExpression(edZP1NP, QStringLiteral("1.00 x 1.00"));
  ObestavenyProstor->PresunPrvky(1);
  // The market bands are built without regard to the decree, so they are set up here once. The
  // location and equipment bands take the section and are built anew in ZmenaVyhlasky().
  TPolePorovnavaci trh;
  BuildMarketIndexBandsForComparison(trh);
  TrhPorovnavaci->Init(trh);
  FormularIndexy->Init(DruhHlavniStavby(), QStringLiteral("Index konstrukce a vybavení"));
  // Fills the region and location before ZmenaVyhlasky() refills the list. The decree is the same
  // for both, so the list has the same length and the recommended line stays selected.
  DoporucPolohu();
  if (JeGaraz())
    NaplnHlavniStavbu();
  ZmenaVyhlasky();
  edZPCelkovaExit();
}

// Looks up the municipality and remembers what was recommended, with -1 for nothing. A found
// location sets both indexes, a found region only PolohaAItemIndex, and no match neither.
// PrvniOblast decides whether a failed search also resets the region to the first one; without it
// the combos keep the user's choice and only the remembered recommendation is cleared.
void TGarazPorovnavaci2::DoporucPolohu(bool PrvniOblast) {
  QString obec = KpAreaName;
  if (IsDecreeAtLeast(CurrentSection(), kDecree441of2013)) {
    obec = CurrentSection().NazevVyjmenovane;
    if (CurrentSection().PouzitUpravy)
      obec += QStringLiteral(" do 1000000");
  }
  // The region of the section's district stands also where its location
  // (a band of a population the location files do not give) is not known.
  const TPlaceFound nalezeno =
      SelectPlaceForMunicipality(obec, CurrentSection().PocetObyvatel, *cbPolohaA, *cbPolohaB, true);
  if (nalezeno == TPlaceFound::None && PrvniOblast) {
    // The silent change skips the handler, so it is called by hand to refill the locations. A null
    // Sender marks a change made by the program, for which no question about leaving a recommended
    // value is asked. The indexes below still record -1, as this fallback is not a recommendation.
    SetComboIndexSilently(*cbPolohaA, 0);
    cbPolohaAChange(nullptr);
  }
  PolohaAItemIndex = nalezeno == TPlaceFound::None ? -1 : cbPolohaA->currentIndex();
  PolohaBItemIndex = nalezeno == TPlaceFound::Location ? cbPolohaB->currentIndex() : -1;
  AktualizujDoporuceni();
}

// A location counts as chosen when the user picked it or when both combos still show the full
// recommendation. With region 3 and location 2 recommended, moving to location 1 by code alone
// makes this false.
bool TGarazPorovnavaci2::PolohaZvolena() const {
  return FPolohaZvolena || (PolohaBItemIndex >= 0 && cbPolohaA->currentIndex() == PolohaAItemIndex &&
                            cbPolohaB->currentIndex() == PolohaBItemIndex);
}

void TGarazPorovnavaci2::NastavPolohuZvolenou(bool Value) {
  FPolohaZvolena = Value;
  AktualizujDoporuceni();
}

// Call this after every change of the combos, the recommendation or FPolohaZvolena, since the note
// follows from all three. The text tells a known region from no match at all; the label is visible
// only while PolohaZvolena() is false.
void TGarazPorovnavaci2::AktualizujDoporuceni() {
  laBezDoporuceni->setText(PlaceNotFoundNote(PolohaAItemIndex >= 0 ? TPlaceFound::Region : TPlaceFound::None,
                                             CurrentSection().PocetObyvatel));
  laBezDoporuceni->setVisible(!PolohaZvolena());
}

void TGarazPorovnavaci2::InitPolohy() {
  TPolePorovnavaci poloha;
  PasmaPolohy(poloha);
  PolohaPorovnavaci->Init(poloha);
}

int TGarazPorovnavaci2::DruhPopisu() const {
  // Each kind shares the snippets of its first-generation kind.
  return JeGaraz() ? kGarageByComparisonKind : kCottageByComparisonKind;
}

int TGarazPorovnavaci2::DruhHlavniStavby() const { return JeGaraz() ? kHlavniStavbaGaraz : kHlavniStavbaRekreace; }

void TGarazPorovnavaci2::PasmaPolohy(TPolePorovnavaci &Pole) const {
  if (JeGaraz())
    BuildGarageLocationIndexBands(Pole, CurrentSection());
  else
    BuildCottageLocationIndexBands(Pole, CurrentSection());
}

void TGarazPorovnavaci2::PasmaVybaveni(TPolePorovnavaci &Pole) const {
  if (JeGaraz())
    BuildGarageTypeIndexBands(Pole, CurrentSection());
  else
    BuildCottageTypeIndexBands(Pole, CurrentSection());
}

QString TGarazPorovnavaci2::TextInformace() const {
  if (JeGaraz())
    return QStringLiteral("Pokud zastavěná plocha stavby, nerozdělená příčkami, přesáhne 100 m2 nebo má "
                          "stavba více než dvě podlaží, zjistí se cena garáže podle § ") +
           GetParagraphNumber(CurrentSection(), kBuildingKind) + QLatin1Char('.');
  return QStringLiteral("Je-li součet výměr zastavěných ploch všech vedlejších staveb tvořících "
                        "příslušenství větší než 25 m2, ocení se tyto stavby samostatně podle části "
                        "druhé.");
}

// Refits the window to the section's decree and can run repeatedly. The Click methods are called
// because the visibility of their controls depends on the decree as well as on the box. The list
// of locations is refilled before the location bands are built, and the equipment table is moved
// to its page before it gets its new bands.
void TGarazPorovnavaci2::ZmenaVyhlasky() {
  TOknoPolozkyOceneni::ZmenaVyhlasky();
  const bool indexy = IsDecreeAtLeast(CurrentSection(), kDecree441of2013);
  // Read before the tabs are switched, because hiding the current tab makes Qt select another one.
  // If the user was on the page that disappears, its counterpart is opened; a user on a different
  // page stays there.
  const int aktivni = PageControl1->currentIndex();
  PageControl1->setTabVisible(PageControl1->indexOf(tsPasma), !indexy);
  PageControl1->setTabVisible(PageControl1->indexOf(tsIndexy), indexy);
  if (aktivni == PageControl1->indexOf(indexy ? tsPasma : tsIndexy))
    PageControl1->setCurrentWidget(indexy ? tsIndexy : tsPasma);
  UmistiVybaveni();
  cbPrislusenstviClick();
  cbRekonstrukceClick();
  NaplnPolohy();
  InitPolohy();
  TPolePorovnavaci vybaveni;
  PasmaVybaveni(vybaveni);
  VybaveniPorovnavaci->Init(vybaveni);
  FormularIndexy->NastavHlavniStavbu(DruhHlavniStavby());
  // The built-up areas are asked for only with garages and only before 460/2009; the increase of
  // coefficient s appears from that decree on.
  paZastavenaPlocha->setVisible(JeGaraz() && IsDecreeEarlierThan(CurrentSection(), kDecree460of2009));
  cbKoefS->setVisible(IsDecreeAtLeast(CurrentSection(), kDecree460of2009));
  laTextKoefS->setVisible(IsDecreeAtLeast(CurrentSection(), kDecree460of2009));
  cbKoefSClick();
  ipInformace->SetCaption(TextInformace());
  ipInformace->setVisible(true);
}

// Moves the single equipment table to the page that the decree shows. If it is already there,
// nothing happens, so repeated decree changes on the same side of 441/2013 leave the layouts
// alone.
void TGarazPorovnavaci2::UmistiVybaveni() {
  QLayout *cil = IsDecreeAtLeast(CurrentSection(), kDecree441of2013) ? FVybaveniVeFormulari : FVybaveniNaTabu;
  if (VybaveniPorovnavaci->parentWidget() == cil->parentWidget())
    return;
  // Taken out of the old layout before addWidget() gives the table its new parent, so that no
  // layout keeps an item for a widget living on another page.
  if (QLayout *l = VybaveniPorovnavaci->parentWidget() ? VybaveniPorovnavaci->parentWidget()->layout() : nullptr)
    l->removeWidget(VybaveniPorovnavaci);
  static_cast<QVBoxLayout *>(cil)->addWidget(VybaveniPorovnavaci, 1);
}

// Refills the locations and keeps the selected position if the new list is as long as the old one.
// Going from one region with four sizes to another keeps index 2; going from Praha with 21 areas
// to Brno with 9 goes back to 0. An empty list leaves nothing selected.
void TGarazPorovnavaci2::NaplnPolohy() {
  const QStringList polohy = GarageComparisonLocations(cbPolohaA->currentText());
  const int puvodni = cbPolohaB->currentIndex();
  const bool stejne = polohy.size() == cbPolohaB->count();
  // clear() and addItems() change the current index along the way, and with the signals blocked
  // these steps do not pass for choices by the user. Callers that need the effects of a new
  // location call cbPolohaBChange() themselves.
  const QSignalBlocker blocker(cbPolohaB);
  cbPolohaB->clear();
  cbPolohaB->addItems(polohy);
  cbPolohaB->setCurrentIndex(polohy.isEmpty() ? -1 : (stejne && puvodni >= 0 ? puvodni : 0));
}

// Handles a new region. If the user is leaving the recommended region and
// DeclineChangeOfRecommendedValue() returns true, the previous region is put back and the
// locations stay untouched. A null Sender means a call from code or from loading, which skips the
// question.
void TGarazPorovnavaci2::cbPolohaAChange(QObject *Sender) {
  if (Sender && cbPolohaA->Puvodni == PolohaAItemIndex && PolohaAItemIndex >= 0 && DeclineChangeOfRecommendedValue()) {
    SetComboIndexSilently(*cbPolohaA, cbPolohaA->Puvodni);
    return;
  }
  // The text is compared and not the index, because the same position can mean another place in
  // the new list. Between two regions that both show "do 2 000 obyvatel" the user's choice stands;
  // from "PRAHA 3" to a size of municipality it is dropped.
  const QString poloha = cbPolohaB->currentText();
  NaplnPolohy();
  // The region's list put another line there: the valuer has not chosen it.
  if (Sender && cbPolohaB->currentText() != poloha)
    FPolohaZvolena = false;
  cbPolohaBChange(nullptr);
  AktualizujDoporuceni();
}

// The question is asked only if the region is still the recommended one. Under another region the
// remembered location index belongs to a different list and says nothing about the line being
// left.
void TGarazPorovnavaci2::cbPolohaBChange(QObject *Sender) {
  if (Sender && cbPolohaB->Puvodni == PolohaBItemIndex && PolohaBItemIndex >= 0 &&
      cbPolohaA->currentIndex() == PolohaAItemIndex && DeclineChangeOfRecommendedValue()) {
    SetComboIndexSilently(*cbPolohaB, cbPolohaB->Puvodni);
    return;
  }
  PoZmenePolohy(Sender);
  AktualizujDoporuceni();
}

// Runs after an accepted change of location. With a null Sender nothing is moved, so a location
// restored by loading stays on its stored line. The check of count() keeps index 1 within the
// list.
void TGarazPorovnavaci2::PoZmenePolohy(QObject *Sender) {
  // The first line of South Moravia is no location of its own.
  if (Sender && cbPolohaA->currentText() == QString::fromUtf8(kJihomoravsky) && cbPolohaB->currentIndex() == 0 &&
      cbPolohaB->count() > 1)
    SetComboIndexSilently(*cbPolohaB, 1);
}

// Both the box and the decree decide, so this runs after a click and after a change of decree.
// Hiding the edit does not clear it: the number of years is still there if the user returns to a
// newer decree.
void TGarazPorovnavaci2::cbRekonstrukceClick() {
  const bool videt = cbRekonstrukce->isChecked() && IsDecreeAtLeast(CurrentSection(), kDecree460of2009);
  laRekonstrukce->setVisible(videt);
  edRekonstrukce->setVisible(videt);
}

void TGarazPorovnavaci2::cbKoefSClick() {
  const bool videt = cbKoefS->isChecked() && IsDecreeAtLeast(CurrentSection(), kDecree460of2009);
  for (QWidget *w : std::initializer_list<QWidget *>{laKoefS, edKoefS, cbKoefS2})
    w->setVisible(videt);
}

// A garage that belongs to another building takes over that building's market and location
// indexes, so its own two tables give way to the labels. The tables are only hidden, and their
// selections come back once the box is unchecked.
void TGarazPorovnavaci2::cbPrislusenstviClick() {
  const bool prislusenstvi = cbPrislusenstvi->isChecked();
  cbFunkcniCelek->setVisible(prislusenstvi);
  TrhPorovnavaci->setVisible(!prislusenstvi);
  PolohaPorovnavaci->setVisible(!prislusenstvi);
  laTrhPrevzat->setVisible(prislusenstvi);
  laPolohaPrevzata->setVisible(prislusenstvi);
}

void TGarazPorovnavaci2::edZPCelkovaExit() {
  laZPCelkova->setText(VysledekPlochy(edZPCelkova->Value));
  laZP1NP->setText(VysledekPlochy(edZP1NP->Value));
  // Equal areas are accepted, as in a building with a single floor. A total of 100 with 120 on the
  // first floor shows the icon.
  imPodlaznost->setVisible(edZPCelkova->Value < edZP1NP->Value);
}

// Refilling the combo may change Value, so the reference is saved first and put back last. If the
// referenced building is not in the new list, the combo shows no match but the reference itself is
// not lost. Value is a double and is cut to a whole number for the search by object.
void TGarazPorovnavaci2::NaplnHlavniStavbu() {
  const double odkaz = cbFunkcniCelek->Value;
  FillComparisonSampleReferenceCombo(*cbFunkcniCelek, PoziceVSouboru());
  const int index = ComboIndexOfObject(*cbFunkcniCelek, int(std::trunc(odkaz)));
  SetComboIndexSilently(*cbFunkcniCelek, index);
  cbFunkcniCelek->Value = odkaz;
}

// Inserts the names of the bands into the description. From 441/2013 on they come from the indexes
// frame; before it they are put together from the three tables, each under the title of its tab.
void TGarazPorovnavaci2::meNazvyPasemClick() {
  if (IsDecreeAtLeast(CurrentSection(), kDecree441of2013)) {
    VlozNazvyPasem(*FormularIndexy, *PopisPasma);
    return;
  }
  QString text;
  // Market and location are left out for a garage that is an accessory, as both are then taken
  // from the main building.
  if (!cbPrislusenstvi->isChecked())
    text = pcPasma->tabText(pcPasma->indexOf(tsTrh)) + QStringLiteral("\r\n") + TrhPorovnavaci->Znaky +
           QStringLiteral("\r\n\r\n") + pcPasma->tabText(pcPasma->indexOf(tsPoloha)) + QStringLiteral("\r\n") +
           PolohaPorovnavaci->Znaky + QStringLiteral("\r\n\r\n");
  text += pcPasma->tabText(pcPasma->indexOf(tsVybaveni)) + QStringLiteral("\r\n") + VybaveniPorovnavaci->Znaky;
  // The text goes in through the clipboard and replaces whatever the user had there. paste()
  // inserts it at the cursor and overwrites a selection.
  QApplication::clipboard()->setText(text);
  PopisPasma->edPopis->paste();
}

// Builds the binding between the controls and the stored fields for the garage and the three kinds
// derived from it. W is the concrete window; the constexpr flags choose at compile time which
// fields it has, so members such as ZastavenaPlocha are touched only for the class that owns them.
// The fields are first declared and then put into poradi, which sets the order of loading.
template <class W> TItemDescriptor TGarazPorovnavaci2::MakeDescriptorOf() {
  using G = TGarazPorovnavaci2;
  constexpr bool garaz = std::is_same_v<W, G>;
  constexpr bool rodinny = std::is_same_v<W, TRodinnyPorovnavaci2>;
  constexpr bool byt = std::is_same_v<W, TBytPorovnavaci2>;
  TDescriptorBuilder<W> d;
  const TFieldRef nazev = d.Text(L::Nazev, Clen<W>(&G::edNazev), {.CopyName = true});
  // Text and index are both stored. An index past the end of the list is turned into -1 on loading
  // and the stored text is still passed on: with 15 regions, 14 is kept and 15 becomes -1.
  const TFieldRef polohaA = d.Custom(
      L::PolohaA,
      [](W &w) {
        DM->IOEngine.WriteText(L::PolohaA.Ident, w.cbPolohaA->currentText());
        DM->IOEngine.WriteInteger(L::PolohaA.Ident, w.cbPolohaA->currentIndex());
      },
      [](W &w, const TLoadContext &) {
        const int index = ReadFieldInteger(DM->IOEngine, L::PolohaA);
        descriptor_detail::SetComboTextAndIndex(*w.cbPolohaA, ReadFieldText(DM->IOEngine, L::PolohaA),
                                                index < w.cbPolohaA->count() ? index : -1);
      },
      [](W &w) {
        // The locations follow the region, as the user's choice would make them.
        SetComboIndexSilently(*w.cbPolohaA, w.cbPolohaA->count() - 1);
        w.cbPolohaAChange(nullptr);
      },
      [](W &w) { return QList<QObject *>{w.cbPolohaA}; });
  const TFieldRef polohaB = [&] {
    if constexpr (!rodinny && !byt)
      return d.TextIndex(L::PolohaB, Clen<W>(&G::cbPolohaB));
    // The location decides the location bands, as the user's choice would.
    return d.Custom(
        L::PolohaB,
        [](W &w) {
          DM->IOEngine.WriteText(L::PolohaB.Ident, w.cbPolohaB->currentText());
          DM->IOEngine.WriteInteger(L::PolohaB.Ident, w.cbPolohaB->currentIndex());
        },
        [](W &w, const TLoadContext &) {
          descriptor_detail::SetComboTextAndIndex(*w.cbPolohaB, ReadFieldText(DM->IOEngine, L::PolohaB),
                                                  ReadFieldInteger(DM->IOEngine, L::PolohaB));
        },
        [](W &w) {
          descriptor_detail::SampleCombo(*w.cbPolohaB);
          w.cbPolohaBChange(nullptr);
        },
        [](W &w) { return QList<QObject *>{w.cbPolohaB}; });
  }();
  // What is saved is the result of PolohaZvolena(), so a location that merely matched the
  // recommendation is stored as 1 too. After loading it counts as chosen even if the
  // recommendation has changed since.
  const TFieldRef polohaZvolena = d.Custom(
      L::PolohaZvolena,
      [](W &w) { DM->IOEngine.WriteInteger(L::PolohaZvolena.Ident, w.PolohaZvolena() ? 1 : 0, L::PolohaZvolena.Col); },
      [](W &w, const TLoadContext &) { w.NastavPolohuZvolenou(ReadFieldChecked(DM->IOEngine, L::PolohaZvolena)); },
      [](W &w) {
        // A location the valuer left as the list gave it, with no recommendation.
        w.PolohaAItemIndex = -1;
        w.PolohaBItemIndex = -1;
        w.NastavPolohuZvolenou(false);
      },
      [](W &w) { return QList<QObject *>{w.cbPolohaB}; });
  // Collects the tables of measurements, which differ by kind: floor areas for the flat, the
  // volume for the others, and the built-up areas in addition for the family house.
  std::vector<TLoadItem> vymery;
  if constexpr (byt) {
    using B = TBytPorovnavaci2Rozvrzeni;
    vymery.push_back(PodlahovaPlochaField(d, B::PodlahovaPlocha, &W::PodlahovaPlocha));
  } else {
    vymery.push_back(TabulkaField(d, L::Obestaveny, &W::ObestavenyProstor));
  }
  if constexpr (rodinny) {
    using R = TRodinnyPorovnavaci2Rozvrzeni;
    vymery.push_back(TabulkaField<W>(d, R::ZastavenaPlocha, &W::ZastavenaPlocha, [](W &w) {
      TStringGridV *grid = w.ZastavenaPlocha->sgTabulka;
      SampleGridRow(grid->Model());
      grid->SetCells(TStavbaSHRozvrzeni::kSloupecPodlazi, 1, QStringLiteral("podkroví"));
      grid->SetValues(TStavbaSHRozvrzeni::kSloupecPodlazi, 1, 50);
    }));
  }
  // The recreation box and the location decide the location bands the
  // stored ones go into.
  std::vector<TLoadItem> rekreace;
  if constexpr (rodinny) {
    using R = TRodinnyPorovnavaci2Rozvrzeni;
    rekreace.push_back(d.Custom(
        R::Rekreace, [](W &w) { DM->IOEngine.WriteInteger(R::Rekreace.Ident, w.cbRekreace->isChecked() ? 1 : 0); },
        [](W &w, const TLoadContext &) {
          descriptor_detail::SetButtonChecked(*w.cbRekreace, ReadFieldChecked(DM->IOEngine, R::Rekreace));
        },
        [](W &w) {
          w.cbRekreace->setChecked(true);
          w.cbRekreaceClick();
        },
        [](W &w) { return QList<QObject *>{w.cbRekreace}; }));
  }
  const TFieldRef stari = d.TextNumber(L::Stari, Clen<W>(&G::edStari));
  const TFieldRef rekonstrukce = d.Checked(L::Rekonstrukce, Clen<W>(&G::cbRekonstrukce));
  const TFieldRef letOdRekonstrukce = d.TextNumber(L::LetOdRekonstrukce, Clen<W>(&G::edRekonstrukce));
  const TFieldRef koefS = d.Checked(L::KoefS, Clen<W>(&G::cbKoefS));
  const TFieldRef navyseniS = d.TextNumber(L::NavyseniS, Clen<W>(&G::edKoefS));
  const TFieldRef podil = d.TextNumber(L::Podil, Clen<W>(&G::edPodil));
  const TFieldRef trh = ComparisonTableField(d, L::Trh, &W::TrhPorovnavaci);
  const TFieldRef poloha = ComparisonTableField(d, L::Poloha, &W::PolohaPorovnavaci);
  const TFieldRef vybaveni = ComparisonTableField(d, L::Vybaveni, &W::VybaveniPorovnavaci);
  const TStepGroup indexy =
      d.template Frame<TFormularIndexy>(Clen<W>(&G::FormularIndexy), TFormularIndexy::MakeDescriptor());
  // The order carries dependencies. The handler after the region refills the locations, and only
  // then can a stored location index find its line. Swapping the two would apply the index to the
  // previous region's list.
  std::vector<TLoadItem> poradi{
      nazev,        polohaA,          d.Handler([](W &w) { w.cbPolohaAChange(nullptr); }), polohaB, stari,
      rekonstrukce, letOdRekonstrukce};
  // Index 3 is the place between the region's handler and the location, so the recreation box is
  // known before the location is handled.
  if constexpr (rodinny)
    poradi.insert(poradi.begin() + 3, rekreace.front());
  // Puts the location's handler right behind the location. That is index 4 for the flat, after
  // name, region, region's handler and location; for the family house the recreation box inserted
  // above moves it to 5.
  if constexpr (rodinny || byt)
    poradi.insert(poradi.begin() + (rodinny ? 5 : 4), d.Handler([](W &w) { w.cbPolohaBChange(nullptr); }));
  // Loading sets the box without a click, so the handler follows it to show or hide the controls
  // of the increase.
  poradi.insert(poradi.end(), {koefS, d.Handler(&W::cbKoefSClick), navyseniS});
  poradi.insert(poradi.end(), vymery.begin(), vymery.end());
  poradi.push_back(podil);
  if constexpr (garaz) {
    const TFieldRef prislusenstvi = d.Checked(L::Prislusenstvi, Clen<W>(&G::cbPrislusenstvi));
    const TFieldRef hlavniStavba = d.Custom(
        L::HlavniStavba,
        [](W &w) { WriteValueComboRow(DM->IOEngine, L::HlavniStavba.Ident, *w.cbFunkcniCelek, L::HlavniStavba.Row); },
        [](W &w, const TLoadContext &) {
          ReadValueComboRow(DM->IOEngine, L::HlavniStavba.Ident, *w.cbFunkcniCelek, L::HlavniStavba.Row);
        },
        [](W &w) {
          // The sample document holds no cottage or family house to name.
          SetComboIndexSilently(*w.cbFunkcniCelek, 0);
          w.cbFunkcniCelek->Value = -1;
        },
        [](W &w) { return QList<QObject *>{w.cbFunkcniCelek}; });
    // The handler switches between tables and labels after the box is loaded. The reference to the
    // main building is read as a value here, and its row in the list is looked up at the end of
    // loading.
    poradi.insert(poradi.end(), {prislusenstvi, d.Handler(&W::cbPrislusenstviClick), hlavniStavba});
  }
  poradi.insert(poradi.end(), {trh, poloha, vybaveni});
  if constexpr (rodinny) {
    // Runs after the equipment table and the measurements are loaded, because it uses the stored
    // text of one row of that table and then recalculates from the volume.
    poradi.push_back(d.Handler([](W &w) {
      w.NastavPodlaznostPoNacteni(
          DM->IOEngine.ReadText(L::Vybaveni.Ident, {}, 0, TRodinnyPorovnavaci2::kRadekPodlaznosti));
      w.ObestavenyProstoredCelkovaVymeraChange();
    }));
  }
  poradi.push_back(indexy);
  if constexpr (garaz) {
    const TFieldRef zpCelkova = d.TextNumber(L::ZPCelkova, Clen<W>(&G::edZPCelkova));
    const TFieldRef zp1np = d.TextNumber(L::ZP1NP, Clen<W>(&G::edZP1NP));
    // Both areas have to be in place before the handler compares them and writes out the results.
    poradi.insert(poradi.end(), {zpCelkova, zp1np, d.Handler(&W::edZPCelkovaExit)});
  }
  const TFieldRef popis =
      DescriptionField<W>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie, Clen<W>(&W::PopisPolozky));
  const TFieldRef popisPasma = DescriptionField<W>(d, TPopisRozvrzeni::PopisPasma,
                                                   TPopisRozvrzeni::PopisPasmaFotografie, Clen<W>(&G::PopisPasma));
  // polohaZvolena comes after both combos, since setting it refreshes the note, which compares
  // them with the recommendation.
  poradi.insert(poradi.end(), {popis, popisPasma, polohaZvolena});
  // Last of all, the list of main buildings is filled again and the row for the loaded reference
  // is selected.
  if constexpr (garaz)
    poradi.push_back(d.Handler([](W &w) { w.NaplnHlavniStavbu(); }));
  d.LoadOrder(poradi);
  return d.ItemOfClass();
}

TItemDescriptor TGarazPorovnavaci2::MakeDescriptor() { return MakeDescriptorOf<TGarazPorovnavaci2>(); }

// The descriptors of the cottage, the family house and the flat, built with
// the garage's binding.
template TItemDescriptor TGarazPorovnavaci2::MakeDescriptorOf<TRekPorovnavaci2>();
// The body of the template is in this source file, so each derived kind needs its instantiation
// here for its own MakeDescriptor() to link. A new kind has to be added to these lines; the
// garage's is made by the call above.
template TItemDescriptor TGarazPorovnavaci2::MakeDescriptorOf<TRodinnyPorovnavaci2>();
template TItemDescriptor TGarazPorovnavaci2::MakeDescriptorOf<TBytPorovnavaci2>();
