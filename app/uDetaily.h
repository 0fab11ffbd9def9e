#pragma once
// The price details of the command "Informace": the price of the active
// item, the total of the section and, under the decrees with saleability
// coefficients, the Kp area and its thirteen coefficients; under the other
// decrees and methodologies a short information box.

#include <QDialog>

#include <array>

class QLabel;
class QMdiArea;
class QPushButton;

class TDetaily final : public QDialog {
  Q_OBJECT
public:
  explicit TDetaily(QMdiArea *Area, QWidget *Parent = nullptr);

  // Refreshes the prices of the tree and fills the window; shows it modally
  // when Show. Nothing when the active item window refuses its input.
  void Info(bool Show);
  // The text of the short information box.
  QString KratkaInformace() const;
  void ViditelnostKomponent();
  // The window applies: a decree before 441/2013 and methodology 1 or 2.
  static bool Podrobne();

  QLabel *laOblast;
  QLabel *laOblast2;
  // Tags 100 to 113 and 200 to 213: index 0 is "Kp" and its empty partner.
  std::array<QLabel *, 14> laHorni{};
  std::array<QLabel *, 14> laDolni{};
  QLabel *laCena1, *laCena2, *laCena3, *laCena4, *laCena5, *laCena6;
  QPushButton *btZavrit;

  // Fills the window from the document without showing it.
  void Vypln();

private:
  // The active item window's price, formatted; empty when none is active.
  QString CenaAktivniPolozky(bool &JePolozka) const;
  QMdiArea *FArea;
};
