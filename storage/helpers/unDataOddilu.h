#pragma once
// The settings of one report section as the project table stores them: its
// document type, decree, valuation date, location and report options.

#include <QString>

// The document type (methodology) of a section. Sections store it as an
// integer (Metodika), and TDataOddilu::Metodika holds it as one.
enum TDruhPosudku : int {
  dpNedefinovany = 0,
  dpUredni = 1,        // official valuation: the price found by the decree
  dpMajetekStatu = 2,  // state property (the ÚZSVM principles and procedures)
  dpSkodaNaLese = 3,   // damage to forests
  dpTrzni = 4,         // market valuation
  dpMakler = 5,        // a broker's expert opinion
  dpSmernaHodnota = 6, // the guideline value of the acquisition tax
};

// The settings of one report section.
struct TDataOddilu {
  int Metodika = dpUredni;
  int OceneniKDatu = 0;
  int Vyhlaska = 0;
  int PostupUZSVM = 0;
  int SkodaNaLese = 0;
  int VyhlaskaSH = 0;
  bool VecnaHodnota = false;
  int ObecIndex = 0;
  double K5 = 1.0;
  int KodKU = 0;
  QString NazevKU;
  int ZUJ = 0;
  QString NazevObce;
  QString NazevOkresu;
  int PriznakyKU = 0;
  int KodKURozhodnyProZem = 0;
  int Lexikon = 0;
  int ZemVyhlaska = 0;
  int PocetObyvatel = 0;
  double PrumZCZem = 0;
  double PrirazkaZem = 0;
  double ZCStavebnich = 0;
  bool ZCZObyvatel = false;
  double ZCKoeficient = 0;
  QString ZCPismeno;
  QString InformaceKU;
  QString NazevVyjmenovane;
  double ZCVyjmenovane = 0;
  bool PouzitUpravy = false;
  QString UpravyZCStavebnich;
  bool Overeno = false;
  bool Nezarazovat = false;
  QString LegendaOddilu;
  bool ZobrazovatLegendu = false;
  int ZaokrouhleniOddilu = 0;
  bool PolozkaNaNoveStrance = false;
  bool SamostatnaRekapitulace = true;
  bool CeleKC = true;
  bool Cele10KC = false;
  bool KompletniK4 = false;
  bool VynutitKc = false;
  bool VypocetBezKp = false;
  bool VypocetBezOpotr = false;
  bool VypocetBezKpAOpotr = false;
  bool DilciOddil = false;

  bool operator==(const TDataOddilu &) const = default;
};
