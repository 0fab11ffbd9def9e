#pragma once
// The description frame of item windows and text parts: the rich-text editor
// of the description on the page "Text" and its photos on the page
// "Fotografie". The photos are kept as the frames' contents (TFotografie);
// the page shows them as a gallery of captioned thumbnails.

#include "ui/controls/frFoto.h"

#include <QWidget>

class QListWidget;
class QTabWidget;
class TRichEditEx;

class TPopis : public QWidget {
  Q_OBJECT
public:
  explicit TPopis(QWidget *parent = nullptr);

  // Empties the text and the photos; one empty frame stays, ready for a photo.
  void Clear();
  // Shows Fotografie again after they were replaced (a load).
  void ZobrazFotografie();

  TRichEditEx *edPopis;
  QTabWidget *tcPopis;
  QListWidget *lvFotografie;
  TFotografie Fotografie;
  // The item kind whose automatic snippets the editor offers.
  int IDPolozky = 0;
};
