/*
 * Runs a drop-down list whose choice is reported when the list closes. showPopup remembers the
 * index, hidePopup queues CloseUp, and CloseUp compares the two and calls the handlers. Keys pass
 * through the handlers before QComboBox sees them, and a closed list that is not editable gets
 * them blanked, so they cannot move the selection. Exceptions from handlers are shown here and not
 * let out into Qt's event handling. The free functions at the end fill, search and size plain
 * combo boxes as well.
 */
#include "ui/controls/uComboBoxV.h"

#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unSeznamy.h"
#include "ui/controls/uEditV.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

TComboBoxV::TComboBoxV(QWidget *parent) : QComboBox(parent) {}

void TComboBoxV::AddObject(const QString &S, int AObject) { addItem(S, AObject); }

// A missing line or one without a number yields 0, which looks the same as a line whose object is
// 0.
int TComboBoxV::Objects(int Index) const { return itemData(Index).toInt(); }

bool TComboBoxV::DroppedDown() const { return view() && view()->isVisible(); }

void TComboBoxV::showPopup() {
  // Saved before OnDropDown runs, so if that handler refills the list and the index moves, CloseUp
  // counts it as a change.
  FSaveIndex = currentIndex();
  Puvodni = currentIndex();
  try {
    if (OnDropDown)
      OnDropDown(this);
  } catch (...) {
    ShowCurrentException();
  }
  QComboBox::showPopup();
  if (view())
    view()->installEventFilter(this);
}

void TComboBoxV::hidePopup() {
  // Must be read before the base class hides the list. Otherwise it would be false and no close-up
  // would be reported.
  const bool wasOpen = DroppedDown();
  QComboBox::hidePopup();
  // The list hides before it sets the chosen item, so the close-up is
  // reported once the choice has settled.
  if (wasOpen && !FCloseUpPending) {
    // Further calls before the queued one has run add nothing, so one closing gives one report.
    FCloseUpPending = true;
    QMetaObject::invokeMethod(
        this, [this] { CloseUp(); }, Qt::QueuedConnection);
  }
}

void TComboBoxV::CloseUp() {
  // Cleared before the handlers run, so that a handler which opens and closes the list again can
  // get its own report.
  FCloseUpPending = false;
  try {
    if (OnDropUp)
      OnDropUp(this);
    // Opened at 1 and closed at 3 calls OnChanged; choosing 1 again does not. The index is read
    // after OnDropUp, so a correction made there counts.
    if (currentIndex() != FSaveIndex && OnChanged)
      OnChanged(this);
  } catch (...) {
    ShowCurrentException();
  }
}

void TComboBoxV::keyPressEvent(QKeyEvent *event) {
  try {
    const int pressed = event->key();
    int key = pressed;
    if (key == Qt::Key_Insert)
      ToggleList();
    // Evaluated after the toggle: INSERT on a closed list has just opened it, so the key is passed
    // on and not blanked.
    const bool closedList = !isEditable() && !DroppedDown();
    if (closedList)
      key = 0;
    if (OnKeyDown)
      OnKeyDown(this, key, event->modifiers());

    const QString typed = event->text();
    // Control characters such as Backspace (0x08) and Delete (0x7F) do not count as typed text and
    // continue in the key branch below.
    const bool hasChar = !typed.isEmpty() && typed.at(0).unicode() >= u' ' && typed.at(0).unicode() != 0x7F;
    if (hasChar) {
      QChar ch = typed.at(0);
      if (closedList) {
        // OnKeyPress then receives a null character and the window reads SaveKey instead. The null
        // also keeps QComboBox from starting its own search by letter.
        SaveKey = ch;
        ch = QChar();
      }
      if (OnKeyPress)
        OnKeyPress(this, ch);
      if (ch.isNull()) {
        event->accept();
      } else if (ch == typed.at(0)) {
        QComboBox::keyPressEvent(event);
      } else {
        QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(ch));
        QComboBox::keyPressEvent(&replaced);
        // The base class judged the copy, so its verdict is carried over to the real event; it
        // decides whether the parent gets the key.
        event->setAccepted(replaced.isAccepted());
      }
      return;
    }

    if (key == 0) {
      // Dialog keys still reach the window's default and cancel buttons.
      if (pressed == Qt::Key_Return || pressed == Qt::Key_Enter || pressed == Qt::Key_Escape)
        event->ignore();
      else
        event->accept();
    } else if (key == pressed) {
      QComboBox::keyPressEvent(event);
    } else {
      QKeyEvent replaced(event->type(), key, event->modifiers(), event->text());
      QComboBox::keyPressEvent(&replaced);
      event->setAccepted(replaced.isAccepted());
    }
  } catch (...) {
    ShowCurrentException();
  }
}

void TComboBoxV::ToggleList() {
  if (DroppedDown())
    hidePopup();
  else
    showPopup();
}

// An open list takes the keys itself; INSERT must still close it.
bool TComboBoxV::eventFilter(QObject *watched, QEvent *event) {
  if (watched == view() && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Insert) {
    hidePopup();
    return true;
  }
  return QComboBox::eventFilter(watched, event);
}

void TComboBoxV::focusInEvent(QFocusEvent *event) {
  // FEntered survives the opening of the list and a switch to another window, so coming back does
  // not overwrite the index of the first entry.
  if (!FEntered) {
    FEntered = true;
    Puvodni = currentIndex();
  }
  QComboBox::focusInEvent(event);
}

void TComboBoxV::focusOutEvent(QFocusEvent *event) {
  // Its own list opening or the window losing activation is no exit.
  if (!FormIsBeingLeft(this) || !isVisible())
    FEntered = false;
  QComboBox::focusOutEvent(event);
}

void AssignComboLines(QComboBox &Combo, const TStringList &List) {
  // Covers the filling too: the first line added to an empty combo becomes current and would
  // signal a change.
  const QSignalBlocker blocker(Combo);
  Combo.clear();
  for (const TStringItem &item : List.Items())
    Combo.addItem(item.Text, item.Object);
  Combo.setCurrentIndex(-1);
}

int ComboObject(const QComboBox &Combo, int Index) {
  if (Index < 0 || Index >= Combo.count())
    return 0;
  return Combo.itemData(Index).toInt();
}

int ComboIndexOfObject(const QComboBox &Combo, int Object) {
  for (int i = 0; i < Combo.count(); ++i)
    if (Combo.itemData(i).toInt() == Object)
      return i;
  return -1;
}

void SetComboIndexSilently(QComboBox &Combo, int Index) {
  const QSignalBlocker blocker(Combo);
  Combo.setCurrentIndex(Index);
}

int SirkaNejdelsiRadky(const QComboBox &Combo) {
  const QFontMetrics metrics = Combo.fontMetrics();
  int text = 0;
  bool icons = false;
  for (int i = 0; i < Combo.count(); ++i) {
    text = std::max(text, metrics.horizontalAdvance(Combo.itemText(i)));
    icons = icons || !Combo.itemIcon(i).isNull();
  }
  // Room for the icon and a gap of 4 pixels, added once if at least one line has an icon.
  if (icons)
    text += Combo.iconSize().width() + 4;
  // Filled by hand because QComboBox::initStyleOption is protected. The style then adds the frame
  // and the arrow to the bare text size.
  QStyleOptionComboBox option;
  option.initFrom(&Combo);
  option.editable = Combo.isEditable();
  option.frame = Combo.hasFrame();
  option.iconSize = Combo.iconSize();
  return Combo.style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(text, metrics.height()), &Combo).width();
}

void NastavSirkuSeznamu(QComboBox &Combo, int Width) {
  // Measured at the time of the call: Width 100 with a line needing 140 gives 140. After new lines
  // are added it has to be called again.
  Combo.setFixedWidth(std::max(Width, SirkaNejdelsiRadky(Combo)));
}
