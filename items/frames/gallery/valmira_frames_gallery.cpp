// Renders the floor-area frame, the annual-rent dialog, the age frame and the
// obsolescence frame with Czech sample content into PNG files.
// Usage: valmira_frames_gallery [output folder].

#include "decree/uIdPredpisu.h"
#include "items/frames/fmVymeryNajem.h"
#include "items/frames/frFormularStari.h"
#include "items/frames/frMoralniOpotrebeni.h"
#include "items/frames/frPodlahovaPlocha2.h"
#include "items/framework/uTabulka.h"
#include "persistence/layout/uVymeryNajemRozvrzeni.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "ui/controls/gallery/uGalerie.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QVBoxLayout>

namespace {

// Handling one event can post others, such as layouts and queued calls, so several passes are made
// before a picture is taken.
void Settle() {
  for (int i = 0; i < 5; ++i)
    QApplication::processEvents();
}

// The widget is shown and settled first, since a picture taken earlier could miss its final
// layout.
void Obrazek(QWidget &W, const QString &Jmeno) {
  W.show();
  Settle();
  ZapisObrazek(W.grab().toImage(), Jmeno);
}

// Fills the grid directly, one row per room, and then lets the frame recompute the rows from the
// kind ids.
void PodlahovaPlocha() {
  QWidget okno;
  okno.setWindowTitle(QStringLiteral("Podlahová plocha"));
  okno.resize(760, 360);
  auto *layout = new QVBoxLayout(&okno);
  auto *ramec = new TPodlahovaPlocha2(&okno);
  layout->addWidget(ramec);
  ramec->Init();
  TStringGridV *g = ramec->Tabulka->sgTabulka;
  const struct {
    const char *Mistnost;
    int ID;
    double Plocha;
  } radky[] = {{"Obývací pokoj", 1, 24.5}, {"Ložnice", 11, 14.2}, {"Lodžie", 4, 6}, {"Sklepní kóje", 41, 3.8}};
  int r = 1;
  for (const auto &radek : radky) {
    g->SetCells(0, r, QString::fromUtf8(radek.Mistnost));
    // The kind is carried by the number, an id from the decree's list; AktualizujTabulku rewrites
    // the row afterwards.
    g->SetValues(1, r, radek.ID);
    g->SetCells(1, r, QStringLiteral("x"));
    SetGridNumber(g, 2, 2, r, radek.Plocha);
    ++r;
  }
  // Runs after the rows are filled and uses the decree that main has put in the current section.
  ramec->AktualizujTabulku();
  // The editors float over the current row only once the grid is on screen.
  okno.show();
  Settle();
  ramec->Tabulka->PresunPrvky(1);
  Obrazek(okno, QStringLiteral("podlahova_plocha"));
}

void VymeryNajem() {
  using N = TVymeryNajemRozvrzeni;
  TVymeryNajem d;
  TStringGridV *g = d.Tabulka->sgTabulka;
  const struct {
    const char *Popis;
    int Podlazi;
    double Vymera, NajemM2;
  } radky[] = {{"Byt 1+1", 3, 42.5, 1450}, {"Kancelář", 4, 28, 1800}, {"Sklad", 1, 15.2, 600}};
  int r = 1;
  for (const auto &radek : radky) {
    g->SetCells(N::kSloupecPopis, r, QString::fromUtf8(radek.Popis));
    // Text and number come from the same index, so the floor shown agrees with the one stored.
    g->SetCells(N::kSloupecPodlazi, r, d.cbPodlazi->itemText(radek.Podlazi));
    g->SetValues(N::kSloupecPodlazi, r, radek.Podlazi);
    SetGridNumber(g, 2, N::kSloupecVymera, r, radek.Vymera);
    SetGridNumber(g, 2, N::kSloupecNajemM2, r, radek.NajemM2);
    // The cells are written directly, so the rent is worked out here: 42.5 x 1450 = 61625 for the
    // first row.
    SetGridNumber(g, 2, N::kSloupecNajem, r, RoundToDecimals(2, radek.Vymera * radek.NajemM2));
    ++r;
  }
  d.show();
  Settle();
  // The editors are placed only after the dialog has been shown and laid out.
  d.Tabulka->PresunPrvky(1);
  Obrazek(d, QStringLiteral("vymery_najem"));
}

void StariAMoralni() {
  QWidget okno;
  okno.setWindowTitle(QStringLiteral("Stáří a morální opotřebení"));
  okno.resize(420, 150);
  auto *layout = new QVBoxLayout(&okno);
  auto *stari = new TFormularStari(&okno);
  auto *moralni = new TMoralniOpotrebeni(&okno);
  layout->addWidget(stari);
  layout->addWidget(moralni);
  layout->addStretch(1);
  stari->Init(1950, 100, nullptr, nullptr);
  SetEditNumber(stari->edDalsi, 0, true, 35);
  moralni->cbMoralniOpotrebeni->setChecked(true);
  // Called by hand after the box is checked, so that the components match its state in the
  // picture.
  moralni->ViditelnostKomponent();
  moralni->edHodnota->setText(QStringLiteral("4"));
  Obrazek(okno, QStringLiteral("stari_moralni"));
}

} // namespace

int main(int argc, char **argv) {
  // A platform chosen by the caller is kept; otherwise no screen is needed. Qt reads the variable
  // when QApplication is created, so it must be set before that.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  DecimalSeparatorChoice = 1;
  // The decree and the valuation date are set before the frames are built, because the floor-area
  // kinds depend on them.
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.Vyhlaska = kDecree441of2013;
    s.OceneniKDatu = DateToDayNumber(QDate(2015, 6, 30));
  });
  if (!NastavSlozkuGalerie(argc, argv))
    return 1;
  PodlahovaPlocha();
  VymeryNajem();
  StariAMoralni();
  return VysledekGalerie();
}
