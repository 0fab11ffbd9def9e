/*
 * Turns a building type into the twelve text rows of its standard equipment. Each builder writes
 * out its whole text table as a list in which the index equals the line number, then replaces the
 * lines whose wording depends on the decree in force, and last has the twelve numbers stored for
 * the type picked from that list. The replacements must come before the picking, because the
 * picking copies the finished texts into the caller's array.
 */
#include "decree/annex/uStandardniVybaveni.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unAktualniOddil.h"

#include <span>
#include <vector>

namespace {

// Both strings are UTF-8. An element has the same number of tabs in all its lines, so its
// descriptions start at the same tab stop whichever line is picked.
struct TRadekStandardu {
  const char *Nazev;
  int Tabulatory;
  const char *Popis;
};

// Lines 1 to 32; the decree-dependent texts of lines 1, 21 and 22 are
// completed by the builder.
constexpr TRadekStandardu kDrobneStavby[] = {
    {"Základy", 3, "základové pásy"},
    {"Základy", 3, "základové patky"},
    {"Obvodové stěny", 1, "zděné, betonové tloušťky 15-30 cm"},
    {"Obvodové stěny", 1, "oboustranně obíjené, zdivo tloušťky do 15 cm"},
    {"Obvodové stěny", 1, "jednostranně obíjené"},
    {"Obvodové stěny", 1, "pilířky z jakéhokoliv materiálu"},
    {"Stropy", 3, "jakékoliv bez rozlišení druhu materiálu"},
    {"Stropy", 3, "dřevěné, popřípadě kovové"},
    {"Stropy", 3, "neuvažují se"},
    {"Krov", 3, "jakýkoliv umožňující podkroví"},
    {"Krov", 3, "bez krovu, neumožňující podkroví"},
    {"Krov", 3, "jakýkoliv bez podkroví"},
    {"Krytina", 3, "jakákoliv kromě měděné"},
    {"Klempířské práce", 1, "žlaby, svody z pozinkovaného plechu"},
    {"Úprava povrchů", 2, "jakékoliv omítky"},
    {"Úprava povrchů", 2, "nátěry, impregnace, popřípadě omítka"},
    {"Úprava povrchů", 2, "nátěry, impregnace"},
    {"Úprava povrchů", 2, "nátěr, popřípadě omítka pilířků"},
    {"Schodiště", 2, "dřevěné"},
    {"Schodiště", 2, "neuvažuje se"},
    {"Dveře", 3, "dřevěné nebo kovové, kromě svlakových"},
    {"Dveře", 3, "dřevěné nebo kovové"},
    {"Dveře", 3, "neuvažují se"},
    {"Okna", 3, "zdvojená, popřípadě jednoduchá"},
    {"Okna", 3, "jednoduchá"},
    {"Okna", 3, "neuvažují se"},
    {"Podlahy", 3, "betonové, dlažby"},
    {"Podlahy", 3, "neuvažují se"},
    {"Elektroinstalace", 2, "světelná a motorová"},
    {"Elektroinstalace", 2, "světelná, popřípadě motorová"},
    {"Elektroinstalace", 2, "světelná"},
    {"Elektroinstalace", 2, "neuvažuje se"},
};

// Lines 1 to 23.
constexpr TRadekStandardu kGaraze[] = {
    {"Základy", 3, "základové pásy"},
    {"Obvodové stěny", 1, "zděné, betonové tloušťky 15-20 cm"},
    {"Obvodové stěny", 1, "zděné, betonové tloušťky 15-30 cm"},
    {"Obvodové stěny", 1, "kovová kostra opláštěná plechem"},
    {"Stropy", 3, "jakékoliv, bez rozlišení druhu materiálu"},
    {"Stropy", 3, "neuvažuje se (funkci plní krov)"},
    {"Krov", 3, "jakýkoliv umožňující zřízení podkroví"},
    {"Krov", 3, "bez krovu"},
    {"Krov", 3, "jakýkoliv kovový bez podkroví"},
    {"Krytina", 3, "plechová pozinkovaná, asfaltové pásy"},
    {"Krytina", 3, "plechová"},
    {"Klempířské práce", 1, "žlaby a svody z pozinkovaného plechu"},
    {"Úprava povrchů", 2, "jakékoliv omítky, spárované zdivo"},
    {"Úprava povrchů", 2, "nátěry"},
    {"Dveře", 3, "jakékoliv dřevěné nebo kovové"},
    {"Dveře", 3, "kovové"},
    {"Okna", 3, "jednoduchá"},
    {"Vrata", 3, "jakákoliv standardní, roleta"},
    {"Vrata", 3, "plechová"},
    {"Podlahy", 3, "betonové, dlažby"},
    {"Podlahy", 3, "betonové"},
    {"Elektroinstalace", 2, "světelná, popřípadě motorová"},
    {"Elektroinstalace", 2, "neuvažuje se"},
};

// Both number tables depend on this length: a type lists exactly twelve line numbers, and 0 points
// at the empty text.
constexpr int kRadkuStandardu = 12;
using TCislaRadku = int[kRadkuStandardu];

// Line numbers by type; the types without a standard are left out.
constexpr TCislaRadku kTypyDrobnychStaveb[] = {
    {1, 3, 7, 10, 13, 14, 15, 19, 21, 24, 27, 29}, {1, 3, 7, 11, 13, 14, 15, 20, 21, 24, 27, 29},
    {1, 4, 7, 10, 13, 14, 16, 19, 22, 24, 27, 30}, {1, 4, 7, 11, 13, 14, 16, 20, 22, 24, 27, 30},
    {1, 5, 8, 10, 13, 14, 17, 19, 22, 25, 27, 31}, {1, 5, 8, 11, 13, 14, 17, 20, 22, 25, 27, 31},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},          {2, 6, 9, 12, 13, 14, 18, 20, 23, 26, 28, 32},
};
constexpr TCislaRadku kTypyGarazi[] = {
    {1, 2, 5, 7, 10, 12, 13, 15, 17, 18, 20, 22},
    {1, 3, 5, 8, 10, 12, 13, 15, 17, 18, 20, 22},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 4, 6, 9, 11, 12, 14, 16, 17, 19, 21, 23},
};

// The description is passed beside the row so that a decree's wording can replace the one in the
// table while the name and the tabs still come from the row.
QString Radek(const TRadekStandardu &R, const QString &Popis) {
  return QString::fromUtf8(R.Nazev) + QString(R.Tabulatory, QLatin1Char('\t')) + Popis;
}

// Line 1 of both standards: the strip foundations have pads too, except
// under 178/1994.
QString Zaklady(const TRadekStandardu &R) {
  // The table holds the wording of 178/1994, "základové pásy"; under the other decrees it becomes
  // "základové pásy a patky".
  QString popis = QString::fromUtf8(R.Popis);
  if (!IsCurrentDecree(CurrentSection(), kDecree178of1994))
    popis += QStringLiteral(" a patky");
  return Radek(R, popis);
}

// Radky must hold the empty text at index 0 and line n at index n, up to the highest number used
// in Typy. The old content of Rows is lost.
void Sestav(const std::vector<QString> &Radky, std::span<const TCislaRadku> Typy, int Typ, TPoleUpravy &Rows) {
  Rows.clear();
  TPridavacUprav p(Rows);
  for (int i = 0; i < kRadkuStandardu; ++i) {
    const int cislo = Typ >= 0 && size_t(Typ) < Typy.size() ? Typy[size_t(Typ)][i] : 0;
    // All twelve rows share the exclusive group 1 and carry neither a label nor a value.
    p.Pridej(1, true, utText, QString(), Radky[size_t(cislo)], 0);
  }
  p.Dokonci();
}

} // namespace

void BuildMinorBuildingStandardRows(int BuildingType, TPoleUpravy &Rows) {
  // Index 0 is the empty line of the types without a standard.
  std::vector<QString> radky(1);
  // Line n is entry n - 1 of the table but lands at index n, behind the empty text.
  for (const TRadekStandardu &r : kDrobneStavby)
    radky.push_back(Radek(r, QString::fromUtf8(r.Popis)));
  radky[1] = Zaklady(kDrobneStavby[0]);
  // Only 178/1994 words the two door lines differently. The plain table texts already stand at 21
  // and 22 and are overwritten here; the name and tabs come from table entries 20 and 21, one
  // lower than the line numbers.
  if (IsCurrentDecree(CurrentSection(), kDecree178of1994)) {
    radky[21] = Radek(kDrobneStavby[20], QStringLiteral("dřevěné náplňové nebo kovové"));
    radky[22] = Radek(kDrobneStavby[21], QStringLiteral("svlakové nebo kovové"));
  }
  Sestav(radky, kTypyDrobnychStaveb, BuildingType, Rows);
}

void BuildGarageStandardRows(int GarageType, TPoleUpravy &Rows) {
  // The one empty string shifts garage line n to index n and is what the zeros of type 2 select.
  std::vector<QString> radky(1);
  for (const TRadekStandardu &r : kGaraze)
    radky.push_back(Radek(r, QString::fromUtf8(r.Popis)));
  radky[1] = Zaklady(kGaraze[0]);
  Sestav(radky, kTypyGarazi, GarageType, Rows);
}
