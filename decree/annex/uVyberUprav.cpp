/*
 * Passes annex rows, computed values and texts to the installed adjustment window and returns what
 * the user picked. Every display goes through ZobrazOknoUprav, which copes with a missing window
 * and checks the chosen row, so the pickers above it can index the rows directly. The canopy
 * builder only fills rows and leaves showing them to its caller.
 */
#include "decree/annex/uVyberUprav.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unAktualniOddil.h"

#include <QRegularExpression>

IOknoUpravy *OknoUpravy = nullptr;

bool ZobrazOknoUprav(const TPoleUpravy &Rows, const QStringList *Applied, int &RowIndex, int &CoefIndex,
                     TZobrazeniUprav Mode, const QString &Title, bool WithOK) {
  RowIndex = -1;
  CoefIndex = -1;
  if (!OknoUpravy)
    return false;
  // A confirmation counts only if the row index lies within Rows; PickAdjustment relies on this
  // when it reads the row.
  if (OknoUpravy->ZobrazUpravy(Rows, Applied, RowIndex, CoefIndex, Mode, Title, WithOK))
    return RowIndex >= 0 && RowIndex < int(Rows.size());
  // The window may have written to the indexes before it was cancelled.
  RowIndex = -1;
  CoefIndex = -1;
  return false;
}

// A picked row may itself have the value 0, so only the result tells a choice from a cancellation.
bool PickAdjustment(const TPoleUpravy &Rows, TZobrazeniUprav Mode, const QString &Title, double &Value) {
  Value = 0;
  int radek = -1;
  int koef = -1;
  if (!ZobrazOknoUprav(Rows, nullptr, radek, koef, Mode, Title, true))
    return false;
  Value = Rows[std::size_t(radek)].Hodnota;
  return true;
}

void ShowTextLinesWindow(const QString &Text, const QString &Title) {
  TPoleUpravy rows;
  {
    TPridavacUprav p(rows);
    // CR LF must come first in the pattern, or each such break would count twice and add an empty
    // row.
    static const QRegularExpression konecRadku(QStringLiteral("\r\n|\r|\n"));
    QStringList radky = Text.split(konecRadku);
    // A text that ends with a line break has no empty last line.
    if (!radky.isEmpty() && radky.last().isEmpty())
      radky.removeLast();
    for (const QString &r : radky)
      p.Pridej(1, false, utText, QString(), r, 0);
    p.Dokonci();
  }
  double hodnota = 0;
  PickAdjustment(rows, zuZadne, Title, hodnota);
}

namespace {

void ShowComputedValue(const char *Popis, const char *Titulek, double Value) {
  TPoleUpravy rows;
  TPridavacUprav p(rows);
  p.Pridej(1, false, utHodnota, QString(), QString::fromUtf8(Popis), Value);
  p.Dokonci();
  int radek = -1;
  int koef = -1;
  ZobrazOknoUprav(rows, nullptr, radek, koef, zuCeny, QString::fromUtf8(Titulek), false);
}

struct TStupenPokryvnosti {
  const char *Cislo;
  const char *Text;
  double Hodnota;
};

// The values are coefficients, not per cent: a coverage of 85 falls into grade 2 and gives 0.9.
constexpr TStupenPokryvnosti kPokryvnost[] = {
    {"1", "91 - 100", 1.0}, {"2", "81 - 90", 0.9}, {"3", "71 - 80", 0.8},
    {"4", "61 - 70", 0.7},  {"5", "51 - 60", 0.6}, {"6", "menší nebo rovno 50", 0.5},
};

} // namespace

void ShowComputedIncomeValue(double Value) {
  ShowComputedValue("Výnosová hodnota", "Vypočtená výnosová hodnota nemovitosti", Value);
}

void ShowComputedEconomicRent(double Value) {
  ShowComputedValue("Ekonomické nájemné", "Vypočtené ekonomické nájemné", Value);
}

// Only the heading depends on the decree; the grades are the same before and after 460/2009.
void BuildCanopyCoverageRows(TPoleUpravy &Rows) {
  TPridavacUprav p(Rows);
  p.Pridej(1, true, utTitulek, QString(),
           IsDecreeEarlierThan(CurrentSection(), kDecree460of2009)
               ? QStringLiteral("Pokrytí povrchu pozemku korunami dřevin v %")
               : QStringLiteral("Pokryvnost pozemku dřevinami v %"),
           0);
  for (const TStupenPokryvnosti &s : kPokryvnost)
    p.Pridej(1, true, utHodnota, QString::fromUtf8(s.Cislo), QString::fromUtf8(s.Text), s.Hodnota);
  p.Dokonci();
}
