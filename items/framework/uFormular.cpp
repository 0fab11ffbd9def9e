#include "items/framework/uFormular.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

QLabel *Popisek(const QString &Text, QWidget *Parent) {
  auto *label = new QLabel(Text, Parent);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

QToolButton *IkonoveTlacitko(QWidget *Parent, QStyle::StandardPixmap Icon) {
  auto *button = new QToolButton(Parent);
  button->setIcon(Parent->style()->standardIcon(Icon));
  button->setAutoRaise(false);
  return button;
}

QHBoxLayout *Vedle(std::initializer_list<QWidget *> Widgets) {
  auto *row = new QHBoxLayout;
  for (QWidget *w : Widgets)
    row->addWidget(w);
  row->addStretch();
  return row;
}

void VyplnStranku(QWidget *Page, QWidget *Content) {
  auto *layout = new QVBoxLayout(Page);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(Content);
}

TRadkyFormulare::TRadkyFormulare(QWidget *Parent) : FMrizka(new QGridLayout(Parent)) {}

TRadkyFormulare::TRadkyFormulare(QGridLayout *Grid) : FMrizka(Grid) {}

TRadkyFormulare &TRadkyFormulare::Radek(const QString &Label, std::initializer_list<TBunka> Cells) {
  return Radek(new QLabel(Label), Cells);
}

TRadkyFormulare &TRadkyFormulare::Radek(QLabel *Label, std::initializer_list<TBunka> Cells) {
  FMrizka->addWidget(Label, FRadek, 0);
  Bunky(1, Cells);
  return *this;
}

TRadkyFormulare &TRadkyFormulare::Radek(std::initializer_list<TBunka> Cells) {
  Bunky(0, Cells);
  return *this;
}

void TRadkyFormulare::Bunky(int Column, std::initializer_list<TBunka> Cells) {
  for (const TBunka &cell : Cells) {
    if (cell.Control)
      FMrizka->addWidget(cell.Control, FRadek, Column, 1, cell.Columns, cell.Alignment);
    else if (cell.Layout)
      FMrizka->addLayout(cell.Layout, FRadek, Column, 1, cell.Columns);
    Column += cell.Columns;
  }
  ++FRadek;
}
