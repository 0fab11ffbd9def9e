#pragma once
// The dialog "Úpravy" in which the land, pond, forest and plant windows edit
// the adjustments of an item (or of one row of their grids). The list is
// read from the item's table and written back only on "Uložit".

#include "decree/annex/uUpravy.h"

#include <QDialog>

class QPushButton;
class QStatusBar;
class QWidget;
class TTabulkaUpravy;

class TUpravy final : public QDialog {
  Q_OBJECT
public:
  explicit TUpravy(QWidget *parent = nullptr);

  // Edits the list stored under ARecID + ATableID in the item table at
  // APoziceVSouboru; on "Uložit" stores it, gives its total in AUpravyCelkem
  // and returns true. An item without a table is left alone (false).
  bool ZobrazUpravy(const TPoleUpravy &APoleUpravy, int &APoziceVSouboru, int ARecID, int ATableID,
                    double &AUpravyCelkem, TZobrazeniUprav AZobrazeni);
  // Clears the list stored under ARecID + ATableID.
  void SmazUpravy(int &APoziceVSouboru, int ARecID, int ATableID);

  void TabulkaUpravybtVlozitClick();
  void TabulkaUpravybtObebratClick();
  void TabulkaUpravybtZduvodneniClick();

  QWidget *paUpravy;
  TTabulkaUpravy *TabulkaUpravy;
  QPushButton *btUlozit;
  QPushButton *btStorno;
  QStatusBar *sbStatusBar;
  // Changed since shown.
  bool FZmeneno = false;

  void done(int r) override;

private:
  void UpravyOnInfo(QObject *Sender, const QString &Info);
};

// The program's one instance, made at first use.
TUpravy &Upravy();
