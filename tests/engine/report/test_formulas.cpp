// Formula spacing, line wrapping, footnote marks and the one-line form of a
// price-index characteristic.

#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uVzorce.h"
#include "storage/helpers/unGlobals.h"
#include "tests/engine/report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Test texts are written with "~" for a no-break space and "|" for a TAB.
QString T(const char *Utf8) { return TildeToNbsp(Utf8).replace(QLatin1Char('|'), QLatin1Char('\t')); }

class FormulasTest : public ::testing::Test {
protected:
  void SetUp() override { StylTabulky = TStylTabulky(); }
  void UseComma(bool Comma) { DecimalSeparatorChoice = Comma ? 1 : 0; }

  TDocumentState Document;
  TReportGlobalsGuard Globals;
};

// ---------------------------------------------------------------- formula spacing

struct TSpacingCase {
  const char *Typed;
  bool Comma;
  const char *Expected;
};

TEST_F(FormulasTest, FormulasSpacingCases) {
  const std::vector<TSpacingCase> cases = {
      {"2*3.5+1", true, "2~x 3,5~+ 1"},
      {"2*3.5+1", false, "2~x 3.5~+ 1"},
      // a blank or no-break space already beside an operator is kept as it is
      {"2 x 3.5", true, "2 x 3,5"},
      {"2~x~3", true, "2~x~3"},
      {"2 *3", false, "2 x 3"},
      // brackets: no space inside, a break allowed after the closing one
      {"(1+2)/3", false, "(1~+ 2) / 3"},
      {"a(b)", false, "a~(b)"},
      {"3×4", false, "3~× 4"},
      {"3X4", false, "3~X 4"},
      // an operator after an operator takes no second no-break space
      {"2*-3", false, "2~x - 3"},
      // first and last characters get nothing on their outer side; blanks trimmed
      {"-5", false, "- 5"},
      {"10*", false, "10~x"},
      {"  2*3  ", false, "2~x 3"},
      {"", true, ""},
  };
  for (const TSpacingCase &c : cases) {
    UseComma(c.Comma);
    EXPECT_EQ(InsertNoBreakSpacesAroundOperators(T(c.Typed)), T(c.Expected)) << c.Typed << " comma " << c.Comma;
  }
}

// ---------------------------------------------------------------- wrapping once

struct TWrapCase {
  const char *Text;
  int MaxLen;
  int Indent;
  const char *Expected;
};

TEST_F(FormulasTest, FormulasWrapOnceCases) {
  const std::vector<TWrapCase> cases = {
      // the only space lies before the last MaxLen + 1 characters: break appended
      {"ab cdefghijklmnopqrs", 15, 1, "ab cdefghijklmnopqrs\r\n|"},
      // the leftmost space of the window, not the last one
      {"aaaa bbbb cccc dddd", 10, 1, "aaaa bbbb\r\n|cccc dddd"},
      // the window's first position is length - MaxLen
      {"abcde fghij", 5, 2, "abcde\r\n||fghij"},
      {"abcde fghij", 4, 0, "abcde fghij\r\n"},
      // one break only: the first line may stay longer than MaxLen
      {"aaaaaaaaaaaaaaaa bb", 5, 1, "aaaaaaaaaaaaaaaa\r\n|bb"},
      {"exactly10!", 10, 1, "exactly10!"},
      {" short ", 10, 1, " short "},
  };
  for (const TWrapCase &c : cases)
    EXPECT_EQ(WrapTextOnce(T(c.Text), c.MaxLen, c.Indent), T(c.Expected)) << c.Text << " / " << c.MaxLen;
}

TEST_F(FormulasTest, FormulasRealTableRowsAreNotWrapped) {
  StylTabulky.RadekTabulky = true;
  const QString text = T("  a rather long text, with: separators  ");
  EXPECT_EQ(WrapTextOnce(text, 5, 1), text);
  EXPECT_EQ(WrapTextAtSeparator(text, 5, 1, QStringLiteral(":")), text);
  EXPECT_EQ(FormatIndexCharacteristicLine(T("Poloha"), T("II. Centrum obce u náměstí"), 10, 1),
            T("II.|Poloha: centrum obce u náměstí"));
}

// ---------------------------------------------------------------- wrapping at a separator

struct TSeparatorCase {
  const char *Text;
  int MaxLen;
  int Indent;
  const char *Separator;
  const char *Expected;
};

TEST_F(FormulasTest, FormulasWrapAtSeparatorCases) {
  const std::vector<TSeparatorCase> cases = {
      // after the colon first, then after the last space within each width;
      // the space stays at the end of its line
      {"Poloha: v centru obce u náměstí", 10, 1, ":", "Poloha:\r\n|v centru \r\n|obce u \r\n|náměstí"},
      // a separator of two characters never matches: the space decides
      {"Poloha: v centru", 10, 1, ": ", "Poloha: v \r\n|centru"},
      {"Poloha: v centru", 10, 1, "", "Poloha: v \r\n|centru"},
      // neither separator nor space: a hard cut at MaxLen
      {"abcdefghijklmnopqrstuvwxy", 10, 2, ":", "abcdefghij\r\n||klmnopqrst\r\n||uvwxy"},
      // the rest after a cut loses its no-break spaces at the ends
      {"abcde~~fgh", 5, 1, ":", "abcde\r\n|fgh"},
      // the whole text is trimmed of ordinary blanks first
      {"   short   ", 10, 1, ":", "short"},
      {"exactly10!", 10, 1, ":", "exactly10!"},
      {"", 10, 1, ":", ""},
  };
  for (const TSeparatorCase &c : cases)
    EXPECT_EQ(WrapTextAtSeparator(T(c.Text), c.MaxLen, c.Indent, QString::fromUtf8(c.Separator)), T(c.Expected))
        << c.Text << " / " << c.MaxLen;
}

TEST_F(FormulasTest, FormulasWrapAtSeparatorWithoutWidthEnds) {
  // A width below 1 would cut nothing off the rest on every pass.
  EXPECT_EQ(WrapTextAtSeparator(T("  abc: def  "), 0, 1, QStringLiteral(":")), T("abc: def"));
  EXPECT_EQ(WrapTextAtSeparator(T("abc: def"), -3, 1, QStringLiteral(":")), T("abc: def"));
}

// ---------------------------------------------------------------- roman-numeral labels

TEST_F(FormulasTest, FormulasRomanNumeralLabels) {
  const std::vector<std::pair<const char *, bool>> cases = {
      {"II.", true}, {"IV.", true},   {"XIV", true},  {"V", true},    {"", true},       {".", true},
      {"I.A", true}, {"IIa.", false}, {"ii.", false}, {"IL.", false}, {"Dobrá", false},
  };
  for (const auto &[text, expected] : cases)
    EXPECT_EQ(IsRomanNumeralLabel(T(text)), expected) << text;
}

TEST_F(FormulasTest, FormulasSplitRomanNumeralLabel) {
  const std::vector<std::pair<const char *, const char *>> cases = {
      {"II. Dobrá dostupnost", "II.|Dobrá dostupnost"},
      {"XIV. Jiné", "XIV.|Jiné"},
      {"Dobrá dostupnost", "~|Dobrá dostupnost"},
      // a label needs a space behind it
      {"IV.", "~|IV."},
      {"Bez", "~|Bez"},
      // a leading space makes an empty label
      {" text", "|text"},
  };
  for (const auto &[text, expected] : cases)
    EXPECT_EQ(SplitRomanNumeralLabel(T(text)), T(expected)) << text;
}

// ---------------------------------------------------------------- footnote marks

TEST_F(FormulasTest, FormulasStripFootnoteMarks) {
  const std::vector<std::pair<const char *, const char *>> cases = {
      {"Poloha v obci*)", "Poloha v obci"},
      {"Typ a) stavby b) c) d)", "Typ stavby"},
      {"Cena,** celkem", "Cena celkem"},
      {"Řádek\r\ndruhý", "Řádek druhý"},
      // "*)" goes before ",**", so ",**)" leaves the comma
      {",**)", ","},
      // a letter mark needs the blank in front of it
      {"a) první", "a) první"},
      {"  Vybavení*  ", "Vybavení"},
  };
  for (const auto &[text, expected] : cases)
    EXPECT_EQ(StripFootnoteMarks(T(text)), T(expected)) << text;
}

// ---------------------------------------------------------------- index characteristic line

struct TCharacteristicCase {
  const char *Name;
  const char *Band;
  int MaxLen;
  int Indent;
  const char *Expected;
};

TEST_F(FormulasTest, FormulasIndexCharacteristicLines) {
  const std::vector<TCharacteristicCase> cases = {
      {"Dopravní dostupnost", "II. Dobrá dostupnost", 80, 1, "II.|Dopravní dostupnost: dobrá dostupnost"},
      // no numeral: an empty label column holding a no-break space
      {"Dopravní dostupnost", "Dobrá dostupnost", 80, 1, "~|Dopravní dostupnost: dobrá dostupnost"},
      // a town's name keeps its capital
      {"Obec", "I. Havířov", 80, 1, "I.|Obec: Havířov"},
      {"Obec", "I. Hradec", 80, 1, "I.|Obec: hradec"},
      // a band whose wording is not known shows its numeral as it is
      {"Obvodové stěny", "II.", 80, 1, "~|Obvodové stěny: II."},
      {"Obvodové stěny", "Ve zdivu", 80, 1, "~|Obvodové stěny: ve zdivu"},
      // footnote marks of the name go
      {"Poloha v obci*)", "III. Okraj obce", 80, 1, "III.|Poloha v obci: okraj obce"},
      // wrapped at the colon first, continuation indented
      {"Poloha", "III. Centrum obce u náměstí", 10, 2, "III.|Poloha:\r\n||centrum \r\n||obce u \r\n||náměstí"},
  };
  for (const TCharacteristicCase &c : cases)
    EXPECT_EQ(FormatIndexCharacteristicLine(T(c.Name), T(c.Band), c.MaxLen, c.Indent), T(c.Expected)) << c.Band;
}

} // namespace
