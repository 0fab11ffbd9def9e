// An other structure: its acquisition costs or the price of a comparable
// structure, with Ki and Kp by decree period and method, completion, no
// foundation, the wear estimate, radon, moral wear and the ownership share;
// the unset Ki and Kp told also when the price is for the project tree.

#include "decree/uIdPredpisu.h"
#include "engine/buildings/uJinaStavba.h"
#include "engine/report/uParagrafy.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/engine/buildings/BuildingTestSupport.h"
#include "tests/engine/buildings/SectionWriterFixture.h"
#include "tests/support/ScriptedUserInterface.h"

namespace {

using TLines = std::vector<TMarkupLine>;

const QByteArray kJustified = "\\pard\\qj\\f0 ";
const QByteArray kColumns = "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ";
const QByteArray kPriceLine = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
const QByteArray kAfterPrice = "\\pard\\tx1200\\tx4000\\f0 ";

struct TJina {
  int Zpusob = 1;
  double Ki = 2;
  double Kp = 0.8;
  double Opotrebeni = 20;
  bool BezZakladu = false;
  bool Radon = false;
  double Podil = 0.5;
  const char *PodilText = "1/2";
};

class OtherStructureTest : public SectionWriterFixture {
protected:
  OtherStructureTest() : SectionWriterFixture(QStringLiteral("JINA.va")) {}

  TItem Jina(const TJina &J = {}) {
    return Item(kOtherStructureKind, QStringLiteral("Přístřešek"), [&](TTableBuilder &t) {
      t.Number(kStructureCostIdent, {QStringLiteral("100000"), 100000});
      t.Text(kMannerChoiceIdent, QStringLiteral("způsob")).Int(kMannerChoiceIdent, J.Zpusob);
      t.Number(kKiIdent, {QString::number(J.Ki), J.Ki});
      t.Number(kKpIdent, {QString::number(J.Kp), J.Kp});
      t.Number(kExpertWearIdent, {QString::number(J.Opotrebeni), J.Opotrebeni});
      t.Number(kOwnershipShareIdent, {QString::fromUtf8(J.PodilText), J.Podil});
      t.Bool(kRadonIdent, J.Radon).Bool(kWithoutFoundationsIdent, J.BezZakladu).Bool(kUnfinishedIdent, false);
    });
  }
  void StatniMajetek() {
    LoadSectionData(SectionData(dpMajetekStatu, kPrinciples14Feb2008, false), kSection);
    ResetValuationState();
    ClearOutput();
  }
  bool Wrote(const TLines &Lines) const { return Output().contains(RenderMarkup(Lines)); }
  int Zpravy(const QString &Text) const {
    int pocet = 0;
    for (const auto &zprava : UI.Messages)
      pocet += zprava.Text.endsWith(Text) ? 1 : 0;
    return pocet;
  }

  TScriptedUserInterface UI;
};

} // namespace

// N = 100 000 Kč, Ki 2, Kp 0.8, wear 20 %, share 1/2.
TEST_F(OtherStructureTest, WorkedPricesByDecreeAndMethod) {
  const struct {
    const char *What;
    int Decree;
    TJina J;
    double Price;
  } cases[] = {
      // Period B, comparison: 100 000 x 2 x 0.8 = 160 000; less 20 %; half.
      {"540/2002 comparison", kDecree540of2002, {}, 64000},
      // Period B, costs: x Kp alone.
      {"3/2008 costs", kDecree3of2008, {.Zpusob = 0}, 32000},
      // Period C, comparison: x Ki alone; costs: N.
      {"441/2013 comparison", kDecree441of2013, {}, 80000},
      {"441/2013 costs", kDecree441of2013, {.Zpusob = 0}, 40000},
      // Period A: N, whatever the method.
      {"295/1995", kDecree295of1995, {}, 40000},
      {"178/1994", kDecree178of1994, {}, 40000},
      {"393/1991", kDecree393of1991, {}, 40000},
      // No foundation x 0.9 after 178/1994, not under it.
      {"no foundation 540/2002", kDecree540of2002, {.BezZakladu = true}, 57600},
      {"no foundation 178/1994", kDecree178of1994, {.BezZakladu = true}, 40000},
      // Radon x 0.93 after the wear.
      {"radon 540/2002", kDecree540of2002, {.Radon = true}, 59520},
  };
  for (const auto &c : cases) {
    Decree(c.Decree);
    EXPECT_DOUBLE_EQ(Price(Jina(c.J)), c.Price) << c.What;
  }
}

// The state-property writer applies Kp always and no wear at all.
TEST_F(OtherStructureTest, StatePropertyAppliesKpAndNoWear) {
  StatniMajetek();
  EXPECT_DOUBLE_EQ(Price(Jina()), 80000);
  StatniMajetek();
  EXPECT_DOUBLE_EQ(Price(Jina({.Zpusob = 0})), 40000);
  EXPECT_FALSE(Output().contains("opot\\'f8eben"));
}

// The lines of the N, starting price and explanation, as the decree in
// force words them.
TEST_F(OtherStructureTest, ReportLinesByDecreeAndMethod) {
  const auto vysvetleni = [](const QString &Text) {
    return TMarkupLine(QStringLiteral("Výpočet ceny jiné stavby podle {G") + GetLegalReferencePrefix(CurrentSection()) +
                           GetParagraphNumber(CurrentSection(), kOtherStructureKind) + QStringLiteral("}. ") + Text,
                       kJustified);
  };
  const struct {
    const char *What;
    int Decree;
    TJina J;
    std::function<TLines()> Expected;
  } cases[] = {
      // Before 279/1997 the method is not asked, and period A has no starting-price line.
      {"295/1995 comparison",
       kDecree295of1995,
       {},
       [] {
         return TLines{{"N = {B100~000,00~Kč}\tnáklady na pořízení", kColumns}, {"", {}}};
       }},
      {"3/2008 costs",
       kDecree3of2008,
       {.Zpusob = 0, .Kp = 1},
       [] {
         return TLines{{"Výchozí cena stavby\t100~000,00~Kč x 1,00 = {B100~000,00~Kč}", kPriceLine}, {"", kAfterPrice}};
       }},
      {"441/2013 comparison",
       kDecree441of2013,
       {},
       [&] {
         return TLines{
             vysvetleni(QStringLiteral(
                 "Cena stavby se zjistí podle výše nákladů, které by byly nutné na její pořízení v místě stavby a v "
                 "době jejího ocenění. Použije-li se ke zjištění ceny porovnání s cenou srovnatelných staveb, "
                 "vynásobí se takto zjištěná cena koeficientem K{Di} podle skutečného účelu užití a\u00a0dále se v "
                 "ocenění zohlední, zda je stavba nemovitou věcí, nebo je její součástí.\r")),
             {"N = {B100~000,00~Kč}\tcena srovnatelné stavby", kColumns},
             {"", {}},
             {"K{Di} = {B2,00}\tkoeficient změny cen", {}},
             {"", {}},
             {"Výchozí cena stavby\t100~000,00~Kč x 2,00 = {B200~000,00~Kč}", kPriceLine}};
       }},
      {"178/1994",
       kDecree178of1994,
       {.BezZakladu = true},
       [&] {
         return TLines{vysvetleni(QStringLiteral("Cena stavby se zjistí podle výše nákladů, které by byly nutné na "
                                                 "její pořízení v místě stavby a v době jejího ocenění.\r"))};
       }},
  };
  for (const auto &c : cases) {
    Decree(c.Decree);
    Price(Jina(c.J));
    EXPECT_TRUE(Wrote(c.Expected())) << c.What;
  }
  // Neither Kp under 441/2013 nor a no-foundation step under 178/1994.
  Decree(kDecree441of2013);
  Price(Jina());
  EXPECT_FALSE(Output().contains("K\\sub p"));
  Decree(kDecree178of1994);
  Price(Jina({.BezZakladu = true}));
  EXPECT_FALSE(Output().contains("bez z\\'e1klad"));
}

TEST_F(OtherStructureTest, AKpOf1IsWarnedAbout) {
  Decree(kDecree3of2008);
  Price(Jina({.Zpusob = 0, .Kp = 1}));
  EXPECT_EQ(Zpravy(QStringLiteral("koeficient prodejnosti Kp není nastaven !")), 1);
  EXPECT_EQ(Zpravy(QStringLiteral("koeficient změny cen Ki není nastaven !")), 0);
}

// Priced for the project tree no report text is written; the unset Ki is
// told all the same, once however often the tree is priced.
TEST_F(OtherStructureTest, TheTreePriceTellsOfAnUnsetKiOnce) {
  Decree(kDecree441of2013);
  const TItem jina = Jina({.Ki = 1});
  ReportRunning = false;
  SuppressReportText = true;
  for (int i = 0; i < 2; ++i) {
    ResetValuationState();
    EXPECT_DOUBLE_EQ(Price(jina), 40000);
  }
  SuppressReportText = false;
  EXPECT_EQ(Zpravy(QStringLiteral("koeficient změny cen Ki není nastaven !")), 1);
  // The preview writes text without a running report.
  UI.Messages.clear();
  OknoZpravy->OdstranZpravy();
  Price(jina);
  EXPECT_EQ(Zpravy(QStringLiteral("koeficient změny cen Ki není nastaven !")), 1);
}
