#pragma once
// Record documents of every older version are brought, in place, to record
// version 314, the one the conversion into tables reads.

#include <QString>

void PrevedNaVerzi314(const QString &FileName);
