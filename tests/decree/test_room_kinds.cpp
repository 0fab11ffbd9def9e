/*
 * Checks which kinds of room a decree offers, and with what coefficient, name and validity. A
 * table of cases sets the decree on a document state, asks for the list of the current section and
 * searches it by id. The same id may change its meaning between decrees: 41 is a cellar under
 * 3/2008 and a cellar cubicle under 456/2008.
 */
#include "decree/uDruhyMistnosti.h"
#include "decree/uIdPredpisu.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

namespace {

TEST(RoomKinds, FollowTheDecree) {
  const struct {
    int Decree;
    int ID;
    double Koef;
    bool Listed;
    bool Counts;
    const char *Name;
  } cases[] = {
      {kDecree295of1995, 1, 1, true, true, "(podlahová plocha)"},
      {kDecree3of2008, 1, 1, true, true, "(místnost)"},
      {kDecree295of1995, 31, 0.17, true, false, "(balkón)"},
      {kDecree127of1999, 31, 0.17, true, true, "(balkón)"},
      {kDecree76of2007, 32, 0.1, true, true, "(terasa)"},
      {kDecree3of2008, 32, 0.17, true, true, "(terasa)"},
      {kDecree3of2008, 13, 0.8, true, true, "(garáž v rodinném domě)"},
      {kDecree456of2008, 13, 0.8, true, false, "(garáž v rodinném domě)"},
      {kDecree3of2008, 41, 0.1, true, true, "(sklep pokud není místnost)"},
      {kDecree456of2008, 41, 0.1, true, true, "(sklepní kóje)"},
      {kDecree173of2000, 41, 0.1, true, false, "(sklep pokud není místnost)"},
      {kDecree450of2012, 4, 1, true, true, "(lodžie nezasklená)"},
      {kDecree441of2013, 4, 0.2, true, true, "(lodžie nezasklená)"},
      {kDecree441of2013, 3, 1, true, true, "(lodžie zasklená)"},
      {kDecree450of2012, 20, 0.2, true, false, "(bez bližšího rozlišení)"},
      {kPrinciples14Feb2008, 9, 1, true, true, "(bez rozlišení)"},
      {kPrinciples14Feb2008, 10, 0.8, true, false, "(místnost se zkoseným stropem)"},
      {kPrinciples14Feb2008, 40, 0.1, true, true, "(sklepní kóje)"},
      {kPrinciples14Feb2008, 5, 0, false, false, ""},
  };
  TDocumentState Document;
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    // Fetched again for each case because the list depends on the decree just set. Loggia 4, for
    // instance, goes from 1 under 450/2012 to 0.2 under 441/2013.
    const QVector<TKoeficient> kinds = ZjistiKoeficienty(CurrentSection());
    // Counting the matches instead of stopping at the first catches duplicates too. For id 5 under
    // the 2008 regime the count must stay 0, so that row's coefficient and name are not compared.
    int found = 0;
    for (const TKoeficient &k : kinds) {
      if (k.ID != c.ID)
        continue;
      ++found;
      EXPECT_DOUBLE_EQ(k.Koef, c.Koef) << c.Decree << " " << c.ID;
      EXPECT_EQ(k.Platnost, c.Counts) << c.Decree << " " << c.ID;
      EXPECT_EQ(k.Nazev, QString::fromUtf8(c.Name)) << c.Decree << " " << c.ID;
    }
    // An id is never listed twice under one decree.
    EXPECT_EQ(found, c.Listed ? 1 : 0) << c.Decree << " " << c.ID;
  }
  Document.Decree(kPrinciples14Feb2008);
  EXPECT_EQ(ZjistiKoeficienty(CurrentSection()).size(), 18);
}

} // namespace
