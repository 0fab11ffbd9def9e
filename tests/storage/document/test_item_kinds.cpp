// Item-kind predicates over the kind ranges, methodology names and the type
// of general items read from their tables.

#include "storage/document/uDruhyPolozek.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unDataOddilu.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

namespace {

// ---------------------------------------------------------------- methodology names

TEST(MethodologyNames, NameEveryDocumentType) {
  // Each row pairs an index constant with the wording the lookup must produce. The wording is held
  // as UTF-8 bytes, so the loop decodes it with fromUtf8 instead of leaving that to an implicit
  // conversion.
  const struct {
    int Index;
    const char *Name;
  } cases[] = {
      {dpNedefinovany, "nedefinována"},
      {dpUredni, "úřední oceňování (cena zjištěná)"},
      {dpMajetekStatu, "oceňování majetku státu (postupy ÚZSVM)"},
      {dpSkodaNaLese, "oceňování výše škody na způsobené lesích"},
      {dpTrzni, "tržní oceňování (obecná metodika)"},
      {dpMakler, "odborné vyjádření (realitní makléř)"},
      {dpSmernaHodnota, "daň z nabytí nemovitých věcí (směrná hodnota)"},
  };
  for (const auto &c : cases) {
    // The seed differs from the seven expected names, so a call that leaves its output argument
    // untouched fails here.
    QString name = QStringLiteral("x");
    MethodologyName(c.Index, name);
    EXPECT_EQ(name, QString::fromUtf8(c.Name)) << c.Index;
  }
}

// An index without a name is no error: the output argument keeps what the caller put there, so a
// caller that wants a default has to set it before the call.
TEST(MethodologyNames, OtherIndexesLeaveTheNameAsItWas) {
  for (int index : {-1, 7, 100}) {
    // The seed is not empty, so clearing the name for an unknown index would fail just like
    // writing a wrong one.
    QString name = QStringLiteral("beze změny");
    MethodologyName(index, name);
    EXPECT_EQ(name, QStringLiteral("beze změny")) << index;
  }
}

// ---------------------------------------------------------------- kind predicates

struct TKindCase {
  // The answers are written out per kind instead of being derived from ranges, so a shifted range
  // end shows at the kind where it goes wrong. Rows sit on both sides of such ends, for example
  // 1099 and 1100, or 1113 and 1114.
  int Kind;
  // True for 1100, 1101, 1105, 1109 and 1113. The kinds 1102 to 1104 lie between them and are no
  // text parts, so a single range from 1100 to 1113 would be wrong.
  bool TextPart;
  bool Container;
  // Holds the expected answer of IsMarketSampleKind, in spite of the different name. It is true
  // for the odd kinds 1081 to 1089, while the even kinds between them are ordinary valuation
  // items.
  bool SecondMarketTable;
  bool Comparison;
  bool Income;
  // Below 1100, a row that is neither comparison nor income counts as cost, with 1034 as the
  // exception. Kind 999 counts too although it is no valuation item, so a cost answer alone does
  // not prove that a kind is an item.
  bool Cost;
  // Not the union of cost, comparison and income: the market sample 1081 is a cost kind and yet
  // false here, while the container 1102 is none of the three and true.
  bool Valuation;
  bool NoReferences; // slot -1 (and every slot but 1 follows it)
  // Where NoReferences is true (1008, 1037, 1040 and 1090) this is true as well. The reverse does
  // not hold: 1000 lacks just its second reference.
  bool NoSecondReference;
};

// clang-format off
const TKindCase kKinds[] = {
    //  kind  text   cont   second comp   income cost   valua  noref  no2nd
    {   999, false, false, false, false, false, true,  false, false, false},
    {  1000, false, false, false, false, false, true,  true,  false, true },
    {  1004, false, false, false, false, false, true,  true,  false, true },
    {  1007, false, false, false, false, false, true,  true,  false, true },
    {  1008, false, false, false, false, false, true,  true,  true,  true },
    {  1009, false, false, false, false, false, true,  true,  false, true },
    {  1010, false, false, false, false, false, true,  true,  false, false},
    {  1011, false, false, false, false, false, true,  true,  false, true },
    {  1012, false, false, false, false, false, true,  true,  false, false},
    {  1014, false, false, false, false, false, true,  true,  false, false},
    {  1015, false, false, false, false, true,  false, true,  false, false},
    {  1016, false, false, false, false, false, true,  true,  false, false},
    {  1033, false, false, false, false, false, true,  true,  false, false},
    {  1034, false, false, false, false, false, false, true,  false, false},
    {  1035, false, false, false, false, false, true,  true,  false, false},
    {  1036, false, false, false, false, false, true,  true,  false, false},
    {  1037, false, false, false, false, false, true,  true,  true,  true },
    {  1038, false, false, false, false, false, true,  true,  false, false},
    {  1039, false, false, false, false, false, true,  true,  false, false},
    {  1040, false, false, false, true,  false, false, true,  true,  true },
    {  1041, false, false, false, true,  false, false, true,  false, true },
    {  1042, false, false, false, true,  false, false, true,  false, true },
    {  1043, false, false, false, true,  false, false, true,  false, true },
    {  1044, false, false, false, false, false, true,  true,  false, false},
    {  1045, false, false, false, false, false, true,  true,  false, false},
    {  1046, false, false, false, false, true,  false, true,  false, false},
    {  1047, false, false, false, false, false, true,  true,  false, true },
    {  1048, false, false, false, false, false, true,  true,  false, true },
    {  1049, false, false, false, false, false, true,  true,  false, true },
    {  1050, false, false, false, false, false, true,  true,  false, false},
    {  1066, false, false, false, false, false, true,  true,  false, false},
    {  1067, false, false, false, false, false, true,  true,  false, true },
    {  1068, false, false, false, false, false, true,  true,  false, true },
    {  1069, false, false, false, false, false, true,  true,  false, false},
    {  1070, false, false, false, true,  false, false, true,  false, false},
    {  1072, false, false, false, true,  false, false, true,  false, false},
    {  1075, false, false, false, true,  false, false, true,  false, false},
    {  1076, false, false, false, false, true,  false, true,  false, false},
    {  1077, false, false, false, false, true,  false, true,  false, false},
    {  1078, false, false, false, false, false, true,  true,  false, true },
    {  1079, false, false, false, false, false, true,  true,  false, true },
    {  1080, false, false, false, false, false, true,  true,  false, false},
    {  1081, false, false, true,  false, false, true,  false, false, false},
    {  1082, false, false, false, false, false, true,  true,  false, false},
    {  1083, false, false, true,  false, false, true,  false, false, false},
    {  1084, false, false, false, false, false, true,  true,  false, false},
    {  1085, false, false, true,  false, false, true,  false, false, false},
    {  1086, false, false, false, false, false, true,  true,  false, false},
    {  1087, false, false, true,  false, false, true,  false, false, false},
    {  1088, false, false, false, false, false, true,  true,  false, false},
    {  1089, false, false, true,  false, false, true,  false, false, false},
    {  1090, false, false, false, false, false, true,  true,  true,  true },
    {  1091, false, false, false, false, false, true,  true,  false, true },
    {  1092, false, false, false, false, false, true,  true,  false, false},
    {  1099, false, false, false, false, false, true,  true,  false, false},
    {  1100, true,  false, false, false, false, false, false, false, false},
    {  1101, true,  false, false, false, false, false, false, false, false},
    {  1102, false, true,  false, false, false, false, true,  false, false},
    {  1103, false, false, false, false, false, false, true,  false, false},
    {  1104, false, false, false, false, false, false, true,  false, false},
    {  1105, true,  false, false, false, false, false, false, false, false},
    {  1109, true,  false, false, false, false, false, false, false, false},
    {  1113, true,  false, false, false, false, false, false, false, false},
    {  1114, false, false, false, false, false, false, true,  false, false},
    {  1119, false, false, false, false, false, false, true,  false, false},
    {  1120, false, true,  false, false, false, false, true,  false, false},
    {  1121, false, false, false, false, false, false, true,  false, false},
    {  1200, false, false, false, false, false, false, true,  false, false},
    {  1201, false, false, false, false, false, false, true,  false, false},
};
// clang-format on

TEST(ItemKinds, PredicatesOverTheKindRanges) {
  // EXPECT is used rather than ASSERT so that one wrong predicate does not hide the others, and
  // the streamed kind tells which row failed.
  for (const TKindCase &c : kKinds) {
    EXPECT_EQ(IsTextPartKind(c.Kind), c.TextPart) << c.Kind;
    EXPECT_EQ(IsContainerKind(c.Kind), c.Container) << c.Kind;
    EXPECT_EQ(IsMarketSampleKind(c.Kind), c.SecondMarketTable) << c.Kind;
    EXPECT_EQ(IsComparisonItemKind(c.Kind), c.Comparison) << c.Kind;
    EXPECT_EQ(IsIncomeItemKind(c.Kind), c.Income) << c.Kind;
    EXPECT_EQ(IsCostItemKind(c.Kind), c.Cost) << c.Kind;
    EXPECT_EQ(IsValuationItemKind(c.Kind), c.Valuation) << c.Kind;
  }
}

TEST(ItemKinds, UnusedReferenceSlots) {
  for (const TKindCase &c : kKinds) {
    // These four slots share one answer. Slot 1 is asked separately below, because kinds such as
    // 1041 leave just that slot unused.
    for (int slot : {-1, 0, 2, 3})
      EXPECT_EQ(IsReferenceSlotUnused(c.Kind, slot), c.NoReferences) << c.Kind << " slot " << slot;
    EXPECT_EQ(IsReferenceSlotUnused(c.Kind, 1), c.NoSecondReference) << c.Kind << " slot 1";
  }
}

// The same predicates with literal answers, so that the borders can be read without the table.
// Kind 1034 is a valuation item without being cost, and 1102 is a valuation item although it is a
// container.
TEST(ItemKinds, WorkedValues) {
  EXPECT_FALSE(IsCostItemKind(1034));
  EXPECT_FALSE(IsCostItemKind(1041));
  EXPECT_TRUE(IsCostItemKind(1000));
  EXPECT_FALSE(IsCostItemKind(1100));
  EXPECT_FALSE(IsCostItemKind(1102));
  EXPECT_FALSE(IsValuationItemKind(999));
  EXPECT_FALSE(IsValuationItemKind(1081));
  EXPECT_TRUE(IsValuationItemKind(1102));
  EXPECT_TRUE(IsValuationItemKind(1200));
  // Kind 1000 uses slots 0 and -1 and leaves slot 1 free of a reference, whereas 1090 has none at
  // all, so even slot 3 answers true.
  EXPECT_FALSE(IsReferenceSlotUnused(1000, 0));
  EXPECT_TRUE(IsReferenceSlotUnused(1000, 1));
  EXPECT_FALSE(IsReferenceSlotUnused(1000, -1));
  EXPECT_TRUE(IsReferenceSlotUnused(1090, 3));
}

// ---------------------------------------------------------------- general items

class GeneralItemTest : public ::testing::Test {
protected:
  // Members are built in declaration order, so this state exists before dm and is destroyed after
  // it.
  TDocumentState Document;
  // TearDown runs before the members are destroyed, so the engine is still alive when DestroyFile
  // is called on it.
  void TearDown() override { dm.IOEngine.DestroyFile(); }

  TDataModuleCore dm{QStringLiteral("KINDS.va")};
};

TEST_F(GeneralItemTest, TypeOfGeneralItemsDecidesAnnexAndTextPart) {
  TDocumentBuilder doc(dm.IOEngine, QStringLiteral("KINDS.va"));
  // Write returns the table's position, and a position is what both predicates take; an id would
  // be the wrong number to pass.
  const int annex = doc.Table(kGeneralItemKind).Int(kTypeChoiceIdent, 1).Write();
  const int textPart = doc.Table(kGeneralItemKind).Int(kTypeChoiceIdent, 2).Write();
  const int valuation = doc.Table(kGeneralItemKind).Int(kTypeChoiceIdent, 0).Write();
  // The value sits under another attribute, so this item has no type choice at all. A missing type
  // has to answer like type 0: neither annex nor text part.
  const int untyped = doc.Table(kGeneralItemKind).Int(4097, 7).Write();
  // Type choice 1 would make a general item an annex. Under kind 1001 it must mean nothing, so the
  // kind has to be tested before the type.
  const int otherKind = doc.Table(1001).Int(kTypeChoiceIdent, 1).Write();

  const struct {
    int Position;
    bool Annex;
    bool TextPart;
  } cases[] = {
      {annex, true, false},    {textPart, false, true},   {valuation, false, false},
      {untyped, false, false}, {otherKind, false, false},
  };
  for (const auto &c : cases) {
    // Both questions are put to each position, because an annex must not pass as a text part as
    // well, nor the other way round.
    EXPECT_EQ(IsGeneralItemAnnex(c.Position), c.Annex) << c.Position;
    EXPECT_EQ(IsGeneralItemTextPart(c.Position), c.TextPart) << c.Position;
  }
}

// Pins a side effect that callers can notice: whether a question about an item replaces the
// engine's current table depends on the kind of that item.
TEST_F(GeneralItemTest, OtherKindsAreAnsweredWithoutOpeningTheirTable) {
  TDocumentBuilder doc(dm.IOEngine, QStringLiteral("KINDS.va"));
  // Both tables carry type choice 1, so the different answers below come from the kind alone. The
  // builders are kept in variables because Id() is needed after the write.
  TTableBuilder general = doc.Table(kGeneralItemKind).Int(kTypeChoiceIdent, 1);
  const int generalPosition = general.Write();
  TTableBuilder other = doc.Table(1001).Int(kTypeChoiceIdent, 1);
  const int otherPosition = other.Write();

  int id = 0;
  int next = 0;
  // Makes the general item current. The question about the other kind must leave it so, which the
  // id comparison after it shows.
  dm.IOEngine.OpenTable(generalPosition, id, next);
  EXPECT_FALSE(IsGeneralItemAnnex(otherPosition));
  EXPECT_EQ(dm.IOEngine.TableID(), general.Id());

  dm.IOEngine.OpenTable(otherPosition, id, next);
  // A general item has to be opened to read its type, so it is the current table afterwards. A
  // caller that was reading another table must open that one again.
  EXPECT_TRUE(IsGeneralItemAnnex(generalPosition));
  EXPECT_EQ(dm.IOEngine.TableID(), general.Id());
}

} // namespace
