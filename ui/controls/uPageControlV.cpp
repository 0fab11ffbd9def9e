/*
 * Puts the user's ways of changing a tab to one question, CanChangePage, before Qt acts on them.
 * The tab bar asks it for clicks, arrow keys and the wheel, the tab widget for Ctrl with Tab or a
 * Page key. A refusal accepts the event, so that it goes no further.
 */
#include "ui/controls/uPageControlV.h"

#include "ui/controls/uEditV.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QWheelEvent>

namespace {

// QTabBar offers no veto on a change of tab, so the user's ways of changing
// it are asked first.
class TPageTabBar : public QTabBar {
public:
  TPageTabBar(TPageControlV *owner) : QTabBar(owner), FOwner(owner) {}

protected:
  void mousePressEvent(QMouseEvent *event) override {
    const int target = tabAt(event->position().toPoint());
    // Asked last, because the question itself takes the focus away: a press on the current tab, a
    // disabled one or beside the tabs leaves the input alone.
    if (event->button() == Qt::LeftButton && target >= 0 && target != currentIndex() && isTabEnabled(target) &&
        !FOwner->CanChangePage()) {
      event->accept();
      return;
    }
    QTabBar::mousePressEvent(event);
  }
  void keyPressEvent(QKeyEvent *event) override {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
      if (count() > 1 && !FOwner->CanChangePage()) {
        event->accept();
        return;
      }
      break;
    default:
      break;
    }
    QTabBar::keyPressEvent(event);
  }
#if QT_CONFIG(wheelevent)
  void wheelEvent(QWheelEvent *event) override {
    if (count() > 1 && !FOwner->CanChangePage()) {
      event->accept();
      return;
    }
    QTabBar::wheelEvent(event);
  }
#endif

private:
  TPageControlV *FOwner;
};

bool IsPageKey(const QKeyEvent *event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  switch (event->key()) {
  case Qt::Key_Tab:
  // Shift+Tab arrives as Key_Backtab, so the backward step needs its own case.
  case Qt::Key_Backtab:
  case Qt::Key_PageUp:
  case Qt::Key_PageDown:
    return ctrl;
  default:
    return false;
  }
}

} // namespace

TPageControlV::TPageControlV(QWidget *parent) : QTabWidget(parent) { setTabBar(new TPageTabBar(this)); }

bool TPageControlV::CanChangePage() {
  QWidget *form = ParentForm(this);
  if (QWidget *active = form->focusWidget())
    active->clearFocus();
  // A control that fails its validation may take the focus back at once or have its return still
  // pending; either one refuses the change.
  return form->focusWidget() == nullptr && FocusReturnPending() == nullptr;
}

void TPageControlV::keyPressEvent(QKeyEvent *event) {
  if (IsPageKey(event) && count() > 1 && !CanChangePage()) {
    event->accept();
    return;
  }
  QTabWidget::keyPressEvent(event);
}
