// Merging another document into the open one: its sections arrive as new
// sections (or its one section pours into the current one), its tables get
// ids above the open document's with their references and sections moved,
// the report's own text parts stay behind, and a document that cannot be
// merged leaves the open one as it was.

#include "decree/uIdPredpisu.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uSlouceni.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace {

constexpr int kLastId = std::numeric_limits<int>::max();

struct TZaznam {
  int Id;
  int Tag;
  int Section;
  QString Name;
  std::vector<int> Refs;
  bool operator==(const TZaznam &) const = default;
};

struct TSection {
  int Id;
  QString Name;
  int Decree;
};

class MergeTest : public ::testing::Test {
protected:
  MergeTest() : Data(QStringLiteral("SLOUC.va")) {}
  void SetUp() override { Dokument.Decree(kDecree441of2013).DocumentType(dpUredni); }
  void TearDown() override {
    if (Data.IOEngine.Opened())
      Data.IOEngine.DestroyFile();
  }

  static QString Path(const QString &Name) { return QDir(TestProgramFolder()).filePath(Name); }

  // A new document in the working file: its sections, the project header
  // written for the first of them.
  void NewDocument(const std::vector<TSection> &Oddily) {
    static int counter = 0;
    if (Data.IOEngine.Opened())
      Data.IOEngine.DestroyFile();
    Builder = std::make_unique<TDocumentBuilder>(Data.IOEngine, QStringLiteral("slouc%1.va").arg(++counter));
    Sections.clear();
    for (const TSection &s : Oddily) {
      TOddilPosudku o;
      o.IDOddilu = s.Id;
      o.NazevOddilu = s.Name;
      Sections.append(o);
    }
    CreateProjectTable();
    for (const TSection &s : Oddily) {
      Dokument.Decree(s.Decree);
      ActiveSectionId = LoadedSectionId = s.Id;
      WriteProjectHeader(s.Id);
    }
    ActiveSectionId = Oddily.front().Id;
    ReadProjectHeader(Oddily.front().Id);
  }

  // A table of Tag in Section named Name, with a reference list; returns its id.
  int Table(int Tag, int Section, const QString &Name, const std::vector<int> &Refs = {}) {
    TTableBuilder t = Builder->Table(Tag);
    t.Text(kItemNameIdent, Name).Int(kItemSectionIdent, Section);
    int position = t.Write();
    TVAIOEngine &e = Data.IOEngine;
    int id = 0, next = 0;
    e.OpenTable(position, id, next);
    if (!Refs.empty()) {
      TStringList list;
      for (const int r : Refs)
        list.AddObject(QStringLiteral("odkaz"), r);
      WriteStringsToTable(e, kItemReferencesIdent, list, 3);
      e.WriteTable(position);
    }
    return id;
  }

  void Save(const QString &Name) { Data.IOEngine.SaveFile(Path(Name)); }

  // Every live table but the project table, by id.
  std::map<int, TZaznam> Tables() {
    TVAIOEngine &e = Data.IOEngine;
    std::map<int, TZaznam> result;
    for (int p = e.FindFirstTable(); p >= 0; p = e.FindNextTable(p)) {
      int id = 0, next = 0;
      e.OpenTable(p, id, next);
      if (e.TableTag() == kProjectTableTag)
        continue;
      TZaznam t{id, e.TableTag(), e.ReadInteger(kItemSectionIdent, -99), e.ReadText(kItemNameIdent, QString()), {}};
      TStringList list;
      ReadStringsFromTable(e, kItemReferencesIdent, list);
      for (int i = 0; i < list.Count(); ++i)
        t.Refs.push_back(list.Objects(i));
      result[id] = t;
    }
    return result;
  }
  const TZaznam *Named(const std::map<int, TZaznam> &T, const QString &Name) {
    for (const auto &[id, t] : T)
      if (t.Name == Name)
        return &t;
    return nullptr;
  }
  std::vector<std::pair<int, QString>> SectionList() {
    std::vector<std::pair<int, QString>> result;
    for (const TOddilPosudku &o : Sections)
      result.emplace_back(o.IDOddilu, o.NazevOddilu);
    return result;
  }

  // The document to merge: sections 1 "A." and 2 "B.", a house with a
  // garage it refers to and a reference to section 2, a plot in section 2,
  // the introduction, the expert clause and the introduction of section 1.
  void SourceOfTwoSections(const QString &Name) {
    NewDocument({{1, QStringLiteral("A."), kDecree441of2013}, {2, QStringLiteral("B."), kDecree441of2013}});
    const int garaz = Table(kGarageKind, 1, QStringLiteral("Garáž"));
    Table(kFamilyHouseKind, 1, QStringLiteral("Dům"), {garaz, -1, SectionIDToRef(2)});
    Table(kBuildingLandKind, 2, QStringLiteral("Pozemek"));
    Table(kIntroductionKind, 0, QStringLiteral("Úvod zdroje"));
    Table(kExpertClauseKind, 0, QStringLiteral("Doložka zdroje"));
    Table(kSectionIntroductionKind, 1, QStringLiteral("Úvod oddílu zdroje"));
    Save(Name);
  }

  // The open document: section 5 "Hlavní" with a flat and a cellar that it
  // refers to, its own introduction.
  void OpenDocument(int Decree = kDecree441of2013) {
    NewDocument({{5, QStringLiteral("Hlavní"), Decree}});
    const int sklep = Table(kFlatKind, 5, QStringLiteral("Sklep"));
    Table(kFlatKind, 5, QStringLiteral("Byt"), {sklep});
    Table(kIntroductionKind, 0, QStringLiteral("Úvod"));
  }

  TDocumentState Dokument;
  TScriptedUserInterface UI;
  TDataModuleCore Data;
  std::unique_ptr<TDocumentBuilder> Builder;
};

} // namespace

TEST_F(MergeTest, TheSectionsOfTheMergedDocumentArriveAsNewSections) {
  SourceOfTwoSections(QStringLiteral("zdroj.vad"));
  OpenDocument();
  const std::map<int, TZaznam> before = Tables();
  const int highest = before.rbegin()->first;
  bool asked = false;
  const TVysledekSlouceni r = SloucitPosudek(Path(QStringLiteral("zdroj.vad")), QString(), [&] {
    asked = true;
    return true;
  });
  // Two sections are never poured into one.
  EXPECT_FALSE(asked);
  EXPECT_EQ(r.PridaneOddily, 2);
  // Section ids move by the highest (5) + 1; the list in natural order of the names.
  EXPECT_EQ(SectionList(),
            (std::vector<std::pair<int, QString>>{
                {7, QStringLiteral("A. (zdroj)")}, {8, QStringLiteral("B. (zdroj)")}, {5, QStringLiteral("Hlavní")}}));
  EXPECT_EQ(LoadedSectionId, 7);
  EXPECT_EQ(ActiveSectionId, 7);
  EXPECT_EQ(r.AktualniOddil, 7);

  const std::map<int, TZaznam> after = Tables();
  // The open document's own tables are untouched.
  for (const auto &[id, t] : before)
    EXPECT_EQ(after.at(id), t) << t.Name.toStdString();
  const TZaznam *dum = Named(after, QStringLiteral("Dům"));
  const TZaznam *garaz = Named(after, QStringLiteral("Garáž"));
  const TZaznam *pozemek = Named(after, QStringLiteral("Pozemek"));
  ASSERT_TRUE(dum && garaz && pozemek);
  for (const TZaznam *t : {dum, garaz, pozemek})
    EXPECT_GT(t->Id, highest) << t->Name.toStdString();
  EXPECT_EQ(r.PrvniId,
            std::min({dum->Id, garaz->Id, pozemek->Id, Named(after, QStringLiteral("Úvod oddílu zdroje"))->Id}));
  EXPECT_EQ(dum->Section, 7);
  EXPECT_EQ(garaz->Section, 7);
  EXPECT_EQ(pozemek->Section, 8);
  // The references lead to the same tables and section as before.
  EXPECT_EQ(dum->Refs, (std::vector<int>{garaz->Id, -1, SectionIDToRef(8)}));
  // The section's own introduction comes along; the report's introduction
  // and expert clause do not.
  EXPECT_EQ(Named(after, QStringLiteral("Úvod oddílu zdroje"))->Section, 7);
  EXPECT_EQ(Named(after, QStringLiteral("Úvod zdroje")), nullptr);
  EXPECT_EQ(Named(after, QStringLiteral("Doložka zdroje")), nullptr);
  // Ids stay unique and a new table goes above them all.
  int position = 0, id = 0;
  Data.IOEngine.CreateTable(position, id, kGarageKind);
  EXPECT_GT(id, after.rbegin()->first);
  EXPECT_FALSE(QFile::exists(Data.IOEngine.TempFileName() + QStringLiteral(".##")));
}

// The merged sections keep their settings under their new ids.
TEST_F(MergeTest, AMergedSectionKeepsItsDecree) {
  NewDocument({{1, QStringLiteral("Starý"), kDecree3of2008}, {2, QStringLiteral("Nový"), kDecree441of2013}});
  Table(kGarageKind, 1, QStringLiteral("Garáž"));
  Save(QStringLiteral("predpisy.vad"));
  OpenDocument();
  SloucitPosudek(Path(QStringLiteral("predpisy.vad")), QString(), {});
  ReadProjectHeader(2 + 6);
  EXPECT_EQ(CurrentSection().Vyhlaska, kDecree441of2013);
  ReadProjectHeader(1 + 6);
  EXPECT_EQ(CurrentSection().Vyhlaska, kDecree3of2008);
}

// One section of the current section's methodology and decree: the valuer is
// asked, and Yes pours its items into the current section without its
// section texts; No (or another decree) adds it as a section.
TEST_F(MergeTest, AOneSectionDocumentPoursIntoTheCurrentSectionWhenAsked) {
  const struct {
    int Decree;
    bool Answer;
    bool Asked;
    bool Poured;
  } cases[] = {{kDecree441of2013, true, true, true},
               {kDecree441of2013, false, true, false},
               {kDecree3of2008, true, false, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Answer);
    NewDocument({{3, QStringLiteral("A."), c.Decree}});
    const int garaz = Table(kGarageKind, 3, QStringLiteral("Garáž"));
    Table(kFamilyHouseKind, 3, QStringLiteral("Dům"), {garaz, SectionIDToRef(3)});
    Table(kSectionIntroductionKind, 3, QStringLiteral("Úvod oddílu zdroje"));
    Save(QStringLiteral("posudek.vad"));
    OpenDocument();
    bool asked = false;
    const TVysledekSlouceni r = SloucitPosudek(Path(QStringLiteral("posudek.vad")), QString(), [&] {
      asked = true;
      return c.Answer;
    });
    EXPECT_EQ(asked, c.Asked);
    const std::map<int, TZaznam> after = Tables();
    const TZaznam *dum = Named(after, QStringLiteral("Dům"));
    ASSERT_TRUE(dum);
    if (c.Poured) {
      EXPECT_EQ(r.PridaneOddily, 0);
      EXPECT_EQ(SectionList(), (std::vector<std::pair<int, QString>>{{5, QStringLiteral("Hlavní")}}));
      EXPECT_EQ(dum->Section, 5);
      EXPECT_EQ(dum->Refs, (std::vector<int>{Named(after, QStringLiteral("Garáž"))->Id, SectionIDToRef(5)}));
      EXPECT_EQ(Named(after, QStringLiteral("Úvod oddílu zdroje")), nullptr);
      EXPECT_EQ(LoadedSectionId, 5);
    } else {
      // The section A. of posudek.vad arrives as "A. (posudek)".
      EXPECT_EQ(SectionList(), (std::vector<std::pair<int, QString>>{{9, QStringLiteral("A. (posudek)")},
                                                                     {5, QStringLiteral("Hlavní")}}));
      EXPECT_EQ(dum->Section, 9);
      EXPECT_EQ(dum->Refs.back(), SectionIDToRef(9));
      EXPECT_EQ(Named(after, QStringLiteral("Úvod oddílu zdroje"))->Section, 9);
      EXPECT_EQ(LoadedSectionId, 9);
    }
  }
}

// A document that cannot be merged leaves the open one with the same
// tables, sections and current section, and no temporary file.
TEST_F(MergeTest, ADocumentThatCannotBeMergedLeavesTheOpenOneAsItWas) {
  QFile poskozeny(Path(QStringLiteral("poskozeny.vad")));
  ASSERT_TRUE(poskozeny.open(QIODevice::WriteOnly));
  poskozeny.write(QByteArray(300, 'x'));
  poskozeny.close();
  SourceOfTwoSections(QStringLiteral("zdroj.vad"));
  QFile::copy(Path(QStringLiteral("zdroj.vad")), Path(QStringLiteral("STARY.ZP2")));
  OpenDocument();
  const QString open = Path(QStringLiteral("otevreny.vad"));
  const struct {
    QString File;
    QString OpenFile;
    QString Message;
  } cases[] = {
      {Path(QStringLiteral("poskozeny.vad")), open,
       QStringLiteral("Soubor je poškozen, nebo se jedná o soubor neznámého typu !")},
      {Path(QStringLiteral("chybi.vad")), open,
       QStringLiteral("Soubor je poškozen, nebo se jedná o soubor neznámého typu !")},
      {open, open, QStringLiteral("Posudek nelze sloučit sám se sebou: tento soubor je právě otevřen !")},
      {Path(QStringLiteral("STARY.ZP2")), open,
       QStringLiteral("Převod posudků starších verzí programu zatím není k dispozici !")},
  };
  Save(QStringLiteral("otevreny.vad"));
  const std::map<int, TZaznam> before = Tables();
  const auto sections = SectionList();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.File.toStdString());
    try {
      SloucitPosudek(c.File, c.OpenFile, [] { return true; });
      ADD_FAILURE() << "merged";
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
    EXPECT_TRUE(Data.IOEngine.Opened());
    EXPECT_EQ(Tables(), before);
    EXPECT_EQ(SectionList(), sections);
    EXPECT_EQ(LoadedSectionId, 5);
    EXPECT_FALSE(QFile::exists(Data.IOEngine.TempFileName() + QStringLiteral(".##")));
  }
}

// Near the last id a document may hold: the merged ids would pass it, so
// the document refuses and keeps nothing of the other one; a document whose
// ids just fit is merged, saved and loaded again.
TEST_F(MergeTest, MergedIdsMayNotPassTheLastIdADocumentHolds) {
  // The source's kept tables: ids 2 and 3 (1 is its project table).
  NewDocument({{1, QStringLiteral("A."), kDecree441of2013}});
  const int garaz = Table(kGarageKind, 1, QStringLiteral("Garáž"));
  Table(kFamilyHouseKind, 1, QStringLiteral("Dům"), {garaz});
  ASSERT_EQ(garaz, 2);
  Save(QStringLiteral("male.vad"));

  for (const int highest : {kLastId - 4, kLastId - 5}) {
    SCOPED_TRACE(highest);
    OpenDocument();
    TVAIOEngine &e = Data.IOEngine;
    // The flat's table takes the id near the end, as after many tables.
    int position = e.FindTableByID(Named(Tables(), QStringLiteral("Byt"))->Id);
    e.WriteTableID(position, highest);
    e.SetGenerator(highest);
    const std::map<int, TZaznam> before = Tables();
    const qint64 size = QFileInfo(e.TempFileName()).size();
    if (highest == kLastId - 4) {
      // kLastId - 3 + 3 would be the last id itself.
      EXPECT_THROW(SloucitPosudek(Path(QStringLiteral("male.vad")), QString(), {}), Exception);
      EXPECT_EQ(Tables(), before);
      EXPECT_EQ(QFileInfo(e.TempFileName()).size(), size);
      EXPECT_EQ(Sections.size(), 1);
      continue;
    }
    SloucitPosudek(Path(QStringLiteral("male.vad")), QString(), {});
    const std::map<int, TZaznam> after = Tables();
    EXPECT_EQ(after.rbegin()->first, kLastId - 1);
    EXPECT_EQ(Named(after, QStringLiteral("Dům"))->Refs, std::vector<int>{Named(after, QStringLiteral("Garáž"))->Id});
    // The merged document saves and loads; it takes no further table.
    e.SaveFile(Path(QStringLiteral("plny.vad")));
    e.LoadFile(Path(QStringLiteral("plny.vad")));
    EXPECT_EQ(Tables(), after);
    int p = 0, id = 0;
    EXPECT_THROW(e.CreateTable(p, id, kGarageKind), Exception);
  }
}
