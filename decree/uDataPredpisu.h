#pragma once
// The decree data files of the program folder ("data." and three
// characters): their names by the decree in force, the primitive readers and
// the one failure every reader of such a file raises.

#include "storage/engine/unErrors.h"

#include <QString>
#include <QStringList>

#include <functional>

// The exception of every failed read of a data file; FileName is the bare
// name (no folder), quoted in the message.
EFileException FileReadException(const QString &FileName);

// Whether the decree in force has Kp areas and values (from 279/1997 up to,
// not including, 441/2013).
bool HasSaleabilityCoefficients();

// Sets Kp 1 to Kp 13 (KpValues) to 1.0 and, under the decrees from 279/1997
// up to (not including) 441/2013, loads the values and the name of the Kp
// area RegionIndex (0-based; a negative index counts as 0) of the decree in
// force. Relies on CurrentDecreeId being set. A failed read raises
// FileReadException and leaves Kp at 1.0; an area the file does not hold
// raises the message of a missing Kp area.
void LoadSaleabilityCoefficients(int RegionIndex);
// The same when a section's settings are loaded: a failure does not stop the
// load (the document must open without the data file); it is kept and
// raised again by SaleabilityCoefficient when a price needs Kp.
void LoadSaleabilityCoefficientsOfSection(int RegionIndex);
// Kp number Number (1 to 13) of the loaded section; raises the kept failure
// of the last load, so that nothing is priced with a Kp the program lacks.
double SaleabilityCoefficient(int Number);

// The Kp areas of the decree in force in file order; the single entry "..."
// where the decree has no Kp (no file is read).
QStringList SaleabilityAreaNames();

// The file names by the decree or regime in force; empty where the decree
// has no such file (an empty name fails to open like a missing file).
QString KpDataFileName();
QString KiDataFileName();
// By the document type in force as well; Tab2Flag (the annex-16 price of
// agricultural land) matters under 178/1994 only.
QString SoilUnitPriceFileName(bool Tab2Flag);
QString EngineeringStructureFileName();

class QIODevice;

// The primitives of the data files: numbers little-endian, a string as one
// length byte and that many bytes in code page 1250. A short read raises
// EInOutError; the reader of a file turns it into FileReadException.
qint32 ReadDataFileInt32(QIODevice &F);
double ReadDataFileDouble(QIODevice &F);
quint16 ReadDataFileWord(QIODevice &F);
quint8 ReadDataFileByte(QIODevice &F);
void ReadDataFileString(QIODevice &F, QString &S);

// The record count of a record file; a count that is negative or that the
// rest of the file cannot hold at MinRecordSize bytes a record (a damaged or
// foreign file) raises EInOutError before anything is sized by it.
qint32 ReadDataFileCount(QIODevice &F, int MinRecordSize);

// Opens FileName in the program folder read-only and hands it to Reader;
// the file is closed before any failure of opening or reading leaves as
// FileReadException (FileName).
void ReadDecreeDataFile(const QString &FileName, const std::function<void(QIODevice &F)> &Reader);

// Where a lookup finds an index from a stored document outside its decree
// table, it says so here and goes on without a value. The valuation engine
// installs the messages window at start-up; without it the warning goes to
// the debug log.
using TDecreeDataWarning = std::function<void(const QString &Message)>;
extern TDecreeDataWarning DecreeDataWarning;
void WarnAboutDecreeData(const QString &Message);
