#pragma once
// The open document's state as the whole program reads it: the document
// fields of the project table, the section list and the settings of the
// section whose items are being priced (the current-section globals).
// The project header reader and writer move them to and from the table.

#include "storage/helpers/unBarvy.h"

#include <QString>
#include <QVector>
#include <array>
#include <cstdint>
#include <functional>

// The document type (methodology) of a section. Sections store it as an
// integer (Metodika), and CurrentDocumentType holds it as one.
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

// The colour style of the generated report.
struct TStylOceneni {
  bool Tabulky = false;
  bool Cernobile = false;
  TColor BarvaNazvu = 0x800000;
  TColor BarvaRadkuNazvu = 0xFFFFFF;
  TColor BarvaZjisteneCeny = 0x800000;
  TColor BarvaRadkuZjisteneCeny = 0xFFFFFF;
  TColor BarvaZvyraznenehoTextu = 0x800000;
  TColor BarvaDilciCastkyKc = 0x800000;
  TColor BarvaParagrafu = 0x008000;
  TColor BarvaPomocnychVypoctu = 0x008000;
  TColor BarvaLichehoRadku = 0xFFFFFF;
  TColor BarvaSudehoRadku = 0xFFFFFF;
  TColor BarvaRameckuTabulky = 0x808080;

  bool operator==(const TStylOceneni &) const = default;
};

// One section of the report; the report generator fills the totals.
struct TOddilPosudku {
  QString NazevOddilu;
  int IDOddilu = -1;
  int Metodika = dpUredni;
  double CelkovaCenaOddilu = 0;
  double CelkovaCenaOddiluBezKp = 0;
  double CelkovaCenaOddiluBezOpotr = 0;
  double CelkovaCenaOddiluBezKpAOpotr = 0;
  QString JednotkaMeny;
  QString NazevVyhlasky;
  bool DilciOddil = false;

  bool operator==(const TOddilPosudku &) const = default;
};
using TOddilyPosudku = QVector<TOddilPosudku>;

constexpr int kUserMacroCount = 20;

// ---- document fields of the project table
extern int CalcPrecision;
extern QString PageHeaderText;
extern QString PageFooterText;
extern int PreparationDate; // day number: days since 30.12.1899
extern QString ReportNumber;
extern QString InvoiceNumber;
extern int InspectionDate;
extern QString PersonsPresent;
extern QString Client;
extern QString ReportPurpose;
extern QString ExpertTask;
extern QString PropertyOwner;
extern QString PropertyAddress;
extern QString TitleDeed;
extern QString Contractor;
extern std::array<QString, kUserMacroCount> UserMacroTexts;
extern std::array<QString, kUserMacroCount> UserMacroTitles;
extern int DecimalSeparatorChoice; // 0 point, 1 comma
extern int CurrencyFormatChoice;   // 0 ",00 Kč", 1 ",- Kč"
extern int DateFormatChoice;       // 0 "1.1.2000", 1 "1. ledna 2000"
extern int CalcDescriptionMode;
extern bool FramePhotos;
extern bool OwnersInRecapitulation;
extern bool ExpertClauseOnOwnPage;
extern TStylOceneni ReportStyle;
extern QString DocumentFontName;
extern int DocumentFontSize;
extern double LeftMarginCm;
extern double RightMarginCm;
extern double TopMarginCm;
extern double BottomMarginCm;
extern QByteArray IntroPhotoData; // kept as stored, 8-bit

// ---- sections
extern int ActiveSectionId;
extern int LoadedSectionId;
extern TOddilyPosudku Sections;

// ---- flags of the open document
extern bool DocumentOpen;
extern bool DocumentSaved;
extern bool ShowMessagesAfterLoad;

// ---- current-section globals: the settings of LoadedSectionId
extern int CurrentDocumentType;
extern int CurrentValuationDate;
extern int CurrentDecreeId;
extern int CurrentRegimeId;
extern int CurrentForestDamageDecreeId;
extern int CurrentGuidelineDecreeId;
extern bool CurrentCostValueMode;
extern int CurrentKpRegionIndex;
extern double CurrentK5;
extern int CurrentCadastralAreaCode;
extern QString CurrentCadastralAreaName;
extern int CurrentMunicipalityCode;
extern QString CurrentMunicipalityName;
extern QString CurrentDistrictName;
extern int CurrentCadastralAreaFlags;
extern int CurrentLandCadastralAreaCode;
extern int CurrentLexiconVersion;
extern int CurrentAgriculturalDecreeId;
extern int CurrentPopulation;
extern double CurrentAgriculturalBasePrice;
extern double CurrentAgriculturalSurcharge;
extern double CurrentBuildingLandBasePrice;
extern bool CurrentBasePriceFromPopulation;
extern double CurrentBuildingLandCoefficient;
extern QString CurrentBuildingLandLetter;
extern QString CurrentCadastralAreaInfo;
extern QString CurrentListedMunicipalityName;
extern double CurrentListedMunicipalityBasePrice;
extern bool CurrentUseBasePriceAdjustments;
extern QString CurrentBasePriceAdjustments;
extern bool CurrentVerified;
extern bool CurrentSectionExcluded;
extern QString CurrentSectionLegend;
extern bool CurrentShowLegend;
extern int CurrentSectionRounding;
extern bool CurrentItemOnNewPage;
extern bool CurrentRecapitulationOnOwnPage;
extern bool CurrentRoundToWholeCrowns;
extern bool CurrentRoundToTensOfCrowns;
extern bool CurrentCompleteK4;
extern bool CurrentForceKc;
extern bool CurrentShowWithoutKp;
extern bool CurrentShowWithoutWear;
extern bool CurrentShowWithoutKpAndWear;
extern bool CurrentPartialSection;

// ---- saleability coefficients Kp of the document's Kp area
constexpr int kKpValueCount = 13;
extern std::array<double, kKpValueCount> KpValues; // Kp 1 to Kp 13
extern QString KpAreaName;

// The current-section globals as one record, and back.
TDataOddilu CurrentSectionSettings();
// The two callbacks run in the middle of the copy, right after
// CurrentCostValueMode and after CurrentKpRegionIndex are set.
void SetCurrentSectionSettings(const TDataOddilu &data, const std::function<void()> &afterCostValueMode = {},
                               const std::function<void()> &afterKpRegion = {});

// Every global above back to its value before any document was read.
void ResetDocumentGlobals();
