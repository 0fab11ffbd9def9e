#pragma once
// The list of adjustments applied to an item's price: each row one row of
// the decree's adjustment table picked in the adjustment window, with its
// number, reason, value (fixed, or typed within a limit or a range) and a
// justification. Stored in the item's own table as one grid under the
// attribute id the owner gives, in the columns of TTabulkaUpravyRozvrzeni.

#include "decree/annex/uUpravy.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class TFieldDescriptor;
class QToolButton;
class TEditV;
class TStringGridV;

// The hint about the current row, for the owner's status line.
using TOnInfo = std::function<void(QObject *Sender, const QString &Info)>;

class TTabulkaUpravy final : public QWidget {
  Q_OBJECT
public:
  explicit TTabulkaUpravy(QWidget *parent = nullptr);

  void Inicializace(const TPoleUpravy &APoleUpravy, int APoziceVSouboru, int ATableID, TZobrazeniUprav AZobrazeni);
  void NactiData(int APoziceVSouboru, int ATableID);
  void UlozData(int &APoziceVSouboru, int ATableID);
  void SmazData(int &APoziceVSouboru, int ATableID);
  // The list as field ATableID of the item's table.
  static TFieldDescriptor MakeDescriptor(int ATableID);
  // The values of the filled rows summed.
  double Celkem() const;
  void NaplnRadek(int APolozkaIndex, int AKoefIndex);
  void OdeberRadek(int ARow);
  void SeraditRadky();
  void PresunTlacitko();
  // The owner shows the total (the dialog does).
  void ZobrazCelkem(bool Value);

  void btVlozitClick();
  void btOdebratClick();
  void btZduvodneniClick();
  // Raises when the value being left breaks its limits; CanSelect false keeps the cell.
  void sgTabulkaSelectCell(int ACol, int ARow, bool &CanSelect);
  void sgTabulkaExit();

  TOnInfo OnInfo;

  TStringGridV *sgTabulka;
  QPushButton *btVlozit;
  QPushButton *btObebrat;
  QToolButton *btZduvodneni;
  QLabel *laCelkovaUprava;
  TEditV *edCelkovaUprava;
  QLabel *laCelkovaUpravaVymeraB;

protected:
  // The reason takes what the number and the value leave of the frame.
  void resizeEvent(QResizeEvent *event) override;

private:
  void AktualizujPovoleni();
  // The total and the hint about data row ARow.
  void Napoveda(int ARow);
  // Moves the current cell without the value check.
  void PrejdiNa(int ACol, int ARow);
  void VycistiRadek(int ARow);

  TPoleUpravy FPoleUpravy;
  TZobrazeniUprav FZobrazeni = zuZadne;
  QString FJednotka;
};
