#pragma once
// The strip of a window that names the decree data files it could not read:
// one line per file, saying which file is missing from the program folder
// and what it holds. Hidden while every file was read; once it has been
// shown, its room stays reserved when it hides.

#include <QFrame>
#include <QStringList>

#include <functional>

class QLabel;

class TChybejiciData : public QFrame {
  Q_OBJECT
public:
  explicit TChybejiciData(QWidget *parent = nullptr);

  // Runs Cteni; a failed read of a data file is added to the strip instead
  // of leaving. False when it failed.
  bool Nacti(const std::function<void()> &Cteni);
  // Adds the line Oznameni (nothing for an empty one or one shown already).
  void Pridej(const QString &Oznameni);
  // Takes the line Oznameni away, the others staying.
  void Odeber(const QString &Oznameni);
  void Vymaz();
  const QStringList &Oznameni() const { return FOznameni; }

  QLabel *laText;

private:
  void Aktualizuj();

  QStringList FOznameni;
};
