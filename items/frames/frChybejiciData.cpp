/*
 * Gathers notices of data files that could not be read and shows them as a yellow warning strip.
 * Nacti runs a reading step and turns its failure into a notice; adding, removing and clearing
 * work on the one list FOznameni, and Aktualizuj then derives the text and the visibility from it.
 */
#include "items/frames/frChybejiciData.h"

#include "decree/uDataPredpisu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

TChybejiciData::TChybejiciData(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("ChybejiciData"));
  setFrameShape(QFrame::StyledPanel);
  setStyleSheet(
      QStringLiteral("#ChybejiciData { background: #FFF4CE; border: 1px solid #E0B030; border-radius: 2px; }"));
  auto *ikona = new QLabel(this);
  const int velikost = style()->pixelMetric(QStyle::PM_SmallIconSize);
  ikona->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(velikost, velikost));
  ikona->setAlignment(Qt::AlignTop);
  laText = new QLabel(this);
  laText->setWordWrap(true);
  laText->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto *l = new QHBoxLayout(this);
  l->setContentsMargins(6, 4, 6, 4);
  l->addWidget(ikona, 0, Qt::AlignTop);
  l->addWidget(laText, 1);
  // Hidden from the start: the room is reserved from the first notice on, so a window without
  // notices shows no gap.
  QFrame::setVisible(false);
}

bool TChybejiciData::Nacti(const std::function<void()> &Cteni) {
  const QString oznameni = ReadDataFileOrNotice(Cteni);
  Pridej(oznameni);
  return oznameni.isEmpty();
}

void TChybejiciData::Pridej(const QString &Oznameni) {
  // The empty string that Nacti passes on after a successful read ends here, and so does a
  // repeated failure with the same text.
  if (Oznameni.isEmpty() || FOznameni.contains(Oznameni))
    return;
  FOznameni << Oznameni;
  Aktualizuj();
}

void TChybejiciData::Odeber(const QString &Oznameni) {
  // A line that was not in the list leaves the strip untouched.
  if (FOznameni.removeAll(Oznameni) > 0)
    Aktualizuj();
}

void TChybejiciData::Vymaz() {
  FOznameni.clear();
  Aktualizuj();
}

void TChybejiciData::Aktualizuj() {
  if (!FOznameni.isEmpty()) {
    laText->setText(FOznameni.join(QLatin1Char('\n')));
    // Once shown, the strip keeps its room, text and all, while it is
    // hidden: a notice that comes and goes as values are typed must not move
    // the controls and grid cells below it.
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
  }
  setVisible(!FOznameni.isEmpty());
}
