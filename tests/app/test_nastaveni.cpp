// The project-properties window: load and store, report sections, texts,
// guarded switches and the cost-value section through the seam.

#include "tests/app/NastaveniTestSupport.h"
#include "tests/support/ComboText.h"

#include "app/fmKomentar.h"
#include "app/uHlavni.h"
#include "storage/document/uTextoveCasti.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/rtf/uRtf.h"

#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "ui/controls/uDatumV.h"
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTimer>

namespace {

// The valuation day shared by most tests here. The decree is passed to Dokument separately, so the
// day alone does not choose it.
constexpr int kDen2016 = DayNumber(2016, 3, 1);

// Every stored value away from its default.
void VyplnDokument(bool VecnaHodnota) {
  ReportNumber = QStringLiteral("123/2016");
  InvoiceNumber = QStringLiteral("F 77");
  InspectionDate = DayNumber(2016, 2, 20);
  PreparationDate = DayNumber(2016, 3, 5);
  PersonsPresent = QStringLiteral("{\\rtf1 Ing. Novák}");
  Client = QStringLiteral("{\\rtf1 Obec Lhota}");
  ReportPurpose = QStringLiteral("{\\rtf1 převod}");
  ExpertTask = QStringLiteral("{\\rtf1 úkol}");
  PropertyOwner = QStringLiteral("{\\rtf1 vlastník}");
  PropertyAddress = QStringLiteral("{\\rtf1 Lhota 5}");
  TitleDeed = QStringLiteral("{\\rtf1 LV 10}");
  Contractor = QStringLiteral("{\\rtf1 zhotovitel}");
  // Texts and titles are numbered from 1 while the arrays start at 0, so index 14 holds "Titulek
  // 15", which the round trip test looks for.
  for (int i = 0; i < kUserMacroCount; ++i) {
    UserMacroTexts[std::size_t(i)] = QStringLiteral("{\\rtf1 makro %1}").arg(i + 1);
    UserMacroTitles[std::size_t(i)] = QStringLiteral("Titulek %1").arg(i + 1);
  }
  PageHeaderText = QStringLiteral("{\\rtf1 záhlaví}");
  PageFooterText = QStringLiteral("{\\rtf1 zápatí <%strana%>}");
  CalcPrecision = 5;
  DecimalSeparatorChoice = 1;
  CurrencyFormatChoice = 1;
  DateFormatChoice = 1;
  CalcDescriptionMode = 2;
  FramePhotos = true;
  OwnersInRecapitulation = false;
  ExpertClauseOnOwnPage = false;
  ReportStyle.Tabulky = true;
  ReportStyle.BarvaNazvu = 0x123456;
  DocumentFontName = QStringLiteral("Times New Roman");
  LeftMarginCm = 2.5;
  RightMarginCm = 1.25;
  TopMarginCm = 2.0;
  BottomMarginCm = 1.75;
  // Bytes the window cannot show as a photo stay as they are.
  IntroPhotoData = QByteArray("\0photo\xff", 7);
  // Every flag gets a value of its own, so that a field forgotten in loading or storing shows up
  // when the whole structures are compared.
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.VecnaHodnota = VecnaHodnota;
    s.ObecIndex = 3;
    s.K5 = 1.05;
    s.KodKU = 668753;
    s.NazevKU = QStringLiteral("668753 - Lhota u Kolína");
    s.ZUJ = 533602;
    s.NazevObce = QStringLiteral("533602 - Lhota");
    s.NazevOkresu = QStringLiteral("Kolín");
    s.PriznakyKU = 5;
    s.Lexikon = 20151215;
    s.ZemVyhlaska = 20151210;
    s.PocetObyvatel = 420;
    s.ZCStavebnich = 555.5;
    s.InformaceKU = QStringLiteral("informace");
    s.Overeno = true;
    s.Nezarazovat = true;
    s.LegendaOddilu = QStringLiteral("{\\rtf1 legenda}");
    s.ZobrazovatLegendu = false;
    s.ZaokrouhleniOddilu = 10000;
    s.PolozkaNaNoveStrance = true;
    s.SamostatnaRekapitulace = false;
    s.CeleKC = false;
    s.Cele10KC = true;
    s.KompletniK4 = true;
    s.VynutitKc = true;
    s.VypocetBezKp = true;
    s.VypocetBezOpotr = true;
    s.VypocetBezKpAOpotr = true;
  });
  // Shown only without the cost value: a partial section under it is stored false.
  ChangeCurrentSection([&](TDataOddilu &s) { s.DilciOddil = !VecnaHodnota; });
}

// Stores the values, opens a window that loads them, stores again without touching anything and
// compares the bytes of the project and the section's data. A value that is loaded wrongly,
// rounded or left out on storing breaks the equality.
TEST_F(NastaveniTest, EveryStoredValueComesBackAsItWasStored) {
  for (const bool vecna : {false, true}) {
    SCOPED_TRACE(vecna);
    Dokument(dpUredni, kDecree53of2016, kDen2016, {{1, QStringLiteral("A. Stavby")}, {2, QStringLiteral("B. Byt")}});
    VyplnDokument(vecna);
    // The header goes to the project before the snapshot is taken. Otherwise the later store would
    // be compared with a project that never held these values.
    WriteProjectHeader(1);
    const QByteArray pred = Projekt();
    const TDataOddilu oddil = Ulozene(1);
    // The window opened by Dokument was made before the values were filled in, so a new one has to
    // load them.
    NoveOkno();
    Okno->UlozData(1);
    EXPECT_EQ(Ulozene(1), oddil);
    EXPECT_EQ(Projekt(), pred);
    // Comparing before and after would not notice a window that shows the wrong thing, so two
    // controls are read directly: precision 5 is "velmi vysoká", and the button at index 14
    // carries the fifteenth title.
    EXPECT_EQ(Okno->cbPresnost->currentText(), QStringLiteral("velmi vysoká"));
    EXPECT_EQ(Okno->btMakra[14]->text(), QStringLiteral("Titulek 15"));
    // Each round creates a project of its own, so the current one is removed first.
    dm.IOEngine.DestroyFile();
  }
}

// The closed lists of the window show their lines whole, the methodology
// of every document type too.
TEST_F(NastaveniTest, EveryListShowsItsLinesWhole) {
  for (const int typ : {dpUredni, dpTrzni}) {
    SCOPED_TRACE(typ);
    Dokument(typ, kDecree53of2016, kDen2016);
    // The window has to be shown and its events handled: until then no list is visible and the
    // layout has not given the lists their final width.
    Okno->show();
    QApplication::processEvents();
    for (const QComboBox *combo : Okno->findChildren<QComboBox *>()) {
      // Which lists appear depends on the document type. Hidden ones are skipped, as they have no
      // laid out width to judge.
      if (combo->isVisible()) {
        EXPECT_EQ(MissingComboTextWidth(*combo), 0) << combo->objectName().toStdString();
      }
    }
    // The window goes before the project it was showing is destroyed.
    Okno.reset();
    dm.IOEngine.DestroyFile();
  }
}

TEST_F(NastaveniTest, AHiddenPartialSectionSwitchIsStoredOff) {
  Dokument(dpTrzni, kDecree53of2016, kDen2016);
  // Ticking by setChecked() sends no clicked signal, so the question that a user's click raises is
  // not asked here.
  Okno->cbDilciOddil->setChecked(true);
  ASSERT_TRUE(Okno->cbDilciOddil->isHidden());
  Okno->UlozData(1);
  EXPECT_FALSE(Ulozene(1).DilciOddil);
}

// With sections 1 "A." and 5 "C." the new one becomes 6 "D.": it follows the highest letter and
// id, and the gap at B is not filled. The settings on screen are stored to the old section first
// and then passed on, except for the two that start afresh.
TEST_F(NastaveniTest, ANewSectionTakesTheNextLetterAndIdAndTheCurrentSettings) {
  Dokument(dpTrzni, kDecree53of2016, kDen2016, {{1, QStringLiteral("A. Stavby")}, {5, QStringLiteral("C. Pozemky")}});
  // Answers the question raised by the click on cbNezarazovat just below, which is a real click
  // and so asks.
  ui.Answer({mrYes});
  Okno->cbNezarazovat->click();
  Okno->cbZaokrouhleniOddilu->setCurrentIndex(Okno->cbZaokrouhleniOddilu->findData(1000));
  Okno->edPosudek->setText(QStringLiteral("99"));
  Okno->btPridatCastClick();
  // Navrhy collects the names the window proposed for the new section; exactly one was offered.
  EXPECT_EQ(Navrhy, QStringList{QStringLiteral("D.")});
  EXPECT_EQ(Oddily(),
            (QStringList{QStringLiteral("1:A. Stavby"), QStringLiteral("5:C. Pozemky"), QStringLiteral("6:D.")}));
  EXPECT_EQ(ActiveSectionId, 6);
  EXPECT_EQ(Okno->edNazevOddilu->text(), QStringLiteral("D."));
  TDataOddilu nova = Ulozene(6);
  const TDataOddilu stara = Ulozene(1);
  EXPECT_TRUE(stara.Nezarazovat);
  EXPECT_EQ(stara.ZaokrouhleniOddilu, 1000);
  EXPECT_FALSE(nova.Nezarazovat);
  EXPECT_EQ(nova.ZaokrouhleniOddilu, 0);
  // Exclusion and rounding are the two settings that are not inherited. With these put back, one
  // comparison covers all the other fields, also fields added to the structure later.
  nova.Nezarazovat = true;
  nova.ZaokrouhleniOddilu = 1000;
  EXPECT_EQ(nova, stara);
  EXPECT_EQ(ReportNumber, QStringLiteral("99"));
  EXPECT_GE(FindSectionTextPart(1105, 6), 0) << "a new section has its own text parts";
  EXPECT_EQ(PocetPolozekOddilu(6), 0);
  // The project table is opened before it is read. The default -1 is no section's id, so a missing
  // record cannot pass for a stored 6.
  OpenProjectTable();
  EXPECT_EQ(dm.IOEngine.ReadInteger(kProjectSectionsIdent, 0, 2, -1), 6) << "stored as the current section";
}

TEST_F(NastaveniTest, ANewSectionCanCopyTheItemsOfTheCurrentOne) {
  Dokument(dpUredni, kDecree53of2016, kDen2016);
  Polozka(1);
  // Stands in for the choices made in the dialog: copy the items, and use this name instead of the
  // proposed one.
  Kopie = true;
  NovyNazev = QStringLiteral("B. Kopie");
  Okno->btRozdelit->click();
  EXPECT_EQ(ActiveSectionId, 2);
  EXPECT_EQ(PocetPolozekOddilu(2), 1);
  // The items are copied, not moved: the original section still has its own.
  EXPECT_EQ(PocetPolozekOddilu(1), 1);
}

TEST_F(NastaveniTest, ACancelledNewSectionChangesNothing) {
  Dokument(dpUredni, kDecree53of2016, kDen2016);
  const QByteArray pred = Projekt();
  // The dialog is cancelled. The project's bytes must then be the same as before, so nothing may
  // be written before the user confirms.
  Potvrdit = false;
  Okno->btPridatCastClick();
  EXPECT_EQ(Okno->cbNazevOddilu->count(), 1);
  EXPECT_EQ(Projekt(), pred);
}

TEST_F(NastaveniTest, RemovingASectionSwitchesToTheNextOrThePreviousOne) {
  struct Case {
    int odebrat;
    // The next section takes over: removing 1 of 1, 2, 3 leads to 2, and removing 2 leads to 3.
    // After 3 there is none, so the previous one, 2, is chosen.
    int dalsi;
  } cases[] = {{1, 2}, {3, 2}, {2, 3}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.odebrat);
    Dokument(dpUredni, kDecree53of2016, kDen2016,
             {{1, QStringLiteral("A.")}, {2, QStringLiteral("B.")}, {3, QStringLiteral("C.")}});
    // Only the current section can be removed, so the window first moves to the one in question.
    Okno->PrepniOddil(c.odebrat);
    ui.Answer({mrYes});
    Okno->btOdebratCastClick();
    EXPECT_TRUE(ui.Shown.last().Text.contains(N(QStringLiteral("Opravdu chcete odebrat oddíl posudku \""))));
    // No is the default, so that confirming by mistake with Enter removes nothing.
    EXPECT_EQ(ui.Shown.last().DefaultButton, mbNo);
    EXPECT_EQ(ActiveSectionId, c.dalsi);
    EXPECT_EQ(Sections.size(), 2);
    EXPECT_EQ(SectionIndexById(c.odebrat), -1);
    // The section's text parts must go with it; a negative index means none was found for its id.
    EXPECT_LT(FindSectionTextPart(1105, c.odebrat), 0);
    dm.IOEngine.DestroyFile();
  }
}

// Each of the three cases ends differently: a refusal in the dialog leaves things as they are,
// items raise an error, and an only section is left alone without a question.
TEST_F(NastaveniTest, ASectionIsNotRemovedWhenItHoldsItemsIsTheOnlyOneOrTheUserSaysNo) {
  Dokument(dpUredni, kDecree53of2016, kDen2016, {{1, QStringLiteral("A.")}, {2, QStringLiteral("B.")}});
  ui.Answer({mrNo});
  Okno->btOdebratCastClick();
  EXPECT_EQ(Sections.size(), 2);

  // From here on section 1, the current one, holds an item, and no answer is queued because the
  // error comes before any question.
  Polozka(1);
  try {
    Okno->btOdebratCastClick();
    ADD_FAILURE() << "no error";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("\rOddíl posudku \"A.\" nelze odebrat, protože dosud obsahuje položky k "
                                          "ocenění !"));
  }
  EXPECT_EQ(Sections.size(), 2);

  Dokument(dpUredni, kDecree53of2016, kDen2016);
  // Earlier cases have already shown messages, so the count is remembered and must not grow.
  const int otazek = int(ui.Shown.size());
  Okno->btOdebratCastClick();
  EXPECT_EQ(ui.Shown.size(), otazek) << "the only section: no question";
  EXPECT_EQ(Okno->cbNazevOddilu->count(), 1);
}

// A step stores the settings of the section being left and loads those of the one entered. The
// values of the whole document, such as the report number, stay as typed.
TEST_F(NastaveniTest, StepsThroughTheSectionsStoringTheOneLeft) {
  Dokument(dpUredni, kDecree53of2016, kDen2016, {{1, QStringLiteral("A.")}, {2, QStringLiteral("B.")}});
  Okno->edPosudek->setText(QStringLiteral("7/2016"));
  Okno->cbK4->setChecked(true);
  Okno->sbVzadClick();
  // At either end a step simply does nothing; it neither wraps round nor raises an error.
  EXPECT_EQ(ActiveSectionId, 1) << "not before the first";
  Okno->sbVpredClick();
  EXPECT_EQ(ActiveSectionId, 2);
  // No explicit store was made: the tick reached section 1 by the step alone.
  EXPECT_TRUE(Ulozene(1).KompletniK4);
  EXPECT_FALSE(Okno->cbK4->isChecked()) << "B's own settings";
  EXPECT_EQ(Okno->edPosudek->text(), QStringLiteral("7/2016")) << "the document's values go with it";
  Okno->sbVpredClick();
  EXPECT_EQ(ActiveSectionId, 2) << "not past the last";
}

// In natural order A2 stands before A10, where plain text order would put A10 first. Renaming A2
// to C1 moves it to the end, after B, while its id stays 1.
TEST_F(NastaveniTest, RenamingASectionKeepsTheListInNaturalOrder) {
  Dokument(dpUredni, kDecree53of2016, kDen2016,
           {{1, QStringLiteral("A2")}, {2, QStringLiteral("A10")}, {3, QStringLiteral("B")}});
  EXPECT_EQ(Okno->cbNazevOddilu->itemText(1), QStringLiteral("A10"));
  Okno->edNazevOddilu->setText(QStringLiteral("C1"));
  // Setting the text in code does not move the focus, so the handler for leaving the field is
  // called directly.
  Okno->edNazevOddiluExit();
  EXPECT_EQ(Okno->cbNazevOddilu->currentText(), QStringLiteral("C1"));
  Okno->UlozData(ActiveSectionId);
  EXPECT_EQ(Oddily(), (QStringList{QStringLiteral("2:A10"), QStringLiteral("3:B"), QStringLiteral("1:C1")}));
}

TEST_F(NastaveniTest, SectionsDoNotChangeWhileAnItemWindowIsOpen) {
  Dokument(dpUredni, kDecree53of2016, kDen2016, {{1, QStringLiteral("A.")}, {2, QStringLiteral("B.")}});
  TTestHost host;
  // The host with an open form has to be installed before the new window is made, since the check
  // that follows expects the list of sections to be disabled from the start.
  InstallItemWindowHost(&host);
  host.Area->addSubWindow(new TMyForm);
  NoveOkno();
  EXPECT_FALSE(Okno->cbNazevOddilu->isEnabled());
  const QString chyba = QStringLiteral("Nelze změnit oddíl posudku, protože formulář pro zadávání údajů k ocenění "
                                       "položky je stále otevřen !");
  // The handlers are called directly through member pointers, so each must refuse by itself even
  // when its control is disabled.
  for (auto akce : {&TNastaveni::btPridatCastClick, &TNastaveni::btOdebratCastClick, &TNastaveni::sbVpredClick,
                    &TNastaveni::sbVzadClick}) {
    try {
      (Okno.get()->*akce)();
      ADD_FAILURE() << "no error";
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message(), chyba);
    }
  }
  EXPECT_EQ(ActiveSectionId, 1);
  // No name was even proposed: the refusal comes before the dialog for a new section.
  EXPECT_TRUE(Navrhy.isEmpty());
  // The host is a local object, so the pointer to it is withdrawn before it goes out of scope.
  InstallItemWindowHost(nullptr);
}

// The tick survives in one case of four, Ignore together with Ctrl. Ignore alone or Ctrl with OK
// takes it back.
TEST_F(NastaveniTest, GuardedRoundingSwitchesStayOnlyWithIgnoreAndCtrl) {
  struct Case {
    int odpoved;
    bool ctrl;
    bool zaskrtnuto;
  } cases[] = {{mrOk, false, false}, {mrOk, true, false}, {mrIgnore, false, false}, {mrIgnore, true, true}};
  Dokument(dpUredni, kDecree611of1992, DayNumber(1993, 6, 1));
  for (QCheckBox *box : {Okno->cbCeleKC, Okno->cbCele10KC})
    for (const Case &c : cases) {
      SCOPED_TRACE(box->objectName().toStdString() + " " + std::to_string(c.odpoved) + " " + std::to_string(c.ctrl));
      // Starting unticked makes the click a ticking one, which is what raises the warning. Setting
      // the state in code asks nothing.
      box->setChecked(false);
      Ctrl = c.ctrl;
      ui.ExpectMessage(mtWarning, N(QStringLiteral("stiskněte klávesu CTRL a tlačítko Ignorovat.")));
      ui.Answer({c.odpoved});
      box->click();
      EXPECT_EQ(box->isChecked(), c.zaskrtnuto);
      EXPECT_EQ(ui.Shown.last().Buttons, MsgButtons({mbOK, mbIgnore}));
    }
  const int shown = int(ui.Shown.size());
  // The last case above, Ignore with Ctrl, left this box ticked, so this click clears it.
  Okno->cbCeleKC->click();
  EXPECT_FALSE(Okno->cbCeleKC->isChecked());
  EXPECT_EQ(ui.Shown.size(), shown) << "unticking asks nothing";
}

TEST_F(NastaveniTest, QuestionsOfThePartialAndExcludedSection) {
  Dokument(dpUredni, kDecree53of2016, kDen2016);
  for (QCheckBox *box : {Okno->cbDilciOddil, Okno->cbNezarazovat})
    for (const int odpoved : {mrNo, mrYes}) {
      // The previous round may have left the box ticked, and a click would then untick it instead
      // of asking.
      box->setChecked(false);
      ui.Answer({odpoved});
      box->click();
      EXPECT_EQ(box->isChecked(), odpoved == mrYes);
      EXPECT_EQ(ui.Shown.last().DefaultButton, mbNo);
    }
}

// The editors are titled as the buttons that open them, never with a macro.
TEST_F(NastaveniTest, TextsAreEditedUnderTheirButtonsCaptionsAndTheLegendDisplayFollowsTheText) {
  Dokument(dpUredni, kDecree53of2016, kDen2016);
  QStringList titulky;
  QString novy;
  bool volba = false;
  // Replaces the editor by a function that notes the title, adds " +strana" where page macros are
  // offered, and returns the text and choice set below. It captures novy and volba by reference,
  // so changing them before a click changes what the next edit returns.
  Okno->UpravText = [&](QString &Text, TUpravaTextu &Uprava) {
    titulky << Uprava.Titulek + (Uprava.MakraStrana ? QStringLiteral(" +strana") : QString());
    Text = novy;
    Uprava.Volba = volba;
  };
  novy = QStringLiteral("{\\rtf1 osm}");
  Okno->UpravUzivatelskeMakro(Okno->btMakra[7]);
  EXPECT_EQ(Okno->FMakra[7], novy);
  Okno->UpravEvidencniText(Okno->btLV);
  EXPECT_EQ(Okno->FLV, novy);
  Okno->btZapatiClick();
  // The title is made from the caption without its access key mark and the space at the end, so
  // this one is listed below as "Sousední pozemky".
  Okno->btMakra[8]->setText(QStringLiteral("&Sousední pozemky "));
  Okno->UpravUzivatelskeMakro(Okno->btMakra[8]);
  Okno->UpravEvidencniText(Okno->btObjednatel);
  EXPECT_EQ(titulky, (QStringList{QStringLiteral("Uživatelské makro 8"), QStringLiteral("List vlastnictví"),
                                  QStringLiteral("Zápatí ocenění +strana"), QStringLiteral("Sousední pozemky"),
                                  QStringLiteral("Objednatel")}));

  // A first legend is shown, a cleared one is not, whatever the box says.
  Okno->btPopisOddiluClick();
  // The choice returned was still false, yet the legend is shown because there was none before.
  EXPECT_TRUE(Okno->FZobrazovatLegendu);
  novy = QString();
  // The opposite case: the choice says show, but an empty text has nothing to display.
  volba = true;
  Okno->btPopisOddiluClick();
  EXPECT_FALSE(Okno->FZobrazovatLegendu);

  // Returning true means that the user confirmed the new title.
  Okno->ZadejTitulek = [](QString &Titulek) {
    Titulek = QStringLiteral("Sousedé");
    return true;
  };
  Okno->ZmenTitulekMakra(Okno->btMakra[14]);
  // Storing carries the window's macro texts and titles over to the document's own values, which
  // are read next.
  Okno->UlozData(1);
  EXPECT_EQ(UserMacroTitles[14], QStringLiteral("Sousedé"));
  EXPECT_EQ(UserMacroTexts[7], QStringLiteral("{\\rtf1 osm}"));
}

TEST_F(NastaveniTest, TheDecimalSeparatorRewritesTheCurrencyFormats) {
  Dokument(dpUredni, kDecree53of2016, kDen2016);
  // Chooses the second format first, so the end of the test can tell whether the rewriting of the
  // list keeps the selection.
  Okno->cbFormatMeny->setCurrentIndex(1);
  Okno->cbOddelovac->setCurrentIndex(0);
  // The handler is called directly, so the formats are rewritten even when setting the index
  // brought no change.
  Okno->cbOddelovacChange();
  EXPECT_EQ(Okno->cbFormatMeny->itemText(0), QStringLiteral(".00 Kč"));
  EXPECT_EQ(Okno->cbFormatMeny->itemText(1), QStringLiteral(".- Kč"));
  Okno->cbOddelovac->setCurrentIndex(1);
  // Index 1 is the decimal comma, so ".00 Kč" becomes ",00 Kč" in the same place of the list.
  Okno->cbOddelovacChange();
  EXPECT_EQ(Okno->cbFormatMeny->itemText(0), QStringLiteral(",00 Kč"));
  EXPECT_EQ(Okno->cbFormatMeny->currentIndex(), 1);
}

TEST_F(NastaveniTest, TheCoverPhotoComesBackWithItsSizeAndCaption) {
  Dokument(dpUredni, kDecree53of2016, kDen2016);
  EXPECT_FALSE(Okno->UvodniFotografie.MaObraz());
  EXPECT_TRUE(Okno->rb23->isChecked()) << "an empty frame";
  QImage obraz(40, 30, QImage::Format_RGB32);
  obraz.fill(Qt::darkGreen);
  QByteArray png;
  // The picture is encoded to PNG in memory, since the window takes the bytes of a file and not an
  // image.
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  obraz.save(&buffer, "PNG");
  // Bytes that are not a picture are refused with false, and the frame remains free for the real
  // one.
  EXPECT_FALSE(Okno->VlozFotografii(QByteArray("no picture")));
  ASSERT_TRUE(Okno->VlozFotografii(png));
  Okno->rb12->click();
  Okno->edPopisFoto->setText(QStringLiteral("Pohled z ulice"));
  Okno->UlozData(1);
  // The stored photo is compressed; unpacked, it begins with the marker of an attached table, so
  // the picture is kept inside a table and not as bare PNG bytes.
  QByteArray rozbalene;
  DecompressText(IntroPhotoData, rozbalene);
  EXPECT_TRUE(rozbalene.startsWith(QByteArray(AttachedTableMarker, AttachedTableMarkerLength)));

  NoveOkno();
  // The very same bytes come back, which shows that the picture is not encoded again on the way.
  EXPECT_EQ(Okno->UvodniFotografie.Data, png);
  EXPECT_EQ(Okno->UvodniFotografie.Velikost, int(vfPolovina));
  EXPECT_EQ(Okno->UvodniFotografie.Popis, QStringLiteral("Pohled z ulice"));
  EXPECT_TRUE(Okno->rb12->isChecked());

  Okno->btOdstranitFoto->click();
  // The removal reaches the document only by storing; the photo data is then empty rather than a
  // table without a picture.
  Okno->UlozData(1);
  EXPECT_TRUE(IntroPhotoData.isEmpty());
}

TEST_F(NastaveniTest, ClosingWithoutATerritoryAsks) {
  struct Case {
    int type;
    int decree;
    bool asks;
    bool kp;
  } cases[] = {{dpUredni, kDecree3of2008, true, true},
               {dpUredni, kDecree441of2013, true, false},
               {dpTrzni, kDecree441of2013, false, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.decree);
    Dokument(c.type, c.decree, kDen2016);
    // Messages pile up over the cases, so only the increase since this point is judged.
    const int shown = int(ui.Shown.size());
    ui.Answer({mrNo});
    // After the answer No the window stays open, so the result is false exactly when a question
    // was asked.
    EXPECT_EQ(Okno->FormCloseQuery(), !c.asks);
    ASSERT_EQ(ui.Shown.size(), shown + (c.asks ? 1 : 0));
    if (c.asks) {
      EXPECT_TRUE(ui.Shown.last().Text.startsWith(N(QStringLiteral("\rNení vyplněna poloha nemovitosti"))));
      EXPECT_EQ(ui.Shown.last().Text.contains(N(QStringLiteral(" hodnoty koeficientu Kp a dále"))), c.kp);
      EXPECT_EQ(ui.Shown.last().DefaultButton, mbNo);
    }
    dm.IOEngine.DestroyFile();
  }
}

TEST_F(NastaveniTest, TheCostValueSectionGoesThroughTheSeam) {
  Dokument(dpTrzni, kDecree53of2016, kDen2016);
  QWidget rodic;
  // Owns nothing the test looks at; it serves as the parent window handed to the installed
  // properties.
  InstalujVlastnostiProjektu(&rodic);
  ASSERT_NE(ProjectProperties, nullptr);

  // An empty section becomes the cost-value section itself, once the user agrees.
  const QByteArray pred = Projekt();
  const QString otazka = QStringLiteral("\rOddíl bude převeden na úřední oceňování s\u00A0výpočtem věcné "
                                        "hodnoty.\r\n\r\nOpravdu chcete změnit metodiku ocenění\u00A0?");
  ui.Answer({mrNo});
  EXPECT_FALSE(ProjectProperties->MakeCostValueSection(false));
  ASSERT_FALSE(ui.Shown.isEmpty());
  EXPECT_EQ(ui.Shown.last().Text, otazka);
  EXPECT_EQ(ui.Shown.last().Type, mtConfirmation);
  EXPECT_EQ(Projekt(), pred);
  EXPECT_EQ(Ulozene(1).Metodika, dpTrzni);
  // Both the stored section and the one in memory are read, because a refusal must leave neither
  // of them changed.
  EXPECT_EQ(CurrentSection().Metodika, dpTrzni);
  ui.Answer({mrYes});
  EXPECT_TRUE(ProjectProperties->MakeCostValueSection(false));
  TDataOddilu oddil = Ulozene(1);
  EXPECT_EQ(oddil.Metodika, dpUredni);
  // Agreeing converts section 1 in place: the methodology becomes official with the cost value on,
  // and no second section is made.
  EXPECT_TRUE(oddil.VecnaHodnota);
  EXPECT_EQ(oddil.Vyhlaska, kDecree53of2016);
  EXPECT_EQ(ReadSettingsString(QStringLiteral("PREDPIS"), QString()), QStringLiteral("MF"));

  // With items the user names a new one, which becomes current.
  Polozka(1);
  QString navrh;
  // MakeCostValueSection does not return until its dialog is closed, so the dialog is operated
  // from a timer set beforehand, which fires once the dialog's own event loop is running.
  QTimer::singleShot(0, [&] {
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto *nazev = dialog->findChild<QLineEdit *>(QStringLiteral("edNazev"));
    navrh = nazev->text();
    // The choice to copy items must not be offered here. If it were visible the dialog would be
    // rejected, no section would arise and the checks below would fail.
    dialog->findChild<QCheckBox *>(QStringLiteral("cbKopie"))->isHidden() ? dialog->accept() : dialog->reject();
  });
  ProjectProperties->MakeCostValueSection(true);
  // Section A is taken, so the next letter B is proposed together with the purpose of the section.
  EXPECT_EQ(navrh, QStringLiteral("B. věcná hodnota"));
  EXPECT_EQ(ActiveSectionId, 2);
  EXPECT_EQ(Oddily(), (QStringList{QStringLiteral("1:A. Stavby"), QStringLiteral("2:B. věcná hodnota")}));
  oddil = Ulozene(2);
  EXPECT_TRUE(oddil.VecnaHodnota);
  EXPECT_EQ(oddil.Metodika, dpUredni);
  // The new section starts empty; the item added above stays in section 1.
  EXPECT_EQ(PocetPolozekOddilu(2), 0);

  // Installing with null takes the properties away again, before the local parent window ceases to
  // exist.
  InstalujVlastnostiProjektu(nullptr);
  EXPECT_EQ(ProjectProperties, nullptr);
}

} // namespace

namespace {

TEST(MainWindow, InstallsTheProjectPropertiesForItsLifetime) {
  {
    // The window lives only inside this block, so its destructor has run by the time the pointer
    // is checked again.
    THlavniOkno okno;
    EXPECT_NE(ProjectProperties, nullptr);
  }
  EXPECT_EQ(ProjectProperties, nullptr);
}

} // namespace

namespace {

TEST(TextEditor, GivesBackTheEditedRtf) {
  // Runs once with a text to continue and once with none, so an empty value must open as an empty
  // document.
  for (const QString &text : {QStringLiteral("{\\rtf1\\ansi ahoj}"), QString()}) {
    TKomentar editor;
    // ZobrazKomentar returns only after the editor is closed, so the typing and the click on the
    // close button are queued before the call and run inside it.
    QTimer::singleShot(0, &editor, [&] {
      editor.edPopis->moveCursor(QTextCursor::End);
      editor.edPopis->insertPlainText(QStringLiteral(" světe"));
      editor.btClose->click();
    });
    // A copy, because the editor writes its result back into the variable it was given.
    QString value = text;
    editor.ZobrazKomentar(value, QStringLiteral("<%makro1%>"));
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("<%makro1%>"));
    // Comes back compressed, without photos.
    EXPECT_TRUE(ToCp1250(value).startsWith(kCompressedTextMarker));
    QByteArray rtf, photos;
    // Splits the stored value into RTF and photos, which lets the text be read back as a document
    // instead of comparing RTF that may be written in more than one way.
    RozlozKomentar(value, rtf, photos);
    EXPECT_TRUE(photos.isEmpty());
    QTextDocument dokument;
    ReadRtf(rtf, dokument);
    // Expects "ahoj světe" in the first round. In the second only the typed word is left, and its
    // leading space is trimmed on both sides of the comparison.
    EXPECT_EQ(dokument.toPlainText().trimmed(),
              ((text.isEmpty() ? QString() : QStringLiteral("ahoj")) + QStringLiteral(" světe")).trimmed());
  }
}

} // namespace
