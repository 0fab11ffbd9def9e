/*
 * Checks how the project table (tag 1) of a working file is written and read back: section
 * settings, document-wide fields, owners, messages and the version stamp. A test fills the table
 * either through the writing functions or by hand with a table builder, then calls a reading
 * function and compares the globals it sets. The fixture gives each test its own working file and
 * takes down the window pointers afterwards. Order matters throughout: the project table has to
 * exist before anything is written into it, and globals are reset or spoiled before a read so that
 * old values cannot pass for loaded ones.
 */
#include "decree/uIdPredpisu.h"
#include "storage/document/uKontrolaVerze.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/document/uVlastnici.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/TestProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A messages window that only keeps its messages.
class TFakeOknoZpravy : public IOknoZpravy {
public:
  // The returned index is the message's place in FZpravy, so it holds only until OdstranZpravy
  // empties the list.
  int PridejZpravu(int idPolozky, const QString &zprava, TTypZpravy typ) override {
    FZpravy.append({idPolozky, zprava, typ});
    return int(FZpravy.size() - 1);
  }
  // Counts the calls, which lets a test tell one refresh per list from one refresh per message.
  void AktualizujZpravy() override { ++Refreshes; }
  void ZobrazZpravy(int index) override { Shown.append(index); }
  // Only the messages go; Refreshes and Shown keep counting over the whole life of the window.
  void OdstranZpravy() override { FZpravy.clear(); }
  const QVector<TZprava> &Zpravy() const override { return FZpravy; }
  QVector<TZprava> FZpravy;
  int Refreshes = 0;
  QList<int> Shown;
};

// A decree chooser without data. OnLoad runs in the middle of whatever calls LoadData, so a test
// can look at the globals at that very moment; left empty, it does nothing.
class TFakeParagrafy : public IParagrafy {
public:
  std::function<void()> OnLoad;
  void LoadData() override {
    if (OnLoad)
      OnLoad();
  }
  // Answers at once as if the user had cancelled, so no test waits for a dialog.
  int ShowModal() override { return mrCancel; }
};

// Holds the data module and document state that the free functions under test reach through
// globals, since those functions take no engine argument.
class ProjectTest : public ::testing::Test {
protected:
  // The static counter numbers the working files, so tests in one process do not share a name. The
  // name has to be set before CreateFile, which makes the file under it.
  void SetUp() override {
    WriteNeutralKpFiles();
    DM = &dm;
    static int counter = 0;
    dm.IOEngine.SetTempFileName(TestPath(QStringLiteral("project%1.va").arg(++counter)));
    dm.IOEngine.CreateFile();
  }
  // The tests point OknoZpravy and Paragrafy at their own local objects, which are gone by the
  // time this runs. Without the reset the next test would start with dangling pointers.
  void TearDown() override {
    dm.IOEngine.DestroyFile();
    OknoZpravy = nullptr;
    Paragrafy = nullptr;
  }
  TVAIOEngine &Engine() { return dm.IOEngine; }

  // Declared before dm, so it is constructed first and destroyed last.
  TDocumentState Document;
  TDataModuleCore dm{QStringLiteral("project.va")};
};

// Fills only the three fields the section list needs; the rest keep their defaults.
TOddilPosudku Section(const QString &name, int id, int metodika) {
  TOddilPosudku s;
  s.NazevOddilu = name;
  s.IDOddilu = id;
  s.Metodika = metodika;
  return s;
}

// The ID is built from the name, so two owners of one name would also share their ID.
TVlastnik Owner(const QString &name, int references, const QString &address) {
  TVlastnik v;
  v.ID = QStringLiteral("id ") + name;
  v.PocetReferenci = references;
  v.Jmeno = name;
  v.Adresa = address;
  return v;
}

// Settings in which every field differs from its default and from the other section.
TDataOddilu DistinctSettings(int seed) {
  // Numbers and texts take the seed in, so seeds 0 and 1 never give the same value: Metodika is 2
  // and 3, for example. A read from the other section's column therefore shows at once.
  TDataOddilu d;
  d.Metodika = 2 + seed;
  d.OceneniKDatu = 45000 + seed;
  d.Vyhlaska = 20140441 + seed;
  d.PostupUZSVM = 99990801 + seed;
  d.SkodaNaLese = 7 + seed;
  d.VyhlaskaSH = 20160053 + seed;
  // A flag has only two values, so it follows the parity of the seed: true for 0 and false for 1.
  d.VecnaHodnota = seed % 2 == 0;
  d.ObecIndex = 3 + seed;
  d.K5 = 1.25 + seed;
  d.KodKU = 600000 + seed;
  // Czech letters in the texts reveal a conversion that loses characters on the way through the
  // file.
  d.NazevKU = QStringLiteral("Žižkov %1").arg(seed);
  d.ZUJ = 554782 + seed;
  d.NazevObce = QStringLiteral("Praha %1").arg(seed);
  d.NazevOkresu = QStringLiteral("Hlavní město Praha %1").arg(seed);
  d.PriznakyKU = 5 + seed;
  d.KodKURozhodnyProZem = 727181 + seed;
  d.Lexikon = 2015 + seed;
  d.ZemVyhlaska = 20150298 + seed;
  d.PocetObyvatel = 1200000 + seed;
  d.PrumZCZem = 8.5 + seed;
  // 0.15 has no exact binary form, so the exact comparison later passes only if the double comes
  // back unchanged.
  d.PrirazkaZem = 0.15 + seed;
  d.ZCStavebnich = 4500.5 + seed;
  d.ZCZObyvatel = seed % 2 == 0;
  d.ZCKoeficient = 0.85 + seed;
  d.ZCPismeno = QStringLiteral("c%1").arg(seed);
  d.InformaceKU = QStringLiteral("písmena b) informace %1").arg(seed);
  d.NazevVyjmenovane = QStringLiteral("PLZEŇ-JIH %1").arg(seed);
  d.ZCVyjmenovane = 1500.25 + seed;
  d.PouzitUpravy = seed % 2 == 0;
  d.UpravyZCStavebnich = QStringLiteral("úpravy %1").arg(seed);
  d.Overeno = seed % 2 == 0;
  d.Nezarazovat = seed % 2 == 0;
  d.LegendaOddilu = QStringLiteral("Legenda oddílu %1").arg(seed);
  d.ZobrazovatLegendu = seed % 2 != 0;
  d.ZaokrouhleniOddilu = seed % 2 == 0 ? 1000 : 100000;
  d.PolozkaNaNoveStrance = seed % 2 == 0;
  // This flag and CeleKC are true by default, so their parity is turned round: seed 0 stores
  // false, which a read that fell back to the default would miss.
  d.SamostatnaRekapitulace = seed % 2 != 0;
  d.CeleKC = seed % 2 != 0;
  d.Cele10KC = seed % 2 == 0;
  d.KompletniK4 = seed % 2 == 0;
  d.VynutitKc = seed % 2 == 0;
  d.VypocetBezKp = seed % 2 == 0;
  d.VypocetBezOpotr = seed % 2 == 0;
  d.VypocetBezKpAOpotr = seed % 2 == 0;
  d.DilciOddil = seed % 2 == 0;
  return d;
}

// Every field named, so that a failure says which one.
void ExpectSameSettings(const TDataOddilu &a, const TDataOddilu &b) {
// EXPECT rather than ASSERT, so one run reports all the differing fields. #f puts the field's name
// into the message.
#define SAME(f) EXPECT_EQ(a.f, b.f) << #f
  SAME(Metodika);
  SAME(OceneniKDatu);
  SAME(Vyhlaska);
  SAME(PostupUZSVM);
  SAME(SkodaNaLese);
  SAME(VyhlaskaSH);
  SAME(VecnaHodnota);
  SAME(ObecIndex);
  SAME(K5);
  SAME(KodKU);
  SAME(NazevKU);
  SAME(ZUJ);
  SAME(NazevObce);
  SAME(NazevOkresu);
  SAME(PriznakyKU);
  SAME(KodKURozhodnyProZem);
  SAME(Lexikon);
  SAME(ZemVyhlaska);
  SAME(PocetObyvatel);
  SAME(PrumZCZem);
  SAME(PrirazkaZem);
  SAME(ZCStavebnich);
  SAME(ZCZObyvatel);
  SAME(ZCKoeficient);
  SAME(ZCPismeno);
  SAME(InformaceKU);
  SAME(NazevVyjmenovane);
  SAME(ZCVyjmenovane);
  SAME(PouzitUpravy);
  SAME(UpravyZCStavebnich);
  SAME(Overeno);
  SAME(Nezarazovat);
  SAME(LegendaOddilu);
  SAME(ZobrazovatLegendu);
  SAME(ZaokrouhleniOddilu);
  SAME(PolozkaNaNoveStrance);
  SAME(SamostatnaRekapitulace);
  SAME(CeleKC);
  SAME(Cele10KC);
  SAME(KompletniK4);
  SAME(VynutitKc);
  SAME(VypocetBezKp);
  SAME(VypocetBezOpotr);
  SAME(VypocetBezKpAOpotr);
  SAME(DilciOddil);
#undef SAME
  // Compares through the type's own operator as well, which can catch a difference in a field that
  // the list above does not name. A new setting still needs its own line there to be named in a
  // failure.
  EXPECT_TRUE(a == b);
}

TEST_F(ProjectTest, TwoSectionsSurviveSaveAndLoadIntoAFreshWorkingFile) {
  // Comes first because the writers below expect the table: without one, WriteProjectHeader and
  // WriteMessageList throw.
  CreateProjectTable();
  PreparationDate = 45500;
  ReportNumber = QStringLiteral("123/2024");
  Client = QStringLiteral("Obec Dolní Věstonice");
  UserMacroTexts[14] = QStringLiteral("text makra 15");
  UserMacroTitles[3] = QStringLiteral("Titulek 4");
  DecimalSeparatorChoice = 1;
  ReportStyle.BarvaParagrafu = 0x123456;
  ReportStyle.Tabulky = true;
  DocumentFontName = QStringLiteral("times new roman");
  LeftMarginCm = 2.75;
  // The length is given because the data begins with a zero byte: taken as a C string it would be
  // empty. The 7 bytes are the zero, the five letters of "photo" and 0xff.
  IntroPhotoData = QByteArray("\0photo\xff", 7);
  Sections = {Section(QStringLiteral("A. Pozemky"), 0, dpMajetekStatu),
              Section(QStringLiteral("B. Stavby"), 3, dpSkodaNaLese)};
  // An id, not a position in Sections: the second section has index 1 but id 3.
  ActiveSectionId = 3;
  const TDataOddilu first = DistinctSettings(0);
  const TDataOddilu second = DistinctSettings(1);
  // WriteProjectHeader gets only a section id and takes the settings from the current section, so
  // each section's settings must be made current just before its header is written.
  SetCurrentSection(first);
  WriteProjectHeader(0);
  SetCurrentSection(second);
  WriteProjectHeader(3);
  WriteOwnerList({Owner(QStringLiteral("Novák Jan"), 2, QStringLiteral("Brno")),
                  Owner(QStringLiteral("akciová společnost"), 1, QString())});
  TFakeOknoZpravy window;
  // The window has to be in place before WriteMessageList, which stores a count of 0 when there is
  // none.
  OknoZpravy = &window;
  window.PridejZpravu(7, QStringLiteral("chybí koeficient"), tzVarovani);
  window.PridejZpravu(-1, QStringLiteral("Oddíl A"), tzTitulek);
  WriteMessageList();

  const QString document = TestPath(QStringLiteral("two-sections.vad"));
  Engine().SaveFile(document);
  TVAIOEngine &engine = Engine();
  // Drops the working file and loads the saved one under another name, so the values below can
  // only come from the saved document.
  engine.DestroyFile();
  engine.SetTempFileName(TestPath(QStringLiteral("fresh.va")));
  engine.LoadFile(document);
  // Clears what the test itself set above; otherwise a field that the read skips would still look
  // right.
  ResetDocumentGlobals();
  // Emptied but left attached, because ReadMessageList does nothing without a window.
  window.OdstranZpravy();

  // Reading a section's header changes the loaded section only; the active one stays 3 even while
  // section 0 is loaded.
  for (const auto &[id, expected] : {std::pair{0, first}, std::pair{3, second}}) {
    ReadProjectHeader(id);
    ExpectSameSettings(CurrentSection(), expected);
    EXPECT_EQ(LoadedSectionId, id);
    EXPECT_EQ(ActiveSectionId, 3);
  }
  EXPECT_EQ(PreparationDate, 45500);
  EXPECT_EQ(ReportNumber, QStringLiteral("123/2024"));
  EXPECT_EQ(Client, QStringLiteral("Obec Dolní Věstonice"));
  EXPECT_EQ(UserMacroTexts[14], QStringLiteral("text makra 15"));
  EXPECT_EQ(UserMacroTitles[3], QStringLiteral("Titulek 4"));
  // Title 16 was never set, so it comes back as the default, numbered by index + 1.
  EXPECT_EQ(UserMacroTitles[15], QStringLiteral("Uživatelské makro 16"));
  EXPECT_EQ(DecimalSeparatorChoice, 1);
  EXPECT_EQ(ReportStyle.BarvaParagrafu, 0x123456u);
  EXPECT_TRUE(ReportStyle.Tabulky);
  // The test never sets a size: 12 follows from the font name, stored here in small letters.
  EXPECT_EQ(DocumentFontSize, 12);
  EXPECT_EQ(LeftMarginCm, 2.75);
  EXPECT_EQ(IntroPhotoData, QByteArray("\0photo\xff", 7));
  ASSERT_EQ(Sections.size(), 2);
  EXPECT_EQ(Sections[1].NazevOddilu, QStringLiteral("B. Stavby"));
  EXPECT_EQ(Sections[1].IDOddilu, 3);
  // The methodology in a list entry has to match the settings written for that section, 2 and 3
  // here.
  EXPECT_EQ(Sections[0].Metodika, first.Metodika);
  EXPECT_EQ(Sections[1].Metodika, second.Metodika);

  QList<TVlastnik> owners;
  ReadOwnerList(owners);
  // The order is the sorted one: "Novák Jan" begins with a plain capital and so precedes "akciová
  // společnost".
  ASSERT_EQ(owners.size(), 2);
  EXPECT_EQ(owners[0].Jmeno, QStringLiteral("Novák Jan"));
  EXPECT_EQ(owners[0].PocetReferenci, 2);
  EXPECT_EQ(owners[0].Adresa, QStringLiteral("Brno"));
  ReadMessageList();
  ASSERT_EQ(window.Zpravy().size(), 2);
  EXPECT_EQ(window.Zpravy()[0], (TZprava{7, QStringLiteral("chybí koeficient"), tzVarovani}));
  EXPECT_EQ(window.Zpravy()[1].Typ, tzTitulek);
  // Two messages came back, yet the window was refreshed just once.
  EXPECT_EQ(window.Refreshes, 1);
}

// Each setting of a section lies under its own ident of the project table,
// in the section's column: other programs and older versions read them there.
TEST_F(ProjectTest, SectionSettingsLieUnderTheirIdents) {
  CreateProjectTable();
  // Makes the project table the engine's open table, on which the settings are written and read
  // below.
  OpenProjectTable();
  for (const int seed : {0, 1}) {
    SCOPED_TRACE(seed);
    const TDataOddilu d = DistinctSettings(seed);
    // Columns 5 and 6 match no list position, and the second pass must not land in the first one's
    // column.
    const int section = 5 + seed;
    WriteSectionSettings(d, section);
    TVAIOEngine &e = Engine();
    // Pairs of ident and member pointer, one array per storage type, let a single loop check all
    // the settings of that type.
    const std::pair<int, int TDataOddilu::*> integers[] = {
        {38, &TDataOddilu::Metodika},
        {17, &TDataOddilu::OceneniKDatu},
        {1, &TDataOddilu::Vyhlaska},
        {41, &TDataOddilu::PostupUZSVM},
        {42, &TDataOddilu::SkodaNaLese},
        {98, &TDataOddilu::VyhlaskaSH},
        {7, &TDataOddilu::ObecIndex},
        {13, &TDataOddilu::KodKU},
        {90, &TDataOddilu::ZUJ},
        {20, &TDataOddilu::PriznakyKU},
        {84, &TDataOddilu::KodKURozhodnyProZem},
        {18, &TDataOddilu::Lexikon},
        {19, &TDataOddilu::ZemVyhlaska},
        {14, &TDataOddilu::PocetObyvatel},
        {82, &TDataOddilu::ZaokrouhleniOddilu},
    };
    // The fallback -1 is a value that no setting here has, so a field missing from the table fails
    // instead of passing by chance.
    for (const auto &[ident, member] : integers)
      EXPECT_EQ(e.ReadInteger(ident, -1, section, 0), d.*member) << ident;
    const std::pair<int, double TDataOddilu::*> numbers[] = {
        {10, &TDataOddilu::K5},           {15, &TDataOddilu::PrumZCZem},    {21, &TDataOddilu::PrirazkaZem},
        {22, &TDataOddilu::ZCStavebnich}, {24, &TDataOddilu::ZCKoeficient}, {93, &TDataOddilu::ZCVyjmenovane},
    };
    for (const auto &[ident, member] : numbers)
      EXPECT_EQ(e.ReadDouble(ident, -1, section, 0), d.*member) << ident;
    const std::pair<int, QString TDataOddilu::*> texts[] = {
        {28, &TDataOddilu::NazevKU},
        {29, &TDataOddilu::NazevObce},
        {95, &TDataOddilu::NazevOkresu},
        {40, &TDataOddilu::ZCPismeno},
        {16, &TDataOddilu::InformaceKU},
        {92, &TDataOddilu::NazevVyjmenovane},
        {91, &TDataOddilu::UpravyZCStavebnich},
        {81, &TDataOddilu::LegendaOddilu},
    };
    for (const auto &[ident, member] : texts)
      EXPECT_EQ(e.ReadText(ident, QStringLiteral("?"), section, 0), d.*member) << ident;
    const std::pair<int, bool TDataOddilu::*> flags[] = {
        {266, &TDataOddilu::VecnaHodnota},
        {23, &TDataOddilu::ZCZObyvatel},
        {94, &TDataOddilu::PouzitUpravy},
        {100, &TDataOddilu::Overeno},
        {80, &TDataOddilu::Nezarazovat},
        {85, &TDataOddilu::ZobrazovatLegendu},
        {89, &TDataOddilu::PolozkaNaNoveStrance},
        {96, &TDataOddilu::SamostatnaRekapitulace},
        {8, &TDataOddilu::CeleKC},
        {45, &TDataOddilu::Cele10KC},
        {9, &TDataOddilu::KompletniK4},
        {39, &TDataOddilu::VynutitKc},
        {25, &TDataOddilu::VypocetBezKp},
        {26, &TDataOddilu::VypocetBezOpotr},
        {27, &TDataOddilu::VypocetBezKpAOpotr},
        {99, &TDataOddilu::DilciOddil},
    };
    // Flags are stored as the integers 1 and 0. Reading them with -1 as the fallback keeps a
    // missing flag apart from a stored false.
    for (const auto &[ident, member] : flags)
      EXPECT_EQ(e.ReadInteger(ident, -1, section, 0), d.*member ? 1 : 0) << ident;
    // 15 integers, 6 numbers, 8 texts and 16 flags make 45, the same number of fields as
    // ExpectSameSettings lists. Adding a setting means extending both lists and this count.
    EXPECT_EQ(std::size(integers) + std::size(numbers) + std::size(texts) + std::size(flags), 45u);
  }
}

TEST_F(ProjectTest, ATableWithOnlyThePreparationDateReadsAsDefaults) {
  TDocumentBuilder(Engine(), QFileInfo(Engine().TempFileName()).fileName())
      .Table(1)
      .Int(kProjectPreparationDateIdent, 44000)
      .Write();
  // Both values differ from the defaults expected below, so the read has to put the defaults in
  // place actively and not just leave the globals alone.
  CalcPrecision = 9;
  DocumentFontName = QStringLiteral("Calibri");
  // -1 asks for the document's active section instead of a given one.
  ReadProjectHeader(-1);
  EXPECT_EQ(CalcPrecision, 3);
  EXPECT_EQ(DocumentFontName, QStringLiteral("Arial"));
  EXPECT_EQ(DocumentFontSize, 10);
  EXPECT_EQ(LeftMarginCm, 3.0);
  EXPECT_EQ(RightMarginCm, 1.5);
  EXPECT_EQ(TopMarginCm, 2.5);
  EXPECT_EQ(BottomMarginCm, 2.5);
  for (int i = 0; i < kUserMacroCount; ++i)
    EXPECT_EQ(UserMacroTitles[i], QStringLiteral("Uživatelské makro %1").arg(i + 1));
  // Without a stored section list the read makes one nameless section with id -1, while the active
  // and the loaded id both become 0.
  ASSERT_EQ(Sections.size(), 1);
  EXPECT_EQ(Sections[0].NazevOddilu, QString());
  EXPECT_EQ(Sections[0].IDOddilu, -1);
  EXPECT_EQ(ActiveSectionId, 0);
  EXPECT_EQ(LoadedSectionId, 0);
  EXPECT_TRUE(OwnersInRecapitulation);
  EXPECT_TRUE(ExpertClauseOnOwnPage);
  EXPECT_EQ(ReportStyle, TStylOceneni());
  TDataOddilu expected;
  // The valuation date is the one setting that does not fall back to its own default: it takes the
  // preparation date.
  expected.OceneniKDatu = 44000;
  ExpectSameSettings(CurrentSection(), expected);
  EXPECT_EQ(CurrentSection().Metodika, dpUredni);
  EXPECT_EQ(CurrentSection().K5, 1.0);
  EXPECT_TRUE(CurrentSection().CeleKC);
  EXPECT_TRUE(CurrentSection().SamostatnaRekapitulace);
}

// Each case adds its fields to a table that has only the preparation date. Precision never goes
// below 3, the font size follows the font name whatever its case, and a legend is shown once it
// has text unless its flag says otherwise. Macro titles lie in zero-based columns.
TEST_F(ProjectTest, DocumentFieldsWithTheirReadRules) {
  struct Case {
    const char *what;
    std::function<void(TTableBuilder &)> stored;
    std::function<void()> check;
  } cases[] = {
      {"precision below 3", [](TTableBuilder &t) { t.Int(kProjectCalcPrecisionIdent, 1); },
       [] { EXPECT_EQ(CalcPrecision, 3); }},
      {"precision 5", [](TTableBuilder &t) { t.Int(kProjectCalcPrecisionIdent, 5); },
       [] { EXPECT_EQ(CalcPrecision, 5); }},
      {"font case", [](TTableBuilder &t) { t.Text(kProjectFontNameIdent, QStringLiteral("TIMES new Roman")); },
       [] { EXPECT_EQ(DocumentFontSize, 12); }},
      {"calibri", [](TTableBuilder &t) { t.Text(kProjectFontNameIdent, QStringLiteral("Calibri")); },
       [] { EXPECT_EQ(DocumentFontSize, 11); }},
      {"legend shown by default", [](TTableBuilder &t) { t.Text(81, QStringLiteral("legenda")); },
       [] { EXPECT_TRUE(CurrentSection().ZobrazovatLegendu); }},
      {"legend stored as hidden", [](TTableBuilder &t) { t.Text(81, QStringLiteral("legenda")).Bool(85, false); },
       [] { EXPECT_FALSE(CurrentSection().ZobrazovatLegendu); }},
      {"no legend", [](TTableBuilder &) {}, [] { EXPECT_FALSE(CurrentSection().ZobrazovatLegendu); }},
      {"inspection defaults to the valuation date before the read", [](TTableBuilder &) {},
       [] { EXPECT_EQ(InspectionDate, 43210); }},
      {"macro 20 at column 19", [](TTableBuilder &t) { t.Text(69, QStringLiteral("dvacátý"), 19, 0); },
       [] { EXPECT_EQ(UserMacroTitles[19], QStringLiteral("dvacátý")); }},
  };
  int n = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Engine().SetTempFileName(TestPath(QStringLiteral("rules%1.va").arg(++n)));
    Engine().CreateFile();
    TTableBuilder table(Engine(), 1);
    // Needed in every case, since a header without a preparation date cannot be read.
    table.Int(kProjectPreparationDateIdent, 44000);
    c.stored(table);
    table.Write();
    ResetDocumentGlobals();
    // Set after the reset and before the read. It differs from the stored 44000, so the inspection
    // case proves that the earlier valuation date is used and not the preparation date.
    Document.ValuationDate(43210);
    ReadProjectHeader(-1);
    c.check();
  }
}

TEST_F(ProjectTest, ActiveAndLoadedSections) {
  TTableBuilder t(Engine(), 1);
  // Under this ident, column 0 holds the number of sections at index -1 and their ids from index 0
  // on, and column 2 holds the active id. The table thus has two sections, 0 and 7, with 7 active.
  t.Int(kProjectPreparationDateIdent, 44000)
      .Int(kProjectSectionsIdent, 2, 0, -1)
      .Int(kProjectSectionsIdent, 0, 0, 0)
      .Int(kProjectSectionsIdent, 7, 0, 1)
      .Int(kProjectSectionsIdent, 7, 2, -1);
  // The column of a setting is the section's id, not its position: the second section's
  // methodology lies in column 7.
  t.Int(38, dpTrzni, 0, 0).Int(38, dpMakler, 7, 0).Int(10, 0, 0, 0);
  t.Write();
  ReadProjectHeader(-1);
  EXPECT_EQ(LoadedSectionId, 7);
  EXPECT_EQ(ActiveSectionId, 7);
  EXPECT_EQ(CurrentSection().Metodika, dpMakler);
  // Naming a section loads it without making it active, so 0 is loaded while 7 stays active.
  ReadProjectHeader(0);
  EXPECT_EQ(LoadedSectionId, 0);
  EXPECT_EQ(ActiveSectionId, 7);
  EXPECT_EQ(CurrentSection().Metodika, dpTrzni);
}

TEST_F(ProjectTest, SideEffectsRunWithTheSettingsHalfCopied) {
  TTableBuilder(Engine(), 1)
      .Int(kProjectPreparationDateIdent, 44000)
      .Int(1, kDecree540of2002)
      .Bool(266, true)
      .Int(7, 4)
      .Write();
  TFakeParagrafy chooser;
  Paragrafy = &chooser;
  int calls = 0;
  // The read calls LoadData after copying the decree and the VecnaHodnota flag but before
  // ObecIndex. Code run from there must not rely on the later fields.
  chooser.OnLoad = [&] {
    ++calls;
    // The methodology and decree are in place, the later fields not yet.
    EXPECT_EQ(CurrentSection().Vyhlaska, kDecree540of2002);
    EXPECT_TRUE(CurrentSection().VecnaHodnota);
    EXPECT_EQ(CurrentSection().ObecIndex, 0);
  };
  // Zeroed beforehand so that the 0 seen inside the hook and the 4 seen after the read tell the
  // two moments apart.
  ChangeCurrentSection([&](TDataOddilu &s) { s.ObecIndex = 0; });
  ReadProjectHeader(0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(CurrentSection().ObecIndex, 4);
}

TEST_F(ProjectTest, WritingKeepsTheCreationDateAndStampsTheVersion) {
  TTableBuilder(Engine(), 1)
      .Int(kProjectPreparationDateIdent, 44000)
      .Double(kProjectCreatedIdent, 40000.5)
      .Double(kProjectLastWriteIdent, 1.0)
      .Write();
  // Loads the globals from the table first, because WriteProjectHeader writes them back.
  ReadProjectHeader(0);
  // Raised on purpose: writing the header has to clear it, as the document then differs from its
  // saved file.
  DocumentSaved = true;
  WriteProjectHeader(0);
  OpenProjectTable();
  EXPECT_EQ(Engine().ReadDouble(kProjectCreatedIdent, 0), 40000.5);
  // The moment of writing is not known beforehand, so only a lower bound is checked, far above the
  // stored 1.0.
  EXPECT_GT(Engine().ReadDouble(kProjectLastWriteIdent, 0), 45000.0);
  // One ident holds the version twice, as a number and as a text.
  EXPECT_EQ(Engine().ReadInteger(kProjectVersionIdent, 0), 71200);
  EXPECT_EQ(Engine().ReadText(kProjectVersionIdent, QString()), QStringLiteral("Valmira 7.13.7"));
  EXPECT_FALSE(DocumentSaved);
}

TEST_F(ProjectTest, AMissingProjectTableIsReported) {
  // The file has a table, but none with tag 1, so the functions fail on the missing project table
  // and not on an empty file.
  TTableBuilder(Engine(), 1000).Int(kItemNameIdent, 1).Write();
  // The unary plus turns each lambda into a plain function pointer, which gives the list one
  // common type.
  for (auto call : {+[] { ReadProjectHeader(0); }, +[] { WriteProjectHeader(0); },
                    +[] { WritePhotoFrameSetting(true); }, +[] { WriteMessageList(); },
                    +[] {
                      QList<TVlastnik> l;
                      ReadOwnerList(l);
                    }}) {
    try {
      call();
      // ADD_FAILURE lets the loop go on to the other calls, where FAIL would leave the test.
      ADD_FAILURE() << "no exception";
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Pracovní soubor je poškozen !"));
    }
  }
}

TEST_F(ProjectTest, APreparationDateIsRequired) {
  TTableBuilder(Engine(), 1).Int(kProjectCalcPrecisionIdent, 4).Write();
  try {
    ReadProjectHeader(0);
    FAIL();
  } catch (const Exception &e) {
    // ReadProjectHeader passes the engine's own message on; only the opening path below turns it
    // into one about a damaged file.
    EXPECT_EQ(e.Message(), QStringLiteral("Not found"));
  }
}

// Opening a document without the preparation date refuses it as damaged.
TEST_F(ProjectTest, AnOpenedHeaderWithoutItsDateIsDamage) {
  TTableBuilder(Engine(), 1).Int(kProjectCalcPrecisionIdent, 4).Write();
  try {
    LoadDocumentHeaderAfterOpen();
    FAIL();
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Datový soubor je poškozen !"));
  }
  // The flag goes up only when the header was read, so a refused document does not count as open.
  EXPECT_FALSE(DocumentOpen);
}

TEST_F(ProjectTest, OwnerListIsShortenedAndSortedByName) {
  CreateProjectTable();
  const QStringList five = {QStringLiteral("E"), QStringLiteral("D"), QStringLiteral("C"), QStringLiteral("B"),
                            QStringLiteral("A")};
  QList<TVlastnik> owners;
  for (const QString &n : five)
    owners.append(Owner(n, 1, QString()));
  // Five owners go in first so that the shorter list written next has old entries to get rid of; a
  // leftover would appear among the names read back.
  WriteOwnerList(owners);
  // Capital ASCII first, then names beginning with small or accented letters in Czech order.
  const QStringList three = {QStringLiteral("čáp Karel"), QStringLiteral("Zeman"), QStringLiteral("Šťastný")};
  owners.clear();
  for (const QString &n : three)
    owners.append(Owner(n, 0, QString()));
  WriteOwnerList(owners);
  QList<TVlastnik> read;
  ReadOwnerList(read);
  QStringList names;
  for (const TVlastnik &v : read)
    names << v.Jmeno;
  EXPECT_EQ(names, (QStringList{QStringLiteral("Zeman"), QStringLiteral("čáp Karel"), QStringLiteral("Šťastný")}));
}

// Needs no document, hence no fixture. An empty name comes first, digits and quotes precede plain
// capitals, and small and accented letters follow together in Czech order. So "Zeman" precedes
// "čáp", while "Ábel" precedes "adam".
TEST(OwnerOrder, IsAStrictWeakOrderWithTheDocumentedOutcomes) {
  struct Case {
    const char *left;
    const char *right;
    bool less;
  } cases[] = {
      {"", "A", true},
      {"1. družstvo", "Adam", true},
      {"Adam", "adam", true},
      {"Zeman", "čáp", true},
      {"Zeman", "Ábel", true},
      {"Ábel", "adam", true},
      {"Novák", "Adam", false},
      {"ábel", "cyril", true},
      {"\"Jiskra\" s.r.o.", "Bárta", true},
      {"[firma]", "Zeman", false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(OwnerNameLess(QString::fromUtf8(c.left), QString::fromUtf8(c.right)), c.less)
        << c.left << " < " << c.right;
  // Irreflexive and transitive over a mixed set.
  const QStringList names = {QStringLiteral(""),       QStringLiteral("1 a"),   QStringLiteral("@x"),
                             QStringLiteral("Adam"),   QStringLiteral("Zeman"), QStringLiteral("adam"),
                             QStringLiteral("Ábel"),   QStringLiteral("čáp"),   QStringLiteral("_x"),
                             QStringLiteral("[firma]")};
  // Sorting relies on these properties. The names sit at the edges of the groups: "@" is just
  // before A in ASCII, "[" just after Z and "_" just before the small letters' range. Ten names
  // give 1000 triples.
  for (const QString &a : names) {
    EXPECT_FALSE(OwnerNameLess(a, a));
    for (const QString &b : names)
      for (const QString &c : names)
        if (OwnerNameLess(a, b) && OwnerNameLess(b, c)) {
          EXPECT_TRUE(OwnerNameLess(a, c)) << a.toStdString() << " " << b.toStdString() << " " << c.toStdString();
        }
  }
}

TEST_F(ProjectTest, MessagesAreStoredOnlyFromAnExistingWindow) {
  CreateProjectTable();
  WriteMessageList();
  OpenProjectTable();
  // The fallback is -1, so 0 proves that an empty list was really stored and not left out.
  EXPECT_EQ(Engine().ReadInteger(kProjectMessagesIdent, -1, 0, -1), 0);
  QList<TVlastnik> none;
  // A list that was never written reads as empty and raises no error.
  ReadOwnerList(none);
  EXPECT_TRUE(none.isEmpty());
  ReadMessageList(); // no window: nothing to do
}

// The table holds one message: its count at index -1, its parts in columns 0 to 2 at index 0.
TEST_F(ProjectTest, LoadingAfterOpenShowsTheMessagesLeftByTheUpgrade) {
  TTableBuilder(Engine(), 1)
      .Int(kProjectPreparationDateIdent, 44000)
      .Int(kProjectMessagesIdent, 1, 0, -1)
      .Int(kProjectMessagesIdent, 4, 0, 0)
      .Text(kProjectMessagesIdent, QStringLiteral("x"), 1, 0)
      .Int(kProjectMessagesIdent, 4, 2, 0)
      .Write();
  TFakeOknoZpravy window;
  OknoZpravy = &window;
  // Asks the load to bring up the window once the messages are read.
  ShowMessagesAfterLoad = true;
  LoadDocumentHeaderAfterOpen();
  EXPECT_TRUE(DocumentOpen);
  EXPECT_EQ(window.Zpravy().size(), 1);
  // Shown a single time and with -1, although the only message has index 0.
  EXPECT_EQ(window.Shown, QList<int>{-1});
}

// A version above 71200 is refused, named by its stored text or, when that is empty, by its number
// divided by 100: 80150 gives 801. Test versions such as 702 are refused although their number is
// lower.
TEST_F(ProjectTest, VersionCheck) {
  struct Case {
    int version;
    const char *text;
    const char *refusal; // null: accepted and stamped
  } cases[] = {
      {71200, "Valmira 7.13.7", nullptr},
      {71300, "Valmira 7.14.0", "Soubor nelze otevřít, protože byl uložen ve verzi Valmira 7.14.0 !"},
      {80150, "", "Soubor nelze otevřít, protože byl uložen ve verzi Valmira 801 !"},
      {702, "", "Tento posudek byl uložen ve zkušební verzi Valmira 7(BETA 1) !"},
      // An older document is upgraded and stamped.
      {400, "", nullptr},
  };
  int n = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.version);
    Engine().SetTempFileName(TestPath(QStringLiteral("version%1.va").arg(++n)));
    Engine().CreateFile();
    TTableBuilder(Engine(), 1)
        .Int(kProjectPreparationDateIdent, 44000)
        .Int(kProjectVersionIdent, c.version)
        .Text(kProjectVersionIdent, QString::fromUtf8(c.text))
        .Write();
    if (c.refusal) {
      try {
        CheckAndConvertDocument(QStringLiteral("x.vad"));
        ADD_FAILURE() << "accepted";
      } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8(c.refusal));
      }
      // Opens the table again so that the stored version is read, not something left from the
      // check.
      OpenProjectTable();
      EXPECT_EQ(Engine().ReadInteger(kProjectVersionIdent, 0), c.version) << "a refused document is not stamped";
    } else {
      CheckAndConvertDocument(QStringLiteral("x.vad"));
      OpenProjectTable();
      EXPECT_EQ(Engine().ReadInteger(kProjectVersionIdent, 0), 71200);
      EXPECT_EQ(Engine().ReadText(kProjectVersionIdent, QString()), QStringLiteral("Valmira 7.13.7"));
    }
  }
}

TEST_F(ProjectTest, VersionCheckRepairsTheBuildingLandLetter) {
  // The letter's own ident 40 is absent; only the information text under 16 mentions it. The
  // version is already the current 71200, so the repair does not depend on an upgrade.
  TTableBuilder(Engine(), 1)
      .Int(kProjectPreparationDateIdent, 44000)
      .Int(kProjectVersionIdent, 71200)
      .Text(16, QStringLiteral("cena dle písmena b) přílohy"))
      .Write();
  CheckAndConvertDocument(QStringLiteral("x.vad"));
  OpenProjectTable();
  // The letter is taken over together with its bracket.
  EXPECT_EQ(Engine().ReadText(40, QString()), QStringLiteral("b)"));
}

} // namespace
