#pragma once
// The paragraphs of the decree by which building land, other land, water
// areas and ponds are valued. Each line's object is the paragraph code the
// item stores and the land valuation branches on; codes belong to the list of
// a decree, not to a wording, so a choice is always found again by its code
// (the first line carrying it).

#include "storage/helpers/unSeznamy.h"

struct TDataOddilu;

// Each fill appends the lines of the decree in force (of Section's decree
// where given) to List without clearing it.
void FillWaterAreaParagraphItems(TStringList &List, const TDataOddilu &Section);
// WithoutFirstThree leaves out "odst. 1" to "odst. 3" (not under a principles
// regime, whose list has no such lines).
void FillBuildingLandSubsectionItems(TStringList &List, bool WithoutFirstThree, const TDataOddilu &Section);
// Other land from 441/2013.
void FillOtherLandParagraphItems(TStringList &List);
// Building land up to 450/2012 and under the principles regimes.
void FillBuildingLandParagraphItems(TStringList &List, const TDataOddilu &Section);
// Building land from 441/2013.
void FillBuildingLand2013ParagraphItems(TStringList &List);

// Brings the choice stored at FieldId (code as the integer, wording as the
// text, both at column 0, row 0) of the document engine's current table in
// line with the list of the decree in force: a code the list still carries
// gets that line's wording; any other code becomes the first line. The
// integer must be there (else the engine's "Not found"); the table is not
// written back, the caller writes it.
void RevalidateBuildingLandParagraph(int FieldId);
void RevalidateBuildingLand2013Paragraph(int FieldId);
void RevalidateOtherLandParagraph(int FieldId);
// The first subsection (4129) against the full subsection list, the second
// (4283) against the list without the first three.
void RevalidateBuildingLandSubsections();
