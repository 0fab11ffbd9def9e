// The region and location combos of the comparison and guideline windows
// preselected for the section's municipality, and the Kp-area combo of the
// project properties.

#include "decree/uIdPredpisu.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/support/DataFile.h"
#include "tests/support/DocumentState.h"
#include "tests/support/RaisedMessage.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/helpers/uObceALokalityWidgets.h"
#include "ui/helpers/uSeznamyWidgets.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"

#include <QComboBox>
#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace {

QString U(const char *text) { return QString::fromUtf8(text); }

// Appends to whatever the combo already holds and does not clear it. A Selected of -1 leaves
// nothing chosen.
QComboBox &Fill(QComboBox &Combo, std::initializer_list<const char *> Lines, int Selected) {
  for (const char *line : Lines)
    Combo.addItem(U(line));
  Combo.setCurrentIndex(Selected);
  return Combo;
}

// Region and location combos of a guideline window: the region's change
// handler refills the locations, and every handler run is noted.
class TWindowCombos {
public:
  // The regions are filled, one is selected and its locations are loaded before the handlers are
  // attached, so Runs starts empty and holds only what the tested call sets off. The handlers
  // capture this, so the object has to stay where it was built.
  explicit TWindowCombos(void (*FillLocations)(const QComboBox &, QComboBox &)) {
    FillRegionItems(Region);
    Region.setCurrentIndex(0);
    FillLocations(Region, Location);
    Region.OnChanged = [this, FillLocations](QObject *Sender) {
      // A null Sender gives the plain name. Tests that expect "region" and "location" thereby also
      // check that the helper calls the handlers without a sender.
      Runs.push_back(Sender ? "region by the user" : "region");
      FillLocations(Region, Location);
    };
    Location.OnChanged = [this](QObject *Sender) { Runs.push_back(Sender ? "location by the user" : "location"); };
  }
  QString RegionText() const { return Region.currentText(); }
  QString LocationText() const { return Location.currentText(); }
  TComboBoxV Region;
  TComboBoxV Location;
  std::vector<std::string> Runs;
};

class LocationMatcherTest : public ::testing::Test {
protected:
  void SetUp() override {
    Document.Decree(kDecree3of2008);
    InstallLocationMatcher();
  }
  // LocationMatcher is global, so it is cleared here to keep one test's matcher from reaching the
  // next.
  void TearDown() override { LocationMatcher = nullptr; }
  TDocumentState Document;
};

// ---------------------------------------------------------------- SelectLocationForMunicipality

TEST_F(LocationMatcherTest, BrnoByNameElseTheBandThatHoldsItElseTheOtherPlaces) {
  struct TCase {
    std::initializer_list<const char *> Locations;
    const char *Selected;
  };
  // The second and third rows hold two bands that both contain 370000, in opposite orders, and the
  // expected line is the later one each time. In the last row "Brno - ostatní oblasti" has to win
  // over "Brno-venkov", which merely begins with the same name, and over the general "ostatní
  // obce".
  const TCase cases[] = {
      {{"nad 50 000 obyvatel", "Brno", "ostatní obce"}, "Brno"},
      {{"do 2 000 obyvatel", "nad 10 000 obyvatel", "nad 50 000 obyvatel", "ostatní obce"}, "nad 50 000 obyvatel"},
      {{"nad 50 000 obyvatel", "nad 10 000 obyvatel", "ostatní obce"}, "nad 10 000 obyvatel"},
      {{"ostatní obce", "Brno-venkov", "Brno - ostatní oblasti", "do 2 000 obyvatel"}, "Brno - ostatní oblasti"},
  };
  for (const TCase &c : cases) {
    QComboBox region;
    QComboBox location;
    // The selection starts on Praha, so the expected region can only come from the call.
    Fill(region, {"Praha", "Jihočeský kraj", "Jihomoravský kraj"}, 0);
    Fill(location, c.Locations, 0);
    EXPECT_TRUE(SelectLocationForMunicipality(U("Brno"), 370000, region, location, false)) << c.Selected;
    EXPECT_EQ(region.currentText(), U("Jihomoravský kraj"));
    EXPECT_EQ(location.currentText(), U(c.Selected));
  }
}

TEST_F(LocationMatcherTest, NothingChangesWithoutAMunicipalityOrItsRegion) {
  struct TCase {
    const char *Entry;
    int Population;
    std::initializer_list<const char *> Regions;
  };
  // Four ways to find no region: an empty entry, the three dots, a place that is not recognised,
  // and a recognised place whose region the combo does not offer.
  const TCase cases[] = {
      {"", 370000, {"Praha", "Jihomoravský kraj"}},
      {"...", 370000, {"Praha", "Jihomoravský kraj"}},
      {"Horní Lhota", 300, {"Praha", "Jihomoravský kraj"}},
      {"Brno", 370000, {"Praha", "Jihočeský kraj"}}, // the region is not listed
  };
  for (const TCase &c : cases) {
    QComboBox region;
    QComboBox location;
    Fill(region, c.Regions, 0);
    // "Brno" is at index 0 while index 1 is selected, so a location search that went ahead without
    // a region would show as a moved selection.
    Fill(location, {"Brno", "ostatní obce"}, 1);
    // Without handlers: a change handler would be asked for and missed.
    EXPECT_FALSE(SelectLocationForMunicipality(U(c.Entry), c.Population, region, location, true)) << c.Entry;
    EXPECT_EQ(region.currentIndex(), 0) << c.Entry;
    EXPECT_EQ(location.currentIndex(), 1) << c.Entry;
  }
}

// The location files give no population: the region of the district still
// stands, and a place the decree names still finds its line.
TEST_F(LocationMatcherTest, AnUnknownPopulationStillPlacesTheRegion) {
  // With population 0 no band can be chosen, so a location is found by name or not at all.
  // "Jihlava" and "Praha - západ" have lines of their own, the latter once its "do 1000000" ending
  // is disregarded. "Brno - venkov" has none, so its region is set and the location stays on what
  // the refill shows. An unrecognised place leaves both combos as the constructor set them.
  const struct {
    const char *Entry;
    TPlaceFound Found;
    const char *Region;
    const char *Location;
  } cases[] = {
      {"Brno - venkov do 1000000", TPlaceFound::Region, "Jihomoravský kraj", "Brno 1"},
      {"Jihlava", TPlaceFound::Location, "kraj Vysočina", "Jihlava"},
      {"Praha - západ do 1000000", TPlaceFound::Location, "Středočeský kraj", "Praha - západ"},
      {"Horní Lhota", TPlaceFound::None, "Praha", "PRAHA 1"},
  };
  for (const auto &c : cases) {
    TWindowCombos combos(FillComparisonDistrictItems);
    EXPECT_EQ(SelectPlaceForMunicipality(U(c.Entry), 0, combos.Region, combos.Location, true), c.Found) << c.Entry;
    EXPECT_EQ(combos.RegionText(), U(c.Region)) << c.Entry;
    EXPECT_EQ(combos.LocationText(), U(c.Location)) << c.Entry;
    // The bool form is true only when the location itself was found. A result of Region counts as
    // false although the region combo has been changed.
    EXPECT_EQ(SelectLocationForMunicipality(U(c.Entry), 0, combos.Region, combos.Location, true),
              c.Found == TPlaceFound::Location)
        << c.Entry;
  }
  // The note depends on both arguments: for the same Region result, population 0 names the unknown
  // population as the reason, while 60000 gives the general wording.
  EXPECT_EQ(PlaceNotFoundNote(TPlaceFound::Region, 0),
            U("Počet obyvatel obce oddílu není znám, polohu v oblasti proto zvolte."));
  EXPECT_EQ(PlaceNotFoundNote(TPlaceFound::Region, 60000), U("Polohu obce oddílu v oblasti nelze určit: zvolte ji."));
  EXPECT_EQ(PlaceNotFoundNote(TPlaceFound::None, 60000),
            U("Obec oddílu nelze přiřadit k oblasti a poloze: zvolte je."));
}

TEST_F(LocationMatcherTest, RegionLineNamedLikeTheMunicipalityComesFirst) {
  QComboBox region;
  QComboBox location;
  // Two lines match when case is ignored, and the first of them, at index 1, is expected. Neither
  // is at index 0, where the selection starts, so the test shows a real move.
  Fill(region, {"Středočeský kraj", "PRAHA", "Praha"}, 0);
  Fill(location, {"Praha 1", "Praha 5", "Praha - ostatní oblasti"}, 0);
  EXPECT_TRUE(SelectLocationForMunicipality(U("Praha 5"), 1300000, region, location, false));
  EXPECT_EQ(region.currentIndex(), 1); // the combo's search disregards letter case
  EXPECT_EQ(location.currentText(), U("Praha 5"));
}

TEST_F(LocationMatcherTest, RegionHandlerRefillsTheLocationsBeforeTheyAreSearched) {
  // The locations start as those of the first region, Praha. "Kolín" can be found only if the
  // region's handler has replaced them before the search, and Runs confirms that order.
  TWindowCombos combos(FillComparisonDistrictItems);
  EXPECT_TRUE(SelectLocationForMunicipality(U("Kolín"), 30000, combos.Region, combos.Location, true));
  EXPECT_EQ(combos.RegionText(), U("Středočeský kraj"));
  EXPECT_EQ(combos.LocationText(), U("Kolín"));
  EXPECT_EQ(combos.Runs, (std::vector<std::string>{"region", "location"}));
}

TEST_F(LocationMatcherTest, NoLocationLineStillRunsBothHandlers) {
  TWindowCombos combos(FillComparisonDistrictItems);
  // The locations of Prague are its districts only.
  EXPECT_FALSE(SelectLocationForMunicipality(U("Praha 99"), 1300000, combos.Region, combos.Location, true));
  EXPECT_EQ(combos.RegionText(), U("Praha"));
  // The location's handler runs even though no line matched, because the region's handler has just
  // refilled that list and whatever it now shows is a new value.
  EXPECT_EQ(combos.Runs, (std::vector<std::string>{"region", "location"}));
}

TEST_F(LocationMatcherTest, AMissingChangeHandlerStopsTheSelection) {
  {
    // A plain QComboBox has no OnChanged, whereas the location gets one. The message can therefore
    // only be about the region.
    QComboBox region;
    TComboBoxV location;
    location.OnChanged = [](QObject *) {};
    Fill(region, {"Praha", "Jihomoravský kraj"}, 0);
    Fill(location, {"Brno"}, -1);
    EXPECT_EQ(RaisedMessage([&] { SelectLocationForMunicipality(U("Brno"), 370000, region, location, true); }),
              U("Metoda OnChange nenalezena !"));
    EXPECT_EQ(location.currentIndex(), -1); // the region handler was to come first
  }
  {
    // Here the region's handler is present and the location's is missing. The error comes after
    // the location has been selected, so "Kolín" stays chosen despite the exception.
    TWindowCombos combos(FillComparisonDistrictItems);
    combos.Location.OnChanged = nullptr;
    EXPECT_EQ(
        RaisedMessage([&] { SelectLocationForMunicipality(U("Kolín"), 30000, combos.Region, combos.Location, true); }),
        U("Metoda OnChange nenalezena !"));
    EXPECT_EQ(combos.LocationText(), U("Kolín"));
  }
}

// ---------------------------------------------------------------- FillPopulationBandCombos

TEST_F(LocationMatcherTest, GuidelineWindowsPreselectTheSectionsMunicipality) {
  struct TCase {
    void (*FillLocations)(const QComboBox &, QComboBox &);
    const char *Municipality;
    bool Adjustments;
    int Population;
    const char *Region;
    const char *Location;
  };
  // Adjustments decides between name and band: Kolín with 30000 gives its own line when false and
  // "10 001 - 50 000 obyvatel" when true, though the same list holds both. The zone list has no
  // line for Kolín, so there the band applies even without adjustments: 60000 exceeds 50 000,
  // while 30000 falls through to "ostatní obce". Beroun's two rows lie on either side of the limit
  // of 1 000.
  const TCase cases[] = {
      {FillComparisonDistrictItems, "Kolín", false, 30000, "Středočeský kraj", "Kolín"},
      {FillComparisonDistrictItems, "Kolín", true, 30000, "Středočeský kraj", "10 001 - 50 000 obyvatel"},
      {FillComparisonDistrictItems, "Kolín", true, 1500, "Středočeský kraj", "do 2 000 obyvatel"},
      {FillComparisonDistrictItems, "Praha 5", false, 1300000, "Praha", "PRAHA 5"},
      {FillComparisonDistrictItems, "Ústí nad Orlicí", false, 14000, "Pardubický kraj", "Ústí nad Orlicí"},
      {FillComparisonDistrictItems, "Jihlava", false, 50000, "kraj Vysočina", "Jihlava"},
      {FillGuidelineDistrictItems, "Brno", false, 370000, "Jihomoravský kraj", "Brno"},
      {FillGuidelineZoneItems, "Kolín", false, 30000, "Středočeský kraj", "ostatní obce"},
      {FillGuidelineZoneItems, "Kolín", false, 60000, "Středočeský kraj", "nad 50 000 obyvatel"},
      {FillGuidelineMunicipalitySizeItems, "Beroun", true, 900, "Středočeský kraj", "do 1 000 obyvatel"},
      {FillGuidelineMunicipalitySizeItems, "Beroun", true, 19000, "Středočeský kraj", "od 1 001 obyvatel"},
      {FillGuidelineUnitLocationItems, "Praha - západ", false, 150000, "Středočeský kraj", "Praha - západ"},
  };
  for (const TCase &c : cases) {
    TWindowCombos combos(c.FillLocations);
    // FillPopulationBandCombos takes no municipality as an argument. It reads the name, the
    // adjustments flag and the population from the current section, so they must be set before the
    // call.
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.NazevVyjmenovane = U(c.Municipality);
      s.PouzitUpravy = c.Adjustments;
      s.PocetObyvatel = c.Population;
    });
    // Mode 1 runs the change handlers, which the location list needs in order to follow the
    // region. Each handler is expected exactly once, region first.
    FillPopulationBandCombos(combos.Region, combos.Location, 1);
    EXPECT_EQ(combos.RegionText(), U(c.Region)) << c.Municipality << " " << c.Population;
    EXPECT_EQ(combos.LocationText(), U(c.Location)) << c.Municipality << " " << c.Population;
    EXPECT_EQ(combos.Runs, (std::vector<std::string>{"region", "location"})) << c.Municipality;
  }
}

TEST_F(LocationMatcherTest, GuidelineWindowsShowTheFirstEntriesForAnUnknownMunicipality) {
  TWindowCombos combos(FillComparisonDistrictItems);
  // Moves off the first entry so that the return to index 0 can be seen. Runs is still empty at
  // the end, so neither this move nor the return goes through OnChanged.
  combos.Region.setCurrentIndex(3);
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.NazevVyjmenovane = U("Horní Lhota");
    s.PocetObyvatel = 300;
  });
  FillPopulationBandCombos(combos.Region, combos.Location, 1);
  EXPECT_EQ(combos.Region.currentIndex(), 0);
  EXPECT_EQ(combos.Location.currentIndex(), 0);
  EXPECT_TRUE(combos.Runs.empty());
}

TEST_F(LocationMatcherTest, ModeZeroSelectsInListsWithoutHandlers) {
  // The unit's garage: invisible lists already filled for the unit's region.
  QComboBox region;
  // Plain combos have no OnChanged, which mode 1 would insist on. Mode 0 must select without
  // asking for it, and so cannot refill the locations either.
  QComboBox location;
  FillRegionItems(region);
  region.setCurrentIndex(1);
  // Filled for the region at index 1 before the call, as mode 0 searches the list as it stands. A
  // population of 68000 then falls under "nad 50 000 obyvatel".
  FillGuidelineZoneItems(region, location);
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.NazevVyjmenovane = U("Kladno");
    s.PocetObyvatel = 68000;
  });
  FillPopulationBandCombos(region, location, 0);
  EXPECT_EQ(region.currentText(), U("Středočeský kraj"));
  EXPECT_EQ(location.currentText(), U("nad 50 000 obyvatel"));
}

// ---------------------------------------------------------------- FillSaleabilityAreaItems

class SaleabilityAreasTest : public ::testing::Test {
protected:
  // Removes the Kp file after every test, because the test of the missing file relies on there
  // being none.
  void TearDown() override { QFile::remove(TestPath(QStringLiteral("data.077"))); }
  TDocumentState Document;
};

// Collects the texts alone, in display order; the Kp numbers in the file are not compared in these
// tests.
std::vector<QString> Lines(const QComboBox &Combo) {
  std::vector<QString> lines;
  for (int i = 0; i < Combo.count(); ++i)
    lines.push_back(Combo.itemText(i));
  return lines;
}

TEST_F(SaleabilityAreasTest, AreaOfTheMunicipalityIsSelectedElseTheFirst) {
  Document.Decree(kDecree617of2006);
  KpFile({{"Praha 5", 1.2}, {"Praha 6", 1.2}, {"Kolín", 0.9}, {"Beroun do 2 000 obyvatel", 0.7}})
      .Save(QStringLiteral("data.077"));
  struct TCase {
    const char *Entry;
    int Selected;
  };
  // Letter case is ignored for "KOLÍN", and "Beroun do 2 001 obyvatel" finds the line with 2 000,
  // so the figure need not agree. "Praha 6" must not stop at "Praha 5". An entry without a line of
  // its own gets index 0, which is also the index of "Praha 5".
  const TCase cases[] = {
      {"Praha 6", 1},     {"Praha 5", 0}, {"KOLÍN", 2}, {"Beroun do 2 001 obyvatel", 3},
      {"Horní Lhota", 0}, {"Praha", 0},   {"", 0},
  };
  for (const TCase &c : cases) {
    QComboBox combo;
    // The old line has to be gone afterwards, which shows that the fill replaces the list and does
    // not append to it.
    Fill(combo, {"old"}, 0);
    FillSaleabilityAreaItems(combo, U(c.Entry));
    EXPECT_EQ(Lines(combo),
              (std::vector<QString>{U("Praha 5"), U("Praha 6"), U("Kolín"), U("Beroun do 2 000 obyvatel")}));
    EXPECT_EQ(combo.currentIndex(), c.Selected) << c.Entry;
  }
}

TEST_F(SaleabilityAreasTest, WithoutKpTheListIsThreeDotsWithNothingSelected) {
  // For these two decrees the list holds only a placeholder. Nothing is selected, even though the
  // combo had a selection before and a municipality is given.
  for (int decree : {kDecree295of1995, kDecree441of2013}) {
    Document.Decree(decree);
    QComboBox combo;
    Fill(combo, {"old", "older"}, 1);
    FillSaleabilityAreaItems(combo, U("Kolín"));
    EXPECT_EQ(Lines(combo), std::vector<QString>{QStringLiteral("...")}) << decree;
    EXPECT_EQ(combo.currentIndex(), -1) << decree;
  }
}

TEST_F(SaleabilityAreasTest, AMissingKpFileNamesTheFile) {
  Document.Decree(kDecree617of2006);
  QComboBox combo;
  Fill(combo, {"old"}, 0);
  EXPECT_EQ(RaisedMessage([&] { FillSaleabilityAreaItems(combo, U("Kolín")); }),
            U("Chyba při čtení souboru \"data.077\""));
  // The old line is gone although the read failed, so no area from an earlier fill can remain on
  // offer.
  EXPECT_EQ(combo.count(), 0);
}

} // namespace
