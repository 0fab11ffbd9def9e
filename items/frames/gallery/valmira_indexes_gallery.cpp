// Renders the index frame in an item window: with both indices, with the
// indices taken over from another item, and at cost value. Usage:
// valmira_indexes_gallery [output folder]; the pictures are indexy_*.png.

#include "decree/uIdPredpisu.h"
#include "items/frames/frIndexy.h"
#include "items/framework/MyForm.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "ui/controls/gallery/uGalerie.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uPageControlV.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

// Several passes, because handling one event can queue more of them.
void Settle() {
  for (int i = 0; i < 5; ++i)
    QApplication::processEvents();
}

TOddilPosudku Oddil(const QString &Name, int Id) {
  TOddilPosudku s;
  s.NazevOddilu = Name;
  s.IDOddilu = Id;
  return s;
}

// A small item window around the index frame. The third tab gets its content from the window, so
// it is filled before Init is called.
class TOkno : public TMyForm {
public:
  explicit TOkno(const QString &Titulek3) {
    setWindowTitle(QStringLiteral("Budova"));
    auto *layout = new QVBoxLayout(this);
    FormularIndexy = new TFormularIndexy(this);
    layout->addWidget(FormularIndexy);
    auto *obsah = new QVBoxLayout(FormularIndexy->tsIndex3);
    obsah->addWidget(new QLabel(QStringLiteral("(tabulka okna)")));
    resize(632, 560);
    FormularIndexy->Init(1, Titulek3);
  }
  TFormularIndexy *FormularIndexy;
};

void Obrazek(bool Odkaz, bool Vecna, const QString &Jmeno) {
  TOkno okno(QStringLiteral("Index konstrukce a vybavení"));
  TFormularIndexy &f = *okno.FormularIndexy;
  f.IndexPolohy->Vstupy[2].ComboBox->setCurrentIndex(1);
  // The handler is called by hand, so the picture does not depend on the combo reporting a choice
  // made in code.
  f.IndexPolohy->cbP1Change(f.IndexPolohy->Vstupy[2].ComboBox);
  f.cbPouzitOdkazy->setChecked(Odkaz);
  // Taking over needs something to choose from: the items that main has written to the document
  // beforehand.
  if (Odkaz) {
    f.cbFunkcniCelek->setCurrentIndex(1);
    f.cbFunkcniCelekChange();
  }
  // Tabs count from 0, so the taken-over picture shows the third tab and the others the second.
  f.pcIndexy->setCurrentIndex(Odkaz ? 2 : 1);
  f.SetVecnaHodnota(Vecna);
  okno.show();
  Settle();
  ZapisObrazek(okno.grab().toImage(), Jmeno);
}

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!NastavSlozkuGalerie(argc, argv))
    return 1;
  // Declared before the data module and therefore destroyed after it, so the folder outlives the
  // engine working in it.
  QTemporaryDir slozka;
  SetProgramFolder(slozka.path());
  TDataModuleCore dm(QStringLiteral("INDEXY.va"));
  TVAIOEngine &e = dm.IOEngine;
  e.SetTempFileName(QDir(slozka.path()).filePath(QStringLiteral("INDEXY.va")));
  e.CreateFile();
  // The globals are reset before the project table, the decree and the sections are set up, so
  // that the reset cannot undo them.
  ResetDocumentGlobals();
  CreateProjectTable();
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = kDecree345of2015; });
  // The id 1 must match the section number written into both items below.
  Sections = {Oddil(QStringLiteral("A. Ocenění staveb"), 1)};
  LoadedSectionId = ActiveSectionId = 1;
  for (const char *nazev : {"Rodinný dům č. p. 7", "Garáž u domu"}) {
    int position = 0;
    int id = 0;
    // CreateTable fills in the position, which WriteTable needs once the fields are written.
    e.CreateTable(position, id, kFamilyHouseKind);
    e.WriteText(kItemNameIdent, QString::fromUtf8(nazev));
    e.WriteInteger(kItemSectionIdent, 1);
    e.WriteTable(position);
  }
  Obrazek(false, false, QStringLiteral("indexy_normal"));
  Obrazek(true, false, QStringLiteral("indexy_prevzit"));
  Obrazek(false, true, QStringLiteral("indexy_vecna"));
  // The file is closed down while its temporary folder still exists.
  e.DestroyFile();
  return VysledekGalerie();
}
