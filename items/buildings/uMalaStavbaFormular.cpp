// The controls the small-building windows share, built in code.

#include "items/buildings/uMalaStavba.h"

#include "items/buildings/uPoleTabulkyBudov.h"
#include "items/buildings/uPrikazyStaveb.h"

#include "items/frames/frAnalytika.h"
#include "items/frames/frChybejiciData.h"
#include "items/frames/frFormularStari.h"
#include "items/frames/frIndexy.h"
#include "items/frames/frK4.h"
#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"
#include "items/frames/frMoralniOpotrebeni.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Common width in pixels for the edits made by the local helper in VytvorKoeficienty; the edit
// inside the Ki box does not get it.
constexpr int kSirkaKoeficientu = 80;

} // namespace

// The options are copied into FVolby before the body runs, because VytvorStranky already reads
// which optional controls to create. Only shared controls are made here: the kind's virtual
// methods are out of reach during a base constructor, so filling the lists waits for FormCreate.
TMalaStavba::TMalaStavba(const TVolby &Volby, QWidget *parent)
    : TOknoKonstrukci(QString::fromUtf8(Volby.Titulek), parent), FVolby(Volby) {
  resize(660, 720);
  VytvorStranky();
}

TMalaStavba::~TMalaStavba() = default;

void TMalaStavba::VytvorStranky() {
  VytvorStavbu(tsData);
  PridejStrankyKonstrukci();
  // The page hook leads to the same method that activation and the end of creation call, so the
  // commands follow the page whichever way it came up.
  PuvodniHlavniPCOnChange = [this](QObject *) { PageControl1Change(); };
}

// Appends below the rows already there. With a label, the controls take one column each from
// column 1, so a label and two controls fill columns 0, 1 and 2. Without a label a control spans
// four columns from column 0, so pass just one. The group's layout must be a QGridLayout, since
// the cast does not check it.
void TMalaStavba::PridejRadek(QGroupBox *Skupina, QWidget *Popisek, std::initializer_list<QWidget *> Ovladace) {
  auto *mrizka = static_cast<QGridLayout *>(Skupina->layout());
  const int radek = mrizka->rowCount();
  if (Popisek)
    mrizka->addWidget(Popisek, radek, 0);
  int sloupec = Popisek ? 1 : 0;
  for (QWidget *o : Ovladace)
    mrizka->addWidget(o, radek, sloupec++, 1, Popisek ? 1 : 4);
}

void TMalaStavba::VytvorStavbu(QWidget *Stranka) {
  auto *l = new QVBoxLayout(Stranka);
  l->setContentsMargins(4, 4, 4, 4);
  gbStavba = new QGroupBox(Stranka);
  edNazev = Vytvor<QLineEdit>("edNazev", gbStavba);
  cbUziti = Vytvor<TComboBoxV>("cbUziti", gbStavba);
  cbKonstrukce = Vytvor<TComboBoxV>("cbKonstrukce", gbStavba);
  cbPodkrovi = Vytvor<TComboBoxV>("cbPodkrovi", gbStavba);
  cbStrecha = Vytvor<TComboBoxV>("cbStrecha", gbStavba);
  TRadkyFormulare f(gbStavba);
  f.Radek(Popisek(QStringLiteral("Pořadové číslo\na název položky"), gbStavba), {edNazev})
      .Radek(Popisek(QStringLiteral("Stavba"), gbStavba), {cbUziti})
      .Radek(Popisek(QStringLiteral("Konstrukce"), gbStavba), {cbKonstrukce})
      .Radek(Popisek(QStringLiteral("Podkroví"), gbStavba), {cbPodkrovi})
      .Radek(Popisek(QStringLiteral("Střecha"), gbStavba), {cbStrecha});
  f.Mrizka()->setColumnStretch(1, 1);
  l->addWidget(gbStavba);

  // Created without a parent; adding it to the layout below makes the page its owner.
  pcRozmery = Vytvor<TPageControlV>("pcRozmery");
  auto *tsObestavenyProstor = Vytvor<QWidget>("tsObestavenyProstor");
  pcRozmery->addTab(tsObestavenyProstor, QStringLiteral("Obestavěný prostor"));
  auto *l2 = new QVBoxLayout(tsObestavenyProstor);
  l2->setContentsMargins(2, 2, 2, 2);
  ObestavenyProstor = Vytvor<TTabulka>("ObestavenyProstor", tsObestavenyProstor);
  PripravObestavenyProstor(*ObestavenyProstor);
  ObestavenyProstor->CelkemProcenta = true;
  // A change in the volume table is stored and recomputed like a change of any coefficient.
  ObestavenyProstor->OnZmenaTabulky = [this](QObject *) { UlozAPrepocti(); };
  l2->addWidget(ObestavenyProstor, 1);
  l->addWidget(pcRozmery, 1);
  // Must come before the next line, which adds the group that this call creates.
  VytvorKoeficienty();
  l->addWidget(gbKoeficienty);

  // These three combos limit one another and share a handler that applies the rules; the type
  // combo has no part in them and goes straight to storing. Reacting to activated means that
  // filling or loading the lists stores nothing.
  for (TComboBoxV *c : {cbKonstrukce, cbPodkrovi, cbStrecha})
    connect(c, &QComboBox::activated, this, Akce([this] { cbKonstrukceChange(); }));
  connect(cbUziti, &QComboBox::activated, this, Akce([this] { cbUzitiChanged(); }));
}

void TMalaStavba::VytvorKoeficienty() {
  // Has no parent yet; VytvorStavbu places it in the page's layout, which takes it over.
  gbKoeficienty = new QGroupBox;
  QWidget *g = gbKoeficienty;
  const auto edit = [g](const char *Jmeno) {
    auto *e = Vytvor<TEditV>(Jmeno, g);
    e->setFixedWidth(kSirkaKoeficientu);
    return e;
  };
  laVybaveni = Popisek(QStringLiteral("Koeficient vybavení K4"), g);
  edVybaveni = edit("edVybaveni");
  // The K4 value is shown, not typed: the edit is read-only, is skipped by the keyboard focus and
  // takes the button colour so that it does not look like an input.
  edVybaveni->setReadOnly(true);
  edVybaveni->setFocusPolicy(Qt::NoFocus);
  edVybaveni->setStyleSheet(QStringLiteral("background: palette(button);"));
  btK4 = IkonoveTlacitko(g, QStyle::SP_FileDialogDetailedView);
  btK4->setObjectName(QStringLiteral("btK4"));
  btK4->setToolTip(QStringLiteral("Standardní vybavení"));
  btK4->hide();
  laPoloha = Popisek(QStringLiteral("Polohový koeficient K5"), g);
  edPoloha = edit("edPoloha");
  btPoloha = new QToolButton(g);
  btPoloha->setText(QStringLiteral("..."));
  btPoloha->setFocusPolicy(Qt::NoFocus);
  // The button is attached to its edit, which is why the row below lists the edit alone.
  edPoloha->SetEditButton(btPoloha);
  ChybejiciData = Vytvor<TChybejiciData>("ChybejiciData", g);
  // With the Ki box, laKi and edKi point to the controls inside it, so the code that sets or
  // watches Ki works the same for both variants. KiBox stays null for the plain edit.
  if (FVolby.KiBoxem) {
    KiBox = Vytvor<TKiBox>("KiBox", g);
    laKi = KiBox->laKi;
    edKi = KiBox->edKi;
  } else {
    laKi = Popisek(QStringLiteral("Koeficient změny cen Ki"), g);
    edKi = edit("edKi");
  }
  KpBox = Vytvor<TKpBox>("KpBox", g);
  FormularStari = Vytvor<TFormularStari>("FormularStari", g);
  const TBoxyStavby boxy = VytvorBoxyStavby(g);
  cbAnalytika = boxy.Analytika;
  cbNedokoncena = boxy.Nedokoncena;
  cbZaklady = boxy.Zaklady;
  cbRadon = boxy.Radon;
  btTechZarizeni = boxy.Technologie;
  MoralniOpotrebeni = Vytvor<TMoralniOpotrebeni>("MoralniOpotrebeni", g);
  edPodil = edit("edPodil");
  // The ownership share is checked by NeplatnyPodil, set as the edit's own check.
  edPodil->Kontrola = NeplatnyPodil;

  TRadkyFormulare f(g);
  f.Radek(laVybaveni, {edVybaveni, btK4}).Radek(laPoloha, {edPoloha});
  if (KiBox)
    f.Radek({{KiBox, 4}});
  else
    f.Radek(laKi, {edKi});
  // The frames span all four columns of the form, while single edits keep to the label and value
  // columns.
  f.Radek({{ChybejiciData, 4}}).Radek({{KpBox, 4}}).Radek({{FormularStari, 4}}).Radek({{boxy.Mrizka, 4}});
  // Without this option the three completion controls stay null, so code that uses them has to
  // test the pointer first.
  if (FVolby.Stupen) {
    laStupen = Popisek(QStringLiteral("Stupeň\ndokončení"), g);
    edStupen = edit("edStupen");
    laProcenta = new QLabel(QStringLiteral("%"), g);
    f.Radek(laStupen, {edStupen, laProcenta});
    connect(edStupen, &QLineEdit::editingFinished, this, Akce([this] { edStupenExit(); }));
  }
  f.Radek({{MoralniOpotrebeni, 4}}).Radek(Popisek(QStringLiteral("Vlastnický podíl"), g), {edPodil});
  f.Mrizka()->setVerticalSpacing(3);
  f.Mrizka()->setColumnStretch(3, 1);

  // K5 and Ki need nothing beyond storing and recomputing, so leaving either one runs the same
  // handler.
  for (TEditV *e : {edPoloha, edKi})
    connect(e, &QLineEdit::editingFinished, this, Akce([this] { edKiExit(); }));
  connect(btPoloha, &QToolButton::clicked, this, Akce([this] { btPolohaClick(); }));
  // Uses clicked, which Qt does not emit when code sets the box, so a load does not come through
  // here. Each box passes itself as sender, which marks the call as the user's and permits
  // storing.
  connect(cbAnalytika, &QCheckBox::clicked, this, Akce([this] { cbAnalytikaNedokoncenaClick(cbAnalytika); }));
  connect(cbNedokoncena, &QCheckBox::clicked, this, Akce([this] { cbAnalytikaNedokoncenaClick(cbNedokoncena); }));
  connect(cbZaklady, &QCheckBox::clicked, this, Akce([this] { cbZakladyClick(); }));
  connect(cbRadon, &QCheckBox::clicked, this, Akce([this] { cbRadonClick(); }));
  connect(btTechZarizeni, &QPushButton::clicked, this, Akce([this] { btTechZarizeniClick(); }));
}
