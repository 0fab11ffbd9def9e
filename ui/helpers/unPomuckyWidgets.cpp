/*
 * Moves the focus or the grid column on Enter, sets the state of tool bar actions, appends plain
 * or RTF text to an editor and puts items on top of pop-up menus. Enter handling first resolves
 * the focused widget to its owning grid or combo box, then steps the column or walks the focus
 * chain. The tool bar call without a Toolbar argument and RTF appending depend on two globals that
 * start null, and do nothing until those are set.
 */
#include "ui/helpers/unPomuckyWidgets.h"

#include "storage/engine/unCodePage.h"
#include "ui/controls/uComboBoxV.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTextCursor>
#include <QTextEdit>

TToolbarActions *MainToolbar = nullptr;
std::function<void(QTextEdit *, const QByteArray &)> InsertRtfAtCursor;

namespace {

// The control the window counts as focused: the in-place editor of a grid
// and the line edit of a combo box stand for their owners.
QWidget *FocusedControl(QWidget *Form) {
  QWidget *c = Form->focusWidget();
  if (!c)
    return nullptr;
  // The editor may sit several levels below its owner, so the ancestors are tested up to, but not
  // including, Form.
  for (QWidget *p = c->parentWidget(); p && p != Form; p = p->parentWidget()) {
    if (auto *grid = qobject_cast<TStringGridV *>(p); grid && grid->InplaceEditor() == c)
      return grid;
    if (auto *combo = qobject_cast<QComboBox *>(p); combo && combo->lineEdit() == c)
      return combo;
  }
  return c;
}

// StrongFocus and WheelFocus contain the TabFocus bit and pass too. Visibility is asked relative
// to the window, so a window that is not shown yet still has its tab stops.
bool TakesTabFocus(const QWidget *w) {
  return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isVisibleTo(w->window()) &&
         w->isEnabled();
}

// Both inserts go before the old first entry, which gives item, separator, old entries; with a
// null before they append. The menu owns the item, so callers must not delete it.
QAction *AddTopMenuItem(QMenu *Menu, const QString &Caption, TNotifyEvent OnClick) {
  const QList<QAction *> existing = Menu->actions();
  QAction *before = existing.isEmpty() ? nullptr : existing.first();
  auto *item = new QAction(Caption, Menu);
  QObject::connect(item, &QAction::triggered, Menu, [item, OnClick] {
    if (OnClick)
      OnClick(item);
  });
  Menu->insertAction(before, item);
  Menu->insertSeparator(before);
  return item;
}

} // namespace

void SelectNextControl(QWidget *Form, QWidget *From, bool Forward) {
  QWidget *w = From;
  // The chain is a ring; the bound only guards against a broken one.
  for (int guard = 0; guard < 100000; ++guard) {
    w = Forward ? w->nextInFocusChain() : w->previousInFocusChain();
    // Back at From means that no other control qualifies, and the focus stays where it is.
    if (!w || w == From)
      return;
    // The ring runs through the whole window, so widgets outside Form are passed over. Children of
    // From, such as a combo's line edit, are skipped too, or the focus would stay inside the same
    // control.
    if (Form->isAncestorOf(w) && !From->isAncestorOf(w) && TakesTabFocus(w)) {
      w->setFocus(Forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
  }
}

bool HandleEnterKeyNavigation(QWidget *Form, Qt::KeyboardModifiers Modifiers) {
  QWidget *c = FocusedControl(Form);
  if (!c)
    return false;
  const bool back = Modifiers.testFlag(Qt::ShiftModifier);

  if (auto *combo = qobject_cast<TComboBoxV *>(c); combo && combo->ParentTable()) {
    if (combo->OnKeyDown) {
      int key = back ? Qt::Key_Left : Qt::Key_Right;
      combo->OnKeyDown(combo, key, Qt::NoModifier);
    }
    // The key handler may already have moved the focus to another cell; stepping on as well would
    // skip a control.
    if (FocusedControl(Form) == combo)
      SelectNextControl(Form, combo, !back);
    return true;
  }

  if (auto *grid = qobject_cast<TStringGridV *>(c)) {
    const int col = grid->Col() + (back ? -1 : 1);
    // With one fixed column of four, Enter in column 3 gives 4 and leaves the grid forwards;
    // Shift+Enter in column 1 gives 0 and leaves it backwards.
    if (grid->FixedCols() <= col && col < grid->ColCount())
      grid->SetCol(col);
    else
      SelectNextControl(Form, grid, !back);
    return true;
  }
  return false;
}

void ShowToolbarFunctions(TToolbarActions &Toolbar, TToolFunctions Functions, bool AlwaysShowFile) {
  const TToolbarState state = ToolbarStateFor(Functions, AlwaysShowFile);
  for (int i = 0; i < kToolButtonCount; ++i) {
    if (QAction *a = Toolbar.Buttons[i]) {
      a->setEnabled(state.ButtonEnabled[i]);
      a->setVisible(state.ButtonVisible[i]);
    }
  }
  for (int i = 0; i < kToolSeparatorCount; ++i)
    if (QAction *a = Toolbar.Separators[i])
      a->setVisible(state.SeparatorVisible[i]);
}

void ShowToolbarFunctions(TToolFunctions Functions, bool AlwaysShowFile) {
  if (MainToolbar)
    ShowToolbarFunctions(*MainToolbar, Functions, AlwaysShowFile);
}

void AppendRichText(QTextEdit *Editor, const QString &Text) {
  QTextCursor cursor(Editor->document());
  cursor.movePosition(QTextCursor::End);
  if (IsRtfText(Text)) {
    if (!InsertRtfAtCursor)
      return;
    // The RTF inserter works at the editor's own cursor, so that one has to move to the end first;
    // plain text below needs only the local cursor.
    Editor->setTextCursor(cursor);
    InsertRtfAtCursor(Editor, ToCp1250(Text));
    return;
  }
  // A new line after the last one; an empty editor has no line yet.
  if (!Editor->document()->isEmpty())
    cursor.insertBlock();
  cursor.insertText(Text);
}

QAction *AddConstructionNamesMenuItem(QMenu *Menu, TNotifyEvent OnClick) {
  return AddTopMenuItem(Menu, QStringLiteral("Názvy konstrukcí"), std::move(OnClick));
}

QAction *AddBandNamesMenuItem(QMenu *Menu, TNotifyEvent OnClick) {
  return AddTopMenuItem(Menu, QStringLiteral("Názvy pásem"), std::move(OnClick));
}

QAction *AddPriceFactorsMenuItem(QMenu *Menu, TNotifyEvent OnClick) {
  return AddTopMenuItem(Menu, QStringLiteral("Cenové faktory"), std::move(OnClick));
}

QAction *AddComparisonCriteriaMenuItem(QMenu *Menu, TNotifyEvent OnClick) {
  return AddTopMenuItem(Menu, QStringLiteral("Porovnávací kritéria"), std::move(OnClick));
}

QAction *AddSupplementCalculationMenuItem(QMenu *Menu, TNotifyEvent OnClick) {
  return AddTopMenuItem(Menu, QStringLiteral("Popis výpočtu přirážek"), std::move(OnClick));
}
