#pragma once
// The legal basis that the report cites for a computation: the paragraph of
// the decree (or article of the state-property procedure) that values an item
// kind, the paragraph that governs rounding, and the annexes of the basic
// prices. Each result depends on the document type, the decree in force and
// the state-property procedure of the loaded section, or of the section whose
// settings are given; nothing is kept.
// Callers compose the citation, as a rule "{G" + prefix + number + "}".

#include <QString>

struct TDataOddilu;

// "§ " or "Čl. " with a no-break space; empty where nothing is cited.
QString GetLegalReferencePrefix(const TDataOddilu &Section);

// Without the prefix; "-" when no paragraph governs the kind.
QString GetParagraphNumber(const TDataOddilu &Section, int Kind);

// Without the prefix; meant for official valuations and state property.
QString GetRoundingParagraph(const TDataOddilu &Section);

// Annex number (for a few ids a paragraph reference) of a kind of citation;
// empty when the decree has none.
QString GetAnnexNumber(const TDataOddilu &Section, int RefId);

// "Ve znění aktuálního oceňovacího předpisu nelze byt v rodinném domě podle "
// + the prefix and paragraph of ItemKind + " ocenit !".
QString FlatInFamilyHouseRejectedText(const TDataOddilu &Section, int ItemKind);

// The supplement in percent to the basic prices of agricultural land of a
// cadastral territory with the category bits Flags (the highest category;
// times 0.65 for an isolated territory) and its justification with the
// citation. Only official valuations after decree 173/2000 and guideline
// values have supplements; otherwise Percent is 0 and Text says so.
void AgriculturalLandSupplementText(const TDataOddilu &Section, int Flags, double &Percent, QString &Text);

// "Koeficient prodejnosti Kp je roven 1,00 (viz příloha č. N poznámky)."
QString FormatKpNote(const TDataOddilu &Section);

// The stem of the decree's word for a construction's share of the price:
// "objemov" ("objemový podíl") up to 450/2012, "cenov" ("cenový podíl") from
// 441/2013 on, whose annexes speak of shares of the cost.
QString ConstructionShareStem(const TDataOddilu &Section);
