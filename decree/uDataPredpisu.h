#pragma once
// Services of the decree data files that the document core relies on.

#include "storage/engine/unErrors.h"

#include <QString>

// The exception of every failed read of a data file; FileName is the bare
// name (no folder), quoted in the message.
EFileException FileReadException(const QString &FileName);

// Sets Kp 1 to Kp 13 (KpValues) to 1.0 and, under the decrees from 279/1997
// up to (not including) 441/2013, loads the values and the name of the Kp
// area RegionIndex (0-based; a negative index counts as 0) of the decree in
// force. Relies on CurrentDecreeId being set.
void LoadSaleabilityCoefficients(int RegionIndex);

class QIODevice;

// The primitives of the data files: numbers little-endian, a string as one
// length byte and that many bytes in code page 1250. A short read raises
// EInOutError; the reader of a file turns it into FileReadException.
qint32 ReadDataFileInt32(QIODevice &F);
double ReadDataFileDouble(QIODevice &F);
void ReadDataFileString(QIODevice &F, QString &S);
