#include "engine/land/uSluzbyPrevoduPozemku.h"

#include "decree/uOdstavceDruhuPozemku.h"
#include "engine/land/uPozemkyPravidla.h"
#include "storage/document/uPrevodPozemku.h"
#include "storage/engine/unCodePage.h"
#include "storage/helpers/unRozvrzeni.h"
#include "ui/rtf/uRtf.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {

// A followed by two empty paragraphs and B (as rich text when B is RTF, else
// as one more line), as RTF; A unchanged when it cannot be done.
QByteArray SpojPopisy(const QByteArray &A, const QByteArray &B) {
  QTextDocument dokument;
  if (IsRtfText(FromCp1250(A))) {
    if (!ReadRtf(A, dokument))
      return A;
  } else {
    dokument.setPlainText(FromCp1250(A));
  }
  QTextCursor kurzor(&dokument);
  kurzor.movePosition(QTextCursor::End);
  kurzor.insertBlock();
  kurzor.insertBlock();
  if (IsRtfText(FromCp1250(B))) {
    if (!InsertRtf(B, kurzor))
      return A;
  } else {
    // A plain text is one more line after the two empty ones.
    kurzor.insertBlock();
    kurzor.insertText(FromCp1250(B));
  }
  return WriteRtf(dokument);
}

} // namespace

void InstallLandUpgradeServices() {
  TSluzbyPrevoduPozemku &s = SluzbyPrevoduPozemku;
  s.BuildingPlotBasePriceByPopulation = BuildingPlotBasePriceByPopulation;
  s.GetBuildingPlotAdjustmentRules = GetBuildingPlotAdjustmentRules;
  s.GetBuildingPlotVariantFields = GetBuildingPlotVariantFields;
  s.BasePriceLetterIndexCoefficient = BasePriceLetterIndexCoefficient;
  s.FillWaterAreaParagraphItems = FillWaterAreaParagraphItems;
  s.FillBuildingLandParagraphItems = FillBuildingLandParagraphItems;
  s.FillBuildingLandSubsectionItems = FillBuildingLandSubsectionItems;
  s.JoinRtfTexts = SpojPopisy;
}
