#pragma once
// What the document store needs of windows that the item framework owns: the
// messages window and the item-kind chooser. The framework installs them when
// it creates the windows; null while a window does not exist.

#include "storage/engine/unUserInterface.h"

#include <QString>
#include <QVector>

struct TZprava {
  int IDPolozky = -1;
  QString Zprava;
  TTypZpravy Typ = tzNeznama;
  bool operator==(const TZprava &) const = default;
};

class TOknoZpravy {
public:
  virtual ~TOknoZpravy() = default;
  // Appends a message; the list view is refreshed only by the two below.
  virtual int PridejZpravu(int idPolozky, const QString &zprava, TTypZpravy typ) = 0;
  // Drops title messages with nothing under them and refills the list view.
  virtual void AktualizujZpravy() = 0;
  // Shows the window when IndexZpravy < 0 or messages came after that index.
  virtual void ZobrazZpravy(int indexZpravy) = 0;
  virtual void OdstranZpravy() = 0;
  virtual const QVector<TZprava> &Zpravy() const = 0;
  int PocetZprav() const { return int(Zpravy().size()); }
};

class TParagrafy {
public:
  virtual ~TParagrafy() = default;
  // Refills the kinds offered for the methodology and decree now in force.
  virtual void LoadData() = 0;
};

// The messages window; null while it does not exist.
extern TOknoZpravy *OknoZpravy;
// The item-kind chooser; null while it does not exist.
extern TParagrafy *Paragrafy;
