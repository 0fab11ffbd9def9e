// The RTF reader's style sheet: styles kept as the formatting words of their
// definitions and replayed where a paragraph or run names them.

#include "ui/rtf/uRtfReaderState.h"

namespace rtf_reader {

void TReader::StyleWord(TKw kw, std::string_view, bool, int param) {
  TState &s = State();
  switch (kw) {
  case kwStyleSheet:
    s.Dest = TDest::StyleSheet;
    return;
  case kwS:
    if (s.Dest == TDest::Body)
      ApplyStyle(param, false);
    return;
  case kwCs:
    if (s.Dest == TDest::Body)
      ApplyStyle(param, true);
    return;
  case kwDs:
  case kwTs:
  case kwSBasedOn:
    return;
  default:
    return;
  }
}

void TReader::CommitStyle() {
  if (PendingStyle >= 0 && int(Styles.size()) < kMaxStyles)
    Styles[PendingStyle] = std::move(PendingStyleData);
  PendingStyle = -1;
  PendingStyleData = TStyle();
}

void TReader::StyleSheetWord(TKw kw, std::string_view word, bool hasParam, int param) {
  switch (kw) {
  case kwS:
  case kwCs:
    PendingStyle = std::max(param, 0);
    PendingStyleData.CharStyle = kw == kwCs;
    return;
  case kwDs:
  case kwTs:
    // Section and table styles carry nothing this reader applies.
    PendingStyle = -1;
    return;
  case kwSBasedOn:
    PendingStyleData.BasedOn = param;
    return;
  default:
    break;
  }
  // Only character and paragraph formatting is kept; a table style's row and
  // cell words must not reach the body's tables.
  const bool format = (kw >= kwPlain && kw <= kwChCbPat) || (kw >= kwPard && kw <= kwPageBB) || kw == kwF;
  if (format && PendingStyle >= 0 && int(PendingStyleData.Words.size()) < kMaxStyleWords)
    PendingStyleData.Words.push_back({word, hasParam, param});
}

void TReader::ApplyStyle(int number, bool charStyle, int depth) {
  const auto found = Styles.find(number);
  // A style based on itself, or a chain too long, stops here.
  if (found == Styles.end() || found->second.CharStyle != charStyle || depth >= kMaxStyleDepth)
    return;
  const TStyle &style = found->second;
  if (style.BasedOn >= 0 && style.BasedOn != number)
    ApplyStyle(style.BasedOn, charStyle, depth + 1);
  for (const TStyleWord &w : style.Words)
    ControlWord(w.Word, w.HasParam, w.Param);
}

} // namespace rtf_reader
