// A flat or non-residential space under the oldest decrees: the area times
// the chosen price per m2, the surcharge factor and its footnote, the area
// typed as an expression, completion and wear, and the ownership share.

#include "engine/buildings/uBytB.h"
#include "persistence/layout/uStareOstatniRozvrzeni.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/engine/buildings/BuildingTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

namespace {

using L = TBytBRozvrzeni;

// Inputs of one flat item. The defaults give a flat with no surcharge, no wear, and a full share,
// worth 4400 x 75.5 = 332 200, so a test names only the fields it varies.
struct TFlat {
  double Price = 4400;
  // The area is held twice, as the typed text and as its number. Nothing here derives one from the
  // other, so a test that changes the text must change AreaValue with it.
  const char *Area = "75.5";
  double AreaValue = 75.5;
  double Surcharge = 0;
  double Age = 0, FurtherLife = 100;
  bool Unfinished = false;
  double Share = 1;
};

class OldFlatTest : public BuildingReportTest {
protected:
  OldFlatTest() : BuildingReportTest(QStringLiteral("oldflat")) {}
  void SetUp() override {
    BuildingReportTest::SetUp();
    // The expected figures depend on two decimals: a factor of 1.125 counts as 1.13 and one of
    // 1.001 as 1.00. Another precision would change both the prices and the printed lines.
    CalcPrecision = 2;
    Document.Decree(kDecree611of1992);
  }

  // Stores the flat as an item and returns the position that PriceFlatByOldDecree takes. Numeric
  // rows get their text and their value together.
  int Flat(const TFlat &F) {
    return Item(kOldFlatKind, QStringLiteral("Byt"), [&](TTableBuilder &t) {
      t.Number(L::Cena.Ident, {QString::number(F.Price), F.Price});
      t.Number(L::Plocha.Ident, {QString::fromUtf8(F.Area), F.AreaValue});
      t.Number(L::Prirazka.Ident, {QString::number(F.Surcharge), F.Surcharge});
      t.Number(kAgeIdent, {QString::number(F.Age), F.Age});
      t.Number(kFurtherLifeIdent, {QString::number(F.FurtherLife), F.FurtherLife});
      // Total life is always age plus further life, so the three rows agree: 10 and 90 give 100.
      t.Number(kTotalLifeIdent, {QString::number(F.Age + F.FurtherLife), F.Age + F.FurtherLife});
      t.Number(L::Podil.Ident, {QString::number(F.Share), F.Share});
      t.Bool(L::Nedokoncena.Ident, F.Unfinished);
      t.Number(L::Stupen.Ident, {QStringLiteral("100"), 100});
      t.String(kItemDescriptionIdent, QByteArray());
    });
  }

  // Renders the expected line with RenderMarkup and looks for the result anywhere in the text. The
  // match is byte for byte, so the prefix must equal the paragraph formatting that the writer puts
  // before that line.
  void Has(const QByteArray &Text, const char *Line, const QByteArray &Prefix = {}) {
    const QByteArray want = RenderMarkup({{Line, Prefix}});
    EXPECT_TRUE(Text.contains(want)) << "missing " << want.toStdString() << "\nin\n" << Text.toStdString();
  }
};

const QByteArray kParValues = "\\pard\\tx1200\\tx4000\\f0 ";
const QByteArray kParPrice = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
// Stops before the percentage; each surcharge case appends its own ending, such as "20~%\r".
const char kFootnote[] = "{H*)} v hlavním městě Praze, ve statutárních městech, Františkových Lázních a Mariánských "
                         "Lázních se cena zvyšuje o ";

} // namespace

TEST_F(OldFlatTest, TheDerivationPriceAndAreaLines) {
  const int position = Flat({});
  // 4 400 x 75.50 = 332 200.
  EXPECT_DOUBLE_EQ(PriceFlatByOldDecree(position, CurrentSection()), 332200);
  const QByteArray text = Taken();
  Has(text,
      "Výpočet ceny bytu a nebytového prostoru podle {G§~3a}. Cena bytu včetně jeho vybavení a příslušenství a "
      "včetně podílu na společných částech domu se zjistí násobkem počtu m{H2} podlahové plochy bytu a ceny za "
      "jeden m{H2} podle kategorie bytu. Cena nebytového prostoru se zjistí obdobně - cena za jeden m{H2} je však "
      "cena sjednaná (nejméně ale 2~000~Kčs/m2).",
      "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ");
  Has(text, "ZC = {B4~400,00~Kčs/m2}\tcena podle {G§~3a}\r", kParValues);
  Has(text, "Podlahová plocha\t{B75,50~m2}", kParValues);
  // Without a surcharge no factor and no footnote.
  Has(text, "Výchozí cena stavby\t4~400,00~Kčs/m2 x 75,50~m2 = {B332~200,00~Kčs}", kParPrice);
  EXPECT_FALSE(text.contains("zvyšuje")) << text.toStdString();
}

// The factor is shown whenever a surcharge is typed; the footnote only when
// the factor differs from 1 at the calculation precision.
TEST_F(OldFlatTest, TheSurchargeFactorAndItsFootnote) {
  // Expected prices use the rounded factor. For 12.5 % that is 4400 x 1.13 x 75.5 = 375 386, where
  // the unrounded 1.125 would give 373 725. For 0.1 % the factor rounds to 1.00, so the price
  // stays 332 200 though the factor is still printed.
  const struct {
    double Surcharge;
    double Price;
    const char *Line;
    const char *Footnote; // null: none
  } cases[] = {
      {20, 4400 * 1.2 * 75.5, "Výchozí cena stavby\t4~400,00~Kčs/m2 x 1,20{H *)} x 75,50~m2 = {B398~640,00~Kčs}",
       "20~%\r"},
      {12.5, 4400 * 1.13 * 75.5, "Výchozí cena stavby\t4~400,00~Kčs/m2 x 1,13{H *)} x 75,50~m2 = {B375~386,00~Kčs}",
       "12,50~%\r"},
      {0.1, 332200, "Výchozí cena stavby\t4~400,00~Kčs/m2 x 1,00{H *)} x 75,50~m2 = {B332~200,00~Kčs}", nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Surcharge);
    // Several items are priced within one test, so heading state left by the previous case is
    // reset first.
    ResetItemHeadingState();
    const int position = Flat({.Surcharge = c.Surcharge});
    // The expected value is itself a floating-point product, hence the tolerance.
    EXPECT_NEAR(PriceFlatByOldDecree(position, CurrentSection()), c.Price, 1e-6);
    const QByteArray text = Taken();
    Has(text, c.Line, kParPrice);
    if (c.Footnote) {
      Has(text, (QByteArray(kFootnote) + c.Footnote).constData());
    } else {
      EXPECT_FALSE(text.contains("zvyšuje")) << text.toStdString();
    }
  }
}

TEST_F(OldFlatTest, AnAreaTypedAsAnExpressionIsShownAsTyped) {
  // 52 + 12.5 = 64.5; the text feeds the printed expression and the number feeds the price, 4400 x
  // 64.5 = 283 800.
  const int position = Flat({.Area = "52+12.5", .AreaValue = 64.5});
  EXPECT_DOUBLE_EQ(PriceFlatByOldDecree(position, CurrentSection()), 4400 * 64.5);
  Has(Taken(), "Podlahová plocha\t52~+ 12,5 = {B64,50~m2}", kParValues);
}

// 10 of 100 years: 10 % linear wear, then half of it owned.
TEST_F(OldFlatTest, WearAndTheShareFollow) {
  const int position = Flat({.Age = 10, .FurtherLife = 90, .Share = 0.5});
  // 332 200 x 0.9 = 298 980, and half of that is 149 490.
  EXPECT_DOUBLE_EQ(PriceFlatByOldDecree(position, CurrentSection()), 332200 * 0.9 / 2);
}

// The price per m2, the area and the surcharge are what the price is made
// of: an item without one stops with the engine's error.
TEST_F(OldFlatTest, AFlatWithoutItsPriceAreaOrSurchargeStops) {
  for (const int ident : {L::Cena.Ident, L::Plocha.Ident, L::Prirazka.Ident}) {
    SCOPED_TRACE(ident);
    // Built by hand because Flat writes all three required rows, while each pass here must leave
    // exactly one out.
    TTableBuilder t = builder->Table(kOldFlatKind);
    t.Text(kItemNameIdent, QStringLiteral("Byt"));
    for (const int other : {L::Cena.Ident, L::Plocha.Ident, L::Prirazka.Ident})
      if (other != ident)
        t.Number(other, {QStringLiteral("10"), 10});
    t.Number(kAgeIdent, {QStringLiteral("0"), 0}).Number(kFurtherLifeIdent, {QStringLiteral("100"), 100});
    t.Bool(L::Nedokoncena.Ident, false);
    const int position = WriteItem(t);
    EXPECT_THROW(PriceFlatByOldDecree(position, CurrentSection()), Exception);
    // The result is dropped on purpose: text written before the throw must not carry over into the
    // next pass.
    Taken();
  }
}
