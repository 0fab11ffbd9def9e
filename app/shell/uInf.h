#pragma once
// The progress window "Průběh akce" that long runs (the report generators,
// the decree conversion) show while they work: a text and a bar in per cent.
// It has no logic of its own; the callers set it, show it and hide it.

#include <QDialog>

class QLabel;
class QProgressBar;

class TInformace final : public QDialog {
  Q_OBJECT
public:
  explicit TInformace(QWidget *parent = nullptr);

  // Shows Text (the default text when empty) and Procent of the bar, and
  // the window; a run's end hides it with Skryj.
  void Zobraz(const QString &Text, int Procent);
  void Skryj();

  QLabel *Image;
  QLabel *laText;
  QProgressBar *Lista;

protected:
  // Keys do nothing: the window cannot be closed while a run goes on.
  void keyPressEvent(QKeyEvent *event) override;
};
