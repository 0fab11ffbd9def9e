#include "tests/support/TestProgramFolder.h"

#include "storage/engine/unProgramFolder.h"

QString TestProgramFolder() { return ProgramFolder(); }

QString TestPath(const QString &name) { return ProgramFolder() + name; }
