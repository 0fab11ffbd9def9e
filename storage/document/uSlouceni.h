#pragma once
// Merging another document into the open one: its tables are renumbered
// above the open document's, its sections added (or its one section poured
// into the current section) and its bytes appended to the open working
// file. The open document is left as it was until every check has passed.

#include <QString>

#include <functional>

// The document a merge reads for FileName: the file itself, or for a
// document of the record-based versions (.zp2, .zdp, .zpp) Target, the
// working file (not a document) its conversion wrote. Raises with the
// message shown to the user when it cannot be had.
QString DokumentKeSlouceni(const QString &FileName, const QString &Target);

// Whether FileName is a document of the record-based versions.
bool JeStaryPosudek(const QString &FileName);

// The conversion of such a document into a working file at Target, which the
// program sets from its conversion library; unset, they are refused.
extern std::function<void(const QString &FileName, const QString &Target)> PrevodStarehoPosudku;

struct TVysledekSlouceni {
  int PridaneOddily = 0; // sections added; 0 when poured into the current one
  int SlouceneTabulky = 0;
  int PrvniId = 0;        // the lowest id a merged table got
  int AktualniOddil = -1; // the current section afterwards
};

// Asked when the merged document has one section of the current section's
// methodology and decrees: true pours it into the current section.
using TDotazSlouceni = std::function<bool()>;

// Merges the document FileName into the open document (DM->IOEngine),
// whose own file is OpenFileName (empty for an unsaved one). Afterwards, and
// also when it fails, the project header of the current section is read and
// written again. Raises "Soubor je poškozen, nebo se jedná o soubor
// neznámého typu !" for a document that cannot be loaded, "Pracovní soubor je
// poškozen !" for one without a project table, and its own message for the
// open document itself and for ids past the last one a document may hold.
TVysledekSlouceni SloucitPosudek(const QString &FileName, const QString &OpenFileName, const TDotazSlouceni &Dotaz);

// The id the merged tables start from: above every id the open document
// holds or has handed out.
int PosunTabulekSlouceni();
