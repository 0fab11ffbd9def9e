#pragma once
// The drop-down list of the item windows: the selection of a closed list
// does not move by keyboard, the typed character is kept for the window's
// own search, and a change of choice is reported once, when the list closes.

#include "ui/controls/uUdalosti.h"

#include <QChar>
#include <QComboBox>

class TComboBoxV : public QComboBox {
  Q_OBJECT
public:
  explicit TComboBoxV(QWidget *parent = nullptr);

  // The table frame this combo edits a column of; nullptr otherwise.
  QWidget *ParentTable() const { return FParentTable; }
  void SetParentTable(QWidget *Table) { FParentTable = Table; }

  // Kept for the windows; the combo itself does not use them.
  double Min = 0;
  double Max = 0;
  // The number the window ties to the current choice.
  double Value = 0;
  // The last character typed into a closed list.
  QChar SaveKey;
  // The item index at focus entry or when the list last opened.
  int Puvodni = -1;

  // Lines carry an integer object as item data.
  void AddObject(const QString &S, int AObject);
  int Objects(int Index) const;

  // Events; the handlers receive the combo. OnDropDown runs before the list
  // shows, OnDropUp when it has closed, OnChanged after OnDropUp when the
  // choice differs from the one at opening. OnKeyDown and OnKeyPress see the
  // key after the combo's own handling and may swallow it.
  TNotifyEvent OnDropDown;
  TNotifyEvent OnDropUp;
  TNotifyEvent OnChanged;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;

  bool DroppedDown() const;
  void showPopup() override;
  void hidePopup() override;

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void CloseUp();
  void ToggleList();

  QWidget *FParentTable = nullptr;
  int FSaveIndex = -1;
  bool FEntered = false;
  bool FCloseUpPending = false;
};

class TStringList;

// Replaces the lines of Combo by those of List (texts, objects as item data),
// without change signals; nothing is selected afterwards.
void AssignComboLines(QComboBox &Combo, const TStringList &List);
// The object of line Index (item data as an integer); 0 when out of range.
int ComboObject(const QComboBox &Combo, int Index);
// The first line whose object is Object; -1 when none.
int ComboIndexOfObject(const QComboBox &Combo, int Object);
// Selects line Index (-1: none) without change signals.
void SetComboIndexSilently(QComboBox &Combo, int Index);

// The width Combo needs to show its longest line whole: the text with the
// line's icon, the frame and the arrow.
int SirkaNejdelsiRadky(const QComboBox &Combo);
// Fixes Combo at Width, or wider where its longest line needs more: no line
// is cut. Every combo of a fixed width is sized through it.
void NastavSirkuSeznamu(QComboBox &Combo, int Width);
