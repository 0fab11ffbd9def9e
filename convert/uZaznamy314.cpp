/*
 * Turns one legacy record into typed values of the storage engine. ZapisZaznam314 writes the
 * record's name, then either calls a routine made for the kind or walks the layout table that
 * PoleDruhu returns, with ZapisPole writing one field at a time. Reads go through TCtenyZaznam,
 * which throws the damaged-file error when a field does not fit in the record; values written
 * before that stay in the engine. An unsupported kind yields just its name, so JeDruhZaznamu314
 * should be asked first.
 */
#include "convert/uZaznamy314.h"

#include "convert/uPodilyPrvku.h"
#include "convert/uSpolecne.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unIdentifikatory.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>

// ---------------------------------------------------------------- the record

int TCtenyZaznam::Kind() const { return qFromLittleEndian<quint16>(Bytes(4, 2)); }

// Compared by subtraction so that a large Offset cannot overflow. Unlike TZaznam, which reads
// zeros past the end, a field that does not fit is an error here.
void TCtenyZaznam::Check(int Offset, int Size) const {
  if (Offset < 0 || Size < 0 || Offset > FSize - Size)
    throw EFileException(DamagedFileMessage());
}

// The pointer leads into the record's own bytes and must not outlive them. The check covers the
// whole range, so a caller may read Size bytes from it freely.
const std::uint8_t *TCtenyZaznam::Bytes(int Offset, int Size) const {
  Check(Offset, Size);
  return FData + Offset;
}

// A Length of 0 lifts the cap to 255, which leaves the length byte to decide. With Length 64, a
// length byte of 200 gives 64 characters.
QByteArray TCtenyZaznam::ShortText(int Offset, int Length) const {
  const int length = std::min<int>(Byte(Offset), Length > 0 ? Length : 255);
  return QByteArray(reinterpret_cast<const char *>(Bytes(Offset + 1, length)), length);
}

// Fields lie at odd offsets such as 297, so the number is assembled by qFromLittleEndian, which
// asks for no alignment, instead of through a cast pointer.
double TCtenyZaznam::Double(int Offset) const { return qFromLittleEndian<double>(Bytes(Offset, 8)); }

std::int32_t TCtenyZaznam::Integer(int Offset) const { return qFromLittleEndian<qint32>(Bytes(Offset, 4)); }

std::uint8_t TCtenyZaznam::Byte(int Offset) const { return *Bytes(Offset, 1); }

namespace {

// ---------------------------------------------------------------- field forms

enum class TForma : std::uint8_t {
  Text,              // short text
  TextInteger,       // the text of a choice and its item index
  TextIntegerDouble, // ... and its value
  Cell,              // a text and its number
  Flag,
  Reference, // a text and the position of another record
  TextBlock, // stored as a compressed text value
  // The grid forms take their shape from a TMrizka constant, except ElementGrid and ShareGrid,
  // whose writers take the row count from the record.
  FloorGridA,
  FloorGridB,
  // ZapisKonstrukce and ZapisPodily write under their own constant identifiers, so the Ident given
  // in a layout entry has no effect for this form and for ShareGrid.
  ElementGrid,
  ShareGrid,
  WorksGrid,
  ParcelGrid7,
  ParcelGrid6,
  DrainGrid,
  PlantingGrid,
  PlantGrid,
  ConstInteger, // A is the value
};

// One entry of a layout table. Form decides which of the other members are read; the helpers below
// set those that do not apply to 0.
struct TPole {
  // Counted from the first byte of the record, header included, which is why the layouts begin at
  // 151.
  int Offset;
  TForma Form;
  int Length; // of a short text; 0: as its length byte says
  int A;      // the Integer or Double behind a text
  int B;      // the Double of a choice's value
  int Ident;
};

constexpr TPole T(int Offset, int Length, int Ident) { return {Offset, TForma::Text, Length, 0, 0, Ident}; }
constexpr TPole TI(int Offset, int Length, int Integer, int Ident) {
  return {Offset, TForma::TextInteger, Length, Integer, 0, Ident};
}
// The Integer stands right behind the room for the text and the Double behind the Integer: a text
// of 64 at 151 ends at 215, so they are at 216 and 220.
constexpr TPole TID(int Offset, int Length, int Integer, int Double, int Ident) {
  return {Offset, TForma::TextIntegerDouble, Length, Integer, Double, Ident};
}
// The Double follows the full room of the text, however short the text is: 369 + 255 + 1 = 625.
constexpr TPole C(int Offset, int Length, int Double, int Ident) {
  return {Offset, TForma::Cell, Length, Double, 0, Ident};
}
constexpr TPole F(int Offset, int Ident) { return {Offset, TForma::Flag, 0, 0, 0, Ident}; }
constexpr TPole R(int Offset, int Double, int Ident) { return {Offset, TForma::Reference, 0, Double, 0, Ident}; }
constexpr TPole B(int Offset, int Ident) { return {Offset, TForma::TextBlock, 0, 0, 0, Ident}; }
constexpr TPole G(int Offset, TForma Grid, int Ident) { return {Offset, Grid, 0, 0, 0, Ident}; }
// Reads nothing from the record; the value travels in A.
constexpr TPole K(int Ident, int Value) { return {0, TForma::ConstInteger, 0, Value, 0, Ident}; }

// Every text block takes this much room in the record whatever its text, so the next field starts
// 32799 further on: 90350 + 32799 = 123149 in kBudova.
constexpr int kTextBlockSize = 32799;
constexpr int kTextPartBlockSize = 262145;
// 167 + 262145 = 262312, the size that the table in uSpolecne.cpp gives for kinds 1100 and 1101.
constexpr int kTextPartBlockOffset = 167;

// ---------------------------------------------------------------- layouts

constexpr TPole kBudova[] = {
    TID(151, 64, 216, 220, 4099),
    TID(228, 64, 293, 297, 4098),
    G(305, TForma::FloorGridA, 4100),
    G(11889, TForma::FloorGridA, 4101),
    C(23473, 255, 23729, 4102),
    C(23762, 255, 24018, 4103),
    C(24051, 16, 24068, 4104),
    C(24076, 16, 24093, 4105),
    C(24101, 16, 24118, 4106),
    C(24126, 16, 24143, 4107),
    C(24151, 16, 24168, 4108),
    C(24176, 16, 24193, 4109),
    F(24201, 4115),
    F(24202, 4113),
    F(24203, 4114),
    C(24204, 16, 24221, 4110),
    F(24229, 4116),
    G(24230, TForma::ElementGrid, 4118),
    G(60030, TForma::ShareGrid, 4119),
    B(90350, 4112),
    B(123149, 4111),
    F(155948, 4117),
};

// Fields are written in the order listed. Stretches that no entry names are not read, such as the
// 25 bytes from 633 to 657. The text at 1097 has room for 16 characters, since the flag follows at
// 1114.
constexpr TPole kInzenyr[] = {
    TI(151, 128, 280, 4120), TID(292, 64, 357, 361, 4098),
    C(369, 255, 625, 4121),  C(658, 255, 914, 4122),
    C(972, 16, 989, 4105),   C(997, 16, 1014, 4106),
    C(1022, 16, 1039, 4107), C(1047, 16, 1064, 4108),
    C(1072, 16, 1089, 4109), T(1097, 0, 4123),
    F(1114, 4113),           F(1115, 4114),
    C(1116, 16, 1133, 4110), B(1141, 4111),
};

// The grids have fixed sizes, which is a way to check the offsets: floors 520 + 32 * 362 = 12104,
// elements 12283 + 40 * 895 = 48083, shares 48083 + 40 * 758 = 78403. The eight bytes behind the
// Integer of each choice are passed over.
constexpr TPole kRodinny[] = {
    TI(151, 128, 280, 4099),
    TI(292, 64, 357, 4098),
    TI(369, 32, 402, 4133),
    TI(414, 64, 479, 4134),
    TI(491, 16, 508, 4135),
    G(520, TForma::FloorGridA, 4100),
    C(12104, 16, 12121, 4104),
    C(12129, 16, 12146, 4105),
    C(12154, 16, 12171, 4106),
    C(12179, 16, 12196, 4107),
    C(12204, 16, 12221, 4108),
    C(12229, 16, 12246, 4109),
    F(12254, 4115),
    F(12255, 4114),
    F(12256, 4113),
    C(12257, 16, 12274, 4110),
    F(12282, 4116),
    G(12283, TForma::ElementGrid, 4118),
    G(48083, TForma::ShareGrid, 4119),
    B(78403, 4112),
    B(111202, 4111),
    F(144001, 4117),
};

constexpr TPole kRekreacni[] = {
    TI(151, 64, 216, 4099),
    TI(228, 64, 293, 4098),
    TI(305, 32, 338, 4133),
    TI(350, 64, 415, 4134),
    G(427, TForma::FloorGridA, 4100),
    C(12011, 16, 12028, 4104),
    C(12036, 16, 12053, 4105),
    C(12061, 16, 12078, 4106),
    C(12086, 16, 12103, 4107),
    C(12111, 16, 12128, 4108),
    C(12136, 16, 12153, 4109),
    F(12161, 4115),
    F(12162, 4114),
    F(12163, 4113),
    C(12164, 16, 12181, 4110),
    F(12189, 4116),
    G(12190, TForma::ElementGrid, 4118),
    G(47990, TForma::ShareGrid, 4119),
    B(78310, 4112),
    B(111109, 4111),
    F(143908, 4117),
};

// Outbuildings and garages: the coefficient is written again after the
// built-in shares, so that it stays the record's own.
constexpr TPole kVedlejsiK4 = C(12011, 16, 12028, 4104);
// From 12189 on the offsets equal those of kRekreacni, but the flags before differ: byte 12161
// goes to 4113 here and to 4115 there. The tables cannot be merged.
constexpr TPole kVedlejsi[] = {
    TI(151, 64, 216, 4099),
    TI(228, 64, 293, 4098),
    TI(305, 32, 338, 4133),
    TI(350, 64, 415, 4134),
    G(427, TForma::FloorGridA, 4100),
    kVedlejsiK4,
    kVedlejsiK4,
    C(12036, 16, 12053, 4105),
    C(12061, 16, 12078, 4106),
    C(12086, 16, 12103, 4107),
    C(12111, 16, 12128, 4108),
    C(12136, 16, 12153, 4109),
    F(12161, 4113),
    F(12162, 4114),
    C(12163, 16, 12180, 4110),
    F(12188, 4115),
    F(12189, 4116),
    G(12190, TForma::ElementGrid, 4118),
    G(47990, TForma::ShareGrid, 4119),
    B(78310, 4112),
    B(111109, 4111),
    F(143908, 4117),
};

constexpr TPole kStudna[] = {
    TI(151, 64, 216, 4136), F(228, 4137),          C(229, 64, 294, 4138), C(302, 32, 335, 4139), C(343, 16, 360, 4140),
    C(368, 16, 385, 4141),  C(393, 16, 410, 4105), C(418, 16, 435, 4106), C(443, 16, 460, 4107), C(468, 16, 485, 4108),
    C(493, 16, 510, 4109),  F(518, 4113),          C(519, 16, 536, 4110), B(544, 4111),
};

// The text at 151 has no item index beside it, so the constant -1 is written under the same
// identifier 4136.
constexpr TPole kVenkovni[] = {
    T(151, 0, 4136),        K(4136, -1),           C(415, 64, 480, 4142), T(488, 0, 4143),
    C(513, 255, 769, 4144), C(777, 16, 794, 4105), C(802, 16, 819, 4106), C(827, 16, 844, 4107),
    C(852, 16, 869, 4108),  T(877, 0, 4123),       C(894, 16, 911, 4109), F(919, 4113),
    F(920, 4114),           C(921, 16, 938, 4110), B(946, 4111),          T(33745, 0, 4145),
};

constexpr TPole kHrbitovni[] = {
    TI(151, 64, 216, 4146), TI(228, 64, 293, 4147), C(305, 64, 370, 4142), C(378, 16, 395, 4143),
    C(403, 255, 659, 4144), C(667, 32, 700, 4148),  C(708, 16, 725, 4105), C(733, 16, 750, 4106),
    C(758, 16, 775, 4107),  C(783, 16, 800, 4108),  C(808, 16, 825, 4109), F(833, 4113),
    F(834, 4114),           C(835, 16, 852, 4110),  B(860, 4111),
};

// The works grid takes 32 * 196 = 6272 bytes, so the text block follows at 374 + 6272 = 6646.
constexpr TPole kKulturni[] = {
    R(151, 280, 4125),
    TI(329, 32, 362, 4149),
    G(374, TForma::WorksGrid, 4150),
    B(6646, 4111),
};

// Byte 2133 between the flags and the 25 bytes from 2160 to 2184 are not read; the offsets behind
// them must not be closed up.
constexpr TPole kByt[] = {
    TI(151, 32, 184, 4136),
    TI(196, 32, 229, 4124),
    R(241, 374, 4125),
    TID(382, 64, 447, 451, 4099),
    TID(459, 64, 524, 528, 4098),
    C(536, 255, 792, 4103),
    C(825, 255, 1081, 4151),
    C(1114, 255, 1370, 4152),
    C(1403, 255, 1659, 4155),
    C(1692, 255, 1948, 4156),
    C(1981, 16, 1998, 4104),
    C(2006, 16, 2023, 4105),
    C(2031, 16, 2048, 4106),
    C(2056, 16, 2073, 4107),
    C(2081, 16, 2098, 4108),
    C(2106, 16, 2123, 4109),
    F(2131, 4115),
    F(2132, 4113),
    F(2134, 4114),
    C(2135, 16, 2152, 4110),
    F(2185, 4116),
    G(2186, TForma::ElementGrid, 4118),
    G(37986, TForma::ShareGrid, 4119),
    B(68306, 4112),
    B(101105, 4111),
    F(133904, 4117),
};

// Has a share grid without an element grid: 313 + 40 * 758 = 30633, where the text block begins.
constexpr TPole kNedokoncena[] = {
    R(151, 280, 4125),
    C(288, 16, 305, 4157),
    G(313, TForma::ShareGrid, 4119),
    B(30633, 4111),
};

constexpr TPole kOdstraneni[] = {
    C(151, 16, 168, 4147), C(176, 16, 193, 4159), C(201, 16, 218, 4158), C(226, 16, 243, 4160),
    F(251, 4113),          F(252, 4114),          C(253, 16, 270, 4110), B(278, 4111),
};

constexpr TPole kJina[] = {
    C(151, 16, 168, 4161), C(176, 16, 193, 4106), C(201, 16, 218, 4107), F(226, 4113),
    F(227, 4114),          C(228, 16, 245, 4110), B(253, 4111),
};

constexpr TPole kNajemni[] = {
    R(151, 280, 4125),     C(288, 16, 305, 4162), C(313, 16, 330, 4164), C(338, 16, 355, 4163),
    C(363, 16, 380, 4165), C(388, 16, 405, 4166), C(413, 16, 430, 4167), C(438, 16, 455, 4168),
    C(463, 16, 480, 4145), C(488, 16, 505, 4169), C(513, 16, 530, 4170), B(538, 4111),
};

constexpr TPole kStavebni[] = {
    TI(151, 64, 216, 4129), C(228, 16, 245, 4142), C(253, 255, 509, 4103), C(542, 32, 575, 4171),
    C(583, 32, 616, 4172),  C(624, 32, 657, 4174), C(665, 16, 682, 4106),  C(690, 16, 707, 4107),
    C(715, 16, 732, 4110),  F(740, 4175),          C(741, 16, 758, 4176),  TI(766, 16, 783, 4177),
    F(795, 4178),           F(796, 4179),          C(797, 32, 830, 4173),  B(838, 4111),
};

constexpr TPole kZemedelsky[] = {
    G(151, TForma::ParcelGrid7, 4180),
    C(11159, 16, 11176, 4107),
    C(11184, 16, 11201, 4110),
    F(11209, 4181),
    B(11210, 4111),
};

// The grid block is as large as in kZemedelsky and ends at 11159, but the next field read is at
// 11200, so the two layouts differ by 41 bytes from there on.
constexpr TPole kLesniPozemek[] = {
    G(151, TForma::ParcelGrid6, 4182),
    C(11200, 16, 11217, 4107),
    C(11225, 16, 11242, 4110),
    B(11250, 4111),
};

constexpr TPole kJinyPozemek[] = {
    C(151, 16, 168, 4142), C(176, 255, 432, 4103), C(465, 16, 482, 4110), TI(490, 64, 555, 4129),
    R(567, 696, 4125),     F(704, 4124),           C(705, 32, 738, 4183), B(746, 4111),
};

// Identifiers 4188 and 4189 each receive a flag and a cell, so a boolean, a text and a number are
// written under one identifier. The drain grid takes 128 * 285 = 36480 bytes: 1967 + 36480 =
// 38447.
constexpr TPole kRybnik[] = {
    TI(151, 32, 184, 4184),
    C(196, 255, 452, 4103),
    C(460, 16, 477, 4208),
    R(485, 618, 4125),
    C(626, 255, 882, 4187),
    C(890, 255, 1146, 4185),
    C(1154, 255, 1410, 4186),
    F(1418, 4188),
    C(1419, 16, 1436, 4188),
    F(1444, 4189),
    C(1445, 16, 1462, 4189),
    C(1470, 16, 1487, 4106),
    C(1495, 16, 1512, 4107),
    C(1520, 16, 1537, 4108),
    C(1545, 16, 1562, 4110),
    F(1570, 4204),
    F(1571, 4207),
    C(1572, 16, 1589, 4192),
    C(1597, 16, 1614, 4193),
    C(1622, 16, 1639, 4194),
    C(1647, 16, 1664, 4195),
    C(1672, 16, 1689, 4196),
    C(1697, 16, 1714, 4197),
    C(1722, 16, 1739, 4198),
    C(1747, 16, 1764, 4199),
    C(1772, 16, 1789, 4200),
    C(1797, 16, 1814, 4201),
    C(1822, 16, 1839, 4202),
    C(1847, 16, 1864, 4203),
    TID(1872, 32, 1905, 1909, 4205),
    C(1917, 16, 1934, 4206),
    G(1967, TForma::DrainGrid, 4190),
    F(38447, 4179),
    B(38448, 4111),
};

// Matches kRybnik up to the flag at 1570 and then parts from it: the cell at 1647 goes to 4201
// here and to 4195 there. A change to one table does not carry over to the other.
constexpr TPole kNadrz[] = {
    TI(151, 32, 184, 4184),
    C(196, 255, 452, 4103),
    C(460, 16, 477, 4208),
    R(485, 618, 4125),
    C(626, 255, 882, 4187),
    C(890, 255, 1146, 4185),
    C(1154, 255, 1410, 4186),
    F(1418, 4188),
    C(1419, 16, 1436, 4188),
    F(1444, 4189),
    C(1445, 16, 1462, 4189),
    C(1470, 16, 1487, 4106),
    C(1495, 16, 1512, 4107),
    C(1520, 16, 1537, 4108),
    C(1545, 16, 1562, 4110),
    F(1570, 4204),
    C(1572, 16, 1589, 4192),
    C(1597, 16, 1614, 4193),
    C(1622, 16, 1639, 4194),
    C(1647, 16, 1664, 4201),
    C(1672, 16, 1689, 4202),
    C(1697, 16, 1714, 4203),
    G(1722, TForma::DrainGrid, 4190),
    F(38202, 4179),
    B(38203, 4111),
};

constexpr TPole kVelkaNadrz[] = {
    C(151, 16, 168, 4103), C(176, 16, 193, 4110), R(201, 334, 4125),     R(342, 475, 4126),
    C(483, 16, 500, 4208), B(508, 4111),          R(33307, 33440, 4127), F(33448, 4209),
};

constexpr TPole kOvocne[] = {
    G(151, TForma::PlantingGrid, 4210),
    C(52631, 16, 52648, 4107),
    C(52656, 16, 52673, 4110),
    B(52681, 4111),
};

// The plant grid takes 128 * 545 = 69760 bytes, which puts the next cell at 151 + 69760 = 69911.
constexpr TPole kOkrasne[] = {
    G(151, TForma::PlantGrid, 4211),
    C(69911, 16, 69928, 4107),
    C(69936, 16, 69953, 4110),
    B(69961, 4111),
};

constexpr TPole kBremeno[] = {
    TI(151, 32, 184, 4120), C(196, 16, 213, 4218), C(221, 16, 238, 4219),
    TI(246, 64, 311, 4220), C(323, 16, 340, 4110), B(348, 4111),
};

// ---------------------------------------------------------------- one-row grids

// A cell of row 1: its short text and the number behind it (an Integer
// taken as the number where IntegerValue).
struct TBunka {
  // The grid column, counted from 0. None of the tables fills column 0, whose caption is the item
  // number.
  int Col;
  // Text and Value are both offsets in the record, given separately because the room for the text
  // differs: 196 to 325 leaves 128 characters, 383 to 400 leaves 16.
  int Text;
  int Length; // 0: as the length byte says
  int Value;
  bool IntegerValue;
};

// Describes a legacy record without a table block of its own that becomes a grid with a single
// data row. The spans refer to the constant arrays, so those must have static storage.
struct TJednoradkova {
  int Ident;
  // The number of captions is also the number of columns stored.
  std::span<const char *const> Captions;
  std::span<const TBunka> Cells;
  // 100 in the last column: the stand's share of the whole.
  bool FullShare;
  // The fields outside the grid; ZapisJednoradkovou leaves them to its caller.
  std::span<const TPole> Further;
};

constexpr const char *kPorost1Popisky[] = {
    "Pol.\r\nčíslo", "Skupina\r\ndřeviny", "Stáří",           "Bonitní\r\nstupeň", "Zakme-\r\nnění",
    "Obmýtí",        "Srážka\r\n[%]",      "Přirážka\r\n[%]", "Výměra [m2]",       "Podíl v\r\nporostu [%]"};
// Listed by display column, not by place in the record, so the offsets jump back and forth. The
// last column, 9, has no entry here because FullShare fills it.
constexpr TBunka kPorost1Bunky[] = {{1, 151, 0, 184, true},  {2, 383, 0, 400, false}, {3, 333, 0, 350, false},
                                    {4, 483, 0, 500, false}, {5, 408, 0, 425, false}, {6, 433, 0, 450, false},
                                    {7, 458, 0, 475, false}, {8, 196, 0, 325, false}};
constexpr TPole kPorost1Dalsi[] = {C(358, 16, 375, 4110), C(508, 16, 525, 4107), B(533, 4111)};

constexpr const char *kPorost2Popisky[] = {"Pol.\r\nčíslo",     "Skupina\r\ndřeviny",    "Stáří",
                                           "Bonitní\r\nstupeň", "Zakme-\r\nnění",        "Obmýtí",
                                           "Výměra [m2]",       "Podíl v\r\nporostu [%]"};
// The share in column 7 is read from the record, at 358 and 375, so kPorost2 goes without
// FullShare.
constexpr TBunka kPorost2Bunky[] = {{1, 151, 0, 184, true},  {2, 408, 0, 425, false}, {3, 333, 0, 350, false},
                                    {4, 433, 0, 450, false}, {5, 483, 0, 500, false}, {6, 196, 0, 325, false},
                                    {7, 358, 0, 375, false}};
constexpr TPole kPorost2Dalsi[] = {C(383, 16, 400, 4110), C(458, 16, 475, 4107), B(508, 4111)};

constexpr const char *kVinnaPopisky[] = {"Pol.\r\nčíslo", "Výsadba",  "Odrůda",     "Výška vedení",
                                         "Stáří",         "Srážka %", "Přirážka %", "Počet\r\njednotek",
                                         "Měrné\r\njedn."};
// Column 5 follows the deduction rule.
constexpr TBunka kVinnaBunky[] = {{1, 367, 0, 400, true},  {2, 151, 0, 184, true},  {3, 196, 0, 229, true},
                                  {4, 292, 0, 309, false}, {6, 412, 0, 429, false}, {7, 241, 0, 258, false}};
constexpr TPole kVinnaDalsi[] = {C(267, 16, 284, 4110), C(342, 16, 359, 4107), B(437, 4111)};

constexpr const char *kChmelPopisky[] = {"Pol.\r\nčíslo",     "Výsadna",    "Stáří\r\nporostu",
                                         "Stáří\r\nzařízení", "Srážky [%]", "Plocha\r\nchmelnice [m2]"};
constexpr TBunka kChmelBunky[] = {{1, 151, 0, 280, true},
                                  {2, 390, 0, 407, false},
                                  {3, 415, 0, 432, false},
                                  {4, 465, 0, 482, false},
                                  {5, 292, 0, 357, false}};
constexpr TPole kChmelDalsi[] = {C(365, 16, 382, 4110), C(440, 16, 457, 4107), B(490, 4111)};

constexpr const char *kMapaPopisky[] = {"Pol.\r\nčíslo", "Popis", "Kč/m2", "Výměra pozemku"};
// Column 1 has a caption but no cell and stays empty. The text at 176 has room for 255 characters,
// with its number at 176 + 256 = 432.
constexpr TBunka kMapaBunky[] = {{2, 151, 0, 168, false}, {3, 176, 0, 432, false}};
constexpr TPole kMapaDalsi[] = {C(465, 16, 482, 4110), B(490, 4111)};

// The caption row and the one row: the program's grids take a stored count
// beyond the rows a table can hold for damage.
constexpr int kOneRowGridRows = 2;

const TJednoradkova kPorost1{4182, kPorost1Popisky, kPorost1Bunky, true, kPorost1Dalsi};
const TJednoradkova kPorost2{4182, kPorost2Popisky, kPorost2Bunky, false, kPorost2Dalsi};
const TJednoradkova kVinna{4224, kVinnaPopisky, kVinnaBunky, false, kVinnaDalsi};
const TJednoradkova kChmel{4223, kChmelPopisky, kChmelBunky, false, kChmelDalsi};
const TJednoradkova kMapa{4222, kMapaPopisky, kMapaBunky, false, kMapaDalsi};

// ---------------------------------------------------------------- grid forms

struct TSloupec {
  // Offset is counted from the start of the legacy row. A Length of 0 marks a column without a
  // cell, which ZapisMrizku skips.
  int Offset;
  int Length;
};

struct TMrizka {
  int Rows;    // of the legacy block
  int RowSize; // bytes
  // 1 where grid row 0 holds captions, 0 for the grids that store none.
  int FirstGridRow;
  // The row count written to the grid's header; it is independent of Rows: the parcel grids read
  // 32 legacy rows and store 200.
  int StoredRows;
  // At most 9, the size of the two arrays below.
  int Cols;
  std::array<const char *, 9> Captions; // null: none written
  std::array<TSloupec, 9> Cells;
};

// A row is three cells on end: 0 + 65 + 8 = 73, 73 + 256 + 8 = 337, and 337 + 17 + 8 = 362, the
// row size.
constexpr TMrizka kPodlazi{
    32, 362, 1, 32, 3, {"Popis podlaží", "Matematický výraz", "Výsledná hodnota"}, {{{0, 64}, {73, 255}, {337, 16}}}};
// Reads the same bytes as kPodlazi but declares four columns; the fourth has no entry in Cells, so
// its Length is 0 and nothing is written there.
constexpr TMrizka kPodlaziB{32, 362, 1, 5, 4, {nullptr, "Matematický výraz", "Výsledná hodnota"}, kPodlazi.Cells};
constexpr TMrizka kDila{
    32, 196, 1, 32, 4, {"Dílo", "Cena", "Dílo", "Cena"}, {{{0, 64}, {73, 16}, {98, 64}, {171, 16}}}};
constexpr TMrizka kParcely7{
    32, 344, 0, 200, 7, {}, {{{0, 16}, {25, 64}, {98, 16}, {123, 16}, {148, 16}, {173, 16}, {198, 64}}}};
// Same rows as kParcely7 with the cell at 173 left out, so the text at 198 moves from column 6 to
// column 5.
constexpr TMrizka kParcely6{32, 344, 0, 200, 6, {}, {{{0, 16}, {25, 64}, {98, 16}, {123, 16}, {148, 16}, {198, 64}}}};
constexpr TMrizka kStoky{128, 285, 0, 128, 4, {}, {{{0, 16}, {25, 32}, {66, 64}, {139, 64}}}};
// The cells end at 312 + 25 = 337 of the 410 bytes of a row; the rest is not read, yet RowSize
// must count it to reach the next row.
constexpr TMrizka kVysadby{
    128,
    410,
    0,
    200,
    9,
    {},
    {{{0, 16}, {25, 16}, {50, 32}, {91, 64}, {164, 16}, {189, 16}, {214, 16}, {239, 64}, {312, 16}}}};
constexpr TMrizka kRostliny{
    128, 545, 0, 200, 8, {}, {{{0, 16}, {25, 128}, {162, 128}, {299, 16}, {324, 16}, {349, 16}, {374, 64}, {447, 16}}}};

// A cell of a legacy row: the short text and the Double right behind it.
void ZapisBunku(TVAIOEngine &Engine, const TCtenyZaznam &Zaznam, int Ident, int Col, int Row, int Offset, int Length) {
  Engine.WriteString(Ident, Zaznam.ShortText(Offset, Length), Col, Row);
  // Length must be the full room of the text, not 0: it also places the Double. With 0 the number
  // would be read from the text's first characters.
  Engine.WriteDouble(Ident, Zaznam.Double(Offset + Length + 1), Col, Row);
}

void ZapisMrizku(TVAIOEngine &Engine, const TCtenyZaznam &Zaznam, int Offset, int Ident, const TMrizka &Mrizka) {
  // Called for its check alone: a block cut by the record's end throws before any part of the grid
  // is written.
  Zaznam.Bytes(Offset, Mrizka.Rows * Mrizka.RowSize);
  // Row -1 is the grid's header: column 0 takes the number of rows, column 1 the number of
  // columns.
  Engine.WriteInteger(Ident, Mrizka.StoredRows, 0, -1);
  Engine.WriteInteger(Ident, Mrizka.Cols, 1, -1);
  for (int c = 0; c < Mrizka.Cols; ++c)
    if (Mrizka.Captions[size_t(c)])
      Engine.WriteText(Ident, QString::fromUtf8(Mrizka.Captions[size_t(c)]), c, 0);
  for (int i = 0; i < Mrizka.Rows; ++i)
    for (int c = 0; c < Mrizka.Cols; ++c) {
      const TSloupec &s = Mrizka.Cells[size_t(c)];
      // For kParcely7, legacy row 2 and column 1 read at Offset + 2 * 344 + 25. The grid row is
      // shifted by one where captions take row 0.
      if (s.Length > 0)
        ZapisBunku(Engine, Zaznam, Ident, c, i + Mrizka.FirstGridRow, Offset + i * Mrizka.RowSize + s.Offset, s.Length);
    }
}

// The element tables: 40 rows, row 0 holding 1 + the number of entries.
constexpr int kElementRows = 40;
// A row is 73 bytes of name and number, then cells of 137 (a text of 128 and its Double): 73 + 6 *
// 137 = 895, and 73 + 5 * 137 = 758 for a share row. The last cell of either row is not read.
constexpr int kElementRowSize = 895;
constexpr int kShareRowSize = 758;

// The header row's count; a count the table cannot hold is damage.
int PocetRadkuTabulky(const TCtenyZaznam &Zaznam, int Offset) {
  const double n = Zaznam.Double(Offset + 65);
  // Written as a negation so that a NaN, for which both comparisons fail, is refused too. What
  // passes truncates to 0 through 40, which keeps the row loops inside the block.
  if (!(n > -1 && n < kElementRows + 1))
    throw EFileException(DamagedFileMessage());
  return int(std::trunc(n));
}

void ZapisKonstrukce(TVAIOEngine &Engine, const TCtenyZaznam &Zaznam, int Offset) {
  Zaznam.Bytes(Offset, kElementRows * kElementRowSize);
  // Counts the header row, so 1 means no entries and 0 a table that was not filled. ZapisZaznam314
  // reads this stored count back to tell whether an outbuilding or garage needs the built-in
  // shares.
  const int n = PocetRadkuTabulky(Zaznam, Offset);
  Engine.WriteInteger(kElementTableIdent, n, 0, -1);
  Engine.WriteInteger(kElementTableIdent, 6, 1, -1);
  static constexpr const char *kPopisky[] = {"Konstrukce", "Podíly", "Pod", "Std", "Nad", "Chybí"};
  for (int c = 0; c < 6; ++c)
    Engine.WriteText(kElementTableIdent, QString::fromUtf8(kPopisky[c]), c, 0);
  for (int r = 1; r < n; ++r) {
    const int row = Offset + r * kElementRowSize;
    ZapisBunku(Engine, Zaznam, kElementTableIdent, 0, r, row, 64);
    // Column 3 reads at 73 + 2 * 137 = 347 within the row, the same place as kBunka3.
    for (int c = 1; c < 6; ++c)
      ZapisBunku(Engine, Zaznam, kElementTableIdent, c, r, row + 73 + (c - 1) * 137, 128);
  }
}

void ZapisPodily(TVAIOEngine &Engine, const TCtenyZaznam &Zaznam, int Offset) {
  Zaznam.Bytes(Offset, kElementRows * kShareRowSize);
  const int n = PocetRadkuTabulky(Zaznam, Offset);
  int m = 0;
  // Counts the rows in use that carry a nonzero number. The loop below then writes rows 1 to m,
  // which relies on those rows standing first, without gaps.
  for (int r = 1; r < n; ++r)
    if (Zaznam.Double(Offset + r * kShareRowSize + 65) != 0)
      ++m;
  Engine.WriteInteger(kAnalyticTableIdent, n, 0, -1);
  Engine.WriteInteger(kAnalyticTableIdent, 5, 1, -1);
  // This table's header has a third figure, the number of entries written, beside the row and
  // column counts.
  Engine.WriteInteger(kAnalyticTableIdent, m, 2, -1);
  for (int r = 1; r <= m; ++r) {
    const int row = Offset + r * kShareRowSize;
    ZapisBunku(Engine, Zaznam, kAnalyticTableIdent, 0, r, row, 64);
    for (int c = 1; c < 5; ++c)
      ZapisBunku(Engine, Zaznam, kAnalyticTableIdent, c, r, row + 73 + (c - 1) * 137, 128);
  }
}

// ---------------------------------------------------------------- fields

QByteArray TextovyBlok(const TCtenyZaznam &Zaznam, int Offset, int Size) {
  QByteArray text;
  // Bytes checks the whole block first, so the unpacking is not given a length that reaches past
  // the record.
  DecompressTextBuffer(Zaznam.Bytes(Offset, Size), Size, text);
  return text;
}

// Writes one field. A form with several parts puts its text, Integer and Double under the same
// identifier as separate typed values.
void ZapisPole(TVAIOEngine &Engine, const TCtenyZaznam &Zaznam, const TPole &p) {
  switch (p.Form) {
  case TForma::Text:
    Engine.WriteString(p.Ident, Zaznam.ShortText(p.Offset, p.Length));
    return;
  case TForma::TextInteger:
    Engine.WriteString(p.Ident, Zaznam.ShortText(p.Offset, p.Length));
    Engine.WriteInteger(p.Ident, Zaznam.Integer(p.A));
    return;
  case TForma::TextIntegerDouble:
    Engine.WriteString(p.Ident, Zaznam.ShortText(p.Offset, p.Length));
    Engine.WriteInteger(p.Ident, Zaznam.Integer(p.A));
    Engine.WriteDouble(p.Ident, Zaznam.Double(p.B));
    return;
  case TForma::Cell: {
    const QByteArray text = Zaznam.ShortText(p.Offset, p.Length);
    const double value = Zaznam.Double(p.A);
    // A share never typed is the whole, as a new item's window gives it;
    // an empty one would price the item at nothing.
    if (p.Ident == kOwnershipShareIdent && text.trimmed().isEmpty() && value == 0) {
      // Needs both a blank text and a zero value; a typed "0" has a text and stays as entered.
      Engine.WriteString(p.Ident, QByteArrayLiteral("1/1"));
      Engine.WriteDouble(p.Ident, 1);
      return;
    }
    Engine.WriteString(p.Ident, text);
    Engine.WriteDouble(p.Ident, value);
    return;
  }
  case TForma::Flag:
    Engine.WriteBoolean(p.Ident, Zaznam.Byte(p.Offset) != 0);
    return;
  case TForma::Reference: {
    Engine.WriteString(p.Ident, Zaznam.ShortText(p.Offset, 0));
    // A position no file reaches is no record's: it finds none.
    const double position = Zaznam.Double(p.A);
    // Both comparisons fail for a NaN, so it also becomes -10. The test must come before the cast,
    // whose result is undefined for a number outside the Integer's range.
    const bool usable = position > -2147483648.0 && position < 2147483648.0;
    Engine.WriteInteger(p.Ident, usable ? std::int32_t(std::trunc(position)) : -10);
    return;
  }
  case TForma::TextBlock: {
    QByteArray packed;
    // Unpacked and packed again, so that the stored value is a stream of its own length and not
    // the fixed block of 32799 bytes.
    CompressText(TextovyBlok(Zaznam, p.Offset, kTextBlockSize), packed);
    Engine.WriteString(p.Ident, packed);
    return;
  }
  case TForma::FloorGridA:
    ZapisMrizku(Engine, Zaznam, p.Offset, p.Ident, kPodlazi);
    return;
  case TForma::FloorGridB:
    ZapisMrizku(Engine, Zaznam, p.Offset, p.Ident, kPodlaziB);
    return;
  case TForma::ElementGrid:
    ZapisKonstrukce(Engine, Zaznam, p.Offset);
    return;
  case TForma::ShareGrid:
    ZapisPodily(Engine, Zaznam, p.Offset);
    return;
  case TForma::WorksGrid:
    ZapisMrizku(Engine, Zaznam, p.Offset, p.Ident, kDila);
    return;
  case TForma::ParcelGrid7:
    ZapisMrizku(Engine, Zaznam, p.Offset, p.Ident, kParcely7);
    return;
  case TForma::ParcelGrid6:
    ZapisMrizku(Engine, Zaznam, p.Offset, p.Ident, kParcely6);
    return;
  case TForma::DrainGrid:
    ZapisMrizku(Engine, Zaznam, p.Offset, p.Ident, kStoky);
    return;
  case TForma::PlantingGrid:
    ZapisMrizku(Engine, Zaznam, p.Offset, p.Ident, kVysadby);
    return;
  case TForma::PlantGrid:
    ZapisMrizku(Engine, Zaznam, p.Offset, p.Ident, kRostliny);
    return;
  case TForma::ConstInteger:
    Engine.WriteInteger(p.Ident, p.A);
    return;
  }
}

// Follows the table's order. When a field throws, those before it are already in Engine, so the
// caller has to discard the item.
void ZapisPole(TVAIOEngine &Engine, const TCtenyZaznam &Zaznam, std::span<const TPole> Pole) {
  for (const TPole &p : Pole)
    ZapisPole(Engine, Zaznam, p);
}

void ZapisJednoradkovou(TVAIOEngine &Engine, const TCtenyZaznam &Zaznam, const TJednoradkova &Mrizka) {
  const int id = Mrizka.Ident;
  Engine.WriteInteger(id, kOneRowGridRows, 0, -1);
  Engine.WriteInteger(id, int(Mrizka.Captions.size()), 1, -1);
  for (size_t c = 0; c < Mrizka.Captions.size(); ++c)
    Engine.WriteText(id, QString::fromUtf8(Mrizka.Captions[c]), int(c), 0);
  for (const TBunka &b : Mrizka.Cells) {
    Engine.WriteString(id, Zaznam.ShortText(b.Text, b.Length), b.Col, 1);
    // An Integer fits a Double exactly, so nothing is lost by storing both sorts as a number.
    Engine.WriteDouble(id, b.IntegerValue ? double(Zaznam.Integer(b.Value)) : Zaznam.Double(b.Value), b.Col, 1);
  }
  if (Mrizka.FullShare) {
    // The last column is found from the captions: ten of them in kPorost1 give column 9.
    const int last = int(Mrizka.Captions.size()) - 1;
    Engine.WriteText(id, QStringLiteral("100"), last, 1);
    Engine.WriteDouble(id, 100, last, 1);
  }
}

// Vine younger than the rule's limit was entered without its deduction.
void ZapisSrazkuVinne(TVAIOEngine &Engine, const TCtenyZaznam &Zaznam) {
  QByteArray text = Zaznam.ShortText(317, 16);
  double value = Zaznam.Double(334);
  // A zero byte at 266 adds 20 points, unless the sum would pass 100: 15 becomes 35, 80 becomes
  // 100, and 85 stays.
  if (Zaznam.Byte(266) == 0 && !(value > 80)) {
    value += 20;
    // The text is rebuilt from the new value so that both agree: 35 reads "35.00". The original
    // text is kept when nothing was added.
    text = FormatujCislo(2, value).toLatin1().left(16);
  }
  // Fills column 5 of row 1, which kVinnaBunky leaves out.
  Engine.WriteString(4224, text, 5, 1);
  Engine.WriteDouble(4224, value, 5, 1);
}

// Garages and flats by comparison: their rows of features, their constants
// and the built-in element shares.
void ZapisPorovnavaci(TVAIOEngine &Engine, const TCtenyZaznam &Zaznam) {
  const bool byt = Zaznam.Kind() == kFlatByComparisonKind;
  // The number of feature rows moves everything behind them, so the offsets from here on are
  // computed and cannot stand in a layout table.
  const int rows = byt ? 22 : 10;
  ZapisPole(Engine, Zaznam, TI(151, 64, 216, kRegionIdent));
  ZapisPole(Engine, Zaznam, TI(228, 64, 293, kRegionLocationIdent));
  // The block ends at 330 + 32 * 362 = 11914, where the next cell begins, for both kinds; they
  // differ in the shape stored.
  ZapisMrizku(Engine, Zaznam, 330, kEnclosedSpaceTableIdent, byt ? kPodlaziB : kPodlazi);
  ZapisPole(Engine, Zaznam, C(11914, 16, 11931, 4110));
  for (int i = 0; i < rows; ++i) {
    // A feature row is 141 bytes: a text of 128 with its length byte, the Integer at 129, and
    // eight more bytes that are not read.
    const int row = 11939 + 141 * i;
    Engine.WriteString(kConstructionCharacteristicsIdent, Zaznam.ShortText(row, 128), 0, i);
    Engine.WriteInteger(kConstructionCharacteristicsIdent, Zaznam.Integer(row + 129), 0, i);
  }
  // The adjustments follow the last feature row: at 11939 + 1410 = 13349 for a garage and 11939 +
  // 3102 = 15041 for a flat.
  const int values = 11939 + 141 * rows;
  for (int i = 0; i < rows; ++i)
    ZapisBunku(Engine, Zaznam, kCriterionAdjustmentsIdent, 0, i, values + 25 * i, 16);
  // Each adjustment takes 25 bytes, so the first text block starts at 13599 for a garage and 15591
  // for a flat.
  const int text = values + 25 * rows;
  ZapisPole(Engine, Zaznam, B(text, kItemDescriptionIdent));
  ZapisPole(Engine, Zaznam, B(text + kTextBlockSize, kBandDescriptionIdent));

  // Held as a percentage: 80 is written as the text "80.00 %" and the number 0.8.
  const double wear = Zaznam.Double(322);
  Engine.WriteText(kAgeIdent, QStringLiteral("0"));
  Engine.WriteDouble(kAgeIdent, 0);
  Engine.WriteText(kFurtherLifeIdent, FormatujCislo(2, wear) + QStringLiteral(" %"));
  Engine.WriteDouble(kFurtherLifeIdent, wear / 100);
  // From here on the values are fixed, not read from the record.
  Engine.WriteInteger(kBuildingTypeIdent, 0);
  if (byt) {
    Engine.WriteDouble(kBuildingTypeIdent, 1950);
  } else {
    Engine.WriteInteger(kConstructionIdent, 0);
    Engine.WriteInteger(kRoofIdent, 0);
  }
  Engine.WriteBoolean(kAnalyticMethodIdent, false);
  Engine.WriteBoolean(kAnalyticTableUnlockedIdent, false);
  Engine.WriteBoolean(kElementTableUnlockedIdent, false);
  Engine.WriteString(kK4DescriptionIdent, QByteArray());
  Engine.WriteDouble(kKiIdent, 1);
  Engine.WriteInteger(kFlatLocationIdent, 0);
  DoplnPodily(Engine, Zaznam.Kind());
}

// Kinds with their own routine in ZapisZaznam314 return an empty span just like unknown ones, so
// empty alone does not mean unsupported.
std::span<const TPole> PoleDruhu(int Kind) {
  switch (Kind) {
  case kBuildingKind:
  case kHallKind:
    return kBudova;
  case kEngineeringStructureKind:
    return kInzenyr;
  case kFamilyHouseKind:
    return kRodinny;
  case kCottageKind:
    return kRekreacni;
  case kOutbuildingKind:
  case kGarageKind:
    return kVedlejsi;
  case kWellKind:
    return kStudna;
  case kOutdoorWorksKind:
    return kVenkovni;
  case kCemeteryStructureKind:
    return kHrbitovni;
  case kCulturalMonumentKind:
    return kKulturni;
  case kFlatKind:
    return kByt;
  case kUnfinishedBuildingKind:
    return kNedokoncena;
  case kBuildingForRemovalKind:
    return kOdstraneni;
  case kOtherStructureKind:
    return kJina;
  case kRentalHouseKind:
    return kNajemni;
  case kBuildingLandKind:
    return kStavebni;
  case kAgriculturalLandKind:
    return kZemedelsky;
  case kForestLandKind:
    return kLesniPozemek;
  case kOtherLandKind:
    return kJinyPozemek;
  case kFishPondKind:
    return kRybnik;
  case kSmallReservoirKind:
    return kNadrz;
  case kLargeReservoirKind:
    return kVelkaNadrz;
  case kFruitTreesKind:
    return kOvocne;
  case kOrnamentalPlantsKind:
    return kOkrasne;
  case kEasementKind:
    return kBremeno;
  default:
    return {};
  }
}

// The room for the positions: 155 + 4 * 128 = 667, where the description block begins.
constexpr int kGroupMemberRows = 128;

void ZapisSkupinu(TVAIOEngine &Engine, const TCtenyZaznam &Zaznam) {
  const std::int32_t count = Zaznam.Integer(151);
  // The members' positions have room for 128.
  if (count < 0 || count > kGroupMemberRows)
    throw EFileException(DamagedFileMessage());
  Engine.WriteInteger(kOldGroupMemberCountIdent, count);
  // Writes all 128 places. Those past the count get -10, the value a Reference without a usable
  // position gets, so leftover bytes in the record are not taken for members.
  for (int i = 0; i < kGroupMemberRows; ++i)
    Engine.WriteInteger(kOldGroupMembersIdent, i < count ? Zaznam.Integer(155 + 4 * i) : -10, 0, i);
  ZapisPole(Engine, Zaznam, B(667, kItemDescriptionIdent));
}

} // namespace

// The kinds named here are those with their own case in ZapisZaznam314; a new one must be added to
// both. A kind with a layout is recognised through PoleDruhu.
bool JeDruhZaznamu314(int Kind) {
  switch (Kind) {
  case kForestStandKind:
  case kForestStandOnNonForestLandKind:
  case kVineKind:
  case kHopsKind:
  case kPriceMapLandKind:
  case kGarageByComparisonKind:
  case kFlatByComparisonKind:
  case kIntroductionKind:
  case kExpertClauseKind:
  case kGroupKind:
    return true;
  default:
    return !PoleDruhu(Kind).empty();
  }
}

// These records hold one large text block, which ZapisZaznam314 unpacks and stores as it is,
// without packing it again.
bool JeTextovaCast314(int Kind) { return Kind == kIntroductionKind || Kind == kExpertClauseKind; }

void ZapisZaznam314(TVAIOEngine &Engine, const TCtenyZaznam &Zaznam) {
  const int kind = Zaznam.Kind();
  Engine.WriteString(kItemNameIdent, Zaznam.ShortText(kRecordNameOffset, kRecordNameLength));
  switch (kind) {
  case kForestStandKind:
    ZapisJednoradkovou(Engine, Zaznam, kPorost1);
    ZapisPole(Engine, Zaznam, kPorost1.Further);
    return;
  case kForestStandOnNonForestLandKind:
    ZapisJednoradkovou(Engine, Zaznam, kPorost2);
    ZapisPole(Engine, Zaznam, kPorost2.Further);
    return;
  case kVineKind:
    ZapisJednoradkovou(Engine, Zaznam, kVinna);
    // Comes after the grid, whose cells leave the deduction column open.
    ZapisSrazkuVinne(Engine, Zaznam);
    ZapisPole(Engine, Zaznam, kVinna.Further);
    return;
  case kHopsKind:
    ZapisJednoradkovou(Engine, Zaznam, kChmel);
    ZapisPole(Engine, Zaznam, kChmel.Further);
    return;
  case kPriceMapLandKind:
    ZapisJednoradkovou(Engine, Zaznam, kMapa);
    ZapisPole(Engine, Zaznam, kMapa.Further);
    return;
  case kGarageByComparisonKind:
  case kFlatByComparisonKind:
    ZapisPorovnavaci(Engine, Zaznam);
    return;
  case kIntroductionKind:
  case kExpertClauseKind:
    Engine.WriteString(kTextPartRtfIdent, TextovyBlok(Zaznam, kTextPartBlockOffset, kTextPartBlockSize));
    return;
  case kGroupKind:
    ZapisSkupinu(Engine, Zaznam);
    return;
  default:
    break;
  }
  // An unknown kind gives an empty span, so nothing beyond the name is written and no error is
  // raised.
  ZapisPole(Engine, Zaznam, PoleDruhu(kind));
  if (kind == kOtherLandKind) {
    // A fixed zero for other land, written as both text and number and not read from the record.
    Engine.WriteText(kOtherLandAdjustment2Ident, QStringLiteral("0.00"));
    Engine.WriteDouble(kOtherLandAdjustment2Ident, 0);
  }
  // Reads back the row count that ZapisKonstrukce has just stored, so it must follow ZapisPole. 0
  // means the record's own element table was not filled; a table with rows is left alone.
  if ((kind == kOutbuildingKind || kind == kGarageKind) && Engine.ReadInteger(kElementTableIdent, 0, 0, -1) == 0) {
    DoplnPodily(Engine, kind);
    ZapisPole(Engine, Zaznam, kVedlejsiK4);
  }
}
