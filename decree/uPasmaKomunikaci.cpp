/*
 * Fills a comparison table with the rating bands for two kinds of land. For land under roads the
 * section's decree selects one of two constant tables, whose rows go to a TStavitelPasem builder
 * one by one. For urbanised plots under the guideline, the first row is computed from the kind of
 * the main building and from whether the plot is unbuilt, and the other rows are taken for that
 * kind. Values missing for the kind are gathered while the rows are added and reported by one
 * exception at the end.
 */
#include "decree/uPasmaKomunikaci.h"

#include "decree/uPredpisy.h"
#include "decree/uSloupcePasem.h"
#include "storage/helpers/unDataOddilu.h"

namespace {

// Stands in a value list where the band has no fixed value. The pair at the same index in the
// row's last member then gives the limits.
constexpr double R = BandValueInRange;

// ---------------------------------------------------------------- land under roads

constexpr const char *kCharakterUzemi = "Charakter a zastavěnost\r\núzemí";

// Each row holds a heading, the band texts, the values and the ranges. Bands are separated by a
// line break, and the n-th text belongs to the n-th value, so a band has to be added or removed in
// both places. The ranges are empty because all values here are fixed.
constexpr TZnakData kKomunikace441[] = {
    {"Kategorie a charakter\r\npozemní komunikace",
     "I. Dálnice, silnice\r\n"
     "II. Místní komunikace\r\n"
     "III. Účelové komunikace\r\n"
     "IV. Ostatní – pěší zóny, cyklostezky",
     {0.8, 0.75, 0.5, 0.45},
     {}},
    {kCharakterUzemi,
     "I. V k.ú. sídelní části obce\r\n"
     "II. V k.ú. mimo sídelní části obce v zastavěném území obce\r\n"
     "III. V k.ú. mimo sídelní část obce v nezastavěném území",
     {1, 0.9, 0.7},
     {}},
    {"Komerční využití",
     "I. Bez možnosti komerčního využití\r\n"
     "II. Možnost komerčního využití\r\n"
     "III. Stavba pro komerční využití (čerpací stanice pohonných hmot, občerstvení, ...)",
     {1, 1.05, 1.1},
     {}},
    {"Povrch komunikace",
     "I. Se zpevněným povrchem\r\n"
     "II. S nezpevněným povrchem",
     {1, 0.85},
     {}},
};
// Not in force: keeps the five rows of the later decrees.
constexpr TZnakData kKomunikace441Zastupce{"-", "-\r\n-\r\n-", {}, {}};

constexpr TZnakData kKomunikace199[] = {
    {"Kategorie a charakter\r\npozemních komunikací,\r\nveřejného prostranství a\u00A0drah",
     "I. Dálnice, silnice, dráhy celostátní, vzletové a přistávací dráhy letišť v délce 2\u00A0101\u00A0m "
     "a\u00A0více\r\n"
     "II. Místní komunikace, dráhy regionální, dráhy speciální, vzletové a přistávací dráhy letišť v délce od "
     "1\u00A0201\u00A0m do\u00A02\u00A0100\u00A0m\r\n"
     "III. Účelové komunikace, vlečky, vzletové a přistávací dráhy letišť v\u00A0délce do\u00A01\u00A0200\u00A0m, "
     "veřejné prostranství, které není součástí komunikace\r\n"
     "IV. Ostatní (např. pěší zóny, cyklostezky, veřejná zeleň, veřejné parky)",
     {-0.3, -0.4, -0.5, -0.55},
     {}},
    {kCharakterUzemi,
     "I. V kat. úz. sídelní části obce v zastavěném území\r\n"
     "II. V kat. úz. mimo sídelní části obce v zastavěném území obce\r\n"
     "III. V kat. úz. sídelní části obce v nezastavěném území\r\n"
     "IV. V kat. úz. mimo sídelní část obce v nezastavěném území",
     {0, -0.1, -0.15, -0.2},
     {}},
    {"Povrchy",
     "I. Komunikace se zpevněným povrchem\r\n"
     "II. Komunikace s nezpevněným povrchem\r\n"
     "III. Veřejné parky nebo veřejná zeleň",
     {0, -0.05, R},
     {{0, 0}, {0, 0}, {-0.1, -0.06}}},
    {"Vlivy ostatní\r\nneuvedené **",
     "I. Bez dalších vlivů\r\n"
     "II. Vlivy snižující cenu",
     {0, R},
     {{0, 0}, {-0.3, -0.01}}},
    {"Komerční využití",
     "I. Bez možnosti komerčního využití\r\n"
     "II. Možnost komerčního využití\r\n"
     "III. Stavba pro komerční využití (např. čerpací stanice pohonných hmot, občerstvení, placené parkoviště...)",
     {0.6, R, R},
     {{0, 0}, {1, 1.15}, {1.16, 1.4}}},
};

// The paragraph marked "**" explains the row whose heading ends in the same mark, so the two have
// to be changed together.
constexpr const char *kPoznamkaKomunikace199 =
    "* Sídelní částí obce se rozumí katastrální území, v němž je obecní úřad (u obcí vyjmenovaných v příloze č. 2"
    "\r\n"
    "oblast č. 1, u obce Most oblast č. 2), s výjimkou obce Frýdek-Místek, v němž jsou jeho sídelní částí "
    "k.ú.\u00A0Frýdek a\u00A0k.ú.\u00A0Místek.\r\n\r\n"
    "** Zařazení do kvalitativního pásma znaku musí hodnotitel v posudku odůvodnit včetně použité výše jeho hodnoty."
    "\r\n\u00A0";

// ---------------------------------------------------------------- guideline: urbanised plots

constexpr TBunkaPasma ND = kBandNd;

constexpr const char *kNazevDruhu = "Druh a účel užití\r\nhlavní stavby";
// The index is the kind, from 0 to 6. The same order is used by kDruhHodnoty and by the columns of
// kUrbanizovane, so moving a kind means moving it in all three.
constexpr const char *kDruhy[kDruhuUrbanizovanych] = {
    "Rodinné domy a jednotky v rodinném domě",
    "Bytové domy a jednotky v bytovém domě",
    "Garáže netvořící příslušenství jiné stavby",
    "Stavby pro rodinnou rekreaci",
    "Jednotky ve stavbách jiných než bytových a rodinných domů",
    "Pozemky bez stavby určené k zastavění stavbou ostatních účelů",
    "Pozemky bez stavby a neurčené k zastavění k uvedeným účelům",
};
// Values by kind, in the order of kDruhy: garages, kind 2, have 0.8. An entry left out at the end
// would become 0 without a compile error.
constexpr double kDruhHodnoty[kDruhuUrbanizovanych] = {1.03, 1, 0.8, 0.99, 0.98, 0.85, 0.85};
// The last kind, plots not meant for building, keeps its factor on an unbuilt plot.
constexpr int kDruhuSNasobitelem = 6;
constexpr double kNasobitelNezastaveny = 0.9;

// Columns: kinds 0 to 6.
constexpr TZnakDruhu kUrbanizovane[] = {
    {"Charakter zástavby\r\nv\u00A0okolí pozemku (převažující)",
     "I. Rodinné domy\r\n"
     "II. Bytové domy\r\n"
     "III. Obchodní centra\r\n"
     "IV. Chaty - chatové osady, rekreační oblasti\r\n"
     "V. Výrobní objekty – (řemesla, sklady) nerušící okolí\r\n"
     "VI. Výrobní objekty – (průmysl – výrobní haly) zatěžující okolí\r\n"
     "VII. Stavby pro zemědělství",
     {}},
    {"Poloha pozemku v obci",
     "I. Střed obce - centrum obce\r\n"
     "II. Navazující na střed (centrum) obce\r\n"
     "III. Okrajové části obce\r\n"
     "IV. Části obce nesrostlé s obcí (mimo samot)\r\n"
     "V. Samoty\r\n"
     "VI. Ostatní neuvedené",
     {}},
    {"Dostupnost inženýrských\r\nsítí v obci pro pozemek",
     "I. Pozemek lze napojit na všechny sítě v obci nebo obec bez sítí\r\n"
     "II. Pozemek lze napojit pouze na některé sítě v obci\r\n"
     "III. Pozemek nelze napojit na žádné sítě v obci",
     {}},
    {"Dostupnost občanské\r\nvybavenosti v okolí pozemku",
     "I. Dostupná občanská vybavenost obce\r\n"
     "II. Částečně dostupná občanská vybavenost obce\r\n"
     "III. Není dostupná žádná občanská vybavenost obce",
     {}},
    {"Hromadná doprava *)",
     "I. Dobré dopravní spojení\r\n"
     "II. Omezené dopravní spojení\r\n"
     "III. Špatné dopravní spojení",
     {}},
    // Band III holds no factor for the kinds 0, 1, 2 and 4: multiplying by
    // nothing would make their coefficient 0, so the band cannot be chosen.
    {"Dopravní dostupnost\r\na parkovací možnosti",
     "I. Výborná dopravní dostupnost, příjezd k pozemku, možnost parkování na pozemku nebo na pozemku ve funkčním "
     "celku\r\n"
     "II. Dobrá dopravní dostupnost, příjezd k pozemku, parkování na veřejné komunikaci\r\n"
     "III. Špatná dopravní dostupnost, není příjezd pro dvoustopá vozidla",
     {{1.01, 1, 1, 1.01, 1.01, 1.01, 1.01}, {1, 1, 1, 1, 1, 1, 1}, {ND, ND, ND, 0.8, ND, 0.8, 0.8}}},
    {"Vliv trhu a nezaměstnanost\r\nv\u00A0obci a okolí",
     "I. Poptávka vyšší než nabídka, nezaměstnanost nižší než průměr v kraji\r\n"
     "II. Poptávka vyšší než nabídka, nezaměstnanost vyšší než průměr, nebo odpovídá průměru v kraji\r\n"
     "III. Poptávka odpovídá nabídce, nezaměstnanost odpovídá průměru v kraji\r\n"
     "IV. Poptávka nižší než nabídka, nezaměstnanost vyšší než průměr, nebo odpovídá průměru v kraji\r\n"
     "V. Poptávka nižší než nabídka, nezaměstnanost vyšší než průměr v kraji",
     {{1.2, 1.2, 1.15, 1.15, 1.2, 1.15, 1.15},
      {1.15, 1.15, 1.15, 1.15, 1.15, 1.15, 1.15},
      {1, 1, 1, 1, 1, 1, 1},
      {0.85, 0.85, 0.85, 0.85, 0.85, 0.85, 0.85},
      {0.7, 0.7, 0.85, 0.85, 0.7, 0.85, 0.85}}},
    {"Povodňové riziko podle\r\nspecifikace povodňových zón",
     "I. Zóna se zanedbatelným nebezpečím výskytu záplav\r\n"
     "II. Zóna s nízkým rizikem povodně (území tzv. 100-leté vody)\r\n"
     "III. Zóna se středním rizikem povodně (území tzv. 20-leté vody)\r\n"
     "IV. Zóna s vysokým rizikem povodně (území tzv. 5-leté vody)",
     {{1, 1, 1, 1, 1, 1, 1},
      {0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95},
      {0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8},
      {0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7}}},
};

// Belongs to the heading "Hromadná doprava *)" in kUrbanizovane.
constexpr const char *kPoznamkaUrbanizovane =
    "*) ve městech a velkých obcích dopravní spojení do středu města, u ostatních obcí počet denních spojů";

} // namespace

void BuildRoadLandIndexBands(TPolePorovnavaci &Pole, const TDataOddilu &Section) {
  // The older table has no note, so its builder gets an empty string. The function returns from
  // this branch, so only one builder ever works on Pole in a call.
  if (IsDecreeEarlierThan(Section, kDecree199of2014)) {
    TStavitelPasem b(Pole, 0, QString());
    for (const TZnakData &z : kKomunikace441)
      b.AddBandRow(z, true);
    // The only row passed with false; the rows that really rate the land are passed with true.
    b.AddBandRow(kKomunikace441Zastupce, false);
    return;
  }
  TStavitelPasem b(Pole, 0, QString::fromUtf8(kPoznamkaKomunikace199));
  for (const TZnakData &z : kKomunikace199)
    b.AddBandRow(z, true);
}

// The check comes before the array access, because Kind is used directly as the index. A kind
// outside the range gives an empty name.
QString GuidelineLocationKindName(int Kind) {
  return IsGuidelineLocationKind(Kind) ? QString::fromUtf8(kDruhy[Kind]) : QString();
}

// Adds the row of kinds first and the table rows after it, then reports the gaps.
void BuildGuidelineLocationIndexBands(int Kind, bool Nezastaveny, TPolePorovnavaci &Pole) {
  // A kind that does not exist is treated as kind 0, family houses, whereas
  // GuidelineLocationKindName returns an empty name for it. A caller that must tell the difference
  // has to check the kind beforehand.
  const int druh = IsGuidelineLocationKind(Kind) ? Kind : 0;
  // Declared outside the inner block because it is read after the builder is gone.
  QList<int> chybejici;
  {
    // The inner block ends the builder's life before the check below, so the exception is never
    // thrown while the builder still exists.
    TStavitelPasem b(Pole, 0, QString::fromUtf8(kPoznamkaUrbanizovane));
    const double nasobitel = Nezastaveny ? kNasobitelNezastaveny : 1;
    THodnotyPor p1{};
    // The row holds the values of all seven kinds, not just the chosen one. The multiplier reaches
    // indexes 0 to 5, and kind 6 is copied unchanged.
    for (int i = 0; i < kDruhuUrbanizovanych; ++i)
      p1[std::size_t(i)] = i < kDruhuSNasobitelem ? kDruhHodnoty[i] * nasobitel : kDruhHodnoty[i];
    AddKindRow(b, kNazevDruhu, kDruhy, p1);
    // Only the column of druh counts in these rows. In "Dopravní dostupnost a parkovací možnosti"
    // kind 3 has 1.01, 1 and 0.8, while kind 0 has 1.01, 1 and ND, a band that cannot be chosen.
    for (const TZnakDruhu &z : kUrbanizovane)
      AddKindColumnRow(b, z, druh, chybejici);
  }
  // Checked after all rows have been handled, so one exception can name every gap instead of the
  // first alone. It names the kind actually used, which is kind 0 when the given one was not
  // valid.
  if (!chybejici.isEmpty())
    throw EMissingBandValues(QStringLiteral("úpravy základních cen urbanizovaných pozemků"),
                             QString::fromUtf8(kDruhy[druh]),
                             QStringLiteral("vyhláška č.\u00A0419/2013\u00A0Sb., příloha č.\u00A02"), chybejici);
}
