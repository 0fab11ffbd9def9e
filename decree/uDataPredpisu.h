#pragma once
// The decree data files of the program folder ("data." and three
// characters): their names by the decree in force, the primitive readers and
// the one failure every reader of such a file raises.

#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>

struct TDataOddilu;

// The exception of every failed read of a data file; FileName is the bare
// name (no folder), quoted in the message and kept for the notice below.
class EDataFileException : public EFileException {
public:
  explicit EDataFileException(const QString &FileName);
  // A file the decree in force may not read, though it is there: Notice,
  // the message, says why, and stands for the notice below.
  EDataFileException(const QString &FileName, const QString &Notice);
  const QString &FileName() const noexcept { return FFileName; }
  const QString &Notice() const noexcept { return FNotice; }

private:
  QString FFileName;
  QString FNotice;
};
EDataFileException FileReadException(const QString &FileName);

// What the data file FileName holds, as the user knows it ("koeficienty
// změny cen Ki"); empty for a name the program does not read.
QString DataFileContents(const QString &FileName);
// The one line that tells the user which data file is missing from the
// program folder (or cannot be read there) and what it holds. Windows show
// it where the file's list stays empty, and a price that needs the file
// stops with it.
QString DataFileNotice(const QString &FileName);
// Runs Read; a failed read of a data file does not leave it but comes back
// as its notice. Empty when Read went through.
QString ReadDataFileOrNotice(const std::function<void()> &Read);
// Runs Read for a price: a failed read of a data file stops it with the
// notice of the file (an EFileException).
void ReadDataFileForPrice(const std::function<void()> &Read);

// Whether the decree in force has Kp areas and values (from 279/1997 up to,
// not including, 441/2013).
bool HasSaleabilityCoefficients(const TDataOddilu &Section);

// Sets Kp 1 to Kp 13 (KpValues) to 1.0 and, under the decrees from 279/1997
// up to (not including) 441/2013, loads the values and the name of the Kp
// area RegionIndex (0-based; a negative index counts as 0) of the decree in
// force of the current section. A failed read raises
// FileReadException and leaves Kp at 1.0; an area the file does not hold
// raises the message of a missing Kp area.
void LoadSaleabilityCoefficients(int RegionIndex);
// The same when a section's settings are loaded: a failure does not stop the
// load (the document must open without the data file); it is kept and
// raised again by SaleabilityCoefficient when a price needs Kp.
void LoadSaleabilityCoefficientsOfSection(int RegionIndex);
// The Kp area of a section: its name, Kp 1 to Kp 13 and why they are
// missing (empty when they are there). Under a decree without Kp the values
// are 1.0 and the name is the loaded section's.
struct TSaleabilityArea {
  QString Name;
  std::array<double, kKpValueCount> Values{};
  QString Failure;
};
// The loaded section's when the section's Kp file and area are the same,
// else read from the section's file; a failure is returned, not raised.
TSaleabilityArea SaleabilityAreaOf(const TDataOddilu &Section);
// Kp number Number (1 to 13) of the loaded section; raises the kept failure
// of the last load, so that nothing is priced with a Kp the program lacks.
double SaleabilityCoefficient(int Number);
// Why the last load of a section has no Kp (the notice of the Kp file when
// it could not be read); empty when it has them.
QString SaleabilityFailure();
// Stops a price whose Kp is blank: a window leaves Kp blank while the
// section has no Kp. The message is why it has none.
[[noreturn]] void RaiseBlankKp(const TDataOddilu &Section);

// The Kp areas of the decree in force in file order; the single entry "..."
// where the decree has no Kp (no file is read).
QStringList SaleabilityAreaNames();

// The file names by the decree or regime in force; empty where the decree
// has no such file (an empty name fails to open like a missing file), by
// the document type, decree and regime of the section's settings.
QString KpDataFileName(const TDataOddilu &Section);
QString KiDataFileName(const TDataOddilu &Section);
// By the document type in force as well; Tab2Flag (the annex-16 price of
// agricultural land) matters under 178/1994 only.
QString SoilUnitPriceFileName(const TDataOddilu &Section, bool Tab2Flag);
// The same name where the decree in force may read it. 441/2013 to 53/2016
// share "data.075" with the guideline value; the file the program ships
// under that name holds the guideline's list (419/2013 annex 3), and their
// own annex 4 of those years is in no text at hand, so for them the shipped
// file raises EDataFileException with a notice that says so.
QString ReadableSoilUnitPriceFile(const TDataOddilu &Section, bool Tab2Flag);
QString EngineeringStructureFileName(const TDataOddilu &Section);
// The forest site-type prices of official and state-property documents by
// the decree in force, of guideline documents always the newest; empty for
// every other document type.
QString ForestSiteTypeFileName(const TDataOddilu &Section);
QString OutdoorStructuresFileName(const TDataOddilu &Section);
// The list of the Ki box (coefficients by CZ-CC and SKP code), from 3/2008
// and under the regimes; empty under every other decree.
QString KiListFileName(const TDataOddilu &Section);
// The ornamental plants; empty before 540/2002, which has none.
QString OrnamentalPlantFileName(const TDataOddilu &Section);

// The checksum by which the installation check recognises a damaged data
// file: every byte of the file at FileName (a full path) shifted left by its
// position mod 16 and combined by exclusive or. -1 when the file cannot be
// opened or read; never raises.
int KontrolniSoucetSouboru(const QString &FileName);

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
// The head of a row file: its title, which no reader needs, and the row
// count checked as by ReadDataFileCount.
qint32 ReadDataFileHead(QIODevice &F, int MinRecordSize);
// A row file ends after its last row: bytes after it (a file padded or
// appended to) raise EInOutError.
void ReadDataFileEnd(QIODevice &F);

// The rest of an open data file read at once and parsed from memory: the
// primitives and checks above, each raising what its device twin raises,
// without a call into the device (and a size query of the file) per number.
class TDataFileBytes {
public:
  explicit TDataFileBytes(QIODevice &F);
  qint32 Int32();
  double Double();
  quint16 Word();
  quint8 Byte();
  void String(QString &S);
  qint32 Count(int MinRecordSize);
  void End() const;
  // The bytes not read yet.
  qint64 Left() const { return FData.size() - FPos; }

private:
  const char *Take(qsizetype Count);
  QByteArray FData;
  qsizetype FPos = 0;
};

// The values of the records, refused (EInOutError) outside what the decrees
// print: a Ki, a Kp or a price that no decree has is damage or a foreign
// file, never a value to price with.
double ReadDataFileKi(QIODevice &F);
double CheckedKp(double Kp);
// A price in crowns of the engineering-structure catalogue or the outdoor
// structures.
double ReadDataFilePrice(QIODevice &F);
// A price per square metre in hundredths of a crown (soil-quality units and
// forest site types).
qint32 CheckedHundredthsPerM2(qint32 Hundredths);

// Calls Record with each code and value of the code/value file FileName in
// file order until it returns false. A file that is not whole 8-byte records
// (cut short or foreign) is refused before any record is handed on; so is,
// when it is reached, a record that is no soil-quality unit (five digits)
// with its price per square metre in hundredths.
void ReadCodeValueFile(const QString &FileName, const std::function<bool(qint32 Code, qint32 Value)> &Record);
// The text of a code in a code/value list: at least five digits, "0" in front.
QString CodeValueText(qint32 Code);

class TStringList;

// Replaces List by the records of the code/value file FileName: per record
// the code as CodeValueText and the value as the line's object. A failed
// read leaves List empty.
void LoadCodeValueListFile(TStringList &List, const QString &FileName);

// The forest site types of the file ForestSiteTypeFileName in file order:
// the code as the text, the price in hundredths of a crown as the object.
TStringList ForestSiteTypeList(const TDataOddilu &Section);
// At the first record of Code (compared exactly), Price gets its price in
// crowns and Index its 0-based position; Index -1 and Price unchanged when
// the file does not hold Code.
void FindForestSiteTypePrice(const TDataOddilu &Section, const QString &Code, double &Price, int &Index);

// A row of the price list of outdoor structures.
struct TPolozkaVenkovni {
  QString CZCC;
  QString SKP;
  QString Nazev;
  QString MJ;
  QString Zivotnost;
  double Cena = 0;
  bool operator==(const TPolozkaVenkovni &) const = default;
};
using TVenkovniUpravy = QVector<TPolozkaVenkovni>;

// The code by which a row finds its Ki: its SKP code, or its CZ-CC code
// where the list prints no SKP code (the Ki files of the CZ-CC annexes carry
// those codes too).
inline QString OutdoorStructureKiCode(const TPolozkaVenkovni &Row) { return Row.SKP.isEmpty() ? Row.CZCC : Row.SKP; }

// Sets List to the rows of the file OutdoorStructuresFileName in file order.
// A failed read leaves List as it was.
void LoadOutdoorStructuresPriceList(const TDataOddilu &Section, TVenkovniUpravy &List);

// Opens FileName in the program folder read-only and hands it to Reader;
// the file is closed before any failure of opening or reading leaves as
// FileReadException (FileName). A file the installation check found damaged
// is refused the same way without being opened.
void ReadDecreeDataFile(const QString &FileName, const std::function<void(QIODevice &F)> &Reader);

// What the installation check found of the data file at Path (a full path):
// damaged or not. A damaged file is read by nobody, so that no price comes
// from it; the price that needs it stops with the notice of the file.
void MarkDataFileDamaged(const QString &Path, bool Damaged);
bool IsDataFileMarkedDamaged(const QString &Path);

// Where a lookup finds an index from a stored document outside its decree
// table, it says so here and goes on without a value. The valuation engine
// installs the messages window at start-up; without it the warning goes to
// the debug log.
using TDecreeDataWarning = std::function<void(const QString &Message)>;
extern TDecreeDataWarning DecreeDataWarning;
void WarnAboutDecreeData(const QString &Message);
