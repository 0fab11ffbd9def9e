/*
 * Builds the table of capitalisation rates for the decree or the principles that apply to the
 * current section, and picks a starting rate from such a table. ObdobiMiry reduces the section to
 * one letter of TObdobi; BuildCapitalisationRateRows uses the letter to choose a constant table
 * and a column of it, and hands the rows to a TPridavacUprav, which it closes with Dokonci. Notes
 * that hold numbers are put together at run time. JeMiraKapitalizace and VychoziMiraKapitalizace
 * look only at the finished rows, so they do not depend on the period.
 */
#include "decree/annex/uMiryKapitalizace.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unAktualniOddil.h"

#include <array>

namespace {

struct TMira {
  const char *Text;
  double Hodnota;
};

// 182/1988 to 178/1994 and 295/1995: one rate set by the Ministry of Finance.
constexpr TMira kMiraMF{"Míra kapitalizace stanovená MF", 14};

// Annex on capitalisation rates of 279/1997 (B), 127/1999 (C) and 173/2000
// (D); 127/1999 and 173/2000 word the second row alike.
struct TMiraBCD {
  // TextB and TextCD differ in the second row alone, by the "a" before "stravování"; the other
  // rows repeat the same text in both fields.
  const char *TextB;
  const char *TextCD;
  double B, C, D;
};
// Third row as an example: "Garáže a domy s nájemními byty" gives 14 for B, 9 for C and 7 for D.
constexpr std::array<TMiraBCD, 5> kMiry1997az2000{{
    {"Stavby pro výrobu a skladování", "Stavby pro výrobu a skladování", 18, 12, 11},
    {"Stavby pro hromadné ubytování (hotely) a stravování", "Stavby pro hromadné ubytování (hotely) stravování", 15, 11,
     10},
    {"Garáže a domy s nájemními byty", "Garáže a domy s nájemními byty", 14, 9, 7},
    {"Ostatní stavby uvedené v § 21", "Ostatní stavby uvedené v § 21", 14, 9, 7},
    {"Majetková práva", "Majetková práva", 20, 14, 13},
}};

// Annex on capitalisation rates of 338/2001 and 325/2002.
constexpr std::array<TMira, 5> kMiry2001{{
    {"Nemovitosti pro výrobu, skladování a garážování (mimo garáže oceňované podle paragrafu č. 8)", 11},
    {"Nemovitosti pro hromadné ubytování (hotely), stravování a obchod", 9},
    {"Bytové domy", 5},
    {"Ostatní nemovitosti", 8},
    {"Majetková práva", 13},
}};

// Annex on capitalisation rates of 540/2002 to 76/2007 (F), of 3/2008 to
// 387/2011 (G) and the rates of the state-property principles (P).
struct TMiraFGP {
  const char *Text;
  double F, G, P;
};
// The three columns differ only for "Bytové domy": 4 for F, 5 for G, 4 for P.
constexpr std::array<TMiraFGP, 11> kMiry2002az2011{{
    {"Nemovitosti pro výrobu a garážování", 10, 10, 10},
    {"Nemovitosti pro obchod a administrativu", 7, 7, 7},
    {"Nemovitosti pro hromadné ubytování a stravování", 8, 8, 8},
    {"Nemovitosti pro dopravu, spoje a školství", 9, 9, 9},
    {"Nemovitosti pro kulturu", 8, 8, 8},
    {"Nemovitosti pro zdravotnictví", 8, 8, 8},
    {"Nemovitosti pro zemědělství", 7, 7, 7},
    {"Nemovitosti pro skladování", 6, 6, 6},
    {"Bytové domy", 4, 5, 4},
    {"Ostatní nemovitosti", 8, 8, 8},
    {"Majetková práva", 12, 12, 12},
}};

// Annex on capitalisation rates of 450/2012 (H) and of 441/2013 and later
// (I). TextI is null where 441/2013 words the row as 450/2012. The closing
// text follows these rows; it holds numbers and is built below.
struct TMiraHI {
  TUpravaTyp Typ;
  int Skupina;
  // Numbering starts again in group 2 and goes on with 15 in group 3, so a number identifies a row
  // only together with its group: "1" is both a building and a hall.
  const char *Cislo;
  // One rate serves both H and I, which differ in wording only. Headings and text rows hold 0,
  // which is not a rate.
  double Hodnota;
  const char *TextH;
  const char *TextI;
};
// The order is the order in which the rows are added, so each heading has to stay in front of its
// value rows.
constexpr std::array<TMiraHI, 33> kMiry2012{{
    {utTitulek, 0, "", 0, "Míry kapitalizace pro oceňování nemovitostí a majetkových práv výnosovým způsobem",
     "Míry kapitalizace pro oceňování nemovitých věcí a majetkových práv výnosovým způsobem"},
    {utTitulek, 1, "", 0, "Budovy", nullptr},
    {utHodnota, 1, "1", 7.5, "L - Nemovitosti pro výrobu", "L - Nemovité věci pro výrobu"},
    {utHodnota, 1, "2", 11, "R - Nemovitosti pro garážování", "R - Nemovité věci pro garážování"},
    {utHodnota, 1, "3", 7, "H - Nemovitosti pro obchod", "H - Nemovité věci pro obchod"},
    {utHodnota, 1, "4", 6.5, "F - Nemovitosti pro administrativu", "F - Nemovité věci pro administrativu"},
    {utHodnota, 1, "5", 7.5, "I, G - Nemovitosti pro hromadné ubytování a stravování (např. hotely), ostatní ubytování",
     "I, G - Nemovité věci pro hromadné ubytování a stravování (např. hotely), ostatní ubytování"},
    {utHodnota, 1, "6", 7, "P - Nemovitosti pro dopravu, spoje", "P - Nemovité věci pro dopravu, spoje"},
    {utHodnota, 1, "7", 8, "C - Nemovitosti pro školství", "C - Nemovité věci pro školství"},
    {utHodnota, 1, "8", 7, "D - Nemovitosti pro kulturu", "D - Nemovité věci pro kulturu"},
    {utHodnota, 1, "9", 8, "A - Nemovitosti pro zdravotnictví", "A - Nemovité věci pro zdravotnictví"},
    {utHodnota, 1, "10", 6, "Z, O - Nemovitosti pro zemědělství", "Z, O - Nemovité věci pro zemědělství"},
    {utHodnota, 1, "11", 6, "S - Nemovitosti pro skladování", "S - Nemovité věci pro skladování"},
    {utHodnota, 1, "12", 7, "E - Nemovitosti pro sport", "E - Nemovité věci pro sport"},
    {utHodnota, 1, "13", 5.5, "J - Bytové domy typové", nullptr},
    {utHodnota, 1, "14", 4.5, "K - Bytové domy netypové", nullptr},
    {utTitulek, 2, "", 0, "Haly", nullptr},
    {utHodnota, 2, "1", 9.5, "E, F, G - Nemovitosti pro výrobu", "E, F, G - Nemovité věci pro výrobu"},
    {utHodnota, 2, "2", 10, "I - Nemovitosti pro garážování", "I - Nemovité věci pro garážování"},
    {utHodnota, 2, "3", 8, "C - Nemovitosti pro obchod", "C - Nemovité věci pro obchod"},
    {utHodnota, 2, "4", 6.5, "D - Nemovitosti pro administrativu", "D - Nemovité věci pro administrativu"},
    {utHodnota, 2, "5", 7.5, "D - Nemovitosti pro hromadné ubytování a stravování (např. hotely), ostatní ubytování",
     "D - Nemovité věci pro hromadné ubytování a stravování (např. hotely), ostatní ubytování"},
    {utHodnota, 2, "6", 7, "H - Nemovitosti pro dopravu, spoje", "H - Nemovité věci pro dopravu, spoje"},
    {utHodnota, 2, "7", 8, "A - Nemovitosti pro školství", "A - Nemovité věci pro školství"},
    {utHodnota, 2, "8", 7, "A - Nemovitosti pro kulturu", "A - Nemovité věci pro kulturu"},
    {utHodnota, 2, "9", 8, "D - Nemovitosti pro zdravotnictví", "D - Nemovité věci pro zdravotnictví"},
    {utHodnota, 2, "10", 7.5, "K, L - Nemovitosti pro zemědělství", "K, L - Nemovité věci pro zemědělství"},
    {utHodnota, 2, "11", 6.5, "J - Nemovitosti pro skladování", "J - Nemovité věci pro skladování"},
    {utHodnota, 2, "12", 7, "B - Nemovitosti pro sport", "B - Nemovité věci pro sport"},
    {utTitulek, 3, "", 0, "Ostatní", nullptr},
    {utHodnota, 3, "15", 8, "Ostatní nemovitosti neuvedené", "Ostatní nemovité věci neuvedené"},
    {utHodnota, 3, "16", 12, "Majetková práva", nullptr},
    {utText, 4, "", 0, " ", nullptr},
}};

const QString kRadek = QStringLiteral("\r\n");

// Closing note for F. It cites § 21, where the note for G cites § 22 and adds a sentence on
// buildings of mixed use.
QString InformaceF() {
  return QStringLiteral("U staveb oceňovaných podle §\u00A021 odst. 2 se k příslušné míře kapitalizace připočte ") +
         ProcentaVTextu(1, 0.5) +
         QStringLiteral(" na pokrytí zvýšeného rizika s docílením pronájmu celkové podlahové plochy.");
}

QString InformaceG() {
  return QStringLiteral("U staveb oceňovaných podle §\u00A022 odst.\u00A02 se k příslušné míře kapitalizace "
                        "připočte ") +
         ProcentaVTextu(1, 0.5) + QStringLiteral(" na pokrytí zvýšeného rizika spojeného ") +
         QStringLiteral("s docílením pronájmu celkové podlahové plochy. U staveb s víceúčelovým užitím, pokud byla "
                        "míra kapitalizace stanovena podle ") +
         QStringLiteral("převažujícího účelu užití, lze odlišnou míru kapitalizace příslušející zbylé části, "
                        "zohlednit ve zvýšení nebo snížení stanovené kapitalizace o ") +
         ProcentaVTextu(1, 0.5) + QStringLiteral(".");
}

// The flag changes only the opening clause with the paragraph cited; everything after it is common
// to H and I.
QString ZaverHI(bool Od441of2013) {
  const QString paragraf =
      Od441of2013 ? QStringLiteral("U staveb oceňovaných podle §\u00A031 odst.\u00A01 písm.\u00A0b)\u00A0a\u00A0c) se "
                                   "k příslušné míře kapitalizace připočte ")
                  : QStringLiteral("U staveb oceňovaných podle §\u00A022 odst.\u00A02 se k příslušné míře "
                                   "kapitalizace připočte ");
  // The note gives two adjustments of 0,1 to 0,5 and caps their total at 0,5. A rate of 7 can thus
  // end between 6,5 and 7,5 at the most. The doubled kRadek leaves an empty line between the three
  // paragraphs.
  return paragraf + CisloVTextu(1, 0.1) + QStringLiteral(" až ") + ProcentaVTextu(1, 0.5) +
         QStringLiteral(" na pokrytí zvýšeného rizika spojeného ") +
         QStringLiteral("s docílením pronájmu celkové podlahové plochy.") + kRadek + kRadek +
         QStringLiteral("U staveb s víceúčelovým užitím, pokud byla míra kapitalizace stanovena podle převažujícího "
                        "účelu užití, lze odlišnou míru kapitalizace příslušející zbylé části ") +
         QStringLiteral("zohlednit ve zvýšení nebo snížení stanovené kapitalizace o ") + CisloVTextu(1, 0.1) +
         QStringLiteral(" až ") + CisloVTextu(1, 0.5) + QStringLiteral(".") + kRadek + kRadek +
         QStringLiteral("Výše celkové úpravy míry kapitalizace může činit nejvýše ") + ProcentaVTextu(1, 0.5) +
         QStringLiteral(".");
}

// Every row of this table is exclusive: an item has one rate.
void Pridej(TPridavacUprav &Pridavac, int Skupina, TUpravaTyp Typ, const char *Cislo, const QString &Text,
            double Hodnota) {
  Pridavac.Pridej(Skupina, true, Typ, QString::fromUtf8(Cislo), Text, Hodnota);
}

// Rows of the tables without headings: all in group 1 and without a number.
void PridejHodnotu(TPridavacUprav &Pridavac, const char *Text, double Hodnota) {
  Pridej(Pridavac, 1, utHodnota, "", QString::fromUtf8(Text), Hodnota);
}

enum class TObdobi { A, B, C, D, E, F, G, H, I, P };

// Goes through the decrees from the oldest border to the newest, so each test relies on the
// earlier ones having returned. 325/2002 is not earlier than 338/2001 but is earlier than
// 540/2002, which gives E. A new period needs its test at its place in this order.
TObdobi ObdobiMiry() {
  // Comes before the decree tests, because a section under the principles would otherwise get the
  // letter of its decree.
  if (IsPrinciplesRegimeInForce(CurrentSection()))
    return TObdobi::P;
  if (IsDecreeEarlierThan(CurrentSection(), kDecree279of1997))
    return TObdobi::A;
  if (IsDecreeEarlierThan(CurrentSection(), kDecree127of1999))
    return TObdobi::B;
  if (IsDecreeEarlierThan(CurrentSection(), kDecree173of2000))
    return TObdobi::C;
  if (IsDecreeEarlierThan(CurrentSection(), kDecree338of2001))
    return TObdobi::D;
  if (IsDecreeEarlierThan(CurrentSection(), kDecree540of2002))
    return TObdobi::E;
  if (IsDecreeEarlierThan(CurrentSection(), kDecree3of2008))
    return TObdobi::F;
  if (IsDecreeEarlierThan(CurrentSection(), kDecree450of2012))
    return TObdobi::G;
  if (IsDecreeEarlierThan(CurrentSection(), kDecree441of2013))
    return TObdobi::H;
  // 441/2013 and every later decree end here.
  return TObdobi::I;
}

} // namespace

// Reads the current section once, at the start; the rows then follow from that single letter. Each
// letter has its case, and a letter added to TObdobi without one would give a table with no rows.
void BuildCapitalisationRateRows(TPoleUpravy &Pole) {
  TPridavacUprav pridavac(Pole);
  const TObdobi obdobi = ObdobiMiry();
  switch (obdobi) {
  case TObdobi::A:
    PridejHodnotu(pridavac, kMiraMF.Text, kMiraMF.Hodnota);
    break;
  case TObdobi::B:
  case TObdobi::C:
  case TObdobi::D:
    // One loop serves three periods: B takes its own text and column, C and D share the text and
    // differ in the rate.
    for (const TMiraBCD &m : kMiry1997az2000)
      PridejHodnotu(pridavac, obdobi == TObdobi::B ? m.TextB : m.TextCD,
                    obdobi == TObdobi::B ? m.B : (obdobi == TObdobi::C ? m.C : m.D));
    break;
  case TObdobi::E:
    for (const TMira &m : kMiry2001)
      PridejHodnotu(pridavac, m.Text, m.Hodnota);
    break;
  case TObdobi::F:
  case TObdobi::G:
  case TObdobi::P:
    for (const TMiraFGP &m : kMiry2002az2011)
      PridejHodnotu(pridavac, m.Text, obdobi == TObdobi::F ? m.F : (obdobi == TObdobi::G ? m.G : m.P));
    // The principles get the rates without a closing note. The note is added as utInformace with
    // value 0, so it is not taken for a rate.
    if (obdobi != TObdobi::P)
      Pridej(pridavac, 1, utInformace, "", obdobi == TObdobi::F ? InformaceF() : InformaceG(), 0);
    break;
  case TObdobi::H:
  case TObdobi::I:
    for (const TMiraHI &m : kMiry2012)
      Pridej(pridavac, m.Skupina, m.Typ, m.Cislo,
             QString::fromUtf8(obdobi == TObdobi::I && m.TextI != nullptr ? m.TextI : m.TextH), m.Hodnota);
    // Joins group 4, which the table's last row, a single space, has opened.
    Pridej(pridavac, 4, utText, "", ZaverHI(obdobi == TObdobi::I), 0);
    break;
  }
  // Comes after the last row, on every path through the switch.
  pridavac.Dokonci();
}

bool JeMiraKapitalizace(const TUprava &Radek) { return Radek.Typ == utHodnota; }

// Returns the first value row's rate and passes over headings. With the rows in table order, H
// skips two headings and gives 7.5; F gives 10 at once.
double VychoziMiraKapitalizace(const TPoleUpravy &Pole) {
  for (const TUprava &r : Pole)
    if (JeMiraKapitalizace(r))
      return r.Hodnota;
  // Stands for "no value row"; a caller cannot tell it from a rate of 0.
  return 0;
}
