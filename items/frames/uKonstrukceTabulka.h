#pragma once
// The rows of a table of construction elements, as the construction frame
// and the analytic-wear frame keep them: the hidden number of column 0 is
// the element number (k on the first row of element k, 0 on a further part
// of the element above, -n on entry n beyond the listed elements). First
// what is done to the cells alone, without a screen; then the handling both
// frames give their grid frame, its split buttons and the lock of the shares.

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <span>

class QCheckBox;
class QLabel;
class QObject;
class QWidget;
class TStringGridVModel;
class TTabulka;

using TDoubleArray = QVector<double>;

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
// A line of the grid's protected cells: column Sloupec in Radky ("", ":",
// "r" or "from:to").
QString Chraneny(int Sloupec, const QString &Radky = QString());
// "k. name" for element k (entries beyond the list numbered on).
QString NazevPrvku(int Cislo, const QString &Jmeno);
// Names and shares of the elements' first rows: entry |k| - 1 of the lists
// for element k; a share without an entry is 0.
void NastavPrvky(TStringGridVModel &Grid, const QStringList &ANazvy, const TDoubleArray &AObjemy, int Sloupec);
TDoubleArray PrevedObjemy(std::span<const double> AObjemy);
// One above the largest of the header's stored id and every row id; stored
// in the header's hidden value of column 0.
int NovyRowId(TStringGridVModel &Grid);

// Scales the shares (column Sloupec) not excluded by parentheses so that
// all sum to 1, rounds them to 3 decimals and puts the rounding remainder on
// the largest share not excluded. Only the first rows of listed elements
// take part unless Vsechny (every row whose element number is not 0). Raises
// when the excluded shares sum to more than 1.
void PrepocitejPodily(TStringGridVModel &Grid, int Sloupec, bool Vsechny);

// Raises when the part in column Sloupec of Row exceeds 100.
void KontrolujCast(const TStringGridVModel &Grid, int Row, int Sloupec);
// Moving from Row to NovyRadek (-1: out of the grid) leaves Row's element
// when NovyRadek belongs to another: its parts must then sum to 100, else
// PredChybou runs (the labels show the sum) and the move is refused.
void KontrolujSoucetCasti(const TStringGridVModel &Grid, int Row, int NovyRadek, int Sloupec,
                          const std::function<void()> &PredChybou);

// ---------------------------------------------------------------------------
// With a screen

// The item window Ramec stands in; outside one, its top-level window.
QWidget *OknoRamce(const QWidget *Ramec);
// Brings the item window to the front and focuses the grid.
void ZamerGrid(const QWidget *Ramec, TTabulka &Tabulka);
// The grid is left for Cil first, so that its checks run; true when the focus
// really went there (a hidden Cil counts as reached).
bool FokusNa(QWidget *Cil);
// The grid frame's split buttons side by side on Prvky (its up and down
// buttons hidden), the frame filling Panel.
void UmistiPrvky(TTabulka &Tabulka, QWidget *Prvky, QWidget *Panel);
// Prvky as wide as its visible buttons.
void SirkaPrvku(TTabulka &Tabulka, QWidget *Prvky);
// The grid of Tabulka on Panel shows whole rows only.
void PrizpusobVysku(TTabulka &Tabulka, const QWidget *Panel);
// An empty cell of the control column in the current row becomes "0".
void DoplnKontrolni(TTabulka &Tabulka);
// The labels under the table for Row: its element's name, the sum of the
// shares (with its warning while it is not 1, when there is one) and the sum
// of the element's parts with its warning while it is not 100.
struct TPopiskyPrvku {
  QLabel *Konstrukce = nullptr;
  QLabel *SoucetObjemu = nullptr;
  QLabel *ChybaObjemu = nullptr;
  QLabel *SoucetCasti = nullptr;
  QLabel *ChybaCasti = nullptr;
};
void ZobrazPopisky(const TStringGridVModel &Grid, int Row, int SloupecObjemu, int SloupecCasti,
                   const TPopiskyPrvku &Popisky);
// Split (the insert button, only while it is visible and once the grid was
// left for it): a new part row below the current one, the grid there in
// column Sloupec, with a fresh row id. Raises at the row limit.
void Rozdel(const QWidget *Ramec, TTabulka &Tabulka, int Sloupec);
// Unsplit (the remove button, the same way): asks Dotaz (No the default);
// Yes removes the current row and the grid goes to column Sloupec of the
// next part, or of the row above. True when the row was removed.
bool ZrusRozdeleni(const QWidget *Ramec, TTabulka &Tabulka, const std::function<QString()> &Dotaz, int Sloupec);
// A click on the lock box of the shares: checked asks whether to leave the
// decree's shares, unchecked whether to go back to them (Yes stores the item
// window and lets the decree's shares be applied to its table again); No puts
// the box back without its handler. True on Yes.
bool PotvrdZamek(const QWidget *Ramec, QCheckBox &Zamek);
// The recalculation of the shares in column Sloupec (PrepocitejPodily),
// asked first once the grid was left for Zamek; Obnov refreshes the frame
// before the closing message.
void PrepocitejObjemy(const QWidget *Ramec, TTabulka &Tabulka, QWidget *Zamek, int Sloupec, bool Vsechny,
                      const std::function<void()> &Obnov);
// Leaving the grid: unless the focus stayed in it, Kontrola runs with the
// control the focus went to. What it raises is dropped while that control is
// one of the frame's own (Vlastni); otherwise the grid gets the focus back
// and the error goes on.
void OpusteniGridu(const QWidget *Ramec, TTabulka &Tabulka, QObject *Sender,
                   const std::function<bool(const QWidget *)> &Vlastni,
                   const std::function<void(QWidget *Fokus)> &Kontrola);

} // namespace KonstrukceTabulky
