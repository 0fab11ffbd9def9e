#pragma once
// The layout the small dialogs of the framework share: their rows top down
// and, below them at the right, OK (the default, accepts) and Storno
// (cancels).

#include <initializer_list>

class QDialog;
class QPushButton;
class QWidget;

void RozvrhniDialog(QDialog &Dialog, std::initializer_list<QWidget *> Radky, QPushButton *OK, QPushButton *Storno);
