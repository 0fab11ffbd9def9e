#pragma once
// The project-properties window over a document built in code: sections by
// id and name, items by kind and section, the window's questions answered
// by the scripted user interface and its dialogs by the test.

#include "app/uNastaveni.h"
#include "decree/uIdPredpisu.h"
#include "items/framework/MyForm.h"
#include "storage/document/uPlatnostPredpisu.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"

#include <QMainWindow>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const QString &Text, std::ostream *Os) { *Os << '"' << Text.toStdString() << '"'; }

// A text as the message box shows it, with the Czech no-break spaces.
inline QString N(const QString &Text) { return ApplyCzechNoBreakSpaces(Text); }

// The main window as the item windows see it: an MDI area.
class TTestHost final : public THlavniOknoPolozek {
public:
  TTestHost() { Main.setCentralWidget(Area); }
  QMdiArea *MDIArea() override { return Area; }
  bool MaximalizovatOkna() const override { return false; }
  void SetMaximalizovatOkna(bool) override {}
  void BalloonInfo(const QPoint &, const QString &, const QString &, int, int) override {}
  QMainWindow Main;
  QMdiArea *Area = new QMdiArea;
};

class NastaveniTest : public ::testing::Test {
protected:
  // First, so that it puts the document state back after everything else is gone.
  TDocumentState Document;
  TDataModuleCore dm{QStringLiteral("VLASTNOSTI.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("VLASTNOSTI.va")};
  TScriptedUserInterface ui;
  std::unique_ptr<TNastaveni> Okno;
  bool Ctrl = false;
  // The names the new-section dialogs proposed; the answers they give.
  QStringList Navrhy;
  QString NovyNazev;
  bool Kopie = false;
  bool Potvrdit = true;

  void SetUp() override {
    WriteNeutralKpFiles();
    FCtrl = TNastaveni::CtrlDrzen;
    TNastaveni::CtrlDrzen = [this] { return Ctrl; };
    FPredpis = ReadSettingsString(QStringLiteral("PREDPIS"), QString());
  }
  void TearDown() override {
    Okno.reset();
    TNastaveni::CtrlDrzen = FCtrl;
    WriteSettingsString(QStringLiteral("PREDPIS"), FPredpis);
    dm.IOEngine.DestroyFile();
  }

  // A document of Type under Decree valued on Date, with the sections given
  // (the first current), stored and loaded into a new window.
  void Dokument(int Type, int Decree, int Date,
                std::initializer_list<std::pair<int, QString>> Oddily = {{1, QStringLiteral("A. Stavby")}}) {
    dm.IOEngine.CreateFile();
    Document.DocumentType(Type).Decree(Decree).ValuationDate(Date).NamedSections(Oddily);
    if (Type == dpMajetekStatu && NormalizeRegimeDecreeId(Decree) == kProcedures1Apr2010) {
      ChangeCurrentSection([&](TDataOddilu &s) { s.PostupUZSVM = kProcedures1Apr2010; });
    }
    if (Type == dpSmernaHodnota) {
      ChangeCurrentSection([&](TDataOddilu &s) { s.VyhlaskaSH = kDecree419of2013; });
    }
    DocumentOpen = true;
    CreateProjectTable();
    for (const auto &[id, nazev] : Oddily)
      WriteProjectHeader(id);
    WriteProjectHeader(ActiveSectionId);
    NoveOkno();
  }
  void NoveOkno() {
    Okno = std::make_unique<TNastaveni>();
    Okno->NovyOddil = [this](QString &Nazev, bool &K) {
      Navrhy << Nazev;
      if (!NovyNazev.isEmpty())
        Nazev = NovyNazev;
      K = Kopie;
      return Potvrdit;
    };
    Okno->OddilProVH = [this](QString &Nazev) {
      Navrhy << Nazev;
      return Potvrdit;
    };
    Okno->NactiData(ActiveSectionId, true);
  }
  // An item of a section.
  int Polozka(int Oddil, int Druh = 1003) {
    return doc.Table(Druh).Text(kItemNameIdent, QStringLiteral("Dům")).Int(kItemSectionIdent, Oddil).Write();
  }
  TDataOddilu Ulozene(int Oddil) {
    OpenProjectTable();
    TDataOddilu data;
    ReadSectionSettings(Oddil, data);
    return data;
  }
  QStringList Oddily() const {
    QStringList nazvy;
    for (const TOddilPosudku &o : Sections)
      nazvy << QStringLiteral("%1:%2").arg(o.IDOddilu).arg(o.NazevOddilu);
    return nazvy;
  }
  // The project table's bytes, its save time left out.
  QByteArray Projekt() {
    TVAIOEngine &e = dm.IOEngine;
    OpenProjectTable(e);
    e.WriteDouble(kProjectLastWriteIdent, 0);
    return QByteArray(reinterpret_cast<const char *>(e.Table().data()), e.TableSize());
  }

private:
  std::function<bool()> FCtrl;
  QString FPredpis;
};
