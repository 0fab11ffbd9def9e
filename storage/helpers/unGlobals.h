#pragma once
// The open document's state as the whole program reads it: the document
// fields of the project table and the section list; the settings of the
// section the shell works in are the current section (unAktualniOddil.h).
// The project header reader and writer move them to and from the table.

#include "storage/helpers/unBarvy.h"
#include "storage/helpers/unDataOddilu.h"

#include <QString>
#include <QVector>
#include <array>
#include <cstdint>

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

// Every global above, the current section and its Kp back to their values
// before any document was read.
void ResetDocumentGlobals();
