#pragma once
// The data module's document side: the four document engines and the busy
// cursor, alive for the whole run. The online services extend it.

#include "storage/engine/unVACursor.h"
#include "storage/engine/unVAIOEngine.h"

#include <QString>

class TDataModuleCore {
public:
  // The working files get their names from WorkingFileName (a bare name such
  // as "TEMP.VA") in the program folder; none is created here.
  explicit TDataModuleCore(const QString &workingFileName = QStringLiteral("TEMP.VA"));
  virtual ~TDataModuleCore();
  TDataModuleCore(const TDataModuleCore &) = delete;
  TDataModuleCore &operator=(const TDataModuleCore &) = delete;

  // Points the four engines at the working files that belong to WorkingFileName.
  void SetWorkingFileName(const QString &workingFileName);

  TVAIOEngine IOEngine;       // the open document
  TVAIOEngine VAIOMerge;      // a document being merged into the open one
  TVAIOEngine IOKomentar;     // the comment store
  TVAIOEngine IOZCStavebnich; // the building-land base prices
  TVACursor Cursor;
};

// The one instance; set while it lives.
extern TDataModuleCore *DM;
