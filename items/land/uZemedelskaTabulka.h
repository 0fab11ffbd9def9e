#pragma once
// The parcels valued from the average base price of agricultural land of the
// cadastral area: the area's price, the location supplement the area
// recommends with its explanation per row, and a reasoned reduction of up to
// 50 %. The land windows that value land in this manner hold this grid.

#include "storage/helpers/unPoznamky.h"

#include <QString>

class QPushButton;
class TMyForm;
class TRichEditEx;
class TTabulka;

// "Popis výpočtu přirážek" at the top of Editor's pop-up menu: the location
// supplements of the section's cadastral area go into the description at
// the caret, through the clipboard.
void PridejPopisVypoctuPrirazek(TRichEditEx &Editor);

class TZemedelskaTabulka {
public:
  struct TNastaveni {
    // The lowest supplement, 0 for no limit.
    double MinimumPrirazky = 0;
    // The highest reduction: 0 leaves a positive one to KontrolaSnizeni.
    double MaximumSnizeni = 0;
    // A new row takes the reduction of the row above.
    bool KopirovatSnizeni = true;
    int SirkaPopisu = 228;
  };

  // The grid with its columns, editors and handlers, in Okno.
  TTabulka *VytvorTabulkuZem(TMyForm &Okno, const TNastaveni &Nastaveni);
  // At creation: the supplement the section's cadastral area recommends.
  void UrciPrirazkuZem();

  void btCenaClick();
  // The location supplement chosen instead of the one the area recommends.
  void btUpravy1Click();
  void btUpravy2Click();
  // The supplement and reduction columns shown, or hidden and protected
  // (the decrees before 540/2002 have neither); the editors follow the row.
  void UkazUpravyZem(bool Upravy);
  // A reduction above 0 raises "Maximální hodnota je stanovena na 0.00 !".
  void KontrolaSnizeni(int ACol, int ARow, bool &CanSelect);

  TTabulka *TabZem = nullptr;
  QPushButton *btCena = nullptr;
  QPushButton *btUpravy1 = nullptr;
  QPushButton *btUpravy2 = nullptr;

  // By grid row id: the explanation of the row's supplement and its value.
  TPolePoznamky PoleUpravyZem;
  QString PolozkaUpravy;
  bool PolozkaKoef = false;

private:
  void InicializaceRadkuZem(int AR);
  void SmazUpravyZem();
  TPoznamka &Poznamka(int AR);
  bool FKopirovatSnizeni = true;
};
