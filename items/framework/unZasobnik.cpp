/*
 * Keeps text snippets in a binary file of equally long records, addressed by number from 0.
 * TZaznamZasobniku wraps the bytes of one record and reads or writes its fields at fixed offsets.
 * TSouborZasobniku checks the whole file when it is opened, so later reads can rely on valid
 * records. Readers call SnippetsOfKind to get names with record numbers and pass a chosen number
 * to SnippetText.
 */
#include "items/framework/unZasobnik.h"

#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unSystem.h"

#include <QCollator>
#include <QDir>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace {

// Byte offsets inside a record. The name starts with a length byte, followed by its characters.
// The assertions below tie the offsets to the declared sizes: the codes take 4 bytes each, so (331
// - 75) / 4 gives 64 slots. Changing an offset makes existing files unreadable.
constexpr int kUsedOffset = 0;
constexpr int kNameOffset = 1;
constexpr int kAutomaticOffset = 66;
constexpr int kCodesOffset = 75;
constexpr int kTextOffset = 331;
static_assert(kTextOffset + kSnippetTextSize == kSnippetRecordSize);
static_assert(kCodesOffset + 4 * kSnippetCodeCount == kTextOffset);

// Item kinds are four-digit numbers from 1000; a code outside them is no
// code of this store.
constexpr int kFirstKind = kFirstItemKind;
constexpr int kLastKind = 9999;

// The terminating zero of the literal is not part of the marker.
constexpr int kMarkerSize = int(sizeof kCompressedTextMarker) - 1;

QString Native(const QString &Path) { return QDir::toNativeSeparators(Path); }

// Number counts from 0, while the message counts records from 1.
[[noreturn]] void Refuse(const QString &Path, int Number, const QString &Why) {
  throw EFileException(QStringLiteral("Soubor %1 není platný zásobník textů (záznam %2: %3) a nelze jej použít !")
                           .arg(Native(Path))
                           .arg(Number + 1)
                           .arg(Why));
}

} // namespace

// ---------------------------------------------------------------- record

TZaznamZasobniku::TZaznamZasobniku() { FBytes.fill(0); }

bool TZaznamZasobniku::Pouzity() const { return FBytes[kUsedOffset] != 0; }

void TZaznamZasobniku::SetPouzity(bool Value) { FBytes[kUsedOffset] = Value ? 1 : 0; }

QString TZaznamZasobniku::Nazev() const {
  // The length byte could claim more than the field holds, so it is capped before reading.
  const int length = std::min<int>(FBytes[kNameOffset], kSnippetNameSize);
  return FromCp1250(reinterpret_cast<const char *>(FBytes.data() + kNameOffset + 1), length);
}

void TZaznamZasobniku::SetNazev(const QString &Value) {
  // Bytes beyond the new length stay as they were: they are not significant.
  const QByteArray name = ToCp1250(Value.left(kSnippetNameSize)).left(kSnippetNameSize);
  // The length counts bytes after the conversion to code page 1250, not characters of the QString.
  FBytes[kNameOffset] = static_cast<unsigned char>(name.size());
  std::memcpy(FBytes.data() + kNameOffset + 1, name.constData(), size_t(name.size()));
}

bool TZaznamZasobniku::Automaticky() const { return FBytes[kAutomaticOffset] != 0; }

void TZaznamZasobniku::SetAutomaticky(bool Value) { FBytes[kAutomaticOffset] = Value ? 1 : 0; }

// A slot out of range reads as 0, the same as an empty one. Slot 2 lies at 75 + 8 = 83; the
// little-endian form keeps the file independent of the processor.
int TZaznamZasobniku::Kod(int Slot) const {
  if (Slot < 0 || Slot >= kSnippetCodeCount)
    return 0;
  return qFromLittleEndian<qint32>(FBytes.data() + kCodesOffset + 4 * Slot);
}

void TZaznamZasobniku::SetKod(int Slot, int Value) {
  if (Slot >= 0 && Slot < kSnippetCodeCount)
    qToLittleEndian<qint32>(Value, FBytes.data() + kCodesOffset + 4 * Slot);
}

bool TZaznamZasobniku::ObsahujeKod(int Kind) const {
  for (int i = 0; i < kSnippetCodeCount; ++i)
    if (Kod(i) == Kind)
      return true;
  return false;
}

QByteArray TZaznamZasobniku::Text() const {
  QByteArray text;
  DecompressTextBuffer(FBytes.data() + kTextOffset, kSnippetTextSize, text);
  return text;
}

// Packs the text just as SetText does, so a caller can ask beforehand whether SetText would throw.
bool SnippetTextFits(const QByteArray &Text) {
  QByteArray packed;
  CompressText(Text, packed);
  return packed.size() <= kSnippetTextSize;
}

void TZaznamZasobniku::SetText(const QByteArray &Text) {
  QByteArray packed;
  CompressText(Text, packed);
  // The size is tested before copying, so a refused text leaves the record unchanged.
  if (packed.size() > kSnippetTextSize)
    throw Exception(QStringLiteral("Popis položky je příliš rozsáhlý ..."));
  std::memcpy(FBytes.data() + kTextOffset, packed.constData(), size_t(packed.size()));
}

// Names the first field that breaks the format, or returns an empty string for a valid record.
QString TZaznamZasobniku::Vada() const {
  if (FBytes[kUsedOffset] > 1)
    return QStringLiteral("příznak platnosti");
  if (FBytes[kNameOffset] > kSnippetNameSize)
    return QStringLiteral("délka názvu");
  if (FBytes[kAutomaticOffset] > 1)
    return QStringLiteral("příznak automatického vkládání");
  for (int i = 0; i < kSnippetCodeCount; ++i) {
    const int code = Kod(i);
    // Zero marks an empty slot and is accepted next to the range of kinds.
    if (code != 0 && (code < kFirstKind || code > kLastKind))
      return QStringLiteral("druh položky");
  }
  const char *text = reinterpret_cast<const char *>(FBytes.data() + kTextOffset);
  if (std::memcmp(text, kCompressedTextMarker, kMarkerSize) == 0) {
    const qint32 size = qFromLittleEndian<qint32>(text + kMarkerSize);
    // Behind the marker comes a 4-byte length; marker, length and data must fit into the text
    // field together.
    if (size < 0 || size > kSnippetTextSize - kMarkerSize - 4)
      return QStringLiteral("délka textu");
  } else if (!std::memchr(text, 0, kSnippetTextSize)) {
    return QStringLiteral("konec textu");
  }
  return {};
}

// ---------------------------------------------------------------- file

TSouborZasobniku::TSouborZasobniku(const QString &Path, bool ForWriting) : FFile(Path) {
  // ReadWrite creates a missing file, which then counts as a store with no records; ReadOnly fails
  // instead.
  const QIODevice::OpenMode mode = ForWriting ? QIODevice::ReadWrite : QIODevice::ReadOnly;
  if (!FFile.open(mode))
    throw EInOutError(QStringLiteral("Soubor %1 nelze otevřít (%2) !").arg(Native(Path), FFile.errorString()));
  const qint64 size = FFile.size();
  if (size % kSnippetRecordSize != 0)
    throw EFileException(
        QStringLiteral("Soubor %1 není platný zásobník textů (délka %2 bajtů není násobkem záznamu) a nelze jej "
                       "použít !")
            .arg(Native(Path))
            .arg(size));
  if (size / kSnippetRecordSize > std::numeric_limits<int>::max())
    Refuse(Path, 0, QStringLiteral("počet záznamů"));
  // FCount must be set before the loop, because Cti refuses numbers beyond it.
  FCount = int(size / kSnippetRecordSize);
  for (int number = 0; number < FCount; ++number) {
    const QString why = Cti(number).Vada();
    if (!why.isEmpty())
      Refuse(Path, number, why);
  }
}

TZaznamZasobniku TSouborZasobniku::Cti(int Number) {
  TZaznamZasobniku::TBytes bytes;
  if (Number < 0 || Number >= FCount || !FFile.seek(qint64(Number) * kSnippetRecordSize) ||
      FFile.read(reinterpret_cast<char *>(bytes.data()), kSnippetRecordSize) != kSnippetRecordSize)
    throw EInOutError(
        QStringLiteral("Chyba při čtení souboru %1 (%2) !").arg(Native(FFile.fileName()), FFile.errorString()));
  return TZaznamZasobniku(bytes);
}

// Number may equal the record count, which appends a record; a larger number would leave a gap and
// is refused.
void TSouborZasobniku::Zapis(int Number, const TZaznamZasobniku &Record) {
  if (Number < 0 || Number > FCount || !FFile.seek(qint64(Number) * kSnippetRecordSize) ||
      FFile.write(reinterpret_cast<const char *>(Record.Bytes().data()), kSnippetRecordSize) != kSnippetRecordSize ||
      !FFile.flush())
    throw EInOutError(
        QStringLiteral("Chyba při zápisu do souboru %1 (%2) !").arg(Native(FFile.fileName()), FFile.errorString()));
  // The count grows only after the write and flush have succeeded.
  if (Number == FCount)
    ++FCount;
}

// When no record is free the result is the record count, which Zapis accepts as an append.
int TSouborZasobniku::PrvniVolny() {
  for (int number = 0; number < FCount; ++number)
    if (!Cti(number).Pouzity())
      return number;
  return FCount;
}

// ---------------------------------------------------------------- readers

QString SnippetStorePath() { return UserDataFolder() + QStringLiteral("zasobnik.usr"); }

namespace {

// Null when the store cannot be opened: the readers then offer nothing.
std::unique_ptr<TSouborZasobniku> OpenForReading(const QString &Path) {
  if (!QFile::exists(Path))
    return nullptr;
  try {
    return std::make_unique<TSouborZasobniku>(Path, false);
  } catch (const EInOutError &) {
    return nullptr;
  }
}

} // namespace

// False means that the store could not be opened; true with an empty list means that nothing
// matched.
bool SnippetsOfKind(const QString &Path, int Kind, bool AutomaticOnly, QVector<TSnippet> &Snippets) {
  Snippets.clear();
  const std::unique_ptr<TSouborZasobniku> store = OpenForReading(Path);
  if (!store)
    return false;
  const QCollator &collator = CzechCollator();
  for (int number = 0; number < store->PocetZaznamu(); ++number) {
    const TZaznamZasobniku record = store->Cti(number);
    if (!record.Pouzity() || (AutomaticOnly && !record.Automaticky()) || !record.ObsahujeKod(Kind))
      continue;
    const QString name = record.Nazev();
    // The binary search finds the place in Czech alphabetical order, so the list stays sorted as
    // it grows.
    const auto place =
        std::lower_bound(Snippets.begin(), Snippets.end(), name,
                         [&](const TSnippet &s, const QString &n) { return collator.compare(s.Name, n) < 0; });
    // Of several records with an equal name, the one with the lowest number is kept.
    if (place != Snippets.end() && collator.compare(place->Name, name) == 0)
      continue;
    Snippets.insert(place, TSnippet{number, name});
  }
  return true;
}

bool SnippetText(const QString &Path, int Record, QString &Text) {
  const std::unique_ptr<TSouborZasobniku> store = OpenForReading(Path);
  // The file is opened anew here and may have changed since the list was made, so the number is
  // checked again.
  if (!store || Record < 0 || Record >= store->PocetZaznamu())
    return false;
  Text = FromCp1250(store->Cti(Record).Text());
  // Pairs go first; replacing single carriage returns first would turn one line end into two.
  Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return true;
}
