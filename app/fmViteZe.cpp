/*
 * Loads the tips from "tipy.txt" and shows them one at a time in a dialog with a check box for
 * showing them at start. The constructor fills the tip list and the check box but leaves the memo
 * empty, so the caller must pick a tip with SelectNext or SelectRandom. Both move FIndex and then
 * let Zobraz put that tip into the memo. The check box is written back to the settings in done,
 * where TipyPriStartu reads it next time.
 */
#include "app/fmViteZe.h"

#include "app/uVyrobce.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unSystem.h"

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStyle>
#include <QVBoxLayout>

namespace {
const QString kKlicTipu = QStringLiteral("TIPY");
} // namespace

QStringList NactiTipy(const QString &Soubor) {
  QStringList tipy;
  QFile f(Soubor);
  if (!f.open(QIODevice::ReadOnly))
    return tipy;
  QString tip;
  bool otevreny = false;
  while (!f.atEnd()) {
    QByteArray radek = f.readLine();
    // An empty line alone is no error, since a blank line still holds its line end. An empty
    // result with an error set must leave the loop, as atEnd may never turn true after a failed
    // read.
    if (radek.isEmpty() && f.error() != QFileDevice::NoError)
      break;
    while (radek.endsWith('\n') || radek.endsWith('\r'))
      radek.chop(1);
    const QString text = FromCp1250(radek);
    // The stripped line end is replaced by CR LF, so "abc\n" and "abc\r\n" both become "abc\r\n"
    // in the tip.
    tip += text + QStringLiteral("\r\n");
    otevreny = true;
    if (text.trimmed().isEmpty()) {
      tipy << tip;
      tip.clear();
      otevreny = false;
    }
  }
  // The last tip may lack its closing blank line. The flag keeps it, and adds nothing when the
  // file ended with a blank line.
  if (otevreny)
    tipy << tip;
  return tipy;
}

bool TipyPriStartu() { return ReadSettingsString(kKlicTipu, QStringLiteral("N")) == QLatin1String("A"); }

TOknoViteze::TOknoViteze(QWidget *Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("OknoViteze"));
  setWindowTitle(QStringLiteral("Víte, že ...          ") + UdajeVyrobce().Web);
  FTipy = NactiTipy(ProgramFolder() + QStringLiteral("tipy.txt"));
  auto *panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("paTip"));
  panel->setStyleSheet(QStringLiteral("#paTip { background: white; border: 1px solid #A0A0A0; }"));
  imImage = new QLabel(panel);
  imImage->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  imImage->setAlignment(Qt::AlignTop);
  meMemo = new QPlainTextEdit(panel);
  meMemo->setReadOnly(true);
  meMemo->setFrameShape(QFrame::NoFrame);
  meMemo->setMinimumSize(360, 150);
  auto *obsah = new QHBoxLayout(panel);
  obsah->addWidget(imImage);
  obsah->addWidget(meMemo, 1);
  cbStart = new QCheckBox(QStringLiteral("Zobrazovat při startu programu"), this);
  cbStart->setChecked(TipyPriStartu());
  btNext = new QPushButton(QStringLiteral("Další tip >>>"), this);
  btClose = new QPushButton(QStringLiteral("Zavřít"), this);
  auto *dole = new QHBoxLayout;
  dole->addWidget(cbStart);
  dole->addStretch();
  dole->addWidget(btNext);
  dole->addWidget(btClose);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(panel, 1);
  layout->addLayout(dole);
  connect(btNext, &QPushButton::clicked, this, &TOknoViteze::SelectNext);
  connect(btClose, &QPushButton::clicked, this, &QDialog::accept);
}

// The range check covers index -1 before the first choice and index 0 of an empty list; both show
// empty text.
void TOknoViteze::Zobraz() { meMemo->setPlainText(FIndex >= 0 && FIndex < FTipy.size() ? FTipy[FIndex] : QString()); }

void TOknoViteze::SelectNext() {
  // From -1 the first step gives 0. With three tips, 2 steps to 3 and wraps to 0.
  if (++FIndex >= FTipy.size())
    FIndex = 0;
  Zobraz();
}

void TOknoViteze::SelectRandom() {
  // The upper bound is exclusive, so the result is a valid index; an empty list has no such range
  // and takes 0.
  FIndex = FTipy.isEmpty() ? 0 : int(QRandomGenerator::global()->bounded(qsizetype(FTipy.size())));
  Zobraz();
}

void TOknoViteze::done(int Result) {
  // QDialog comes here for accept and for reject, so the choice is stored whether the window is
  // closed by its button, Escape or the title bar.
  WriteSettingsString(kKlicTipu, cbStart->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
  QDialog::done(Result);
}
