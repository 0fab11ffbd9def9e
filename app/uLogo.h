#pragma once
// The splash window shown while the program starts, and the start chooser
// "Vyberte akci..." shown when the program starts without a document.

#include <QDialog>
#include <QWidget>

#include <functional>

class QLabel;
class QToolBar;
class QToolButton;
class THlavniOkno;

class TLogo final : public QWidget {
  Q_OBJECT
public:
  explicit TLogo(QWidget *Parent = nullptr);
  // Fades the window in.
  void Rozsvit();
  QLabel *laValmira;
  QLabel *stValmira;

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;
};

class TRozcestnik final : public QDialog {
  Q_OBJECT
public:
  explicit TRozcestnik(THlavniOkno *Hlavni);
  QToolBar *tbRozcestnik;
  QToolButton *tbNovy;
  QToolButton *tbOtevrit;
  QToolButton *tbSablona;

protected:
  void showEvent(QShowEvent *Event) override;
  // Hides itself when another window takes the focus.
  void changeEvent(QEvent *Event) override;
};
