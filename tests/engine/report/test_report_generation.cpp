// The whole report of a document: its opening parts, the sections with their
// items, recapitulations and final prices, the closing recapitulations, the
// page header and footer, the expert opinion and the report file of a run.

#include "decree/uIdPredpisu.h"
#include "engine/report/uCenaPolozky.h"
#include "engine/report/uGenerovani.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uVypocet.h"
#include "engine/report/uZapisovac.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uPlatnostPredpisu.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uTextoveCasti.h"
#include "storage/document/uVlastnici.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/engine/report/ReportTestSupport.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"
#include "ui/rtf/uRtf.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Section ids serve twice: Build gives them to the sections, and the items carry them in
// kItemSectionIdent, so an item belongs to the section whose id it was written with.
constexpr int kA = 1;
constexpr int kB = 2;
constexpr int kC = 3;
// Idents of fields that the tests put into item tables through Priced and its extra callback;
// BuildingWriter reads them back.
constexpr int kOwnPriceIdent = 9001;
constexpr int kPriceWithoutKpIdent = 9002;
constexpr int kFailIdent = 9003;
// The no-break space is part of the constant, so an amount or a number in words is joined to it
// without a further space.
const QString Kc = QStringLiteral("\u00a0Kč");
const QChar kNbsp(0x00A0);

// "1 234 567,89 Kč" with no-break spaces.
QString Money(const char *Amount) { return QString::fromUtf8(Amount).replace(QLatin1Char(' '), kNbsp) + Kc; }

// A user's text part as a small RTF document in code page 1250.
QByteArray UserRtf(const QString &Text, const QByteArray &Tail = QByteArray()) {
  // The body stays plain ASCII: a byte from 0x80 up becomes a hexadecimal escape, so "č", 0xE8 in
  // code page 1250, is written as \'e8. Backslashes and braces get a backslash, as they would
  // otherwise be read as RTF control characters. Placeholders such as <%cisloposudku%> need no
  // escape and stay in one piece.
  QByteArray body;
  for (const char ch : ToCp1250(Text)) {
    // Plain char may be signed. Without the cast 0xE8 would be negative, would fail the comparison
    // with 0x80 and would never be escaped.
    const auto b = uchar(ch);
    if (b >= 0x80)
      body += "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
    else if (ch == '\\' || ch == '{' || ch == '}')
      body += QByteArray("\\") + ch;
    else
      body += ch;
  }
  // The font's charset 238 is the Central European one and agrees with \ansicpg1250, so the
  // escapes read back as Czech letters. Tail goes in after the first paragraph and must be
  // complete RTF of its own, since it is not escaped.
  return "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}\r\n\\pard\\plain\\f0\\fs20 " +
         body + "\\par\r\n" + Tail + "}";
}

// One object stands for both the report text window and the page frame, so a test can look at the
// text, the header and the footer of a run in one place.
class TFakeReportWindow final : public TTestReportWindow, public IReportPageFrame {
public:
  void SetHeader(const QByteArray &Rtf) override { Header = Rtf; }
  void SetFooter(const QByteArray &Rtf) override { Footer = Rtf; }
  // Starts with a text no run would write, so a header that was never set can be told from one
  // that was set empty.
  QByteArray Header = "unset";
  QByteArray Footer = "unset";
};

// SaveAnswer is the reply to the question about saving the changed text: false makes the run give
// up before it writes anything. ReadOnly starts as true so that a test can see the run switch it
// off.
class TFakeEditorWindow final : public IReportEditorWindow {
public:
  void CreateReportWindow() override {}
  bool ConfirmSaveChangedText() override { return SaveAnswer; }
  void ShowMaximized() override {}
  void Show() override { ++Shown; }
  void SetCaption(const QString &) override {}
  void SetReadOnly(bool ReadOnly) override { this->ReadOnly = ReadOnly; }
  bool SaveAnswer = true;
  bool ReadOnly = true;
  int Shown = 0;
};

// Base settings for one section. The tests change the returned copy, for example its rounding or
// its partial flag, before they hand it to Build.
TDataOddilu Settings(int DocumentType, int Decree) {
  TDataOddilu d = SectionData(DocumentType, Decree, false);
  d.SamostatnaRekapitulace = false;
  return d;
}

// The order of these in the vector given to Build is the order of the sections in the document.
struct TSectionDef {
  QString Name;
  int Id;
  TDataOddilu Data;
};

// Text of Text from position From on; -1 when it is not there.
qsizetype Find(const QString &Text, const QString &What, qsizetype From = 0) { return Text.indexOf(What, From); }

// Fixture that runs ShowReport against a real document in the storage engine, with fake windows
// and a scripted user. A test calls Build first, then adds items, then calls ShowReport, and reads
// the result through Text, the window's header and footer, and the messages in ui. The order
// matters, because Build makes a new document and items added before it would not be in it.
class ReportGenerationTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Writers registered by an earlier test hold a pointer to that test's fixture, so they are
    // dropped before new ones are registered.
    ClearItemWriters();
    RegisterSummaryItemWriters();
    // All these kinds share BuildingWriter, which returns prices stored in the items. The expected
    // sums then depend on how the report adds and rounds, not on the pricing rules of a decree.
    for (TItemWriter w :
         {TItemWriter::PriceFamilyHouseByDecree, TItemWriter::PriceOutbuildingByDecree,
          TItemWriter::PriceGarageByDecree, TItemWriter::PriceWellByDecree, TItemWriter::PriceOutdoorWorksByDecree,
          TItemWriter::PriceAgriculturalLandByDecree, TItemWriter::MarketValueRealEstate})
      RegisterItemWriter(w, [this](int Position) { return BuildingWriter(Position); });
    ReportWindow = &window;
    ReportPageFrame = &window;
    ProjectTreeWindow = nullptr;
    ReportEditorWindow = nullptr;
    // ShowReport returns at once while this flag is set, so a flag left over from another test
    // would make the run do nothing.
    ReportRunning = false;
    EasementCap = 0;
  }
  // The globals must not outlive what they point to: window goes with the fixture, and an editor
  // window set by a test is a local variable that is already gone here.
  void TearDown() override {
    ReportWindow = nullptr;
    ReportPageFrame = nullptr;
    ReportEditorWindow = nullptr;
    EndValuationTest(dm.IOEngine);
  }

  // A new document of these sections, the one at Active shown in the tree.
  void Build(const std::vector<TSectionDef> &Defs, int Active = 0) {
    // Sections is a global list, so the sections of a previous Build are dropped first; some tests
    // call Build several times.
    Sections.clear();
    for (const TSectionDef &d : Defs) {
      TOddilPosudku s;
      s.NazevOddilu = d.Name;
      s.IDOddilu = d.Id;
      s.Metodika = d.Data.Metodika;
      Sections << s;
    }
    ActiveSectionId = Defs[size_t(Active)].Id;
    DecimalSeparatorChoice = 1;
    // This is the value that <%cisloposudku%> is filled with in the header, the introduction and
    // the users' texts.
    ReportNumber = QStringLiteral("123/2024");
    // The placeholder is stored unfilled. The run has to replace it, and the tests look for
    // "Posudek č. 123/2024" in the header that reaches the window.
    PageHeaderText = FromCp1250(UserRtf(QStringLiteral("Posudek č. <%cisloposudku%>")));
    PageFooterText = FromCp1250(UserRtf(QStringLiteral("Zápatí posudku")));
    // The active section's settings must be current before NewDocument, which sets that section
    // up; the loop below adds the text parts and settings of the other sections and skips the
    // active one.
    SetCurrentSection(Defs[size_t(Active)].Data);
    ASSERT_TRUE(NewDocument());
    for (const TSectionDef &d : Defs) {
      if (d.Id == ActiveSectionId)
        continue;
      CreateSectionTextParts(d.Id);
      StoreSectionData(dm.IOEngine, d.Id, d.Data);
    }
    // Runs after the loop above, since SetTextPart fills an existing text part and fails when the
    // section has none of that kind.
    for (const TSectionDef &d : Defs)
      SetTextPart(1105, d.Id, QStringLiteral("Úvod oddílu ") + d.Name);
    // Section -1 means a part of the whole document, found by its kind alone. A test can call
    // SetTextPart again after Build to replace one of these texts.
    SetTextPart(1107, -1, QStringLiteral("Závěr posudku zní takto."));
    SetTextPart(1109, -1, QStringLiteral("Seznam příloh posudku."));
    SetTextPart(1110, -1, QStringLiteral("Nález: dům je v dobrém stavu."));
    // Ends on the header of the active section. The tests expect LoadedSectionId to name that same
    // section after a run.
    ReadProjectHeader(ActiveSectionId);
  }

  // Replaces the RTF of a text part that the document already has; it never creates one. A Section
  // of 0 or more looks for the part of that section, a negative one for the first table of the
  // kind. The assertion needs a void function and ends this helper only, not the test that called
  // it.
  void SetTextPart(int Kind, int Section, const QByteArray &Rtf) {
    TVAIOEngine &e = dm.IOEngine;
    const int position = Section >= 0 ? FindSectionTextPart(Kind, Section) : e.FindTableByTag(Kind);
    ASSERT_GE(position, 0) << Kind;
    int id = 0, next = 0;
    int pos = position;
    e.OpenTable(pos, id, next);
    e.WriteString(kTextPartRtfIdent, Rtf);
    // The count is 1 whatever the text holds, also for the introduction of two paragraphs in the
    // golden file test.
    e.WriteInteger(kTextPartLineCountIdent, 1);
    e.WriteTable(pos);
  }
  // The argument's type picks the overload: a QString is plain text and gets wrapped in RTF here,
  // a QByteArray is taken as finished RTF.
  void SetTextPart(int Kind, int Section, const QString &Text) { SetTextPart(Kind, Section, UserRtf(Text)); }

  // The writer of the building and land kinds here: heading, one line of
  // text, its own price (another without Kp) plus the item it refers to.
  double BuildingWriter(int Position) {
    TVAIOEngine &e = dm.IOEngine;
    // Fields are read from the table that is open at the moment. The hook and the heading writer
    // may leave another one open, so the item's own table is opened again after each of them.
    OpenTableGetTag(Position);
    if (OnWriter)
      OnWriter();
    OpenTableGetTag(Position);
    // The fault comes before the heading, so this writer has put nothing of the failing item into
    // the text when the run stops.
    if (e.ReadBoolean(kFailIdent, false))
      throw Exception(QStringLiteral("Chyba výpočtu položky !"));
    WriteItemHeading(CurrentSection(), QString(), false);
    OpenTableGetTag(Position);
    const QString name = e.ReadText(kItemNameIdent, QString());
    WriteMarkupLine(QStringLiteral("Výpočet položky ") + EscapeMarkupText(name), "\\pard\\qj\\f0 ");
    // All that is needed from this item's table is read before ComputeItemPrice, which goes on to
    // another item and its table.
    const double own = e.ReadDouble(kOwnPriceIdent, 0);
    // An item with no separate price without Kp uses its ordinary one. The house has 1 227 567,89
    // and 1 293 000 without Kp; the shed has 7 000 for both, so the house with its shed comes to 1
    // 234 567,89 or 1 300 000.
    double price = PriceWithoutKp ? e.ReadDouble(kPriceWithoutKpIdent, own) : own;
    // Items that refer to nothing give -1 here. The reference is an item's id, not its position,
    // hence the lookup by id below.
    const int ref = e.ReadInteger(kItemReferencesIdent, -1, 0, 0);
    if (ref >= 0)
      price += ComputeItemPrice(e.FindTableByID(ref), -1, true);
    // The referred item's text has been written on the way, inside this item's text, and its price
    // is part of the result. It therefore gets no price line of its own.
    return price;
  }

  // Position is where the table was written, Id is what other items store to refer to it.
  // References between items must use Id.
  struct TItem {
    int Position = -1;
    int Id = -1;
  };
  // Writes an item table with the fields common to all kinds. More runs last before the write, so
  // it can add the fields of its kind.
  TItem Item(int Kind, const QString &Name, int Section, const std::function<void(TTableBuilder &)> &More = {}) {
    TTableBuilder t =
        doc.Table(Kind).Text(kItemNameIdent, Name).String(kItemDescriptionIdent, "").Int(kItemSectionIdent, Section);
    if (More)
      More(t);
    const int pos = t.Write();
    return {pos, t.Id()};
  }
  // For the kinds priced by BuildingWriter, which reads kOwnPriceIdent. General items and
  // easements keep their amounts in other fields and are made with Item directly.
  TItem Priced(int Kind, const QString &Name, int Section, double Price,
               const std::function<void(TTableBuilder &)> &More = {}) {
    return Item(Kind, Name, Section, [&](TTableBuilder &t) {
      t.Double(kOwnPriceIdent, Price);
      if (More)
        More(t);
    });
  }
  // Members are ids, so the members must be written before the group. The title-deed record is
  // built the same way, with its plots as members.
  TItem Group(int Kind, const QString &Name, int Section, const std::vector<std::int32_t> &Members,
              const std::function<void(TTableBuilder &)> &More = {}) {
    return Item(Kind, Name, Section, [&](TTableBuilder &t) {
      t.IntList(kItemReferencesIdent, Members);
      if (More)
        More(t);
    });
  }

  // Section "Stavby": a family house that refers to a shed, an excluded
  // garage, a group with a recapitulation of its own, a deducted easement and
  // a general item. Section "Pozemky": a title-deed record of two owners.
  void FillTwoSections() {
    // Written first because the house needs its id. The tests expect the shed's text once, within
    // the house, although it is an item of the section too.
    const TItem shed = Priced(1005, QStringLiteral("Kůlna"), kA, 7000);
    Priced(1003, QStringLiteral("Rodinný dům"), kA, 1227567.89,
           [&](TTableBuilder &t) { t.Double(kPriceWithoutKpIdent, 1293000).Int(kItemReferencesIdent, shed.Id, 0, 0); });
    // Not counted, so neither its name nor its 99 999 may show up in the report; with it the total
    // of "Stavby" would be far off the expected 1 244 567,89.
    Priced(1006, QStringLiteral("Garáž"), kA, 99999, [](TTableBuilder &t) { t.Bool(kItemCountedIdent, false); });
    // The haléře are chosen to show rounding: 20 000,40 and 15 000,10 make 35 000,50, which
    // becomes 35 000 when the group's final price is rounded to tens.
    const TItem well = Priced(1007, QStringLiteral("Studna"), kA, 20000.40);
    const TItem works = Priced(1008, QStringLiteral("Přípojky"), kA, 15000.10);
    Group(kGroupKind, QStringLiteral("Vedlejší stavby"), kA, {well.Id, works.Id},
          [](TTableBuilder &t) { t.Bool(kSeparateRecapIdent, true); });
    // A yearly benefit of 10 000 for 3 years gives 30 000, which the report shows as -30 000
    // because this burden lowers the price.
    Item(kEasementKind, QStringLiteral("Věcné břemeno"), kA, [](TTableBuilder &t) {
      t.Int(kKindChoiceIdent, 0).Double(kEasementBenefitIdent, 10000).Double(kEasementYearsIdent, 3);
      t.Int(kMannerChoiceIdent, 0);
    });
    Item(kGeneralItemKind, QStringLiteral("Ostatní"), kA,
         [](TTableBuilder &t) { t.Int(kTypeChoiceIdent, 0).Double(kPriceIdent, 5000); });

    // The ids V1 and V2 link this list to the title-deed record below, where the report finds the
    // names for the shares.
    WriteOwnerList({{QStringLiteral("V1"), 1, QStringLiteral("Jan Novák"), QStringLiteral("Praha"), false, 0},
                    {QStringLiteral("V2"), 1, QStringLiteral("Marie Nováková"), QStringLiteral("Brno"), false, 0}});
    const TItem plot = Priced(1017, QStringLiteral("Parcela 10"), kB, 500000.40);
    // For each owner the first index tells the share, 0, from the owner's id, 1, and the second
    // index is the owner's row, 1 or 2. The share is stored both as the text "1/2" and as the
    // number 0.5.
    Group(kTitleDeedKind, QStringLiteral("LV 456"), kB, {plot.Id}, [](TTableBuilder &t) {
      t.Text(kTitleDeedNumberIdent, QStringLiteral("456"));
      t.Int(kOwnershipShareIdent, 3, 0, -1);
      t.Text(kOwnershipShareIdent, QStringLiteral("1/2"), 0, 1).Double(kOwnershipShareIdent, 0.5, 0, 1);
      t.Text(kOwnershipShareIdent, QStringLiteral("V1"), 1, 1);
      t.Text(kOwnershipShareIdent, QStringLiteral("1/2"), 0, 2).Double(kOwnershipShareIdent, 0.5, 0, 2);
      t.Text(kOwnershipShareIdent, QStringLiteral("V2"), 1, 2);
    });
  }

  std::vector<TSectionDef> TwoSections() {
    // VypocetBezKp makes the report add the "bez vlivu pp" lines to the recapitulation of
    // "Stavby"; "Pozemky" goes without them.
    TDataOddilu a = Settings(dpUredni, kDecree53of2016);
    a.VypocetBezKp = true;
    TDataOddilu b = Settings(dpUredni, kDecree53of2016);
    // Whole crowns against the decree's wording: the run warns about it.
    b.CeleKC = true;
    return {{QStringLiteral("Stavby"), kA, a}, {QStringLiteral("Pozemky"), kB, b}};
  }

  // The editor's text with its no-break spaces; one line per paragraph or cell.
  QString Text() {
    // The raw text is used because toPlainText turns no-break spaces into ordinary ones, and the
    // expected amounts contain no-break spaces. Qt marks the bounds of frames and table cells with
    // U+FDD0 and U+FDD1, which become line ends here like the paragraph separators.
    QString t = window.Document().toRawText();
    for (const QChar c : {QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator), QChar(0xFDD0), QChar(0xFDD1)})
      t.replace(c, QLatin1Char('\n'));
    return t;
  }
  // Reads the RTF back as a document, so a test compares words and does not depend on how the
  // letters are escaped.
  QString HeaderText(const QByteArray &Rtf) const {
    QTextDocument d;
    ReadRtf(Rtf, d);
    return d.toPlainText();
  }
  // Both the text and the kind must agree: the same words shown as another kind of message do not
  // count.
  bool HasMessage(const QString &Text, TTypZpravy Kind) const {
    for (const auto &m : ui.Messages)
      if (m.Text == Text && m.Typ == Kind)
        return true;
    return false;
  }

  TDocumentState Document;
  TReportGlobalsGuard Globals;
  TDataModuleCore dm{QStringLiteral("REPORT.va")};
  // Takes the engine of dm, so dm must stay declared before it: members are built in the order of
  // declaration and destroyed in reverse.
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("REPORT.va")};
  TScriptedUserInterface ui;
  TFakeReportWindow window;
  // Called at the start of each BuildingWriter call, which lets a test look at the state in the
  // middle of a run. Empty means no hook.
  std::function<void()> OnWriter;
};

// ---------------------------------------------------------------- the whole report

TEST_F(ReportGenerationTest, WholeReportOfTwoSections) {
  Build(TwoSections());
  FillTwoSections();
  ShowReport();
  const QString t = Text();

  // Opening: the introduction with its placeholders and the findings filled.
  const qsizetype intro = Find(t, QStringLiteral("ZNALECKÝ POSUDEK"));
  // The positions found are checked with ASSERT where they serve as the start of a later search. A
  // start of -1 would make Qt search from the end of the text, and the checks that follow would be
  // meaningless. Searching on from the previous find also proves the order of the parts.
  ASSERT_GE(intro, 0) << t.toStdString();
  EXPECT_GE(Find(t, QStringLiteral("č. 123/2024")), 0);
  EXPECT_GE(Find(t, QStringLiteral("Nález: dům je v dobrém stavu.")), 0);
  QString title;
  // TitulVyhlasky gives the title for the section that was read last, so the header is read before
  // it is asked.
  ReadProjectHeader(kA);
  TitulVyhlasky(title);
  // An empty title would be found in any text at position 0, and the check below would pass for
  // nothing.
  ASSERT_FALSE(title.isEmpty());
  // Both sections share the decree: its title alone.
  EXPECT_GE(Find(t, title), 0);
  EXPECT_LT(Find(t, QStringLiteral("Oddíl \"Stavby\" - ")), 0);
  EXPECT_FALSE(t.contains(QStringLiteral("<%"))) << t.toStdString();

  // Section "Stavby".
  const qsizetype a = Find(t, QStringLiteral("Oddíl \"Stavby\""));
  ASSERT_GT(a, intro);
  EXPECT_GT(Find(t, QStringLiteral("Úvod oddílu Stavby")), a);
  const qsizetype list = Find(t, QStringLiteral("Seznam oceněných položek"), a);
  ASSERT_GT(list, a);
  // The item list names the valued items in place of its placeholder.
  EXPECT_GT(Find(t, QStringLiteral("Rodinný dům"), list), list);
  EXPECT_GT(Find(t, QStringLiteral("Vedlejší stavby"), list), list);

  // The house's own 1 227 567,89 plus the shed's 7 000.
  const QString housePrice = QStringLiteral("Cena zjištěná \"Rodinný dům\"\t") + Money("1 234 567,89");
  const qsizetype house = Find(t, housePrice, list);
  ASSERT_GT(house, list) << t.toStdString();
  // The house's text, with the shed it refers to written inside it only.
  EXPECT_LT(Find(t, QStringLiteral("Výpočet položky Rodinný dům"), list), house);
  EXPECT_EQ(t.count(QStringLiteral("Výpočet položky Kůlna")), 1);
  EXPECT_FALSE(t.contains(QStringLiteral("Cena zjištěná \"Kůlna\"")));
  // The excluded garage is nowhere.
  EXPECT_FALSE(t.contains(QStringLiteral("Garáž")));

  // The group prices its members and itself; the easement is deducted.
  EXPECT_GE(Find(t, QStringLiteral("Cena zjištěná \"Studna\"\t") + Money("20 000,40")), 0);
  EXPECT_GE(Find(t, QStringLiteral("Cena zjištěná souhrnná \"Vedlejší stavby\"\t") + Money("35 000,50")), 0);
  EXPECT_GE(Find(t, QStringLiteral("Cena nemovité věci se o\u00a0cenu tohoto věcného břemena snižuje.")), 0);
  EXPECT_GE(Find(t, QStringLiteral("Cena zjištěná \"Věcné břemeno\"\t") + Money("-30 000,00")), 0);
  EXPECT_GE(Find(t, QStringLiteral("Cena zjištěná \"Ostatní\"\t") + Money("5 000,00")), 0);

  // Recapitulation of "Stavby" with the variant without Kp.
  const qsizetype recapA = Find(t, QStringLiteral("Rekapitulace za oddíl \"Stavby\""));
  ASSERT_GT(recapA, house);
  EXPECT_GT(Find(t, QStringLiteral("Rodinný dům\t") + Money("1 234 567,89"), recapA), recapA);
  // The shed it refers to is in its price without Kp too.
  EXPECT_GT(Find(t, QStringLiteral("bez vlivu pp\t") + Money("1 300 000,00"), recapA), recapA);
  // The group's own block: its total and final price rounded to tens.
  const qsizetype groupFinal = Find(t,
                                    QStringLiteral("Cena položky \"Vedlejší stavby\" zjištěná podle cenového "
                                                   "předpisu zaokrouhlená podle"),
                                    recapA);
  ASSERT_GT(groupFinal, recapA);
  // 35 000,50 rounded to tens gives 35 000; the price line above the recapitulation still shows
  // the unrounded sum.
  EXPECT_GT(Find(t, Money("35 000,00"), groupFinal), groupFinal);
  // The section sum takes the group's rounded amount:
  // 1 234 567,89 + 35 000 - 30 000 + 5 000.
  const qsizetype totalA = Find(t, QStringLiteral("Celkem\t") + Money("1 244 567,89"), recapA);
  ASSERT_GT(totalA, groupFinal);
  // Without Kp: 1 300 000 + 35 000,50 + 0 (no easements) + 5 000.
  EXPECT_GT(Find(t, QStringLiteral("bez vlivu pp\t") + Money("1 340 000,50"), totalA), totalA);
  const qsizetype finalA =
      Find(t, QStringLiteral("Celková cena zjištěná podle cenového předpisu zaokrouhlená podle"), totalA);
  ASSERT_GT(finalA, totalA);
  // 1 244 567,89 rounded to tens gives 1 244 570.
  EXPECT_GT(Find(t, Money("1 244 570,00"), finalA), finalA);
  // The words come from the program's own function, so this checks that the rounded amount is the
  // one put into words, not how the words are spelled.
  EXPECT_GT(Find(t, NumberToCzechWords(1244570) + Kc, finalA), finalA);

  // Section "Pozemky": the title-deed record with its owners' shares.
  const qsizetype b = Find(t, QStringLiteral("Oddíl \"Pozemky\""), finalA);
  ASSERT_GT(b, finalA);
  EXPECT_GT(Find(t, QStringLiteral("Úvod oddílu Pozemky"), b), b);
  const qsizetype shares = Find(t, QStringLiteral("Vlastnické podíly pro LV č. 456"), b);
  ASSERT_GT(shares, b);
  EXPECT_GT(Find(t, QStringLiteral("Jan Novák"), shares), shares);
  EXPECT_GT(Find(t, QStringLiteral("Marie Nováková"), shares), shares);
  // Half of the plot's price after rounding: "Pozemky" counts in whole crowns, so 500 000,40
  // becomes 500 000 and each owner has 250 000. Half of the unrounded price would be 250 000,20.
  EXPECT_GT(Find(t, QStringLiteral("Jan Novák\t250\u00a0000,00"), shares), shares);
  EXPECT_GT(Find(t, QStringLiteral("Cena zjištěná \"LV 456\"\t") + Money("500 000,00"), shares), shares);
  const qsizetype recapB = Find(t, QStringLiteral("Rekapitulace za oddíl \"Pozemky\""), shares);
  ASSERT_GT(recapB, shares);
  EXPECT_GT(Find(t, QStringLiteral("Celkem\t") + Money("500 000,00"), recapB), recapB);

  // Closing: totals by sections and by owners, closing text, expert clause, annexes.
  const qsizetype bySections = Find(t, QStringLiteral("Závěrečná rekapitulace za oddíly"), recapB);
  ASSERT_GT(bySections, recapB);
  // The closing totals take the rounded final price of the section, 1 244 570, not the sum of 1
  // 244 567,89 above it.
  EXPECT_GT(Find(t, QStringLiteral("Celkem za oddíl \"Stavby\"\t") + Money("1 244 570,00"), bySections), bySections);
  EXPECT_GT(Find(t, QStringLiteral("Celkem za oddíl \"Pozemky\"\t") + Money("500 000,00"), bySections), bySections);
  const qsizetype byOwners = Find(t, QStringLiteral("Závěrečná rekapitulace dle vlastníků"), bySections);
  ASSERT_GT(byOwners, bySections);
  EXPECT_GT(Find(t, QStringLiteral("Jan Novák"), byOwners), byOwners);
  const qsizetype closing = Find(t, QStringLiteral("Závěr posudku zní takto."), byOwners);
  ASSERT_GT(closing, byOwners);
  const qsizetype clause = Find(t, QStringLiteral("Znalecká doložka"), closing);
  ASSERT_GT(clause, closing);
  EXPECT_GT(Find(t, QStringLiteral("Seznam příloh posudku."), clause), clause);
  // The EXPECT checks do not stop the test, so the whole text is printed once at the end if one of
  // them failed.
  if (HasFailure())
    ADD_FAILURE() << t.toStdString();

  // Header and footer with their placeholders filled.
  EXPECT_TRUE(HeaderText(window.Header).contains(QStringLiteral("Posudek č. 123/2024"))) << window.Header.data();
  EXPECT_TRUE(HeaderText(window.Footer).contains(QStringLiteral("Zápatí posudku")));

  // The run's messages, and the state it leaves.
  EXPECT_TRUE(HasMessage(
      QStringLiteral("V rozporu se zněním vyhlášky je použito zaokrouhlení zjištěných cen položek na celé Kč !"),
      tzChyba));
  ASSERT_FALSE(ui.Messages.isEmpty());
  EXPECT_TRUE(ui.Messages.first().Text.startsWith(QStringLiteral("Generování ocenění (")));
  EXPECT_EQ(ui.Messages.first().Typ, tzTitulek);
  EXPECT_FALSE(ReportRunning);
  EXPECT_EQ(CurrentReportStream, nullptr);
  EXPECT_EQ(ProjectTreeWindow, nullptr);
  // The run has been through "Pozemky" last, so it has to load the section that was active before
  // it started.
  EXPECT_EQ(LoadedSectionId, kA);
  // Writing the report changes the document, so the flag has to be cleared after the last change.
  EXPECT_FALSE(window.Document().isModified());
  ASSERT_FALSE(ui.Cursors().isEmpty());
  EXPECT_EQ(ui.Cursors().last(), crDefault);
}

// What the report looks like and the RTF it saves: the same document as the
// report built piece by piece through whole RTF texts made, with a findings
// text whose placeholders name the section, an embedded text part and an
// item list in each section.
TEST_F(ReportGenerationTest, TheReportsDocumentIsTheOneItsPiecesMake) {
  Build(TwoSections());
  FillTwoSections();
  // Replaces the findings text set by Build, so that the placeholders are filled inside a text
  // part that is itself put into the introduction.
  SetTextPart(1110, -1, QStringLiteral("Nález k posudku č. <%cisloposudku%> v k. ú. <%ku%>: dům je v dobrém stavu."));
  // The second paragraph is centred and bold, which shows that filling a placeholder leaves the
  // formatting around it alone. The first one has the number at its very end.
  SetTextPart(1105, kB,
              UserRtf(QStringLiteral("Úvod oddílu Pozemky, posudek č. <%cisloposudku%>"),
                      "\\pard\\qc\\b Druhy odstavec posudku <%cisloposudku%> ke dni <%ocenenokedni%>\\b0\\par\r\n"));
  ShowReport();
  const QByteArray rtf = WriteRtf(window.Document());
  EXPECT_EQ(rtf, ReadGolden("report_two_sections.rtf", rtf));
  EXPECT_FALSE(Text().contains(QStringLiteral("<%"))) << Text().toStdString();
}

TEST_F(ReportGenerationTest, TheOpinionsDocumentIsTheOneItsPiecesMake) {
  // The broker's methodology makes the run write an expert opinion in place of the report, with
  // its own closing text in part 1113.
  TDataOddilu a = Settings(dpMakler, kDecree53of2016);
  Build({{QStringLiteral("Byt"), kA, a}});
  Priced(1080, QStringLiteral("Byt 2+1"), kA, 2345678);
  SetTextPart(1110, -1, QStringLiteral("Nález k vyjádření č. <%cisloposudku%> v k. ú. <%ku%>: byt je v dobrém stavu."));
  SetTextPart(1113, kA, QStringLiteral("Závěr vyjádření č. <%cisloposudku%>."));
  ShowReport();
  const QByteArray rtf = WriteRtf(window.Document());
  EXPECT_EQ(rtf, ReadGolden("opinion_one_section.rtf", rtf));
  EXPECT_FALSE(Text().contains(QStringLiteral("<%"))) << Text().toStdString();
}

// A layout that lays nothing out but counts what it would: each change of a
// document that has a page and text, and those of the whole text.
class TCountingLayout final : public QAbstractTextDocumentLayout {
public:
  using QAbstractTextDocumentLayout::QAbstractTextDocumentLayout;
  void draw(QPainter *, const PaintContext &) override {}
  int hitTest(const QPointF &, Qt::HitTestAccuracy) const override { return -1; }
  int pageCount() const override { return 1; }
  QSizeF documentSize() const override { return {}; }
  QRectF frameBoundingRect(QTextFrame *) const override { return {}; }
  QRectF blockBoundingRect(const QTextBlock &) const override { return {}; }
  int Layouts = 0;
  int Whole = 0;

protected:
  // Qt calls this for changes of the document once the layout is set. A change is counted as the
  // whole text when it starts at 0 and adds as many characters as the document has.
  void documentChanged(int From, int, int CharsAdded) override {
    // The empty document's changes lay out nothing either.
    if (document()->pageSize().isNull() || document()->characterCount() <= 1)
      return;
    ++Layouts;
    if (From == 0 && CharsAdded == document()->characterCount())
      ++Whole;
  }
};

// Nothing of the report is laid out while it is written, not even in black
// and white: its whole text once, when it is all in.
class ReportLayoutTest : public ReportGenerationTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReportLayoutTest, TheReportIsLaidOutOnceWhenItIsAllIn) {
  Build(TwoSections());
  FillTwoSections();
  // The guard puts the old style back at the end, as ReportStyle is global and the following tests
  // would otherwise run in black and white.
  const TValueGuard<bool> style(ReportStyle.Cernobile, GetParam());
  QTextDocument &document = window.Document();
  // The width makes the page size differ from null, without which the counting layout would ignore
  // all changes and the counts would stay at 0.
  document.setTextWidth(600);
  auto *layout = new TCountingLayout(&document);
  // The document takes ownership of the layout, so it is not deleted here and the pointer stays
  // valid for the counts below.
  document.setDocumentLayout(layout);
  ShowReport();
  // Makes sure the single layout counted below was that of a full report and not of a nearly empty
  // text.
  EXPECT_GT(document.characterCount(), 1000);
  EXPECT_EQ(layout->Layouts, 1);
  EXPECT_EQ(layout->Whole, 1);
  // The width set before the run must still hold after it, whatever the run does to the page while
  // it writes.
  EXPECT_EQ(document.pageSize().width(), 600);
}
// Bool runs the test twice, with false for colour and true for black and white.
INSTANTIATE_TEST_SUITE_P(InColourAndBlackAndWhite, ReportLayoutTest, ::testing::Bool());

TEST_F(ReportGenerationTest, TheNextReportSeesItemsAddedSinceTheLast) {
  Build(TwoSections());
  FillTwoSections();
  ShowReport();
  ASSERT_FALSE(Text().contains(QStringLiteral("Sklad")));
  // Added between two runs on the same document: the second run must gather the items anew and not
  // reuse a list from the first.
  Priced(1005, QStringLiteral("Sklad"), kB, 3000);
  ShowReport();
  const QString t = Text();
  const qsizetype sectionB = Find(t, QStringLiteral("Oddíl \"Pozemky\""));
  ASSERT_GE(sectionB, 0) << t.toStdString();
  EXPECT_GT(Find(t, QStringLiteral("Sklad"), sectionB), sectionB) << t.toStdString();
  // The plot's 500 000,40 counts as 500 000 in whole crowns, and the new item adds 3 000.
  EXPECT_GT(Find(t, QStringLiteral("Celkem za oddíl \"Pozemky\"\t") + Money("503 000,00")), sectionB);
}

TEST_F(ReportGenerationTest, OneSectionOnlyWhenAskedFor) {
  // Yes to the question writes the section shown, here the second one.
  Build(TwoSections(), 1);
  FillTwoSections();
  // The answer is queued before the run, which asks its question while ShowReport is under way.
  ui.Answer({mrYes});
  ShowReport();
  const QString t = Text();

  ASSERT_EQ(ui.Shown.size(), 1);
  // The message box keeps "?" on the line of its word.
  EXPECT_EQ(ui.Shown[0].Text, QStringLiteral("\rChcete generovat posudek pouze pro aktuální oddíl\u00a0?"));
  EXPECT_EQ(ui.Shown[0].DefaultButton, int(mbNo));
  EXPECT_FALSE(t.contains(QStringLiteral("Oddíl \"")));
  EXPECT_FALSE(t.contains(QStringLiteral("Rodinný dům")));
  EXPECT_FALSE(t.contains(QStringLiteral("Závěrečná rekapitulace za oddíly")));
  EXPECT_FALSE(t.contains(QStringLiteral("Rekapitulace za oddíl")));
  // The line end is part of the search, as "Závěrečná rekapitulace za oddíly" begins with the same
  // words.
  const qsizetype recap = Find(t, QStringLiteral("Závěrečná rekapitulace\n"));
  ASSERT_GE(recap, 0) << t.toStdString();
  EXPECT_GT(Find(t, QStringLiteral("Celkem\t") + Money("500 000,00"), recap), recap);
  EXPECT_EQ(LoadedSectionId, kB);
}

TEST_F(ReportGenerationTest, LeftOutSectionsAreNotWritten) {
  // Change is applied to the second section's settings alone; the rest of the document is the same
  // in both cases, so its absence from the text comes from that one setting.
  struct TCase {
    const char *Name;
    std::function<void(TDataOddilu &)> Change;
  } cases[] = {
      {"left out", [](TDataOddilu &d) { d.Nezarazovat = true; }},
      {"broker's opinion", [](TDataOddilu &d) { d.Metodika = dpMakler; }},
  };
  for (const TCase &c : cases) {
    std::vector<TSectionDef> defs = TwoSections();
    c.Change(defs[1].Data);
    Build(defs);
    FillTwoSections();
    // The window lives through both cases, so the first report is removed and cannot answer for
    // the second.
    window.Document().clear();
    ShowReport();
    const QString t = Text();
    // Both cases may either ask about the current section or not ask at all; no other question is
    // allowed.
    EXPECT_TRUE(ui.Shown.isEmpty() || ui.Shown.last().Text.contains(QStringLiteral("aktuální oddíl"))) << c.Name;
    EXPECT_FALSE(t.contains(QStringLiteral("Pozemky"))) << c.Name;
    EXPECT_FALSE(t.contains(QStringLiteral("Parcela 10"))) << c.Name;
    // With one section left the closing heading is the plain one, without the totals by sections.
    EXPECT_GE(Find(t, QStringLiteral("Závěrečná rekapitulace\n")), 0) << c.Name;
  }
}

TEST_F(ReportGenerationTest, PartialSectionsJoinTheNextRecapitulation) {
  // Two partial sections followed by an ordinary one. The partial sections pass their items and
  // sums on, and "Zahrada", the last of them, writes the recapitulation for both.
  TDataOddilu a = Settings(dpUredni, kDecree53of2016);
  a.DilciOddil = true;
  TDataOddilu b = Settings(dpUredni, kDecree345of2015);
  b.DilciOddil = true;
  TDataOddilu c = Settings(dpUredni, kDecree53of2016);
  Build({{QStringLiteral("Dům"), kA, a}, {QStringLiteral("Zahrada"), kB, b}, {QStringLiteral("Les"), kC, c}});
  Priced(1003, QStringLiteral("Rodinný dům"), kA, 1000000);
  Priced(1007, QStringLiteral("Studna"), kB, 20000);
  Priced(1017, QStringLiteral("Lesní pozemek"), kC, 300000);
  ShowReport();
  const QString t = Text();

  // Different decrees: every section's title, named.
  QString titleA, titleB;
  ReadProjectHeader(kA);
  TitulVyhlasky(titleA);
  ReadProjectHeader(kB);
  TitulVyhlasky(titleB);
  EXPECT_GE(Find(t, QStringLiteral("Oddíl \"Dům\" - ") + titleA), 0) << t.toStdString();
  EXPECT_GE(Find(t, QStringLiteral("Oddíl \"Zahrada\" - ") + titleB), 0);

  // The opening has the line "Oddíl "Dům" - " with the decree's title, so a search from the start
  // would stop there. This one starts shortly before the item list to reach the section's own
  // heading. For the other two sections the line end after the quote tells the heading from the
  // title line.
  const qsizetype houseSection = Find(t, QStringLiteral("Oddíl \"Dům\""), Find(t, QStringLiteral("Seznam")) - 200);
  const qsizetype gardenSection = Find(t, QStringLiteral("Oddíl \"Zahrada\"\n"));
  const qsizetype forestSection = Find(t, QStringLiteral("Oddíl \"Les\"\n"));
  ASSERT_GE(houseSection, 0);
  ASSERT_GT(gardenSection, houseSection);
  ASSERT_GT(forestSection, gardenSection);
  // The first partial section writes no recapitulation of its own.
  EXPECT_LT(Find(t.mid(houseSection, gardenSection - houseSection), QStringLiteral("rekapitulace")), 0);
  EXPECT_LT(Find(t.mid(houseSection, gardenSection - houseSection), QStringLiteral("Celkem")), 0);
  // The second one writes both sections' lines and totals.
  const qsizetype recap = Find(t, QStringLiteral("Závěrečná rekapitulace\n"), gardenSection);
  ASSERT_GT(recap, gardenSection);
  ASSERT_LT(recap, forestSection);
  EXPECT_GT(Find(t, QStringLiteral("Rodinný dům\t") + Money("1 000 000,00"), recap), recap);
  EXPECT_GT(Find(t, QStringLiteral("Studna\t") + Money("20 000,00"), recap), recap);
  // 1 000 000 of the house and 20 000 of the well, though they belong to different sections and
  // decrees.
  const qsizetype total = Find(t, QStringLiteral("Celkem\t") + Money("1 020 000,00"), recap);
  EXPECT_GT(total, recap);
  EXPECT_LT(total, forestSection);
  // The ordinary section has its own.
  const qsizetype recapC = Find(t, QStringLiteral("Rekapitulace za oddíl \"Les\""), forestSection);
  ASSERT_GT(recapC, forestSection);
  // The sums carried over end with the recapitulation of "Zahrada", so "Les" starts from nothing
  // and shows its own 300 000 alone.
  EXPECT_LT(Find(t, QStringLiteral("Rodinný dům\t"), recapC), 0);
  EXPECT_GT(Find(t, QStringLiteral("Celkem\t") + Money("300 000,00"), recapC), recapC);
}

TEST_F(ReportGenerationTest, IntroductionPageBreakIsWrittenOnce) {
  // The character that stands for a page break in the users' texts. In code page 1250 it is the
  // byte A4, which is the \'a4 in the text below.
  const QString breakChar(QChar(0x00A4));
  // First an introduction without a break, where the report has to add one, then one that ends
  // with its own, where a second would leave an empty page.
  for (const bool own : {false, true}) {
    std::vector<TSectionDef> defs = TwoSections();
    Build(defs);
    SetTextPart(1100, -1,
                UserRtf(QStringLiteral("Úvodní text"),
                        own ? QByteArray("\\pard\\plain\\f0\\fs20 \\'a4\\par\r\n") : QByteArray()));
    Priced(1003, QStringLiteral("Rodinný dům"), kA, 1000);
    window.Document().clear();
    ShowReport();
    const QString t = Text();
    const qsizetype intro = Find(t, QStringLiteral("Úvodní text"));
    const qsizetype section = Find(t, QStringLiteral("Oddíl \"Stavby\""));
    ASSERT_GE(intro, 0);
    ASSERT_GT(section, intro);
    EXPECT_EQ(t.mid(intro, section - intro).count(breakChar), 1) << "own page break " << own;
  }
}

TEST_F(ReportGenerationTest, GroupWithoutOwnRecapitulationCountsItsPriceAsIs) {
  Build({{QStringLiteral("Stavby"), kA, Settings(dpUredni, kDecree53of2016)}});
  const TItem well = Priced(1007, QStringLiteral("Studna"), kA, 20000.40);
  const TItem works = Priced(1008, QStringLiteral("Přípojky"), kA, 15000.10);
  Group(kGroupKind, QStringLiteral("Vedlejší stavby"), kA, {well.Id, works.Id});
  ShowReport();
  const QString t = Text();
  // The group has no kSeparateRecapIdent here, so no final price of its own is written and nothing
  // rounds it to tens before the sum: the total keeps 35 000,50, where the two-section report
  // counts 35 000.
  EXPECT_FALSE(t.contains(QStringLiteral("Cena položky \"Vedlejší stavby\"")));
  const qsizetype recap = Find(t, QStringLiteral("Závěrečná rekapitulace\n"));
  ASSERT_GE(recap, 0) << t.toStdString();
  EXPECT_GT(Find(t, QStringLiteral("Celkem\t") + Money("35 000,50"), recap), recap) << t.toStdString();
}

// ---------------------------------------------------------------- the report file

TEST_F(ReportGenerationTest, ReportFileIsPrivateAndGoneAfterTheRun) {
  Build(TwoSections());
  FillTwoSections();
  const QString path = ReportFileName();
  // The file takes its place and name from the document REPORT.va, with the extension rtf.
  EXPECT_EQ(path, TestPath(QStringLiteral("REPORT.rtf")));
  // A file that an earlier crash left behind, readable by everybody.
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stale");
    old.close();
    // Writing into an existing file keeps its permissions, so a run that merely opened this one
    // would leave the report readable by the group and by others.
    old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                       QFileDevice::ReadOther);
  }
  bool seen = false;
  QFileDevice::Permissions during;
  // The file exists during the run alone, so it has to be looked at from inside a writer. The
  // first call is enough, and seen proves afterwards that there was one.
  OnWriter = [&] {
    if (seen)
      return;
    seen = true;
    QFileInfo info(path);
    EXPECT_TRUE(info.exists());
    during = info.permissions();
  };
  ShowReport();
  ASSERT_TRUE(seen);
  const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
  // No right of the group or of others may remain, not even one taken over from the old file.
  EXPECT_EQ(during & others, QFileDevice::Permissions());
  EXPECT_TRUE(during & QFileDevice::ReadOwner);
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_FALSE(Text().contains(QStringLiteral("stale")));
}

TEST_F(ReportGenerationTest, FailedRunRemovesTheFileAndRestoresTheState) {
  Build(TwoSections());
  FillTwoSections();
  // The failing item is in the second section, so the run stops after "Stavby" has been written
  // and another section has been loaded.
  Priced(1003, QStringLiteral("Vadná stavba"), kB, 1, [](TTableBuilder &t) { t.Bool(kFailIdent, true); });
  const QString path = ReportFileName();
  bool fileDuringRun = false;
  // Keeps true once the file was seen, however many writers run afterwards.
  OnWriter = [&] { fileDuringRun = fileDuringRun || QFile::exists(path); };
  try {
    ShowReport();
    // FAIL returns from the test, so the checks below are reached only after the exception was
    // caught.
    FAIL() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Chyba výpočtu položky !"));
  }
  EXPECT_TRUE(fileDuringRun);
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_FALSE(ReportRunning);
  EXPECT_EQ(CurrentReportStream, nullptr);
  EXPECT_EQ(ProjectTreeWindow, nullptr);
  EXPECT_EQ(LoadedSectionId, kA);
  EXPECT_EQ(ui.Cursors().last(), crDefault);
  // The editor is thawed: its undo works again.
  EXPECT_TRUE(window.Document().isUndoRedoEnabled());
  // A second run is possible and succeeds once the fault is gone.
  OnWriter = {};
  // The faulty item is still in the document. The fault goes away because the new writers return 0
  // without reading kFailIdent. The garage needs no writer, as it is not counted.
  ClearItemWriters();
  RegisterSummaryItemWriters();
  RegisterItemWriter(TItemWriter::PriceFamilyHouseByDecree, [](int) { return 0.0; });
  RegisterItemWriter(TItemWriter::PriceOutbuildingByDecree, [](int) { return 0.0; });
  RegisterItemWriter(TItemWriter::PriceWellByDecree, [](int) { return 0.0; });
  RegisterItemWriter(TItemWriter::PriceOutdoorWorksByDecree, [](int) { return 0.0; });
  RegisterItemWriter(TItemWriter::PriceAgriculturalLandByDecree, [](int) { return 0.0; });
  ShowReport();
  EXPECT_GE(Find(Text(), QStringLiteral("Závěrečná rekapitulace za oddíly")), 0);
}

// A run stopped at an item leaves a text that says so at its end, and the
// report window keeps the note that printing asks about; a whole run clears it.
TEST_F(ReportGenerationTest, AStoppedRunSaysWhereItStopped) {
  Build(TwoSections());
  FillTwoSections();
  // An item of a kind that "Pozemky" does not have otherwise, with a name that appears nowhere
  // else, so the note can be tied to it.
  Priced(1003, QStringLiteral("Vadná stavba"), kB, 1, [](TTableBuilder &t) { t.Bool(kFailIdent, true); });
  EXPECT_THROW(ShowReport(), Exception);
  const QString note = QStringLiteral("Text ocenění není úplný: generování bylo přerušeno u položky \"Vadná stavba\" "
                                      "v oddílu \"Pozemky\": Chyba výpočtu položky !");
  EXPECT_EQ(ReportStoppedAt(), note);
  const QString t = Text();
  // The same note is in two places: as the last words of the text and in ReportStoppedAt.
  EXPECT_TRUE(t.endsWith(note)) << t.right(300).toStdString();
  // What was written before the stop stays: the whole section "Stavby".
  EXPECT_GE(Find(t, QStringLiteral("Rekapitulace za oddíl \"Stavby\"")), 0);

  // One section alone names no section.
  Build({{QStringLiteral("Stavby"), kA, Settings(dpUredni, kDecree53of2016)}});
  Priced(1003, QStringLiteral("Dům"), kA, 1000, [](TTableBuilder &t) { t.Bool(kFailIdent, true); });
  EXPECT_THROW(ShowReport(), Exception);
  EXPECT_EQ(
      ReportStoppedAt(),
      QStringLiteral("Text ocenění není úplný: generování bylo přerušeno u položky \"Dům\": Chyba výpočtu položky !"));

  // A run that reaches its end must drop the note of the stopped one before it, both from the text
  // and from ReportStoppedAt.
  Build({{QStringLiteral("Stavby"), kA, Settings(dpUredni, kDecree53of2016)}});
  Priced(1003, QStringLiteral("Dům"), kA, 1000);
  ShowReport();
  EXPECT_TRUE(ReportStoppedAt().isEmpty());
  EXPECT_FALSE(Text().contains(QStringLiteral("není úplný")));
}

// The report writes its totals in words up to 999 999 999 999; the item whose
// price would carry a total beyond is refused with a message naming it.
TEST_F(ReportGenerationTest, AnItemThatMakesTheTotalTooLargeToWriteIsRefused) {
  // The last price in each list decides. Officially 999 999 999 000 + 990 stays at 999 999 999 990
  // after rounding to tens, and a further 10 makes 10^12, one more than can be written. Market
  // values are not rounded to tens here, so 999 999 999 999 still passes and one crown more is
  // refused.
  const struct {
    const char *Name;
    int DocumentType;
    std::vector<double> Prices;
    bool Refused;
  } cases[] = {
      {"official, the largest total that rounds below", dpUredni, {999999999000, 990}, false},
      {"official, rounded to tens it reaches 10^12", dpUredni, {999999999000, 990, 10}, true},
      {"one item beyond", dpUredni, {2e12}, true},
      {"market value", dpTrzni, {999999999000, 999}, false},
      {"market value beyond", dpTrzni, {999999999000, 999, 1}, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    Build({{QStringLiteral("Stavby"), kA, Settings(c.DocumentType, kDecree53of2016)}});
    for (size_t i = 0; i < c.Prices.size(); ++i)
      Item(kGeneralItemKind, QStringLiteral("Dům %1").arg(i + 1), kA,
           [&](TTableBuilder &t) { t.Int(kTypeChoiceIdent, 0).Double(kPriceIdent, c.Prices[i]); });
    // The items are numbered from 1, so this is the name of the last one, the item expected in the
    // message when the total is refused.
    const QString last = QStringLiteral("Dům %1").arg(c.Prices.size());
    if (!c.Refused) {
      ShowReport();
      EXPECT_FALSE(Text().contains(QStringLiteral("?????????"))) << Text().toStdString();
      // The words of 999 thousand million, which the accepted totals begin with.
      EXPECT_TRUE(Text().contains(QStringLiteral("devětsetdevadesátdevětmiliard"))) << Text().toStdString();
      continue;
    }
    try {
      ShowReport();
      ADD_FAILURE() << "not refused";
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Cena položky \"") + last +
                                 QStringLiteral("\" zvyšuje celkovou cenu nad 999 999 999 999") + Kc +
                                 QStringLiteral(", kterou lze vyjádřit slovy: položku nelze do ocenění zahrnout !"));
    }
    // A refused item must stop the run before a total that has no words gets into the text.
    EXPECT_FALSE(Text().contains(QStringLiteral("?????????")));
    EXPECT_TRUE(ReportStoppedAt().contains(QStringLiteral("u položky \"") + last + QLatin1Char('"')));
  }
}

// A run priced by the newest decree the program carries at a date past its
// time says once, under its own heading, that the program's decrees end
// there; a date in that decree's own time, or an older decree, does not.
TEST_F(ReportGenerationTest, ARunPastTheNewestDecreesTimeSaysOnceThatTheDecreesEndThere) {
  const QString note = QStringLiteral("Oceňovací předpisy programu končí vyhláškou č. 53/2016 Sb. platnou od "
                                      "12.2.2016: ocenění k pozdějšímu datu se provádí podle ní, novější předpisy "
                                      "program neobsahuje !");
  // Told is how many times the note is expected in one run. The dates lie on both sides of the
  // turn of 2016 and 2017: 31 December 2016 gives no note, 1 January 2017 gives one.
  const struct {
    int Decree;
    int Date;
    int Told;
  } cases[] = {{kDecree53of2016, DayNumber(2017, 1, 1), 1},
               {kDecree53of2016, DayNumber(2016, 12, 31), 0},
               {kDecree53of2016, DayNumber(2016, 6, 1), 0},
               {kDecree345of2015, DayNumber(2016, 1, 15), 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Date);
    TDataOddilu settings = Settings(dpUredni, c.Decree);
    settings.OceneniKDatu = c.Date;
    // Both sections have the same decree and date, so a note written per section would appear
    // twice.
    Build({{QStringLiteral("Stavby"), kA, settings}, {QStringLiteral("Pozemky"), kB, settings}});
    Priced(1003, QStringLiteral("Dům"), kA, 1000);
    // The second run must say it again: once means once in each run, not once in the life of the
    // program.
    for (int run = 0; run < 2; ++run) {
      ui.Messages.clear();
      ShowReport();
      int told = 0;
      for (const auto &m : ui.Messages)
        told += m.Text == note && m.Typ == tzVarovani;
      EXPECT_EQ(told, c.Told) << run;
      ASSERT_FALSE(ui.Messages.isEmpty());
      // The run's title stays the first message, so the note comes after it.
      EXPECT_EQ(ui.Messages.first().Typ, tzTitulek);
    }
  }
}

TEST_F(ReportGenerationTest, CancelInTheSaveQuestionGeneratesNothing) {
  Build(TwoSections());
  FillTwoSections();
  TFakeEditorWindow editor;
  editor.SaveAnswer = false;
  ReportEditorWindow = &editor;
  // Stands for a text the user has changed and not saved. After the cancel it must be there word
  // for word.
  window.Document().setPlainText(QStringLiteral("Rozepsaný text"));
  bool priced = false;
  OnWriter = [&] { priced = true; };
  ShowReport();
  // No writer was called, so the run stopped before any pricing and not just before showing its
  // result.
  EXPECT_FALSE(priced);
  EXPECT_EQ(Text(), QStringLiteral("Rozepsaný text"));
  EXPECT_FALSE(ReportRunning);
  EXPECT_FALSE(QFile::exists(ReportFileName()));

  editor.SaveAnswer = true;
  ShowReport();
  // The fake starts as read-only, so false here means that the finished run has opened the editor
  // for writing.
  EXPECT_FALSE(editor.ReadOnly);
  EXPECT_FALSE(Text().contains(QStringLiteral("Rozepsaný text")));
  EXPECT_GE(Find(Text(), QStringLiteral("Rodinný dům")), 0);
}

TEST_F(ReportGenerationTest, NothingWithoutAReportWindowOrWhileARunIsOn) {
  Build(TwoSections());
  FillTwoSections();
  bool priced = false;
  OnWriter = [&] { priced = true; };
  ReportWindow = nullptr;
  ShowReport();
  EXPECT_FALSE(priced);
  ReportWindow = &window;
  // Set by hand to look like a run in progress, as when ShowReport is called again from within a
  // run.
  ReportRunning = true;
  ShowReport();
  EXPECT_FALSE(priced);
  // The call that was turned away must leave the flag alone, since it belongs to the run that is
  // still on.
  EXPECT_TRUE(ReportRunning);
  EXPECT_TRUE(Text().isEmpty());
}

// ---------------------------------------------------------------- the expert opinion

TEST_F(ReportGenerationTest, ExpertOpinionOfABrokersSection) {
  // The active section has the broker's methodology, so the opinion is written for it alone and
  // the run does not ask which sections to take. The official section beside it must leave no
  // trace.
  TDataOddilu a = Settings(dpMakler, kDecree53of2016);
  a.ZaokrouhleniOddilu = 1000;
  Build({{QStringLiteral("Byt"), kA, a}, {QStringLiteral("Pozemky"), kB, Settings(dpUredni, kDecree53of2016)}});
  Priced(1080, QStringLiteral("Byt 2+1"), kA, 2345678);
  Priced(1080, QStringLiteral("Sklep"), kA, 120.40);
  Priced(1017, QStringLiteral("Parcela 10"), kB, 500000);
  SetTextPart(1113, kA, QStringLiteral("Závěr vyjádření zní takto."));
  ShowReport();
  const QString t = Text();

  EXPECT_TRUE(ui.Shown.isEmpty());
  EXPECT_GE(Find(t, QStringLiteral("ODBORNÉ VYJÁDŘENÍ")), 0) << t.toStdString();
  EXPECT_FALSE(t.contains(QStringLiteral("ZNALECKÝ POSUDEK")));
  EXPECT_FALSE(t.contains(QStringLiteral("Parcela 10")));
  // Its introduction names the findings too.
  EXPECT_GE(Find(t, QStringLiteral("Nález: dům je v dobrém stavu.")), 0);
  EXPECT_FALSE(t.contains(QStringLiteral("<%")));
  const qsizetype price = Find(t, QStringLiteral("Odhad tržní hodnoty \"Byt 2+1\"\t") + Money("2 345 678,00"));
  ASSERT_GE(price, 0) << t.toStdString();
  const qsizetype recap = Find(t, QStringLiteral("Závěrečná rekapitulace"), price);
  ASSERT_GT(recap, price);
  EXPECT_GT(Find(t, QStringLiteral("Sklep\t") + Money("120,40"), recap), recap);
  // 2 345 678 + 120,40, shown unrounded; the rounding applies to the sentence with the final
  // estimate.
  const qsizetype total = Find(t, QStringLiteral("Celkem\t") + Money("2 345 798,40"), recap);
  ASSERT_GT(total, recap);
  const qsizetype sentence = Find(t, QStringLiteral("Odhad tržní hodnoty činí"), total);
  ASSERT_GT(sentence, total);
  // Rounded to the section's step of 1 000.
  EXPECT_GT(Find(t, Money("2 346 000,00"), sentence), sentence);
  EXPECT_GT(Find(t, NumberToCzechWords(2346000) + Kc, sentence), sentence);
  EXPECT_GT(Find(t, QStringLiteral("Závěr vyjádření zní takto."), sentence), sentence);
  ASSERT_FALSE(ui.Messages.isEmpty());
  EXPECT_TRUE(ui.Messages.first().Text.startsWith(QStringLiteral("Generování odborného vyjádření (")));
  EXPECT_FALSE(QFile::exists(ReportFileName()));
}

} // namespace
