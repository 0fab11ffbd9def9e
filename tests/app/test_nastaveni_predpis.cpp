// The project-properties window: valuation date, decree and methodology of
// a section, and what the document type and decree show.

#include "tests/app/NastaveniTestSupport.h"

#include "app/uPanelPolohy.h"
#include "decree/uDataPredpisu.h"
#include "items/frames/frChybejiciData.h"
#include "storage/helpers/unFormat.h"
#include "ui/controls/uComboBoxV.h"

#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "ui/controls/uDatumV.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// 1 March 2016 lies inside 53/2016's own time, which the tests below bound at 12.2.2016 and
// 31.12.2016, so a document that starts here has not yet passed the end of the newest decree.
constexpr int kDen2016 = DayNumber(2016, 3, 1);

// Runs the date edit through its enter and exit handlers by direct calls, so the window needs
// neither showing nor focus. The order has to stay enter, set, exit, as when a user comes into the
// field, edits and leaves it. Answers and expected boxes must be queued in ui before the call,
// because the change has run its course when it returns.
void ZadejDatum(TNastaveni &Okno, QDate Datum) {
  Okno.edDatumEnter();
  Okno.edDatum->setDate(Datum);
  Okno.edDatumExit();
}

// Gives the number attached to the selected entry, not its position in the list. With nothing
// selected currentIndex() is negative and the result is -1, so Objects is not asked for a negative
// index.
int VybranyPredpis(const TNastaveni &Okno) {
  return Okno.cbPredpis->currentIndex() < 0 ? -1 : Okno.cbPredpis->Objects(Okno.cbPredpis->currentIndex());
}

// For state property the list entry and the stored decree can differ. 1.6.2012 selects
// kProcedures1Apr2010, which goes to PostupUZSVM while Vyhlaska holds 387/2011. 1.3.2009 selects
// principles that go to Vyhlaska themselves, and PostupUZSVM stays 0.
TEST_F(NastaveniTest, TheDecreeFollowsTheValuationDate) {
  struct Case {
    int type;
    QDate datum;
    int predpis; // the list's entry
    int vyhlaska;
    int postup;
  } cases[] = {
      {dpUredni, QDate(2010, 6, 15), kDecree460of2009, kDecree460of2009, 0},
      {dpUredni, QDate(2014, 10, 1), kDecree199of2014, kDecree199of2014, 0},
      {dpMajetekStatu, QDate(2012, 6, 1), kProcedures1Apr2010, kDecree387of2011, kProcedures1Apr2010},
      {dpMajetekStatu, QDate(2009, 3, 1), kPrinciples30Jan2009, kPrinciples30Jan2009, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.datum.toString().toStdString());
    // The starting decree differs from the expected one in each case, so a date change that did
    // nothing would fail the checks.
    Dokument(c.type, c.type == dpUredni ? kDecree53of2016 : kPrinciples14Feb2008, DayNumber(2008, 3, 1));
    // The count is taken after the document is set up, so that boxes shown before the date change
    // do not count against it.
    const int otazek = int(ui.Shown.size());
    ZadejDatum(*Okno, c.datum);
    EXPECT_EQ(ui.Shown.size(), otazek) << "no items, no question";
    EXPECT_EQ(VybranyPredpis(*Okno), c.predpis);
    const TDataOddilu oddil = Ulozene(1);
    EXPECT_EQ(oddil.OceneniKDatu, DateToDayNumber(c.datum));
    EXPECT_EQ(oddil.Vyhlaska, c.vyhlaska);
    EXPECT_EQ(oddil.PostupUZSVM, c.postup);
    // The location data the section keeps are those of the new date.
    EXPECT_EQ(oddil.Lexikon, LexiconVersionForDate(DateToDayNumber(c.datum)));
    EXPECT_EQ(oddil.ZemVyhlaska, AgriculturalDecreeForDate(DateToDayNumber(c.datum)));
    dm.IOEngine.DestroyFile();
  }
}

// Typed by keyboard over the whole shown date, the dates are exactly the
// dates typed; the inspection date of a new document shows no date.
TEST_F(NastaveniTest, TypedDatesAreTheDatesTyped) {
  // The document already starts past 53/2016's time. Going to 1.6.2024 therefore does not cross
  // the end of that time, and the check at the end can expect no box at all.
  Dokument(dpUredni, kDecree441of2013, DayNumber(2024, 6, 14));
  // The global is cleared after Dokument has opened its window, so a new window is needed to show
  // the zero. A zero day number must appear as empty text, not as some earliest date.
  InspectionDate = 0;
  NoveOkno();
  EXPECT_EQ(Okno->dtProhlidka->text(), QString());
  Okno->show();
  QApplication::setActiveWindow(Okno.get());
  // Simulated typing depends on keyboard focus, which needs a shown and active window. The
  // assertion stops the test here, since without focus the later date checks would fail for an
  // unrelated reason.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Okno.get()));
  // Types a date as a user would: brings up the tab page that holds the field, focuses it, selects
  // the whole content, types and leaves with Tab. The page has to come first, because a widget on
  // a hidden page cannot take the keyboard focus.
  const auto prepis = [this](TDatumV *Datum, const QString &Text) {
    QTabWidget *stranky = Okno->pcVlastnostiProjektu;
    for (int i = 0; i < stranky->count(); ++i)
      if (stranky->widget(i)->isAncestorOf(Datum))
        stranky->setCurrentIndex(i);
    Datum->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Ctrl+A makes the first typed digit replace the shown date. Without it the new digits would
    // mix with the old ones, above all for "1.6.2024", which is shorter than a date with leading
    // zeros.
    QTest::keyClick(Datum, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Datum, Text);
    // Tab moves the focus away, so the field finishes its edit through real focus events and not
    // through the direct handler calls that ZadejDatum uses.
    QTest::keyClick(Datum, Qt::Key_Tab);
    QApplication::processEvents();
  };
  // Pointers to members let the table name the fields without being tied to one window object;
  // they are applied to *Okno inside the loop. The last row leaves out the leading zeros, so both
  // spellings are covered.
  const struct {
    TDatumV *TNastaveni::*Datum;
    const char *Text;
    QDate Ocekavane;
  } cases[] = {{&TNastaveni::dtProhlidka, "28.05.2024", QDate(2024, 5, 28)},
               {&TNastaveni::dtVytvoreni, "01.06.2024", QDate(2024, 6, 1)},
               {&TNastaveni::edDatum, "1.6.2024", QDate(2024, 6, 1)}};
  for (const auto &c : cases) {
    prepis((*Okno).*c.Datum, QString::fromLatin1(c.Text));
    EXPECT_EQ(((*Okno).*c.Datum)->date(), c.Ocekavane) << c.Text;
  }
  // The inspection and preparation dates are compared as globals after this save, which carries
  // them from the window's fields to the project.
  Okno->UlozData(ActiveSectionId);
  EXPECT_EQ(InspectionDate, DayNumber(2024, 5, 28));
  EXPECT_EQ(PreparationDate, DayNumber(2024, 6, 1));
  EXPECT_EQ(Ulozene(1).OceneniKDatu, DayNumber(2024, 6, 1));
  EXPECT_TRUE(ui.Shown.isEmpty()) << ui.Shown.value(0).Text.toStdString();
}

// The Kp files are not shipped: a date under 3/2008 takes the decree all
// the same, and the properties name the missing file in one line.
TEST_F(NastaveniTest, ADateUnderAKpDecreeAppliesWithoutItsKpFile) {
  // Makes the test independent of whether the file happens to be in the test folder. QFile::remove
  // just returns false when there is nothing to remove, so the result is not checked.
  QFile::remove(TestPath(QStringLiteral("data.097")));
  Dokument(dpUredni, kDecree53of2016, kDen2016);
  EXPECT_TRUE(Okno->ipChybejiciData->isHidden());
  ZadejDatum(*Okno, QDate(2008, 3, 1));
  EXPECT_TRUE(ui.Shown.isEmpty());
  EXPECT_EQ(VybranyPredpis(*Okno), kDecree3of2008);
  EXPECT_EQ(Ulozene(1).Vyhlaska, kDecree3of2008);
  // The whole sentence is compared, including the folder in the platform's own separators, because
  // the strip, a reopened window and SaleabilityFailure() must all give the same text.
  const QString chybi = QStringLiteral("Chybí soubor data.097 (koeficienty prodejnosti Kp) – patří do složky "
                                       "programu ") +
                        QDir::toNativeSeparators(TestPath(QString()));
  EXPECT_EQ(Okno->ipChybejiciData->Oznameni(), QStringList{chybi});
  EXPECT_FALSE(Okno->ipChybejiciData->isHidden());
  EXPECT_EQ(SaleabilityFailure(), chybi);
  // A picture of the window is saved when this environment variable names a folder. Otherwise the
  // block is skipped and the window is not shown in this test.
  const QString slozka = qEnvironmentVariable("VALMIRA_PICTURES");
  if (!slozka.isEmpty()) {
    Okno->show();
    QApplication::processEvents();
    EXPECT_TRUE(Okno->grab().save(QDir(slozka).filePath(QStringLiteral("vlastnosti_bez_kp.png"))));
    Okno->hide();
  }

  // Opened again on that section: the same line, no box.
  LoadSaleabilityCoefficientsOfSection(CurrentSection().ObecIndex);
  // A fresh window has seen no date change, so this proves that the line is also built on opening
  // and is not just left over from the change above.
  NoveOkno();
  EXPECT_TRUE(ui.Shown.isEmpty());
  EXPECT_EQ(Okno->ipChybejiciData->Oznameni(), QStringList{chybi});

  // Back under a decree without Kp the line goes.
  ZadejDatum(*Okno, QDate(2016, 3, 1));
  EXPECT_EQ(VybranyPredpis(*Okno), kDecree53of2016);
  EXPECT_TRUE(Okno->ipChybejiciData->isHidden());
}

// With no data file in the program folder the properties open under every
// decree and regime without a box; where Kp applies they name its file.
TEST_F(NastaveniTest, ThePropertiesOpenWithoutTheDataFilesUnderEveryDecree) {
  // The files go before the loop starts, so each decree is opened without them.
  RemoveDataFiles();
  ForEveryDecree([&](int Id, bool Regime) {
    SCOPED_TRACE(Id);
    const int typ = Regime ? dpMajetekStatu : dpUredni;
    // Type and decree are put in place before the coefficients are loaded and before Dokument
    // opens the window; keep this order when adding set-up steps.
    Document.DocumentType(typ).Decree(Id);
    LoadSaleabilityCoefficientsOfSection(0);
    ASSERT_NO_THROW(Dokument(typ, Id, kDen2016));
    EXPECT_TRUE(ui.Shown.isEmpty());
    // The line is required when the Kp area is shown, the section has coefficients and a file name
    // is known for it. With the Kp area hidden the strip must be hidden too. When the area is
    // shown but one of the other two conditions fails, nothing is asserted about the strip.
    if (!Okno->cbOblastKp->isHidden() && HasSaleabilityCoefficients(CurrentSection()) &&
        !KpDataFileName(CurrentSection()).isEmpty()) {
      EXPECT_EQ(Okno->ipChybejiciData->Oznameni(), QStringList{DataFileNotice(KpDataFileName(CurrentSection()))});
    } else if (Okno->cbOblastKp->isHidden()) {
      EXPECT_TRUE(Okno->ipChybejiciData->isHidden());
    }
    // The window is destroyed before the project it was opened on is closed, so it does not
    // outlive its data.
    Okno.reset();
    dm.IOEngine.DestroyFile();
  });
}

// 1.6.2005 lies before the 1.1.2006 state of the territorial division, so the warning comes, but
// it is not a refusal: the section still takes 640/2004.
TEST_F(NastaveniTest, ADateBefore2006WarnsAndStillApplies) {
  Dokument(dpUredni, kDecree53of2016, kDen2016);
  ui.ExpectMessage(mtWarning, N(QStringLiteral("\rÚzemní členění jednotlivých katastrálních území je ve stavu k "
                                               "1.1.2006 !")));
  ZadejDatum(*Okno, QDate(2005, 6, 1));
  EXPECT_EQ(Ulozene(1).Vyhlaska, kDecree640of2004);
}

// A date past the time of the newest decree the program carries is told,
// once when it goes past it, that the program's decrees end there; a date in
// that decree's own time is priced by it without a word.
TEST_F(NastaveniTest, ADatePastTheNewestDecreesTimeIsToldThatTheDecreesEndThere) {
  const QString note = N(QStringLiteral("\rOceňovací předpisy programu končí vyhláškou č. 53/2016 Sb. platnou od "
                                        "12.2.2016: ocenění k pozdějšímu datu se provádí podle ní, novější předpisy "
                                        "program neobsahuje !"));
  // Counts the warnings shown so far with exactly this text; each match adds 1, as a bool converts
  // to int. The figures are running totals, so "still 1" after a step means that the step added
  // nothing.
  const auto told = [&] {
    int n = 0;
    for (const auto &m : ui.Shown)
      n += m.Text == note && m.Type == mtWarning;
    return n;
  };
  // The start, 15.1.2016, lies before 53/2016 takes effect, so the first change below enters that
  // decree on its very first day.
  Dokument(dpUredni, kDecree345of2015, DayNumber(2016, 1, 15));
  // The two expected notes are the crossing to 1.1.2017 and the second crossing to 1.5.2024, made
  // after a return into 2016.
  ui.ExpectMessage(mtWarning, note, 2);
  ZadejDatum(*Okno, QDate(2016, 2, 12));
  EXPECT_EQ(Ulozene(1).Vyhlaska, kDecree53of2016);
  ZadejDatum(*Okno, QDate(2016, 12, 31));
  EXPECT_EQ(told(), 0) << "53/2016's own time";
  // This is the boundary: 31.12.2016 gave no note, and the next day gives the first one while the
  // decree stays 53/2016.
  ZadejDatum(*Okno, QDate(2017, 1, 1));
  EXPECT_EQ(told(), 1);
  EXPECT_EQ(Ulozene(1).Vyhlaska, kDecree53of2016);
  ZadejDatum(*Okno, QDate(2025, 1, 1));
  EXPECT_EQ(told(), 1) << "once while the date stays past that time";
  // Going back into the decree's own time is silent, but it makes the note due again, so the next
  // date past the end brings the total to 2.
  ZadejDatum(*Okno, QDate(2016, 6, 1));
  EXPECT_EQ(told(), 1);
  ZadejDatum(*Okno, QDate(2024, 5, 1));
  EXPECT_EQ(told(), 2);
}

TEST_F(NastaveniTest, ADecreeChangeOfASectionWithItemsConvertsThem) {
  Dokument(dpUredni, kDecree53of2016, kDen2016);
  // A land item whose market index was filled in under 199/2014 and later.
  const int pozice = doc.Table(1050)
                         .Text(kItemNameIdent, QStringLiteral("Pozemek"))
                         .Int(kItemSectionIdent, 1)
                         .Int(kMarketIndexIdent, 1, 0, 0)
                         .Int(kMarketIndexIdent, 3, 0, 1)
                         .Int(kMarketIndexIdent, 1, 0, 2)
                         .Write();
  // The project is captured after the item is written, so the comparison after a refusal covers
  // the section and the item together, byte for byte.
  const QByteArray pred = Projekt();

  // No to the question: nothing happens.
  ui.Answer({mrNo});
  ZadejDatum(*Okno, QDate(2014, 1, 1));
  EXPECT_TRUE(ui.Shown.last().Text.contains(N(QStringLiteral("Opravdu chcete změnit datum ocenění"))));
  // After the refusal the field itself must return to the old date, or the window would show a
  // date that the section does not have.
  EXPECT_EQ(Okno->edDatum->date(), QDate(2016, 3, 1));
  EXPECT_EQ(Projekt(), pred);

  // Yes: the section takes 441/2013 and its item goes back to the options of that decree.
  ui.Answer({mrYes});
  ZadejDatum(*Okno, QDate(2014, 1, 1));
  EXPECT_EQ(VybranyPredpis(*Okno), kDecree441of2013);
  EXPECT_EQ(Ulozene(1).Vyhlaska, kDecree441of2013);
  int id = 0, dalsi = 0;
  // The item is opened again at the position Write() returned. This also fills in id, which the
  // message check below uses to show that the warning points to this very item.
  dm.IOEngine.OpenTable(pozice, id, dalsi);
  // The stored options 1, 3 and 1 must all have become 2. The default of -1 keeps a missing value
  // from passing as a converted one.
  EXPECT_EQ(dm.IOEngine.ReadInteger(kMarketIndexIdent, -1, 0, 0), 2);
  EXPECT_EQ(dm.IOEngine.ReadInteger(kMarketIndexIdent, -1, 0, 1), 2);
  EXPECT_EQ(dm.IOEngine.ReadInteger(kMarketIndexIdent, -1, 0, 2), 2);
  // An assertion, not an expectation, because the next lines index the list. The conversion
  // reports a title first and then the warning for the item.
  ASSERT_EQ(ui.Messages.size(), 2);
  EXPECT_EQ(ui.Messages[0].Typ, tzTitulek);
  EXPECT_EQ(ui.Messages[1].IdPolozky, id);
  EXPECT_EQ(ui.Messages[1].Typ, tzVarovani);
  EXPECT_EQ(ui.Messages[1].Text,
            QStringLiteral("Položka\u00A0\"Pozemek\":\u00A0byly aktualizovány znaky v tabulce \"Index trhu s "
                           "nemovitými věcmi\", proveďte jejich kontrolu !"));
}

// What the window says is missing from the program folder: the lines of
// the data strip and of the location panel, and the Kp areas offered.
QStringList ChybejiciRadky(const TNastaveni &Okno) {
  // The notices are read even when the strip is hidden, and its visibility is added as a line of
  // its own. Two states with equal texts but a different visibility therefore compare as
  // different.
  QStringList radky = Okno.ipChybejiciData->Oznameni();
  if (!Okno.ipChybejiciData->isHidden())
    radky << QStringLiteral("(pruh zobrazen)");
  // The location label holds several notices separated by line breaks; splitting them makes a
  // failed comparison show which line differs.
  if (!Okno.paPoloha->laChybiData->isHidden())
    radky << Okno.paPoloha->laChybiData->text().split(QLatin1Char('\n'));
  // The Kp areas on offer are included because they too can be left behind by a decree change that
  // was started and then abandoned.
  for (int i = 0; i < Okno.cbOblastKp->count(); ++i)
    radky << QStringLiteral("Kp: ") + Okno.cbOblastKp->itemText(i);
  return radky;
}

// A decree change that does not take place leaves the lines of the decree
// still in force, as the window opened anew on the section shows them.
TEST_F(NastaveniTest, ACancelledDecreeChangeKeepsTheMissingFileLinesOfTheDecreeInForce) {
  // The three ways a change can fail to happen: the user answers no to the date question, the user
  // agrees but the conversion fails, or a decree picked by hand fails to convert. The last one
  // does not use Nove, so its row has a null date.
  enum TCesta { kDatumNe, kDatumSelze, kRucneSelze };
  struct Pripad {
    const char *Co;
    int Predpis;
    QDate Datum;
    QDate Nove;
    TCesta Cesta;
  };
  // The rows go from a decree without Kp to one with it and also the other way, so both a line
  // wrongly added and a line wrongly removed would be caught.
  const Pripad pripady[] = {
      {"ne na otázku, 53/2016 na 3/2008", kDecree53of2016, QDate(2016, 3, 1), QDate(2008, 3, 1), kDatumNe},
      {"převod selže, 53/2016 na 3/2008", kDecree53of2016, QDate(2016, 3, 1), QDate(2008, 3, 1), kDatumSelze},
      {"převod selže, 3/2008 na 53/2016", kDecree3of2008, QDate(2008, 3, 1), QDate(2016, 3, 1), kDatumSelze},
      {"převod selže, 3/2008 na 540/2002", kDecree3of2008, QDate(2008, 3, 1), QDate(2003, 3, 1), kDatumSelze},
      {"ručně zvolený předpis selže", kDecree3of2008, QDate(2008, 3, 1), QDate(), kRucneSelze},
  };
  RemoveDataFiles();
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.Co);
    Document.DocumentType(dpUredni).Decree(p.Predpis);
    LoadSaleabilityCoefficientsOfSection(0);
    Dokument(dpUredni, p.Predpis, DateToDayNumber(p.Datum));
    // An item whose damaged row count stops its conversion.
    doc.Table(1003)
        .Text(kItemNameIdent, QStringLiteral("Dům"))
        .Int(kItemSectionIdent, 1)
        .Int(kAnalyticTableIdent, 1000000, 0, -1)
        .Write();
    const QStringList pred = ChybejiciRadky(*Okno);
    // Two empty lists would compare equal and prove nothing, so there must be something to keep
    // before the change is tried.
    ASSERT_FALSE(pred.isEmpty());
    if (p.Cesta == kRucneSelze) {
      // Ctrl is a global that stands for the held key, and a decree chosen by hand needs it. It is
      // cleared at the end of the pass, or the next case would run as if the key were still down.
      Ctrl = true;
      ui.ExpectMessage(mtWarning, N(QStringLiteral("Pro změnu cenového předpisu upravte datum")));
      ui.ExpectMessage(mtError, N(QStringLiteral("převod na nový předpis se nezdařil")));
      ui.Answer({mrIgnore});
      Okno->cbPredpisDropDown();
      SetComboIndexSilently(*Okno->cbPredpis, ComboIndexOfObject(*Okno->cbPredpis, kDecree53of2016));
      Okno->cbPredpisChanged();
    } else {
      // The error box belongs to the failing conversion alone; after a "no" the conversion is not
      // reached and no such box may be expected.
      if (p.Cesta == kDatumSelze)
        ui.ExpectMessage(mtError, N(QStringLiteral("převod na nový předpis se nezdařil")));
      // Of the rows that change the date, just the one going to 1.3.2003 falls before 2006, so it
      // also brings the territorial warning ahead of the failure.
      if (p.Cesta == kDatumSelze && p.Nove < QDate(2006, 1, 1))
        ui.ExpectMessage(mtWarning, N(QStringLiteral("Územní členění")));
      ui.Answer({p.Cesta == kDatumNe ? mrNo : mrYes});
      ZadejDatum(*Okno, p.Nove);
    }
    // The list, the date field and the current section are checked separately, since each of them
    // could be left on the new decree by itself.
    EXPECT_EQ(VybranyPredpis(*Okno), p.Predpis);
    EXPECT_EQ(Okno->edDatum->date(), p.Datum);
    EXPECT_EQ(CurrentSection().Vyhlaska, p.Predpis);
    EXPECT_EQ(ChybejiciRadky(*Okno), pred);
    // A new window builds its lines from the state left behind, so this shows that the data under
    // the window were restored as well, not just its controls.
    NoveOkno();
    EXPECT_EQ(ChybejiciRadky(*Okno), pred) << "the window opened anew";
    Ctrl = false;
    Okno.reset();
    dm.IOEngine.DestroyFile();
  }
}

TEST_F(NastaveniTest, AChangeOfTheDateOnlyKeepsTheDecreeAndUpdatesTheLifetimes) {
  Dokument(dpUredni, kDecree53of2016, kDen2016);
  // The lifetimes fit the starting date: 1990 + 80 - 2016 = 54 years remain. Moved to 2018 the
  // same sum gives 1990 + 80 - 2018 = 52, while the total of 80 must stay.
  const int pozice = doc.Table(1003)
                         .Int(kItemSectionIdent, 1)
                         .Double(kAgeIdent, 1990)
                         .Double(kTotalLifeIdent, 80)
                         .Double(kFurtherLifeIdent, 54)
                         .Write();
  // The section has an item, so even a change that keeps the decree asks first; the answer has to
  // be waiting before the date is entered.
  ui.Answer({mrYes});
  // 2018 is past 53/2016's time: priced by it, with the note.
  ui.ExpectMessage(mtWarning, N(QStringLiteral("Oceňovací předpisy programu končí")));
  ZadejDatum(*Okno, QDate(2018, 3, 1));
  EXPECT_EQ(VybranyPredpis(*Okno), kDecree53of2016);
  EXPECT_EQ(Ulozene(1).OceneniKDatu, DayNumber(2018, 3, 1));
  int id = 0;
  int dalsi = 0;
  dm.IOEngine.OpenTable(pozice, id, dalsi);
  EXPECT_EQ(dm.IOEngine.ReadDouble(kFurtherLifeIdent, 0), 52);
  // The text is checked beside the number because the value is stored in both forms, and both must
  // be rewritten, without decimals.
  EXPECT_EQ(dm.IOEngine.ReadText(kFurtherLifeIdent, QString()), QStringLiteral("52"));
  EXPECT_EQ(dm.IOEngine.ReadDouble(kTotalLifeIdent, 0), 80);
}

TEST_F(NastaveniTest, ADecreeChosenByHandNeedsIgnoreWithCtrl) {
  // Ignore and Ctrl are each tried without the other, and both times 53/2016 must stay. Just the
  // pair together lets 450/2012 through.
  struct Case {
    int odpoved;
    bool ctrl;
    int predpis;
  } cases[] = {{mrOk, true, kDecree53of2016}, {mrIgnore, false, kDecree53of2016}, {mrIgnore, true, kDecree450of2012}};
  for (const Case &c : cases) {
    Dokument(dpUredni, kDecree53of2016, kDen2016);
    Ctrl = c.ctrl;
    ui.ExpectMessage(mtWarning, N(QStringLiteral("Pro změnu cenového předpisu upravte datum")));
    // The second warning belongs to the case where the change takes place, so it is expected under
    // that condition alone.
    if (c.predpis != kDecree53of2016)
      ui.ExpectMessage(mtWarning, N(QStringLiteral("\rByla provedena samostatná změna cenového předpisu bez dalších "
                                                   "návazností !")));
    ui.Answer({c.odpoved});
    Okno->cbPredpisDropDown();
    // The index is set first and the change handler is then called by hand, after the drop-down
    // handler, in the order a user's choice from the list would follow.
    SetComboIndexSilently(*Okno->cbPredpis, ComboIndexOfObject(*Okno->cbPredpis, kDecree450of2012));
    Okno->cbPredpisChanged();
    EXPECT_EQ(VybranyPredpis(*Okno), c.predpis);
    EXPECT_EQ(Ulozene(1).Vyhlaska, c.predpis);
    EXPECT_EQ(Ulozene(1).OceneniKDatu, kDen2016) << "the date stays";
    dm.IOEngine.DestroyFile();
  }
}

TEST_F(NastaveniTest, TheMethodologyChangeSelectsTheDecreeOfTheDateAndBecomesTheDefault) {
  // The last day of 2013 still has a state-property procedure; the next test shows that one day
  // later the same change is refused.
  Dokument(dpUredni, kDecree53of2016, DayNumber(2013, 12, 31));
  SetComboIndexSilently(*Okno->cbMetodika, ComboIndexOfObject(*Okno->cbMetodika, dpMajetekStatu));
  Okno->cbMetodikaChanged();
  // The list shows the procedure, while the section stores two numbers: the procedure in
  // PostupUZSVM and the price decree 450/2012 in Vyhlaska.
  EXPECT_EQ(VybranyPredpis(*Okno), kProcedures1Apr2010);
  TDataOddilu oddil = Ulozene(1);
  EXPECT_EQ(oddil.Metodika, dpMajetekStatu);
  EXPECT_EQ(oddil.PostupUZSVM, kProcedures1Apr2010);
  EXPECT_EQ(oddil.Vyhlaska, kDecree450of2012);
  // The choice is also written to the settings, under a text key and not the type's number, so
  // both methodology changes in this test check that text.
  EXPECT_EQ(ReadSettingsString(QStringLiteral("PREDPIS"), QString()), QStringLiteral("UZSVM"));

  SetComboIndexSilently(*Okno->cbMetodika, ComboIndexOfObject(*Okno->cbMetodika, dpTrzni));
  Okno->cbMetodikaChanged();
  // Market valuation has no decree to choose, so the list must be emptied as well as hidden;
  // VybranyPredpis would give -1 here.
  EXPECT_EQ(Okno->cbPredpis->count(), 0);
  EXPECT_TRUE(Okno->cbPredpis->isHidden());
  Okno->UlozData(1);
  EXPECT_EQ(Ulozene(1).Metodika, dpTrzni);
  EXPECT_EQ(ReadSettingsString(QStringLiteral("PREDPIS"), QString()), QStringLiteral("TRZNI"));
}

TEST_F(NastaveniTest, MethodologyChangesThatAreRefused) {
  // The state-property methodology has no procedure from 2014 on.
  Dokument(dpUredni, kDecree53of2016, DayNumber(2014, 1, 1));
  ui.ExpectMessage(mtWarning, N(QStringLiteral("\rK tomuto datu ocenění zatím nebyla metodika ÚZSVM zpracována...")));
  SetComboIndexSilently(*Okno->cbMetodika, ComboIndexOfObject(*Okno->cbMetodika, dpMajetekStatu));
  Okno->cbMetodikaChanged();
  // The refused choice had already moved the list, so the handler must put the selection back on
  // the official methodology.
  EXPECT_EQ(Okno->cbMetodika->Objects(Okno->cbMetodika->currentIndex()), dpUredni);

  // With items it asks first.
  Polozka(1);
  ui.Answer({mrNo});
  SetComboIndexSilently(*Okno->cbMetodika, ComboIndexOfObject(*Okno->cbMetodika, dpTrzni));
  Okno->cbMetodikaChanged();
  EXPECT_EQ(ui.Shown.last().Text, N(QStringLiteral("\rOpravdu chcete změnit metodiku ocenění ?")));
  // The same change is tried twice, first answered no and then yes. The section is checked and not
  // just the list, because a refusal has to leave the data alone.
  EXPECT_EQ(CurrentSection().Metodika, dpUredni);
  ui.Answer({mrYes});
  SetComboIndexSilently(*Okno->cbMetodika, ComboIndexOfObject(*Okno->cbMetodika, dpTrzni));
  Okno->cbMetodikaChanged();
  EXPECT_EQ(CurrentSection().Metodika, dpTrzni);
}

TEST_F(NastaveniTest, TheCostValueQuestionDependsOnTheDecree) {
  struct Case {
    int decree;
    QString text;
  } cases[] = {{kDecree3of2008, QStringLiteral("uvažováno Kp = 1 !")},
               {kDecree53of2016, QStringLiteral("založen na použití nákladového způsobu ocenění.")}};
  for (const Case &c : cases) {
    Dokument(dpUredni, c.decree, kDen2016);
    for (const int odpoved : {mrNo, mrYes}) {
      // setChecked does not emit clicked, so the box is reset without counting as a click. The
      // click below then turns it on, and a "no" has to turn it off again.
      Okno->cbVecnaHodnota->setChecked(false);
      ui.Answer({odpoved});
      Okno->cbVecnaHodnota->click();
      EXPECT_TRUE(ui.Shown.last().Text.contains(N(c.text))) << ui.Shown.last().Text.toStdString();
      EXPECT_EQ(Okno->cbVecnaHodnota->isChecked(), odpoved == mrYes);
      // The rounding of the section total is offered just while the cost value is on, so it must
      // follow the answer and not the click.
      EXPECT_EQ(Okno->cbZaokrouhleniOddilu->isHidden(), odpoved != mrYes);
    }
    dm.IOEngine.DestroyFile();
  }
}

TEST_F(NastaveniTest, WhatTheDocumentTypeAndDecreeShow) {
  struct Case {
    const char *nazev;
    int type;
    int decree;
    bool vecna;
    // shown: decree list, cost value, Kp area, K5, building land, section total,
    // partial section, whole crowns, tens of crowns, K4, "..."
    std::array<bool, 11> shown;
    // A null text means that the decree label must be hidden; otherwise both visibility and
    // wording are checked. The flags above are matched by position with the controls array in the
    // loop, so a new column has to go in the same place in both. For 3/2008, switching to cost
    // value turns off the Kp area and the partial section and turns on the section total.
    const char *laPredpis;
    const char *laCislo;
  } cases[] = {
      {"official 53/2016",
       dpUredni,
       kDecree53of2016,
       false,
       {1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1},
       "Oceňovací vyhláška č.",
       "Číslo posudku"},
      {"official 3/2008",
       dpUredni,
       kDecree3of2008,
       false,
       {1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 1},
       "Oceňovací vyhláška č.",
       "Číslo posudku"},
      {"official 3/2008 cost value",
       dpUredni,
       kDecree3of2008,
       true,
       {1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1},
       "Oceňovací vyhláška č.",
       "Číslo posudku"},
      {"official 611/1992",
       dpUredni,
       kDecree611of1992,
       false,
       {1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0},
       "Oceňovací vyhláška č.",
       "Číslo posudku"},
      {"state property",
       dpMajetekStatu,
       kPrinciples1Jan2010,
       false,
       {1, 0, 1, 1, 0, 0, 1, 0, 0, 1, 1},
       "Metodika oceňování ÚZSVM",
       "Číslo posudku"},
      {"market", dpTrzni, kDecree53of2016, false, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}, nullptr, "Číslo posudku"},
      {"broker", dpMakler, kDecree53of2016, false, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}, nullptr, "Číslo vyjádření"},
      {"guideline value",
       dpSmernaHodnota,
       kDecree53of2016,
       false,
       {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1},
       "Prováděcí vyhláška č.",
       "Číslo posudku"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.nazev);
    Dokument(c.type, c.decree, kDen2016);
    // Dokument has already opened a window without this flag, so the flag is set, the header is
    // written and a new window is opened to read it, in this order.
    ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = c.vecna; });
    WriteProjectHeader(1);
    NoveOkno();
    const TNastaveni &o = *Okno;
    const QWidget *controls[] = {
        o.cbPredpis,    o.cbVecnaHodnota, o.cbOblastKp, o.edK5, o.paZCStavebnich, o.cbZaokrouhleniOddilu,
        o.cbDilciOddil, o.cbCeleKC,       o.cbCele10KC, o.cbK4, o.btInfo};
    // isHidden is used because the window is not shown here: isVisible would be false for each
    // control, while isHidden tells whether the control itself was hidden.
    for (std::size_t i = 0; i < c.shown.size(); ++i)
      EXPECT_EQ(!controls[i]->isHidden(), c.shown[i]) << controls[i]->objectName().toStdString();
    EXPECT_EQ(o.laPredpis->isHidden(), c.laPredpis == nullptr);
    if (c.laPredpis) {
      EXPECT_EQ(o.laPredpis->text(), QString::fromUtf8(c.laPredpis));
    }
    EXPECT_EQ(o.laCisloPosudku->text(), QString::fromUtf8(c.laCislo));
    // These controls have no column of their own: the Kp summary box goes with whole crowns, and
    // the K5 button and its information go with the K5 field.
    EXPECT_EQ(o.cbVypocetBezKp->isHidden(), o.cbCeleKC->isHidden());
    EXPECT_EQ(o.paPoloha->btK5->isHidden(), o.edK5->isHidden());
    EXPECT_EQ(o.paPoloha->laK5Informace->isHidden(), o.edK5->isHidden());
    dm.IOEngine.DestroyFile();
  }
}

// With and without the information box (decrees before K5), the small map
// keeps its magnifier right beside it.
TEST_F(NastaveniTest, TheMapKeepsItsMagnifierBesideIt) {
  for (const int predpis : {kDecree53of2016, kDecree611of1992}) {
    SCOPED_TRACE(predpis);
    Dokument(dpUredni, predpis, kDen2016);
    // The layout gives the widgets their final geometry once the window is shown and the events
    // are processed; before that the positions compared below would mean nothing.
    Okno->show();
    QApplication::processEvents();
    const TPanelPolohy &p = *Okno->paPoloha;
    EXPECT_EQ(p.meInformace->isHidden(), predpis == kDecree611of1992);
    const QRect mapa = p.imKatastr->geometry();
    const QRect lupa = p.btLupa->geometry();
    EXPECT_GE(lupa.left(), mapa.right());
    // The gap may be at most two layout spacings plus 2 pixels, so a spacing of 6 allows 14. The
    // extra also absorbs the fact that QRect::right() lies one pixel inside the true edge.
    EXPECT_LE(lupa.left() - mapa.right(), 2 * p.layout()->spacing() + 2);
    if (!p.meInformace->isHidden()) {
      EXPECT_LE(p.meInformace->geometry().right(), mapa.left());
    }
    Okno->hide();
    dm.IOEngine.DestroyFile();
  }
}

// The captions carry the symbol of the decree in force, Kp under 3/2008 and pp under 53/2016, so a
// text fixed at design time would fail one of the two halves.
TEST_F(NastaveniTest, TheSaleabilitySymbolFollowsTheDecreeInTheCaptions) {
  Dokument(dpUredni, kDecree3of2008, kDen2016);
  EXPECT_EQ(Okno->cbVypocetBezKp->text(),
            QStringLiteral("V rekapitulaci ocenění uvádět i ceny bez vlivu koeficientu Kp (věcnou hodnotu)"));
  dm.IOEngine.DestroyFile();
  Dokument(dpUredni, kDecree53of2016, kDen2016);
  EXPECT_EQ(Okno->cbVypocetBezKpAOpotr->text(),
            QStringLiteral("V rekapitulaci ocenění uvádět i ceny bez vlivu koeficientu pp a opotřebení (reprodukční "
                           "cenu)"));
}

TEST_F(NastaveniTest, TheSectionRowShowsOnlyWithMoreSections) {
  Dokument(dpUredni, kDecree53of2016, kDen2016);
  EXPECT_TRUE(Okno->paOddily->isHidden());
  EXPECT_FALSE(Okno->btRozdelit->isHidden());
  // Splitting adds the second section, after which the row and the button swap: the row appears
  // and takes over from the button, which hides.
  Okno->btRozdelit->click();
  EXPECT_FALSE(Okno->paOddily->isHidden());
  EXPECT_TRUE(Okno->btRozdelit->isHidden());
}

// Needs no window or project, as the mark is decided from the decree's name alone; hence a plain
// TEST and not the fixture.
TEST(DecreeList, MarksTheDecreesOfItsList) {
  EXPECT_TRUE(PredpisSeZnackou(QStringLiteral("441/2013 Sb.")));
  EXPECT_TRUE(PredpisSeZnackou(QStringLiteral("3/2008 Sb.")));
  EXPECT_FALSE(PredpisSeZnackou(QStringLiteral("450/2012 Sb.")));
  EXPECT_FALSE(PredpisSeZnackou(QStringLiteral("53/2016 Sb.")));
}

} // namespace
