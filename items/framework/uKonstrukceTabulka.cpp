/*
 * Works out element groups, sums and shares directly on a grid model whose row 0 is the header. A
 * group is found from the hidden numbers in column 0: a row with 0 continues the element above it,
 * so walking up finds its start and counting down finds its length. DoplnCasti and
 * PrepocitejPodily write a cell's hidden number and its text together, because later calculations
 * read the number while the parentheses that exclude a share exist only in the text.
 */
#include "items/framework/uKonstrukceTabulka.h"

#include "storage/engine/unErrors.h"
#include "storage/helpers/unFormat.h"
#include "ui/controls/uStringGridVModel.h"

#include <cmath>
#include <vector>

namespace KonstrukceTabulky {

namespace {

constexpr double kTolerance = 1e-6;

bool Vyloucen(const QString &Text) {
  const QString t = Text.trimmed();
  return t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'));
}

QString TextCasti(double Value) { return FormatNumber(15, true, 0, Value); }

} // namespace

int CisloPrvku(const TStringGridVModel &Grid, int Row) { return int(std::lround(Grid.Values(0, Row))); }

int PrvniRadekPrvku(const TStringGridVModel &Grid, int Row) {
  // Stops at row 1 even if its number is 0, so the header is not taken for an element.
  while (Row > 1 && CisloPrvku(Grid, Row) == 0)
    --Row;
  return Row;
}

int PocetCasti(const TStringGridVModel &Grid, int First) {
  // The row First counts without a look at its number, so the result is at least 1.
  int n = 1;
  while (First + n < Grid.RowCount() && CisloPrvku(Grid, First + n) == 0)
    ++n;
  return n;
}

int PosledniKonstrukcni(const TStringGridVModel &Grid) {
  for (int r = 1; r < Grid.RowCount(); ++r)
    if (CisloPrvku(Grid, r) < 0)
      return r - 1;
  return Grid.RowCount() - 1;
}

double SoucetCasti(const TStringGridVModel &Grid, int First, int Sloupec) {
  double soucet = 0;
  const int n = PocetCasti(Grid, First);
  for (int r = First; r < First + n; ++r)
    soucet += Grid.Values(Sloupec, r);
  return soucet;
}

double SoucetObjemu(const TStringGridVModel &Grid, int Sloupec) {
  double soucet = 0;
  for (int r = 1; r < Grid.RowCount(); ++r)
    if (CisloPrvku(Grid, r) != 0)
      soucet += Grid.Values(Sloupec, r);
  return soucet;
}

void DoplnCasti(TStringGridVModel &Grid, int Row, int Sloupec) {
  if (Row < 1 || Row >= Grid.RowCount())
    return;
  const int prvni = PrvniRadekPrvku(Grid, Row);
  const int n = PocetCasti(Grid, prvni);
  if (n == 1) {
    if (std::fabs(Grid.Values(Sloupec, prvni) - 100) >= kTolerance) {
      Grid.SetValues(Sloupec, prvni, 100);
      Grid.SetCells(Sloupec, prvni, QStringLiteral("100"));
    }
  } else if (n == 2) {
    // The row being left keeps its value and the other one gives way: leaving 30 sets the other to
    // 70. A value above 100 changes nothing, as the rest would be negative.
    const int druhy = Row == prvni ? prvni + 1 : prvni;
    const double a = Grid.Values(Sloupec, Row);
    if (a <= 100 && std::fabs(a + Grid.Values(Sloupec, druhy) - 100) >= kTolerance) {
      Grid.SetValues(Sloupec, druhy, 100 - a);
      Grid.SetCells(Sloupec, druhy, TextCasti(100 - a));
    }
  }
}

QString TextObjemu(double Value) { return FormatNumber(3, true, 2, Value); }

int NovyRowId(TStringGridVModel &Grid) {
  // The header remembers the last id given out, so an id from here is not reused after its row is
  // removed.
  int id = int(std::lround(Grid.Values(0, 0)));
  for (int r = 0; r < Grid.RowCount(); ++r)
    id = std::max(id, Grid.GetRowID(r));
  ++id;
  Grid.SetValues(0, 0, id);
  return id;
}

void PrepocitejPodily(TStringGridVModel &Grid, int Sloupec, bool Vsechny) {
  std::vector<int> radky;
  for (int r = 1; r < Grid.RowCount(); ++r) {
    const int k = CisloPrvku(Grid, r);
    if (Vsechny ? k != 0 : k > 0)
      radky.push_back(r);
  }
  double vyloucene = 0, vse = 0;
  for (int r : radky) {
    vse += Grid.Values(Sloupec, r);
    if (Vyloucen(Grid.Cells(Sloupec, r)))
      vyloucene += Grid.Values(Sloupec, r);
  }
  // Checked before the first write, so the grid is unchanged when this raises.
  if (vyloucene > 1 + kTolerance)
    throw Exception(
        QStringLiteral("Součet hodnot objemových podílů vyloučených z přepočtu přesahuje hodnotu 1.00\u00A0!"));
  // f is the sum to be scaled and g the room left for it. With 0.2 excluded and 0.3 and 0.1 free,
  // f is 0.4 and g is 0.8, giving 0.6 and 0.2. When f is 0 the division is skipped.
  const double f = vse - vyloucene;
  const double g = 1 - vyloucene;
  double soucet = 0;
  int nejvetsi = -1;
  for (int r : radky) {
    const bool vyloucen = Vyloucen(Grid.Cells(Sloupec, r));
    double v = Grid.Values(Sloupec, r);
    if (!vyloucen && f != 0)
      v = v / f * g;
    v = RoundToDecimals(3, v);
    Grid.SetValues(Sloupec, r, v);
    // The parentheses are written back so that the share stays excluded in the next run.
    Grid.SetCells(Sloupec, r, vyloucen ? QStringLiteral("(%1)").arg(TextObjemu(v)) : TextObjemu(v));
    soucet += v;
    if (!vyloucen && (nejvetsi < 0 || v > Grid.Values(Sloupec, nejvetsi)))
      nejvetsi = r;
  }
  // Three equal shares round to 0.333 and sum to 0.999; the missing 0.001 goes to the first of
  // them, which becomes 0.334. If every share is excluded, nejvetsi stays -1 and nothing is
  // adjusted.
  const double zbytek = 1 - soucet;
  if (std::fabs(zbytek) >= kTolerance && nejvetsi >= 0) {
    const double v = RoundToDecimals(3, Grid.Values(Sloupec, nejvetsi) + zbytek);
    Grid.SetValues(Sloupec, nejvetsi, v);
    Grid.SetCells(Sloupec, nejvetsi, TextObjemu(v));
  }
}

} // namespace KonstrukceTabulky
