/*
 * Keeps a typed text and a date in step. Typing changes the text alone; Potvrd reads it on Enter
 * or when the focus leaves, and either hands the date to Prevezmi or shows a message and leaves
 * FDatum as it was. A click in the popup calendar goes to Prevezmi directly, and setDate is the
 * way in for the program. dateChanged is emitted after FDatum is updated, and not when the date
 * stays the same.
 */
#include "ui/controls/uDatumV.h"

#include "ui/controls/uEditV.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Matches the four-digit year that CtiDatum accepts, so typed dates need no check against an upper
// limit.
const QDate kNejpozdeji(9999, 12, 31);

// A small calendar sheet for the button that opens the calendar.
QIcon IkonaKalendare() {
  QPixmap obrazek(16, 16);
  obrazek.fill(Qt::transparent);
  QPainter p(&obrazek);
  p.setPen(QColor(90, 90, 90));
  p.setBrush(Qt::white);
  p.drawRect(1, 2, 13, 12);
  p.fillRect(2, 3, 12, 3, QColor(200, 60, 50));
  for (int y = 8; y <= 12; y += 2)
    for (int x = 3; x <= 12; x += 3)
      p.fillRect(x, y, 2, 1, QColor(90, 90, 90));
  return QIcon(obrazek);
}

} // namespace

TDatumV::TDatumV(QWidget *parent) : QLineEdit(parent) {
  // The box is the popup's parent and so deletes it, calendar included; the Popup flag still makes
  // it a separate window.
  FPopup = new QFrame(this, Qt::Popup);
  FPopup->setFrameShape(QFrame::StyledPanel);
  FKalendar = new QCalendarWidget(FPopup);
  FKalendar->setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
  FKalendar->setFirstDayOfWeek(Qt::Monday);
  FKalendar->setMinimumDate(FMinimum);
  FKalendar->setMaximumDate(kNejpozdeji);
  auto *layout = new QVBoxLayout(FPopup);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FKalendar);
  // The calendar is limited to the allowed range, so the date needs no further check. The popup is
  // hidden first, so that handlers of dateChanged run with it gone.
  connect(FKalendar, &QCalendarWidget::clicked, this, [this](const QDate &Datum) {
    FPopup->hide();
    Prevezmi(Datum);
  });
  auto *rozbalit = addAction(IkonaKalendare(), QLineEdit::TrailingPosition);
  rozbalit->setToolTip(QStringLiteral("Kalendář"));
  connect(rozbalit, &QAction::triggered, this, [this] { ZobrazKalendar(); });
}

TDatumV::~TDatumV() = default;

QDate TDatumV::CtiDatum(const QString &Text) {
  // The pattern checks the form and QDate the calendar: "01. 06. 2024" is read as 1 June, "1.6.24"
  // fails the pattern, and "31.2.2024" passes it but gives an invalid date.
  static const QRegularExpression tvar(QStringLiteral("^\\s*(\\d{1,2})\\.\\s*(\\d{1,2})\\.\\s*(\\d{4})\\s*$"));
  const QRegularExpressionMatch m = tvar.match(Text);
  if (!m.hasMatch())
    return {};
  return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

QString TDatumV::TextDatumu(const QDate &Datum) {
  return Datum.isValid() ? Datum.toString(QStringLiteral("d.M.yyyy")) : QString();
}

void TDatumV::setDate(const QDate &Datum) {
  // A date from the program is moved into the range without a message, unlike a typed one, which
  // is refused: 1.1.1700 becomes 14.9.1752 under the default minimum.
  const QDate novy = Datum.isValid() ? std::clamp(Datum, FMinimum, kNejpozdeji) : QDate();
  // Written even when the date is unchanged, which replaces a half-typed text.
  setText(TextDatumu(novy));
  if (novy == FDatum)
    return;
  FDatum = novy;
  Q_EMIT dateChanged(FDatum);
}

void TDatumV::setMinimumDate(const QDate &Datum) {
  FMinimum = Datum;
  FKalendar->setMinimumDate(Datum);
  // An empty box stays empty; a date now too early moves up to the new minimum and is signalled.
  if (FDatum.isValid() && FDatum < FMinimum)
    setDate(FMinimum);
}

// Does not check the range, so callers must pass a date already within it or an invalid one for an
// empty box. The text is brought to the standard form: "01.06.2024" becomes "1.6.2024", without a
// signal if the date is the same.
void TDatumV::Prevezmi(const QDate &Datum) {
  setText(TextDatumu(Datum));
  if (Datum == FDatum)
    return;
  FDatum = Datum;
  Q_EMIT dateChanged(FDatum);
}

bool TDatumV::Potvrd() {
  const QString typed = text();
  // Left as shown: nothing typed, nothing to read.
  if (typed == TextDatumu(FDatum))
    return true;
  if (typed.trimmed().isEmpty()) {
    if (!FPovolitPrazdne) {
      ShowRefusal(QStringLiteral("Není zadáno datum !"));
      return false;
    }
    Prevezmi(QDate());
    return true;
  }
  const QDate datum = CtiDatum(typed);
  if (!datum.isValid()) {
    ShowRefusal(QStringLiteral("\"%1\" není platné datum !\rZadejte den, měsíc a rok, např. 1.6.2024.").arg(typed));
    return false;
  }
  if (datum < FMinimum) {
    ShowRefusal(QStringLiteral("Nejdřívější přípustné datum je %1 !").arg(TextDatumu(FMinimum)));
    return false;
  }
  Prevezmi(datum);
  return true;
}

void TDatumV::ZobrazKalendar() {
  // An empty box opens the calendar at today. This merely marks a day; the box takes a date over
  // on a click.
  FKalendar->setSelectedDate(FDatum.isValid() ? FDatum : QDate::currentDate());
  FPopup->adjustSize();
  FPopup->move(mapToGlobal(QPoint(0, height())));
  FPopup->show();
  FKalendar->setFocus(Qt::PopupFocusReason);
}

void TDatumV::focusInEvent(QFocusEvent *event) {
  FEntered = true;
  QLineEdit::focusInEvent(event);
}

void TDatumV::focusOutEvent(QFocusEvent *event) {
  // The calendar opening or the window losing activation is no exit; a
  // hidden box cannot take the focus back and is simply left.
  if (!FEntered || FormIsBeingLeft(this) || !isVisible()) {
    if (!isVisible())
      FEntered = false;
    QLineEdit::focusOutEvent(event);
    return;
  }
  if (!Potvrd()) {
    {
      // Lets QLineEdit finish its own focus handling without emitting editingFinished for a
      // refused text.
      const QSignalBlocker blocker(this);
      QLineEdit::focusOutEvent(event);
    }
    // FEntered stays set, so the next attempt to leave is checked again.
    ReturnFocusTo(this);
    return;
  }
  FEntered = false;
  QLineEdit::focusOutEvent(event);
}

void TDatumV::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // A refused text stops here, so QLineEdit does not emit returnPressed or editingFinished for
    // it.
    if (!Potvrd())
      return;
  } else if (event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier))) {
    ZobrazKalendar();
    return;
  }
  QLineEdit::keyPressEvent(event);
}
