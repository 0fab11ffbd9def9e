#pragma once
// The project window with its commands over a document built in code: the
// test windows stand in for the item window classes the factory looks up,
// the main window is a fake with an MDI area, and the dialogs the commands
// open are answered from the event loop.

#include "app/shell/uPolozky.h"
#include "decree/uIdPredpisu.h"
#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/ItemStore.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/FrameworkTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestOkno.h"

#include <QApplication>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

inline void PrintTo(const QString &Text, std::ostream *Os) { *Os << '"' << Text.toStdString() << '"'; }

// The test window under the name of the window class it stands for, so that
// the store and load use that class's registration and kinds.
class TZastupneOkno : public TTestOkno {
  Q_OBJECT
public:
  explicit TZastupneOkno(QString Trida) : FTrida(std::move(Trida)) {}
  QString NazevTridy() const override { return FTrida; }

private:
  QString FTrida;
};

// The rental-house window as the factory sees it: it edits two kinds and
// keeps the one it was opened for in ParagrafID, which its table carries.
class TTestNajemni : public TZastupneOkno {
  Q_OBJECT
  Q_PROPERTY(int ParagrafID MEMBER ParagrafID)
public:
  explicit TTestNajemni(const QString &Trida) : TZastupneOkno(Trida) {}
  int ItemKind() const override { return ParagrafID; }
  Q_INVOKABLE void ViditelnostKomponent() { ParagrafyViditelnosti << ParagrafID; }

  static TItemDescriptor MakeDescriptor(std::string_view Trida) {
    TDescriptorBuilder<TTestNajemni> d;
    d.Custom(
        kItemNameIdent, [](TTestNajemni &w) { DM->IOEngine.WriteText(kItemNameIdent, w.edNazev->text()); },
        [](TTestNajemni &w, const TLoadContext &) {
          w.edNazev->setText(DM->IOEngine.ReadText(kItemNameIdent, QString()));
        });
    d.Custom(
        kParagraphKindIdent, [](TTestNajemni &w) { DM->IOEngine.WriteInteger(kParagraphKindIdent, w.ParagrafID); },
        [](TTestNajemni &w, const TLoadContext &) {
          w.ParagrafID = DM->IOEngine.ReadInteger(kParagraphKindIdent, w.ParagrafID);
        });
    return d.ItemOfClass(Trida);
  }

  int ParagrafID = 0;
  // The ParagrafID each run of ViditelnostKomponent saw.
  QList<int> ParagrafyViditelnosti;
};

// The item-kind chooser: answers the kinds given, then cancels.
class TTestParagrafy final : public IParagrafy {
public:
  void LoadData() override { ++Nacteni; }
  int ShowModal() override {
    ++Zobrazeni;
    return Volby.isEmpty() ? mrCancel : Volby.takeFirst();
  }
  QList<int> Volby;
  int Nacteni = 0;
  int Zobrazeni = 0;
};

class TTestVlastnosti final : public IProjectProperties {
public:
  void ShowProjectProperties() override { ++Zobrazeni; }
  bool MakeCostValueSection(bool TreeHasItems) override {
    VecneHodnoty << TreeHasItems;
    return Souhlas;
  }
  int Zobrazeni = 0;
  bool Souhlas = true;
  QList<bool> VecneHodnoty;
};

class ProjektTest : public ::testing::Test {
protected:
  static constexpr int kOddil = 1;

  struct TPol {
    int Pozice = -1;
    int Id = -1;
  };

  // First, so that it puts the document state back after everything else is gone.
  TDocumentState Document;

  void SetUp() override {
    Document.DocumentType(dpUredni).Decree(kDecree53of2016).NamedSections({{kOddil, QStringLiteral("Stavby")}});
    DocumentOpen = true;
    ItemWindowLoading = false;
    CreateProjectTable();
    WriteProjectHeader(kOddil);
    DocumentSaved = true;
    FCeny = ReadSettingsString(QStringLiteral("CENY"), QStringLiteral("N"));
    WriteSettingsString(QStringLiteral("CENY"), QStringLiteral("N"));
    FParagrafy = std::exchange(Paragrafy, &Chooser);
    InstallItemWindowHost(&Host);
    Okno = new TPolozky;
    Okno->resize(640, 520);
    Podokno = Host.Area->addSubWindow(Okno, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ProjectTreeWindow = Okno;
    Host.Main.show();
    Host.Main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Host.Main));
  }
  void TearDown() override {
    for (const QString &trida : FRegistrovane)
      UnregisterItemWindow(trida);
    ProjectProperties = nullptr;
    Paragrafy = FParagrafy;
    WriteSettingsString(QStringLiteral("CENY"), FCeny);
    ProjectTreeWindow = nullptr;
    // The windows go with the main window, the project window first.
    delete Podokno;
    InstallItemWindowHost(nullptr);
    dm.IOEngine.DestroyFile();
  }

  // The test window registered as window class Trida, editing the kinds of class Druhy.
  void Zaregistruj(const char *Trida, const char *Druhy = nullptr) {
    const QString jmeno = QString::fromLatin1(Trida);
    RegisterItemWindow(jmeno, TTestOkno::MakeDescriptor(Druhy ? Druhy : Trida), [jmeno] {
      auto window = std::make_unique<TZastupneOkno>(jmeno);
      window->AfterConstruction();
      return window;
    });
    FRegistrovane << jmeno;
  }
  void ZaregistrujNajemni(const char *Trida) {
    const QString jmeno = QString::fromLatin1(Trida);
    RegisterItemWindow(jmeno, TTestNajemni::MakeDescriptor(Trida), [jmeno] {
      auto window = std::make_unique<TTestNajemni>(jmeno);
      window->AfterConstruction();
      return window;
    });
    FRegistrovane << jmeno;
  }

  // An item of the section; a group or title-deed record with its members.
  TPol Polozka(int Druh, const QString &Nazev, const std::vector<std::int32_t> &Clenove = {}, int Oddil = kOddil) {
    TTableBuilder t = doc.Table(Druh).Text(kItemNameIdent, Nazev).Int(kItemSectionIdent, Oddil);
    if (!Clenove.empty())
      t.IntList(kItemReferencesIdent, Clenove);
    const int pozice = t.Write();
    return {pozice, t.Id()};
  }
  // A table written by the test itself.
  TPol Tabulka(TTableBuilder Builder) {
    const int pozice = Builder.Write();
    return {pozice, Builder.Id()};
  }

  void Obnov() { Okno->AktualizujPolozky(ActiveSectionId, true); }
  QStringList Strom() const { return ObrysStromu(Okno->ListBox); }
  QTreeWidgetItem *Uzel(const QString &Text) const {
    for (QTreeWidgetItemIterator it(Okno->ListBox); *it; ++it)
      if ((*it)->text(0) == Text)
        return *it;
    ADD_FAILURE() << "no node " << Text.toStdString();
    return nullptr;
  }
  // Selects the nodes of Texts in the tree, the first one focused; none clears the selection.
  void Vyber(const QStringList &Texts) {
    Okno->ListBox->setFocus();
    Okno->ListBox->clearSelection();
    Okno->ListBox->setCurrentItem(nullptr);
    for (const QString &t : Texts)
      if (QTreeWidgetItem *n = Uzel(t))
        n->setSelected(true);
    if (!Texts.isEmpty())
      Okno->ListBox->setCurrentItem(Uzel(Texts.first()), 0, QItemSelectionModel::NoUpdate);
  }
  // The item windows open in the main window.
  QList<TZastupneOkno *> OknaPolozek() const {
    QList<TZastupneOkno *> okna;
    for (QMdiSubWindow *w : Host.Area->subWindowList())
      if (auto *o = qobject_cast<TZastupneOkno *>(w->widget()); o && !w->isHidden())
        okna << o;
    return okna;
  }
  // Closes an item window as the user does, which stores it, and activates the tree again.
  void Zavri(QWidget *Okno) {
    ASSERT_NE(Okno, nullptr);
    ASSERT_TRUE(Okno->parentWidget()->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    this->Okno->FormActivate();
  }

  // The next modal dialog is worked by Act once the event loop runs.
  static void VDialogu(std::function<void(QWidget *)> Act) {
    QTimer::singleShot(0, [Act = std::move(Act)] { Act(QApplication::activeModalWidget()); });
  }
  // The next input box: its caption, prompt and proposed text into Seen;
  // answered with Text and OK, or cancelled without Text.
  struct TVstup {
    QString Titulek;
    QString Vyzva;
    QString Navrh;
  };
  static void Odpovez(std::optional<QString> Text, TVstup *Seen = nullptr) {
    VDialogu([Text, Seen](QWidget *Dialog) {
      auto *vstup = qobject_cast<QInputDialog *>(Dialog);
      ASSERT_NE(vstup, nullptr) << "no input box";
      if (Seen)
        *Seen = {vstup->windowTitle(), vstup->labelText(), vstup->textValue()};
      if (Text) {
        vstup->setTextValue(*Text);
        vstup->accept();
      } else {
        vstup->reject();
      }
    });
  }

  TScriptedUserInterface ui;
  TDataModuleCore dm{QStringLiteral("PROJEKT.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("PROJEKT.va")};
  TTestParagrafy Chooser;
  TFakeHost Host;
  TPolozky *Okno = nullptr;
  QMdiSubWindow *Podokno = nullptr;

private:
  QStringList FRegistrovane;
  IParagrafy *FParagrafy = nullptr;
  QString FCeny;
};
