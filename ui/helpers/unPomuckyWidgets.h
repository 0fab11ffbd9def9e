#pragma once
// The document-wide helpers that take controls: the Enter key of the item
// windows, the tool buttons of the main window, the row-id links of the
// construction frames, appending to a rich-text editor and the menu items
// the item windows add to their pop-up menus.

#include "storage/helpers/unPomucky.h"
#include "ui/controls/uStringGridV.h"
#include "ui/controls/uUdalosti.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <array>
#include <cmath>
#include <functional>
#include <span>

class QAction;
class QMenu;
class QTextEdit;
class QWidget;

// Enter in an item window: a table frame's combo passes it on as an arrow
// key, a grid moves to the next column; elsewhere the window's own handling
// applies (false). Shift held goes backwards.
bool HandleEnterKeyNavigation(QWidget *Form, Qt::KeyboardModifiers Modifiers);

// Delphi's SelectNext within the window: the next (previous) control in tab
// order after From that takes the tab focus, wrapping around inside Form.
void SelectNextControl(QWidget *Form, QWidget *From, bool Forward);

// The tool bar's buttons and separators, in the order of kToolButtons and
// kToolSeparators. The main window fills it when it builds its tool bar.
struct TToolbarActions {
  std::array<QAction *, kToolButtonCount> Buttons{};
  std::array<QAction *, kToolSeparatorCount> Separators{};
  // The functions every window offers besides its own.
  TToolFunctions AlwaysAvailable = 0;
};
// Null while the main window has no tool bar.
extern TToolbarActions *MainToolbar;

void ShowToolbarFunctions(TToolbarActions &Toolbar, TToolFunctions Functions, bool AlwaysShowFile);
// On the main window's tool bar; nothing without one.
void ShowToolbarFunctions(TToolFunctions Functions, bool AlwaysShowFile);

// The row id of a grid row is the hidden number of column 0; RowId names the
// field of a link record that carries it.
template <class TLink, std::size_t Extent>
void SyncRowIdLinks(TStringGridV &Grid, std::span<TLink, Extent> Links, int TLink::*RowId) {
  QVector<int> rows(Grid.RowCount());
  for (int r = 0; r < Grid.RowCount(); ++r)
    rows[r] = static_cast<int>(std::trunc(Grid.Values(0, r)));
  QVector<int> links(qsizetype(Links.size()));
  for (std::size_t i = 0; i < Links.size(); ++i)
    links[qsizetype(i)] = Links[i].*RowId;
  const QVector<int> before = rows;
  SyncRowIdLinkIds(rows, links);
  for (int r = 0; r < Grid.RowCount(); ++r)
    if (rows[r] != before[r])
      Grid.SetValues(0, r, rows[r]);
  for (std::size_t i = 0; i < Links.size(); ++i)
    Links[i].*RowId = links[qsizetype(i)];
}

// Inserts RTF (8-bit) at the editor's cursor without replacing its text.
// The RTF reader installs it; null until then.
extern std::function<void(QTextEdit *Editor, const QByteArray &Rtf)> InsertRtfAtCursor;

// RTF goes to the end of the editor's text (not without InsertRtfAtCursor);
// any other text becomes a new line.
void AppendRichText(QTextEdit *Editor, const QString &Text);

// Each puts its item with the handler at the top of the menu, a separator below it.
QAction *AddConstructionNamesMenuItem(QMenu *Menu, TNotifyEvent OnClick);
QAction *AddBandNamesMenuItem(QMenu *Menu, TNotifyEvent OnClick);
QAction *AddPriceFactorsMenuItem(QMenu *Menu, TNotifyEvent OnClick);
QAction *AddComparisonCriteriaMenuItem(QMenu *Menu, TNotifyEvent OnClick);
QAction *AddSupplementCalculationMenuItem(QMenu *Menu, TNotifyEvent OnClick);
