/*
 * Selects the region and location combo lines that match a municipality. The entry is resolved to
 * a place first, then the region line is set, and only then is the location looked up among the
 * lines LocationCombo holds. InstallLocationMatcher must run before code that calls
 * LocationMatcher can reach this.
 */
#include "ui/helpers/uObceALokalityWidgets.h"

#include "decree/uLokality.h"
#include "storage/engine/unErrors.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"

#include <QComboBox>
#include <QStringList>

namespace {

// Throws for a plain QComboBox as well as for a TComboBoxV without a handler. The handler gets a
// null Sender.
void RunChangeHandler(QComboBox &Combo) {
  auto *combo = qobject_cast<TComboBoxV *>(&Combo);
  if (!combo || !combo->OnChanged)
    throw Exception(QStringLiteral("Metoda OnChange nenalezena !"));
  combo->OnChanged(nullptr);
}

QStringList Lines(const QComboBox &Combo) {
  QStringList lines;
  lines.reserve(Combo.count());
  for (int i = 0; i < Combo.count(); ++i)
    lines << Combo.itemText(i);
  return lines;
}

// The combo's own search: the whole text, letter case disregarded.
int FindLine(const QComboBox &Combo, const QString &Text) { return Combo.findText(Text, Qt::MatchFixedString); }

} // namespace

TPlaceFound SelectPlaceForMunicipality(const QString &MunicipalityEntry, int Population, QComboBox &RegionCombo,
                                       QComboBox &LocationCombo, bool CallOnChange) {
  TMunicipalityPlace place;
  if (!PlaceMunicipality(MunicipalityEntry, place))
    return TPlaceFound::None;
  // A line named after the municipality itself wins over the line of its region.
  int region = FindLine(RegionCombo, place.Entry.Name);
  if (region < 0)
    region = FindLine(RegionCombo, place.Region);
  if (region < 0)
    return TPlaceFound::None;
  SetComboIndexSilently(RegionCombo, region);
  // Must come before the location lines are read, so that a list refilled by the handler is the
  // one searched.
  if (CallOnChange)
    RunChangeHandler(RegionCombo);
  const int location = LocationIndexForMunicipality(Lines(LocationCombo), place.Entry, Population);
  if (location >= 0)
    SetComboIndexSilently(LocationCombo, location);
  // Runs even when no location was found and LocationCombo kept its selection.
  if (CallOnChange)
    RunChangeHandler(LocationCombo);
  return location >= 0 ? TPlaceFound::Location : TPlaceFound::Region;
}

QString PlaceNotFoundNote(TPlaceFound Found, int Population) {
  if (Found == TPlaceFound::None)
    return QStringLiteral("Obec oddílu nelze přiřadit k oblasti a poloze: zvolte je.");
  if (!IsPopulationKnown(Population))
    return QStringLiteral("Počet obyvatel obce oddílu není znám, polohu v oblasti proto zvolte.");
  return QStringLiteral("Polohu obce oddílu v oblasti nelze určit: zvolte ji.");
}

// False can also mean that the region was found and RegionCombo has already changed.
bool SelectLocationForMunicipality(const QString &MunicipalityEntry, int Population, QComboBox &RegionCombo,
                                   QComboBox &LocationCombo, bool CallOnChange) {
  return SelectPlaceForMunicipality(MunicipalityEntry, Population, RegionCombo, LocationCombo, CallOnChange) ==
         TPlaceFound::Location;
}

void InstallLocationMatcher() {
  // Mode 0 selects silently; any other value, -1 included, runs both change handlers.
  LocationMatcher = [](const QString &Text, int Population, QComboBox &RegionCombo, QComboBox &LocationCombo,
                       int Mode) {
    return SelectLocationForMunicipality(Text, Population, RegionCombo, LocationCombo, Mode != 0);
  };
}
