#pragma once
// The cadastral map: the boundary of a territory, of its neighbours and of
// the territory decisive for land, drawn from the outline file with codes,
// names, a scale bar and the source of the data; and the preview window in
// which the user points at a territory to choose it.

#include "app/uKresbaMapy.h"

#include <QDialog>
#include <QImage>
#include <QRect>
#include <QVector>

#include <functional>

class QLabel;
class QToolButton;

// Draws territory KodKU into Obraz at Velikost (and into Obraz2 at
// Velikost2 when given, with names when Nazvy2); Rozhodny is the territory
// decisive for land (0 for none). Hity, when given and the second picture
// is wider than 200 pixels, gets the labels of the second picture. False,
// the pictures untouched, for a territory the list does not hold; a damaged
// outline file raises the file error.
bool DrawCadastralTerritoryMap(int KodKU, QSize Velikost, QImage &Obraz, QSize Velikost2, QImage *Obraz2,
                               QVector<TKatastrUk> *Hity, int Rozhodny, bool Nazvy2);

class TNahledKU : public QDialog {
public:
  explicit TNahledKU(QWidget *parent = nullptr);
  // Draws KodKU at the picture's size; false when nothing was drawn.
  bool Zobraz(int KodKU, int Rozhodny);
  // A click on the picture at Bod: the territory of the first label there
  // is chosen after the user confirms (at once with Ctrl held); the next
  // label is offered on No.
  void Klik(QPoint Bod, bool Ctrl);
  // The pointer at Bod over the picture: the balloon shows the data of the
  // territory of the first label there, once until the pointer leaves it.
  void Pohyb(QPoint Bod);
  // Draws again at the current size; nothing before a territory was drawn.
  void Prekresli();
  // Writes the picture to a bitmap file the user names.
  void sbSavePictureClick();
  // Chooses a territory in the properties; the panel installs it.
  std::function<void(int KodKU)> VyberKU;
  // The balloon text of the territory at a position of the country's list.
  std::function<QString(int UkKatastryCR)> Informace;
  // The file to save the picture to, empty when cancelled; tests replace it.
  std::function<QString()> ZadejSoubor;
  QVector<TKatastrUk> KatastryUk;
  // The territory whose balloon is shown (0: none).
  int MinuleKU = 0;
  bool NazvyKatastru = true;
  QLabel *imKU;
  QToolButton *sbSavePicture;

protected:
  void resizeEvent(QResizeEvent *Event) override;
  void keyPressEvent(QKeyEvent *Event) override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;
  void changeEvent(QEvent *Event) override;
  void closeEvent(QCloseEvent *Event) override;

private:
  void SkryjBalon();
  int FKodKU = 0;
  int FRozhodny = 0;
};
