// The RTF reader's control words: the table of words it knows, the dispatch to
// the handler of each subject, and the document's own words (destinations,
// page set-up, fonts and colours).

#include "ui/rtf/uRtfReaderState.h"

namespace rtf_reader {

// The table is built once, on the first call, and shared from then on; its keys are views of
// string literals, so they stay valid. Words the reader treats alike share one TKw, as the section
// forms pgwsxn and marglsxn do with paperw and margl. Matching is exact and case-sensitive, and a
// word that is not listed counts as unknown.
const std::unordered_map<std::string_view, TKw> &Keywords() {
  static const std::unordered_map<std::string_view, TKw> table = {
      {"rtf", kwRtf},
      {"fonttbl", kwFontTable},
      {"colortbl", kwColorTable},
      {"pict", kwPict},
      {"shppict", kwShpPict},
      {"field", kwField},
      {"fldinst", kwFldInst},
      {"fldrslt", kwFldRslt},
      {"header", kwHeader},
      {"headerl", kwHeaderL},
      {"headerr", kwHeaderR},
      {"headerf", kwHeaderF},
      {"footer", kwFooter},
      {"footerl", kwFooterL},
      {"footerr", kwFooterR},
      {"footerf", kwFooterF},
      // destinations whose text is never shown
      {"stylesheet", kwStyleSheet},
      {"s", kwS},
      {"cs", kwCs},
      {"ds", kwDs},
      {"ts", kwTs},
      {"sbasedon", kwSBasedOn},
      {"info", kwSkipDest},
      {"nonshppict", kwSkipDest},
      {"annotation", kwSkipDest},
      {"falt", kwSkipDest},
      {"panose", kwSkipDest},
      {"objdata", kwSkipDest},
      {"revtbl", kwSkipDest},
      {"rsidtbl", kwSkipDest},
      {"xmlnstbl", kwSkipDest},
      {"themedata", kwSkipDest},
      {"colorschememapping", kwSkipDest},
      {"latentstyles", kwSkipDest},
      {"datastore", kwSkipDest},
      {"generator", kwSkipDest},
      {"ftnsep", kwSkipDest},
      {"ftnsepc", kwSkipDest},
      {"aftnsep", kwSkipDest},
      {"aftnsepc", kwSkipDest},
      {"xe", kwSkipDest},
      {"tc", kwSkipDest},
      {"bkmkstart", kwSkipDest},
      {"bkmkend", kwSkipDest},
      {"template", kwSkipDest},
      {"filetbl", kwSkipDest},
      {"pgdsctbl", kwSkipDest},
      {"author", kwSkipDest},
      {"operator", kwSkipDest},
      {"title", kwSkipDest},
      {"subject", kwSkipDest},
      {"keywords", kwSkipDest},
      {"comment", kwSkipDest},
      {"doccomm", kwSkipDest},
      {"company", kwSkipDest},
      {"mmathPr", kwSkipDest},
      {"atnid", kwSkipDest},
      {"atnauthor", kwSkipDest},
      {"private", kwSkipDest},
      {"ansicpg", kwAnsiCpg},
      {"deff", kwDeff},
      {"paperw", kwPaperW},
      {"paperh", kwPaperH},
      {"margl", kwMargL},
      {"margr", kwMargR},
      {"margt", kwMargT},
      {"margb", kwMargB},
      {"pgwsxn", kwPaperW},
      {"pghsxn", kwPaperH},
      {"marglsxn", kwMargL},
      {"margrsxn", kwMargR},
      {"margtsxn", kwMargT},
      {"margbsxn", kwMargB},
      {"headery", kwHeaderY},
      {"footery", kwFooterY},
      {"f", kwF},
      {"fcharset", kwFCharset},
      {"red", kwRed},
      {"green", kwGreen},
      {"blue", kwBlue},
      {"plain", kwPlain},
      {"v", kwHidden},
      {"b", kwB},
      {"i", kwI},
      {"ul", kwUl},
      {"uld", kwUl},
      {"uldb", kwUl},
      {"ulw", kwUl},
      {"ulnone", kwUlNone},
      {"strike", kwStrike},
      {"striked", kwStrike},
      {"sub", kwSub},
      {"super", kwSuper},
      {"nosupersub", kwNoSuperSub},
      {"up", kwUp},
      {"dn", kwDn},
      {"fs", kwFs},
      {"cf", kwCf},
      {"highlight", kwHighlight},
      {"chcbpat", kwChCbPat},
      {"cb", kwChCbPat},
      {"uc", kwUc},
      {"u", kwU},
      {"pard", kwPard},
      {"ql", kwQl},
      {"qc", kwQc},
      {"qr", kwQr},
      {"qj", kwQj},
      {"li", kwLi},
      {"ri", kwRi},
      {"fi", kwFi},
      {"lin", kwLi},
      {"rin", kwRi},
      {"sb", kwSb},
      {"sa", kwSa},
      {"sl", kwSl},
      {"slmult", kwSlMult},
      {"tx", kwTx},
      {"tqr", kwTqr},
      {"tqc", kwTqc},
      {"tqdec", kwTqDec},
      {"keepn", kwKeepN},
      {"outlinelevel", kwOutlineLevel},
      {"pagebb", kwPageBB},
      {"intbl", kwInTbl},
      {"par", kwPar},
      {"sect", kwSect},
      {"page", kwPage},
      {"tab", kwTab},
      {"line", kwLine},
      {"emdash", kwEmDash},
      {"endash", kwEnDash},
      {"bullet", kwBullet},
      {"lquote", kwLQuote},
      {"rquote", kwRQuote},
      {"ldblquote", kwLDblQuote},
      {"rdblquote", kwRDblQuote},
      {"chpgn", kwChPgn},
      {"trowd", kwTRowD},
      {"cellx", kwCellX},
      {"cell", kwCell},
      {"row", kwRow},
      {"nestcell", kwNestCell},
      {"nestrow", kwNestRow},
      {"trgaph", kwTrGaph},
      {"trleft", kwTrLeft},
      {"trhdr", kwTrHdr},
      {"trql", kwTrQl},
      {"trqc", kwTrQc},
      {"trqr", kwTrQr},
      {"clbrdrt", kwClBrdrT},
      {"clbrdrl", kwClBrdrL},
      {"clbrdrb", kwClBrdrB},
      {"clbrdrr", kwClBrdrR},
      {"trbrdrt", kwOtherBorder},
      {"trbrdrl", kwOtherBorder},
      {"trbrdrb", kwOtherBorder},
      {"trbrdrr", kwOtherBorder},
      {"trbrdrh", kwOtherBorder},
      {"trbrdrv", kwOtherBorder},
      {"brdrt", kwOtherBorder},
      {"brdrl", kwOtherBorder},
      {"brdrb", kwOtherBorder},
      {"brdrr", kwOtherBorder},
      {"box", kwOtherBorder},
      {"brdrs", kwBrdrOn},
      {"brdrth", kwBrdrOn},
      {"brdrdot", kwBrdrOn},
      {"brdrdash", kwBrdrOn},
      {"brdrhair", kwBrdrOn},
      {"brdrsh", kwBrdrOn},
      {"brdrdb", kwBrdrDb},
      {"brdrnone", kwBrdrNone},
      {"brdrnil", kwBrdrNone},
      {"brdrw", kwBrdrW},
      {"brdrcf", kwBrdrCf},
      {"clcbpat", kwClCbPat},
      {"clmgf", kwClMgf},
      {"clmrg", kwClMrg},
      {"clvmgf", kwClVmgf},
      {"clvmrg", kwClVmrg},
      {"clvertalt", kwClVertAlT},
      {"clvertalc", kwClVertAlC},
      {"clvertalb", kwClVertAlB},
      {"trpaddt", kwTrPadd},
      {"trpaddl", kwTrPadd},
      {"trpaddb", kwTrPadd},
      {"trpaddr", kwTrPadd},
      {"trpaddft", kwTrPaddF},
      {"trpaddfl", kwTrPaddF},
      {"trpaddfb", kwTrPaddF},
      {"trpaddfr", kwTrPaddF},
      {"clpadt", kwClPad},
      {"clpadl", kwClPad},
      {"clpadb", kwClPad},
      {"clpadr", kwClPad},
      {"clpadft", kwClPadF},
      {"clpadfl", kwClPadF},
      {"clpadfb", kwClPadF},
      {"clpadfr", kwClPadF},
      {"listtable", kwListTable},
      {"listoverridetable", kwListOverrideTable},
      {"list", kwList},
      {"listlevel", kwListLevel},
      {"listoverride", kwListOverride},
      {"listid", kwListId},
      {"listname", kwListName},
      {"levelnfc", kwLevelNfc},
      {"levelnfcn", kwLevelNfc},
      {"levelstartat", kwLevelStartAt},
      {"leveltext", kwLevelText},
      {"levelnumbers", kwLevelNumbers},
      {"ls", kwLs},
      {"ilvl", kwIlvl},
      {"listtext", kwListText},
      {"pntext", kwListText},
      {"pn", kwPn},
      {"pnlvlblt", kwPnLvlBlt},
      {"pnlvlbody", kwPnLvlBody},
      {"pnlvl", kwPnLvl},
      {"pnlvlcont", kwPnLvlCont},
      {"pndec", kwPnDec},
      {"pnucrm", kwPnUcRm},
      {"pnlcrm", kwPnLcRm},
      {"pnucltr", kwPnUcLtr},
      {"pnlcltr", kwPnLcLtr},
      {"pnstart", kwPnStart},
      {"pnindent", kwPnIndent},
      {"pntxta", kwPnTxtA},
      {"pntxtb", kwPnTxtB},
      {"pngblip", kwPngBlip},
      {"jpegblip", kwJpegBlip},
      {"emfblip", kwEmfBlip},
      {"wmetafile", kwWmetafile},
      {"picw", kwPicW},
      {"pich", kwPicH},
      {"picwgoal", kwPicWGoal},
      {"pichgoal", kwPicHGoal},
      {"picscalex", kwPicScaleX},
      {"picscaley", kwPicScaleY},
      {"shp", kwShp},
      {"shpgrp", kwShpGrp},
      {"shpinst", kwShpInst},
      {"shprslt", kwShpRslt},
      {"shptxt", kwShpTxt},
      {"sp", kwSp},
      {"sn", kwSn},
      {"sv", kwSv},
      {"shpleft", kwShpLeft},
      {"shpright", kwShpRight},
      {"shptop", kwShpTop},
      {"shpbottom", kwShpBottom},
      {"defchp", kwDefChp},
      {"defpap", kwDefPap},
      {"footnote", kwFootnote},
      {"chftn", kwChFtn},
      {"ftnalt", kwFtnAlt},
  };
  return table;
}

// Looks the word up, offers it first to the style sheet and list destinations, and otherwise
// passes it to the handler of its subject. Those two destinations return early, so a bold or
// indent word inside a style or list definition never reaches the handlers that format the body.
void TReader::ControlWord(std::string_view word, bool hasParam, int param) {
  const auto &keywords = Keywords();
  const auto found = keywords.find(word);
  const TKw kw = found == keywords.end() ? kwNone : found->second;
  TState &s = State();
  // The star applies to the very next word only, so it is taken and cleared before any return.
  // Left set, it would make a later unknown word skip its group.
  const bool star = Star;
  Star = false;
  // UcSkip concerns the fallback characters after a Unicode character word. A known word ends that
  // fallback, or the real text after it would be swallowed. The u word is left to its own handler,
  // and an unknown word does not disturb the count.
  if (kw != kwU && kw != kwNone)
    UcSkip = 0;
  if (s.Dest == TDest::StyleSheet) {
    // The document's defaults are no style's words; a style's own numbering is
    // not applied and its text must not end the style.
    if ((kw == kwNone && star) || kw == kwDefChp || kw == kwDefPap || kw == kwPn)
      s.Dest = TDest::Skip;
    else
      StyleSheetWord(kw, word, hasParam, param);
    return;
  }
  // List definitions and the literal text of list numbers share one handler. An unknown starred
  // word skips its group here too, so that its text is not taken for part of a list.
  if (s.Dest == TDest::Lists || s.Dest == TDest::ListText) {
    if (kw == kwNone && star)
      s.Dest = TDest::Skip;
    else
      ListTableWord(kw, word, hasParam, param);
    return;
  }
  // Without a star an unknown word is ignored but the text of its group is still read: a group
  // starting with an unknown word keeps its text, the same group with a star loses it.
  if (kw == kwNone) {
    // An unknown destination marked ignorable is skipped with its group.
    if (star)
      s.Dest = TDest::Skip;
    return;
  }
  // The subjects are ranges of TKw, told apart by the first enumerator of the next range, so the
  // order of the enumeration matters. The upper bounds are tested in rising order: kwPard is not
  // below kwPard and goes on to ParagraphWord, kwTRowD goes on to TableWord. An enumerator placed
  // on the wrong side of a bound reaches a handler that does not expect it.
  if (kw < kwStyleSheet)
    DocumentWord(kw, word, hasParam, param);
  else if (kw < kwPlain)
    StyleWord(kw, word, hasParam, param);
  else if (kw < kwPard)
    CharacterWord(kw, word, hasParam, param);
  else if (kw < kwTRowD)
    ParagraphWord(kw, word, hasParam, param);
  else if (kw < kwListTable)
    TableWord(kw, word, hasParam, param);
  else if (kw < kwFootnote)
    ListWord(kw, word, hasParam, param);
  else if (kw < kwPict)
    FootnoteWord(kw, word, hasParam, param);
  else
    PictureWord(kw, word, hasParam, param);
}

// Handles destinations, page set-up, fonts, colours and the document's defaults. What goes into s
// belongs to the current group, while the code page, the default font and the page belong to the
// whole document.
void TReader::DocumentWord(TKw kw, std::string_view, bool hasParam, int param) {
  TState &s = State();
  switch (kw) {
  case kwRtf:
    return;
  case kwFontTable:
    s.Dest = TDest::FontTable;
    return;
  case kwColorTable:
    s.Dest = TDest::ColorTable;
    return;
  case kwSkipDest:
    s.Dest = TDest::Skip;
    return;
  // The plain word and the right-page form are treated as the same header and pass the same
  // number; the left-page and first-page forms pass their own. The footers below use the same
  // numbers with false.
  case kwHeader:
  case kwHeaderR:
    OpenPart(true, 3);
    return;
  case kwHeaderL:
    OpenPart(true, 2);
    return;
  case kwHeaderF:
    OpenPart(true, 1);
    return;
  case kwFooter:
  case kwFooterR:
    OpenPart(false, 3);
    return;
  case kwFooterL:
    OpenPart(false, 2);
    return;
  case kwFooterF:
    OpenPart(false, 1);
    return;
  case kwAnsiCpg:
    // A missing, zero, negative or oversized number leaves the code page as it was: 1250 is taken,
    // 0 is not.
    if (hasParam && param > 0 && param < 100000)
      DocumentCodePage = param;
    return;
  // Only the number is kept, because this word normally stands before the font table that defines
  // the font.
  case kwDeff:
    DefaultFont = param;
    return;
  case kwPaperW:
  case kwPaperH:
  case kwMargL:
  case kwMargR:
  case kwMargT:
  case kwMargB:
  case kwHeaderY:
  case kwFooterY: {
    // Page words count only when the caller asked for the parts, and only in the body (target 0),
    // so a header or a note cannot change the page. Section forms arrive here as well, and the
    // last word read wins: a left margin of 1701 followed by a section's 1134 leaves 1134.
    if (!Parts || !hasParam || s.Target != 0)
      return;
    TRtfPage &page = Parts->Page;
    // The last branch takes whatever the others did not, which is footery as long as the case
    // labels above list these eight words. A new label without its own branch would overwrite
    // FooterDistance.
    int *field = kw == kwPaperW    ? &page.PaperWidth
                 : kw == kwPaperH  ? &page.PaperHeight
                 : kw == kwMargL   ? &page.MarginLeft
                 : kw == kwMargR   ? &page.MarginRight
                 : kw == kwMargT   ? &page.MarginTop
                 : kw == kwMargB   ? &page.MarginBottom
                 : kw == kwHeaderY ? &page.HeaderDistance
                                   : &page.FooterDistance;
    *field = param;
    // Set even when the number equals the default, so that the caller can tell a stated A4 page
    // from an unstated one.
    Parts->HasPage = true;
    return;
  }
  case kwF:
    if (s.Dest == TDest::FontTable) {
      // Inside the font table this word starts the next entry. The previous entry is committed
      // before PendingFont changes, since its data would otherwise go under the new number: on
      // reading f1, font 0 is filed first.
      CommitFont();
      PendingFont = param;
    } else {
      // Anywhere else the word selects the font for the text that follows in this group.
      s.Char.Font = param;
    }
    return;
  case kwFCharset:
    // A character set describes a font table entry; outside the table the word has no effect.
    if (s.Dest == TDest::FontTable)
      PendingFontData.Charset = param;
    return;
  case kwRed:
    // Components are limited to a byte, so 300 becomes 255 and -5 becomes 0. ColorSet records that
    // a component was given at all, which tells a stated black (0, 0, 0) from an empty entry, the
    // usual way RTF writes the automatic colour.
    Red = std::clamp(param, 0, 255);
    ColorSet = true;
    return;
  case kwGreen:
    Green = std::clamp(param, 0, 255);
    ColorSet = true;
    return;
  case kwBlue:
    Blue = std::clamp(param, 0, 255);
    ColorSet = true;
    return;
  case kwDefChp:
  case kwDefPap:
    // The format words of the group are read from nothing set.
    if (s.Dest != TDest::Body || s.Opened != TOpened::None) {
      // Defaults are read only from a group directly in body context that has not been opened as
      // something else, as Opened can hold a single role. Otherwise the group is dropped, so its
      // format words change nothing.
      s.Dest = TDest::Skip;
      return;
    }
    s.Dest = TDest::Defaults;
    // Opened remembers which of the two defaults the group describes, since both share the same
    // destination.
    s.Opened = kw == kwDefChp ? TOpened::DefChp : TOpened::DefPap;
    // Both formats start afresh, so that the group ends up with just what it states and nothing
    // inherited from the text around it.
    s.Char = TChar();
    s.Para = TPara();
    return;
  default:
    return;
  }
}

} // namespace rtf_reader
