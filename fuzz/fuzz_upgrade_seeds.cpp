// Writes documents as older versions saved them, each as its inflated tables
// (the input of fuzz_upgrade), into the folder given: every stored version
// with a building, and the items each step of the upgrade converts.

#include "FuzzSupport.h"
#include "FuzzZlib.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/OldDocuments.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// Builds small documents through the storage engine, saves them packed, then unpacks the tables
// and stores those bytes as fuzzer inputs. main sets the two folder globals first, then calls Seed
// once per document with a function that writes the tables. Those functions write the project
// header before the items, and items that refer to a plot after the plot, whose id they need.
QString gOut;
// Borrowed from SeedWriterMain, which owns the folder; it is null until main's callback sets it,
// so Seed must not run earlier.
QTemporaryDir *gWork = nullptr;

// Returns the builder unwritten, so that a caller can add header entries of its own before calling
// Write.
TTableBuilder OldHeader(TVAIOEngine &e, int version, int decree = kOldDocumentDecree) {
  return OldProjectHeader(e, version, decree);
}

// Builds one document with Fill and writes its inflated tables as <name>.
void Seed(const QString &name, const std::function<void(TVAIOEngine &)> &fill) {
  TVAIOEngine engine;
  engine.SetTempFileName(gWork->filePath(name + QStringLiteral(".va")));
  engine.CreateFile();
  // The tables have to be written between CreateFile and SaveFile; the call is finished before
  // Seed returns, so a caller's lambda may capture by reference.
  fill(engine);
  const QString document = gWork->filePath(name + QStringLiteral(".vad"));
  engine.SaveFile(document);
  // The rest works on the saved document alone, so the working file can go.
  engine.DestroyFile();
  QFile in(document);
  if (!in.open(QIODevice::ReadOnly))
    throw Exception(QStringLiteral("cannot read %1").arg(document));
  const QByteArray packed = in.readAll();
  std::vector<std::uint8_t> tables;
  // The head in front of the packed data is not compressed and is skipped. The size is tested
  // first because the subtraction below is unsigned: a file shorter than the head would wrap round
  // to a huge length.
  if (packed.size() <= qsizetype(kDocumentHead) ||
      !Inflate(reinterpret_cast<const std::uint8_t *>(packed.constData()) + kDocumentHead,
               std::size_t(packed.size()) - kDocumentHead, tables))
    throw Exception(QStringLiteral("cannot inflate %1").arg(document));
  // Stored without the head, since fuzz_upgrade deflates its input and puts the head in front
  // itself.
  WriteSeedFile(QDir(gOut).filePath(name),
                QByteArray(reinterpret_cast<const char *>(tables.data()), qsizetype(tables.size())));
}

// A building of the oldest layout beside a hall of that layout.
void OldestBuilding(TVAIOEngine &e) {
  OldHeader(e, 400).Write();
  // Two ways of keeping a count appear here. The location index has its count, 2, at row -1 and
  // its texts at rows 0 and 1; the attachments have their count, 1, at cell 0,0 and their only
  // file at row 1, with the path in column 0 and the title in column 1.
  OldestLayoutBuilding(e)
      .Int(kLocationIndexIdent, 2, 0, -1)
      .Text(kLocationIndexIdent, QStringLiteral("a"), 0, 0)
      .Text(kLocationIndexIdent, QStringLiteral("b"), 0, 1)
      .Int(kDescriptionAttachmentsIdent, 1, 0, 0)
      .Text(kDescriptionAttachmentsIdent, QStringLiteral("plan.pdf"), 0, 1)
      .Text(kDescriptionAttachmentsIdent, QStringLiteral("Plán"), 1, 1)
      .Write();
  // Area and height are stored as explicit zeros, which is not the same as having no entry. The
  // element table counts 2 rows although only row 1 has a text.
  TTableBuilder(e, 1001)
      .Text(kItemNameIdent, QStringLiteral("Hala"))
      .Double(kAreaIdent, 0.0)
      .Double(kAverageFloorHeightIdent, 0.0)
      .Int(kElementTableIdent, 2, 0, -1)
      .Text(kElementTableIdent, QStringLiteral("1. Základy a zemní práce"), 0, 1)
      .Write();
}

// Land, vegetation and grouping items as version 400 kept them, one per
// document, each beside the building land its references name.
struct TLandSeed {
  // Becomes part of the seed's name, so each kind may stand in the list only once.
  int Kind;
  // A plain function pointer, so the lambdas of the list cannot capture; what they need from the
  // document comes in as the engine and the id of the plot already written.
  void (*Write)(TVAIOEngine &e, int PlotId);
};

// The line break is part of the heading text; the grids below share these two headings so that
// they stay identical.
const QString kNum = QStringLiteral("Pol.\r\nčíslo");
const QString kArea = QStringLiteral("Výměra pozemku\r\n[m2]");

// The entry for 1016 writes nothing because LandItem puts a table of that kind into every one of
// these documents.
const TLandSeed kLandSeeds[] = {
    {1016, [](TVAIOEngine &, int) {}},
    {1017,
     [](TVAIOEngine &e, int) {
       // The first row of a grid holds the headings. A cell with two values has a text and the
       // number beside it, such as "3.50" with 3.5; a cell with one value has the text only.
       TTableBuilder(e, 1017)
           .Grid(kAgriculturalParcelTableIdent,
                 {{{kNum}, {"Popis"}, {"BPEJ"}, {"Kčs/m2"}, {"Srážky"}, {"Přirážky"}, {kArea}},
                  {{"1"}, {"orná"}, {"5.01"}, {"3.50", 3.5}, {"10", 10}, {"5", 5}, {"1200", 1200}}})
           .Write();
     }},
    {1018,
     [](TVAIOEngine &e, int) {
       TTableBuilder(e, 1018)
           .Grid(kStandTableIdent, {{{kNum}, {"Popis"}, {"Věk"}, {"Zakmenění"}, {"Srážky"}},
                                    {{"1"}, {"smrk"}, {"40", 40}, {"0.8", 0.8}, {"3", 3}}})
           .Write();
     }},
    {1019,
     [](TVAIOEngine &e, int plot) {
       // The area is stored twice under one ident, as the text "300" and as the number 300;
       // entries carry a type, which tells the two apart. The reference holds the id of the plot
       // written before.
       TTableBuilder(e, 1019)
           .Int(kOldReference1Ident, plot)
           .Int(kParagraphIdent, 1)
           .Text(kAreaIdent, QStringLiteral("300"))
           .Double(kAreaIdent, 300)
           .Int(kDescriptionAttachmentsIdent, 1, 0, 0)
           .Text(kDescriptionAttachmentsIdent, QStringLiteral("foto.jpg"), 0, 1)
           .Write();
     }},
    {1022,
     [](TVAIOEngine &e, int plot) {
       // The plot is referred to through another ident than in 1019, so the two seeds cover
       // separate references.
       TTableBuilder(e, 1022)
           .Int(kParagraphIdent, 5)
           .Double(kPriceIdent, 10)
           .Bool(kOldPriceByPopulationIdent, false)
           .Int(kOldPriceLetterIdent, 0)
           .Text(kLandAreaIdent, QStringLiteral("90"))
           .Double(kLandAreaIdent, 90)
           .Int(kOldReference2Ident, plot)
           .Write();
     }},
    {1023,
     [](TVAIOEngine &e, int) {
       // Same table ident as in 1018, but eight columns instead of five, so the kind of the item
       // decides how the columns are to be read.
       TTableBuilder(e, 1023)
           .Grid(kStandTableIdent, {{{kNum}, {"Popis"}, {"Věk"}, {"Zakmenění"}, {"a"}, {"b"}, {"c"}, {"d"}},
                                    {{"1"}, {"smrk"}, {"40", 40}, {"0.8", 0.8}, {}, {}, {"2", 2}, {"1", 1}}})
           .Write();
     }},
    {1027,
     [](TVAIOEngine &e, int) {
       TTableBuilder(e, 1027)
           .Grid(kHopGardenTableIdent,
                 {{{kNum}, {"a"}, {"b"}, {"c"}, {"d"}, {"Plocha"}}, {{"1"}, {}, {}, {}, {}, {"250", 250}}})
           .Write();
     }},
    {1028,
     [](TVAIOEngine &e, int) {
       TTableBuilder(e, 1028)
           .Grid(kPlantTableIdent, {{{kNum}, {"a"}, {"b"}, {"c"}, {"d"}, {"Srážky"}, {"Cena"}},
                                    {{"1"}, {}, {}, {}, {}, {"5", 5}, {"800", 800}}})
           .Write();
     }},
    {1044,
     [](TVAIOEngine &e, int) {
       // In the third column the number is not the text's value: "orná půda" goes with 2.0.
       TTableBuilder(e, 1044)
           .Grid(kAgriculturalParcelTableIdent,
                 {{{kNum}, {"Popis"}, {"Druh"}, {kArea}}, {{"1"}, {"a"}, {"orná půda", 2.0}, {"100", 100}}})
           .Write();
     }},
    {1037,
     [](TVAIOEngine &e, int plot) {
       // A third ident for the plot reference, with a fractional area, 12.5.
       TTableBuilder(e, 1037)
           .Int(kOldParcelReferenceIdent, plot)
           .Text(kAreaIdent, QStringLiteral("12.5"))
           .Double(kAreaIdent, 12.5)
           .Write();
     }},
    {1102,
     [](TVAIOEngine &e, int) {
       TTableBuilder(e, 1102)
           .Int(kOldGroupMemberCountIdent, 3)
           .Int(kOldGroupMembersIdent, 7, 0, 0)
           .Int(kOldGroupMembersIdent, 9, 0, 1)
           .Write();
     }},
    {1010,
     [](TVAIOEngine &e, int) {
       // One ident holds both a text and an integer. The 7 is fixed and does not follow the id the
       // plot received.
       TTableBuilder(e, 1010).Text(kOldReference1Ident, QStringLiteral("Dům")).Int(kOldReference1Ident, 7).Write();
     }},
};

void LandItem(TVAIOEngine &e, const TLandSeed &seed) {
  OldHeader(e, 400).Double(22, 150.0).Write();
  // Kept in a named builder because its id is needed after it has been written.
  TTableBuilder plot(e, 1016);
  plot.Int(kParagraphIdent, 0)
      .Text(kPriceIdent, QStringLiteral("100"))
      .Double(kPriceIdent, 100)
      .Double(kRentDeductionIdent, 4)
      .Double(kOldLandSurcharge1Ident, 1)
      .Double(kOldLandDeduction2Ident, 2)
      .Bool(kOldPriceByPopulationIdent, false)
      .Bool(kNearBuiltUpAreaIdent, true)
      .Int(kOldPriceLetterIdent, 0)
      .Text(kAreaIdent, QStringLiteral("512"))
      .Double(kAreaIdent, 512)
      .Int(kDescriptionAttachmentsIdent, 1, 0, 0)
      .Text(kDescriptionAttachmentsIdent, QStringLiteral("plan.pdf"), 0, 1)
      .Text(kDescriptionAttachmentsIdent, QStringLiteral("Plán"), 1, 1)
      .Int(kDescriptionAttachmentsIdent, 7, 1, 1)
      .Write();
  // Runs last, so that a reference to the plot names a table that is already in the document.
  seed.Write(e, plot.Id());
}

void MarketAndComparison(TVAIOEngine &e) {
  OldHeader(e, 703).Write();
  // The price has a fraction on purpose of telling conversions apart: 1000000.6 rounds to 1000001
  // but truncates to 1000000.
  TTableBuilder(e, 1080)
      .Text(kOldLandUnitPriceIdent, QStringLiteral("850"))
      .Double(kOldLandUnitPriceIdent, 850)
      .Text(kOldBuildingPlotAreaIdent, QStringLiteral("600"))
      .Double(kOldBuildingPlotAreaIdent, 600)
      .Text(kPriceIdent, QStringLiteral("1000000.6"))
      .Double(kPriceIdent, 1000000.6)
      .Write();
  // The same cell of kK5Ident, column 0 and row -1, holds 4 here, 11 in the 1042 table and 10 in
  // the 1041 table.
  TTableBuilder(e, 1040).Int(kK5Ident, 4, 0, -1).Bool(kReconstructedIdent, true).Write();
  // Cell 0,0 of kK5Ident pairs a text with an integer, "první" with 2, while cell 1,0 pairs a text
  // with a double, "5" with 5.0.
  TTableBuilder(e, 1042)
      .Text(4273, QStringLiteral("150"))
      .Double(4273, 150.0)
      .Text(4274, QStringLiteral("100"))
      .Double(4274, 100.0)
      .Int(kK5Ident, 3, -1, -1)
      .Int(kK5Ident, 11, 0, -1)
      .Text(kK5Ident, QStringLiteral("první"), 0, 0)
      .Int(kK5Ident, 2, 0, 0)
      .Text(kK5Ident, QStringLiteral("5"), 1, 0)
      .Double(kK5Ident, 5.0, 1, 0)
      .Text(kAgeIdent, QStringLiteral("12"))
      .Double(kAgeIdent, 12)
      .Write();
  TTableBuilder(e, 1041).Int(kK5Ident, 10, 0, -1).Write();
  TTableBuilder t(e, 1035);
  t.Int(kConstructionIdent, 2);
  // Each row fills two idents with a text and a number. Row 3 gets "řádek 3" with 13 and the
  // adjustment "3" with 3.0, so a row that moves or is lost can be recognised by its values.
  for (int r = 0; r < 10; ++r)
    t.Text(kConstructionCharacteristicsIdent, QStringLiteral("řádek %1").arg(r), 0, r)
        .Int(kConstructionCharacteristicsIdent, 10 + r, 0, r)
        .Text(kCriterionAdjustmentsIdent, QString::number(r), 0, r)
        .Double(kCriterionAdjustmentsIdent, r, 0, r);
  // The row count, 10, must match the loop above; it is added after the rows, at row -1.
  t.Int(kConstructionCharacteristicsIdent, 10, 0, -1).Write();
}

void FlatInHouse(TVAIOEngine &e) {
  // Passes a decree of its own in place of the default one.
  OldHeader(e, 605, 19950295).Write();
  WriteOldFlatInHouse(e);
  TTableBuilder(e, 1032).Text(kItemNameIdent, QStringLiteral("Byt")).Write();
}

void TextParts(TVAIOEngine &e) {
  // One text is plain and the other is RTF, so the header brings both forms into a single
  // document.
  OldHeader(e, 706)
      .Text(3, QStringLiteral("Záhlaví"))
      .Int(6, 2)
      .Text(4, QStringLiteral("{\\rtf1 Zápatí}"))
      .Int(5, 3)
      .Write();
  TTableBuilder(e, 1107).Text(kItemNameIdent, QStringLiteral("Závěr")).Write();
  TTableBuilder(e, 1108).Text(kItemNameIdent, QStringLiteral("Moje poznámky")).Write();
  TTableBuilder(e, 1100).Text(kItemNameIdent, QStringLiteral("Úvod")).Write();
  // The RTF goes in as raw bytes through String, while the two parts below put plain text under
  // the same ident through Text.
  TTableBuilder(e, 1105)
      .Int(kItemSectionIdent, 0)
      .String(kTextPartRtfIdent, QByteArray("{\\rtf1 \\b Uvod\\b0\\par}"))
      .Write();
  TTableBuilder(e, 1103).Int(kItemSectionIdent, 0).Text(kTextPartRtfIdent, QStringLiteral("obvyklá cena")).Write();
  TTableBuilder(e, 1104).Int(kItemSectionIdent, 0).Text(kTextPartRtfIdent, QStringLiteral("výnos")).Write();
}

void ListedMunicipality(TVAIOEngine &e) {
  // Sections and messages both keep their count at row -1. The only message stands in column 1 of
  // row 0, and column 0 is left without an entry.
  OldHeader(e, 71000)
      .Int(kProjectSectionsIdent, 1, 0, -1)
      .Int(kProjectSectionsIdent, 0, 0, 0)
      .Text(92, QStringLiteral("Praha - západ"))
      .Double(22, 800.0)
      .Int(kProjectMessagesIdent, 1, 0, -1)
      .Text(kProjectMessagesIdent, QStringLiteral("dřívější"), 1, 0)
      .Write();
  TTableBuilder(e, 1015).Text(kItemNameIdent, QStringLiteral("Nájemní dům")).Write();
}

void Ponds(TVAIOEngine &e) {
  OldHeader(e, 71105).Write();
  // The second and third values differ from 1.5 by 0.0000011, just over a millionth; in the 1021
  // table below they differ by 0.0000009, just under it. The pair thus lies on both sides of that
  // difference.
  TTableBuilder(e, 1020)
      .Text(kItemNameIdent, QStringLiteral("Rybník"))
      .Double(4186, 1.5)
      .Double(4201, 1.5000011)
      .Double(4188, 1.4999989)
      .Write();
  TTableBuilder(e, 1021).Double(4186, 1.5).Double(4201, 1.5000009).Double(4188, 1.4999991).Write();
}

} // namespace

int main(int argc, char **argv) {
  return SeedWriterMain(argc, argv, [](const QString &out, QTemporaryDir &work) {
    // Both globals must be set before the first Seed call, which reads them.
    gOut = out;
    gWork = &work;
    // The five-digit versions are the later ones, so plain integer comparison keeps the order: 799
    // is below 70910.
    const int versions[] = {300, 400, 401, 404,   503,   600,   601,   605,   700,   701,  703,
                            704, 706, 708, 709,   711,   751,   763,   774,   775,   776,  777,
                            778, 790, 799, 70910, 71000, 71005, 71103, 71105, 71107, 71109};
    for (int version : versions)
      Seed(QStringLiteral("building-%1").arg(version), [version](TVAIOEngine &e) {
        OldHeader(e, version).Write();
        OldBuilding(e).Write();
      });
    // Floors and element counts of the layouts the count checks guard.
    Seed(QStringLiteral("floors-751"), [](TVAIOEngine &e) {
      // The count is 4 but only row 1 is filled. Its dimensions and number agree, 10 x 12 x 3 =
      // 360, and the next column holds 3 as text and number.
      OldHeader(e, 751).Write();
      OldBuilding(e)
          .Int(kFloorsTableIdent, 4, 0, -1)
          .Text(kFloorsTableIdent, QStringLiteral("10 x 12 x 3"), 1, 1)
          .Double(kFloorsTableIdent, 360.0, 1, 1)
          .Text(kFloorsTableIdent, QStringLiteral("3"), 2, 1)
          .Double(kFloorsTableIdent, 3.0, 2, 1)
          .Write();
    });
    Seed(QStringLiteral("oldest-building"), OldestBuilding);
    for (const TLandSeed &land : kLandSeeds)
      Seed(QStringLiteral("land-%1").arg(land.Kind), [&land](TVAIOEngine &e) { LandItem(e, land); });
    Seed(QStringLiteral("market-703"), MarketAndComparison);
    Seed(QStringLiteral("flat-605"), FlatInHouse);
    Seed(QStringLiteral("text-parts-706"), TextParts);
    Seed(QStringLiteral("listed-71000"), ListedMunicipality);
    Seed(QStringLiteral("ponds-71105"), Ponds);
    Seed(QStringLiteral("engineering-600"), [](TVAIOEngine &e) {
      OldHeader(e, 600).Write();
      // kConstructionIdent holds an integer 0 and a double 500.0 in one place, again told apart
      // only by type.
      TTableBuilder(e, 1002)
          .Text(kItemNameIdent, QStringLiteral("Plot"))
          .Int(kKindChoiceIdent, 7)
          .Int(kConstructionIdent, 0)
          .Double(kConstructionIdent, 500.0)
          .Write();
    });
  });
}
