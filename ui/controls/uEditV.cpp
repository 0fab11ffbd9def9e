#include "ui/controls/uEditV.h"

#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/uIkony.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QMdiSubWindow>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

QPointer<QWidget> gFocusReturn;

// Blanks and control characters only, as the original trimming did; a
// no-break space is left to the evaluator.
bool IsBlankText(const QString &text) {
  for (const QChar ch : text)
    if (ch.unicode() > u' ')
      return false;
  return true;
}

} // namespace

void ShowRefusal(const QString &message) {
  try {
    throw Exception(message);
  } catch (...) {
    ShowCurrentException();
  }
}

QWidget *ParentForm(QWidget *Control) {
  QWidget *w = Control;
  while (w && !w->isWindow() && !qobject_cast<QMdiSubWindow *>(w))
    w = w->parentWidget();
  return w;
}

bool FormClosesUnstored(const QWidget *Control) {
  for (const QWidget *w = Control; w; w = w->parentWidget()) {
    if (w->property(kFormClosingUnstored).toBool())
      return true;
    if (w->isWindow() || qobject_cast<const QMdiSubWindow *>(w))
      break;
  }
  return false;
}

bool FormIsBeingLeft(QWidget *Control) {
  QWidget *form = ParentForm(Control);
  if (!form || form->focusWidget() == Control || FormClosesUnstored(Control))
    return true;
  // A deactivated MDI child clears its focus itself, after dropping its
  // active state.
  if (auto *child = qobject_cast<QMdiSubWindow *>(form))
    return !(child->windowState() & Qt::WindowActive);
  return false;
}

void ReturnFocusTo(QWidget *Box) {
  gFocusReturn = Box;
  QMetaObject::invokeMethod(
      Box,
      [Box] {
        if (gFocusReturn != Box)
          return;
        Box->setFocus(Qt::OtherFocusReason);
        gFocusReturn = nullptr;
      },
      Qt::QueuedConnection);
}

QWidget *FocusReturnPending() { return gFocusReturn.data(); }

TEditV::TEditV(QWidget *parent) : QLineEdit(parent) { NastavOdsazeni(); }

TEditV::~TEditV() = default;

void TEditV::SetChyba(bool Value) {
  FChyba = Value;
  NastavOdsazeni();
}

void TEditV::SetChybnaHodnota(bool Value) {
  FChybnaHodnota = Value;
  NastavOdsazeni();
}

void TEditV::SetEditButton(QAbstractButton *Button) {
  if (Button == FEditButton)
    return;
  FEditButton = Button;
  if (Button) {
    if (Button->window() == window())
      QWidget::setTabOrder(this, Button);
    Button->raise();
  }
  PlaceEditButton();
  NastavOdsazeni();
}

void TEditV::NastavOdsazeni() {
  const int right = Marked() ? ErrorMarkWidth : (FEditButton ? FEditButton->width() : 0);
  setTextMargins(0, 0, right, 0);
  update();
  if (FEditButton)
    FEditButton->setVisible(!Marked());
}

void TEditV::PlaceEditButton() {
  if (!FEditButton)
    return;
  QPoint origin = pos();
  QWidget *buttonParent = FEditButton->parentWidget();
  if (buttonParent != parentWidget()) {
    const QPoint global = mapToGlobal(QPoint(0, 0));
    origin = buttonParent ? buttonParent->mapFromGlobal(global) : global;
  }
  FEditButton->setGeometry(origin.x() + width() - 20 - 1, origin.y() + 1, 20, height() - 2);
}

void TEditV::resizeEvent(QResizeEvent *event) {
  QLineEdit::resizeEvent(event);
  PlaceEditButton();
}

// Layouts move the box without resizing it; the sibling button must follow.
void TEditV::moveEvent(QMoveEvent *event) {
  QLineEdit::moveEvent(event);
  PlaceEditButton();
}

void TEditV::UMSelectAll() { selectAll(); }

void TEditV::focusInEvent(QFocusEvent *event) {
  QWidget *pending = FocusReturnPending();
  const bool entry = !FEntered && (pending == nullptr || pending == this);
  if (entry) {
    FSaveText = text();
    FEntered = true;
  }
  QLineEdit::focusInEvent(event);
  // Posted, so that a mouse click placing the caret has been handled first.
  if (entry && Value == 0 && !Marked())
    QMetaObject::invokeMethod(
        this, [this] { UMSelectAll(); }, Qt::QueuedConnection);
}

void TEditV::focusOutEvent(QFocusEvent *event) {
  // The form losing activation or a context menu opening keeps the box the
  // form's focused control: that is no exit.
  if (!FEntered || FormIsBeingLeft(this)) {
    QLineEdit::focusOutEvent(event);
    return;
  }
  // A hidden box cannot take the focus back; it is simply left.
  if (!isVisible()) {
    FEntered = false;
    QLineEdit::focusOutEvent(event);
    return;
  }

  try {
    const QString typed = text();
    int caret = -1;
    QString refusal;
    double result = 0;
    if (IsBlankText(typed)) {
      refusal = QStringLiteral("Není zadána hodnota !");
    } else {
      QString copy = typed;
      int errorPos = 0;
      result = EvaluateExpression(copy, errorPos);
      if (errorPos != 0) {
        refusal = QStringLiteral("Chyba v matematickém výrazu !");
        caret = ExpressionErrorCaret(errorPos, typed);
      } else if (!isReadOnly() && result < 0 && Min >= 0) {
        refusal = QStringLiteral("Výraz má zápornou hodnotu !");
        caret = 0;
      } else {
        // A read-only box holds what the window put there; the window's own
        // check still sees it, so that a stored value out of range is met.
        if (!isReadOnly())
          refusal = PrilisVelkeCislo(result);
        if (refusal.isEmpty() && Kontrola)
          refusal = Kontrola(result);
        caret = int(typed.size());
      }
    }

    if (!refusal.isEmpty()) {
      SetChyba(true);
      {
        // The line edit's own exit bookkeeping runs, its exit signal does not.
        const QSignalBlocker blocker(this);
        QLineEdit::focusOutEvent(event);
      }
      if (caret >= 0)
        setCursorPosition(caret);
      ReturnFocusTo(this);
      ShowRefusal(refusal);
      return;
    }

    SetChyba(FChybnaHodnota);
    Value = result;
    FEntered = false;
    QLineEdit::focusOutEvent(event);
    if (text() != FSaveText && OnChanged)
      OnChanged(this);
  } catch (...) {
    ShowCurrentException();
  }
}

void TEditV::paintEvent(QPaintEvent *event) {
  QLineEdit::paintEvent(event);
  if (!Marked())
    return;
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect client = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  QPainter painter(this);
  const int right = client.x() + client.width();
  painter.fillRect(QRect(right - ErrorMarkWidth, client.y(), ErrorMarkWidth, client.height()),
                   palette().color(backgroundRole()));
  painter.drawPixmap(right - 16, client.y() + (client.height() - 16) / 2, ErrorMarkIcon());
}
