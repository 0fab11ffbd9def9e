// The adjustments of fruit trees, vineyards and hop fields under the decrees
// that change them and under the state-property regimes.

#include "decree/annex/uUpravyVysadeb.h"
#include "decree/uIdPredpisu.h"
#include "tests/decree/annex/RadkyPredpisu.h"
#include "tests/decree/annex/RadkyUprav.h"

#include <gtest/gtest.h>

namespace {

// Decodes the literal as UTF-8 explicitly, so that Czech letters and U+00A0 in the expected texts
// compare as characters and not as single bytes.
QString U(const char *Utf8) { return QString::fromUtf8(Utf8); }

// Before 3/2008: the reduction of the decree, then the increase.
std::vector<TTvarRadku> OvocnePred2008(double Snizeni) {
  // The sign gives the direction: -60 stands for a reduction of up to 60 %, 25 for an increase of
  // up to 25 %. The two rows differ in their fourth field, 1 against 2.
  return {{"1.", utMez, Snizeni, 1, true}, {"2.", utMez, 25, 2, true}};
}

// Against the older shape the increase comes first, the labels start at 4. and both rows carry 1
// in the fourth field. Code that finds the reduction by its index would therefore pick the wrong
// row from 3/2008 on.
const std::vector<TTvarRadku> kOvocneOd2008 = {{"4.", utMez, 25, 1, true}, {"5.", utMez, -80, 1, true}};

TEST(PlantingAdjustments, OrchardRowsByDecree) {
  // What varies between these decrees is the reduction limit, -60 under 110/1992 and -80 under the
  // other three, and the wording of the first row. The last two cases expect the same text and
  // differ in the decree alone.
  const struct {
    int Decree;
    std::vector<TTvarRadku> Tvar;
    const char *First;
  } cases[] = {
      {kDecree110of1992, OvocnePred2008(-60),
       "Cena se snižuje až o 60\u00a0% u stromů a keřů neošetřovaných, neúměrně slabého vzrůstu a poškozených."},
      {kDecree295of1995, OvocnePred2008(-80),
       "Základní cenu lze snížit až o 80\u00a0% u ovocných dřevin neošetřovaných, neúměrně slabého vzrůstu, "
       "mechanicky poškozených a nemocných"},
      {kDecree173of2000, OvocnePred2008(-80),
       "Základní ceny lze s odůvodněním snížit až o 80\u00a0% v případě důsledků nedostatečné péče, vnějších projevů "
       "mechanického, zdravotního či jiného konkrétně specifikovaného poškození."},
      {kDecree76of2007, OvocnePred2008(-80),
       "Základní ceny lze s odůvodněním snížit až o 80\u00a0% v případě důsledků nedostatečné péče, vnějších projevů "
       "mechanického, zdravotního či jiného konkrétně specifikovaného poškození."},
  };
  for (const auto &c : cases) {
    // Adds the decree number to each failure message, since one loop body serves all the cases.
    SCOPED_TRACE(c.Decree);
    const TPoleUpravy rows = RadkyPredpisu(c.Decree, BuildOrchardReductionRows);
    ExpectTvar(rows, c.Tvar);
    // An ASSERT leaves the whole test at once, so a short table is not indexed past its end; the
    // decrees after it are then not tried.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Text, U(c.First));
    // The text of the increase is the same under all four decrees, which is why it stands here and
    // not in the table.
    EXPECT_EQ(rows[1].Text,
              U("Základní ceny lze s odůvodněním zvýšit až o 25\u00a0% v případě, že výsadba byla prokazatelně "
                "provedena z ozdravených, viruprostých výpěstků nejkvalitnějších odrůd a ke dni ocenění je ve "
                "výborném, popř. velmi dobrém pěstebním stavu."));
  }
}

TEST(PlantingAdjustments, OrchardRowsFrom3of2008AndUnderRegimes) {
  // Decrees and state-property regimes share one integer identifier and one builder, so a regime
  // can stand in this list beside the decrees and must give the same two rows.
  for (int decree : {kDecree3of2008, kDecree460of2009, kDecree53of2016, kPrinciples14Feb2008, kProcedures1Apr2010}) {
    SCOPED_TRACE(decree);
    const TPoleUpravy rows = RadkyPredpisu(decree, BuildOrchardReductionRows);
    ExpectTvar(rows, kOvocneOd2008);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Text,
              U("Základní cenu ovocné dřeviny lze s věcným zdůvodněním zvýšit až o 25\u00a0% v\u00a0případech, kdy "
                "její výsadba byla provedena z prokazatelně zdravých, bezvirozních výpěstků (§\u00a06 vyhlášky "
                "č.\u00a0332/2006\u00a0Sb., o\u00a0množitelských porostech a rozmnožovacím materiálu chmele, "
                "ovocných rodů a druhů a okrasných druhů a jeho uvádění do oběhu) nejkvalitnějších odrůd a ke dni "
                "ocenění je ve výborném, popř. velmi dobrém pěstebním stavu."));
    EXPECT_EQ(rows[1].Text,
              U("Základní cenu ovocné dřeviny lze s věcným zdůvodněním snížit až o 80\u00a0% v případech zřejmých "
                "důsledků nedostatečné pěstební péče, vnějších příznaků mechanického, zdravotního či jiného, "
                "konkrétně specifikovaného, poškození."));
  }
}

TEST(PlantingAdjustments, VineyardRowsBefore617of2006) {
  // utHodnota marks a fixed change, here exactly 20 % off for a missing supporting structure,
  // while utMez marks a limit that the text words as "až o" (up to).
  const std::vector<TTvarRadku> pred1994 = {{"1.", utHodnota, -20, 1, true}};
  // The rule on the supporting structure moves from the first row to the second here, because an
  // information row with the value 0 now precedes it.
  const std::vector<TTvarRadku> pred2001 = {{"1.", utInformace, 0, 1, true},
                                            {"2.", utHodnota, -20, 2, true},
                                            {"3.", utMez, -60, 3, true},
                                            {"4.", utInformace, 0, 4, true}};
  const std::vector<TTvarRadku> pred2006 = {{"1.", utMez, -60, 1, true}, {"2.", utMez, 20, 2, true},
                                            {"3.", utMez, -20, 3, true}, {"4.", utHodnota, -20, 4, true},
                                            {"5.", utMez, 20, 5, true},  {"6.", utInformace, 0, 6, true}};
  const struct {
    int Decree;
    // A reference, so that several cases can share one expected shape without copying it; the
    // vectors above live until the end of the test.
    const std::vector<TTvarRadku> &Tvar;
  } cases[] = {
      {kDecree393of1991, pred1994}, {kDecree611of1992, pred1994}, {kDecree178of1994, pred2001},
      {kDecree173of2000, pred2001}, {kDecree338of2001, pred2006}, {kDecree640of2004, pred2006},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    // Checks the shape alone. The texts are checked below under 110/1992, 127/1999 and 452/2003,
    // which are not in the table, so those decrees are exercised as well.
    ExpectTvar(RadkyPredpisu(c.Decree, BuildVineyardReductionRows), c.Tvar);
  }
  // Expected twice: as row 0 under 110/1992 and as row 1 under 127/1999. A change of this wording
  // therefore touches both periods.
  const QString konstrukce =
      U("Vinice s vedením vysokým nebo středním musí mít od 3. roku po výsadbě kompletní opěrnou konstrukci; v "
        "opačném případě se ceny jednotlivých keřů vinné révy snižují o 20 %.");
  EXPECT_EQ(RadkyPredpisu(kDecree110of1992, BuildVineyardReductionRows)[0].Text, konstrukce);
  const TPoleUpravy pred2001Rows = RadkyPredpisu(kDecree127of1999, BuildVineyardReductionRows);
  EXPECT_EQ(pred2001Rows[1].Text, konstrukce);
  // The comparison is exact down to the blanks: this text has a plain space before the percent
  // sign, while many of the orchard texts have U+00A0 there.
  EXPECT_EQ(pred2001Rows[2].Text, U("Uvedené ceny u lze snížit až o 60 % u keřů révy vinné neošetřované, neúměrně "
                                    "slabého vzrůstu, mechanicky poškozených, případně nemocných."));
  const TPoleUpravy pred2006Rows = RadkyPredpisu(kDecree452of2003, BuildVineyardReductionRows);
  EXPECT_EQ(pred2006Rows[1].Text, U("Cenu intenzivního typu vinice s výsadbou evropských odrůd z prokazatelně "
                                    "ozdravených viruprostých sazenic lze s odůvodněním zvýšit až o\u00a020 %."));
  EXPECT_EQ(pred2006Rows[5].Text, U("Nejnižší cena je 4 Kč/m2 u intenzivního typu vinice, resp. 20 Kč/keř u "
                                    "extenzivního typu výsadby révy vinné."));
}

TEST(PlantingAdjustments, VineyardRowsFrom617of2006) {
  // One label may cover two rows: 7. and 10. each give an increase and a reduction with the same
  // fourth field. In contrast 13.a and 13.b have 13 and 14 there. Labels start at 5., so neither a
  // label nor the fourth field can serve as an index.
  const std::vector<TTvarRadku> od2006 = {
      {"5.", utInformace, 0, 5, true},   {"6.", utMez, -70, 6, true},   {"7.", utMez, 50, 7, true},
      {"7.", utMez, -50, 7, true},       {"8.", utMez, 20, 8, true},    {"9.", utInformace, 0, 9, true},
      {"10.", utMez, 20, 10, true},      {"10.", utMez, -20, 10, true}, {"11.", utMez, 50, 11, true},
      {"12.", utHodnota, -25, 12, true}, {"13.a", utMez, 80, 13, true}, {"13.b", utMez, -30, 14, true},
  };
  for (int decree : {kDecree617of2006, kDecree3of2008, kDecree53of2016, kPrinciples30Jan2009, kProcedures1Apr2010}) {
    SCOPED_TRACE(decree);
    const TPoleUpravy rows = RadkyPredpisu(decree, BuildVineyardReductionRows);
    ExpectTvar(rows, od2006);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0].Text,
              U("Komerční vinicí se rozumí zemědělský pozemek podle §\u00a03 odst. 2 písm. c) zákona č. 321/2004 "
                "Sb., o vinohradnictví a vinařství a o změně některých souvisejících zákonů (zákon o vinohradnictví "
                "a vinařství), ve znění pozdějších předpisů."));
    // The doubled blanks stand in the decree's wording.
    EXPECT_EQ(rows[5].Text,
              U("Podíl opěrné konstrukce v základní ceně vinice je 20\u00a0%. Při použití sloupků z pozinkované "
                "oceli lze uvedený podíl zvýšit na 22\u00a0% a stejně tak při použití vodících drátů z nerezové "
                "oceli. Naopak při užití betonových sloupků lze uvedený cenový podíl snížit na 18\u00a0%, obdobně u "
                "plastových a impregnovaných dřevěných  sloupků na 16\u00a0%."));
    // Index 9 is the row labelled 12., whose fixed -25 matches the 25 % in the text. This wording
    // has doubled blanks too, before "sponu" and before "2 x 1 m", and tidying them would break
    // the comparison.
    EXPECT_EQ(rows[9].Text,
              U("Základní cena nekomerční vinice je pro spon 1,5 x 1 m a hustotu 6 666 ks/ha. Při úpravě  sponu, "
                "např. na  2 x 1 m, se základní cena této vinice sníží o 25\u00a0%. Její cenu lze dále upravit "
                "podle odstavců 6, 9 a 10."));
    EXPECT_EQ(rows[11].Text, U("V případě nadměrného opotřebení opěrné konstrukce lze základní cenu vinné révy v "
                               "pergolách, u zdi apod. snížit až o\u00a030 %."));
  }
}

TEST(PlantingAdjustments, HopFieldRows) {
  // Shared by every case below. The increase is a fixed 10 %, hence utHodnota with 10 and not a
  // limit.
  const QString zavlaha =
      U("Základní cenu chmelnice se závlahovým detailem instalovaným na její konstrukci lze zvýšit o 10 %, avšak "
        "pouze v průběhu předpokládané životnosti závlahového detailu, která je 10 let.");
  // Two wordings are told apart: under 540/2002 and 182/1988 the reduction is labelled 1., under
  // 617/2006 and the principles it is labelled 3. and speaks of evident ("zjevných") consequences.
  // The irrigation row stays at 4. in both, so the older tables jump from 1. to 4.
  const struct {
    int Decree;
    std::vector<TTvarRadku> Tvar;
    const char *First;
  } cases[] = {
      {kDecree540of2002,
       {{"1.", utMez, -30, 1, true}, {"4.", utHodnota, 10, 4, true}},
       "Základní ceny chmelnice lze s odůvodněním snížit až o 30\u00a0% v případě důsledků nedostatečné péče a "
       "vnějších projevů mechanického, zdravotního či jiného, konkrétně specifikovaného, poškození nebo v případě "
       "vysokého počtu chybějících rostlin."},
      {kDecree182of1988,
       {{"1.", utMez, -30, 1, true}, {"4.", utHodnota, 10, 4, true}},
       "Základní ceny chmelnice lze s odůvodněním snížit až o 30\u00a0% v případě důsledků nedostatečné péče a "
       "vnějších projevů mechanického, zdravotního či jiného, konkrétně specifikovaného, poškození nebo v případě "
       "vysokého počtu chybějících rostlin."},
      {kDecree617of2006,
       {{"3.", utMez, -30, 3, true}, {"4.", utHodnota, 10, 4, true}},
       "Základní cenu chmelnice lze s odůvodněním snížit až o 30\u00a0% v případě zjevných důsledků nedostatečné "
       "péče a vnějších příznaků mechanického, zdravotního či jiného, konkrétně specifikovaného, poškození nebo v "
       "případě vysokého počtu chybějících rostlin."},
      {kPrinciples1Jan2010,
       {{"3.", utMez, -30, 3, true}, {"4.", utHodnota, 10, 4, true}},
       "Základní cenu chmelnice lze s odůvodněním snížit až o 30\u00a0% v případě zjevných důsledků nedostatečné "
       "péče a vnějších příznaků mechanického, zdravotního či jiného, konkrétně specifikovaného, poškození nebo v "
       "případě vysokého počtu chybějících rostlin."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    const TPoleUpravy rows = RadkyPredpisu(c.Decree, BuildHopFieldReductionRows);
    ExpectTvar(rows, c.Tvar);
    // Both rows are read by index below, so a wrong count has to end the test here.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Text, U(c.First));
    EXPECT_EQ(rows[1].Text, zavlaha);
  }
}

} // namespace
