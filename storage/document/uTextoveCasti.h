#pragma once
// The free text parts of a report (introduction, expert clause, findings,
// market analysis, conclusion, annexes and the parts of each section), and
// the creation and closing of whole documents. A text part is a table of the
// open document whose tag is its kind.

#include "storage/document/uIOStroj.h"

#include <QByteArray>
#include <QString>

// The user's template file of a text-part kind (a bare name in the user-data
// folder); empty for any other kind.
QString TextPartTemplateFileName(int Kind);

// Position of the first live table in file order with tag Kind that belongs
// to SectionId; -1 when none. Opens the tables it looks at.
int FindSectionTextPart(int Kind, int SectionId);

// Creates the part unless the section has one of that kind already. Its text
// comes from the user's template file of the kind, else from the built-in
// text ResourceName (adapted to the document font), else it is empty. A
// template file that cannot be read raises EInOutError and nothing is written.
void CreateTextPart(int SectionId, int Kind, const QString &Name, const QString &ResourceName = QString());
// The document's introduction (1100) and expert clause (1101); always created.
void CreateIntroduction();
void CreateExpertClause();
// The five parts of a section: 1105, 1106, 1108, 1112 and 1113.
void CreateSectionTextParts(int SectionId);
// Every 1105 and 1106 of the section and the first 1108, 1112 and 1113.
void DeleteSectionTextParts(int SectionId);

// A built-in text (set in Arial) in the document font; unchanged for Arial or
// without the hidden rich edit.
void AdaptTemplateFont(const QByteArray &Rtf, QByteArray &Result);

// A new working file with the project header and the text parts of a new
// document, built from the globals the new-document command has set.
bool NewDocument();
// Closes and deletes the working file.
bool CloseDocument();
