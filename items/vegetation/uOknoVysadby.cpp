/*
 * Provides the common frame of the planting windows: name, grid with an adjustment button,
 * saleability coefficient and ownership share. The constructor builds and connects the controls,
 * and FormCreate sets their starting values and then calls ZmenaVyhlasky, where a derived window
 * adapts itself to the decree. The adjustment rows come from the derived window through
 * RadkyUprav.
 */
#include "items/vegetation/uOknoVysadby.h"

#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "items/land/uUpravyRadku.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TOknoVysadby::TOknoVysadby(const QString &Caption, int Kind, int UpravaSloupec, QWidget *parent)
    : TOknoPolozkyOceneni(Caption, parent), FKind(Kind), FUpravaSloupec(UpravaSloupec) {
  resize(720, 560);
  GroupBox1 = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  TRadkyFormulare(GroupBox1)
      .Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 3}})
      .Mrizka()
      ->setColumnStretch(2, 1);

  Tabulka = Vytvor<TTabulka>("Tabulka");
  btUpravy = new QPushButton(QStringLiteral("%"), Tabulka);
  btUpravy->setObjectName(QStringLiteral("btUpravy"));
  btUpravy->setFixedWidth(22);

  GroupBox2 = new QGroupBox;
  edPodil = SkupinaPodilu(GroupBox2, laPodil);
  auto *kp = new QWidget;
  auto *radky = new QHBoxLayout(kp);
  radky->setContentsMargins(0, 0, 0, 0);
  laKP = new QLabel(QStringLiteral("Koeficient prodejnosti Kp"));
  edKp = Vytvor<TEditV>("edKp");
  edKp->setFixedWidth(70);
  laKpUprava = new QLabel(QStringLiteral("Úprava koef. Kp v %"));
  edKpUprava = Vytvor<TEditV>("edKpUprava");
  edKpUprava->setFixedWidth(50);
  edKpUprava->setText(QStringLiteral("0"));
  radky->addWidget(laKP);
  radky->addWidget(edKp);
  radky->addSpacing(16);
  radky->addWidget(laKpUprava);
  radky->addWidget(edKpUprava);
  radky->addStretch(1);

  // The order of these widgets matters to TOkrasne, which inserts its own row at index 2, between
  // the grid and the Kp row.
  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(GroupBox1);
  stranka->addWidget(Tabulka, 1);
  stranka->addWidget(kp);
  stranka->addWidget(GroupBox2);

  Tabulka->PridejPrvek(UpravaSloupec, btUpravy, false, nullptr);
  constexpr int kSada = TVysadbyRozvrzeni::Upravy.Ident;
  // Adjustment lists are stored per row, apart from the grid, so inserting or removing a row also
  // deletes the current row's list. A derived window that sets these handlers replaces them and
  // has to repeat the deletion.
  Tabulka->OnVlozitRadekPo = [this](QObject *) { SmazUpravyAktualnihoRadku(*this, *Tabulka, kSada); };
  Tabulka->OnOdebratRadekPred = [this](QObject *) { SmazUpravyAktualnihoRadku(*this, *Tabulka, kSada); };
  connect(btUpravy, &QPushButton::clicked, this, Akce([this] { btUpravyClick(); }));
  ZobrazKp(false, false);
}

void TOknoVysadby::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(FKind);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  SetEditNumber(edKp, 3, false, 1);
  // Comes last, so an override finds the name, share and Kp already filled in.
  ZmenaVyhlasky();
}

void TOknoVysadby::ZobrazKp(bool Kp, bool Uprava) {
  laKP->setVisible(Kp);
  edKp->setVisible(Kp);
  laKpUprava->setVisible(Uprava);
  edKpUprava->setVisible(Uprava);
}

void TOknoVysadby::btUpravyClick() {
  // The rows are built anew on each click, so they follow the decree of the current section.
  TPoleUpravy radky;
  RadkyUprav(radky);
  UpravyAktualnihoRadku(*this, *Tabulka, FUpravaSloupec, TVysadbyRozvrzeni::Upravy.Ident, radky);
}
