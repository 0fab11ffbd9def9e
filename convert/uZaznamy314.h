#pragma once
// The records of a version-314 record document and where each of their
// values goes in the item table of its kind.

#include <QByteArray>

#include <cstdint>

class TVAIOEngine;

// Every record begins with its size, its kind and its name.
constexpr int kRecordHeaderSize = 151;
constexpr int kRecordNameOffset = 6;
constexpr int kRecordNameLength = 144;

// One record as read from the file. Every read is checked against the
// record's size: a field outside it raises the damaged-file error.
class TCtenyZaznam {
public:
  TCtenyZaznam(const std::uint8_t *Data, int Size) : FData(Data), FSize(Size) {}
  int Size() const { return FSize; }
  int Kind() const;
  // The characters of a short text of Length (0: as many as its length byte
  // says); a length byte beyond Length counts as Length.
  QByteArray ShortText(int Offset, int Length) const;
  double Double(int Offset) const;
  std::int32_t Integer(int Offset) const;
  std::uint8_t Byte(int Offset) const;
  // Size bytes from Offset.
  const std::uint8_t *Bytes(int Offset, int Size) const;

private:
  void Check(int Offset, int Size) const;
  const std::uint8_t *FData;
  int FSize;
};

// Whether records of the kind become tables; every other kind is left out.
bool JeDruhZaznamu314(int Kind);
// Whether the kind's records are text parts, which nothing refers to.
bool JeTextovaCast314(int Kind);

// Writes the values of Zaznam, the record name included, into the engine's
// current table, and for the kinds without their own element table the
// built-in element shares.
void ZapisZaznam314(TVAIOEngine &Engine, const TCtenyZaznam &Zaznam);
