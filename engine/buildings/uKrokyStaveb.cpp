/*
 * Builds the Czech refusal sentence around the paragraph number of the given item kind and
 * overwrites Text with it.
 */
#include "engine/buildings/uKrokyStaveb.h"

#include "engine/report/uParagrafy.h"

void FlatInFamilyHouseRejectedText(int ItemKind, QString &Text) {
  Text = QStringLiteral("Ve znění aktuálního oceňovacího předpisu nelze byt v rodinném domě podle ") +
         GetLegalReferencePrefix() + GetParagraphNumber(ItemKind) + QStringLiteral(" ocenit !");
}
