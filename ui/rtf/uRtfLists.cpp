// The RTF reader's lists: the list table and its overrides, list items (\ls,
// \ilvl) and the older paragraph numbering (\pn), made into QTextLists. The
// marker a word processor writes for readers without lists (\listtext,
// \pntext) is dropped where the item is a list, and kept as text where the
// list it names is not defined.

#include "ui/rtf/uRtfReaderState.h"

namespace rtf_reader {

namespace {

constexpr int kNfcBullet = 23;
constexpr int kNfcNone = 255;
// Paragraph numbering definitions compared with a new one before it is added.
constexpr size_t kPnLookBack = 8;

bool IsPlaceholder(QChar ch) { return ch.unicode() < kMaxListLevels; }

// Symbol's and Wingdings' bullets come as private-use characters, or as
// their code page letters when the font's charset is not known.
QTextListFormat::Style BulletStyle(const QString &text) {
  for (QChar ch : text) {
    switch (ch.unicode()) {
    case u'o':
    case 0x25E6: // white bullet
    case 0x25CB: // white circle
    case 0xF06F:
      return QTextListFormat::ListCircle;
    case 0x25AA: // small black square
    case 0x25A0: // black square
    case 0x25FE:
    case 0x25FC:
    case 0x00A7: // Wingdings' square read as a section sign
    case 0xF0A7:
    case 0xF06E:
      return QTextListFormat::ListSquare;
    default:
      if (!IsPlaceholder(ch) && !ch.isSpace())
        return QTextListFormat::ListDisc;
    }
  }
  return QTextListFormat::ListDisc;
}

QString Printable(QString text) {
  text.removeIf([](QChar ch) { return ch.unicode() < 0x20; });
  return text;
}

// The list format of a level: the style from its number format, and for
// numbers the text around the level's own number ("(1)", "1.").
QTextListFormat LevelFormat(const TListLevel &level, int placeholder, int depth) {
  QTextListFormat f;
  f.setIndent(depth + 1);
  switch (level.Nfc) {
  case 1:
    f.setStyle(QTextListFormat::ListUpperRoman);
    break;
  case 2:
    f.setStyle(QTextListFormat::ListLowerRoman);
    break;
  case 3:
    f.setStyle(QTextListFormat::ListUpperAlpha);
    break;
  case 4:
    f.setStyle(QTextListFormat::ListLowerAlpha);
    break;
  case kNfcBullet:
    f.setStyle(BulletStyle(level.Text));
    return f;
  default:
    f.setStyle(QTextListFormat::ListDecimal);
    break;
  }
  if (level.Start != 1)
    f.setProperty(rpListStart, level.Start);
  const QString &text = level.Text;
  qsizetype at = text.indexOf(QChar(char16_t(placeholder)));
  if (at < 0) {
    // Only other levels' numbers: the last of them stands for this one.
    for (qsizetype i = text.size(); i-- > 0 && at < 0;)
      if (IsPlaceholder(text[i]))
        at = i;
  }
  if (at < 0) {
    f.setNumberSuffix(QStringLiteral("."));
    return f;
  }
  // "1.1." shows only this level's number: the text between two numbers is no prefix.
  qsizetype from = at;
  while (from > 0 && !IsPlaceholder(text[from - 1]))
    --from;
  qsizetype to = at + 1;
  while (to < text.size() && !IsPlaceholder(text[to]))
    ++to;
  f.setNumberPrefix(from == 0 ? Printable(text.left(at)) : QString());
  f.setNumberSuffix(Printable(text.mid(at + 1, to - at - 1)));
  return f;
}

} // namespace

// List words met in the body: the tables' destinations and the words of a list item.
void TReader::ListWord(TKw kw, std::string_view, bool, int param) {
  TState &s = State();
  if (s.Dest != TDest::Body)
    return;
  switch (kw) {
  case kwListTable:
  case kwListOverrideTable:
    s.Dest = TDest::Lists;
    return;
  case kwLs: {
    s.Para.List = -1;
    const auto over = Overrides.find(param);
    if (over == Overrides.end())
      return;
    const auto def = ListById.find(over->second);
    if (def != ListById.end())
      s.Para.List = def->second;
    return;
  }
  case kwIlvl:
    s.Para.Level = std::clamp(param, 0, kMaxListLevels - 1);
    return;
  case kwListText:
    s.Marker = true;
    return;
  case kwPn:
    if (PnOpen || s.Opened != TOpened::None) {
      s.Dest = TDest::Skip;
      return;
    }
    PnOpen = true;
    PendingPn = TPnDef();
    s.Dest = TDest::Lists;
    s.Opened = TOpened::Pn;
    return;
  default:
    return;
  }
}

// Words inside the list table, the override table, a paragraph numbering
// group and their texts.
void TReader::ListTableWord(TKw kw, std::string_view word, bool hasParam, int param) {
  TState &s = State();
  TListLevel &level = PendingList.Levels[size_t(std::min(PendingList.LevelCount, kMaxListLevels - 1))];
  const auto openText = [&](int into) {
    if (s.Opened != TOpened::None || s.Dest == TDest::ListText)
      return;
    s.Dest = TDest::ListText;
    s.Opened = TOpened::ListText;
    ListTextInto = into;
    ListTextBuffer.clear();
  };
  switch (kw) {
  case kwU:
  case kwUc:
    CharacterWord(kw, word, hasParam, param);
    return;
  case kwList:
    if (ListOpen || OverrideOpen || PnOpen || s.Opened != TOpened::None)
      return;
    ListOpen = true;
    PendingList = TListDef();
    s.Opened = TOpened::List;
    return;
  case kwListLevel:
    if (!ListOpen || LevelOpen || s.Opened != TOpened::None || PendingList.LevelCount >= kMaxListLevels)
      return;
    LevelOpen = true;
    level = TListLevel();
    s.Opened = TOpened::ListLevel;
    return;
  case kwListOverride:
    if (ListOpen || OverrideOpen || PnOpen || s.Opened != TOpened::None)
      return;
    OverrideOpen = true;
    OverrideId = 0;
    OverrideLs = -1;
    s.Opened = TOpened::ListOverride;
    return;
  case kwListId:
    if (OverrideOpen)
      OverrideId = param;
    else if (ListOpen)
      PendingList.Id = param;
    return;
  case kwLs:
    if (OverrideOpen)
      OverrideLs = param;
    return;
  case kwListName:
  case kwLevelNumbers:
    s.Dest = TDest::Skip;
    return;
  case kwLevelNfc:
    if (LevelOpen)
      level.Nfc = param;
    return;
  case kwLevelStartAt:
    if (LevelOpen)
      level.Start = std::clamp(param, 0, 32767);
    return;
  case kwLi:
  case kwFi:
    if (LevelOpen) {
      (kw == kwLi ? level.Li : level.Fi) = std::clamp(param, -31680, 31680);
      level.HasIndent = true;
    }
    return;
  case kwLevelText:
    if (LevelOpen)
      openText(0);
    return;
  default:
    break;
  }
  if (!PnOpen) {
    if (s.Dest == TDest::ListText && kw >= kwTab && kw <= kwRDblQuote)
      ParagraphWord(kw, word, hasParam, param);
    return;
  }
  TListLevel &pn = PendingPn.Level;
  switch (kw) {
  case kwPnLvlBlt:
    pn.Nfc = kNfcBullet;
    PendingPn.Depth = 0;
    return;
  case kwPnLvlBody:
    PendingPn.Depth = 0;
    return;
  case kwPnLvl:
    PendingPn.Depth = std::clamp(param - 1, 0, kMaxListLevels - 1);
    return;
  case kwPnLvlCont:
    PendingPn.Depth = -1;
    return;
  case kwPnDec:
  case kwPnUcRm:
  case kwPnLcRm:
  case kwPnUcLtr:
  case kwPnLcLtr:
    if (pn.Nfc != kNfcBullet)
      pn.Nfc = kw == kwPnDec ? 0 : kw == kwPnUcRm ? 1 : kw == kwPnLcRm ? 2 : kw == kwPnUcLtr ? 3 : 4;
    return;
  case kwPnStart:
    pn.Start = std::clamp(param, 0, 32767);
    return;
  case kwPnIndent:
    pn.Li = std::clamp(param, 0, 31680);
    pn.Fi = -pn.Li;
    pn.HasIndent = true;
    return;
  case kwPnTxtA:
  case kwPnTxtB:
    openText(kw == kwPnTxtB ? 1 : 2);
    return;
  default:
    if (s.Dest == TDest::ListText && kw >= kwTab && kw <= kwRDblQuote)
      ParagraphWord(kw, word, hasParam, param);
    return;
  }
}

void TReader::CloseListGroup(TOpened opened) {
  switch (opened) {
  case TOpened::List:
    if (ListOpen && PendingList.LevelCount > 0 && int(ListDefs.size()) < kMaxLists && !ListById.count(PendingList.Id)) {
      ListById[PendingList.Id] = int(ListDefs.size());
      ListDefs.push_back(std::move(PendingList));
    }
    PendingList = TListDef();
    ListOpen = LevelOpen = false;
    return;
  case TOpened::ListLevel:
    if (LevelOpen)
      ++PendingList.LevelCount;
    LevelOpen = false;
    return;
  case TOpened::ListOverride:
    if (OverrideOpen && OverrideLs >= 0 && (int(Overrides.size()) < kMaxLists || Overrides.count(OverrideLs)))
      Overrides[OverrideLs] = OverrideId;
    OverrideOpen = false;
    return;
  case TOpened::ListText: {
    QString text = std::move(ListTextBuffer);
    ListTextBuffer.clear();
    if (ListTextInto == 0) {
      // A level's text starts with its length.
      if (LevelOpen && PendingList.LevelCount < kMaxListLevels)
        PendingList.Levels[size_t(PendingList.LevelCount)].Text =
            text.isEmpty() ? QString() : text.mid(1, text[0].unicode());
    } else if (PnOpen) {
      (ListTextInto == 1 ? PendingPn.Before : PendingPn.After) = text;
    }
    return;
  }
  case TOpened::Pn: {
    PnOpen = false;
    if (Stack.size() < 2 || PendingPn.Depth < 0)
      return;
    TPnDef &pn = PendingPn;
    // The text around the number is a level's text with the number as its placeholder.
    pn.Level.Text = pn.Level.Nfc == kNfcBullet ? pn.Before : pn.Before + QChar(char16_t(0)) + pn.After;
    int index = -1;
    for (size_t i = PnDefs.size(); i-- > 0 && PnDefs.size() - i <= kPnLookBack;)
      if (PnDefs[i] == pn) {
        index = int(i);
        break;
      }
    if (index < 0 && int(PnDefs.size()) < kMaxLists) {
      index = int(PnDefs.size());
      PnDefs.push_back(pn);
    }
    Stack[Stack.size() - 2].Para.Pn = index;
    return;
  }
  default:
    return;
  }
}

// At a paragraph's end: a list item drops its marker and takes its list's
// position; any other paragraph keeps the marker as its first text.
void TReader::ListItem(TTarget &t, TParagraph &p, const TPara &para) {
  const TListLevel *level = nullptr;
  int kind = 0, list = -1;
  if (para.List >= 0 && size_t(para.List) < ListDefs.size()) {
    const TListDef &def = ListDefs[size_t(para.List)];
    level = &def.Levels[size_t(std::min(para.Level, def.LevelCount - 1))];
    kind = 1;
    list = para.List;
  } else if (para.Pn >= 0 && size_t(para.Pn) < PnDefs.size()) {
    level = &PnDefs[size_t(para.Pn)].Level;
    kind = 2;
    list = para.Pn;
  }
  if (!level) {
    if (!p.Marker.empty())
      p.Runs.insert(p.Runs.begin(), std::make_move_iterator(p.Marker.begin()), std::make_move_iterator(p.Marker.end()));
    p.Marker.clear();
    return;
  }
  p.Marker.clear();
  if (level->Nfc == kNfcNone)
    return;
  p.ListKind = kind;
  p.List = list;
  p.Level = kind == 1 ? para.Level : PnDefs[size_t(list)].Depth;
  // The text starts at the paragraph's indent, else its level's; the list
  // indents by whole steps and the block's margin makes up the rest. The
  // marker hangs left of the text as Qt draws it, so the first line is not
  // pulled out.
  int li = para.Li, fi = para.Fi;
  if (li == 0 && fi == 0 && level->HasIndent) {
    li = level->Li;
    fi = level->Fi;
  }
  p.Block.setLeftMargin(TwipsToTextUnits(li) - (p.Level + 1) * t.Doc->indentWidth());
  p.Block.setTextIndent(TwipsToTextUnits(std::max(fi, 0)));
}

// After the paragraph's block is made: it joins the list of its definition
// and level (numbering goes on through the document, deeper levels start
// again under a new item), or the run of paragraph numbering it continues.
void TReader::JoinList(QTextCursor &c, const TParagraph &p) {
  TTarget *t = nullptr;
  for (TTarget &each : Targets)
    if (each.Doc == c.document())
      t = &each;
  if (!t)
    return;
  if (p.ListKind != 2 && t->PnActive) {
    t->PnLists.fill(nullptr);
    t->PnActive = false;
  }
  if (p.ListKind == 0)
    return;
  const int depth = std::clamp(p.Level, 0, kMaxListLevels - 1);
  QPointer<QTextList> *slot = nullptr;
  QTextListFormat format;
  if (p.ListKind == 2) {
    for (int d = depth + 1; d < kMaxListLevels; ++d)
      t->PnLists[size_t(d)] = nullptr;
    slot = &t->PnLists[size_t(depth)];
    if (*slot && t->PnOf[size_t(depth)] != p.List)
      *slot = nullptr;
    t->PnOf[size_t(depth)] = p.List;
    t->PnActive = true;
    if (!*slot)
      format = LevelFormat(PnDefs[size_t(p.List)].Level, 0, depth);
  } else {
    const int base = p.List * kMaxListLevels;
    for (int d = depth + 1; d < kMaxListLevels; ++d)
      t->Lists.erase(base + d);
    slot = &t->Lists[base + depth];
    if (!*slot) {
      const TListDef &def = ListDefs[size_t(p.List)];
      const int used = std::min(depth, def.LevelCount - 1);
      format = LevelFormat(def.Levels[size_t(used)], used, depth);
    }
  }
  if (*slot && (*slot)->count() >= kMaxListItems) {
    format = (*slot)->format();
    const int start = format.hasProperty(rpListStart) ? format.intProperty(rpListStart) : 1;
    format.setProperty(rpListStart, start + (*slot)->count());
    *slot = nullptr;
  }
  if (*slot)
    (*slot)->add(c.block());
  else
    *slot = c.createList(format);
}

} // namespace rtf_reader
