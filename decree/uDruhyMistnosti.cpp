/*
 * Lists the room kinds for the decree or regime of the section passed in, each with its
 * coefficient and a flag that tells whether it may be chosen. The regime table holds finished
 * flags and is copied as it stands, while the decree table holds bounds that are evaluated on each
 * call. Nothing is kept between calls.
 */
#include "decree/uDruhyMistnosti.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unDataOddilu.h"

namespace {

// A room kind of the decrees. Decree bounds of 0 are open; a kind "exists"
// (is listed at all) and "counts" (may be chosen) within its bounds, and a
// few kinds change their name at NameSwitch.
struct TRoomKindRow {
  int ID;
  double Koef;
  const char *Nazev;
  const char *NazevFromSwitch; // nullptr: the name never changes
  int NameSwitch;
  // The From bounds include their decree and the Before bounds exclude it: kind 13 counts under
  // 3/2008 but no longer under 456/2008.
  int CountsFrom;
  int CountsBefore;
  int ExistsFrom;
  int ExistsBefore;
};

constexpr TRoomKindRow kRoomKinds[] = {
    {0, 1, "(bez bližšího rozlišení)", nullptr, 0, 0, 0, 0, 0},
    {1, 1, "(podlahová plocha)", "(místnost)", kDecree3of2008, 0, 0, 0, 0},
    {2, 1, "(arkýř)", nullptr, 0, kDecree3of2008, 0, 0, 0},
    {3, 1, "(lodžie zasklená)", nullptr, 0, kDecree3of2008, 0, 0, 0},
    {4, 1, "(lodžie nezasklená)", nullptr, 0, kDecree3of2008, 0, 0, kDecree441of2013},
    {5, 1, "(vnitřní schodišťový prostor)", nullptr, 0, kDecree3of2008, 0, 0, 0},
    {10, 0.8, "(bez bližšího rozlišení)", nullptr, 0, kDecree3of2008, 0, 0, 0},
    {11, 0.8, "(místnost se zkoseným stropem)", nullptr, 0, kDecree3of2008, 0, 0, 0},
    {12, 0.8, "(sklep pokud je místnost)", nullptr, 0, kDecree3of2008, 0, 0, 0},
    {13, 0.8, "(garáž v rodinném domě)", nullptr, 0, kDecree3of2008, kDecree456of2008, 0, 0},
    {20, 0.2, "(bez bližšího rozlišení)", nullptr, 0, kDecree441of2013, 0, 0, 0},
    {4, 0.2, "(lodžie nezasklená)", nullptr, 0, 0, 0, kDecree441of2013, 0},
    {30, 0.17, "(bez bližšího rozlišení)", nullptr, 0, kDecree127of1999, 0, 0, 0},
    {31, 0.17, "(balkón)", nullptr, 0, kDecree127of1999, 0, 0, 0},
    {32, 0.17, "(terasa)", nullptr, 0, 0, 0, kDecree3of2008, 0},
    {33, 0.17, "(pavlač)", nullptr, 0, kDecree3of2008, 0, 0, 0},
    {40, 0.1, "(bez bližšího rozlišení)", nullptr, 0, kDecree127of1999, 0, 0, 0},
    {32, 0.1, "(terasa)", nullptr, 0, kDecree127of1999, 0, 0, kDecree3of2008},
    {41, 0.1, "(sklep pokud není místnost)", "(sklepní kóje)", kDecree456of2008, kDecree540of2002, 0, 0, 0},
    {42, 0.1, "(vymezený půdní prostor pokud není místnost)", "(vymezený půdní prostor)", kDecree456of2008,
     kDecree3of2008, 0, 0, 0},
};

struct TRegimeRoomKindRow {
  int ID;
  bool Platnost;
  const char *Nazev;
  double Koef;
};

// Ids here can't be read with the decree table: 30 is the balcony here but the unspecified kind
// there. Ids 9, 19, 29, 39 and 49 are the unspecified kinds of their coefficients.
constexpr TRegimeRoomKindRow kRegimeRoomKinds[] = {
    {0, true, "(podlahová plocha)", 1},
    {1, false, "(arkýř)", 1},
    {2, false, "(lodžie)", 1},
    {3, false, "(lodžie)", 1},
    {4, false, "(vnitřní schodišťový prostor)", 1},
    {9, true, "(bez rozlišení)", 1},
    {10, false, "(místnost se zkoseným stropem)", 0.8},
    {11, false, "(sklep pokud je místnost)", 0.8},
    {12, false, "(garáž v rodinném domě)", 0.8},
    {19, false, "(bez rozlišení)", 0.8},
    {29, false, "(bez rozlišení)", 0.2},
    {30, true, "(balkón)", 0.17},
    {31, false, "(terasa)", 0.17},
    {32, false, "(pavlač)", 0.17},
    {39, true, "(bez rozlišení)", 0.17},
    {40, true, "(sklepní kóje)", 0.1},
    {41, true, "(vymezený půdní prostor)", 0.1},
    {49, true, "(bez rozlišení)", 0.1},
};

// An open bound is settled before the section is asked, so 0 is never compared as a decree id.
bool WithinDecrees(const TDataOddilu &Section, int From, int Before) {
  return (From == 0 || IsDecreeAtLeast(Section, From)) && (Before == 0 || IsDecreeEarlierThan(Section, Before));
}

} // namespace

QVector<TKoeficient> ZjistiKoeficienty(const TDataOddilu &Section) {
  QVector<TKoeficient> list;
  if (IsPrinciplesRegimeInForce(Section)) {
    for (const TRegimeRoomKindRow &row : kRegimeRoomKinds)
      list.append({row.ID, row.Platnost, QString::fromUtf8(row.Nazev), row.Koef});
    return list;
  }
  for (const TRoomKindRow &row : kRoomKinds) {
    if (!WithinDecrees(Section, row.ExistsFrom, row.ExistsBefore))
      continue;
    // Kind 41, for example, is "(sklep pokud není místnost)" under 3/2008 and "(sklepní kóje)"
    // from 456/2008, with the same id and coefficient.
    const char *name =
        row.NazevFromSwitch && IsDecreeAtLeast(Section, row.NameSwitch) ? row.NazevFromSwitch : row.Nazev;
    list.append({row.ID, WithinDecrees(Section, row.CountsFrom, row.CountsBefore), QString::fromUtf8(name), row.Koef});
  }
  return list;
}
