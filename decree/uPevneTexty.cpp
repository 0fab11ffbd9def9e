/*
 * Answers from constant tables what a section needs to show or print under its decree:
 * classification codes, cemetery prices and units, supplement categories, list entries and
 * ready-made texts. The code lookups compare the section's decree with fixed boundaries to choose
 * a table and then read it by the plain index the caller hands in. Row order is therefore part of
 * the contract, and the SKP and CZ-CC tables chosen for the same decree must stay parallel.
 * Nothing here changes state between calls, and an index outside a code or price table gives an
 * empty string or 0 instead of an error.
 */
#include "decree/uPevneTexty.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unAktualniOddil.h"

#include <span>

namespace {

// ---- classification codes of the building and hall types

// clang-format off
constexpr const char *kSkpBuildingsA[] = {"46.21.18.1..1", "46.21.14.6..1", "46.21.17.1..1", "46.21.16.3..1", "46.21.63.1..1", "46.21.14.3..1", "46.21.19.1..1", "46.21.14.2..1", "46.21.18.2..1", "46.21.12.1..1", "46.21.12.2..1", "46.21.13.1..1", "46.21.51.2.1", "46.21.13.3.1", "46.21.15.2.1", "46.21.14.4.1", "46.21.14.5.1", "46.21.13.2.1"};
// Holds the codes of table C in the same order, but the last seven have two points before the
// final digit here and one there. The text goes out as it stands, so swapping the two tables would
// change what is printed.
constexpr const char *kSkpBuildingsB[] = {"46.21.18.1..1", "46.21.14.6..1", "46.21.17.1..1", "46.21.16.3..1", "46.21.63.1..1", "46.21.14.3..1", "46.21.19.1..1", "46.21.14.2..1", "46.21.18.2..1", "46.21.12.1..1", "46.21.12.2..1", "46.21.13.1..1", "46.21.51.2..1", "46.21.13.3..1", "46.21.15.2..1", "46.21.14.4..1", "46.21.14.5..1", "46.21.13.2..1", "46.21.15.3..1"};
// Serves both the decrees from 3/2008 to before 456/2008 and a principles regime. Without its last
// entry it equals table A, so index 18 gives "46.21.15.3.1" here and an empty string there.
constexpr const char *kSkpBuildingsC[] = {"46.21.18.1..1", "46.21.14.6..1", "46.21.17.1..1", "46.21.16.3..1", "46.21.63.1..1", "46.21.14.3..1", "46.21.19.1..1", "46.21.14.2..1", "46.21.18.2..1", "46.21.12.1..1", "46.21.12.2..1", "46.21.13.1..1", "46.21.51.2.1", "46.21.13.3.1", "46.21.15.2.1", "46.21.14.4.1", "46.21.14.5.1", "46.21.13.2.1", "46.21.15.3.1"};
// Four entries more than table C, at indexes 2, 7, 9 and 18. Indexes 17 and 18 carry the same code
// for two rows of the type list; merging them would shift the rows behind and lose the distinction
// that kCzCcBuildings2 makes there, 12711 against 12713.
constexpr const char *kSkpBuildingsD[] = {"46.21.18.1..1", "46.21.14.6..1", "46.21.19.9..1", "46.21.17.1..1", "46.21.16.3..1", "46.21.63.1..1", "46.21.14.3..1", "46.21.14.3..1/2", "46.21.19.1..1", "46.21.19.1..1/2", "46.21.14.2..1", "46.21.18.2..1", "46.21.12.1..1", "46.21.12.2..1", "46.21.13.1..1", "46.21.51.2.1", "46.21.13.3.1", "46.21.15.2.1", "46.21.15.2.1", "46.21.14.4.1", "46.21.14.5.1", "46.21.13.2.1", "46.21.15.3.1"};
// Adds "46.21.14.2.1" at index 21 to table D, which moves the last two codes to 22 and 23.
constexpr const char *kSkpBuildingsE[] = {"46.21.18.1..1", "46.21.14.6..1", "46.21.19.9..1", "46.21.17.1..1", "46.21.16.3..1", "46.21.63.1..1", "46.21.14.3..1", "46.21.14.3..1/2", "46.21.19.1..1", "46.21.19.1..1/2", "46.21.14.2..1", "46.21.18.2..1", "46.21.12.1..1", "46.21.12.2..1", "46.21.13.1..1", "46.21.51.2.1", "46.21.13.3.1", "46.21.15.2.1", "46.21.15.2.1", "46.21.14.4.1", "46.21.14.5.1", "46.21.14.2.1", "46.21.13.2.1", "46.21.15.3.1"};
// Leaves out the "/2" entry that table E has at index 7, so each later code stands one place
// earlier: "46.21.19.1..1" is at 8 there and at 7 here. An index taken under one table must not be
// read in the other.
constexpr const char *kSkpBuildingsF[] = {"46.21.18.1..1", "46.21.14.6..1", "46.21.19.9..1", "46.21.17.1..1", "46.21.16.3..1", "46.21.63.1..1", "46.21.14.3..1", "46.21.19.1..1", "46.21.19.1..1/2", "46.21.14.2..1", "46.21.18.2..1", "46.21.12.1..1", "46.21.12.2..1", "46.21.13.1..1", "46.21.51.2.1", "46.21.13.3.1", "46.21.15.2.1", "46.21.15.2.1", "46.21.14.4.1", "46.21.14.5.1", "46.21.14.2.1", "46.21.13.2.1", "46.21.15.3.1"};
constexpr const char *kSkpHalls1[] = {"46.21.16.3..2", "46.21.63.1..2", "46.21.14.2..2", "46.21.19.9..2", "46.21.13.1..2", "46.21.13.1..2", "46.21.51.2..2", "46.21.14.4..2", "46.21.14.5..2", "46.21.13.2..2", "46.21.15.3..2", "46.21.15.2..2", "46.21.13.3..2"};
// One entry more than kSkpHalls1: the "/2" code at index 4, which pushes the rows behind it up by
// one.
constexpr const char *kSkpHalls2[] = {"46.21.16.3..2", "46.21.63.1..2", "46.21.14.2..2", "46.21.19.9..2", "46.21.19.9..2/2", "46.21.13.1..2", "46.21.13.1..2", "46.21.51.2..2", "46.21.14.4..2", "46.21.14.5..2", "46.21.13.2..2", "46.21.15.3..2", "46.21.15.2..2", "46.21.13.3..2"};
// Inserts "46.21.14.2.2" at index 10 of the previous hall table; its CZ-CC partner is the "123" at
// index 10 of kCzCcHalls3.
constexpr const char *kSkpHalls3[] = {"46.21.16.3..2", "46.21.63.1..2", "46.21.14.2..2", "46.21.19.9..2", "46.21.19.9..2/2", "46.21.13.1..2", "46.21.13.1..2", "46.21.51.2..2", "46.21.14.4..2", "46.21.14.5..2", "46.21.14.2.2", "46.21.13.2..2", "46.21.15.3..2", "46.21.15.2..2", "46.21.13.3..2"};
// Runs parallel to kSkpBuildingsC, 19 entries each: the same index must describe the same building
// type in both. Repeated codes are expected, since several SKP types share one CZ-CC class, and
// each has to keep its own row.
constexpr const char *kCzCcBuildings1[] = {"1264", "1272", "1263", "1261", "1265", "122", "121", "123", "113", "112", "112", "125", "125", "125", "1271", "1241", "1242", "125", "1271"};
constexpr const char *kCzCcBuildings2[] = {"1264", "1272", "1274", "1263", "1261", "1265", "122", "123", "121", "113012", "123", "113011", "112", "112", "125111", "125112", "125113", "12711", "12713", "1241", "1242", "1252", "12712"};
constexpr const char *kCzCcBuildings3[] = {"1264", "1272", "1274", "1263", "1261", "1265", "122", "123", "121", "113012", "123", "113011", "112", "112", "125111", "125112", "125113", "12711", "12713", "1241", "1242", "123", "1252", "12712"};
// Parallel to kSkpBuildingsF, so it too lacks the row at index 7 of the preceding table. A row
// added to or taken from one of the pair has to be added to or taken from the other.
constexpr const char *kCzCcBuildings4[] = {"1264", "1272", "1274", "1263", "1261", "1265", "122", "121", "113012", "123", "113011", "112", "112", "125111", "125112", "125113", "12711", "12713", "1241", "1242", "123", "1252", "12712"};
constexpr const char *kCzCcHalls1[] = {"1261", "1265", "123", "1273", "125", "125", "125", "1241", "1242", "125", "1271", "1271", "125"};
constexpr const char *kCzCcHalls2[] = {"1261", "1265", "123", "1273", "1274", "125111", "125111", "125112", "1241", "1242", "1252", "12712", "12713", "125113"};
constexpr const char *kCzCcHalls3[] = {"1261", "1265", "123", "1273", "1274", "125111", "125111", "125112", "1241", "1242", "123", "1252", "12712", "12713", "125113"};
// clang-format on

QString CodeAt(std::span<const char *const> Table, int Index) {
  // The limit is the size of the table passed in, so the same index can be valid for one decree
  // and not for another: 18 is past the end of table A but is the last row of table B.
  if (Index < 0 || size_t(Index) >= Table.size())
    return QString();
  return QString::fromLatin1(Table[size_t(Index)]);
}

// ---- cemetery objects

struct TCemeteryObject {
  // Compared with the literal "bm" in CemeteryObjectUnit, so the spelling matters there and not
  // just in print.
  const char *Unit;
  // Price per Unit, one column for each stone material; 0 means the object is not offered in that
  // material.
  int Prices[kCemeteryMaterialCount];
};

// Rows are addressed by number from the cemetery window, so a new object changes the meaning of
// the row numbers behind it. For example, row 0 with column 2 is 1320 per "bm", while row 13 has a
// price in columns 0 and 1 only and gives 0 for the rest.
constexpr TCemeteryObject kCemeteryObjects[kCemeteryObjectCount] = {
    {"bm", {1019, 1019, 1320, 1610, 1610, 4115, 4115, 4115, 360}},     // rám 25/25 hrobový
    {"bm", {580, 580, 670, 820, 820, 2318, 2318, 2318, 280}},          // rám 15/15 urnový
    {"m2", {2080, 2080, 4745, 5824, 5824, 14391, 14391, 14391, 800}},  // deska krycí do 0.90 m2
    {"m2", {2860, 2860, 6180, 7571, 7571, 18708, 18708, 18708, 1600}}, // deska krycí nad 0.90 m2
    {"m2", {2080, 2080, 4745, 5824, 5824, 14391, 14391, 14391, 800}},  // deska předložní do 0.90 m2
    {"m2", {2860, 2860, 6180, 7571, 7571, 18708, 18708, 18708, 1600}}, // deska předložní nad 0.90 m2
    {"m2", {2080, 2080, 4745, 5824, 5824, 14391, 14391, 14391, 800}},  // deska nápisová do 0.90 m2
    {"m2", {2860, 2860, 6180, 7571, 7571, 18708, 18708, 18708, 1600}}, // deska nápisová nad 0.90 m2
    {"kus", {955, 955, 1200, 1508, 1508, 5820, 5820, 5820, 0}},        // urna
    {"kus", {585, 585, 732, 875, 875, 2600, 2600, 2600, 0}},           // váza
    {"kus", {585, 585, 732, 875, 875, 2600, 2600, 2600, 0}},           // mísa (výška do 40 cm)
    {"kus", {0, 0, 0, 0, 0, 0, 0, 0, 140}},                            // sloupek
    {"kus", {0, 0, 0, 0, 0, 0, 0, 0, 140}},                            // kostka (průměr cca 25 cm)
    {"m3 OP", {1800, 1800, 0, 0, 0, 0, 0, 0, 0}},                      // hrobka
};

// ---- forest types: code and group

struct TForestType {
  // Two characters and the terminating null, which fromLatin1 needs to find the end; a longer code
  // would not fit.
  char Code[3];
  // Handed out as the object of the list line, so a caller reads the group from the line without
  // searching this table again.
  int Group;
};

// clang-format off
constexpr TForestType kForestTypes[] = {
    {"9Z", 2}, {"9R", 2}, {"9K", 2}, {"8Z", 2}, {"8Y", 2}, {"8V", 2}, {"8T", 2}, {"8S", 4}, {"8R", 2}, {"8Q", 1},
    {"8P", 2}, {"8N", 4}, {"8M", 2}, {"8K", 4}, {"8G", 7}, {"8F", 4}, {"8A", 4}, {"7Z", 3}, {"7Y", 3}, {"7V", 10},
    {"7T", 4}, {"7S", 6}, {"7R", 4}, {"7Q", 3}, {"7P", 7}, {"7O", 9}, {"7N", 4}, {"7M", 3}, {"7K", 4}, {"7G", 7},
    {"7F", 7}, {"7B", 7}, {"6Z", 3}, {"6Y", 5}, {"6V", 12}, {"6T", 4}, {"6S", 9}, {"6R", 9}, {"6Q", 4}, {"6P", 7},
    {"6O", 11}, {"6N", 6}, {"6M", 3}, {"6L", 2}, {"6K", 6}, {"6I", 7}, {"6H", 11}, {"6G", 9}, {"6F", 12}, {"6D", 12},
    {"6B", 11}, {"6A", 9}, {"5Z", 2}, {"5Y", 4}, {"5W", 10}, {"5V", 13}, {"5U", 12}, {"5T", 3}, {"5S", 10}, {"5R", 3},
    {"5Q", 4}, {"5P", 7}, {"5O", 11}, {"5N", 6}, {"5M", 3}, {"5L", 8}, {"5K", 6}, {"5J", 8}, {"5I", 7}, {"5H", 11},
    {"5G", 9}, {"5F", 12}, {"5D", 13}, {"5C", 7}, {"5B", 12}, {"5A", 9}, {"4Z", 2}, {"4Y", 4}, {"4X", 3}, {"4W", 10},
    {"4V", 13}, {"4S", 9}, {"4R", 9}, {"4Q", 3}, {"4P", 6}, {"4O", 9}, {"4N", 6}, {"4M", 3}, {"4K", 7}, {"4I", 7},
    {"4H", 12}, {"4G", 9}, {"4F", 9}, {"4D", 10}, {"4C", 6}, {"4B", 12}, {"4A", 9}, {"3Z", 2}, {"3Y", 3}, {"3X", 3},
    {"3W", 11}, {"3V", 13}, {"3U", 12}, {"3T", 4}, {"3S", 9}, {"3R", 5}, {"3Q", 3}, {"3P", 4}, {"3O", 8}, {"3N", 5},
    {"3M", 2}, {"3L", 4}, {"3K", 4}, {"3J", 7}, {"3I", 6}, {"3H", 10}, {"3G", 8}, {"3F", 10}, {"3D", 10}, {"3C", 4},
    {"3B", 10}, {"3A", 7}, {"2Z", 1}, {"2X", 2}, {"2W", 7}, {"2V", 8}, {"2T", 3}, {"2S", 4}, {"2Q", 2}, {"2O", 7},
    {"2N", 3}, {"2M", 1}, {"2L", 9}, {"2K", 3}, {"2I", 4}, {"2H", 8}, {"2D", 8}, {"2C", 3}, {"2B", 8}, {"2A", 4},
    {"2P", 4}, {"2G", 8}, {"1Z", 2}, {"1X", 1}, {"1V", 8}, {"1U", 8}, {"1T", 1}, {"1S", 3}, {"1Q", 2}, {"1P", 5},
    {"1O", 6}, {"1N", 3}, {"1M", 3}, {"1L", 8}, {"1K", 1}, {"1J", 5}, {"1I", 3}, {"1H", 5}, {"1G", 2}, {"1D", 7},
    {"1C", 2}, {"1B", 6}, {"1A", 4}, {"0Z", 1}, {"0X", 1}, {"0T", 6}, {"0R", 3}, {"0O", 5}, {"0N", 2}, {"0M", 1},
    {"0K", 2}, {"0Y", 2}, {"0P", 2}, {"0Q", 2}, {"0C", 2}, {"0G", 8},
};
// clang-format on
static_assert(std::size(kForestTypes) == 176);

// ---- price factors

constexpr char kPriceFactorsHead[] = "Základní cenu lze upravit o vlivy následujících cenových faktorů zohledňujících:";

// The head, an empty line and one line per item, each "a)" TAB item.
QString ListText(const char *Head, std::initializer_list<const char *> Items) {
  // The line break here and the one that starts each item together make the empty line below the
  // head. The text therefore ends with its last item, without a closing line break.
  QString text = QString::fromUtf8(Head) + QStringLiteral("\r\n");
  // Counts on by one character per item, so a list may have at most 26 items before the letters
  // run past "z". The longest list below has six and ends at "f)".
  char letter = 'a';
  for (const char *item : Items) {
    // Two items "x" and "y" come out as CR LF "a)" TAB "x" CR LF "b)" TAB "y". The items are
    // decoded as UTF-8 because they hold Czech letters.
    text += QStringLiteral("\r\n") + QLatin1Char(letter++) + QStringLiteral(")\t") + QString::fromUtf8(item);
  }
  return text;
}

} // namespace

// Walks up the decree boundaries in ascending order, so each test only has to name its upper
// limit; in another order an early test would take sections meant for a later table. The regime is
// asked about before any decree, because it fixes table C whatever the decree comparisons would
// say. Index 7 shows the effect: from 456/2008 to before 450/2012 it gives "46.21.14.3..1/2", from
// 450/2012 on "46.21.19.1..1".
QString GetSkpCodeForDecree(const TDataOddilu &Section, int Index) {
  if (IsPrinciplesRegimeInForce(Section))
    return CodeAt(kSkpBuildingsC, Index);
  if (IsDecreeEarlierThan(Section, kDecree540of2002))
    return CodeAt(kSkpBuildingsA, Index);
  if (IsDecreeEarlierThan(Section, kDecree3of2008))
    return CodeAt(kSkpBuildingsB, Index);
  if (IsDecreeEarlierThan(Section, kDecree456of2008))
    return CodeAt(kSkpBuildingsC, Index);
  if (IsDecreeEarlierThan(Section, kDecree460of2009))
    return CodeAt(kSkpBuildingsD, Index);
  if (IsDecreeEarlierThan(Section, kDecree450of2012))
    return CodeAt(kSkpBuildingsE, Index);
  return CodeAt(kSkpBuildingsF, Index);
}

// Needs fewer steps than the building lookup, since the hall list changes only at 456/2008 and
// 460/2009. A regime shares the oldest table with the early decrees.
QString GetSkpCodeForDecreeHall(const TDataOddilu &Section, int Index) {
  if (IsPrinciplesRegimeInForce(Section) || IsDecreeEarlierThan(Section, kDecree456of2008))
    return CodeAt(kSkpHalls1, Index);
  if (IsDecreeEarlierThan(Section, kDecree460of2009))
    return CodeAt(kSkpHalls2, Index);
  return CodeAt(kSkpHalls3, Index);
}

// Uses the same boundaries as GetSkpCodeForDecree from 3/2008 on, so both functions read parallel
// rows for one index. Under a principles regime the SKP code is still given while this one is
// empty, so a caller must be ready to have one without the other.
QString GetCzCcCodeForDecree(const TDataOddilu &Section, int Index) {
  if (!IsDecreeAtLeast3of2008NoRegime(Section))
    return QString();
  if (IsDecreeEarlierThan(Section, kDecree456of2008))
    return CodeAt(kCzCcBuildings1, Index);
  if (IsDecreeEarlierThan(Section, kDecree460of2009))
    return CodeAt(kCzCcBuildings2, Index);
  if (IsDecreeEarlierThan(Section, kDecree450of2012))
    return CodeAt(kCzCcBuildings3, Index);
  return CodeAt(kCzCcBuildings4, Index);
}

// The hall counterpart, with the boundaries of GetSkpCodeForDecreeHall. At index 4 a decree before
// 456/2008 gives "125", a later one "1274", because of the row inserted there.
QString GetCzCcCodeForDecreeHall(const TDataOddilu &Section, int Index) {
  if (!IsDecreeAtLeast3of2008NoRegime(Section))
    return QString();
  if (IsDecreeEarlierThan(Section, kDecree456of2008))
    return CodeAt(kCzCcHalls1, Index);
  if (IsDecreeEarlierThan(Section, kDecree460of2009))
    return CodeAt(kCzCcHalls2, Index);
  return CodeAt(kCzCcHalls3, Index);
}

// A result of 0 does not tell a wrong index from an object that is not made of the material; a
// caller that needs the difference has to check the ranges itself.
double CemeteryObjectValue(int Row, int Col) {
  if (Row < 0 || Row >= kCemeteryObjectCount || Col < 0 || Col >= kCemeteryMaterialCount)
    return 0;
  return kCemeteryObjects[Row].Prices[Col];
}

// The comparison is strict, so under 452/2003 itself the unit is still "bm". The other units, such
// as "m2" and "kus", are the same under each decree.
QString CemeteryObjectUnit(const TDataOddilu &Section, int Row) {
  if (Row < 0 || Row >= kCemeteryObjectCount)
    return QString();
  const QString unit = QString::fromUtf8(kCemeteryObjects[Row].Unit);
  if (unit == QLatin1String("bm") && IsDecreeLaterThan(Section, kDecree452of2003))
    return QStringLiteral("m");
  return unit;
}

// clang-format off
const TAgriculturalSupplementCategory kAgriculturalSupplementCategories[kAgriculturalSupplementCategoryCount] = {
    {0x2, "1.1.1", 560, "   1.1 Hlavní město Praha", "   1.1.1 - území hlavního města\t\t\t"},
    {0x4, "1.1.2", 280, "   1.1 Hlavní město Praha", "   1.1.2 - území sousedních obcí\t\t\t"},
    {0x8, "1.1.3", 140, "   1.1 Hlavní město Praha", "   1.1.3 - katastrální území v okolí do 7 km\t\t"},
    {0x10, "1.2.1", 320, "   1.2 Obce s počtem nad 250 tisíc obyvatel", "   1.2.1 - území obce\t\t\t\t"},
    {0x20, "1.2.2", 160, "   1.2 Obce s počtem nad 250 tisíc obyvatel", "   1.2.2 - území sousedních obcí\t\t\t"},
    {0x40, "1.2.3", 80, "   1.2 Obce s počtem nad 250 tisíc obyvatel", "   1.2.3 - katastrální území v okolí do 5 km\t\t"},
    {0x80, "1.3.1", 240, "   1.3 Obce s počtem 100-250 tisíc obyvatel", "   1.3.1 - území obce\t\t\t\t"},
    {0x100, "1.3.2", 120, "   1.3 Obce s počtem 100-250 tisíc obyvatel", "   1.3.2 - území sousedních obcí\t\t\t"},
    {0x200, "1.3.3", 60, "   1.3 Obce s počtem 100-250 tisíc obyvatel", "   1.3.3 - katastrální území v okolí do 4 km\t\t"},
    {0x400, "1.4.1", 200, "   1.4 Obce s počtem 50-100 tisíc obyvatel", "   1.4.1 - území obce\t\t\t\t"},
    {0x800, "1.4.2", 100, "   1.4 Obce s počtem 50-100 tisíc obyvatel", "   1.4.2 - území sousedních obcí\t\t\t"},
    {0x1000, "1.4.3", 50, "   1.4 Obce s počtem 50-100 tisíc obyvatel", "   1.4.3 - katastrální území v okolí do 3 km\t\t"},
    {0x2000, "1.5.1", 160, "   1.5 Obce s počtem 25-50 tisíc obyvatel", "   1.5.1 - území obce\t\t\t\t"},
    {0x4000, "1.5.2", 80, "   1.5 Obce s počtem 25-50 tisíc obyvatel", "   1.5.2 - území sousedních obcí\t\t\t"},
    {0x8000, "1.6.1", 120, "   1.6 Obce s počtem 10-25 tisíc obyvatel", "   1.6.1 - území obce\t\t\t\t"},
    {0x10000, "1.6.2", 60, "   1.6 Obce s počtem 10-25 tisíc obyvatel", "   1.6.2 - území sousedních obcí\t\t\t"},
    {0x20000, "1.7.1", 80, "   1.7 Obce s počtem 5-10 tisíc obyvatel", "   1.7.1 - území obce\t\t\t\t"},
    {0x40000, "1.7.2", 40, "   1.7 Obce s počtem 5-10 tisíc obyvatel", "   1.7.2 - sousední katastrální území\t\t\t"},
    {0x80000, "1.8.1", 40, "   1.8 Obce s počtem 2-5 tisíc obyvatel", "   1.8.1 - území obce\t\t\t\t"},
    {0x100000, "1.8.2", 20, "   1.8 Obce s počtem 2-5 tisíc obyvatel", "   1.8.2 - sousední katastrální území\t\t\t"},
};
// clang-format on

const TAgriculturalSupplementCategory *HighestAgriculturalSupplement(int Flags) {
  // Stays nullptr when no bit of the table is set. The isolated-territory bit and the
  // unknown-flags bit have no row in the table, so on their own they also give nullptr. The result
  // points into the constant table and must not be freed.
  const TAgriculturalSupplementCategory *best = nullptr;
  // The ">=" lets the later row win a tie. With bits 0x20 and 0x2000 set, "1.2.2" is taken first
  // with 160 percent and then replaced by "1.5.1", which also has 160; a plain ">" would change
  // the code that is reported.
  for (const TAgriculturalSupplementCategory &category : kAgriculturalSupplementCategories)
    if ((Flags & category.Bit) != 0 && (best == nullptr || category.Percent >= best->Percent))
      best = &category;
  return best;
}

// Both outputs are reset before the decree is looked at, so values left from an earlier call
// cannot survive the early return. Unknown flags give an empty code and false, exactly like a
// territory without a supplement; a caller that must tell them apart has to test
// kUnknownTerritoryFlagsBit itself.
void AgriculturalSupplementCategory(const TDataOddilu &Section, int Flags, QString &Code, bool &Isolated) {
  Code.clear();
  Isolated = false;
  if (!IsDecreeLaterThan(Section, kDecree173of2000))
    return;
  if (const TAgriculturalSupplementCategory *category = HighestAgriculturalSupplement(Flags))
    Code = QString::fromLatin1(category->Code);
  // Independent of the category: a territory can have both a code and this mark, or the mark
  // alone.
  Isolated = (Flags & kIsolatedTerritoryBit) != 0;
}

namespace {
// Seven entries without printed numbers. Since an item keeps only the line's index, entries must
// not be reordered or removed, or stored items would show another use.
constexpr const char *kProductionKindsBefore393of1991[] = {
    "budovy výrobní pro průmysl",
    "budovy výrobní pro energetiku",
    "budovy kotelen",
    "budovy pro zemědělskou výrobu - stodoly, kolny, sýpky",
    "budovy pro zemědělskou výrobu a chov živočichů ostatní",
    "haly kotelen",
    "ostatní haly",
};

// The printed number is one higher than the index: index 5 is "6. stodoly, kolny, sýpky", while in
// the older list index 5 is "haly kotelen". A stored index thus has a meaning only together with
// the decree.
constexpr const char *kProductionKinds[] = {
    "1. haly občanské výstavby",
    "2. haly pro výrobu a služby",
    "3. budovy pro výrobu a služby",
    "4. budovy pro energetiku, vodního hospdářství, čistíren odpadních vod a pro dopravu",
    "5. budovy pro zemědělskou výrobu a chov živočichů",
    "6. stodoly, kolny, sýpky",
    "7. budovy pro garážování, opravy a údržbu vozidel, strojů a zařízení",
    "8. budovy pro skladování a úpravu produktů",
};

} // namespace

TStringList ProductionBuildingKinds(const TDataOddilu &Section) {
  TStringList list;
  if (IsDecreeEarlierThan(Section, kDecree393of1991))
    for (const char *kind : kProductionKindsBefore393of1991)
      list.Add(QString::fromUtf8(kind));
  else
    for (const char *kind : kProductionKinds)
      list.Add(QString::fromUtf8(kind));
  return list;
}

// Keeps the order of the table, which is not sorted throughout: "2P" and "2G", for example, follow
// "2A". Sorting the result would change the line numbers.
TStringList ForestTypeList() {
  TStringList list;
  for (const TForestType &type : kForestTypes)
    list.AddObject(QString::fromLatin1(type.Code), type.Group);
  return list;
}

QString DefaultOwnershipShare() { return QStringLiteral("1/1"); }

// The regime has to be excluded separately, because the decree comparison alone does not rule it
// out. A section with a regime keeps the older wording even when its decree is 617/2006 or later.
QString UnfinishedBuildingLabel(const TDataOddilu &Section) {
  return !IsPrinciplesRegimeInForce(Section) && IsDecreeAtLeast(Section, kDecree617of2006)
             ? QStringLiteral("Rozestavěná stavba")
             : QStringLiteral("Nedokončená stavba");
}

// Both messages begin with a carriage return and hold UTF-8 text, so they have to be decoded as
// UTF-8. The extern declarations in the header make these constants visible to other sources; a
// const pointer at this level would otherwise be local to this one.
const char *const kMissingFoundationsSettingMessage =
    "\rToto nastavení nelze použít v případě, že chybějící konstrukce základů byla uplatněna při výpočtu "
    "koeficientu K4 !";
const char *const kRadonReductionRuleMessage =
    "\rSnížení ceny z důvodu výskytu radonu lze použít pouze u staveb se stavebním povolením vydaným do 28. února "
    "1991 !";

// Unlike UnfinishedBuildingLabel, this does not ask about a regime; the decree comparison alone
// decides.
bool MissingFoundationsWarningApplies(const TDataOddilu &Section) { return IsDecreeAtLeast(Section, kDecree617of2006); }

// In these lists a comma between two literals starts a new lettered item, while literals without
// one are joined into a single item. A comma lost or added when rewrapping the text would shift
// the letters.
QString PriceFactorsTextFamilyHouse() {
  return ListText(kPriceFactorsHead,
                  {"polohu domu v obci příp. lokalitě,", "příslušenství domu (např. vedlejší stavby, bazén, garáž),",
                   "pozemky tvořící funkční celek se stavbou (např. velikost, konfigurace terénu, orientace ke "
                   "světovým stranám, trvalé porosty),",
                   "technickou vybavenost pozemku (např. inženýrské sítě, přístup),",
                   "právní vztahy (právo odpovídající věcnému břemenu, zástavní právo, nevýhodný pronájem),",
                   "širší vztahy (demografické poměry, životní prostředí, příp. jiné závažné skutečnosti)."});
}

QString PriceFactorsTextRecreation() {
  return ListText(kPriceFactorsHead,
                  {"polohu rekreační chaty v lokalitě,", "příslušenství chaty (např. bazén, vedlejší stavby),",
                   "pozemky tvořící funkční celek (např. velikost, konfigurace terénu, trvalé porosty),",
                   "technickou vybavenost (např. inženýrské sítě, přístup),",
                   "právní vztahy (právo odpovídající věcnému břemenu, zástavní právo),",
                   "širší vztahy (životní prostředí, vzdálenost k zastávce veřejné dopravy, případně jiné závažné "
                   "skutečnosti)."});
}

QString PriceFactorsTextGarage() {
  return ListText(kPriceFactorsHead,
                  {"polohu garáže v obci, příp. lokalitě (odlehlost),", "příslušenství garáže (zpevněná plocha, voda),",
                   "právní vztahy (právo odpovídající věcnému břemenu, zástavní právo),",
                   "případně jiné závažné skutečnosti."});
}

// Both wordings have five items. With a state-property regime the text also covers non-residential
// premises and has its own head, which refers to paragraph 3, instead of the shared one.
QString PriceFactorsTextFlat(const TDataOddilu &Section) {
  if (!HasStatePropertyRegime(Section))
    return ListText(kPriceFactorsHead,
                    {"polohu domu (v obci),", "polohu bytu v domě,", "orientace bytu ke světovým stranám,",
                     "právní vztahy (právo odpovídající věcnému břemenu, zástavní právo, nevýhodný pronájem),",
                     "širší vztahy (např. vybavení bytu, demografické poměry v domě, balkony, terasy, sklep, lokální "
                     "topení, případně jiné závažné skutečnosti )."});
  return ListText("Základní cenu za měrnou jednotku dle odst. 3 lze upravit o vlivy následujících cenových faktorů "
                  "zohledňujících:",
                  {"polohu domu (v obci),", "polohu bytu a nebytového prostoru v domě,",
                   "orientace bytu (nebytového prostoru) ke světovým stranám,",
                   "právní vztahy (např. právo odpovídající věcnému břemenu, zástavní právo, nevýhodný pronájem),",
                   "širší vztahy (např. vybavení bytu a nebytového prostoru, demografické poměry v domě, balkony, "
                   "terasy, sklep, lokální topení případně jiné závažné skutečnosti)."});
}

QString PriceFactorsTextLand() {
  return ListText(kPriceFactorsHead,
                  {"polohu vzhledem ke konkrétnímu účelu užití,",
                   "právní vztahy  (zatížení zástavním právem, právem odpovídajícím věcnému břemenu, nevýhodný "
                   "pronájem),",
                   "širší vztahy (např. vliv životního prostředí, součásti a příslušenství pozemku, případně jiné "
                   "závažné skutečnosti)."});
}

QString PriceFactorsTextBuilding() {
  return ListText(kPriceFactorsHead,
                  {"polohu stavby v obci příp. lokalitě,", "příslušenství stavby,",
                   "pozemky tvořící funkční celek se stavbou (např. velikost, konfigurace terénu, orientace ke "
                   "světovým stranám, trvalé porosty),",
                   "technickou vybavenost pozemku (např. inženýrské sítě, přístup),",
                   "právní vztahy (právo odpovídající věcnému břemenu, zástavní právo, nevýhodný pronájem),",
                   "širší vztahy (demografické poměry, životní prostředí, příp. jiné závažné skutečnosti)."});
}

// Built without ListText because its items are marked by hyphens, not letters; the line breaks are
// written out to match the other texts.
QString ComparisonCriteriaText() {
  return QStringLiteral("Porovnávací kritéria:\r\n\r\n- účel užití\r\n- poloha v obci vzhledem k účelu užití\r\n"
                        "- stavebně technický stav (opotřebení)\r\n- materiálová charakteristika\r\n- vybavenost\r\n"
                        "- velikost\r\n- komerční využití");
}
