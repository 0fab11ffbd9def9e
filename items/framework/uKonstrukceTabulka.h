#pragma once
// The rows of a table of construction elements, as the construction frame
// and the analytic-wear frame keep them: the hidden number of column 0 is
// the element number (k on the first row of element k, 0 on a further part
// of the element above, -n on entry n beyond the listed elements). What is
// done to the cells alone, without a screen.

#include <QString>

class TStringGridVModel;

namespace KonstrukceTabulky {

int CisloPrvku(const TStringGridVModel &Grid, int Row);
// The first row of the element that Row belongs to (walking up over further parts).
int PrvniRadekPrvku(const TStringGridVModel &Grid, int Row);
// Rows of the element beginning at First.
int PocetCasti(const TStringGridVModel &Grid, int First);
// The last construction row: the row before the first with a negative
// element number, else the last row.
int PosledniKonstrukcni(const TStringGridVModel &Grid);
// The parts (column Sloupec) of the element beginning at First, summed.
double SoucetCasti(const TStringGridVModel &Grid, int First, int Sloupec);
// The shares (column Sloupec) of all rows with an element number other than 0.
double SoucetObjemu(const TStringGridVModel &Grid, int Sloupec);
// Leaving Row: a lone part becomes 100, the other part of a pair takes the
// rest of 100; three parts and more stay.
void DoplnCasti(TStringGridVModel &Grid, int Row, int Sloupec);
// The share text: 3 decimals cut to 2.
QString TextObjemu(double Value);
// One above the largest of the header's stored id and every row id; stored
// in the header's hidden value of column 0.
int NovyRowId(TStringGridVModel &Grid);

// Scales the shares (column Sloupec) not excluded by parentheses so that
// all sum to 1, rounds them to 3 decimals and puts the rounding remainder on
// the largest share not excluded. Only the first rows of listed elements
// take part unless Vsechny (every row whose element number is not 0). Raises
// when the excluded shares sum to more than 1.
void PrepocitejPodily(TStringGridVModel &Grid, int Sloupec, bool Vsechny);

} // namespace KonstrukceTabulky
