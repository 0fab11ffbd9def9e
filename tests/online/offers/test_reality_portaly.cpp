/*
 * Checks how pages of real-estate offers from portals A, B and C become TRealityWww records,
 * without a network: addresses, page texts and domains come from helper functions or from literals
 * here. The first group hands page text straight to NabidkaZeStranky and compares whole records
 * through Pole and OverPole, mostly from tables of TPripad rows. Later groups check how an address
 * selects its source, how a STATUS reply turns into permission, and the full run of
 * NactiNabidkuPortalu with TCteni and TServer standing in for the loader and the server. Dialogs
 * are answered by TScriptedUserInterface, whose answers must be queued before the call that opens
 * the dialog.
 */
#include "online/offers/uAutorskaPrava.h"
#include "online/offers/uRealityPortaly.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/OfferPages.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QVariant>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// Expected texts hold Czech letters and no-break spaces, so narrow literals are decoded as UTF-8
// explicitly instead of relying on a conversion that a build setting could change.
QString U(const char *s) { return QString::fromUtf8(s); }

// Several text fields get this word when the reader looked for a value and found none. That
// differs from an empty text, which OverPole accepts without being told, so this word has to be
// listed in the expectations.
const QString kNeuvedeno = QStringLiteral("neuvedeno");

// Every field of a record by its name, as one comparable value.
const std::map<std::string, std::function<QVariant(const TRealityWww &)>> &Pole() {
  using R = const TRealityWww &;
  // Built once, on the first call, and sorted by name. A field added to the record needs an entry
  // here as well, because OverPole walks this map and would not notice a field that is absent from
  // it.
  static const std::map<std::string, std::function<QVariant(const TRealityWww &)>> pole{
      {"Identifikace", [](R r) { return QVariant(r.FIdentifikace); }},
      {"NabidkovaCena", [](R r) { return QVariant(r.FNabidkovaCena); }},
      {"Vlastnictvi", [](R r) { return QVariant(r.FVlastnictvi); }},
      {"Popis", [](R r) { return QVariant(r.FPopis); }},
      {"Pozemky",
       [](R r) {
         // Plots are flattened into one text so that QVariant can compare them: one plot of 1250
         // with no price reads "Plocha pozemku=1250/0". An empty list gives an empty text and
         // counts as not set, but a plot with zero area gives "Plocha pozemku=0/0" and must be
         // listed as expected.
         QStringList s;
         for (const TPozemekNabidky &p : r.FPozemky)
           s << QStringLiteral("%1=%2/%3").arg(p.Nazev).arg(p.FVymera).arg(p.FCenaM2);
         return QVariant(s.join(u'|'));
       }},
      {"Fotografie", [](R r) { return QVariant(r.FFotografie.join(u'|')); }},
      {"TypDomu", [](R r) { return QVariant(r.FTypDomu); }},
      {"Konstrukce", [](R r) { return QVariant(r.FKonstrukce); }},
      {"Stav", [](R r) { return QVariant(r.FStav); }},
      {"Prislusenstvi", [](R r) { return QVariant(r.FPrislusenstvi); }},
      {"Uzivani", [](R r) { return QVariant(r.FUzivani); }},
      {"UzitnaPlocha", [](R r) { return QVariant(r.FUzitnaPlocha); }},
      {"ZastavenaPlocha", [](R r) { return QVariant(r.FZastavenaPlocha); }},
      {"ObytnaPlocha", [](R r) { return QVariant(r.FObytnaPlocha); }},
      {"PocetPater", [](R r) { return QVariant(r.FPocetPater); }},
      {"PocetBytu", [](R r) { return QVariant(r.FPocetBytu); }},
      {"PocetObytnychMistnosti", [](R r) { return QVariant(r.FPocetObytnychMistnosti); }},
      {"PocetOstatnichMistnosti", [](R r) { return QVariant(r.FPocetOstatnichMistnosti); }},
      {"TypPozemku", [](R r) { return QVariant(r.FTypPozemku); }},
      {"Voda", [](R r) { return QVariant(r.FVoda); }},
      {"Kanalizace", [](R r) { return QVariant(r.FKanalizace); }},
      {"Elektroinstalace", [](R r) { return QVariant(r.FElektroinstalace); }},
      {"Plyn", [](R r) { return QVariant(r.FPlyn); }},
      {"TypBytu", [](R r) { return QVariant(r.FTypBytu); }},
      {"UmisteniBytu", [](R r) { return QVariant(r.FUmisteniBytu); }},
  };
  return pole;
}

using TOcekavane = std::vector<std::pair<std::string, QVariant>>;

// Every field of the record as expected, and every field not named empty,
// zero or false: no reader sets what its page has no marker for.
void OverPole(const TRealityWww &R, const TOcekavane &Ocekavane, const std::string &Pripad) {
  // The map keeps one value for a name, so a name listed twice in the expectations would lose one
  // of its values.
  std::map<std::string, QVariant> o(Ocekavane.begin(), Ocekavane.end());
  for (const auto &[jmeno, cteni] : Pole()) {
    const QVariant skutecna = cteni(R);
    const auto it = o.find(jmeno);
    // A field without an expectation passes when its text is empty or "0", which covers texts,
    // lists and numbers alike. If a reader began to fill ObytnaPlocha for a plot, this branch
    // would report it by name.
    if (it == o.end()) {
      EXPECT_TRUE(skutecna.toString().isEmpty() || skutecna.toString() == QLatin1String("0"))
          << Pripad << ": " << jmeno << " = " << skutecna.toString().toStdString();
      // There is no expected value to compare with, and the lines below dereference the iterator,
      // which points at the end here.
      continue;
    }
    // The type of the expected value chooses the comparison. A value such as 145.0 is compared as
    // a double with a small tolerance, so the result does not hang on how a number is formatted.
    // The rest goes through text, so an expected 2 matches whatever integer type the field has.
    if (it->second.typeId() == QMetaType::Double)
      EXPECT_DOUBLE_EQ(skutecna.toDouble(), it->second.toDouble()) << Pripad << ": " << jmeno;
    else
      EXPECT_EQ(skutecna.toString(), it->second.toString()) << Pripad << ": " << jmeno;
  }
  // A misspelt name in a table would never be looked up by the loop above, and its expected value
  // would go unchecked. This second pass turns such a name into a failure.
  for (const auto &[jmeno, _] : Ocekavane)
    EXPECT_TRUE(Pole().count(jmeno)) << jmeno;
  // What no portal gives.
  EXPECT_FALSE(R.FOmezeniPrav || R.FDobraAdresa || R.FPolohaVCentru || R.FOdlehlaPoloha || R.FZavadyVOkoli ||
               R.FNeatraktivniOkoli)
      << Pripad;
  EXPECT_EQ(R.FNajem, 0) << Pripad;
  EXPECT_TRUE(R.FPolohaNaMape.isEmpty()) << Pripad;
  EXPECT_EQ(R.FDatumProdeje, 0) << Pripad;
  // Reading a page does not by itself record a permission. The flag is expected to be true just
  // where NactiNabidkuPortalu asked the server and got STATUS=OK.
  EXPECT_FALSE(R.FZpracovaniPovoleno) << Pripad;
}

// Reads a page with the test domains and checks that the record keeps the address and the page
// text unchanged. A fatal ASSERT cannot be used in a function that returns a value, so a null
// result is reported here and still returned; callers have to assert it before they dereference
// it.
std::unique_ptr<TRealityWww> Precti(const QString &Adresa, const QString &Stranka, TDruhNemovitosti Druh) {
  std::unique_ptr<TRealityWww> r = NabidkaZeStranky(Adresa, Stranka, Druh, TestDomenyPortalu());
  EXPECT_NE(r, nullptr) << Adresa.toStdString();
  if (r) {
    EXPECT_EQ(r->FURL, Adresa);
    EXPECT_EQ(r->FWwwData, Stranka);
  }
  return r;
}

// One table row: what to read, as which kind, and what to expect. Address and page are function
// pointers, so the texts are made when the test calls them and one page can be reused for several
// kinds. The list in Pole needs just the fields that are neither empty nor zero, because OverPole
// checks the others by itself.
struct TPripad {
  const char *Jmeno;
  QString (*Adresa)();
  QString (*Stranka)();
  TDruhNemovitosti Druh;
  TWWWServer Server;
  TOcekavane Pole;
};

// ------------------------------------------------------------ full pages

const QString kDomA = U("Dům & zahradau lesa");
const QString kPopisB = U("Dům v klidné části \"Na Kopci\".");
// Joined with the same separator as in Pole, so both the set of photos and their order are
// compared.
const QString kFotoCStara = U("https://www.nabidky-c.cz/photo/12345/1.jpg|https://www.nabidky-c.cz/photo/12345/2.jpg");
const QString kFotoC = U("https://foto.nabidky-c.cz/4455/1.jpg|https://foto.nabidky-c.cz/4455/2.jpg");

// The fields every kind of a portal's page shows alike, and those of one kind.
TOcekavane Spolu(const TOcekavane &Spolecne, const TOcekavane &Druhu) {
  // The lists are appended, not merged: a kind cannot override a shared value, and the two lists
  // must not name the same field. For a house on portal A, five shared entries and ten of its own
  // give fifteen.
  TOcekavane r = Spolecne;
  r.insert(r.end(), Druhu.begin(), Druhu.end());
  return r;
}
// The plot stands among the shared fields because portal A's page yields it for a house, a flat
// and a plot. No photos are listed, so OverPole also demands that the list of photos stays empty.
const TOcekavane kSpolecneA{{"Identifikace", U("www.anabidky-c.cz - ID zakázky A-1234")},
                            {"NabidkovaCena", 3450000.0},
                            {"Vlastnictvi", U("osobní")},
                            {"Popis", kDomA},
                            {"Pozemky", U("Plocha pozemku=1250/0")}};
// The plot is left out here, unlike for portal A, because a flat on portal B expects none; the
// rows for a house and a plot add it themselves.
const TOcekavane kSpolecneB{{"Identifikace", U("www.bnabidky-c.cz - 2024-77")},
                            {"NabidkovaCena", 2950000.0},
                            {"Vlastnictvi", U("osobní")},
                            {"Popis", kPopisB}};
// The two sites of portal C have separate lists because their sample pages differ in price,
// ownership, description and photos, while the text before the offer number is the same. Both
// expect photos together with the offer, which portals A and B do not.
const TOcekavane kSpolecneCStara{{"Identifikace", U("www.nabidky-c.cz - nabídka 12345")},
                                 {"NabidkovaCena", 1990000.0},
                                 {"Vlastnictvi", U("osobní")},
                                 {"Popis", U("Delší popis & více.")},
                                 {"Fotografie", kFotoCStara}};
const TOcekavane kSpolecneC{{"Identifikace", U("www.nabidky-c.cz - nabídka 4455")},
                            {"NabidkovaCena", 2490000.0},
                            {"Vlastnictvi", U("družstevní")},
                            {"Popis", U("Byt po rekonstrukci & s lodžií.")},
                            {"Fotografie", kFotoC}};

const std::vector<TPripad> &PlneStranky() {
  // Twelve rows read four pages, each as a house, a flat and a plot, so the rows show how the kind
  // steers one text into different fields. On portal A "prodej rodinného domu 5+1" lands in
  // TypDomu, TypBytu or TypPozemku. On the older site of portal C "rodinný" is TypDomu for a house
  // but Konstrukce for a flat. On its newer site the living area is 68 for a house and 70 for a
  // flat, so the two kinds must not share one lookup. Two tests use these rows.
  static const std::vector<TPripad> p{
      {"A dům", AdresaPortaluA, StrankaPortaluA, dnDum, kZdrojPortalA,
       Spolu(kSpolecneA, {{"TypDomu", U("prodej rodinného domu 5+1")},
                          {"Konstrukce", U("cihlová")},
                          {"Stav", U("velmi dobrý")},
                          {"Prislusenstvi", kNeuvedeno},
                          {"Uzivani", kNeuvedeno},
                          {"UzitnaPlocha", 145.0},
                          {"ZastavenaPlocha", 98.0},
                          {"ObytnaPlocha", 132.0},
                          {"PocetPater", 2},
                          {"PocetBytu", 1}})},
      {"A byt", AdresaPortaluA, StrankaPortaluA, dnByt, kZdrojPortalA,
       Spolu(kSpolecneA, {{"TypDomu", kNeuvedeno},
                          {"Uzivani", kNeuvedeno},
                          {"TypBytu", U("prodej rodinného domu 5+1")},
                          {"Konstrukce", U("cihlová")},
                          {"Stav", U("velmi dobrý")},
                          {"UzitnaPlocha", 145.0},
                          {"ZastavenaPlocha", 98.0},
                          {"ObytnaPlocha", 132.0}})},
      {"A pozemek", AdresaPortaluA, StrankaPortaluA, dnPozemek, kZdrojPortalA,
       Spolu(kSpolecneA, {{"TypPozemku", U("prodej rodinného domu 5+1")},
                          {"Voda", U("vodovod")},
                          {"Kanalizace", U("kanalizace")},
                          {"Elektroinstalace", U("230v")},
                          {"Plyn", U("plynovod")}})},
      {"B dům", AdresaPortaluB, StrankaPortaluB, dnDum, kZdrojPortalB,
       Spolu(kSpolecneB, {{"TypDomu", U("rodinný dům")},
                          {"Konstrukce", U("cihlová")},
                          {"Stav", U("dobrý")},
                          {"Prislusenstvi", kNeuvedeno},
                          {"Uzivani", kNeuvedeno},
                          {"UzitnaPlocha", 160.0},
                          {"ZastavenaPlocha", 110.0},
                          {"ObytnaPlocha", 95.0},
                          {"Pozemky", U("Celková plocha=1240/0")},
                          {"PocetObytnychMistnosti", 3},
                          {"PocetOstatnichMistnosti", 1}})},
      {"B byt", AdresaPortaluB, StrankaPortaluB, dnByt, kZdrojPortalB,
       Spolu(kSpolecneB, {{"TypDomu", kNeuvedeno},
                          {"TypBytu", U("rodinný dům")},
                          {"Konstrukce", U("cihlová")},
                          {"Stav", U("dobrý")},
                          {"Prislusenstvi", kNeuvedeno},
                          {"Uzivani", kNeuvedeno},
                          {"UzitnaPlocha", 160.0},
                          {"ZastavenaPlocha", 110.0},
                          {"ObytnaPlocha", 95.0},
                          {"UmisteniBytu", 4}})},
      {"B pozemek", AdresaPortaluB, StrankaPortaluB, dnPozemek, kZdrojPortalB,
       Spolu(kSpolecneB, {{"TypPozemku", U("rodinný dům")},
                          {"Pozemky", U("Celková plocha=1240/0")},
                          {"Voda", U("obecní vodovod")},
                          {"Kanalizace", U("septik")},
                          {"Elektroinstalace", U("400 v")},
                          {"Plyn", U("ne")}})},
      {"C starý dům", AdresaPortaluCStara, StrankaPortaluCStara, dnDum, kZdrojPortalC,
       Spolu(kSpolecneCStara, {{"TypDomu", U("rodinný")},
                               {"Konstrukce", U("zděná")},
                               {"Stav", U("dobrý")},
                               {"Prislusenstvi", kNeuvedeno},
                               {"Uzivani", kNeuvedeno},
                               {"UzitnaPlocha", 1120.0},
                               {"ZastavenaPlocha", 90.0},
                               {"PocetPater", 2},
                               {"Pozemky", U("Plocha pozemku=640/0")}})},
      {"C starý byt", AdresaPortaluCStara, StrankaPortaluCStara, dnByt, kZdrojPortalC,
       Spolu(kSpolecneCStara, {{"TypDomu", kNeuvedeno},
                               {"Konstrukce", U("rodinný")},
                               {"Stav", U("dobrý")},
                               {"Uzivani", kNeuvedeno},
                               {"UzitnaPlocha", 1120.0},
                               {"PocetPater", 2},
                               {"TypBytu", U("3+1")},
                               {"ObytnaPlocha", 72.0},
                               {"UmisteniBytu", 3}})},
      {"C starý pozemek", AdresaPortaluCStara, StrankaPortaluCStara, dnPozemek, kZdrojPortalC,
       Spolu(kSpolecneCStara, {{"Pozemky", U("Plocha pozemku=640/0")},
                               {"TypPozemku", U("bydlení")},
                               {"Voda", U("studna")},
                               {"Kanalizace", U("žumpa")},
                               {"Elektroinstalace", U("230 v")},
                               {"Plyn", U("není")}})},
      {"C dům", AdresaPortaluC, StrankaPortaluC, dnDum, kZdrojPortalC,
       Spolu(kSpolecneC, {{"TypDomu", U("panelový")},
                          {"Konstrukce", U("bytový dům")},
                          {"Stav", U("po rekonstrukci")},
                          {"Prislusenstvi", kNeuvedeno},
                          {"Uzivani", kNeuvedeno},
                          {"UzitnaPlocha", 74.0},
                          {"ZastavenaPlocha", 1020.0},
                          {"ObytnaPlocha", 68.0},
                          {"PocetPater", 8},
                          {"Pozemky", U("Pozemek celkem=2300/0")}})},
      {"C byt", AdresaPortaluC, StrankaPortaluC, dnByt, kZdrojPortalC,
       Spolu(kSpolecneC, {{"TypDomu", U("panelový")},
                          {"Konstrukce", U("bytový dům")},
                          {"Stav", U("po rekonstrukci")},
                          {"Uzivani", kNeuvedeno},
                          {"UzitnaPlocha", 74.0},
                          {"PocetPater", 8},
                          {"TypBytu", U("3+kk")},
                          {"ObytnaPlocha", 70.0},
                          {"UmisteniBytu", 3}})},
      {"C pozemek", AdresaPortaluC, StrankaPortaluC, dnPozemek, kZdrojPortalC,
       Spolu(kSpolecneC, {{"Pozemky", U("Pozemek celkem=2300/0")},
                          {"TypPozemku", U("zahrada")},
                          {"Voda", U("vodovod")},
                          {"Kanalizace", U("veřejná")},
                          {"Elektroinstalace", U("230 v")},
                          {"Plyn", U("plynovod")}})},
  };
  return p;
}

TEST(PortalovePrectene, ASavedPageOfEachPortalFillsEveryFieldOfItsKind) {
  for (const TPripad &p : PlneStranky()) {
    const std::unique_ptr<TRealityWww> r = Precti(p.Adresa(), p.Stranka(), p.Druh);
    // A fatal check, since the record is dereferenced next; a null result ends the test and the
    // remaining rows are not read.
    ASSERT_NE(r, nullptr) << p.Jmeno;
    EXPECT_EQ(r->FWWWServer, p.Server) << p.Jmeno;
    OverPole(*r, p.Pole, p.Jmeno);
  }
}

// ------------------------------------------------------- missing markers

TEST(PortalovePrectene, MissingMarkersGiveNotStatedZeroOrEmpty) {
  // A page without markers still leaves traces, and the rows list them: the site name with nothing
  // after it as the identification, the not-stated word in the looked-up text fields, and for some
  // kinds a plot of 0/0. Price, description and photos are not listed, which makes OverPole
  // require zero or empty for them. Which fields hold the word depends on the portal and the kind,
  // so a field missing from a row must stay empty.
  const std::vector<TPripad> pripady{
      {"A dům",
       AdresaPortaluA,
       StrankaBezZnacek,
       dnDum,
       kZdrojPortalA,
       {{"Identifikace", U("www.anabidky-c.cz - ID zakázky ")},
        {"Vlastnictvi", kNeuvedeno},
        {"Pozemky", U("Plocha pozemku=0/0")},
        {"TypDomu", kNeuvedeno},
        {"Konstrukce", kNeuvedeno},
        {"Stav", kNeuvedeno},
        {"Prislusenstvi", kNeuvedeno},
        {"Uzivani", kNeuvedeno}}},
      {"A pozemek",
       AdresaPortaluA,
       StrankaBezZnacek,
       dnPozemek,
       kZdrojPortalA,
       {{"Identifikace", U("www.anabidky-c.cz - ID zakázky ")},
        {"Vlastnictvi", kNeuvedeno},
        {"Pozemky", U("Plocha pozemku=0/0")},
        {"TypPozemku", kNeuvedeno},
        {"Voda", kNeuvedeno},
        {"Kanalizace", kNeuvedeno},
        {"Elektroinstalace", kNeuvedeno},
        {"Plyn", kNeuvedeno}}},
      {"B dům",
       AdresaPortaluB,
       StrankaBezZnacek,
       dnDum,
       kZdrojPortalB,
       {{"Identifikace", U("www.bnabidky-c.cz - ")},
        {"Vlastnictvi", kNeuvedeno},
        {"TypDomu", kNeuvedeno},
        {"Konstrukce", kNeuvedeno},
        {"Stav", kNeuvedeno},
        {"Prislusenstvi", kNeuvedeno},
        {"Uzivani", kNeuvedeno},
        {"Pozemky", U("Celková plocha=0/0")}}},
      {"B byt",
       AdresaPortaluB,
       StrankaBezZnacek,
       dnByt,
       kZdrojPortalB,
       {{"Identifikace", U("www.bnabidky-c.cz - ")},
        {"Vlastnictvi", kNeuvedeno},
        {"TypDomu", kNeuvedeno},
        {"TypBytu", kNeuvedeno},
        {"Konstrukce", kNeuvedeno},
        {"Stav", kNeuvedeno},
        {"Prislusenstvi", kNeuvedeno},
        {"Uzivani", kNeuvedeno}}},
      {"C starý pozemek",
       AdresaPortaluCStara,
       StrankaBezZnacek,
       dnPozemek,
       kZdrojPortalC,
       {{"Identifikace", U("www.nabidky-c.cz - nabídka ")},
        {"Vlastnictvi", kNeuvedeno},
        {"Pozemky", U("Plocha pozemku=0/0")},
        {"TypPozemku", kNeuvedeno},
        {"Voda", kNeuvedeno},
        {"Kanalizace", kNeuvedeno},
        {"Elektroinstalace", kNeuvedeno},
        {"Plyn", kNeuvedeno}}},
      {"C byt",
       AdresaPortaluC,
       StrankaBezZnacek,
       dnByt,
       kZdrojPortalC,
       {{"Identifikace", U("www.nabidky-c.cz - nabídka ")},
        {"Vlastnictvi", kNeuvedeno},
        {"TypDomu", kNeuvedeno},
        {"Konstrukce", kNeuvedeno},
        {"Stav", kNeuvedeno},
        {"Uzivani", kNeuvedeno},
        {"TypBytu", kNeuvedeno}}},
  };
  // The source named in these rows is not compared here; the test of full pages does that.
  for (const TPripad &p : pripady) {
    const std::unique_ptr<TRealityWww> r = Precti(p.Adresa(), p.Stranka(), p.Druh);
    ASSERT_NE(r, nullptr) << p.Jmeno;
    OverPole(*r, p.Pole, p.Jmeno);
  }
}

// With dnNeznamy a record still comes back and keeps its address and page text, as Precti
// verifies, but even the identification stays empty.
TEST(PortalovePrectene, AnUnknownKindChecksThePageButFillsNothing) {
  for (const TPripad &p : PlneStranky()) {
    const std::unique_ptr<TRealityWww> r = Precti(p.Adresa(), p.Stranka(), dnNeznamy);
    ASSERT_NE(r, nullptr) << p.Jmeno;
    // The empty list makes OverPole demand an empty or zero value for all the fields in Pole.
    OverPole(*r, {}, p.Jmeno);
  }
  // The page is judged before the kind matters: a sign that the offer is gone must raise the
  // exception even when no field would be read.
  EXPECT_THROW(NabidkaZeStranky(AdresaPortaluC(), U("upřesněte váš výběr"), dnNeznamy, TestDomenyPortalu()),
               ENabidkaNeexistuje);
}

// ------------------------------------------------------- missing offers

TEST(PortalovePrectene, APageWithThePortalsMissingOfferSignIsRefused) {
  // Each row pairs an address with a page bearing the sign of that portal. Letter case varies on
  // purpose, as in BODY, TITLE and the capital in "Upřesněte", so a case-sensitive search would
  // fail. The last row puts the sign at the very start of the text, where a check for a position
  // greater than zero would overlook it.
  const struct {
    QString Adresa;
    QString Stranka;
  } pripady[] = {
      {AdresaPortaluA(), StrankaPortaluA().replace(U("<body class=\"detail\">"), U("<BODY class=\"errorPage\">"))},
      {AdresaPortaluB(), StrankaPortaluB() + U("<div class=\"neexistujici_nemovitost\">Prodáno</div>")},
      {AdresaPortaluCStara(), U("<html><head><TITLE>Nabidky-C.cz - nabídka nenalezena</title></head></html>")},
      // A search page of portal C, whatever else it shows.
      {AdresaPortaluC(), StrankaPortaluC() + U("<p>Upřesněte váš výběr</p>")},
      {AdresaPortaluC(), U("upřesněte váš výběr") + StrankaPortaluC()},
  };
  // The refusal must not depend on the kind, so each page is tried as a house, a flat and a plot.
  for (const auto &p : pripady)
    for (const TDruhNemovitosti druh : {dnDum, dnByt, dnPozemek}) {
      // A try block is used instead of EXPECT_THROW because the message is compared too. The line
      // after the call runs only if nothing was thrown, and it turns that into a failure.
      try {
        NabidkaZeStranky(p.Adresa, p.Stranka, druh, TestDomenyPortalu());
        ADD_FAILURE() << p.Adresa.toStdString() << " was read";
      } catch (const ENabidkaNeexistuje &e) {
        EXPECT_EQ(e.Message(), U("Požadovaná www stránka (již) neexistuje"));
      }
    }
  // The other site's sign is not this one's.
  EXPECT_NO_THROW(NabidkaZeStranky(AdresaPortaluC(), StrankaPortaluC() + U("<div class=\"neexistujici_nemovitost\">"),
                                   dnDum, TestDomenyPortalu()));
}

// Two outcomes have to stay apart: a blank address is an error of the input and throws, while a
// filled-in address that no reader handles returns null. Callers need both an exception handler
// and a null check.
TEST(PortalovePrectene, ABlankAddressIsRefusedAndAnAddressOfNoReaderGivesNone) {
  // Spaces alone count as blank, just like an empty text.
  for (const char *blank : {"", "   "}) {
    try {
      NabidkaZeStranky(U(blank), StrankaPortaluA(), dnDum, TestDomenyPortalu());
      ADD_FAILURE() << "read";
    } catch (const ENeplatnaAdresa &e) {
      EXPECT_EQ(e.Message(), U("Neplatná adresa stránky (adresu požadované stránky zkopírujte z adresního řádku svého "
                               "webového prohlížeče)\u00A0!"));
    }
  }
  // Being recognised as a source is not the same as having a reader: ZjistiWWWServer knows portal
  // D and the register, yet no offer is made from their pages. The third address belongs to no
  // known source and ends the same way.
  for (const char *adresa :
       {"https://www.dnabidky-c.cz/nabidka/1", "https://registr-nemovitosti.test/1", "https://jinde.cz/nabidka"})
    EXPECT_EQ(NabidkaZeStranky(U(adresa), StrankaPortaluA(), dnDum, TestDomenyPortalu()), nullptr) << adresa;
}

// ------------------------------------------------------------- details

TEST(PortalovePrectene, PortalATakesThePriceFromTheSecondMarkerWhenTheFirstGivesNone) {
  const auto cena = [](const QString &Stranka) {
    return NabidkaZeStranky(AdresaPortaluA(), Stranka, dnDum, TestDomenyPortalu())->FNabidkovaCena;
  };
  // The expected 2100000 shows that the spaces between the digits, the ",-" and the currency must
  // all be dropped.
  const QString druha = U("<span class=\"norm-price ng-binding\">2 100 000,- Kč</span>");
  // The first marker is present but its text has no digits, so the price has to come from the
  // second one. Checking merely that the first marker exists would leave the price at 0.
  EXPECT_EQ(cena(U("<span ng-bind=\"contentData.price\">Cena v RK Kč</span>") + druha), 2100000);
  EXPECT_EQ(cena(druha), 2100000);
  // A usable first price wins even though the second is higher: the result is 1000, not the larger
  // of the two.
  EXPECT_EQ(cena(U("<span ng-bind=\"contentData.price\">1 000 Kč</span>") + druha), 1000);
  EXPECT_EQ(cena(StrankaBezZnacek()), 0);
  // The second form of the description.
  EXPECT_EQ(NabidkaZeStranky(AdresaPortaluA(),
                             U("<div ng-bind-html=\"contentData.description | lineFilter\" itemprop=\"description\">"
                               "Jinak &quot;psaný&quot;</div>"),
                             dnDum, TestDomenyPortalu())
                ->FPopis,
            U("Jinak \"psaný\""));
  // The number of the offer from its shorter label.
  EXPECT_EQ(NabidkaZeStranky(AdresaPortaluA(), U("<label>ID:</label><span>X9</span>"), dnByt, TestDomenyPortalu())
                ->FIdentifikace,
            U("www.anabidky-c.cz - ID zakázky X9"));
}

TEST(PortalovePrectene, PortalBCountsTheRoomsBeforeAndAfterThePlus) {
  // The number before the plus goes to the living rooms and the one after it to the others. "3+1"
  // gives 3 and 1, "4" has no plus and gives 4 and 0, and "2+kk" gives 2 and 0 because "kk" is no
  // number. In "+2" the first part is empty and counts as 0. With two pluses, as in "1+1+1", the
  // other rooms stay at 0.
  const struct {
    const char *Text;
    int Obytne, Ostatni;
  } pripady[] = {{"3+1", 3, 1}, {"4", 4, 0}, {"2+kk", 2, 0}, {"", 0, 0}, {"+2", 0, 2}, {"1+1+1", 1, 0}};
  for (const auto &p : pripady) {
    const auto r =
        NabidkaZeStranky(AdresaPortaluB(), U("<td>Místností: %1</td>").arg(U(p.Text)), dnDum, TestDomenyPortalu());
    EXPECT_EQ(r->FPocetObytnychMistnosti, p.Obytne) << p.Text;
    EXPECT_EQ(r->FPocetOstatnichMistnosti, p.Ostatni) << p.Text;
  }
}

TEST(PortalovePrectene, PortalBNamesItsSiteByTheAddress) {
  // Portal B and its sister site are recognised regardless of letter case and give a fixed
  // lower-case name. The third address has the portal's word only in its path, not in its host,
  // and so keeps its own beginning up to the slash after the host.
  const struct {
    const char *Adresa, *Nazev;
  } pripady[] = {
      {"https://WWW.BNABIDKY-C.CZ/n/1", "www.bnabidky-c.cz"},
      {"https://www.sestra-b.cz/n/1", "www.sestra-b.cz"},
      {"http://m.jinde.cz/bnabidky/1", "http://m.jinde.cz/"},
      {"bnabidky-c.com/n/1", "bna"},
  };
  for (const auto &p : pripady)
    EXPECT_EQ(TRealityPortalB::NazevServeru(U(p.Adresa), TestDomenyPortalu()), U(p.Nazev)) << p.Adresa;
  // The sister site is read by the reader of B, under its own name.
  const auto r = NabidkaZeStranky(U("https://www.sestra-b.cz/n/1"), StrankaPortaluB(), dnDum, TestDomenyPortalu());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->FWWWServer, kZdrojPortalB);
  // The site name chosen by the address becomes the start of the identification, while the number
  // 2024-77 comes from the page and is the same as for portal B itself.
  EXPECT_EQ(r->FIdentifikace, U("www.sestra-b.cz - 2024-77"));
}

TEST(PortalovePrectene, TheOlderSiteOfPortalCTakesTheSecondDescriptionWhenBothAreAsLong) {
  // Builds a page with both descriptions and returns the one the reader chose. Both texts go into
  // a single arg call, so a percent sign in the first could not be taken for the place of the
  // second.
  const auto popis = [](const char *Prvni, const char *Druhy) {
    return NabidkaZeStranky(AdresaPortaluCStara(),
                            U("<div id=\"poznext\">%1</div><div class=\"mt3 mb15\">%2</div>").arg(U(Prvni), U(Druhy)),
                            dnDum, TestDomenyPortalu())
        ->FPopis;
  };
  // Both words have five letters, and the tie goes to the second. The first wins only when
  // strictly longer, as with the eleven characters of "první delší" below, so changing the
  // comparison to "at least as long" would break this line.
  EXPECT_EQ(popis("první", "druhý"), U("druhý"));
  EXPECT_EQ(popis("první delší", "druhý"), U("první delší"));
  EXPECT_EQ(popis("", "druhý"), U("druhý"));
}

TEST(PortalovePrectene, RentsLoseTheirUnits) {
  // The dot in "12.500" separates thousands and must not be read as a decimal point, and the dot
  // that ends the unit must not disturb the number either.
  EXPECT_EQ(
      NabidkaZeStranky(AdresaPortaluC(), U("<span class=\"detcena\">12.500 Kč/měs.</span>"), dnByt, TestDomenyPortalu())
          ->FNabidkovaCena,
      12500);
  // The same rule on portal B, where the unit is spelt out in full: "15.000" has to become 15000,
  // not 15.
  EXPECT_EQ(NabidkaZeStranky(AdresaPortaluB(), U("<strong class=\"price_num\">15.000 Kč/měsíc</strong>"), dnByt,
                             TestDomenyPortalu())
                ->FNabidkovaCena,
            15000);
}

TEST(PortalovePrectene, ThePhotoTheBrowserShowsIsFoundOnTheOfferPage) {
  const TDomenyPortalu d = TestDomenyPortalu();
  // The record is made from a page without markers, so an address that is found can only come from
  // the second document, the one passed to ZjistiURLFotografie.
  const auto foto = [&](const QString &Adresa, const QString &Dokument) {
    return NabidkaZeStranky(Adresa, StrankaBezZnacek(), dnDum, d)->ZjistiURLFotografie(Dokument);
  };
  // Portals A, B and the newer site of portal C each have two forms of the shown photo, and either
  // must be found. On portal A an image block without "active" gives nothing, so a picture that is
  // present but not the current one is not taken.
  const struct {
    QString Adresa;
    const char *Dokument;
    const char *Foto;
  } pripady[] = {
      {AdresaPortaluA(), "<div class=\"image active\"><img src=\"https://f/a1.jpg\"></div>", "https://f/a1.jpg"},
      {AdresaPortaluA(), "<div class=\"fl-images active\"><img src=\"https://f/a2.jpg\"></div>", "https://f/a2.jpg"},
      {AdresaPortaluA(), "<div class=\"image\"><img src=\"https://f/a3.jpg\"></div>", ""},
      {AdresaPortaluB(), "<div id=\"cboxLoadedContent\" style=\"\"><img src=\"https://f/b1.jpg\"></div>",
       "https://f/b1.jpg"},
      {AdresaPortaluB(), "<a id=\"foto_show_a\" href=\"https://f/b2.jpg\">", "https://f/b2.jpg"},
      {AdresaPortaluC(), "<img id=\"fancybox-img\" src=\"https://f/c1.jpg\">", "https://f/c1.jpg"},
      {AdresaPortaluC(), "<a id=\"mainfoto\" href=\"https://f/c2.jpg\">", "https://f/c2.jpg"},
      // The older site has no photo shown in the browser.
      {AdresaPortaluCStara(), "<img id=\"fancybox-img\" src=\"https://f/c1.jpg\">", ""},
  };
  // No photo is expected as an empty text. QString treats a null and an empty text as equal, so
  // the reader may return either.
  for (const auto &p : pripady)
    EXPECT_EQ(foto(p.Adresa, U(p.Dokument)), U(p.Foto)) << p.Dokument;
  // Portals A and B give no photos with the offer: they come one by one.
  EXPECT_TRUE(NabidkaZeStranky(AdresaPortaluA(), StrankaPortaluA(), dnDum, d)->FFotografie.isEmpty());
  EXPECT_TRUE(NabidkaZeStranky(AdresaPortaluB(), StrankaPortaluB(), dnDum, d)->FFotografie.isEmpty());
}

// ----------------------------------------------------------- detection

TEST(ZjistiWWWServer, TheAddressNamesItsSourceInTheOrderThatKeepsPortalCLast) {
  const TDomenyPortalu d = TestDomenyPortalu();
  const struct {
    const char *Adresa;
    TWWWServer Server;
  } pripady[] = {
      {"https://www.anabidky-c.cz/detail/1", kZdrojPortalA},
      {"https://WWW.ANABIDKY-C.CZ/detail/1", kZdrojPortalA},
      {"https://www.bnabidky-c.cz/n/1", kZdrojPortalB},
      {"https://www.sestra-b.cz/n/1", kZdrojPortalB},
      {"https://www.dnabidky-c.cz/n/1", kZdrojPortalD},
      {"https://www.nabidky-c.cz/detail/1", kZdrojPortalC},
      {"http://stare.nabidky-c.cz/nabidka.php?id=1", kZdrojPortalC},
      {"https://registr-nemovitosti.test/?id=1", kZdrojRegistr},
      {"https://www.jinde.cz/", kZdrojNeznamy},
      {"", kZdrojNeznamy},
  };
  for (const auto &p : pripady) {
    EXPECT_EQ(ZjistiWWWServer(U(p.Adresa), d), p.Server) << p.Adresa;
    // The static member must agree with the free function on each address in the table.
    EXPECT_EQ(TNabidkyWWWReality::ZjistiWWWServer(U(p.Adresa), d), p.Server) << p.Adresa;
  }
  // A source without a domain in the settings is never recognised.
  EXPECT_EQ(ZjistiWWWServer(U("https://www.jinde.cz/"), TDomenyPortalu()), kZdrojNeznamy);
}

TEST(ZjistiWWWServer, TheDomainsComeFromTheSettings) {
  // Each address matches the domain of its own key alone, so a mixed-up key shows at once. The
  // older host is "old.pcx.test", which does not contain "pc.test"; it can be recognised only
  // through its own key. The sister and older-host keys must lead to the same source as the main
  // domain of their portal.
  const struct {
    const char *Klic, *Hodnota, *Adresa;
    TWWWServer Server;
  } klice[] = {
      {"REGISTR_DOMENA", "reg.test", "https://reg.test/1", kZdrojRegistr},
      {"PORTAL_A_DOMENA", "pa.test", "https://pa.test/1", kZdrojPortalA},
      {"PORTAL_B_DOMENA", "pb.test", "https://pb.test/1", kZdrojPortalB},
      {"PORTAL_B_SESTRA_DOMENA", "pbs.test", "https://pbs.test/1", kZdrojPortalB},
      {"PORTAL_C_DOMENA", "pc.test", "https://pc.test/1", kZdrojPortalC},
      {"PORTAL_C_STARY_HOST", "old.pcx.test", "https://old.pcx.test/1", kZdrojPortalC},
      {"PORTAL_D_DOMENA", "pd.test", "https://pd.test/1", kZdrojPortalD},
  };
  // Before anything is written no address may be recognised. This needs settings in which these
  // keys are still unset; values left from an earlier run would fail here.
  for (const auto &k : klice)
    EXPECT_EQ(ZjistiWWWServer(U(k.Adresa), TDomenyPortalu::ZNastaveni()), kZdrojNeznamy) << k.Klic;
  for (const auto &k : klice)
    WriteSettingsString(U(k.Klic), U(k.Hodnota));
  // The domains are read again after the writing, since an object made earlier would not be
  // expected to know the new values.
  const TDomenyPortalu d = TDomenyPortalu::ZNastaveni();
  for (const auto &k : klice)
    EXPECT_EQ(ZjistiWWWServer(U(k.Adresa), d), k.Server) << k.Klic;
  // Reached through the older host, portal C uses its usual permission file but a different
  // encoding: Windows-1250 there and UTF-8 on the newer site. Mixing up the two would garble the
  // Czech letters of the page.
  EXPECT_EQ(CtenarPortalu(U("https://old.pcx.test/1"), d).SouborPovoleni, U("portalc.txt"));
  EXPECT_EQ(CtenarPortalu(U("https://old.pcx.test/1"), d).Kodovani, koWin1250);
  EXPECT_EQ(CtenarPortalu(U("https://pc.test/1"), d).Kodovani, koUTF8);
}

TEST(TNabidkyWWWReality, SettingAnAddressMakesOneOffer) {
  // The local type overrides DalsiStrankaVyberu with a plain false, which is enough for a test
  // that sets just one address.
  struct TSeznam : TNabidkyWWWReality {
    bool DalsiStrankaVyberu() override { return false; }
  } s;
  // Filled beforehand so that the last check proves NastavURL clears it; otherwise the field could
  // be empty without any clearing.
  s.FURLDalsiStrankaVyberu = U("https://dalsi");
  s.NastavURL(U("https://a"));
  EXPECT_EQ(s.URL(), QStringList{U("https://a")});
  EXPECT_EQ(s.PocetNabidek(), 1);
  EXPECT_TRUE(s.FURLDalsiStrankaVyberu.isEmpty());
}

// ------------------------------------------------------------ permission

struct TServer {
  QStringList Cesty;
  std::function<QByteArray()> Odpoved;
  QByteArray operator()(const QString &Cesta) {
    // Noted before answering, so a request leaves its trace even when the answer throws.
    Cesty << Cesta;
    return Odpoved();
  }
};

TEST(AutorskaPrava, ThePortalsStatusPermitsRefusesOrAsks) {
  // Zpracovat says whether the work may go on, Povoleno whether the portal itself agreed. "OK" in
  // any case sets both. "no", an empty value or no STATUS line refuses without a question. Other
  // text asks the user, and a yes sets Zpracovat but not Povoleno. The space in "STATUS= OK" is
  // enough to make it such other text, so the value must not be trimmed before it is compared.
  const struct {
    const char *Soubor;
    bool Otazka;
    int Odpoved;
    bool Zpracovat, Povoleno;
  } pripady[] = {
      {"STATUS=OK", false, 0, true, true},
      {"info=cokoli\r\nstatus=ok\r\n", false, 0, true, true},
      {"STATUS=no", false, 0, false, false},
      {"STATUS=", false, 0, false, false},
      {"JINE=OK", false, 0, false, false},
      {"", false, 0, false, false},
      // Only the first STATUS line counts.
      {"STATUS=NO\nSTATUS=OK", false, 0, false, false},
      {"STATUS= OK", true, mrYes, true, false},
      {"STATUS=Jen s uvedením zdroje", true, mrYes, true, false},
      {"STATUS=Jen s uvedením zdroje", true, mrNo, false, false},
  };
  for (const auto &p : pripady) {
    // A new interface for each row, so the count of shown messages starts at zero.
    TScriptedUserInterface ui;
    if (p.Otazka) {
      // The answer and the expected warning have to be in place before AutorskaPrava opens the
      // dialog.
      ui.Answer({p.Odpoved});
      TScriptedUserInterface::ExpectMessage(mtWarning);
    }
    TServer server;
    server.Odpoved = [&] { return QByteArray(p.Soubor); };
    const TAutorskaPrava r = AutorskaPrava(U("portala.txt"), std::ref(server));
    EXPECT_EQ(r.Zpracovat, p.Zpracovat) << p.Soubor;
    EXPECT_EQ(r.Povoleno, p.Povoleno) << p.Soubor;
    EXPECT_EQ(server.Cesty, QStringList{U("/valmira/portaly/portala.txt")});
    // Rows that need no question must show none. The check is fatal because the first message is
    // read right after it.
    ASSERT_EQ(ui.Shown.size(), p.Otazka ? 1 : 0) << p.Soubor;
    if (p.Otazka) {
      // The question carries the portal's own wording of its status, so the expected text is put
      // together from the row instead of being fixed.
      EXPECT_EQ(ui.Shown[0].Text, ApplyCzechNoBreakSpaces(U("\r\n") + HodnotaStatus(U(p.Soubor)) +
                                                          U(" Chcete ji přesto zpracovat\u00A0?")));
      // With No as the default button, confirming the dialog without reading it declines the
      // offer.
      EXPECT_EQ(ui.Shown[0].DefaultButton, mbNo);
    }
  }
}

TEST(AutorskaPrava, AServerThatCannotBeReachedLeavesItToTheUser) {
  // The failed download must be caught inside AutorskaPrava and become a question; an exception
  // that got out would fail the test. Both answers are tried, and even a yes leaves Povoleno false
  // because the portal never gave its consent.
  for (const int odpoved : {int(mrYes), int(mrNo)}) {
    TScriptedUserInterface ui;
    ui.Answer({odpoved});
    TScriptedUserInterface::ExpectMessage(mtWarning, U("nelze ověřit"));
    const TAutorskaPrava r =
        AutorskaPrava(U("portalb.txt"), [](const QString &) -> QByteArray { throw Exception(U("Bez spojení")); });
    EXPECT_EQ(r.Zpracovat, odpoved == mrYes);
    EXPECT_FALSE(r.Povoleno);
    ASSERT_EQ(ui.Shown.size(), 1);
    EXPECT_EQ(ui.Shown[0].Text, U("\r\nSvolení ke zpracování nabídky, která může být chráněna autorskými právy, nelze "
                                  "ověřit. Chcete ji přesto zpracovat\u00A0?"));
  }
}

// ------------------------------------------------------ the whole reading

struct TCteni {
  // Records how pages were requested. The three lists run in parallel: the same index in each
  // belongs to one load.
  QStringList Stranky;
  QList<TKodovani> Kodovani;
  QList<bool> DOM;
  TServer Server;
  // The callbacks hold this object's pointer and a reference to its Server, so the object must
  // outlive the returned sources and stay in place while they are used.
  TZdrojeNabidky Zdroje() {
    TZdrojeNabidky z;
    z.NactiStranku = [this](const QString &AURL, TKodovani K, bool D) {
      Stranky << AURL;
      Kodovani << K;
      DOM << D;
      if (AURL == AdresaPortaluA())
        return StrankaPortaluA();
      if (AURL == AdresaPortaluB())
        return StrankaPortaluB();
      if (AURL == AdresaPortaluC())
        return StrankaPortaluC();
      // Any address not matched above gets the older page of portal C, so a wrong address would
      // show up in the recorded list rather than as a failed load.
      return StrankaPortaluCStara();
    };
    z.StahniZeServeru = std::ref(Server);
    return z;
  }
};

TEST(NactiNabidkuPortalu, ThePermissionIsAskedBeforeThePageIsRead) {
  // The encoding and the DOM flag depend on the site: portal A alone is loaded with the flag, and
  // the two sites of portal C share one permission file but not one encoding. These values are
  // checked twice, in the record and in what the loader received. The single-entry lists also
  // prove that neither the permission nor the page is requested twice.
  const struct {
    QString Adresa;
    const char *Soubor;
    TKodovani Kodovani;
    bool DOM;
  } pripady[] = {
      {AdresaPortaluA(), "portala.txt", koUTF8, true},
      {AdresaPortaluB(), "portalb.txt", koWin1250, false},
      {AdresaPortaluCStara(), "portalc.txt", koWin1250, false},
      {AdresaPortaluC(), "portalc.txt", koUTF8, false},
  };
  for (const auto &p : pripady) {
    TCteni c;
    c.Server.Odpoved = [] { return QByteArray("STATUS=OK"); };
    const auto r = NactiNabidkuPortalu(p.Adresa, dnDum, true, c.Zdroje(), TestDomenyPortalu());
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->FZpracovaniPovoleno);
    EXPECT_EQ(r->FURL, p.Adresa);
    EXPECT_EQ(r->FKodovani, p.Kodovani);
    EXPECT_EQ(r->FDOM, p.DOM);
    EXPECT_EQ(c.Server.Cesty, QStringList{U("/valmira/portaly/") + U(p.Soubor)});
    EXPECT_EQ(c.Stranky, QStringList{p.Adresa});
    EXPECT_EQ(c.Kodovani, QList<TKodovani>{p.Kodovani});
    EXPECT_EQ(c.DOM, QList<bool>{p.DOM});
  }
}

TEST(NactiNabidkuPortalu, ARefusedPermissionReadsNoPage) {
  TCteni c;
  c.Server.Odpoved = [] { return QByteArray("STATUS=NO"); };
  try {
    // STATUS=NO refuses without a question, so no interface is scripted here. The refusal reaches
    // the caller as an exception, not as a null result.
    NactiNabidkuPortalu(AdresaPortaluB(), dnByt, true, c.Zdroje(), TestDomenyPortalu());
    ADD_FAILURE() << "read";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), U("Data nebyla přenesena\u00A0!"));
  }
  // This proves the order: had the page been loaded before the permission was judged, its address
  // would be recorded here.
  EXPECT_TRUE(c.Stranky.isEmpty());
}

TEST(NactiNabidkuPortalu, WithoutTheWarningNoPermissionIsAskedAndNoneRecorded) {
  TCteni c;
  c.Server.Odpoved = [] { return QByteArray("STATUS=OK"); };
  // The third argument turns the permission step off. The server is ready to answer OK, so a
  // request made by mistake would show both in the recorded paths and in the flag.
  const auto r = NactiNabidkuPortalu(AdresaPortaluC(), dnByt, false, c.Zdroje(), TestDomenyPortalu());
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(r->FZpracovaniPovoleno);
  EXPECT_TRUE(c.Server.Cesty.isEmpty());
  EXPECT_EQ(r->FTypBytu, U("3+kk"));
}

TEST(NactiNabidkuPortalu, AUsersYesReadsTheOfferButRecordsNoPermission) {
  TScriptedUserInterface ui;
  ui.Answer({mrYes});
  TScriptedUserInterface::ExpectMessage(mtWarning);
  TCteni c;
  c.Server.Odpoved = [] { return QByteArray("STATUS=Podmínky užití"); };
  const auto r = NactiNabidkuPortalu(AdresaPortaluA(), dnDum, true, c.Zdroje(), TestDomenyPortalu());
  ASSERT_NE(r, nullptr);
  // The user's consent lets the reading go on, but it is not the portal's permission and must not
  // be stored as one.
  EXPECT_FALSE(r->FZpracovaniPovoleno);
  EXPECT_EQ(r->FNabidkovaCena, 3450000);
  // The wait cursor came back after the reading.
  ASSERT_FALSE(ui.Cursors().isEmpty());
  // Reading the last entry needs a list that is not empty, which the fatal check above ensures.
  EXPECT_EQ(ui.Cursors().back(), crDefault);
}

TEST(NactiNabidkuPortalu, ABlankAddressFailsBeforeThePermissionIsAsked) {
  TCteni c;
  c.Server.Odpoved = [] { return QByteArray("STATUS=OK"); };
  // The address is two spaces, and the exception has to come before any request, even though the
  // server would have answered OK.
  EXPECT_THROW(NactiNabidkuPortalu(U("  "), dnDum, true, c.Zdroje(), TestDomenyPortalu()), ENeplatnaAdresa);
  EXPECT_TRUE(c.Server.Cesty.isEmpty());
  EXPECT_TRUE(c.Stranky.isEmpty());
  // An address of no reader asks nothing and reads nothing.
  EXPECT_EQ(NactiNabidkuPortalu(U("https://www.dnabidky-c.cz/1"), dnDum, true, c.Zdroje(), TestDomenyPortalu()),
            nullptr);
  // The same TCteni served both calls, so the empty lists hold for the blank address and for the
  // one without a reader together.
  EXPECT_TRUE(c.Server.Cesty.isEmpty());
  EXPECT_TRUE(c.Stranky.isEmpty());
}

} // namespace
