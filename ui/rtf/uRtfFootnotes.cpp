// Footnotes. The reader reads a note into a document of its own and keeps it,
// written as RTF, on the format of its mark: a custom property travels with
// the mark through clone(), fragments and the writer, and RTF keeps every
// format our reader and writer know. Endnotes are kept the same way, flagged,
// and shown like footnotes.

#include "ui/rtf/uRtfReaderState.h"

#include <QTextBlock>
#include <QTextFragment>

namespace rtf_reader {

namespace {

bool IsBlank(const QString &text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// The note's own copy of its mark, and the blank after it, are not its text.
void TrimLeadingMark(QTextDocument &note, const QString &ownMark) {
  const QString text = note.firstBlock().text();
  qsizetype n = 0;
  while (n < text.size() && text[n].isSpace())
    ++n;
  if (!ownMark.isEmpty() && text.mid(n).startsWith(ownMark)) {
    n += ownMark.size();
    while (n < text.size() && text[n].isSpace())
      ++n;
  }
  if (n == 0)
    return;
  QTextCursor cursor(note.firstBlock());
  cursor.setPosition(note.firstBlock().position() + int(n), QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
}

} // namespace

void TReader::FootnoteWord(TKw kw, std::string_view, bool, int) {
  TState &s = State();
  switch (kw) {
  case kwChFtn: {
    // In the note the mark is repeated: the note is shown with its own number.
    if (s.Dest != TDest::Body || s.Target != 0 || NoteTarget >= 0 || s.Char.Hidden || Footnotes >= kMaxFootnotes)
      return;
    TRun run;
    run.Text = QString::number(AutoNotes + 1);
    run.Char = s.Char;
    run.Format = CharFormat(s.Char);
    run.Mark = true;
    Target().Current.Runs.push_back(std::move(run));
    return;
  }
  case kwFootnote: {
    // Notes belong to the body (its table cells too); a note in a note, in a
    // header or past the limit is skipped with its text.
    if (s.Dest != TDest::Body || s.Opened != TOpened::None || s.Target != 0 || NoteTarget >= 0 ||
        Footnotes >= kMaxFootnotes) {
      s.Dest = TDest::Skip;
      return;
    }
    TTarget t;
    t.Owned = std::make_unique<QTextDocument>();
    t.Owned->setUndoRedoEnabled(false);
    t.Doc = t.Owned.get();
    t.Cursor = QTextCursor(t.Doc);
    Targets.push_back(std::move(t));
    NoteTarget = int(Targets.size()) - 1;
    NoteEndnote = false;
    s.Target = NoteTarget;
    s.Opened = TOpened::Footnote;
    return;
  }
  case kwFtnAlt:
    if (s.Opened == TOpened::Footnote)
      NoteEndnote = true;
    return;
  default:
    return;
  }
}

void TReader::CloseFootnote() {
  const int index = State().Target;
  if (NoteTarget < 0 || index != NoteTarget || size_t(index) + 1 != Targets.size()) {
    NoteTarget = -1;
    return;
  }
  NoteTarget = -1;
  TTarget &t = Targets[size_t(index)];
  FinishTarget(t);
  ++Footnotes;

  // The mark: the automatic number just before the note (blanks between
  // allowed), else a short raised run of the note's own, else a new number.
  std::vector<TRun> &runs = Targets[0].Current.Runs;
  TRun *mark = nullptr;
  bool own = false;
  for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
    if (it->Mark) {
      if (!it->Format.hasProperty(rpFootnote))
        mark = &*it;
      break;
    }
    if (it->Image || !IsBlank(it->Text))
      break;
  }
  if (!mark && !runs.empty()) {
    TRun &last = runs.back();
    const QString text = last.Text.trimmed();
    if (!last.Image && !last.Mark && (last.Char.VAlign == 2 || last.Char.Raise > 0) && !text.isEmpty() &&
        text.size() <= 8 && last.Text.size() <= 8) {
      mark = &last;
      mark->Mark = true;
      own = true;
    }
  }
  if (!mark) {
    TRun run;
    run.Text = QString::number(AutoNotes + 1);
    run.Char = Stack.size() >= 2 ? Stack[Stack.size() - 2].Char : TChar();
    run.Char.VAlign = 2;
    run.Char.Hidden = false;
    run.Format = CharFormat(run.Char);
    run.Mark = true;
    runs.push_back(std::move(run));
    mark = &runs.back();
  }
  if (!own)
    ++AutoNotes;

  TrimLeadingMark(*t.Doc, own ? mark->Text.trimmed() : QString());
  QByteArray rtf = WriteRtf(*t.Doc);
  if (rtf.size() > kMaxFootnoteRtf) {
    // A note too big to keep whole keeps the beginning of its text.
    QTextDocument plain;
    plain.setPlainText(t.Doc->toPlainText().left(kMaxFootnoteRtf / 16));
    rtf = WriteRtf(plain);
  }
  mark->Format.setProperty(rpFootnote, QString::fromLatin1(rtf));
  if (own)
    mark->Format.setProperty(rpFootnoteOwnMark, true);
  if (NoteEndnote)
    mark->Format.setProperty(rpFootnoteEndnote, true);
  Targets.pop_back();
}

} // namespace rtf_reader

std::vector<TFootnoteMark> FootnoteMarks(const QTextDocument &document) {
  std::vector<TFootnoteMark> marks;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid())
        continue;
      const QTextCharFormat f = fragment.charFormat();
      if (f.hasProperty(rpFootnote))
        marks.push_back({fragment.position(), fragment.length(), fragment.text(),
                         f.stringProperty(rpFootnote).toLatin1(), f.boolProperty(rpFootnoteOwnMark)});
    }
  return marks;
}

bool RenumberFootnotes(QTextDocument &document, bool joinPreviousEdit) {
  const std::vector<TFootnoteMark> marks = FootnoteMarks(document);
  QTextCursor batch(&document);
  int number = int(std::count_if(marks.begin(), marks.end(), [](const TFootnoteMark &m) { return !m.OwnMark; }));
  bool changed = false;
  // From the end, so that the positions before stay valid.
  for (auto it = marks.rbegin(); it != marks.rend(); ++it) {
    if (it->OwnMark)
      continue;
    const QString text = QString::number(number--);
    if (it->Mark == text)
      continue;
    if (!changed) {
      if (joinPreviousEdit)
        batch.joinPreviousEditBlock();
      else
        batch.beginEditBlock();
      changed = true;
    }
    QTextCursor cursor(&document);
    cursor.setPosition(it->Position);
    cursor.setPosition(it->Position + it->Length, QTextCursor::KeepAnchor);
    cursor.insertText(text, cursor.charFormat());
  }
  if (changed)
    batch.endEditBlock();
  return changed;
}

QTextCharFormat FootnoteMarkFormat(const QTextDocument &note) {
  const QTextBlock first = note.firstBlock();
  QTextCharFormat f = first.charFormat();
  if (auto it = first.begin(); !it.atEnd() && it.fragment().isValid())
    f = it.fragment().charFormat();
  f.clearProperty(rpField);
  f.setAnchor(false);
  f.clearProperty(QTextFormat::AnchorHref);
  f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  return f;
}

std::unique_ptr<QTextDocument> FootnoteDocument(const TFootnoteMark &mark) {
  auto note = std::make_unique<QTextDocument>();
  note->setUndoRedoEnabled(false);
  ReadRtf(mark.Text, *note);
  QTextCharFormat f = FootnoteMarkFormat(*note);
  QTextCursor cursor(note.get());
  cursor.insertText(mark.Mark, f);
  f.setVerticalAlignment(QTextCharFormat::AlignNormal);
  cursor.insertText(QStringLiteral(" "), f);
  return note;
}
