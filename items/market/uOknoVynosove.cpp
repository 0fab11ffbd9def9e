/*
 * Builds and runs the input window of the yield items, whose fields depend on the kind: economic
 * rent starts from a property value, the others from a yearly rent, and the market lease also asks
 * for its length in years. The constructor creates and connects the controls, and FormCreate then
 * gives them their starting values. RefreshValue stores the window first and calculates from the
 * stored item, so the result does not come straight from the widgets. The rent and interest rate
 * dialogs put their result into an edit and then take the same path.
 */
#include "items/market/uOknoVynosove.h"

#include "engine/market/uEkonomickeNajemne.h"
#include "engine/market/uVynosovaHodnota.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uZapisovac.h"
#include "items/frames/fmVymeryNajem.h"
#include "items/framework/uFormular.h"
#include "items/framework/uKomentarOkno.h"
#include "persistence/ItemStore.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

TEditV *Hodnota(const char *Name) {
  auto *edit = Vytvor<TEditV>(Name);
  edit->setMaximumWidth(130);
  return edit;
}

} // namespace

TOknoVynosove::TOknoVynosove(int Kind, const QString &Caption, QWidget *parent)
    : TOknoPolozkyOceneni(Caption, parent), FDruh(Kind) {
  resize(632, 640);
  const bool ekonomicke = Kind == kEconomicRentKind;
  auto *paVynosovaTrzni = new QGroupBox;
  paVynosovaTrzni->setObjectName(QStringLiteral("paVynosovaTrzni"));
  edNazev = Vytvor<QLineEdit>("edNazev");
  edPodil = Hodnota("edPodil");
  edPodil->Kontrola = NeplatnyPodil;
  TrzniHodnota = Vytvor<TTrzniHodnota>("TrzniHodnota");
  TRadkyFormulare radky(paVynosovaTrzni);
  radky.Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 4}});
  if (ekonomicke) {
    laNajemne = new QLabel(QStringLiteral("Hodnota nemovitosti"));
    edCena = Hodnota("edCena");
    btKomentarKCene = Vytvor<QPushButton>("btKomentarKCene", QStringLiteral("Komentář"));
    radky.Radek(laNajemne, {edCena, new QLabel(QStringLiteral("Kč")), btKomentarKCene});
    connect(btKomentarKCene, &QPushButton::clicked, this,
            Akce([this] { ZobrazKomentar(this, KomentarKCene, QStringLiteral("Text")); }));
    TrzniHodnota->laHodnota->setText(QStringLiteral("Odhad hodnoty ročního\nekonomického nájemného"));
  } else {
    laNajemne = new QLabel(QStringLiteral("Roční nájemné (výnosy)"));
    edNajemne = Hodnota("edNajemne");
    btPopisNajemne = Vytvor<QPushButton>("btPopisNajemne", QStringLiteral("Komentář"));
    btNajemne = Vytvor<QPushButton>("btNajemne", QStringLiteral("Výpočet nájemného"));
    radky.Radek(laNajemne, {edNajemne, new QLabel(QStringLiteral("Kč")), btPopisNajemne, btNajemne});
    connect(btPopisNajemne, &QPushButton::clicked, this,
            Akce([this] { ZobrazKomentar(this, PopisNajemne, QStringLiteral("Text")); }));
    connect(btNajemne, &QPushButton::clicked, this, Akce([this] { btNajemneClick(); }));
    TrzniHodnota->laHodnota->setText(QStringLiteral("Odhad výnosové\nhodnoty nemovitosti"));
    if (Kind == kMarketLeaseYieldKind) {
      edDelkaPronajmu = Hodnota("edDelkaPronajmu");
      radky.Radek(QStringLiteral("Délka pronájmu v letech"), {edDelkaPronajmu});
    }
  }
  radky.Radek(QStringLiteral("Vlastnický podíl"), {edPodil});
  radky.Radek({{TrzniHodnota, 5}});
  // The rows fill columns 0 to 4, so the empty column 5 takes the spare width and the fields stay
  // together on the left.
  radky.Mrizka()->setColumnStretch(5, 1);

  auto *paVynosovaTryniSpodni = new QWidget;
  paVynosovaTryniSpodni->setObjectName(QStringLiteral("paVynosovaTryniSpodni"));
  laMiraKapitalizace =
      new QLabel(ekonomicke ? QStringLiteral("Úroková míra") : QStringLiteral("Úroková míra výnosové metody"));
  edMiraKapitalizace = Hodnota("edMiraKapitalizace");
  btPopisMiraKapitalizace = Vytvor<QPushButton>("btPopisMiraKapitalizace", QStringLiteral("Komentář"));
  btUrokovaMira = Vytvor<QPushButton>("btUrokovaMira", QStringLiteral("Výpočet úrokové míry"));
  TRadkyFormulare(paVynosovaTryniSpodni)
      .Radek(laMiraKapitalizace,
             {edMiraKapitalizace, new QLabel(QStringLiteral("%")), btPopisMiraKapitalizace, btUrokovaMira})
      .Mrizka()
      ->setColumnStretch(5, 1);
  // The panel has a layout only after TRadkyFormulare has built the row, so the margins can't be
  // cleared earlier.
  paVynosovaTryniSpodni->layout()->setContentsMargins(0, 0, 0, 0);
  UdrzovaciNaklady = Vytvor<TUdrzovaciNaklady>("UdrzovaciNaklady");
  UdrzovaciNaklady->laUrokovaMira->setText(QStringLiteral("Úroková míra pro výpočet amortizace"));

  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(paVynosovaTrzni);
  stranka->addWidget(paVynosovaTryniSpodni);
  stranka->addWidget(UdrzovaciNaklady, 1);

  // The rate form is created once and kept with the window, unlike the rent dialog built on each
  // click. FormCreate can therefore preset its fields, and its references can be refreshed before
  // it is shown.
  UrokovaMira = new TUrokovaMira(this);
  connect(btPopisMiraKapitalizace, &QPushButton::clicked, this,
          Akce([this] { ZobrazKomentar(this, PopisMiraKapitalizace, QStringLiteral("Text")); }));
  connect(btUrokovaMira, &QPushButton::clicked, this, Akce([this] { btUrokovaMiraClick(); }));

  // A kind creates only some of these edits: edNajemne and edCena exclude each other, and
  // edDelkaPronajmu belongs to the market lease. The pointers left out must be null for this test
  // and those in FormCreate.
  for (TEditV *e : {edNajemne, edMiraKapitalizace, edDelkaPronajmu, edCena})
    if (e)
      PoZmene(e);
  for (TEditV *e : UdrzovaciNaklady->Hodnoty())
    PoZmene(e);
  for (TComboBoxV *c : {UdrzovaciNaklady->cbOpravy, UdrzovaciNaklady->cbPojistne, UdrzovaciNaklady->cbSprava,
                        UdrzovaciNaklady->cbNajemPozemek, UdrzovaciNaklady->cbReferenceCN,
                        UdrzovaciNaklady->cbReferencePozemek, TrzniHodnota->cbOperace})
    PoZmene(c);
  // clicked comes from the user and not from setChecked, so filling the window by code does not
  // start a calculation through these buttons.
  for (QRadioButton *b : {UdrzovaciNaklady->rbEkonomickaZivotnost, UdrzovaciNaklady->rbPausal})
    connect(b, &QAbstractButton::clicked, this, Akce([this] { RefreshValue(); }));
}

void TOknoVynosove::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(FDruh);
  const bool ekonomicke = FDruh == kEconomicRentKind;
  UdrzovaciNaklady->Init(PoziceVSouboru(), FDruh != kMarketLeaseYieldKind, ekonomicke);
  SetEditNumber(TrzniHodnota->edHodnota, 0, true, 0);
  TrzniHodnota->VyberOperaci(ekonomicke ? 1000 : 10000);
  if (edNajemne)
    SetEditNumber(edNajemne, 2, false, 0);
  if (edDelkaPronajmu)
    SetEditNumber(edDelkaPronajmu, 0, true, 0);
  if (edCena)
    SetEditNumber(edCena, 2, false, 0);
  // Hiding the page instead of removing it keeps the indexes of the other pages unchanged.
  if (ekonomicke)
    UdrzovaciNaklady->pcUdrzovaciNaklady->setTabVisible(1, false);
  SetEditNumber(edMiraKapitalizace, 1, false, 0);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  AktualizujReference(PoziceVSouboru());
  // The index is set silently, so Value is set beside it to keep the two in step.
  SetComboIndexSilently(*UrokovaMira->cbNavyseni, 0);
  UrokovaMira->cbNavyseni->Value = 0;
  SetEditNumber(UrokovaMira->edNakladyVlastnika, 2, false, 60);
  VypoctenaUrokovaMira = 0;
}

// References are renewed on each activation, so changes made elsewhere while the window was in the
// background are picked up.
void TOknoVynosove::FormActivate() {
  TOknoPolozkyOceneni::FormActivate();
  UdrzovaciNaklady->AktualizujReference(PoziceVSouboru());
  AktualizujReference(PoziceVSouboru());
}

void TOknoVynosove::AktualizaceUdaju() { RefreshValue(); }

void TOknoVynosove::AktualizujReference(int AKde) { UrokovaMira->AktualizujReference(AKde); }

// Gets the result by running the report writer of the kind with its output muted and taking the
// number it returns, so the window and the report share one calculation. The writers receive the
// item's position, not the widgets, so the item has to be stored beforehand.
double TOknoVynosove::SpocitejVysledek() {
  // Outside a report the writers write nothing.
  TValueGuard<QIODevice *> stream(CurrentReportStream, nullptr);
  TValueGuard<bool> suppress(SuppressReportText, true);
  switch (FDruh) {
  case kMarketLeaseYieldKind:
    return WriteYieldValueForLeaseTerm(PoziceVSouboru(), CurrentSection());
  case kEconomicRentKind:
    return WriteEconomicRent(PoziceVSouboru(), CurrentSection());
  // Every kind other than the two above is calculated as a plain yield value.
  default:
    return WriteYieldValue(PoziceVSouboru(), CurrentSection());
  }
}

void TOknoVynosove::RefreshValue() {
  // While the window is loading its fields are only partly filled, and storing them would
  // overwrite the item with incomplete data. Below position 1 nothing is stored or calculated.
  if (ItemWindowLoading || PoziceVSouboru() < 1)
    return;
  ::StoreItemWindow(*this, true);
  TrzniHodnota->ZobrazVysledek(SpocitejVysledek());
}

void TOknoVynosove::btNajemneClick() {
  // The rent table is opened for the item's position, so a window whose position is still negative
  // is stored first.
  if (PoziceVSouboru() < 0)
    ::StoreItemWindow(*this, true);
  TVymeryNajem dialog(this);
  int kde = PoziceVSouboru();
  const double najemne = dialog.ZobrazTabulku(kde, TVynosyRozvrzeni::TabulkaNajemneho.Ident);
  // The position is taken back even when no rent is returned, and before RefreshValue, which
  // stores and calculates at PoziceVSouboru().
  SetPoziceVSouboru(kde);
  // A negative return leaves the rent as it was, while zero is a valid result: 0 is written to the
  // edit and recalculated, -1 changes nothing.
  if (najemne >= 0) {
    SetEditNumber(edNajemne, 2, false, najemne);
    RefreshValue();
  }
}

void TOknoVynosove::btUrokovaMiraClick() {
  AktualizujReference(PoziceVSouboru());
  // The form works on a copy that starts from the last calculated rate. If it returns false, both
  // the remembered rate and the edit keep their values; otherwise the new rate is remembered for
  // the next opening, and a rate typed by hand into the edit is not carried into the form here.
  double mira = VypoctenaUrokovaMira;
  if (!UrokovaMira->ZobrazFormular(mira, FDruh == kEconomicRentKind))
    return;
  VypoctenaUrokovaMira = mira;
  SetEditNumber(edMiraKapitalizace, std::uint8_t(CalcPrecision), false, mira);
  RefreshValue();
}
