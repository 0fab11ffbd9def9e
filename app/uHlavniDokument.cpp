// The main window's document commands: new, open, open a template, the
// document named on the command line, restoring a leftover working file,
// close and the closing of the main window.

#include "app/uHistorieSouboru.h"
#include "app/uHlavni.h"
#include "app/uZamekDokumentu.h"

#include "app/shell/fmOknoZpravy.h"
#include "app/shell/uPolozky.h"
#include "convert/uSpolecne.h"
#include "convert/vacrt.h"
#include "decree/uDataPredpisu.h"
#include "storage/document/uKontrolaVerze.h"
#include "storage/document/uKopirovani.h"
#include "storage/document/uPlatnostPredpisu.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/document/uTextoveCasti.h"
#include "storage/document/uVlastnici.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unZapisSouboru.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uRtfHlavickaWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCloseEvent>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>

namespace {

// Moves the main window between having a document and having none. New, open and close pass the
// same gates in the same order: typed input is committed, the user is asked about saving, the
// child windows store themselves and close, and then the old document goes. Name, lock,
// DocumentOpen and DocumentSaved describe one state and have to change together, after which
// PovolFunkce and AktualizujTitulek bring menus and title in line. Opening works on files beside
// the working file, so that a failed load can put the previous document back.
const QString &Nepojmenovano() {
  static const QString text = QStringLiteral("Nepojmenováno");
  return text;
}

int DnesniDen() { return DateToDayNumber(QDate::currentDate()); }

// The settings of the one section of a new document by the setting "PREDPIS".
TDataOddilu NovyOddil(const QString &Predpis, int Dnes) {
  TDataOddilu d;
  d.OceneniKDatu = Dnes;
  // Stays so when the setting matches none of the names below; such a section starts without a
  // method instead of raising an error.
  d.Metodika = dpNedefinovany;
  d.Vyhlaska = DecreeIdForDate(dpUredni, Dnes);
  // Item prices keep their own rounding: whole crowns are the rule of one
  // decree only (which rounds them anyway), and the properties warn against
  // it for the others.
  d.CeleKC = false;
  if (Predpis == QLatin1String("MF"))
    d.Metodika = dpUredni;
  else if (Predpis == QLatin1String("UZSVM")) {
    d.Metodika = dpMajetekStatu;
    d.PostupUZSVM = 100001004;
    // Reads PostupUZSVM, so it has to follow that assignment; it replaces the decree chosen by
    // date above.
    d.Vyhlaska = EffectiveDecreeForRegime(d.PostupUZSVM, Dnes);
  } else if (Predpis == QLatin1String("TRZNI"))
    d.Metodika = dpTrzni;
  else if (Predpis == QLatin1String("MAKLER"))
    d.Metodika = dpMakler;
  else if (Predpis == QLatin1String("SMERNAHODNOTA")) {
    d.Metodika = dpSmernaHodnota;
    d.VyhlaskaSH = 20130419;
  }
  return d;
}

// The item windows among the children of the MDI area; installed while the
// main window lives, so that saving stores what they show.
class TOknaHlavnihoOkna final : public IOknaPolozek {
public:
  explicit TOknaHlavnihoOkna(QMdiArea *Oblast) : FOblast(Oblast) { OknaPolozek = this; }
  ~TOknaHlavnihoOkna() override {
    // Another instance may have put itself in the global since; only its own entry is cleared.
    if (OknaPolozek == this)
      OknaPolozek = nullptr;
  }
  QVector<IItemWindow *> ItemWindows() const override {
    QVector<IItemWindow *> okna;
    // Creation order does not change when the user activates another window. A subwindow without a
    // widget gives a null cast and is left out.
    for (QMdiSubWindow *okno : FOblast->subWindowList(QMdiArea::CreationOrder))
      // The report window keeps no item table.
      if (auto *polozka = dynamic_cast<IItemWindow *>(okno->widget()); polozka && polozka->Descriptor())
        okna.append(polozka);
    return okna;
  }

private:
  QMdiArea *FOblast;
};

} // namespace

struct THlavniOkno::TOtevreni {
  // The document named on the command line: always a document, and its own
  // message when it cannot be read.
  bool ZPrikazoveRadky = false;
};

// Has to run before VytvorNabidky, which takes the entries over from FMenuSoubor. The closing
// PovolFunkce(false) is possible this early because it passes over FNabidky while that is null.
void THlavniOkno::VytvorPrikazySouboru() {
  // Without a primary screen 1280 x 1024 is assumed, which leaves FMaximalizovatOkna false and
  // asks for a height of 790.
  const QSize obrazovka =
      QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1280, 1024);
  DebugMode = false;
  FMaximalizovatOkna = obrazovka.width() < 1025;
  ZoomPolozky = 100;
  ZoomEditoru = 100;
  CF_VALMIRA = ClipboardFormatMimeType(QString::fromLatin1(ValmiraItemFormatName));
  if (obrazovka.width() < 641)
    move(0, 0);
  // Qt keeps a resize within the minimum: on a screen 768 high the 457 asked for below becomes
  // 580.
  setMinimumSize(840, 580);
  resize(840, obrazovka.height() < 790 ? 457 : 790);
  JmenoSouboru.clear();
  FSlozka = ReadSettingsString(QStringLiteral("CESTA"), QString());
  if (FSlozka.isEmpty())
    FSlozka = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  FOknaPolozek = std::make_unique<TOknaHlavnihoOkna>(FMDIArea);
  // Asks for the keys held at this moment, not those of the last event handled;
  // ObnovRozpracovanyProjekt needs this right after its message closes.
  CtrlStisknuto = [] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier); };

  FMenuSoubor = new QMenu(this);
  // SDokumentem puts the action on the list that PovolFunkce switches; the others stay usable
  // without a document.
  auto prikaz = [this](const QString &Text, QKeySequence Zkratka, auto Akce, bool SDokumentem) {
    QAction *a = FMenuSoubor->addAction(Text);
    a->setShortcut(Zkratka);
    connect(a, &QAction::triggered, this, Akce);
    if (SDokumentem)
      FPrikazyDokumentu.append(a);
    return a;
  };
  prikaz(
      QStringLiteral("&Nový"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { meNovyClick(); }, false);
  // The lambda drops the checked flag of the signal, since the parameter of meOtevritClick is a
  // file name.
  prikaz(
      QStringLiteral("&Otevřít"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { meOtevritClick(); }, false);
  FMenuHistorie = FMenuSoubor->addMenu(QStringLiteral("Otevřít z historie"));
  prikaz(
      QStringLiteral("Otevřít šablonu"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O),
      [this] { meOtevritSablonuClick(); }, false);
  FMenuSoubor->addSeparator();
  prikaz(
      QStringLiteral("&Uložit"), QKeySequence(Qt::CTRL | Qt::Key_U), [this] { meUlozitClick(); }, true);
  prikaz(
      QStringLiteral("Uložit &jako"), QKeySequence(), [this] { meUlozitJakoClick(); }, true);
  prikaz(
      QStringLiteral("Uložit jako šablonu"), QKeySequence(), [this] { meUlozitJakoSablonuClick(); }, true);
  FMenuSoubor->addSeparator();
  prikaz(
      QStringLiteral("Sloučit"), QKeySequence(), [this] { meSloucitClick(); }, true);
  FMenuSoubor->addSeparator();
  prikaz(
      QStringLiteral("&Zavřít"), QKeySequence(), [this] { meZavritClick(); }, true);
  prikaz(
      QStringLiteral("Vlastnosti"), QKeySequence(Qt::Key_F6),
      [] {
        if (!CommitActiveItemInput())
          return;
        if (ProjectProperties)
          ProjectProperties->ShowProjectProperties();
        else
          ShowMessageDlg(QStringLiteral("Okno vlastností projektu zatím není k dispozici !"), mtInformation,
                         MsgButtons({mbOK}));
      },
      true);
  // The project menu of the menu bar takes these entries (VytvorNabidky);
  // "Ukončit program" is in the menu "Program".

  AktualizujHistorii();
  PovolFunkce(false);
}

// Switches the document commands as one group and tells the listeners each time, even when nothing
// has changed.
void THlavniOkno::PovolFunkce(bool Povolit) {
  for (QAction *a : std::as_const(FPrikazyDokumentu))
    a->setEnabled(Povolit);
  if (FNabidky)
    PovolNabidky(Povolit);
  Q_EMIT FunkcePovoleny(Povolit);
}

QString THlavniOkno::ZjistiNazevSouboru(const QString &Vychozi) const {
  // The text for an unnamed document doubles as its mark: with it the caller gets Vychozi. An
  // empty name, as after closing, is returned empty.
  return JmenoSouboru == Nepojmenovano() ? Vychozi : JmenoSouboru;
}

// Returns false at the first window that refuses, leaving those closed before it closed. Callers
// run it while the old document is still open, because the windows store into it. The items window
// is only hidden and serves the next document too.
bool THlavniOkno::ZrusVsechnaMDI() {
  const QList<QMdiSubWindow *> okna = FMDIArea->subWindowList(QMdiArea::CreationOrder);
  for (auto it = okna.crbegin(); it != okna.crend(); ++it) {
    QMdiSubWindow *okno = *it;
    if (okno == FPolozkyOkno)
      continue;
    // An item window stores itself when it closes; one that cannot keeps
    // the document open. Closing clears the attribute, so it is read first.
    const bool uvolnit = okno->testAttribute(Qt::WA_DeleteOnClose);
    if (!okno->close())
      return false;
    if (uvolnit)
      delete okno;
  }
  FPolozkyOkno->hide();
  return true;
}

// Expects the child windows closed and the question about saving answered; it asks nothing itself.
void THlavniOkno::ZavriDokument() {
  PovolFunkce(false);
  if (::OknoZpravy) {
    ::OknoZpravy->OdstranZpravy();
    ::OknoZpravy->AktualizujZpravy();
  }
  FOknoZpravy->hide();
  CloseDocument();
  // Let go only after the document is closed, so that the lock outlasts the last work on it.
  FZamek.reset();
  FNazevZamcenehoSouboru.clear();
  JmenoSouboru.clear();
  AktualizujTitulek();
  // No document counts as saved; otherwise closeEvent would ask about one that is gone.
  DocumentSaved = true;
  ChangeCurrentSection([&](TDataOddilu &s) { s.Metodika = dpNedefinovany; });
}

void THlavniOkno::meNovyClick() {
  if (!CommitActiveItemInput() || ChceteUkladat() == mrCancel)
    return;
  if (!ZrusVsechnaMDI())
    return;
  ZavriDokument();

  const int dnes = DnesniDen();
  ResetDocumentGlobals();
  TOddilPosudku oddil;
  oddil.NazevOddilu = QStringLiteral("A.");
  oddil.IDOddilu = 0;
  const TDataOddilu nastaveni = NovyOddil(ReadSettingsString(QStringLiteral("PREDPIS"), QStringLiteral("MF")), dnes);
  oddil.Metodika = nastaveni.Metodika;
  Sections = {oddil};
  // Both match IDOddilu 0 of the single entry in Sections.
  ActiveSectionId = LoadedSectionId = 0;
  SetCurrentSection(nastaveni);

  if (::Paragrafy)
    ::Paragrafy->LoadData();
  if (VychoziNastaveni)
    VychoziNastaveni();
  // Set after VychoziNastaveni, so K5 starts at 1.0 whatever that hook does.
  ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = 1.0; });
  PreparationDate = dnes;
  LoadSaleabilityCoefficientsOfSection(0);
  KpAreaName = QStringLiteral("...");
  TitleDeed = QStringLiteral("LV č. ... pro obec <%obec%> a katastrální území <%ku%>");
  for (int i = 0; i < kUserMacroCount; ++i) {
    // Titles count from one: index 0 is called "Uživatelské makro 1".
    UserMacroTitles[i] = QStringLiteral("Uživatelské makro %1").arg(i + 1);
    UserMacroTexts[i].clear();
  }
  OwnersInRecapitulation = true;

  if (::OknoZpravy) {
    ::OknoZpravy->OdstranZpravy();
    ::OknoZpravy->AktualizujZpravy();
  }
  NewDocument();

  JmenoSouboru = Nepojmenovano();
  AktualizujTitulek();
  ZobrazProjekt();
  FPolozky->ViditelnostKomponent();
  PovolFunkce(true);
  if (ProjectProperties)
    ProjectProperties->ShowProjectProperties();
}

void THlavniOkno::meOtevritClick(const QString &Soubor) {
  if (!CommitActiveItemInput() || ChceteUkladat() == mrCancel)
    return;
  QString nazev = Soubor;
  if (nazev.isEmpty()) {
    nazev = Dialog(false,
                   QStringLiteral("posudky a šablony Valmira (*.vad *.vat);;posudky Valmira 1-3 (*.zp2 *.zdp *.zpp)"),
                   FSlozka, QStringLiteral("vad"));
    if (nazev.isEmpty())
      return;
  }
  const TBusyCursor busy;
  Otevri(nazev, TOtevreni());
}

void THlavniOkno::meOtevritSablonuClick() {
  if (!CommitActiveItemInput() || ChceteUkladat() == mrCancel)
    return;
  const QString sablony = ReadSettingsString(QStringLiteral("SABLONY"), QString());
  const QString nazev = Dialog(false, QStringLiteral("šablony Valmira (*.vat)"), sablony.isEmpty() ? FSlozka : sablony,
                               QStringLiteral("vat"));
  if (nazev.isEmpty())
    return;
  // Remembered before loading, so the folder is kept even if the template cannot be read.
  WriteSettingsString(QStringLiteral("SABLONY"), QFileInfo(nazev).absolutePath() + QLatin1Char('/'));
  const TBusyCursor busy;
  Otevri(nazev, TOtevreni());
}

void THlavniOkno::OtevriZPrikazoveRadky(const QString &Soubor) {
  const TBusyCursor busy;
  TOtevreni jak;
  jak.ZPrikazoveRadky = true;
  Otevri(Soubor, jak);
}

// Works with three files in one folder: the working file, ".novy" for the document being read and
// ".predchozi" for the one put aside. The new name, lock and history entry are set only after the
// new document has loaded, so a failure before that leaves the previous ones to go on with.
void THlavniOkno::Otevri(const QString &Soubor, const TOtevreni &Jak) {
  const QFileInfo info(Soubor);
  const QString nazev = info.absoluteFilePath();
  // From the menu "dum.vat" opens as an unnamed document; named on the command line it keeps its
  // name and lock.
  const bool sablona = !Jak.ZPrikazoveRadky && info.suffix().toUpper() == QLatin1String("VAT");
  // Checked before locking, since this window already works under that document's name.
  if (!FNazevZamcenehoSouboru.isEmpty() && KlicDokumentu(nazev) == KlicDokumentu(FNazevZamcenehoSouboru))
    throw Exception(QStringLiteral("S tímto souborem právě pracujete."));
  // A null lock does not stop the opening. Until the end the lock stays in this local, so an
  // exception drops it and FZamek keeps the previous one.
  std::unique_ptr<TZamekDokumentu> zamek = TZamekDokumentu::Zamkni(nazev, true);
  // Held, the document is being saved nowhere else.
  if (zamek)
    RemoveStaleSaveFiles(nazev);

  // The document is read into a file of its own first: one that cannot be
  // read leaves the open document as it was.
  TVAIOEngine &engine = DM->IOEngine;
  const QString pracovni = engine.TempFileName();
  const QString novy = pracovni + QStringLiteral(".novy");
  {
    // An engine of its own, gone at the end of the block, before the file it filled is renamed.
    TVAIOEngine nacteni;
    nacteni.SetTempFileName(novy);
    try {
      // A document of the record-based versions arrives converted into tables;
      // a current one and every template, also one named on the command
      // line, are loaded here.
      bool prevedeno = false;
      if (info.suffix().toUpper() != QLatin1String("VAT")) {
        QFile::remove(novy);
        const QByteArray existujici = ToCp1250(nazev);
        const QByteArray cil = ToCp1250(novy);
        // When this returns false, the file is loaded directly below.
        prevedeno = Konverze(existujici.constData(), cil.constData());
      }
      if (!prevedeno) {
        nacteni.LoadFile(nazev);
        nacteni.CloseFile();
      }
    } catch (const EKonverze &) {
      // The conversion says why it cannot take the document over.
      nacteni.DestroyFile();
      throw;
    } catch (...) {
      nacteni.DestroyFile();
      throw Exception(Jak.ZPrikazoveRadky
                          ? QStringLiteral("Soubor je poškozen, nebo se jedná o soubor neznámého typu.")
                          : QStringLiteral("Soubor je poškozen, nebo se jedná o soubor neznámého typu !"));
    }
  }
  // Windows are closed only once the file has proved readable. A refusal throws the side file away
  // and the open document goes on.
  if (!ZrusVsechnaMDI()) {
    QFile::remove(novy);
    return;
  }
  PovolFunkce(false);

  // The open document waits aside until the new one passed its checks.
  const bool predchozi = DocumentOpen && engine.Opened();
  // Kept because a failed load sets the flag to true before the previous document returns.
  const bool predchoziUlozen = DocumentSaved;
  const QString odlozeny = pracovni + QStringLiteral(".predchozi");
  if (predchozi)
    WriteMessageList();
  engine.CloseFile();
  // QFile::rename does not overwrite, so a leftover would block putting the document aside.
  QFile::remove(odlozeny);
  if (predchozi ? !QFile::rename(pracovni, odlozeny) : (QFile::exists(pracovni) && !QFile::remove(pracovni))) {
    QFile::remove(novy);
    if (predchozi) {
      engine.OpenFile();
      ZobrazProjekt();
      PovolFunkce(true);
    }
    throw EInOutError(QStringLiteral("Soubor %1 nelze přepsat !").arg(pracovni));
  }
  try {
    if (!QFile::rename(novy, pracovni))
      throw EInOutError(QStringLiteral("Soubor %1 nelze přepsat !").arg(pracovni));
    engine.OpenFile();
    CheckAndConvertDocument(nazev);
    LoadDocumentHeaderAfterOpen();
  } catch (...) {
    engine.DestroyFile();
    QFile::remove(novy);
    DocumentOpen = false;
    DocumentSaved = true;
    // Name and lock still belong to the previous document here; only its file and header have to
    // be loaded again.
    if (predchozi && QFile::rename(odlozeny, pracovni)) {
      try {
        engine.OpenFile();
        LoadDocumentHeaderAfterOpen();
        DocumentSaved = predchoziUlozen;
        ZobrazProjekt();
        PovolFunkce(true);
      } catch (...) {
        // The previous document cannot be read back either: none is open.
        engine.DestroyFile();
        DocumentOpen = false;
        DocumentSaved = true;
        FZamek.reset();
        FNazevZamcenehoSouboru.clear();
        JmenoSouboru.clear();
        AktualizujTitulek();
      }
    }
    // The inner handler has ended, so this passes on the error of the opening, not one from the
    // restoring.
    throw;
  }
  QFile::remove(odlozeny);

  if (sablona) {
    FZamek.reset();
    FNazevZamcenehoSouboru.clear();
  } else {
    FZamek = std::move(zamek);
    FNazevZamcenehoSouboru = nazev;
    ZapamatujSoubor(nazev);
  }
  DocumentSaved = true;
  // Only the last suffix goes: "dum.2.vad" gives "dum.2" behind its folder.
  JmenoSouboru = sablona ? Nepojmenovano() : info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
  AktualizujTitulek();
  ZobrazProjekt();
  PovolFunkce(true);
}

bool THlavniOkno::ObnovRozpracovanyProjekt(const QString &Soubor) {
  if (DocumentOpen || !QFile::exists(Soubor))
    return false;
  const int odpoved = ShowMessageDlg(
      QStringLiteral("Systém nalezl rozpracovaný projekt posudku (poslední ukončení programu zřejmě nebylo "
                     "korektní). \r\n\r\nPokud NECHCETE pokračovat v práci na tomto projektu, stiskněte klávesu "
                     "CTRL a tlačítko Ne."),
      mtInformation, MsgButtons({mbOK, mbNo}));
  const bool ctrl = CtrlStisknuto && CtrlStisknuto();
  // No alone still recovers the project; only No with Ctrl held deletes the file.
  if (odpoved == mrNo && ctrl) {
    QFile::remove(Soubor);
    return false;
  }

  // Taken over as this instance's working file.
  TVAIOEngine &engine = DM->IOEngine;
  const QString pracovni = engine.TempFileName();
  engine.CloseFile();
  if (QFileInfo(Soubor).absoluteFilePath() != QFileInfo(pracovni).absoluteFilePath()) {
    QFile::remove(pracovni);
    if (!QFile::rename(Soubor, pracovni))
      throw EInOutError(QStringLiteral("Soubor %1 nelze přesunout !").arg(Soubor));
  }
  FZamek.reset();
  FNazevZamcenehoSouboru.clear();
  try {
    engine.RecoverFile();
    LoadDocumentHeaderAfterOpen();
  } catch (...) {
    // Given back under its own name: what could not be read here is not lost.
    engine.CloseFile();
    DocumentOpen = false;
    DocumentSaved = true;
    QFile::rename(pracovni, Soubor);
    throw;
  }
  // The project exists only in the working file so far, so leaving has to bring up the question
  // about saving.
  DocumentSaved = false;
  JmenoSouboru = Nepojmenovano();
  AktualizujTitulek();
  ZobrazProjekt();
  PovolFunkce(true);
  return true;
}

void THlavniOkno::meZavritClick() {
  if (!CommitActiveItemInput() || ChceteUkladat() == mrCancel)
    return;
  if (!ZrusVsechnaMDI())
    return;
  ZavriDokument();
}

void THlavniOkno::closeEvent(QCloseEvent *Event) {
  // Refused from the start and accepted only on the last line, so each early return keeps the
  // program running.
  Event->ignore();
  // With an item or text window active, only that window closes.
  if (AktivniOknoPolozky()) {
    if (QMdiSubWindow *okno = FMDIArea->activeSubWindow())
      okno->close();
    return;
  }
  if (!CommitActiveItemInput())
    return;
  if (!DocumentSaved) {
    const int odpoved = ChceteUkladat();
    if (odpoved == mrCancel)
      return;
    if (odpoved == mrYes)
      DocumentSaved = true;
  }
  if (!ConfirmSaveReportText())
    return;
  // Asked before the windows close, so a No leaves them as they are; No is also the default
  // button.
  if (ShowMessageDlgDefBtn(QStringLiteral("\rOpravdu chcete ukončit program ?"), mtConfirmation,
                           MsgButtons({mbYes, mbNo}), 0, mbNo) != mrYes)
    return;
  if (!ZrusVsechnaMDI())
    return;
  if (DocumentOpen)
    CloseDocument();
  FZamek.reset();
  FNazevZamcenehoSouboru.clear();
  Event->accept();
}
