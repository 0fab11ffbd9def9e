/*
 * Keeps three edits in step so that total life equals age plus further life, with the edit just
 * left deciding which of the others is recomputed. Leaving an edit runs edSDCExit, while a change
 * of value runs edSDCChange, which offers the value to the analytic-wear callback. That offer goes
 * nowhere until Init has supplied both the callback and the check box.
 */
#include "items/frames/frFormularStari.h"

#include "engine/report/uNadpisPolozky.h"
#include "persistence/layout/uRamceRozvrzeni.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

namespace {

void Cele(TEditV *Edit, double Hodnota) { SetEditNumber(Edit, 0, true, Hodnota); }

} // namespace

TFormularStari::TFormularStari(QWidget *parent)
    : QWidget(parent), laStari(new QLabel(QStringLiteral("Stáří stavby/\r\nstavba z roku"), this)),
      edStari(new TEditV(this)), laDalsi(new QLabel(QStringLiteral("Další životnost/\r\nodhad opotřebení"), this)),
      edDalsi(new TEditV(this)), laCelkova(new QLabel(QStringLiteral("Celková životnost/\r\nodhad opotřebení"), this)),
      edCelkova(new TEditV(this)) {
  setObjectName(QStringLiteral("FormularStari"));
  auto *layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  int sloupec = 0;
  for (auto [popisek, edit, jmeno] : {std::tuple{laStari, edStari, "edStari"}, std::tuple{laDalsi, edDalsi, "edDalsi"},
                                      std::tuple{laCelkova, edCelkova, "edCelkova"}}) {
    edit->setObjectName(QString::fromLatin1(jmeno));
    edit->setText(QStringLiteral("0"));
    edit->setFixedWidth(90);
    popisek->setBuddy(edit);
    layout->addWidget(popisek, 0, sloupec, Qt::AlignLeft | Qt::AlignBottom);
    layout->addWidget(edit, 1, sloupec, Qt::AlignLeft);
    ++sloupec;
    // Emitted inside the edit's own exit, after its value was taken; also on
    // ENTER, while the edit keeps the focus, which is no exit.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit = edit] {
      if (edit->hasFocus())
        return;
      try {
        // An exception must not escape into Qt's signal delivery, so the refusal thrown by
        // edSDCExit is caught here: the focus goes back to the edit and the message is shown.
        edSDCExit(edit);
      } catch (...) {
        ReturnFocusTo(edit);
        ShowCurrentException();
      }
    });
    // The init capture copies the pointer, as the structured binding ends with this pass of the
    // loop.
    edit->OnChanged = [this, edit = edit](QObject *) { edSDCChange(edit); };
  }
  layout->setColumnStretch(3, 1);
}

// Age 30 and total 100 give a further life of 70. The box is held by a QPointer, so once it is
// destroyed edSDCChange finds null and stops.
void TFormularStari::Init(int AStari, int ACelkova, TDoplnAnalytiku AFormularAnalytika, QCheckBox *ACheckBoxAnalytika) {
  Cele(edStari, AStari);
  Cele(edDalsi, ACelkova - AStari);
  Cele(edCelkova, ACelkova);
  FFormularAnalytika = std::move(AFormularAnalytika);
  FCheckBoxAnalytika = ACheckBoxAnalytika;
}

void TFormularStari::edSDCExit(TEditV *Sender) {
  // The caller gives the edit the focus back.
  if (HasPercentSign(Sender->text()) && Sender->Value > 1)
    throw Exception(QStringLiteral("Tento odborný odhad opotřebení je neplatný !"));
  Cele(edStari, RoundToDecimals(0, edStari->Value));
  // The edit may hold a year of construction and goes on showing it; the sums below use the age
  // reached at the section's valuation date.
  const int stari = GetAgeFromYearOrAge(edStari->Value, CurrentSection().OceneniKDatu);
  const double dalsi = RoundToDecimals(0, edDalsi->Value);
  double celkova = RoundToDecimals(0, edCelkova->Value);
  // Keeps the further life from going negative: age 60 with total 50 raises the total to 60 and
  // leaves 0.
  if (stari > celkova)
    celkova = stari;

  // An estimate in per cent stands for both lives at once.
  auto prevezmi = [](TEditV *Z, TEditV *Do) {
    Do->setText(Z->text());
    Do->Value = Z->Value;
  };
  // A new age keeps the total and moves the further life: total 100 and age 40 leave 60. If the
  // total holds an estimate, both lives stay as they are.
  if (Sender == edStari) {
    if (!HasPercentSign(edCelkova->text())) {
      Cele(edDalsi, celkova - stari);
      Cele(edCelkova, celkova);
    }
  } else if (Sender == edDalsi) {
    if (HasPercentSign(edDalsi->text())) {
      prevezmi(edDalsi, edCelkova);
    } else {
      Cele(edDalsi, dalsi);
      // Here the total follows and its old content does not count: further 50 at age 40 gives 90,
      // even where an estimate stood before.
      Cele(edCelkova, dalsi + stari);
    }
  } else if (Sender == edCelkova) {
    if (HasPercentSign(edCelkova->text())) {
      prevezmi(edCelkova, edDalsi);
    } else {
      Cele(edDalsi, celkova - stari);
      Cele(edCelkova, celkova);
    }
  }
}

void TFormularStari::edSDCChange(TEditV *Sender) {
  if (!FFormularAnalytika || !FCheckBoxAnalytika)
    return;
  using L = TAnalytikaRozvrzeni;
  const int sloupec = Sender == edStari ? L::kSloupecStari : Sender == edDalsi ? L::kSloupecDalsi : L::kSloupecCelkova;
  // The question is asked when the box is both visible and checked. The callback's answer is not
  // used: the edit keeps its value even if the user declines.
  FFormularAnalytika(Sender->Value, HasPercentSign(Sender->text()), sloupec,
                     FCheckBoxAnalytika->isVisible() && FCheckBoxAnalytika->isChecked());
}

const TFieldDescriptor &TFormularStari::MakeDescriptor() {
  static const TFieldDescriptor pole = [] {
    TDescriptorBuilder<TFormularStari> d;
    d.TextNumber(TStariRozvrzeni::Stari, &TFormularStari::edStari);
    d.TextNumber(TStariRozvrzeni::Dalsi, &TFormularStari::edDalsi);
    d.TextNumber(TStariRozvrzeni::Celkova, &TFormularStari::edCelkova);
    return d.Fields();
  }();
  return pole;
}
