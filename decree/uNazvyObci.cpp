#include "decree/uNazvyObci.h"

#include "storage/engine/unErrors.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace {

// Kp area names of the data files may group thousands by no-break spaces.
bool IsBlank(QChar C) { return C == QLatin1Char(' ') || C == QChar(0x00A0); }

bool IsDigit(QChar C) { return C >= QLatin1Char('0') && C <= QLatin1Char('9'); }

struct TDigits {
  qint64 Value = 0; // stops growing just past an int
  bool Any = false;
  bool Whole = true; // nothing but digits and blanks
};

// The digits at the start of Text, its blanks disregarded.
TDigits LeadingDigits(QStringView Text) {
  TDigits digits;
  for (const QChar c : Text) {
    if (IsBlank(c))
      continue;
    if (!IsDigit(c)) {
      digits.Whole = false;
      break;
    }
    digits.Value = std::min<qint64>(digits.Value * 10 + (c.unicode() - '0'), qint64(INT_MAX) + 1);
    digits.Any = true;
  }
  return digits;
}

// Text as an integer, its blanks disregarded; -1 when Text holds anything
// else, nothing at all, or more than an int.
int DigitsValue(QStringView Text) {
  const TDigits digits = LeadingDigits(Text);
  return digits.Any && digits.Whole && digits.Value <= INT_MAX ? int(digits.Value) : -1;
}

// The number after position P (1-based) of Text, 0 when there is none.
int NumberAfter(const QString &Text, int P) { return std::max(DigitsValue(QStringView(Text).mid(P)), 0); }

bool EndsWithWord(const QString &Text, QStringView Word) { return Text.endsWith(Word, Qt::CaseInsensitive); }

// Drops Length characters from the end of Text and trims what is left.
void DropEnd(QString &Text, qsizetype Length) {
  Text.chop(Length);
  Text = Text.trimmed();
}

const QString kRegionWord = QStringLiteral("KRAJ");

} // namespace

int ParseLeadingCode(const QString &Entry) {
  const QString trimmed = Entry.trimmed();
  if (trimmed.isEmpty() || Entry == QLatin1String("..."))
    return 0;
  const qsizetype dash = Entry.indexOf(QLatin1Char('-'));
  const QString code = (dash >= 0 ? Entry.left(dash) : Entry).trimmed();
  bool ok = false;
  const int value = code.toInt(&ok);
  if (!ok)
    throw Exception(QStringLiteral("'%1' není platné celé číslo").arg(code));
  return value;
}

int ParseLeadingCodeOf(const QString &Entry) { return ParseLeadingCode(Entry); }

QString NormalizeNameForCompare(const QString &Name) {
  QString s;
  s.reserve(Name.size());
  for (const QChar c : Name)
    if (!IsBlank(c))
      s.append(c.toUpper());
  return s;
}

// Compared character by character, so that walking all municipalities of
// the country makes no copies.
bool SameNameIgnoringBlanks(const QString &A, const QString &B) {
  qsizetype i = 0;
  qsizetype j = 0;
  for (;;) {
    while (i < A.size() && IsBlank(A[i]))
      ++i;
    while (j < B.size() && IsBlank(B[j]))
      ++j;
    if (i == A.size() || j == B.size())
      return i == A.size() && j == B.size();
    if (A[i].toUpper() != B[j].toUpper())
      return false;
    ++i;
    ++j;
  }
}

bool MayBeginWithName(const QString &Entry, const QString &Name) {
  const QString inhabitants = QStringLiteral("obyvatel");
  qsizetype j = 0;
  for (qsizetype i = 0; i < Entry.size();) {
    while (j < Name.size() && IsBlank(Name[j]))
      ++j;
    if (j == Name.size())
      return true;
    if (QStringView(Entry).sliced(i).startsWith(inhabitants)) {
      i += inhabitants.size();
      continue;
    }
    if (!IsBlank(Entry[i])) {
      if (Entry[i].toUpper() != Name[j].toUpper())
        return false;
      ++j;
    }
    ++i;
  }
  while (j < Name.size() && IsBlank(Name[j]))
    ++j;
  return j == Name.size();
}

bool SameRegionName(const QString &A, const QString &B) {
  QString a = NormalizeNameForCompare(A);
  QString b = NormalizeNameForCompare(B);
  for (QString *s : {&a, &b}) {
    const qsizetype at = s->indexOf(kRegionWord);
    if (at >= 0)
      s->remove(at, kRegionWord.size());
  }
  return a == b;
}

int LastNonDigitPosition(const QString &Text) {
  for (qsizetype i = Text.size() - 1; i >= 0; --i)
    if (!IsBlank(Text[i]) && !IsDigit(Text[i]))
      return int(i + 1);
  return 0;
}

bool ParsePopulationNumber(QString &Text, int &Number) {
  QString text = Text;
  int multiplier = 1;
  if (EndsWithWord(text, u"tisíc")) {
    text.chop(5);
    multiplier = 1000;
  } else if (EndsWithWord(text, u"tisíce")) {
    text.chop(6);
    multiplier = 1000;
  } else if (EndsWithWord(text, u"tis.")) {
    // 452/2003 writes its bands "5 - 15 tis. obyvatel".
    text.chop(4);
    multiplier = 1000;
  } else if (!text.endsWith(QLatin1String("000")) && !text.endsWith(QLatin1String("001"))) {
    return false;
  }
  const int p = LastNonDigitPosition(text);
  // Thousands beyond an int count as the open end of a band.
  Number = int(std::min<qint64>(qint64(NumberAfter(text, p)) * multiplier, INT_MAX));
  Text = text.left(p).trimmed();
  return true;
}

TPopulationBand ParsePopulationBand(const QString &Entry) {
  TPopulationBand band;
  QString text = Entry;
  text.remove(QStringLiteral("obyvatel"));
  text = text.trimmed();
  int upper = 0;
  if (!ParsePopulationNumber(text, upper)) {
    const int p = LastNonDigitPosition(text);
    band.Number = NumberAfter(text, p);
    band.Name = text.left(p).trimmed();
    return band;
  }
  if (EndsWithWord(text, u" nad")) {
    DropEnd(text, 4);
    band.Name = text;
    band.Lower = upper;
    band.Upper = kOpenBandUpper;
  } else if (EndsWithWord(text, u" do")) {
    DropEnd(text, 3);
    int lower = 0;
    ParsePopulationNumber(text, lower);
    if (EndsWithWord(text, u" nad"))
      DropEnd(text, 4);
    band.Name = text;
    band.Lower = lower;
    band.Upper = upper;
  } else if (text.endsWith(QLatin1Char('-')) || text.endsWith(QChar(0x2013))) {
    // The decrees print the band's dash as an en dash: "2 001 – 5 000".
    text.chop(1);
    const int p = LastNonDigitPosition(text);
    int lower = NumberAfter(text, p);
    // "2-10 tisíc": the lower bound is written in thousands too.
    if (lower < 1000)
      lower *= 1000;
    band.Name = text.left(p).trimmed();
    band.Lower = lower;
    band.Upper = upper;
  }
  return band;
}

int ParseBandNumber(const QString &Text) {
  const TDigits digits = LeadingDigits(Text);
  // A longer run is still a number past any population.
  return digits.Any ? int(std::min<qint64>(digits.Value, INT_MAX)) : -1;
}

bool ParseBandRange(const QString &Text, int &Lower, int &Upper) {
  const QString text = Text.trimmed().toUpper();
  // A place whose name begins with "Do", "Od" or "Nad" names no band: without
  // a number its range would be empty or, from -1, hold every population.
  const auto from = [&](int Number, int Low, int High) {
    if (Number < 0)
      return false;
    Lower = Low;
    Upper = High;
    return true;
  };
  if (text.startsWith(QLatin1String("DO"))) {
    const int n = ParseBandNumber(text.mid(2));
    return from(n, 0, n);
  }
  if (text.startsWith(QLatin1String("NAD"))) {
    const int n = ParseBandNumber(text.mid(3));
    return from(n, n, kOpenBandUpper);
  }
  if (text.startsWith(QLatin1String("OD"))) {
    const int n = ParseBandNumber(text.mid(2));
    return from(n, n, kOpenBandUpper);
  }
  const qsizetype more = text.indexOf(QStringLiteral("A VÍCE"));
  if (more >= 0) {
    const int n = ParseBandNumber(text.left(more));
    return from(n, n, kOpenBandUpper);
  }
  const qsizetype dash = text.indexOf(QLatin1Char('-'));
  if (dash >= 0) {
    Lower = ParseBandNumber(text.left(dash));
    Upper = ParseBandNumber(text.mid(dash + 1));
    return Lower >= 0 && Upper >= 0;
  }
  return false;
}

QVector<int> KpAreasInPrintedOrder(const QStringList &Names) {
  struct TRow {
    int Group;
    std::pair<int, qint64> Rank;
  };
  QHash<QString, int> groups;
  QVector<TRow> rows;
  rows.reserve(Names.size());
  for (const QString &name : Names) {
    const TPopulationBand band = ParsePopulationBand(name);
    // An entry whose place is not read is a group of its own.
    const QString key =
        band.Name.isEmpty() ? QStringLiteral("\n%1").arg(rows.size()) : NormalizeNameForCompare(band.Name);
    if (!groups.contains(key))
      groups.insert(key, int(groups.size()));
    const int group = groups.value(key);
    rows.push_back({group, band.Upper > 0 ? std::pair{1, -qint64(band.Lower)} : std::pair{0, qint64(band.Number)}});
  }
  QVector<int> order;
  order.reserve(rows.size());
  for (int i = 0; i < rows.size(); ++i) {
    // After the last row of the group that comes before it in print, or
    // before the group's first; a new group goes last.
    qsizetype at = -1;
    qsizetype first = -1;
    for (qsizetype k = 0; k < order.size(); ++k) {
      const TRow &r = rows[order[k]];
      if (r.Group != rows[i].Group)
        continue;
      if (first < 0)
        first = k;
      if (r.Rank <= rows[i].Rank)
        at = k + 1;
    }
    order.insert(at >= 0 ? at : first >= 0 ? first : order.size(), i);
  }
  return order;
}
