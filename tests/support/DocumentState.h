#pragma once
// The document state of a test. TDocumentState resets the globals of the open
// document (storage/helpers/unGlobals.h) for the test and puts them back as
// they were when it goes, also when an assertion ends the test early; its
// setters set what tests vary. The test listener checks that every test
// leaves these globals as it found them.

#include "storage/helpers/unGlobals.h"
#include "tests/support/GlobalsSnapshot.h"

#include <initializer_list>
#include <utility>

// Every global of unGlobals.h; a global added there belongs here too.
#define VALMIRA_DOCUMENT_GLOBALS(X)                                                                                    \
  X(CalcPrecision)                                                                                                     \
  X(PageHeaderText)                                                                                                    \
  X(PageFooterText)                                                                                                    \
  X(PreparationDate)                                                                                                   \
  X(ReportNumber)                                                                                                      \
  X(InvoiceNumber)                                                                                                     \
  X(InspectionDate)                                                                                                    \
  X(PersonsPresent)                                                                                                    \
  X(Client)                                                                                                            \
  X(ReportPurpose)                                                                                                     \
  X(ExpertTask)                                                                                                        \
  X(PropertyOwner)                                                                                                     \
  X(PropertyAddress)                                                                                                   \
  X(TitleDeed)                                                                                                         \
  X(Contractor)                                                                                                        \
  X(UserMacroTexts)                                                                                                    \
  X(UserMacroTitles)                                                                                                   \
  X(DecimalSeparatorChoice)                                                                                            \
  X(CurrencyFormatChoice)                                                                                              \
  X(DateFormatChoice)                                                                                                  \
  X(CalcDescriptionMode)                                                                                               \
  X(FramePhotos)                                                                                                       \
  X(OwnersInRecapitulation)                                                                                            \
  X(ExpertClauseOnOwnPage)                                                                                             \
  X(ReportStyle)                                                                                                       \
  X(DocumentFontName)                                                                                                  \
  X(DocumentFontSize)                                                                                                  \
  X(LeftMarginCm)                                                                                                      \
  X(RightMarginCm)                                                                                                     \
  X(TopMarginCm)                                                                                                       \
  X(BottomMarginCm)                                                                                                    \
  X(IntroPhotoData)                                                                                                    \
  X(ActiveSectionId)                                                                                                   \
  X(LoadedSectionId)                                                                                                   \
  X(Sections)                                                                                                          \
  X(DocumentOpen)                                                                                                      \
  X(DocumentSaved)                                                                                                     \
  X(ShowMessagesAfterLoad)                                                                                             \
  X(CurrentDocumentType)                                                                                               \
  X(CurrentValuationDate)                                                                                              \
  X(CurrentDecreeId)                                                                                                   \
  X(CurrentRegimeId)                                                                                                   \
  X(CurrentForestDamageDecreeId)                                                                                       \
  X(CurrentGuidelineDecreeId)                                                                                          \
  X(CurrentCostValueMode)                                                                                              \
  X(CurrentKpRegionIndex)                                                                                              \
  X(CurrentK5)                                                                                                         \
  X(CurrentCadastralAreaCode)                                                                                          \
  X(CurrentCadastralAreaName)                                                                                          \
  X(CurrentMunicipalityCode)                                                                                           \
  X(CurrentMunicipalityName)                                                                                           \
  X(CurrentDistrictName)                                                                                               \
  X(CurrentCadastralAreaFlags)                                                                                         \
  X(CurrentLandCadastralAreaCode)                                                                                      \
  X(CurrentLexiconVersion)                                                                                             \
  X(CurrentAgriculturalDecreeId)                                                                                       \
  X(CurrentPopulation)                                                                                                 \
  X(CurrentAgriculturalBasePrice)                                                                                      \
  X(CurrentAgriculturalSurcharge)                                                                                      \
  X(CurrentBuildingLandBasePrice)                                                                                      \
  X(CurrentBasePriceFromPopulation)                                                                                    \
  X(CurrentBuildingLandCoefficient)                                                                                    \
  X(CurrentBuildingLandLetter)                                                                                         \
  X(CurrentCadastralAreaInfo)                                                                                          \
  X(CurrentListedMunicipalityName)                                                                                     \
  X(CurrentListedMunicipalityBasePrice)                                                                                \
  X(CurrentUseBasePriceAdjustments)                                                                                    \
  X(CurrentBasePriceAdjustments)                                                                                       \
  X(CurrentVerified)                                                                                                   \
  X(CurrentSectionExcluded)                                                                                            \
  X(CurrentSectionLegend)                                                                                              \
  X(CurrentShowLegend)                                                                                                 \
  X(CurrentSectionRounding)                                                                                            \
  X(CurrentItemOnNewPage)                                                                                              \
  X(CurrentRecapitulationOnOwnPage)                                                                                    \
  X(CurrentRoundToWholeCrowns)                                                                                         \
  X(CurrentRoundToTensOfCrowns)                                                                                        \
  X(CurrentCompleteK4)                                                                                                 \
  X(CurrentForceKc)                                                                                                    \
  X(CurrentShowWithoutKp)                                                                                              \
  X(CurrentShowWithoutWear)                                                                                            \
  X(CurrentShowWithoutKpAndWear)                                                                                       \
  X(CurrentPartialSection)                                                                                             \
  X(KpValues)                                                                                                          \
  X(KpAreaName)

VALMIRA_GLOBALS_SNAPSHOT(TDocumentGlobals, VALMIRA_DOCUMENT_GLOBALS);

class TDocumentState {
public:
  // Notes the document globals, then resets them.
  TDocumentState();
  // Puts back the globals noted when it was made.
  ~TDocumentState();
  TDocumentState(const TDocumentState &) = delete;
  TDocumentState &operator=(const TDocumentState &) = delete;

  TDocumentState &DocumentType(int type);       // CurrentDocumentType
  TDocumentState &Decree(int id);               // CurrentDecreeId
  TDocumentState &Regime(int id);               // CurrentRegimeId
  TDocumentState &ValuationDate(int dayNumber); // CurrentValuationDate
  // Sections named by their ids, the first one active and loaded.
  TDocumentState &NamedSections(std::initializer_list<std::pair<int, QString>> sections);

private:
  TDocumentGlobals FSaved;
};
