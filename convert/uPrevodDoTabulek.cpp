#include "convert/uPrevodDoTabulek.h"

#include "convert/uSpolecne.h"
#include "convert/uZaznamy314.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"

#include <QDateTime>
#include <QFile>
#include <QtEndian>

#include <cstdio>
#include <limits>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kRecordFileHeaderSize = 1024;
// The document version of the tables the conversion writes; the program's
// own upgrade takes them on from there.
constexpr int kConvertedVersion = 400;
constexpr int kNoTable = -10;

constexpr std::int32_t kDecrees[] = {19940178, 19950295, 19970279, 19990127, 20000173, 20010338, 20020325, 20020540};

// "VA", two zero bytes and a fixed text: the mark of a converted document.
QByteArray Podpis() { return QByteArray("VA\0\0Prevedeno ze zaznamu v. 314", 31); }

class THlavicka {
public:
  explicit THlavicka(const QByteArray &Bytes) : FBytes(Bytes) {}
  std::uint8_t Byte(int Offset) const { return std::uint8_t(FBytes[Offset]); }
  std::int32_t Integer(int Offset) const { return qFromLittleEndian<qint32>(FBytes.constData() + Offset); }
  double Double(int Offset) const { return qFromLittleEndian<double>(FBytes.constData() + Offset); }
  QByteArray ShortText(int Offset) const { return FBytes.mid(Offset + 1, Byte(Offset)); }

private:
  const QByteArray &FBytes;
};

void ZalozHlavicku(TVAIOEngine &Engine) {
  int position = Engine.FindFirstTable();
  int id = 0;
  Engine.CreateTable(position, id, kProjectTableTag);
  Engine.WriteTable(position);
}

void ZapisHlavicku(TVAIOEngine &Engine, const THlavicka &Hlavicka) {
  int position = Engine.FindTableByTag(kProjectTableTag);
  int id = 0, next = 0;
  Engine.OpenTable(position, id, next);
  Engine.WriteString(kProjectCreatorIdent, Podpis());
  Engine.WriteDouble(kProjectCreatedIdent, DateTimeToDayNumber(QDateTime::currentDateTime()));
  Engine.WriteInteger(kProjectVersionIdent, kConvertedVersion);
  Engine.WriteInteger(kProjectCalcPrecisionIdent, Hlavicka.Integer(189));
  // The settings of the one section, as the record versions kept them.
  Engine.WriteDouble(kSectionK5Ident, Hlavicka.Double(719));
  Engine.WriteInteger(kSectionDecreeIdent, KodVyhlasky(Hlavicka.Byte(151)));
  Engine.WriteString(kProjectPageHeaderIdent, Hlavicka.ShortText(205));
  Engine.WriteString(kProjectPageFooterIdent, Hlavicka.ShortText(461));
  Engine.WriteInteger(kProjectRecordByte717Ident, Hlavicka.Byte(717));
  Engine.WriteInteger(kProjectRecordByte718Ident, Hlavicka.Byte(718));
  Engine.WriteInteger(kSectionKpRegionIdent, Hlavicka.Integer(193));
  Engine.WriteBoolean(kSectionWholeCrownsIdent, Hlavicka.Integer(197) > 0);
  Engine.WriteBoolean(kSectionCompleteK4Ident, Hlavicka.Byte(201) != 0);
  Engine.WriteTable(position);
}

// The table ids of the converted records by their positions in the record
// document.
class TPozice {
public:
  void Pridej(int Position, int TableId) { FIds.try_emplace(Position, TableId); }
  int Najdi(int Position) const {
    const auto it = FIds.find(Position);
    return it == FIds.end() ? kNoTable : it->second;
  }

private:
  std::unordered_map<int, int> FIds;
};

// References hold the positions of records; they become table ids.
void PrevedOdkazy(TVAIOEngine &Engine, const TPozice &Pozice) {
  for (int position = Engine.FindFirstTable(); position > 0; position = Engine.FindNextTable(position)) {
    int id = 0, next = 0;
    Engine.OpenTable(position, id, next);
    bool changed = false;
    for (const int ident : {kOldReference1Ident, kOldReference2Ident, kOldReference3Ident}) {
      const int value = Engine.ReadInteger(ident, kNoTable);
      if (value > kNoTable) {
        Engine.WriteInteger(ident, Pozice.Najdi(value));
        changed = true;
      }
    }
    if (Engine.TableTag() == kGroupKind) {
      const int count = StoredListCount(Engine, kOldGroupMemberCountIdent, 0, 0, 0);
      for (int i = 0; i < count; ++i)
        Engine.WriteInteger(kOldGroupMembersIdent,
                            Pozice.Najdi(Engine.ReadInteger(kOldGroupMembersIdent, kNoTable, 0, i)), 0, i);
      changed = true;
    }
    if (changed)
      Engine.WriteTable(position);
  }
}

void PrevedZaznamy(TVAIOEngine &Engine, QFile &Soubor, TPozice &Pozice) {
  const qint64 size = Soubor.size();
  // Positions are Integers: the record versions never wrote a file this big.
  if (size > std::numeric_limits<std::int32_t>::max())
    throw EFileException(DamagedFileMessage());
  qint64 position = kRecordFileHeaderSize;
  std::vector<std::uint8_t> buffer;
  while (position < size) {
    // A record ends past the file or is smaller than its own header: the
    // walk could not go on from it.
    std::uint8_t head[kRecordHeaderSize];
    if (size - position < kRecordHeaderSize || !Soubor.seek(position) ||
        Soubor.read(reinterpret_cast<char *>(head), kRecordHeaderSize) != kRecordHeaderSize)
      throw EFileException(DamagedFileMessage());
    const std::int32_t recordSize = qFromLittleEndian<qint32>(head);
    if (recordSize < kRecordHeaderSize || recordSize > size - position)
      throw EFileException(DamagedFileMessage());
    buffer.resize(size_t(recordSize));
    if (!Soubor.seek(position) || Soubor.read(reinterpret_cast<char *>(buffer.data()), recordSize) != recordSize)
      throw EInOutError(QStringLiteral("Soubor %1 nelze přečíst.").arg(Soubor.fileName()));
    const TCtenyZaznam zaznam(buffer.data(), recordSize);
    const int kind = zaznam.Kind();
    if (JeDruhZaznamu314(kind)) {
      int table = -1, id = 0;
      Engine.CreateTable(table, id, kind);
      if (!JeTextovaCast314(kind))
        Pozice.Pridej(int(position), id);
      ZapisZaznam314(Engine, zaznam);
      // The upgrade gives a document of this age its one section, 0; the
      // tree, the report and the merge find a table by its section number.
      Engine.WriteInteger(kItemSectionIdent, 0);
      Engine.WriteTable(table);
    }
    position += recordSize;
  }
}

} // namespace

int KodVyhlasky(std::uint8_t Index) {
  const int index = Index & 0x7F;
  if (index >= int(std::size(kDecrees)))
    throw EUnknownDecree(QStringLiteral("Neznámá vyhláška !!!"));
  return kDecrees[index];
}

void PrevedDoTabulek(const QString &FileName) {
  const QString target = FileName + QLatin1Char('$');
  TVAIOEngine engine;
  engine.SetTempFileName(target);
  try {
    TPozice pozice;
    engine.CreateFile();
    ZalozHlavicku(engine);
    {
      QFile soubor(FileName);
      if (!soubor.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Soubor %1 nelze otevřít.").arg(FileName));
      const QByteArray header = soubor.read(kRecordFileHeaderSize);
      if (header.size() != kRecordFileHeaderSize)
        throw EFileException(DamagedFileMessage());
      const THlavicka hlavicka(header);
      ZapisHlavicku(engine, hlavicka);
      IndexVyhlaskyDokumentu = hlavicka.Byte(151);
      DesetinnaMistaDokumentu = hlavicka.Integer(189);
      PrevedZaznamy(engine, soubor, pozice);
    }
    PrevedOdkazy(engine, pozice);
    engine.CloseFile();
  } catch (...) {
    engine.DestroyFile();
    throw;
  }
  // The record document gives way to its tables only once they are whole,
  // in one step: a failed replacement leaves it as it was.
  if (std::rename(QFile::encodeName(target).constData(), QFile::encodeName(FileName).constData()) != 0) {
    QFile::remove(target);
    throw EInOutError(QStringLiteral("Soubor %1 nelze přepsat !").arg(FileName));
  }
}
