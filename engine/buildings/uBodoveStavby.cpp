/*
 * Works out the prices of buildings and fences under the older decrees and writes the calculation
 * into the report as it goes, so the order of statements is also the order of printed lines. The
 * functions that take a Position run through Ocen, which calls OpenItemTable before any field is
 * read, lets the kind's own function find the price, then applies wear and the ownership share.
 * Floor prices come through Podlazi and PriceFloorsByPoints: SeznamPodlazi reads the floors,
 * TVolby the chosen elements, and SectiBody adds up their points.
 */
#include "engine/buildings/uBodoveStavby.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/report/uBodovaMetoda.h"
#include "engine/report/uHlavaZpravy.h"
#include "engine/report/uKoeficienty.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uOpotrebeni.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uVymery.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uBodoveStavbyRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using namespace ReportNotation;
using L = TBodovaStavbaRozvrzeni;

constexpr int kUnitMetre = 1;
constexpr int kUnitCubicMetre = 3;
constexpr int kUnitPerCubicMetre = 6;
constexpr int kUnitPoints = 9;
constexpr int kUnitPerPoint = 10;

// A hanging indent with its tab stop at the same 2000 twips: the floor's name stands at the left,
// and the area, also when it runs on to a second line, lines up at the stop.
constexpr char kParFloor[] = "\\pard\\fi-2000\\li2000\\tx2000 ";
constexpr char kParTotalHeader[] = "\\pard\\qj\\tqr\\tx8800\\f0 ";
// Has a second right-aligned stop that kParTotalHeader lacks, because the heading of an unfinished
// building ends with one more tab.
constexpr char kParUnfinishedHeader[] = "\\pard\\tx600\\tqr\\tx8600\\tqr\\tx8800\\f0 ";

int P() { return CalcPrecision; }

TVAIOEngine &Engine() { return DM->IOEngine; }

QByteArray Decompressed(const QByteArray &Stored) {
  QByteArray text;
  // Empty stored data gives empty text without a call to DecompressText.
  if (!Stored.isEmpty())
    DecompressText(Stored, text);
  return text;
}

// "typed = {Bvalue unit}" when the typed text is a formula, else "{Bvalue unit}".
QString ValueLine(const QString &Typed, double Value, int Unit, const TDataOddilu &Section) {
  const QString typed = InsertNoBreakSpacesAroundOperators(Typed);
  const QString value = QStringLiteral("{B") + N(Value, 2, 2) + U(Unit, Section) + u'}';
  // A typed 10*8,5 is printed with its result after an equals sign; a typed 85 would only repeat
  // itself, so the value stands alone.
  return HasArithmeticOperator(typed) ? typed + QStringLiteral(" = ") + value : value;
}

QString Quoted(const QString &Text) { return u'"' + Text + u'"'; }

// The choices of the construction-element frame: the keys and, per row, a
// floor's id and the occurrences of the keys on it.
class TVolby {
public:
  // Row 0 of the stored choices holds the element keys, one in each column. They are read once and
  // keep their column order, which NactiPodlazi relies on when it fills in the values by the same
  // index j.
  explicit TVolby(TVAIOEngine &E) : FEngine(E) {
    FRadku = StoredListCount(E, kConstructionChoicesIdent, 0);
    const int klicu = StoredListCount(E, kConstructionChoicesIdent, 0, 1);
    for (int j = 0; j < klicu; ++j)
      FHodnoty.push_back({E.ReadText(kConstructionChoicesIdent, QString(), j, 0), 0});
  }

  // The occurrences of the row of floor Id; false when no row has it.
  bool NactiPodlazi(int Id) {
    for (int r = 0; r < FRadku; ++r) {
      if (FEngine.ReadInteger(kConstructionChoicesIdent, -1, 0, r) != Id)
        continue;
      // Overwrites the values of the floor loaded before; an occurrence that is not stored becomes
      // 0. When no row matches, the previous floor's values stay, so a caller must not go on to
      // Vyskytu after false.
      for (std::size_t j = 0; j < FHodnoty.size(); ++j)
        FHodnoty[j].Value = FEngine.ReadDouble(kConstructionChoicesIdent, 0, int(j), r);
      return true;
    }
    return false;
  }

  // Answers for the floor last loaded by NactiPodlazi.
  double Vyskytu(const QString &Klic) const { return FindNamedPointValue(FHodnoty, Klic); }

private:
  TVAIOEngine &FEngine;
  int FRadku = 0;
  std::vector<THodnotaPrvku> FHodnoty;
};

// How the element table is walked for one floor or section.
struct TPruchod {
  TBodovaPriloha Priloha = bpDomy;
  bool Nedokoncena = false;
  // Decimals of a group's completion: the buildings round it finer than the fence.
  int MistaDokonceni = 0;
  // Whether the group of this code counts here; every group when empty.
  std::function<bool(int Kod)> Skupina;
  // Boiler rows count only on the largest floor.
  bool NejvetsiPodlazi = true;
};

// The marker in the caption steers whether a boiler row counts and must not appear in the report.
// Text is a copy, so the table row keeps its marker.
QString BezKotle(QString Text) { return Text.remove(QLatin1String(kZnackaKotle)); }

// Writes the chosen elements and returns their points.
double SectiBody(const TPoleKonstrukce &Rows, const TVolby &Volby, const TPruchod &Pruchod,
                 const TDataOddilu &Section) {
  // The completion and the skip flag are set by a group row (Uroven 0) and hold for the rows after
  // it until the next group, so Rows must stay in table order. Rows of Uroven 1 are elements or
  // the parents of the Uroven 2 rows that follow them.
  double dokonceni = 1;
  double body = 0;
  bool preskocit = false;
  const TPolozkaKonstrukce *nadrazena = nullptr;
  for (const TPolozkaKonstrukce &r : Rows) {
    if (r.Uroven == 0) {
      // The completion of a group is stored as a percentage under the group's own key: 75 becomes
      // 0.75. With a precision of 2, a stored 33.333 becomes 0.3333 for a building (four places)
      // and 0.33 for a fence.
      dokonceni = Pruchod.Nedokoncena ? RoundToDecimals(Pruchod.MistaDokonceni, Volby.Vyskytu(r.PolozkaID) / 100) : 1.0;
      // In a group row PocetBodu carries the group's code, not points; it decides whether the rows
      // below count on this floor.
      preskocit = Pruchod.Skupina && !Pruchod.Skupina(r.PocetBodu);
      continue;
    }
    if (r.Uroven == 1)
      nadrazena = &r;
    if (preskocit)
      continue;
    const double vyskytu = Volby.Vyskytu(r.PolozkaID);
    if (vyskytu == 0 || (r.Popisek.contains(QLatin1String(kZnackaKotle)) && !Pruchod.NejvetsiPodlazi))
      continue;
    const int bodu = ElementPoints(Pruchod.Priloha, r, Section);
    QString odsazeni = QStringLiteral("  ");
    QString radek;
    // A sub-element makes little sense without its parent's caption, so that goes on a line of its
    // own above it and the sub-element is indented two spaces further.
    if (r.Uroven == 2 && nadrazena) {
      radek = odsazeni + WrapTextOnce(BezKotle(nadrazena->Popisek), 80, 0) + u'\r';
      odsazeni += QStringLiteral("  ");
    }
    radek += odsazeni + WrapTextOnce(BezKotle(r.Popisek), 80, 0) + u'\t';
    // A single occurrence shows just the points; two occurrences of 15 points show as "2 x 15".
    radek += vyskytu > 1 ? N(vyskytu, 0, 0) + QStringLiteral(" x ") + QString::number(bodu) : QString::number(bodu);
    if (Pruchod.Nedokoncena)
      radek += QStringLiteral(" x ") + N(dokonceni * 100, P() + 2, 0) + U(kUnitPercent, Section);
    Line(radek, kParPriceLine);
    // Each line is rounded before it is added, so the total agrees with the lines as rounded.
    // Occurrences count as whole numbers: 2 x 15 points at a completion of 0.5 add 15.
    body += RoundToDecimals(P(), std::round(vyskytu) * bodu * dokonceni);
  }
  return body;
}

// The unfinished variant announces the completion as a further factor because SectiBody then
// appends " x " and a percentage to every line.
void HlavickaTabulky(bool Nedokoncena) {
  BeginReportTableKeepRow(CurrentSection(), 2, {1600}, false);
  if (Nedokoncena) {
    Line(QStringLiteral("Znak\tkonstrukce\tpočet bodů x\t"), kParUnfinishedHeader);
    Line(QStringLiteral("{Učíslo\ta vybavení\tstupeň dokončení\t}"));
  } else {
    Line(QStringLiteral("Znak\tkonstrukce\tpočet bodů\t"));
    Line(QStringLiteral("{Učíslo\ta vybavení\t\t}"));
  }
}

// PrazdnyRadek is the paragraph format of the blank line after the total: the fence passes
// kParStandard, the floors an empty one.
void CelkemBodu(double Body, const QByteArray &PrazdnyRadek) {
  if (Body == 0 && !StylTabulky.RadekTabulky)
    Line(QString());
  BeginReportTable(CurrentSection(), 2, {1600});
  Line(QStringLiteral("{U\t}"), kParTotalHeader);
  Line(QStringLiteral("Celkem bodů\t") + N(Body, P(), 0), kParPriceLine);
  EndReportTable();
  Line(QString(), PrazdnyRadek);
}

// The elements of one floor or section: the table of the chosen elements
// and their total. False when no row of choices belongs to it; the table
// opened for it is closed all the same, so that what follows is not
// written into it.
bool BodyCasti(int Id, const TPoleKonstrukce &Rows, TVolby &Volby, const TPruchod &Pruchod, double &Body,
               const QByteArray &PrazdnyRadek, const TDataOddilu &Section) {
  // Cleared first, so that a return of false leaves 0 and not the points of an earlier floor.
  Body = 0;
  HlavickaTabulky(Pruchod.Nedokoncena);
  // Must run before SectiBody, which takes the occurrences from what is loaded here.
  if (!Volby.NactiPodlazi(Id)) {
    EndReportTable();
    return false;
  }
  BeginReportTableKeepRow(Section, 1, {1600}, true);
  Body = SectiBody(Rows, Volby, Pruchod, Section);
  CelkemBodu(Body, PrazdnyRadek);
  return true;
}

// One used row of the storey table. Radek keeps the row's number in that table, because rows
// without a kind are left out and the index in the vector may then differ; further columns, such
// as the garaging flag, are read by it.
struct TPodlazi {
  int Radek = 0;
  QString Popis;
  int Id = 0;
  // 0 is a basement, 3 an attic and -1 no stored kind; values above 0 count as above ground.
  int Druh = -1;
  bool ZastavenaPlocha = false;
  QString Text;
  double Vymera = 0;
  double Zapocitana = 0; // the 80 m2 rule applied
};

std::vector<TPodlazi> SeznamPodlazi(TVAIOEngine &E, bool HalfOver80, bool WholeBuilding) {
  std::vector<TPodlazi> podlazi;
  const int n = StoredListCount(E, kStoreyTableIdent, 0);
  // Row 0 is not a floor. A table of 4 rows gives rows 1 to 3, or row 1 alone for a building
  // priced as a whole; with fewer than 2 rows the list is empty.
  const int posledni = WholeBuilding ? std::min(n, 2) : n;
  for (int r = 1; r < posledni; ++r) {
    const QString druh = E.ReadText(kStoreyTableIdent, QString(), L::kPodlazi, r);
    // A row without a kind of floor is not in use, even if it has a name or an area.
    if (druh.isEmpty())
      continue;
    TPodlazi p;
    p.Radek = r;
    p.Popis = E.ReadText(kStoreyTableIdent, QString(), L::kPopis, r).trimmed();
    if (p.Popis.isEmpty())
      p.Popis = druh;
    // The same cell is read twice: its text is the floor's name, its number the id under which the
    // choices of elements are stored.
    p.Id = int(std::trunc(E.ReadDouble(kStoreyTableIdent, 0, L::kPopis, r)));
    p.Druh = int(std::trunc(E.ReadDouble(kStoreyTableIdent, -1, L::kPodlazi, r)));
    // The default of -1 keeps a floor without a stored kind of area from being taken for one given
    // by its built-up area, which is 0.
    p.ZastavenaPlocha = int(std::trunc(E.ReadDouble(kStoreyTableIdent, -1, L::kDruhVymery, r))) == 0;
    p.Text = E.ReadText(kStoreyTableIdent, QString(), L::kVymera, r);
    // Rounded to two places before the 80 m2 rule, so the reduced area follows from the printed
    // one: under the rule 100 m2 counts as 80 + 20 / 2 = 90.
    p.Vymera = RoundToDecimals(2, E.ReadDouble(kStoreyTableIdent, 0, L::kVymera, r));
    p.Zapocitana = CountAreaOver80AtHalf(p.Vymera, HalfOver80);
    podlazi.push_back(p);
  }
  return podlazi;
}

// A basement or an attic given by its built-up area counts 80 %.
bool SuterenNeboPodkrovi(const TPodlazi &P) { return (P.Druh == 0 || P.Druh == 3) && P.ZastavenaPlocha; }

// Returns an index into Podlazi, not a table row, and -1 when no floor with an area above 0
// qualifies. The comparison is strict, so among equals the first wins: areas 70, 90, 90 give 1. It
// looks at the area after the 80 m2 rule but before the 80 % for basements and attics.
int NejvetsiPodlazi(const std::vector<TPodlazi> &Podlazi, bool JenNadzemni) {
  int nejvetsi = -1;
  double plocha = 0;
  for (std::size_t i = 0; i < Podlazi.size(); ++i) {
    // Leaves out basements and also floors whose kind is not known (-1).
    if (JenNadzemni && Podlazi[i].Druh <= 0)
      continue;
    if (Podlazi[i].Zapocitana > plocha) {
      plocha = Podlazi[i].Zapocitana;
      nejvetsi = int(i);
    }
  }
  return nejvetsi;
}

QString Odstavec(int Kind, const TDataOddilu &Section) {
  return QStringLiteral("{G§\u00a0") + GetParagraphNumber(Section, Kind) + u'}';
}

// "Hodnota jednoho bodu je <Hodnota>,-Kčs."
QString HodnotaBodu(const QString &Hodnota, const TDataOddilu &Section) {
  return QStringLiteral("Hodnota jednoho bodu je ") + Hodnota + QStringLiteral(",-") + U(kUnitCrowns, Section) + u'.';
}

QString PodlePodlazi(int Priloha) {
  return QStringLiteral("Cena se zjistí součtem ocenění jednotlivých podlaží. Podlaží se ocení vynásobením hodnoty "
                        "jednoho bodu počtem bodů zjištěných podle přílohy č. ") +
         QString::number(Priloha) + QStringLiteral(" a plochou podlaží v m{H2}. ");
}

// Gives wording only. The point values, the 85 %, the 80 m2 limit and the annex numbers in these
// sentences are written out apart from the code that calculates, so a change in one place has to
// be made in the other. A kind not listed gives an empty text.
QString Odvozeni(int Kind, const TDataOddilu &Section) {
  const QString ceny = QStringLiteral("Výpočet ceny ");
  const QString podle = QStringLiteral(" podle ") + Odstavec(Kind, Section) + QStringLiteral(". ");
  const bool pred316 = IsDecreeEarlierThan(Section, kDecree316of1990);
  const bool pred393 = IsDecreeEarlierThan(Section, kDecree393of1991);
  switch (Kind) {
  case kOldFamilyHouseKind:
    return ceny + QStringLiteral("rodinného domku") + podle + PodlePodlazi(1) +
           HodnotaBodu(QStringLiteral("1"), Section);
  case kOldApartmentHouseKind:
    return ceny + QStringLiteral("obytného domu") + podle + PodlePodlazi(1) +
           QStringLiteral("Cena se dále upravuje koeficientem. ") + HodnotaBodu(QStringLiteral("1"), Section);
  case kOldCottageKind:
    return ceny + QStringLiteral("rekreační chaty a zahrádkářské chaty") + podle + PodlePodlazi(2) +
           HodnotaBodu(pred393 ? N(1.3, 2, 2) : QStringLiteral("1"), Section);
  case kOldRecreationHouseKind:
    return ceny + QStringLiteral("rekreačního domku a rekreační chalupy") + podle + PodlePodlazi(1) +
           QStringLiteral("Zastavěná plocha každého podlaží rekreační chalupy převyšující výměru 80 m{H2} se "
                          "započítává pouze 50 %. ") +
           HodnotaBodu(QStringLiteral("1"), Section);
  case kOldGarageKind:
    if (pred316)
      return ceny + QStringLiteral("garáže") + podle +
             QStringLiteral(
                 "Cena samostatné a řadové garáže podle {G§\u00a06} se zjistí vynásobením hodnoty jednoho bodu "
                 "počtem bodů zjištěných podle přílohy č. 3 a zastavěnou plochou v m{H2}. ") +
             HodnotaBodu(QStringLiteral("1"), Section) +
             QStringLiteral(" Cena patrové garáže podle {G§\u00a07} činí 85") + U(kUnitPercent, Section) +
             QStringLiteral(" z této ceny s tím, že se hodnota jednoho bodu vynásobí zjištěným počtem bodů celé "
                            "stavby a součtem zastavěných ploch všech podlaží určených ke garážování.");
    return ceny + QStringLiteral("garáže") + podle + PodlePodlazi(3) + HodnotaBodu(QStringLiteral("1"), Section);
  case kOldFenceKind:
    return ceny + QStringLiteral("plotu") + podle +
           QStringLiteral("Cena se zjistí vynásobením hodnoty jednoho bodu počtem bodů zjištěných podle přílohy č. 4 "
                          "a délkou plotu v metrech. ") +
           HodnotaBodu(QStringLiteral("1"), Section);
  case kOldOutbuildingKind:
    if (pred316)
      return ceny + QStringLiteral("vedlejší stavby") + podle +
             QStringLiteral("Cena se zjistí vynásobením hodnoty jednoho bodu počtem bodů zjištěných podle přílohy "
                            "č. 5 a zastavěnou plochou v m{H2}. Hodnota jednoho bodu činí 1,-") +
             U(kUnitCrowns, Section) + u'.';
    return ceny + QStringLiteral("vedlejší stavby") + podle + PodlePodlazi(3) +
           HodnotaBodu(QStringLiteral("1"), Section);
  case kOldFarmBuildingKind:
    return ceny + QStringLiteral("provozní a zemědělské stavby") + podle +
           QStringLiteral("Cena se zjistí vynásobením m{H3} obestavěného prostoru cenou za 1 m{H3}") +
           (pred393 ? QStringLiteral(".") : QStringLiteral(" uvedenou v příloze č. 5."));
  case kOldFarmDwellingKind:
    return ceny + QStringLiteral("obytné části provozní a zemědělské stavby") + podle + PodlePodlazi(1) +
           QStringLiteral("Cena se dále upravuje koeficientem. ") + HodnotaBodu(QStringLiteral("1"), Section);
  default:
    return {};
  }
}

// The frame of the nine writers: heading and derivation, the kind's price,
// the linear wear up to MaxWear (none when the price says so) and the
// ownership share.
double Ocen(int Position, double MaxWear,
            const std::function<double(TVAIOEngine &, bool &BezOpotrebeni, const TDataOddilu &Section)> &Cena,
            const TDataOddilu &Section) {
  int kind = 0, id = 0;
  // Comes first since it supplies the kind for the derivation and opens the item whose fields the
  // price function reads.
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  // The derivation is written out when this returns true; otherwise the call has dealt with the
  // reference to it.
  if (FirstUseOrReferPriceDerivation(kind, QStringLiteral("stavby"), kParValues)) {
    Line(Odvozeni(kind, Section), kParColumns);
    Line(QString(), kind == kOldFenceKind ? kParStandard : kParValues);
  }
  TVAIOEngine &e = Engine();
  // Passed to the price function by reference. ObytnyDum sets it for a large house priced by
  // volume; the other price functions leave it false and so get the wear.
  bool bezOpotrebeni = false;
  double price = Cena(e, bezOpotrebeni, Section);
  if (!bezOpotrebeni)
    price = WriteLinearWear(Section, Position, true, price, MaxWear);
  // The share is taken last, from the price after wear. The typed text goes along with the number
  // so that both are available for the report.
  return ApplyOwnershipShare(Position, ReadFieldText(e, L::Podil), price, ReadFieldNumber(e, L::Podil), Section);
}

double Podlazi(TBodovaPriloha Priloha, void (*Tabulka)(TPoleKonstrukce &, const TDataOddilu &), double PointValue,
               double &Body, const TDataOddilu &Section, bool HalfOver80 = false, bool WriteFloorPrices = true,
               bool WholeBuilding = false) {
  // Tabulka builds the annex rows for the decree of Section. Priloha names the annex again because
  // the points of a row are looked up by it, so the two arguments must belong together.
  TPoleKonstrukce rows;
  Tabulka(rows, Section);
  return PriceFloorsByPoints(Priloha, rows, Body, HalfOver80, PointValue, WriteFloorPrices, WholeBuilding, Section);
}

// The coefficient of the built-up area from 316/1990 on.
double KoeficientPlochy(double A, QString &Pismeno) {
  // The upper limits belong to the lower band: 150 m2 keeps the coefficient 1, 150.01 m2 gets
  // 0.95, 250 m2 still 0.95 and anything larger 0.85. Pismeno is the letter of the paragraph to
  // quote and is set on every path.
  if (A <= 150) {
    Pismeno = QStringLiteral("a");
    return 1;
  }
  if (A <= 250) {
    Pismeno = QStringLiteral("b");
    return 0.95;
  }
  Pismeno = QStringLiteral("c");
  return 0.85;
}

// Surcharges of the floors other than the first for the garage and the
// outbuilding priced by the whole building before 316/1990: a floor as
// large as the built-up area A adds Plna per cent, one of half of it Polovina.
double Prirazky(TVAIOEngine &E, double A, bool Garaz, const TDataOddilu &Section) {
  const double plna = Garaz ? 60 : 40;
  const double polovina = Garaz ? 30 : 20;
  double soucet = 0;
  for (const TPodlazi &p : SeznamPodlazi(E, false, false)) {
    // The first floor is covered by the basic price. The test uses the table row and not the order
    // in the list, so leaving row 1 blank does not turn the second floor into the first.
    if (p.Radek < 2)
      continue;
    double a = p.Vymera;
    if (Garaz) {
      // For a garage the surcharge is for floors marked 1, not meant for garaging; GarazPred316
      // adds up those marked 0, so no floor is counted both ways.
      if (E.ReadDouble(kStoreyTableIdent, 0, L::kGarazovani, p.Radek) != 1)
        continue;
      if (SuterenNeboPodkrovi(p))
        a = RoundToDecimals(2, a * 0.8);
    }
    double podil = 0, prirazka = 0;
    // With A = 40 m2, a garage floor of 40 m2 adds 60 %, one of 25 m2 (62.5 %) adds 30 %, and one
    // of 19 m2 nothing. A floor larger than A is reported as 100 %.
    if (a >= A) {
      podil = 100;
      prirazka = plna;
    } else if (a >= A / 2) {
      podil = A > 0 ? a / A * 100 : 0;
      prirazka = polovina;
    } else {
      continue;
    }
    soucet += prirazka;
    const QString konec =
        QStringLiteral("{B") + N(podil, 2, 2) + U(kUnitPercent, Section) + u'}' +
        (Garaz ? QStringLiteral(" zastavěné plochy garáže.") : QStringLiteral(" zastavěné plochy stavby.")) +
        QStringLiteral(" Tím se cena zjištěná podle odst.\u00a01 zvyšuje o {B") + N(prirazka, 0, 0) +
        U(kUnitPercent, Section) + QStringLiteral("}.");
    if (Garaz) {
      Line(QStringLiteral("Plocha podlaží ") + Quoted(p.Popis) +
               QStringLiteral(", které není určeno ke garážování, zaujímá ") + konec,
           kParColumns);
      Line(QString(), kParValues);
    } else {
      Line(QStringLiteral("Plocha podlaží ") + Quoted(p.Popis) + QStringLiteral(" zaujímá ") + konec + u'\r',
           kParColumns);
    }
  }
  // The sum is in per cent and has no upper limit: two full floors of an outbuilding give 80.
  return soucet;
}

double SPrirazkou(double Price, double S, const TDataOddilu &Section) {
  // Without a surcharge the price passes through and no line is printed. Otherwise 60 and 30 per
  // cent together give the factor 1.9; the product is not rounded here, so the caller decides on
  // that.
  if (S <= 0)
    return Price;
  const double k = 1 + S / 100;
  Line(M(Price, P()) + U(kUnitCrowns, Section) + QStringLiteral(" x ") + N(k, 2, 2) + QStringLiteral(" = {B") +
       M(Price * k, P()) + U(kUnitCrowns, Section) + QStringLiteral("}\r"));
  return Price * k;
}

// Prints the left side of the equation with a fixed point value of 1. The callers multiply points
// by area without another factor, so the text and the result agree as long as that stays so.
QString CenaZaBody(double T, double A, const TDataOddilu &Section) {
  return N(T, 2, 2) + U(kUnitPoints, Section) + QStringLiteral(" x ") + M(1, 2) + U(kUnitPerPoint, Section) +
         QStringLiteral(" x ") + N(A, 2, 2) + U(kUnitSquareMetre, Section);
}

double GarazPred316(TVAIOEngine &E, const TDataOddilu &Section) {
  using G = TGarazBRozvrzeni;
  double T = 0;
  // Called for the points in T and for the printed element table; the returned price is dropped,
  // because the area used here is found below.
  Podlazi(bpGaraze, BuildGarageElementPointRows, 1, T, Section, false, false, true);
  int garazi = 0;
  double soucet = 0;
  for (const TPodlazi &p : SeznamPodlazi(E, false, false))
    if (E.ReadDouble(kStoreyTableIdent, 0, L::kGarazovani, p.Radek) == 0) {
      ++garazi;
      soucet += p.Vymera;
    }
  const double A = RoundToDecimals(2, ReadFieldNumber(E, G::Plocha));
  Line(QStringLiteral("Zastavěná plocha garáže\t") +
           ValueLine(ReadFieldText(E, G::Plocha), A, kUnitSquareMetre, Section),
       kParValues);
  Line(QString());
  // Two garaging floors make a multi-storey garage, whose points are multiplied by the sum of
  // those floors and not by the built-up area.
  const bool patrova = garazi >= 2;
  double plocha = A;
  QString odstavec = QStringLiteral("Cena garáže dle {G§\u00a06 odst.\u00a01}\t");
  if (patrova) {
    plocha = RoundToDecimals(2, soucet);
    Line(QStringLiteral("Součet zastavěných ploch všech podlaží určených ke garážování (patrová garáž podle {G§\u00a07 "
                        "odst.\u00a01)}"));
    Line(QStringLiteral("{B") + N(plocha, 2, 2) + U(kUnitSquareMetre, Section) + QStringLiteral("}\r"));
  }
  // The point value is 1. With 50 points and two garaging floors of 40 m2 the price is 50 x 80 =
  // 4000; a third floor of 40 m2 not used for garaging, against A = 40, raises it by 60 % to 6400.
  double price = RoundToDecimals(P(), RoundToDecimals(2, T) * plocha);
  Line(odstavec + CenaZaBody(T, plocha, Section) + QStringLiteral(" = {B ") + M(price, P()) + U(kUnitCrowns, Section) +
       QStringLiteral("}\r"));
  price = SPrirazkou(price, Prirazky(E, A, true, Section), Section);
  if (patrova) {
    Line(QStringLiteral("Cena patrové garáže činí 85") + U(kUnitPercent, Section) +
         QStringLiteral(" z výše zjištěné ceny"));
    Line(M(price, P()) + U(kUnitCrowns, Section) + QStringLiteral(" x 0,85 = {B") + M(price * 0.85, P()) +
         U(kUnitCrowns, Section) + QStringLiteral("}.\r"));
    // Taken after the surcharges, as the printed text speaks of the price found above: 6400
    // becomes 5440.
    price = RoundToDecimals(P(), price * 0.85);
  }
  return price;
}

// Prices the outbuilding in one piece: points of the whole building times the built-up area, then
// the surcharges for further floors. With 30 points and 20 m2 that is 600; a second floor of 20 m2
// adds 40 % and makes it 840. Unlike the garage it has no 85 % step, and its basements and attics
// are compared by their full area.
double VedlejsiPred316(TVAIOEngine &E, const TDataOddilu &Section) {
  using G = TGarazBRozvrzeni;
  double T = 0;
  Podlazi(bpVedlejsiStavby, BuildMinorBuildingElementPointRows, 1, T, Section, false, false, true);
  const double A = RoundToDecimals(2, ReadFieldNumber(E, G::Plocha));
  Line(QStringLiteral("Zastavěná plocha vedlejší stavby\t") +
           ValueLine(ReadFieldText(E, G::Plocha), A, kUnitSquareMetre, Section),
       kParValues);
  Line(QString());
  const double price = RoundToDecimals(P(), RoundToDecimals(2, T) * A);
  Line(QStringLiteral("Cena vedlejší stavby dle {Godst.\u00a01}\t") + CenaZaBody(T, A, Section) +
       QStringLiteral(" = {B ") + M(price, P()) + U(kUnitCrowns, Section) + QStringLiteral("}\r"));
  return SPrirazkou(price, Prirazky(E, A, false, Section), Section);
}

// The garage and the outbuilding: as one building by Pred316 before
// 316/1990, from it on floor by floor by the garage annex.
template <double (*Pred316)(TVAIOEngine &, const TDataOddilu &)>
double PodleGaraze(TVAIOEngine &E, bool &, const TDataOddilu &Section) {
  // Both functions passed as Pred316 price the building in one piece; from 316/1990 on the garage
  // and the outbuilding take the same path, with a point value of 1.
  if (IsDecreeEarlierThan(Section, kDecree316of1990))
    return Pred316(E, Section);
  double body = 0;
  return Podlazi(bpGaraze, BuildGarageElementPointRows, 1, body, Section);
}

// Chooses among three calculations. From 316/1990 on the sum of the floors is multiplied by the
// coefficient of KoeficientPlochy. Before it, a house of up to 180 m2 has the sum of its floors
// reduced by 120 / A, while a larger one is priced by volume at a rate that depends on its total
// points, and without wear.
double ObytnyDum(TVAIOEngine &E, bool &BezOpotrebeni, const TDataOddilu &Section) {
  using O = TObytnyRozvrzeni;
  const double A = RoundToDecimals(2, ReadFieldNumber(E, O::Plocha));
  const QString radekA = ValueLine(ReadFieldText(E, O::Plocha), A, kUnitSquareMetre, Section);
  double T = 0;
  if (!IsDecreeEarlierThan(Section, kDecree316of1990)) {
    const double cena = Podlazi(bpDomy, BuildHouseElementPointRows, 1, T, Section);
    Line(QStringLiteral("Zastavěná plocha domu\t") + radekA);
    QString pismeno;
    const double k = KoeficientPlochy(A, pismeno);
    Line(QStringLiteral("\rCena se dále podle {Godst.\u00a0") + pismeno +
         QStringLiteral(")} upravuje koeficientem {B") + N(k, 2, 2) + u'}');
    Line(M(cena, P()) + U(kUnitCrowns, Section) + QStringLiteral(" x ") + N(k, 2, 2) + QStringLiteral(" = {B") +
         M(cena * k, P()) + U(kUnitCrowns, Section) + QStringLiteral("}\r"));
    return RoundToDecimals(P(), cena * k);
  }
  const bool velky = A > 180;
  // Runs for a large house as well, since its quality class needs the points in T. The floor
  // prices are then not printed, as they have no part in the result.
  const double cena = Podlazi(bpDomy, BuildHouseElementPointRows, 1, T, Section, false, !velky);
  Line(QStringLiteral("Úhrnná podlahová plocha obytných místností\t") + radekA, kParValues);
  Line(QString());
  // The small tolerance keeps an area of exactly 120 from being reported because of floating-point
  // error. The message is a warning; the calculation goes on.
  if (A < 120 - 1e-6)
    WarnAboutCurrentItem(QStringLiteral("zastavěná plocha domu je menší než 120 m2 !"), tzVarovani);
  if (!velky) {
    // An area of 0 gets the factor 1 instead of a division by zero, and an area under 120 is
    // capped at 1 so that the price is never raised. At 150 m2 the factor is 0.8, so 100000
    // becomes 80000.
    double k = A == 0 ? 1 : RoundToDecimals(P() + 2, 120 / A);
    if (k > 1)
      k = 1;
    const double price = RoundToDecimals(P(), RoundToDecimals(P(), cena) * k);
    Line(QStringLiteral("Cena domu se podle {Godst.\u00a01} snižuje koeficientem 120") + U(kUnitSquareMetre, Section) +
         QStringLiteral(" / ") + N(A, 2, 2) + U(kUnitSquareMetre, Section));
    Line(M(cena, P()) + U(kUnitCrowns, Section) + QStringLiteral(" x 120") + U(kUnitSquareMetre, Section) +
         QStringLiteral(" / ") + N(A, 2, 2) + U(kUnitSquareMetre, Section) + QStringLiteral(" = {B") + M(price, P()) +
         U(kUnitCrowns, Section) + QStringLiteral("}\r"));
    return price;
  }
  // Tells Ocen to leave out the linear wear for this way of pricing.
  BezOpotrebeni = true;
  // The limits are exclusive: 2500 points is still class II. The class and the unit price below
  // repeat the same limits and have to be changed together. With 2000 points and 900 m3 the class
  // is II., the unit price 8 and the price 7200.
  const char *trida = T > 2500 ? "I." : T > 1900 ? "II." : T > 1300 ? "III." : "IV.";
  const double jednotkova = T > 2500 ? 10 : T > 1900 ? 8 : T > 1300 ? 6 : 4;
  const double V = RoundToDecimals(2, ReadFieldNumber(E, O::Obestaveny));
  Line(QStringLiteral("Cena se podle {Godst.\u00a02} zjistí vynásobením ceny za 1 m{H3} stanovené podle třídy kvality "
                      "počtem m{H3} obestavěného prostoru.\r"),
       kParColumns);
  Line(QStringLiteral("{B") + N(T, 0, 0) + QStringLiteral("} bodů \t") + QString::fromLatin1(trida) +
       QStringLiteral(" třída kvality stavby\t{B") + M(jednotkova, 2) + U(kUnitPerCubicMetre, Section) +
       QStringLiteral("}\r"));
  Line(QStringLiteral("Obestavěný prostor\t") +
       ValueLine(ReadFieldText(E, O::Obestaveny), V, kUnitCubicMetre, Section));
  Line(QString());
  const double price = V * jednotkova;
  Line(QStringLiteral("Cena domu\t") + M(jednotkova, 2) + U(kUnitPerCubicMetre, Section) + QStringLiteral(" x ") +
       N(V, 2, 2) + U(kUnitCubicMetre, Section) + QStringLiteral(" = {B") + M(price, P()) + U(kUnitCrowns, Section) +
       QStringLiteral("}\r"));
  return price;
}

} // namespace

// Prices each floor as its points times PointValue times its counted area and returns the sum;
// TotalPoints receives the points of the floors together. With WholeBuilding just the first floor
// row is used and the choices are looked up under id 0, so callers of that form want the points
// and not the price. WriteFloorPrices affects printing alone.
double PriceFloorsByPoints(TBodovaPriloha Priloha, const TPoleKonstrukce &Rows, double &TotalPoints, bool HalfOver80,
                           double PointValue, bool WriteFloorPrices, bool WholeBuilding, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  TotalPoints = 0;
  WriteUserRichText(Decompressed(ReadFieldString(e, L::PopisKonstrukci)), true);
  WriteItemAttachments(e, CurrentReportStream, kConstructionDescriptionAttachmentsIdent);
  const bool nedokoncena = ReadFieldChecked(e, L::Nedokoncena);
  if (nedokoncena)
    Line(QStringLiteral("Výpočet ceny nedokončené stavby podle ") + Odstavec(kUnfinishedBuildingKind, Section) +
         QStringLiteral(".\r"));
  Line(WholeBuilding ? QStringLiteral("{BVýpočet ceny}\r") : QStringLiteral("{BVýpočet cen jednotlivých podlaží}\r"));

  TVolby volby(e);
  std::vector<TPodlazi> podlazi = SeznamPodlazi(e, HalfOver80, WholeBuilding);
  const QString nazev = WholeBuilding ? ReadFieldText(e, L::Nazev).trimmed() : QString();
  // Two separate indices: the largest floor above ground decides which element groups apply, the
  // largest of any kind is where boiler rows count. They differ when a basement is the largest.
  const int nejvetsiNadzemni = NejvetsiPodlazi(podlazi, true);
  const int nejvetsi = NejvetsiPodlazi(podlazi, false);
  const bool bezSuterenu = std::none_of(podlazi.begin(), podlazi.end(), [](const TPodlazi &p) { return p.Druh == 0; });

  double price = 0;
  for (std::size_t i = 0; i < podlazi.size(); ++i) {
    TPodlazi &p = podlazi[i];
    // The choices for a building taken as a whole are stored under id 0, whatever id the floor row
    // has.
    if (WholeBuilding) {
      p.Popis = nazev;
      p.Id = 0;
    }
    Line(QString(), kParFloor);
    // Number of the next footnote. It moves on only when the 80 m2 note is used, so the basement
    // note is 1 when alone and 2 when both apply.
    int poznamka = 1;
    double vymera = p.Vymera;
    QString text = p.Text;
    int poznamka80 = 0, poznamkaSuterenu = 0;
    // The two reductions follow one another: an attic of 100 m2 given by built-up area counts as
    // 90 after the 80 m2 rule and as 90 x 0.8 = 72 after the next step.
    if (HalfOver80 && vymera > 80) {
      text += QStringLiteral(" = ") + N(vymera, 2, 2) + U(kUnitSquareMetre, Section) + QStringLiteral("\r\t") +
              N(p.Zapocitana, 2, 2) + QStringLiteral(" {H") + QString::number(poznamka) + QStringLiteral(")}");
      vymera = p.Zapocitana;
      poznamka80 = poznamka++;
    }
    if (SuterenNeboPodkrovi(p)) {
      vymera = RoundToDecimals(2, vymera * 0.8);
      text += QStringLiteral(" x ") + N(0.8, 1, 1) + QStringLiteral("{H") + QString::number(poznamka) +
              QStringLiteral(")}");
      poznamkaSuterenu = poznamka;
    }
    text = InsertNoBreakSpacesAroundOperators(text);
    if (!WholeBuilding) {
      const QString plocha = QStringLiteral("{B") + N(vymera, 2, 2) + U(kUnitSquareMetre, Section) + u'}';
      // Tested after the reductions have been added to the text, so a plainly typed area that was
      // reduced by 0.8 is shown as a calculation too.
      if (HasArithmeticOperator(text))
        Line(QStringLiteral("{B") + WrapTextOnce(p.Popis, 15, 0) + QStringLiteral("}\t") + text +
             QStringLiteral(" = ") + plocha);
      else
        Line(QStringLiteral("{B") + p.Popis + QStringLiteral("}\t= ") + plocha);
      Line(QString());
      if (poznamka80) {
        Line(QStringLiteral("{H") + QString::number(poznamka80) + QStringLiteral(")} z plochy převyšující výměru 80") +
             U(kUnitSquareMetre, Section) + QStringLiteral(" se započítává pouze 50") + U(kUnitPercent, Section));
        Line(QString());
      }
      if (poznamkaSuterenu) {
        Line(QStringLiteral("{H") + QString::number(poznamkaSuterenu) +
             QStringLiteral(")} ze zastavěné plochy podzemního podlaží či podkroví se počítá jen 80") +
             U(kUnitPercent, Section) + QStringLiteral(" skutečné výměry"));
        Line(QString());
      }
    }
    TPruchod pruchod;
    pruchod.Priloha = Priloha;
    pruchod.Nedokoncena = nedokoncena;
    pruchod.MistaDokonceni = P() + 2;
    const bool nejvetsiNad = int(i) == nejvetsiNadzemni;
    // Holds p by reference, which is enough because the function is used within this turn of the
    // loop. The code is clamped to 0 to 255 before the cast, as 300 would otherwise wrap round to
    // 44 and match another group.
    pruchod.Skupina = [&p, nejvetsiNad, bezSuterenu](int Kod) {
      return ElementAppliesToFloor(std::uint8_t(std::clamp(Kod, 0, 255)), p.Druh, nejvetsiNad, bezSuterenu);
    };
    pruchod.NejvetsiPodlazi = int(i) == nejvetsi;
    double body = 0;
    // A floor without a row of choices keeps its heading but adds neither points nor price.
    if (!BodyCasti(p.Id, Rows, volby, pruchod, body, QByteArray(), Section))
      continue;
    TotalPoints += body;
    // Rounded floor by floor so that the total is the sum of the printed amounts: 120.5 points x
    // 1.3 x 72 m2 gives 11278.80.
    const double cenaPodlazi = RoundToDecimals(2, body * PointValue * vymera);
    if (WriteFloorPrices)
      Line(QStringLiteral("Cena podlaží\t") + N(body, P(), P()) + U(kUnitPoints, Section) + QStringLiteral(" x ") +
               M(PointValue, P()) + U(kUnitPerPoint, Section) + QStringLiteral(" x ") + N(vymera, 2, 2) +
               U(kUnitSquareMetre, Section) + QStringLiteral(" = {B") + M(cenaPodlazi, 2) + U(kUnitCrowns, Section) +
               u'}',
           kParPriceLine);
    price += cenaPodlazi;
    Line(QString());
  }
  if (WriteFloorPrices) {
    Line(QStringLiteral("Cena podlaží celkem\t{B") + M(price, 2) + U(kUnitCrowns, Section) + u'}', kParPriceLine);
    Line(QString());
  }
  return price;
}

// The counterpart of PriceFloorsByPoints for a fence: each section with a length is priced as
// points times PointValue times metres. No group filter is set, so every element group counts, and
// boiler rows are not held back either.
double PriceFenceSectionsByPoints(const TPoleKonstrukce &Rows, double PointValue, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  using F = TPlotRozvrzeni;
  WriteUserRichText(Decompressed(ReadFieldString(e, L::PopisKonstrukci)), true);
  WriteItemAttachments(e, CurrentReportStream, kConstructionDescriptionAttachmentsIdent);
  const bool nedokoncena = ReadFieldChecked(e, L::Nedokoncena);
  if (nedokoncena)
    Line(QStringLiteral("Výpočet ceny nedokončené stavby podle ") + Odstavec(kUnfinishedBuildingKind, Section) +
         QStringLiteral(".\r"));
  Line(QStringLiteral("{BVýpočet ceny}\r"));
  TVolby volby(e);
  TPruchod pruchod;
  pruchod.Priloha = bpPloty;
  pruchod.Nedokoncena = nedokoncena;
  // Two places fewer than for the floors of a building, so the percentages of completion are
  // rounded more coarsely.
  pruchod.MistaDokonceni = P();
  double price = 0;
  int useku = 0;
  const int n = StoredListCount(e, kFenceTableIdent, 0);
  for (int r = 1; r < n; ++r) {
    const QString delkaText = e.ReadText(kFenceTableIdent, QString(), F::kDelka, r);
    // A section without a typed length is passed over altogether, with no heading.
    if (delkaText.isEmpty())
      continue;
    const int id = int(std::trunc(e.ReadDouble(kFenceTableIdent, -1, F::kCislo, r)));
    const QString nazev = e.ReadText(kFenceTableIdent, QString(), F::kNazevUseku, r).trimmed();
    const double delka = RoundToDecimals(2, e.ReadDouble(kFenceTableIdent, 0, F::kDelka, r));
    const QString text = InsertNoBreakSpacesAroundOperators(delkaText);
    Line(QString(), kParFloor);
    const QString hodnota = QStringLiteral("{B") + N(delka, 2, 2) + U(kUnitMetre, Section) + u'}';
    if (HasArithmeticOperator(text))
      Line(QStringLiteral("{B") + WrapTextOnce(nazev, 15, 0) + QStringLiteral("}\t") + text + QStringLiteral(" = ") +
           hodnota);
    else
      Line(QStringLiteral("{B") + nazev + QStringLiteral("}\t= ") + hodnota);
    Line(QString());
    // Counted before the elements are looked up, so a section with a heading but no choices still
    // helps to bring about the total line below.
    ++useku;
    double body = 0;
    if (!BodyCasti(id, Rows, volby, pruchod, body, kParStandard, Section))
      continue;
    // With 40 points, a point value of 1 and 25.5 m the section costs 1020.
    const double cena = RoundToDecimals(2, body * PointValue * delka);
    Line(QStringLiteral("Cena plotu\t") + N(body, P(), P()) + U(kUnitPoints, Section) + QStringLiteral(" x ") +
             M(PointValue, P()) + U(kUnitPerPoint, Section) + QStringLiteral(" x ") + N(delka, 2, 2) +
             U(kUnitMetre, Section) + QStringLiteral(" = {B") + M(cena, 2) + U(kUnitCrowns, Section) + u'}',
         kParPriceLine);
    Line(QString());
    price += cena;
  }
  // For one section the total would only repeat the line above it.
  if (useku > 1) {
    Line(QStringLiteral("Cena celkem\t{B") + M(price, 2) + U(kUnitCrowns, Section) + u'}', kParPriceLine);
    Line(QString(), kParStandard);
  }
  return price;
}

// Looks up the price per m3. From 393/1991 on it depends on Purpose (0 to 7) and Class (0 to 6):
// purpose 2 with class 1 gives 1522. Before that Class is ignored and Purpose ends at 6: purpose 3
// gives 167. An index out of range returns 0, the same as a combination without a price such as
// purpose 5 with class 1, and the caller warns about either.
double FarmBuildingUnitPrice(bool From393of1991, int Purpose, int Class) {
  static constexpr double kOd393[8][7] = {
      {773, 827, 788, 728, 0, 0, 0},
      {673, 883, 687, 429, 0, 0, 0},
      {1213, 1522, 1674, 1235, 1157, 2021, 793},
      {1376, 1761, 1973, 1570, 1294, 2206, 876},
      {1123, 1374, 1509, 1175, 1043, 757, 714},
      {445, 0, 0, 0, 0, 0, 0},
      {1014, 1240, 1363, 1211, 942, 1242, 645},
      {1002, 1228, 1349, 981, 1031, 1002, 638},
  };
  static constexpr double kPred393[7] = {829, 878, 1009, 167, 552, 428, 381};
  if (!From393of1991)
    return Purpose >= 0 && Purpose < 7 ? kPred393[Purpose] : 0;
  if (Purpose < 0 || Purpose >= 8 || Class < 0 || Class >= 7)
    return 0;
  return kOd393[Purpose][Class];
}

// The plainest of the kinds: house annex, point value 1 and no coefficient or area rule on top.
// Wear may reach 80 %.
double PriceFamilyHouseByPoints(int Position, const TDataOddilu &Section) {
  return Ocen(
      Position, 80,
      [](TVAIOEngine &, bool &, const TDataOddilu &Section) {
        double body = 0;
        return Podlazi(bpDomy, BuildHouseElementPointRows, 1, body, Section);
      },
      Section);
}

// ObytnyDum is passed as it stands because its signature is the one Ocen calls, including the flag
// with which it can switch the wear off.
double PriceApartmentHouseByPoints(int Position, const TDataOddilu &Section) {
  return Ocen(Position, 80, ObytnyDum, Section);
}

double PriceCottageByPoints(int Position, const TDataOddilu &Section) {
  return Ocen(
      Position, 80,
      [](TVAIOEngine &, bool &, const TDataOddilu &Section) {
        double body = 0;
        // The same 1.3 is printed by Odvozeni for decrees before 393/1991; the two must agree.
        const double hodnota = IsDecreeEarlierThan(Section, kDecree393of1991) ? 1.3 : 1;
        return Podlazi(bpChaty, BuildRecreationCottageElementPointRows, hodnota, body, Section);
      },
      Section);
}

double PriceRecreationHouseByPoints(int Position, const TDataOddilu &Section) {
  return Ocen(
      Position, 80,
      [](TVAIOEngine &E, bool &, const TDataOddilu &Section) {
        double body = 0;
        // Selects the halving of the area over 80 m2, which holds for the chalupa but not for the
        // other type priced here.
        const bool chalupa = ReadFieldInteger(E, TChalupaRozvrzeni::Typ) == TChalupaRozvrzeni::kChalupa;
        return Podlazi(bpDomy, BuildHouseElementPointRows, 1, body, Section, chalupa);
      },
      Section);
}

double PriceGarageByPoints(int Position, const TDataOddilu &Section) {
  return Ocen(Position, 80, PodleGaraze<GarazPred316>, Section);
}

// Wear may reach 90 %, more than for the buildings. The sections are measured in metres, so the
// fence has its own walk instead of Podlazi.
double PriceFenceByPoints(int Position, const TDataOddilu &Section) {
  return Ocen(
      Position, 90,
      [](TVAIOEngine &, bool &, const TDataOddilu &Section) {
        TPoleKonstrukce rows;
        BuildFenceElementPointRows(rows, Section);
        return PriceFenceSectionsByPoints(rows, 1, Section);
      },
      Section);
}

// Takes the same path as the garage from 316/1990 on, but with wear up to 85 % instead of 80 %.
double PriceOutbuildingByPoints(int Position, const TDataOddilu &Section) {
  return Ocen(Position, 85, PodleGaraze<VedlejsiPred316>, Section);
}

// Does not use points: the price per m3 for the purpose, and from 393/1991 on also for the
// construction class, is multiplied by the enclosed space. The completion degree is applied to
// that price, and Ocen takes the wear from the result.
double PriceFarmBuildingByOldDecree(int Position, const TDataOddilu &Section) {
  return Ocen(
      Position, 85,
      [Position](TVAIOEngine &E, bool &, const TDataOddilu &Section) {
        using A = TProvozniARozvrzeni;
        const bool od393 = !IsDecreeEarlierThan(Section, kDecree393of1991);
        const int uziti = ReadFieldInteger(E, A::Uziti);
        Line(QStringLiteral("Účel užití\t{B") + ReadFieldText(E, A::Uziti) + QStringLiteral("}\r"), kParValues);
        double zc = 0;
        if (od393) {
          const int trida = ReadFieldInteger(E, A::Konstrukce);
          Line(QStringLiteral("Konstrukce\t{B") + ReadFieldText(E, A::Konstrukce) + QStringLiteral("}\r"), kParValues);
          zc = FarmBuildingUnitPrice(true, uziti, trida);
          Line(QStringLiteral("ZC = {B") + M(zc, 0) + U(kUnitPerCubicMetre, Section) +
                   QStringLiteral("}\tcena podle přílohy č. 5\r"),
               kParValues);
        } else {
          zc = FarmBuildingUnitPrice(false, uziti, 0);
          Line(QStringLiteral("ZC = {B") + M(zc, 2) + U(kUnitPerCubicMetre, Section) + QStringLiteral("}\r"),
               kParValues);
        }
        // A purpose or class the annex has no price for would price the
        // building at nothing without a word.
        if (zc == 0)
          WarnAboutItemAlways(QStringLiteral("Pro zvolený účel užití a konstrukci neuvádí příloha cenu za 1 m3 – cena "
                                             "stavby je nulová !"),
                              tzVarovani, Position);
        // Writes the table of the enclosed space and hands back the volume, so it must stay
        // between the unit price and the line that multiplies them. At 827 per m3 and 500 m3 the
        // price is 413500.
        const double V = WriteEnclosedSpaceTable(Section);
        const double price = RoundToDecimals(2, zc * V);
        Line(QStringLiteral("Výchozí cena stavby\t") + N(zc, 2, 2) + U(kUnitPerCubicMetre, Section) +
                 QStringLiteral(" x ") + N(V, 2, 2) + U(kUnitCubicMetre, Section) + QStringLiteral(" = {B") +
                 M(price, 2) + U(kUnitCrowns, Section) + u'}',
             kParPriceLine);
        Line(QString(), kParStandard);
        return ApplyCompletionDegree(Section, kOldFarmBuildingKind, price);
      },
      Section);
}

// The points path of a house followed by the area coefficient, which applies here under every
// decree. With 200 m2 the letter is b and a floor total of 100000 becomes 95000. The coefficient
// is marked in the price line and explained in the note under it.
double PriceFarmDwellingByPoints(int Position, const TDataOddilu &Section) {
  return Ocen(
      Position, 85,
      [](TVAIOEngine &E, bool &, const TDataOddilu &Section) {
        double body = 0;
        const double cena = Podlazi(bpDomy, BuildHouseElementPointRows, 1, body, Section);
        const double A = RoundToDecimals(2, ReadFieldNumber(E, TProvozniBRozvrzeni::Plocha));
        QString pismeno;
        const double k = KoeficientPlochy(A, pismeno);
        Line(QStringLiteral("Výchozí cena stavby\t") + M(cena, P()) + U(kUnitCrowns, Section) + QStringLiteral(" x ") +
                 N(k, 2, 2) + QStringLiteral("{H *)} = {B") + M(cena * k, 2) + U(kUnitCrowns, Section) + u'}',
             kParPriceLine);
        Line(QString(), kParStandard);
        Line(QStringLiteral("{H*)} cena se podle odstavce ") + pismeno + QStringLiteral(") upravuje koeficientem ") +
             N(k, 2, 2) + QStringLiteral(" (zastavěná plocha stavby ") + N(A, 2, 2) + U(kUnitSquareMetre, Section) +
             u')');
        Line(QString());
        return RoundToDecimals(2, cena * k);
      },
      Section);
}
