#include "storage/engine/unDataModule.h"

#include "storage/engine/unProgramFolder.h"

#include <QFileInfo>

TDataModuleCore *DM = nullptr;

TDataModuleCore::TDataModuleCore(const QString &workingFileName) {
  SetWorkingFileName(workingFileName);
  DM = this;
}

TDataModuleCore::~TDataModuleCore() {
  if (DM == this)
    DM = nullptr;
}

void TDataModuleCore::SetWorkingFileName(const QString &workingFileName) {
  // The helper engines use their own extensions, so that no start-up takes
  // one of them for a document's working file (those end in ".va").
  const QString stem = ProgramFolder() + QFileInfo(workingFileName).completeBaseName();
  IOEngine.SetTempFileName(ProgramFolder() + workingFileName);
  VAIOMerge.SetTempFileName(stem + QStringLiteral(".vam"));
  IOKomentar.SetTempFileName(stem + QStringLiteral(".vak"));
  IOZCStavebnich.SetTempFileName(stem + QStringLiteral(".vaz"));
}
