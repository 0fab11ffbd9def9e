/*
 * Searches and replaces text in a TRichEditEx, both through free functions and through a dialog
 * that calls them. One dialog object is shared: ZobrazNajit sets its target Popis and runs it
 * modally, and the click handlers pass the field texts and the flags from Volby to HledejVEditoru,
 * NahradVEditoru or NahradVseVEditoru. The editor's current selection is the state between steps:
 * a search selects its hit, and a single replacement acts on that selection if it still matches.
 */
#include "ui/controls/fmNajit.h"

#include "storage/helpers/unSystem.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uRichEditEx.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

void NenalezenoZprava(const QString &Text) {
  ShowMessageDlg(QStringLiteral("\rText \"%1\" nenalezen...").arg(Text), mtInformation, MsgButtons({mbOK}));
}

// Whether the selection of Cursor is itself an occurrence of Text.
bool JeVyskyt(const QTextCursor &Cursor, const QString &Text, QTextDocument::FindFlags Volby) {
  if (!Cursor.hasSelection() || Text.isEmpty())
    return false;
  const QTextCursor hit = Cursor.document()->find(Text, Cursor.selectionStart(), Volby);
  return !hit.isNull() && hit.selectionStart() == Cursor.selectionStart() &&
         hit.selectionEnd() == Cursor.selectionEnd();
}

} // namespace

bool HledejVEditoru(TRichEditEx &Editor, const QString &Text, QTextDocument::FindFlags Volby) {
  if (Text.isEmpty())
    return false;
  const QTextCursor selection = Editor.textCursor();
  const int selStart = selection.selectionStart();
  // Starting behind the selection keeps a repeated search from finding the current hit again.
  const int start = selection.hasSelection() ? selection.selectionEnd() : selection.position();
  QTextDocument *document = Editor.document();
  QTextCursor hit = document->find(Text, start, Volby);
  if (hit.isNull()) {
    hit = document->find(Text, 0, Volby);
    // The second pass takes only a hit that ends at or before the old selection, so the search
    // goes around once. In "aba aba" with 4 to 7 selected, the hit 0 to 3 is taken; with a single
    // "aba" that is already selected, the same text would come up again and is dropped.
    if (!hit.isNull() && hit.selectionEnd() > selStart)
      hit = QTextCursor();
  }
  if (hit.isNull()) {
    NenalezenoZprava(Text);
    return false;
  }
  Editor.setFocus(Qt::OtherFocusReason);
  Editor.setTextCursor(hit);
  Editor.ensureCursorVisible();
  return true;
}

// Replaces only when the selection is an occurrence, then searches on in either case. The first
// call may therefore just select a hit, which the next call replaces. The result tells whether
// something was replaced, not whether a further hit exists.
bool NahradVEditoru(TRichEditEx &Editor, const QString &Text, const QString &Nahrada, QTextDocument::FindFlags Volby) {
  QTextCursor cursor = Editor.textCursor();
  const bool replaced = JeVyskyt(cursor, Text, Volby);
  if (replaced) {
    const int at = cursor.selectionStart();
    cursor.insertText(Nahrada);
    // The replacement stays selected, so the next search neither starts
    // inside it nor finds it again on the way around.
    cursor.setPosition(at);
    cursor.setPosition(at + int(Nahrada.size()), QTextCursor::KeepAnchor);
    Editor.setTextCursor(cursor);
  }
  HledejVEditoru(Editor, Text, Volby);
  return replaced;
}

int NahradVseVEditoru(TRichEditEx &Editor, const QString &Text, const QString &Nahrada,
                      QTextDocument::FindFlags Volby) {
  if (Text.isEmpty())
    return 0;
  QTextDocument *document = Editor.document();
  // The edit block joins all replacements into a single undo step. It must be closed on the way
  // out, so the empty text is turned away before it opens.
  QTextCursor block(document);
  block.beginEditBlock();
  int count = 0;
  // The search goes on from behind the inserted text, so replacing "a" with "aa" ends: "aaa"
  // becomes "aaaaaa" with a count of 3. Text that a replacement newly forms across that point is
  // not found: removing "ab" from "aabb" leaves "ab" and counts 1.
  for (QTextCursor hit = document->find(Text, 0, Volby); !hit.isNull();
       hit = document->find(Text, hit.position(), Volby)) {
    hit.insertText(Nahrada);
    ++count;
  }
  block.endEditBlock();
  return count;
}

// ---------------------------------------------------------------- dialog

TNajit::TNajit(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      laText(new QLabel(QStringLiteral("Hledat"), this)), edText(new QLineEdit(this)),
      btHledat(new QPushButton(QStringLiteral("Hledat další"), this)),
      btStorno(new QPushButton(QStringLiteral("Storno"), this)),
      WholeWord(new QCheckBox(QStringLiteral("Pouze celá slova"), this)),
      MatchCase(new QCheckBox(QStringLiteral("Rozlišovat malá a velká"), this)),
      laNahradit(new QLabel(QStringLiteral("Nahradit"), this)), edNahradit(new QLineEdit(this)),
      btNahradit(new QPushButton(QStringLiteral("Nahradit"), this)),
      btNahraditVse(new QPushButton(QStringLiteral("Nahradit vše"), this)) {
  setObjectName(QStringLiteral("Najit"));
  setWindowTitle(QStringLiteral("Hledat"));
  QFont tahoma(QStringLiteral("Tahoma"));
  tahoma.setPointSize(8);
  setFont(tahoma);
  laText->setBuddy(edText);
  laNahradit->setBuddy(edNahradit);
  btHledat->setDefault(true);
  // The search field starts empty, and textChanged reports only later changes, so the initial
  // state is set by hand.
  btHledat->setEnabled(false);
  btNahradit->setEnabled(false);
  btNahraditVse->setEnabled(false);
  btHledat->setAutoDefault(true);
  // A focused auto-default button would take over the Enter key; with this off for the others,
  // Enter stays with the search.
  btNahradit->setAutoDefault(false);
  btNahraditVse->setAutoDefault(false);
  btStorno->setAutoDefault(false);

  auto *grid = new QGridLayout(this);
  grid->addWidget(laText, 0, 0);
  grid->addWidget(edText, 0, 1);
  grid->addWidget(btHledat, 0, 2);
  grid->addWidget(laNahradit, 1, 0);
  grid->addWidget(edNahradit, 1, 1);
  grid->addWidget(btNahradit, 1, 2);
  auto *volby = new QVBoxLayout;
  volby->addWidget(WholeWord);
  volby->addWidget(MatchCase);
  grid->addLayout(volby, 2, 1, 2, 1);
  grid->addWidget(btNahraditVse, 2, 2);
  grid->addWidget(btStorno, 3, 2);
  grid->setColumnStretch(1, 1);
  setMinimumWidth(397);
  // The height can be fixed only now, as the size hint depends on the font and the filled layout.
  // The width stays adjustable.
  setFixedHeight(sizeHint().height());

  connect(edText, &QLineEdit::textChanged, this, &TNajit::edTextChange);
  connect(btHledat, &QPushButton::clicked, this, &TNajit::btHledatClick);
  connect(btStorno, &QPushButton::clicked, this, &TNajit::btStornoClick);
  connect(btNahradit, &QPushButton::clicked, this, &TNajit::btNahraditClick);
  connect(btNahraditVse, &QPushButton::clicked, this, &TNajit::btNahraditVseClick);
}

QTextDocument::FindFlags TNajit::Volby() const {
  QTextDocument::FindFlags volby;
  if (WholeWord->isChecked())
    volby |= QTextDocument::FindWholeWords;
  if (MatchCase->isChecked())
    volby |= QTextDocument::FindCaseSensitively;
  return volby;
}

// Null as long as no Popis is set; the handlers that need the editor test for it.
TRichEditEx *TNajit::Editor() const { return Popis ? Popis->edPopis : nullptr; }

void TNajit::edTextChange() {
  const bool text = !edText->text().isEmpty();
  btHledat->setEnabled(text);
  btNahradit->setEnabled(text);
  btNahraditVse->setEnabled(text);
}

void TNajit::btHledatClick() {
  // Closing only hides the dialog, so its fields can still be read below, and the focus and any
  // message come after it is gone.
  close();
  if (TRichEditEx *editor = Editor())
    HledejVEditoru(*editor, edText->text(), Volby());
}

void TNajit::btStornoClick() { close(); }

// The dialog stays open here, so repeated clicks step through the text, replacing one hit and
// selecting the next.
void TNajit::btNahraditClick() {
  if (TRichEditEx *editor = Editor())
    NahradVEditoru(*editor, edText->text(), edNahradit->text(), Volby());
}

void TNajit::btNahraditVseClick() {
  close();
  TRichEditEx *editor = Editor();
  if (!editor)
    return;
  const int count = NahradVseVEditoru(*editor, edText->text(), edNahradit->text(), Volby());
  if (count == 0)
    NenalezenoZprava(edText->text());
  else
    ShowMessageDlg(QStringLiteral("\rPočet nahrazených výskytů: %1").arg(count), mtInformation, MsgButtons({mbOK}));
}

// close() ends up here too. Moving the focus back to the search field makes the reused dialog open
// there next time, not on the button last clicked.
void TNajit::done(int r) {
  if (edText->isEnabled())
    edText->setFocus(Qt::OtherFocusReason);
  QDialog::done(r);
}

TNajit &Najit() {
  // The QPointer turns null when the dialog is destroyed, so a later call creates a new one.
  // Without a parent to delete it, the dialog is tied to the end of the application.
  static QPointer<TNajit> dialog;
  if (!dialog) {
    dialog = new TNajit;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, dialog, &QObject::deleteLater);
  }
  return *dialog;
}

void ZobrazNajit(TPopis *Popis) {
  TNajit &dialog = Najit();
  dialog.Popis = Popis;
  dialog.exec();
}
