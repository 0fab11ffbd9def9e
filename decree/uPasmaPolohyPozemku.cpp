#include "decree/uPasmaPolohyPozemku.h"

#include "decree/uPredpisy.h"
#include "decree/uSloupcePasem.h"
#include "storage/helpers/unDataOddilu.h"

#include <span>

namespace {

constexpr TBunkaPasma X = kBandMissing;
constexpr TBunkaPasma ND = kBandNd;
constexpr TBunkaPasma E(double Min, double Max) { return BandEntered(Min, Max); }

// Each of tables 3 and 4 has a column for each of its five kinds.
constexpr int kDruhuVTabulce = kDruhuPolohyPozemku - kPrvniDruhTabulky4;

// The values of 199/2014 and 345/2015, as the decrees print them.
#include "decree/gen/PasmaPolohyPozemku.inc"

enum class TVarianta { v441of2013, v199of2014, v345of2015 };

TVarianta VariantInForce(const TDataOddilu &Section) {
  if (IsDecreeEarlierThan(Section, kDecree199of2014))
    return TVarianta::v441of2013;
  return IsDecreeEarlierThan(Section, kDecree345of2015) ? TVarianta::v199of2014 : TVarianta::v345of2015;
}

// ---------------------------------------------------------------- characteristic 1

constexpr const char *kNazevDruhu = "Druh hlavní stavby\r\nv\u00A0jednotném funkčním celku";
constexpr const char *kDruhy[kDruhuPolohyPozemku] = {
    "Rezidenční stavby v obcích do 2000 obyvatel včetně",
    "Rezidenční stavby v ostatních obcích nad 2000 obyvatel",
    "Stavby pro rodinnou rekreaci",
    "Budovy pro školství a zdravotnictví",
    "Budovy pro obchod a administrativu",
    "Garáže",
    "Výroba",
    "Sklady, doprava a spoje",
    "Inženýrské stavby",
    "Zemědělství",
};
constexpr double kDruh441[kDruhuPolohyPozemku] = {1.03, 1, 0.85, 0.5, 0.6, 0.8, 0.4, 0.45, 0.6, 0.3};

// ---------------------------------------------------------------- texts shared by the variants

constexpr const char *kPolohaVObci = "I. Střed obce – centrum obce\r\n"
                                     "II. Navazující na střed (centrum) obce\r\n"
                                     "III. Okrajové části obce\r\n"
                                     "IV. Části obce nesrostlé s obcí (mimo samot)\r\n"
                                     "V. Samoty\r\n"
                                     "VI. Ostatní neuvedené";
constexpr const char *kNapojeni = "I. Pozemek lze napojit na všechny sítě v obci nebo obec bez sítí\r\n"
                                  "II. Pozemek lze napojit pouze na některé sítě v obci\r\n"
                                  "III. Pozemek nelze napojit na žádné sítě v obci";
constexpr const char *kNapojeni441 = "Možnost napojení pozemku\r\nna inženýrské sítě,\r\nkteré obec má";
constexpr const char *kVybavenostNazev = "Občanská vybavenost\r\nv okolí pozemku";
constexpr const char *kVybavenost = "I. V okolí nemovité věci je dostupná občanská vybavenost obce\r\n"
                                    "II. V okolí nemovité věci je částečně dostupná občanská vybavenost obce\r\n"
                                    "III. V okolí nemovité věci není dostupná žádná občanská vybavenost v obci";
constexpr const char *kObyvatelstvo = "I. Konfliktní skupiny v okolí v okolních bytech nebo v okolí\r\n"
                                      "II. Bezproblémové okolí";
constexpr const char *kNezamestnanost = "I. Vyšší než je průměr v kraji\r\n"
                                        "II. Průměrná nezaměstnanost\r\n"
                                        "III. Nižší než je průměr v kraji";
constexpr const char *kVlivy = "I. Vlivy snižující cenu\r\n"
                               "II. Bez dalších vlivů\r\n"
                               "III. Vlivy zvyšující cenu";

// ---------------------------------------------------------------- table 3 (kinds 0 to 4)
// Columns: kinds 0, 1, 2, 3, 4. A band left out is a value not carried.

constexpr TZnakDruhu kTabulka3_441[] = {
    {"Převažující zástavba\r\nv\u00A0okolí pozemku\r\na\u00A0životní prostředí",
     "I. Rezidenční zástavba\r\n"
     "II. Obchodní centra\r\n"
     "III. Rekreační oblasti\r\n"
     "IV. Výrobní objekty – (řemesla, sklady) nerušící okolí\r\n"
     "V. Výrobní objekty – (průmysl – výrobní haly) zatěžující okolí\r\n"
     "VI. Stavby pro zemědělství",
     {{X, X, X, X, X},
      {X, X, X, X, X},
      {X, X, X, X, X},
      {X, X, X, X, X},
      {E(-0.3, 0), E(-0.3, 0), E(-0.25, 0), X, X},
      {E(-0.25, 0), E(-0.25, 0), E(-0.25, 0), X, X}}},
    {"Poloha pozemku v obci",
     kPolohaVObci,
     {{0, 0.05, -0.02, 0.1, 0.1},
      {0, 0, -0.01, 0.08, 0.05},
      {-0.01, -0.1, 0.05, 0.02, 0},
      {-0.02, -0.15, 0.08, 0, -0.03},
      {-0.2, -0.2, 0.08, -0.08, -0.1},
      {-0.05, -0.05, 0.03, 0.05, 0.02}}},
    {kNapojeni441, kNapojeni, {}},
    {kVybavenostNazev, kVybavenost, {}},
    {"Dopravní dostupnost",
     "I. Špatné – nelze přijet motorovým vozidlem\r\n"
     "II. Omezené – lze pouze přijet jednostopým vozidlem k pozemku\r\n"
     "III. Přístup po nezpevněné komunikaci, špatné parkovací možnosti\r\n"
     "IV. Přístup po nezpevněné komunikaci, dobré parkovací možnosti\r\n"
     "V. Komunikace (zpevněná) ke hranici pozemku, špatné parkovací možnosti\r\n"
     "VI. Komunikace (zpevněná) ke hranici pozemku, dobré parkovací možnosti\r\n"
     "VII. Komunikace (zpevněná) ke hranici pozemku, parkování na pozemku",
     {}},
    {"Hromadná doprava *",
     "I. Žádná zastávka hromadné dopravy nebo ve vzdálenosti nad 1000 m\r\n"
     "II. Zastávka hromadné dopravy od 500 do 1000 m s maximálně čtyřmi dopravními spoji denně\r\n"
     "III. Zastávka hromadné dopravy od 500 do 1000 m s více jak čtyřmi pravidelnými dopravními spoji denně\r\n"
     "IV. Zastávka hromadné dopravy do 500 m\r\n"
     "V. Zastávka hromadné dopravy do 200 m (MHD, příměstské linky měst)",
     {}},
    {"Poloha pozemku z hlediska\r\nkomerční využitelnosti",
     "I. Bez možnosti komerčního využití\r\n"
     "II. Výhodná – možnost komerčního využití\r\n"
     "III. Výhodná – stavba s komerční využitelností",
     {}},
    {"Obyvatelstvo", kObyvatelstvo, {{E(-0.4, 0), E(-0.4, 0), E(-0.4, 0), E(-0.05, 0), E(-0.03, 0)}, {X, X, X, X, X}}},
    {"Nezaměstnanost", kNezamestnanost, {}},
    {"Vlivy ostatní neuvedené",
     kVlivy,
     {{E(-0.3, 0), E(-0.3, 0), E(-0.3, 0), E(-0.3, 0), E(-0.3, 0)},
      {X, X, X, X, X},
      {E(0, 0.3), E(0, 0.3), E(0, 0.3), E(0, 0.3), E(0, 0.3)}}},
};

// 345/2015 words the seventh band of the first row anew.
constexpr const char *kZastavba345 = "I. Rezidenční zástavba\r\n"
                                     "II. Obchodní centra\r\n"
                                     "III. Rekreační oblasti\r\n"
                                     "IV. Bez zástavby\r\n"
                                     "V. Výrobní objekty – (řemesla, sklady) nerušící okolí\r\n"
                                     "VI. Výrobní objekty – (průmysl – výrobní haly) zatěžující okolí\r\n"
                                     "VII. Stavby pro zemědělství a ostatní neuvedené";

// From 199/2014 the names and bands are the program's, their values the
// decree's of the variant in force.
struct TTextyZnaku {
  const char *Nazev;
  const char *Pasma;
};

constexpr TTextyZnaku kTexty3_199[] = {
    {"Převažující zástavba\r\nv\u00A0okolí pozemku\r\na\u00A0životní prostředí",
     "I. Rezidenční zástavba\r\n"
     "II. Obchodní centra\r\n"
     "III. Rekreační oblasti\r\n"
     "IV. Bez zástavby\r\n"
     "V. Výrobní objekty – (řemesla, sklady) nerušící okolí\r\n"
     "VI. Výrobní objekty – (průmysl – výrobní haly) zatěžující okolí\r\n"
     "VII. Stavby pro zemědělství"},
    {"Poloha pozemku v obci", kPolohaVObci},
    {"Možnost napojení\r\npozemku na inženýrské\r\nsítě, které jsou v\u00A0obci", kNapojeni},
    {kVybavenostNazev, kVybavenost},
    {"Dopravní dostupnost\r\nk pozemku",
     "I. Bez možnosti příjezdu motorovým vozidlem\r\n"
     "II. Příjezd pouze jednostopým vozidlem\r\n"
     "III. Příjezd po nezpevněné komunikaci, špatné parkovací možnosti\r\n"
     "IV. Příjezd po nezpevněné komunikaci, dobré parkovací možnosti\r\n"
     "V. Příjezd po zpevněné komunikaci, špatné parkovací možnosti; nebo příjezd po nezpevněné komunikaci s "
     "možností parkování na pozemku\r\n"
     "VI. Příjezd po zpevněné komunikaci, dobré parkovací možnosti\r\n"
     "VII. Příjezd po zpevněné komunikaci, s možností parkování na pozemku"},
    {"Osobní hromadná\r\ndoprava *",
     "I. Zastávka ve vzdálenosti od 1001 m\r\n"
     "II. Zastávka od 201 do 1000/MHD – špatná dostupnost centra obce\r\n"
     "III. Zastávka do 200 m včetně/MHD – dobrá dostupnost centra obce\r\n"
     "IV. MHD – centrum obce"},
    {"Poloha pozemku\r\nnebo stavby\r\nz hlediska komerční využitelnosti",
     "I. Nevýhodná pro účel užití realizované stavby\r\n"
     "II. Bez možnosti komerčního využití stavby na pozemku\r\n"
     "III. Výhodná – možnost komerčního využití pozemku nebo stavby\r\n"
     "IV. Výhodná – pro pozemek se stavbou s komerční využitelností"},
    {"Obyvatelstvo", kObyvatelstvo},
    {"Nezaměstnanost", kNezamestnanost},
    {"Vlivy ostatní\r\nneuvedené **", kVlivy},
};

// ---------------------------------------------------------------- table 4 (kinds 5 to 9)
// Columns: kinds 5, 6, 7, 8, 9. Under 441/2013 a placeholder of four bands
// stands before these rows, where the later decrees have the prevailing
// development.

constexpr TZnakDruhu kTabulka4_441[] = {
    {kNapojeni441,
     kNapojeni,
     {{X, X, X, E(0, 0.05), X}, {X, X, X, X, X}, {X, X, E(-0.03, 0), E(-0.05, 0), E(-0.01, 0)}}},
    {"Dopravní dostupnost",
     "I. Špatná – přístup po nezpevněné komunikaci\r\n"
     "II. Komunikace (zpevněná) ke hranici pozemku\r\n"
     "III. Komunikace (zpevněná) ke hranici pozemku, vlečka, železnice",
     {{X, X, X, E(-0.02, 0), X}, {X, X, X, X, X}, {X, X, E(0, 0.03), X, X}}},
    {"Parkovací možnosti",
     "I. Omezené parkovací možnosti\r\n"
     "II. Dobré parkovací možnosti na veřejné komunikaci\r\n"
     "III. Výborné parkovací možnosti na pozemku",
     {}},
    {"Výhodnost polohy pozemku\r\nz hlediska komerční\r\nvyužitelnosti",
     "I. Velmi výhodná\r\n"
     "II. Výhodná\r\n"
     "III. Bez vlivu na komerční využití\r\n"
     "IV. Nevýhodná",
     {{X, E(0, 0.08), E(0, 0.04), X, X}, {X, E(0, 0.04), E(0, 0.02), X, X}}},
    {"Vlivy ostatní neuvedené",
     kVlivy,
     {{E(-0.3, 0), E(-0.3, 0), E(-0.3, 0), E(-0.3, 0), E(-0.3, 0)},
      {X, X, X, X, X},
      {E(0, 0.3), E(0, 0.3), E(0, 0.3), E(0, 0.3), E(0, 0.3)}}},
};
constexpr int kPasemZastupce441 = 4;

constexpr TTextyZnaku kTexty4_199[] = {
    // The fourth band reads "VI." in the decree's wording.
    {"Převažující zástavba\r\nv okolí pozemku",
     "I. Rezidenční zástavba, rekreační stavby\r\n"
     "II. Obchodní centra\r\n"
     "III. Výrobní objekty\r\n"
     "VI. Stavby pro zemědělství nebo bez okolní zástavby"},
    {"Možnost napojení pozemku\r\nna inženýrské sítě\r\nobce *,**", kNapojeni},
    {"Dopravní dostupnost\r\nk hranici pozemku\r\n(areálu, pozemku s povrchovou těžbou) *",
     "I. Bez možnosti příjezdu nebo příjezd po nezpevněné komunikaci\r\n"
     "II. Příjezd po zpevněné komunikaci\r\n"
     "III. Příjezd po zpevněné komunikaci pro nákladní dopravu\r\n"
     "IV. Příjezd po zpevněné komunikaci pro nákladní dopravu vlečka nebo železnice"},
    {"Parkovací možnosti *",
     "I. Omezené parkovací možnosti\r\n"
     "II. Dobré parkovací možnosti na veřejné komunikaci\r\n"
     "III. Výborné parkovací možnosti (na pozemcích společně využívaných)"},
    {"Výhodnost polohy pozemku\r\nz hlediska komerční\r\nvyužitelnosti",
     "I. Nevýhodná poloha\r\n"
     "II. Poloha bez vlivu na komerční využití\r\n"
     "III. Výhodná poloha\r\n"
     "IV. Pozemky komerčně využívané – (např. pozemek s povrchovou těžbou, golfová hřiště, pozemky pod stavbami "
     "obnovitelných zdrojů apod.)"},
    {"Vlivy ostatní\r\nneuvedené ***", kVlivy},
};

// One characteristic from 199/2014: its texts and the decree's values of
// its bands, one column per kind of the table.
template <std::size_t Pasem>
TZnakDruhu ZnakVarianty(const TTextyZnaku &Texty, const TBunkaPasma (&Hodnoty)[Pasem][kDruhuVTabulce]) {
  TZnakDruhu z{Texty.Nazev, Texty.Pasma, {}};
  for (std::size_t b = 0; b < Pasem; ++b)
    for (std::size_t k = 0; k < std::size_t(kDruhuVTabulce); ++k)
      z.Hodnoty[b][k] = Hodnoty[b][k];
  return z;
}

template <std::size_t Znaku, std::size_t Pasem>
void AddVariantRows(TStavitelPasem &Stavitel, std::span<const TTextyZnaku, Znaku> Texty,
                    const TBunkaPasma (&Hodnoty)[Znaku][Pasem][kDruhuVTabulce], int Sloupec, const char *PrvniPasma,
                    QList<int> &Chybejici) {
  for (std::size_t i = 0; i < Znaku; ++i) {
    const TZnakDruhu z = ZnakVarianty(Texty[i], Hodnoty[i]);
    AddKindColumnRow(Stavitel, z, Sloupec, i == 0 && PrvniPasma != nullptr ? PrvniPasma : z.Pasma, Chybejici);
  }
}

// ---------------------------------------------------------------- notes

constexpr const char *kPoznamka441 =
    "Začlenění do kvalitativního pásma se posuzuje pro všechny pozemky v jednotném funkčním celku.";
constexpr const char *kPoznamka441Hromadna =
    "\r\n\r\n* Ve městech a obcích nad 5 000 obyvatel se hodnotí dopravní spojení do centra obce, u ostatních obcí "
    "počet denních spojů.";
constexpr const char *kPoznamka3_199 =
    "Začlenění do kvalitativního pásma se posuzuje pro všechny pozemky v jednotném funkčním celku.\r\n\r\n"
    "* V obcích s MHD se hodnotí dopravní spojení do centra obce, u ostatních obcí se výše hodnoty kvalitativního "
    "pásma určuje v návaznosti na počet denních spojů a vzdálenosti zastávky od oceňovaného pozemku.\r\n"
    "** Zařazení do kvalitativního pásma znaku musí hodnotitel v posudku odůvodnit včetně použité výše jeho hodnoty.";
constexpr const char *kPoznamka4_199 =
    "* U liniových staveb se tento znak neposuzuje (jeho hodnota je nulová).\r\n\r\n"
    "** U pozemků s povrchovou těžbou se posuzuje vybavenost obce, jejíž základní cena byla pro ocenění použita."
    "\r\n\r\n"
    "*** Zařazení do kvalitativního pásma znaku musí hodnotitel v posudku odůvodnit včetně použité výše jeho "
    "hodnoty.";

QString VariantSource(TVarianta Varianta, bool Tabulka4) {
  QString s = QStringLiteral("vyhláška č.\u00A0441/2013\u00A0Sb.");
  if (Varianta == TVarianta::v199of2014)
    s += QStringLiteral(" ve znění vyhlášky č.\u00A0199/2014\u00A0Sb.");
  else if (Varianta == TVarianta::v345of2015)
    s += QStringLiteral(" ve znění vyhlášky č.\u00A0345/2015\u00A0Sb.");
  return s + QStringLiteral(", příloha č.\u00A03, tabulka č.\u00A0") + (Tabulka4 ? QLatin1Char('4') : QLatin1Char('3'));
}

} // namespace

QString LandLocationKindName(int Kind) {
  return IsLandLocationKind(Kind) ? QString::fromUtf8(kDruhy[Kind]) : QString();
}

void BuildLandLocationIndexBands(int Kind, TPolePorovnavaci &Pole, const TDataOddilu &Section) {
  const int druh = IsLandLocationKind(Kind) ? Kind : 0;
  const bool tabulka4 = druh >= kPrvniDruhTabulky4;
  const TVarianta varianta = VariantInForce(Section);
  const bool v441 = varianta == TVarianta::v441of2013;
  const bool v345 = varianta == TVarianta::v345of2015;
  QList<int> chybejici;
  {
    TStavitelPasem b(Pole, 0, v441 ? QString::fromUtf8(kPoznamka441) : QString());

    THodnotyPor p1{};
    for (int i = 0; i < kDruhuPolohyPozemku; ++i)
      p1[std::size_t(i)] = v441 ? kDruh441[i] : v345 ? kFaktory345[i] : kFaktory199[i];
    AddKindRow(b, kNazevDruhu, kDruhy, p1);

    const int sloupec = tabulka4 ? druh - kPrvniDruhTabulky4 : druh;
    if (!tabulka4) {
      if (v441) {
        Pole.Poznamka += QString::fromUtf8(kPoznamka441Hromadna);
        for (const TZnakDruhu &z : kTabulka3_441)
          AddKindColumnRow(b, z, sloupec, chybejici);
      } else {
        Pole.Poznamka = QString::fromUtf8(kPoznamka3_199);
        AddVariantRows(b, std::span(kTexty3_199), v345 ? kTabulka3Hodnoty345 : kTabulka3Hodnoty199, sloupec,
                       v345 ? kZastavba345 : nullptr, chybejici);
      }
    } else if (v441) {
      b.AddPlaceholderRow(kPasemZastupce441);
      for (const TZnakDruhu &z : kTabulka4_441)
        AddKindColumnRow(b, z, sloupec, chybejici);
    } else {
      Pole.Poznamka = QString::fromUtf8(kPoznamka4_199);
      AddVariantRows(b, std::span(kTexty4_199), v345 ? kTabulka4Hodnoty345 : kTabulka4Hodnoty199, sloupec, nullptr,
                     chybejici);
    }
  }
  if (!chybejici.isEmpty())
    throw EMissingBandValues(QStringLiteral("indexu polohy pozemku"), QString::fromUtf8(kDruhy[druh]),
                             VariantSource(varianta, tabulka4), chybejici);
}
