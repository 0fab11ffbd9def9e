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

// What the document store needs of an open item window.
class TOknoPolozky {
public:
  virtual ~TOknoPolozky() = default;
  // Position of the item's table in the working file; 0 while it has none.
  virtual int PoziceVSouboru() const = 0;
  virtual void SetPoziceVSouboru(int Position) = 0;
  // Writes every control into the item's table (the position follows a
  // table that moved); Flush also flushes the working file.
  virtual void StoreItemWindow(bool Flush) = 0;
  // Fills the controls from the table at Position.
  virtual void LoadItemWindow(int Position, bool AsCopy) = 0;
  // Reads the construction-element and analysis grids (and, with
  // Equipment, the equipment coefficient edit) back from the current table.
  virtual void ReloadConstructionFrames(bool Equipment) = 0;
};

// The open item windows of the main window, in child order.
class TOknaPolozek {
public:
  virtual ~TOknaPolozek() = default;
  virtual QVector<TOknoPolozky *> ItemWindows() const = 0;
};

// The messages window; null while it does not exist.
extern TOknoZpravy *OknoZpravy;
// The item-kind chooser; null while it does not exist.
extern TParagrafy *Paragrafy;
// The main window's item windows; null while there is no main window.
extern TOknaPolozek *OknaPolozek;
