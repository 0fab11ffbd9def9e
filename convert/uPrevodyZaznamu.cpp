/*
 * Translates single records of versions 300, 310 and 313 into the 314 layout by fixed byte
 * offsets. The caller supplies the new record at its final size with the header copied, and the
 * kind in that header selects the conversion. Many kinds just move blocks; ponds, land and plants
 * have single fields turned into tables whose row 0 holds captions. Buildings get an element table
 * and a share table, which are compared and, where they agree, recomputed as coefficient and
 * formulas. Those computations rely on the document's decree index and decimal places being set
 * already.
 */
#include "convert/uPrevodyZaznamu.h"

#include "storage/helpers/unDruhyPolozek.h"

#include <array>
#include <cmath>

namespace {

// Bytes New From..To from Old at OldFrom.
struct TUsek {
  int From;
  // Both ends count: {151, 459, 151} moves 459 - 151 + 1 = 309 bytes.
  int To;
  int OldFrom;
};

void Kopiruj(const TZaznam &Old, TZaznam &New, std::initializer_list<TUsek> Useky) {
  for (const TUsek &u : Useky)
    New.Copy(u.From, Old, u.OldFrom, u.To - u.From + 1);
}

// A short text of Old (capacity OldN) into a short text of New (capacity N).
void KopirujText(const TZaznam &Old, int OldAt, int OldN, TZaznam &New, int At, int N) {
  // Set as a text because the capacities may differ. A cell's number starts one byte behind the
  // full capacity, at + 17 for 16 characters and + 65 for 64, so callers move the number
  // separately.
  New.SetShortBytes(At, N, Old.ShortBytes(OldAt, OldN));
}

void Popisek(TZaznam &New, int At, int N, const char *Text) { New.SetShortText(At, N, QString::fromUtf8(Text)); }

// ---------------------------------------------------------------- ponds

struct TRybnik {
  int Kind;
  int Nazev;     // old source of new 460..484
  int Zbytek;    // new end of the block from old 1506 on
  int Stoky;     // the drain table
  int Text;      // new start of the text block
  int StaryText; // its old start
};

constexpr TRybnik kRybniky[] = {
    {kFishPondKind, 2003, 1966, 1967, 38448, 2028},
    {kSmallReservoirKind, 1758, 1721, 1722, 38203, 1783},
};

const TRybnik &Rybnik(int Kind) { return Kind == kFishPondKind ? kRybniky[0] : kRybniky[1]; }

constexpr int kRadekStoky = 285;
constexpr int kRadkuStok = 128;

// Turns the two fixed drains of the old record into table rows. Rows 1 to 127 first get -1 as
// their kind, because 0 already stands for an earth drain.
void VyplnStoky(const TZaznam &Old, TZaznam &New, int T) {
  Popisek(New, T + 0, 16, "Pol.\r\nčíslo");
  Popisek(New, T + 25, 32, "\r\nStoka");
  Popisek(New, T + 66, 64, "Šířka [m] /\r\nPrůměr [mm]");
  Popisek(New, T + 139, 64, "\r\nDélka [m]");
  // The kind's value sits behind its text of 32 characters; -1 marks a row without a drain.
  for (int r = 1; r < kRadkuStok; ++r)
    New.SetDouble(T + kRadekStoky * r + 25 + 33, -1);
  int r = 1;
  auto stoka = [&](const char *Druh, double Hodnota, int Sirka, int Delka) {
    // r moves on after a drain that is present, so the rows have no gaps: with just the second
    // flag set, the piped drain goes to row 1.
    const int row = T + kRadekStoky * r;
    New.SetCell(row + 25, 32, QString::fromUtf8(Druh), Hodnota);
    KopirujText(Old, Sirka, 16, New, row + 66, 64);
    New.SetDouble(row + 66 + 65, Old.Double(Sirka + 17));
    KopirujText(Old, Delka, 16, New, row + 139, 64);
    New.SetDouble(row + 139 + 65, Old.Double(Delka + 17));
    ++r;
  };
  if (Old.Byte(1404) != 0)
    stoka("zemní stoka", 0, 1430, 1405);
  if (Old.Byte(1455) != 0)
    stoka("zatrubněná stoka", 1, 1481, 1456);
}

void PrevedRybnik(const TZaznam &Old, TZaznam &New, bool Stary) {
  const TRybnik &p = Rybnik(New.Word(4));
  Kopiruj(Old, New,
          {{151, 459, 151},
           {626, 889, 485},
           {890, 1153, 774},
           {1154, 1417, 1063},
           {1418, 1469, 1352},
           {1470, p.Zbytek, 1506}});
  New.SetByte(485, 0);
  // The conversion into tables takes -10 for no reference. UpravOdkazy visits this field once the
  // record is converted.
  New.SetDouble(618, -10);
  VyplnStoky(Old, New, p.Stoky);
  if (Stary) {
    New.Fill(614, 4, char(0xFF));
    // Version 300 keeps these 25 bytes behind the text instead of before it. For a fish pond the
    // text therefore starts at 2028 - 25 = 2003, and the 25 bytes follow at 2003 + 4129 = 6132.
    New.Copy(460, Old, p.Kind == kFishPondKind ? 6132 : 5887, 25);
    New.Copy(p.Text, Old, p.StaryText - 25, 4129);
  } else {
    New.Copy(460, Old, p.Nazev, 25);
    New.Copy(p.Text, Old, p.StaryText, 32799);
  }
}

// ---------------------------------------------------------------- land

constexpr int kRadekParcel = 344;
// Row 0 holds the captions, which leaves 31 parcels. The table ends at 151 + 32 * 344 = 11159,
// where the next block of agricultural land begins.
constexpr int kRadkuParcel = 32;

void PopiskyParcel(TZaznam &New, bool Zemedelsky) {
  const int row = 151;
  Popisek(New, row + 0, 16, "Pol.\r\nčíslo");
  Popisek(New, row + 25, 64, "Popis");
  Popisek(New, row + 98, 16, Zemedelsky ? "BPEJ" : "SLT");
  Popisek(New, row + 123, 16, "Kč/m2");
  Popisek(New, row + 148, 16, "Srážky");
  if (Zemedelsky)
    Popisek(New, row + 173, 16, "Přirážky");
  Popisek(New, row + 198, 64, "Výměra pozemku");
}

// The value of the cell at 98 marks a row without a parcel.
void PrazdnaParcela(TZaznam &New, int Row) { New.SetDouble(151 + kRadekParcel * Row + 98 + 17, -1); }

// The old rows are 196 bytes wide and the deductions stand once behind them, at 151 + 32 * 196 =
// 6423. The new table has deductions in the row itself, so they are repeated for the parcels in
// use; a parcel counts as used when its cell at 98 is not blank.
void PrevedPozemek310(const TZaznam &Old, TZaznam &New) {
  const bool zemedelsky = New.Word(4) == kAgriculturalLandKind;
  PopiskyParcel(New, zemedelsky);
  for (int r = 1; r < kRadkuParcel; ++r) {
    const int row = 151 + kRadekParcel * r;
    const int old = 151 + 196 * r;
    KopirujText(Old, old + 0, 64, New, row + 25, 64);
    if (zemedelsky)
      New.SetDouble(row + 90, Old.Double(old + 65));
    KopirujText(Old, old + 146, 16, New, row + 98, 16);
    KopirujText(Old, old + 171, 16, New, row + 123, 16);
    New.SetDouble(row + 140, Old.Double(old + 188));
    if (!New.ShortText(row + 98, 16).trimmed().isEmpty()) {
      KopirujText(Old, 6423, 16, New, row + 148, 16);
      New.SetDouble(row + 165, Old.Double(6456));
      if (zemedelsky) {
        KopirujText(Old, 6464, 16, New, row + 173, 16);
        New.SetDouble(row + 190, Old.Double(6497));
      }
    } else {
      PrazdnaParcela(New, r);
    }
    KopirujText(Old, old + 73, 64, New, row + 198, 64);
    New.SetDouble(row + 263, Old.Double(old + 138));
  }
  if (zemedelsky)
    Kopiruj(Old, New, {{11159, 11209, 6505}, {11210, 44008, 6556}});
  else
    Kopiruj(Old, New, {{11200, 11249, 6464}, {11250, 44048, 6514}});
}

void PrevedPozemek300(const TZaznam &Old, TZaznam &New) {
  const bool zemedelsky = New.Word(4) == kAgriculturalLandKind;
  PopiskyParcel(New, zemedelsky);
  // Version 300 knows a single parcel. It becomes row 1, and rows 2 to 31 are marked as empty.
  const int row = 151 + kRadekParcel;
  KopirujText(Old, 151, 16, New, row + 98, 16);
  KopirujText(Old, 180, 16, New, row + 123, 16);
  New.SetDouble(row + 140, Old.Double(197));
  KopirujText(Old, 494, 16, New, row + 148, 16);
  New.SetDouble(row + 165, Old.Double(527));
  if (zemedelsky) {
    KopirujText(Old, 535, 16, New, row + 173, 16);
    New.SetDouble(row + 190, Old.Double(568));
  }
  KopirujText(Old, 205, 64, New, row + 198, 64);
  New.SetDouble(row + 263, Old.Double(486));
  for (int r = 2; r < kRadkuParcel; ++r)
    PrazdnaParcela(New, r);
  if (zemedelsky)
    Kopiruj(Old, New, {{11159, 11209, 576}, {11210, 15338, 627}});
  else
    Kopiruj(Old, New, {{11200, 11249, 535}, {11250, 15378, 585}});
}

// ---------------------------------------------------------------- fruit trees and ornamental plants

constexpr int kRadekOvocnych = 410;
constexpr int kRadekOkrasnych = 545;
// These counts and row sizes fix where the following blocks start: 151 + 128 * 410 = 52631 for
// fruit trees and 151 + 128 * 545 = 69911 for ornamental plants. Changing one means moving the
// other.
constexpr int kRadkuRostlin = 128;

void PrevedOvocne(const TZaznam &Old, TZaznam &New, bool Stary) {
  Popisek(New, 151 + 0, 16, "Pol.\r\nčíslo");
  Popisek(New, 151 + 25, 16, "Výsadba");
  Popisek(New, 151 + 50, 32, "Druh dřeviny");
  Popisek(New, 151 + 91, 64, "Tvar dřeviny");
  Popisek(New, 151 + 164, 16, "Stáří");
  Popisek(New, 151 + 189, 16, "Srážka %");
  Popisek(New, 151 + 214, 16, "Přirážka %");
  Popisek(New, 151 + 239, 64, "Počet\r\njednotek");
  Popisek(New, 151 + 312, 16, "Měrné\r\njedn.");
  const int row = 151 + kRadekOvocnych;
  // In version 300 the 4129 bytes of text stand at 398, before these fields; in 310 the text comes
  // after them. Each old offset is thus 4129 higher: 398 + 4129 = 4527, and likewise for the other
  // two.
  const int vysadba = Stary ? 4527 : 398;
  const int tvar = Stary ? 4560 : 431;
  const int prirazka = Stary ? 4572 : 443;
  New.SetShortText(row + 0, 16, QStringLiteral("1"));
  KopirujText(Old, vysadba, 16, New, row + 25, 16);
  New.SetDouble(row + 42, Old.Integer(tvar));
  KopirujText(Old, 151, 32, New, row + 50, 32);
  New.SetDouble(row + 83, Old.Integer(184));
  KopirujText(Old, 196, 64, New, row + 91, 64);
  New.SetDouble(row + 156, Old.Integer(261));
  KopirujText(Old, 323, 16, New, row + 164, 16);
  New.SetDouble(row + 181, Old.Double(340));
  KopirujText(Old, 348, 16, New, row + 189, 16);
  New.SetDouble(row + 206, Old.Double(365));
  KopirujText(Old, prirazka, 16, New, row + 214, 16);
  New.SetDouble(row + 231, Old.Double(prirazka + 17));
  KopirujText(Old, 273, 64, New, row + 239, 64);
  New.SetDouble(row + 304, Old.Double(290));
  New.SetShortText(row + 312, 16, JednotkaOvocne(Old.Integer(184), Old.Integer(tvar)));
  // The old record fills row 1 alone. -1 in the three choice cells keeps rows 2 to 127 distinct
  // from a row whose stored choice is 0.
  for (int r = 2; r < kRadkuRostlin; ++r)
    for (int value : {42, 83, 156})
      New.SetDouble(151 + kRadekOvocnych * r + value, -1);
  Kopiruj(Old, New, {{52631, 52655, 373}, {52656, 52680, 298}});
  if (Stary)
    New.Copy(52681, Old, 398, 4129);
  else
    New.Copy(52681, Old, 468, 32799);
}

void PrevedOkrasne(const TZaznam &Old, TZaznam &New, bool Stary) {
  Popisek(New, 151 + 0, 16, "Pol.\r\nčíslo");
  Popisek(New, 151 + 25, 128, "Skupina rostlin");
  Popisek(New, 151 + 162, 128, "Název rostliny");
  Popisek(New, 151 + 299, 16, "Stáří");
  Popisek(New, 151 + 324, 16, "Srážka %");
  Popisek(New, 151 + 349, 16, "Polohový\r\nkoef.");
  Popisek(New, 151 + 374, 64, "Počet\r\njednotek");
  Popisek(New, 151 + 447, 16, "Měrné\r\njednotky");
  const int row = 151 + kRadekOkrasnych;
  KopirujText(Old, 151, 128, New, row + 25, 128);
  New.SetDouble(row + 154, Old.Integer(280));
  // The old record has one text and one number for the plant, so the group and the name both
  // receive them.
  KopirujText(Old, 151, 128, New, row + 162, 128);
  New.SetDouble(row + 291, Old.Integer(280));
  KopirujText(Old, 342, 16, New, row + 299, 16);
  New.SetDouble(row + 316, Old.Double(359));
  KopirujText(Old, 367, 16, New, row + 324, 16);
  New.SetDouble(row + 341, Old.Double(384));
  // The old record stores a choice, not the coefficient itself; the table needs the number and its
  // text. The two offsets differ by the 4129 bytes of text that version 300 puts before the field.
  const double koeficient = PolohovyKoeficient(Old.Integer(Stary ? 4675 : 546));
  New.SetCell(row + 349, 16, FormatujCislo(2, koeficient), koeficient);
  KopirujText(Old, 292, 64, New, row + 374, 64);
  New.SetDouble(row + 439, Old.Double(309));
  New.SetShortText(row + 447, 16, JednotkaOkrasne(Old.Integer(280)));
  for (int r = 2; r < kRadkuRostlin; ++r)
    New.SetDouble(151 + kRadekOkrasnych * r + 154, -1);
  Kopiruj(Old, New, {{69911, 69935, 392}, {69936, 69960, 317}});
  if (Stary)
    New.Copy(69961, Old, 417, 4129);
  else
    New.Copy(69961, Old, 558, 32799);
}

void KopirujCely(const TZaznam &Old, TZaznam &New) {
  // The header was copied by the caller. The smaller size limits the copy, so it stays inside both
  // records.
  New.Copy(kVelikostHlavickyZaznamu, Old, kVelikostHlavickyZaznamu,
           std::min(Old.Size(), New.Size()) - kVelikostHlavickyZaznamu);
}

// ---------------------------------------------------------------- buildings

struct TTrida {
  // Radku includes the caption row, so it must be 2 * NaPolovinu + 1: 15 gives 31, 13 gives 27 and
  // 8 gives 17.
  int NaPolovinu;
  int Radku;
  // Needs Radku - 5 names, for the caption row and the four surplus rows have none here: 26, 22 or
  // 12 names. Their order is the row order of the old record.
  const char *const *Nazvy;
};

constexpr const char *kSeznamB[] = {"Základy a zemní práce",
                                    "Zdivo",
                                    "Stropy",
                                    "Střecha",
                                    "Krytiny střech",
                                    "Klempířské konstrukce",
                                    "Vnitřní omítky",
                                    "Fasádní omítky",
                                    "Vnější obklady",
                                    "Vnitřní obklady",
                                    "Schody",
                                    "Dveře",
                                    "Okna",
                                    "Podlahy obyt. místností",
                                    "Podlahy ostat. místností",
                                    "Vytápění",
                                    "Elektroinstalace",
                                    "Bleskosvod",
                                    "Rozvod vody",
                                    "Zdroj teplé vody",
                                    "Instalace plynu",
                                    "Kanalizace",
                                    "Vybavení kuchyní",
                                    "Vnitřní hygien. vybavení",
                                    "Záchod",
                                    "Ostatní"};
constexpr const char *kSeznamC[] = {"Základy a zemní práce",
                                    "Podezdívka",
                                    "Svislé konstrukce",
                                    "Stropy",
                                    "Zastřešení mimo krytinu",
                                    "Krytiny střech",
                                    "Klempířské konstrukce",
                                    "Úprava povrchů",
                                    "Schodiště",
                                    "Dveře",
                                    "Okna",
                                    "Podlahy",
                                    "Vytápění",
                                    "Elektroinstalace",
                                    "Rozvod vody",
                                    "Zdroj teplé vody",
                                    "Rozvod propan-butanu",
                                    "Kanalizace",
                                    "Záchod",
                                    "Okenice",
                                    "Vnitřní hygien. vybavení",
                                    "Ostatní"};
constexpr const char *kSeznamD[] = {
    "Základy",        "Obvodové stěny", "Stropy", "Krov", "Krytina", "Klempířské konstrukce",
    "Úpravy povrchů", "Schodiště",      "Dveře",  "Okna", "Podlahy", "Elektroinstalace"};
constexpr const char *kSeznamE[] = {
    "Základy",        "Obvodové stěny", "Stropy", "Krov",  "Krytina", "Klempířské konstrukce",
    "Úpravy povrchů", "Dveře",          "Okna",   "Vrata", "Podlahy", "Elektroinstalace"};

constexpr TTrida kTridy[] = {
    {15, 31, kKonstrukceStaveb}, {15, 31, kKonstrukceStaveb}, {15, 31, kSeznamB},          {13, 27, kSeznamC},
    {8, 17, kSeznamD},           {8, 17, kSeznamE},           {15, 31, kKonstrukceStaveb},
};

QString NazevKonstrukce(const TTrida &Trida, int Row) {
  const int vlastnich = Trida.Radku - 5;
  return Row <= vlastnich ? QString::fromUtf8(Trida.Nazvy[Row - 1]) : QStringLiteral("Přebývající konstrukce");
}

int RadkuVUzivani(const TZaznam &Record, int Table) {
  // The count is a double read from the file. Clamping it, and taking 0 when it is not finite,
  // keeps loops over the rows inside the table.
  const double n = Record.Double(Table + kCislo);
  return std::isfinite(n) ? int(std::clamp(n, 0.0, double(kRadkuTabulky))) : 0;
}

// Appends Text to the short text of N at At, cut to N.
void Pripoj(TZaznam &Record, int At, int N, const QString &Text) {
  Record.SetShortText(At, N, Record.ShortText(At, N) + Text);
}

struct TBudova {
  int Kind;
  int Trida;
  // StareKonstrukce, the Hodnoty and Texty offsets and the two StaryText offsets apply to the old
  // record; the remaining offsets apply to the new one.
  int StareKonstrukce;
  int Hodnoty, Texty1, Texty2;
  // Multi is the flag that a row may hold several values, Priznak the flag set when stored and
  // computed shares differ, Delitel the divisor for surplus constructions.
  int Multi, Priznak, Delitel;
  int TabulkaA, TabulkaB;
  int Koeficient, TextKoeficientu;
  int Text1, StaryText1;
  int Text2, StaryText2;
};

// The entries follow the field order of TBudova. The old blocks adjoin, which helps to check a
// number: for a building 24229 + 15 * 200 = 27229, then 27229 + 15 * 274 = 31339, and the last
// table ends at 35449 + 4110 = 39559, where the first text starts.
constexpr TBudova kBudovy[] = {
    {kBuildingKind, 0, 24229, 27229, 31339, 35449, 24201, 24229, 24118, 24230, 60030, 24068, 24051, 90350, 39559,
     123149, 40616},
    {kHallKind, 1, 24229, 27229, 31339, 35449, 24201, 24229, 24118, 24230, 60030, 24068, 24051, 90350, 39559, 123149,
     40616},
    {kFamilyHouseKind, 2, 12218, 15218, 19328, 23438, 12254, 12282, 12171, 12283, 48083, 12121, 12104, 78403, 27548,
     111202, 28605},
    {kCottageKind, 3, 12189, 15189, 19299, 23409, 12161, 12189, 12078, 12190, 47990, 12028, 12011, 78310, 27519, 111109,
     28576},
    {kOutbuildingKind, 4, 17375, 20375, 24485, 28595, 12188, 12189, 12078, 12190, 47990, 12028, 12011, 78310, 16317,
     111109, 12188},
    {kGarageKind, 5, 17375, 20375, 24485, 28595, 12188, 12189, 12078, 12190, 47990, 12028, 12011, 78310, 16317, 111109,
     12188},
    {kFlatKind, 6, 1607, 4607, 8717, 12827, 2131, 2185, 2048, 2186, 37986, 1998, 1981, 68306, 16937, 101105, 17994},
};

const TBudova *Budova(int Kind) {
  for (const TBudova &b : kBudovy)
    if (b.Kind == Kind)
      return &b;
  return nullptr;
}

void PrevedBudovu(const TBudova &b, const TZaznam &Old, TZaznam &New, int Precision) {
  switch (b.Kind) {
  case kFamilyHouseKind:
    KopirujText(Old, 151, 128, New, 151, 128);
    // Numbers above 1 move up by two, so 2 becomes 4, while 0 and 1 stay.
    New.SetInteger(280, Old.Integer(216) > 1 ? Old.Integer(216) + 2 : Old.Integer(216));
    New.SetDouble(284, Old.Double(220));
    Kopiruj(Old, New, {{292, 12281, 228}});
    break;
  case kOutbuildingKind:
  case kGarageKind:
    // The old texts lie in between: 12188 + 4129 = 16317 and 16317 + 1057 = 17374, so the single
    // byte comes from right behind them.
    Kopiruj(Old, New, {{151, 12187, 151}, {12188, 12188, 17374}});
    break;
  case kFlatKind:
    // The 578 bytes from 22125 are the two flat slots of 289 bytes that PresunByt fills in the
    // first pass.
    Kopiruj(Old, New, {{151, 1402, 151}, {1403, 1980, 22125}, {1981, 2184, 1403}});
    break;
  case kCottageKind:
    Kopiruj(Old, New, {{151, 12188, 151}});
    break;
  default:
    Kopiruj(Old, New, {{151, 24228, 151}});
    break;
  }
  const bool kulna = b.Kind == kOutbuildingKind || b.Kind == kGarageKind;
  // Outbuildings and garages under the earlier decrees get no tables here; DoplnPodily has
  // standard elements for both kinds.
  if (!(kulna && IndexVyhlaskyPred(5))) {
    // Divisor and flag are read from the new record, so the block copies above have to come first.
    const double delitel = New.Double(b.Delitel);
    const bool multi = New.Byte(b.Multi) != 0;
    PrevedKonstrukce(Old, b.StareKonstrukce, b.Trida, New, b.TabulkaA);
    PrevedPodily(Old, b.Hodnoty, b.Texty1, b.Texty2, New, b.TabulkaB, multi, b.Trida);
    const bool rozdilne = multi && !SouhlasiPodily(New, b.TabulkaA, b.TabulkaB, delitel);
    New.SetByte(b.Priznak, rozdilne ? 1 : 0);
    // Differing shares stay as converted, along with the coefficient copied from the old record.
    // Otherwise the coefficient and the formulas are computed from the elements; a record without
    // several values per row always takes this path.
    if (!rozdilne) {
      const double k = SpoctiKoeficientVybaveni(New, b.TabulkaA, delitel);
      SestavVzorce(New, b.TabulkaA, New, b.TabulkaB, delitel);
      if (!kulna || !IndexVyhlaskyPred(7)) {
        const std::uint8_t p = std::uint8_t(Precision);
        New.SetDouble(b.Koeficient, ZaokrouhliNa(p, k));
        New.SetShortText(b.TextKoeficientu, 16, FormatujCislo(p, k));
      }
    }
  }
  New.Copy(b.Text1, Old, b.StaryText1, 1057);
  New.Copy(b.Text2, Old, b.StaryText2, 4129);
}

// The old program divided by it and stopped with a floating-point fault.
[[noreturn]] void NulovyDelitel() {
  throw EKonverze(QStringLiteral("Dělitel podílů přebývajících konstrukcí je nulový, posudek nelze převést."));
}

} // namespace

// ---------------------------------------------------------------- element tables

void PrevedKonstrukce(const TZaznam &Old, int OldAt, int Class, TZaznam &New, int At) {
  const TTrida &t = kTridy[Class];
  const int q = t.Radku;
  New.Fill(At, kRadkuTabulky * kRadekKonstrukci, '\0');
  New.SetDouble(At + kCislo, q);
  for (int i = 1; i < q; ++i) {
    const int row = At + i * kRadekKonstrukci;
    New.SetShortText(row, 64, NazevKonstrukce(t, i));
    // Number 0 marks a surplus row. With q = 31, rows 1 to 26 are numbered and rows 27 to 30 get
    // 0; the coefficient and the formulas choose their calculation by this.
    New.SetDouble(row + kCislo, i < q - 4 ? i : 0);
  }
  int i = 1;
  for (int h = 0; h < 2; ++h)
    for (int k = 0; k < t.NaPolovinu; ++k, ++i) {
      // Elements of the two halves alternate in the old array, 100 bytes apiece. Row 1 reads
      // offset 0 and row 2 offset 200; with 15 per half, row 16 starts the second half at offset
      // 100.
      const int element = OldAt + 200 * k + 100 * h;
      const double a1 = Old.Double(element + 17);
      const double a2 = Old.Double(element + 42);
      const double a3 = Old.Double(element + 67);
      const double a4 = Old.Double(element + 92);
      const double e = a1 + a2 + a3 + a4;
      const int row = At + i * kRadekKonstrukci;
      New.SetCell(row + kBunka1, 128, FormatujCislo(3, e), e);
      if (i < q - 4) {
        NastavProcento(New, row + kBunka2, a1, e);
        NastavProcento(New, row + kBunka4, a3, e);
        NastavProcento(New, row + kBunka5, a4, e);
        // The standard part is what the other three leave of 100, so rounding cannot upset the
        // total. With a1 = 0.02 and a2 = 0.06 the share is 0.08, kBunka2 gets 25 and kBunka3 gets
        // 75.
        const double f = 100 - New.Double(row + kBunka2 + kHodnota) - New.Double(row + kBunka4 + kHodnota) -
                         New.Double(row + kBunka5 + kHodnota);
        New.SetCell(row + kBunka3, 128, f > 0 ? FormatujCislo(3, f) : QStringLiteral("0"), f);
      }
    }
}

// Builds one row per element whose cells hold parallel lists parted by colons. Values 0.02 and
// 0.06 add up to 0.08: the first cell starts with both joined by a plus sign, and the percentages
// become 25 and 75. The name and the other cells get the same number of colons, so field f means
// the same part in all of them. Without Multi a row has one field with 100 percent.
void PrevedPodily(const TZaznam &Old, int Values, int Texts1, int Texts2, TZaznam &New, int At, bool Multi, int Class) {
  const TTrida &t = kTridy[Class];
  New.Fill(At, kRadkuTabulky * kRadekPodilu, '\0');
  int c = 1;
  int i = 1;
  for (int h = 0; h < 2; ++h)
    for (int k = 0; k < t.NaPolovinu; ++k, ++i) {
      const int entry = 274 * k + 137 * h;
      const QString v = Old.ShortText(Values + entry, 136);
      const QString t1 = Old.ShortText(Texts1 + entry, 136);
      const QString t2 = Old.ShortText(Texts2 + entry, 136);
      const int row = At + i * kRadekPodilu;
      New.SetShortText(row, 64, NazevKonstrukce(t, i));
      New.SetDouble(row + kCislo, i);
      const int n = Multi ? PocetPoli(v) : 1;
      double s = 0;
      if (!v.isEmpty())
        for (int f = 1; f <= n; ++f)
          s += HodnotaPole(v, f);
      QString joined = TextPole(v, 1);
      for (int f = 2; f <= n; ++f)
        joined += QLatin1Char('+') + TextPole(v, f);
      double sum = 0;
      for (int f = 1; f <= n; ++f) {
        Pripoj(New, row + kBunka1, 128, joined);
        joined.clear();
        double percentage;
        if (f < n) {
          percentage = s > 0 ? ZaokrouhliNa(2, HodnotaPole(v, f) / s * 100) : 100;
          sum += percentage;
        } else {
          // The last part takes the rest, so the total is 100 despite rounding: three equal values
          // give 33.33, 33.33 and 33.34.
          percentage = 100 - sum;
        }
        Pripoj(New, row + kBunka2, 128, FormatujCislo(3, percentage));
        Pripoj(New, row + kBunka3, 128, VychoziDeset(TextPole(t1, f)));
        Pripoj(New, row + kBunka4, 128, VychoziDeset(TextPole(t2, f)));
        if (f < n) {
          Pripoj(New, row, 64, QStringLiteral(":"));
          for (int cell : {kBunka1, kBunka2, kBunka3, kBunka4})
            Pripoj(New, row + cell, 128, QStringLiteral(":"));
        }
        // Counts parts, not rows. It starts at 1 for the caption row, so 30 elements with one part
        // each store 31, and a further part adds one.
        ++c;
      }
    }
  New.SetDouble(At + kCislo, c);
}

bool SouhlasiPodily(const TZaznam &Record, int Elements, int Shares, double Divisor) {
  // The formulas are built in a copy of the share table, which leaves the record unchanged. The
  // copy starts with the table itself, so its offsets count from 0. The first fields are then
  // compared as numbers, not as texts.
  TZaznam copy(Record.Data.mid(Shares, kRadkuTabulky * kRadekPodilu));
  SestavVzorce(Record, Elements, copy, 0, Divisor);
  for (int row = 1; row < kRadkuTabulky; ++row) {
    if (Record.Double(Shares + row * kRadekPodilu + kCislo) == 0)
      continue;
    const double own = HodnotaPole(Record.ShortText(Shares + row * kRadekPodilu + kBunka1, 128), 1);
    const double built = HodnotaPole(copy.ShortText(row * kRadekPodilu + kBunka1, 128), 1);
    if (HodnotyRozdilne(own, built))
      return false;
  }
  return true;
}

// The counterpart of SpoctiKoeficientVybaveniMrizky for a record instead of a grid. An element of
// share 0.1 with 100 in kBunka4 adds 0.1 to the sum and gives 0.54 * 0.1 + 1 = 1.054.
double SpoctiKoeficientVybaveni(const TZaznam &Record, int Elements, double Divisor) {
  const std::uint8_t d2 = std::uint8_t(DesetinnaMistaDokumentu + 2);
  const double m = IndexVyhlaskyPo(0) ? 1.852 : 1.85;
  const int n = RadkuVUzivani(Record, Elements);
  double sum = 0;
  for (int i = 1; i < n; ++i) {
    const int row = Elements + i * kRadekKonstrukci;
    const double r = Record.Double(row + kBunka1 + kHodnota);
    if (Record.Double(row + kCislo) != 0) {
      const double p1 = Record.Double(row + kBunka2 + kHodnota);
      const double p3 = Record.Double(row + kBunka4 + kHodnota);
      const double p4 = Record.Double(row + kBunka5 + kHodnota);
      sum = sum - ZaokrouhliNa(d2, r * p1 / 100) + ZaokrouhliNa(d2, r * p3 / 100) - ZaokrouhliNa(d2, r * p4 / 100 * m);
    } else if (r != 0) {
      // The divisor matters just for surplus rows with a share under the later decrees, so a zero
      // is reported here and not earlier.
      if (IndexVyhlaskyPoPrvni() && Divisor == 0)
        NulovyDelitel();
      sum += ZaokrouhliNa(d2, IndexVyhlaskyPoPrvni() ? 1.852 / Divisor * r : r * m);
    }
  }
  return ZaokrouhliNa(d2, 0.54 * sum + 1);
}

void SestavVzorce(const TZaznam &Elements, int ElementsAt, TZaznam &Shares, int SharesAt, double Divisor) {
  const int d = DesetinnaMistaDokumentu;
  const std::uint8_t d0 = std::uint8_t(d);
  const std::uint8_t d2 = std::uint8_t(d + 2);
  const int n = RadkuVUzivani(Elements, ElementsAt);
  const bool delit = IndexVyhlaskyPoPrvni() && Divisor != 1;
  double q = 0;
  for (int i = 1; i < n; ++i) {
    const int row = ElementsAt + i * kRadekKonstrukci;
    const double r = Elements.Double(row + kBunka1 + kHodnota);
    if (r == 0)
      continue;
    if (Elements.Double(row + kCislo) != 0) {
      const double p1 = Elements.Double(row + kBunka2 + kHodnota);
      const double p2 = Elements.Double(row + kBunka3 + kHodnota);
      const double p3 = Elements.Double(row + kBunka4 + kHodnota);
      if (p1 != 0)
        q += ZaokrouhliNa(d2, r * p1 / 100 * 0.46);
      if (p2 != 0)
        q += ZaokrouhliNa(d2, r * p2 / 100);
      if (p3 != 0)
        q += ZaokrouhliNa(d2, r * p3 / 100 * 1.54);
    } else if (delit) {
      // Rounded before the test, so a divisor that is zero at this precision counts as zero: with
      // four places 0.00001 is refused.
      const double divisor = ZaokrouhliNa(d2, Divisor);
      if (divisor == 0)
        NulovyDelitel();
      q += ZaokrouhliNa(d0, r) / divisor;
    } else {
      q += ZaokrouhliNa(d0, r);
    }
  }
  const QString textQ = FormatujCislo(d2, q);
  for (int i = 1; i < n; ++i) {
    const int row = ElementsAt + i * kRadekKonstrukci;
    const double r = Elements.Double(row + kBunka1 + kHodnota);
    QString t;
    if (r != 0 && Elements.Double(row + kCislo) != 0) {
      const double p1 = Elements.Double(row + kBunka2 + kHodnota);
      const double p2 = Elements.Double(row + kBunka3 + kHodnota);
      const double p3 = Elements.Double(row + kBunka4 + kHodnota);
      if (p1 != 0)
        t += FormatujCislo(d2, r * p1 / 100) + QStringLiteral(" x 0.460 + ");
      if (p2 != 0)
        t += FormatujCislo(d2, r * p2 / 100) + QStringLiteral(" + ");
      if (p3 != 0)
        t += FormatujCislo(d2, r * p3 / 100) + QStringLiteral(" x 1.540 + ");
      // Each term ends in a plus sign with a space on either side; this drops the last one. An
      // empty text stays empty.
      t.chop(3);
      if (!t.isEmpty() && q != 1)
        t = t.contains(QLatin1Char('+')) ? QLatin1Char('(') + t + QStringLiteral(") / ") + textQ
                                         : t + QStringLiteral(" / ") + textQ;
    } else if (r != 0) {
      t = FormatujCislo(d0, r);
      if (delit)
        t += QStringLiteral(" / ") + FormatujCislo(d2, Divisor);
      if (q != 1)
        t += QStringLiteral(" / ") + textQ;
    }
    // A row without a share still gets a formula, a formatted zero, so that no older text remains
    // in it.
    if (t.isEmpty())
      t = FormatujCislo(d0, 0);
    NastavVzorecRadku(Shares, SharesAt, i, t);
  }
}

// Carries over just the part's own shares. Names, row numbers and the building's shares are added
// by PrevezmiPodilyStavby in the later step that follows the reference.
void PrevedPodilyCasti(const TZaznam &Old, int OldAt, TZaznam &New, int At) {
  New.Fill(At, kRadkuTabulky * kRadekPodilu, '\0');
  int i = 1;
  for (int h = 0; h < 2; ++h)
    for (int k = 0; k < 15; ++k, ++i)
      New.Copy(At + i * kRadekPodilu + kBunka2, Old, OldAt + 274 * k + 137 * h, 137);
}

// These offsets must equal TabulkaB in kBudovy, since PrevezmiPodilyStavby reads converted
// buildings with them. -1 stands for a kind without a share table.
int TabulkaPodiluBudovy(int Kind) {
  switch (Kind) {
  case kBuildingKind:
  case kHallKind:
    return 60030;
  case kFamilyHouseKind:
    return 48083;
  case kCottageKind:
  case kOutbuildingKind:
  case kGarageKind:
    return 47990;
  case kFlatKind:
    return 37986;
  default:
    return -1;
  }
}

// ---------------------------------------------------------------- by version

void PrevedZaznam313(const TZaznam &Old, TZaznam &New) {
  const int kind = New.Word(4);
  if (kind == kFishPondKind || kind == kSmallReservoirKind)
    PrevedRybnik(Old, New, false);
  else
    KopirujCely(Old, New);
}

void PrevedZaznam310(const TZaznam &Old, TZaznam &New) {
  switch (New.Word(4)) {
  case kAgriculturalLandKind:
  case kForestLandKind:
    PrevedPozemek310(Old, New);
    break;
  case kFishPondKind:
  case kSmallReservoirKind:
    PrevedRybnik(Old, New, false);
    break;
  case kFruitTreesKind:
    PrevedOvocne(Old, New, false);
    break;
  case kOrnamentalPlantsKind:
    PrevedOkrasne(Old, New, false);
    break;
  default:
    // Kinds not named above keep their offsets, so the bytes are taken over as they are.
    KopirujCely(Old, New);
    break;
  }
}

void PrevedZaznam300(const TZaznam &Old, TZaznam &New, int Precision) {
  const int kind = New.Word(4);
  if (const TBudova *b = Budova(kind)) {
    PrevedBudovu(*b, Old, New, Precision);
    return;
  }
  switch (kind) {
  case kIntroductionKind:
    Kopiruj(Old, New, {{151, 166, 151}, {167, 32965, 167}});
    break;
  case kExpertClauseKind:
    Kopiruj(Old, New, {{151, 166, 151}, {167, 4295, 167}});
    break;
  case kEngineeringStructureKind:
    Kopiruj(Old, New, {{151, 1096, 151}, {1114, 1140, 1114}, {1141, 5269, 1141}});
    KopirujText(Old, 1097, 16, New, 1097, 16);
    break;
  case kWellKind:
    Kopiruj(Old, New, {{151, 543, 151}, {544, 4672, 544}});
    break;
  case kOutdoorWorksKind:
    Kopiruj(Old, New, {{151, 876, 151}, {894, 945, 894}, {946, 5074, 946}});
    KopirujText(Old, 877, 16, New, 877, 16);
    break;
  case kCemeteryStructureKind:
    Kopiruj(Old, New, {{151, 859, 151}, {860, 4988, 860}});
    break;
  case kCulturalMonumentKind:
    Kopiruj(Old, New, {{151, 287, 151}, {329, 6645, 329}, {6646, 10774, 6646}});
    break;
  case kUnfinishedBuildingKind:
    // The old shares take 15 * 274 bytes from 313 on, which ends at 4423, where the text begins.
    Kopiruj(Old, New, {{151, 312, 151}, {30633, 34761, 4423}});
    PrevedPodilyCasti(Old, 313, New, 313);
    break;
  case kBuildingForRemovalKind:
    Kopiruj(Old, New, {{151, 277, 151}, {278, 4406, 278}});
    break;
  case kOtherStructureKind:
    Kopiruj(Old, New, {{151, 252, 151}, {253, 4381, 253}});
    break;
  case kRentalHouseKind:
    // The old record has these 100 bytes behind its text, at 438 + 4129 = 4567; the new one has
    // them before it, so the text moves up to 538. Vines, hops and other kinds below follow the
    // same pattern with their own sizes.
    Kopiruj(Old, New, {{151, 437, 151}, {438, 537, 4567}, {538, 4666, 438}});
    break;
  case kBuildingLandKind:
    Kopiruj(Old, New, {{151, 739, 151}, {740, 740, 4869}, {838, 4966, 740}});
    if (IndexVyhlaskyPred(5))
      New.SetCell(741, 16, QStringLiteral("1000"), 1000);
    else
      Kopiruj(Old, New, {{741, 796, 4870}, {797, 837, 4926}});
    break;
  case kAgriculturalLandKind:
  case kForestLandKind:
    PrevedPozemek300(Old, New);
    break;
  case kOtherLandKind: {
    Kopiruj(Old, New, {{151, 489, 151}, {490, 745, 4619}, {746, 4874, 490}});
    // The field that the first pass checks at 4867, now at 4867 - 4619 + 490 = 738. NaN fails the
    // range as well and is reset together with its text.
    const double p = New.Double(738);
    if (!(p >= 0 && p <= 100)) {
      New.SetDouble(738, 0);
      New.SetShortText(705, 16, QStringLiteral("0.00"));
    }
    break;
  }
  case kFishPondKind:
  case kSmallReservoirKind:
    PrevedRybnik(Old, New, true);
    break;
  case kLargeReservoirKind:
    Kopiruj(Old, New, {{151, 482, 151}, {483, 507, 4612}, {508, 4636, 483}});
    New.SetDouble(33440, -10);
    break;
  case kForestStandKind:
    Kopiruj(Old, New, {{151, 532, 151}, {533, 4661, 533}});
    break;
  case kForestStandOnNonForestLandKind:
    Kopiruj(Old, New, {{151, 482, 151}, {483, 507, 4612}, {508, 4636, 533}});
    break;
  case kFruitTreesKind:
    PrevedOvocne(Old, New, true);
    break;
  case kVineKind:
    Kopiruj(Old, New, {{151, 366, 151}, {367, 436, 4496}, {437, 4565, 367}});
    break;
  case kHopsKind:
    Kopiruj(Old, New, {{151, 464, 151}, {465, 489, 4594}, {490, 4618, 465}});
    break;
  case kOrnamentalPlantsKind:
    PrevedOkrasne(Old, New, true);
    break;
  case kGarageByComparisonKind:
    Kopiruj(Old, New, {{151, 79196, 151}});
    break;
  case kFlatByComparisonKind:
    Kopiruj(Old, New, {{151, 81188, 151}});
    break;
  case kPriceMapLandKind:
    Kopiruj(Old, New, {{151, 33288, 151}});
    break;
  case kGroupKind:
    New.SetInteger(151, Old.Integer(151));
    Kopiruj(Old, New, {{155, 666, 155}, {667, 4795, 667}});
    break;
  default:
    // What the oldest kinds held is not known: they keep their header only,
    // and the conversion into tables leaves them out.
    if (kind < kFirstItemKind)
      break;
    // An item kind without a conversion stops the whole document instead of passing on an empty
    // record.
    throw EKonverze(QStringLiteral("SYS002"));
  }
}
