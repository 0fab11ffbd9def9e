/*
 * Moves the project header and the section settings between the program's global variables and the
 * project table of the working file. Fields listed in kSectionFields and kStyleFields pair an
 * ident with a member pointer, so one list drives both reading and writing. Section settings use
 * the section id as column and row 0. Functions that take part in a larger read or write expect
 * the project table to be open already, while the single-setting writers open it, change it and
 * write it back. Opening a document reads the header and at once stores it again.
 */
#include "storage/document/uProjekt.h"
#include "storage/helpers/unSeznamy.h"

#include "decree/uDataPredpisu.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/document/uVlastnici.h"
#include "storage/engine/unCteniDokumentu.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"

#include <QDateTime>

#include <variant>

namespace {

constexpr char kCreatorMark[] = "Valmira";

// Throws the damaged-file message when the data module does not exist, so callers can use the
// reference without a check of their own.
TVAIOEngine &Engine() {
  if (!DM)
    throw Exception(QStringLiteral("Pracovní soubor je poškozen !"));
  return DM->IOEngine;
}

// One field of the section settings: where it is stored and what it holds.
struct TSectionField {
  int Ident;
  // The alternative held decides which typed read or write of the engine is used, so the member's
  // C++ type is also its stored type.
  std::variant<int TDataOddilu::*, bool TDataOddilu::*, double TDataOddilu::*, QString TDataOddilu::*> Member;
};

// In field order; reads and writes both run from it.
const TSectionField kSectionFields[] = {
    {kSectionDocumentTypeIdent, &TDataOddilu::Metodika},
    {kSectionValuationDateIdent, &TDataOddilu::OceneniKDatu},
    {kSectionDecreeIdent, &TDataOddilu::Vyhlaska},
    {kSectionRegimeIdent, &TDataOddilu::PostupUZSVM},
    {kSectionForestDamageRegimeIdent, &TDataOddilu::SkodaNaLese},
    {kSectionGuidelineDecreeIdent, &TDataOddilu::VyhlaskaSH},
    {kSectionCostValueIdent, &TDataOddilu::VecnaHodnota},
    {kSectionKpRegionIdent, &TDataOddilu::ObecIndex},
    {kSectionK5Ident, &TDataOddilu::K5},
    {kSectionCadastralAreaCodeIdent, &TDataOddilu::KodKU},
    {kSectionCadastralAreaNameIdent, &TDataOddilu::NazevKU},
    {kSectionMunicipalityCodeIdent, &TDataOddilu::ZUJ},
    {kSectionMunicipalityNameIdent, &TDataOddilu::NazevObce},
    {kSectionDistrictNameIdent, &TDataOddilu::NazevOkresu},
    {kSectionCadastralAreaFlagsIdent, &TDataOddilu::PriznakyKU},
    {kSectionLandCadastralAreaIdent, &TDataOddilu::KodKURozhodnyProZem},
    {kSectionLexiconIdent, &TDataOddilu::Lexikon},
    {kSectionAgriculturalDecreeIdent, &TDataOddilu::ZemVyhlaska},
    {kSectionPopulationIdent, &TDataOddilu::PocetObyvatel},
    {kSectionAgriculturalBasePriceIdent, &TDataOddilu::PrumZCZem},
    {kSectionAgriculturalSurchargeIdent, &TDataOddilu::PrirazkaZem},
    {kSectionBuildingLandBasePriceIdent, &TDataOddilu::ZCStavebnich},
    {kSectionBasePriceFromPopulationIdent, &TDataOddilu::ZCZObyvatel},
    {kSectionBuildingLandCoefficientIdent, &TDataOddilu::ZCKoeficient},
    {kSectionBuildingLandLetterIdent, &TDataOddilu::ZCPismeno},
    {kSectionCadastralAreaInfoIdent, &TDataOddilu::InformaceKU},
    {kSectionListedMunicipalityNameIdent, &TDataOddilu::NazevVyjmenovane},
    {kSectionListedMunicipalityPriceIdent, &TDataOddilu::ZCVyjmenovane},
    {kSectionUseAdjustmentsIdent, &TDataOddilu::PouzitUpravy},
    {kSectionAdjustmentsIdent, &TDataOddilu::UpravyZCStavebnich},
    {kSectionVerifiedIdent, &TDataOddilu::Overeno},
    {kSectionExcludedIdent, &TDataOddilu::Nezarazovat},
    {kSectionLegendIdent, &TDataOddilu::LegendaOddilu},
    {kSectionShowLegendIdent, &TDataOddilu::ZobrazovatLegendu},
    {kSectionRoundingIdent, &TDataOddilu::ZaokrouhleniOddilu},
    {kSectionItemOnNewPageIdent, &TDataOddilu::PolozkaNaNoveStrance},
    {kSectionRecapitulationOnOwnPageIdent, &TDataOddilu::SamostatnaRekapitulace},
    {kSectionWholeCrownsIdent, &TDataOddilu::CeleKC},
    {kSectionTensOfCrownsIdent, &TDataOddilu::Cele10KC},
    {kSectionCompleteK4Ident, &TDataOddilu::KompletniK4},
    {kSectionForceKcIdent, &TDataOddilu::VynutitKc},
    {kSectionWithoutKpIdent, &TDataOddilu::VypocetBezKp},
    {kSectionWithoutWearIdent, &TDataOddilu::VypocetBezOpotr},
    {kSectionWithoutKpAndWearIdent, &TDataOddilu::VypocetBezKpAOpotr},
    {kSectionPartialIdent, &TDataOddilu::DilciOddil},
};
// A row added to or dropped from the list stops the build until this number is changed too.
static_assert(std::size(kSectionFields) == 45);

struct TStyleField {
  int Ident;
  // Colours have no stored type of their own; they travel as 32-bit integers.
  std::variant<bool TStylOceneni::*, TColor TStylOceneni::*> Member;
};

const TStyleField kStyleFields[] = {
    {kStyleTablesIdent, &TStylOceneni::Tabulky},
    {kStyleBlackAndWhiteIdent, &TStylOceneni::Cernobile},
    {kStyleNameColourIdent, &TStylOceneni::BarvaNazvu},
    {kStyleNameRowColourIdent, &TStylOceneni::BarvaRadkuNazvu},
    {kStylePriceColourIdent, &TStylOceneni::BarvaZjisteneCeny},
    {kStylePriceRowColourIdent, &TStylOceneni::BarvaRadkuZjisteneCeny},
    {kStyleHighlightColourIdent, &TStylOceneni::BarvaZvyraznenehoTextu},
    {kStylePartialAmountColourIdent, &TStylOceneni::BarvaDilciCastkyKc},
    {kStyleParagraphColourIdent, &TStylOceneni::BarvaParagrafu},
    {kStyleAuxiliaryColourIdent, &TStylOceneni::BarvaPomocnychVypoctu},
    {kStyleOddRowColourIdent, &TStylOceneni::BarvaLichehoRadku},
    {kStyleEvenRowColourIdent, &TStylOceneni::BarvaSudehoRadku},
    {kStyleTableFrameColourIdent, &TStylOceneni::BarvaRameckuTabulky},
};

// The user macros: idents of texts and titles 1 to 10; 11 to 20 sit at
// columns 10 to 19 of the last ident of each family.
constexpr int kMacroTextIdents[10] = {49, 50, 51, 52, 57, 58, 59, 60, 61, 62};
constexpr int kMacroTitleIdents[10] = {53, 54, 55, 56, 64, 65, 66, 67, 68, 69};

struct TMacroSlot {
  int Ident;
  int Col;
};
// Index is zero-based. For texts, index 9 gives ident 62 at column 0, index 10 gives ident 62 at
// column 10 and index 19 the same ident at column 19. Columns 1 to 9 of that ident stay unused.
TMacroSlot MacroSlot(const int (&idents)[10], int index) {
  return index < 10 ? TMacroSlot{idents[index], 0} : TMacroSlot{idents[9], index};
}

QString DefaultMacroTitle(int index) { return QStringLiteral("Uživatelské makro %1").arg(index + 1); }

// A field missing from the table takes the value a freshly constructed TStylOceneni has, whatever
// the style passed in held before.
void ReadStyle(TVAIOEngine &e, TStylOceneni &style) {
  const TStylOceneni defaults;
  for (const TStyleField &f : kStyleFields) {
    // get_if yields a pointer to the member pointer, or null for a colour, which is why the member
    // is reached through two dereferences.
    if (const auto *b = std::get_if<bool TStylOceneni::*>(&f.Member))
      style.*(*b) = e.ReadBoolean(f.Ident, defaults.*(*b));
    else {
      auto c = std::get<TColor TStylOceneni::*>(f.Member);
      style.*c = TColor(e.ReadInteger(f.Ident, std::int32_t(defaults.*c)));
    }
  }
}

void WriteStyle(TVAIOEngine &e, const TStylOceneni &style) {
  for (const TStyleField &f : kStyleFields) {
    if (const auto *b = std::get_if<bool TStylOceneni::*>(&f.Member))
      e.WriteBoolean(f.Ident, style.*(*b));
    else
      e.WriteInteger(f.Ident, std::int32_t(style.*std::get<TColor TStylOceneni::*>(f.Member)));
  }
}

// Opens the project table, lets Change write into it and writes it back.
template <typename F> void ChangeProjectTable(F change) {
  // Change must leave the project table as the engine's current one, because WriteTable stores
  // whatever table is current. The position is a variable since WriteTable may alter it; it need
  // not be kept, as the next opening looks the table up by its tag again.
  TVAIOEngine &e = Engine();
  int position = OpenProjectTable(e);
  change(e);
  e.WriteTable(position);
}

} // namespace

QString ProgramVersionText() { return QStringLiteral("Valmira 7.13.7"); }

double NowAsDateTime() { return DateTimeToDayNumber(QDateTime::currentDateTime()); }

// Makes the project table the engine's current table, so changes to another table that were not
// written yet are lost; write those first. The id and next position that OpenTable fills in are
// not needed here.
int OpenProjectTable(TVAIOEngine &engine) {
  const int position = engine.FindTableByTag(kProjectTableTag);
  if (position < 0)
    throw Exception(QStringLiteral("Pracovní soubor je poškozen !"));
  int id = 0;
  int next = 0;
  engine.OpenTable(position, id, next);
  return position;
}

int OpenProjectTable() { return OpenProjectTable(Engine()); }

// The project table must be open. A missing valuation date falls back to the global
// PreparationDate, so that global has to be set before the call; ReadProjectHeader reads it ahead
// of the sections for this reason.
void ReadSectionSettings(TVAIOEngine &e, int sectionId, TDataOddilu &data) {
  TDataOddilu defaults;
  defaults.OceneniKDatu = PreparationDate;
  // The order of the list matters here: the legend text must be read before the flag that shows
  // it, because the flag's default looks at the text already in data.
  for (const TSectionField &f : kSectionFields) {
    std::visit(
        [&](auto member) {
          using T = std::remove_reference_t<decltype(data.*member)>;
          // The lambda is compiled once for each member type and only the matching branch is kept,
          // so every branch may assume its own type.
          if constexpr (std::is_same_v<T, int>)
            data.*member = e.ReadInteger(f.Ident, defaults.*member, sectionId, 0);
          else if constexpr (std::is_same_v<T, bool>) {
            // A legend is shown by default exactly when there is one.
            const bool def =
                member == &TDataOddilu::ZobrazovatLegendu ? !data.LegendaOddilu.isEmpty() : defaults.*member;
            data.*member = e.ReadBoolean(f.Ident, def, sectionId, 0);
          } else if constexpr (std::is_same_v<T, double>)
            data.*member = e.ReadDouble(f.Ident, defaults.*member, sectionId, 0);
          else
            data.*member = e.ReadText(f.Ident, defaults.*member, sectionId, 0);
        },
        f.Member);
  }
}

// Stores every listed field, defaults included, so the section's column is complete afterwards.
// The table is changed in memory only; the caller still has to call WriteTable.
void WriteSectionSettings(TVAIOEngine &e, const TDataOddilu &data, int sectionId) {
  for (const TSectionField &f : kSectionFields) {
    std::visit(
        [&](auto member) {
          using T = std::remove_cvref_t<decltype(data.*member)>;
          // Because data is const here, T has to be stripped of const as well as of the reference.
          // With const left on, no comparison would match and all fields would fall through to
          // WriteText.
          if constexpr (std::is_same_v<T, int>)
            e.WriteInteger(f.Ident, data.*member, sectionId, 0);
          else if constexpr (std::is_same_v<T, bool>)
            e.WriteBoolean(f.Ident, data.*member, sectionId, 0);
          else if constexpr (std::is_same_v<T, double>)
            e.WriteDouble(f.Ident, data.*member, sectionId, 0);
          else
            e.WriteText(f.Ident, data.*member, sectionId, 0);
        },
        f.Member);
  }
}

void ReadSectionSettings(int sectionId, TDataOddilu &data) { ReadSectionSettings(Engine(), sectionId, data); }

void WriteSectionSettings(const TDataOddilu &data, int sectionId) { WriteSectionSettings(Engine(), data, sectionId); }

// Fills the globals from the project table and makes one section the loaded one; a negative
// sectionId picks the active section stored in the document. The settings are put in force in
// three stages at the end, since the windows and coefficients refreshed between them depend on the
// earlier ones.
void ReadProjectHeader(int sectionId) {
  TVAIOEngine &e = Engine();
  OpenProjectTable(e);

  // Three is both the default and the floor: a stored 2 becomes 3, a stored 5 stays 5.
  CalcPrecision = std::max(e.ReadInteger(kProjectCalcPrecisionIdent, 3), 3);
  PageHeaderText = e.ReadText(kProjectPageHeaderIdent, QString());
  PageFooterText = e.ReadText(kProjectPageFooterIdent, QString());
  // Read without a default, unlike its neighbours, and needed by the section reads further down.
  PreparationDate = e.ReadInteger(kProjectPreparationDateIdent);
  ReportNumber = e.ReadText(kProjectReportNumberIdent, QString());
  InvoiceNumber = e.ReadText(kProjectInvoiceNumberIdent, QString());
  InspectionDate = e.ReadInteger(kProjectInspectionDateIdent, CurrentSection().OceneniKDatu);
  PersonsPresent = e.ReadText(kProjectPersonsPresentIdent, QString());
  Client = e.ReadText(kProjectClientIdent, QString());
  ReportPurpose = e.ReadText(kProjectPurposeIdent, QString());
  ExpertTask = e.ReadText(kProjectExpertTaskIdent, QString());
  PropertyOwner = e.ReadText(kProjectPropertyOwnerIdent, QString());
  PropertyAddress = e.ReadText(kProjectPropertyAddressIdent, QString());
  TitleDeed = e.ReadText(kProjectTitleDeedIdent, QString());
  Contractor = e.ReadText(kProjectContractorIdent, QString());
  for (int i = 0; i < kUserMacroCount; ++i) {
    const TMacroSlot s = MacroSlot(kMacroTextIdents, i);
    UserMacroTexts[i] = e.ReadText(s.Ident, QString(), s.Col, 0);
  }
  for (int i = 0; i < kUserMacroCount; ++i) {
    const TMacroSlot s = MacroSlot(kMacroTitleIdents, i);
    UserMacroTitles[i] = e.ReadText(s.Ident, DefaultMacroTitle(i), s.Col, 0);
  }
  DecimalSeparatorChoice = e.ReadInteger(kProjectDecimalSeparatorIdent, 0);
  CurrencyFormatChoice = e.ReadInteger(kProjectCurrencyFormatIdent, 0);
  DateFormatChoice = e.ReadInteger(kProjectDateFormatIdent, 0);
  CalcDescriptionMode = e.ReadInteger(kProjectCalcDescriptionIdent, 0);
  FramePhotos = e.ReadBoolean(kProjectFramePhotosIdent, false);
  OwnersInRecapitulation = e.ReadBoolean(kProjectOwnersInRecapitulationIdent, true);
  ExpertClauseOnOwnPage = e.ReadBoolean(kProjectExpertClauseOnOwnPageIdent, true);
  ReadStyle(e, ReportStyle);
  DocumentFontName = e.ReadText(kProjectFontNameIdent, QStringLiteral("Arial"));
  // The size is not stored; it follows from the font name, so the name has to be read first.
  DocumentFontSize = DefaultFontSizeFor(DocumentFontName);
  LeftMarginCm = e.ReadDouble(kProjectLeftMarginIdent, 3.0);
  RightMarginCm = e.ReadDouble(kProjectRightMarginIdent, 1.5);
  TopMarginCm = e.ReadDouble(kProjectTopMarginIdent, 2.5);
  BottomMarginCm = e.ReadDouble(kProjectBottomMarginIdent, 2.5);
  IntroPhotoData = e.ReadString(kProjectIntroPhotoIdent, QByteArray());

  const int count = StoredListCount(e, kProjectSectionsIdent, 1);
  Sections.resize(count);
  for (int i = 0; i < count; ++i) {
    TOddilPosudku &s = Sections[i];
    // A section's name and id share ident, column and row, and are told apart only by being text
    // and integer.
    s.NazevOddilu = e.ReadText(kProjectSectionsIdent, QString(), 0, i);
    s.IDOddilu = e.ReadInteger(kProjectSectionsIdent, -1, 0, i);
    // Read into a local, so that listing the sections does not disturb the one loaded; only the
    // document type is kept.
    TDataOddilu settings;
    ReadSectionSettings(e, s.IDOddilu, settings);
    s.Metodika = settings.Metodika;
  }
  const int storedActive = e.ReadInteger(kProjectSectionsIdent, 0, 2, -1);
  if (sectionId < 0)
    sectionId = storedActive;
  TDataOddilu settings;
  ReadSectionSettings(e, sectionId, settings);

  // The two ids may differ: with 2 stored as active and 5 asked for, the active section stays 2
  // while 5 is the loaded one.
  ActiveSectionId = storedActive;
  LoadedSectionId = sectionId;
  // The kind chooser is refilled once the document type, the decrees and the
  // cost value mode are in place, the Kp once the Kp area is, each before the
  // later settings arrive.
  TDataOddilu loading = CurrentSection();
  // The copy starts from the settings still in force, and only these seven fields change before
  // the chooser is refilled.
  loading.Metodika = settings.Metodika;
  loading.OceneniKDatu = settings.OceneniKDatu;
  loading.Vyhlaska = settings.Vyhlaska;
  loading.PostupUZSVM = settings.PostupUZSVM;
  loading.SkodaNaLese = settings.SkodaNaLese;
  loading.VyhlaskaSH = settings.VyhlaskaSH;
  loading.VecnaHodnota = settings.VecnaHodnota;
  SetCurrentSection(loading);
  if (Paragrafy)
    Paragrafy->LoadData();
  loading.ObecIndex = settings.ObecIndex;
  SetCurrentSection(loading);
  // Runs after the new area is in force and before the remaining settings replace the staged copy.
  LoadSaleabilityCoefficientsOfSection(settings.ObecIndex);
  SetCurrentSection(settings);
}

// Stores all header globals, but section settings only for sectionId. That id must belong to the
// section held in CurrentSection(), otherwise one section's settings land in another's column; the
// other sections keep what they have stored.
void WriteProjectHeader(int sectionId) {
  TVAIOEngine &e = Engine();
  int position = OpenProjectTable(e);

  e.WriteString(kProjectCreatorIdent, QByteArray(kCreatorMark));
  const double now = NowAsDateTime();
  // Zero or a missing value means the creation time was never set. Once stored it is left alone,
  // while the last-write time changes with every call.
  if (e.ReadDouble(kProjectCreatedIdent, 0) == 0)
    e.WriteDouble(kProjectCreatedIdent, now);
  e.WriteDouble(kProjectLastWriteIdent, now);
  // One ident carries both the format number as an integer and the program version as text.
  e.WriteInteger(kProjectVersionIdent, kFormatVersion);
  e.WriteText(kProjectVersionIdent, ProgramVersionText());

  e.WriteInteger(kProjectCalcPrecisionIdent, CalcPrecision);
  e.WriteText(kProjectPageHeaderIdent, PageHeaderText);
  e.WriteText(kProjectPageFooterIdent, PageFooterText);
  e.WriteInteger(kProjectPreparationDateIdent, PreparationDate);
  e.WriteText(kProjectReportNumberIdent, ReportNumber);
  e.WriteText(kProjectInvoiceNumberIdent, InvoiceNumber);
  e.WriteInteger(kProjectInspectionDateIdent, InspectionDate);
  e.WriteText(kProjectPersonsPresentIdent, PersonsPresent);
  e.WriteText(kProjectClientIdent, Client);
  e.WriteText(kProjectPurposeIdent, ReportPurpose);
  e.WriteText(kProjectExpertTaskIdent, ExpertTask);
  e.WriteText(kProjectPropertyOwnerIdent, PropertyOwner);
  e.WriteText(kProjectPropertyAddressIdent, PropertyAddress);
  e.WriteText(kProjectTitleDeedIdent, TitleDeed);
  e.WriteText(kProjectContractorIdent, Contractor);
  for (int i = 0; i < kUserMacroCount; ++i) {
    const TMacroSlot s = MacroSlot(kMacroTextIdents, i);
    e.WriteText(s.Ident, UserMacroTexts[i], s.Col, 0);
  }
  for (int i = 0; i < kUserMacroCount; ++i) {
    const TMacroSlot s = MacroSlot(kMacroTitleIdents, i);
    e.WriteText(s.Ident, UserMacroTitles[i], s.Col, 0);
  }
  e.WriteInteger(kProjectDecimalSeparatorIdent, DecimalSeparatorChoice);
  e.WriteInteger(kProjectCurrencyFormatIdent, CurrencyFormatChoice);
  e.WriteInteger(kProjectDateFormatIdent, DateFormatChoice);
  e.WriteInteger(kProjectCalcDescriptionIdent, CalcDescriptionMode);
  e.WriteBoolean(kProjectFramePhotosIdent, FramePhotos);
  e.WriteBoolean(kProjectOwnersInRecapitulationIdent, OwnersInRecapitulation);
  e.WriteBoolean(kProjectExpertClauseOnOwnPageIdent, ExpertClauseOnOwnPage);
  WriteStyle(e, ReportStyle);
  e.WriteText(kProjectFontNameIdent, DocumentFontName);
  e.WriteDouble(kProjectLeftMarginIdent, LeftMarginCm);
  e.WriteDouble(kProjectRightMarginIdent, RightMarginCm);
  e.WriteDouble(kProjectTopMarginIdent, TopMarginCm);
  e.WriteDouble(kProjectBottomMarginIdent, BottomMarginCm);
  e.WriteString(kProjectIntroPhotoIdent, IntroPhotoData);

  // Row -1 holds data about the list itself: the number of sections in column 0 and the active
  // section's id in column 2. The sections follow from row 0.
  e.WriteInteger(kProjectSectionsIdent, int(Sections.size()), 0, -1);
  for (int i = 0; i < Sections.size(); ++i) {
    e.WriteText(kProjectSectionsIdent, Sections[i].NazevOddilu, 0, i);
    e.WriteInteger(kProjectSectionsIdent, Sections[i].IDOddilu, 0, i);
  }
  e.WriteInteger(kProjectSectionsIdent, ActiveSectionId, 2, -1);

  WriteSectionSettings(e, CurrentSection(), sectionId);
  e.WriteTable(position);
  // Reached only after the table has been written, so an exception before this point leaves the
  // flag as it was.
  DocumentSaved = false;
}

// DocumentOpen becomes true only when everything has been read; on failure the flag is cleared and
// the file closed before the exception leaves.
void LoadDocumentHeaderAfterOpen() {
  try {
    ReadProjectHeader(-1);
    // Reading with -1 has loaded the active section, so its id is the right one to write under.
    // The write stores the defaults that stood in for missing attributes, together with the
    // current format number.
    WriteProjectHeader(ActiveSectionId);
    ReadMessageList();
  } catch (const EVAIOEngineNotFound &) {
    // A missing required attribute is reported as a damaged file. This handler must stand before
    // the general one, which passes the original exception on.
    DocumentOpen = false;
    Engine().CloseFile();
    throw EVAIOEngineError(DamagedFileMessage());
  } catch (...) {
    DocumentOpen = false;
    Engine().CloseFile();
    throw;
  }
  if (ShowMessagesAfterLoad && OknoZpravy)
    OknoZpravy->ZobrazZpravy(-1);
  DocumentOpen = true;
}

// Creates the tagged but empty table that OpenProjectTable looks for, so it has to run before the
// first WriteProjectHeader, which then fills in the contents and the creation time.
void CreateProjectTable() {
  TVAIOEngine &e = Engine();
  int position = 0;
  int id = 0;
  e.CreateTable(position, id, kProjectTableTag);
  e.WriteTable(position);
}

// Changes the stored value only. The global FramePhotos is untouched, and the next
// WriteProjectHeader stores that global over it, so a caller must keep both in step.
void WritePhotoFrameSetting(bool value) {
  ChangeProjectTable([&](TVAIOEngine &e) { e.WriteBoolean(kProjectFramePhotosIdent, value); });
}

// For callers that have the project table open and write it back themselves; WriteReportStyle does
// the opening and writing too.
void WriteReportStyleFields(const TStylOceneni &style) { WriteStyle(Engine(), style); }

void WriteReportStyle(const TStylOceneni &style) {
  ChangeProjectTable([&](TVAIOEngine &e) { WriteStyle(e, style); });
}

// Writes the same cell as WriteSectionSettings, so ident should be one that kSectionFields lists
// as a double. The settings in CurrentSection() do not change, and a later header write for that
// section puts its own value back.
void WriteSectionDouble(int ident, int sectionId, double value) {
  ChangeProjectTable([&](TVAIOEngine &e) { e.WriteDouble(ident, value, sectionId, 0); });
}

void WriteSectionString(int ident, const QString &value, int sectionId) {
  ChangeProjectTable([&](TVAIOEngine &e) { e.WriteText(ident, value, sectionId, 0); });
}

// Like the two writers above, opens and rewrites the whole project table for one value, which adds
// up when many settings change together.
void WriteSectionBoolean(int ident, bool value, int sectionId) {
  ChangeProjectTable([&](TVAIOEngine &e) { e.WriteBoolean(ident, value, sectionId, 0); });
}
