#pragma once
// The date box: the typed text is the date, read whole as day.month.year when
// the box is left, or refused with a message; a drop-down calendar picks one.

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;
class QFrame;

class TDatumV : public QLineEdit {
  Q_OBJECT
public:
  explicit TDatumV(QWidget *parent = nullptr);
  ~TDatumV() override;

  // An invalid date: the box is empty (no date set).
  QDate date() const { return FDatum; }
  void setDate(const QDate &Datum);
  QDate minimumDate() const { return FMinimum; }
  void setMinimumDate(const QDate &Datum);
  // Whether an empty box is accepted as "no date"; otherwise it is refused.
  bool PovolitPrazdne() const { return FPovolitPrazdne; }
  void SetPovolitPrazdne(bool Value) { FPovolitPrazdne = Value; }

  QCalendarWidget *calendarWidget() const { return FKalendar; }
  void ZobrazKalendar();

  // The date that Text names in the form d.M.yyyy (leading zeros and blanks
  // around allowed); invalid when Text is no such date.
  static QDate CtiDatum(const QString &Text);
  static QString TextDatumu(const QDate &Datum);

Q_SIGNALS:
  void dateChanged(const QDate &Datum);

protected:
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  // Takes the typed text as the date; false, after the message, when refused.
  bool Potvrd();
  void Prevezmi(const QDate &Datum);

  QDate FDatum;
  QDate FMinimum{1752, 9, 14};
  bool FPovolitPrazdne = false;
  bool FEntered = false;
  QFrame *FPopup = nullptr;
  QCalendarWidget *FKalendar = nullptr;
};
