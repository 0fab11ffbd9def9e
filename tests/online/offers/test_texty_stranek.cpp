#include "online/offers/unTextyStranek.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

const QString kNbsp(QChar(0x00A0));

QString U(const char *s) { return QString::fromUtf8(s); }

TEST(OdstranTagy, CutsTagsAndResolvesTheFourEntities) {
  const struct {
    const char *Vstup;
    QString Vystup;
  } pripady[] = {
      {"a<b>c</b>d", U("acd")},
      // The first ">" stands before the first "<": nothing is cut.
      {"x > y <i>z", U("x > y <i>z")},
      {"a<b", U("a")},
      {"<<b>>c", U(">c")},
      {"10&nbsp;m&sup2;", U("10") + kNbsp + U("m2")},
      {"a&nbspb&sup3;&supX", U("a") + kNbsp + U("b3X")},
      // Entities respect case.
      {"&NBSP;&Sup2;", U("&NBSP;&Sup2;")},
      {"", QString()},
      {"<p>Dům &amp; zahrada</p>", U("Dům &amp; zahrada")},
  };
  for (const auto &p : pripady)
    EXPECT_EQ(OdstranTagy(U(p.Vstup)), p.Vystup) << p.Vstup;
}

TEST(OdstranTagy, EndsInLinearTimeOnHostileText) {
  // Thousands of tags: cutting them one by one from the whole text took
  // time of the square of the length.
  QString s;
  for (int i = 0; i < 50000; ++i)
    s += QStringLiteral("x<a>");
  QString nezavrene = QString(200000, u'<');
  QElapsedTimer t;
  t.start();
  EXPECT_EQ(OdstranTagy(s), QString(50000, u'x'));
  EXPECT_EQ(OdstranTagy(nezavrene), QString());
  EXPECT_EQ(OdstranTagy(QString(100000, u'>') + QString(100000, u'<')).size(), 200000);
  EXPECT_LT(t.elapsed(), 2000);
}

TEST(NajdiText, CutsBetweenMarkersWithoutRegardToCase) {
  const struct {
    const char *Data, *Prefix, *Postfix, *Vypustit;
    bool Cistit;
    const char *Vysledek;
  } pripady[] = {
      {"Cena: 100 Kč<br>", "cena:", "<br>", "", false, " 100 Kč"},
      {"Cena: 100 Kč<br>", "cena:", "<br>", "", true, "100 Kč"},
      {"Cena: 100 Kč<br>", "CENA:", "<BR>", "", true, "100 Kč"},
      // A postfix that does not follow the prefix gives nothing ...
      {"Cena: 100 Kč", "cena:", "<br>", "", true, ""},
      {"<br>Cena: 100", "cena:", "<br>", "", true, ""},
      // ... but an empty or a line-break postfix runs to the end.
      {"Cena: 100 Kč", "cena:", "", "", false, " 100 Kč"},
      {"Cena: 100 Kč", "cena:", "\r\n", "", false, " 100 Kč"},
      {"bez znacky", "cena:", "", "", false, ""},
      // The first occurrence of each marker counts.
      {"a:1;a:2;", "a:", ";", "", true, "1"},
      // What is dropped goes before the trim and the tags.
      {"Plocha: <b>:12 m2</b>|", "plocha", "|", ":", true, "12 m2"},
      {"Plocha: <b>:12 m2</b>|", "plocha", "|", ":", false, ": <b>:12 m2</b>"},
      // Trimmed before the tags go: a blank inside them stays.
      {"x[\t <i>a </i> \n]", "[", "]", "", true, "a "},
  };
  for (const auto &p : pripady)
    EXPECT_EQ(NajdiText(U(p.Data), U(p.Prefix), U(p.Postfix), U(p.Vypustit), p.Cistit), U(p.Vysledek)) << p.Data;
}

TEST(NajdiText, TheListDropsItsWordsAfterTheTagsWhateverTheCleaning) {
  const QString data = U("<b>2.950.000 Kč/měsíc</b>|");
  EXPECT_EQ(NajdiText(data, U("<b>"), U("|"), QStringList{U("kč"), U("."), U("/"), U("MĚSÍC")}), U("2950000 "));
  // A word that stands only in a tag was cut with it.
  EXPECT_EQ(NajdiText(U("[<b>x</b>]"), U("["), U("]"), QStringList{U("<b>")}), U("x"));
  EXPECT_EQ(NajdiText(U("[<b>x</b>]"), U("["), U("]"), QStringList{U("<b>")}, false), U("x</b>"));
}

TEST(NajdiText, CutsAtTheRightPlaceAfterLettersWhoseLowerCaseIsLonger) {
  // "İ" lower-cases to two characters; a lower-cased copy of the page
  // would have put every cut two places off.
  const QString data = U("İİ<td>Cena:</td>12345</td>");
  EXPECT_EQ(NajdiText(data, U("cena:</td>"), U("</td>")), U("12345"));
}

TEST(Neuvedeno, BlankTextIsNotStated) {
  EXPECT_EQ(Neuvedeno(U("   ")), U("neuvedeno"));
  EXPECT_EQ(Neuvedeno(QString()), U("neuvedeno"));
  EXPECT_EQ(Neuvedeno(U("\t\r\n")), U("neuvedeno"));
  EXPECT_EQ(Neuvedeno(U(" a ")), U(" a "));
  // A no-break space is no blank here.
  EXPECT_EQ(Neuvedeno(kNbsp), kNbsp);
}

TEST(ZjistiMiruShody, ScoresTheChunksTheLongerTextHolds) {
  const struct {
    const char *S1, *S2;
    double Mira;
  } pripady[] = {
      {"abc", "abd", 0},
      {"Rodinný dům", "rodinný dům", 1},
      {"rodinný dům", "rodinný dům 4+1", 1 / 1.1},
      {"rodinný dům 4+1", "rodinný dům", 1 / 1.1},
      {"panelová", "cihlová", 0.683013},
      {"", "", 1},
      {"", "abc", 0},
      {"abcdefghijklmnopqrstuvwxyz0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345-jinak", 1},
  };
  for (const auto &p : pripady)
    EXPECT_NEAR(ZjistiMiruShody(U(p.S1), U(p.S2)), p.Mira, 5e-7) << p.S1 << " / " << p.S2;
}

TEST(NajdiObrazky, TakesEveryTextBetweenAPrefixAndTheNextPostfix) {
  EXPECT_EQ(NajdiObrazky(U("<i>a/><i>b/>x<i>c"), U("<i>"), U("/>")), (QStringList{U("a"), U("b")}));
  // Compared exactly.
  EXPECT_EQ(NajdiObrazky(U("<I>a/><i>b/>"), U("<i>"), U("/>")), QStringList{U("b")});
  EXPECT_EQ(NajdiObrazky(U("<i>a<i>b/>"), U("<i>"), U("/>")), QStringList{U("a<i>b")});
  EXPECT_TRUE(NajdiObrazky(U("abc"), U("<i>"), U("/>")).isEmpty());
}

TEST(NajdiObrazky, EmptyMarkersFindNothingInsteadOfLoopingForever) {
  EXPECT_TRUE(NajdiObrazky(U("abc"), QString(), U("x")).isEmpty());
  EXPECT_TRUE(NajdiObrazky(U("abc"), U("a"), QString()).isEmpty());
}

TEST(VyberZeSeznamu, ChoosesTheEntryAValueOfAPortalMeans) {
  const QStringList druhy{U("RD samostatný"), U("Vila"), U("Chata")};
  const QStringList stavy{U("Dobře udržovaný"), U("Neudržovaný"), U("Zdevastovaný"), U("neuvedeno")};
  const struct {
    const QStringList &Seznam;
    const char *Hodnota;
    bool BezKonverze;
    int Index;
    bool Text;
  } pripady[] = {
      {druhy, "vila", false, 1, false},
      {druhy, "vila", true, 1, false},
      // The synonym makes "RD samostatný" read as "rodinný dům".
      {druhy, "Rodinný dům", false, 0, false},
      {druhy, "dvougeneracni dvougen", false, 0, false},
      {druhy, "Rodinný dům", true, -1, true},
      {stavy, "bezvadný stav", false, 0, false},
      {stavy, "před rekonstrukcí", false, 1, false},
      {stavy, "větší opravy", false, 2, false},
      // Nothing alike: the list's "neuvedeno".
      {stavy, "xyz", false, 3, false},
      {druhy, "xyz", false, -1, false},
      {druhy, "", true, -1, false},
  };
  for (const auto &p : pripady) {
    const TVolbaZeSeznamu v = VyberZeSeznamu(p.Seznam, U(p.Hodnota), p.BezKonverze);
    EXPECT_EQ(v.Index, p.Index) << p.Hodnota;
    EXPECT_EQ(v.Text, p.Text) << p.Hodnota;
  }
}

} // namespace

namespace {

TEST(PriradHodnotu, ANumericBoxKeepsTheValueAndShowsItsNearestWholeNumber) {
  const struct {
    const char *Hodnota;
    double Cislo;
    const char *Text;
  } pripady[] = {
      {"1250000", 1250000, "1 250 000"}, {"2,5", 2.5, "3"},     {"-2,5", -2.5, "-3"}, {"12 * 10", 120, "120"},
      {"1\u00A0250", 1250, "1 250"},     {"neuvedeno", 0, "0"}, {"", 0, "0"},
  };
  for (const auto &p : pripady) {
    const TCisloHodnoty c = CisloHodnoty(U(p.Hodnota));
    EXPECT_DOUBLE_EQ(c.Hodnota, p.Cislo) << p.Hodnota;
    EXPECT_EQ(c.Text, U(p.Text).replace(u' ', QChar(0x00A0))) << p.Hodnota;
    EXPECT_DOUBLE_EQ(CisloZTextu(U(p.Hodnota)), p.Cislo) << p.Hodnota;
  }
}

TEST(PriradHodnotu, ACheckBoxIsTickedByAnyTextButEmptyAndZero) {
  for (const char *ano : {"1", "ano", " ", "00"})
    EXPECT_TRUE(ZaskrtnoutHodnotou(U(ano))) << ano;
  for (const char *ne : {"0", ""})
    EXPECT_FALSE(ZaskrtnoutHodnotou(U(ne))) << ne;
}

TEST(PriradHodnotu, AMemoBreaksItsLinesAtEveryBr) {
  EXPECT_EQ(TextMemoHodnoty(U("a<br>b<BR>c<br/>")), U("a\r\nb\r\nc<br/>"));
}

} // namespace
