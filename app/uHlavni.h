#pragma once
// The main window: the frame of the program, an MDI parent of the project
// tree, the item windows and the report-text windows.

#include <QMainWindow>

class QMdiArea;

class THlavniOkno : public QMainWindow {
  Q_OBJECT
public:
  explicit THlavniOkno(QWidget *parent = nullptr);

  QMdiArea *MDIArea() const { return FMDIArea; }
  // "Nepojmenováno" for a new document; empty when none is open.
  QString JmenoSouboru;
  void AktualizujTitulek();

private:
  QMdiArea *FMDIArea;
};
