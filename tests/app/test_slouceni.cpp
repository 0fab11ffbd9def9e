// The main window's command "Sloučit": another saved document merged into
// the open one as a new section or into the current section, and the open
// document itself refused with what happened.

#include "app/uHistorieSouboru.h"
#include "app/uHlavni.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class SlouceniPosudku : public ::testing::Test {
protected:
  SlouceniPosudku() {
    for (const char *klic : {"CESTA", "SABLONY"})
      WriteSettingsString(QString::fromLatin1(klic), QString());
    WriteSettingsString(QStringLiteral("PREDPIS"), QStringLiteral("MF"));
    for (int i = 0; i < kPocetHistorie; ++i)
      WriteSettingsString(QStringLiteral("SOUBOR%1").arg(i), QString());
    Okno = std::make_unique<THlavniOkno>();
    Okno->VyberSoubor = [this](const THlavniOkno::TDotazNaSoubor &) {
      return Odpovedi.isEmpty() ? QString() : Odpovedi.takeFirst();
    };
    Okno->CtrlStisknuto = [] { return false; };
    ProjectProperties = nullptr;
    Okno->show();
  }
  ~SlouceniPosudku() override {
    Okno.reset();
    if (DM->IOEngine.Opened() || QFile::exists(DM->IOEngine.TempFileName()))
      DM->IOEngine.DestroyFile();
  }

  QString Cesta(const QString &Nazev) const { return Slozka.filePath(Nazev); }

  // A new document with one general item.
  void Novy(const QString &Polozka) {
    Okno->meNovyClick();
    TTableBuilder polozka(DM->IOEngine, 1201);
    polozka.Text(kItemNameIdent, Polozka).Int(kItemSectionIdent, ActiveSectionId).Write();
    DocumentSaved = false;
  }
  void Uloz(const QString &Nazev) {
    Odpovedi = {Cesta(Nazev)};
    Okno->meUlozitClick();
  }
  // The item named Nazev: its section, -1 when there is none.
  int OddilPolozky(const QString &Nazev) {
    TVAIOEngine &e = DM->IOEngine;
    for (int p = e.FindFirstTable(); p >= 0; p = e.FindNextTable(p)) {
      int id = 0, next = 0;
      e.OpenTable(p, id, next);
      if (e.TableTag() != kProjectTableTag && e.ReadText(kItemNameIdent, QString()) == Nazev)
        return e.ReadInteger(kItemSectionIdent, -1);
    }
    return -1;
  }

  TDocumentState Stav;
  TScriptedUserInterface UI;
  TDataModuleCore Data{QStringLiteral("SLOUCENI.va")};
  QTemporaryDir Slozka;
  std::unique_ptr<THlavniOkno> Okno;
  QStringList Odpovedi;
};

} // namespace

// The open document cannot be read while it is held: the command says so
// instead of calling it damaged, and the document stays as it was.
TEST_F(SlouceniPosudku, TheOpenDocumentIsNotMergedIntoItself) {
  Novy(QStringLiteral("1. Pozemek"));
  Uloz(QStringLiteral("otevreny.vad"));
  Odpovedi = {Cesta(QStringLiteral("otevreny.vad"))};
  try {
    Okno->meSloucitClick();
    ADD_FAILURE() << "merged";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Posudek nelze sloučit sám se sebou: tento soubor je právě otevřen !"));
  }
  EXPECT_EQ(Sections.size(), 1);
  EXPECT_EQ(OddilPolozky(QStringLiteral("1. Pozemek")), ActiveSectionId);
}

// One section of the same methodology and decree: No adds it as a section
// named after its document, Yes pours it into the current section.
TEST_F(SlouceniPosudku, TheValuerChoosesANewSectionOrTheCurrentOne) {
  Novy(QStringLiteral("1. Zdroj"));
  Uloz(QStringLiteral("posudek.vad"));
  for (const int odpoved : {mrNo, mrYes}) {
    SCOPED_TRACE(odpoved);
    Novy(QStringLiteral("1. Cíl"));
    const int aktualni = LoadedSectionId;
    const QString nazevOddilu = Sections.front().NazevOddilu;
    UI.Answer({odpoved});
    Odpovedi = {Cesta(QStringLiteral("posudek.vad"))};
    Okno->meSloucitClick();
    ASSERT_FALSE(UI.Shown.isEmpty());
    // The box keeps the question mark on the line of its last word.
    EXPECT_EQ(UI.Shown.back().Text, QStringLiteral("\rChcete sloučit posudek do aktuálního oddílu\u00a0?"));
    if (odpoved == mrYes) {
      EXPECT_EQ(Sections.size(), 1);
      EXPECT_EQ(OddilPolozky(QStringLiteral("1. Zdroj")), aktualni);
    } else {
      ASSERT_EQ(Sections.size(), 2);
      EXPECT_NE(LoadedSectionId, aktualni);
      EXPECT_EQ(OddilPolozky(QStringLiteral("1. Zdroj")), LoadedSectionId);
      bool nalezen = false;
      for (const TOddilPosudku &o : Sections)
        nalezen = nalezen || o.NazevOddilu == nazevOddilu + QStringLiteral(" (posudek)");
      EXPECT_TRUE(nalezen);
    }
    EXPECT_EQ(OddilPolozky(QStringLiteral("1. Cíl")), aktualni);
    EXPECT_FALSE(DocumentSaved);
    DocumentSaved = true;
    Okno->meZavritClick();
  }
}
