#pragma once
// The editable table that item windows and dialogs embed: a value grid whose
// used rows form one block from row 1 down, per-column editor controls that
// float over the cell of the current row, expression columns checked against
// their limits, rows that keep their row ids when they are inserted, removed
// or moved, and an optional total of one column under the grid. What it does
// to the cells alone is in uTabulkaModel.h.
//
// A host sets the frame up in its creation code: header texts, column count
// and widths, Kontrolni, SloupecCelkem, PridejVyraz / PridejVyraz2 before
// PridejPrvek, its handlers, and finally PresunPrvky(1).

#include "ui/controls/uStringGridV.h"
#include "ui/controls/uUdalosti.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QToolButton;
class TComboBoxV;
class TEditV;

using TInicializaceRadkuEvent = std::function<void(QObject *Sender, int ARow)>;
using TDotazOdebratEvent = std::function<void(QObject *Sender, QString &ADotaz)>;
using TPresunPrvky = std::function<void(QObject *Sender, int ARow)>;

// The selected-row colour of the program settings; installed while the
// settings dialog exists. New frames take it for their grid.
extern std::function<TColor()> ActiveRowColour;

// The settings of one grid column.
struct TPrvek {
  // The editor of the column, owned by the host.
  QPointer<QWidget> Control;
  bool Vyraz = false;
  // Put into the cells (and values) of a new row.
  QString ImplVyraz;
  double ImplHodnota = 0;
  // 0: no limit; a negative minimum also lets negative input in.
  double OmezeniMin = 0;
  double OmezeniMax = 0;
  // The column showing the evaluated value formatted; -1 none.
  int Vysledek = -1;
  int Zaokr = 2;
  // The editor's cell in the current row is scrolled into view and the column has a width.
  bool LzeZviditelnit = false;
  // The host allows the editor to be shown.
  bool Viditelnost = true;
  // The column's value in the current row was refused; the editor is hidden meanwhile.
  bool ChybnaHodnota = false;
  // The row the editor was last placed over.
  int Radek = -1;
  // A combo editor stores the code its item carries instead of the item's index.
  bool IndexOfObject = false;
  TNotifyEvent PuvodniOnExit;
};

class TTabulka : public QWidget {
  Q_OBJECT
public:
  explicit TTabulka(QWidget *parent = nullptr);
  ~TTabulka() override;

  TStringGridV *sgTabulka;
  QPushButton *btVlozit;
  QPushButton *btObebrat;
  QToolButton *btNahoru;
  QToolButton *btDolu;
  QLabel *laCelkovaVymera;
  TEditV *edCelkovaVymera;
  QLabel *laCelkovaVymeraM2;

  // The column whose text decides whether a row is used.
  int Kontrolni = 0;

  int SloupecCelkem() const { return FSloupecCelkem; }
  // Recomputes the total; the total box shows exactly when Value >= 0.
  void SetSloupecCelkem(int Value);
  // The cells of the total column show each row's share in per cent.
  bool CelkemProcenta = false;
  // The total always shows 2 decimals.
  bool CelkemDesetiny = false;
  // One-shot: the next cell selection must not open a new row.
  bool NovyRadekZakazan = false;
  void SetChybaCelkem(bool Value);
  void SetChybaCelkemPopis(const QString &) {}

  TNotifyEvent OnVlozitRadekPred;
  TNotifyEvent OnVlozitRadekPo;
  TNotifyEvent OnOdebratRadekPred;
  TNotifyEvent OnOdebratRadekPo;
  // A new (free) row has just received the default expressions.
  TInicializaceRadkuEvent OnInicializaceRadku;
  // May replace the text of the removal question.
  TDotazOdebratEvent OnDotazOdebrat;
  // The editors have been placed over the row.
  TPresunPrvky OnPresunPrvky;
  // The table content may have changed.
  TNotifyEvent OnZmenaTabulky;
  // Set: the insert or remove button (and CTRL+INSERT, CTRL+DELETE) runs
  // this in place of the frame's own insertion or removal.
  TNotifyEvent OnVlozitKlik;
  TNotifyEvent OnObebratKlik;

  // APrvek edits column ASloupec; AOnExit is the host's exit handler, run
  // from the frame's. The column's expression settings stay. Editors are
  // combo boxes (a TComboBoxV keeps a change handler the host has set;
  // otherwise ComboChange writes the choice into the cell), check boxes
  // (CheckBoxClick writes " a" and 1), other buttons (at the right end of the
  // cell) and panels: any other widget, left in the cell unless its
  // "alignment" property says Qt::AlignRight or Qt::AlignHCenter. An editor
  // without a parent becomes the frame's child.
  void PridejPrvek(int ASloupec, QWidget *APrvek, bool AIndexOfObject, TNotifyEvent AOnExit);
  // ASloupec becomes an expression column without a result column. A
  // registered editor stays, but loses its code mode and exit handler.
  void PridejVyraz(int ASloupec, const QString &AImplVyraz, double AOmezeniMin, double AOmezeniMax, int AZaokr);
  // As PridejVyraz; the value is also written, formatted, into AVysledek.
  void PridejVyraz2(int ASloupec, int AVysledek, const QString &AImplVyraz, double AOmezeniMin, double AOmezeniMax,
                    int AZaokr);
  // Initialises row AR when it is free and places the editors over it.
  void PresunPrvky(int AR);
  // Whether the host allows the editor APrvek to be shown.
  void ViditelnostPrvku(QWidget *APrvek, bool AViditelnost);
  // Inserts an empty row after ARadek and moves the grid to it.
  void VlozitRadek(int ARadek);
  // Removes row ARadek; the grid moves to row ARadek + APosunRadku, or up to the last used row.
  void OdebratRadek(int ARadek, int APosunRadku);
  void ZjistiCelkem();
  // The focused control of the form hosting the frame; nullptr without one.
  QWidget *ZjistiActiveControl() const;

  // The frame's handlers, public so that a host installing its own on the
  // grid can call them. sgTabulkaSelectCell with ACol = ARow = -1 validates
  // the current cell alone; it raises on a value outside the limits.
  void sgTabulkaSelectCell(QObject *Sender, int ACol, int ARow, bool &CanSelect);
  void sgTabulkaEnter(QObject *Sender);
  void sgTabulkaExit(QObject *Sender);
  // ENTER on the last used row opens the next one; on any other row it
  // commits the current cell where it stands.
  void sgTabulkaKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
  // Checks the current cell as leaving it would (the grid's select-cell
  // event for the cell itself), without leaving it.
  void PotvrdBunku();
  void sgTabulkaDrawCell(QObject *Sender, int ACol, int ARow, const QRect &Rect, QPainter &Canvas);
  void ComboChange(QObject *Sender);
  void CheckBoxClick(QObject *Sender);
  // Raises "Tabulka je již zaplněná..." when the last grid row is used.
  void btVlozitClick(QObject *Sender);
  void btObebratClick(QObject *Sender);
  void btNahoruClick(QObject *Sender);
  void btDoluClick(QObject *Sender);

  // The settings of column ASloupec (defaults beyond the registered ones).
  const TPrvek &Prvek(int ASloupec) const;

  // The property of the hosting form that tells it to see keys before its
  // focused control; the frame switches it off while the grid or an editor
  // has the focus, so that ENTER and the arrows reach the table.
  static constexpr const char *KeyPreviewProperty = "KeyPreview";

protected:
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void Registruj(int ASloupec, QWidget *APrvek, bool AIndexOfObject, TNotifyEvent AOnExit);
  TPrvek &Zajisti(int ASloupec);
  int SloupecPrvku(const QObject *Control) const;
  void UkazPrvek(TPrvek &Prvek);
  void UmistiPrvek(int Sloupec, int AR, const QRect &Bunka);
  void ZmenaKomba(QComboBox *Combo);
  // Marks column Sloupec as refused and brings the grid there.
  void OznacChybu(int Sloupec);
  void PresunBezUdalosti(int ACol, int ARow);
  void ZamerGrid();
  void ZamerSloupec(int Sloupec);
  // Swaps the current row with the one above (Smer -1) or below (1) and follows it.
  void PresunAktualniRadek(int Smer);
  // True when the key was taken.
  bool EditorKeyDown(QWidget *Control, QKeyEvent *Event);
  void NastavKeyPreview(bool Value);
  bool VGridu(const QWidget *Widget) const;
  void OnFocusChanged(QWidget *Old, QWidget *Now);
  // The posted messages of the frame: the focus check and the re-placement
  // of the editors once the grid has finished moving.
  void PostCheckFocus();
  void PostPresunPrvky(bool NahraditCekajici);
  // A zero in the current cell of an expression column is selected whole,
  // so that typing replaces it; AR is the current row.
  void VyberNulovyVyraz(int AR);
  void UMCheckFocus();

  std::vector<TPrvek> FPrvky;
  int FSloupecCelkem = -1;
  // Editors that hold the focus (entered and not yet left).
  std::vector<QPointer<QWidget>> FVstoupene;
  // The combo editors, and whether their change handler is the frame's.
  struct TKomboRamce {
    QPointer<TComboBoxV> Kombo;
    bool MujOnChanged;
  };
  std::vector<TKomboRamce> FKomba;
  // Raised to drop the re-placements still queued.
  unsigned FPresunGenerace = 0;
};
