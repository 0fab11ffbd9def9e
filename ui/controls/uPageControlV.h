#pragma once
// The page control of the item windows: a page change by the user is
// allowed only after the focused input of the window has passed its exit
// validation. Changes made by code are not guarded.

#include <QTabWidget>

class TPageControlV : public QTabWidget {
  Q_OBJECT
public:
  explicit TPageControlV(QWidget *parent = nullptr);

  // The page-changing guard: takes the focus off the window's focused control
  // (which validates it) and answers whether the page may change.
  bool CanChangePage();

protected:
  void keyPressEvent(QKeyEvent *event) override;
};
