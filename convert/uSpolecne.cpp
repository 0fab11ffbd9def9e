/*
 * Gives typed access to the bytes of a record and supplies the sizes, file handling, number
 * formatting and decree-dependent values that the upgrade and the conversion share. Getters go
 * through ReadBytes and tolerate a short record, while setters go through CheckWrite and throw
 * before they touch a byte. The two document globals steer the decree comparisons, the plant
 * coefficients and units, and HodnotyRozdilne, so they must be set from the document's header
 * before those are called. Numbers are rounded by ZaokrouhliNa first, then printed and grouped, so
 * a text and its value agree.
 */
#include "convert/uSpolecne.h"

#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"

#include <QFile>
#include <QtEndian>

#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

// Shared by the whole process, so two documents cannot be converted in turns. The starting 0 lies
// before decrees 4 and 7 and selects the older rules.
std::uint8_t IndexVyhlaskyDokumentu = 0;
int DesetinnaMistaDokumentu = 2;

// ---------------------------------------------------------------- fields

std::uint8_t TZaznam::Byte(int At) const { return At >= 0 && At < Size() ? std::uint8_t(Data[At]) : 0; }

void TZaznam::SetByte(int At, std::uint8_t Value) {
  CheckWrite(At, 1);
  Data[At] = char(Value);
}

namespace {

// Count bytes at At, zeros where the record ends earlier.
void ReadBytes(const QByteArray &Data, int At, int Count, void *To) {
  // Cleared first, so a field cut by the record's end keeps its low bytes: Integer(8) in a record
  // of 10 bytes reads two bytes and two zeros.
  std::memset(To, 0, size_t(Count));
  if (At < 0 || At >= Data.size())
    return;
  std::memcpy(To, Data.constData() + At, size_t(std::min<qsizetype>(Count, Data.size() - At)));
}

} // namespace

std::int32_t TZaznam::Integer(int At) const {
  char b[4];
  ReadBytes(Data, At, 4, b);
  return qFromLittleEndian<std::int32_t>(b);
}

void TZaznam::SetInteger(int At, std::int32_t Value) {
  CheckWrite(At, 4);
  qToLittleEndian<std::int32_t>(Value, Data.data() + At);
}

std::uint16_t TZaznam::Word(int At) const {
  char b[2];
  ReadBytes(Data, At, 2, b);
  return qFromLittleEndian<std::uint16_t>(b);
}

// The sign and exponent sit in the last bytes, so a Double cut by the record's end reads as zero
// or a value next to it, not as a large one.
double TZaznam::Double(int At) const {
  char b[8];
  ReadBytes(Data, At, 8, b);
  return qFromLittleEndian<double>(b);
}

void TZaznam::SetDouble(int At, double Value) {
  CheckWrite(At, 8);
  qToLittleEndian<double>(Value, Data.data() + At);
}

// A length byte of 200 with N = 16 gives 16 bytes. Characters missing past the record's end come
// back as zero bytes; the text is not shortened.
QByteArray TZaznam::ShortBytes(int At, int N) const {
  const int length = std::min<int>(Byte(At), N);
  QByteArray text(length, '\0');
  ReadBytes(Data, At + 1, length, text.data());
  return text;
}

// Writes the length byte and the characters; the rest of the room up to N keeps its former bytes.
// N must not exceed 255, the most a length byte can hold.
void TZaznam::SetShortBytes(int At, int N, const QByteArray &Text) {
  const int length = int(std::min<qsizetype>(Text.size(), N));
  CheckWrite(At, length + 1);
  Data[At] = char(length);
  std::memcpy(Data.data() + At + 1, Text.constData(), size_t(length));
}

QString TZaznam::ShortText(int At, int N) const { return FromCp1250(ShortBytes(At, N)); }

void TZaznam::SetShortText(int At, int N, const QString &Text) { SetShortBytes(At, N, ToCp1250(Text)); }

void TZaznam::SetCell(int At, int N, const QString &Text, double Value) {
  SetShortText(At, N, Text);
  SetDouble(At + N + 1, Value);
}

void TZaznam::Copy(int At, const TZaznam &From, int FromAt, int Count) {
  if (Count <= 0)
    return;
  CheckWrite(At, Count);
  // ReadBytes clears the target before it copies, so From must not be this record with an
  // overlapping range. Source bytes past its end arrive as zeros.
  ReadBytes(From.Data, FromAt, Count, Data.data() + At);
}

void TZaznam::Fill(int At, int Count, char Value) {
  CheckWrite(At, Count);
  std::memset(Data.data() + At, Value, size_t(Count));
}

void TZaznam::CheckWrite(int At, int Count) const {
  // The subtraction keeps At + Count from overflowing. With 10 bytes and Count 4, At 6 passes and
  // 7 throws.
  if (At < 0 || Count < 0 || At > Size() - Count)
    throw Exception(QStringLiteral("Zápis mimo záznam (%1, %2 bajtů).").arg(At).arg(Count));
}

// ---------------------------------------------------------------- sizes

namespace {

struct TVelikost {
  int Kind; // the item kind of the record (storage/helpers/unDruhyPolozek.h)
  int Size314;
  int SizeOld;
};

// Searched by key, since the numbers have gaps (1028 to 1031, 1034 to 1100). The 0 in row 1034
// reads the same as a kind not listed.
constexpr TVelikost kVelikosti[] = {
    {1000, 164140, 45001}, {1001, 164140, 45001}, {1002, 42132, 5526}, {1003, 152193, 32990}, {1004, 152100, 32961},
    {1005, 152100, 34048}, {1006, 152100, 34048}, {1007, 41535, 4929}, {1008, 41937, 5331},   {1009, 41851, 5245},
    {1010, 47637, 11031},  {1011, 142096, 30000}, {1012, 71624, 8808}, {1013, 41269, 4663},   {1014, 41244, 4638},
    {1015, 41529, 4823},   {1016, 41829, 5125},   {1017, 55739, 5012}, {1018, 55697, 4970},   {1019, 41737, 4875},
    {1020, 71247, 6388},   {1021, 71002, 6143},   {1022, 41499, 4868}, {1023, 41524, 4918},   {1024, 41499, 4868},
    {1025, 95720, 4751},   {1026, 41428, 4752},   {1027, 41481, 4786}, {1028, 113000, 4802},  {1031, 87389, 131072},
    {1032, 89381, 131072}, {1033, 41481, 131072}, {1034, 41339, 0},    {1100, 262312, 32966}, {1101, 262312, 4296},
    {1102, 33466, 4796},
};

const TVelikost *NajdiVelikost(int Kind) {
  const int key = KlicVelikosti(Kind);
  for (const TVelikost &v : kVelikosti)
    if (v.Kind == key)
      return &v;
  return nullptr;
}

} // namespace

int KlicVelikosti(int Kind) { return Kind < kFirstItemKind ? Kind + 500 : Kind; }

int VelikostZaznamu314(int Kind) {
  const TVelikost *v = NajdiVelikost(Kind);
  return v ? v->Size314 : 0;
}

int VelikostZaznamu(int Kind) {
  const TVelikost *v = NajdiVelikost(Kind);
  return v ? v->SizeOld : 0;
}

// ---------------------------------------------------------------- files

void RozbalSoubor(const QString &Source, const QString &Target) {
  // Source is opened first, so a missing one leaves Target untouched. After a later throw Target
  // keeps what was written so far, and removing it is the caller's task.
  QFile in(Source);
  if (!in.open(QIODevice::ReadOnly))
    throw EInOutError(QStringLiteral("Soubor %1 nelze otevřít (%2) !").arg(Source, FileErrorReason(in)));
  QFile out(Target);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw EInOutError(QStringLiteral("Soubor %1 nelze vytvořit (%2) !").arg(Target, FileErrorReason(out)));
  // No record document comes near; a few damaged bytes must not fill the disk.
  constexpr qint64 kNejvetsi = qint64(1) << 30;
  TDecompressionStream unzip(&in);
  char buffer[4096];
  for (;;) {
    const qint64 n = unzip.Read(buffer, sizeof buffer);
    if (n <= 0)
      break;
    if (out.write(buffer, n) != n)
      throw EInOutError(QStringLiteral("Chyba při zápisu (%1) !").arg(FileErrorReason(out)));
    // Checked after the write, so the file can pass the limit by at most one buffer of 4096 bytes.
    if (out.size() > kNejvetsi)
      throw EDecompressionError(DamagedFileMessage());
  }
  // A stream cut short inflates without an error; its end says it is whole.
  if (!unzip.Finished())
    throw EDecompressionError(DamagedFileMessage());
}

QString ZmenPriponu(const QString &Name, const QString &Ext) {
  // A dot in a folder name is no extension: "a.b/c" has its slash at 3 and its dot at 1, so Ext is
  // appended.
  const qsizetype slash = std::max(Name.lastIndexOf(QLatin1Char('/')), Name.lastIndexOf(QLatin1Char('\\')));
  const qsizetype dot = Name.lastIndexOf(QLatin1Char('.'));
  return (dot > slash ? Name.left(dot) : Name) + Ext;
}

QString DocasnySoubor(const QString &Name) { return ZmenPriponu(Name, QStringLiteral(".$$$")); }

// ---------------------------------------------------------------- decree

bool JeIndexVyhlasky(std::uint8_t N) { return IndexVyhlaskyDokumentu == N; }
bool IndexVyhlaskyPred(std::uint8_t N) { return IndexVyhlaskyDokumentu < N; }
bool IndexVyhlaskyPo(std::uint8_t N) { return IndexVyhlaskyDokumentu > N; }
bool IndexVyhlaskyPoPrvni() { return IndexVyhlaskyPo(1); }

// ---------------------------------------------------------------- fields of a text

int PocetPoli(const QString &Text) { return int(Text.count(QLatin1Char(':'))) + 1; }

double HodnotaPole(const QString &Text, int N) {
  if (N <= 0 || N > PocetPoli(Text))
    return -1;
  QString field = Text.section(QLatin1Char(':'), N - 1, N - 1);
  int error = 0;
  return EvaluateExpression(field, error);
}

QString TextPole(const QString &Text, int N) {
  if (N <= 0)
    return QString();
  // A number past the last field gives the last one: field 3 of "10:20" is "20", where HodnotaPole
  // returns -1.
  return Text.section(QLatin1Char(':'), std::min(N, PocetPoli(Text)) - 1, std::min(N, PocetPoli(Text)) - 1);
}

// ---------------------------------------------------------------- numbers

QString SeskupTisice(const QString &Text) {
  QString s = Text;
  s.remove(QLatin1Char(' '));
  qsizetype end = s.indexOf(QLatin1Char('.'));
  if (end < 0)
    end = s.size();
  const qsizetype first = s.startsWith(QLatin1Char('-')) ? 1 : 0;
  // Works from the right so that positions still to come stay valid: "-1234567.89" gets spaces at
  // 5 and then 2, giving "-1 234 567.89". The bound first keeps a space from following the minus.
  for (qsizetype at = end - 3; at > first; at -= 3)
    s.insert(at, QLatin1Char(' '));
  return s.trimmed();
}

// Adding 0.0 turns a negative zero into a plain one, so no "-0.00" is printed.
double ZaokrouhliNa(std::uint8_t Decimals, double Value) {
  // The rounded value as its fixed text reads: halves away from zero.
  return RoundToDecimals(Decimals, Value) + 0.0;
}

QString FormatujCislo(std::uint8_t Decimals, double Value) {
  const double rounded = ZaokrouhliNa(Decimals, Value);
  // Room for the longest result: a sign, 309 digits, the point and 255 decimals make 566
  // characters, so to_chars cannot run out.
  char buffer[640];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, int(Decimals));
  std::string text(buffer, written.ptr);
  const size_t point = text.find('.');
  // Drops trailing zeros down to two decimals: 1234.5 at five places becomes "1234.50". With fewer
  // than three decimals nothing is cut.
  if (point != std::string::npos)
    while (text.size() - point - 1 > 2 && text.back() == '0')
      text.pop_back();
  return SeskupTisice(QString::fromLatin1(text));
}

bool HodnotyRozdilne(double A, double B) {
  // Beyond ten places the sums of a double's shares differ by their rounding.
  const int d = std::clamp(DesetinnaMistaDokumentu, 0, 10);
  const std::uint8_t places = std::uint8_t(d);
  const double a = ZaokrouhliNa(places, A);
  const double b = ZaokrouhliNa(places, B);
  // The limit is just under one unit of the last place, 0.00999999999 for two places, so binary
  // noise cannot hide a full step. 1.004 and 1.006 differ (1.00, 1.01), while 1.006 and 1.014 are
  // equal.
  return std::fabs(a - b) >= 9.99999999 * std::pow(10.0, -(d + 1));
}

// ---------------------------------------------------------------- texts

QByteArray KomprimujText(const QByteArray &Text) {
  QByteArray packed;
  CompressText(Text, packed);
  return packed;
}

QByteArray DekomprimujText(const TZaznam &Record, int At, int Limit) {
  // Capped by the record's end: Size 100, At 90 and Limit 50 give 10 bytes. An At past the end
  // gives none; At must not be negative.
  const int available = std::max(0, std::min(Limit + 1, Record.Size() - At));
  QByteArray text;
  DecompressTextBuffer(Record.Data.constData() + std::min(At, Record.Size()), available, text);
  return text;
}

// ---------------------------------------------------------------- element tables

void NastavProcento(TZaznam &Record, int Cell, double Part, double Whole) {
  // A Whole of zero or less gives 0 instead of a division. 1 of 3 gives 33.333.
  const double p = Whole > 0 ? ZaokrouhliNa(3, Part / Whole * 100) : 0;
  Record.SetCell(Cell, 128, p > 0 ? FormatujCislo(3, p) : QStringLiteral("0"), p);
}

void NastavVzorecRadku(TZaznam &Record, int Table, int Row, const QString &Text) {
  const int at = Table + Row * kRadekPodilu + kBunka1;
  const QString old = Record.ShortText(at, 128);
  const qsizetype colon = old.indexOf(QLatin1Char(':'));
  // Replaces the first field and keeps the others: "a:b" with "x" becomes "x:b". The cut to 128
  // takes from the last fields.
  Record.SetShortText(at, 128, colon >= 0 ? Text + old.mid(colon) : Text);
}

QString VychoziDeset(const QString &Text) { return Text.isEmpty() ? QStringLiteral("10") : Text; }

// ---------------------------------------------------------------- plants

double PolohovyKoeficient(int Code) {
  // True from index 7 on. Before it, codes 17 to 25 give 1.0, the same as an unknown code.
  const bool novejsi = !IndexVyhlaskyPred(7);
  if (Code >= 0 && Code <= 4)
    return 3.0;
  if (Code == 5 || Code == 6)
    return 2.0;
  if (Code == 7)
    return 1.0;
  if (Code >= 8 && Code <= 10)
    return 0.75;
  if (Code == 11)
    return novejsi ? 0.2 : 0.25;
  if (Code >= 12 && Code <= 15)
    return 0.1;
  if (Code == 16)
    return novejsi ? 0.3 : 0.35;
  if (Code == 17)
    return novejsi ? 2.0 : 1.0;
  if (Code >= 18 && Code <= 20)
    return novejsi ? 0.6 : 1.0;
  if (Code >= 21 && Code <= 23)
    return novejsi ? 0.45 : 1.0;
  if (Code == 24 || Code == 25)
    return novejsi ? 0.3 : 1.0;
  return 1.0;
}

QString JednotkaOkrasne(int Group) {
  // The group numbers change meaning at index 4: group 13 is measured in "m" before it and in "ks"
  // from it on.
  if (IndexVyhlaskyPred(4))
    return Group == 13 ? QStringLiteral("m") : Group == 14 ? QStringLiteral("m2") : QStringLiteral("ks");
  if (Group == 14 || Group == 21 || Group == 22)
    return QStringLiteral("m2");
  if (Group == 19 || Group == 20)
    return QStringLiteral("m");
  return QStringLiteral("ks");
}

QString JednotkaOvocne(int Kind, int Form) {
  if (IndexVyhlaskyPred(4))
    return Kind == 16 || Kind == 17 ? QStringLiteral("m2") : QStringLiteral("ks");
  return Form == 0 || Kind == 20 || Kind == 21 ? QStringLiteral("m2") : QStringLiteral("ks");
}
