/*
 * Closes a section's report: prints its total, picks the rounding and the sentence that fit the
 * document type, then prints the final amount in figures and in words. The type, currency and
 * decree are read through CurrentSection(), so the section being closed must be the current one,
 * while the recapitulation over sections works from the list it is given. Several lines leave
 * their prefix empty to carry on the paragraph layout of the line before, so the order of the
 * writes matters.
 */
#include "engine/report/uZaverecnaCena.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uSluzbyOceneni.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uZapisovac.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"

namespace {

constexpr QChar kNbsp(0x00A0);

const QByteArray kJustified = QByteArrayLiteral("\\pard\\qj\\f0 ");
const QByteArray kSmallJustified = QByteArrayLiteral("\\pard\\qj\\f0\\fs20 ");
// The decimal tab lines the amounts up on their decimal separator, whatever their length.
const QByteArray kTotalLine = QByteArrayLiteral("\\pard\\tqdec\\tx8100\\f0\\fs20 ");
const QByteArray kFinalSentence = QByteArrayLiteral("\\pard\\qc\\f0\\fs20 ");
// Sizes are in half-points: 40 prints the amount at 20 points when the document font size is 10,
// and is scaled for other sizes.
const QByteArray kFinalAmount = QByteArrayLiteral("\\pard\\qc\\f0\\fs40 ");
const QByteArray kAmountInWords = QByteArrayLiteral("\\pard\\qc\\f0\\fs24 ");

// The name is escaped because a brace in it would open or close a mark; the blank at the end parts
// it from the words that follow.
QString Quoted(const QString &Name) { return QLatin1Char('"') + EscapeMarkupText(Name) + QStringLiteral("\" "); }

QString LegalRounding() {
  return QStringLiteral("{G") + GetLegalReferencePrefix(CurrentSection()) + GetRoundingParagraph(CurrentSection()) +
         QLatin1Char('}');
}

// 1234567 is divided to 123456.7, rounded to 123457 and multiplied back to 1234570.
double RoundToTens(double Value) { return RoundToDecimals(0, Value / 10) * 10; }

} // namespace

// WriteMarkupLine compares the prefix with this constant to set PageBreakWritten, so it must be
// passed unaltered; the next line with another prefix clears the flag.
void WritePageBreakLine() { WriteMarkupLine(QString(), kPageBreakParagraph); }

double MarketValueRounding(int Step, double Value) {
  // Also keeps a step of 0 away from the division below.
  if (Step < 1)
    return Value;
  // With a Step of 500, 1234567 gives 2469.134, then 2469, then 1234500.
  return RoundToDecimals(0, Value / Step) * Step;
}

QString TotalPhraseCostValue(int Mode, const QString &Name) {
  return Mode == 2 ? QStringLiteral("Věcná hodnota položky ") + Quoted(Name) : QStringLiteral("Věcná hodnota celková ");
}

QString TotalPhrasePrice(int Mode, const QString &Name) {
  return Mode == 2 ? QStringLiteral("Cena položky ") + Quoted(Name) : QStringLiteral("Celková cena ");
}

QString TotalPhraseMarketValue(int Mode, const QString &Name) {
  return Mode == 2 ? QStringLiteral("Odhad tržní hodnoty položky ") + Quoted(Name)
                   : QStringLiteral("Odhad tržní hodnoty ");
}

// The total lines print Total as it was passed in. Rounding comes only afterwards, on the local
// copy that is then printed, spelled out and returned.
double WriteTotalAndPriceInWords(bool WriteTotals, bool WriteFinal, int Mode, const QString &Name, double Total,
                                 double TotalWithoutKp, double TotalWithoutWear, double TotalWithoutKpAndWear) {
  // Used for the total and its variants only; the final amount is printed without decimals in
  // either case.
  const int decimals = RoundPricesToWholeCrowns(CurrentSection()) ? 0 : 2;
  const QString currency = UnitSuffix(0, CurrentSection());
  const int type = CurrentSection().Metodika;

  if (WriteTotals) {
    WriteMarkupLine(QString(), kJustified);
    WriteMarkupLine(QStringLiteral("{BCelkem\t") + FormatMoney(decimals, Total) + currency + QLatin1Char('}'),
                    kTotalLine);
    if (type == dpUredni) {
      QString symbol;
      GetSaleabilityCoefficientSymbol(CurrentSection(), true, symbol);
      // The empty prefix has no \pard, so each variant inherits the decimal tab of the "Celkem"
      // line and its amount stands under that total. A line with its own layout written in between
      // would break the column.
      auto variant = [&](bool On, const QString &Label, double Value) {
        if (On)
          WriteMarkupLine(QStringLiteral("{I") + Label + QLatin1Char('\t') + FormatMoney(decimals, Value) + currency +
                              QLatin1Char('}'),
                          QByteArray());
      };
      variant(CurrentSection().VypocetBezKp, QStringLiteral("bez vlivu ") + symbol, TotalWithoutKp);
      variant(CurrentSection().VypocetBezOpotr, QStringLiteral("bez vlivu opotřebení"), TotalWithoutWear);
      variant(CurrentSection().VypocetBezKpAOpotr,
              QStringLiteral("bez vlivu ") + symbol + QStringLiteral(" a opotřebení"), TotalWithoutKpAndWear);
    }
  }
  WriteMarkupLine(QString(), kJustified);

  if ((type == dpUredni || type == dpMajetekStatu) && !WriteFinal)
    return Total;

  QString sentence;
  // Tested before the age of the decree, so that a cost value section under an old decree still
  // gets its own wording and rounding step.
  if (type == dpUredni && IsCostValueSectionActive(CurrentSection())) {
    Total = MarketValueRounding(CurrentSection().ZaokrouhleniOddilu, Total);
    sentence = TotalPhraseCostValue(Mode, Name) + QStringLiteral("činí");
  } else if (type == dpUredni && IsDecreeEarlierThan(CurrentSection(), kDecree178of1994)) {
    // Total stays as it is here, which is why this sentence names no rounding paragraph.
    sentence = TotalPhrasePrice(Mode, Name) + QStringLiteral("zjištěná podle cenového předpisu je");
  } else if (type == dpUredni) {
    Total = RoundToTens(Total);
    sentence = TotalPhrasePrice(Mode, Name) + QStringLiteral("zjištěná podle cenového předpisu zaokrouhlená podle ") +
               LegalRounding() + QStringLiteral(" je");
  } else if (type == dpMajetekStatu) {
    Total = RoundToTens(Total);
    sentence = TotalPhrasePrice(Mode, Name) +
               QStringLiteral("zjištěná podle postupů oceňování majetku státu zaokrouhlená podle ") + LegalRounding() +
               QStringLiteral(" je");
  } else if (type == dpTrzni) {
    Total = MarketValueRounding(CurrentSection().ZaokrouhleniOddilu, Total);
    sentence = TotalPhraseMarketValue(Mode, Name) + QStringLiteral("činí");
  } else {
    // Any other document type gets whole units and no sentence.
    Total = RoundToDecimals(0, Total);
  }

  // A blank line takes the place of a missing sentence, so the amount below keeps its position.
  if (sentence.isEmpty())
    WriteMarkupLine(QString(), QByteArray());
  else
    WriteMarkupLine(sentence, AddKeepWithNext(kFinalSentence));
  WriteMarkupLine(QString(), QByteArray());
  // Keep-with-next holds the sentence, the figures and the words on one page. The lines with an
  // empty prefix in between inherit it together with the centring.
  WriteMarkupLine(QStringLiteral("{B") + FormatMoney(0, Total) + currency + QLatin1Char('}'),
                  AddKeepWithNext(kFinalAmount));
  WriteMarkupLine(QString(), AddKeepWithNext(kFinalSentence));
  WriteMarkupLine(QStringLiteral("slovy:"), QByteArray());
  WriteMarkupLine(QStringLiteral("{B") + NumberToCzechWords(Total) + currency + QLatin1Char('}'),
                  AddKeepWithNext(kAmountInWords));
  // The \pard of this prefix ends the centring and the keep-with-next for whatever is written
  // next.
  WriteMarkupLine(QString(), kSmallJustified);
  return Total;
}

void WriteSectionTotals(const TOddilyPosudku &Sections) {
  bool anyWhole = false;
  for (const TOddilPosudku &s : Sections)
    anyWhole = anyWhole || !s.DilciOddil;
  // An empty list ends here too, before the page break. One whole section is enough to go on, and
  // the loop below then lists the partial ones as well.
  if (!anyWhole)
    return;

  WritePageBreakLine();
  WriteMarkupLine(QStringLiteral("{BZávěrečná rekapitulace za oddíly}"), kSectionHeadingPrefix);
  WriteMarkupLine(QString(), kSmallJustified);
  for (const TOddilPosudku &s : Sections) {
    // Each amount carries the unit of its own section, joined by a no-break space so that the two
    // stay on one line; no sum is formed across sections.
    const QString unit = kNbsp + s.JednotkaMeny;
    WriteMarkupLine(QString(), kJustified);
    WriteMarkupLine(QStringLiteral("{BCelkem za oddíl \"") + EscapeMarkupText(s.NazevOddilu) + QStringLiteral("\"\t") +
                        FormatMoney(2, s.CelkovaCenaOddilu) + unit + QLatin1Char('}'),
                    kTotalLine);
    WriteMarkupLine(QStringLiteral("slovy: {B") + NumberToCzechWords(s.CelkovaCenaOddilu) + unit + QLatin1Char('}'),
                    kJustified);
  }
}
