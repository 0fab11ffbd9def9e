#pragma once
// The find dialog "Hledat": one for the whole program, opened by a
// description frame with the frame to search. It finds the next occurrence
// after the selection (once around from the start) and replaces the found
// text or every occurrence. Its text and options are kept between openings.

#include <QDialog>
#include <QPointer>
#include <QTextDocument>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TPopis;
class TRichEditEx;

class TNajit : public QDialog {
  Q_OBJECT
public:
  explicit TNajit(QWidget *parent = nullptr);

  QLabel *laText;
  QLineEdit *edText;
  QPushButton *btHledat;
  QPushButton *btStorno;
  QCheckBox *WholeWord;
  QCheckBox *MatchCase;
  QLabel *laNahradit;
  QLineEdit *edNahradit;
  QPushButton *btNahradit;
  QPushButton *btNahraditVse;

  // The frame to search; it is cleared when the frame goes.
  QPointer<TPopis> Popis;

  // The options of the check boxes.
  QTextDocument::FindFlags Volby() const;

  void edTextChange();
  // Closes the dialog, then searches the frame.
  void btHledatClick();
  void btStornoClick();
  // Replaces the found text and finds the next; the dialog stays open.
  void btNahraditClick();
  // Closes the dialog, then replaces every occurrence in the frame.
  void btNahraditVseClick();

protected:
  // The next opening starts in the text box.
  void done(int r) override;

private:
  TRichEditEx *Editor() const;
};

// The program's find dialog, made on first use and kept.
TNajit &Najit();
// The frame's search command: the dialog for Popis, modal.
void ZobrazNajit(TPopis *Popis);

// The search of a description frame: the next occurrence of Text after the
// selection (or from the caret), else once from the start up to the
// selection; a hit is selected and the editor takes the focus. No hit: the
// message "Text "…" nenalezen..." and the selection stays. True on a hit.
bool HledejVEditoru(TRichEditEx &Editor, const QString &Text, QTextDocument::FindFlags Volby);
// When the selection is an occurrence of Text it becomes Nahrada (selected);
// then the next occurrence is sought. True when something was replaced.
bool NahradVEditoru(TRichEditEx &Editor, const QString &Text, const QString &Nahrada, QTextDocument::FindFlags Volby);
// Every occurrence of Text becomes Nahrada, as one step of undo; how many.
int NahradVseVEditoru(TRichEditEx &Editor, const QString &Text, const QString &Nahrada, QTextDocument::FindFlags Volby);
