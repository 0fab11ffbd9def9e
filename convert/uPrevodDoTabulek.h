#pragma once
// The last step of opening a record document: a record document of version
// 314 becomes, under the same name, a working file of tables.

#include <QString>

void PrevedDoTabulek(const QString &FileName);
