#include "app/fmDetailyNastaveni.h"

#include "storage/document/uPlatnostPredpisu.h"
#include "storage/helpers/unFormat.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void Vyber(QComboBox &Combo, int Id) { Combo.setCurrentIndex(Combo.findData(Id)); }

int Vybrany(const QComboBox &Combo) { return Combo.currentIndex() < 0 ? 0 : Combo.currentData().toInt(); }

} // namespace

TDetailyNastaveni::TDetailyNastaveni(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      laLexikon(new QLabel(QStringLiteral("Malý lexikon obcí s platností od"), this)), cbLexikon(new QComboBox(this)),
      laZemedelske(new QLabel(QStringLiteral("Vyhláška o průměrných cenách\nzemědělských pozemků číslo"), this)),
      cbZemedelske(new QComboBox(this)),
      laPoznamka(new QLabel(QStringLiteral("Lexikon a vyhláška se řídí polohou nemovitosti a datem ocenění; "
                                           "zde je lze pouze zobrazit."),
                            this)),
      btZavrit(new QPushButton(QStringLiteral("Zavřít"), this)) {
  setObjectName(QStringLiteral("DetailyNastaveni"));
  setWindowTitle(QStringLiteral("Další návazné předpisy..."));
  cbLexikon->setObjectName(QStringLiteral("cbLexikon"));
  cbZemedelske->setObjectName(QStringLiteral("cbZemedelske"));
  for (const TDatedId &d : kLexiconDates)
    cbLexikon->addItem(DayNumberToDate(d.FirstDay).toString(QStringLiteral("d.M.yyyy")), d.Id);
  for (const TDatedId &d : kAgriculturalDecreeDates)
    cbZemedelske->addItem(QString::fromUtf8(d.Name), d.Id);
  cbLexikon->setEnabled(false);
  cbZemedelske->setEnabled(false);
  laPoznamka->setWordWrap(true);

  auto *mrizka = new QGridLayout;
  mrizka->addWidget(laLexikon, 0, 0);
  mrizka->addWidget(cbLexikon, 0, 1);
  mrizka->addWidget(laZemedelske, 1, 0);
  mrizka->addWidget(cbZemedelske, 1, 1);
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch(1);
  tlacitka->addWidget(btZavrit);
  auto *okno = new QVBoxLayout(this);
  okno->addLayout(mrizka);
  okno->addWidget(laPoznamka);
  okno->addLayout(tlacitka);
  connect(btZavrit, &QPushButton::clicked, this, &QDialog::accept);
}

void TDetailyNastaveni::Zobraz(int Lexikon, int ZemVyhlaska) {
  Vyber(*cbLexikon, Lexikon);
  Vyber(*cbZemedelske, ZemVyhlaska);
}

int TDetailyNastaveni::VybranyLexikon() const { return Vybrany(*cbLexikon); }

int TDetailyNastaveni::VybranaZemVyhlaska() const { return Vybrany(*cbZemedelske); }
