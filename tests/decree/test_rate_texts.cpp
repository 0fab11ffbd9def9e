// The rate texts of the flat window and of the compensations for the
// temporary use of land: the exact lines, the currency word of the decree in
// force and the wording chosen by the decree.

#include "decree/uIdPredpisu.h"
#include "decree/uTextySazeb.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

namespace {

// Builds rate texts for the current section and compares them with literal Czech lines. Where the
// wording depends on it, a test first picks the decree, the forced crowns or the decimal
// separator; a small wrapper then calls the builder, and the result is split at its line breaks.
// Section and separator are shared state, so they have to be set before the text is built. Amounts
// are joined to the currency word by a no-break space, and an ordinary space there would fail the
// comparison.
const QString kNb(QChar(0x00a0));

// Empty items are kept, so blank lines count and a text that ended in a line break would yield one
// more, empty item.
QStringList Lines(const QString &Text) { return Text.split(QStringLiteral("\r\n")); }

class RateTextsTest : public ::testing::Test {
protected:
  RateTextsTest() {
    Document.DocumentType(dpUredni);
    // Set again for every test because CompensationRentWording changes this global to 0. With 1
    // the half crown reads 3,50 and with 0 it reads 3.50.
    DecimalSeparatorChoice = 1;
  }
  TDocumentState Document;
};

QString FlatText() {
  // The starting value shows that the builder replaces the text; if it appended, this word would
  // stay in front of the first line.
  QString text = QStringLiteral("stale");
  BuildFlatCategoryPriceText(CurrentSection(), text);
  return text;
}

QString CompensationText() {
  QString text = QStringLiteral("stale");
  BuildTemporaryUseCompensationText(CurrentSection(), text);
  return text;
}

TEST_F(RateTextsTest, FlatPricesInTheOldCurrency) {
  Document.Decree(kDecree182of1988);
  const QString kcs = kNb + QStringLiteral("Kčs");
  // Eight items: the heading, a blank, four categories, a blank and the closing sentence. The
  // currency test below relies on this layout when it takes items 2 and 7.
  const QStringList expected = {
      QStringLiteral("Cena za jeden m2 podlahové plochy bytu činí:"),
      QString(),
      QStringLiteral("u bytu I. kategorie\t\t4") + kNb + QStringLiteral("400") + kcs + QStringLiteral(" až 6") + kNb +
          QStringLiteral("000") + kcs,
      QStringLiteral("u bytu II. kategorie\t\t3") + kNb + QStringLiteral("200") + kcs + QStringLiteral(" až 4") + kNb +
          QStringLiteral("400") + kcs,
      QStringLiteral("u bytu III. kategorie\t\t2") + kNb + QStringLiteral("200") + kcs + QStringLiteral(" až 3") + kNb +
          QStringLiteral("200") + kcs,
      QStringLiteral("u bytu IV. kategorie\t\t1") + kNb + QStringLiteral("300") + kcs + QStringLiteral(" až 2") + kNb +
          QStringLiteral("200") + kcs,
      QString(),
      QStringLiteral("Cena za jeden m2 podlahové plochy nebytového prostoru je cena sjednaná, nejméně však 2") + kNb +
          QStringLiteral("000") + kcs + QStringLiteral("/m2."),
  };
  EXPECT_EQ(Lines(FlatText()), expected);
  EXPECT_FALSE(FlatText().endsWith(QStringLiteral("\r\n")));
}

TEST_F(RateTextsTest, CurrencyWordFollowsTheDecreeAndTheForcedCrowns) {
  // 182/1988 appears with and without the forced crowns, so in that pair VynutitKc alone changes
  // the word.
  const struct {
    int Decree;
    bool ForceKc;
    const char *Word;
  } cases[] = {
      {kDecree182of1988, false, "Kčs"},
      {kDecree182of1988, true, "Kč"},
      {kDecree178of1994, false, "Kč"},
      {kDecree295of1995, false, "Kč"},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    // Written in every pass, otherwise the true of the second case would still hold for the
    // decrees after it.
    ChangeCurrentSection([&](TDataOddilu &s) { s.VynutitKc = c.ForceKc; });
    const QString word = kNb + QString::fromUtf8(c.Word);
    const QStringList flat = Lines(FlatText());
    // Stops the test here because items 2 and 7 are read next.
    ASSERT_EQ(flat.size(), 8) << c.Decree;
    // The end of the line is compared because Kč is also the beginning of Kčs; a plain search for
    // it would accept the old currency as well.
    EXPECT_TRUE(flat[2].endsWith(QStringLiteral("000") + word)) << c.Decree << ' ' << c.ForceKc;
    EXPECT_TRUE(flat[7].endsWith(word + QStringLiteral("/m2."))) << c.Decree << ' ' << c.ForceKc;
    // A category line holds a lower and an upper price, and both need the word.
    EXPECT_EQ(flat[2].count(word), 2) << c.Decree;
    const QString compensation = CompensationText();
    // Every amount of the compensations carries the word: six rates and
    // three in the last paragraph.
    EXPECT_EQ(compensation.count(word + QLatin1Char(' ')), 9) << c.Decree << ' ' << c.ForceKc;
  }
}

TEST_F(RateTextsTest, FlatSurchargeIsOneFixedSentence) {
  QString text = QStringLiteral("stale");
  FlatSurchargeLocationText(text);
  EXPECT_EQ(text, QStringLiteral("V hlavním městě Praze, ve statutárních městech, Františkových Lázních a "
                                 "Mariánských Lázních se zjištěná cena zvyšuje o 10 %."));
}

// The six rates by the municipality group as the user reads them; the tabs
// of the fourth line differ between the wordings.
QStringList ExpectedRates(const QString &Word, const char *ThreeAndHalf, const char *FourthLineTabs) {
  const QString head = QStringLiteral(" §") + kNb + QStringLiteral("15 odst. 1 písm. ");
  const QString rate = Word + QStringLiteral(" za 1 m2,");
  // Five lines end in a comma and share this tail; the last one ends in a full stop and is spelled
  // out. Line d) covers two letters of the paragraph, so from there on the cited letter runs one
  // ahead: e) cites f) and f) cites g).
  return {QStringLiteral(" a)") + head + QStringLiteral("a)\t\t\t\t5,-") + rate,
          QStringLiteral(" b)") + head + QStringLiteral("b)\t\t\t\t4,-") + rate,
          QStringLiteral(" c)") + head + QStringLiteral("c)\t\t\t\t") + QLatin1String(ThreeAndHalf) + rate,
          QStringLiteral(" d)") + head + QStringLiteral("d) a e)") + QLatin1String(FourthLineTabs) +
              QStringLiteral("3,-") + rate,
          QStringLiteral(" e)") + head + QStringLiteral("f)\t\t\t\t2,-") + rate,
          QStringLiteral(" f)") + head + QStringLiteral("g)\t\t\t\t1,-") + Word + QStringLiteral(" za 1 m2.")};
}

TEST_F(RateTextsTest, CompensationWordingOf1991And1992) {
  Document.Decree(kDecree110of1992);
  const QString kcs = kNb + QStringLiteral("Kčs");
  const QString par = QStringLiteral("§") + kNb;
  // These four items, the six rates, a blank and paragraph (3) make the 12 lines that
  // CompensationWordingByDecree counts.
  QStringList expected = {
      QStringLiteral("(1) Výše náhrady při sjednávání smlouvy o dočasném užívání pozemku se pro účely podnikání "
                     "včetně zemědělské výroby sjednává dohodou."),
      QString(),
      QStringLiteral("(2) Náhrada při sjednávání smlouvy o dočasném užívání pozemků pro jiné účely než uvedené v "
                     "odstavcích 1 a 3 činí ročně u pozemků v obcích uvedených v:"),
      QString(),
  };
  // Streaming a list appends its items one by one, so the rates become six separate lines.
  expected << ExpectedRates(kcs, "3,50", "\t\t\t\t") << QString()
           << QStringLiteral(
                  "(3) Náhrada při sjednávání smlouvy o dočasném užívání pozemků pro individuální rekreaci v "
                  "obcích uvedených v ") +
                  par + QStringLiteral("15 odst. 1 písm. a) činí ročně 5,-") + kcs +
                  QStringLiteral(" za 1 m2 a v ostatních obcích 4,-") + kcs +
                  QStringLiteral(
                      " za 1 m2. Je-li na lesním pozemku umístěna stavba pro individuální rekreaci, případně "
                      "její příslušenství, činí náhrada při sjednání smlouvy o dočasném užívání pozemků ročně "
                      "9,50") +
                  kcs + QStringLiteral(" za 1 m2 skutečně zastavěné plochy.");
  EXPECT_EQ(Lines(CompensationText()), expected);
}

TEST_F(RateTextsTest, CompensationRentWording) {
  Document.Decree(kDecree611of1992);
  ChangeCurrentSection([&](TDataOddilu &s) { s.VynutitKc = true; });
  // The point as separator must show in both fractional amounts, 3.50 among the rates and 9.50 in
  // the last paragraph.
  DecimalSeparatorChoice = 0;
  const QString kc = kNb + QStringLiteral("Kč");
  const QString par = QStringLiteral("§") + kNb;
  // Only two items stand before the rates in this wording, which gives 2 + 6 + 1 + 1 = 10 lines.
  QStringList expected = {
      QStringLiteral("(1) Maximální nájmené za nájem pozemků nesloužících účelům podnikání včetně zemědělské "
                     "výroby, kromě pozemků uvedených v odstavci 2, činí ročně u pozemků uvedených v:"),
      QString(),
  };
  expected << ExpectedRates(kc, "3.50", "\t\t\t") << QString()
           << QStringLiteral(
                  "Maximální nájemné za nájem pozemků zastavěných stavbou pro individuální rekreaci včetně "
                  "přilehlých pozemků tvořící s touto stavbou funkční celek, kromě lesních pozemků, činí ročně u "
                  "obce uvedené v ") +
                  par + QStringLiteral("15 odst. 1 písm. a) 5,-") + kc +
                  QStringLiteral(" za jeden m2 a v ostatních případech 4,-") + kc +
                  QStringLiteral(" za jeden m2. Je-li na lesním pozemku umístěna stavba pro individuální rekreaci, "
                                 "popřípadě její příslušenství, činí maximální nájemné za nájem pozemků ročně 9.50") +
                  kc + QStringLiteral(" za jeden m2 skutečně zastavěné plochy.");
  EXPECT_EQ(Lines(CompensationText()), expected);
}

TEST_F(RateTextsTest, CompensationWordingByDecree) {
  // The line count tells the two wordings apart: twelve lines for 393/1991 and 110/1992, ten for
  // the other decrees listed, 40/1991 among them.
  const struct {
    int Decree;
    int LineCount;
  } cases[] = {
      {kDecree393of1991, 12}, {kDecree110of1992, 12}, {kDecree40of1991, 10},
      {kDecree611of1992, 10}, {kDecree182of1988, 10}, {kDecree178of1994, 10},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    const QStringList lines = Lines(CompensationText());
    EXPECT_EQ(lines.size(), c.LineCount) << c.Decree;
    // Comparing two booleans checks both directions: the twelve-line text must open this way and
    // the ten-line text must not.
    EXPECT_EQ(lines[0].startsWith(QStringLiteral("(1) Výše náhrady")), c.LineCount == 12) << c.Decree;
  }
}

} // namespace
