#pragma once
// The small text functions the readers of listing pages share: the text
// between two markers, markup removed, the "not stated" text, a similarity
// of two short texts and the tolerant choice of a list entry. Pages are
// outside input: every function here ends on any text, in time linear in
// its length, and never reads past it.

#include <QString>
#include <QStringList>

// S without markup tags, with "&nbsp;" as a no-break space and "&sup2;",
// "&sup3;" as digits. Tags are cut while the first "<" stands before the
// first ">"; a "<" never closed cuts to the end.
QString OdstranTagy(const QString &S);

// The text of AData between the first APrefix and the first APostfix after
// it, markers found without regard to case; empty when either is missing,
// except that an empty or line-break postfix runs to the end. Cleaned
// (AVypustit removed, trimmed, markup removed) when AOdstranitTagy holds.
QString NajdiText(const QString &AData, const QString &APrefix, const QString &APostfix,
                  const QString &AVypustit = QString(), bool AOdstranitTagy = true);
// The same, then each word of AVypustit removed in turn, whatever
// AOdstranitTagy is.
QString NajdiText(const QString &AData, const QString &APrefix, const QString &APostfix, const QStringList &AVypustit,
                  bool AOdstranitTagy = true);

// S when it is not blank, else "neuvedeno".
QString Neuvedeno(const QString &S);

// How alike two texts are, from 0 to 1, by the chunks of at least three
// characters of the shorter that the longer holds; only the first 32
// characters of each count.
double ZjistiMiruShody(const QString &S1, const QString &S2);

// Every text of AData between an APrefix and the next APostfix after it,
// markers compared exactly. Empty markers find nothing.
QStringList NajdiObrazky(const QString &AData, const QString &APrefix, const QString &APostfix);

// Which entry of a drop-down list a found value selects.
struct TVolbaZeSeznamu {
  int Index = -1;    // the entry to select; -1 none
  bool Text = false; // no entry: the value itself becomes the list's text
};
// The entry equal to AHodnota (case ignored); else, when ABezKonverze and
// AHodnota is not empty, the value as the text; else the most alike entry,
// reading the portals' words for the list's own ("rd samostatný" as
// "rodinný dům"); else "neuvedeno" when the list has it.
TVolbaZeSeznamu VyberZeSeznamu(const QStringList &Polozky, const QString &AHodnota, bool ABezKonverze);

// A found value as the expression evaluator reads it, unrounded; 0 when it
// is no number.
double CisloZTextu(const QString &AHodnota);

// How a found value fills the other controls of the market windows.
struct TCisloHodnoty {
  double Hodnota = 0;
  QString Text = QStringLiteral("0");
};
// A numeric box: the value, shown as the whole number nearest to it with
// its thousands grouped; 0 and "0" when it is no number.
TCisloHodnoty CisloHodnoty(const QString &AHodnota);
// A check box: ticked unless the value is empty or "0".
bool ZaskrtnoutHodnotou(const QString &AHodnota);
// A memo: every "<br>" (case ignored) a line break.
QString TextMemoHodnoty(const QString &AHodnota);
