/*
 * Fills the combo boxes of the item windows and project properties from the decree lists. The
 * usual path is to note what is selected, fetch the list, assign the lines and set the index
 * silently. The fills differ mainly in what identifies the old choice (a number, a use code or the
 * text) and in what is selected when it is gone. Several lists depend on the current section, so a
 * combo has to be refilled after the section's decree changes.
 */
#include "ui/helpers/uSeznamyWidgets.h"

#include "decree/uDataPredpisu.h"
#include "decree/uDreviny.h"
#include "decree/uKoeficientyPredpisu.h"
#include "decree/uLokality.h"
#include "decree/uPevneTexty.h"
#include "decree/uSeznamPredpisu.h"
#include "decree/uTypyStaveb.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unSeznamy.h"
#include "ui/controls/uComboBoxV.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStringList>

#include <algorithm>

namespace {

// For lists where the old choice has no meaning any more; an empty list gets index -1 instead of
// 0.
void FillSelectingFirst(QComboBox &Combo, const TStringList &List) {
  AssignComboLines(Combo, List);
  SetComboIndexSilently(Combo, List.IsEmpty() ? -1 : 0);
}

// The old index and its code are both read before the lines are replaced, since
// TypeLineAfterRefill needs the two of them to find the new line.
void RefillTypes(QComboBox &Combo, const TStringList &List) {
  const int previous = Combo.currentIndex();
  const int code = ComboObject(Combo, previous);
  AssignComboLines(Combo, List);
  SetComboIndexSilently(Combo, TypeLineAfterRefill(List, previous, code));
}

// The number of the selected line, or Def when none is selected.
int SelectedNumber(const QComboBox &Combo, int Def) {
  const int index = Combo.currentIndex();
  return index >= 0 && index < Combo.count() ? ComboObject(Combo, index) : Def;
}

// Keeps the species by number across the refill. A number that is not in the new list leads to
// index -1, so no other species is chosen in its place, except for the hornbeam case below.
void RefillSpecies(QComboBox &Combo, const TStringList &List, bool HornbeamAsBeech) {
  const int number = SelectedNumber(Combo, -1);
  AssignComboLines(Combo, List);
  // Nothing was selected before, so there is nothing to look up and the combo stays as the
  // assignment left it.
  if (number == -1)
    return;
  int index = List.IndexOfObject(number);
  // Tried only after the direct search fails: a list that still has hornbeam keeps it. When beech
  // is missing too, the index stays negative and nothing is selected.
  if (index < 0 && HornbeamAsBeech && number == kHornbeamSpecies)
    index = List.IndexOfObject(kBeechSpecies);
  SetComboIndexSilently(Combo, index);
}

} // namespace

void FillBuildingTypeItems(QComboBox &Combo) { RefillTypes(Combo, BuildingTypeList()); }

void FillHallTypeItems(QComboBox &Combo) { RefillTypes(Combo, HallTypeList()); }

void FillFamilyHouseTypeItems(QComboBox &Combo) { FillSelectingFirst(Combo, FamilyHouseTypeList()); }

void FillCellarTypeItems(QComboBox &Combo) { FillSelectingFirst(Combo, CellarTypeList()); }

void FillBuildingStructureItems(QComboBox &Combo) { FillSelectingFirst(Combo, BuildingStructureList()); }

void FillHallStructureItems(QComboBox &Combo) { FillSelectingFirst(Combo, HallStructureList()); }

void FillFamilyHouseStructureItems(QComboBox &Combo) { FillSelectingFirst(Combo, FamilyHouseStructureList()); }

void FillRegionItems(QComboBox &Combo) { AssignComboLines(Combo, RegionList()); }

// The line index of RegionCombo itself is the region key here and in the guideline fills below, so
// the region lines must stay in the order of RegionList; sorting or filtering them would bring up
// the locations of another region.
void FillComparisonDistrictItems(const QComboBox &RegionCombo, QComboBox &LocationCombo) {
  FillSelectingFirst(LocationCombo, ComparisonLocationList(CurrentSection(), RegionCombo.currentIndex()));
}

void FillGuidelineDistrictItems(const QComboBox &RegionCombo, QComboBox &LocationCombo) {
  FillSelectingFirst(LocationCombo, GuidelineLocationList(RegionCombo.currentIndex(), kGuidelineByDistrict));
}

void FillGuidelineMunicipalitySizeItems(const QComboBox &RegionCombo, QComboBox &LocationCombo) {
  FillSelectingFirst(LocationCombo, GuidelineLocationList(RegionCombo.currentIndex(), kGuidelineByMunicipalitySize));
}

void FillGuidelineZoneItems(const QComboBox &RegionCombo, QComboBox &LocationCombo) {
  FillSelectingFirst(LocationCombo, GuidelineLocationList(RegionCombo.currentIndex(), kGuidelineByZone));
}

void FillGuidelineUnitLocationItems(const QComboBox &RegionCombo, QComboBox &LocationCombo) {
  FillSelectingFirst(LocationCombo, GuidelineUnitLocationList(RegionCombo.currentIndex()));
}

void FillTreeSpeciesItems(QComboBox &Combo) { RefillSpecies(Combo, TreeSpeciesList(), true); }

void FillTreeSpeciesDetailItems(QComboBox &Combo) { RefillSpecies(Combo, TreeSpeciesDetailList(), false); }

void RefillGreeneryCategoryCombo(QComboBox &Combo) {
  // The default is 0 and not -1, so with nothing selected the search below still looks for a real
  // category number before it falls back to the first line.
  const int number = SelectedNumber(Combo, 0);
  TStringList list;
  FillGreeneryCategoryItems(list);
  AssignComboLines(Combo, list);
  const int index = list.IndexOfObject(number);
  SetComboIndexSilently(Combo, index >= 0 ? index : (list.IsEmpty() ? -1 : 0));
}

// An unlisted document type leaves entries empty, and the assignment at the end then clears the
// lines of the previous type.
void FillDecreeListForDocumentType(QComboBox &Combo, int DocumentType) {
  QVector<TSeznamPolozka> entries;
  switch (DocumentType) {
  case dpUredni:
    entries = NaplnSeznamPredpisu();
    break;
  case dpMajetekStatu:
    entries = NaplnSeznamZasad();
    break;
  case dpSmernaHodnota:
    entries = {{QString::fromUtf8(kGuidelineDecree.Name), kGuidelineDecree.Id}};
    break;
  default:
    break;
  }
  TStringList list;
  // The id travels as the line's object, so callers can find a decree by id whatever its position
  // in the list.
  for (const TSeznamPolozka &e : entries)
    list.AddObject(e.Name, e.Id);
  AssignComboLines(Combo, list);
}

void FillSaleabilityAreaItems(QComboBox &Combo, const QString &MunicipalityEntry) {
  // This fill works on the combo directly, where clear, addItems and setCurrentIndex would each be
  // able to send a change signal. The blocker also gives the signals back when reading the areas
  // throws.
  const QSignalBlocker blocker(Combo);
  Combo.clear();
  // Read after the clear, so that an exception leaves an empty combo and not the areas of another
  // decree.
  const QStringList areas = SaleabilityAreaNames();
  Combo.addItems(areas);
  // A negative result for no match is raised to 0, the first area; a match at 3 stays 3. The
  // explicit -1 is needed because Qt selects the first line when lines are added to an empty
  // combo.
  Combo.setCurrentIndex(
      HasSaleabilityCoefficients(CurrentSection()) ? std::max(SaleabilityAreaIndex(areas, MunicipalityEntry), 0) : -1);
}

// The type is recognised by its text, because the line's object holds the group and not the type.
// A text missing from the new list gives -1, which clears the selection.
void FillForestTypeList(QComboBox &Combo) {
  const int index = Combo.currentIndex();
  const QString code = index >= 0 && index < Combo.count() ? Combo.itemText(index) : QString();
  const TStringList list = ForestTypeList();
  AssignComboLines(Combo, list);
  SetComboIndexSilently(Combo, code.isEmpty() ? -1 : list.IndexOf(code));
}
