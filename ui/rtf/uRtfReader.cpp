// Reading RTF: the pass over the bytes, groups, headers and footers, and the
// entry points.

#include "ui/rtf/uRtf.h"
#include "ui/rtf/uRtfReaderState.h"

#include <QTextBlock>
#include <QTextDocumentFragment>

#include <string_view>

namespace rtf_reader {

void TReader::Run() {
  while (Pos < Size) {
    if (Stack.size() <= 1 && Data[Pos] != '{') {
      // Outside the document group: only a new group matters.
      ++Pos;
      continue;
    }
    const char c = Data[Pos];
    if (c == '{') {
      ++Pos;
      OpenGroup();
    } else if (c == '}') {
      ++Pos;
      UcSkip = 0;
      Star = false;
      if (Ignored > 0) {
        --Ignored;
      } else {
        CloseGroup();
        if (Stack.size() <= 1)
          break; // the document group ended; what follows is not RTF
      }
    } else if (c == '\\') {
      ++Pos;
      if (Pos >= Size)
        break;
      const char d = Data[Pos];
      if (IsLetter(d)) {
        const qsizetype start = Pos;
        while (Pos < Size && IsLetter(Data[Pos]))
          ++Pos;
        const std::string_view word(Data + start, size_t(std::min<qsizetype>(Pos - start, kMaxWordLength)));
        bool negative = false, hasParam = false;
        if (Pos < Size && Data[Pos] == '-' && Pos + 1 < Size && Data[Pos + 1] >= '0' && Data[Pos + 1] <= '9') {
          negative = true;
          ++Pos;
        }
        qint64 value = 0;
        int digits = 0;
        while (Pos < Size && Data[Pos] >= '0' && Data[Pos] <= '9') {
          // Digits past the tenth are read but change nothing.
          if (digits < kMaxDigits)
            value = value * 10 + (Data[Pos] - '0');
          ++digits;
          hasParam = true;
          ++Pos;
        }
        if (negative)
          value = -value;
        const int param = int(std::clamp<qint64>(value, INT_MIN, INT_MAX));
        if (Pos < Size && Data[Pos] == ' ')
          ++Pos;
        if (word == "bin") {
          qsizetype count = hasParam ? std::max(param, 0) : 0;
          count = std::min(count, Size - Pos);
          if (Ignored == 0 && State().Dest == TDest::Pict && Picture) {
            const qsizetype room = kMaxPictureBytes - Picture->Data.size();
            Picture->Data.append(Data + Pos, std::min(count, std::max<qsizetype>(room, 0)));
          }
          Pos += count;
          continue;
        }
        if (Ignored == 0 && State().Dest != TDest::Skip)
          ControlWord(word, hasParam, param);
        Star = false;
      } else if (d == '\'') {
        ++Pos;
        const int hi = Pos < Size ? HexValue(Data[Pos]) : -1;
        const int lo = Pos + 1 < Size ? HexValue(Data[Pos + 1]) : -1;
        if (hi >= 0 && lo >= 0) {
          Pos += 2;
          if (Ignored == 0 && State().Dest != TDest::Skip)
            HexByte(static_cast<unsigned char>(hi * 16 + lo));
        }
        Star = false;
      } else {
        ++Pos;
        if (Ignored == 0 && State().Dest != TDest::Skip)
          ControlSymbol(d);
      }
    } else {
      const qsizetype start = Pos;
      while (Pos < Size && Data[Pos] != '{' && Data[Pos] != '}' && Data[Pos] != '\\')
        ++Pos;
      if (Ignored == 0 && State().Dest != TDest::Skip)
        Bytes(Data + start, Pos - start);
      Star = false;
    }
  }
  // A truncated document: close what is still open.
  while (Stack.size() > 1)
    CloseGroup();
}

void TReader::OpenGroup() {
  UcSkip = 0;
  Star = false;
  if (Ignored > 0 || State().Dest == TDest::Skip || int(Stack.size()) >= kMaxDepth) {
    ++Ignored;
    return;
  }
  TState copy = State();
  copy.Opened = TOpened::None;
  Stack.push_back(std::move(copy));
  // A style's group without \s defines the normal paragraph style.
  if (State().Dest == TDest::StyleSheet && Stack[Stack.size() - 2].Dest == TDest::StyleSheet) {
    CommitStyle();
    PendingStyle = 0;
  }
}

void TReader::CloseGroup() {
  if (Stack.size() <= 1)
    return;
  if (State().Dest == TDest::FontTable)
    CommitFont();
  if (State().Dest == TDest::StyleSheet)
    CommitStyle();
  const TOpened opened = State().Opened;
  switch (opened) {
  case TOpened::Pict:
    FinishPicture();
    break;
  case TOpened::Field:
    FinishField();
    break;
  case TOpened::Header:
    ClosePart(true);
    break;
  case TOpened::Footer:
    ClosePart(false);
    break;
  case TOpened::Shape:
    if (!Shapes.empty())
      Shapes.pop_back();
    break;
  case TOpened::ShapeText:
    FinishShapeText();
    break;
  case TOpened::DefChp:
  case TOpened::DefPap:
    FinishDefaults(opened == TOpened::DefChp);
    break;
  case TOpened::Footnote:
    CloseFootnote();
    break;
  case TOpened::None:
    break;
  default:
    CloseListGroup(opened);
    break;
  }
  // The document group ends: its last paragraph keeps the formats still in force.
  if (Stack.size() == 2)
    FinishTarget(Targets[0]);
  Stack.pop_back();
}

void TReader::CommitFont() {
  if (PendingFont < 0)
    return;
  PendingFontData.Name = PendingFontData.Name.trimmed();
  if (!PendingFontData.Name.isEmpty() || !Fonts.count(PendingFont))
    Fonts[PendingFont] = PendingFontData;
  PendingFont = -1;
  PendingFontData = TFont();
  CacheValid = false;
}

void TReader::OpenPart(bool header, int priority) {
  if (!Parts || State().Opened != TOpened::None) {
    State().Dest = TDest::Skip;
    return;
  }
  TTarget t;
  t.Owned = std::make_unique<QTextDocument>();
  t.Doc = t.Owned.get();
  t.Cursor = QTextCursor(t.Doc);
  t.Priority = priority;
  Targets.push_back(std::move(t));
  State().Target = int(Targets.size()) - 1;
  State().Opened = header ? TOpened::Header : TOpened::Footer;
  State().Dest = TDest::Body;
}

void TReader::ClosePart(bool header) {
  const size_t index = size_t(State().Target);
  if (index == 0 || index + 1 != Targets.size())
    return;
  TTarget &t = Targets[index];
  FinishTarget(t);
  auto &slot = header ? Parts->Header : Parts->Footer;
  int &best = header ? HeaderPriority : FooterPriority;
  if (!slot || t.Priority >= best) {
    slot = std::move(t.Owned);
    best = t.Priority;
  }
  Targets.pop_back();
}

void TReader::FinishTarget(TTarget &t) {
  TState &s = State();
  const int savedTarget = s.Target;
  const TDest savedDest = s.Dest;
  s.Target = int(&t - Targets.data());
  s.Dest = TDest::Body;
  // A text of one empty paragraph still has that paragraph's formats; they
  // are all there is of it.
  const bool onlyEmpty = t.Fresh && !t.AfterTable && !t.KeepMark && !s.Para.InTable && t.Cells.empty() &&
                         t.OpenCell.empty() && t.Rows.empty();
  if (!t.Current.Runs.empty() || onlyEmpty)
    EndParagraph(false);
  if (!t.Cells.empty() || !t.OpenCell.empty())
    EndRow();
  FlushTable(t);
  // A break after the last table goes on the paragraph Qt keeps after it.
  if (t.PendingPageBreak && t.Fresh && t.AfterTable) {
    TParagraph p;
    p.Block = BlockFormat(s.Para);
    p.Mark = CharFormat(s.Char);
    EmitParagraph(t, std::move(p));
  }
  s.Target = savedTarget;
  s.Dest = savedDest;
}

} // namespace rtf_reader

namespace {

using namespace rtf_reader;

bool LooksLikeRtf(const QByteArray &rtf) {
  qsizetype i = 0;
  while (i < rtf.size() && (rtf[i] == ' ' || rtf[i] == '\r' || rtf[i] == '\n' || rtf[i] == '\t'))
    ++i;
  return rtf.mid(i, 5) == "{\\rtf";
}

bool ReadInto(const QByteArray &rtf, QTextDocument &document, TRtfParts *parts,
              std::vector<std::pair<QString, QImage>> *resources, bool atEnd = false) {
  if (!atEnd)
    document.clear();
  if (parts) {
    parts->Header.reset();
    parts->Footer.reset();
    parts->Page = TRtfPage();
    parts->HasPage = false;
  }
  if (!LooksLikeRtf(rtf))
    return false;
  const bool undo = document.isUndoRedoEnabled();
  document.setUndoRedoEnabled(false);
  {
    TReader reader(rtf, document, parts, atEnd);
    QTextCursor batch(&document);
    // One edit block: the layout hears of the change once.
    batch.beginEditBlock();
    reader.Run();
    batch.endEditBlock();
    if (resources)
      *resources = std::move(reader.Resources);
  }
  document.setUndoRedoEnabled(undo);
  return true;
}

// Whether Rtf holds \ls or \pn, the words of a list: one pass from
// backslash to backslash, which a report of a megabyte feels.
bool HoldsListWords(const QByteArray &Rtf) {
  const std::string_view text(Rtf.constData(), std::size_t(Rtf.size()));
  for (std::size_t i = text.find('\\'); i != text.npos && i + 2 < text.size(); i = text.find('\\', i + 1)) {
    const std::string_view word = text.substr(i + 1, 2);
    if (word == "ls" || word == "pn")
      return true;
  }
  return false;
}

} // namespace

bool ReadRtf(const QByteArray &rtf, QTextDocument &document, TRtfParts *parts) {
  return ReadInto(rtf, document, parts, nullptr);
}

bool AppendRtf(const QByteArray &rtf, QTextDocument &document) {
  // Where Qt's insert of a whole document does more than a read would (into
  // an empty document, into a paragraph with text, a list item first), and
  // where the insert is to be undone, the text goes the long way.
  if (document.isUndoRedoEnabled() || document.isEmpty() || document.lastBlock().length() > 1 ||
      QTextCursor(document.lastBlock()).currentTable() || HoldsListWords(rtf)) {
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    return InsertRtf(rtf, end);
  }
  return ReadInto(rtf, document, nullptr, nullptr, true);
}

bool InsertRtf(const QByteArray &rtf, QTextCursor &cursor) {
  if (!LooksLikeRtf(rtf) || !cursor.document())
    return false;
  QTextDocument scratch;
  std::vector<std::pair<QString, QImage>> resources;
  ReadInto(rtf, scratch, nullptr, &resources);
  QTextDocument *target = cursor.document();
  for (const auto &[name, image] : resources)
    target->addResource(QTextDocument::ImageResource, QUrl(name), image);
  // Inserted at the start of an empty paragraph, the first paragraph of the
  // RTF keeps its own format (alignment, heading style), as a rich edit does.
  const bool intoEmptyBlock = !cursor.hasSelection() && cursor.block().length() == 1;
  QTextBlock first = cursor.block();
  cursor.insertFragment(QTextDocumentFragment(&scratch));
  // A list item brings its list with it; its format names a list of the scratch document.
  if (intoEmptyBlock && first.isValid() && !scratch.firstBlock().textList())
    QTextCursor(first).setBlockFormat(scratch.firstBlock().blockFormat());
  return true;
}
