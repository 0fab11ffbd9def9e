// The colour-style and page-margin dialogs, on their own and through the
// project properties and the settings into the report.

#include "app/fmParametryStranky.h"
#include "app/fmParametryTextu.h"
#include "app/uKonfigurace.h"
#include "app/uKonfiguraceData.h"
#include "items/summary/uREText.h"
#include "storage/document/uProjekt.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unPomucky.h"
#include "tests/app/NastaveniTestSupport.h"
#include "tests/app/ReportDocument.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>

#include <functional>

namespace {

// Exercises the dialogs for report colours and page margins alone, from the settings and the
// project properties, and as the source of a generated report. Values enter a dialog through
// NactiData and leave through UlozData, or pass through UpravStylOceneni and UpravOkraje, which
// run the whole exchange. A dialog opened by a button blocks its caller, so NaDialogu has to be
// called before the click that opens it. Expected messages are likewise announced before the
// action that raises them.
constexpr int kDen2016 = DayNumber(2016, 3, 1);

// Runs Act on the modal dialog of type D once it shows.
template <typename D> void NaDialogu(std::function<void(D &)> Act) {
  QTimer::singleShot(0, [Act] {
    // The cast gives null both when no dialog is open and when another type of dialog is on top,
    // so a wrong button is reported here.
    auto *d = qobject_cast<D *>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    Act(*d);
    // A dialog that refused to close fails the test rather than hanging it.
    if (d->isVisible()) {
      ADD_FAILURE() << "the dialog stayed open";
      d->reject();
    }
  });
}

// The rows sit on both sides of each limit: a margin of 0.5 passes and 0.49 does not, side margins
// of 2.5 + 2.5 pass and 3 + 3 do not, and upper and lower margins of 7 + 7.7 pass while 7 + 7.8 do
// not.
TEST(ParametryStranky, MarginsAreCheckedInOrderAgainstThePrintableArea) {
  const QString levy = QStringLiteral("Levý okraj je nastaven mimo tisknutelnou obast stránky !");
  const QString dolni = QStringLiteral("Dolní okraj je nastaven mimo tisknutelnou obast stránky !");
  const QString sirka = QStringLiteral("Výsledná šířka stránky je nižší než minimální povolený rozměr !");
  const QString vyska = QStringLiteral("Výsledná výška stránky je nižší než minimální povolený rozměr !");
  const struct {
    double L, H, P, D;
    const char *Font;
    QString Chyba;     // empty: OK closes the dialog
    const char *Fokus; // the edit that gets the focus on a failure
    // The warning does not stop OK: its row has no Chyba, so the dialog must still end as
    // accepted.
    bool Varovani;     // the font width warning
  } pripady[] = {
      {0.5, 0.5, 0.5, 0.5, "Arial", {}, nullptr, false},
      {0.5, 0.5, 0.5, 0.49, "Arial", dolni, "edDolniOkraj", false},
      {2.5, 2, 2.5, 2, "Arial", {}, nullptr, false},
      {2.5, 2, 2.5, 2, "Times New Roman", {}, nullptr, true},
      {3, 2, 3, 2, "Arial", sirka, "edLevyOkraj", false},
      {2, 7, 2, 7.8, "Arial", vyska, "edHorniOkraj", false},
      {2, 7, 2, 7.7, "Arial", {}, nullptr, false},
      // Margin and width both wrong: only the margin speaks.
      {0.4, 2, 6, 2, "Arial", levy, "edLevyOkraj", false},
  };
  for (const auto &c : pripady) {
    SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4 %5").arg(c.L).arg(c.H).arg(c.P).arg(c.D).arg(c.Font).toStdString());
    // A new interface for each row keeps the messages of earlier rows out of Shown.
    TScriptedUserInterface ui;
    TParametryStranky d;
    d.NactiData(c.L, c.H, c.P, c.D, QString::fromLatin1(c.Font));
    if (!c.Chyba.isEmpty())
      TScriptedUserInterface::ExpectMessage(mtError, c.Chyba);
    if (c.Varovani)
      TScriptedUserInterface::ExpectMessage(mtWarning, QStringLiteral("Pro písmo"));
    // The dialog is never run with exec(). Its result starts as Rejected, so an OK that refuses
    // the values simply leaves it there.
    d.btOK->click();
    EXPECT_EQ(d.result(), c.Chyba.isEmpty() ? QDialog::Accepted : QDialog::Rejected);
    QStringList zpravy;
    for (const auto &m : ui.Shown)
      zpravy << m.Text.trimmed();
    if (!c.Chyba.isEmpty()) {
      // Comparing the whole list also proves that a single message came, even for the row where
      // both the left margin and the width are wrong.
      EXPECT_EQ(zpravy, QStringList{c.Chyba});
      ASSERT_NE(d.focusWidget(), nullptr);
      EXPECT_EQ(d.focusWidget()->objectName(), QString::fromLatin1(c.Fokus));
    } else if (c.Varovani) {
      ASSERT_EQ(zpravy.size(), 1);
      EXPECT_TRUE(zpravy[0].startsWith(QStringLiteral("Pro písmo"))) << zpravy[0].toStdString();
      // Either decimal mark will do, since the number may be formatted by locale.
      EXPECT_TRUE(zpravy[0].contains(QStringLiteral("16,5")) || zpravy[0].contains(QStringLiteral("16.5")));
    } else {
      EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(u'|').toStdString();
    }
    double l = 0, h = 0, p = 0, dd = 0;
    // UlozData returns what the edits hold, whether or not OK accepted it, so refused values must
    // come back unchanged as well.
    d.UlozData(l, h, p, dd);
    EXPECT_EQ((std::array{l, h, p, dd}), (std::array{c.L, c.H, c.P, c.D}));
  }
}

TEST(ParametryTextu, ThePalettesAreTheColoursOfTheTable) {
  // Record order: names, names row, found prices, prices row, highlighted
  // texts, highlighted prices, paragraphs, auxiliary, odd, even, frame.
  const struct {
    int Cislo;
    bool Tabulky, Cernobile;
    // TColor keeps red in its lowest byte: 0x363682 in palette 6 is red 0x82, green 0x36 and blue
    // 0x36, the colour the report test below looks for.
    std::array<TColor, 11> Barvy;
  } palety[] = {
      {0,
       false,
       false,
       {0x800000, 0xFFFFFF, 0x800000, 0xFFFFFF, 0x800000, 0x800000, 0x008000, 0x008000, 0xE8E8E8, 0xFFFFFF, 0x808080}},
      {1,
       false,
       false,
       {0xFFFFFF, 0x800000, 0xFFFFFF, 0x2020E0, 0x800000, 0x2020E0, 0x228B22, 0x4F4F2F, 0xFFFFFF, 0xFFFFFF, 0x4F4F2F}},
      {2,
       false,
       true,
       {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000, 0x000000, 0x000000, 0x000000, 0xC0C0C0, 0xFFFFFF, 0x000000}},
      {3,
       true,
       false,
       {0xFFFFFF, 0x804000, 0xFFFFFF, 0x804000, 0x804000, 0x804000, 0x804000, 0x804000, 0xF1E6C0, 0xFFFBEF, 0xD7C26D}},
      {4,
       true,
       false,
       {0xFFFFFF, 0x004000, 0xFFFFFF, 0x004000, 0x004000, 0x004000, 0x004000, 0x004000, 0xACDDCD, 0xD5EEE6, 0x82CCB3}},
      {5,
       true,
       false,
       {0xFFFFFF, 0x06397E, 0xFFFFFF, 0x06397E, 0x06397E, 0x06397E, 0x06397E, 0x06397E, 0xA4D8EB, 0xCCE7F0, 0x7BC8E5}},
      {6,
       true,
       false,
       {0xFFFFFF, 0x363682, 0xFFFFFF, 0x363682, 0x363682, 0x363682, 0x363682, 0x363682, 0xB8B8F4, 0xEAEAFF, 0x9090E0}},
  };
  for (const auto &p : palety) {
    SCOPED_TRACE(p.Cislo);
    const TStylOceneni s = TParametryTextu::ZjistiStylOceneni(p.Cislo);
    EXPECT_EQ(s.Tabulky, p.Tabulky);
    EXPECT_EQ(s.Cernobile, p.Cernobile);
    // The comparison goes by position, so this order of fields must stay the same as the order of
    // colours in the table above.
    const std::array<TColor, 11> barvy{s.BarvaNazvu,
                                       s.BarvaRadkuNazvu,
                                       s.BarvaZjisteneCeny,
                                       s.BarvaRadkuZjisteneCeny,
                                       s.BarvaZvyraznenehoTextu,
                                       s.BarvaDilciCastkyKc,
                                       s.BarvaParagrafu,
                                       s.BarvaPomocnychVypoctu,
                                       s.BarvaLichehoRadku,
                                       s.BarvaSudehoRadku,
                                       s.BarvaRameckuTabulky};
    EXPECT_EQ(barvy, p.Barvy);
  }
}

TEST(ParametryTextu, BlackAndWhiteKeepsTheColoursAndAPaletteBringsThePanelBack) {
  TScriptedUserInterface ui;
  TParametryTextu d;
  TStylOceneni puvodni = TParametryTextu::ZjistiStylOceneni(0);
  // Tabulky is on in the style handed in and off in the one that later receives the result, which
  // shows whether UlozData touches it.
  puvodni.Tabulky = true;
  d.NactiData(puvodni);
  // isHidden() is used because the dialog itself is never shown, and isVisible() would be false
  // for the panel in either state.
  EXPECT_FALSE(d.paBarvy->isHidden());
  const QList<QAction *> polozky = d.mePaleta->actions();
  // Triggers the menu entry with the given title. The return leaves the lambda at the first match,
  // so FAIL is reached only when no entry has that title.
  const auto vyber = [&](const QString &Titulek) {
    for (QAction *a : polozky)
      if (a->text() == Titulek)
        return a->trigger();
    FAIL() << Titulek.toStdString();
  };
  vyber(QStringLiteral("Černobílá"));
  EXPECT_TRUE(d.cbCernobile->isChecked());
  EXPECT_TRUE(d.paBarvy->isHidden());
  EXPECT_EQ(d.Barva(0), 0x800000u) << "the buttons keep their colours";
  vyber(QStringLiteral("Modrá"));
  EXPECT_FALSE(d.cbCernobile->isChecked());
  EXPECT_FALSE(d.paBarvy->isHidden());
  TStylOceneni vysledek;
  vysledek.Tabulky = false;
  d.UlozData(vysledek);
  TStylOceneni modra = TParametryTextu::ZjistiStylOceneni(3);
  modra.Tabulky = false;
  EXPECT_EQ(vysledek, modra) << "every button takes the blue palette; Tabulky stays the caller's";

  // A colour button takes what the chooser gives, a cancelled chooser nothing.
  TColor nabidnuta = 0;
  // Replaces the colour chooser. It notes the colour it was offered, which must be the button's
  // current one: 0x804000, position 6 of palette 3.
  d.VolbaBarvy = [&](TColor &Barva, QWidget *) {
    nabidnuta = Barva;
    Barva = 0x123456;
    return true;
  };
  d.btBarvy[6]->click();
  EXPECT_EQ(nabidnuta, 0x804000u);
  EXPECT_EQ(d.Barva(6), 0x123456u);
  // This chooser changes the colour and still reports a cancel, so the button has to go by the
  // returned value and not by the changed argument.
  d.VolbaBarvy = [](TColor &Barva, QWidget *) {
    Barva = 0xABCDEF;
    return false;
  };
  d.btBarvy[6]->click();
  EXPECT_EQ(d.Barva(6), 0x123456u);
}

TEST(ParametryTextu, SavingAsDefaultWritesTheSettingsOnlyOnYes) {
  TScriptedUserInterface ui;
  // The test overwrites the stored defaults, so they are kept here and written back at its end.
  const TKonfiguraceData pred = NactiKonfiguraci(TNabidkyKonfigurace::Instalovane());
  TParametryTextu d;
  TStylOceneni styl = TParametryTextu::ZjistiStylOceneni(5);
  styl.Cernobile = true;
  // The opposite of the stored value, so that a save which wrongly wrote Tabulky too would show in
  // the comparison.
  styl.Tabulky = !pred.VychoziStylOceneni.Tabulky;
  d.NactiData(styl);
  ui.Answer({mrNo});
  d.meUlozitJakoVychozi->trigger();
  EXPECT_EQ(NactiKonfiguraci(TNabidkyKonfigurace::Instalovane()).VychoziStylOceneni, pred.VychoziStylOceneni);
  // Two answers are needed this time: yes to the question and OK to the message that confirms the
  // save.
  ui.Answer({mrYes, mrOk});
  d.meUlozitJakoVychozi->trigger();
  // Shown now holds the question answered no, the question answered yes and the confirmation, in
  // that order; the indexes below depend on it.
  ASSERT_GE(ui.Shown.size(), 3);
  EXPECT_EQ(ui.Shown[1].DefaultButton, mbNo);
  EXPECT_EQ(ui.Shown[2].Text.trimmed(), N(QStringLiteral("Výchozí paleta barev nastavena.")));
  EXPECT_EQ(ReadSettingsString(QStringLiteral("CERNOBILE"), QString()), QStringLiteral("A"));
  TStylOceneni ocekavany = styl;
  ocekavany.Tabulky = pred.VychoziStylOceneni.Tabulky;
  EXPECT_EQ(NactiKonfiguraci(TNabidkyKonfigurace::Instalovane()).VychoziStylOceneni, ocekavany);
  UlozKonfiguraci(pred);
}

// The settings edit their defaults in the same dialogs; the default palette
// cannot be saved from inside the settings.
TEST(ParametryTextu, TheSettingsEditTheirDefaultsInTheDialogs) {
  TScriptedUserInterface ui;
  TKonfigurace k(nullptr, TNabidkyKonfigurace::Instalovane());
  k.NactiData();
  // The check box of the settings owns this value. Palette 5 has Tabulky on, so the expected style
  // below takes the remembered state instead.
  const bool tabulky = k.cbTabulky->isChecked();
  NaDialogu<TParametryTextu>([](TParametryTextu &d) {
    EXPECT_FALSE(d.meUlozitJakoVychozi->isVisible());
    d.VyberPaletu(5);
    d.btOK->click();
  });
  k.btBarvy->click();
  NaDialogu<TParametryStranky>([](TParametryStranky &d) {
    SetEditNumber(d.edLevyOkraj, 2, false, 3);
    SetEditNumber(d.edHorniOkraj, 2, false, 1.5);
    d.btOK->click();
  });
  k.btStranka->click();
  const TKonfiguraceData h = k.Hodnoty();
  TStylOceneni hneda = TParametryTextu::ZjistiStylOceneni(5);
  hneda.Tabulky = tabulky;
  EXPECT_EQ(h.VychoziStylOceneni, hneda);
  EXPECT_DOUBLE_EQ(h.VychoziLevyOkraj, 3);
  EXPECT_DOUBLE_EQ(h.VychoziHorniOkraj, 1.5);
}

// The properties hand the document's style and margins to the dialogs and
// store what comes back.
TEST_F(NastaveniTest, TheDialogsOfThePropertiesChangeTheStoredStyleAndMargins) {
  Dokument(dpUredni, kDecree53of2016, kDen2016);
  ReportStyle = TParametryTextu::ZjistiStylOceneni(0);
  ReportStyle.Tabulky = true;
  LeftMarginCm = RightMarginCm = TopMarginCm = BottomMarginCm = 2;
  // The style and margins are put into the header before the window is created, so that it has
  // them to hand to the dialogs.
  WriteProjectHeader(1);
  NoveOkno();
  NaDialogu<TParametryTextu>([](TParametryTextu &d) {
    d.VyberPaletu(4);
    d.btOK->click();
  });
  Okno->btParametryTextu->click();
  NaDialogu<TParametryStranky>([](TParametryStranky &d) {
    SetEditNumber(d.edLevyOkraj, 2, false, 2.5);
    SetEditNumber(d.edDolniOkraj, 2, false, 1.25);
    d.btOK->click();
  });
  Okno->brParametryStranky->click();
  // Storno hands nothing back.
  NaDialogu<TParametryStranky>([](TParametryStranky &d) {
    // A right margin of 4 is typed and then cancelled; the check for 2 at the end shows that it
    // was dropped.
    SetEditNumber(d.edPravyOkraj, 2, false, 4);
    d.btStorno->click();
  });
  Okno->brParametryStranky->click();
  Okno->UlozData(1);
  // Clears the values in memory so that the checks see what was read back from the header and not
  // what was left over.
  ReportStyle = TStylOceneni();
  LeftMarginCm = BottomMarginCm = 0;
  ReadProjectHeader(1);
  TStylOceneni zelena = TParametryTextu::ZjistiStylOceneni(4);
  zelena.Tabulky = true;
  EXPECT_EQ(ReportStyle, zelena);
  EXPECT_DOUBLE_EQ(LeftMarginCm, 2.5);
  EXPECT_DOUBLE_EQ(RightMarginCm, 2);
  EXPECT_DOUBLE_EQ(BottomMarginCm, 1.25);
}

// Adds nothing to the base class; it only gives these tests a suite name of their own.
class ParametryZpravy : public TReportDocumentTest {};

// What the dialogs give reaches the generated report: the colours of its
// text and the width of its page.
TEST_F(ParametryZpravy, TheStyleColoursTheReportAndTheMarginsSetItsPage) {
  Open(2);
  NaDialogu<TParametryTextu>([](TParametryTextu &d) {
    d.VyberPaletu(6);
    d.btOK->click();
  });
  // The style is changed in place, and true means the dialog was confirmed. It still has to be
  // written to the document before the report is generated.
  ASSERT_TRUE(UpravStylOceneni(ReportStyle, window.get()));
  WriteReportStyle(ReportStyle);
  // UpravOkraje works on copies. Only the left and right margins are edited in the dialog, so only
  // those two are copied back afterwards.
  double l = LeftMarginCm, h = TopMarginCm, p = RightMarginCm, d = BottomMarginCm;
  NaDialogu<TParametryStranky>([](TParametryStranky &dlg) {
    SetEditNumber(dlg.edLevyOkraj, 2, false, 3);
    SetEditNumber(dlg.edPravyOkraj, 2, false, 2);
    dlg.btOK->click();
  });
  ASSERT_TRUE(UpravOkraje(l, h, p, d, QStringLiteral("Arial"), window.get()));
  LeftMarginCm = l;
  RightMarginCm = p;
  window->meZobrazitPosudekClick();
  ASSERT_NE(window->OknoPosudku(), nullptr);
  const QColor karminova(0x82, 0x36, 0x36);
  bool nalezena = false;
  // Walks every fragment of every paragraph; a single one in the palette's colour is enough.
  for (QTextBlock b = window->OknoPosudku()->Editor2->edPopis->document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      nalezena = nalezena || it.fragment().charFormat().foreground().color() == karminova;
  EXPECT_TRUE(nalezena);
  const TPageRect &r = window->OknoPosudku()->Editor2->edPopis->PageRect();
  EXPECT_EQ(r.Left, CmToTwips(3));
  // Right is a position counted from the left edge of the paper, so a right margin of 2 cm lies at
  // the paper width less 2 cm.
  EXPECT_EQ(r.Right, kPaperWidthTwips - CmToTwips(2));
}

} // namespace
