/*
 * Edits the four page margins and accepts them only if enough of the page remains. UpravOkraje
 * fills the dialog with NactiData, runs it, and copies the numbers back with UlozData after
 * acceptance. OK goes through btOKClick to Zkontroluj, which reports a failed check by an
 * exception; btOKClick shows it and leaves the dialog open. The font name is only carried along
 * for the last check.
 */
#include "app/fmParametryStranky.h"

#include "storage/engine/unErrors.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Page sizes and limits are in centimetres. A smallest width of 16 leaves 5 for the left and right
// margins together, and a smallest height of 15 leaves 14.7 for the top and bottom ones.
constexpr double kSirkaStranky = 21.0;
constexpr double kVyskaStranky = 29.7;
constexpr double kNejmensiOkraj = 0.5;
constexpr double kNejmensiSirka = 16.0;
constexpr double kNejmensiVyska = 15.0;

// The limits pass as typed: 21.0 - 2.5 - 2.5 must not come out a hair below 16.
bool Mene(double A, double B) { return A < B - 1e-9; }

} // namespace

TParametryStranky::TParametryStranky(QWidget *Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("ParametryStranky"));
  setWindowTitle(QStringLiteral("Rozměry stránky"));
  auto *mrizka = new QGridLayout;
  const auto radek = [&](int Radek, const char *Jmeno, const char *Titulek) {
    auto *ed = new TEditV(this);
    ed->setObjectName(QString::fromLatin1(Jmeno));
    // The longer side of the page serves as the maximum of all four edits. The tighter limits
    // depend on pairs of margins and are left to Zkontroluj.
    ed->Max = kVyskaStranky;
    ed->setFixedWidth(70);
    mrizka->addWidget(new QLabel(QString::fromUtf8(Titulek), this), Radek, 0);
    mrizka->addWidget(ed, Radek, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("cm"), this), Radek, 2);
    return ed;
  };
  edLevyOkraj = radek(0, "edLevyOkraj", "Levý okraj");
  edPravyOkraj = radek(1, "edPravyOkraj", "Pravý okraj");
  edHorniOkraj = radek(2, "edHorniOkraj", "Horní okraj");
  edDolniOkraj = radek(3, "edDolniOkraj", "Dolní okraj");
  btOK = new QPushButton(QStringLiteral("OK"), this);
  btOK->setDefault(true);
  btStorno = new QPushButton(QStringLiteral("Storno"), this);
  auto *dole = new QHBoxLayout;
  dole->addStretch();
  dole->addWidget(btOK);
  dole->addWidget(btStorno);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(mrizka);
  layout->addLayout(dole);
  connect(btOK, &QPushButton::clicked, this, &TParametryStranky::btOKClick);
  connect(btStorno, &QPushButton::clicked, this, &QDialog::reject);
}

// The order here is left, top, right, bottom, while the rows on screen run left, right, top,
// bottom. All four are doubles, so swapped arguments would compile unnoticed.
void TParametryStranky::NactiData(double ALevyOkraj, double AHorniOkraj, double APravyOkraj, double ADolniOkraj,
                                  const QString &ANazevFontu) {
  SetEditNumber(edLevyOkraj, 2, false, ALevyOkraj);
  SetEditNumber(edHorniOkraj, 2, false, AHorniOkraj);
  SetEditNumber(edPravyOkraj, 2, false, APravyOkraj);
  SetEditNumber(edDolniOkraj, 2, false, ADolniOkraj);
  FNazevFontu = ANazevFontu;
}

void TParametryStranky::UlozData(double &ALevyOkraj, double &AHorniOkraj, double &APravyOkraj,
                                 double &ADolniOkraj) const {
  // Copies what the edits hold without checking it; the limits are assured only after btOKClick
  // has accepted the dialog.
  ALevyOkraj = edLevyOkraj->Value;
  AHorniOkraj = edHorniOkraj->Value;
  APravyOkraj = edPravyOkraj->Value;
  ADolniOkraj = edDolniOkraj->Value;
}

void TParametryStranky::Zkontroluj() {
  const struct {
    TEditV *Edit;
    const char *Zprava;
  } okraje[] = {
      {edLevyOkraj, "Levý okraj je nastaven mimo tisknutelnou obast stránky !"},
      {edPravyOkraj, "Pravý okraj je nastaven mimo tisknutelnou obast stránky !"},
      {edHorniOkraj, "Horní okraj je nastaven mimo tisknutelnou obast stránky !"},
      {edDolniOkraj, "Dolní okraj je nastaven mimo tisknutelnou obast stránky !"},
  };
  // Single margins are tested before the sums, so the message names the exact edit where it can. A
  // margin of 0.5 passes, 0.49 does not.
  for (const auto &o : okraje)
    if (Mene(o.Edit->Value, kNejmensiOkraj)) {
      o.Edit->setFocus();
      throw Exception(QString::fromUtf8(o.Zprava));
    }
  const double sirka = kSirkaStranky - edLevyOkraj->Value - edPravyOkraj->Value;
  // Margins of 2.5 and 2.5 leave 16 and pass; 3 and 2.5 leave 15.5 and are refused. The focus goes
  // to the left edit whichever of the two is too large.
  if (Mene(sirka, kNejmensiSirka)) {
    edLevyOkraj->setFocus();
    throw Exception(QStringLiteral("Výsledná šířka stránky je nižší než minimální povolený rozměr !"));
  }
  // The same for the height: 10 at the top and 5 at the bottom leave 14.7, which is below 15.
  if (Mene(kVyskaStranky - edHorniOkraj->Value - edDolniOkraj->Value, kNejmensiVyska)) {
    edHorniOkraj->setFocus();
    throw Exception(QStringLiteral("Výsledná výška stránky je nižší než minimální povolený rozměr !"));
  }
  // Comes last, so the font is considered only for margins that have passed the limits above.
  CheckFontPageWidth(FNazevFontu, kSirkaStranky, edLevyOkraj->Value, edPravyOkraj->Value);
}

void TParametryStranky::btOKClick() {
  // The edit being typed in commits its number first.
  btOK->setFocus();
  try {
    Zkontroluj();
  } catch (...) {
    // The exception ends here, since it must not leave a slot. Returning without accept keeps the
    // dialog open with the focus where Zkontroluj put it.
    ShowCurrentException();
    return;
  }
  accept();
}

bool UpravOkraje(double &ALevyOkraj, double &AHorniOkraj, double &APravyOkraj, double &ADolniOkraj,
                 const QString &ANazevFontu, QWidget *Parent) {
  TParametryStranky dialog(Parent);
  dialog.NactiData(ALevyOkraj, AHorniOkraj, APravyOkraj, ADolniOkraj, ANazevFontu);
  dialog.edLevyOkraj->setFocus();
  // On Storno the caller's four margins stay untouched.
  if (dialog.exec() != QDialog::Accepted)
    return false;
  dialog.UlozData(ALevyOkraj, AHorniOkraj, APravyOkraj, ADolniOkraj);
  return true;
}
