#pragma once
// The tips window "Víte, že ...": the tips of "tipy.txt" in the program
// folder, one shown at a time, and whether they show at start.

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The tips of a file in code page 1250: a tip is a run of lines ended by a
// blank line or by the end of the file; each of its lines, the ending blank
// one too, is followed by CR LF. A missing or unreadable file gives the tips
// read so far.
QStringList NactiTipy(const QString &Soubor);

class TOknoViteze final : public QDialog {
  Q_OBJECT
public:
  // Reads the tips of the program folder and the setting "TIPY".
  explicit TOknoViteze(QWidget *Parent = nullptr);

  void SelectNext();
  void SelectRandom();
  // The tip shown; -1 before the first.
  int Index() const { return FIndex; }
  const QStringList &Tipy() const { return FTipy; }

  QLabel *imImage;
  QPlainTextEdit *meMemo;
  QPushButton *btNext;
  QPushButton *btClose;
  QCheckBox *cbStart;

protected:
  void done(int Result) override;

private:
  void Zobraz();
  QStringList FTipy;
  int FIndex = -1;
};

// True when the tips show at start (setting "TIPY" is "A").
bool TipyPriStartu();
