/*
 * Edits a short RTF text in a modal dialog that lives on the stack and owns its controls. The text
 * goes into the editor's document, exec blocks until the window closes, and the document is
 * written back over the caller's string, so a plain text comes back as RTF too.
 */
#include "app/uKomentar.h"

#include "storage/engine/unCodePage.h"
#include "storage/helpers/unRozvrzeni.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/rtf/uRtf.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

void ZobrazKomentar(QString &Text, const QString &Titulek, QWidget *Parent) {
  QDialog okno(Parent);
  okno.setObjectName(QStringLiteral("Komentar"));
  okno.setWindowTitle(Titulek);
  auto *editor = new TRichEditEx(&okno);
  editor->setObjectName(QStringLiteral("edPopis"));
  editor->SetHidePopup(false);
  // A header or footer may hold the page number and the page count.
  QString makra;
  // The list comes as one text with CR LF between the macros, hence the split into separate
  // entries for the editor.
  BuildTextMacroList(TTextMacroOptions{.PageNumbers = true}, makra);
  editor->SetMacros(makra.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
  if (!ReadRtf(ToCp1250(Text), *editor->document()))
    editor->setPlainText(Text);
  auto *tlacitka = new QDialogButtonBox(&okno);
  QPushButton *zavrit = tlacitka->addButton(QStringLiteral("Zavřít"), QDialogButtonBox::AcceptRole);
  QObject::connect(zavrit, &QPushButton::clicked, &okno, &QDialog::accept);
  auto *layout = new QVBoxLayout(&okno);
  layout->addWidget(editor);
  layout->addWidget(tlacitka);
  okno.resize(720, 300);
  okno.exec();
  // Closed any way, the window hands its text back.
  Text = FromCp1250(WriteRtf(*editor->document()));
}
