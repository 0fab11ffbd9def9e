// The main window's document commands: new, open, save, templates, recent
// documents, close with the question to save, the hold of the document file
// and the restoring of a leftover working file.

#include "app/shell/uPolozky.h"
#include "app/uHistorieSouboru.h"
#include "app/uHlavni.h"
#include "app/uLogo.h"
#include "app/uZamekDokumentu.h"
#include "app/unInstalace.h"
#include "items/framework/uOknoPolozkyOceneni.h"
#include "items/summary/uObecne.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uPlatnostPredpisu.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/LegacyDocuments.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/SouborTestu.h"
#include "tests/support/TestProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QtEndian>
#include <gtest/gtest.h>

#include <map>

namespace {

// JmenoSouboru holds this while the document has no file of its own: after New, after opening a
// template and after restoring a leftover working file. It is compared whole, so it must match the
// window's text letter for letter.
const QString kNepojmenovano = QStringLiteral("Nepojmenováno");
// The open command must raise exactly this text, down to the space before the exclamation mark.
// The command line path ends its message with a full stop instead, which is why that test spells
// its own text out.
const QString kPoskozen = QStringLiteral("Soubor je poškozen, nebo se jedná o soubor neznámého typu !");

// The tables of a working file by id: tag and used bytes. The project table
// carries the time of its last write, so it is left out; its values are
// checked one by one where they matter.
std::map<int, std::pair<int, QByteArray>> Tabulky(TVAIOEngine &E) {
  // OpenTable makes a table current and returns its id and the position of the next one; a
  // negative position ends the walk. TableTag, Table and TableSize then speak of that current
  // table, so the walk changes which table the engine has open. The map takes deep copies of the
  // bytes, so snapshots taken before and after a command can be compared.
  std::map<int, std::pair<int, QByteArray>> tabulky;
  for (int pozice = E.FindFirstTable(); pozice >= 0;) {
    int id = 0;
    int dalsi = 0;
    E.OpenTable(pozice, id, dalsi);
    if (E.TableTag() != kProjectTableTag)
      tabulky[id] = {E.TableTag(), QByteArray(reinterpret_cast<const char *>(E.Table().data()), E.TableSize())};
    pozice = dalsi;
  }
  return tabulky;
}

// The tables of a saved document.
std::map<int, std::pair<int, QByteArray>> TabulkyDokumentu(const QString &Soubor) {
  // A second engine with a working file of its own, named after the document plus ".kontrola", so
  // that looking into a saved document does not disturb the document the window has open in
  // DM->IOEngine.
  TVAIOEngine e;
  e.SetTempFileName(Soubor + QStringLiteral(".kontrola"));
  e.LoadFile(Soubor);
  auto tabulky = Tabulky(e);
  // The map holds copies of the table bytes, so it stays valid once the engine lets its working
  // file go.
  e.DestroyFile();
  return tabulky;
}

// Drives a real main window whose file dialog and Ctrl key are replaced by callbacks. A test
// queues file names in Odpovedi and button answers through UI.Answer before it calls a command,
// since the command runs to its end at once. Afterwards it looks at the window, at the globals
// DocumentOpen and DocumentSaved, at the tables in DM->IOEngine and at the files in Slozka.
class DokumentoveProkazy : public ::testing::Test {
protected:
  // The settings outlive a single test, so the folders, the kind of valuation and the history are
  // put to known values first. This comes before the window is made, so whatever it reads while
  // being built is already reset.
  DokumentoveProkazy() {
    for (const char *klic : {"CESTA", "SABLONY"})
      WriteSettingsString(QString::fromLatin1(klic), QString());
    WriteSettingsString(QStringLiteral("PREDPIS"), QStringLiteral("MF"));
    for (int i = 0; i < kPocetHistorie; ++i)
      WriteSettingsString(QStringLiteral("SOUBOR%1").arg(i), QString());
    Okno = std::make_unique<THlavniOkno>();
    // Each request for a file name is recorded in Dotazy, which lets a test count the dialogs and
    // check what they asked for. An empty string stands for a cancelled dialog, and so does
    // running out of answers: a command that asks once too often is cancelled and does not wait
    // for a user.
    Okno->VyberSoubor = [this](const THlavniOkno::TDotazNaSoubor &Dotaz) {
      Dotazy.append(Dotaz);
      return Odpovedi.isEmpty() ? QString() : Odpovedi.takeFirst();
    };
    Okno->CtrlStisknuto = [this] { return Ctrl; };
    // New opens the project properties modally; these tests do not fill them.
    ProjectProperties = nullptr;
    Okno->show();
  }
  // The window goes first, by hand. Its callbacks use Odpovedi, Dotazy and Ctrl, which are
  // declared after Okno and would otherwise be destroyed before it.
  ~DokumentoveProkazy() override {
    Okno.reset();
    // A test may end with its document still open; its working file must not reach the next test,
    // which uses the same name.
    if (DM->IOEngine.Opened() || QFile::exists(DM->IOEngine.TempFileName()))
      DM->IOEngine.DestroyFile();
  }

  // Gives a full path inside the temporary folder; the file need not exist.
  QString Cesta(const QString &Nazev) const { return Slozka.filePath(Nazev); }

  // A new document with one general item, saved under Nazev.
  int NovyUlozeny(const QString &Nazev, const QString &Polozka = QStringLiteral("1. Pozemek")) {
    // The order matters: the item is written into the working file that New has just made, and the
    // save then carries it into the document. Assigning Odpovedi drops any answers still queued,
    // and the save uses up the one set here. The id returned is that of the item's table.
    Okno->meNovyClick();
    const int id = PridejPolozku(Polozka);
    Odpovedi = {Cesta(Nazev)};
    Okno->meUlozitClick();
    return id;
  }
  // Writes the item straight into the working file, past the window. The window therefore learns
  // nothing of it: the tree shows the item after ZobrazProjekt or a reopening, and the document
  // has to be marked as changed by hand.
  int PridejPolozku(const QString &Nazev) {
    TTableBuilder polozka(DM->IOEngine, 1201);
    polozka.Text(kItemNameIdent, Nazev).Int(kItemSectionIdent, ActiveSectionId).Write();
    // Without this the document would still count as saved, and closing it would not ask whether
    // to save the new item.
    DocumentSaved = false;
    return polozka.Id();
  }

  // The order of declaration counts. Members are built from the top down, and the window is made
  // in the constructor's body, when all of them stand.
  TDocumentState Stav;
  TScriptedUserInterface UI;
  TDataModuleCore Data{QStringLiteral("DOKUMENT.va")};
  // The folder is removed with all its contents when the fixture ends, so documents, copies and
  // lock files left in it need no cleaning up.
  QTemporaryDir Slozka;
  std::unique_ptr<THlavniOkno> Okno;
  QStringList Odpovedi;
  QList<THlavniOkno::TDotazNaSoubor> Dotazy;
  // What the window is told about the Ctrl key; the restoring of a leftover working file depends
  // on it.
  bool Ctrl = false;
};

// The project window is hidden, not destroyed, when no document is open. isHidden reports that
// explicit hiding and does not depend on whether the main window itself is on the screen.
bool ProjektZobrazen(THlavniOkno &Okno) { return !Okno.Polozky()->parentWidget()->isHidden(); }

// Reads the nodes the tree holds now, in their order, and not the working file. The two differ
// after PridejPolozku until the project is shown again.
QStringList NazvyVeStromu(THlavniOkno &Okno) {
  QStringList nazvy;
  for (const TPolozkaStromu &uzel : Okno.Polozky()->Nodes())
    nazvy.append(uzel.FNazevPolozky);
  return nazvy;
}

// Takes one document through new, save, close and open. The snapshot "pred" is taken before the
// save and compared twice, with the saved document and with the working file after reopening,
// while "ulozeny" keeps the bytes on disk to show that opening leaves them alone.
TEST_F(DokumentoveProkazy, NovyUlozitZavritOtevritVraciDokumentTakJakByl) {
  Okno->meNovyClick();
  EXPECT_TRUE(DocumentOpen);
  EXPECT_EQ(Okno->JmenoSouboru, kNepojmenovano);
  EXPECT_EQ(Okno->windowTitle(), QStringLiteral("Valmira 7.13.7 - Nepojmenováno"));
  EXPECT_TRUE(ProjektZobrazen(*Okno));
  const int id = PridejPolozku(QStringLiteral("1. Pozemek"));
  const auto pred = Tabulky(DM->IOEngine);
  // Makes sure the snapshot contains the new item; without it the later comparisons could agree on
  // tables that lack it.
  ASSERT_TRUE(pred.count(id));

  // An unnamed document asks for a name.
  Odpovedi = {Cesta(QStringLiteral("posudek.vad"))};
  Okno->meUlozitClick();
  ASSERT_EQ(Dotazy.size(), 1);
  EXPECT_TRUE(Dotazy[0].Ulozit);
  EXPECT_EQ(Dotazy[0].Pripona, QStringLiteral("vad"));
  const QString dokument = Cesta(QStringLiteral("posudek.vad"));
  const QByteArray ulozeny = Obsah(dokument);
  EXPECT_TRUE(ulozeny.startsWith("VA"));
  EXPECT_TRUE(DocumentSaved);
  // JmenoSouboru is the path without the extension, while the held name is the whole path: here
  // ".../posudek" against ".../posudek.vad". The window title is built from the shorter one.
  EXPECT_EQ(Okno->JmenoSouboru, Cesta(QStringLiteral("posudek")));
  EXPECT_EQ(Okno->NazevZamcenehoSouboru(), dokument);
  EXPECT_TRUE(QFile::exists(NazevZamku(dokument)));
  EXPECT_EQ(TabulkyDokumentu(dokument), pred) << "the document holds what the working file held";

  Okno->meZavritClick();
  EXPECT_FALSE(DocumentOpen);
  EXPECT_TRUE(Okno->JmenoSouboru.isEmpty());
  EXPECT_EQ(Okno->windowTitle(), QStringLiteral("Valmira 7.13.7"));
  EXPECT_FALSE(ProjektZobrazen(*Okno));
  // Closing removes the working file as well as the lock. A working file still there at the next
  // start would be taken for an unfinished project.
  EXPECT_FALSE(QFile::exists(DM->IOEngine.TempFileName()));
  EXPECT_FALSE(QFile::exists(NazevZamku(dokument))) << "closing lets go of the document";

  Odpovedi = {dokument};
  Okno->meOtevritClick();
  EXPECT_TRUE(DocumentOpen);
  EXPECT_TRUE(DocumentSaved);
  EXPECT_EQ(Okno->JmenoSouboru, Cesta(QStringLiteral("posudek")));
  EXPECT_EQ(Tabulky(DM->IOEngine), pred);
  EXPECT_EQ(Obsah(dokument), ulozeny) << "opening never writes the document";
  EXPECT_EQ(NazvyVeStromu(*Okno), QStringList{QStringLiteral("1. Pozemek")});
  EXPECT_EQ(CurrentSection().Metodika, dpUredni);
  ASSERT_EQ(Sections.size(), 1);
  EXPECT_EQ(Sections[0].NazevOddilu, QStringLiteral("A."));
  EXPECT_TRUE(QFile::exists(NazevZamku(dokument)));
}

// The first save finds no older document and so makes no copy. The second one moves the earlier
// bytes to posudek.vad.bak, which is compared with what was read before the change.
TEST_F(DokumentoveProkazy, UlozeniPonechaPredchoziDokumentJakoBak) {
  NovyUlozeny(QStringLiteral("posudek.vad"));
  const QString dokument = Cesta(QStringLiteral("posudek.vad"));
  const QByteArray prvni = Obsah(dokument);
  EXPECT_FALSE(QFile::exists(Cesta(QStringLiteral("posudek.vad.bak"))));
  PridejPolozku(QStringLiteral("2. Stavba"));
  Okno->meUlozitClick();
  EXPECT_TRUE(Dotazy.size() == 1) << "a named document is saved without a dialog";
  EXPECT_EQ(Obsah(Cesta(QStringLiteral("posudek.vad.bak"))), prvni);
  EXPECT_EQ(TabulkyDokumentu(dokument), Tabulky(DM->IOEngine));
  EXPECT_EQ(Okno->NazevZamcenehoSouboru(), dokument) << "the hold stays on the saved document";

  // A save that fails keeps the document named, held and unsaved.
  PridejPolozku(QStringLiteral("3. Studna"));
  // A folder bearing the chosen name makes the save fail on any system, since a file cannot take
  // the place of a folder. Only the fact that something was raised is checked, not the wording.
  const QString adresar = Cesta(QStringLiteral("adresar.vad"));
  ASSERT_TRUE(QDir().mkpath(adresar));
  Odpovedi = {adresar};
  EXPECT_NE(RaisedMessage([&] { Okno->meUlozitJakoClick(); }), QStringLiteral("(nothing raised)"));
  EXPECT_FALSE(DocumentSaved);
  EXPECT_EQ(Okno->JmenoSouboru, Cesta(QStringLiteral("posudek")));
  EXPECT_EQ(Okno->NazevZamcenehoSouboru(), dokument);
  EXPECT_TRUE(QFile::exists(NazevZamku(dokument)));
  // Saving under a new name concerns two locks. After a failure the old document must still be
  // held, and no lock may stay behind for the target that was not written.
  EXPECT_FALSE(QFile::exists(NazevZamku(adresar)));
}

// Twelve names go into a list of ten, so p1 and p2 fall off the end and p12 down to p3 remain, the
// newest first. The test works on the settings alone, without a window, and therefore clears the
// keys itself before and after.
TEST(HistorieSouboru, NejnovejsiNahoreNejvyseDesetBezOpakovani) {
  for (int i = 0; i < kPocetHistorie; ++i)
    WriteSettingsString(QStringLiteral("SOUBOR%1").arg(i), QString());
  for (int i = 1; i <= 12; ++i)
    PridejDoHistorie(QStringLiteral("/d/p%1.vad").arg(i));
  QStringList ocekavane;
  for (int i = 12; i >= 3; --i)
    ocekavane.append(QStringLiteral("/d/p%1.vad").arg(i));
  EXPECT_EQ(NactiHistorii(), ocekavane);

  // Reopening a listed name moves it to the top whatever its letter case.
  PridejDoHistorie(QStringLiteral("/D/P5.VAD"));
  // The entry is compared without regard to case but stored as it was last written, so the old
  // spelling goes and the new one comes first. The length stays at ten: P5, p12 to p6, p4, p3,
  // which leaves p3 under the last key, SOUBOR9.
  ocekavane.removeAll(QStringLiteral("/d/p5.vad"));
  ocekavane.prepend(QStringLiteral("/D/P5.VAD"));
  EXPECT_EQ(NactiHistorii(), ocekavane);
  EXPECT_EQ(ReadSettingsString(QStringLiteral("SOUBOR9"), QStringLiteral("?")), QStringLiteral("/d/p3.vad"));

  // Empty keys in the middle are closed up.
  WriteSettingsString(QStringLiteral("SOUBOR2"), QString());
  // SOUBOR2 held p11, behind P5 and p12. With that key emptied nine names are left, so the new one
  // makes ten again and nothing drops off the end.
  PridejDoHistorie(QStringLiteral("/d/novy.vad"));
  EXPECT_EQ(NactiHistorii().size(), kPocetHistorie);
  EXPECT_EQ(NactiHistorii().first(), QStringLiteral("/d/novy.vad"));
  EXPECT_FALSE(NactiHistorii().contains(QStringLiteral("/d/p11.vad")));
  for (int i = 0; i < kPocetHistorie; ++i)
    WriteSettingsString(QStringLiteral("SOUBOR%1").arg(i), QString());
}

TEST_F(DokumentoveProkazy, HistorieVMenuOteviraDokumenty) {
  NovyUlozeny(QStringLiteral("prvni.vad"));
  NovyUlozeny(QStringLiteral("druhy.vad"), QStringLiteral("1. Garáž"));
  // The history and the CESTA folder are kept with the separators of the system, while Cesta joins
  // with a slash; the expected values are converted so that the test holds on each platform.
  EXPECT_EQ(NactiHistorii(), (QStringList{QDir::toNativeSeparators(Cesta(QStringLiteral("druhy.vad"))),
                                          QDir::toNativeSeparators(Cesta(QStringLiteral("prvni.vad")))}));
  EXPECT_EQ(ReadSettingsString(QStringLiteral("CESTA"), QString()),
            QDir::toNativeSeparators(Slozka.path() + QLatin1Char('/')));

  QMenu menu;
  Okno->NaplnHistorii(&menu);
  ASSERT_EQ(menu.actions().size(), 2);
  // The full path travels in the action's data, and that is where the command takes the document's
  // name from, whatever text the menu shows.
  EXPECT_EQ(menu.actions()[1]->data().toString(), QDir::toNativeSeparators(Cesta(QStringLiteral("prvni.vad"))));
  menu.actions()[1]->trigger();
  EXPECT_EQ(Okno->JmenoSouboru, Cesta(QStringLiteral("prvni")));
  EXPECT_EQ(NazvyVeStromu(*Okno), QStringList{QStringLiteral("1. Pozemek")});
  // The two recorded requests are those of the two saves at the start. Opening from the menu adds
  // none, and it moves prvni.vad from second place to the first.
  EXPECT_EQ(Dotazy.size(), 2) << "a recent document opens without the dialog";
  EXPECT_EQ(NactiHistorii().first(), QDir::toNativeSeparators(Cesta(QStringLiteral("prvni.vad"))));
}

// A template differs from a document in three ways checked here: it stays out of the history, its
// folder is remembered under SABLONY and not CESTA, and opening it gives an unnamed document that
// holds no lock. Right after it is saved as a template, however, the template itself is the open
// and held document.
TEST_F(DokumentoveProkazy, SablonaSeOteviraJakoNovyNepojmenovanyDokument) {
  NovyUlozeny(QStringLiteral("zaklad.vad"));
  const QString sablona = Cesta(QStringLiteral("vzor.vat"));
  Odpovedi = {sablona};
  Okno->meUlozitJakoSablonuClick();
  ASSERT_EQ(Dotazy.size(), 2);
  EXPECT_EQ(Dotazy[1].Filtr, QStringLiteral("šablony Valmira (*.vat)"));
  EXPECT_EQ(Dotazy[1].Pripona, QStringLiteral("vat"));
  EXPECT_TRUE(QFile::exists(sablona));
  EXPECT_EQ(Okno->NazevZamcenehoSouboru(), sablona) << "the template saved is the document now";
  EXPECT_FALSE(NactiHistorii().contains(QDir::toNativeSeparators(sablona)));
  EXPECT_EQ(ReadSettingsString(QStringLiteral("SABLONY"), QString()), Slozka.path() + QLatin1Char('/'));
  Okno->meZavritClick();

  // Taken just before the template is opened, so that the comparison below shows that opening adds
  // nothing to the history and changes no order in it.
  const QStringList historie = NactiHistorii();
  Odpovedi = {sablona};
  Okno->meOtevritSablonuClick();
  EXPECT_EQ(Dotazy.last().Slozka, Slozka.path() + QLatin1Char('/'));
  EXPECT_EQ(Dotazy.last().Filtr, QStringLiteral("šablony Valmira (*.vat)"));
  EXPECT_TRUE(DocumentOpen);
  EXPECT_EQ(Okno->JmenoSouboru, kNepojmenovano);
  EXPECT_TRUE(Okno->NazevZamcenehoSouboru().isEmpty());
  EXPECT_FALSE(QFile::exists(NazevZamku(sablona))) << "a template is not held";
  EXPECT_EQ(NactiHistorii(), historie);
  EXPECT_EQ(NazvyVeStromu(*Okno), QStringList{QStringLiteral("1. Pozemek")});

  // Saving asks for a name, and the template stays as it was.
  const QByteArray vzor = Obsah(sablona);
  PridejPolozku(QStringLiteral("2. Plot"));
  Odpovedi = {Cesta(QStringLiteral("z_sablony.vad"))};
  Okno->meUlozitClick();
  EXPECT_TRUE(Dotazy.last().Ulozit);
  EXPECT_EQ(Okno->JmenoSouboru, Cesta(QStringLiteral("z_sablony")));
  EXPECT_EQ(Obsah(sablona), vzor);
}

// Opening must be all or nothing. The open document has an unsaved item, and after each refused
// file the name, the lock, the tables, the tree and the unsaved mark have to be what they were
// before.
TEST_F(DokumentoveProkazy, PoskozenySouborJeOdmitnutAOtevrenyDokumentZustava) {
  NovyUlozeny(QStringLiteral("dobry.vad"));
  const QString dobry = Cesta(QStringLiteral("dobry.vad"));
  const QByteArray platny = Obsah(dobry);
  PridejPolozku(QStringLiteral("2. Rozpracovaná"));

  // A document whose compressed data hold no project table.
  TVAIOEngine cizi;
  // Builds a file that is sound as a container but lacks the project table. It passes the first
  // checks and is refused later, hence the different message in the last case.
  TDocumentBuilder bez(cizi, QStringLiteral("cizi.va"));
  bez.Table(1201).Text(kItemNameIdent, QStringLiteral("x")).Write();
  cizi.SaveFile(Cesta(QStringLiteral("bez_projektu.vad")));
  cizi.DestroyFile();

  QByteArray poskozenaData = platny;
  // XOR with a value other than zero changes the byte whatever it was, so the data are certain to
  // differ from the valid document while the length stays the same.
  poskozenaData[60] = char(poskozenaData[60] ^ 0x5A);
  const struct Pripad {
    const char *Nazev;
    QByteArray Data;
    QString Zprava;
  } pripady[] = {
      {"prazdny.vad", QByteArray(), kPoskozen},
      {"zkraceny.vad", platny.left(platny.size() / 2), kPoskozen},
      {"jen_hlavicka.vad", platny.left(46), kPoskozen},
      {"cizi.vad", QByteArray("{\\rtf1\\ansi obyčejný text, žádný posudek}"), kPoskozen},
      {"poskozeny.vad", poskozenaData, kPoskozen},
      {"bez_projektu.vad", QByteArray(), QStringLiteral("Pracovní soubor je poškozen !")},
  };
  const auto tabulky = Tabulky(DM->IOEngine);
  // The second item was written past the window, so the tree has to be rebuilt before it can serve
  // as the expected state.
  Okno->ZobrazProjekt();
  const QStringList strom{QStringLiteral("1. Pozemek"), QStringLiteral("2. Rozpracovaná")};
  ASSERT_EQ(NazvyVeStromu(*Okno), strom);
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.Nazev);
    const QString soubor = Cesta(QString::fromLatin1(p.Nazev));
    // bez_projektu.vad was already written by the engine above; writing the empty Data over it
    // would turn that case into a second empty file.
    if (!QFile::exists(soubor))
      Zapis(soubor, p.Data);
    const QByteArray pred = Obsah(soubor);
    UI.Answer({mrNo}); // do not save the open document first
    Odpovedi = {soubor};
    EXPECT_EQ(RaisedMessage([&] { Okno->meOtevritClick(); }), p.Zprava);
    EXPECT_TRUE(DocumentOpen);
    // The answer No was given for a document about to be replaced. As the opening failed, that
    // answer must not count as a save, or the unsaved item could later be lost without a question.
    EXPECT_FALSE(DocumentSaved) << "the open document still asks to be saved";
    EXPECT_EQ(Okno->JmenoSouboru, Cesta(QStringLiteral("dobry")));
    EXPECT_EQ(Okno->NazevZamcenehoSouboru(), dobry);
    EXPECT_TRUE(QFile::exists(NazevZamku(dobry)));
    EXPECT_FALSE(QFile::exists(NazevZamku(soubor)));
    EXPECT_EQ(Tabulky(DM->IOEngine), tabulky);
    EXPECT_EQ(NazvyVeStromu(*Okno), strom);
    EXPECT_TRUE(ProjektZobrazen(*Okno));
    EXPECT_EQ(Obsah(soubor), pred);
    // Whatever the attempt put beside the working file must be gone again, and the names found are
    // printed when it is not.
    const QStringList zbytky = QDir(TestProgramFolder()).entryList({QStringLiteral("DOKUMENT.va.*")});
    EXPECT_TRUE(zbytky.isEmpty()) << zbytky.join(QLatin1Char(' ')).toStdString();
  }
  // The open document's own file was not touched in any round: its unsaved item exists in the
  // working file alone.
  EXPECT_EQ(Obsah(dobry), platny);
}

// Covers both directions, opening a document held elsewhere and saving over it. In each case the
// window must keep its own document and its own lock.
TEST_F(DokumentoveProkazy, DokumentDrzenyJinymJeOdmitnut) {
  NovyUlozeny(QStringLiteral("muj.vad"));
  const QString muj = Cesta(QStringLiteral("muj.vad"));
  NovyUlozeny(QStringLiteral("cizi.vad"));
  const QString cizi = Cesta(QStringLiteral("cizi.vad"));
  Okno->meZavritClick();
  Odpovedi = {muj};
  Okno->meOtevritClick();

  // Another instance holds the other document.
  QLockFile jiny(NazevZamku(cizi));
  // The lock is taken within this very process, yet it counts as foreign, because a lock file
  // belongs to the object that took it. The process named in it is running, so it is not treated
  // as a leftover. A time of zero means a single try without waiting.
  ASSERT_TRUE(jiny.tryLock(0));
  const QByteArray ciziObsah = Obsah(cizi);
  Odpovedi = {cizi};
  EXPECT_EQ(RaisedMessage([&] { Okno->meOtevritClick(); }), SouborPouzivaJinyProces());
  EXPECT_EQ(Okno->JmenoSouboru, Cesta(QStringLiteral("muj")));
  EXPECT_TRUE(DocumentOpen);
  // Nor is it written over by a save under its name.
  PridejPolozku(QStringLiteral("2. Kůlna"));
  Odpovedi = {cizi};
  EXPECT_EQ(RaisedMessage([&] { Okno->meUlozitJakoClick(); }), SouborPouzivaJinyProces());
  EXPECT_EQ(Obsah(cizi), ciziObsah);
  EXPECT_EQ(Okno->NazevZamcenehoSouboru(), muj);
  EXPECT_FALSE(DocumentSaved);
  jiny.unlock();

  // The document being edited is not opened a second time.
  Odpovedi = {muj};
  // The open document has an unsaved item, so the question to save comes first; the refusal
  // follows the answer and leaves the document unsaved.
  UI.Answer({mrNo});
  EXPECT_EQ(RaisedMessage([&] { Okno->meOtevritClick(); }), QStringLiteral("S tímto souborem právě pracujete."));
  EXPECT_FALSE(DocumentSaved);
  UI.Answer({mrNo});
  Okno->meZavritClick();
  EXPECT_FALSE(DocumentOpen);

  // A lock file left by an instance that is gone does not hold the document.
  Zapis(NazevZamku(cizi), QByteArray("2147480000\nvalmira\n") + QSysInfo::machineHostName().toUtf8() + "\n");
  // The lock written above has the three lines QLockFile reads: process number, program name and
  // computer name. The computer is this one, so it can be found out that no such process runs, and
  // the document opens. The test relies on that number not being in use.
  Odpovedi = {cizi};
  Okno->meOtevritClick();
  EXPECT_EQ(Okno->NazevZamcenehoSouboru(), cizi);
  EXPECT_TRUE(DocumentOpen);
}

// What a save killed before its end left beside a document goes when the
// document is opened, but only once this program holds it: a document
// another instance holds may be being saved by it.
TEST_F(DokumentoveProkazy, OtevreniOdstraniZbytkyPrerusenehoUlozeni) {
  NovyUlozeny(QStringLiteral("posudek.vad"));
  const QString dokument = Cesta(QStringLiteral("posudek.vad"));
  Okno->meZavritClick();
  // The document's name with a dot and six letters, the shape of the temporary names Qt makes
  // beside a file it is saving. The content is cut to 60 bytes, like a write that did not get to
  // its end.
  const QString zbytek = dokument + QStringLiteral(".kQzXwA");
  Zapis(zbytek, Obsah(dokument).left(60));

  QLockFile jiny(NazevZamku(dokument));
  ASSERT_TRUE(jiny.tryLock(0));
  Odpovedi = {dokument};
  EXPECT_EQ(RaisedMessage([&] { Okno->meOtevritClick(); }), SouborPouzivaJinyProces());
  // Refused for the lock, the command must leave the fragment in place, since it may be the file
  // the holder is writing at this moment. The same fragment goes in the second attempt, when the
  // lock is free.
  EXPECT_TRUE(QFile::exists(zbytek));
  jiny.unlock();

  Odpovedi = {dokument};
  Okno->meOtevritClick();
  EXPECT_TRUE(DocumentOpen);
  EXPECT_FALSE(QFile::exists(zbytek));
}

TEST_F(DokumentoveProkazy, OdkazNaDrzenyDokumentJeTakeDrzen) {
  NovyUlozeny(QStringLiteral("drzeny.vad"));
  const QString drzeny = Cesta(QStringLiteral("drzeny.vad"));
  const QString odkaz = Cesta(QStringLiteral("odkaz.vad"));
  // The link has another name but leads to the same file. Both refusals below hold only if the
  // document is recognised by where the path ends up and not by how it is written.
  ASSERT_TRUE(QFile::link(drzeny, odkaz));
  // This window has it open: the link names the same document.
  Odpovedi = {odkaz};
  EXPECT_EQ(RaisedMessage([&] { Okno->meOtevritClick(); }), QStringLiteral("S tímto souborem právě pracujete."));
  // Another instance holds it: the link does not get past its lock.
  Okno->meZavritClick();
  // Held through the program's own lock class under the real name, while the command is given the
  // link. The two meet only when the link is resolved before the lock's name is made.
  const std::unique_ptr<TZamekDokumentu> jiny = TZamekDokumentu::Zamkni(drzeny, true);
  ASSERT_TRUE(jiny);
  Odpovedi = {odkaz};
  EXPECT_EQ(RaisedMessage([&] { Okno->meOtevritClick(); }), SouborPouzivaJinyProces());
  EXPECT_FALSE(DocumentOpen);
}

TEST_F(DokumentoveProkazy, ZamekKteryNelzeOveritLzePrevzit) {
  NovyUlozeny(QStringLiteral("zamceny.vad"));
  const QString dokument = Cesta(QStringLiteral("zamceny.vad"));
  const QString zamek = NazevZamku(dokument);
  Okno->meZavritClick();
  // Three locks whose owner cannot be looked up: an empty one, one with unreadable content and one
  // naming another computer, whose processes are not visible from here. The first two share a
  // question, the third names the computer.
  const struct {
    const char *Nazev;
    QByteArray Obsah;
    QString Otazka;
  } pripady[] = {
      {"prázdný", QByteArray(), QStringLiteral("Soubor %1 je zamčen, ale jeho zámek %2 nelze přečíst.")},
      {"nesmysl", QByteArray("\x01\x02 nesmysl\n"),
       QStringLiteral("Soubor %1 je zamčen, ale jeho zámek %2 nelze přečíst.")},
      {"jiný počítač", QByteArray("4242\nvalmira\njiny-pocitac\n"),
       QStringLiteral("Soubor %1 je zamčen programem na počítači jiny-pocitac (zámek %2).")},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.Nazev);
    const QString otazka = p.Otazka.arg(QDir::toNativeSeparators(dokument), QDir::toNativeSeparators(zamek));
    // Refused: the document stays closed and the message names the lock.
    Zapis(zamek, p.Obsah);
    UI.Shown.clear();
    UI.Answer({mrNo});
    Odpovedi = {dokument};
    EXPECT_EQ(RaisedMessage([&] { Okno->meOtevritClick(); }),
              QStringLiteral("Soubor %1 je zamčen zámkem %2 !")
                  .arg(QDir::toNativeSeparators(dokument), QDir::toNativeSeparators(zamek)));
    ASSERT_EQ(UI.Shown.size(), 1);
    // Compares only the beginning, since the box may go on after the sentence that names the
    // document and its lock.
    EXPECT_TRUE(UI.Shown[0].Text.startsWith(otazka)) << UI.Shown[0].Text.toStdString();
    EXPECT_EQ(UI.Shown[0].Type, mtConfirmation);
    EXPECT_FALSE(DocumentOpen);
    // A refusal leaves the foreign lock byte for byte as it was.
    EXPECT_EQ(Obsah(zamek), p.Obsah);
    // Taken over: the document opens and the lock is this program's.
    UI.Answer({mrYes});
    Odpovedi = {dokument};
    Okno->meOtevritClick();
    EXPECT_TRUE(DocumentOpen);
    EXPECT_EQ(Okno->NazevZamcenehoSouboru(), dokument);
    // The first line of a lock file is the number of the process that took it, so this shows that
    // the lock was written anew and not merely ignored.
    EXPECT_TRUE(Obsah(zamek).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + "\n"));
    Okno->meZavritClick();
    // Closing removes the lock that was taken over, so the next round starts from a free document
    // and its own prepared lock.
    EXPECT_FALSE(QFile::exists(zamek));
  }
}

TEST_F(DokumentoveProkazy, OtazkaNaUlozeniPriZavreni) {
  // Each row gives the answer to the question, the answer of the file dialog and what must come of
  // them. The case to note is Yes followed by a cancelled dialog: nothing was saved, so the
  // document must stay open, just as with Cancel.
  const struct Pripad {
    const char *Nazev;
    bool Pojmenovany;
    QList<int> Odpovedi;
    QStringList Soubor; // the save dialog's answer
    bool Zavreno;
    bool Ulozeno;
  } pripady[] = {
      {"pojmenovany, Ne", true, {mrNo}, {}, true, false},
      {"pojmenovany, Storno", true, {mrCancel}, {}, false, false},
      {"pojmenovany, Ano", true, {mrYes}, {}, true, true},
      {"nepojmenovany, Ano, dialog zrušen", false, {mrYes}, {QString()}, false, false},
      {"nepojmenovany, Ano, jméno", false, {mrYes}, {QStringLiteral("novy.vad")}, true, true},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.Nazev);
    // The rows for an unnamed document compare this file before and after, so one left by an
    // earlier round must not be there.
    QFile::remove(Cesta(QStringLiteral("novy.vad")));
    if (p.Pojmenovany)
      NovyUlozeny(QStringLiteral("otazka.vad"));
    else
      Okno->meNovyClick();
    PridejPolozku(QStringLiteral("2. Změna"));
    const QString soubor = p.Pojmenovany ? Cesta(QStringLiteral("otazka.vad")) : Cesta(QStringLiteral("novy.vad"));
    const QByteArray pred = Obsah(soubor);
    // Taken before the command, because closing removes the working file and nothing would be left
    // to compare the saved document with.
    const auto tabulky = Tabulky(DM->IOEngine);
    UI.Shown.clear();
    for (int o : p.Odpovedi)
      UI.Answer({o});
    Odpovedi.clear();
    // An empty name has to stay empty to mean a cancelled dialog; Cesta would turn it into the
    // path of the folder.
    for (const QString &s : p.Soubor)
      Odpovedi.append(s.isEmpty() ? s : Cesta(s));
    Okno->meZavritClick();
    ASSERT_EQ(UI.Shown.size(), 1);
    EXPECT_EQ(UI.Shown[0].Text, QStringLiteral("\rChcete uložit rozpracovaný projekt posudku\u00A0?"));
    EXPECT_EQ(UI.Shown[0].Buttons, MsgButtons({mbYes, mbNo, mbCancel}));
    EXPECT_EQ(DocumentOpen, !p.Zavreno);
    if (p.Ulozeno)
      EXPECT_EQ(TabulkyDokumentu(soubor), tabulky);
    else
      EXPECT_EQ(Obsah(soubor), pred);
    // The rows that end with the document open are closed here without saving, so that the next
    // round starts with none.
    if (DocumentOpen) {
      UI.Answer({mrNo});
      Okno->meZavritClick();
    }
    ASSERT_FALSE(DocumentOpen);
  }
  // A saved document closes without a question.
  NovyUlozeny(QStringLiteral("otazka.vad"));
  UI.Shown.clear();
  Okno->meZavritClick();
  EXPECT_TRUE(UI.Shown.isEmpty());
  EXPECT_FALSE(DocumentOpen);
}

// The PREDPIS setting decides the method of a new document, and with it the decree and two further
// fields. An unknown value such as "NECO" is not an error: it gives dpNedefinovany with the
// official decree. Expected decrees are worked out for today's date, so the table needs no change
// when a new decree comes into force.
TEST_F(DokumentoveProkazy, NovyDokumentMaDruhPosudkuPodleNastaveni) {
  const int dnes = DateToDayNumber(QDate::currentDate());
  const int uredni = DecreeIdForDate(dpUredni, dnes);
  const struct Pripad {
    const char *Predpis;
    // UZSVM is the one row whose decree comes from its own regime and whose Postup is not zero;
    // SMERNAHODNOTA is the one that fills VyhlaskaSH.
    int Metodika;
    int Vyhlaska;
    int Postup;
    int VyhlaskaSH;
  } pripady[] = {
      {"MF", dpUredni, uredni, 0, 0},
      {"UZSVM", dpMajetekStatu, EffectiveDecreeForRegime(100001004, dnes), 100001004, 0},
      {"TRZNI", dpTrzni, uredni, 0, 0},
      {"MAKLER", dpMakler, uredni, 0, 0},
      {"SMERNAHODNOTA", dpSmernaHodnota, uredni, 0, 20130419},
      {"NECO", dpNedefinovany, uredni, 0, 0},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.Predpis);
    WriteSettingsString(QStringLiteral("PREDPIS"), QString::fromLatin1(p.Predpis));
    int vychozi = 0;
    // The hook is set anew for each row and counts the calls: New must ask for the default
    // settings exactly once.
    Okno->VychoziNastaveni = [&] { ++vychozi; };
    Okno->meNovyClick();
    EXPECT_EQ(vychozi, 1);
    EXPECT_EQ(CurrentSection().Metodika, p.Metodika);
    EXPECT_EQ(CurrentSection().Vyhlaska, p.Vyhlaska);
    EXPECT_EQ(CurrentSection().PostupUZSVM, p.Postup);
    EXPECT_EQ(CurrentSection().VyhlaskaSH, p.VyhlaskaSH);
    EXPECT_EQ(CurrentSection().OceneniKDatu, dnes);
    EXPECT_EQ(PreparationDate, dnes);
    EXPECT_EQ(TitleDeed, QStringLiteral("LV č. ... pro obec <%obec%> a katastrální území <%ku%>"));
    // What the working file holds for the section.
    TDataOddilu ulozene;
    // The project table has to be the current one before the section is read from it. Reading into
    // a fresh structure shows that the values reached the working file and not just the globals.
    OpenProjectTable();
    ReadSectionSettings(0, ulozene);
    EXPECT_EQ(ulozene.Metodika, p.Metodika);
    EXPECT_EQ(ulozene.Vyhlaska, p.Vyhlaska);
    EXPECT_EQ(ulozene.OceneniKDatu, dnes);
    // A new document counts as saved although it has no file, which is why the close below needs
    // no scripted answer.
    EXPECT_TRUE(DocumentSaved);
    Okno->meZavritClick();
  }
}

TEST_F(DokumentoveProkazy, PrikazySDokumentemJsouPovolenyJenSOtevrenymDokumentem) {
  QMenu *soubor = Okno->menuBar()->actions().value(1)->menu();
  ASSERT_NE(soubor, nullptr);
  // The menu is found by its position, so its text is checked too; a menu put in before it would
  // otherwise send the test to the wrong commands.
  EXPECT_EQ(Okno->menuBar()->actions().value(1)->text(), QStringLiteral("P&rojekt"));
  // Lists the texts of the enabled commands at the moment of the call, leaving separators out, so
  // the same function serves before, during and after an open document.
  auto povolene = [&] {
    QStringList nazvy;
    for (QAction *a : soubor->actions())
      if (!a->isSeparator() && a->isEnabled())
        nazvy.append(a->text());
    return nazvy;
  };
  const QStringList bez{QStringLiteral("&Nový"), QStringLiteral("&Otevřít"), QStringLiteral("Otevřít šablonu")};
  EXPECT_EQ(povolene(), bez);
  QList<bool> oznameni;
  QObject::connect(Okno.get(), &THlavniOkno::FunkcePovoleny, [&](bool b) { oznameni.append(b); });
  Okno->meNovyClick();
  EXPECT_EQ(povolene(),
            (QStringList{QStringLiteral("&Nový"), QStringLiteral("&Otevřít"), QStringLiteral("Otevřít šablonu"),
                         QStringLiteral("&Uložit"), QStringLiteral("Uložit &jako"),
                         QStringLiteral("Uložit jako šablonu"), QStringLiteral("Sloučit"), QStringLiteral("&Zavřít"),
                         QStringLiteral("Informace"), QStringLiteral("Vlastnosti"), QStringLiteral("Zprávy")}));
  Okno->meZavritClick();
  EXPECT_EQ(povolene(), bez);
  // New announces false and then true, and Close announces false. The list pins the order as well
  // as the final state for whoever listens to the signal.
  EXPECT_EQ(oznameni, (QList<bool>{false, true, false}));
}

TEST_F(DokumentoveProkazy, DokumentZPrikazoveRadky) {
  NovyUlozeny(QStringLiteral("radka.vad"));
  const QString sablona = Cesta(QStringLiteral("radka.vat"));
  ASSERT_TRUE(QFile::copy(Cesta(QStringLiteral("radka.vad")), sablona));
  Okno->meZavritClick();
  // The save at the start put radka.vad into the history; it is cleared so that the check below
  // sees just what the command line adds.
  for (int i = 0; i < kPocetHistorie; ++i)
    WriteSettingsString(QStringLiteral("SOUBOR%1").arg(i), QString());

  // Named on the command line, even a template opens as a document.
  Okno->OtevriZPrikazoveRadky(sablona);
  EXPECT_TRUE(DocumentOpen);
  EXPECT_EQ(Okno->JmenoSouboru, Cesta(QStringLiteral("radka")));
  EXPECT_EQ(Okno->NazevZamcenehoSouboru(), sablona);
  EXPECT_TRUE(QFile::exists(NazevZamku(sablona)));
  EXPECT_EQ(NactiHistorii(), QStringList{QDir::toNativeSeparators(sablona)});
  // The one request is that of the first save.
  EXPECT_TRUE(Dotazy.size() == 1) << "no dialog";
  Okno->meZavritClick();

  const QString poskozeny = Cesta(QStringLiteral("radka_poskozena.vad"));
  Zapis(poskozeny, "VA nic");
  EXPECT_EQ(RaisedMessage([&] { Okno->OtevriZPrikazoveRadky(poskozeny); }),
            QStringLiteral("Soubor je poškozen, nebo se jedná o soubor neznámého typu."));
  EXPECT_FALSE(DocumentOpen);
  EXPECT_EQ(Okno->JmenoSouboru, QString());
}

TEST_F(DokumentoveProkazy, ObnoveniRozpracovanehoProjektu) {
  // Plain No still restores the project. Giving it up takes both No and the Ctrl key, so that
  // unfinished work is not thrown away by a single careless click; Ctrl with OK restores too.
  const struct Pripad {
    const char *Nazev;
    int Odpoved;
    bool Ctrl;
    bool Obnoveno;
  } pripady[] = {
      {"OK", mrOk, false, true},
      {"Ne", mrNo, false, true},
      {"Ctrl a Ne", mrNo, true, false},
      {"Ctrl a OK", mrOk, true, true},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.Nazev);
    // The working file of a run that ended without closing its document.
    Okno->meNovyClick();
    PridejPolozku(QStringLiteral("1. Nedokončená"));
    const auto tabulky = Tabulky(DM->IOEngine);
    const QString zbytek = TestProgramFolder() + QStringLiteral("{ZBYTEK}.va");
    // The engine may still hold writes in memory. They have to reach the disk before the file is
    // copied, or the copy would lack the item.
    DM->IOEngine.Flush();
    QFile::remove(zbytek);
    ASSERT_TRUE(QFile::copy(DM->IOEngine.TempFileName(), zbytek));
    // Marks the document as saved just to close it without a question. Closing removes the working
    // file, and the copy plays the part of the one left behind.
    DocumentSaved = true;
    Okno->meZavritClick();

    UI.Shown.clear();
    UI.Answer({p.Odpoved});
    Ctrl = p.Ctrl;
    EXPECT_EQ(Okno->ObnovRozpracovanyProjekt(zbytek), p.Obnoveno);
    ASSERT_EQ(UI.Shown.size(), 1);
    EXPECT_TRUE(UI.Shown[0].Text.startsWith(QStringLiteral("Systém nalezl rozpracovaný projekt posudku")));
    EXPECT_TRUE(UI.Shown[0].Text.endsWith(QStringLiteral("stiskněte klávesu CTRL a\u00A0tlačítko Ne.")));
    EXPECT_EQ(UI.Shown[0].Buttons, MsgButtons({mbOK, mbNo}));
    EXPECT_FALSE(QFile::exists(zbytek)) << "taken over or given up";
    EXPECT_EQ(DocumentOpen, p.Obnoveno);
    // A project that was given up leaves no document open, so there is nothing more to check in
    // this round.
    if (!p.Obnoveno)
      continue;
    EXPECT_EQ(Okno->JmenoSouboru, kNepojmenovano);
    EXPECT_TRUE(Okno->NazevZamcenehoSouboru().isEmpty());
    EXPECT_EQ(Tabulky(DM->IOEngine), tabulky);
    EXPECT_EQ(NazvyVeStromu(*Okno), QStringList{QStringLiteral("1. Nedokončená")});
    EXPECT_TRUE(ProjektZobrazen(*Okno));
    // A restored document asks to be saved.
    UI.Shown.clear();
    // Restored work has no file yet, so closing must ask even though nothing was changed since it
    // was restored.
    UI.Answer({mrNo});
    Okno->meZavritClick();
    ASSERT_EQ(UI.Shown.size(), 1);
    EXPECT_FALSE(DocumentOpen);
  }
}

TEST_F(DokumentoveProkazy, ObnoveniProjektuPrerusenehoBehemZapisuTabulky) {
  // Killed while the item's table, grown out of its slot, was being written
  // at the end: its old copy is whole, the new one is cut off.
  Okno->meNovyClick();
  PridejPolozku(QStringLiteral("1. Přerušená"));
  const auto tabulky = Tabulky(DM->IOEngine);
  const QString zbytek = TestProgramFolder() + QStringLiteral("{PRERUSENY}.va");
  DM->IOEngine.Flush();
  QFile::remove(zbytek);
  ASSERT_TRUE(QFile::copy(DM->IOEngine.TempFileName(), zbytek));
  DocumentSaved = true;
  Okno->meZavritClick();
  {
    // Adds the cut-off table by hand: a header of four 32-bit numbers and 5000 filler bytes. The
    // numbers are written as little-endian explicitly, so the bytes do not depend on the
    // processor. The inner block closes the file, and so writes it out, before the window opens
    // it.
    QFile f(zbytek);
    ASSERT_TRUE(f.open(QIODevice::Append));
    char hlavicka[16];
    qToLittleEndian<qint32>(32768, hlavicka);
    qToLittleEndian<qint32>(DM->IOEngine.Generator(), hlavicka + 4);
    qToLittleEndian<qint32>(100, hlavicka + 8);
    qToLittleEndian<qint32>(1000, hlavicka + 12);
    f.write(hlavicka, 16);
    f.write(QByteArray(5000, 'x'));
  }

  UI.Shown.clear();
  UI.Answer({mrOk});
  Ctrl = false;
  EXPECT_TRUE(Okno->ObnovRozpracovanyProjekt(zbytek));
  EXPECT_TRUE(DocumentOpen);
  // The restored tables equal the snapshot taken before the tail was added: the incomplete table
  // was passed over and the earlier whole copy was used.
  EXPECT_EQ(Tabulky(DM->IOEngine), tabulky);
  EXPECT_EQ(NazvyVeStromu(*Okno), QStringList{QStringLiteral("1. Přerušená")});
  UI.Answer({mrNo});
  Okno->meZavritClick();
}

TEST_F(DokumentoveProkazy, ZavreniHlavnihoOknaSeZeptaAUvolniDokument) {
  NovyUlozeny(QStringLiteral("konec.vad"));
  const QString dokument = Cesta(QStringLiteral("konec.vad"));
  PridejPolozku(QStringLiteral("2. Změna"));
  const auto tabulky = Tabulky(DM->IOEngine);

  // No to quitting keeps everything.
  UI.Answer({mrNo, mrNo});
  // sendEvent delivers the event at once, so its state can be read on the next line. A close event
  // starts out accepted; the window refuses to close by turning that off.
  QCloseEvent zavreni;
  QCoreApplication::sendEvent(Okno.get(), &zavreni);
  EXPECT_FALSE(zavreni.isAccepted());
  ASSERT_EQ(UI.Shown.size(), 2);
  EXPECT_EQ(UI.Shown[1].Text, QStringLiteral("\rOpravdu chcete ukončit program\u00A0?"));
  EXPECT_EQ(UI.Shown[1].DefaultButton, mbNo);
  // The first No meant not to save, the second not to quit. As the program goes on, the document
  // must stay open with its change, and the last part of the test asks again and saves it.
  EXPECT_TRUE(DocumentOpen);

  // Cancel at the save question stops before the second question.
  UI.Shown.clear();
  UI.Answer({mrCancel});
  QCloseEvent zruseno;
  QCoreApplication::sendEvent(Okno.get(), &zruseno);
  EXPECT_FALSE(zruseno.isAccepted());
  // One box, the question to save: after Cancel the question about quitting is not reached.
  EXPECT_EQ(UI.Shown.size(), 1);

  UI.Shown.clear();
  UI.Answer({mrYes, mrYes});
  QCloseEvent konec;
  QCoreApplication::sendEvent(Okno.get(), &konec);
  EXPECT_TRUE(konec.isAccepted());
  EXPECT_FALSE(DocumentOpen);
  EXPECT_FALSE(QFile::exists(DM->IOEngine.TempFileName()));
  EXPECT_FALSE(QFile::exists(NazevZamku(dokument)));
  EXPECT_EQ(TabulkyDokumentu(dokument), tabulky) << "saved with the change";
}

TEST_F(DokumentoveProkazy, ZavreniZavreOknaPolozekKteraSeUlozi) {
  InstallValmira();
  Okno->meNovyClick();
  auto *obecna = dynamic_cast<TObecne *>(Okno->Polozky()->NovaPolozka(kGeneralItemKind));
  ASSERT_NE(obecna, nullptr);
  // The project window and the new item's window.
  ASSERT_EQ(Okno->MDIArea()->subWindowList().size(), 2);
  obecna->edNazev->setText(QStringLiteral("1. Studna"));
  // QPointer turns null when the window is destroyed, so it can be asked about later, when a plain
  // pointer would be dangling.
  QPointer<TObecne> hlidane(obecna);

  ASSERT_NE(OknaPolozek, nullptr);
  ASSERT_EQ(OknaPolozek->ItemWindows().size(), 1);
  // The list holds pointers to the interface. With several base classes such a pointer may differ
  // in value from the one to the window, so the cast makes both sides the same kind.
  EXPECT_EQ(OknaPolozek->ItemWindows()[0], static_cast<IItemWindow *>(obecna));

  // Yes to the question saves the window's last input with the document.
  UI.Answer({mrYes});
  Odpovedi = {Cesta(QStringLiteral("okna.vad"))};
  Okno->meZavritClick();
  EXPECT_FALSE(DocumentOpen);
  EXPECT_TRUE(hlidane.isNull()) << "the item window is gone with the document";
  EXPECT_EQ(Okno->MDIArea()->subWindowList().size(), 1) << "only the hidden project window stays";

  Odpovedi = {Cesta(QStringLiteral("okna.vad"))};
  Okno->meOtevritClick();
  // The name was typed into the item's window and not stored by the test. Finding it after
  // reopening proves that closing collected the window's input before the document was written.
  EXPECT_EQ(NazvyVeStromu(*Okno), QStringList{QStringLiteral("1. Studna")});
  // Destroys the window within the test to see that the global pointer is cleared with it. The
  // fixture's destructor then finds an empty pointer, which does no harm.
  Okno.reset();
  EXPECT_EQ(OknaPolozek, nullptr);
}

// What a file dialog of the main window showed before it was cancelled.
struct TVidenyDialog {
  QString Slozka;
  QString Nazev;
  QString HledatV;
  QString Potvrdit;
};

// A command that opens a modal dialog does not return until the dialog ends. The timer is
// therefore set beforehand and fires inside the dialog's own event loop, where it reads the texts
// and rejects the dialog, so that Prikaz can return. The references to local variables hold
// because this function is still waiting at that time.
template <typename TPrikaz> TVidenyDialog ZobrazenyDialog(TPrikaz Prikaz) {
  TVidenyDialog videno;
  QTimer::singleShot(0, [&] {
    auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    // The canonical path has symbolic links resolved; a temporary folder is often reached through
    // one, and the plain texts would then differ.
    videno.Slozka = QFileInfo(dialog->directory().absolutePath()).canonicalFilePath();
    // The widgets are found by the names Qt gives them in its own file dialog, so this works with
    // that dialog and not with the one of the system.
    videno.Nazev = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
    videno.HledatV = dialog->findChild<QLabel *>(QStringLiteral("lookInLabel"))->text();
    videno.Potvrdit = dialog->findChild<QDialogButtonBox *>()->buttons().value(0)->text();
    dialog->reject();
  });
  Prikaz();
  return videno;
}

// The dialogs are Czech and propose the document's own name, or one for a new
// document, in a folder that exists: a documents folder that was never made
// is not offered as the file name.
TEST_F(DokumentoveProkazy, DialogySouboruJsouCeskeANavrhujiNazevDokumentu) {
  WriteSettingsString(QStringLiteral("CESTA"), Cesta(QStringLiteral("Documents")));
  // The fixture's window was built before CESTA was changed. The new one starts with the folder
  // set above, which was not created, and without the fixture's callbacks.
  Okno = std::make_unique<THlavniOkno>();
  Okno->show();
  // With the remembered folder absent, the dialogs are expected to start in the user's home
  // folder.
  const QString domov = QFileInfo(QDir::homePath()).canonicalFilePath();
  const QString slozka = QFileInfo(Slozka.path()).canonicalFilePath();
  Okno->meNovyClick();
  PridejPolozku(QStringLiteral("1. Pozemek"));
  // With no callback set the window shows its real dialog, which is what this test looks at.
  const auto bezSkriptu = [this] { Okno->VyberSoubor = nullptr; };
  bezSkriptu();

  struct Pripad {
    const char *Co;
    std::function<void()> Prikaz;
    QString Slozka;
    QString Nazev;
    QString Potvrdit;
  };
  const Pripad pripady[] = {
      {"uložit nový", [this] { Okno->meUlozitClick(); }, domov, QStringLiteral("Nový posudek.vad"),
       QStringLiteral("&Uložit")},
      {"uložit jako", [this] { Okno->meUlozitJakoClick(); }, domov, QStringLiteral("Nový posudek.vad"),
       QStringLiteral("&Uložit")},
  };
  const auto over = [](const Pripad &p) {
    const TVidenyDialog videno = ZobrazenyDialog(p.Prikaz);
    EXPECT_EQ(videno.Slozka, p.Slozka) << p.Co;
    EXPECT_EQ(videno.Nazev, p.Nazev) << p.Co;
    EXPECT_EQ(videno.HledatV, QStringLiteral("Hledat v:")) << p.Co;
    EXPECT_EQ(videno.Potvrdit, p.Potvrdit) << p.Co;
  };
  for (const Pripad &p : pripady)
    over(p);

  // Once saved, the dialogs propose the document's name in its folder.
  Okno->VyberSoubor = [this](const THlavniOkno::TDotazNaSoubor &) { return Cesta(QStringLiteral("Dům v Lhotě.vad")); };
  Okno->meUlozitClick();
  ASSERT_TRUE(QFile::exists(Cesta(QStringLiteral("Dům v Lhotě.vad"))));
  bezSkriptu();
  // The document's name is offered with the extension that fits the command: .vad for a document,
  // .vat for a template. The open dialog starts in the same folder and offers no name.
  const Pripad ulozeny[] = {
      {"uložit jako", [this] { Okno->meUlozitJakoClick(); }, slozka, QStringLiteral("Dům v Lhotě.vad"),
       QStringLiteral("&Uložit")},
      {"uložit jako šablonu", [this] { Okno->meUlozitJakoSablonuClick(); }, slozka, QStringLiteral("Dům v Lhotě.vat"),
       QStringLiteral("&Uložit")},
      {"otevřít", [this] { Okno->meOtevritClick(); }, slozka, QString(), QStringLiteral("&Otevřít")},
  };
  for (const Pripad &p : ulozeny)
    over(p);
}

// The start chooser: Esc closes it without a command; a button hides it
// and then runs its command.
TEST_F(DokumentoveProkazy, TheStartChooserRunsTheCommandOfItsButton) {
  TRozcestnik r(Okno.get());
  r.show();
  QTest::keyClick(&r, Qt::Key_Escape);
  EXPECT_FALSE(r.isVisible());
  EXPECT_FALSE(DocumentOpen);
  r.show();
  EXPECT_EQ(r.tbNovy->text(), QStringLiteral("   Nový   "));
  EXPECT_EQ(r.tbOtevrit->toolTip(), QStringLiteral("Otevřít projekt posudku z disku"));
  EXPECT_EQ(r.tbSablona->toolTip(), QStringLiteral("Otevřít šablonu projektu posudku z disku"));
  r.tbNovy->click();
  EXPECT_FALSE(r.isVisible());
  EXPECT_TRUE(DocumentOpen);
  EXPECT_EQ(Okno->JmenoSouboru, kNepojmenovano);
  r.show();
  // No answer is queued, so the dialog counts as cancelled; what matters is that the chooser went
  // away and an open dialog, not a save one, was asked for.
  r.tbOtevrit->click();
  EXPECT_FALSE(r.isVisible());
  ASSERT_EQ(Dotazy.size(), 1) << "the open dialog was asked";
  EXPECT_FALSE(Dotazy[0].Ulozit);
}

// A document opened by the main window's own command, not through the
// chooser, takes the chooser away.
TEST_F(DokumentoveProkazy, TheStartChooserGoesWhenTheMainWindowOpensADocument) {
  TRozcestnik r(Okno.get());
  r.show();
  Okno->meNovyClick();
  ASSERT_TRUE(DocumentOpen);
  EXPECT_FALSE(r.isVisible());
}

// A record document that cannot be converted is refused like a damaged
// one: the open document stays as it was, the conversion's own reason is
// shown where it has one, and nothing of the conversion is left behind.
TEST_F(DokumentoveProkazy, StarsiPosudekKteryNelzePrevestJeOdmitnutAOtevrenyDokumentZustava) {
  NovyUlozeny(QStringLiteral("dobry.vad"));
  const QString dobry = Cesta(QStringLiteral("dobry.vad"));
  PridejPolozku(QStringLiteral("2. Rozpracovaná"));
  // The number given to the constructor is the version of the document, as the message about
  // version 305 shows. This one has a record whose size field is set to 0; the next two are
  // refused for their version alone, one too new and one that has no conversion.
  TLegacyDocument poskozeny(313);
  poskozeny.Add(TLegacyRecord(1013, 500)).Add(TLegacyRecord(1014, 500).SizeField(0));
  TLegacyDocument novejsi(400);
  novejsi.Add(TLegacyRecord(1013, 500));
  TLegacyDocument bezPrevodu(305);
  bezPrevodu.Add(TLegacyRecord(1013, 500));
  const struct Pripad {
    const char *Nazev;
    QByteArray Data;
    QString Zprava;
  } pripady[] = {
      {"cizi.zp2", QByteArray("obyčejný text, žádný posudek"), kPoskozen},
      {"poskozeny.zdp", poskozeny.Bytes(), kPoskozen},
      {"zkraceny.zpp", poskozeny.Compressed().left(30), kPoskozen},
      {"novejsi.zpp", novejsi.Compressed(), QStringLiteral("Tento soubor byl uložen ve vyšší verzi programu Valmira")},
      {"verze305.zdp", bezPrevodu.Bytes(), QStringLiteral("Posudek je uložen ve verzi 305, kterou nelze převést.")},
  };
  const auto tabulky = Tabulky(DM->IOEngine);
  Okno->ZobrazProjekt();
  const QStringList strom{QStringLiteral("1. Pozemek"), QStringLiteral("2. Rozpracovaná")};
  ASSERT_EQ(NazvyVeStromu(*Okno), strom);
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.Nazev);
    const QString soubor = Cesta(QString::fromLatin1(p.Nazev));
    Zapis(soubor, p.Data);
    UI.Answer({mrNo});
    Odpovedi = {soubor};
    EXPECT_EQ(RaisedMessage([&] { Okno->meOtevritClick(); }), p.Zprava);
    EXPECT_TRUE(DocumentOpen);
    EXPECT_FALSE(DocumentSaved);
    EXPECT_EQ(Okno->JmenoSouboru, Cesta(QStringLiteral("dobry")));
    EXPECT_EQ(Okno->NazevZamcenehoSouboru(), dobry);
    EXPECT_FALSE(QFile::exists(NazevZamku(soubor)));
    EXPECT_EQ(Tabulky(DM->IOEngine), tabulky);
    EXPECT_EQ(NazvyVeStromu(*Okno), strom);
    EXPECT_TRUE(ProjektZobrazen(*Okno));
    EXPECT_EQ(Obsah(soubor), p.Data);
    // Looks for two kinds of leftovers, files beside the working file and files with a dollar sign
    // in their name.
    const QStringList zbytky =
        QDir(TestProgramFolder()).entryList({QStringLiteral("DOKUMENT.va.*"), QStringLiteral("*$*")});
    EXPECT_TRUE(zbytky.isEmpty()) << zbytky.join(QLatin1Char(' ')).toStdString();
  }
}

} // namespace

// After "Uložit jako" the title names the document just saved, whichever
// way the command came and whatever window was maximised in the work area;
// a name typed without the document's extension gets it.
TEST_F(DokumentoveProkazy, TitulekPoUlozeniJakoNeseNovyNazev) {
  // ZDisku is tested before NejdriveUlozit, so in the last row, where both are set, only the path
  // through the disk is taken.
  struct Pripad {
    const char *Co;
    bool ZDisku;
    bool NejdriveUlozit;
    bool Maximalizovat;
    bool Nabidkou;
    const char *Zadano;
    const char *Ulozeno;
  };
  // The third row is the delicate one: the dot in "novy.2024" does not start a known extension, so
  // the file becomes novy.2024.vad and the name keeps its "2024".
  const Pripad pripady[] = {
      {"nový, s příponou", false, false, false, false, "novy.vad", "novy"},
      {"nový, bez přípony", false, false, false, false, "novy", "novy"},
      {"nový, s tečkou v názvu", false, false, false, false, "novy.2024", "novy.2024"},
      {"po prvním uložení", false, true, false, false, "druhy.vad", "druhy"},
      {"otevřený z disku", true, false, false, false, "kopie.vad", "kopie"},
      {"z nabídky", false, false, false, true, "nabidka.vad", "nabidka"},
      {"s maximalizovaným projektem", false, false, true, false, "max.vad", "max"},
      {"s maximalizovaným projektem, z nabídky", true, true, true, true, "max2.vad", "max2"},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.Co);
    // Each row gets a window of its own, so a maximised project or an earlier name cannot carry
    // over. The new window has none of the fixture's callbacks, so they are set again.
    Okno = std::make_unique<THlavniOkno>();
    Okno->VyberSoubor = [this](const THlavniOkno::TDotazNaSoubor &Dotaz) {
      Dotazy.append(Dotaz);
      return Odpovedi.isEmpty() ? QString() : Odpovedi.takeFirst();
    };
    ProjectProperties = nullptr;
    Okno->show();
    if (p.ZDisku) {
      NovyUlozeny(QStringLiteral("puvodni.vad"));
      Okno->meZavritClick();
      Odpovedi = {Cesta(QStringLiteral("puvodni.vad"))};
      Okno->meOtevritClick();
    } else if (p.NejdriveUlozit) {
      NovyUlozeny(QStringLiteral("prvni.vad"));
    } else {
      Okno->meNovyClick();
      PridejPolozku(QStringLiteral("1. Pozemek"));
    }
    ASSERT_TRUE(DocumentOpen);
    if (p.Maximalizovat) {
      Okno->Polozky()->parentWidget()->showMaximized();
      QApplication::processEvents();
    }
    Odpovedi = {Cesta(QString::fromUtf8(p.Zadano))};
    if (p.Nabidkou) {
      QAction *jako = nullptr;
      // Looks through all the menus for the command by its text, so the row takes the same way as
      // a user's click, through the action and not by a direct call.
      for (QMenu *menu : Okno->menuBar()->findChildren<QMenu *>())
        for (QAction *a : menu->actions())
          if (a->text() == QStringLiteral("Uložit &jako"))
            jako = a;
      ASSERT_NE(jako, nullptr);
      jako->trigger();
    } else {
      Okno->meUlozitJakoClick();
    }
    QApplication::processEvents();
    const QString ulozeno = Cesta(QString::fromUtf8(p.Ulozeno));
    EXPECT_TRUE(QFile::exists(ulozeno + QStringLiteral(".vad")));
    EXPECT_EQ(Okno->JmenoSouboru, ulozeno);
    // While a window in the work area is maximised, Qt adds that window's title to the main one,
    // so only the beginning can be compared. The exact title is checked below, once the window is
    // back to its normal size.
    EXPECT_TRUE(Okno->windowTitle().startsWith(QStringLiteral("Valmira 7.13.7 - ") + ulozeno))
        << Okno->windowTitle().toStdString();
    if (p.Maximalizovat) {
      Okno->Polozky()->parentWidget()->showNormal();
      QApplication::processEvents();
      EXPECT_EQ(Okno->windowTitle(), QStringLiteral("Valmira 7.13.7 - ") + ulozeno);
    }
    // The next save writes the same document, without a dialog.
    const int dotazu = int(Dotazy.size());
    PridejPolozku(QStringLiteral("2. Stavba"));
    Okno->meUlozitClick();
    EXPECT_EQ(Dotazy.size(), dotazu);
    EXPECT_EQ(TabulkyDokumentu(ulozeno + QStringLiteral(".vad")), Tabulky(DM->IOEngine));
    DocumentSaved = true;
    Okno->meZavritClick();
  }
}
