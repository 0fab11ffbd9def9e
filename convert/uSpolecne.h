#pragma once
// What every version of the record documents shares: the fixed-layout fields
// of a record, the record sizes by kind, the whole-file compressed container,
// and the helpers of the upgrade and of the conversion into tables (decree
// index, multi-value fields, numbers, compressed texts, element tables).

#include "storage/engine/unErrors.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// A document this program cannot take over; the message says why.
class EKonverze : public Exception {
public:
  using Exception::Exception;
};

constexpr int kVelikostHlavicky = 1024;
constexpr int kVelikostHlavickyZaznamu = 151;
constexpr int kNejvyssiVerze = 314;

// Header fields.
constexpr int kHlavickaVyhlaska = 151;
constexpr int kHlavickaVerze = 185;
constexpr int kHlavickaDesetinnaMista = 189;
constexpr int kHlavickaPrepinac = 201;

// The document's decree index and number of decimal places, set by each
// upgrade and conversion from the document's header.
extern std::uint8_t IndexVyhlaskyDokumentu;
extern int DesetinnaMistaDokumentu;

// A record, or the file header, as bytes with the field types of the record
// layouts (little-endian, no padding). Reads past the end give zeros, so an
// old record shorter than its layout reads as empty; a write past the end is
// a fault of the layout tables and raises.
class TZaznam {
public:
  TZaznam() = default;
  explicit TZaznam(qsizetype Size) : Data(Size, '\0') {}
  explicit TZaznam(QByteArray Bytes) : Data(std::move(Bytes)) {}

  int Size() const { return int(Data.size()); }
  std::uint8_t Byte(int At) const;
  void SetByte(int At, std::uint8_t Value);
  std::int32_t Integer(int At) const;
  void SetInteger(int At, std::int32_t Value);
  std::uint16_t Word(int At) const;
  double Double(int At) const;
  void SetDouble(int At, double Value);
  // A short text of N: a length byte (cut to N) and the characters.
  QByteArray ShortBytes(int At, int N) const;
  void SetShortBytes(int At, int N, const QByteArray &Text);
  QString ShortText(int At, int N) const;
  void SetShortText(int At, int N, const QString &Text);
  // A cell of N: a short text of N and the Double behind it.
  void SetCell(int At, int N, const QString &Text, double Value);
  double CellValue(int At, int N) const { return Double(At + N + 1); }
  // Count bytes of From at FromAt to At.
  void Copy(int At, const TZaznam &From, int FromAt, int Count);
  // Bytes From..To (inclusive) of From at the same offsets.
  void CopySame(const TZaznam &From, int FromAt, int To) { Copy(FromAt, From, FromAt, To - FromAt + 1); }
  void Fill(int At, int Count, char Value);

  QByteArray Data;

private:
  void CheckWrite(int At, int Count) const;
};

// Record sizes by kind; 0 for a kind the table does not list (the record
// keeps its own size). A kind below 1000 is looked up as kind + 500.
int VelikostZaznamu314(int Kind);
int VelikostZaznamu(int Kind);
int KlicVelikosti(int Kind);

// Inflates the zlib stream that fills Source into Target (created or
// truncated). A damaged stream raises the damaged-file error.
void RozbalSoubor(const QString &Source, const QString &Target);

// Name with its extension (from the last '.' of the file name on) replaced by Ext.
QString ZmenPriponu(const QString &Name, const QString &Ext);
// The temporary file of the upgrade of Name.
QString DocasnySoubor(const QString &Name);

bool JeIndexVyhlasky(std::uint8_t N);
bool IndexVyhlaskyPred(std::uint8_t N);
bool IndexVyhlaskyPo(std::uint8_t N);
bool IndexVyhlaskyPoPrvni();

// Fields of a text separated by ':', counted from 1.
int PocetPoli(const QString &Text);
double HodnotaPole(const QString &Text, int N);
QString TextPole(const QString &Text, int N);

QString SeskupTisice(const QString &Text);
QString FormatujCislo(std::uint8_t Decimals, double Value);
double ZaokrouhliNa(std::uint8_t Decimals, double Value);
// Values differ when, rounded to the document's decimal places, they still differ.
bool HodnotyRozdilne(double A, double B);

// Texts behind the marker of compressed text values, in code page 1250.
QByteArray KomprimujText(const QByteArray &Text);
QByteArray DekomprimujText(const TZaznam &Record, int At, int Limit);

// Element tables of building records.
constexpr int kRadkuTabulky = 40;
constexpr int kRadekKonstrukci = 895;
constexpr int kRadekPodilu = 758;
constexpr int kCislo = 65;    // element number (row 0: rows in use)
constexpr int kBunka1 = 73;   // share / formula text
constexpr int kBunka2 = 210;  // below standard / shares of the entries
constexpr int kBunka3 = 347;  // standard / second values
constexpr int kBunka4 = 484;  // above standard / third values
constexpr int kBunka5 = 621;  // missing
constexpr int kHodnota = 129; // the Double of a cell of 128 behind its text

void NastavProcento(TZaznam &Record, int Cell, double Part, double Whole);
void NastavVzorecRadku(TZaznam &Record, int Table, int Row, const QString &Text);
QString VychoziDeset(const QString &Text);

double PolohovyKoeficient(int Code);
QString JednotkaOkrasne(int Group);
QString JednotkaOvocne(int Kind, int Form);

// The elements of the buildings' element tables, in the rows of the records.
inline constexpr const char *kKonstrukceStaveb[] = {"Základy a zemní práce",
                                                    "Svislé konstrukce",
                                                    "Stropy",
                                                    "Krov, střecha",
                                                    "Krytiny střech",
                                                    "Klempířské konstrukce",
                                                    "Úpravy vnitřních povrchů",
                                                    "Úpravy vnějších povrchů",
                                                    "Vnitřní obklady keramické",
                                                    "Schody",
                                                    "Dveře",
                                                    "Vrata",
                                                    "Okna",
                                                    "Povrch podlah",
                                                    "Vytápění",
                                                    "Elektroinstalace",
                                                    "Bleskosvod",
                                                    "Vnitřní vodovod",
                                                    "Vnitřní kanalizace",
                                                    "Vnitřní plynovod",
                                                    "Ohřev vody",
                                                    "Vybavení kuchyní",
                                                    "Vnitřní hyg. vybavení",
                                                    "Výtahy",
                                                    "Ostatní",
                                                    "Instalační prefa. jádra"};
