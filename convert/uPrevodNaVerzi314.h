#pragma once
// Record documents of every older version are brought, in place, to record
// version 314, the one the conversion into tables reads.

#include <QString>

// Raises EKonverze for a version this program cannot take over, and the
// damaged-file error for records that do not fit the file; the document is
// then deleted, and no temporary file is left.
void PrevedNaVerzi314(const QString &FileName);
