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
