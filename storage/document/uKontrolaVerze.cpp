#include "storage/document/uKontrolaVerze.h"

#include "storage/document/uProjekt.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"

namespace {
constexpr int kPreReleaseVersion = 702;
} // namespace

void CheckAndConvertDocument(const QString &documentFileName) {
  Q_UNUSED(documentFileName);
  ShowMessagesAfterLoad = false;
  TVAIOEngine &e = DM->IOEngine;
  int position = OpenProjectTable(e);
  const int version = e.ReadInteger(kProjectVersionIdent);
  const QString versionText = e.ReadText(kProjectVersionIdent, QString());

  CalcPrecision = std::max(e.ReadInteger(kProjectCalcPrecisionIdent, 3), 3);
  DocumentFontName = e.ReadText(kProjectFontNameIdent, QStringLiteral("Arial"));
  DocumentFontSize = DefaultFontSizeFor(DocumentFontName);

  // Documents of some versions lost the letter of the building-land price;
  // the cadastral-area text still carries it.
  const QString letter = e.ReadText(40, QString());
  const QString info = e.ReadText(16, QString());
  if (letter.isEmpty() && !info.isEmpty()) {
    const qsizetype at = info.indexOf(QStringLiteral("písmena"));
    if (at >= 0) {
      const QString repaired = info.mid(at + 8, 2);
      if (!repaired.isEmpty()) {
        e.WriteText(40, repaired);
        e.WriteTable(position);
      }
    }
  }

  if (version > kFormatVersion) {
    if (!versionText.isEmpty())
      throw Exception(QStringLiteral("Soubor nelze otevřít, protože byl uložen ve verzi %1 !").arg(versionText));
    throw Exception(
        QStringLiteral("Soubor nelze otevřít, protože byl uložen ve verzi Valmira %1 !").arg(version / 100));
  }
  if (version == kPreReleaseVersion)
    throw Exception(QStringLiteral("Tento posudek byl uložen ve zkušební verzi Valmira 7(BETA 1) !"));
  if (version < kFormatVersion)
    throw Exception(QStringLiteral("Soubor nelze otevřít, protože byl uložen ve starší verzi, jejíž převod tato "
                                   "verze programu zatím neumí !"));

  e.WriteInteger(kProjectVersionIdent, kFormatVersion);
  e.WriteText(kProjectVersionIdent, ProgramVersionText());
  e.WriteTable(position);
}
