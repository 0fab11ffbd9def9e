// Every window class the application registers: store → load into a fresh
// window → store gives the same item table, byte for byte, and its layout
// is sound (a sample for every field read back, one entry per value of a
// cell, ids of the id header, the kinds of the class map). A window
// registered later is covered without a test of its own. The checks are
// shown to fail on layouts broken on purpose.

#include "app/unInstalace.h"
#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "engine/report/uRozcestnik.h"
#include "items/frames/frKiBox.h"
#include "items/framework/MyForm.h"
#include "items/framework/uOknoPolozkyOceneni.h"
#include "items/market/uTrzniPorovnavaci.h"
#include "items/summary/uObecne.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/ItemStore.h"
#include "persistence/layout/ItemWindowKinds.h"
#include "persistence/layout/uSouhrnneRozvrzeni.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DataFile.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TableEntries.h"
#include "tests/support/TestProgramFolder.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uStringGridV.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace {

// ---------------------------------------------------------------- checks

QString Cell(const TFieldEntry &Entry) {
  return QStringLiteral("%1 (%2, %3)").arg(Entry.Ident).arg(Entry.Col).arg(Entry.Row);
}

// A field that is stored and read back needs a sample, or the round trip
// stores its default twice and proves nothing. Fields stored for the
// writers only are computed from the others.
QStringList EntriesWithoutSample(const TFieldDescriptor &Descriptor) {
  QStringList problems;
  for (const TFieldEntry &e : Descriptor.Entries())
    if (e.Stored && e.Loaded && !e.Sample)
      problems << QStringLiteral("no sample for %1").arg(Cell(e));
  return problems;
}

// The value types an entry writes in its cell; the engine keeps an
// integer, a double and a string of one cell apart.
enum : unsigned { kIntegerValue = 1, kDoubleValue = 2, kStringValue = 4 };
unsigned StoredTypes(TStoredForm Form) {
  switch (Form) {
  case TStoredForm::Text:
  case TStoredForm::StringField:
  case TStoredForm::RichText:
    return kStringValue;
  case TStoredForm::TextNumber:
    return kStringValue | kDoubleValue;
  case TStoredForm::TextIndex:
  case TStoredForm::TextCode:
    return kStringValue | kIntegerValue;
  case TStoredForm::Checked:
  case TStoredForm::RadioPair:
  case TStoredForm::Radio:
  case TStoredForm::Index:
  case TStoredForm::Measure:
    return kIntegerValue;
  case TStoredForm::TextIndexCodeValue:
  case TStoredForm::Grid:
  case TStoredForm::Description:
  case TStoredForm::Photos:
  case TStoredForm::Custom:
    break;
  }
  return kIntegerValue | kDoubleValue | kStringValue;
}

// Two stored entries that write one value of one cell overwrite each other.
// A box and a number under one id (the moral wear: whether and how much)
// are two values; a second read of a cell stored elsewhere writes nothing.
QStringList SharedCells(const TFieldDescriptor &Descriptor) {
  QStringList problems;
  std::map<std::tuple<int, int, int>, unsigned> written;
  for (const TFieldEntry &e : Descriptor.Entries()) {
    if (!e.Stored)
      continue;
    unsigned &types = written[{e.Ident, e.Col, e.Row}];
    if (types & StoredTypes(e.Form))
      problems << QStringLiteral("%1 stored twice").arg(Cell(e));
    types |= StoredTypes(e.Form);
  }
  return problems;
}

// The ids the attribute-id header names, read from its text.
QSet<int> NamedIdents() {
  QFile header(QStringLiteral(VALMIRA_IDENT_HEADER));
  if (!header.open(QIODevice::ReadOnly))
    return {};
  static const QRegularExpression definition(QStringLiteral(R"(constexpr\s+int\s+k\w+Ident\s*=\s*(\d+)\s*;)"));
  QSet<int> idents;
  for (const QRegularExpressionMatch &m : definition.globalMatch(QString::fromUtf8(header.readAll())))
    idents.insert(m.captured(1).toInt());
  return idents;
}

QStringList UnnamedIdents(const TFieldDescriptor &Descriptor, const QSet<int> &Named) {
  QStringList problems;
  for (const TFieldEntry &e : Descriptor.Entries())
    if (!Named.contains(e.Ident))
      problems << QStringLiteral("id %1 not named in the id header").arg(e.Ident);
  return problems;
}

QString KindList(const std::vector<int> &Kinds) {
  QStringList texts;
  for (int k : Kinds)
    texts << QString::number(k);
  return texts.join(QLatin1Char(' '));
}

QStringList KindsUnlikeTheClassMap(const QString &ClassName, const std::vector<int> &Kinds) {
  const std::vector<int> mapped = ItemWindowClassKinds(ClassName.toStdString());
  if (mapped.empty())
    return {QStringLiteral("%1 is not in the class map").arg(ClassName)};
  if (Kinds != mapped)
    return {QStringLiteral("%1 edits %2, the class map gives %3").arg(ClassName, KindList(Kinds), KindList(mapped))};
  return {};
}

QString Cell(const TLayoutEntry &Entry) {
  return QStringLiteral("%1 (%2, %3)").arg(Entry.Ident).arg(Entry.Col).arg(Entry.Row);
}

// What a load of the bound entry reads unlike the layout's entry of its cell.
QString Disagreement(const TLayoutEntry &Bound, const TLayoutEntry &Layout) {
  if (Bound.Required != Layout.Required)
    return Layout.Required ? QStringLiteral("read with a default, the layout has none")
                           : QStringLiteral("read as required, the layout has a default");
  if (Bound.RequiredForValuation != Layout.RequiredForValuation)
    return Layout.RequiredForValuation ? QStringLiteral("the layout's writers read it as required")
                                       : QStringLiteral("the layout's writers read it with a default");
  if (std::strcmp(Bound.DefaultText, Layout.DefaultText) != 0)
    return QStringLiteral("default text \"%1\", the layout's \"%2\"")
        .arg(QString::fromUtf8(Bound.DefaultText), QString::fromUtf8(Layout.DefaultText));
  if (Bound.DefaultInteger != Layout.DefaultInteger)
    return QStringLiteral("default %1, the layout's %2").arg(Bound.DefaultInteger).arg(Layout.DefaultInteger);
  if (Bound.DefaultNumber != Layout.DefaultNumber)
    return QStringLiteral("default number %1, the layout's %2").arg(Bound.DefaultNumber).arg(Layout.DefaultNumber);
  if (Bound.IdentCount != Layout.IdentCount)
    return QStringLiteral("%1 ids, the layout's %2").arg(Bound.IdentCount).arg(Layout.IdentCount);
  return {};
}

// The descriptor's entries are exactly the layout's: every entry binds
// entries of the layout, at its own cell, and each entry of the layout is
// bound once with the same form, defaults and required-ness. What the
// window stores and loads is then what the writers read through the layout.
QStringList UnlikeTheLayout(const TFieldDescriptor &Descriptor, std::span<const TLayoutEntry> Layout) {
  QStringList problems;
  std::vector<TLayoutEntry> unbound(Layout.begin(), Layout.end());
  for (const TFieldEntry &e : Descriptor.Entries()) {
    if (e.Layout.empty()) {
      problems << QStringLiteral("%1 binds no entry of the layout").arg(Cell(e));
      continue;
    }
    const TLayoutEntry &first = e.Layout.front();
    if (first.Ident != e.Ident || first.Col != e.Col || first.Row != e.Row || first.Required != e.Required)
      problems << QStringLiteral("%1 binds the layout's %2").arg(Cell(e), Cell(first));
    for (const TLayoutEntry &bound : e.Layout) {
      const auto at = std::find_if(unbound.begin(), unbound.end(), [&](const TLayoutEntry &l) {
        return l.Ident == bound.Ident && l.Col == bound.Col && l.Row == bound.Row && l.Form == bound.Form;
      });
      if (at == unbound.end()) {
        problems << QStringLiteral("%1 form %2 is not an entry of the layout").arg(Cell(bound)).arg(int(bound.Form));
        continue;
      }
      if (const QString disagreement = Disagreement(bound, *at); !disagreement.isEmpty())
        problems << Cell(bound) + QStringLiteral(": ") + disagreement;
      unbound.erase(at);
    }
  }
  for (const TLayoutEntry &l : unbound)
    problems << QStringLiteral("the layout's %1 has no entry").arg(Cell(l));
  return problems;
}

// The layout of the class, which the writers of each of its kinds read.
QStringList UnlikeTheClassLayout(const QString &ClassName, const TItemDescriptor &Descriptor) {
  const TItemLayout *layout = ItemLayoutOfClass(ClassName.toStdString());
  if (!layout)
    return {QStringLiteral("%1 has no item-table layout").arg(ClassName)};
  QStringList problems = UnlikeTheLayout(Descriptor, layout->Entries);
  for (const int kind : Descriptor.Kinds())
    if (ItemLayoutOfKind(kind) != layout)
      problems << QStringLiteral("kind %1 is not read by the layout of %2").arg(kind).arg(ClassName);
  return problems;
}

QStringList LayoutProblems(const TRegisteredItemWindow &Registered, const QSet<int> &Named) {
  const TItemDescriptor &d = *Registered.Descriptor;
  return EntriesWithoutSample(d) + SharedCells(d) + UnnamedIdents(d, Named) +
         KindsUnlikeTheClassMap(Registered.ClassName, d.Kinds()) + UnlikeTheClassLayout(Registered.ClassName, d);
}

// One line for an assertion.
std::string Listed(const QStringList &Problems) { return Problems.join(QStringLiteral("; ")).toStdString(); }

// ---------------------------------------------------------------- the checks fail where they should

class TLayoutProbe : public QWidget {
public:
  QLineEdit *edA = new QLineEdit(this);
  QLineEdit *edB = new QLineEdit(this);
  TEditV *edC = new TEditV(this);
  QCheckBox *cbD = new QCheckBox(this);
};

TEST(ItemWindowChecks, ASoundLayoutHasNoProblems) {
  TDescriptorBuilder<TLayoutProbe> d;
  d.Text(kItemNameIdent, &TLayoutProbe::edA);
  // The same id in another cell, a second read of a stored cell, a value
  // for the writers alone and a box beside a number are sound.
  d.Text(kItemNameIdent, &TLayoutProbe::edB, {}, {.Col = 1});
  d.Text(kItemNameIdent, &TLayoutProbe::edB, {}, {.LoadOnly = true});
  d.Custom(kPriceIdent, [](TLayoutProbe &) {}, {});
  d.Checked(kMoralWearIdent, &TLayoutProbe::cbD);
  d.TextNumber(kMoralWearIdent, &TLayoutProbe::edC, QString(), 0);
  const TFieldDescriptor fields = d.Fields();
  EXPECT_EQ(Listed(EntriesWithoutSample(fields)), "");
  EXPECT_EQ(Listed(SharedCells(fields)), "");
  EXPECT_EQ(Listed(UnnamedIdents(fields, NamedIdents())), "");
  EXPECT_EQ(Listed(KindsUnlikeTheClassMap(QStringLiteral("TTextovyEditor"),
                                          {1105, 1106, 1107, 1108, 1109, 1110, 1111, 1112, 1113})),
            "");
  EXPECT_EQ(Listed(KindsUnlikeTheClassMap(QStringLiteral("TNajemni"), {1015, 1046})), "");
}

TEST(ItemWindowChecks, AFieldReadBackWithoutASampleIsFound) {
  TDescriptorBuilder<TLayoutProbe> d;
  d.Text(kItemNameIdent, &TLayoutProbe::edA);
  d.Custom(
      kItemDescriptionIdent, [](TLayoutProbe &) {}, [](TLayoutProbe &, const TLoadContext &) {});
  EXPECT_EQ(Listed(EntriesWithoutSample(d.Fields())), "no sample for 4111 (0, 0)");
}

TEST(ItemWindowChecks, TwoEntriesOfOneValueOfACellAreFound) {
  TDescriptorBuilder<TLayoutProbe> d;
  d.Text(kItemNameIdent, &TLayoutProbe::edA, {}, {.Col = 2, .Row = 1});
  d.Text(kItemNameIdent, &TLayoutProbe::edB, {}, {.Col = 2, .Row = 1});
  // A custom entry may write any value of its cell.
  d.Checked(kMoralWearIdent, &TLayoutProbe::cbD);
  d.Custom(kMoralWearIdent, [](TLayoutProbe &) {}, {});
  EXPECT_EQ(Listed(SharedCells(d.Fields())), "4097 (2, 1) stored twice; 4397 (0, 0) stored twice");
}

TEST(ItemWindowChecks, AnIdTheHeaderDoesNotNameIsFound) {
  const QSet<int> named = NamedIdents();
  // The whole header was read.
  ASSERT_GT(named.size(), 250);
  EXPECT_TRUE(named.contains(kItemNameIdent));
  EXPECT_TRUE(named.contains(kBuildingLandParcelTableIdent));
  TDescriptorBuilder<TLayoutProbe> d;
  d.Text(kItemNameIdent, &TLayoutProbe::edA);
  d.Text(4096, &TLayoutProbe::edB);
  EXPECT_EQ(Listed(UnnamedIdents(d.Fields(), named)), "id 4096 not named in the id header");
}

TEST(ItemWindowChecks, KindsUnlikeTheClassMapAreFound) {
  EXPECT_EQ(Listed(KindsUnlikeTheClassMap(QStringLiteral("TBudova"), {1000, 1001})),
            "TBudova edits 1000 1001, the class map gives 1000");
  EXPECT_EQ(Listed(KindsUnlikeTheClassMap(QStringLiteral("TNajemni"), {1015})),
            "TNajemni edits 1015, the class map gives 1015 1046");
  EXPECT_EQ(Listed(KindsUnlikeTheClassMap(QStringLiteral("TNeznama"), {1000})), "TNeznama is not in the class map");
}

// The probe's layout: a name, a box that a missing value ticks and a
// number read as required.
constexpr TLayoutEntry kProbeLayout[] = {
    TextEntry(kItemNameIdent),
    CheckedEntry(kWithoutFoundationsIdent, true),
    RequiredEntry(NumberEntry(kKpIdent)),
};

TEST(ItemWindowChecks, ADescriptorOfTheLayoutsEntriesAgrees) {
  TDescriptorBuilder<TLayoutProbe> d;
  d.Text(kProbeLayout[0], &TLayoutProbe::edA);
  d.Checked(kProbeLayout[1], &TLayoutProbe::cbD);
  d.TextNumber(kProbeLayout[2], &TLayoutProbe::edC);
  EXPECT_EQ(Listed(UnlikeTheLayout(d.Fields(), kProbeLayout)), "");
}

TEST(ItemWindowChecks, ADescriptorUnlikeTheLayoutIsFound) {
  const struct {
    const char *Name;
    std::function<void(TDescriptorBuilder<TLayoutProbe> &)> Box;
    const char *Problems;
  } cases[] = {
      // The box unticked where the writer reads a tick.
      {"another default", [](auto &d) { d.Checked(CheckedEntry(kWithoutFoundationsIdent), &TLayoutProbe::cbD); },
       "4114 (0, 0): default 0, the layout's 1"},
      {"required", [](auto &d) { d.Checked(RequiredEntry(kProbeLayout[1]), &TLayoutProbe::cbD); },
       "4114 (0, 0): read as required, the layout has a default"},
      {"an id alone", [](auto &d) { d.Checked(kWithoutFoundationsIdent, &TLayoutProbe::cbD, true); },
       "4114 (0, 0) binds no entry of the layout; the layout's 4114 (0, 0) has no entry"},
      {"another cell",
       [](auto &d) {
         TLayoutEntry e = kProbeLayout[1];
         e.Row = 1;
         d.Checked(e, &TLayoutProbe::cbD);
       },
       "4114 (0, 1) form 5 is not an entry of the layout; the layout's 4114 (0, 0) has no entry"},
      {"missing", [](auto &) {}, "the layout's 4114 (0, 0) has no entry"},
      {"twice",
       [](auto &d) {
         d.Checked(kProbeLayout[1], &TLayoutProbe::cbD);
         d.Checked(kProbeLayout[1], &TLayoutProbe::cbD, {.LoadOnly = true});
       },
       "4114 (0, 0) form 5 is not an entry of the layout"},
  };
  for (const auto &c : cases) {
    TDescriptorBuilder<TLayoutProbe> d;
    d.Text(kProbeLayout[0], &TLayoutProbe::edA);
    c.Box(d);
    d.TextNumber(kProbeLayout[2], &TLayoutProbe::edC);
    EXPECT_EQ(Listed(UnlikeTheLayout(d.Fields(), kProbeLayout)), c.Problems) << c.Name;
  }
}

TEST(ItemWindowChecks, AClassWithoutALayoutOrWithAnotherKindsLayoutIsFound) {
  TDescriptorBuilder<TObecne> d;
  EXPECT_EQ(Listed(UnlikeTheClassLayout(QStringLiteral("TNeznama"), d.Item({kGeneralItemKind}))),
            "TNeznama has no item-table layout");
  d.Text(TObecneRozvrzeni::Nazev, &TObecne::edNazev);
  const QStringList problems = UnlikeTheClassLayout(QStringLiteral("TObecne"), d.Item({kGroupKind}));
  EXPECT_TRUE(problems.contains(QStringLiteral("kind 1102 is not read by the layout of TObecne"))) << Listed(problems);
  EXPECT_TRUE(problems.contains(QStringLiteral("the layout's 4142 (0, 0) has no entry"))) << Listed(problems);
}

// ---------------------------------------------------------------- every registered window

class EveryItemWindow : public ::testing::Test {
protected:
  void SetUp() override {
    Document.Decree(kDecree441of2013);
    // The decree's Ki lists, without records.
    TDataFile().String(QStringLiteral("Ki")).Int32(0).Save(KiDataFileName(CurrentSection()));
    TDataFile().String(QStringLiteral("Ki")).Save(KiBoxFileName());
    DocumentSaved = true;
    ItemWindowLoading = false;
    InstallValmira();
  }

  TDocumentState Document;
  TScriptedUserInterface UI;
  TDataModuleCore Data{QStringLiteral("OKNA.va")};
  TDocumentBuilder Doc{Data.IOEngine, QStringLiteral("OKNA.va")};
};

// The application's windows, each family of them.
TEST_F(EveryItemWindow, TheApplicationRegistersEveryFamily) {
  QStringList names;
  for (const TRegisteredItemWindow &r : RegisteredItemWindows())
    names << r.ClassName;
  for (const char *name : {"TUvod", "TDolozka", "TTextovyEditor", "TObecne", "TSkupina", "TLV", "TBudova", "TStavebni"})
    EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
}

// Every class of the class map has its window registered, once: a window
// left out of its family's registration would open no table of its kinds
// and escape the round trip.
TEST_F(EveryItemWindow, EveryClassOfTheClassMapIsRegisteredOnce) {
  InstallValmira();
  QStringList registered;
  for (const TRegisteredItemWindow &r : RegisteredItemWindows())
    registered << r.ClassName;
  QStringList unregistered;
  for (const TItemWindowClass &c : kItemWindowClasses) {
    const QString name = QString::fromLatin1(c.ClassName.data(), qsizetype(c.ClassName.size()));
    if (registered.removeAll(name) != 1)
      unregistered << name;
  }
  EXPECT_EQ(Listed(unregistered), "");
  // Left: registered classes that the map does not list.
  EXPECT_EQ(Listed(registered), "");
}

// Every writer that a kind record names is registered by the application:
// one left out of its family's registration would stop every item of its
// kind, in the tree and in the report, with no test of its own to notice.
TEST_F(EveryItemWindow, TheApplicationRegistersEveryWriter) {
  ClearItemWriters();
  InstallValmira();
  EXPECT_EQ(Listed(MissingItemWriters()), "");
}

TEST_F(EveryItemWindow, EveryLayoutIsSound) {
  const QSet<int> named = NamedIdents();
  ASSERT_FALSE(named.isEmpty()) << VALMIRA_IDENT_HEADER;
  for (const TRegisteredItemWindow &registered : RegisteredItemWindows())
    EXPECT_EQ(Listed(LayoutProblems(registered, named)), "") << registered.ClassName.toStdString();
}

// A market comparison keeps its active sample in a table of the sample
// kind: those fields are the layout of that kind, and each has a sample.
TEST_F(EveryItemWindow, EverySampleTableIsTheLayoutOfTheSampleKind) {
  const QSet<int> named = NamedIdents();
  int classes = 0;
  for (const TRegisteredItemWindow &registered : RegisteredItemWindows()) {
    const std::unique_ptr<IItemWindow> window = registered.Create();
    const auto *market = dynamic_cast<const TOknoTrzniPorovnavaci *>(window.get());
    if (!market)
      continue;
    ++classes;
    SCOPED_TRACE(registered.ClassName.toStdString());
    const TItemLayout *layout = ItemLayoutOfKind(market->Clen().DruhVzorku);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(QString::fromLatin1(layout->ClassName), registered.ClassName);
    const TFieldDescriptor &fields = market->PoleVzorku();
    EXPECT_EQ(Listed(UnlikeTheLayout(fields, layout->Entries)), "");
    EXPECT_EQ(Listed(EntriesWithoutSample(fields) + SharedCells(fields) + UnnamedIdents(fields, named)), "");
  }
  EXPECT_EQ(classes, 5);
}

// For every kind of a class: a window opened for it.
TEST_F(EveryItemWindow, EveryWindowRoundTrips) {
  for (const TRegisteredItemWindow &registered : RegisteredItemWindows())
    for (const int kind : registered.Descriptor->Kinds()) {
      SCOPED_TRACE(registered.ClassName.toStdString() + " " + std::to_string(kind));
      const std::unique_ptr<IItemWindow> first = registered.CreateForKind(kind);
      ASSERT_EQ(first->Descriptor(), registered.Descriptor.get());
      registered.Descriptor->FillSample(registered.Descriptor->Owner(*first));
      first->SetVCastiPosudku(2);
      ASSERT_TRUE(StoreItemWindow(*first, true));
      const QByteArray stored = TableBytes(Data.IOEngine, first->PoziceVSouboru());
      EXPECT_EQ(Data.IOEngine.TableTag(), first->ItemKind());

      const std::unique_ptr<IItemWindow> second = registered.CreateForKind(kind);
      ASSERT_TRUE(LoadItemWindow(second.get(), first->PoziceVSouboru(), false));
      EXPECT_EQ(second->VCastiPosudku(), 2);
      second->SetPoziceVSouboru(-1);
      ASSERT_TRUE(StoreItemWindow(*second, true));
      const QByteArray again = TableBytes(Data.IOEngine, second->PoziceVSouboru());
      EXPECT_TRUE(again == stored) << ChangedEntries(stored, again);
    }
}

// The same with every description of the window left empty, as most items
// have it: the empty description's justified paragraph and font come back.
TEST_F(EveryItemWindow, EveryWindowWithEmptyDescriptionsRoundTrips) {
  for (const TRegisteredItemWindow &registered : RegisteredItemWindows()) {
    const int kind = registered.Descriptor->Kinds().front();
    SCOPED_TRACE(registered.ClassName.toStdString() + " " + std::to_string(kind));
    const std::unique_ptr<IItemWindow> first = registered.CreateForKind(kind);
    registered.Descriptor->FillSample(registered.Descriptor->Owner(*first));
    auto *widget = dynamic_cast<QWidget *>(first.get());
    ASSERT_NE(widget, nullptr);
    for (TPopis *popis : widget->findChildren<TPopis *>())
      popis->Clear();
    ASSERT_TRUE(StoreItemWindow(*first, true));
    const QByteArray stored = TableBytes(Data.IOEngine, first->PoziceVSouboru());

    const std::unique_ptr<IItemWindow> second = registered.CreateForKind(kind);
    ASSERT_TRUE(LoadItemWindow(second.get(), first->PoziceVSouboru(), false));
    second->SetPoziceVSouboru(-1);
    ASSERT_TRUE(StoreItemWindow(*second, true));
    const QByteArray again = TableBytes(Data.IOEngine, second->PoziceVSouboru());
    EXPECT_TRUE(again == stored) << ChangedEntries(stored, again);
  }
}

// The decree data files are not shipped: with none of them in the program
// folder every window opens for every kind under every decree and regime,
// without a box.
TEST_F(EveryItemWindow, EveryWindowOpensWithoutTheDataFilesUnderEveryDecree) {
  RemoveDataFiles();
  ForEveryDecree([&](int Id, bool Regime) {
    Document.DocumentType(Regime ? dpMajetekStatu : dpUredni).Decree(Id);
    LoadSaleabilityCoefficientsOfSection(0);
    for (const TRegisteredItemWindow &registered : RegisteredItemWindows())
      for (const int kind : registered.Descriptor->Kinds()) {
        SCOPED_TRACE(registered.ClassName.toStdString() + " " + std::to_string(kind) + " under " + std::to_string(Id));
        EXPECT_NO_THROW(registered.CreateForKind(kind));
        EXPECT_TRUE(UI.Shown.isEmpty()) << UI.Shown.first().Text.toStdString();
        UI.Shown.clear();
      }
  });
}

// ---------------------------------------------------------------- the item window base

// The menu "Možnosti" as shown: a line per command with its keys, "-" for a separator.
QStringList Menu(const QMenu &Menu) {
  QStringList lines;
  for (const QAction *a : Menu.actions())
    if (a->isVisible())
      lines << (a->isSeparator() ? QStringLiteral("-")
                                 : a->text() + QLatin1Char(' ') + a->shortcut().toString(QKeySequence::PortableText));
  return lines;
}

// The windows of the base, made for the first kind of their class.
template <class F> int ForEveryWindowOfTheBase(F Check) {
  int count = 0;
  for (const TRegisteredItemWindow &registered : RegisteredItemWindows()) {
    std::unique_ptr<IItemWindow> window = registered.Create();
    if (!dynamic_cast<TOknoPolozkyOceneni *>(window.get()))
      continue;
    SCOPED_TRACE(registered.ClassName.toStdString());
    ++count;
    Check(registered, std::move(window));
  }
  return count;
}

// The same, each window in its MDI child of a shown and active work area, as
// the user meets it; Check may close the child.
template <class F> int ForEveryWindowInAnActiveArea(F Check) {
  QMdiArea area;
  area.resize(900, 760);
  area.show();
  area.activateWindow();
  if (!QTest::qWaitForWindowActive(&area)) {
    ADD_FAILURE() << "the work area did not become active";
    return 0;
  }
  return ForEveryWindowOfTheBase([&](const TRegisteredItemWindow &, std::unique_ptr<IItemWindow> Window) {
    auto *w = dynamic_cast<TOknoPolozkyOceneni *>(Window.release());
    w->SetVCastiPosudku(2);
    // Kept after closing, to be asked what it stored.
    QMdiSubWindow *child = area.addSubWindow(w);
    child->show();
    area.setActiveSubWindow(child);
    QApplication::processEvents();
    Check(*w, *child);
    area.removeSubWindow(child);
    delete child;
  });
}

// A window's own commands come first, then the common ones; every command
// is a key of its window alone, since several item windows are open in one
// main window. The description page follows the window's own page and
// describes the window's kind.
TEST_F(EveryItemWindow, TheBaseGivesEveryWindowTheCommonMenuAndTheDescriptionPage) {
  const QStringList tabulkaKonstrukci = {QStringLiteral("Přepočet objemových podílů Ctrl+Home"),
                                         QStringLiteral("Rozdělit konstrukci Ctrl+Ins"),
                                         QStringLiteral("Zrušit dělení Ctrl+Del"), QStringLiteral("-")};
  std::map<QString, QStringList> ownCommands = {{QStringLiteral("TBudova"), tabulkaKonstrukci}};
  for (const char *trida : {"TByt", "TRodinny", "TRekreacni", "TVedlejsi", "TGaraz", "THala"})
    ownCommands[QString::fromLatin1(trida)] = tabulkaKonstrukci;
  // The windows of the comparison by coefficient keep the construction tables unseen.
  for (const char *trida : {"TGarazPorovnavaci", "TBytPorovnavaci", "TRekPorovnavaci"})
    ownCommands[QString::fromLatin1(trida)] = tabulkaKonstrukci;
  const QStringList common = {QStringLiteral("Náhled Ctrl+D"), QStringLiteral("-"), QStringLiteral("Zavřít okno Esc")};
  const int windows =
      ForEveryWindowOfTheBase([&](const TRegisteredItemWindow &Registered, std::unique_ptr<IItemWindow> Window) {
        auto &w = dynamic_cast<TOknoPolozkyOceneni &>(*Window);
        const auto own = ownCommands.find(Registered.ClassName);
        EXPECT_EQ(Menu(*w.meMoznosti), (own != ownCommands.end() ? own->second : QStringList()) + common);
        EXPECT_EQ(w.meMoznosti->title(), QStringLiteral("Možnosti"));
        for (QAction *a : w.meMoznosti->actions())
          if (!a->isSeparator()) {
            EXPECT_TRUE(w.actions().contains(a)) << a->text().toStdString();
            EXPECT_EQ(a->shortcutContext(), Qt::WidgetWithChildrenShortcut) << a->text().toStdString();
          }

        EXPECT_EQ(w.HlavniPC(), w.PageControl1);
        ASSERT_GE(w.PageControl1->count(), 2);
        EXPECT_EQ(w.PageControl1->widget(0), w.tsData);
        EXPECT_EQ(w.PageControl1->widget(1), w.tsPopis);
        // The usual-price windows describe the comparable objects.
        const std::map<QString, QString> descriptionPages = {
            {QStringLiteral("TRodinnyObvykla"), QStringLiteral("Popis objektů")},
            {QStringLiteral("TRekreacniObvykla"), QStringLiteral("Popis objektů")},
            {QStringLiteral("TGarazObvykla"), QStringLiteral("Popis objektů")},
            {QStringLiteral("TBytObvykla"), QStringLiteral("Popis bytů")},
            {QStringLiteral("TPozemekObvykla"), QStringLiteral("Popis pozemků")},
            {QStringLiteral("TStavbaObvykla"), QStringLiteral("Popis objektů")},
        };
        const auto page = descriptionPages.find(Registered.ClassName);
        EXPECT_EQ(w.PageControl1->tabText(1),
                  page != descriptionPages.end() ? page->second : QStringLiteral("Popis položky"));
        EXPECT_TRUE(w.tsPopis->isAncestorOf(w.PopisPolozky));
        // The garage and the cottage by the price index share the snippets of their kinds by coefficients.
        const std::map<QString, int> snippetKinds = {
            {QStringLiteral("TGarazPorovnavaci2"), kGarageByComparisonKind},
            {QStringLiteral("TRekPorovnavaci2"), kCottageByComparisonKind},
            // The other building by its usual price those of the family house.
            {QStringLiteral("TStavbaObvykla"), kFamilyHouseUsualPriceKind},
            {QStringLiteral("TBytPorovnavaci2"), kFlatByComparisonKind},
        };
        const auto snippets = snippetKinds.find(Registered.ClassName);
        EXPECT_EQ(w.PopisPolozky->idObjektu,
                  snippets != snippetKinds.end() ? snippets->second : Registered.Descriptor->Kinds().front());
      });
  // The summary windows, the building and the building land.
  EXPECT_GE(windows, 5);
}

// Every window opens at least at the size its controls need, as far as the
// work area has room for it, and inside the work area: none is drawn
// smaller than its content, cutting it off.
TEST_F(EveryItemWindow, EveryWindowOpensAtTheSizeItsControlsNeed) {
  int okna = 0;
  for (const QSize plocha : {QSize(1600, 1200), QSize(1024, 700), QSize(640, 480)}) {
    SCOPED_TRACE(plocha.width());
    QMdiArea area;
    area.resize(plocha);
    area.show();
    for (const TRegisteredItemWindow &registered : RegisteredItemWindows()) {
      SCOPED_TRACE(registered.ClassName.toStdString());
      std::unique_ptr<IItemWindow> window = registered.Create();
      auto *form = dynamic_cast<TMyForm *>(window.get());
      if (!form)
        continue;
      window.release();
      ++okna;
      QMdiSubWindow *child = form->ZobrazV(&area);
      QApplication::processEvents();
      const QSize volno = area.viewport()->size();
      const QSize ramec = child->size() - form->size();
      const QSize potreba = form->sizeHint().boundedTo(volno - ramec);
      EXPECT_GE(form->width(), potreba.width()) << form->sizeHint().width() << " in " << volno.width();
      EXPECT_GE(form->height(), potreba.height()) << form->sizeHint().height() << " in " << volno.height();
      EXPECT_LE(child->width(), std::max(volno.width(), child->minimumSizeHint().width()));
      EXPECT_LE(child->height(), std::max(volno.height(), child->minimumSizeHint().height()));
      delete child;
    }
  }
  EXPECT_GT(okna, 150);
}

// Esc in any control of a window closes its MDI child, which stores the item.
TEST_F(EveryItemWindow, EscapeClosesTheWindowThroughTheBase) {
  const int windows = ForEveryWindowInAnActiveArea([&](TOknoPolozkyOceneni &w, QMdiSubWindow &child) {
    w.PageControl1->tabBar()->setFocus();
    ASSERT_TRUE(w.isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(child.isVisible());
    ASSERT_GT(w.PoziceVSouboru(), 0);
    int id = 0, next = 0;
    Data.IOEngine.OpenTable(w.PoziceVSouboru(), id, next);
    EXPECT_EQ(Data.IOEngine.TableTag(), w.ItemKind());
  });
  EXPECT_GE(windows, 5);
}

// Esc while a grid cell holds a typed change undoes the change and leaves
// the window open; a second Esc closes it.
TEST_F(EveryItemWindow, EscapeInAChangedGridCellUndoesTheChangeOnly) {
  int grids = 0;
  ForEveryWindowInAnActiveArea([&](TOknoPolozkyOceneni &w, QMdiSubWindow &child) {
    TStringGridV *grid = nullptr;
    for (TStringGridV *g : w.findChildren<TStringGridV *>())
      if (g->isVisible() && g->isEnabled()) {
        g->setFocus(Qt::OtherFocusReason);
        if (qobject_cast<TStringEditV *>(QApplication::focusWidget()) && !g->ProtectedCell(g->Col(), g->Row())) {
          grid = g;
          break;
        }
      }
    if (!grid)
      return;
    ++grids;
    const QString before = grid->Cells(grid->Col(), grid->Row());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    ASSERT_NE(grid->Cells(grid->Col(), grid->Row()), before);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(child.isVisible());
    EXPECT_EQ(grid->Cells(grid->Col(), grid->Row()), before);
    EXPECT_EQ(grid->InplaceEditor()->text(), before);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(child.isVisible());
  });
  EXPECT_GE(grids, 5);
}

// Every window filled from its table and settled holds what it found: Esc
// closes it without a question. A change of its name is a change: Esc asks
// whether to store it, and No leaves the item as the window found it.
TEST_F(EveryItemWindow, EscapeInAChangedWindowAsksAndNoKeepsTheItemAsItWas) {
  const QString otazka = QStringLiteral("Chcete uložit provedené změny položky");
  int named = 0;
  const int windows = ForEveryWindowInAnActiveArea([&](TOknoPolozkyOceneni &w, QMdiSubWindow &child) {
    // As the factory fills a new item: stored, then read back.
    ASSERT_TRUE(StoreItemWindow(w, true));
    ASSERT_TRUE(LoadItemWindow(&w, w.PoziceVSouboru(), false));
    for (int i = 0; i < 3; ++i)
      QApplication::processEvents();
    EXPECT_FALSE(w.ZmenenoOdNacteni());
    const int position = w.PoziceVSouboru();
    QLineEdit *nazev = w.Nazev();
    if (!nazev || !nazev->isEnabled()) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      EXPECT_FALSE(child.isVisible());
      return;
    }
    ++named;
    const QString puvodni = nazev->text();
    nazev->setFocus(Qt::OtherFocusReason);
    nazev->setText(puvodni + QStringLiteral(" B"));
    EXPECT_TRUE(w.ZmenenoOdNacteni());
    const qsizetype shown = UI.Shown.size();
    UI.ExpectMessage(mtConfirmation, otazka);
    UI.Answer({mrNo});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_EQ(UI.Shown.size(), shown + 1);
    EXPECT_TRUE(UI.Shown.last().Text.contains(otazka));
    EXPECT_FALSE(child.isVisible());
    int id = 0, next = 0;
    Data.IOEngine.OpenTable(position, id, next);
    EXPECT_EQ(Data.IOEngine.ReadText(kItemNameIdent, {}), puvodni);
  });
  EXPECT_GE(windows, 80);
  EXPECT_GE(named, 80);
}

// ESC in an open list closes the list: the window under it stays open.
TEST_F(EveryItemWindow, EscapeInAnOpenListClosesOnlyTheList) {
  int lists = 0;
  ForEveryWindowInAnActiveArea([&](TOknoPolozkyOceneni &w, QMdiSubWindow &child) {
    QComboBox *seznam = nullptr;
    for (QComboBox *c : w.tsData->findChildren<QComboBox *>())
      if (c->isVisible() && c->isEnabled() && c->count() > 1) {
        seznam = c;
        break;
      }
    if (!seznam)
      return;
    ++lists;
    seznam->setFocus(Qt::OtherFocusReason);
    seznam->showPopup();
    QApplication::processEvents();
    ASSERT_TRUE(seznam->view()->isVisible());
    QTest::keyClick(seznam->view(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(seznam->view()->isVisible());
    EXPECT_TRUE(child.isVisible());
  });
  EXPECT_GE(lists, 20);
}

} // namespace
