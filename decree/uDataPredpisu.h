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
