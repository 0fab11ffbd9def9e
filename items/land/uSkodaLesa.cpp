/*
 * Builds one window for two kinds of forest damage and describes how its fields are stored. The
 * constructor lays out the controls, and FormCreate then fills the site-type list and sets the
 * starting values. A site type chosen by mouse or by typed search reaches the table through
 * NastavCenu, which writes the type and its rent into the row together. The two small classes at
 * the end differ in title, kind number and object name, and both take their descriptor from the
 * same template.
 */
#include "items/land/uSkodaLesa.h"

#include "engine/land/uSkodaLesa.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "items/land/uPoleTabulkyPozemku.h"
#include "persistence/uPoleMrizek.h"
#include "persistence/uPolePopisu.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unSystem.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/uSeznamyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using L = TSkodaRozvrzeni;

// The rent of a site type is kept in hundredths of a crown per m2.
constexpr double kSetinyRenty = 100;

} // namespace

// Druh is kept for FormCreate, which prepares the description by it. The list of site types is
// still empty here, so no row can be filled yet.
TSkodaLesa::TSkodaLesa(const QString &Titulek, int Druh, QWidget *parent)
    : TOknoPolozkyOceneni(Titulek, parent), FDruh(Druh) {
  resize(632, 520);
  PageControl1->setTabText(0, QStringLiteral("Škoda"));

  auto *gbNazev = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  TRadkyFormulare(gbNazev).Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 4}});

  Tabulka = Vytvor<TTabulka>("Tabulka");
  cbSLT = Vytvor<TComboBoxV>("cbSLT");
  // The window sees the list's key presses before the list does, which the two-character search in
  // cbSLTKeyPress depends on.
  cbSLT->installEventFilter(this);

  GroupBox2 = new QGroupBox;
  edPodil = Vytvor<TEditV>("edPodil");
  edPodil->Kontrola = NeplatnyPodil;
  edVymera = Vytvor<TEditV>("edVymera");
  BitBtn1 = Vytvor<QPushButton>("BitBtn1", QStringLiteral("Σ"));
  BitBtn1->setFixedWidth(28);
  BitBtn1->setToolTip(QStringLiteral("Součet výměr SLT"));
  edObvyklePlneni = Vytvor<TEditV>("edObvyklePlneni");
  edOmezenePlneni = Vytvor<TEditV>("edOmezenePlneni");
  for (TEditV *e : {edPodil, edVymera, edObvyklePlneni, edOmezenePlneni})
    e->setMaximumWidth(110);
  TRadkyFormulare(GroupBox2)
      .Radek(QStringLiteral("Vlastnický podíl"), {edPodil})
      .Radek(QStringLiteral("Výměra lesa"), {edVymera, new QLabel(QStringLiteral("m2")), BitBtn1})
      .Radek(QStringLiteral("Obvyklé plnění\nprodukční funkce"), {edObvyklePlneni})
      .Radek(QStringLiteral("Omezené plnění\nprodukční funkce"), {edOmezenePlneni})
      .Mrizka()
      ->setColumnStretch(4, 1);

  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(gbNazev);
  stranka->addWidget(Tabulka, 1);
  stranka->addWidget(GroupBox2);

  TStringGridV *grid = Tabulka->sgTabulka;
  grid->SetColCount(L::kPocetSloupcu);
  // Row 0 holds the captions, so site types have rows 1 to 199; loops over the data start at 1.
  grid->SetRowCount(200);
  grid->SetRowHeights(0, 34);
  const char *hlavicky[] = {"Pol.\nčíslo", "Popis", "SLT", "Renta r\n[Kč/m2]", "Výměra SLT\n[m2]"};
  const int sirky[] = {40, 250, 60, 90, 110};
  for (int c = 0; c < L::kPocetSloupcu; ++c) {
    grid->SetCells(c, 0, QString::fromUtf8(hlavicky[c]));
    grid->SetColWidths(c, sirky[c]);
  }
  grid->SetMaxLengths({QStringLiteral("4")});
  // The rent is protected because NastavCenu derives it from the chosen site type; a rent typed by
  // hand would no longer agree with the type beside it.
  grid->SetProtect({QString::number(L::kSloupecRenta) + QLatin1Char(',')});
  Tabulka->Kontrolni = L::kSloupecSLT;
  Tabulka->PridejPrvek(L::kSloupecSLT, cbSLT, false, nullptr);
  Tabulka->PridejVyraz(L::kSloupecVymera, QStringLiteral("0.00"), 0, 0, 2);
  cbSLT->OnChanged = [this](QObject *) { cbSLTChange(); };

  connect(BitBtn1, &QPushButton::clicked, this, Akce([this] { BitBtn1Click(); }));
  edOmezenePlneni->OnChanged = [this](QObject *) { edOmezenePlneniExit(); };
}

// The order matters: the list must be filled and have a current entry before NastavCenu(1) can
// copy a type and rent into the first data row. With an empty list the index stays -1 and the row
// is left as it was.
void TSkodaLesa::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(FDruh);
  FillForestTypeList(*cbSLT);
  Tabulka->PresunPrvky(1);
  SetComboIndexSilently(*cbSLT, 0);
  NastavCenu(1);
  SetEditNumber(edVymera, 2, false, 0);
  SetEditNumber(edObvyklePlneni, 0, true, 0);
  SetEditNumber(edOmezenePlneni, 0, true, 0);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
}

// The type cell keeps the caption as its text and the list index as its value, so the stored value
// has a meaning only against the same order of the list. Nothing is written when no type is chosen
// or when AR is the caption row.
void TSkodaLesa::NastavCenu(int AR) {
  const int index = cbSLT->currentIndex();
  if (index < 0 || AR < 1)
    return;
  TStringGridV *grid = Tabulka->sgTabulka;
  grid->SetCells(L::kSloupecSLT, AR, cbSLT->currentText());
  grid->SetValues(L::kSloupecSLT, AR, index);
  // The divisor is a double, so the hundredths survive: a listed 1234 becomes 12.34 crowns per m2.
  const double renta = ComboObject(*cbSLT, index) / kSetinyRenty;
  grid->SetCells(L::kSloupecRenta, AR, FormatNumber(2, true, 0, renta));
  grid->SetValues(L::kSloupecRenta, AR, renta);
}

void TSkodaLesa::cbSLTChange() { NastavCenu(Tabulka->sgTabulka->Row()); }

// Typing 3 and then k searches for "3" and then for "3K"; a following 5 starts again with "5". Any
// key after two characters also starts a new text. When nothing matches, the choice stays and the
// typed text is still kept for the next key.
void TSkodaLesa::cbSLTKeyPress(QChar Key) {
  if (Key.isDigit() || SLTStr.size() > 1)
    SLTStr = Key.toUpper();
  else if (Key.isLetter())
    SLTStr += Key.toUpper();
  else
    return;
  // The first entry holding the text at any position wins, so the order of the list decides
  // between several matches. The comparison is case-sensitive, which is why the keys are turned to
  // upper case above.
  for (int i = 0; i < cbSLT->count(); ++i)
    if (cbSLT->itemText(i).contains(SLTStr)) {
      // The index is set silently, so the row has to be updated by the explicit call that follows.
      SetComboIndexSilently(*cbSLT, i);
      cbSLTChange();
      return;
    }
}

// A single letter or digit is consumed here, otherwise the list's own keyboard search would act on
// the same key and could move the choice again. Arrows, Enter, Tab and the like go on to the base
// class.
bool TSkodaLesa::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == cbSLT && Event->type() == QEvent::KeyPress) {
    const QString text = static_cast<QKeyEvent *>(Event)->text();
    if (text.size() == 1 && text[0].isLetterOrNumber()) {
      cbSLTKeyPress(text[0]);
      return true;
    }
  }
  return TOknoPolozkyOceneni::eventFilter(Watched, Event);
}

// No is the default button, because a confirmed sum overwrites the area already entered.
void TSkodaLesa::BitBtn1Click() {
  if (ShowMessageDlgDefBtn(QStringLiteral("\rOpravdu chcete jako výměru lesa použít součet jednotlivých výměr SLT ?"),
                           mtConfirmation, MsgButtons({mbYes, mbNo}), 0, mbNo) != mrYes)
    return;
  const TStringGridV *grid = Tabulka->sgTabulka;
  double soucet = 0;
  // A row without a site type is left out even if it has an area: 1200.50 and 800 with types and
  // 300 without one give 2000.50.
  for (int r = 1; r < grid->RowCount(); ++r)
    if (!grid->Cells(L::kSloupecSLT, r).isEmpty())
      soucet += grid->Values(L::kSloupecVymera, r);
  SetEditNumber(edVymera, 2, false, soucet);
}

// This is a warning and no more: the entered value stays in the field.
void TSkodaLesa::edOmezenePlneniExit() {
  if (RestrictedAboveUsual(edObvyklePlneni->Value, edOmezenePlneni->Value))
    ShowMessageDlg(QStringLiteral("\r") + QString::fromUtf8(kOmezeneVyssiNezObvykle), mtWarning, MsgButtons({mbOK}));
}

// W is the concrete window class, while the controls are members of the shared base; Clen and the
// cast below turn the base's member pointers into those of W, as the builder expects.
template <class W> TItemDescriptor TSkodaLesa::MakeDescriptorOf() {
  TDescriptorBuilder<W> d;
  const TFieldRef nazev = d.Text(L::Nazev, Clen<W>(&TSkodaLesa::edNazev), {.CopyName = true});
  // The site type's editor takes its row's type and rent again when placed.
  const TFieldRef tabulka = TabulkaField<W>(d, L::Tabulka, Clen<W>(&TSkodaLesa::Tabulka), [](W &w) {
    TStringGridV *grid = w.Tabulka->sgTabulka;
    SampleGridRow(grid->Model());
    // The sample takes the last site type rather than the first that FormCreate sets, so a sample
    // row differs from a new one once the list has two entries. NastavCenu then replaces the
    // generic type and rent by a pair that belongs together.
    SetComboIndexSilently(*w.cbSLT, w.cbSLT->count() - 1);
    w.NastavCenu(1);
  });
  const TFieldRef vymera = d.TextNumber(L::VymeraLesa, Clen<W>(&TSkodaLesa::edVymera));
  const TFieldRef obvykle = d.TextNumber(L::ObvyklePlneni, Clen<W>(&TSkodaLesa::edObvyklePlneni));
  const TFieldRef omezene = d.TextNumber(L::OmezenePlneni, Clen<W>(&TSkodaLesa::edOmezenePlneni));
  const TFieldRef podil = d.TextNumber(L::Podil, Clen<W>(&TSkodaLesa::edPodil));
  const TFieldRef popis = DescriptionField<W>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
                                              static_cast<TPopis * W::*>(&TOknoPolozkyOceneni::PopisPolozky));
  d.LoadOrder({nazev, tabulka, vymera, obvykle, omezene, podil, popis});
  return d.ItemOfClass();
}

TSkodaTrvaleOdneti::TSkodaTrvaleOdneti(QWidget *parent)
    : TSkodaLesa(QStringLiteral("Škoda z trvalého odnětí produkční funkce"), kForestDamagePermanentKind, parent) {
  setObjectName(QStringLiteral("SkodaTrvaleOdneti"));
}

// The template's body is in this source file, so both instantiations have to be made here too.
TItemDescriptor TSkodaTrvaleOdneti::MakeDescriptor() { return MakeDescriptorOf<TSkodaTrvaleOdneti>(); }

TSkodaDocasneOdneti::TSkodaDocasneOdneti(QWidget *parent)
    : TSkodaLesa(QStringLiteral("Škoda z dočasného odnětí produkční funkce"), kForestDamageTemporaryKind, parent) {
  setObjectName(QStringLiteral("SkodaDocasneOdneti"));
}

TItemDescriptor TSkodaDocasneOdneti::MakeDescriptor() { return MakeDescriptorOf<TSkodaDocasneOdneti>(); }
