// The construction-element point tables under the decrees that change them:
// row counts, the identifiers the frame stores choices under, the rows with
// known points and the floor codes of the groups.

#include "decree/annex/uBodoveTabulky.h"
#include "decree/uIdPredpisu.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

QString U(const char *Utf8) { return QString::fromUtf8(Utf8); }

using TBuilder = void (*)(TPoleKonstrukce &, const TDataOddilu &);

TPoleKonstrukce Radky(int Decree, TBuilder Build) {
  TDocumentState document;
  document.Decree(Decree);
  TPoleKonstrukce pole;
  Build(pole, CurrentSection());
  return pole;
}

const struct {
  const char *Name;
  TBuilder Build;
} kBuilders[] = {
    {"house", BuildHouseElementPointRows},         {"cottage", BuildRecreationCottageElementPointRows},
    {"garage", BuildGarageElementPointRows},       {"fence", BuildFenceElementPointRows},
    {"minor", BuildMinorBuildingElementPointRows},
};

// Every decree the point method serves, a later one and a state-property
// regime; each has the row count of every builder.
const struct {
  int Decree;
  size_t Rows[5]; // house, cottage, garage, fence, minor
} kCounts[] = {
    {kDecree182of1988, {232, 176, 59, 24, 81}},     {kDecree316of1990, {232, 176, 111, 24, 81}},
    {kDecree589of1990, {232, 176, 111, 24, 81}},    {kDecree40of1991, {232, 176, 111, 24, 81}},
    {kDecree393of1991, {232, 176, 111, 24, 0}},     {kDecree110of1992, {232, 176, 111, 24, 0}},
    {kDecree611of1992, {232, 176, 111, 24, 0}},     {kDecree441of2013, {232, 176, 111, 24, 0}},
    {kPrinciples14Feb2008, {232, 176, 111, 24, 0}},
};

const TPolozkaKonstrukce *NajdiId(const TPoleKonstrukce &Rows, const char *Id) {
  for (const TPolozkaKonstrukce &r : Rows)
    if (r.PolozkaID == U(Id))
      return &r;
  return nullptr;
}

TEST(PointTables, RowCountsByDecree) {
  for (const auto &c : kCounts)
    for (size_t b = 0; b < std::size(kBuilders); ++b) {
      SCOPED_TRACE(testing::Message() << kBuilders[b].Name << " " << c.Decree);
      EXPECT_EQ(Radky(c.Decree, kBuilders[b].Build).size(), c.Rows[b]);
    }
}

// The frame finds a floor's choices by identifier: two rows with one id
// would share a choice.
TEST(PointTables, IdentifiersUniqueAndRowsWellFormed) {
  for (const auto &c : kCounts)
    for (const auto &b : kBuilders) {
      SCOPED_TRACE(testing::Message() << b.Name << " " << c.Decree);
      const TPoleKonstrukce rows = Radky(c.Decree, b.Build);
      std::set<QString> ids;
      bool podNadpisem = false;
      for (size_t i = 0; i < rows.size(); ++i) {
        const TPolozkaKonstrukce &r = rows[i];
        SCOPED_TRACE(r.Popisek.toStdString());
        EXPECT_FALSE(r.PolozkaID.isEmpty()) << i;
        EXPECT_TRUE(ids.insert(r.PolozkaID).second) << r.PolozkaID.toStdString();
        EXPECT_EQ(r.Uroven == 0, r.Typ == ktGR) << i;
        EXPECT_EQ(r.Dokonceni, 0) << i;
        if (r.Uroven == 1)
          podNadpisem = r.Typ == ktLA;
        // An option always belongs to a sub-heading.
        if (r.Uroven == 2) {
          EXPECT_TRUE(podNadpisem) << i;
        }
        EXPECT_TRUE(r.Uroven >= 0 && r.Uroven <= 2) << i;
      }
      if (!rows.empty()) {
        EXPECT_EQ(rows.front().Typ, ktGR);
      }
    }
}

// Rows singled out by their identifiers: label, kind and points before and
// from 393/1991 (kBodyChybi where the program lacks them).
TEST(PointTables, TellingRows) {
  const struct {
    TBuilder Build;
    int Decree;
    const char *Id;
    const char *Popisek;
    TKonstrukceTyp Typ;
    int PocetBodu;
  } cases[] = {
      {BuildHouseElementPointRows, kDecree40of1991, "01", "1. Osazení do terénu", ktGR, 1},
      {BuildHouseElementPointRows, kDecree40of1991, "1.1", "1.1. v průměrné hloubce 2 m a více", ktLA, 0},
      {BuildHouseElementPointRows, kDecree40of1991, "1.1A", "a) se svislou izolací", ktRB, 310},
      {BuildHouseElementPointRows, kDecree393of1991, "1.1A", "a) se svislou izolací", ktRB, 600},
      {BuildHouseElementPointRows, kDecree182of1988, "1.1B", "b) bez svislé izolace", ktRB, 205},
      {BuildHouseElementPointRows, kDecree393of1991, "1.1B", "b) bez svislé izolace", ktRB, 390},
      {BuildHouseElementPointRows, kDecree40of1991, "1.2A", "a) se svislou izolací", ktRB, 220},
      {BuildHouseElementPointRows, kDecree611of1992, "1.2A", "a) se svislou izolací", ktRB, 425},
      {BuildHouseElementPointRows, kDecree40of1991, "1.2B", "b) bez svislé izolace", ktRB, 140},
      {BuildHouseElementPointRows, kDecree393of1991, "1.2B", "b) bez svislé izolace", ktRB, 270},
      {BuildHouseElementPointRows, kDecree40of1991, "1.3A", "a) se svislou izolací", ktRB, 100},
      {BuildHouseElementPointRows, kDecree393of1991, "1.3A", "a) se svislou izolací", ktRB, 195},
      {BuildHouseElementPointRows, kDecree40of1991, "1.3B", "b) bez svislé izolace", ktRB, 65},
      {BuildHouseElementPointRows, kDecree393of1991, "1.3B", "b) bez svislé izolace", ktRB, 125},
      {BuildHouseElementPointRows, kDecree40of1991, "17.1A", "a) na plyn, naftu, topný olej, elektřinu[KOTEL]", ktCB,
       180},
      {BuildHouseElementPointRows, kDecree393of1991, "17.1A", "a) na plyn, naftu, topný olej, elektřinu[KOTEL]", ktCB,
       635},
      {BuildHouseElementPointRows, kDecree40of1991, "17.1B", "b) na tuhá paliva[KOTEL]", ktCB, 100},
      {BuildHouseElementPointRows, kDecree393of1991, "17.1B", "b) na tuhá paliva[KOTEL]", ktCB, 350},
      {BuildHouseElementPointRows, kDecree40of1991, "9.1A",
       "a) břízolit, omítky na bázi umělých hmot, vápenné štukové, drásané a odtrhované", ktED, 25},
      {BuildHouseElementPointRows, kDecree393of1991, "9.1A",
       "a) břízolit, omítky na bázi umělých hmot, vápenné štukové, drásané a odtrhované", ktED, 55},
      {BuildHouseElementPointRows, kDecree40of1991, "019", "19. Bleskosvod", ktGR, 4},
      {BuildHouseElementPointRows, kDecree40of1991, "19", "19. Bleskosvod", ktRB, 35},
      {BuildHouseElementPointRows, kDecree40of1991, "036", "36. Mříže", ktGR, 0},
      {BuildHouseElementPointRows, kDecree40of1991, "36", "36. Kovové mříže", ktCB, 45},
      // The wordings 393/1991 changed.
      {BuildHouseElementPointRows, kDecree40of1991, "9.4B", "b) vápenné a váp. cem. hladké a spárované zdivo", ktED, 3},
      {BuildHouseElementPointRows, kDecree393of1991, "9.4B", "b) vápenné a váp. cem. hladké spárované zdivo", ktED, 5},
      {BuildHouseElementPointRows, kDecree40of1991, "14.1",
       "14.1. dvojitá nebo zdvojená hliníková, dřevohlin. a z tvrdého dřeva, hliníková, dřevohlin. a u tvrdého "
       "dřeva s dvoj nebo trojsklem",
       ktRB, 130},
      {BuildHouseElementPointRows, kDecree393of1991, "14.1",
       "14.1. dvojitá nebo zdvojená hliníková, dřevohlin. a z tvrdého dřeva, hliníková, dřevohlin. a z tvrdého "
       "dřeva s dvoj nebo trojsklem",
       ktRB, 300},
      {BuildHouseElementPointRows, kDecree40of1991, "14.3", "14.3. dvojitá rámová (ven a dovnitř otvír.)", ktRB, 50},
      {BuildHouseElementPointRows, kDecree393of1991, "14.3", "14.3. dvojitá rámová (ven a dovnitř otevír.)", ktRB, 115},
      // Option f) under 10.4 is worded unlike under 10.1 to 10.3.
      {BuildHouseElementPointRows, kDecree393of1991, "10.4F", "f) obklady z osinkocementových šablon", ktED, 25},
      {BuildRecreationCottageElementPointRows, kDecree40of1991, "1.1A", "a) se svislou izolací", ktRB, 400},
      {BuildRecreationCottageElementPointRows, kDecree393of1991, "1.1A", "a) se svislou izolací", ktRB, 1000},
      {BuildRecreationCottageElementPointRows, kDecree40of1991, "1.1B", "b) bez svislé izolace", ktRB, 190},
      {BuildRecreationCottageElementPointRows, kDecree393of1991, "1.1B", "b) bez svislé izolace", ktRB, 480},
      {BuildRecreationCottageElementPointRows, kDecree40of1991, "1.2A", "a) se svislou izolací", ktRB, 285},
      {BuildRecreationCottageElementPointRows, kDecree393of1991, "1.2A", "a) se svislou izolací", ktRB, 710},
      {BuildRecreationCottageElementPointRows, kDecree40of1991, "1.2B", "b) bez svislé izolace", ktRB, 140},
      {BuildRecreationCottageElementPointRows, kDecree393of1991, "1.2B", "b) bez svislé izolace", ktRB, 355},
      {BuildRecreationCottageElementPointRows, kDecree40of1991, "1.3A", "a) se svislou izolací", ktRB, 140},
      {BuildRecreationCottageElementPointRows, kDecree393of1991, "1.3A", "a) se svislou izolací", ktRB, 355},
      {BuildRecreationCottageElementPointRows, kDecree40of1991, "1.3B", "b) bez svislé izolace", ktRB, 70},
      {BuildRecreationCottageElementPointRows, kDecree393of1991, "1.3B", "b) bez svislé izolace", ktRB, 175},
      {BuildRecreationCottageElementPointRows, kDecree40of1991, "16.1A", "a) kotel ÚT[KOTEL]", ktCB, 100},
      {BuildRecreationCottageElementPointRows, kDecree393of1991, "16.1A", "a) kotel ÚT[KOTEL]", ktCB, 455},
      {BuildRecreationCottageElementPointRows, kDecree40of1991, "10.1", "10.1. obklady keramické, dřevěné, kamenné",
       ktED, 50},
      {BuildRecreationCottageElementPointRows, kDecree393of1991, "10.1", "10.1. obklady keramické, dřevěné, kamenné",
       ktED, 115},
      {BuildRecreationCottageElementPointRows, kDecree393of1991, "3.1.-3.3", "3.1.-3.3. u chat nepodsklepených", ktLA,
       0},
      {BuildRecreationCottageElementPointRows, kDecree393of1991, "3.9C", "c) z lomového kamene, betonu, tvárnic", ktRB,
       150},
      {BuildGarageElementPointRows, kDecree182of1988, "A", "a) se svislou izolací", ktRB, 320},
      {BuildGarageElementPointRows, kDecree182of1988, "B", "b) bez svislé izolace", ktRB, 140},
      {BuildGarageElementPointRows, kDecree182of1988, "2.3", "2.3. bez podezdívky, pouze základy", ktRB, kBodyChybi},
      {BuildGarageElementPointRows, kDecree182of1988, "016", "16. Klempířské konstrukce", ktGR, 0},
      {BuildGarageElementPointRows, kDecree316of1990, "A", "a) se svislou izolací", ktRB, 320},
      {BuildGarageElementPointRows, kDecree589of1990, "B", "b) bez svislé izolace", ktRB, 140},
      {BuildGarageElementPointRows, kDecree393of1991, "A", "a) se svislou izolací", ktRB, 615},
      {BuildGarageElementPointRows, kDecree393of1991, "B", "b) bez svislé izolace", ktRB, 270},
      {BuildGarageElementPointRows, kDecree393of1991, "2.1",
       "2.1. betonové, podezdívka cihelná nebo kamenná spárovaná nebo omítaná", ktRB, 145},
      {BuildGarageElementPointRows, kDecree393of1991, "2.3", "2.3. bez podezdívky, pouze základové pásy", ktRB, 80},
      {BuildGarageElementPointRows, kDecree393of1991, "6.1A", "a) z mědi", ktRB, 475},
      {BuildGarageElementPointRows, kDecree316of1990, "11.1A", "a) kotel ÚT[KOTEL]", ktCB, 100},
      {BuildGarageElementPointRows, kDecree393of1991, "11.1A", "a) kotel ÚT[KOTEL]", ktCB, 350},
      {BuildGarageElementPointRows, kDecree40of1991, "11.2A", "a) akumulační", ktED, 80},
      {BuildGarageElementPointRows, kDecree393of1991, "11.2A", "a) akumulační", ktED, 175},
      {BuildFenceElementPointRows, kDecree40of1991, "01", "1. Základy", ktGR, 0},
      {BuildFenceElementPointRows, kDecree40of1991, "1.1",
       "1.1. kamenné nebo betonové po celé délce plotu o min. šířce 45 cm", ktRB, 45},
      {BuildFenceElementPointRows, kDecree393of1991, "1.1",
       "1.1. kamenné nebo betonové po celé délce plotu o min. šířce 45 cm", ktRB, 100},
      {BuildFenceElementPointRows, kDecree40of1991, "3.1",
       "3.1. kamenná nebo cihelná nebo betonová zeď o min. tl. 30 cm", ktRB, 145},
      {BuildFenceElementPointRows, kDecree393of1991, "3.1",
       "3.1. kamenná nebo cihelná nebo betonová zeď o min. tl. 30 cm", ktRB, 335},
      {BuildFenceElementPointRows, kDecree182of1988, "3.4", "3.4. jakékoliv na dřevěných sloupcích", ktRB, 35},
      {BuildFenceElementPointRows, kDecree611of1992, "3.4", "3.4. jakékoliv na dřevěných sloupcích", ktRB, 45},
      {BuildFenceElementPointRows, kDecree40of1991, "5.4", "5.4. nad 100 do 120 cm", ktRB, 5},
      {BuildFenceElementPointRows, kDecree393of1991, "5.4", "5.4. nad 100 do 120 cm", ktRB, 10},
      {BuildMinorBuildingElementPointRows, kDecree182of1988, "1.1", "1.1. cihelná nebo kamenná spárovaná nebo omítnutá",
       ktRB, 40},
      {BuildMinorBuildingElementPointRows, kDecree182of1988, "1.2", "1.2. betonová", ktRB, 35},
      {BuildMinorBuildingElementPointRows, kDecree40of1991, "1.3", "1.3. bez podezdívky, pouze základové pasy", ktRB,
       30},
      {BuildMinorBuildingElementPointRows, kDecree40of1991, "1.4", "1.4. bez podezdívky, pouze základy nebo sloupky",
       ktRB, 15},
      {BuildMinorBuildingElementPointRows, kDecree40of1991, "15.1", "15.1. el. boiler", ktED, 60},
      {BuildMinorBuildingElementPointRows, kDecree40of1991, "16.1", "16.1. ústřední nebo etážové", ktCB, 165},
      {BuildMinorBuildingElementPointRows, kDecree40of1991, "16.2D", "d) krb", ktED, kBodyChybi},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Id);
    const TPoleKonstrukce rows = Radky(c.Decree, c.Build);
    const TPolozkaKonstrukce *r = NajdiId(rows, c.Id);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Popisek, U(c.Popisek));
    EXPECT_EQ(r->Typ, c.Typ);
    EXPECT_EQ(r->PocetBodu, c.PocetBodu);
  }
}

std::vector<int> KodySkupin(const TPoleKonstrukce &Rows) {
  std::vector<int> kody;
  for (const TPolozkaKonstrukce &r : Rows)
    if (r.Typ == ktGR)
      kody.push_back(r.PocetBodu);
  return kody;
}

std::vector<int> SNulami(std::vector<int> Kody, size_t Skupin) {
  Kody.resize(Skupin, 0);
  return Kody;
}

TEST(PointTables, GroupFloorCodes) {
  const std::vector<int> dum = SNulami({1, 2, 0, 0, 4, 4, 4, 4, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 4}, 36);
  const std::vector<int> chata = SNulami({1, 2, 2, 0, 0, 4, 4, 4, 4, 3}, 28);
  const struct {
    TBuilder Build;
    int Decree;
    std::vector<int> Kody;
  } cases[] = {
      {BuildHouseElementPointRows, kDecree182of1988, dum},
      {BuildHouseElementPointRows, kDecree393of1991, dum},
      {BuildRecreationCottageElementPointRows, kDecree40of1991, chata},
      {BuildRecreationCottageElementPointRows, kDecree611of1992, chata},
      {BuildGarageElementPointRows, kDecree182of1988, SNulami({}, 16)},
      {BuildGarageElementPointRows, kDecree316of1990, SNulami({}, 22)},
      {BuildGarageElementPointRows, kDecree589of1990, SNulami({}, 22)},
      {BuildGarageElementPointRows, kDecree393of1991, SNulami({5, 2, 2, 0, 4, 4, 4, 4, 4, 3}, 22)},
      {BuildGarageElementPointRows, kDecree110of1992, SNulami({5, 2, 2, 0, 4, 4, 4, 4, 4, 3}, 22)},
      {BuildFenceElementPointRows, kDecree40of1991, SNulami({}, 5)},
      {BuildFenceElementPointRows, kDecree393of1991, SNulami({}, 5)},
      {BuildMinorBuildingElementPointRows, kDecree182of1988, SNulami({}, 19)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    EXPECT_EQ(KodySkupin(Radky(c.Decree, c.Build)), c.Kody);
  }
}

// The rows of annex 3 are the same from 316/1990 on: only points and group
// codes change at 393/1991.
TEST(PointTables, GarageRowsSameFrom316of1990) {
  const TPoleKonstrukce pred = Radky(kDecree589of1990, BuildGarageElementPointRows);
  const TPoleKonstrukce od = Radky(kDecree393of1991, BuildGarageElementPointRows);
  ASSERT_EQ(pred.size(), od.size());
  for (size_t i = 0; i < pred.size(); ++i) {
    EXPECT_EQ(pred[i].Popisek, od[i].Popisek) << i;
    EXPECT_EQ(pred[i].PolozkaID, od[i].PolozkaID) << i;
    EXPECT_EQ(pred[i].Typ, od[i].Typ) << i;
  }
}

// The options of group 1 of annex 3 stand at level 1: their identifiers are
// the bare letters, and the next element is not taken for their sub-heading.
TEST(PointTables, GarageGroupOneOptionsAtLevelOne) {
  for (int decree : {kDecree182of1988, kDecree589of1990, kDecree393of1991}) {
    SCOPED_TRACE(decree);
    const TPoleKonstrukce rows = Radky(decree, BuildGarageElementPointRows);
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[0].PolozkaID, U("01"));
    EXPECT_EQ(rows[1].Uroven, 1);
    EXPECT_EQ(rows[1].PolozkaID, U("A"));
    EXPECT_EQ(rows[2].Uroven, 1);
    EXPECT_EQ(rows[2].PolozkaID, U("B"));
    EXPECT_EQ(rows[3].PolozkaID, U("02"));
    EXPECT_EQ(rows[4].PolozkaID, U("2.1"));
  }
}

// The builder replaces what the caller's array held, also when the decree
// has no table.
TEST(PointTables, BuilderReplacesContents) {
  TDocumentState document;
  document.Decree(kDecree393of1991);
  TPoleKonstrukce pole(100, TPolozkaKonstrukce{7, U("x"), U("X"), ktED, 9, 1});
  BuildMinorBuildingElementPointRows(pole, CurrentSection());
  EXPECT_TRUE(pole.empty());
  pole.assign(300, TPolozkaKonstrukce{7, U("x"), U("X"), ktED, 9, 1});
  BuildFenceElementPointRows(pole, CurrentSection());
  ASSERT_EQ(pole.size(), 24u);
  EXPECT_EQ(pole.back(), (TPolozkaKonstrukce{1, U("5.4. nad 100 do 120 cm"), U("5.4"), ktRB, 10, 0}));
}

} // namespace

namespace {

// Whether Rows hold the points of every choice, or mark them missing: a
// choice row never holds 0, which a price would count as nothing.
TEST(PointTables, AChoiceHoldsPointsOrIsMarkedMissing) {
  for (const auto &c : kCounts)
    for (const auto &b : kBuilders) {
      SCOPED_TRACE(testing::Message() << b.Name << " " << c.Decree);
      for (const TPolozkaKonstrukce &r : Radky(c.Decree, b.Build)) {
        SCOPED_TRACE(r.PolozkaID.toStdString());
        if (r.Typ == ktGR || r.Typ == ktLA)
          EXPECT_GE(r.PocetBodu, 0);
        else
          EXPECT_TRUE(r.PocetBodu > 0 || IsMissingPoints(r.PocetBodu)) << r.PocetBodu;
      }
    }
}

TEST(PointTables, ElementPointsGivesKnownPointsAndRaisesForMissingOnes) {
  const struct {
    TBuilder Build;
    TBodovaPriloha Priloha;
    int Decree;
    const char *Id;
    int Points;          // when known
    const char *Message; // when missing
  } cases[] = {
      {BuildHouseElementPointRows, bpDomy, kDecree393of1991, "1.1A", 600, nullptr},
      {BuildFenceElementPointRows, bpPloty, kDecree182of1988, "3.4", 35, nullptr},
      {BuildMinorBuildingElementPointRows, bpVedlejsiStavby, kDecree40of1991, "16.1", 165, nullptr},
      // A floor code 0 (every floor) and a sub-heading's 0 are real.
      {BuildFenceElementPointRows, bpPloty, kDecree393of1991, "01", 0, nullptr},
      {BuildHouseElementPointRows, bpDomy, kDecree40of1991, "1.1", 0, nullptr},
      {BuildHouseElementPointRows, bpDomy, kDecree40of1991, "3.1A", 360, nullptr},
      {BuildHouseElementPointRows, bpDomy, kDecree611of1992, "19", 85, nullptr},
      {BuildGarageElementPointRows, bpGaraze, kDecree589of1990, "6.1A", 200, nullptr},
      // No text at hand gives the original annex 3 and annex 5 of 182/1988.
      {BuildGarageElementPointRows, bpGaraze, kDecree182of1988, "2.3", 0,
       "Body řádku 2.3 \"2.3. bez podezdívky, pouze základy\" přílohy č.\u00a03 vyhlášky č.\u00a0182/1988\u00a0Sb. "
       "nejsou v programu k dispozici !"},
      {BuildMinorBuildingElementPointRows, bpVedlejsiStavby, kDecree316of1990, "16.2D", 0,
       "Body řádku 16.2D \"d) krb\" přílohy č.\u00a05 vyhlášky č.\u00a0316/1990\u00a0Sb. nejsou v programu k "
       "dispozici !"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Id);
    TDocumentState document;
    document.Decree(c.Decree);
    TPoleKonstrukce rows;
    c.Build(rows, CurrentSection());
    const TPolozkaKonstrukce *r = NajdiId(rows, c.Id);
    ASSERT_NE(r, nullptr);
    if (!c.Message) {
      EXPECT_EQ(ElementPoints(c.Priloha, *r, CurrentSection()), c.Points);
      continue;
    }
    try {
      ElementPoints(c.Priloha, *r, CurrentSection());
      ADD_FAILURE() << "no exception";
    } catch (const EMissingElementPoints &e) {
      EXPECT_EQ(e.Message(), U(c.Message));
    }
  }
}

// The points of first, last and middle rows of each table as the annexes
// print them, among them the rows the published text garbles: a label
// ending in a digit ("m2", "1960") run together with the points, the ceiling
// points of 393/1991 printed one row early, a group of one element, a row
// number printed twice.
TEST(PointTables, PointsAsTheAnnexesPrintThem) {
  const struct {
    TBuilder Build;
    int Decree;
    const char *Id;
    int PocetBodu;
  } cases[] = {
      // Annex 1 of 182/1988.
      {BuildHouseElementPointRows, kDecree182of1988, "2.1", 130},
      {BuildHouseElementPointRows, kDecree182of1988, "3.1E", 350},
      {BuildHouseElementPointRows, kDecree316of1990, "4.1A", 285},
      {BuildHouseElementPointRows, kDecree316of1990, "4.1B", 225},
      {BuildHouseElementPointRows, kDecree316of1990, "4.3", 180},
      {BuildHouseElementPointRows, kDecree589of1990, "10.4G", 15},
      {BuildHouseElementPointRows, kDecree40of1991, "26.3", 1},
      {BuildHouseElementPointRows, kDecree40of1991, "27.1", 25},
      {BuildHouseElementPointRows, kDecree40of1991, "27.2", 15},
      {BuildHouseElementPointRows, kDecree40of1991, "31", 5},
      // Annex 1 of 393/1991.
      {BuildHouseElementPointRows, kDecree393of1991, "2.1", 290},
      {BuildHouseElementPointRows, kDecree393of1991, "3.1E", 815},
      {BuildHouseElementPointRows, kDecree393of1991, "4.1A", 605},
      {BuildHouseElementPointRows, kDecree393of1991, "4.1B", 485},
      {BuildHouseElementPointRows, kDecree393of1991, "4.2A", 460},
      {BuildHouseElementPointRows, kDecree393of1991, "4.2B", 245},
      {BuildHouseElementPointRows, kDecree393of1991, "4.3", 375},
      {BuildHouseElementPointRows, kDecree393of1991, "5.1", 555},
      {BuildHouseElementPointRows, kDecree110of1992, "17.3E", 25},
      {BuildHouseElementPointRows, kDecree611of1992, "25.3", 15},
      {BuildHouseElementPointRows, kDecree611of1992, "27.1", 50},
      {BuildHouseElementPointRows, kDecree611of1992, "27.2", 30},
      {BuildHouseElementPointRows, kDecree611of1992, "36", 115},
      // Annex 2 of 182/1988 and of 393/1991.
      {BuildRecreationCottageElementPointRows, kDecree182of1988, "2.1", 120},
      {BuildRecreationCottageElementPointRows, kDecree182of1988, "3.3C", 90},
      {BuildRecreationCottageElementPointRows, kDecree40of1991, "10.2", 20},
      {BuildRecreationCottageElementPointRows, kDecree40of1991, "25.1", 25},
      {BuildRecreationCottageElementPointRows, kDecree40of1991, "25.2", 20},
      {BuildRecreationCottageElementPointRows, kDecree40of1991, "28", 80},
      {BuildRecreationCottageElementPointRows, kDecree393of1991, "2.1", 345},
      {BuildRecreationCottageElementPointRows, kDecree393of1991, "3.3C", 270},
      {BuildRecreationCottageElementPointRows, kDecree393of1991, "4.1C", 1300},
      {BuildRecreationCottageElementPointRows, kDecree393of1991, "10.2", 55},
      {BuildRecreationCottageElementPointRows, kDecree393of1991, "14.3", 120},
      {BuildRecreationCottageElementPointRows, kDecree393of1991, "25.1", 70},
      {BuildRecreationCottageElementPointRows, kDecree393of1991, "25.2", 55},
      {BuildRecreationCottageElementPointRows, kDecree611of1992, "28", 225},
      // Annex 3 as 316/1990 worded it, and of 393/1991.
      {BuildGarageElementPointRows, kDecree316of1990, "2.1", 65},
      {BuildGarageElementPointRows, kDecree316of1990, "3.1", 490},
      {BuildGarageElementPointRows, kDecree589of1990, "11.1B", 50},
      {BuildGarageElementPointRows, kDecree40of1991, "18.1", 60},
      {BuildGarageElementPointRows, kDecree40of1991, "22", 240},
      {BuildGarageElementPointRows, kDecree393of1991, "2.1", 145},
      {BuildGarageElementPointRows, kDecree393of1991, "2.2", 85},
      {BuildGarageElementPointRows, kDecree393of1991, "3.1", 1135},
      {BuildGarageElementPointRows, kDecree393of1991, "18.1", 100},
      {BuildGarageElementPointRows, kDecree611of1992, "22", 525},
      // Annex 4, first and last.
      {BuildFenceElementPointRows, kDecree182of1988, "1.1", 45},
      {BuildFenceElementPointRows, kDecree182of1988, "5.2", 25},
      {BuildFenceElementPointRows, kDecree611of1992, "1.1", 100},
      {BuildFenceElementPointRows, kDecree611of1992, "5.4", 10},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Id);
    const TPoleKonstrukce rows = Radky(c.Decree, c.Build);
    const TPolozkaKonstrukce *r = NajdiId(rows, c.Id);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->PocetBodu, c.PocetBodu);
  }
}

bool MaBody(const TPolozkaKonstrukce &R) { return R.Typ != ktGR && R.Typ != ktLA; }

// Wherever the annex's text is at hand every element row has its points;
// only the original annex 3 and annex 5 of 182/1988 lack rows.
TEST(PointTables, MissingOnlyWhereNoTextIsAtHand) {
  const struct {
    int Decree;
    int Missing[5]; // house, cottage, garage, fence, minor
  } cases[] = {
      {kDecree182of1988, {0, 0, 41, 0, 55}}, {kDecree316of1990, {0, 0, 0, 0, 55}}, {kDecree40of1991, {0, 0, 0, 0, 55}},
      {kDecree393of1991, {0, 0, 0, 0, 0}},   {kDecree611of1992, {0, 0, 0, 0, 0}},
  };
  for (const auto &c : cases)
    for (size_t b = 0; b < std::size(kBuilders); ++b) {
      SCOPED_TRACE(testing::Message() << kBuilders[b].Name << " " << c.Decree);
      int missing = 0;
      for (const TPolozkaKonstrukce &r : Radky(c.Decree, kBuilders[b].Build))
        missing += MaBody(r) && IsMissingPoints(r.PocetBodu) ? 1 : 0;
      EXPECT_EQ(missing, c.Missing[b]);
    }
}

// 393/1991 raised the points of every element: a point taken from the
// neighbouring row or with a label's digit stuck to it shows here.
TEST(PointTables, PointsRoseWith393of1991) {
  for (const auto &b : kBuilders) {
    if (b.Build == TBuilder(BuildMinorBuildingElementPointRows))
      continue;
    SCOPED_TRACE(b.Name);
    const TPoleKonstrukce pred = Radky(kDecree40of1991, b.Build);
    const TPoleKonstrukce od = Radky(kDecree393of1991, b.Build);
    ASSERT_EQ(pred.size(), od.size());
    for (size_t i = 0; i < pred.size(); ++i) {
      if (!MaBody(pred[i]))
        continue;
      SCOPED_TRACE(pred[i].PolozkaID.toStdString());
      EXPECT_GE(od[i].PocetBodu, pred[i].PocetBodu);
      EXPECT_LE(od[i].PocetBodu, 10 * pred[i].PocetBodu);
    }
  }
}

// Orders the annexes imply: deeper in the ground, more of the wall covered,
// a higher base or fence, a larger balcony, and with insulation weigh more.
TEST(PointTables, PointsFallAlongTheAnnexesOrders) {
  const struct {
    TBuilder Build;
    std::vector<const char *> Ids; // points never rise along them
  } chains[] = {
      {BuildHouseElementPointRows, {"1.1A", "1.1B"}},
      {BuildHouseElementPointRows, {"1.1A", "1.2A", "1.3A"}},
      {BuildHouseElementPointRows, {"1.1B", "1.2B", "1.3B"}},
      {BuildHouseElementPointRows, {"9.1A", "9.2A", "9.3A", "9.4A"}},
      {BuildHouseElementPointRows, {"9.1B", "9.2B", "9.3B", "9.4B"}},
      {BuildHouseElementPointRows, {"10.1A", "10.2A", "10.3A", "10.4A"}},
      {BuildHouseElementPointRows, {"10.1E", "10.2E", "10.3E", "10.4E"}},
      {BuildHouseElementPointRows, {"10.1G", "10.2G", "10.3G", "10.4G"}},
      {BuildHouseElementPointRows, {"27.1", "27.2"}},
      {BuildRecreationCottageElementPointRows, {"1.1A", "1.2A", "1.3A"}},
      {BuildRecreationCottageElementPointRows, {"3.3A", "3.2A", "3.1A"}},
      {BuildRecreationCottageElementPointRows, {"3.9B", "3.8B", "3.7B"}},
      {BuildRecreationCottageElementPointRows, {"3.3C", "3.6C", "3.9C"}},
      {BuildRecreationCottageElementPointRows, {"25.1", "25.2"}},
      {BuildGarageElementPointRows, {"A", "B"}},
      {BuildGarageElementPointRows, {"3.1", "3.2", "3.3", "3.4", "3.5"}},
      {BuildFenceElementPointRows, {"3.1", "3.2", "3.3", "3.4"}},
      {BuildFenceElementPointRows, {"5.1", "5.2", "5.3", "5.4"}},
  };
  for (int decree : {kDecree182of1988, kDecree316of1990, kDecree393of1991})
    for (const auto &c : chains) {
      // The garage before 316/1990 has other rows, and lacks their points.
      if (decree == kDecree182of1988 && c.Build == TBuilder(BuildGarageElementPointRows))
        continue;
      SCOPED_TRACE(testing::Message() << decree << " " << c.Ids.front());
      const TPoleKonstrukce rows = Radky(decree, c.Build);
      std::vector<int> body;
      for (const char *id : c.Ids) {
        const TPolozkaKonstrukce *r = NajdiId(rows, id);
        ASSERT_NE(r, nullptr) << id;
        body.push_back(r->PocetBodu);
      }
      for (size_t i = 1; i < body.size(); ++i)
        EXPECT_GE(body[i - 1], body[i]) << c.Ids[i];
    }
}

} // namespace
