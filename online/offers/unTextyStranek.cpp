/*
 * Cuts values out of a page's text and turns them into what a form control can take. NajdiText
 * finds the piece between two markers and cleans it with Vypust, Orizni and OdstranTagy, while
 * NajdiObrazky collects all such pieces raw. A value can then go to VyberZeSeznamu, which picks a
 * list entry by equality, synonyms and the score of ZjistiMiruShody, or to the number, check box
 * and memo functions. No state is kept between calls.
 */
#include "online/offers/unTextyStranek.h"

#include "storage/helpers/uMat.h"
#include "storage/helpers/unFormat.h"

#include <cmath>
#include <optional>

namespace {

// A no-break space (U+00A0) lies above the blank and counts as text, so Neuvedeno keeps a value
// made only of it.
bool Prazdny(QChar c) { return c.unicode() <= u' '; }

// Blanks and control characters off both ends.
QString Orizni(const QString &S) {
  qsizetype b = 0, e = S.size();
  while (b < e && Prazdny(S[b]))
    ++b;
  while (e > b && Prazdny(S[e - 1]))
    --e;
  return S.mid(b, e - b);
}

void Vypust(QString &S, const QString &Slovo) {
  if (!Slovo.isEmpty())
    S.remove(Slovo, Qt::CaseInsensitive);
}

// 1.1 to the power N, as the scores were always computed.
long double Mocnina(long double N) { return std::exp(std::log(1.1L) * N); }

// An entry that holds VPolozce is also scored with Misto in its place. One VPolozce may have
// several rows, each tried on its own.
struct TSynonymum {
  const char16_t *VPolozce;
  const char16_t *Misto;
};
constexpr TSynonymum kSynonyma[] = {
    {u"rd samostatný", u"rodinný dům"},      {u"rd samostatný", u"dvougen"},
    {u"právnická osoba", u"firemní"},        {u"neudržovaný", u"před rekonstrukcí"},
    {u"osobní", u"v soukromém vlastnictví"}, {u"zdevastovaný", u"zchátralý objekt"},
    {u"dobře udržovaný", u"bezvadný stav"},  {u"neudržovaný", u"menší opravy"},
    {u"zdevastovaný", u"větší opravy"},
};

} // namespace

QString OdstranTagy(const QString &S) {
  // One pass: what stands before the next "<" holds no ">" either, so the
  // first ">" of the rest is the first of the whole text.
  QString r;
  r.reserve(S.size());
  qsizetype i = 0;
  while (i < S.size()) {
    const qsizetype p = S.indexOf(u'<', i);
    if (p < 0)
      break;
    qsizetype q = S.indexOf(u'>', i);
    if (q < 0)
      q = S.size() - 1;
    if (p > q)
      break;
    r.append(QStringView(S).mid(i, p - i));
    i = q + 1;
  }
  r.append(QStringView(S).mid(i));
  // The form with the semicolon goes first, or its ";" would stay in the text. The digits are put
  // in before the bare "&sup" is removed; an unclosed "&sup2" still ends as "2".
  r.replace(QLatin1String("&nbsp;"), QString(QChar(0x00A0)));
  r.replace(QLatin1String("&nbsp"), QString(QChar(0x00A0)));
  r.replace(QLatin1String("&sup2;"), QLatin1String("2"));
  r.replace(QLatin1String("&sup3;"), QLatin1String("3"));
  r.remove(QLatin1String("&sup"));
  return r;
}

QString NajdiText(const QString &AData, const QString &APrefix, const QString &APostfix, const QString &AVypustit,
                  bool AOdstranitTagy) {
  // Found in place without regard to case: a lower-cased copy may differ in
  // length and would cut the page at the wrong places.
  QString r;
  const qsizetype p = AData.indexOf(APrefix, 0, Qt::CaseInsensitive);
  if (p >= 0) {
    const qsizetype zacatek = p + APrefix.size();
    const qsizetype q = AData.indexOf(APostfix, zacatek, Qt::CaseInsensitive);
    // An empty postfix is found at zacatek itself, so without the isEmpty test it would give an
    // empty text instead of the rest of the page.
    if (!APostfix.isEmpty() && q >= 0)
      r = AData.mid(zacatek, q - zacatek);
    else if (APostfix.isEmpty() || APostfix == QLatin1String("\r\n"))
      r = AData.mid(zacatek);
  }
  if (AOdstranitTagy) {
    // AVypustit goes before the tags, so it may hold markup itself. Trimming comes before the tags
    // go too, so blanks inside a tag pair stay: "<b> 5 </b>" gives " 5 ".
    Vypust(r, AVypustit);
    r = OdstranTagy(Orizni(r));
  }
  return r;
}

QString NajdiText(const QString &AData, const QString &APrefix, const QString &APostfix, const QStringList &AVypustit,
                  bool AOdstranitTagy) {
  QString r = NajdiText(AData, APrefix, APostfix, QString(), AOdstranitTagy);
  for (const QString &slovo : AVypustit)
    Vypust(r, slovo);
  return r;
}

QString Neuvedeno(const QString &S) { return Orizni(S).isEmpty() ? QStringLiteral("neuvedeno") : S; }

// Each chunk found adds 1.1 to the power of its length, and the sum is divided by 1.1 to the power
// n. For "domy" against "domys" the chunk "dom" gives 1.331 / 1.4641, about 0.91. When the shorter
// text has under four characters no chunk is tried, so unequal texts score 0.
double ZjistiMiruShody(const QString &S1, const QString &S2) {
  const QString a = S1.left(32).toLower();
  const QString b = S2.left(32).toLower();
  const QString &L = a.size() >= b.size() ? a : b;
  const QString &K = a.size() >= b.size() ? b : a;
  if (L == K)
    return 1;
  // Positions count from 1 as the scores were always defined.
  const qsizetype n = K.size();
  long double soucet = 0;
  qsizetype i = 1;
  while (i <= n) {
    qsizetype nejdelsi = 0, konec = 0, j = i;
    qsizetype delka = std::min<qsizetype>(n - i, 3);
    while (delka >= 3) {
      const qsizetype p = L.indexOf(QStringView(K).mid(j - 1, delka)) + 1;
      if (p > 0 && delka >= nejdelsi) {
        nejdelsi = delka;
        konec = j + p;
        ++delka;
      } else {
        // A miss makes delka so long that j + delka passes n, which moves the start on and begins
        // again with three characters.
        delka = n;
      }
      if (j + delka > n) {
        ++j;
        delka = std::min<qsizetype>(n - j, 3);
      }
    }
    if (konec > 0) {
      soucet += Mocnina(static_cast<long double>(nejdelsi));
      i = konec + nejdelsi;
    }
    ++i;
  }
  return static_cast<double>(soucet / Mocnina(static_cast<long double>(n)));
}

QStringList NajdiObrazky(const QString &AData, const QString &APrefix, const QString &APostfix) {
  QStringList r;
  // With both markers empty, i would never move and the loop would append for ever.
  if (APrefix.isEmpty() || APostfix.isEmpty())
    return r;
  qsizetype i = 0;
  for (;;) {
    const qsizetype p = AData.indexOf(APrefix, i);
    if (p < 0)
      break;
    const qsizetype zacatek = p + APrefix.size();
    const qsizetype q = AData.indexOf(APostfix, zacatek);
    // No postfix after this prefix: none follows a later one either.
    if (q < 0)
      break;
    r.append(AData.mid(zacatek, q - zacatek));
    i = q + APostfix.size();
  }
  return r;
}

namespace {

// As the list's own search finds an entry: the first equal one, case ignored.
int IndexBezVelikosti(const QStringList &Polozky, const QString &S) {
  for (int k = 0; k < Polozky.size(); ++k)
    if (Polozky[k].compare(S, Qt::CaseInsensitive) == 0)
      return k;
  return -1;
}

} // namespace

TVolbaZeSeznamu VyberZeSeznamu(const QStringList &Polozky, const QString &AHodnota, bool ABezKonverze) {
  TVolbaZeSeznamu r;
  r.Index = IndexBezVelikosti(Polozky, AHodnota);
  if (r.Index >= 0)
    return r;
  if (ABezKonverze && !AHodnota.isEmpty()) {
    r.Text = true;
    return r;
  }
  // Only a strictly higher score replaces the choice, so the first of equally alike entries wins,
  // and with no score above 0 the index stays -1. The value "firemní" scores 1 on the entry
  // "právnická osoba" through its synonym, which ends the search.
  double nejlepsi = 0;
  for (int k = 0; k < Polozky.size() && nejlepsi != 1; ++k) {
    const QString &polozka = Polozky[k];
    const QString mala = polozka.toLower();
    const auto zkus = [&](const QString &Text) {
      const double mira = ZjistiMiruShody(Text, AHodnota);
      if (mira > nejlepsi) {
        nejlepsi = mira;
        r.Index = k;
      }
    };
    for (const TSynonymum &s : kSynonyma) {
      if (nejlepsi == 1)
        break;
      const QString vPolozce = QString::fromUtf16(s.VPolozce);
      if (mala.contains(vPolozce))
        zkus(QString(polozka).replace(vPolozce, QString::fromUtf16(s.Misto), Qt::CaseInsensitive));
    }
    zkus(polozka);
  }
  if (r.Index < 0)
    r.Index = IndexBezVelikosti(Polozky, QStringLiteral("neuvedeno"));
  return r;
}

namespace {

std::optional<double> Vyhodnot(const QString &AHodnota) {
  QString v = AHodnota;
  int chyba = 0;
  const double r = EvaluateExpression(v, chyba);
  return chyba == 0 ? std::optional<double>(r) : std::nullopt;
}

} // namespace

double CisloZTextu(const QString &AHodnota) { return Vyhodnot(AHodnota).value_or(0); }

TCisloHodnoty CisloHodnoty(const QString &AHodnota) {
  TCisloHodnoty c;
  if (const std::optional<double> v = Vyhodnot(AHodnota)) {
    c.Hodnota = *v;
    c.Text = FormatNumber(0, false, 0, *v);
  }
  return c;
}

// The comparison is exact, so "00" ticks the box.
bool ZaskrtnoutHodnotou(const QString &AHodnota) { return !AHodnota.isEmpty() && AHodnota != QLatin1String("0"); }

QString TextMemoHodnoty(const QString &AHodnota) {
  return QString(AHodnota).replace(QLatin1String("<br>"), QLatin1String("\r\n"), Qt::CaseInsensitive);
}
