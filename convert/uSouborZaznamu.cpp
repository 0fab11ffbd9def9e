/*
 * Converts a document made of size-prefixed records in two passes over a temporary file. The first
 * pass copies the file header, sends each record through a callback and notes where it started
 * before and after. The second translates links stored as file offsets, which has to wait for the
 * complete offset list because a record may point to a later one. The temporary file takes the
 * document's place only after both passes succeed.
 */
#include "convert/uSouborZaznamu.h"

#include <algorithm>
#include <cmath>

void TPozice::Pridej(qint64 Stara, qint64 Nova) {
  FStare.push_back(Stara);
  FNove.push_back(Nova);
}

// The records are walked in file order, so both lists rise.
qint64 TPozice::Preloz(qint64 Stara) const {
  // An offset that starts no old record comes back unchanged. With old starts 100 and 150 and new
  // starts 100 and 180, 150 becomes 180 while 120 stays 120.
  const auto it = std::lower_bound(FStare.begin(), FStare.end(), Stara);
  return it != FStare.end() && *it == Stara ? FNove[size_t(it - FStare.begin())] : Stara;
}

bool TPozice::JeZacatekNoveho(qint64 Nova) const { return std::binary_search(FNove.begin(), FNove.end(), Nova); }

void Otevri(QFile &File, QIODevice::OpenMode Mode) {
  if (!File.open(Mode))
    throw EInOutError(QStringLiteral("Soubor %1 nelze otevřít (%2) !").arg(File.fileName(), FileErrorReason(File)));
}

TZaznam CtiBlok(QFile &File, qint64 At, int Size) {
  TZaznam block(Size);
  if (!File.seek(At) || File.read(block.Data.data(), Size) != Size)
    throw EInOutError(DamagedFileMessage());
  return block;
}

void ZapisBlok(QFile &File, qint64 At, const TZaznam &Block) {
  if (!File.seek(At) || File.write(Block.Data) != Block.Data.size())
    throw EInOutError(QStringLiteral("Chyba při zápisu (%1) !").arg(FileErrorReason(File)));
}

THlavickaZaznamu CtiHlavickuZaznamu(QFile &File, qint64 At, qint64 FileSize) {
  if (FileSize - At < kVelikostHlavickyZaznamu)
    throw EInOutError(DamagedFileMessage());
  const TZaznam header = CtiBlok(File, At, kVelikostHlavickyZaznamu);
  const qint32 size = header.Integer(0);
  // A size below the header would never get past this record.
  if (size < kVelikostHlavickyZaznamu || size > FileSize - At)
    throw EInOutError(DamagedFileMessage());
  return {size, header.Word(4)};
}

void PrepisZaznamy(QFile &Source, QFile &Target, TPozice &Pozice,
                   const std::function<TZaznam(const THlavickaZaznamu &, TZaznam &Old)> &Rewrite) {
  const qint64 size = Source.size();
  if (size < kVelikostHlavicky)
    throw EInOutError(DamagedFileMessage());
  ZapisBlok(Target, 0, CtiBlok(Source, 0, kVelikostHlavicky));
  qint64 written = kVelikostHlavicky;
  for (qint64 at = kVelikostHlavicky; at < size;) {
    const THlavickaZaznamu header = CtiHlavickuZaznamu(Source, at, size);
    // If a 40-byte record grows to 60, the next pair is the old start plus 40 and the new start
    // plus 60.
    Pozice.Pridej(at, written);
    TZaznam old = CtiBlok(Source, at, header.Size);
    TZaznam record = Rewrite(header, old);
    // The size field must match the bytes written, because the second pass reads each record back
    // by it.
    record.SetInteger(0, record.Size());
    ZapisBlok(Target, written, record);
    written += record.Size();
    at += header.Size;
  }
}

namespace {

// NaN, infinity and values beyond the qint64 range must not reach the integer cast, whose result
// would be undefined.
bool JeOdkaz(double Value) { return std::isfinite(Value) && std::fabs(Value) < 9.0e18; }

} // namespace

void PrelozDouble(TZaznam &Record, int At, const TPozice &Pozice) {
  const double value = Record.Double(At);
  if (!JeOdkaz(value))
    return;
  const qint64 old = qint64(std::trunc(value));
  if (const qint64 now = Pozice.Preloz(old); now != old)
    Record.SetDouble(At, double(now));
}

void PrelozInteger(TZaznam &Record, int At, const TPozice &Pozice) {
  Record.SetInteger(At, qint32(Pozice.Preloz(Record.Integer(At))));
}

void PrelozSkupinu(TZaznam &Record, int At, const TPozice &Pozice) {
  const qint32 count = Record.Integer(At);
  // Dividing the space left avoids overflow in 4 * count. A 24-byte record with its group at 8 has
  // room for three links.
  if (count < 0 || count > (Record.Size() - At - 4) / 4)
    throw EInOutError(DamagedFileMessage());
  for (int i = 0; i < count; ++i)
    PrelozInteger(Record, At + 4 + 4 * i, Pozice);
}

void PrepisDokument(const QString &FileName,
                    const std::function<TZaznam(const THlavickaZaznamu &, TZaznam &Old)> &Rewrite, const TOprava &Fix) {
  const QString docasny = DocasnySoubor(FileName);
  try {
    TPozice pozice;
    {
      // This scope closes both files before the swap, since Windows refuses to remove or rename an
      // open file.
      QFile document(FileName);
      Otevri(document, QIODevice::ReadOnly);
      QFile target(docasny);
      Otevri(target, QIODevice::ReadWrite | QIODevice::Truncate);
      PrepisZaznamy(document, target, pozice, Rewrite);
      for (const qint64 at : pozice.Nove()) {
        TZaznam record = CtiBlok(target, at, CtiBlok(target, at, 4).Integer(0));
        // The record goes back to the same place, so Fix must keep its size. Records read from
        // target here are already fixed if they lie earlier, not yet if later.
        Fix(record, pozice, target);
        ZapisBlok(target, at, record);
      }
    }
    if (!QFile::remove(FileName) || !QFile::rename(docasny, FileName))
      throw EInOutError(QStringLiteral("Soubor %1 nelze přepsat !").arg(FileName));
  } catch (...) {
    QFile::remove(docasny);
    throw;
  }
}
