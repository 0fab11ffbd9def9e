/*
 * Builds the recurring parts of a form: labels, icon buttons, edits that follow their text, and
 * grid rows. TRadkyFormulare fills the grid from the top, each Radek call taking the next row and
 * returning the object so that calls can be chained. The label variants put the label in column 0
 * and hand the cells to Bunky from column 1; the variant without a label starts at column 0.
 */
#include "items/framework/uFormular.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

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

void SirkaPodleTextu(QLineEdit *Edit, int Nejmensi) {
  // Works out the outer width from the text, its margins and the style's frame, then clamps it:
  // with Nejmensi 60 the edit stays between 60 and 240 pixels.
  const auto prizpusob = [Edit, Nejmensi] {
    QStyleOptionFrame volby;
    volby.initFrom(Edit);
    volby.lineWidth = Edit->hasFrame() ? Edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &volby, Edit) : 0;
    const QMargins okraje = Edit->textMargins();
    // QLineEdit keeps 2 pixels beside its text on each side, and the caret needs one.
    const int text = Edit->fontMetrics().horizontalAdvance(Edit->text()) + okraje.left() + okraje.right() + 2 * 2 + 1;
    const QSize potreba =
        Edit->style()->sizeFromContents(QStyle::CT_LineEdit, &volby, QSize(text, Edit->sizeHint().height()), Edit);
    // A unit typed by hand may be long: the edit stops growing and scrolls.
    Edit->setFixedWidth(std::clamp(potreba.width(), Nejmensi, 4 * Nejmensi));
  };
  // The first call fits text that is already in the edit; the signal covers later changes,
  // including those made by setText.
  prizpusob();
  QObject::connect(Edit, &QLineEdit::textChanged, Edit, prizpusob);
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

// Counting starts at row 0 even when Grid already holds rows.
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
    // A cell with neither control nor layout adds nothing but still moves Column on, which is how
    // Mezera leaves a gap. After a label, cells spanning 2, 1 and 1 columns start at columns 1, 3
    // and 4.
    if (cell.Control)
      FMrizka->addWidget(cell.Control, FRadek, Column, 1, cell.Columns, cell.Alignment);
    else if (cell.Layout)
      FMrizka->addLayout(cell.Layout, FRadek, Column, 1, cell.Columns);
    Column += cell.Columns;
  }
  ++FRadek;
}
