/*
 * Keeps a grid of construction elements consistent while its rows are split, removed, edited and
 * left: an element's parts are held to 100 and the shares of all elements can be scaled to 1. The
 * cell functions find an element's block of rows through the hidden number in the name column and
 * work on the model alone. Sums use the hidden numbers, while parentheses in a share's text
 * exclude it from scaling. The screen functions first move the focus out of the grid, so that its
 * checks run before rows or shares change, and then hand it back.
 */
#include "items/frames/uKonstrukceTabulka.h"

#include "items/framework/uTabulka.h"
#include "storage/document/uIOStrojOkna.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unSystem.h"
#include "storage/helpers/unTabulkyKonstrukci.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridVModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

namespace KonstrukceTabulky {

namespace {

// Sums of doubles seldom come out exact, so sums are compared with 100 and with 1 within this
// distance.
constexpr double kTolerance = 1e-6;
// Counts the header too: at most 199 rows can stand below it.
constexpr int kMaxRadku = 200;
// The element number and caption, in the same column of both grids.
constexpr int kSloupecPrvku = TK4Sloupce::kSloupecNazev;

// Spaces around the text do not matter: " (0.04) " is excluded, "(0.04" without its closing
// parenthesis is not.
bool Vyloucen(const QString &Text) {
  const QString t = Text.trimmed();
  return t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'));
}

QString TextCasti(double Value) { return FormatNumber(15, true, 0, Value); }

} // namespace

// The number is stored as a double; rounding makes 2.9999999 element 3, where a plain cast would
// give 2.
int CisloPrvku(const TStringGridVModel &Grid, int Row) { return int(std::lround(Grid.Values(kSloupecPrvku, Row))); }

// Stops at row 1 even when its number is 0, so the header is never taken for an element; its
// hidden value holds a row id. With the numbers 2, 0, 0 in rows 2 to 4, row 4 leads to row 2.
int PrvniRadekPrvku(const TStringGridVModel &Grid, int Row) {
  while (Row > 1 && CisloPrvku(Grid, Row) == 0)
    --Row;
  return Row;
}

// First is counted without being looked at, so the result is at least 1. The next number other
// than 0, a negative one included, ends the element.
int PocetCasti(const TStringGridVModel &Grid, int First) {
  int n = 1;
  while (First + n < Grid.RowCount() && CisloPrvku(Grid, First + n) == 0)
    ++n;
  return n;
}

// Gives 0 when row 1 already has a negative number or only the header exists: there is no
// construction row then.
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

// The row just left keeps its value and its partner gives way: leaving a part of 30 sets the other
// to 70, whichever of the two stands first.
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
    const int druhy = Row == prvni ? prvni + 1 : prvni;
    const double a = Grid.Values(Sloupec, Row);
    // A part above 100 would leave a negative rest, so the partner is not touched; KontrolujCast
    // is the check that refuses such a part.
    if (a <= 100 && std::fabs(a + Grid.Values(Sloupec, druhy) - 100) >= kTolerance) {
      Grid.SetValues(Sloupec, druhy, 100 - a);
      Grid.SetCells(Sloupec, druhy, TextCasti(100 - a));
    }
  }
}

QString Chraneny(int Sloupec, const QString &Radky) { return QString::number(Sloupec) + QLatin1Char(',') + Radky; }

QString TextObjemu(double Value) { return FormatNumber(3, true, 2, Value); }

// Negative numbers lose their sign: -27 gives "27. " and the name.
QString NazevPrvku(int Cislo, const QString &Jmeno) {
  return QString::number(std::abs(Cislo)) + QStringLiteral(". ") + Jmeno;
}

void NastavPrvky(TStringGridVModel &Grid, const QStringList &ANazvy, const TDoubleArray &AObjemy, int Sloupec) {
  for (int r = 1; r < Grid.RowCount(); ++r) {
    const int k = CisloPrvku(Grid, r);
    if (k == 0)
      continue;
    const int i = std::abs(k) - 1;
    // An element beyond the list of names keeps its caption, whereas its share below is still
    // overwritten, with 0.
    if (i < ANazvy.size())
      Grid.SetCells(kSloupecPrvku, r, NazevPrvku(k, ANazvy[i]));
    const double objem = i < AObjemy.size() ? AObjemy[i] : 0;
    Grid.SetValues(Sloupec, r, objem);
    Grid.SetCells(Sloupec, r, TextObjemu(objem));
  }
}

TDoubleArray PrevedObjemy(std::span<const double> AObjemy) { return TDoubleArray(AObjemy.begin(), AObjemy.end()); }

// The highest id is remembered in the header, so an id is not given again after its row was
// removed: with 30 stored and 28 the largest in the rows, the result is 31.
int NovyRowId(TStringGridVModel &Grid) {
  int id = int(std::lround(Grid.Values(kSloupecPrvku, 0)));
  for (int r = 0; r < Grid.RowCount(); ++r)
    id = std::max(id, Grid.GetRowID(r));
  ++id;
  Grid.SetValues(kSloupecPrvku, 0, id);
  return id;
}

// Example: 0.1, 0.1, 0.1 and "(0.2)". The free shares sum to f = 0.3 and have g = 0.8 to fill, so
// each becomes 0.267. With 0.2 the total is 1.001, and the remainder of -0.001 makes the first one
// 0.266.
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
  // Checked before any cell is written, so a refused recalculation leaves the table as it was.
  if (vyloucene > 1 + kTolerance)
    throw Exception(
        QStringLiteral("Součet hodnot objemových podílů vyloučených z přepočtu přesahuje hodnotu 1.00\u00A0!"));
  const double f = vse - vyloucene;
  const double g = 1 - vyloucene;
  double soucet = 0;
  int nejvetsi = -1;
  for (int r : radky) {
    // Read before the text is rewritten; the parentheses are put back below, so the share stays
    // excluded next time.
    const bool vyloucen = Vyloucen(Grid.Cells(Sloupec, r));
    double v = Grid.Values(Sloupec, r);
    // When all free shares are 0 there is nothing to scale; they stay 0 here, and the remainder
    // step then gives the whole of g to the first of them.
    if (!vyloucen && f != 0)
      v = v / f * g;
    v = RoundToDecimals(3, v);
    Grid.SetValues(Sloupec, r, v);
    Grid.SetCells(Sloupec, r, vyloucen ? QStringLiteral("(%1)").arg(TextObjemu(v)) : TextObjemu(v));
    soucet += v;
    // The strict comparison keeps the first of several equal shares.
    if (!vyloucen && (nejvetsi < 0 || v > Grid.Values(Sloupec, nejvetsi)))
      nejvetsi = r;
  }
  const double zbytek = 1 - soucet;
  // With every share excluded nejvetsi is still -1 and the sum stays as it is, even if it is below
  // 1.
  if (std::fabs(zbytek) >= kTolerance && nejvetsi >= 0) {
    const double v = RoundToDecimals(3, Grid.Values(Sloupec, nejvetsi) + zbytek);
    Grid.SetValues(Sloupec, nejvetsi, v);
    Grid.SetCells(Sloupec, nejvetsi, TextObjemu(v));
  }
}

void KontrolujCast(const TStringGridVModel &Grid, int Row, int Sloupec) {
  if (Row >= 1 && Row < Grid.RowCount() && Grid.Values(Sloupec, Row) > 100 + kTolerance)
    throw Exception(QStringLiteral("Neplatná hodnota části podílu\u00A0!"));
}

void KontrolujSoucetCasti(const TStringGridVModel &Grid, int Row, int NovyRadek, int Sloupec,
                          const std::function<void()> &PredChybou) {
  if (Row < 1 || Row >= Grid.RowCount())
    return;
  const int prvni = PrvniRadekPrvku(Grid, Row);
  // Leaving the grid gives -1, which equals no element's first row, so the sum is checked. Moves
  // between parts of one element pass, so 60 + 20 may stand while the third part is being typed.
  const int novy = NovyRadek >= 1 ? PrvniRadekPrvku(Grid, NovyRadek) : -1;
  if (prvni == novy || std::fabs(SoucetCasti(Grid, prvni, Sloupec) - 100) < kTolerance)
    return;
  // Runs before the exception, so the labels already show the wrong sum when the message appears.
  if (PredChybou)
    PredChybou();
  throw Exception(
      QStringLiteral("Nesprávné rozdělení, součet jednotlivých částí konstrukce není roven 100\u00A0%\u00A0!"));
}

// ---------------------------------------------------------------------------
// With a screen

QWidget *OknoRamce(const QWidget *Ramec) {
  for (QWidget *w = Ramec->parentWidget(); w; w = w->parentWidget())
    if (dynamic_cast<IItemWindow *>(w))
      return w;
  return Ramec->window();
}

void ZamerGrid(const QWidget *Ramec, TTabulka &Tabulka) {
  if (QWidget *okno = OknoRamce(Ramec)) {
    okno->raise();
    okno->activateWindow();
  }
  // Qt remembers a focus request on a hidden widget and carries it out once the widget is shown,
  // so a hidden grid is not asked.
  if (Tabulka.sgTabulka->isVisible())
    Tabulka.sgTabulka->setFocus(Qt::OtherFocusReason);
}

// setFocus runs the grid's exit handling within the call. If a check refused the exit, the focus
// is back in the grid or its return is pending, and the caller must not go on.
bool FokusNa(QWidget *Cil) {
  if (!Cil->isVisible())
    return true;
  Cil->setFocus(Qt::OtherFocusReason);
  return QApplication::focusWidget() == Cil && !FocusReturnPending();
}

// To be called once for a frame: a widget that already has a layout does not take another.
void UmistiPrvky(TTabulka &Tabulka, QWidget *Prvky, QWidget *Panel) {
  auto *prvky = new QHBoxLayout(Prvky);
  prvky->setContentsMargins(0, 0, 0, 0);
  prvky->setSpacing(0);
  Tabulka.btVlozit->setParent(Prvky);
  Tabulka.btObebrat->setParent(Prvky);
  Tabulka.btVlozit->setText(QStringLiteral("+"));
  Tabulka.btObebrat->setText(QStringLiteral("−"));
  for (QPushButton *b : {Tabulka.btVlozit, Tabulka.btObebrat}) {
    b->setFixedSize(22, 20);
    prvky->addWidget(b);
  }
  prvky->addStretch(1);
  Tabulka.btNahoru->hide();
  Tabulka.btDolu->hide();
  auto *tabulka = new QVBoxLayout(Panel);
  tabulka->setContentsMargins(0, 0, 0, 0);
  tabulka->addWidget(&Tabulka);
}

void SirkaPrvku(TTabulka &Tabulka, QWidget *Prvky) {
  int sirka = 0;
  // isHidden and not isVisible, because before the window is shown no button is visible yet. Both
  // buttons give 44, one gives 22, none gives 1.
  for (QPushButton *b : {Tabulka.btVlozit, Tabulka.btObebrat})
    if (!b->isHidden())
      sirka += b->width();
  Prvky->setFixedWidth(std::max(sirka, 1));
}

// The maximum height is cut to a multiple of the row height. With rows of 19 + 1 pixels and 130
// free, 130 / 20 = 6 rows fit and take 120 pixels below the header. Without a positive row height
// or free space the old maximum stays.
void PrizpusobVysku(TTabulka &Tabulka, const QWidget *Panel) {
  TStringGridV *grid = Tabulka.sgTabulka;
  const int radek = grid->RowHeights(1) + 1;
  const int mimo = Tabulka.height() - grid->height();
  const int volno = Panel->height() - mimo - grid->RowHeights(0) - 4;
  if (radek > 0 && volno > 0)
    grid->setMaximumHeight(grid->RowHeights(0) + 4 + (volno / radek) * radek);
}

void DoplnKontrolni(TTabulka &Tabulka) {
  TStringGridV *grid = Tabulka.sgTabulka;
  if (grid->Col() == Tabulka.Kontrolni && grid->Model().Cells(Tabulka.Kontrolni, grid->Row()).isEmpty())
    grid->Model().SetCells(Tabulka.Kontrolni, grid->Row(), QStringLiteral("0"));
}

void ZobrazPopisky(const TStringGridVModel &Grid, int Row, int SloupecObjemu, int SloupecCasti,
                   const TPopiskyPrvku &Popisky) {
  const int prvni = PrvniRadekPrvku(Grid, Row);
  Popisky.Konstrukce->setText(Grid.Cells(kSloupecPrvku, prvni));
  const double objemy = SoucetObjemu(Grid, SloupecObjemu);
  Popisky.SoucetObjemu->setText(TextObjemu(objemy));
  // Rounded to 3 decimals first, so 0.9996 raises no warning. Only this label may be null; the
  // others are used unchecked.
  if (Popisky.ChybaObjemu)
    Popisky.ChybaObjemu->setVisible(std::fabs(RoundToDecimals(3, objemy) - 1) >= kTolerance);
  const double casti = SoucetCasti(Grid, prvni, SloupecCasti);
  Popisky.SoucetCasti->setText(FormatNumber(2, false, 2, casti) + QStringLiteral(" %"));
  Popisky.ChybaCasti->setVisible(std::fabs(casti - 100) >= kTolerance);
}

void Rozdel(const QWidget *Ramec, TTabulka &Tabulka, int Sloupec) {
  if (!Tabulka.btVlozit->isVisible() || !FokusNa(Tabulka.btVlozit))
    return;
  ZamerGrid(Ramec, Tabulka);
  TStringGridV *grid = Tabulka.sgTabulka;
  TStringGridVModel &model = grid->Model();
  if (model.RowCount() >= kMaxRadku)
    throw Exception(QStringLiteral("Bylo dosaženo maximálního rozdělení konstrukcí\u00A0!"));
  grid->SetCol(Sloupec);
  // The row count is raised here before VlozitRadek and lowered after OdebratRadek in
  // ZrusRozdeleni; keep the two in step.
  model.SetRowCount(model.RowCount() + 1);
  model.SetCells(Tabulka.Kontrolni, model.RowCount() - 1, QString());
  Tabulka.NovyRadekZakazan = false;
  Tabulka.VlozitRadek(grid->Row());
  model.SetRowID(grid->Row(), NovyRowId(model));
  Tabulka.PresunPrvky(grid->Row());
}

bool ZrusRozdeleni(const QWidget *Ramec, TTabulka &Tabulka, const std::function<QString()> &Dotaz, int Sloupec) {
  if (!Tabulka.btObebrat->isVisible() || !FokusNa(Tabulka.btObebrat))
    return false;
  ZamerGrid(Ramec, Tabulka);
  TStringGridV *grid = Tabulka.sgTabulka;
  TStringGridVModel &model = grid->Model();
  const int radek = grid->Row();
  if (ShowMessageDlgDefBtn(Dotaz(), mtConfirmation, MsgButtons({mbYes, mbNo}), 0, mbNo) != mrYes)
    return false;
  // Decided while the row is still there. With the numbers 3, 0, 0, 4 in rows 5 to 8, removing row
  // 6 stays on 6, where the next part moves up; removing row 7 goes back to 6, so the grid does
  // not land on element 4.
  const int posun = radek + 1 < model.RowCount() && CisloPrvku(model, radek + 1) == 0 ? 0 : -1;
  grid->SetCol(Sloupec);
  Tabulka.OdebratRadek(radek, posun);
  model.SetRowCount(model.RowCount() - 1);
  return true;
}

bool PotvrdZamek(const QWidget *Ramec, QCheckBox &Zamek) {
  // The click has already switched the box, so this is the state being asked about, not the one
  // before.
  const bool odemknout = Zamek.isChecked();
  const QString dotaz =
      odemknout ? QStringLiteral("Opravdu chcete změnit hodnoty objemových podílů stanovených vyhláškou\u00A0?")
                : QStringLiteral("Opravdu se chcete vrátit k\u00A0vyhláškovým hodnotám objemových podílů\u00A0?");
  if (ShowMessageDlgDefBtn(dotaz, mtConfirmation, MsgButtons({mbYes, mbNo}), 0, mbNo) != mrYes) {
    // Signals are blocked so that putting the box back does not start its handler and ask a second
    // time.
    const QSignalBlocker blocker(&Zamek);
    Zamek.setChecked(!odemknout);
    return false;
  }
  if (!odemknout)
    if (auto *okno = dynamic_cast<IItemWindow *>(OknoRamce(Ramec)); okno && okno->PoziceVSouboru() > 0)
      StoreAndRecalcConstructionTable(*okno);
  return true;
}

void PrepocitejObjemy(const QWidget *Ramec, TTabulka &Tabulka, QWidget *Zamek, int Sloupec, bool Vsechny,
                      const std::function<void()> &Obnov) {
  // A refused focus skips the question, and the grid is focused again at the end. An exception
  // from PrepocitejPodily leaves before Obnov and the closing message.
  if (FokusNa(Zamek)) {
    const QString dotaz = QStringLiteral("Opravdu chcete přepočítat hodnoty objemových podílů konstrukcí\u00A0?");
    if (ShowMessageDlg(dotaz, mtConfirmation, MsgButtons({mbYes, mbNo})) == mrYes) {
      ZamerGrid(Ramec, Tabulka);
      PrepocitejPodily(Tabulka.sgTabulka->Model(), Sloupec, Vsechny);
      Obnov();
      ShowMessageDlg(QStringLiteral("Hodnoty objemových podílů byly přepočteny..."), mtInformation, MsgButtons({mbOK}));
    }
  }
  ZamerGrid(Ramec, Tabulka);
}

void OpusteniGridu(const QWidget *Ramec, TTabulka &Tabulka, QObject *Sender,
                   const std::function<bool(const QWidget *)> &Vlastni,
                   const std::function<void(QWidget *Fokus)> &Kontrola) {
  DoplnKontrolni(Tabulka);
  TStringGridV *grid = Tabulka.sgTabulka;
  // Taken before the exit handling, which may itself move the focus. It is null when no widget has
  // the focus, so Vlastni and Kontrola have to accept null.
  QWidget *fokus = QApplication::focusWidget();
  try {
    Tabulka.sgTabulkaExit(Sender);
    // The focus may also sit in a child of the grid, such as an editor opened in a cell; that does
    // not count as leaving.
    if (fokus && (fokus == grid || grid->isAncestorOf(fokus)))
      return;
    Kontrola(fokus);
  } catch (...) {
    // Errors of sgTabulkaExit are treated like those of Kontrola, as both run inside the try.
    if (!Vlastni(fokus)) {
      ZamerGrid(Ramec, Tabulka);
      throw;
    }
  }
}

} // namespace KonstrukceTabulky
