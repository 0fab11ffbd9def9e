/*
 * Defines the open document's state as plain globals and a reset that gives them their values for
 * no open document. The definitions carry no initialisers of their own; the constant at the end
 * runs the reset during static initialisation, after the globals defined above it. The same
 * routine can therefore be called again later to drop one document's values.
 */
#include "storage/helpers/unGlobals.h"

#include "storage/helpers/unAktualniOddil.h"

int CalcPrecision;
QString PageHeaderText;
QString PageFooterText;
int PreparationDate;
QString ReportNumber;
QString InvoiceNumber;
int InspectionDate;
QString PersonsPresent;
QString Client;
QString ReportPurpose;
QString ExpertTask;
QString PropertyOwner;
QString PropertyAddress;
QString TitleDeed;
QString Contractor;
std::array<QString, kUserMacroCount> UserMacroTexts;
std::array<QString, kUserMacroCount> UserMacroTitles;
int DecimalSeparatorChoice;
int CurrencyFormatChoice;
int DateFormatChoice;
int CalcDescriptionMode;
bool FramePhotos;
bool OwnersInRecapitulation;
bool ExpertClauseOnOwnPage;
TStylOceneni ReportStyle;
QString DocumentFontName;
int DocumentFontSize;
double LeftMarginCm;
double RightMarginCm;
double TopMarginCm;
double BottomMarginCm;
QByteArray IntroPhotoData;
int ActiveSectionId;
int LoadedSectionId;
TOddilyPosudku Sections;
bool DocumentOpen;
bool DocumentSaved;
bool ShowMessagesAfterLoad;

// A global added above needs a line here too, or it keeps the previous document's value after a
// reset.
void ResetDocumentGlobals() {
  CalcPrecision = 3;
  PageHeaderText.clear();
  PageFooterText.clear();
  // Day 0 stands for a date never set, which FormatDateText shows as no text.
  PreparationDate = 0;
  ReportNumber.clear();
  InvoiceNumber.clear();
  InspectionDate = 0;
  PersonsPresent.clear();
  Client.clear();
  ReportPurpose.clear();
  ExpertTask.clear();
  PropertyOwner.clear();
  PropertyAddress.clear();
  TitleDeed.clear();
  Contractor.clear();
  for (int i = 0; i < kUserMacroCount; ++i) {
    UserMacroTexts[i].clear();
    // Titles count from 1: index 0 gives "Uživatelské makro 1", index 19 gives "Uživatelské makro
    // 20".
    UserMacroTitles[i] = QStringLiteral("Uživatelské makro %1").arg(i + 1);
  }
  DecimalSeparatorChoice = 0;
  CurrencyFormatChoice = 0;
  DateFormatChoice = 0;
  CalcDescriptionMode = 0;
  FramePhotos = false;
  OwnersInRecapitulation = true;
  ExpertClauseOnOwnPage = true;
  ReportStyle = TStylOceneni();
  DocumentFontName = QStringLiteral("Arial");
  DocumentFontSize = 10;
  LeftMarginCm = 3.0;
  RightMarginCm = 1.5;
  TopMarginCm = 2.5;
  BottomMarginCm = 2.5;
  IntroPhotoData.clear();
  ActiveSectionId = 0;
  // Unequal to ActiveSectionId, which is 0 after a reset.
  LoadedSectionId = -1;
  Sections.clear();
  DocumentOpen = false;
  DocumentSaved = true;
  ShowMessagesAfterLoad = false;
  SetCurrentSection(TDataOddilu());
  KpValues.fill(1.0);
  KpAreaName = QStringLiteral("...");
}

namespace {
// The globals hold their reset values from the start.
const bool gInitialised = (ResetDocumentGlobals(), true);
} // namespace
