// The justification of the supplement to agricultural land and the note on
// the saleability coefficient, with their citations.

#include "decree/uIdPredpisu.h"
#include "decree/uPevneTexty.h"
#include "engine/report/uParagrafy.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

namespace {

// Each of these constants is a single bit, so the tests can join them with `|` to describe a
// territory that has several properties at once.
constexpr int kPrague = 0x2;
constexpr int kCityOver250 = 0x10;
constexpr int kCity100To250 = 0x80;
constexpr int kIsolated = 0x1;

class ExplanationsTest : public ::testing::Test {
protected:
  // Call it before Head() or any use of CurrentSection(), since the citations and the supported
  // supplements depend on both the document type and the decree.
  void Section(int DocumentType, int DecreeId) {
    Document.DocumentType(DocumentType);
    Document.Decree(DecreeId);
  }
  // Builds the first line from the same citation functions as the code under test, so the tests
  // check where the citations stand, not what they say. It reads the current section at the moment
  // of the call.
  static QString Head() {
    return QStringLiteral("Přirážka základních cen zemědělských pozemků ") + GetLegalReferencePrefix(CurrentSection()) +
           GetParagraphNumber(CurrentSection(), kAgriculturalLandKind) + QStringLiteral(" podle přílohy č. ") +
           GetAnnexNumber(CurrentSection(), 24) + QStringLiteral("\r\n");
  }
  TDocumentState Document;
};

// When several town sizes are flagged, only the highest supplement counts: over 250 thousand
// together with 100 to 250 thousand gives 320 %, not a sum.
TEST_F(ExplanationsTest, SupplementOfTheHighestCategory) {
  Section(dpUredni, kDecree441of2013);
  // An empty annex number would appear on both sides of the text comparison and go unnoticed, so
  // the test stops here if there is none.
  ASSERT_FALSE(GetAnnexNumber(CurrentSection(), 24).isEmpty());
  // Starts at a value that is not a valid result, so an output the function failed to set would
  // show.
  double percent = -1;
  QString text;
  AgriculturalLandSupplementText(CurrentSection(), kCityOver250 | kCity100To250, percent, text);
  EXPECT_EQ(percent, 320);
  EXPECT_EQ(text, Head() + QStringLiteral("   1.2 Obce s počtem nad 250 tisíc obyvatel\r\n"
                                          "   1.2.1 - území obce\t\t\t\t+ 320 %"));

  // Isolation scales the supplement: 320 x 0.65 = 208. The line then shows the calculation, with a
  // no-break space before the first percent sign, and a footnote explains the coefficient.
  AgriculturalLandSupplementText(CurrentSection(), kCityOver250 | kCity100To250 | kIsolated, percent, text);
  EXPECT_DOUBLE_EQ(percent, 208);
  EXPECT_EQ(text, Head() + QStringLiteral("   1.2 Obce s počtem nad 250 tisíc obyvatel\r\n"
                                          "   1.2.1 - území obce\t\t\t\t+ 320\u00a0% x 0.65 *) = + 208.00 %\r\n\r\n"
                                          "*) z důvodu odloučenosti katastrálního území se přirážka upravuje "
                                          "koeficientem 0.65"));

  // The comma setting reaches the coefficient and the product, not the
  // supplement itself.
  DecimalSeparatorChoice = 1;
  // 560 x 0.65 = 364, so the text must read "0,65" and "364,00" while 560 stays a whole number.
  AgriculturalLandSupplementText(CurrentSection(), kPrague | kIsolated, percent, text);
  EXPECT_DOUBLE_EQ(percent, 364);
  EXPECT_TRUE(text.contains(QStringLiteral("   1.1.1 - území hlavního města\t\t\t+ 560\u00a0% x 0,65 *) = + 364,00 %")))
      << text.toStdString();
}

// Three different situations give 0 percent here: no supplement, unknown flags and an unsupported
// section. Only the text tells them apart, so it is compared in full each time.
TEST_F(ExplanationsTest, NoSupplementAndUnsupportedDecree) {
  const QString none = QStringLiteral("Žádné přirážky základních cen zemědělských pozemků ");
  for (const int type : {int(dpUredni), int(dpSmernaHodnota)}) {
    Section(type, type == dpUredni ? kDecree441of2013 : kDecree419of2013);
    double percent = -1;
    QString text;
    // Isolation alone is no supplement, only a reduction of one, so it must give the same sentence
    // as no flags at all.
    for (const int flags : {0, kIsolated}) {
      AgriculturalLandSupplementText(CurrentSection(), flags, percent, text);
      EXPECT_EQ(percent, 0) << type;
      EXPECT_EQ(text, none + GetLegalReferencePrefix(CurrentSection()) +
                          GetParagraphNumber(CurrentSection(), kAgriculturalLandKind) +
                          QStringLiteral(" se podle přílohy č. ") + GetAnnexNumber(CurrentSection(), 24) +
                          QStringLiteral(" neuplatňují"))
          << type;
    }
  }

  // Flags the program's data could not tell are no flags: no supplement is
  // asserted, it is said not to be known.
  for (const int type : {int(dpUredni), int(dpSmernaHodnota)}) {
    Section(type, type == dpUredni ? kDecree441of2013 : kDecree419of2013);
    double percent = -1;
    QString text;
    AgriculturalLandSupplementText(CurrentSection(), kUnknownTerritoryFlagsBit, percent, text);
    EXPECT_EQ(percent, 0) << type;
    EXPECT_EQ(text, QStringLiteral("Přirážky základních cen zemědělských pozemků ") +
                        GetLegalReferencePrefix(CurrentSection()) +
                        GetParagraphNumber(CurrentSection(), kAgriculturalLandKind) +
                        QStringLiteral(" podle přílohy č. ") + GetAnnexNumber(CurrentSection(), 24) +
                        QStringLiteral(" nejsou známy: data programu neuvádějí sousední katastrální území a jejich "
                                       "vzdálenosti"))
        << type;
  }

  // The last pair uses a decree that is supported for dpUredni, which shows that the document type
  // decides as well as the decree.
  const struct {
    int Type;
    int Decree;
  } unsupported[] = {{dpUredni, kDecree173of2000}, {dpUredni, kDecree279of1997}, {dpMajetekStatu, kDecree441of2013}};
  for (const auto &c : unsupported) {
    Section(c.Type, c.Decree);
    double percent = -1;
    QString text;
    // The flag would give 320 % in a supported section, so the 0 expected below comes from the
    // section and not from missing flags.
    AgriculturalLandSupplementText(CurrentSection(), kCityOver250, percent, text);
    EXPECT_EQ(percent, 0) << c.Decree;
    EXPECT_EQ(text, QStringLiteral("Zjištění přirážek základních cen zemědělských pozemků ") +
                        GetLegalReferencePrefix(CurrentSection()) +
                        GetParagraphNumber(CurrentSection(), kAgriculturalLandKind) +
                        QStringLiteral(" není pro tuto vyhlášku podporováno"))
        << c.Decree;
  }
}

TEST_F(ExplanationsTest, KpNoteFollowsTheSeparator) {
  Section(dpUredni, kDecree441of2013);
  // Stops the test if the annex number is empty, as the comparison below would pass without a
  // number on either side.
  ASSERT_FALSE(GetAnnexNumber(CurrentSection(), 18).isEmpty());
  EXPECT_EQ(FormatKpNote(CurrentSection()), QStringLiteral("Koeficient prodejnosti Kp je roven 1.00 (viz příloha č. ") +
                                                GetAnnexNumber(CurrentSection(), 18) + QStringLiteral(" poznámky)."));
  // The setting is read on each call, so the same section now gives "1,00" without being set up
  // again.
  DecimalSeparatorChoice = 1;
  EXPECT_TRUE(
      FormatKpNote(CurrentSection()).startsWith(QStringLiteral("Koeficient prodejnosti Kp je roven 1,00 (viz")));
}

} // namespace
