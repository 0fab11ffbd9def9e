#pragma once
// What keeps a window's constructor short: controls made with their object
// names, rows of a label and its controls in a grid, labels aligned to their
// control, icon buttons, pages filled by one frame, and handlers that show
// what they raise.
//
//   TRadkyFormulare(gbBudova)
//       .Radek(Popisek(QStringLiteral("Účel užití")), {cbUziti})
//       .Radek(laMinim, {edMinim, btMinim, laMinimB})
//       .Radek({{KpBox, 4}});

#include "storage/engine/unUserInterface.h"

#include <QString>
#include <QStyle>

#include <initializer_list>
#include <utility>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QToolButton;
class QWidget;

// A control of class W made from Arguments, named Name: tests and the
// item window base find controls by their names.
template <class W, class... A> W *Vytvor(const char *Name, A &&...Arguments) {
  auto *control = new W(std::forward<A>(Arguments)...);
  control->setObjectName(QString::fromLatin1(Name));
  return control;
}

// A label aligned to the right, to stand left of its control.
QLabel *Popisek(const QString &Text, QWidget *Parent = nullptr);

// A tool button with a standard icon of Parent's style.
QToolButton *IkonoveTlacitko(QWidget *Parent, QStyle::StandardPixmap Icon);

// A handler of an act of the user: runs Function and shows what it raises.
template <class F> auto Akce(F Function) {
  return [Function] { RunShowingException(Function); };
}

// Edit keeps Nejmensi pixels of width and grows with its text up to four
// times that, so that a unit as long as "m2 pohl. pl." shows whole.
void SirkaPodleTextu(QLineEdit *Edit, int Nejmensi);

// Widgets side by side, the rest of the width left empty.
QHBoxLayout *Vedle(std::initializer_list<QWidget *> Widgets);

// Content fills Page up to a margin of 2 pixels.
void VyplnStranku(QWidget *Page, QWidget *Content);
template <class W> W *Vypln(QWidget *Page, W *Content) {
  VyplnStranku(Page, Content);
  return Content;
}

// A cell of a form row: a control or a layout over Columns columns.
struct TBunka {
  TBunka(QWidget *Control, int Columns = 1, Qt::Alignment Alignment = {})
      : Control(Control), Columns(Columns), Alignment(Alignment) {}
  TBunka(QLayout *Layout, int Columns = 1) : Layout(Layout), Columns(Columns) {}
  // Columns left empty.
  static TBunka Mezera(int Columns = 1) { return TBunka(static_cast<QWidget *>(nullptr), Columns); }
  QWidget *Control = nullptr;
  QLayout *Layout = nullptr;
  int Columns = 1;
  Qt::Alignment Alignment;
};

// The rows of a grid form, top to bottom: a label in the first column and
// its cells in the columns after it, or cells from the first column on.
class TRadkyFormulare {
public:
  // The grid that lays out Parent.
  explicit TRadkyFormulare(QWidget *Parent);
  explicit TRadkyFormulare(QGridLayout *Grid);

  // A label of this text, left-aligned as a plain label is.
  TRadkyFormulare &Radek(const QString &Label, std::initializer_list<TBunka> Cells);
  TRadkyFormulare &Radek(QLabel *Label, std::initializer_list<TBunka> Cells);
  TRadkyFormulare &Radek(std::initializer_list<TBunka> Cells);

  QGridLayout *Mrizka() const { return FMrizka; }
  // The row the next Radek fills.
  int DalsiRadek() const { return FRadek; }

private:
  void Bunky(int Column, std::initializer_list<TBunka> Cells);

  QGridLayout *FMrizka;
  int FRadek = 0;
};
