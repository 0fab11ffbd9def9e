/*
 * Decodes the binary location data (territories, municipality lexicons, land prices, named
 * territories, map outlines) and answers dated lookups over it. The Nacti functions choose a file
 * by edition or by the current section and hand the opened device to a Cti reader. A reader that
 * fills a caller's object builds its result in locals and moves it over after the last check, so a
 * damaged file leaves no half-read data there. The start-up load has a fixed order: the lexicon
 * comes first because the territories take their amenity flags from it.
 */
#include "decree/uKatastry.h"

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uNazvyObci.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"

#include <QDate>
#include <QIODevice>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>

namespace {

[[noreturn]] void Poskozeny() { throw EInOutError(QStringLiteral("Poškozený soubor !")); }

// A Word count of Word positions that must fit in the rest of the file.
QVector<int> CtiPozice(TDataFileBytes &F) {
  const int pocet = F.Word();
  if (qint64(pocet) * 2 > F.Left())
    Poskozeny();
  QVector<int> pozice;
  pozice.reserve(pocet);
  // Only the values are read here. Their upper bound is the number of territories, so CtiKatastry
  // checks them once its whole list is read.
  for (int i = 0; i < pocet; ++i)
    pozice.append(F.Word());
  return pozice;
}

QStringList CtiTabulkuTextu(TDataFileBytes &F) {
  // One byte is the least an entry can take: the length byte of an empty text.
  const qint32 pocet = F.Count(1);
  QStringList texty;
  texty.reserve(pocet);
  QString text;
  for (qint32 i = 0; i < pocet; ++i) {
    F.String(text);
    texty.append(text);
  }
  return texty;
}

// The result refers into Tabulka and lives only as long as the table does; the callers copy it or
// drop it.
template <class T> const T &Prvek(const QList<T> &Tabulka, int Index) {
  if (Index < 0 || Index >= Tabulka.size())
    Poskozeny();
  return Tabulka[Index];
}

int Den(int Rok, int Mesic, int Den) { return DateToDayNumber(QDate(Rok, Mesic, Den)); }

struct TZmenaObce {
  int KodKU, Stara, Nova, Rok, Mesic, Den;
};
constexpr TZmenaObce kZmenyObci[] = {
    {632783, 589250, 558419, 2007, 1, 1}, {645991, 575020, 555134, 2007, 1, 1}, {678872, 584291, 558443, 2006, 7, 1},
    {682683, 599191, 500046, 2011, 1, 1}, {697494, 554111, 566292, 2007, 1, 1}, {719790, 540986, 500020, 2010, 1, 1},
    {725455, 545058, 500071, 2013, 1, 1}, {744956, 538710, 530841, 2006, 7, 1}, {756474, 596825, 596159, 2007, 1, 1},
    {776505, 545058, 500062, 2013, 1, 1}, {795909, 585068, 500011, 2009, 1, 1},
};

// Each date here equals the one the same code has as Nova in kZmenyObci, so the two tables have to
// change together.
struct TNovaObec {
  int ZUJ, Rok, Mesic, Den;
};
constexpr TNovaObec kNoveObce[] = {
    {500011, 2009, 1, 1}, {500020, 2010, 1, 1}, {500046, 2011, 1, 1}, {500062, 2013, 1, 1}, {500071, 2013, 1, 1},
};

// SouborEdice takes the first row with an equal Id, so an Id may occur only once. Text is compared
// with the date in a lexicon's title, so it keeps the same unpadded form, "1.1.2016".
constexpr TEdiceDat kEdiceLexikonu[] = {
    {"1.1.2016", 20151215, "data.0GL"}, {"1.2.2015", 20141216, "data.0FL"}, {"1.2.2014", 20131216, "data.0EL"},
    {"1.2.2013", 20121214, "data.0DL"}, {"1.2.2012", 20111215, "data.0CL"}, {"1.2.2011", 20101215, "data.0BL"},
    {"1.2.2010", 20091215, "data.0AL"}, {"1.2.2009", 20081215, "data.08L"}, {"1.2.2008", 20071215, "data.07L"},
    {"1.2.2007", 20061215, "data.06L"}, {"1.1.2006", 20051130, "data.05L"}, {"1.1.2005", 20041131, "data.04L"},
    {"1.2.2004", 20031201, "data.03L"}, {"1.4.2003", 20030228, "data.02L"}, {"1.1.2002", 20011130, "data.01L"},
    {"1.1.2001", 20001120, "data.00L"}, {"1.1.2000", 19991105, "data.09L"},
};

constexpr TEdiceDat kEdiceZemedelskych[] = {
    {"344/2015 Sb.", 20151210, "data.0LB"}, {"298/2014 Sb.", 20140298, "data.0KB"},
    {"356/2013 Sb.", 20130356, "data.0JB"}, {"412/2012 Sb.", 20120412, "data.0IB"},
    {"358/2011 Sb.", 20110358, "data.0HB"}, {"340/2010 Sb.", 20100340, "data.0GB"},
    {"427/2009 Sb.", 20090427, "data.0FB"}, {"412/2008 Sb.", 20080412, "data.0EB"},
    {"287/2007 Sb.", 20070287, "data.0DB"}, {"468/2006 Sb.", 20060468, "data.0CB"},
    {"456/2005 Sb.", 20050456, "data.0BB"}, {"570/2004 Sb.", 20040570, "data.04B"},
    {"387/2003 Sb.", 20030387, "data.03B"}, {"463/2002 Sb.", 20020463, "data.02B"},
    {"380/2001 Sb.", 20010380, "data.01B"}, {"387/2000 Sb.", 20000387, "data.0AB"},
    {"298/1999 Sb.", 19990298, "data.09B"}, {"262/1998 Sb.", 19980262, "data.08B"},
    {"285/1997 Sb.", 19970285, "data.07B"}, {"282/1996 Sb.", 19960282, "data.06B"},
    {"215/1995 Sb.", 19950215, "data.05B"},
};

// An unknown Id gives an empty string, which NactiLexikon and NactiZemedelskeCeny turn into their
// exceptions.
template <size_t N> QString SouborEdice(const TEdiceDat (&Tabulka)[N], int Id) {
  for (const TEdiceDat &edice : Tabulka)
    if (edice.Id == Id)
      return QString::fromLatin1(edice.Soubor);
  return {};
}

// The smallest territory record: code, name length, entry count, five
// position counts and the building-land count.
constexpr int kMinKatastr = 4 + 1 + 1 + 5 * 2 + 1;
// Name index, code, district, region, parts, territories, three numbers,
// amenity, town.
constexpr int kMinObec = 2 + 4 + 1 + 1 + 1 + 1 + 3 * 4 + 1 + 1;
// 43 bytes: two single bytes, five doubles and the flag byte, as CtiKatastry reads them. A field
// added to that loop must be added here too, or the length check asks for too little.
constexpr int kZaznamSZ = 2 + 5 * 8 + 1;
constexpr int kMaxZaznamuSZ = 2;

// The codes of the cadastral territories are six digits from 600016 to
// 992399 in the state's list.
constexpr int kMinKodKU = 600'000;
constexpr int kMaxKodKU = 999'999;
// The average prices of agricultural land by territory, in Kč/m2, reach
// some 77 Kč (298/2014); none comes near 1 000.
constexpr double kMaxPrumernaCena = 1'000.0;

} // namespace

// The four text tables precede the municipalities because a record holds only indexes into them,
// each resolved through Prvek. The read order is the file layout: a field moved or left out shifts
// everything after it.
void CtiLexikon(QIODevice &Soubor, TLexikon &Lexikon) {
  TDataFileBytes F(Soubor);
  QString titulek;
  F.String(titulek);
  const QStringList nazvy = CtiTabulkuTextu(F);
  const QStringList okresy = CtiTabulkuTextu(F);
  const QStringList regiony = CtiTabulkuTextu(F);
  const QStringList vybaveni = CtiTabulkuTextu(F);
  const qint32 pocet = F.Count(kMinObec);
  QVector<TPolozkaLexikon> polozky;
  polozky.reserve(pocet);
  QHash<int, int> index;
  index.reserve(pocet);
  for (qint32 i = 0; i < pocet; ++i) {
    TPolozkaLexikon &p = polozky.emplace_back();
    p.NazevObce = Prvek(nazvy, F.Word());
    p.NormalizovanyNazevObce = NormalizeNameForCompare(p.NazevObce);
    p.ZUJ = F.Int32();
    p.NazevOkresu = Prvek(okresy, F.Byte());
    p.NormalizovanyNazevOkresu = NormalizeNameForCompare(p.NazevOkresu);
    p.CZNUTS = Prvek(regiony, F.Byte());
    p.Casti = F.Byte();
    p.Katastru = F.Byte();
    p.Vymera = F.Int32();
    p.ObyvatelCelkem = F.Int32();
    p.Obyvatel15_59 = F.Int32();
    p.Vybaveni = F.Byte();
    // Called for its check alone: NactiKatastryCR later indexes the amenity table by this value
    // without testing it again.
    Prvek(vybaveni, p.Vybaveni);
    p.Mesto = F.Byte();
    p.Platnost = PlatnostNoveObce(p.ZUJ);
    if (index.contains(p.ZUJ))
      Poskozeny();
    // The hash stores the position in polozky, so the list must not be sorted or thinned out
    // afterwards without rebuilding it.
    index.insert(p.ZUJ, i);
  }
  // Every lexicon of the country has its towns: one without a single town
  // does not say which municipality is one.
  const bool znameMesta =
      std::any_of(polozky.cbegin(), polozky.cend(), [](const TPolozkaLexikon &p) { return p.Mesto != 0; });
  if (!znameMesta)
    for (TPolozkaLexikon &p : polozky)
      p.ZnamyStatutMesta = false;
  static const QRegularExpression datumObyvatel(QStringLiteral("počet obyvatel k (\\d{1,2}\\.\\d{1,2}\\.\\d{4})"));
  // A title containing "počet obyvatel k 1.1.2020" gives "1.1.2020"; without a match captured(1)
  // is empty, which stands for the edition's own date.
  Lexikon.DatumObyvatel = datumObyvatel.match(titulek).captured(1);
  Lexikon.Okresy = okresy;
  Lexikon.Polozky = std::move(polozky);
  Lexikon.IndexZUJ = std::move(index);
  Lexikon.Vybaveni = vybaveni;
}

void CtiKatastry(QIODevice &Soubor, const QHash<int, QString> &Vybaveni, TKatastryCR &Katastry) {
  static const int kPlatnostPrvni = Den(2006, 1, 1);
  TDataFileBytes F(Soubor);
  QString titulek;
  F.String(titulek);
  const qint32 pocet = F.Count(kMinKatastr);
  QVector<TKatastrCR> katastry;
  katastry.reserve(pocet);
  QHash<int, int> index;
  index.reserve(pocet);
  for (qint32 i = 0; i < pocet; ++i) {
    TKatastrCR &k = katastry.emplace_back();
    k.KodKU = F.Int32();
    F.String(k.NazevKatastru);
    const int obci = F.Byte();
    for (int j = 0; j < obci; ++j) {
      TZUJ z;
      // The first entry carries no date in the file and gets 1 January 2006. Reading one for it
      // would shift all later fields by four bytes.
      z.Platnost = j == 0 ? kPlatnostPrvni : F.Int32();
      z.ZUJ = F.Int32();
      z.ZUJ2 = F.Int32();
      k.ZUJPole.append(z);
    }
    // Must run before the amenity lookup below, which uses the last entry: the flags of a
    // corrected territory then come from its new municipality.
    OpravZmenyObci(k);
    k.Sousede = CtiPozice(F);
    k.Do3Km = CtiPozice(F);
    k.Do4Km = CtiPozice(F);
    k.Do5Km = CtiPozice(F);
    k.Do7Km = CtiPozice(F);
    const int zaznamu = F.Byte();
    if (zaznamu > kMaxZaznamuSZ || qint64(zaznamu) * kZaznamSZ > F.Left())
      Poskozeny();
    for (int j = 0; j < zaznamu; ++j) {
      TPolozkaSZ sz;
      // The byte is signed: 255 becomes -1, where a plain conversion to int would keep 255.
      sz.Splneno = static_cast<qint8>(F.Byte());
      sz.Jistota = F.Byte();
      sz.SilnicniVzdalenost = F.Double();
      sz.Lang1 = F.Double();
      sz.Long1 = F.Double();
      sz.Lang2 = F.Double();
      sz.Long2 = F.Double();
      const int priznaky = F.Byte();
      // Bit 0 is the first sign and bit 1 the second, so 3 sets both.
      sz.Cedule1 = priznaky & 1;
      sz.Cedule2 = priznaky & 2;
      k.PoleSZ.append(sz);
    }
    // The field defaults to true, so it is cleared here for a territory that lists no municipality
    // and skips the lookup.
    k.ZnameVybaveni = false;
    if (!k.ZUJPole.isEmpty()) {
      const auto vybaveni = Vybaveni.constFind(k.ZUJPole.last().ZUJ);
      if (vybaveni == Vybaveni.constEnd())
        Poskozeny();
      const QString &v = *vybaveni;
      // The flags are the fifth to seventh characters, so all three are known only from seven
      // characters up. "0000101" gives sewerage and gas but no water; "00001" sets sewerage yet
      // leaves ZnameVybaveni false.
      k.ZnameVybaveni = v.size() > 6;
      k.Kanalizace = v.size() > 4 && v[4] == QLatin1Char('1');
      k.Vodovod = v.size() > 5 && v[5] == QLatin1Char('1');
      k.Plyn = v.size() > 6 && v[6] == QLatin1Char('1');
    }
    if (index.contains(k.KodKU))
      Poskozeny();
    index.insert(k.KodKU, i);
  }
  // Checked only after the loop, since a territory may name neighbours that come later in the
  // file. Positions are read as unsigned words, so the upper bound is enough.
  for (const TKatastrCR &k : katastry)
    for (const QVector<int> *pozice : {&k.Sousede, &k.Do3Km, &k.Do4Km, &k.Do5Km, &k.Do7Km})
      for (int p : *pozice)
        if (p >= pocet)
          Poskozeny();
  Katastry.ZnameSousedy =
      std::any_of(katastry.cbegin(), katastry.cend(), [](const TKatastrCR &k) { return !k.Sousede.isEmpty(); });
  Katastry.Katastry = std::move(katastry);
  Katastry.IndexKodKU = std::move(index);
}

void CtiIndexMapy(QIODevice &Soubor, QVector<TIndexMapy> &Index) {
  // Outline positions count from the start of the file, so they are held against the size of the
  // whole device. A sequential device has no such size; -1 then switches the upper bound off.
  const qint64 velikost = Soubor.isSequential() ? -1 : Soubor.size();
  TDataFileBytes F(Soubor);
  QString titulek;
  F.String(titulek);
  // This byte is the scale, which CtiMeritkoMapy reads from the same place when an outline is
  // needed.
  F.Byte();
  const qint32 pocet = F.Count(8);
  QVector<TIndexMapy> index;
  index.reserve(pocet);
  for (qint32 i = 0; i < pocet; ++i) {
    TIndexMapy polozka;
    polozka.KodKU = F.Int32();
    polozka.Pozice = F.Int32();
    if (polozka.Pozice < 0 || (velikost >= 0 && polozka.Pozice >= velikost))
      Poskozeny();
    index.append(polozka);
  }
  Index = std::move(index);
}

void CtiZemedelskeCeny(QIODevice &Soubor, QHash<int, double> &Ceny) {
  TDataFileBytes F(Soubor);
  QString titulek;
  F.String(titulek);
  // The three text tables are not used, but their entries vary in length, so they have to be read
  // through to reach the prices.
  for (int i = 0; i < 3; ++i)
    CtiTabulkuTextu(F);
  const qint32 pocet = F.Count(2 + 4 + 2 + 8);
  QHash<int, double> ceny;
  ceny.reserve(pocet);
  for (qint32 i = 0; i < pocet; ++i) {
    F.Word();
    const int kod = F.Int32();
    F.Byte();
    F.Byte();
    const double cena = F.Double();
    // Written as a negated range so that a NaN is refused too: both comparisons are false for it,
    // while "cena < 0 || cena > max" would let it pass.
    if (!(cena >= 0 && cena <= kMaxPrumernaCena) || ceny.contains(kod))
      Poskozeny();
    ceny.insert(kod, cena);
  }
  Ceny = std::move(ceny);
}

void CtiVyjmenovanaKU(QIODevice &Soubor, QHash<int, QString> &Skupiny) {
  TDataFileBytes F(Soubor);
  QString titulek;
  F.String(titulek);
  const qint32 skupin = F.Count(1 + 4);
  QHash<int, QString> vysledek;
  QString nazev;
  for (qint32 i = 0; i < skupin; ++i) {
    F.String(nazev);
    const qint32 pocet = F.Count(4);
    for (qint32 j = 0; j < pocet; ++j) {
      const int kod = F.Int32();
      // vysledek spans all groups, so a territory listed in two different groups is refused just
      // like one repeated within a group.
      if (kod < kMinKodKU || kod > kMaxKodKU || vysledek.contains(kod))
        Poskozeny();
      vysledek.insert(kod, nazev);
    }
  }
  F.End();
  Skupiny = std::move(vysledek);
}

void OpravZmenyObci(TKatastrCR &Katastr) {
  for (const TZmenaObce &z : kZmenyObci)
    if (z.KodKU == Katastr.KodKU) {
      // Replaces whatever the file gave. Territory 632783 gets 589250 from day 0 and 558419 from 1
      // January 2007, in the ascending order ZUJVPlatnosti relies on.
      Katastr.ZUJPole = {TZUJ{0, z.Stara, 0}, TZUJ{Den(z.Rok, z.Mesic, z.Den), z.Nova, 0}};
      return;
    }
}

int PlatnostNoveObce(int ZUJ) {
  for (const TNovaObec &o : kNoveObce)
    if (o.ZUJ == ZUJ)
      return Den(o.Rok, o.Mesic, o.Den);
  return 0;
}

void NactiKatastryCR(TKatastryCR &Katastry) {
  Katastry = {};
  TLexikon lexikon;
  ReadDecreeDataFile(kSouborVybaveni, [&](QIODevice &F) { CtiLexikon(F, lexikon); });
  QHash<int, QString> vybaveni;
  vybaveni.reserve(lexikon.Polozky.size());
  for (const TPolozkaLexikon &p : std::as_const(lexikon.Polozky))
    vybaveni.insert(p.ZUJ, lexikon.Vybaveni[p.Vybaveni]);
  // Filled locally so that a failure in the outline index does not leave the caller with
  // territories but no outlines.
  TKatastryCR katastry;
  ReadDecreeDataFile(kSouborKatastru, [&](QIODevice &F) { CtiKatastry(F, vybaveni, katastry); });
  ReadDecreeDataFile(kSouborMapy, [&](QIODevice &F) { CtiIndexMapy(F, katastry.IndexMapy); });
  Katastry = std::move(katastry);
}

// Unlike NactiKatastryCR, a failure here leaves the caller's former contents in place, because
// Lexikon is touched only by the final move.
void NactiLexikon(int Edice, TLexikon &Lexikon) {
  const QString soubor = SouborLexikonu(Edice);
  if (soubor.isEmpty())
    throw Exception(QStringLiteral("Nepodporovaná verze lexikonu !"));
  TLexikon lexikon;
  ReadDecreeDataFile(soubor, [&](QIODevice &F) { CtiLexikon(F, lexikon); });
  // From here on the Vybaveni index kept in each entry has no table behind it and must not be used
  // for a lookup.
  lexikon.Vybaveni.clear();
  Lexikon = std::move(lexikon);
}

void NactiZemedelskeCeny(int Predpis, QHash<int, double> &Ceny) {
  const QString soubor = SouborZemedelskychCen(Predpis);
  if (soubor.isEmpty())
    throw Exception(QStringLiteral("Nepodporovaná verze předpisu !"));
  QHash<int, double> ceny;
  ReadDecreeDataFile(soubor, [&](QIODevice &F) { CtiZemedelskeCeny(F, ceny); });
  Ceny = std::move(ceny);
}

void NactiVyjmenovanaKU(QHash<int, QString> &Skupiny) {
  // Cleared before the file is chosen, so neither a section without a file nor a failed read
  // leaves the groups of an earlier decree behind.
  Skupiny.clear();
  const QString soubor = SouborVyjmenovanychKU();
  if (soubor.isEmpty())
    return;
  QHash<int, QString> skupiny;
  ReadDecreeDataFile(soubor, [&](QIODevice &F) { CtiVyjmenovanaKU(F, skupiny); });
  Skupiny = std::move(skupiny);
}

const TEdiceDat *EdiceLexikonu(int &Pocet) {
  Pocet = int(std::size(kEdiceLexikonu));
  return kEdiceLexikonu;
}

const TEdiceDat *EdiceZemedelskychCen(int &Pocet) {
  Pocet = int(std::size(kEdiceZemedelskych));
  return kEdiceZemedelskych;
}

QString SouborLexikonu(int Edice) { return SouborEdice(kEdiceLexikonu, Edice); }

// For edition 20151215, whose text is "1.1.2016", a title date of "1.1.2016" gives an empty result
// and "1.1.2020" is returned as it stands.
QString DatumObyvatelMimoEdici(const TLexikon &Lexikon, int Edice) {
  for (const TEdiceDat &edice : kEdiceLexikonu)
    if (edice.Id == Edice && QLatin1String(edice.Text) == Lexikon.DatumObyvatel)
      return {};
  return Lexikon.DatumObyvatel;
}
QString SouborZemedelskychCen(int Predpis) { return SouborEdice(kEdiceZemedelskych, Predpis); }

QString SouborVyjmenovanychKU() {
  if (CurrentSection().Metodika == dpSmernaHodnota)
    return QStringLiteral("data.209");
  if (CurrentSection().Metodika != dpUredni && CurrentSection().Metodika != dpMajetekStatu)
    return {};
  // Tested before the decree table, because under a regime Vyhlaska is compared with the
  // principles and the rows below must not decide.
  if (IsPrinciplesRegimeInForce(CurrentSection()))
    return CurrentSection().Vyhlaska >= kPrinciples30Jan2009 ? QStringLiteral("data.206") : QStringLiteral("data.205");
  struct TRadek {
    int Predpis;
    const char *Soubor;
  };
  static constexpr TRadek kRadky[] = {
      {kDecree199of2014, "data.20A"}, {kDecree441of2013, "data.209"}, {kDecree364of2010, "data.208"},
      {kDecree460of2009, "data.207"}, {kDecree456of2008, "data.206"}, {kDecree3of2008, "data.205"},
      {kDecree452of2003, "data.204"}, {kDecree540of2002, "data.203"}, {kDecree338of2001, "data.202"},
      {kDecree173of2000, "data.201"}, {kDecree127of1999, "data.200"},
  };
  // The rows run from newest to oldest and the first one reached wins, so a new decree belongs at
  // its place in that order. A section under 364/2010 passes over two rows and gets "data.208";
  // one older than 127/1999 gets none.
  for (const TRadek &r : kRadky)
    if (IsDecreeAtLeast(CurrentSection(), r.Predpis))
      return QString::fromLatin1(r.Soubor);
  return {};
}

namespace {
const TZUJ *ZUJVPlatnosti(int Datum, const QVector<TZUJ> &ZUJPole) {
  if (ZUJPole.isEmpty())
    return nullptr;
  // Searching from the end finds the latest entry already in force, which requires ascending
  // Platnost. With entries from day 0 and 1 January 2007, 31 December 2006 gives the first and the
  // next day the second.
  for (auto it = ZUJPole.crbegin(); it != ZUJPole.crend(); ++it)
    if (it->Platnost <= Datum)
      return &*it;
  return &ZUJPole.first();
}
} // namespace

int AktualniZUJ(int Datum, const QVector<TZUJ> &ZUJPole) {
  const TZUJ *z = ZUJVPlatnosti(Datum, ZUJPole);
  return z ? z->ZUJ : 0;
}

bool AktualniZUJ2(int Datum, const QVector<TZUJ> &ZUJPole, int ZUJ) {
  const TZUJ *z = ZUJVPlatnosti(Datum, ZUJPole);
  return z && (z->ZUJ == ZUJ || z->ZUJ2 == ZUJ);
}

bool NazevVyjmenovanehoKU(int KodKU, const QHash<int, QString> &Skupiny, QString &Nazev) {
  Nazev.clear();
  // From 617/2006 until 441/2013 takes over, these two territories are named here and the name in
  // Skupiny, if there is one, is not consulted.
  if (IsDecreeAtLeast(CurrentSection(), kDecree617of2006) && IsDecreeEarlierThan(CurrentSection(), kDecree441of2013)) {
    if (KodKU == 645991)
      Nazev = QStringLiteral("Pardubice 6");
    else if (KodKU == 721018)
      Nazev = QStringLiteral("Jihlava 3");
    if (!Nazev.isEmpty())
      return true;
  }
  Nazev = Skupiny.value(KodKU);
  return !Nazev.isEmpty();
}

int NajdiVTextech(const QStringList &Texty, const QString &Hledany, int Za) {
  const QString hledany = Hledany.toUpper();
  const int n = int(Texty.size());
  if (n == 0)
    return -1;
  // With four texts and Za 1 the order is 2, 3, 0, 1. Za -1 starts at 0, and Za 3 gives 4, which
  // the remainder wraps to 0. An empty Hledany matches the first text tried.
  const int start = std::clamp(Za + 1, 0, n);
  for (int k = 0; k < n; ++k) {
    const int i = (start + k) % n;
    if (Texty[i].contains(hledany))
      return i;
  }
  return -1;
}

// The device must stand at the start of the file; the title is read only to get past it.
int CtiMeritkoMapy(QIODevice &F) {
  QString titulek;
  ReadDataFileString(F, titulek);
  return ReadDataFileByte(F);
}

namespace {
float CtiSingle(QIODevice &F) { return std::bit_cast<float>(quint32(ReadDataFileInt32(F))); }

// A four-bit two's complement number: 0 to 7 stay as they are, 8 to 15 become -8 to -1.
int Pulka(int Nibble) { return Nibble >= 8 ? Nibble - 16 : Nibble; }

// Far beyond any place of the country's grid: a coordinate of a damaged file.
constexpr double kMezSouradnice = 1e9;

bool PlatnaSouradnice(double Hodnota) { return std::isfinite(Hodnota) && std::abs(Hodnota) <= kMezSouradnice; }
} // namespace

// The first point is absolute and the rest are small steps from the point before, two steps packed
// in two bytes. pocet counts every stored point, including the repeated ones that end a ring.
// Obrys.KodKU is not set here and keeps the caller's value.
void CtiObrys(QIODevice &F, qint64 Pozice, int Meritko, TObrysKU &Obrys) {
  if (Pozice < 0 || Pozice > F.size() || !F.seek(Pozice))
    Poskozeny();
  const int pocet = ReadDataFileWord(F);
  QVector<QPointF> body;
  body.reserve(pocet);
  const auto absolutni = [&] {
    const double x = CtiSingle(F);
    const double y = CtiSingle(F);
    if (!PlatnaSouradnice(x * Meritko) || !PlatnaSouradnice(y * Meritko))
      Poskozeny();
    body.append(QPointF(x * Meritko, y * Meritko));
  };
  // The steps below build on body.last(), so an absolute point must be there first; with a count
  // of 0 the loop does not run at all.
  if (pocet > 0)
    absolutni();
  bool cekaHorni = false;
  int bx = 0, by = 0;
  while (body.size() < pocet) {
    int dx, dy;
    // The low halves of both bytes make the first step, the high halves the next. With bx 0x2F, by
    // 0x10 and Meritko 5 the steps are (-5, 0) and then (10, 5).
    if (!cekaHorni) {
      bx = ReadDataFileByte(F);
      by = ReadDataFileByte(F);
      dx = Pulka(bx & 15);
      dy = Pulka(by & 15);
      cekaHorni = true;
    } else {
      dx = Pulka(bx >> 4);
      dy = Pulka(by >> 4);
      cekaHorni = false;
    }
    body.append(body.last() + QPointF(dx * Meritko, dy * Meritko));
    if (!PlatnaSouradnice(body.last().x()) || !PlatnaSouradnice(body.last().y()))
      Poskozeny();
    // A zero step has just repeated the last point and so closed the ring; an absolute point opens
    // the next. If the repeat was the final point, none follows, and reading one would swallow the
    // label position.
    if (dx == 0 && dy == 0 && body.size() < pocet) {
      absolutni();
      // High halves still pending from the pair that held the zero step are dropped; after an
      // absolute point the steps start with a fresh pair of bytes.
      cekaHorni = false;
    }
  }
  // The label position follows the last step directly, so it can be found only after decoding all
  // points. It is taken as stored, without the Meritko factor.
  const double refX = CtiSingle(F);
  const double refY = CtiSingle(F);
  if (!PlatnaSouradnice(refX) || !PlatnaSouradnice(refY))
    Poskozeny();
  Obrys.Body = std::move(body);
  Obrys.RefX = refX;
  Obrys.RefY = refY;
}
