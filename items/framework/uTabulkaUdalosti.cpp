// The grid frame's reactions: validation when the current cell changes or
// the focus leaves, rows, keys, focus and the posted re-placements.

#include "items/framework/uTabulka.h"

#include "items/framework/uBalloonInfo.h"
#include "items/framework/uTabulkaModel.h"
#include "items/framework/uTabulkaPrvky.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using namespace TabulkaPrvky;

namespace {

// The model's select-cell event switched off for a move made from inside it.
class TBezVyberu {
public:
  // SelectCellOff is a counter, not a flag, so guards may be nested. The destructor takes the step
  // back even when the move throws.
  explicit TBezVyberu(TStringGridVModel &Model) : FModel(Model) { ++FModel.SelectCellOff; }
  ~TBezVyberu() { --FModel.SelectCellOff; }
  TBezVyberu(const TBezVyberu &) = delete;
  TBezVyberu &operator=(const TBezVyberu &) = delete;

private:
  TStringGridVModel &FModel;
};

} // namespace

// ---------------------------------------------------------------------------
// Cell changes and validation

void TTabulka::PresunBezUdalosti(int ACol, int ARow) {
  // Without the guard the move would raise the select-cell event and enter sgTabulkaSelectCell
  // again, which itself gets here through OznacChybu.
  TBezVyberu bezVyberu(sgTabulka->Model());
  sgTabulka->Model().FocusCell(ACol, ARow);
}

// A focus already on the grid or on one of its child widgets is left alone, so the cell editor is
// not disturbed.
void TTabulka::ZamerGrid() {
  if (!VGridu(QApplication::focusWidget()))
    ReturnFocusTo(sgTabulka);
}

// Sloupec indexes FPrvky directly and must be a valid column. The current cell moves to the faulty
// column within the same row, so the user lands on the value to be corrected.
void TTabulka::OznacChybu(int Sloupec) {
  TPrvek &p = FPrvky[static_cast<std::size_t>(Sloupec)];
  p.ChybnaHodnota = true;
  UkazPrvek(p);
  PresunBezUdalosti(Sloupec, sgTabulka->Row());
  sgTabulka->SetChybnaHodnota(true);
}

// Decides whether the current cell may move to ACol, ARow, and checks the row being left on the
// way. The order matters: first the target row may be refused, then the expressions are evaluated,
// and only after they pass are error marks cleared and the editors' new placement posted. ARow -1
// comes from sgTabulkaExit and means that the focus leaves the grid; the total is then
// recalculated instead.
void TTabulka::sgTabulkaSelectCell(QObject *, int ACol, int ARow, bool &CanSelect) {
  BalloonInfo().Skryj();
  // The mark set by the Down key is good for one selection. It is taken and cleared before the
  // first return, so it cannot block a later Enter or mouse click.
  const bool zakazan = NovyRadekZakazan;
  NovyRadekZakazan = false;
  TStringGridVModel &model = sgTabulka->Model();
  const TRadkyTabulky radky(model, Kontrolni);

  if (ARow >= 0 && !radky.Pouzity(ARow)) {
    const int prvniVolny = radky.PrvniVolny();
    // Used rows are kept without gaps: with rows 1 to 3 used, row 4 may be entered but row 5 may
    // not.
    if (ARow > prvniVolny) {
      CanSelect = false;
      return;
    }
    // The first free row was reached by the Down key. The move is refused and a balloon below the
    // current cell tells the user to press Enter.
    if (ARow == prvniVolny && zakazan) {
      CanSelect = false;
      QRect bunka = sgTabulka->visualRect(model.index(sgTabulka->Row(), sgTabulka->Col()));
      const QPoint pod(bunka.center().x(), bunka.bottom() + 1 + 2);
      BalloonInfo().Zobraz(QString(), QStringLiteral("Pro přechod na nový řádek tabulky stiskněte klávesu ENTER..."),
                           100, 2500, sgTabulka->viewport()->mapToGlobal(pod));
      return;
    }
  }

  // The grid still stands on the old cell during this event, so Row() and Col() give the cell
  // being left.
  const int radek = sgTabulka->Row();
  // A move within the row checks just the column being left; a change of row, or leaving the grid,
  // checks each expression column of the row.
  const bool jenAktualni = ARow == radek;
  std::vector<int> overene;
  if (radky.Pouzity(radek)) {
    for (std::size_t i = 0; i < FPrvky.size(); ++i) {
      const int c = static_cast<int>(i);
      TPrvek &p = FPrvky[i];
      if (!p.Vyraz || (jenAktualni && c != sgTabulka->Col()))
        continue;
      double hodnota = 0;
      const TVysledekVyrazu vysledek =
          ZkontrolujVyraz(model.Cells(c, radek), p.OmezeniMin, p.OmezeniMax, p.Zaokr, hodnota);
      CanSelect = vysledek == TVysledekVyrazu::Platny;
      if (vysledek == TVysledekVyrazu::Chybny) {
        OznacChybu(c);
        // For a faulty expression hodnota holds the position of the error, not a result, so it
        // goes to the caret and is not stored in the model.
        sgTabulka->SetCursor(static_cast<int>(hodnota));
        ZamerGrid();
        return;
      }
      // The number is stored before a broken limit is reported; CanSelect is already false in that
      // case.
      model.SetValues(c, radek, hodnota);
      if (vysledek != TVysledekVyrazu::Platny) {
        OznacChybu(c);
        ZamerGrid();
        // The exception ends the check at the first column that breaks its limit; columns further
        // right are not evaluated in this pass.
        throw Exception(ZpravaOmezeni(vysledek, vysledek == TVysledekVyrazu::PodMinimem ? p.OmezeniMin : p.OmezeniMax));
      }
      if (p.Vysledek >= 0)
        SetGridNumber(sgTabulka, static_cast<std::uint8_t>(p.Zaokr), p.Vysledek, radek, hodnota);
      // Remembered so that the marks are cleared after the whole loop has passed. If a later
      // column fails, the earlier ones keep the marks they had.
      overene.push_back(c);
    }
  }

  sgTabulka->SetChybnaHodnota(false);
  for (int c : overene) {
    TPrvek &p = FPrvky[static_cast<std::size_t>(c)];
    p.ChybnaHodnota = false;
    UkazPrvek(p);
  }

  // The row being left has no text in the deciding column, so results calculated for it earlier
  // must not stay behind in the result columns.
  if (!radky.Pouzity(radek))
    for (const TPrvek &p : FPrvky)
      if (p.Vyraz && p.Vysledek >= 0) {
        model.SetCells(p.Vysledek, radek, QString());
        model.SetValues(p.Vysledek, radek, 0);
      }

  if (ARow >= 0) {
    // An unused row may still hold numbers from before; the columns that have an editor start from
    // zero.
    if (!radky.Pouzity(ARow))
      for (std::size_t i = 0; i < FPrvky.size(); ++i)
        if (FPrvky[i].Control)
          model.SetValues(static_cast<int>(i), ARow, 0);
    // The current cell changes only after this handler returns. The posted call reads Row() later
    // and so places the editors on the new row.
    PostPresunPrvky(false);
  } else {
    ZjistiCelkem();
    if (OnZmenaTabulky)
      OnZmenaTabulky(this);
  }

  QWidget *editor = Prvek(ACol).Control;
  if (!MuzeFokus(editor))
    return;
  // Combo boxes and check boxes take the focus themselves. Buttons are passed over, so that moving
  // through the cells does not land on them. Any other editor is treated as a container, and its
  // first usable child that accepts Tab gets the focus.
  if (JeKombo(editor) || JeZaskrtavatko(editor)) {
    editor->setFocus(Qt::OtherFocusReason);
  } else if (!JeTlacitko(editor)) {
    editor->setFocus(Qt::OtherFocusReason);
    for (QWidget *dite : editor->findChildren<QWidget *>())
      if ((dite->focusPolicy() & Qt::TabFocus) && MuzeFokus(dite)) {
        dite->setFocus(Qt::TabFocusReason);
        break;
      }
  }
}

// Sums the total column, shows the sum in edCelkovaVymera and, when asked for, rewrites the column
// with percentage shares. A negative FSloupecCelkem means that the grid has no total.
void TTabulka::ZjistiCelkem() {
  if (FSloupecCelkem < 0)
    return;
  TRadkyTabulky radky(sgTabulka->Model(), Kontrolni);
  const double celkem = radky.Soucet(FSloupecCelkem);
  // A whole total is shown without decimals unless CelkemDesetiny asks for them: 12 stays 12,
  // while 12.5 differs from its whole part by 0.5 and gets two decimals.
  const bool desetiny = CelkemDesetiny || FloatsDiffer(celkem - std::trunc(celkem), 0);
  SetEditNumber(edCelkovaVymera, desetiny ? 2 : 0, false, celkem);
  if (!CelkemProcenta)
    return;
  // The decimals follow the expression column whose result feeds the total column; the first match
  // decides, and 2 applies when there is none.
  int zaokr = 2;
  for (const TPrvek &p : FPrvky)
    if (p.Vyraz && p.Vysledek == FSloupecCelkem) {
      zaokr = p.Zaokr;
      break;
    }
  radky.ZapisPodily(FSloupecCelkem, celkem, zaokr);
}

// ---------------------------------------------------------------------------
// Rows

void TTabulka::VlozitRadek(int ARadek) {
  TRadkyTabulky(sgTabulka->Model(), Kontrolni).Vlozit(ARadek);
  // Vlozit leaves the current cell where it was, so the new empty row is selected here.
  sgTabulka->SetRow(ARadek + 1);
}

void TTabulka::OdebratRadek(int ARadek, int APosunRadku) {
  TRadkyTabulky radky(sgTabulka->Model(), Kontrolni);
  radky.Odebrat(ARadek);
  int cil = ARadek + APosunRadku;
  // After the removal the same index holds the row that followed. When the last used row, say 3,
  // was removed, row 3 is empty and the search steps up to row 2; it stops at row 1 even if that
  // is empty.
  while (cil >= 2 && !radky.Pouzity(cil))
    --cil;
  // The rows have already shifted, so a select event would check a different row from the one the
  // user was editing. As that event is also what posts the placement of editors, PresunPrvky is
  // called directly.
  PresunBezUdalosti(sgTabulka->Col(), cil);
  PresunPrvky(cil);
}

void TTabulka::btVlozitClick(QObject *Sender) {
  // A handler set by the owner replaces the whole built-in insertion, including its checks.
  if (OnVlozitKlik) {
    OnVlozitKlik(Sender);
    return;
  }
  if (!btVlozit->isVisible())
    return;
  // Taking the focus away from the cell makes its value be checked. If the check refuses it, the
  // focus goes back or its return is pending, and nothing may be inserted.
  btVlozit->setFocus(Qt::OtherFocusReason);
  if (QApplication::focusWidget() != btVlozit || FocusReturnPending())
    return;
  // Vlozit drops the content of the last row, so that row must be free.
  if (TRadkyTabulky(sgTabulka->Model(), Kontrolni).Pouzity(sgTabulka->RowCount() - 1))
    throw Exception(QStringLiteral("Tabulka je již zaplněná..."));
  if (OnVlozitRadekPred)
    OnVlozitRadekPred(Sender);
  VlozitRadek(sgTabulka->Row());
  if (OnVlozitRadekPo)
    OnVlozitRadekPo(Sender);
  if (MuzeFokus(sgTabulka))
    sgTabulka->setFocus(Qt::OtherFocusReason);
}

void TTabulka::btObebratClick(QObject *Sender) {
  if (OnObebratKlik) {
    OnObebratKlik(Sender);
    return;
  }
  // The steps then mirror btVlozitClick: the button must really get the focus before the question
  // is asked, so a row with a refused value is not removed.
  sgTabulka->SetAktivni(true);
  if (!btObebrat->isVisible())
    return;
  btObebrat->setFocus(Qt::OtherFocusReason);
  if (QApplication::focusWidget() != btObebrat || FocusReturnPending())
    return;
  QString dotaz = QStringLiteral("Opravdu chcete odebrat aktuální řádek tabulky\u00A0?");
  if (OnDotazOdebrat)
    OnDotazOdebrat(this, dotaz);
  // A question guarding a removal keeps No as its default button.
  if (ShowMessageDlgDefBtn(QStringLiteral("\r") + dotaz, mtConfirmation, MsgButtons({mbYes, mbNo}), 0, mbNo) == mrYes) {
    if (OnOdebratRadekPred)
      OnOdebratRadekPred(Sender);
    // A shift of 0 keeps the selection at the same position, now taken by the row that moved up.
    OdebratRadek(sgTabulka->Row(), 0);
    if (OnOdebratRadekPo)
      OnOdebratRadekPo(Sender);
  }
  if (MuzeFokus(sgTabulka))
    sgTabulka->setFocus(Qt::OtherFocusReason);
}

void TTabulka::btNahoruClick(QObject *) { PresunAktualniRadek(-1); }

void TTabulka::btDoluClick(QObject *) { PresunAktualniRadek(1); }

// Swaps the current row with its neighbour, Smer being -1 for up and 1 for down.
void TTabulka::PresunAktualniRadek(int Smer) {
  sgTabulka->setFocus(Qt::OtherFocusReason);
  const int radek = sgTabulka->Row();
  const int cil = radek + Smer;
  TRadkyTabulky radky(sgTabulka->Model(), Kontrolni);
  // Up stops at row 1, down at the last used row.
  if (cil < 1 || cil >= sgTabulka->RowCount() || (Smer > 0 && !radky.Pouzity(cil)))
    return;
  radky.Prohodit(radek, cil);
  // The selection follows the moved content, so repeated clicks carry the same row further.
  sgTabulka->SetRow(cil);
  PresunPrvky(sgTabulka->Row());
}

// ---------------------------------------------------------------------------
// Keys, focus and the posted messages

void TTabulka::sgTabulkaKeyDown(QObject *, int &Key, Qt::KeyboardModifiers Shift) {
  const bool ctrl = Shift & Qt::ControlModifier;
  if (Key == Qt::Key_Down) {
    // Only a mark is set; the grid handles the key itself, and sgTabulkaSelectCell reads the mark
    // when the move arrives.
    NovyRadekZakazan = true;
  } else if (ctrl && (Key == Qt::Key_Delete || Key == Qt::Key_Backspace)) {
    // Key is passed by reference, and 0 tells the grid that the key has been used up.
    Key = 0;
    btObebratClick(nullptr);
  } else if (ctrl && Key == Qt::Key_Insert) {
    Key = 0;
    btVlozitClick(nullptr);
  } else if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
    const int radek = sgTabulka->Row();
    // Enter on the last used row opens the next free one, which the Down key may not do. On other
    // rows, and on the very last row of the grid, it just confirms the cell.
    if (radek == TRadkyTabulky(sgTabulka->Model(), Kontrolni).PosledniPouzity() && radek < sgTabulka->RowCount() - 1)
      sgTabulka->SetRow(radek + 1);
    else
      PotvrdBunku();
  }
}

void TTabulka::PotvrdBunku() {
  TStringGridVModel &model = sgTabulka->Model();
  // Fixed header cells hold no input to check.
  if (model.Row() < model.FixedRows() || model.Col() < model.FixedCols())
    return;
  // The cell is checked as when it is left, and stays the current one.
  model.SelectCell(model.Col(), model.Row());
}

// A combo box or check box gets the focus itself, and the grid's column is not set here; if it
// cannot take the focus, nothing moves. For other columns the grid becomes focused on the chosen
// cell.
void TTabulka::ZamerSloupec(int Sloupec) {
  QWidget *editor = Prvek(Sloupec).Control;
  if (editor && (JeKombo(editor) || JeZaskrtavatko(editor))) {
    if (MuzeFokus(editor))
      editor->setFocus(Qt::OtherFocusReason);
    return;
  }
  sgTabulka->SetCol(Sloupec);
  sgTabulka->setFocus(Qt::OtherFocusReason);
}

// Handles the keys of an editor lying over the grid, whose column number is kept in its kTag
// property. True means that the key is used up and the editor must not see it.
bool TTabulka::EditorKeyDown(QWidget *Control, QKeyEvent *Event) {
  const int sloupec = Control->property(kTag).toInt();
  const int key = Event->key();
  const bool ctrl = Event->modifiers() & Qt::ControlModifier;
  if (ctrl && (key == Qt::Key_Delete || key == Qt::Key_Backspace)) {
    btObebratClick(nullptr);
    return true;
  }
  if (ctrl && key == Qt::Key_Insert) {
    btVlozitClick(nullptr);
    return true;
  }
  auto *combo = qobject_cast<QComboBox *>(Control);
  const QLineEdit *text = combo && combo->isEditable() ? combo->lineEdit() : nullptr;
  if (key == Qt::Key_Left) {
    // In an editable combo box the arrow moves the caret first and changes the column only from
    // the edge of the text. Other editors change the column at once.
    if (text && text->cursorPosition() != 0)
      return false;
    if (sloupec > 0)
      ZamerSloupec(sloupec - 1);
    // In the first column there is nowhere to go, yet the key is still used up, so that it does
    // not change the editor's value.
    return true;
  }
  if (key == Qt::Key_Right) {
    if (text && text->cursorPosition() != text->text().size())
      return false;
    if (sloupec < sgTabulka->ColCount() - 1)
      ZamerSloupec(sloupec + 1);
    return true;
  }
  return false;
}

bool TTabulka::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonDblClick && watched == sgTabulka->InplaceEditor()) {
    // A double click into a default zero selects it whole, not the word
    // under the mouse, so that typing replaces it.
    const int col = sgTabulka->Col();
    const int row = sgTabulka->Row();
    // A faulty expression is left out: its stored value may be zero while its text is not, and the
    // user needs the ordinary double click to correct it.
    if (Prvek(col).Vyraz && sgTabulka->Model().Values(col, row) == 0 && !sgTabulka->ChybnaHodnota()) {
      VyberNulovyVyraz(row);
      return true;
    }
  } else if (watched == sgTabulka->viewport() && event->type() == QEvent::Wheel) {
    const int radek = sgTabulka->Row();
    // Scrolling down is swallowed when the next row is unused or does not exist, so the wheel
    // cannot carry the user past the filled rows.
    if (static_cast<QWheelEvent *>(event)->angleDelta().y() < 0 &&
        (radek >= sgTabulka->RowCount() - 1 || !TRadkyTabulky(sgTabulka->Model(), Kontrolni).Pouzity(radek + 1)))
      return true;
  } else if (event->type() == QEvent::KeyPress) {
    auto *control = qobject_cast<QWidget *>(watched);
    if (control && control->hasFocus() && SloupecPrvku(control) >= 0) {
      bool zpracovano = false;
      // Exceptions must not escape through Qt's event delivery, so they are shown here. After one,
      // zpracovano stays false and the event goes on to the base class.
      RunShowingException([&] { zpracovano = EditorKeyDown(control, static_cast<QKeyEvent *>(event)); });
      if (zpracovano)
        return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

QWidget *TTabulka::ZjistiActiveControl() const {
  // The form's own focus widget is asked, because it is remembered while another window is active,
  // when QApplication::focusWidget() would not give it.
  QWidget *form = ParentForm(const_cast<TTabulka *>(this));
  return form ? form->focusWidget() : nullptr;
}

bool TTabulka::VGridu(const QWidget *Widget) const {
  return Widget && (Widget == sgTabulka || sgTabulka->isAncestorOf(Widget));
}

// Switched off on entering the grid and on again when the focus leaves it.
void TTabulka::NastavKeyPreview(bool Value) {
  if (QWidget *form = ParentForm(this))
    form->setProperty(KeyPreviewProperty, Value);
}

void TTabulka::sgTabulkaEnter(QObject *) {
  NastavKeyPreview(false);
  // Qt does not add the same filter object twice, so repeating this on each entry is harmless.
  if (QWidget *editor = sgTabulka->InplaceEditor())
    editor->installEventFilter(this);
  sgTabulka->SetAktivni(true);
  // The editor may only now exist: a window activated after the click that
  // moved the editors had nothing to select then.
  if (sgTabulka->Row() >= sgTabulka->FixedRows())
    VyberNulovyVyraz(sgTabulka->Row());
  // Posted rather than done at once, so that the focus change in progress can finish before the
  // focus moves on to an editor.
  if (VGridu(ZjistiActiveControl()))
    PostCheckFocus();
}

// The control's original exit handler runs first. A move between the grid and its own children
// ends there; only a real departure triggers the check of the row and the new total.
void TTabulka::sgTabulkaExit(QObject *Sender) {
  const int sloupec = SloupecPrvku(Sender);
  if (sloupec >= 0 && FPrvky[static_cast<std::size_t>(sloupec)].PuvodniOnExit)
    FPrvky[static_cast<std::size_t>(sloupec)].PuvodniOnExit(Sender);
  const bool vGridu = VGridu(ZjistiActiveControl());
  sgTabulka->SetAktivni(vGridu);
  if (vGridu)
    return;
  NastavKeyPreview(true);
  bool canSelect = true;
  sgTabulkaSelectCell(sgTabulka, -1, -1, canSelect);
}

// Turns focus changes into one entry and one exit for each editor. FVstoupene holds the editors
// entered and not yet left, and a control that serves several columns is listed once.
void TTabulka::OnFocusChanged(QWidget *Old, QWidget *Now) {
  Q_UNUSED(Old);
  std::vector<QWidget *> editory;
  for (const TPrvek &p : FPrvky)
    if (p.Control && std::find(editory.begin(), editory.end(), p.Control.data()) == editory.end())
      editory.push_back(p.Control);
  auto obsahuje = [](const QWidget *editor, const QWidget *w) { return w && (w == editor || editor->isAncestorOf(w)); };
  auto vstoupen = [this](const QWidget *editor) {
    return std::find(FVstoupene.begin(), FVstoupene.end(), editor) != FVstoupene.end();
  };
  // Exits first: the editor left hands over to the one entered.
  for (QWidget *editor : editory) {
    if (!vstoupen(editor) || obsahuje(editor, Now))
      continue;
    // Another window (a message box) took the activation; the editor keeps its focus.
    if ((Now == nullptr || Now->window() != window()) && obsahuje(editor, window()->focusWidget()))
      continue;
    // The editor is struck off before its exit runs, because the exit may move the focus and bring
    // control back here; it would otherwise be left twice. Pointers to destroyed widgets go too.
    std::erase_if(FVstoupene, [editor](const QPointer<QWidget> &e) { return e == editor || !e; });
    if (FormClosesUnstored(editor))
      continue;
    RunShowingException([this, editor] { sgTabulkaExit(editor); });
  }
  for (QWidget *editor : editory) {
    if (vstoupen(editor) || !obsahuje(editor, Now))
      continue;
    // Another box is taking the focus back after a refusal: that is no entry.
    QWidget *ceka = FocusReturnPending();
    if (ceka && !obsahuje(editor, ceka))
      continue;
    // Recorded before the handler runs, for the same reason as on exit.
    FVstoupene.push_back(editor);
    RunShowingException([this, editor] { sgTabulkaEnter(editor); });
  }
}

void TTabulka::PostCheckFocus() {
  QMetaObject::invokeMethod(
      this, [this] { RunShowingException([this] { UMCheckFocus(); }); }, Qt::QueuedConnection);
}

void TTabulka::UMCheckFocus() {
  QWidget *editor = Prvek(sgTabulka->Col()).Control;
  if (editor && (JeKombo(editor) || JeZaskrtavatko(editor)) && MuzeFokus(editor))
    editor->setFocus(Qt::OtherFocusReason);
}

void TTabulka::PostPresunPrvky(bool NahraditCekajici) {
  // Raising the generation makes the calls already waiting worthless: one posted with 5 finds 6
  // and does nothing. With false the waiting calls stay valid and one more is added.
  if (NahraditCekajici)
    ++FPresunGenerace;
  const unsigned generace = FPresunGenerace;
  QMetaObject::invokeMethod(
      this,
      [this, generace] {
        if (generace == FPresunGenerace)
          RunShowingException([this] { PresunPrvky(sgTabulka->Row()); });
      },
      Qt::QueuedConnection);
}

void TTabulka::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  if (sgTabulka->Row() >= 1)
    RunShowingException([this] { PresunPrvky(sgTabulka->Row()); });
}
