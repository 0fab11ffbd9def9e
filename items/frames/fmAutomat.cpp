/*
 * Asks for up to four values in a modal dialog, each behind a check box that enables its field.
 * Every showing runs FormShow, which clears the boxes and has the click handlers put the default
 * values back, so nothing chosen earlier carries over. Three fields are checked when the focus
 * leaves them, and OK moves the focus to itself first so that the last edited field is checked
 * too. The instance is shared, so its fields must be read after it closes and before it is shown
 * again.
 */
#include "items/frames/fmAutomat.h"

#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unSystem.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr double kTolerance = 1e-6;

const QString kNeplatnyOdhad = QStringLiteral("Tento odborný odhad opotřebení je neplatný\u00A0!");

void Cislo(TEditV *Edit, double Value) { SetEditNumber(Edit, 0, true, Value); }

// The exit of Edit (not the ENTER that leaves it focused) runs Kontrola.
void PriOdchodu(QLineEdit *Edit, QWidget *Pole, const std::function<void()> &Kontrola) {
  // Qt sends editingFinished for ENTER as well as for lost focus, hence the focus test. Kontrola
  // may throw, and an exception must not leave a Qt slot, so it runs inside RunShowingException.
  QObject::connect(Edit, &QLineEdit::editingFinished, Pole, [Edit, Pole, Kontrola] {
    if (Edit->hasFocus() || Pole->hasFocus())
      return;
    RunShowingException(Kontrola);
  });
}

} // namespace

TAutomat::TAutomat()
    : cbStari(new QCheckBox(QStringLiteral("Stáří/stavba z roku"), this)), edStari(new TEditV(this)),
      cbDalsi(new QCheckBox(QStringLiteral("DALŠÍ předp. životnost"), this)), edDalsi(new TEditV(this)),
      cbCelkova(new QCheckBox(QStringLiteral("CELKOVÁ př. životnost"), this)), edCelkova(new QComboBox(this)),
      cbStupen(new QCheckBox(QStringLiteral("Stupeň dokončení"), this)), edStupen(new TEditV(this)),
      btOK(new QPushButton(QStringLiteral("OK"), this)), btCancel(new QPushButton(QStringLiteral("Storno"), this)) {
  setObjectName(QStringLiteral("Automat"));
  setWindowTitle(QStringLiteral("Automatické doplnění"));
  resize(263, 171);
  const auto jmeno = [](QObject *o, const char *n) { o->setObjectName(QLatin1String(n)); };
  jmeno(cbStari, "cbStari");
  jmeno(edStari, "edStari");
  jmeno(cbDalsi, "cbDalsi");
  jmeno(edDalsi, "edDalsi");
  jmeno(cbCelkova, "cbCelkova");
  jmeno(edCelkova, "edCelkova");
  jmeno(cbStupen, "cbStupen");
  jmeno(edStupen, "edStupen");
  // These starting values are the ones the click handlers restore when a box is unticked; change
  // both together.
  Cislo(edStari, 0);
  Cislo(edDalsi, 0);
  Cislo(edStupen, 100);
  edStupen->Max = 100;
  edCelkova->setEditable(true);
  // Without NoInsert, ENTER would add a typed number to the list, and CelkovaSlovem would then
  // take that number for a word.
  edCelkova->setInsertPolicy(QComboBox::NoInsert);
  edCelkova->addItems({QStringLiteral("minimální"), QStringLiteral("střední"), QStringLiteral("maximální")});
  edCelkova->setCurrentText(QStringLiteral("střední"));

  auto *pole = new QGridLayout;
  pole->setColumnStretch(1, 1);
  int radek = 0;
  for (auto [box, edit] : {std::pair<QCheckBox *, QWidget *>{cbStari, edStari},
                           {cbDalsi, edDalsi},
                           {cbCelkova, edCelkova},
                           {cbStupen, edStupen}}) {
    edit->setFixedWidth(105);
    pole->addWidget(box, radek, 0);
    pole->addWidget(edit, radek, 1, Qt::AlignRight);
    ++radek;
  }
  btOK->setDefault(true);
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(btOK);
  tlacitka->addWidget(btCancel);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->addLayout(pole);
  layout->addStretch(1);
  layout->addLayout(tlacitka);

  // The signal is clicked, not toggled: setChecked does not send it, so cbDalsiClick and
  // cbCelkovaClick can untick each other's box without setting each other off.
  connect(cbStari, &QCheckBox::clicked, this, [this] { cbStariClick(); });
  connect(cbDalsi, &QCheckBox::clicked, this, [this] { cbDalsiClick(); });
  connect(cbCelkova, &QCheckBox::clicked, this, [this] { cbCelkovaClick(); });
  connect(cbStupen, &QCheckBox::clicked, this, [this] { cbStupenClick(); });
  PriOdchodu(edStupen, edStupen, [this] { edStupenExit(); });
  PriOdchodu(edDalsi, edDalsi, [this] { edDalsiExit(); });
  // The combo's line edit sends the signal, but the combo is passed too, as either may hold the
  // focus.
  PriOdchodu(edCelkova->lineEdit(), edCelkova, [this] { edCelkovaExit(); });
  connect(btOK, &QPushButton::clicked, this, [this] { btOKClick(); });
  connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TAutomat &TAutomat::Instance() {
  static TAutomat *automat = [] {
    auto *a = new TAutomat;
    QObject::connect(qApp, &QObject::destroyed, [a] { delete a; });
    return a;
  }();
  return *automat;
}

// The comparison is exact, capitals included; other text is read as a number by edCelkovaExit.
bool TAutomat::CelkovaSlovem() const { return edCelkova->findText(edCelkova->currentText()) >= 0; }

void TAutomat::showEvent(QShowEvent *Event) {
  QDialog::showEvent(Event);
  FormShow();
}

void TAutomat::FormShow() {
  for (QCheckBox *box : {cbStari, cbDalsi, cbCelkova, cbStupen})
    box->setChecked(false);
  // setChecked does not send clicked, so the handlers are called by hand to disable the fields and
  // restore their defaults.
  cbStariClick();
  cbDalsiClick();
  cbCelkovaClick();
  cbStupenClick();
}

void TAutomat::Povol(QWidget *Edit, bool Povolit) {
  Edit->setEnabled(Povolit);
  QPalette paleta = Edit->palette();
  // A disabled field takes the button colour as its background, so it looks greyed whatever the
  // style does.
  paleta.setColor(QPalette::Base, QApplication::palette().color(Povolit ? QPalette::Base : QPalette::Button));
  Edit->setPalette(paleta);
}

void TAutomat::cbStariClick() {
  Povol(edStari, cbStari->isChecked());
  if (!cbStari->isChecked())
    Cislo(edStari, 0);
}

void TAutomat::cbDalsiClick() {
  Povol(edDalsi, cbDalsi->isChecked());
  if (cbDalsi->isChecked()) {
    // Further and total life exclude each other. The other field is disabled here, but its text
    // stays until its own handler runs with the box unticked.
    cbCelkova->setChecked(false);
    Povol(edCelkova, false);
  } else
    Cislo(edDalsi, 0);
}

void TAutomat::cbCelkovaClick() {
  Povol(edCelkova, cbCelkova->isChecked());
  if (cbCelkova->isChecked()) {
    cbDalsi->setChecked(false);
    Povol(edDalsi, false);
  } else
    edCelkova->setCurrentText(QStringLiteral("střední"));
}

void TAutomat::cbStupenClick() {
  Povol(edStupen, cbStupen->isChecked());
  if (!cbStupen->isChecked())
    Cislo(edStupen, 100);
}

void TAutomat::edStupenExit() {
  if (edStupen->Value > 100) {
    // The focus is asked back before the throw, since nothing after it would run.
    ReturnFocusTo(edStupen);
    throw Exception(ResourceText(65076));
  }
}

void TAutomat::edCelkovaExit() {
  // A word leaves HodnotaCelkova as it was, so that number has a meaning only when CelkovaSlovem
  // is false.
  if (CelkovaSlovem())
    return;
  const QString text = edCelkova->currentText();
  double hodnota = 0;
  if (!ValidateNumberInput(text, true, hodnota, false)) {
    ReturnFocusTo(edCelkova);
    return;
  }
  HodnotaCelkova = hodnota;
  // The limit applies to text with a percent sign, where 1 stands for the whole: 1.2 is refused. A
  // number typed without the sign is not limited here.
  if (HasPercentSign(text) && HodnotaCelkova > 1 + kTolerance) {
    ReturnFocusTo(edCelkova);
    throw Exception(kNeplatnyOdhad);
  }
}

void TAutomat::edDalsiExit() {
  if (HasPercentSign(edDalsi->text()) && edDalsi->Value > 1) {
    ReturnFocusTo(edDalsi);
    throw Exception(kNeplatnyOdhad);
  }
}

void TAutomat::btOKClick() {
  // Leaving the focused field runs its checks; a refused one takes the focus back.
  btOK->setFocus(Qt::OtherFocusReason);
  // Either sign of a refused field, a focus return still waiting or a focus that is not on OK,
  // keeps the dialog open.
  if (FocusReturnPending() || QApplication::focusWidget() != btOK)
    return;
  accept();
}
