/*
 * Builds and drives the common part of a valuation window whose concrete kind supplies the
 * characteristics, lists, construction tables and texts. The constructor creates the controls and
 * wires their handlers; FormCreate later puts in the starting values and calls the kind's
 * VyplnSeznamy and InitKonstrukce. From then on control follows the user: a new region refills the
 * locations, a new band shows or hides its per cent, and the analytic check box shows the usage
 * rows and has the shares recounted. The decree in force picks the wording of the location
 * classes, so ZmenaVyhlasky refills that list too.
 */
#include "items/buildings/uPorovnavaci.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uStandardyKonstrukci.h"
#include "items/buildings/uPoleTabulkyBudov.h"
#include "items/frames/frAnalytika.h"
#include "items/frames/frK4.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "storage/document/uIOStrojOkna.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unSystem.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uRtfHlavickaWidgets.h"
#include "ui/helpers/unPomuckyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The order matters: the three constants below are positions in this list, and the window's
// descriptor stores the chosen index beside the text.
const char *const kRegiony[] = {"Praha",          "Středočeský kraj",     "Jihočeský kraj",
                                "Plzeňský kraj",  "Karlovarský kraj",     "Ústecký kraj",
                                "Liberecký kraj", "Královéhradecký kraj", "Pardubický kraj",
                                "Vysočina",       "Jihomoravský kraj",    "Brno",
                                "Olomoucký kraj", "Zlínský kraj",         "Moravskoslezský kraj"};
// Counted from zero in kRegiony: "Vysočina" is 9, "Jihomoravský kraj" 10 and "Brno" 11. A region
// inserted before them must move these numbers too.
constexpr int kPraha = 0;
constexpr int kJihomoravsky = 10;
constexpr int kBrno = 11;
// Both class lists run from the largest towns down and have four entries. The equal length lets
// cbPolohaAChange keep the chosen class when the decree changes, and cbPolohaBChange relies on
// index 0 being the largest towns.
const char *const kTridyDo640[] = {"50000 a více obyvatel", "10000-49999 obyvatel", "2000-9999 obyvatel",
                                   "do 1999 obyvatel"};
const char *const kTridyOd640[] = {"nad 50000 obyvatel", "nad 10000 do 50000 obyvatel", "nad 2000 do 10000 obyvatel",
                                   "do 2000 obyvatel"};
const char *const kOdhady[] = {"neovlivňující cenu", "částečně snižující cenu", "středně snižující cenu",
                               "výrazně snižující cenu"};
// Parallel to kOdhady by position. The values are negative so that an estimate can be told from a
// further life in years, which is zero or more.
constexpr double kOdhadyHodnoty[] = {-5, -15, -30, -55};
// The message of the per cent check in the constructor spells this limit out as text, so the two
// have to change together.
constexpr double kMaxProcento = 10;
constexpr int kPocetLetBezOdhadu = 50;

// Both ends are included: "BRNO" from 3 to 12 gives ten entries, "BRNO 3" to "BRNO 12". Od greater
// than Do gives an empty list.
QStringList Cislovane(const char *Nazev, int Od, int Do) {
  QStringList seznam;
  for (int i = Od; i <= Do; ++i)
    seznam << QString::fromUtf8(Nazev) + QLatin1Char(' ') + QString::number(i);
  return seznam;
}

QStringList Odhady() {
  QStringList odhady;
  for (const char *o : kOdhady)
    odhady << QString::fromUtf8(o);
  return odhady;
}

} // namespace

// A text equal to one of the estimates gives the value at its position, so "středně snižující
// cenu" at index 2 gives -30. Any other text is evaluated: "35" gives 35, while "10-15" gives -5
// and is refused.
double FurtherLifeValue(const QString &Text, const QStringList &Estimates) {
  const qsizetype odhad = Estimates.indexOf(Text);
  if (odhad >= 0 && odhad < qsizetype(std::size(kOdhadyHodnoty)))
    return kOdhadyHodnoty[odhad];
  int chyba = 0;
  // EvaluateExpression takes a modifiable string, so it works on a copy and the caller's text
  // stays as typed.
  QString vyraz = Text;
  const double hodnota = EvaluateExpression(vyraz, chyba);
  if (chyba != 0)
    throw Exception(QStringLiteral("Chyba v matematickém výrazu !"));
  // A typed -5 would otherwise look just like the first estimate. Zero is accepted.
  if (hodnota < 0)
    throw Exception(QStringLiteral("Výraz má zápornou hodnotu !"));
  return hodnota;
}

// Kriteria is kept as a span, not copied, so the kind's table must outlive the window. The kind's
// pure virtual methods cannot be called from here, because the derived object does not exist yet;
// that work waits for FormCreate.
TPorovnavaci::TPorovnavaci(const TVolby &Volby, std::span<const TKriterium> Kriteria, QWidget *parent)
    : TOknoKonstrukci(QString::fromUtf8(Volby.Titulek), parent), FVolby(Volby), FKriteria(Kriteria) {
  resize(720, 640);
  edNazev = Vytvor<QLineEdit>("edNazev");
  cbPolohaA = Vytvor<TComboBoxV>("cbPolohaA");
  for (const char *r : kRegiony)
    cbPolohaA->addItem(QString::fromUtf8(r));
  cbPolohaB = Vytvor<TComboBoxV>("cbPolohaB");
  edStari = Vytvor<TEditV>("edStari");
  edDalsi = Vytvor<TComboBoxV>("edDalsi");
  edDalsi->setEditable(true);
  cbAnalytika = Vytvor<QCheckBox>("cbAnalytika", QStringLiteral("Použít analytickou metodu opotřebení"));
  edPodil = Vytvor<TEditV>("edPodil");
  edPodil->Kontrola = NeplatnyPodil;
  laUziti = new QLabel(QStringLiteral("Stavba"));
  cbUziti = Vytvor<TComboBoxV>("cbUziti");
  for (TEditV *e : {edStari, edPodil})
    e->setMaximumWidth(110);
  edDalsi->setMinimumWidth(200);

  auto *hlavni = new QWidget;
  TRadkyFormulare radky(hlavni);
  radky.Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 4}})
      .Radek(QStringLiteral("Poloha (oblast)"), {{cbPolohaA, 2}, {cbPolohaB, 2}})
      .Radek(QStringLiteral("Stáří stavby/\nstavba z roku"), {{edStari, 1, Qt::AlignLeft}})
      .Radek(QStringLiteral("Další předp. životnost nebo\nodborný odhad opotřebení"), {{edDalsi, 2, Qt::AlignLeft}})
      .Radek({{cbAnalytika, 4}})
      .Radek(laUziti, {{cbUziti, 3}});
  // These widgets are shown and hidden together by cbAnalytikaClick. The flat has only the use row
  // here; other kinds add construction and roof below, and for the flat those pointers stay null,
  // which is why later loops test them.
  FUziti = {laUziti, cbUziti};
  if (Volby.Druh != kFlatByComparisonKind) {
    laKonstrukce = new QLabel(QStringLiteral("Konstrukce"));
    cbKonstrukce = Vytvor<TComboBoxV>("cbKonstrukce");
    laStrecha = new QLabel(QStringLiteral("Střecha"));
    cbStrecha = Vytvor<TComboBoxV>("cbStrecha");
    radky.Radek(laKonstrukce, {{cbKonstrukce, 3}}).Radek(laStrecha, {{cbStrecha, 3}});
    FUziti.insert(FUziti.end(), {laKonstrukce, cbKonstrukce, laStrecha, cbStrecha});
  }
  FMrizka = radky.Radek(QStringLiteral("Vlastnický podíl"), {{edPodil, 1, Qt::AlignLeft}}).Mrizka();
  FMrizka->setColumnStretch(4, 1);
  // Long entries (the cellar types) must not widen the page past the window.
  for (TComboBoxV *c : {cbPolohaA, cbPolohaB, cbUziti, cbKonstrukce, cbStrecha})
    if (c) {
      c->setMinimumContentsLength(16);
      c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }

  pcRozmery = new QTabWidget;
  auto *strana = new QVBoxLayout(tsData);
  strana->addWidget(hlavni);
  strana->addWidget(pcRozmery, 1);

  // These pages go in ahead of the band pages, as the two calls after it address them by the fixed
  // indexes 2 and 3.
  PridejStrankyKonstrukci();
  // The K4 table works unseen for the stored construction table.
  PageControl1->setTabVisible(kStrankaK4, false);
  PageControl1->setTabVisible(kStrankaPopisK4, false);

  tsPasma = PridejStranku("tsPasma", QStringLiteral("Kvalitativní pásma"));
  auto *posuv = new QScrollArea;
  posuv->setWidgetResizable(true);
  auto *obsah = new QWidget;
  auto *mrizka = new QGridLayout(obsah);
  mrizka->setColumnStretch(1, 1);
  const int n = int(Kriteria.size());
  // The five vectors are parallel, indexed by characteristic. They get their full size first, so a
  // characteristic without a per cent keeps null in laSp, edSp and laSpB and the index still
  // matches.
  laKV.assign(size_t(n), nullptr);
  cbKV.assign(size_t(n), nullptr);
  laSp.assign(size_t(n), nullptr);
  edSp.assign(size_t(n), nullptr);
  laSpB.assign(size_t(n), nullptr);
  for (int i = 0; i < n; ++i) {
    const TKriterium &k = Kriteria[size_t(i)];
    laKV[size_t(i)] = new QLabel(QString::fromUtf8(k.Titulek));
    auto *combo = new TComboBoxV;
    combo->setObjectName(QStringLiteral("cbKV%1").arg(i + 1));
    for (const char *v : k.Volby)
      combo->addItem(QString::fromUtf8(v));
    combo->setMinimumContentsLength(30);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbKV[size_t(i)] = combo;
    mrizka->addWidget(laKV[size_t(i)], i, 0);
    mrizka->addWidget(combo, i, 1);
    // The closed box is sized for about 30 characters, so a longer band text is readable in full
    // only from the tooltip. The lambda captures the index by value, since i is gone when it runs.
    combo->OnChanged = [this, i](QObject *Sender) {
      if (Sender)
        cbKV[size_t(i)]->setToolTip(cbKV[size_t(i)]->currentText());
      cbKVChange();
    };
    if (k.Procenta) {
      laSp[size_t(i)] = new QLabel(QStringLiteral("Srážka"));
      auto *edit = new TEditV;
      edit->setObjectName(QStringLiteral("edSp%1").arg(i + 1));
      edit->setMaximumWidth(70);
      // The small tolerance lets through a computed 10 that carries a rounding error, while 10.01
      // gets the message. An empty text means there is no objection.
      edit->Kontrola = [](double Hodnota) {
        return Hodnota > kMaxProcento + 0.000001 ? QStringLiteral("Maximální hodnota je stanovena na 10 % !")
                                                 : QString();
      };
      edSp[size_t(i)] = edit;
      laSpB[size_t(i)] = new QLabel(QStringLiteral("%"));
      mrizka->addWidget(laSp[size_t(i)], i, 2);
      mrizka->addWidget(edit, i, 3);
      mrizka->addWidget(laSpB[size_t(i)], i, 4);
    }
  }
  mrizka->setRowStretch(n, 1);
  posuv->setWidget(obsah);
  auto *pasma = new QVBoxLayout(tsPasma);
  pasma->setContentsMargins(0, 0, 0, 0);
  pasma->addWidget(posuv);
  tsPopisPasma = PridejStranku("tsPopisPasma", QStringLiteral("Popis kvalitativních pásem"));
  PopisPasma = PridejPopis(tsPopisPasma, "PopisPasma");

  cbPolohaA->OnChanged = [this](QObject *) { cbPolohaAChange(); };
  cbPolohaB->OnChanged = [this](QObject *) { cbPolohaBChange(); };
  // The signal is clicked, not toggled, so setting the box from code does not come here. Whoever
  // does that must call cbAnalytikaClick itself, as FormCreate and the load do.
  connect(cbAnalytika, &QCheckBox::clicked, this, Akce([this] { cbAnalytikaClick(cbAnalytika); }));
  // A typed text is evaluated when editing ends, a text picked from the list at once; both take
  // the same path.
  connect(edDalsi->lineEdit(), &QLineEdit::editingFinished, this, Akce([this] { edDalsiExit(); }));
  edDalsi->OnChanged = [this](QObject *) { edDalsiExit(); };
  for (TComboBoxV *c : {cbUziti, cbKonstrukce, cbStrecha})
    if (c)
      c->OnChanged = [this](QObject *) { cbUzitiChange(); };
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
}

// To be called before FormCreate, which places the grid's editors only if the grid exists. A kind
// that has no PodlahovaPlocha member needs this call, because its descriptor reads and writes
// through ObestavenyProstor.
void TPorovnavaci::PridejObjem() {
  auto *tsObestaveny = new QWidget;
  auto *l = new QVBoxLayout(tsObestaveny);
  l->setContentsMargins(2, 2, 2, 2);
  ObestavenyProstor = Vytvor<TTabulka>("ObestavenyProstor", tsObestaveny);
  PripravObestavenyProstor(*ObestavenyProstor);
  l->addWidget(ObestavenyProstor, 1);
  pcRozmery->addTab(tsObestaveny, QStringLiteral("Obestavněný prostor"));
}

void TPorovnavaci::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(FVolby.Druh);
  PopisPasma->idObjektu = FVolby.Druh;
  InitDescriptionEditor(*PopisPasma->edPopis);
  InitDescriptionEditor(*PopisK4->edPopis);
  auto *menu = new QMenu(PopisPasma->edPopis);
  AddBandNamesMenuItem(menu, [this](QObject *) { meNazvyPasemClick(); });
  PopisPasma->edPopis->SetPopupMenu(menu);
  SetComboIndexSilently(*cbPolohaA, kPraha);
  // The region was set silently, so the location list has to be filled by hand.
  cbPolohaAChange();
  SetEditNumber(edStari, 0, true, 0);
  {
    // With signals blocked edDalsiExit does not run while the list is being filled, so Value is
    // set explicitly beside the text in both branches: 50 before decree 640, otherwise -5 for the
    // first estimate.
    const QSignalBlocker blocker(edDalsi);
    edDalsi->clear();
    if (IsDecreeEarlierThan(CurrentSection(), kDecree640of2004)) {
      edDalsi->setEditText(QString::number(kPocetLetBezOdhadu));
      edDalsi->Value = kPocetLetBezOdhadu;
    } else {
      edDalsi->addItems(Odhady());
      edDalsi->setCurrentIndex(0);
      edDalsi->Value = kOdhadyHodnoty[0];
    }
  }
  if (ObestavenyProstor)
    ObestavenyProstor->PresunPrvky(1);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  VychoziPasma();
  VyplnSeznamy();
  InitKonstrukce();
  // The null sender marks a call by the program: the usage rows are hidden or shown to match the
  // box, but no recount is started.
  cbAnalytikaClick(nullptr);
  for (TEditV *e : edSp)
    if (e)
      SetEditNumber(e, 3, false, 0);
  ZmenaVyhlasky();
}

// The bands are set silently and the per cents refreshed once at the end, instead of once for each
// characteristic.
void TPorovnavaci::VychoziPasma() {
  for (TComboBoxV *c : cbKV)
    SetComboIndexSilently(*c, 0);
  cbKVChange();
}

void TPorovnavaci::ZmenaVyhlasky() {
  TOknoPolozkyOceneni::ZmenaVyhlasky();
  cbPolohaAChange();
}

// The decree is asked for at each call, so the same region can give other texts after a change of
// decree. The list for decree 640 itself is kTridyOd640, since only earlier decrees take the other
// one.
QStringList TPorovnavaci::Polohy(const QString &Region) const {
  const int region = cbPolohaA->findText(Region);
  if (region < 0)
    return {};
  if (region == kPraha)
    return Cislovane("PRAHA", FVolby.PrvniPraha, 28);
  if (region == kBrno)
    return Cislovane("BRNO", FVolby.PrvniBrno, 12);
  QStringList tridy;
  for (const char *t : IsDecreeEarlierThan(CurrentSection(), kDecree640of2004)
                           ? std::span<const char *const>(kTridyDo640)
                           : std::span<const char *const>(kTridyOd640))
    tridy << QString::fromUtf8(t);
  return tridy;
}

// The position survives when the new list is as long as the old one: index 2 stays 2 between two
// regions with four classes, but going from Praha to such a region starts again at 0. A text that
// is no region leaves the current list alone.
void TPorovnavaci::cbPolohaAChange() {
  const QStringList polohy = Polohy(cbPolohaA->currentText());
  if (!polohy.isEmpty()) {
    const int puvodni = cbPolohaB->currentIndex();
    const bool stejne = polohy.size() == cbPolohaB->count();
    // Refilling would otherwise fire the location's handler on half-built states; it is called
    // once below instead.
    const QSignalBlocker blocker(cbPolohaB);
    cbPolohaB->clear();
    cbPolohaB->addItems(polohy);
    cbPolohaB->setCurrentIndex(stejne && puvodni >= 0 ? puvodni : 0);
  }
  cbPolohaBChange();
}

// Besides the user's choice this runs after each refill, so a list that has just started at index
// 0 is moved to 1 here. Decree 640 itself is not included, only later ones.
void TPorovnavaci::cbPolohaBChange() {
  // The largest towns of South Moravia are Brno's own region.
  if (cbPolohaA->currentIndex() == kJihomoravsky && IsDecreeLaterThan(CurrentSection(), kDecree640of2004) &&
      cbPolohaB->currentIndex() == 0 && cbPolohaB->count() > 1)
    SetComboIndexSilently(*cbPolohaB, 1);
}

// The text has priority because positions shift with the first district offered: "PRAHA 5" is
// index 4 in a list from 1 but index 2 in a list from 3. The stored index serves when the text is
// empty or not found.
void TPorovnavaci::NactiPolohu(const QString &Text, int Index) {
  const int podleTextu = Text.isEmpty() ? -1 : cbPolohaB->findText(Text);
  descriptor_detail::SetComboTextAndIndex(*cbPolohaB, Text, podleTextu >= 0 ? podleTextu : Index);
}

void TPorovnavaci::cbKVChange() {
  for (size_t i = 0; i < cbKV.size(); ++i) {
    if (!edSp[i])
      continue;
    const int pasmo = cbKV[i]->currentIndex();
    laSp[i]->setText(pasmo == 0 ? QStringLiteral("Srážka") : QStringLiteral("Přirážka"));
    const bool videt = pasmo == 0 || pasmo == 4;
    for (QWidget *w : std::initializer_list<QWidget *>{laSp[i], edSp[i], laSpB[i]})
      w->setVisible(videt);
  }
}

void TPorovnavaci::cbAnalytikaClick(QObject *Sender) {
  Tabulky().NastavAnalytiku(cbAnalytika->isChecked(), false);
  for (QWidget *w : FUziti)
    w->setVisible(cbAnalytika->isChecked());
  // The recount is left to a real click. During a load, or on a call with a null sender, it would
  // work over shares that are just being set up.
  if (Sender && cbAnalytika->isChecked() && !ItemWindowLoading)
    FChybejiciPodily.UlozAPrepocti(*this);
}

void TPorovnavaci::cbUzitiChange() { FChybejiciPodily.UlozAPrepocti(*this); }

void TPorovnavaci::edDalsiExit() {
  const QString text = edDalsi->currentText();
  try {
    // The estimates are recognised whatever the decree, even when the list does not offer them. If
    // the text is refused, the assignment is not reached and Value keeps the last good number.
    edDalsi->Value = FurtherLifeValue(text, Odhady());
  } catch (const Exception &) {
    // Focus goes back to the field before the exception passes on, so the user can correct the
    // text there.
    edDalsi->setFocus(Qt::OtherFocusReason);
    throw;
  }
}

// Both tables get the same names in the same order, so an element number means the same
// construction in each. The handlers hand that number to the kind's PopisStandardu and
// TextZivotnosti; the latter returns one text, which is split here into the shortest and longest
// life. Rezerva applies to K4 only.
void TPorovnavaci::InitRamce(int Pocet, std::span<const char *const> Nazvy, std::span<const double> Podily,
                             int Rezerva) {
  QStringList nazvy;
  for (const char *n : Nazvy)
    nazvy << QString::fromUtf8(n);
  FormularK4->OnPopisStandardu = [this](QObject *, int AKonstrukce, QString &APopis) {
    PopisStandardu(AKonstrukce, APopis);
  };
  FormularK4->Init(Pocet, nazvy, TFormularK4::PrevedObjemy(Podily), Rezerva);
  FormularAnalytika->OnZivotnostKonstrukce = [this](QObject *, int AKonstrukce, int &AMinZiv, int &AMaxZiv) {
    SplitLifetimeRange(TextZivotnosti(AKonstrukce), AMinZiv, AMaxZiv);
  };
  FormularAnalytika->Init(Pocet, nazvy, TFormularAnalytika::PrevedObjemy(Podily));
}

void TPorovnavaci::PageControl1Change() { PovolPrikazyKonstrukci(); }

// Kriterium counts from zero and must be a valid index; it is not checked. A Volba past the end of
// the list is ignored, so a characteristic may have fewer bands than the caller tries.
void TPorovnavaci::PrepisVolbu(int Kriterium, int Volba, const QString &Text) {
  TComboBoxV *c = cbKV[size_t(Kriterium)];
  if (Volba < c->count() && c->itemText(Volba) != Text)
    c->setItemText(Volba, Text);
}

void TPorovnavaci::PrepisTitulek(int Kriterium, const QString &Text) { laKV[size_t(Kriterium)]->setText(Text); }

void TPorovnavaci::meNazvyPasemClick() {
  QString text;
  // The test is isHidden, not isVisible: the captions lie on another page than the description, so
  // isVisible would be false for them while the user is writing there.
  for (QLabel *l : laKV)
    if (!l->isHidden())
      text += l->text().replace(QLatin1Char('\n'), QLatin1Char(' ')) + QStringLiteral("\r\n");
  // The text travels through the clipboard, so whatever the user had there is replaced.
  QApplication::clipboard()->setText(text);
  PopisPasma->edPopis->paste();
}
