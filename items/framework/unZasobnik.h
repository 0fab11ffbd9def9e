#pragma once
// The snippet store "zasobnik.usr" in the user-data folder: texts the user
// writes once and inserts into descriptions and text parts. The file is a
// row of fixed records of 4428 bytes, no header, little-endian:
//
//   0     1  used flag (1 a snippet, 0 a free record)
//   1    65  name: a length byte (0 to 64) and 64 bytes of code page 1250
//   66    1  automatic flag (inserted into the description of a new item)
//   67    8  reserved, carried unchanged
//   75  256  64 kind codes (32-bit signed), 0 an empty slot
//   331 4097 text: compressed behind the marker, or plain ending with a zero
//
// A record is addressed by its number; records are never moved. A record
// keeps all its bytes: a field is rewritten only when it is set, so what is
// read and written back unchanged stays the same byte for byte.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVector>

#include <array>

constexpr int kSnippetRecordSize = 4428;
constexpr int kSnippetNameSize = 64;
constexpr int kSnippetCodeCount = 64;
constexpr int kSnippetTextSize = 4097;

class TZaznamZasobniku {
public:
  using TBytes = std::array<unsigned char, kSnippetRecordSize>;

  // A free record of zero bytes, as a new snippet starts.
  TZaznamZasobniku();
  explicit TZaznamZasobniku(const TBytes &Bytes) : FBytes(Bytes) {}

  const TBytes &Bytes() const { return FBytes; }

  bool Pouzity() const;
  void SetPouzity(bool Value);
  // The name; SetNazev stores it in code page 1250, cut to 64 characters.
  QString Nazev() const;
  void SetNazev(const QString &Value);
  bool Automaticky() const;
  void SetAutomaticky(bool Value);
  int Kod(int Slot) const;
  void SetKod(int Slot, int Value);
  // Whether Kind is one of the 64 codes.
  bool ObsahujeKod(int Kind) const;
  // The text, line breaks as in the file ("\r\n"); a damaged compressed text
  // raises the decompression error. Never read beyond the text field.
  QByteArray Text() const;
  // Stores Text compressed; "Popis položky je příliš rozsáhlý ..." when the
  // compressed form does not fit the field, and nothing changes then.
  void SetText(const QByteArray &Text);

  // Why the record cannot be one of the store ("" when it can): flags other
  // than 0 and 1, a name longer than 64, a code that is no item kind, or a
  // used record's text that does not end inside its field.
  QString Vada() const;

private:
  TBytes FBytes;
};

// Whether the compressed form of Text fits the text field of a record.
bool SnippetTextFits(const QByteArray &Text);

// An open store: the window that edits it holds it open for its lifetime;
// the readers open it read-only. Opening checks the whole file: a length
// that is no whole number of records, or a record that cannot be one of the
// store, refuses the file with EFileException and its Czech message.
class TSouborZasobniku {
public:
  // ForWriting: a missing file is created empty. Raises EInOutError when the
  // file cannot be opened or created, EFileException when it is refused.
  TSouborZasobniku(const QString &Path, bool ForWriting);

  int PocetZaznamu() const { return FCount; }
  // Record Number (0 to PocetZaznamu() - 1).
  TZaznamZasobniku Cti(int Number);
  // Writes Record at Number; Number may be PocetZaznamu() (a new record at
  // the end). Raises EInOutError when the write fails.
  void Zapis(int Number, const TZaznamZasobniku &Record);
  // The first free record; PocetZaznamu() when every record is used.
  int PrvniVolny();

private:
  QFile FFile;
  int FCount = 0;
};

struct TSnippet {
  int Record = 0; // the record number, the snippet's identity
  QString Name;
};

// The store of the user-data folder.
QString SnippetStorePath();

// The used snippets that list Kind among their codes, in Czech order of
// their names, one per name (the first record of a name wins); with
// AutomaticOnly only those marked for automatic insertion. False when the
// store cannot be opened; a refused store raises EFileException.
bool SnippetsOfKind(const QString &Path, int Kind, bool AutomaticOnly, QVector<TSnippet> &Snippets);

// The text of record Record, line breaks as "\n". False when the store
// cannot be opened or holds no such record; a refused store raises
// EFileException, a damaged compressed text the decompression error.
bool SnippetText(const QString &Path, int Record, QString &Text);
