#pragma once
// The percentage adjustments of one parcel row, kept by the adjustments
// dialog in the item's table under a set id plus the row's id.

#include "decree/annex/uUpravy.h"
#include "storage/helpers/unPoznamky.h"

#include <initializer_list>
#include <span>
#include <tuple>

class QGroupBox;
class QPushButton;
class QLabel;
class QLineEdit;
class QWidget;
class TEditV;
class TMyForm;
class TTabulka;

// The group under the parcels that holds only the ownership share
// "Vlastnický podíl": its label into Popisek, the share's edit returned.
TEditV *SkupinaPodilu(QGroupBox *Skupina, QLabel *&Popisek);

// The page of a plain parcel window: the group with the item's name, the
// parcels' grid and the group with the ownership share, laid out on Stranka
// and returned as (GroupBox1, edNazev, Tabulka, GroupBoxx, laPodil, edPodil).
std::tuple<QGroupBox *, QLineEdit *, TTabulka *, QGroupBox *, QLabel *, TEditV *> StrankaParcel(QWidget *Stranka);

struct TSloupecParcel {
  const char *Hlavicka;
  int Sirka;
};
// What the first column of a parcels' grid holds: a parcel number keeps
// whatever is typed ("1234/5"), an item number takes at most 4 characters.
enum class TPrvniSloupec { CisloPolozky, CisloParcely };
// The parcels' grid of a land window: 200 rows, a header row 34 pixels
// high with the columns' texts and widths.
void NastavMrizkuParcel(TTabulka &Tabulka, std::initializer_list<TSloupecParcel> Sloupce,
                        TPrvniSloupec Cislo = TPrvniSloupec::CisloPolozky);

// Shows the list of the current row of Tabulka with the decree rows Radky;
// on "Uložit" its total (at least -100) goes into column Sloupec. An item
// without a table is stored first, so that the list has a place to stay.
// False when the cell editing or the dialog was left.
bool UpravyAktualnihoRadku(TMyForm &Okno, TTabulka &Tabulka, int Sloupec, int Sada, const TPoleUpravy &Radky);
// Clears the list of the current row of a stored item.
void SmazUpravyAktualnihoRadku(TMyForm &Okno, TTabulka &Tabulka, int Sada);
// The total of a row's list into column Sloupec of row AR: "+" before a
// positive value, at most 2 decimals, and never below -100.
void ZapisCelkemUprav(TTabulka &Tabulka, int Sloupec, int AR, double Celkem);
// The reasoned reduction of up to 50 % picked for the current row of
// Tabulka into column Sloupec; false when the user left the list.
bool SnizeniAktualnihoRadku(TTabulka &Tabulka, int Sloupec);
// Columns Prvni onwards of Tabulka shown at Sirka or hidden and protected,
// one by Viditelne; a hidden column keeps its values. The editors follow
// the current row.
void UkazSloupceUprav(TTabulka &Tabulka, int Prvni, std::span<const bool> Viditelne, int Sirka);
// Row ids are reused: the current row's id gives up what it held, the
// lists of its sets Sady (of a stored item) and its price note.
void UvolniRadekStav(TMyForm &Okno, TTabulka &Tabulka, std::span<const int> Sady, TPolePoznamky &PoleVypocty);

// The building-land plots' grid of a land window, named TabStav: number,
// description Popis pixels wide, the base price per m2 (expression
// VyrazCeny) with its button "...", one adjustment column per set of Sady
// (at least -100) with its button "%", and the area, summed. A new row
// takes the municipality's price with its note in PoleVypocty; a row
// inserted or removed gives up what its id held.
TTabulka *VytvorTabulkuStav(TMyForm &Okno, int Popis, const QString &VyrazCeny, std::span<const int> Sady,
                            QPushButton *&btCena, std::span<QPushButton *> btUpravy, TPolePoznamky &PoleVypocty);
