#include "engine/vegetation/uTabulkyLesa.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uSeznamPredpisu.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uZnaceni.h"
#include "engine/vegetation/gen/uTabulkyVegetaceGen.h"
#include "engine/vegetation/uCenyVegetace.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unGlobals.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace ReportNotation;

namespace {

// An entry of a published table that the program does not have.
constexpr double X = std::numeric_limits<double>::quiet_NaN();
// A site class for which the decree gives no age-value factor.
constexpr double kNoFactor = -1;

struct TSkupina {
  const char *Nazev;
  int Bonity;
  int Obmyti[3];
  int PocetObmyti;
};

constexpr TSkupina kSkupiny[kForestGroupCount] = {
    {"smrk", 9, {80, 100, 120}, 3},   {"jedle", 9, {80, 100, 120}, 3},     {"borovice", 9, {80, 100, 120}, 3},
    {"modřín", 9, {80, 100, 120}, 3}, {"douglaska", 5, {80, 100, 120}, 3}, {"buk", 9, {100, 120, 140}, 3},
    {"dub", 9, {120, 140, 160}, 3},   {"jasan", 3, {80, 100, 120}, 3},     {"olše", 5, {60, 80, 0}, 2},
    {"osika", 3, {60, 80, 0}, 2},     {"akát", 9, {60, 80, 0}, 2},         {"topol", 9, {40, 50, 0}, 2},
    {"bříza", 3, {60, 80, 0}, 2},
};

const TSkupina &Skupina(int Group) {
  if (!IsForestSpeciesGroup(Group))
    throw Exception(QStringLiteral("Skupina dřevin číslo %1 není v seznamu skupin dřevin !").arg(Group));
  return kSkupiny[Group - 1];
}

QString PlatnyPredpis(const TDataOddilu &Section) {
  for (const TRegisterEntry &e : kDecreeRegister)
    if (e.Id == Section.Vyhlaska)
      return QStringLiteral("vyhlášky č.\u00a0") + QString::fromUtf8(e.Name);
  if (IsPrinciplesRegimeInForce(Section))
    return QStringLiteral("zásad pro oceňování majetku státu");
  return QStringLiteral("předpisu %1").arg(Section.Vyhlaska);
}

[[noreturn]] void Chybi(const TDataOddilu &Section, const QString &Tabulka, const QString &Radek) {
  throw EMissingForestData(QStringLiteral("Hodnota tabulky ") + Tabulka + QStringLiteral(" ") + PlatnyPredpis(Section) +
                           QStringLiteral(" (") + Radek +
                           QStringLiteral(") není v programu k dispozici, cenu nelze "
                                          "vypočítat !"));
}

// ------------------------------------------------------------ timber-yield prices

struct TRadekMytniVytaze {
  int Sada;
  int Skupina;
  int Obmyti;
  double Ceny[9];
};

// Sets: 1 before 127/1999, 2 to 441/2013, 3 to 199/2014, 4 from 199/2014.
constexpr TRadekMytniVytaze kMytniVytaz[] = {
    {1, 1, 100, {64.75, 57.91, 49.69, 42.68, 35.30, 29.49, 22.93, 17.90, 12.37}},
    {2, 1, 100, {80.75, 71.89, 63.80, 54.97, 46.43, 40.90, 34.34, 29.23, 24.57}},
    {2, 3, 80, {39.15, 35.99, 32.18, 29.80, 25.44, 22.63, 18.34, 16.94, 16.94}},
    {2, 6, 120, {X, X, X, X, 62.48, X, X, X, X}},
    {2, 7, 160, {106.18, 99.06, 90.81, 81.45, 72.12, 63.21, 54.14, 28.65, 26.76}},
    {3, 1, 100, {92.63, 82.46, 73.18, 63.06, 53.26, 46.92, 39.39, 33.53, 28.18}},
    {3, 3, 80, {X, X, X, X, X, 25.96, X, X, X}},
    {3, 3, 100, {X, X, X, X, X, 26.18, X, X, X}},
    {3, 3, 120, {X, X, X, X, X, 27.03, X, X, X}},
    {3, 11, 60, {X, X, X, 5.74, 11.90, X, X, X, X}},
    {3, 11, 80, {X, X, X, 5.87, X, X, X, X, X}},
    {4, 1, 80, {76.13, 67.74, 60.42, 52.52, 44.80, 39.99, 33.95, 29.45, 25.44}},
    {4, 1, 100, {92.62, 82.46, 73.18, 63.05, 53.25, 46.91, 39.38, 33.52, 28.18}},
    {4, 1, 120, {105.06, 94.35, 83.92, 72.03, 60.78, 52.11, 43.44, 36.79, 30.33}},
    {4, 3, 80, {X, X, X, X, X, 22.63, X, X, X}},
    {4, 3, 100, {X, X, X, X, X, 22.82, X, X, X}},
    {4, 3, 120, {X, X, X, X, X, 23.56, X, X, X}},
    {4, 8, 80, {50.50, 43.03, 34.18, X, X, X, X, X, X}},
    {4, 8, 100, {55.68, 47.12, 36.71, X, X, X, X, X, X}},
    {4, 8, 120, {61.29, 51.33, 38.99, X, X, X, X, X, X}},
    {4, 11, 60, {X, X, X, 15.45, 12.04, X, X, X, X}},
    {4, 11, 80, {X, X, X, 18.12, X, X, X, X, X}},
    {4, 12, 40, {34.54, 30.54, 26.12, 22.63, 18.94, 15.76, 12.69, 9.63, 6.42}},
    {4, 12, 50, {37.80, 34.15, 29.17, 25.26, 21.23, 17.75, 14.78, 11.36, 7.42}},
};

int SadaMytniVytaze(const TDataOddilu &Section) {
  if (IsDecreeEarlierThan(Section, kDecree127of1999))
    return 1;
  if (IsDecreeEarlierThan(Section, kDecree441of2013))
    return 2;
  if (IsDecreeEarlierThan(Section, kDecree199of2014))
    return 3;
  return 4;
}

double MytniVytaz(int Sada, int Group, int Obmyti, int Bonita, const TDataOddilu &Section) {
  for (const VegetationGen::TMytniVytaz &r : VegetationGen::kMytniVytaz)
    if (r.Skupina == Group && r.Obmyti == Obmyti && DecreeInPeriod(Section, r.Od, r.Do))
      return r.Ceny[Bonita - 1];
  for (const TRadekMytniVytaze &r : kMytniVytaz)
    if (r.Sada == Sada && r.Skupina == Group && r.Obmyti == Obmyti && !std::isnan(r.Ceny[Bonita - 1]))
      return r.Ceny[Bonita - 1];
  Chybi(Section, QStringLiteral("cen mýtní výtěže"),
        QStringLiteral("skupina dřevin %1, obmýtí %2 let, bonitní stupeň %3")
            .arg(QString::fromUtf8(kSkupiny[Group - 1].Nazev))
            .arg(Obmyti)
            .arg(Bonita));
}

// ------------------------------------------------------------ culture costs

// Set 1: the cost of each year; sets 2 and 3: the cost accumulated to the year.
constexpr double kKultura1[kForestGroupCount][5] = {
    {5.70, 1.20, 0.55, 0.45, 0.25},  {13.50, 1.50, 0.30, 0.30, 0.20}, {6.00, 1.80, 0.60, 0.50, 0.30},
    {5.00, 1.00, 0.60, 0.20, 0.20},  {5.50, 1.20, 0.65, 0.20, 0.20},  {11.50, 1.30, 0.50, 0.50, 0.20},
    {11.90, 1.30, 0.50, 0.50, 0.20}, {10.00, 1.20, 0.65, 0.20, 0.00}, {3.00, 0.90, 0.26, 0.00, 0.00},
    {5.00, 1.10, 0.30, 0.00, 0.00},  {3.00, 0.90, 0.26, 0.00, 0.00},  {6.00, 1.00, 1.00, 0.50, 0.50},
    {3.00, 0.90, 0.26, 0.00, 0.00},
};
constexpr double kKultura2[kForestGroupCount][5] = {
    {8.56, 10.26, 11.02, 11.76, 12.46},  {15.93, 17.58, 18.40, 20.24, 21.23}, {11.44, 14.17, 15.68, 16.77, 16.94},
    {11.64, 13.12, 14.74, 15.27, 15.49}, {24.01, 25.57, 27.02, 27.90, 28.65}, {16.23, 19.54, 20.65, 22.32, 23.39},
    {18.03, 21.24, 22.64, 24.70, 26.76}, {11.10, 14.66, 16.26, 17.86, 17.96}, {2.90, 3.37, 3.49, 3.57, 3.60},
    {2.70, 2.94, 3.06, 3.16, 3.20},      {2.40, 2.76, 2.98, 3.03, 3.06},      {1.70, 1.76, 2.00, 2.10, 2.18},
    {3.00, 3.26, 3.44, 3.61, 3.77},
};
constexpr double kKultura3[kForestGroupCount][5] = {
    {9.82, 11.71, 12.58, 13.49, 14.29},  {18.27, 20.07, 21.00, 23.22, 24.35}, {13.12, 16.17, 17.90, 19.24, 19.43},
    {13.35, 14.98, 16.82, 17.52, 17.77}, {27.54, 29.19, 30.84, 32.00, 32.86}, {18.62, 22.30, 23.57, 25.60, 26.83},
    {20.68, 24.24, 25.84, 28.33, 30.70}, {12.73, 16.73, 18.56, 20.49, 20.60}, {3.33, 3.85, 3.98, 4.10, 4.13},
    {3.10, 3.36, 3.49, 3.62, 3.67},      {2.75, 3.15, 3.40, 3.48, 3.51},      {1.95, 2.01, 2.28, 2.41, 2.50},
    {3.44, 3.72, 3.93, 4.14, 4.32},
};

// ------------------------------------------------------------ age-value factors

struct TRadekFaktoru {
  char Sada; // 'A' before 127/1999, 'B', 'C' 441/2013 before 199/2014
  int Skupina;
  int Obmyti;
  int Radek;
  double F[9];
};

// Rows 0 and the last one follow from the decree's rule (see Faktor).
constexpr TRadekFaktoru kFaktory[] = {
    {'A', 1, 80, 1, {0.028, 0.032, 0.038, 0.043, 0.052, 0.061, 0.078, 0.094, 0.101}},
    {'A', 1, 80, 4, {0.377, X, X, X, X, X, X, X, X}},
    {'A', 1, 80, 5, {0.532, 0.536, 0.535, 0.534, 0.550, 0.557, 0.576, 0.619, 0.633}},
    {'A', 1, 80, 8, {0.957, 0.959, 0.963, 0.965, 0.974, 0.977, 0.992, 0.999, 0.999}},
    {'A', 2, 80, 4, {0.400, 0.410, 0.412, 0.409, 0.401, 0.406, 0.490, kNoFactor, kNoFactor}},
    {'B', 1, 80, 1, {0.088, 0.086, 0.085, 0.072, 0.064, 0.060, 0.053, 0.073, 0.082}},
    {'B', 1, 80, 2, {0.148, 0.148, 0.151, 0.144, 0.142, 0.124, 0.114, 0.142, 0.160}},
    {'B', 1, 80, 3, {0.244, 0.245, 0.252, 0.249, 0.252, 0.226, 0.214, 0.246, 0.270}},
    {'B', 1, 80, 4, {0.360, 0.362, 0.369, 0.369, 0.374, 0.347, 0.335, 0.365, 0.393}},
    {'B', 1, 80, 5, {0.492, 0.492, 0.498, 0.500, 0.505, 0.482, 0.471, 0.498, 0.523}},
    {'B', 1, 80, 6, {0.633, 0.633, 0.637, 0.639, 0.643, 0.627, 0.618, 0.638, 0.659}},
    {'B', 1, 80, 7, {0.780, 0.779, 0.781, 0.783, 0.785, 0.777, 0.771, 0.783, 0.797}},
    {'B', 1, 80, 8, {0.928, 0.927, 0.927, 0.928, 0.928, 0.927, 0.925, 0.928, 0.933}},
    {'B', 1, 100, 5, {0.388, 0.386, 0.390, 0.392, 0.395, 0.380, 0.369, 0.392, 0.420}},
    {'B', 1, 100, 9, {0.845, 0.840, 0.839, 0.840, 0.839, 0.844, 0.841, 0.844, 0.855}},
    {'B', 1, 100, 10, {0.951, 0.949, 0.948, 0.948, 0.947, 0.951, 0.950, 0.950, 0.954}},
    {'B', 8, 80, 1, {0.097, 0.094, 0.069, X, X, X, X, X, X}},
    {'B', 8, 80, 2, {0.240, 0.228, 0.195, X, X, X, X, X, X}},
    {'B', 8, 80, 3, {0.397, 0.380, 0.344, X, X, X, X, X, X}},
    {'B', 8, 80, 4, {0.536, 0.517, 0.482, X, X, X, X, X, X}},
    {'B', 8, 80, 5, {0.658, 0.640, 0.611, X, X, X, X, X, X}},
    {'B', 8, 80, 6, {0.766, 0.752, 0.732, X, X, X, X, X, X}},
    {'B', 8, 80, 7, {0.865, 0.856, 0.844, X, X, X, X, X, X}},
    {'B', 8, 80, 8, {0.956, 0.953, 0.950, X, X, X, X, X, X}},
    {'B', 12, 40, 1, {0.118, 0.125, 0.132, 0.130, 0.126, 0.120, 0.106, 0.101, 0.126}},
    {'B', 12, 40, 2, {0.354, 0.355, 0.360, 0.348, 0.337, 0.322, 0.284, 0.254, 0.277}},
    {'B', 12, 40, 3, {0.650, 0.644, 0.647, 0.636, 0.625, 0.610, 0.568, 0.534, 0.546}},
    {'B', 12, 40, 4, {0.904, 0.898, 0.899, 0.895, 0.891, 0.885, 0.865, 0.850, 0.851}},
    {'C', 1, 80, 1, {0.10, 0.10, 0.10, 0.08, 0.07, 0.07, 0.06, 0.08, 0.09}},
    {'C', 1, 80, 8, {1.06, 1.06, 1.06, 1.06, 1.06, 1.06, 1.06, 1.06, 1.07}},
};

char SadaFaktoru(const TDataOddilu &Section) {
  if (IsDecreeEarlierThan(Section, kDecree127of1999))
    return 'A';
  if (IsDecreeEarlierThan(Section, kDecree441of2013))
    return 'B';
  if (IsDecreeEarlierThan(Section, kDecree199of2014))
    return 'C';
  return 'B';
}

// Site classes without a factor, every row of them -1.
bool BezFaktoru(char Sada, int Group, int T, int Bonita) {
  if (Sada == 'A') {
    switch (Group) {
    case 2:
    case 3:
      return (T == 80 && Bonita >= 8) || (T == 100 && Bonita == 9);
    case 4:
      return T == 80 && Bonita == 9;
    case 6:
      return T == 100 && Bonita >= 8;
    case 11:
      return (T == 60 || T == 80) && Bonita >= 8;
    default:
      return false;
    }
  }
  switch (Group) {
  case 3:
  case 11:
    return Bonita >= 8;
  case 4:
  case 7:
    return Bonita == 9;
  default:
    return false;
  }
}

int RadekVeku(char Sada, int T, int Age) {
  int radek = 0;
  if (Age < 6)
    radek = 0;
  else if (Sada == 'A')
    radek = Age < 10 ? 1 : Age / 10 + 1;
  else
    radek = Age < T ? (Age - 1) / 10 + 1 : Age / 10 + 1;
  // Older than the rotation the table ends at its last row.
  return std::min(radek, T / 10 + 1);
}

double Faktor(char Sada, int Group, int T, int Radek, int Bonita, const TDataOddilu &Section) {
  if (BezFaktoru(Sada, Group, T, Bonita))
    return kNoFactor;
  if (Radek == 0)
    return 0;
  if (Radek == T / 10 + 1)
    return Sada != 'C' ? 1.0 : (Group <= 9 ? 1.15 : 1.14);
  for (const VegetationGen::TFaktory &t : VegetationGen::kFaktory)
    if (t.Skupina == Group && t.Obmyti == T && DecreeInPeriod(Section, t.Od, t.Do))
      return t.F[Radek * kSkupiny[Group - 1].Bonity + Bonita - 1];
  for (const TRadekFaktoru &r : kFaktory)
    if (r.Sada == Sada && r.Skupina == Group && r.Obmyti == T && r.Radek == Radek && !std::isnan(r.F[Bonita - 1]))
      return r.F[Bonita - 1];
  Chybi(Section, QStringLiteral("věkových hodnotových faktorů"),
        QStringLiteral("skupina dřevin %1, obmýtí %2 let, řádek %3, bonitní stupeň %4")
            .arg(QString::fromUtf8(kSkupiny[Group - 1].Nazev))
            .arg(T)
            .arg(Radek)
            .arg(Bonita));
}

// ------------------------------------------------------------ stands outside forest land

constexpr double kSrovnavaciBonita[kForestGroupCount][3] = {
    {1.0, 1.0, 1.0}, {1.4, 1.3, 1.3},    {0.55, 0.5, 0.5},   {0.7, 0.7, 1.15}, {1.4, 1.3, 1.3},
    {1.3, 1.2, 1.2}, {1.45, 1.25, 1.25}, {1.05, 0.9, 0.9},   {0.7, 0.6, 0.6},  {0.25, 0.2, 0.2},
    {0.8, 0.7, 0.7}, {2.2, 1.85, 1.15},  {0.25, 0.25, 0.25},
};

constexpr int kSloty[kForestGroupCount][9] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9},
    {1, 2, 3, 4, 5, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 0, 2, 0, 3, 0, 0, 0, 0},
    {1, 0, 2, 0, 3, 0, 4, 5, 0}, {1, 0, 2, 0, 3, 0, 0, 0, 0}, {1, 0, 2, 3, 4, 0, 5, 6, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9},
    {1, 0, 0, 2, 0, 0, 3, 0, 0},
};

struct TRadekCenyPorostu {
  int Obdobi; // 1 before 127/1999, 2 before 441/2013, 3 from 441/2013
  int Drevo;  // 1 coniferous, 2 broadleaved
  int Radek;
  double Ceny[9];
};

constexpr TRadekCenyPorostu kCenyPorostu[] = {
    {1, 1, 0, {9.6, 9.6, 9.6, 9.6, 9.6, 9.6, 9.6, 9.6, 9.6}},
    {1, 1, 5, {35.2, 31.3, 27.1, 23.6, 18.5, 15.2, 12.1, 10.3, 9.8}},
    {1, 1, 11, {59.9, 53.7, 47.6, 41.7, 35.7, 30.3, 24.6, 19.2, 13.6}},
    {1, 2, 15, {74.8, 69.6, 63.7, 57.4, 50.4, 45.4, 39.7, 28.1, 17.4}},
    {2, 1, 0, {9.9, 9.9, 9.9, 9.85, 9.85, 9.85, 9.8, 9.8, 9.8}},
    {2, 1, 4, {X, X, 23.55, X, X, X, X, X, X}},
    {2, 1, 5, {36.2, 32.2, 27.85, 24.25, 19.0, 15.65, 12.45, 10.6, 10.05}},
    {2, 2, 8, {40.9, 36.75, 31.9, 27.8, 21.95, 19.2, 17.45, 14.5, 14.15}},
};

// ------------------------------------------------------------ simplified method

struct TRadekZjednodusene {
  char Tabulka; // 'A' to 'D', 'F' (F and G hold the same values)
  bool Od441;
  int Radek;
  double Ceny[9];
};

constexpr TRadekZjednodusene kZjednodusene[] = {
    {'A', false, 0, {8.9, 7.2, 5.8, 3.9, 2.4, 1.4, 0.3, 0.2, 0.1}},
    {'A', false, 3, {X, X, 24.3, X, X, X, X, X, X}},
    {'A', false, 6, {67.3, 60.4, 53.6, 45.9, 38.6, 33.0, 27.4, 23.1, 18.9}},
    {'A', true, 3, {36.71, 32.23, 27.87, 23.17, 18.58, 15.26, 11.7, 9.52, 6.88}},
    {'B', false, 4, {24.6, 22.1, 19.4, 17.1, 13.5, 11.2, 9.2, 7.6, 7.5}},
    {'C', true, 7, {100.03, 90.05, 80.87, 70.78, 62.75, 55.29, 48.41, 41.64, 34.18}},
    {'D', false, 4, {X, X, X, X, 15.3, X, X, X, X}},
    {'D', false, 8, {87.5, 81.5, 74.5, 66.6, 58.5, 51.1, 43.6, 22.7, 21.1}},
    {'F', false, 0, {1.4, 0.5, 0.4, 0.2, 0.1, X, X, X, X}},
    {'F', false, 1, {3.2, 2.2, 1.1, 0.4, 0.2, X, X, X, X}},
    {'F', false, 2, {6.5, 5.1, 3.6, 2.3, 0.9, X, X, X, X}},
    {'F', false, 3, {8.4, 6.8, 5.1, 3.6, 1.9, X, X, X, X}},
    {'F', false, 4, {10.5, 8.7, 6.7, 5.0, 3.2, X, X, X, X}},
    {'F', true, 0, {1.61, 0.57, 0.46, 0.23, 0.11, X, X, X, X}},
    {'F', true, 1, {3.67, 2.52, 1.26, 0.46, 0.23, X, X, X, X}},
    {'F', true, 2, {7.46, 5.85, 4.13, 2.64, 1.03, X, X, X, X}},
    {'F', true, 3, {9.64, 7.8, 5.85, 4.13, 2.18, X, X, X, X}},
    {'F', true, 4, {12.04, 9.98, 7.69, 5.74, 3.67, X, X, X, X}},
};

} // namespace

const char *ForestGroupName(int Group) { return Skupina(Group).Nazev; }
int ForestGroupSiteClasses(int Group) { return Skupina(Group).Bonity; }
int ForestGroupLowestRotation(int Group) { return Skupina(Group).Obmyti[0]; }
int ForestGroupHighestRotation(int Group) {
  const TSkupina &s = Skupina(Group);
  return s.Obmyti[s.PocetObmyti - 1];
}

double TimberYieldPrice(int Group, int SiteClass, int Rotation, int Age, const TDataOddilu &Section) {
  const TSkupina &s = Skupina(Group);
  const int sada = SadaMytniVytaze(Section);
  int r = Rotation;
  bool interpoluj = false;
  if (IsDecreeAtLeast(Section, kDecree540of2002) && Rotation < Age) {
    r = Age;
    interpoluj = true;
  }
  const int bonita = std::clamp(SiteClass, 1, s.Bonity);
  if (!interpoluj)
    for (int i = 0; i < s.PocetObmyti; ++i)
      if (s.Obmyti[i] == r)
        return MytniVytaz(sada, Group, r, bonita, Section);
  const int i1 = s.PocetObmyti == 3 && r > s.Obmyti[1] ? 1 : 0;
  const int r1 = s.Obmyti[i1], r2 = s.Obmyti[i1 + 1];
  const double y1 = MytniVytaz(sada, Group, r1, bonita, Section);
  const double y2 = MytniVytaz(sada, Group, r2, bonita, Section);
  const double y = y1 + double(r - r1) * (y2 - y1) / double(r2 - r1);
  const double prvni = MytniVytaz(sada, Group, s.Obmyti[0], bonita, Section);
  const double posledni = MytniVytaz(sada, Group, s.Obmyti[s.PocetObmyti - 1], bonita, Section);
  return std::clamp(y, prvni, std::max(prvni, posledni));
}

double SecuredCultureCost(int Group, int Age, const TDataOddilu &Section) {
  Skupina(Group);
  const int vek = std::clamp(Age, 1, 5);
  if (IsDecreeEarlierThan(Section, kDecree127of1999)) {
    double c = 0;
    for (int i = 0; i < vek; ++i)
      c += kKultura1[Group - 1][i];
    return c;
  }
  return (IsDecreeEarlierThan(Section, kDecree441of2013) ? kKultura2 : kKultura3)[Group - 1][vek - 1];
}

double HodnotovyFaktorLesa(int Group, int Rotation, int Age, int SiteClass, double Au, double c, QString &Note,
                           const TDataOddilu &Section) {
  Note.clear();
  const TSkupina &s = Skupina(Group);
  int T = s.Obmyti[s.PocetObmyti - 1];
  for (int i = 0; i < s.PocetObmyti; ++i)
    if (s.Obmyti[i] >= Rotation) {
      T = s.Obmyti[i];
      break;
    }
  const char sada = SadaFaktoru(Section);
  const int bonita = std::clamp(SiteClass, 1, s.Bonity);
  const QString nelze = QStringLiteral("{H*)} věkový hodnotový faktor f{Da} nelze použít");

  if (Rotation == T) {
    if (Age > T) {
      Note = QStringLiteral("{H *)} skutečný věk dřeviny je vyšší než její obmýtí");
      return 1;
    }
    const double v = Faktor(sada, Group, T, RadekVeku(sada, T, Age), bonita, Section);
    if (FloatLess(v, 0)) {
      Note = nelze;
      return 0;
    }
    if (Au < c) {
      Note = QStringLiteral("{H *)} cena mýtní výtěže A{Du} je nižší než náklady na zajištěnou kulturu");
      return 1;
    }
    return v;
  }

  const double fnv = Age > T ? 1.0 : Faktor(sada, Group, T, RadekVeku(sada, T, Age), bonita, Section);
  const int r = std::min(Rotation, T);
  const double fuv = Faktor(sada, Group, T, RadekVeku(sada, T, r), bonita, Section);
  if (FloatLess(fnv, 0) || FloatLess(fuv, 0)) {
    Note = nelze;
    return 0;
  }
  const double fa = fuv == 0 ? 0 : fnv / fuv;

  const QString priloha = GetAnnexNumber(Section, 26);
  if (FirstUseOrReferComputation(30, QStringLiteral("věkového hodnotového faktoru"), kParStandard)) {
    Line(QString());
    Line(QStringLiteral("Pro obmýtí neuvedené v příloze č.\u00a0") + priloha +
             QStringLiteral(" se věkový hodnotový faktor vypočte podle vzorce"),
         kParColumns);
    Line(QString(), kParIndent);
    Line(QStringLiteral("f{Da} = f{Dnv} x 1/f{Duv},"));
    Line(QStringLiteral("kde"), kParLegend);
    Line(QStringLiteral("f{Dnv}\tse převezme z přílohy č.\u00a0") + priloha +
         QStringLiteral(" pro nejblíže vyšší tabulkové obmýtí,"));
    Line(QStringLiteral("1/f{Duv}\tje opravný faktor pro obmýtí, kde číselná hodnota f{Duv} se převezme z přílohy "
                        "č.\u00a0") +
         priloha + QStringLiteral(" pro věk odpovídající hledanému obmýtí ze stejného sloupce jako hodnota f{Da}."));
  }
  Line(QString(), kParStandard);
  Line(QStringLiteral("f{Dnv} = ") + N(fnv, CalcPrecision, 2));
  Line(QStringLiteral("f{Duv} = ") + N(fuv, CalcPrecision, 2));
  Line(QString());
  return fa;
}

double ComparativeSiteClassCoefficient(int Group, const TDataOddilu &Section) {
  Skupina(Group);
  const int obdobi = IsDecreeEarlierThan(Section, kDecree127of1999)   ? 0
                     : IsDecreeEarlierThan(Section, kDecree460of2009) ? 1
                                                                      : 2;
  return kSrovnavaciBonita[Group - 1][obdobi];
}

int StandPriceColumn(int Group, int SiteClass) {
  Skupina(Group);
  for (int i = 0; i < 9; ++i)
    if (kSloty[Group - 1][i] == SiteClass)
      return i + 1;
  return 9;
}

double StandPricePerM2(int KindOfWood, int Column, int Age, const TDataOddilu &Section) {
  if (KindOfWood != 1 && KindOfWood != 2)
    return 0;
  if (Age < kLowestStandPriceAge)
    throw Exception(QStringLiteral("Stáří porostu %1 let je mimo tabulku cen porostu !").arg(Age));
  int radek = Age > 0 && Age % 10 == 0 ? (Age - 1) / 10 : Age / 10;
  radek = std::min(radek, KindOfWood == 1 ? 11 : 15);
  const int sloupec = std::clamp(Column, 1, 9);
  for (const VegetationGen::TCenaPorostu &r : VegetationGen::kCenyPorostu)
    if (r.Drevo == KindOfWood && r.Radek == radek && DecreeInPeriod(Section, r.Od, r.Do))
      return r.Ceny[sloupec - 1];
  const int obdobi = IsDecreeEarlierThan(Section, kDecree127of1999)   ? 1
                     : IsDecreeEarlierThan(Section, kDecree441of2013) ? 2
                                                                      : 3;
  for (const TRadekCenyPorostu &r : kCenyPorostu)
    if (r.Obdobi == obdobi && r.Drevo == KindOfWood && r.Radek == radek && !std::isnan(r.Ceny[sloupec - 1]))
      return r.Ceny[sloupec - 1];
  Chybi(Section,
        KindOfWood == 1 ? QStringLiteral("cen jehličnatých porostů") : QStringLiteral("cen listnatých porostů"),
        QStringLiteral("řádek %1 (stáří %2 let), sloupec %3").arg(radek).arg(Age).arg(sloupec));
}

double NonForestStandClassValue(int Index) { return Index >= 0 && Index <= 4 ? Index + 1.0 : 0; }

bool IsGreeneryTypeIndex(int Index, const TDataOddilu &Section) {
  return Index >= 0 && Index <= (IsDecreeEarlierThan(Section, kDecree460of2009) ? 7 : 8);
}

double GreeneryTypeCoefficient(int Index, const TDataOddilu &Section) {
  constexpr double kPred460[] = {2.0, 1.5, 1.0, 0.75, 0.6, 0.45, 0.25, 0.15};
  constexpr double kOd460[] = {2.5, 1.5, 1.0, 0.75, 0.6, 0.45, 0.25, 0.15, 2.0};
  if (!IsGreeneryTypeIndex(Index, Section))
    return 0;
  return IsDecreeEarlierThan(Section, kDecree460of2009) ? kPred460[Index] : kOd460[Index];
}

double SimplifiedStandPricePerM2(int Group, int Age, int SiteClass, const TDataOddilu &Section) {
  if (Group < 0 || Group >= kSimplifiedGroupCount)
    return 0;
  const bool od441 = IsDecreeAtLeast(Section, kDecree441of2013);
  if (od441 && Group == 11)
    return SimplifiedStandPricePerM2(5, Age, SiteClass, Section);
  char tabulka = 'A';
  int limit = 120;
  if (Group == 3 || Group == 4)
    tabulka = 'B';
  else if (Group == 5 || Group == 6)
    tabulka = 'C', limit = 140;
  else if (Group == 7 || Group == 8)
    tabulka = 'D', limit = 160;
  else if (Group >= 12)
    tabulka = 'G', limit = 80;
  else if (Group >= 9)
    tabulka = 'F', limit = 80;
  const int vek = Age > limit ? limit + 1 : Age;
  const int radek = std::max(0, (vek - 1) / 20);
  int sloupec = 1;
  if (Group <= 7) {
    sloupec = std::clamp(SiteClass, 1, 9);
    if (Group == 2 && IsDecreeAtLeast(Section, kDecree460of2009) && sloupec >= 2 && sloupec <= 5)
      sloupec = 2 * sloupec - 1;
  } else if (Group == 8) {
    sloupec = 4 * std::clamp(SiteClass, 1, 3) - 3;
  } else if (Group <= 11) {
    sloupec = (std::clamp(SiteClass, 1, 9) - 1) / 2 + 1;
  } else if (Group == 12) {
    sloupec = std::clamp(SiteClass, 1, 5);
  } else {
    sloupec = 2 * std::clamp(SiteClass, 1, 3) - 1;
  }
  for (const VegetationGen::TZjednodusene &r : VegetationGen::kZjednodusene)
    if (r.Tabulka == tabulka && r.Radek == radek && DecreeInPeriod(Section, r.Od, r.Do) && r.Ceny[sloupec - 1] >= 0)
      return r.Ceny[sloupec - 1];
  // The rows kept by hand give table F for G: the decrees print them alike.
  const char radky = tabulka == 'G' ? 'F' : tabulka;
  for (const TRadekZjednodusene &r : kZjednodusene)
    if (r.Tabulka == radky && r.Od441 == od441 && r.Radek == radek && !std::isnan(r.Ceny[sloupec - 1]))
      return r.Ceny[sloupec - 1];
  Chybi(Section, QStringLiteral("%1 cen lesních porostů zjednodušeným způsobem").arg(QChar::fromLatin1(tabulka)),
        QStringLiteral("řádek %1 (stáří %2 let), sloupec %3").arg(radek).arg(Age).arg(sloupec));
}
