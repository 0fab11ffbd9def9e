#pragma once
// The program's one adjustment window: the user picks one row of a decree
// table (an adjustment with its percentage, limit or range, optionally with a
// ticked coefficient of its group), or just reads a list of texts. Installed
// as OknoUpravy of the annex layer at start-up.

#include "decree/annex/uVyberUprav.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QFrame;
class QPainter;
class QPushButton;
class QTableWidget;

// A row as the window keeps it: the caller's row, its check box (coefficient
// rows only), whether that is ticked and the row's index in the caller's array.
struct TUprava2 : TUprava {
  QCheckBox *CheckBox = nullptr;
  bool Oznaceno = false;
  int PuvodniIndex = -1;
};
using TPoleUpravy2 = std::vector<TUprava2>;

// The rows offered: those not applied yet (labels in Applied, and every row
// of an exclusive group one of whose labels is applied), without the
// headings and coefficients of groups that have nothing else left.
TPoleUpravy2 NepouziteUpravy(const TPoleUpravy &Rows, const QStringList *Applied);
// The value on the right of a row: the sign, then the number as the mode shows it.
QString TextHodnotyUpravy(double Value, TZobrazeniUprav Mode);
// The number and the text of a row as the window shows them.
QString TextUpravy(const TUprava &Row);

class TOknoUpravy final : public QDialog, public IOknoUpravy {
  Q_OBJECT
public:
  explicit TOknoUpravy(QWidget *parent = nullptr);

  bool ZobrazUpravy(const TPoleUpravy &AUpravy, const QStringList *AZpracovano, int &APolozkaIndex, int &AKoefIndex,
                    TZobrazeniUprav AZobrazeniUprav, const QString &ATitulek, bool AButtonOK) override;

  // The rows of the showing in progress.
  const TPoleUpravy2 &Upravy() const { return FUpravy; }
  bool JsouHodnoty() const { return FJsouHodnoty; }

  void btOKClick();
  void sgUpravyKeyDown(QKeyEvent *Key);
  void sgUpravyTopLeftChanged();
  void CheckBoxClick();
  void sgUpravyDrawCell(QPainter &Canvas, const QRect &Rect, int ARow, bool Selected);

  QFrame *paUpravy;
  QTableWidget *sgUpravy;
  QPushButton *btOK;
  QPushButton *btCancel;

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;
  void showEvent(QShowEvent *Event) override;

private:
  // Whether the row can be the current one while the window shows values.
  bool Vybiratelny(int Row) const;
  void sgUpravySelectCell(int Row, int Previous);
  int SirkaTextu(int Row) const;
  void PripravRadky();

  TPoleUpravy2 FUpravy;
  TZobrazeniUprav FZobrazeniUprav = zuZadne;
  bool FJsouHodnoty = false;
  bool FPresouvam = false;
};

// Makes OknoUpravy the program's adjustment window. The window is made at
// its first showing, over the window active then; when no window installed
// it is gone by then, it is made again.
void InstallAdjustmentWindow();
