/*
 * Converts an absolute height site class into a relative one by looking it up in a fixed table,
 * from the species group, age class and site class chosen in three lists. The list positions
 * themselves are the indexes into the tables, so the order of the items matters. A new species
 * refills the age classes before the value is computed; any other change only computes it.
 * NastavHodnoty presets the lists with their signals blocked and computes once at the end.
 */
#include "items/vegetation/fmBS.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

struct TDrevinaBS {
  const char *Nazev;
  // A running sum of the class counts before it: smrk has 3 classes, so borovice starts at 3 and
  // jedle at 6. Adding a class shifts the start of every later species.
  int PrvniRadek;
  // The upper bounds of the age classes, 0 for the open one.
  int Meze[3];
  // Also tells an open class from padding: jedle with {50, 0, 0} and 2 classes has one open class,
  // and its last 0 is unused.
  int PocetTrid;
};

constexpr TDrevinaBS kDreviny[] = {
    {"smrk", 0, {60, 80, 0}, 3},  {"borovice", 3, {60, 80, 0}, 3}, {"jedle", 6, {50, 0, 0}, 2},
    {"modřín", 8, {50, 0, 0}, 2}, {"douglaska", 10, {0, 0, 0}, 1}, {"buk", 11, {80, 0, 0}, 2},
    {"dub", 13, {60, 80, 0}, 3},  {"jasan", 16, {0, 0, 0}, 1},     {"olše", 17, {0, 0, 0}, 1},
    {"bříza", 18, {0, 0, 0}, 1},  {"osika", 19, {0, 0, 0}, 1},     {"akát", 20, {50, 0, 0}, 2},
    {"topol", 22, {0, 0, 0}, 1},  {"habr", 23, {50, 0, 0}, 2},
};

// Rows: the first row of a species plus its age class; columns: the
// absolute site classes 10, 12, ... 40; 0 for no value.
constexpr int kRelativni[25][16] = {
    {0, 0, 9, 7, 7, 6, 5, 4, 3, 3, 2, 1, 1, 1, 1, 0}, {0, 0, 9, 8, 7, 6, 5, 5, 4, 3, 2, 1, 1, 1, 1, 0},
    {0, 0, 9, 8, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 0}, {0, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 0, 0, 0},
    {0, 9, 8, 7, 7, 6, 5, 3, 2, 1, 1, 1, 1, 0, 0, 0}, {0, 9, 8, 8, 7, 6, 5, 4, 3, 1, 1, 1, 1, 0, 0, 0},
    {0, 0, 0, 0, 7, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 8, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1},
    {0, 9, 8, 7, 6, 6, 5, 4, 2, 1, 1, 1, 1, 0, 0, 0}, {0, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 5, 5, 5, 5, 5, 5, 4, 3}, {0, 0, 0, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 0},
    {0, 0, 0, 8, 7, 6, 6, 5, 4, 3, 2, 1, 1, 1, 1, 0}, {0, 8, 7, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 0, 0, 0},
    {0, 9, 8, 7, 6, 5, 5, 4, 2, 1, 1, 1, 1, 0, 0, 0}, {0, 9, 8, 7, 7, 6, 5, 4, 2, 1, 1, 1, 1, 0, 0, 0},
    {0, 0, 0, 0, 3, 3, 3, 3, 2, 2, 1, 1, 1, 0, 0, 0}, {0, 0, 0, 0, 5, 5, 4, 3, 2, 2, 1, 0, 0, 0, 0, 0},
    {0, 3, 3, 3, 3, 3, 2, 1, 1, 1, 0, 0, 0, 0, 0, 0}, {0, 3, 3, 3, 3, 3, 2, 1, 1, 1, 0, 0, 0, 0, 0, 0},
    {9, 9, 9, 8, 7, 7, 6, 5, 0, 0, 0, 0, 0, 0, 0, 0}, {9, 8, 8, 7, 6, 6, 5, 4, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 9, 9, 9, 9, 9, 8, 7, 6, 0, 0, 0, 0, 0}, {9, 9, 8, 7, 6, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {9, 9, 8, 6, 5, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// For smrk the classes read "do 60", "61-80" and "nad 80". The single class must be handled first:
// its bound is 0, and the branch for the open class would read the bound before the first.
QString TextTridy(const TDrevinaBS &d, int Trida) {
  if (d.PocetTrid == 1)
    return QStringLiteral("celý věk");
  const int mez = d.Meze[Trida];
  if (mez == 0)
    return QStringLiteral("nad %1").arg(d.Meze[Trida - 1]);
  if (Trida == 0)
    return QStringLiteral("do %1").arg(mez);
  return QStringLiteral("%1-%2").arg(d.Meze[Trida - 1] + 1).arg(mez);
}

} // namespace

TBS::TBS(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("BS"));
  setWindowTitle(QStringLiteral("Převod bonitních stupňů lesních dřevin"));
  cbDrevina = new QComboBox;
  cbDrevina->setObjectName(QStringLiteral("cbDrevina"));
  for (const TDrevinaBS &d : kDreviny)
    cbDrevina->addItem(QString::fromUtf8(d.Nazev));
  cbVek = new QComboBox;
  cbVek->setObjectName(QStringLiteral("cbVek"));
  cbAVB = new QComboBox;
  cbAVB->setObjectName(QStringLiteral("cbAVB"));
  // Gives 16 items, one for each column of kRelativni; the item at index i is 10 + 2 * i, so 24
  // stands at index 7.
  for (int b = 10; b <= 40; b += 2)
    cbAVB->addItem(QString::number(b));
  edRVB = new QLineEdit;
  edRVB->setObjectName(QStringLiteral("edRVB"));
  edRVB->setReadOnly(true);
  btZavrit = new QPushButton(QStringLiteral("Zavřít "));
  btZavrit->setDefault(true);

  auto *mrizka = new QGridLayout(this);
  mrizka->addWidget(new QLabel(QStringLiteral("Skupina dřevin")), 0, 0);
  mrizka->addWidget(new QLabel(QStringLiteral("Věk")), 0, 1);
  mrizka->addWidget(new QLabel(QStringLiteral("Absolutní\nvýšková\nbonita")), 0, 2);
  mrizka->addWidget(new QLabel(QStringLiteral("Relativní\nvýšková\nbonita")), 0, 3);
  mrizka->addWidget(cbDrevina, 1, 0);
  mrizka->addWidget(cbVek, 1, 1);
  mrizka->addWidget(cbAVB, 1, 2);
  mrizka->addWidget(edRVB, 1, 3);
  mrizka->addWidget(btZavrit, 2, 3);

  connect(btZavrit, &QPushButton::clicked, this, &QDialog::reject);
  connect(cbDrevina, &QComboBox::currentIndexChanged, this, [this] { ZmenaDreviny(); });
  connect(cbVek, &QComboBox::currentIndexChanged, this, [this] { Vypocti(); });
  connect(cbAVB, &QComboBox::currentIndexChanged, this, [this] { Vypocti(); });
  // The lists were filled before the signals were connected, so the age classes and the value of
  // the first species are set up by hand.
  NaplnVek();
  Vypocti();
}

// Created on the first call and without a parent, so closing a forest window does not destroy it;
// the lists keep their choice between uses.
TBS &TBS::Instance() {
  static TBS *dialog = new TBS;
  return *dialog;
}

void TBS::NaplnVek() {
  // Clearing and refilling would otherwise run Vypocti on a half-built list. The caller has to run
  // it afterwards.
  const QSignalBlocker blokace(cbVek);
  cbVek->clear();
  const int d = cbDrevina->currentIndex();
  if (d < 0)
    return;
  // The upper bound travels as the item's data, for NastavHodnoty to compare with an age.
  for (int t = 0; t < kDreviny[d].PocetTrid; ++t)
    cbVek->addItem(TextTridy(kDreviny[d], t), kDreviny[d].Meze[t]);
  cbVek->setCurrentIndex(0);
}

void TBS::ZmenaDreviny() {
  NaplnVek();
  Vypocti();
}

void TBS::Vypocti() {
  const int d = cbDrevina->currentIndex();
  const int t = cbVek->currentIndex();
  const int b = cbAVB->currentIndex();
  int hodnota = 0;
  // An empty list gives index -1 and leaves the value at 0, shown as a dash. For buk over 80 at
  // site class 24 the row is 11 + 1 = 12 and the column 7, which gives 5.
  if (d >= 0 && t >= 0 && b >= 0)
    hodnota = kRelativni[kDreviny[d].PrvniRadek + t][b];
  edRVB->setText(hodnota == 0 ? QStringLiteral("-") : QString::number(hodnota));
}

void TBS::NastavHodnoty(const QString &ADrevina, int AVek) {
  QString nazev = ADrevina;
  if (nazev.compare(QStringLiteral("javor"), Qt::CaseInsensitive) == 0)
    nazev = QStringLiteral("buk");
  int d = 0;
  for (int i = 0; i < cbDrevina->count(); ++i)
    if (cbDrevina->itemText(i).compare(nazev, Qt::CaseInsensitive) == 0) {
      d = i;
      break;
    }
  {
    const QSignalBlocker blokace(cbDrevina);
    cbDrevina->setCurrentIndex(d);
  }
  // Called directly, since the blocked signal does not run ZmenaDreviny.
  NaplnVek();
  for (int t = 0; t < cbVek->count(); ++t) {
    const int mez = cbVek->itemData(t).toInt();
    // A bound belongs to its class: for smrk, age 60 takes the first class, 61 the second and 81
    // the open one. The last class of every species has the bound 0, so some class is always
    // found.
    if (mez == 0 || mez >= AVek) {
      const QSignalBlocker blokace(cbVek);
      cbVek->setCurrentIndex(t);
      break;
    }
  }
  {
    const QSignalBlocker blokace(cbAVB);
    // The site class is not passed in, so the list goes back to 10 and no choice from an earlier
    // row lingers.
    cbAVB->setCurrentIndex(0);
  }
  Vypocti();
}
