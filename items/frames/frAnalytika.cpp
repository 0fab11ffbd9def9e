/*
 * Edits the table behind the analytical wear method and the unfinished-building calculation, with
 * one row for each construction and further rows for its parts. Init must run first, as it creates
 * the columns and rows that the rest relies on. Moving between cells drives the work:
 * TabulkasgTabulkaSelectCell checks the cell being left, NastavDalsiACelkovou derives the
 * dependent lives, and AktualizujRadek refreshes labels and protection for the row entered. The
 * two mode flags decide which columns are shown and editable. The number in the name column tells
 * constructions from parts: a part has 0 there.
 */
#include "items/frames/frAnalytika.h"

#include "decree/uPevneTexty.h"
#include "decree/uPredpisy.h"
#include "engine/report/uNadpisPolozky.h"
#include "items/frames/fmAutomat.h"
#include "items/framework/uPoleKonstrukci.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "persistence/layout/uRamceRozvrzeni.h"
#include "persistence/uPoleMrizek.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uEditV.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace KonstrukceTabulky;

namespace {

// Absorbs floating-point noise where an estimate is compared with 1 and where the sum of volume
// shares is.
constexpr double kTolerance = 1e-6;

const QString kNeplatnyOdhad = QStringLiteral("Tento odborný odhad opotřebení je neplatný\u00A0!");

// Whole years, never grouped: a year of construction reads "1990".
QString Cele(double Value) { return QString::number(static_cast<qint64>(std::trunc(Value))); }

// Text and number are written together because both are read later: the text tells whether an
// entry is a percentage, the number is what is calculated with.
void Nastav(TStringGridVModel &Model, int Col, int Row, const QString &Text, double Value) {
  Model.SetCells(Col, Row, Text);
  Model.SetValues(Col, Row, Value);
}

void NastavCele(TStringGridVModel &Model, int Col, int Row, double Value) {
  Nastav(Model, Col, Row, Cele(Value), Value);
}

// Copies from column Z to column Do within one row. The text goes along with the number, so a
// percent sign survives the copy.
void Prevezmi(TStringGridVModel &Model, int Z, int Do, int Row) {
  Nastav(Model, Do, Row, Model.Cells(Z, Row), Model.Values(Z, Row));
}

} // namespace

// Creates the controls, lays them out and hooks the handlers. The table has no construction rows
// yet; those come with Init.
TFormularAnalytika::TFormularAnalytika(QWidget *parent)
    : QWidget(parent), paAnalytika(new QWidget(this)), paTabulka(new QWidget(paAnalytika)),
      Tabulka(new TTabulka(paTabulka)), cbRucne(new QCheckBox(QStringLiteral("odemknout pro úpravy"), paAnalytika)),
      paPrvky(new QWidget(paAnalytika)),
      laSoucetCasti(new QLabel(QStringLiteral("Součet částí konstrukce"), paAnalytika)),
      laSoucetCastiSoucet(new QLabel(paAnalytika)), imSoucetCasti(new QLabel(paAnalytika)),
      laKonstrukceTitulek(new QLabel(QStringLiteral("Název konstrukce/vybavení"), paAnalytika)),
      laKonstrukce(new QLabel(paAnalytika)),
      laSoucetObjemu(new QLabel(QStringLiteral("Součet objemových podílů"), paAnalytika)),
      laSoucetObjemuSoucet(new QLabel(paAnalytika)), imSoucetObjemu(new QLabel(paAnalytika)),
      btDoplnit(new QPushButton(QStringLiteral("Doplnit hodnoty"), paAnalytika)),
      laCelkovaZivotnost(new QLabel(QStringLiteral("Životnost"), paAnalytika)),
      laCelkovaZivotnostZivotnost(new QLabel(paAnalytika)) {
  setObjectName(QStringLiteral("FormularAnalytika"));
  const auto jmeno = [](QObject *o, const char *n) { o->setObjectName(QLatin1String(n)); };
  jmeno(paAnalytika, "paAnalytika");
  jmeno(paTabulka, "paTabulka");
  jmeno(Tabulka, "Tabulka");
  jmeno(cbRucne, "cbRucne");
  jmeno(paPrvky, "paPrvky");
  jmeno(btDoplnit, "btDoplnit");
  btDoplnit->setToolTip(QStringLiteral("Hromadné doplnění stáří a životnosti konstrukcí a vybavení"));
  const QPixmap varovani = style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16);
  // The warning icons start hidden and are handed to ZobrazPopisky together with the sums they
  // belong to.
  for (QLabel *im : {imSoucetCasti, imSoucetObjemu}) {
    im->setPixmap(varovani);
    im->hide();
  }
  QFont tucne = laKonstrukce->font();
  tucne.setBold(true);
  for (QLabel *l : {laKonstrukce, laSoucetCastiSoucet, laSoucetObjemuSoucet, laCelkovaZivotnostZivotnost})
    l->setFont(tucne);

  UmistiPrvky(*Tabulka, paPrvky, paTabulka);
  Tabulka->btVlozit->setToolTip(QStringLiteral("Rozdělit konstrukci (CTRL+INSERT)"));
  Tabulka->btObebrat->setToolTip(QStringLiteral("Zrušit dělení konstrukce (CTRL+DELETE)"));
  auto *nahore = new QHBoxLayout;
  nahore->addWidget(laKonstrukceTitulek);
  nahore->addWidget(laKonstrukce, 1);
  nahore->addWidget(cbRucne);
  nahore->addWidget(btDoplnit);
  auto *dole = new QHBoxLayout;
  dole->addWidget(laSoucetCasti);
  dole->addWidget(laSoucetCastiSoucet);
  dole->addWidget(imSoucetCasti);
  dole->addStretch(1);
  dole->addWidget(laCelkovaZivotnost);
  dole->addWidget(laCelkovaZivotnostZivotnost);
  dole->addStretch(1);
  dole->addWidget(laSoucetObjemu);
  dole->addWidget(laSoucetObjemuSoucet);
  dole->addWidget(imSoucetObjemu);
  auto *ramec = new QVBoxLayout(paAnalytika);
  ramec->setContentsMargins(4, 4, 4, 4);
  ramec->addLayout(nahore);
  ramec->addWidget(paTabulka, 1);
  ramec->addLayout(dole);
  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->addWidget(paAnalytika);

  Tabulka->OnVlozitKlik = [this](QObject *Sender) { TabulkabtVlozitClick(Sender); };
  Tabulka->OnObebratKlik = [this](QObject *Sender) { TabulkabtObebratClick(Sender); };
  // Replaces the grid's own hook, so TabulkasgTabulkaSelectCell has to call the frame's handler
  // itself.
  Tabulka->sgTabulka->OnSelectCell = [this](QObject *Sender, int ACol, int ARow, bool &CanSelect) {
    TabulkasgTabulkaSelectCell(Sender, ACol, ARow, CanSelect);
  };
  Tabulka->sgTabulka->OnExit = [this](QObject *Sender) { TabulkasgTabulkaExit(Sender); };
  // clicked comes from the user and not from setChecked(), so setting the box in code does not
  // start the confirmation in cbRucneClick.
  connect(cbRucne, &QCheckBox::clicked, this, [this] { RunShowingException([this] { cbRucneClick(); }); });
  connect(btDoplnit, &QPushButton::clicked, this, [this] { RunShowingException([this] { btDoplnitClick(); }); });
}

void TFormularAnalytika::resizeEvent(QResizeEvent *Event) {
  QWidget::resizeEvent(Event);
  Prizpusob();
}

void TFormularAnalytika::Prizpusob() { PrizpusobVysku(*Tabulka, paTabulka); }

// ---------------------------------------------------------------------------
// Set-up, modes and the public operations

void TFormularAnalytika::Init(int APocet, const QStringList &ANazvy, const TDoubleArray &AObjemy) {
  FMaxRowID = -1;
  // The flag is set directly, because SetAnalytika would refresh rows that are not built yet. The
  // other mode is switched on by its setter at the end, once the table is complete.
  FAnalytika = true;
  TStringGridV *grid = Tabulka->sgTabulka;
  TStringGridVModel &model = grid->Model();
  grid->SetColCount(kPocetSloupcu);
  grid->SetColWidths(kSloupecOdkaz, 50);
  NastavSirky();
  const char *hlavicky[kPocetSloupcu] = {"Konstrukce\r\na\r\nvybavení",      "Objemový\r\npodíl upravený",
                                         "Část\r\nz podílu\r\n[%]",          "Stáří\r\nkonstrukce/\r\nvybavení",
                                         "DALŠÍ\r\nživotnost/\r\nodhad op.", "CELKOVÁ\r\nživotnost/\r\nodhad op.",
                                         "Stupeň\r\ndokončení\r\n[%]",       ""};
  for (int c = 0; c < kPocetSloupcu; ++c)
    model.SetCells(c, 0, QString::fromUtf8(hlavicky[c]));
  grid->SetRowHeights(0, 50);
  grid->SetRowCount(ANazvy.size() + 1);
  for (int r = 1; r < grid->RowCount(); ++r) {
    // The sign marks the rows beyond APocet: with APocet 2 and three names the numbers are 1, 2
    // and -3. Zero must not occur here, since it marks a part of a divided construction.
    model.SetValues(kSloupecNazev, r, r <= APocet ? r : -r);
    model.SetCells(kSloupecNazev, r, QString());
    model.SetValues(kSloupecOdkaz, r, r);
    model.SetRowID(r, r);
  }
  NastavPrvky(model, ANazvy, AObjemy, kSloupecObjem);
  for (int r = 1; r < grid->RowCount(); ++r) {
    // An undivided construction is one part of 100 %, and it starts as fully completed. The zeros
    // for age and lives are plain numbers, not percentages.
    NastavCele(model, kSloupecCast, r, 100);
    NastavCele(model, kSloupecStari, r, 0);
    NastavCele(model, kSloupecDalsi, r, 0);
    NastavCele(model, kSloupecCelkova, r, 0);
    NastavCele(model, kSloupecStupen, r, 100);
  }
  Tabulka->PridejVyraz(kSloupecObjem, QStringLiteral("0.00"), 0, 0, 15);
  Tabulka->PridejVyraz(kSloupecCast, QStringLiteral("100"), 0, 0, 15);
  Tabulka->PridejVyraz(kSloupecStari, QStringLiteral("0"), 0, 0, 2);
  Tabulka->PridejVyraz(kSloupecDalsi, QStringLiteral("0"), 0, 0, 2);
  Tabulka->PridejVyraz(kSloupecCelkova, QStringLiteral("0"), 0, 0, 2);
  Tabulka->PridejVyraz(kSloupecStupen, QStringLiteral("100"), 0, 100, 15);
  Tabulka->PridejPrvek(kSloupecOdkaz, paPrvky, false, nullptr);
  Tabulka->Kontrolni = kSloupecObjem;
  Tabulka->OnInicializaceRadku = [this](QObject *, int ARow) { InicializaceRadku(ARow); };
  Tabulka->PresunPrvky(1);
  AktualizujRadek(grid->Row());
  // Goes through the setter so that widths, protection and the placed controls are brought up to
  // date for both modes at once.
  SetRozestavena(true);
}

// Columns of a mode that is off get -1. The widths that vary add up to 344 in each of the three
// modes: 104 + 3*60 + 60, 165 + 3*60 - 1 and 231 - 3 + 116. Keep that balance when changing one of
// them. With both modes off the widths stay as they were.
void TFormularAnalytika::NastavSirky() {
  struct TRezim {
    int Objem, Zivotnost, Stupen, Zamek;
    const char *Titulek;
  };
  TRezim rezim;
  if (FAnalytika && FRozestavena)
    rezim = {104, 60, 60, 85, "odemknout..."};
  else if (FAnalytika)
    rezim = {165, 60, -1, 130, "odemknout pro úpravy"};
  else if (FRozestavena)
    rezim = {231, -1, 116, 130, "odemknout pro úpravy"};
  else
    return;
  TStringGridV *grid = Tabulka->sgTabulka;
  grid->SetColWidths(kSloupecNazev, 160);
  grid->SetColWidths(kSloupecObjem, rezim.Objem);
  grid->SetColWidths(kSloupecCast, 45);
  for (int c : {kSloupecStari, kSloupecDalsi, kSloupecCelkova})
    grid->SetColWidths(c, rezim.Zivotnost);
  grid->SetColWidths(kSloupecStupen, rezim.Stupen);
  cbRucne->setText(QString::fromUtf8(rezim.Titulek));
  // The widths are those of the original form's font; a wider font keeps the caption whole.
  cbRucne->setFixedWidth(std::max(rezim.Zamek, cbRucne->sizeHint().width()));
}

// The order matters: the widths follow the new flag first, AktualizujRadek then rebuilds the
// protection that depends on it, and PresunPrvky comes last, when the columns have their new
// widths.
void TFormularAnalytika::SetAnalytika(bool Value) {
  FAnalytika = Value;
  NastavSirky();
  AktualizujRadek(Tabulka->sgTabulka->Row());
  Tabulka->PresunPrvky(Tabulka->sgTabulka->Row());
}

void TFormularAnalytika::SetRozestavena(bool Value) {
  FRozestavena = Value;
  NastavSirky();
  AktualizujRadek(Tabulka->sgTabulka->Row());
  Tabulka->PresunPrvky(Tabulka->sgTabulka->Row());
}

// Names the modes that are on, joined by " a " when both are. With both off the title is empty.
QString TFormularAnalytika::TitulekZalozky() const {
  if (FAnalytika) {
    QString titulek = QStringLiteral("Anal. metoda opotřebení");
    if (FRozestavena)
      titulek += QStringLiteral(" a ") + UnfinishedBuildingLabel(CurrentSection()).toLower();
    return titulek;
  }
  return FRozestavena ? UnfinishedBuildingLabel(CurrentSection()) : QString();
}

// Keeps total life = age + further life after column ASloupec of the row was changed. With an age
// of 30, a further life of 20 gives a total of 50, and a total of 80 gives a further life of 50.
// Callers may pass a column that is none of the three; then only the age is rounded.
void TFormularAnalytika::NastavDalsiACelkovou(int ASloupec, int ARadek) {
  TStringGridVModel &model = Tabulka->sgTabulka->Model();
  // Row 0 is the heading, and a position outside the table is ignored, so callers need not check.
  if (ARadek < 1 || ARadek >= model.RowCount())
    return;
  // The stored age is rounded but stays as entered, possibly a year. Only the local a is converted
  // to an age at the valuation date.
  const double stari = RoundToDecimals(0, model.Values(kSloupecStari, ARadek));
  NastavCele(model, kSloupecStari, ARadek, stari);
  const int a = GetAgeFromYearOrAge(stari, CurrentSection().OceneniKDatu);
  const double d = RoundToDecimals(0, model.Values(kSloupecDalsi, ARadek));
  double c = RoundToDecimals(0, model.Values(kSloupecCelkova, ARadek));
  // A total life below the age would make the further life negative. With an age of 30, a total of
  // 20 is raised to 30 and leaves a further life of 0.
  if (c < a)
    c = a;
  // An estimate in per cent stands for both lives at once.
  switch (ASloupec) {
  case kSloupecStari:
    // A new age keeps the total and shifts the further life. Testing the total column alone is
    // enough, since a percentage entered in either life is copied to the other. An estimate does
    // not depend on the age and is left alone.
    if (!HasPercentSign(model.Cells(kSloupecCelkova, ARadek))) {
      NastavCele(model, kSloupecDalsi, ARadek, c - a);
      NastavCele(model, kSloupecCelkova, ARadek, c);
    }
    break;
  case kSloupecDalsi:
    if (HasPercentSign(model.Cells(kSloupecDalsi, ARadek)))
      Prevezmi(model, kSloupecDalsi, kSloupecCelkova, ARadek);
    else {
      // The total is overwritten even if it held a percentage, so a typed number ends the estimate
      // in both columns.
      NastavCele(model, kSloupecDalsi, ARadek, d);
      NastavCele(model, kSloupecCelkova, ARadek, a + d);
    }
    break;
  case kSloupecCelkova:
    if (HasPercentSign(model.Cells(kSloupecCelkova, ARadek)))
      Prevezmi(model, kSloupecCelkova, kSloupecDalsi, ARadek);
    else {
      NastavCele(model, kSloupecDalsi, ARadek, c - a);
      NastavCele(model, kSloupecCelkova, ARadek, c);
    }
    break;
  default:
    break;
  }
}

// Puts one value into column ASloupec of all rows, parts included, and returns false only when the
// user declines. An estimate comes as a fraction: 0.35 is stored as the number 0.35 with a text in
// per cent.
bool TFormularAnalytika::DoplnAnalytiku(double AHodnota, bool AOdhad, int ASloupec, bool ADotaz) {
  QString text, dotaz;
  if (AOdhad) {
    // Checked before the question is asked and before a row is touched, so a refused estimate
    // leaves the table unchanged. Exactly 1, that is 100 %, is accepted.
    if (AHodnota > 1)
      throw Exception(kNeplatnyOdhad);
    text = FormatNumber(2, true, 0, AHodnota * 100) + QStringLiteral(" %");
    dotaz = QStringLiteral("Chcete dosadit tento odhad do tabulky analytické metody opotřebení ?");
  } else {
    text = Cele(std::trunc(AHodnota));
    dotaz = QStringLiteral("Chcete dosadit tuto hodnotu do tabulky analytické metody opotřebení ?");
  }
  if (ADotaz && UI().MessageBox(ApplyCzechNoBreakSpaces(dotaz), QStringLiteral("Dotaz"), mtConfirmation,
                                MsgButtons({mbYes, mbNo})) != mrYes)
    return false;
  TStringGridVModel &model = Tabulka->sgTabulka->Model();
  for (int r = 1; r < model.RowCount(); ++r) {
    Nastav(model, ASloupec, r, text, AHodnota);
    // Has to follow the write row by row, because it reads the new text to find the percent sign
    // and fills the other life from it.
    NastavDalsiACelkovou(ASloupec, r);
  }
  AktualizujRadek(Tabulka->sgTabulka->Row());
  return true;
}

// Nothing is written until the dialog has been accepted and the question answered with yes.
void TFormularAnalytika::AutomatickeDoplneni() {
  TAutomat &automat = TAutomat::Instance();
  // The dialog is a shared instance, so the visibility of the completion fields is set again at
  // each use to match the current mode.
  automat.cbStupen->setVisible(FRozestavena);
  automat.edStupen->setVisible(FRozestavena);
  automat.adjustSize();
  automat.move(window()->frameGeometry().center() - automat.rect().center());
  if (automat.exec() != QDialog::Accepted)
    return;
  if (ShowMessageDlg(QStringLiteral("Opravdu chcete dosadit zvolené hodnoty do tabulky analytické metody opotřebení ?"),
                     mtConfirmation, MsgButtons({mbYes, mbNo})) != mrYes)
    return;
  TStringGridVModel &model = Tabulka->sgTabulka->Model();
  const QString celkova = automat.edCelkova->currentText();
  // Position in the list when the life is chosen by a word, otherwise -1 for a value entered
  // directly.
  const int slovo = automat.CelkovaSlovem() ? automat.edCelkova->findText(celkova) : -1;
  for (int r = 1; r < model.RowCount(); ++r) {
    // The order decides which entry wins. With an age of 30, a further life of 20 first gives a
    // total of 50; if a total of 80 is ticked as well, it is applied later and the row ends with
    // 80 and 50.
    if (automat.cbStari->isChecked()) {
      Nastav(model, kSloupecStari, r, automat.edStari->text(), automat.edStari->Value);
      NastavDalsiACelkovou(kSloupecStari, r);
    }
    if (automat.cbDalsi->isChecked()) {
      Nastav(model, kSloupecDalsi, r, automat.edDalsi->text(), automat.edDalsi->Value);
      NastavDalsiACelkovou(kSloupecDalsi, r);
    }
    if (automat.cbCelkova->isChecked()) {
      if (slovo < 0)
        Nastav(model, kSloupecCelkova, r, celkova, automat.HodnotaCelkova);
      else {
        int min = 0, max = 0;
        Zivotnost(r, min, max);
        // The first word takes the lower limit, the second the middle and the others the upper
        // limit. The middle is an integer division, so 50 and 75 give 62. A result of 0, as when
        // no handler supplies limits, keeps the total already in the row.
        const int hodnota = slovo == 0 ? min : slovo == 1 ? (min + max) / 2 : max;
        if (hodnota != 0)
          NastavCele(model, kSloupecCelkova, r, hodnota);
      }
      NastavDalsiACelkovou(kSloupecCelkova, r);
    }
    if (automat.cbStupen->isChecked())
      Nastav(model, kSloupecStupen, r, automat.edStupen->text(), automat.edStupen->Value);
  }
  AktualizujRadek(Tabulka->sgTabulka->Row());
}

void TFormularAnalytika::PrepocitejObjemy() {
  // The shared routine gets the refresh of the current row as a callback.
  KonstrukceTabulky::PrepocitejObjemy(this, *Tabulka, cbRucne, kSloupecObjem, true,
                                      [this] { AktualizujRadek(Tabulka->sgTabulka->Row()); });
}

void TFormularAnalytika::AktualizujFormular() { AktualizujRadek(Tabulka->sgTabulka->Row()); }

// ---------------------------------------------------------------------------
// Rows

void TFormularAnalytika::InicializaceRadku(int ARow) {
  TStringGridVModel &model = Tabulka->sgTabulka->Model();
  // Zero in the name column makes the new row a part of the construction above it, and its name
  // stays empty.
  model.SetValues(kSloupecNazev, ARow, 0);
  model.SetCells(kSloupecNazev, ARow, QString());
  // The new part starts with no share, so it does not alter the sum of the parts until one is
  // entered.
  NastavCele(model, kSloupecCast, ARow, 0);
  // A part takes over age, lives and completion from the row above, text included, so an estimate
  // in per cent remains one. Row 1 has only the heading above it and copies nothing.
  if (ARow > 1)
    for (int c : {kSloupecStari, kSloupecDalsi, kSloupecCelkova, kSloupecStupen})
      Nastav(model, c, ARow, model.Cells(c, ARow - 1), model.Values(c, ARow - 1));
  Nastav(model, kSloupecOdkaz, ARow, QString(), 0);
  AktualizujRadek(ARow);
}

// Asks the owner of the form for the limits of the construction's life. Without a handler it
// returns false and both limits are 0.
bool TFormularAnalytika::Zivotnost(int ARow, int &AMin, int &AMax) {
  AMin = AMax = 0;
  if (!OnZivotnostKonstrukce)
    return false;
  const TStringGridVModel &model = Tabulka->sgTabulka->Model();
  // A part has no number of its own, so the lookup goes to the first row of its construction.
  OnZivotnostKonstrukce(this, CisloPrvku(model, PrvniRadekPrvku(model, ARow)), AMin, AMax);
  return true;
}

void TFormularAnalytika::AktualizujPopisky(int ARow) {
  const TStringGridVModel &model = Tabulka->sgTabulka->Model();
  ZobrazPopisky(model, ARow, kSloupecObjem, kSloupecCast,
                {laKonstrukce, laSoucetObjemuSoucet, imSoucetObjemu, laSoucetCastiSoucet, imSoucetCasti});
  int min = 0, max = 0;
  // The number is tested first, so for a negative one the handler is not asked and the label shows
  // "?".
  if (CisloPrvku(model, PrvniRadekPrvku(model, ARow)) >= 0 && Zivotnost(ARow, min, max))
    laCelkovaZivotnostZivotnost->setText(QString::number(min) + QLatin1Char('-') + QString::number(max) +
                                         QStringLiteral(" let"));
  else
    laCelkovaZivotnostZivotnost->setText(QStringLiteral("?"));
}

// Refreshes all that depends on the current row and the modes: labels, the remove button and the
// protected cells. It has to be called after a change of mode, of the lock or of the division into
// parts.
void TFormularAnalytika::AktualizujRadek(int ARow) {
  TStringGridV *grid = Tabulka->sgTabulka;
  TStringGridVModel &model = grid->Model();
  // Leaving the grid passes -1 as the target row, which ends here without effect.
  if (ARow < 0 || ARow >= model.RowCount())
    return;
  AktualizujPopisky(ARow);
  Tabulka->btObebrat->setVisible(CisloPrvku(model, ARow) == 0);
  SirkaPrvku(*Tabulka, paPrvky);

  QStringList chranene;
  // Volume shares can be edited only while the box is ticked. The link column, which carries the
  // row's controls, is protected in all modes.
  if (!cbRucne->isChecked())
    chranene << Chraneny(kSloupecObjem, QStringLiteral(":"));
  chranene << Chraneny(kSloupecOdkaz, QStringLiteral(":"));
  if (!FAnalytika)
    for (int c : {kSloupecStari, kSloupecDalsi, kSloupecCelkova})
      chranene << Chraneny(c, QStringLiteral(":"));
  if (!FRozestavena)
    chranene << Chraneny(kSloupecStupen, QStringLiteral(":"));
  for (int r = 1; r < model.RowCount(); ++r) {
    // The volume share belongs to the first row of a construction, so in its parts the cell is
    // both protected and not displayed.
    const bool cast = CisloPrvku(model, r) == 0;
    if (cast)
      chranene << Chraneny(kSloupecObjem, QString::number(r));
    model.SetZobrazovat(kSloupecObjem, r, !cast);
  }
  // This runs at each move between cells, so the list is compared first and the grid is repainted
  // only when the protection really changed.
  if (chranene != model.Protect()) {
    model.SetProtect(chranene);
    grid->Repaint();
  }
}

// ---------------------------------------------------------------------------
// Handlers

void TFormularAnalytika::TabulkasgTabulkaSelectCell(QObject *Sender, int ACol, int ARow, bool &CanSelect) {
  TStringGridV *grid = Tabulka->sgTabulka;
  TStringGridVModel &model = grid->Model();
  // The cell being left is remembered before other code runs; ACol and ARow are the target and are
  // -1 when the grid is left.
  const int radek = grid->Row();
  const int sloupec = grid->Col();
  DoplnKontrolni(*Tabulka);
  Tabulka->sgTabulkaSelectCell(Sender, ACol, ARow, CanSelect);
  // When the frame refuses the cell, the checks and calculations below must not work with its
  // content.
  if (!CanSelect)
    return;
  // Thrown before NastavDalsiACelkovou could copy the estimate to the other life. "120 %" with the
  // number 1.2 is refused, 100 % passes. The percent sign is tested first because a plain life in
  // years is normally above 1.
  if ((sloupec == kSloupecDalsi || sloupec == kSloupecCelkova) && HasPercentSign(model.Cells(sloupec, radek)) &&
      model.Values(sloupec, radek) > 1 + kTolerance)
    throw Exception(kNeplatnyOdhad);
  if (sloupec == kSloupecCast)
    KontrolujCast(model, radek, kSloupecCast);
  // The parts are completed only when the row changes. The insert and remove buttons are left out,
  // since they work on the division itself.
  if (ARow != radek) {
    const QWidget *fokus = QApplication::focusWidget();
    if (fokus != Tabulka->btVlozit && fokus != Tabulka->btObebrat)
      DoplnCasti(model, radek, kSloupecCast);
  }
  // The lives are derived for the row being left, then the sum of its parts is checked, with its
  // labels refreshed through the callback. The row entered is refreshed last, so its labels and
  // protection are the ones that remain.
  NastavDalsiACelkovou(sloupec, radek);
  KontrolujSoucetCasti(model, radek, ARow, kSloupecCast, [this, radek] { AktualizujPopisky(radek); });
  AktualizujRadek(ARow);
}

// Settles the last cell by the same path as a move within the grid and then checks the volume
// shares as a whole.
void TFormularAnalytika::TabulkasgTabulkaExit(QObject *Sender) {
  OpusteniGridu(
      this, *Tabulka, Sender, [this](const QWidget *Fokus) { return VlastniPrvek(Fokus); },
      [this, Sender](QWidget *Fokus) {
        bool canSelect = true;
        TabulkasgTabulkaSelectCell(Sender, -1, -1, canSelect);
        const double soucet = SoucetObjemu(Tabulka->sgTabulka->Model(), kSloupecObjem);
        // The sum is rounded to three decimals before the test: 0.9996 becomes 1 and passes,
        // 0.9994 becomes 0.999 and is refused. Moving to the form's own controls skips the test,
        // so the user can unlock or divide rows while the shares are still unfinished.
        if (canSelect && !VlastniPrvek(Fokus) && std::fabs(RoundToDecimals(3, soucet) - 1) >= kTolerance)
          throw Exception(QStringLiteral("Nesprávné stanovení objemových podílů, jejich součet není roven ") +
                          FormatNumber(2, false, 2, 1) + QStringLiteral("\u00A0!"));
      });
}

void TFormularAnalytika::TabulkabtVlozitClick(QObject *) { Rozdel(this, *Tabulka, kSloupecCast); }

void TFormularAnalytika::TabulkabtObebratClick(QObject *) {
  const TStringGridVModel &model = Tabulka->sgTabulka->Model();
  // Only a part row can end a division; the button is hidden on other rows, and this test covers
  // calls that come another way.
  if (CisloPrvku(model, Tabulka->sgTabulka->Row()) != 0)
    return;
  const bool odebrano = ZrusRozdeleni(
      this, *Tabulka,
      [this, &model] {
        // The name is read from the first row of the construction, because the parts have an empty
        // name.
        return QStringLiteral("Opravdu chcete zrušit rozdělení konstrukce \"") +
               model.Cells(kSloupecNazev, PrvniRadekPrvku(model, Tabulka->sgTabulka->Row())) + QStringLiteral("\" ?");
      },
      kSloupecCast);
  if (odebrano)
    AktualizujRadek(Tabulka->sgTabulka->Row());
  ZamerGrid();
}

void TFormularAnalytika::cbRucneClick() {
  // Clicks during the loading of an item window are not the user's decision, so they raise no
  // question.
  if (ItemWindowLoading)
    return;
  ZamerGrid();
  // The protection of the volume column depends on the box, so it is rebuilt once PotvrdZamek
  // reports success.
  if (PotvrdZamek(this, *cbRucne))
    AktualizujRadek(Tabulka->sgTabulka->Row());
  ZamerGrid();
}

// The focus returns to the grid before the dialog opens and again after it, so the user goes on in
// the table whether or not values were filled in.
void TFormularAnalytika::btDoplnitClick() {
  ZamerGrid();
  AutomatickeDoplneni();
  ZamerGrid();
}

// Controls the user may move to without the volume shares being checked. A null widget does not
// count as one of them, so losing the focus altogether is treated as leaving.
bool TFormularAnalytika::VlastniPrvek(const QWidget *Widget) const {
  return Widget &&
         (Widget == cbRucne || Widget == btDoplnit || Widget == Tabulka->btVlozit || Widget == Tabulka->btObebrat);
}

// ---------------------------------------------------------------------------
// Stored fields

const TFieldDescriptor &TFormularAnalytika::MakeDescriptor() {
  // Built once, on the first call, and shared by all instances, which is why it names the check
  // box by a member pointer and not by an object. The lock is described together with the table.
  static const TFieldDescriptor pole =
      PoleTabulkyKonstrukci(TAnalytikaRozvrzeni::Tabulka, TAnalytikaRozvrzeni::Rucne, &TFormularAnalytika::cbRucne);
  return pole;
}
