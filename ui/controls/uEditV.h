#pragma once
// The numeric input of the item windows: the typed text is an arithmetic
// expression whose result becomes Value when the focus leaves the box.

#include "ui/controls/uUdalosti.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QString>

#include <functional>

class TEditV : public QLineEdit {
  Q_OBJECT
public:
  explicit TEditV(QWidget *parent = nullptr);
  ~TEditV() override;

  // Bounds for the windows' own checks; a negative Min lets negative results in.
  double Min = 0;
  double Max = 0;
  // The last accepted result. Code that sets it sets the text too; setting
  // the text alone leaves it.
  double Value = 0;

  // The window's own refusal of a result (a message, or nothing to accept it),
  // asked at the exit after the checks every number passes.
  std::function<QString(double)> Kontrola;

  // Called after a successful exit whose text differs from the text at entry.
  // A plain member rather than a signal, so "assigned" keeps its meaning.
  TNotifyEvent OnChanged;

  bool Chyba() const { return FChyba; }
  void SetChyba(bool Value);
  bool ChybnaHodnota() const { return FChybnaHodnota; }
  void SetChybnaHodnota(bool Value);
  // Marked by the exit validation or by the window; both look the same.
  bool Marked() const { return FChyba || FChybnaHodnota; }

  // A sibling button over the right end of the box; not owned.
  QAbstractButton *EditButton() const { return FEditButton; }
  void SetEditButton(QAbstractButton *Button);

  // Right margin and edit-button visibility after a mark or button change.
  void NastavOdsazeni();

  // Width of the error mark kept free at the right end.
  static constexpr int ErrorMarkWidth = 17;

protected:
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void moveEvent(QMoveEvent *event) override;

private:
  // The exit validation; false when the input was refused.
  bool ValidateExit();
  void Refuse(int caret, const QString &message);
  void UMSelectAll();
  void PlaceEditButton();

  QString FSaveText;
  bool FChyba = false;
  bool FChybnaHodnota = false;
  // Between a focus entry and the matching exit; a window losing activation
  // or a context menu is neither.
  bool FEntered = false;
  QPointer<QAbstractButton> FEditButton;
};

// The form a control belongs to: its item window inside the main window's
// MDI area, else its top-level window. Focus moving to another form is no
// exit from a control.
QWidget *ParentForm(QWidget *Control);
// Asked while Control loses the focus: true when its form is only being left
// (window deactivated, another item window activated, a popup opened), so the
// control stays the form's focused control and no exit happens.
bool FormIsBeingLeft(QWidget *Control);
// The property that marks a form closing without storing: its controls are
// left without exit checks, since what they hold is dropped.
constexpr const char *kFormClosingUnstored = "ZaviraSeBezUlozeni";
// Whether Control or a widget holding it up to its form is so marked.
bool FormClosesUnstored(const QWidget *Control);

// The error box of a value refused where it was typed.
void ShowRefusal(const QString &message);

// Puts the focus back into Box once the focus change in progress has ended.
// Until then focus changes of the other value controls are part of the
// refusal: no entry, no exit validation.
void ReturnFocusTo(QWidget *Box);
// The box waiting for the focus to come back, or nullptr.
QWidget *FocusReturnPending();
