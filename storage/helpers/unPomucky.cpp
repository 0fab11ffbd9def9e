/*
 * Answers small questions about texts, sections, page widths and tool bars from its arguments and
 * from shared globals such as Sections, the page margins, UserMacroTitles and HiddenRichEdit. The
 * text helpers carry other functions: the colour lookup walks the colour table field by field with
 * GetDelimitedField, and the test for an empty RTF trims the plain text of the hidden control. No
 * result is cached, so an answer holds only until those globals change.
 */
#include "storage/helpers/unPomucky.h"

#include "storage/helpers/uMat.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"

#include <algorithm>

IHiddenRichEdit *HiddenRichEdit = nullptr;

namespace {

constexpr int kA4WidthTwips = 11905;
// Room for the editor's frame and scroll bar beyond the text area.
constexpr int kEditorReservePixels = 50;

} // namespace

// Compares the text RtfColorTableEntry makes, so an entry spelled differently in the table is not
// found. Positions from FindRtfControlWord count from 1, hence start - 1.
int FindRtfColorIndex(const QByteArray &RtfText, TColor Colour) {
  const int start = FindRtfControlWord(QByteArray(rtfColorTbl), RtfText, 1, -1);
  if (start == 0)
    return 0;
  const qsizetype close = RtfText.indexOf('}', start - 1);
  if (close < 0)
    return 0;
  const QString table = QString::fromLatin1(RtfText.mid(start - 1, close - (start - 1)));
  const QString entry = QString::fromLatin1(RtfColorTableEntry(Colour));
  // An empty field ends the loop, as it comes after the last entry. In "\colortbl ;X;Y;" colour Y
  // is field 3 and gives 2.
  for (int k = 1;; ++k) {
    const QString field = GetDelimitedField(table, k, QLatin1Char(';'));
    if (field.isEmpty())
      return 0;
    // Field 1 is the control word, standing for the automatic colour 0.
    if (field == entry)
      return k - 1;
  }
}

void CheckFontPageWidth(const QString &FontName, double PageWidth, double MarginA, double MarginB) {
  // A 21 cm page with margins of 2.5 cm leaves 16.0 cm: Times New Roman warns, another font does
  // not.
  const double needed = FontName.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0 ? 16.5 : 16.0;
  // Tolerant, so that a width that merely prints as the limit does not warn.
  if (!FloatLess(PageWidth - MarginA - MarginB, needed))
    return;
  ShowMessageDlg(QStringLiteral("\rPro písmo \"") + FontName +
                     QStringLiteral("\" je doporučeno upravit rozměry stránky tak, aby šířka oblasti mezi jejími "
                                    "okraji byla alespoň ") +
                     FormatNumber(2, true, 0, needed) + QStringLiteral(" cm !"),
                 mtWarning, MsgButtons({mbOK}));
}

int TextAreaWidthPixels() {
  // Margins of 2.5 cm (1417 twips each) leave 9071 twips, 604 pixels at 96 per inch, and 654 with
  // the reserve.
  return TwipsToScreenPixels(kA4WidthTwips - CmToTwips(RightMarginCm) - CmToTwips(LeftMarginCm)) + kEditorReservePixels;
}

void BuildTextMacroList(TTextMacroOptions Options, QString &Text) {
  static const QString crlf = QStringLiteral("\r\n");
  Text.clear();
  if (Options.PageNumbers)
    Text = QStringLiteral("Číslo strany <%strana%>\r\nPočet stran <%pocetstran%>\r\n-\r\n");
  QStringList lines{QStringLiteral("Uživatelská makra")};
  for (int n = 1; n <= kUserMacroCount; ++n)
    lines << QStringLiteral(" <%makro%1%>").arg(n);
  lines << QStringLiteral("-") << QStringLiteral("Úvodní fotografie <%uvodnifotografie%>")
        << QStringLiteral("Okres <%okres%>") << QStringLiteral("Obec <%obec%>")
        << QStringLiteral("Katastrální území <%ku%>") << QStringLiteral("Zařazení obce pro koef. Kp <%zarazenikp%>")
        << QStringLiteral("-") << QStringLiteral("Číslo posudku <%cisloposudku%>")
        << QStringLiteral("Číslo dokladu <%cislodokladu%>") << QStringLiteral("Oceněno ke dni <%ocenenokedni%>")
        << QStringLiteral("Zhotovitel <%zhotovitel%>") << QStringLiteral("Datum prohlídky <%datumprohlidky%>")
        << QStringLiteral("Za přítomnosti <%zapritomnosti%>") << QStringLiteral("Objednatel <%objednatel%>")
        << QStringLiteral("Účel posudku <%ucelposudku%>") << QStringLiteral("Znalecký úkol <%znaleckyukol%>")
        << QStringLiteral("Vlastník nemovitosti <%vlastnik%>") << QStringLiteral("Adresa nemovitosti <%nemovitost%>")
        << QStringLiteral("List vlastnictví <%listvlastnictvi%>") << QStringLiteral("-")
        << QStringLiteral("Datum vyhotovení posudku <%datumvyhotoveni%>") << QStringLiteral("Aktuální datum <%datum%>")
        << QStringLiteral("Použitá vyhláška <%vyhlaska%>") << QStringLiteral("-")
        << QStringLiteral("Seznam oceněných položek <%seznampolozek%>") << QStringLiteral("-")
        << QStringLiteral("Verze programu <%valmira%>");
  Text += lines.join(crlf);

  auto replaceFirst = [&Text](const QString &what, const QString &with) {
    const qsizetype at = Text.indexOf(what);
    if (at >= 0)
      Text.replace(at, what.size(), with);
  };
  // The searched text includes the line break, so this must run on the joined text.
  if (Options.Findings)
    replaceFirst(QStringLiteral("<%listvlastnictvi%>\r\n"),
                 QStringLiteral("<%listvlastnictvi%>\r\nNález <%nalez%>\r\nAnalýza trhu <%analyzatrhu%>\r\n"));
  // The marker of macro n becomes its title, the marker in brackets and the marker again. Only one
  // occurrence may be replaced, since the new text contains the marker itself. The closing percent
  // sign keeps macro 1 from matching inside macro 10.
  for (int n = 1; n <= kUserMacroCount; ++n) {
    const QString p = QStringLiteral("<%makroXX%>").replace(QLatin1String("XX"), QString::number(n));
    replaceFirst(p, UserMacroTitles[n - 1] + QStringLiteral(" (") + p + QStringLiteral(") ") + p);
  }
}

// Gaps are not filled: the names B, A, D raise c to C, leave it, then raise it to E. Unnamed
// sections are skipped; without named ones the result is A. Counting stops at Z, so names up to Z
// give Z again.
int NextSectionLetter() {
  int c = 'A';
  for (const TOddilPosudku &section : Sections) {
    if (section.NazevOddilu.isEmpty())
      continue;
    const int first = section.NazevOddilu.at(0).unicode();
    if (first >= c) {
      c = first;
      if (c < 'Z')
        ++c;
    }
  }
  return c;
}

int SectionCount() { return int(Sections.size()); }

void SectionNameById(int SectionId, QString &Name) {
  const int i = SectionIndexById(SectionId);
  Name = i < 0 ? QStringLiteral("???") : Sections.at(i).NazevOddilu;
}

int SectionIndexById(int SectionId) {
  for (int i = 0; i < int(Sections.size()); ++i)
    if (Sections.at(i).IDOddilu == SectionId)
      return i;
  return -1;
}

TToolbarState ToolbarStateFor(TToolFunctions Functions, bool AlwaysShowFile) {
  TToolbarState state;
  bool groupShown = false;
  int lastVisibleSeparator = -1;
  int b = 0;
  for (int g = 0; g < kToolGroupCount; ++g) {
    // b is not reset per group but walks kToolButtons once, so that table must stay sorted by
    // group; buttons out of order would remain hidden.
    for (; b < kToolButtonCount && kToolButtons[b].Group == g; ++b) {
      const bool wanted = (Functions >> kToolButtons[b].Function) & 1u;
      const bool fileButton = g == 0 && AlwaysShowFile;
      // An unwanted file button kept by AlwaysShowFile is visible but disabled; other unwanted
      // buttons are hidden instead.
      state.ButtonEnabled[b] = fileButton ? wanted : true;
      state.ButtonVisible[b] = fileButton || wanted;
      if (state.ButtonVisible[b])
        groupShown = true;
    }
    if (g < kToolSeparatorCount) {
      state.SeparatorVisible[g] = groupShown;
      if (groupShown) {
        lastVisibleSeparator = g;
        groupShown = false;
      }
    }
  }
  // The last group has no separator, so the flag still tells whether it is shown. With functions 0
  // and 8 only, separators 0 and 2 were set, and 2 is cleared here because nothing follows it.
  if (!groupShown && lastVisibleSeparator >= 0)
    state.SeparatorVisible[lastVisibleSeparator] = false;
  return state;
}

// Rows 0, 5, 0, 2 with links 5, 7, 0 become rows 0, 5, 6, 2 with links 5, 6, 2.
void SyncRowIdLinkIds(QVector<int> &RowIds, QVector<int> &LinkIds) {
  int largest = -1;
  for (int id : RowIds)
    largest = std::max(largest, id);
  // Numbering continues after the largest id so that ids stay unique; the
  // header row is left without one, so it never takes a link record.
  int next = std::max(largest, 0) + 1;
  for (qsizetype r = 1; r < RowIds.size(); ++r)
    if (RowIds[r] == 0)
      RowIds[r] = next++;

  // Freeing comes before assigning, so the record of a vanished row can serve a new one in the
  // same call. A row that finds no free record stays without a link.
  for (int &link : LinkIds)
    if (link != 0 && !RowIds.contains(link))
      link = 0;
  for (int id : RowIds) {
    if (id == 0 || LinkIds.contains(id))
      continue;
    const qsizetype free = LinkIds.indexOf(0);
    if (free >= 0)
      LinkIds[free] = id;
  }
}

QString TrimText(const QString &Text) {
  qsizetype b = 0, e = Text.size();
  while (b < e && Text[b].unicode() <= u' ')
    ++b;
  while (e > b && Text[e - 1].unicode() <= u' ')
    --e;
  return Text.mid(b, e - b);
}

// Up to five characters may stand before the opening mark.
bool IsRtfText(const QString &Text) { return Text.left(10).toUpper().contains(QLatin1String("{\\RTF")); }

// Replaces the content of the hidden control. Without the control LineCount is left as the caller
// set it. Pictures and objects are looked for in the RTF source, as the trimmed plain text only
// tells about characters.
bool IsRtfTextEmpty(const QByteArray &Rtf, int &LineCount) {
  if (!HiddenRichEdit)
    return false;
  QByteArray rtf = Rtf;
  // Old page-break marks, as LoadRtfIntoRichEdit converts them.
  rtf.replace('\x1E', '\xA4');
  HiddenRichEdit->LoadRtf(rtf);
  LineCount = HiddenRichEdit->LineCount();
  return TrimText(HiddenRichEdit->PlainText()).isEmpty() && !Rtf.contains("\\pict") && !Rtf.contains("\\object");
}

// The added separator closes the last field too. For "a;b" and Index 3 both fields are cut away
// and the empty rest is returned, which FindRtfColorIndex takes as its end mark.
QString GetDelimitedField(const QString &Text, int Index, QChar Separator) {
  QString s = Text + Separator;
  for (int i = 1; i < Index; ++i) {
    const qsizetype at = s.indexOf(Separator);
    if (at < 0)
      break;
    s.remove(0, at + 1);
  }
  const qsizetype at = s.indexOf(Separator);
  if (at < 0)
    return s;
  return TrimText(s.left(at));
}

QString CutAtSlash(const QString &Text) {
  const qsizetype at = Text.indexOf(QLatin1Char('/'));
  return at < 0 ? Text : Text.left(at);
}

bool IsBuildingCode1950Or2150(double Code) { return Code == 1950 || Code == 2150; }

QString BoolToYesNoLetter(bool Value) { return Value ? QStringLiteral("A") : QStringLiteral("N"); }

// Only a dot after the last path separator counts: "a.b/c" stays whole, "c.tar.gz" becomes "c.tar"
// and ".ini" becomes empty.
QString RemoveFileExtension(const QString &FileName) {
  for (qsizetype i = FileName.size() - 1; i >= 0; --i) {
    const QChar c = FileName[i];
    if (c == QLatin1Char('.'))
      return FileName.left(i);
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
      break;
  }
  return FileName;
}
