#include "storage/document/uProjekt.h"
#include "storage/helpers/unSeznamy.h"

#include "decree/uDataPredpisu.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/document/uVlastnici.h"
#include "storage/engine/unCteniDokumentu.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unSystem.h"

#include <QDateTime>

#include <variant>

namespace {

constexpr char kCreatorMark[] = "Valmira";

TVAIOEngine &Engine() {
  if (!DM)
    throw Exception(QStringLiteral("Pracovní soubor je poškozen !"));
  return DM->IOEngine;
}

// One field of the section settings: where it is stored and what it holds.
struct TSectionField {
  int Ident;
  std::variant<int TDataOddilu::*, bool TDataOddilu::*, double TDataOddilu::*, QString TDataOddilu::*> Member;
};

// In field order; reads and writes both run from it.
const TSectionField kSectionFields[] = {
    {38, &TDataOddilu::Metodika},
    {17, &TDataOddilu::OceneniKDatu},
    {1, &TDataOddilu::Vyhlaska},
    {41, &TDataOddilu::PostupUZSVM},
    {42, &TDataOddilu::SkodaNaLese},
    {98, &TDataOddilu::VyhlaskaSH},
    {266, &TDataOddilu::VecnaHodnota},
    {7, &TDataOddilu::ObecIndex},
    {10, &TDataOddilu::K5},
    {13, &TDataOddilu::KodKU},
    {28, &TDataOddilu::NazevKU},
    {90, &TDataOddilu::ZUJ},
    {29, &TDataOddilu::NazevObce},
    {95, &TDataOddilu::NazevOkresu},
    {20, &TDataOddilu::PriznakyKU},
    {84, &TDataOddilu::KodKURozhodnyProZem},
    {18, &TDataOddilu::Lexikon},
    {19, &TDataOddilu::ZemVyhlaska},
    {14, &TDataOddilu::PocetObyvatel},
    {15, &TDataOddilu::PrumZCZem},
    {21, &TDataOddilu::PrirazkaZem},
    {22, &TDataOddilu::ZCStavebnich},
    {23, &TDataOddilu::ZCZObyvatel},
    {24, &TDataOddilu::ZCKoeficient},
    {40, &TDataOddilu::ZCPismeno},
    {16, &TDataOddilu::InformaceKU},
    {92, &TDataOddilu::NazevVyjmenovane},
    {93, &TDataOddilu::ZCVyjmenovane},
    {94, &TDataOddilu::PouzitUpravy},
    {91, &TDataOddilu::UpravyZCStavebnich},
    {100, &TDataOddilu::Overeno},
    {80, &TDataOddilu::Nezarazovat},
    {81, &TDataOddilu::LegendaOddilu},
    {85, &TDataOddilu::ZobrazovatLegendu},
    {82, &TDataOddilu::ZaokrouhleniOddilu},
    {89, &TDataOddilu::PolozkaNaNoveStrance},
    {96, &TDataOddilu::SamostatnaRekapitulace},
    {8, &TDataOddilu::CeleKC},
    {45, &TDataOddilu::Cele10KC},
    {9, &TDataOddilu::KompletniK4},
    {39, &TDataOddilu::VynutitKc},
    {25, &TDataOddilu::VypocetBezKp},
    {26, &TDataOddilu::VypocetBezOpotr},
    {27, &TDataOddilu::VypocetBezKpAOpotr},
    {99, &TDataOddilu::DilciOddil},
};
static_assert(std::size(kSectionFields) == 45);

struct TStyleField {
  int Ident;
  std::variant<bool TStylOceneni::*, TColor TStylOceneni::*> Member;
};

const TStyleField kStyleFields[] = {
    {272, &TStylOceneni::Tabulky},
    {256, &TStylOceneni::Cernobile},
    {267, &TStylOceneni::BarvaNazvu},
    {268, &TStylOceneni::BarvaRadkuNazvu},
    {270, &TStylOceneni::BarvaZjisteneCeny},
    {271, &TStylOceneni::BarvaRadkuZjisteneCeny},
    {257, &TStylOceneni::BarvaZvyraznenehoTextu},
    {269, &TStylOceneni::BarvaDilciCastkyKc},
    {258, &TStylOceneni::BarvaParagrafu},
    {259, &TStylOceneni::BarvaPomocnychVypoctu},
    {273, &TStylOceneni::BarvaLichehoRadku},
    {274, &TStylOceneni::BarvaSudehoRadku},
    {275, &TStylOceneni::BarvaRameckuTabulky},
};

// The user macros: idents of texts and titles 1 to 10; 11 to 20 sit at
// columns 10 to 19 of the last ident of each family.
constexpr int kMacroTextIdents[10] = {49, 50, 51, 52, 57, 58, 59, 60, 61, 62};
constexpr int kMacroTitleIdents[10] = {53, 54, 55, 56, 64, 65, 66, 67, 68, 69};

struct TMacroSlot {
  int Ident;
  int Col;
};
TMacroSlot MacroSlot(const int (&idents)[10], int index) {
  return index < 10 ? TMacroSlot{idents[index], 0} : TMacroSlot{idents[9], index};
}

QString DefaultMacroTitle(int index) { return QStringLiteral("Uživatelské makro %1").arg(index + 1); }

void ReadStyle(TVAIOEngine &e, TStylOceneni &style) {
  const TStylOceneni defaults;
  for (const TStyleField &f : kStyleFields) {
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
  TVAIOEngine &e = Engine();
  int position = OpenProjectTable(e);
  change(e);
  e.WriteTable(position);
}

} // namespace

QString ProgramVersionText() { return QStringLiteral("Valmira 7.13.7"); }

double NowAsDateTime() { return DateTimeToDayNumber(QDateTime::currentDateTime()); }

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

void ReadSectionSettings(TVAIOEngine &e, int sectionId, TDataOddilu &data) {
  TDataOddilu defaults;
  defaults.OceneniKDatu = PreparationDate;
  for (const TSectionField &f : kSectionFields) {
    std::visit(
        [&](auto member) {
          using T = std::remove_reference_t<decltype(data.*member)>;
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

void WriteSectionSettings(TVAIOEngine &e, const TDataOddilu &data, int sectionId) {
  for (const TSectionField &f : kSectionFields) {
    std::visit(
        [&](auto member) {
          using T = std::remove_cvref_t<decltype(data.*member)>;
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

void ReadProjectHeader(int sectionId) {
  TVAIOEngine &e = Engine();
  OpenProjectTable(e);

  CalcPrecision = std::max(e.ReadInteger(kProjectCalcPrecisionIdent, 3), 3);
  PageHeaderText = e.ReadText(3, QString());
  PageFooterText = e.ReadText(4, QString());
  PreparationDate = e.ReadInteger(kProjectPreparationDateIdent);
  ReportNumber = e.ReadText(30, QString());
  InvoiceNumber = e.ReadText(31, QString());
  InspectionDate = e.ReadInteger(32, CurrentValuationDate);
  PersonsPresent = e.ReadText(33, QString());
  Client = e.ReadText(34, QString());
  ReportPurpose = e.ReadText(35, QString());
  ExpertTask = e.ReadText(47, QString());
  PropertyOwner = e.ReadText(37, QString());
  PropertyAddress = e.ReadText(36, QString());
  TitleDeed = e.ReadText(48, QString());
  Contractor = e.ReadText(83, QString());
  for (int i = 0; i < kUserMacroCount; ++i) {
    const TMacroSlot s = MacroSlot(kMacroTextIdents, i);
    UserMacroTexts[i] = e.ReadText(s.Ident, QString(), s.Col, 0);
  }
  for (int i = 0; i < kUserMacroCount; ++i) {
    const TMacroSlot s = MacroSlot(kMacroTitleIdents, i);
    UserMacroTitles[i] = e.ReadText(s.Ident, DefaultMacroTitle(i), s.Col, 0);
  }
  DecimalSeparatorChoice = e.ReadInteger(86, 0);
  CurrencyFormatChoice = e.ReadInteger(88, 0);
  DateFormatChoice = e.ReadInteger(97, 0);
  CalcDescriptionMode = e.ReadInteger(87, 0);
  FramePhotos = e.ReadBoolean(kProjectFramePhotosIdent, false);
  OwnersInRecapitulation = e.ReadBoolean(290, true);
  ExpertClauseOnOwnPage = e.ReadBoolean(288, true);
  ReadStyle(e, ReportStyle);
  DocumentFontName = e.ReadText(kProjectFontNameIdent, QStringLiteral("Arial"));
  DocumentFontSize = DefaultFontSizeFor(DocumentFontName);
  LeftMarginCm = e.ReadDouble(260, 3.0);
  RightMarginCm = e.ReadDouble(261, 1.5);
  TopMarginCm = e.ReadDouble(262, 2.5);
  BottomMarginCm = e.ReadDouble(263, 2.5);
  IntroPhotoData = e.ReadString(291, QByteArray());

  const int count = StoredListCount(e, kProjectSectionsIdent, 1);
  Sections.resize(count);
  for (int i = 0; i < count; ++i) {
    TOddilPosudku &s = Sections[i];
    s.NazevOddilu = e.ReadText(kProjectSectionsIdent, QString(), 0, i);
    s.IDOddilu = e.ReadInteger(kProjectSectionsIdent, -1, 0, i);
    TDataOddilu settings;
    ReadSectionSettings(e, s.IDOddilu, settings);
    s.Metodika = settings.Metodika;
  }
  const int storedActive = e.ReadInteger(kProjectSectionsIdent, 0, 2, -1);
  if (sectionId < 0)
    sectionId = storedActive;
  TDataOddilu settings;
  ReadSectionSettings(e, sectionId, settings);

  ActiveSectionId = storedActive;
  LoadedSectionId = sectionId;
  SetCurrentSectionSettings(
      settings,
      [] {
        if (Paragrafy)
          Paragrafy->LoadData();
      },
      [] { LoadSaleabilityCoefficientsOfSection(CurrentKpRegionIndex); });
}

void WriteProjectHeader(int sectionId) {
  TVAIOEngine &e = Engine();
  int position = OpenProjectTable(e);

  e.WriteString(kProjectCreatorIdent, QByteArray(kCreatorMark));
  const double now = NowAsDateTime();
  if (e.ReadDouble(kProjectCreatedIdent, 0) == 0)
    e.WriteDouble(kProjectCreatedIdent, now);
  e.WriteDouble(kProjectLastWriteIdent, now);
  e.WriteInteger(kProjectVersionIdent, kFormatVersion);
  e.WriteText(kProjectVersionIdent, ProgramVersionText());

  e.WriteInteger(kProjectCalcPrecisionIdent, CalcPrecision);
  e.WriteText(3, PageHeaderText);
  e.WriteText(4, PageFooterText);
  e.WriteInteger(kProjectPreparationDateIdent, PreparationDate);
  e.WriteText(30, ReportNumber);
  e.WriteText(31, InvoiceNumber);
  e.WriteInteger(32, InspectionDate);
  e.WriteText(33, PersonsPresent);
  e.WriteText(34, Client);
  e.WriteText(35, ReportPurpose);
  e.WriteText(47, ExpertTask);
  e.WriteText(37, PropertyOwner);
  e.WriteText(36, PropertyAddress);
  e.WriteText(48, TitleDeed);
  e.WriteText(83, Contractor);
  for (int i = 0; i < kUserMacroCount; ++i) {
    const TMacroSlot s = MacroSlot(kMacroTextIdents, i);
    e.WriteText(s.Ident, UserMacroTexts[i], s.Col, 0);
  }
  for (int i = 0; i < kUserMacroCount; ++i) {
    const TMacroSlot s = MacroSlot(kMacroTitleIdents, i);
    e.WriteText(s.Ident, UserMacroTitles[i], s.Col, 0);
  }
  e.WriteInteger(86, DecimalSeparatorChoice);
  e.WriteInteger(88, CurrencyFormatChoice);
  e.WriteInteger(97, DateFormatChoice);
  e.WriteInteger(87, CalcDescriptionMode);
  e.WriteBoolean(kProjectFramePhotosIdent, FramePhotos);
  e.WriteBoolean(290, OwnersInRecapitulation);
  e.WriteBoolean(288, ExpertClauseOnOwnPage);
  WriteStyle(e, ReportStyle);
  e.WriteText(kProjectFontNameIdent, DocumentFontName);
  e.WriteDouble(260, LeftMarginCm);
  e.WriteDouble(261, RightMarginCm);
  e.WriteDouble(262, TopMarginCm);
  e.WriteDouble(263, BottomMarginCm);
  e.WriteString(291, IntroPhotoData);

  e.WriteInteger(kProjectSectionsIdent, int(Sections.size()), 0, -1);
  for (int i = 0; i < Sections.size(); ++i) {
    e.WriteText(kProjectSectionsIdent, Sections[i].NazevOddilu, 0, i);
    e.WriteInteger(kProjectSectionsIdent, Sections[i].IDOddilu, 0, i);
  }
  e.WriteInteger(kProjectSectionsIdent, ActiveSectionId, 2, -1);

  WriteSectionSettings(e, CurrentSectionSettings(), sectionId);
  e.WriteTable(position);
  DocumentSaved = false;
}

void LoadDocumentHeaderAfterOpen() {
  try {
    ReadProjectHeader(-1);
    WriteProjectHeader(ActiveSectionId);
    ReadMessageList();
  } catch (const EVAIOEngineNotFound &) {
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

void CreateProjectTable() {
  TVAIOEngine &e = Engine();
  int position = 0;
  int id = 0;
  e.CreateTable(position, id, kProjectTableTag);
  e.WriteTable(position);
}

void WritePhotoFrameSetting(bool value) {
  ChangeProjectTable([&](TVAIOEngine &e) { e.WriteBoolean(kProjectFramePhotosIdent, value); });
}

void WriteReportStyleFields(const TStylOceneni &style) { WriteStyle(Engine(), style); }

void WriteReportStyle(const TStylOceneni &style) {
  ChangeProjectTable([&](TVAIOEngine &e) { WriteStyle(e, style); });
}

void WriteSectionDouble(int ident, int sectionId, double value) {
  ChangeProjectTable([&](TVAIOEngine &e) { e.WriteDouble(ident, value, sectionId, 0); });
}

void WriteSectionString(int ident, const QString &value, int sectionId) {
  ChangeProjectTable([&](TVAIOEngine &e) { e.WriteText(ident, value, sectionId, 0); });
}

void WriteSectionBoolean(int ident, bool value, int sectionId) {
  ChangeProjectTable([&](TVAIOEngine &e) { e.WriteBoolean(ident, value, sectionId, 0); });
}
