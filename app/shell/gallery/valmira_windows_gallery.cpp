// Renders the framework's windows with Czech sample content into PNG files,
// so their look can be checked by eye. Usage: valmira_windows_gallery [output folder].

#include "app/shell/fmOknoZpravy.h"
#include "app/shell/fmPrevzeniIndexu.h"
#include "app/shell/fmVyberDruhu.h"
#include "app/shell/fmVyberOddilu.h"
#include "app/shell/uInf.h"
#include "app/shell/uPolozky.h"
#include "decree/uIdPredpisu.h"
#include "items/summary/uLV.h"
#include "items/summary/uObecne.h"
#include "items/summary/uOknaPosudku.h"
#include "items/summary/uSkupina.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/ItemStore.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>

namespace {

QString gFolder;
// Counts the pictures that could not be written; main turns a non-zero count into exit code 1.
int gFailures = 0;

// Takes menus as well as windows, since it needs no more than a QWidget. The .png suffix decides
// the format that QPixmap::save writes. The widget is left hidden, so a caller that goes on
// working with it has to show it again.
void Save(QWidget &window, const QString &name) {
  window.show();
  // Delivers the pending show and layout events, so that grab catches the window as it looks once
  // laid out.
  QApplication::processEvents();
  const QString path = QDir(gFolder).filePath(name + QStringLiteral(".png"));
  if (!window.grab().save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    // A failed picture is counted and the run goes on, so one bad file does not cost the others.
    ++gFailures;
  } else {
    std::printf("%s\n", qPrintable(path));
  }
  window.hide();
}

// The chooser's list depends on the current section, so type, decree and regime are set there
// before LoadData runs.
void Chooser(int DocumentType, int Decree, int Regime, const QString &Name) {
  ResetDocumentGlobals();
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.Metodika = DocumentType;
    s.Vyhlaska = Decree;
    s.PostupUZSVM = Regime;
  });
  TParagrafy chooser;
  chooser.LoadData();
  // Row 3 is the fourth entry. It exists in the three lists main asks for: the shortest of them,
  // the market list, has nine entries and no conditions.
  chooser.lbParagrafy->setCurrentRow(3);
  Save(chooser, Name);
}

void Messages() {
  TOknoZpravy window;
  window.PridejZpravu(4, QStringLiteral("Převod předpisu: položka \"Garáž\" byla převedena"), tzInformace);
  window.PridejZpravu(-1, QStringLiteral("Generování ocenění (12.3.2024 10:15:02)"), tzTitulek);
  window.PridejZpravu(
      11, QStringLiteral("Položka\u00a0\"Rodinný dům\":\u00a0neplatná hodnota polohového koeficientu K5\u00a0!"),
      tzChyba);
  window.PridejZpravu(12, QStringLiteral("Položka\u00a0\"Kůlna\":\u00a0koeficient K4 je mimo rozmezí"), tzVarovani);
  window.PridejZpravu(-1, QStringLiteral("Generování ocenění (12.3.2024 10:20:47)"), tzTitulek);
  window.PridejZpravu(13, QStringLiteral("Položka\u00a0\"Sad\":\u00a0součet vlastnických podílů není roven 1\u00a0!"),
                      tzVarovani);
  window.PridejZpravu(14, QStringLiteral("Položka\u00a0\"Pozemek\":\u00a0cena převzata z cenové mapy"), tzInformace);
  window.AktualizujZpravy();
  window.lvZpravy->setCurrentItem(window.lvZpravy->topLevelItem(0)->child(1));
  Save(window, QStringLiteral("messages"));
}

void Progress() {
  TInformace window;
  window.Zobraz(QString(), 35);
  Save(window, QStringLiteral("progress"));
}

// Makes a section with the two fields the gallery needs; the rest keep their defaults. The id is
// what ActiveSectionId and an item's section field refer to.
TOddilPosudku Oddil(const QString &Name, int Id) {
  TOddilPosudku s;
  s.NazevOddilu = Name;
  s.IDOddilu = Id;
  return s;
}

void SectionChoice() {
  ResetDocumentGlobals();
  Sections = {Oddil(QStringLiteral("A. Ocenění pozemků"), 1), Oddil(QStringLiteral("B. Ocenění staveb"), 2),
              Oddil(QStringLiteral("C. Trvalé porosty"), 3)};
  // Id 2 makes NactiOddily preselect "B. Ocenění staveb", which is index 1 of the box.
  ActiveSectionId = 2;
  TVyberOddilu dialog;
  // Called directly, because Execute would wait in exec() for a user.
  dialog.NactiOddily();
  Save(dialog, QStringLiteral("section_choice"));
}

// A working file in a temporary program folder, with fresh document globals
// and a project table, for the windows that read a document.
class TGalerieDokument {
public:
  // Members are initialised in the order of their declaration: FFolder creates the folder,
  // FProgramFolder makes it the program folder, and then FDataModule is constructed. The body
  // names and creates the working file, resets the globals and adds the project table, so items
  // can be written as soon as the object exists.
  explicit TGalerieDokument(const QString &Name) : FProgramFolder(ProgramFolder(FFolder)), FDataModule(Name) {
    TVAIOEngine &e = FDataModule.IOEngine;
    e.SetTempFileName(QDir(FFolder.path()).filePath(Name));
    e.CreateFile();
    ResetDocumentGlobals();
    CreateProjectTable();
  }
  // This body runs before the members are destroyed, so the engine gives up its file while the
  // folder still exists. FFolder is declared first and therefore goes last, deleting the folder.
  ~TGalerieDokument() { FDataModule.IOEngine.DestroyFile(); }
  TVAIOEngine &Engine() { return FDataModule.IOEngine; }

private:
  static bool ProgramFolder(const QTemporaryDir &Folder) {
    SetProgramFolder(Folder.path());
    return true;
  }
  QTemporaryDir FFolder;
  // The value itself is not used. Its place between FFolder and FDataModule sets the moment at
  // which the program folder is switched, which is why the helper above returns a bool at all.
  bool FProgramFolder;
  TDataModuleCore FDataModule;
};

void IndexTakeOver() {
  TGalerieDokument document(QStringLiteral("GALERIE.va"));
  TVAIOEngine &e = document.Engine();
  LoadedSectionId = ActiveSectionId = 1;
  // The middle item has the flag off, so the dialog gets both states to show.
  const struct {
    int Kind;
    const char *Name;
    bool TakesOver;
  } items[] = {{kBuildingKind, "Budova č. p. 12", true},
               {kFamilyHouseKind, "Rodinný dům č. p. 7", false},
               {kFlatKind, "Jednotka 7/3", true}};
  for (const auto &item : items) {
    int position = 0, id = 0;
    e.CreateTable(position, id, item.Kind);
    e.WriteText(kItemNameIdent, QString::fromUtf8(item.Name));
    e.WriteInteger(kItemSectionIdent, 1);
    e.WriteBoolean(kIndexesByReferenceIdent, item.TakesOver);
    e.WriteTable(position);
  }
  TPrevzetiIndexu dialog;
  dialog.NactiData();
  Save(dialog, QStringLiteral("index_takeover"));
}

// The group, title-deed record and general item windows over a small document.
void SummaryItems() {
  TGalerieDokument document(QStringLiteral("POLOZKY.va"));
  TVAIOEngine &e = document.Engine();
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.Metodika = dpUredni;
    s.Vyhlaska = kDecree441of2013;
  });
  Sections = {Oddil(QStringLiteral("A. Stavby"), 1), Oddil(QStringLiteral("B. Pozemky"), 2)};
  LoadedSectionId = ActiveSectionId = 1;
  DocumentOpen = true;
  // Writes one item and returns its position and its id. The windows below are loaded by position,
  // while the members of a group or title deed are referred to by id.
  const auto table = [&](int Kind, const char *Name, int Section, const std::vector<int> &Members = {}) {
    int position = 0, id = 0;
    e.CreateTable(position, id, Kind);
    e.WriteText(kItemNameIdent, QString::fromUtf8(Name));
    e.WriteInteger(kItemSectionIdent, Section);
    if (!Members.empty()) {
      // Row -1 takes the number of references and the rows from 0 take the ids. For the group that
      // is 2 at row -1, the garage's id at row 0 and the shed's at row 1.
      e.WriteInteger(kItemReferencesIdent, int(Members.size()), 0, -1);
      for (int i = 0; i < int(Members.size()); ++i)
        e.WriteInteger(kItemReferencesIdent, Members[size_t(i)], 0, i);
    }
    e.WriteTable(position);
    return std::pair{position, id};
  };
  const auto house = table(kFamilyHouseKind, "1. Rodinný dům č. p. 12 s příslušenstvím", 1);
  const auto garage = table(kGarageKind, "2. Garáž", 1);
  table(kWellKind, "3. Studna vrtaná", 1);
  const auto shed = table(kOutbuildingKind, "4. Kůlna na nářadí", 1);
  table(kOutdoorWorksKind, "10. Venkovní úpravy", 1);
  table(kBuildingLandKind, "1. Stavební pozemek parc. č. 125/3", 2);
  const auto group = table(kGroupKind, "5. Vedlejší stavby", 1, {garage.second, shed.second});
  const auto record = table(kTitleDeedKind, "1 LV č. 517", 1, {house.second});
  const auto general = table(kGeneralItemKind, "6. Oplocení", 1);
  e.Flush();

  // Has to come before the first call of open, which looks a window up by class name and uses the
  // result straight away.
  RegisterSummaryItemWindows();
  const auto open = [](const char *ClassName, int Position) {
    std::unique_ptr<IItemWindow> window = FindItemWindow(QString::fromLatin1(ClassName))->Create();
    LoadItemWindow(window.get(), Position, false);
    return window;
  };
  {
    const auto window = open("TSkupina", group.first);
    auto &w = dynamic_cast<TSkupina &>(*window);
    w.edPodil->setText(QStringLiteral("1/2"));
    w.cbStrom->click();
    w.PopisPolozky->edPopis->setPlainText(
        QStringLiteral("Skupina vedlejších staveb na pozemku rodinného domu: garáž a kůlna na nářadí."));
    w.tvZdroj->setCurrentItem(w.tvZdroj->topLevelItem(0));
    Save(w, QStringLiteral("item_group"));
    w.PageControl1->setCurrentIndex(1);
    Save(w, QStringLiteral("item_group_description"));
  }
  {
    const auto window = open("TLV", record.first);
    auto &w = dynamic_cast<TLV &>(*window);
    w.edPoradi->setText(QStringLiteral("1"));
    w.edLVC->setText(QStringLiteral("517"));
    Save(w, QStringLiteral("item_title_deed"));
  }
  {
    const auto window = open("TObecne", general.first);
    auto &w = dynamic_cast<TObecne &>(*window);
    w.cbTyp->setCurrentIndex(0);
    w.edCena->setText(QStringLiteral("125 000,00"));
    Save(w, QStringLiteral("item_general"));
    w.cbPolozkaOdkazem->setChecked(true);
    // findText needs the exact name written for the garage above. For an unknown text it returns
    // -1, which would leave the box without a selection.
    w.cbReference->setCurrentIndex(w.cbReference->findText(QStringLiteral("2. Garáž")));
    Save(w, QStringLiteral("item_general_reference"));
  }
}

// The project window over a document of two sections, and its popup menu
// for a selected item.
void ProjectTree() {
  // Unlike TGalerieDokument, this set-up puts the sections and the decree in place before
  // CreateProjectTable runs. The folder is declared ahead of dm and so outlives it.
  QTemporaryDir folder;
  SetProgramFolder(folder.path());
  TDataModuleCore dm(QStringLiteral("PROJEKT.va"));
  TVAIOEngine &e = dm.IOEngine;
  e.SetTempFileName(QDir(folder.path()).filePath(QStringLiteral("PROJEKT.va")));
  e.CreateFile();
  ResetDocumentGlobals();
  Sections = {Oddil(QStringLiteral("A. Ocenění staveb"), 1), Oddil(QStringLiteral("B. Ocenění pozemků"), 2)};
  LoadedSectionId = ActiveSectionId = 1;
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.Metodika = dpUredni;
    s.Vyhlaska = kDecree441of2013;
  });
  DocumentOpen = true;
  CreateProjectTable();
  // Returns the id alone, as the items here serve as members and are not opened. By default an
  // item is counted and has sign 1; the well below is not counted and the roof repair has sign -1.
  const auto table = [&](int Kind, const char *Name, std::initializer_list<int> Members = {}, bool Counted = true,
                         int Sign = 1) {
    int position = 0, id = 0;
    e.CreateTable(position, id, Kind);
    e.WriteText(kItemNameIdent, QString::fromUtf8(Name));
    e.WriteInteger(kItemSectionIdent, 1);
    e.WriteBoolean(kItemCountedIdent, Counted);
    e.WriteInteger(kItemSignIdent, Sign);
    if (Members.size() > 0) {
      e.WriteInteger(kItemReferencesIdent, int(Members.size()), 0, -1);
      int row = 0;
      for (int member : Members)
        e.WriteInteger(kItemReferencesIdent, member, 0, row++);
    }
    e.WriteTable(position);
    return id;
  };
  const int garaz = table(kGarageKind, "2. Garáž");
  const int studna = table(kWellKind, "3. Studna", {}, false);
  table(kGroupKind, "1. Vedlejší stavby", {garaz, studna});
  const int dum = table(kFamilyHouseKind, "5. Rodinný dům č. p. 12");
  table(kTitleDeedKind, "4. LV č. 1234", {dum});
  table(kGeneralItemKind, "6. Oprava střechy", {}, true, -1);
  table(kIntroductionKind, "Úvod");
  table(kSectionClosingKind, "Závěr oddílu");
  table(kExpertClauseKind, "Doložka");
  WriteProjectHeader(1);

  TPolozky window;
  window.resize(760, 560);
  window.AktualizujPolozky(1, true);
  window.show();
  QApplication::processEvents();
  // The tree is the active list with the garage selected.
  window.ListBox->setFocus();
  // Relies on the group being the first top-level entry and on the garage being its first child,
  // as it is the first of the group's members.
  window.ListBox->setCurrentItem(window.ListBox->topLevelItem(0)->child(0));
  Save(window, QStringLiteral("project_tree"));

  // Save hid the window, so it is shown again before the menu opens over it.
  window.show();
  // popup returns at once, where exec would wait for a choice.
  window.pmPolozky->popup(window.mapToGlobal(QPoint(200, 80)));
  Save(*window.pmPolozky, QStringLiteral("project_tree_menu"));
  window.hide();
  DocumentOpen = false;
  e.DestroyFile();
}

} // namespace

int main(int argc, char **argv) {
  // QApplication chooses its platform plugin on construction, so the variable has to be set before
  // that. A value given from outside is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The default folder is worked out after the QApplication exists, because applicationDirPath
  // depends on it.
  gFolder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                     : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("gallery"));
  if (!QDir().mkpath(gFolder)) {
    std::fprintf(stderr, "cannot create %s\n", qPrintable(gFolder));
    return 1;
  }
  Chooser(dpUredni, kDecree441of2013, 0, QStringLiteral("chooser_official"));
  Chooser(dpMajetekStatu, kDecree441of2013, kProcedures1Apr2010, QStringLiteral("chooser_state_property"));
  Chooser(dpTrzni, kDecree441of2013, 0, QStringLiteral("chooser_market"));
  Messages();
  Progress();
  SectionChoice();
  IndexTakeOver();
  SummaryItems();
  ProjectTree();
  return gFailures == 0 ? 0 : 1;
}
