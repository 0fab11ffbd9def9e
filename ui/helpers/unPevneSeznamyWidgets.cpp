/*
 * Fills combos from fixed tables, from the current section and from the ornamental-plant data
 * file, and widens drop-down lists to fit their text. The choice of region and location is left to
 * the LocationMatcher hook, which has to be installed from outside; without it the first lines are
 * selected. The fills set the selection without change signals, apart from what the hook does
 * itself.
 */
#include "ui/helpers/unPevneSeznamyWidgets.h"

#include "decree/uPevneTexty.h"

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unSeznamy.h"
#include "ui/controls/uComboBoxV.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QSignalBlocker>

#include <algorithm>

// Global hook, tested before use, so FillPopulationBandCombos also works while it is not set.
TLocationMatcher LocationMatcher;

namespace {

// Source is stored as the line's object and is independent of the position: the second line shown
// carries 4. Lines may be moved, but each host has to keep its number.
struct TSampleSource {
  const char *Host;
  int Source;
};

// In the order shown; the register service comes first.
constexpr TSampleSource kSampleSources[] = {
    {"nahled-katastru.cz", 0},         // the property-register service
    {"nemovitosti-trh.cz", 4},         // listing portal C
    {"realitni-pruvodce.cz", 1},       // listing portal A
    {"bydleni-nabidky.cz", 2},         // listing portal B
    {"reality.bydleni-nabidky.cz", 3}, // the sister portal of B
};

// Pixels added to each measured text, because horizontalAdvance covers the characters alone.
constexpr int kDropDownTextMargin = 24;

} // namespace

void FillRealEstatePortalList(QComboBox &Combo) {
  TStringList list;
  for (const TSampleSource &source : kSampleSources)
    list.AddObject(QString::fromUtf8(source.Host), source.Source);
  AssignComboLines(Combo, list);
}

void FillPopulationBandCombos(QComboBox &RegionCombo, QComboBox &LocationCombo, int Mode) {
  QString text = CurrentSection().NazevVyjmenovane;
  // The matcher then gets the name with this band appended, for example "X do 1000000" in place of
  // "X".
  if (CurrentSection().PouzitUpravy)
    text += QStringLiteral(" do 1000000");
  // Mode goes to the matcher only. The fallback below selects silently whatever Mode is, so no
  // change handler runs from there.
  if (LocationMatcher && LocationMatcher(text, CurrentSection().PocetObyvatel, RegionCombo, LocationCombo, Mode))
    return;
  SetComboIndexSilently(RegionCombo, RegionCombo.count() > 0 ? 0 : -1);
  SetComboIndexSilently(LocationCombo, LocationCombo.count() > 0 ? 0 : -1);
}

void FillProductionBuildingKinds(QComboBox &Combo) {
  const int previous = Combo.currentIndex();
  const TStringList kinds = ProductionBuildingKinds(CurrentSection());
  AssignComboLines(Combo, kinds);
  SetComboIndexSilently(Combo, previous < kinds.Count() ? previous : 0);
}

// Lists the plants of one group, or all of them when Group is negative. For a decree before
// 540/2002 the combo is only emptied.
void LoadOrnamentalPlantList(QComboBox &Combo, int Group) {
  const QSignalBlocker blocker(Combo);
  Combo.clear();
  if (IsDecreeEarlierThan(CurrentSection(), kDecree540of2002))
    return;
  const QString fileName = OrnamentalPlantFileName(CurrentSection());
  QFile file(ProgramFolder() + fileName);
  // A file the installation check found damaged is read by nobody.
  if (IsDataFileMarkedDamaged(file.fileName()))
    throw FileReadException(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw EInOutError(QStringLiteral("Soubor %1 nelze otevřít (%2) !")
                          .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
  // Lines go in as they are read, so a damaged file leaves those before it.
  const auto finish = [&Combo] { Combo.setCurrentIndex(-1); };
  // Read errors are reported as FileReadException with the file name, while a failure to open,
  // raised above, stays an EInOutError. Both ways out of the reading clear the selection that Qt
  // makes when the first line is added.
  try {
    QString text;
    // The leading string is not used, but it must be read to reach the first record.
    ReadDataFileString(file, text);
    // number counts the records skipped by the group filter too, so a plant shows its place in the
    // file: if only records 1 and 4 fit, the lines are numbered 1 and 4.
    for (int number = 1; !file.atEnd(); ++number) {
      const qint32 group = ReadDataFileInt32(file);
      // The second number of a record is read only to move on to the names.
      ReadDataFileInt32(file);
      QString name;
      QString secondName;
      ReadDataFileString(file, name);
      ReadDataFileString(file, secondName);
      // Both names are inserted by one arg call, so a percent sign with a digit inside a name is
      // not taken for a placeholder.
      if (Group < 0 || Group == group)
        Combo.addItem(QStringLiteral("%1 %2 (%3)").arg(number).arg(name, secondName), int(group));
    }
  } catch (const EInOutError &) {
    finish();
    throw FileReadException(fileName);
  }
  finish();
}

// The list is never narrower than the combo. With a combo of 120 pixels, a text of 180 gives 204,
// while a text of 90 gives 114 and the width stays 120. Call it again after the lines change.
void FitComboDropDownWidth(QComboBox &Combo) {
  const QFontMetrics metrics(Combo.font());
  int width = Combo.width();
  for (int i = 0; i < Combo.count(); ++i)
    width = std::max(width, metrics.horizontalAdvance(Combo.itemText(i)) + kDropDownTextMargin);
  Combo.view()->setMinimumWidth(width);
}
