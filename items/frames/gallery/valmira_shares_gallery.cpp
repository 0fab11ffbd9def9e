// Renders the ownership-shares dialog and the municipality list with Czech
// sample content into PNG files, so their look can be checked by eye.
// Usage: valmira_shares_gallery [output folder].

#include "decree/uIdPredpisu.h"
#include "items/frames/fmVlastnickePodily.h"
#include "items/frames/uSeznamKU.h"
#include "items/framework/uTabulka.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uVlastnici.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "ui/controls/gallery/uGalerie.h"
#include "ui/controls/uStringGridV.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>

namespace {

// AfterShow runs once the window is laid out, as a user's action would.
void Save(QWidget &window, const QString &name, const std::function<void()> &AfterShow = nullptr) {
  // Layout and focus changes arrive as events, so the window is shown and its events handled
  // before AfterShow; the second round handles what AfterShow set off before the picture is taken.
  window.show();
  QApplication::processEvents();
  if (AfterShow)
    AfterShow();
  QApplication::processEvents();
  ZapisObrazek(window.grab().toImage(), name);
  window.hide();
}

TVlastnik Vlastnik(const char *ID, const char *Jmeno, const char *Adresa) {
  TVlastnik v;
  v.ID = QString::fromUtf8(ID);
  v.Jmeno = QString::fromUtf8(Jmeno);
  v.Adresa = QString::fromUtf8(Adresa);
  return v;
}

// Writes through DM->IOEngine, so main creates the file and the project table first. The rows
// typed into one dialog are stored and read back by a second one, which is the one pictured.
void OwnershipShares() {
  WriteOwnerList({Vlastnik("NOV1", "Novák Jan, Ing.", "Lipová 12, 602 00 Brno"),
                  Vlastnik("NOV2", "Nováková Marie", "Lipová 12, 602 00 Brno"),
                  Vlastnik("SVO", "Svobodová Eva, JUDr.", "Na Příkopě 3, 110 00 Praha 1")});
  // A record whose owners were entered before: two known, the third typed anew.
  TVAIOEngine &e = DM->IOEngine;
  int position = 0, id = 0;
  e.CreateTable(position, id, kTitleDeedKind);
  e.WriteText(kItemNameIdent, QStringLiteral("1. LV č. 1234"));
  e.WriteTable(position);
  {
    // This dialog lives in a block of its own: it is gone before the next one opens, so the
    // picture shows what was read from the record and not cells left over from typing.
    TVlastnickePodily dialog;
    dialog.NactiData(position, kOwnershipShareIdent);
    TStringGridV *grid = dialog.Tabulka->sgTabulka;
    // The shares add up to 6/12 + 3/12 + 4/12 = 13/12, more than a whole.
    const char *rows[][4] = {{"1/2", "NOV1", "Novák Jan, Ing.", "Lipová 12, 602 00 Brno"},
                             {"1/4", "NOV2", "Nováková Marie", "Lipová 12, 602 00 Brno"},
                             {"1/3", "DVO", "Dvořák Petr", "Zahradní 5, 370 01 České Budějovice"}};
    // The hidden numbers belonging to the texts of column 0. The grid keeps both apart, so a
    // changed fraction above needs its number changed here too.
    const double values[] = {0.5, 0.25, 1.0 / 3};
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 4; ++c)
        grid->SetCells(c, r + 1, QString::fromUtf8(rows[r][c]));
      grid->SetValues(0, r + 1, values[r]);
    }
    // The grown table moves.
    position = dialog.UlozData(position, kOwnershipShareIdent);
  }
  TVlastnickePodily dialog;
  dialog.NactiData(position, kOwnershipShareIdent);
  Save(dialog, QStringLiteral("ownership_shares"), [&dialog] {
    // Row 3 is the owner typed anew, DVO; the edit controls are moved to the same row.
    dialog.Tabulka->sgTabulka->SetRow(3);
    dialog.Tabulka->PresunPrvky(3);
  });

  // A new row of a record without owners: the identifier edit is open for typing.
  int empty = 0;
  e.CreateTable(empty, id, kTitleDeedKind);
  e.WriteTable(empty);
  TVlastnickePodily fresh;
  fresh.NactiData(empty, kOwnershipShareIdent);
  Save(fresh, QStringLiteral("ownership_shares_new"));
}

// The name goes to the list Sections and the rest to the project table; Id is what joins the two.
void Section(int Id, const char *Name, int Type, int Decree, const char *Municipality, int Zuj) {
  TOddilPosudku s;
  s.IDOddilu = Id;
  s.NazevOddilu = QString::fromUtf8(Name);
  Sections.append(s);
  TDataOddilu data;
  data.Metodika = Type;
  data.Vyhlaska = Decree;
  data.NazevObce = QString::fromUtf8(Municipality);
  data.ZUJ = Zuj;
  // WriteTable needs the position that OpenProjectTable returned, so the settings are written
  // between the two calls.
  int position = OpenProjectTable();
  WriteSectionSettings(data, Id);
  DM->IOEngine.WriteTable(position);
}

void MunicipalityList() {
  Sections.clear();
  Section(1, "A. Ocenění pozemků v k. ú. Most", dpUredni, kDecree441of2013, "Most", 567027);
  Section(2, "B. Pozemky v k. ú. Bílina", dpUredni, kDecree441of2013, "Bílina", 567124);
  Section(3, "C. Tržní ocenění", dpTrzni, kDecree441of2013, "Litvínov", 567256);
  Section(4, "D. Pozemky v k. ú. Havraň", dpUredni, kDecree441of2013, "Havraň", 567281);
  // ChangeCurrentSection takes no section id, so section 1 is made the current one before it is
  // called.
  LoadedSectionId = ActiveSectionId = 1;
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.Metodika = dpUredni;
    s.Vyhlaska = kDecree441of2013;
  });
  TSeznamKU dialog;
  // The pair repeats the Id and the Zuj of section 4 above; change them together.
  dialog.NactiData({{4, 567281}});
  Save(dialog, QStringLiteral("municipality_list"));
}

} // namespace

int main(int argc, char **argv) {
  // The platform is chosen while QApplication is constructed, so the variable has to be set before
  // it; a value set by the user is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!NastavSlozkuGalerie(argc, argv))
    return 1;
  // Declared before dm and so destroyed after it: the folder is removed only once the data module
  // is gone.
  QTemporaryDir folder;
  SetProgramFolder(folder.path());
  TDataModuleCore dm(QStringLiteral("GALERIE.va"));
  TVAIOEngine &e = dm.IOEngine;
  e.SetTempFileName(QDir(folder.path()).filePath(QStringLiteral("GALERIE.va")));
  e.CreateFile();
  ResetDocumentGlobals();
  DecimalSeparatorChoice = 1;
  // Section opens this table, so it has to exist before MunicipalityList runs.
  CreateProjectTable();
  OwnershipShares();
  MunicipalityList();
  e.DestroyFile();
  return VysledekGalerie();
}
