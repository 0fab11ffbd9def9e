#include "engine/vegetation/uRadkyVysadeb.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/report/uKoeficienty.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uZnaceni.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unSeznamy.h"

using namespace ReportNotation;

const QByteArray kPlantingRowPrefix =
    "\\pard\\tx600\\tx900\\tx3200\\tqr\\tx5000\\tqr\\tx5800\\tqr\\tx6000\\tqr\\tx7200\\"
    "tqr\\tx8600\\tqr\\tx8800\\f0 ";

QString TPlantingGrid::Text(int Column, int Row) const { return DM->IOEngine.ReadText(Ident, QString(), Column, Row); }
double TPlantingGrid::Number(int Column, int Row) const { return DM->IOEngine.ReadDouble(Ident, 0, Column, Row); }
int TPlantingGrid::Rows() const { return StoredListCount(DM->IOEngine, Ident, 0); }

namespace {

QString PlantingReference(int Kind, const TDataOddilu &Section) {
  return QStringLiteral("{G") + GetLegalReferencePrefix(Section) + GetParagraphNumber(Section, Kind);
}

} // namespace

bool PlantingKpInForce(const TDataOddilu &Section) {
  return IsDecreeLaterThan(Section, kDecree295of1995) && IsDecreeEarlierThan(Section, kDecree3of2008);
}

void WritePlantingExplanation(int Kind, const QString &What, const QString &Subject, int AnnexId,
                              const TDataOddilu &Section) {
  if (!FirstUseOrReferPriceDerivation(Kind, What, kParStandard))
    return;
  QString text = QStringLiteral("Výpočet ceny ") + Subject + QStringLiteral(" podle ") +
                 PlantingReference(Kind, Section) + QStringLiteral("}. Základní ceny ") + Subject +
                 QStringLiteral(" jsou uvedeny v příloze č. ") + GetAnnexNumber(Section, AnnexId) + QStringLiteral(".");
  if (PlantingKpInForce(Section))
    text += QStringLiteral(" Tyto ceny se dále upravují koeficientem K{Dp}.");
  Line(text, kParStandard);
  Line(QString());
}

void WritePlantingExplanationSP(int Kind, const QString &What, const QString &Priced, const QString &Subject, int Annex,
                                const TDataOddilu &Section) {
  if (FirstUseOrReferPriceDerivation(Kind, What, kParColumns))
    Line(QStringLiteral("Výpočet ceny ") + Priced + QStringLiteral(" podle ") + PlantingReference(Kind, Section) +
             QStringLiteral("}. Základní ceny ") + Subject + QStringLiteral(" jsou uvedeny v příloze č. ") +
             QString::number(Annex) + QStringLiteral(". Tyto ceny se dále upravují koeficientem K{Dp}.\r"),
         kParColumns);
}

double WritePlantingKp(const TDataOddilu &Section) {
  const double kp = WriteSaleabilityCoefficientKp(Section, QStringLiteral("1.00"), QByteArray(), 1.0, 0);
  Line(QString());
  return kp;
}

void WritePlantingTableTotal(double Total, const TDataOddilu &Section) {
  BeginReportTable(Section, 2, {1600});
  Line(QStringLiteral("{U\t}"), "\\pard\\qj\\tqr\\tx8800\\f0 ");
  Line(QStringLiteral("Celkem\t{B") + M(Total, 2) + QStringLiteral("}\t"), kParPriceLine);
  EndReportTable();
  Line(QString(), kParStandard);
}

void WritePlantingTotalLine(const QString &Amount) {
  Line(QStringLiteral("\rCelkem\t{B") + Amount + QStringLiteral("}\t"), kParPriceLine);
  Line(QString(), kParValues);
}
