#pragma once
// What the grid frame (uTabulka.h) does to the cells of its grid, without a
// screen: which rows are used, rows that keep their row ids when they move,
// the check of an expression cell against its limits, and the total with
// each row's share in per cent.

#include <QString>

class TStringGridVModel;

// The data rows (1 to RowCount - 1) of a grid whose column Kontrolni decides
// whether a row is used: a row is used when its text there is not empty.
class TRadkyTabulky {
public:
  TRadkyTabulky(TStringGridVModel &Model, int Kontrolni) : FModel(Model), FKontrolni(Kontrolni) {}

  bool Pouzity(int Radek) const;
  // The highest used row; 0 when there is none.
  int PosledniPouzity() const;
  // The lowest free row; RowCount when every row is used.
  int PrvniVolny() const;

  // Row ARadek + 1 becomes empty and takes the last row's id; the rows from
  // there down move one down with texts, values and ids; the last row's
  // content is dropped. The current cell does not move.
  void Vlozit(int ARadek);
  // The rows below ARadek move one up with texts, values and ids; the last
  // row is emptied and takes the removed row's id. The current cell does not move.
  void Odebrat(int ARadek);
  // Texts, values and ids of the two rows trade places.
  void Prohodit(int A, int B);

  // The values of column Sloupec summed over the used rows.
  double Soucet(int Sloupec) const;
  // Writes into column Sloupec of every used row its value (Desetiny
  // decimals) and its share of Celkem in whole per cent, "12,5 (25 %)",
  // correcting the rounded shares so that they add up to 100. With Celkem 0
  // the cells show the values alone.
  void ZapisPodily(int Sloupec, double Celkem, int Desetiny);

private:
  void KopirujRadek(int Z, int Do);

  TStringGridVModel &FModel;
  int FKontrolni;
};

enum class TVysledekVyrazu { Platny, Chybny, PodMinimem, NadMaximem };

// Evaluates the text of an expression cell (the evaluator's messages are
// shown; a negative result is allowed only when Min < 0). Platny and the
// limit results: Hodnota is the result rounded to Zaokr decimals. Chybny:
// Hodnota is the caret position of the error. A limit of 0 is no limit.
TVysledekVyrazu ZkontrolujVyraz(const QString &Text, double Min, double Max, int Zaokr, double &Hodnota);

// "Minimální hodnota je stanovena na <limit> !" or the same for the maximum,
// the limit rounded to 4 decimals.
QString ZpravaOmezeni(TVysledekVyrazu Vysledek, double Limit);
