// Feeds one input to the RTF reader, with and without the parts beside the
// body, and inserts it at a cursor. Any sanitizer report, crash, hang or
// running out of memory is a finding; malformed RTF itself is not.

#include "ui/rtf/uRtf.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The preset builds with recoverable UBSan; a report must stop the run.
extern "C" const char *__ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  // Images need a QGuiApplication; the offscreen platform needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // Inputs that do not start as RTF are refused at once; start them so.
  QByteArray rtf = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
  if (!rtf.startsWith("{\\rtf"))
    rtf.prepend("{\\rtf1 ");
  QTextDocument document;
  TRtfParts parts;
  ReadRtf(rtf, document, &parts);
  // Walking the result makes Qt check the structure the reader built.
  (void)document.toPlainText();
  if (parts.Header)
    (void)parts.Header->toPlainText();
  // Notes are read again to be shown, numbered, and written inside the body.
  const std::vector<TFootnoteMark> marks = FootnoteMarks(document);
  for (const TFootnoteMark &mark : marks)
    (void)FootnoteDocument(mark)->toPlainText();
  if (!marks.empty()) {
    RenumberFootnotes(document);
    (void)WriteRtf(document);
  }
  QTextDocument target;
  target.setPlainText(QStringLiteral("ab"));
  QTextCursor cursor(&target);
  cursor.setPosition(1);
  InsertRtf(rtf, cursor);
  (void)target.toPlainText();
  return 0;
}
