#pragma once
// The project table (tag 1): the document's properties, its sections and the
// settings of each section, moved to and from the globals of unGlobals.h.

#include "storage/helpers/unGlobals.h"

class TVAIOEngine;

constexpr int kProjectTableTag = 1;
constexpr int kFormatVersion = 71200;

// Attributes of the project table that several units read or write. The
// project table has ids of its own: its 4097 is not an item's name.
constexpr int kProjectCalcPrecisionIdent = 2;
constexpr int kProjectCreatedIdent = 11;
constexpr int kProjectVersionIdent = 12; // the format version and the program's version text
constexpr int kProjectLastWriteIdent = 43;
constexpr int kProjectSectionsIdent = 44;
constexpr int kProjectPreparationDateIdent = 46;
constexpr int kProjectFontNameIdent = 264;
constexpr int kProjectFramePhotosIdent = 265;
constexpr int kProjectOwnersIdent = 289;
constexpr int kProjectMessagesIdent = 512;
constexpr int kProjectCreatorIdent = 4097; // the mark of the program that wrote the document
// Two bytes of the record versions' header, kept by their conversion; no
// later version reads them.
constexpr int kProjectRecordByte718Ident = 5;
constexpr int kProjectRecordByte717Ident = 6;

// The document fields (column 0, row 0).
constexpr int kProjectPageHeaderIdent = 3;
constexpr int kProjectPageFooterIdent = 4;
constexpr int kProjectReportNumberIdent = 30;
constexpr int kProjectInvoiceNumberIdent = 31;
constexpr int kProjectInspectionDateIdent = 32;
constexpr int kProjectPersonsPresentIdent = 33;
constexpr int kProjectClientIdent = 34;
constexpr int kProjectPurposeIdent = 35;
constexpr int kProjectExpertTaskIdent = 47;
constexpr int kProjectPropertyOwnerIdent = 37;
constexpr int kProjectPropertyAddressIdent = 36;
constexpr int kProjectTitleDeedIdent = 48;
constexpr int kProjectContractorIdent = 83;
constexpr int kProjectDecimalSeparatorIdent = 86;
constexpr int kProjectCurrencyFormatIdent = 88;
constexpr int kProjectDateFormatIdent = 97;
constexpr int kProjectCalcDescriptionIdent = 87;
constexpr int kProjectOwnersInRecapitulationIdent = 290;
constexpr int kProjectExpertClauseOnOwnPageIdent = 288;
constexpr int kProjectLeftMarginIdent = 260;
constexpr int kProjectRightMarginIdent = 261;
constexpr int kProjectTopMarginIdent = 262;
constexpr int kProjectBottomMarginIdent = 263;
constexpr int kProjectIntroPhotoIdent = 291;

// The settings of a section, in the section's column, row 0; in field order.
constexpr int kSectionDocumentTypeIdent = 38;            // Metodika
constexpr int kSectionValuationDateIdent = 17;           // OceneniKDatu
constexpr int kSectionDecreeIdent = 1;                   // Vyhlaska
constexpr int kSectionRegimeIdent = 41;                  // PostupUZSVM
constexpr int kSectionForestDamageRegimeIdent = 42;      // SkodaNaLese
constexpr int kSectionGuidelineDecreeIdent = 98;         // VyhlaskaSH
constexpr int kSectionCostValueIdent = 266;              // VecnaHodnota
constexpr int kSectionKpRegionIdent = 7;                 // ObecIndex
constexpr int kSectionK5Ident = 10;                      // K5
constexpr int kSectionCadastralAreaCodeIdent = 13;       // KodKU
constexpr int kSectionCadastralAreaNameIdent = 28;       // NazevKU
constexpr int kSectionMunicipalityCodeIdent = 90;        // ZUJ
constexpr int kSectionMunicipalityNameIdent = 29;        // NazevObce
constexpr int kSectionDistrictNameIdent = 95;            // NazevOkresu
constexpr int kSectionCadastralAreaFlagsIdent = 20;      // PriznakyKU
constexpr int kSectionLandCadastralAreaIdent = 84;       // KodKURozhodnyProZem
constexpr int kSectionLexiconIdent = 18;                 // Lexikon
constexpr int kSectionAgriculturalDecreeIdent = 19;      // ZemVyhlaska
constexpr int kSectionPopulationIdent = 14;              // PocetObyvatel
constexpr int kSectionAgriculturalBasePriceIdent = 15;   // PrumZCZem
constexpr int kSectionAgriculturalSurchargeIdent = 21;   // PrirazkaZem
constexpr int kSectionBuildingLandBasePriceIdent = 22;   // ZCStavebnich
constexpr int kSectionBasePriceFromPopulationIdent = 23; // ZCZObyvatel
constexpr int kSectionBuildingLandCoefficientIdent = 24; // ZCKoeficient
constexpr int kSectionBuildingLandLetterIdent = 40;      // ZCPismeno
constexpr int kSectionCadastralAreaInfoIdent = 16;       // InformaceKU
constexpr int kSectionListedMunicipalityNameIdent = 92;  // NazevVyjmenovane
constexpr int kSectionListedMunicipalityPriceIdent = 93; // ZCVyjmenovane
constexpr int kSectionUseAdjustmentsIdent = 94;          // PouzitUpravy
constexpr int kSectionAdjustmentsIdent = 91;             // UpravyZCStavebnich
constexpr int kSectionVerifiedIdent = 100;               // Overeno
constexpr int kSectionExcludedIdent = 80;                // Nezarazovat
constexpr int kSectionLegendIdent = 81;                  // LegendaOddilu
constexpr int kSectionShowLegendIdent = 85;              // ZobrazovatLegendu
constexpr int kSectionRoundingIdent = 82;                // ZaokrouhleniOddilu
constexpr int kSectionItemOnNewPageIdent = 89;           // PolozkaNaNoveStrance
constexpr int kSectionRecapitulationOnOwnPageIdent = 96; // SamostatnaRekapitulace
constexpr int kSectionWholeCrownsIdent = 8;              // CeleKC
constexpr int kSectionTensOfCrownsIdent = 45;            // Cele10KC
constexpr int kSectionCompleteK4Ident = 9;               // KompletniK4
constexpr int kSectionForceKcIdent = 39;                 // VynutitKc
constexpr int kSectionWithoutKpIdent = 25;               // VypocetBezKp
constexpr int kSectionWithoutWearIdent = 26;             // VypocetBezOpotr
constexpr int kSectionWithoutKpAndWearIdent = 27;        // VypocetBezKpAOpotr
constexpr int kSectionPartialIdent = 99;                 // DilciOddil

// The colour style of the report, in field order.
constexpr int kStyleTablesIdent = 272;
constexpr int kStyleBlackAndWhiteIdent = 256;
constexpr int kStyleNameColourIdent = 267;
constexpr int kStyleNameRowColourIdent = 268;
constexpr int kStylePriceColourIdent = 270;
constexpr int kStylePriceRowColourIdent = 271;
constexpr int kStyleHighlightColourIdent = 257;
constexpr int kStylePartialAmountColourIdent = 269;
constexpr int kStyleParagraphColourIdent = 258;
constexpr int kStyleAuxiliaryColourIdent = 259;
constexpr int kStyleOddRowColourIdent = 273;
constexpr int kStyleEvenRowColourIdent = 274;
constexpr int kStyleTableFrameColourIdent = 275;

// The version text stored beside the format version.
QString ProgramVersionText();

// Finds and opens the project table of the open document as the current
// table; returns its position. Raises "Pracovní soubor je poškozen !" when
// the document has none.
int OpenProjectTable(TVAIOEngine &engine);
int OpenProjectTable();

// The 45 settings of a section, from and into the current table, which must be
// the project table.
void ReadSectionSettings(int sectionId, TDataOddilu &data);
void WriteSectionSettings(const TDataOddilu &data, int sectionId);
// The same on another engine (a document being merged or upgraded).
void ReadSectionSettings(TVAIOEngine &engine, int sectionId, TDataOddilu &data);
void WriteSectionSettings(TVAIOEngine &engine, const TDataOddilu &data, int sectionId);

// Fills the document globals, the section list and the current-section
// globals from the settings of SectionId (the stored active section when
// SectionId is negative).
void ReadProjectHeader(int sectionId);
// Writes the document globals, the section list and the current-section
// globals as the settings of SectionId, and writes the table.
void WriteProjectHeader(int sectionId);
// After a document was opened and upgraded.
void LoadDocumentHeaderAfterOpen();
void CreateProjectTable();
void WritePhotoFrameSetting(bool value);
void WriteReportStyle(const TStylOceneni &style);
void WriteReportStyleFields(const TStylOceneni &style);
void WriteSectionDouble(int ident, int sectionId, double value);
void WriteSectionString(int ident, const QString &value, int sectionId);
void WriteSectionBoolean(int ident, bool value, int sectionId);

// The current moment as a day number with the time as its fraction.
double NowAsDateTime();
