#pragma once
// The report generators: the whole valuation report (or the broker's expert
// opinion) of the open document, written section by section as RTF pieces
// into the report editor, with the users' text parts, the recapitulations,
// the final prices and the page header and footer.

#include "storage/document/uRozhraniOken.h" // ReportPageFrame
#include "storage/helpers/unGlobals.h"

#include <QByteArray>
#include <QString>

// The expert opinion for a broker's document, else the valuation report.
// Returns at once without a report window or while a report runs.
void ShowReport();
void GenerujPosudek();
void GenerujOdborneVyjadreni();

// The report file of a run: the working file's name with the extension
// ".rtf". It exists only while a run is in progress.
QString ReportFileName();

// The note a run that stopped before the report's end left at the end of the
// report window's text, which printing asks about; empty while the window
// holds a whole report, a preview or a text opened from a file.
const QString &ReportStoppedAt();
void SetReportStoppedAt(const QString &Note);

// The text-part writers. Each writes into the current report stream.
void WriteIntroductionPart();
void WriteExpertClausePart();
// The section's text part of Kind (SectionId >= 0) or the document's first
// one (SectionId < 0); false when there is none or it is empty.
bool WriteTextPart(int Kind, bool PageBreakFirst, int SectionId);
void WriteReportClosingPart();
// The general items of type annex of the sections of RunList; only the
// included ones unless IncludeExcluded.
void WriteAnnexItems(const TOddilyPosudku &RunList, bool IncludeExcluded = false);
// "<%nalez%>" and "<%analyzatrhu%>" in the report editor filled from the
// findings and the market analysis.
void FillFindingsPlaceholders();
