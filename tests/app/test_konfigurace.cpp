// The program settings: the keys of the settings file, the header and footer
// templates, the settings dialog and the defaults it gives new documents.

#include "app/uKonfigurace.h"
#include "app/unQtUserInterface.h"
#include "items/framework/uTabulka.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uTextoveCasti.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/ComboText.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"
#include "ui/rtf/uRtf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Second in the list and with letters outside ASCII: a match on it can't be confused with the fall
// back to the first printer, and a search that ignores case has to handle "Á" and "Ř" too.
const QString kTiskarna = QStringLiteral("Kancelář PDF");

// The choices the settings are checked against: the fonts with Calibri and two printers, so the
// results do not depend on the machine.
TNabidkyKonfigurace Nabidky() {
  TNabidkyKonfigurace n;
  n.Fonty = SeznamFontu(true);
  n.Tiskarny = {QStringLiteral("PDFCreator"), kTiskarna};
  return n;
}

// A file that can't be opened reads as empty, the same as one with no content.
QByteArray Obsah(const QString &Jmeno) {
  QFile f(TestPath(Jmeno));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the bytes as given, so the caller does the encoding. The file is closed on return, before
// the settings are read. A failed ASSERT ends only this helper and the calling test goes on.
void Zapis(const QString &Jmeno, const QByteArray &Bajty) {
  QFile f(TestPath(Jmeno));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(Bajty);
}

// The marker "<chybí>" tells a key that is missing from one stored with an empty value, such as
// ROZLISENI.
QString Klic(const char *Nazev) { return ReadSettingsString(QString::fromLatin1(Nazev), QStringLiteral("<chybí>")); }

// Each test starts without a settings file and templates, with the beep on.
class Konfigurace : public ::testing::Test {
protected:
  // Cleans before the test as well as after it, since an interrupted run can leave its files
  // behind.
  void SetUp() override { Uklid(); }
  void TearDown() override {
    Uklid();
    // The beep switch is not one of the files Uklid removes, so it has to be put back separately.
    SetWarningBeep(true);
  }
  // Tests that go through several cases call this between them as well. Removing a file that does
  // not exist just fails quietly.
  static void Uklid() {
    for (const char *jmeno : {"VALMIRA.INI", "zahlavi.usr", "zapati.usr"})
      QFile::remove(TestPath(QString::fromLatin1(jmeno)));
  }
  TScriptedUserInterface UI;
  TDocumentState Dokument;
};

// Fonty holds each font once, in order of appearance. Velikost is the size of the last piece of
// text and stays 0 when the paragraph is empty.
struct TText {
  QString Text;
  Qt::Alignment Zarovnani;
  QStringList Fonty;
  qreal Velikost = 0;
};

// The text of an RTF header with its paragraph alignment and the fonts of its characters.
TText Precti(const QString &Rtf) {
  // The RTF is held in a string but parsed as bytes, hence the conversion to CP1250. Text covers
  // the whole document, while alignment, fonts and size come from its first paragraph only.
  QTextDocument doc;
  EXPECT_TRUE(ReadRtf(ToCp1250(Rtf), doc)) << Rtf.toStdString();
  TText t;
  t.Text = doc.toPlainText();
  // The mask drops any vertical flags, so the result can be compared with a plain AlignLeft,
  // AlignHCenter or AlignRight.
  t.Zarovnani = doc.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask;
  for (auto it = doc.begin().begin(); !it.atEnd(); ++it) {
    const QTextCharFormat f = it.fragment().charFormat();
    t.Fonty.append(f.fontFamilies().toStringList().value(0));
    t.Velikost = f.fontPointSize();
  }
  t.Fonty.removeDuplicates();
  return t;
}

TEST_F(Konfigurace, EveryKeyIsWrittenWithItsDefaultInTheFormOfTheFile) {
  // No settings file exists yet, so loading yields the defaults and saving has to write them all
  // out.
  UlozKonfiguraci(NactiKonfiguraci(Nabidky()));
  // Used twice: for the value of each key and, further down, for the order of the keys in the
  // file. Yes and no are stored as "A" and "N", colours as decimal numbers. The empty ROZLISENI
  // must still be present, or Klic would return its marker.
  const struct {
    const char *Klic;
    const char *Hodnota;
  } klice[] = {
      {"ODDELOVAC", "1"},
      {"FORMATMENY", "1"},
      {"FORMATDATUMU", "0"},
      {"POPISVYPOCTU", "1"},
      {"RAMECKOVATFOTO", "N"},
      {"SAMOSTATNADOLOZKA", "A"},
      {"POLOZKANANOVESTRANCE", "N"},
      {"SAMOSTATNAREKAPITULACE", "A"},
      {"KOMPLETK4", "A"},
      {"MENAKC", "N"},
      {"NAZEVFONTU", "Arial"},
      {"TABULKY", "A"},
      {"CERNOBILE", "N"},
      {"BARVANAZEV", "4194304"},               // 0x400000
      {"BARVAPOZADINAZVU", "16777215"},        // 0xFFFFFF
      {"BARVAZJISTENACENA", "4194304"},        // 0x400000
      {"BARVAPOZADIZJISTENACENA", "16777215"}, // 0xFFFFFF
      {"BARVAZVYRAZNENE", "4194304"},
      {"BARVACASTKAKC", "4194304"},
      {"BARVAPARAGRAF", "4194304"},
      {"BARVAPOMOCNE", "4210752"},        // 0x404040
      {"BARVALICHEHORADKU", "16777215"},  // 0xFFFFFF
      {"BARVASUDEHORADKU", "16777215"},   // 0xFFFFFF
      {"BARVARAMECKUTABULKY", "8421504"}, // 0x808080
      {"LEVYOKRAJ", "2"},
      {"PRAVYOKRAJ", "2"},
      {"HORNIOKRAJ", "2"},
      {"DOLNIOKRAJ", "2"},
      {"PRESNOST", "3"},
      {"CISLOVANI", "A"},
      {"CENY", "A"},
      {"ROZLISENI", ""},
      {"PDF", "PDFCreator"},
      {"AKTUALIZACE", "N"},
      {"BARVAAKTIVNIHORADKU", "13499135"}, // 0xCDFAFF
      {"EFEKTY", "A"},
  };
  for (const auto &k : klice)
    EXPECT_EQ(Klic(k.Klic), QString::fromLatin1(k.Hodnota)) << k.Klic;
  // The older header and footer keys are only ever read.
  for (const char *starsi : {"ZAHLAVI", "ZARZAHLAVI", "ZAPATI", "ZARZAPATI"})
    EXPECT_EQ(Klic(starsi), QStringLiteral("<chybí>")) << starsi;
  // Every key once, in the dialog's order.
  const QString ini = FromCp1250(Obsah(QStringLiteral("VALMIRA.INI")));
  // Looking a key up by name can't show a duplicate or a changed order, so the raw lines are
  // compared. Lines without "=", such as the section heading, are skipped.
  QStringList poradi;
  for (const QString &radek : ini.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
    if (radek.contains(QLatin1Char('=')))
      poradi.append(radek.left(radek.indexOf(QLatin1Char('='))));
  QStringList ocekavane;
  for (const auto &k : klice)
    ocekavane.append(QString::fromLatin1(k.Klic));
  EXPECT_EQ(poradi, ocekavane);
}

TEST_F(Konfigurace, ChangedValuesAreWrittenAndReadBackTyped) {
  // Each value set below differs from its default. A field left out of the writing or the reading
  // would come back as the default and break the comparison of the whole structure.
  TKonfiguraceData d = NactiKonfiguraci(Nabidky());
  d.Oddelovac = 0;
  d.FormatMeny = 0;
  d.FormatDatumu = 1;
  d.PopisVypoctu = 2;
  d.OramovatFoto = true;
  d.SamostatnaDolozka = false;
  d.PolozkaNaNoveStrance = true;
  d.SamostatnaRekapitulace = false;
  d.K4 = false;
  d.VynutitKC = true;
  d.VychoziZahlavi = HlavickaJakoRtf(QStringLiteral("Posudek č. <%cisloposudku%>"), QStringLiteral("L"));
  d.VychoziZapati = HlavickaJakoRtf(QStringLiteral("Žluťoučký kůň"), QStringLiteral("P"));
  d.NazevFontu = QStringLiteral("Calibri");
  TStylOceneni &s = d.VychoziStylOceneni;
  // Filled by position, so it depends on the order of the members. The eleven colours all differ,
  // so two swapped keys would show; the first one, 0x010203, is expected under BARVANAZEV as
  // 66051.
  s = {false,    true,     0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F,
       0x101112, 0x131415, 0x161718, 0x191A1B, 0x1C1D1E, 0x1F2021};
  d.VychoziLevyOkraj = 2.5;
  d.VychoziPravyOkraj = 1.25;
  d.VychoziHorniOkraj = 3;
  d.VychoziDolniOkraj = 0.1;
  d.Presnost = 5;
  d.Cislovani = false;
  d.Ceny = false;
  d.PDF = kTiskarna;
  d.Aktualizace = true;
  d.BarvaAktivnihoRadku = 0x00FF00;
  d.Efekty = false;
  // The document's decimal comma does not reach the file.
  DecimalSeparatorChoice = 1;
  UlozKonfiguraci(d);
  // Compares every field in one go; the single keys below then check the form in which they are
  // stored.
  EXPECT_EQ(NactiKonfiguraci(Nabidky()), d);
  // Margins are written with a point and without padding zeros, although the document is set to a
  // comma.
  EXPECT_EQ(Klic("LEVYOKRAJ"), QStringLiteral("2.5"));
  EXPECT_EQ(Klic("PRAVYOKRAJ"), QStringLiteral("1.25"));
  EXPECT_EQ(Klic("DOLNIOKRAJ"), QStringLiteral("0.1"));
  EXPECT_EQ(Klic("CERNOBILE"), QStringLiteral("A"));
  EXPECT_EQ(Klic("TABULKY"), QStringLiteral("N"));
  EXPECT_EQ(Klic("BARVANAZEV"), QStringLiteral("66051")); // 0x010203
  EXPECT_EQ(Klic("PDF"), kTiskarna);
  EXPECT_EQ(Klic("EFEKTY"), QStringLiteral("N"));
}

TEST_F(Konfigurace, StoredValuesAreReadInTheirFormAndKeptInsideTheirLists) {
  // Each case is one line of the file, the field it ends up in and the expected value. Only a
  // capital "A" means yes, so "a", "Ano" and an empty value all read as no, even where the default
  // is yes. A colour or margin that can't be read as a number gives the default: "1,75" becomes 2.
  const struct {
    const char *Radek;
    std::function<QString(const TKonfiguraceData &)> Pole;
    const char *Ocekavano;
  } pripady[] = {
      {"RAMECKOVATFOTO=A", [](auto &d) { return QString::number(d.OramovatFoto); }, "1"},
      {"RAMECKOVATFOTO=a", [](auto &d) { return QString::number(d.OramovatFoto); }, "0"},
      {"SAMOSTATNADOLOZKA=", [](auto &d) { return QString::number(d.SamostatnaDolozka); }, "0"},
      {"TABULKY=Ano", [](auto &d) { return QString::number(d.VychoziStylOceneni.Tabulky); }, "0"},
      {"BARVANAZEV=255", [](auto &d) { return QString::number(d.VychoziStylOceneni.BarvaNazvu); }, "255"},
      {"BARVANAZEV=$FF", [](auto &d) { return QString::number(d.VychoziStylOceneni.BarvaNazvu); }, "4194304"},
      {"BARVAAKTIVNIHORADKU=zelena", [](auto &d) { return QString::number(d.BarvaAktivnihoRadku); }, "13499135"},
      {"LEVYOKRAJ=1.75", [](auto &d) { return QString::number(d.VychoziLevyOkraj); }, "1.75"},
      {"LEVYOKRAJ=1,75", [](auto &d) { return QString::number(d.VychoziLevyOkraj); }, "2"},
      {"LEVYOKRAJ=inf", [](auto &d) { return QString::number(d.VychoziLevyOkraj); }, "2"},
      {"PRESNOST=5", [](auto &d) { return QString::number(d.Presnost); }, "5"},
      {"PRESNOST=7", [](auto &d) { return QString::number(d.Presnost); }, "3"},
      {"PRESNOST=2", [](auto &d) { return QString::number(d.Presnost); }, "3"},
      {"ODDELOVAC=0", [](auto &d) { return QString::number(d.Oddelovac); }, "0"},
      {"ODDELOVAC=5", [](auto &d) { return QString::number(d.Oddelovac); }, "1"},
      {"ODDELOVAC=-3", [](auto &d) { return QString::number(d.Oddelovac); }, "0"},
      {"FORMATMENY=2", [](auto &d) { return QString::number(d.FormatMeny); }, "1"},
      {"FORMATDATUMU=9", [](auto &d) { return QString::number(d.FormatDatumu); }, "1"},
      {"POPISVYPOCTU=3", [](auto &d) { return QString::number(d.PopisVypoctu); }, "2"},
      {"POPISVYPOCTU=-1", [](auto &d) { return QString::number(d.PopisVypoctu); }, "0"},
      {"NAZEVFONTU=times new roman", [](auto &d) { return d.NazevFontu; }, "Times New Roman"},
      {"NAZEVFONTU=Comic Sans MS", [](auto &d) { return d.NazevFontu; }, "Arial"},
      {"PDF=", [](auto &d) { return d.PDF; }, "PDFCreator"},
      {"PDF=KANCELÁŘ pdf", [](auto &d) { return d.PDF; }, "Kancelář PDF"},
      {"PDF=Jiná tiskárna", [](auto &d) { return d.PDF; }, ""},
      {"ROZLISENI=1024x768 bodů", [](auto &d) { return d.Rozliseni; }, ""},
  };
  // A choice outside its list moves to the nearest end: ODDELOVAC 5 becomes 1 and -3 becomes 0.
  // PRESNOST does not: 7 becomes the default 3, not 5. Fonts and printers match regardless of case
  // and take the list's spelling. An unknown font becomes Arial, an unknown printer becomes empty,
  // and only an empty PDF key takes the first printer.
  for (const auto &p : pripady) {
    // The file is rewritten with a single key for each case, so all the others are at their
    // defaults and nothing carries over from the case before.
    Zapis(QStringLiteral("VALMIRA.INI"), ToCp1250(QStringLiteral("[VALMIRA]\r\n") + QString::fromUtf8(p.Radek)));
    EXPECT_EQ(p.Pole(NactiKonfiguraci(Nabidky())), QString::fromUtf8(p.Ocekavano)) << p.Radek;
  }
}

TEST_F(Konfigurace, CalibriIsOfferedOnlyWhenInstalled) {
  // The argument says whether Calibri is installed. It is added at the end, so the other three
  // keep their places.
  EXPECT_EQ(SeznamFontu(false),
            QStringList({QStringLiteral("Arial"), QStringLiteral("Tahoma"), QStringLiteral("Times New Roman")}));
  EXPECT_EQ(SeznamFontu(true).last(), QStringLiteral("Calibri"));
  Zapis(QStringLiteral("VALMIRA.INI"), "[VALMIRA]\r\nNAZEVFONTU=Calibri\r\n");
  TNabidkyKonfigurace bez = Nabidky();
  // The same stored font is now checked against a list without Calibri, so loading has to fall
  // back to Arial.
  bez.Fonty = SeznamFontu(false);
  EXPECT_EQ(NactiKonfiguraci(bez).NazevFontu, QStringLiteral("Arial"));
}

TEST_F(Konfigurace, WithoutTemplatesTheDefaultHeaderAndFooterAreWrittenCentredInArial8) {
  // SetUp has removed both templates, so the texts come from the program's defaults and saving
  // creates the files.
  UlozKonfiguraci(NactiKonfiguraci(Nabidky()));
  const struct {
    const char *Soubor;
    QString Text;
  } sablony[] = {{"zahlavi.usr", QStringLiteral("- <%strana%>/<%pocetstran%> -")},
                 {"zapati.usr", QStringLiteral("Zpracováno v programu <%valmira%>")}};
  for (const auto &s : sablony) {
    const TText t = Precti(FromCp1250(Obsah(QString::fromLatin1(s.Soubor))));
    EXPECT_EQ(t.Text, s.Text) << s.Soubor;
    EXPECT_EQ(t.Zarovnani, Qt::AlignHCenter) << s.Soubor;
    // A single font for the whole paragraph means that the fields in angle brackets are not set
    // differently from the text around them.
    EXPECT_EQ(t.Fonty, QStringList{QStringLiteral("Arial")}) << s.Soubor;
    EXPECT_EQ(t.Velikost, 8) << s.Soubor;
  }
}

TEST_F(Konfigurace, OlderHeaderKeysAreConvertedOnceAndThenTheTemplateHolds) {
  // The older alignment letters: L is left, S is centre and P is right.
  const struct {
    const char *Zarovnani;
    Qt::Alignment Ocekavano;
  } pripady[] = {{"L", Qt::AlignLeft}, {"S", Qt::AlignHCenter}, {"P", Qt::AlignRight}};
  for (const auto &p : pripady) {
    // Needed in each round: the template saved by the previous case would win over the keys, and
    // the alignment would stay that of the first case.
    Uklid();
    Zapis(QStringLiteral("VALMIRA.INI"), ToCp1250(QStringLiteral("[VALMIRA]\r\nZAHLAVI=Posudek č. 12\r\nZARZAHLAVI=") +
                                                  QString::fromLatin1(p.Zarovnani) + QStringLiteral("\r\n")));
    UlozKonfiguraci(NactiKonfiguraci(Nabidky()));
    const TText t = Precti(FromCp1250(Obsah(QStringLiteral("zahlavi.usr"))));
    EXPECT_EQ(t.Text, QStringLiteral("Posudek č. 12"));
    EXPECT_EQ(t.Zarovnani, p.Ocekavano) << p.Zarovnani;
    EXPECT_EQ(t.Fonty, QStringList{QStringLiteral("Arial")});
    EXPECT_EQ(t.Velikost, 8);
  }
  // The template now wins over the keys.
  WriteSettingsString(QStringLiteral("ZAHLAVI"), QStringLiteral("Jiný text"));
  EXPECT_EQ(Precti(NactiKonfiguraci(Nabidky()).VychoziZahlavi).Text, QStringLiteral("Posudek č. 12"));
  // An RTF header keeps its own text, with the font and size of a header.
  const TText rtf = Precti(HlavickaJakoRtf(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Courier New;}}\\f0\\fs40 "
                                                          "Strana <%strana%>\\par}"),
                                           QStringLiteral("X")));
  EXPECT_EQ(rtf.Text, QStringLiteral("Strana <%strana%>"));
  EXPECT_EQ(rtf.Fonty, QStringList{QStringLiteral("Arial")});
  EXPECT_EQ(rtf.Velikost, 8);
}

TEST_F(Konfigurace, CustomColoursOfTheChooserAreSixteenEntries) {
  // An entry's place follows from its letter: ColorA is at 0, ColorC at 2 and ColorP at 15.
  // Letters missing from the text, here B and D to P, are filled with FFFFFFFF.
  const QStringList barvy = VlastniBarvyZeZapisu(QStringLiteral("ColorA=CDFAFF;ColorC=00FF00;"));
  ASSERT_EQ(barvy.size(), 16);
  EXPECT_EQ(barvy[0], QStringLiteral("ColorA=CDFAFF"));
  EXPECT_EQ(barvy[1], QStringLiteral("ColorB=FFFFFFFF"));
  EXPECT_EQ(barvy[2], QStringLiteral("ColorC=00FF00"));
  EXPECT_EQ(barvy[15], QStringLiteral("ColorP=FFFFFFFF"));
  // Each entry ends with a semicolon, the last one too. Reading the text back must give the same
  // sixteen entries, without an empty one at the end.
  const QString zapis = ZapisVlastnichBarev(barvy);
  EXPECT_TRUE(zapis.startsWith(QStringLiteral("ColorA=CDFAFF;ColorB=FFFFFFFF;ColorC=00FF00;")));
  EXPECT_TRUE(zapis.endsWith(QStringLiteral("ColorP=FFFFFFFF;")));
  EXPECT_EQ(VlastniBarvyZeZapisu(zapis), barvy);
}

// ---------------------------------------------------------------------------
// The dialog

TEST_F(Konfigurace, CancelPutsBackTheConfirmedValuesAndNewDocumentsTakeThem) {
  TKonfigurace dialog(nullptr, Nabidky());
  dialog.NactiData();
  // A byte copy of the file, to show at the end that neither the restore button nor Cancel writes
  // anything.
  const QByteArray ini = Obsah(QStringLiteral("VALMIRA.INI"));
  const TKonfiguraceData potvrzene = dialog.Data();
  dialog.cbOddelovac->setCurrentIndex(0);
  dialog.cbK4->setChecked(false);
  dialog.cbNazevFontu->setCurrentText(QStringLiteral("Tahoma"));
  // The restore button asks for confirmation during the click, so the answer has to be ready
  // before it.
  UI.Answer({mrYes});
  dialog.btVychozi->click();
  // Makes sure that there is something to undo; otherwise the check after Cancel would pass
  // without proving anything.
  ASSERT_NE(dialog.Hodnoty(), potvrzene);
  dialog.btStorno->click();
  // Hodnoty reads what the controls show now, Data holds what was last confirmed. After Cancel the
  // two must agree again.
  EXPECT_EQ(dialog.Hodnoty(), potvrzene);
  EXPECT_EQ(dialog.cbOddelovac->currentIndex(), 1);
  EXPECT_TRUE(dialog.cbK4->isChecked());
  EXPECT_EQ(Obsah(QStringLiteral("VALMIRA.INI")), ini);
  // Called while the dialog is alive, so the new document takes the confirmed values and not the
  // edits that were cancelled.
  TKonfigurace::NastavNovyDokument();
  EXPECT_EQ(DecimalSeparatorChoice, 1);
  EXPECT_TRUE(CurrentSection().KompletniK4);
  EXPECT_EQ(DocumentFontName, QStringLiteral("Arial"));
  EXPECT_EQ(ReportStyle.BarvaLichehoRadku, 0xFFFFFFu);
}

TEST_F(Konfigurace, RestoreThenOkWritesTheRestoreColumnAndLeavesTheProgramSettings) {
  // These three keys start away from their defaults, so the end of the test shows which of them
  // the restore touches: the row colour returns to 13499135, while CISLOVANI and EFEKTY stay "N".
  WriteSettingsString(QStringLiteral("CISLOVANI"), QStringLiteral("N"));
  WriteSettingsString(QStringLiteral("EFEKTY"), QStringLiteral("N"));
  WriteSettingsString(QStringLiteral("BARVAAKTIVNIHORADKU"), QStringLiteral("255"));
  TKonfigurace dialog(nullptr, Nabidky());
  dialog.NactiData();
  // Answering No must leave the controls as they were loaded.
  UI.Answer({mrNo});
  dialog.btVychozi->click();
  EXPECT_EQ(dialog.Hodnoty(), dialog.Data());
  UI.Answer({mrYes});
  dialog.btVychozi->click();
  // The restore only fills the controls; the file changes here.
  dialog.UlozData();
  // The restore values are not those of a first start: odd rows get 0xE8E8E8 instead of white,
  // photos are framed, and KOMPLETK4 is "N" instead of "A".
  const struct {
    const char *Klic;
    const char *Hodnota;
  } klice[] = {{"BARVALICHEHORADKU", "15263976"},   // 0xE8E8E8
               {"BARVARAMECKUTABULKY", "12632256"}, // 0xC0C0C0
               {"RAMECKOVATFOTO", "A"},
               {"KOMPLETK4", "N"},
               {"BARVAAKTIVNIHORADKU", "13499135"},
               {"CISLOVANI", "N"},
               {"EFEKTY", "N"}};
  for (const auto &k : klice)
    EXPECT_EQ(Klic(k.Klic), QString::fromLatin1(k.Hodnota)) << k.Klic;
  // One question for each click of the restore button; loading and saving ask nothing.
  ASSERT_EQ(UI.Shown.size(), 2);
  EXPECT_EQ(UI.Shown[0].Text,
            ApplyCzechNoBreakSpaces(QStringLiteral("Opravdu se chcete vrátit k výchozí konfiguraci ?")));
  EXPECT_EQ(UI.Shown[0].Type, mtConfirmation);
  // No is the default button, so pressing Enter by habit does not throw the settings away.
  EXPECT_EQ(UI.Shown[0].DefaultButton, int(mbNo));
}

TEST_F(Konfigurace, TheDecimalSeparatorRelabelsTheMoneyFormatsAndKeepsTheChoice) {
  TKonfigurace dialog(nullptr, Nabidky());
  dialog.NactiData();
  // The first format is chosen before the separator changes, since the default is the second. If
  // relabelling lost the choice, the check of the index below would show it.
  dialog.cbFormatMeny->setCurrentIndex(0);
  dialog.cbOddelovac->setCurrentIndex(0);
  EXPECT_EQ(dialog.cbFormatMeny->itemText(0), QStringLiteral(".00 Kč"));
  EXPECT_EQ(dialog.cbFormatMeny->itemText(1), QStringLiteral(".- Kč"));
  EXPECT_EQ(dialog.cbFormatMeny->currentIndex(), 0);
  dialog.cbOddelovac->setCurrentIndex(1);
  EXPECT_EQ(dialog.cbFormatMeny->itemText(0), QStringLiteral(",00 Kč"));
  EXPECT_EQ(dialog.cbFormatMeny->itemText(1), QStringLiteral(",- Kč"));
  // Loading a point separator shows the points at once.
  WriteSettingsString(QStringLiteral("ODDELOVAC"), QStringLiteral("0"));
  // Loading drops the unsaved choice of the first format and returns to the default 1, so the
  // second label is shown, now with a point.
  dialog.NactiData();
  EXPECT_EQ(dialog.cbFormatMeny->currentText(), QStringLiteral(".- Kč"));
}

// The closed lists of the dialog show their lines whole, the long texts of
// the calculation description too.
TEST_F(Konfigurace, EveryListShowsItsLinesWhole) {
  TKonfigurace dialog(nullptr, Nabidky());
  dialog.NactiData();
  // Finds the lists by type and not by name, so one added to the dialog later is checked as well.
  for (const QComboBox *combo : dialog.findChildren<QComboBox *>())
    EXPECT_EQ(MissingComboTextWidth(*combo), 0) << combo->objectName().toStdString();
}

TEST_F(Konfigurace, PrecisionOutsideItsListShowsStandardAndIsSavedAsThree) {
  // The file holds a number that the list does not offer. Loading and saving without any edit is
  // enough to replace the 7 with 3.
  WriteSettingsString(QStringLiteral("PRESNOST"), QStringLiteral("7"));
  TKonfigurace dialog(nullptr, Nabidky());
  dialog.NactiData();
  EXPECT_EQ(dialog.cbPresnost->currentText(), QStringLiteral("standardní"));
  dialog.UlozData();
  EXPECT_EQ(Klic("PRESNOST"), QStringLiteral("3"));
}

TEST_F(Konfigurace, APrinterThatIsNotInstalledIsSavedEmpty) {
  // Here the printers are known from the start, so an unknown name can be dropped on loading: no
  // line is selected and saving writes an empty key.
  WriteSettingsString(QStringLiteral("PDF"), QStringLiteral("Stará tiskárna"));
  TKonfigurace dialog(nullptr, Nabidky());
  dialog.NactiData();
  EXPECT_EQ(dialog.cbPDF->currentIndex(), -1);
  EXPECT_EQ(dialog.NazevPdfTiskarny(), QString());
  dialog.UlozData();
  EXPECT_EQ(Klic("PDF"), QString());
  // The empty key is not final: choosing an installed printer and saving stores its name again.
  dialog.cbPDF->setCurrentText(kTiskarna);
  dialog.UlozData();
  EXPECT_EQ(Klic("PDF"), kTiskarna);
  EXPECT_EQ(dialog.NazevPdfTiskarny(), kTiskarna);
}

// The start makes the dialog, reads and rewrites the settings and gives new
// documents their defaults without asking the system for its printers, which
// loads its print support; the command "Konfigurace" asks once and shows the
// stored printer in the list as before.
TEST_F(Konfigurace, ThePrintersAreAskedForWhenTheDialogOpensNotAtTheStart) {
  struct TPripad {
    const char *Ulozena;
    QStringList Tiskarny;
    const char *PoStartu; // the key once the start has rewritten the file
    const char *Vybrana;  // in the list of the dialog, and saved by OK
    bool BezTiskaren;
  };
  // In the first case "KANCELÁŘ pdf" survives the start as it is, because there is no list to
  // compare it with; only the open dialog turns it into "Kancelář PDF". An empty key becomes
  // "PDFCreator" without asking for printers. In the last case the system has none, so the dialog
  // selects nothing and OK saves an empty name.
  const TPripad pripady[] = {
      {"KANCELÁŘ pdf", {QStringLiteral("PDFCreator"), kTiskarna}, "KANCELÁŘ pdf", "Kancelář PDF", false},
      {"Stará tiskárna", {QStringLiteral("PDFCreator"), kTiskarna}, "Stará tiskárna", "", false},
      {"", {QStringLiteral("PDFCreator")}, "PDFCreator", "PDFCreator", false},
      {"PDFCreator", {}, "PDFCreator", "", true},
  };
  for (const TPripad &p : pripady) {
    SCOPED_TRACE(p.Ulozena);
    Uklid();
    WriteSettingsString(QStringLiteral("PDF"), QString::fromUtf8(p.Ulozena));
    int dotazu = 0;
    TNabidkyKonfigurace nabidky = Nabidky();
    // The list stays empty and a function that supplies it is given instead, so the test can count
    // how often it is called.
    nabidky.Tiskarny.clear();
    // Holds references to the counter and the case. Both are declared before the dialog and so
    // outlive it.
    nabidky.ZjistiTiskarny = [&] {
      ++dotazu;
      return p.Tiskarny;
    };
    TKonfigurace dialog(nullptr, nabidky);
    // These three calls stand for the start of the program. None of them may ask for the printers.
    dialog.NactiData();
    dialog.UlozData();
    dialog.VychoziNastaveni();
    EXPECT_EQ(dotazu, 0);
    EXPECT_EQ(Klic("PDF"), QString::fromUtf8(p.PoStartu));

    // Starts at -1, a value the counter never has, so a callback that did not run can't pass for a
    // count.
    int dotazuPriZobrazeni = -1;
    QStringList seznam;
    QString vybrana;
    bool bezTiskaren = false;
    // Queued beforehand because ZobrazDialog returns only after the dialog is closed. The callback
    // notes what the open dialog shows and then ends it with OK.
    QTimer::singleShot(0, &dialog, [&] {
      dotazuPriZobrazeni = dotazu;
      for (int i = 0; i < dialog.cbPDF->count(); ++i)
        seznam << dialog.cbPDF->itemText(i);
      vybrana = dialog.cbPDF->currentText();
      // isHidden tells whether the label itself was hidden, whatever the state of the window
      // around it.
      bezTiskaren = !dialog.laBezTiskaren->isHidden();
      dialog.btOK->click();
    });
    // A static call that works on the dialog created above, the one whose controls the callback
    // reads.
    EXPECT_TRUE(TKonfigurace::ZobrazDialog(nullptr));
    EXPECT_EQ(dotazuPriZobrazeni, 1);
    EXPECT_EQ(seznam, p.Tiskarny);
    EXPECT_EQ(vybrana, QString::fromUtf8(p.Vybrana));
    EXPECT_EQ(bezTiskaren, p.BezTiskaren);
    EXPECT_EQ(Klic("PDF"), QString::fromUtf8(p.Vybrana));
    EXPECT_EQ(dialog.NazevPdfTiskarny(), QString::fromUtf8(p.Vybrana));
    // Saving by OK must use the list already fetched and not ask a second time.
    EXPECT_EQ(dotazu, 1);
  }
}

TEST_F(Konfigurace, SavingSwitchesTheWarningBeep) {
  // Put back on the last line of the test. TearDown does not do it, so nothing in between may
  // return early.
  void (*puvodni)() = SystemBeep;
  // Static because SystemBeep is a plain function pointer: only a lambda without captures converts
  // to it, and such a lambda can't reach a local variable.
  static int pipnuti = 0;
  SystemBeep = [] { ++pipnuti; };
  TQtUserInterface qt;
  TKonfigurace dialog(nullptr, Nabidky());
  dialog.NactiData();
  // The beep is on at the start, so this order tests switching it off, on and off again.
  for (const bool zapnuto : {false, true, false}) {
    pipnuti = 0;
    dialog.cbEfekty->setChecked(zapnuto);
    dialog.UlozData();
    // The sound goes through the real user interface class, so the test covers the whole way from
    // the check box to the beep.
    qt.ErrorSound();
    EXPECT_EQ(pipnuti, zapnuto ? 1 : 0);
    EXPECT_EQ(Klic("EFEKTY"), zapnuto ? QStringLiteral("A") : QStringLiteral("N"));
  }
  SystemBeep = puvodni;
}

TEST_F(Konfigurace, TheInstanceServesTheActiveRowColourWhileItLives) {
  // 65280 is 0x00FF00, which differs from the default colour, so the value must have come from the
  // file.
  WriteSettingsString(QStringLiteral("BARVAAKTIVNIHORADKU"), QStringLiteral("65280"));
  {
    TKonfigurace dialog(nullptr, Nabidky());
    dialog.NactiData();
    EXPECT_EQ(TKonfigurace::Instance(), &dialog);
    // Must be set before it is called below, hence ASSERT and not EXPECT.
    ASSERT_TRUE(ActiveRowColour);
    EXPECT_EQ(ActiveRowColour(), 0x00FF00u);
  }
  // The end of the block destroyed the dialog. Both the instance and the colour function must be
  // cleared, or the next caller would reach into a dead object.
  EXPECT_EQ(TKonfigurace::Instance(), nullptr);
  EXPECT_FALSE(ActiveRowColour);
}

// ---------------------------------------------------------------------------
// A new document

TEST_F(Konfigurace, ANewDocumentStoresTheReportSettingsOfTheConfirmedDefaults) {
  TDataModuleCore dm(QStringLiteral("KONFIGURACE.va"));
  TKonfigurace dialog(nullptr, Nabidky());
  dialog.NactiData();
  // The choices below differ from the defaults, so a setting that does not reach the document
  // shows up when it is read back. The margins are left at 2.
  dialog.cbOddelovac->setCurrentIndex(0);
  dialog.cbFormatMeny->setCurrentIndex(0);
  dialog.cbFormatDatumu->setCurrentIndex(1);
  dialog.cbPopisVypoctu->setCurrentIndex(2);
  dialog.cbOramovatFoto->setChecked(true);
  dialog.cbSamostatnaDolozka->setChecked(false);
  dialog.cbPolozkaNaNoveStrance->setChecked(true);
  dialog.cbSamostatnaRekapitulace->setChecked(false);
  dialog.cbK4->setChecked(false);
  dialog.cbVynutitKC->setChecked(true);
  dialog.cbNazevFontu->setCurrentText(QStringLiteral("Times New Roman"));
  dialog.cbTabulky->setChecked(false);
  // The list starts at 3, so index 1 means a precision of 4.
  dialog.cbPresnost->setCurrentIndex(1);
  // New documents take confirmed values only, so the edits have to be saved before
  // NastavNovyDokument.
  dialog.UlozData();

  // Some of the settings belong to a section and not to the document, so an active section must
  // exist before the defaults are applied; CurrentSection reads them back from it.
  TOddilPosudku oddil;
  oddil.NazevOddilu = QStringLiteral("A.");
  oddil.IDOddilu = 0;
  Sections = {oddil};
  ActiveSectionId = 0;
  TKonfigurace::NastavNovyDokument();
  ASSERT_TRUE(NewDocument());
  // Clears the values that NastavNovyDokument left in the globals, so what is checked below was
  // really stored in the document and read from it.
  ResetDocumentGlobals();
  ReadProjectHeader(0);
  EXPECT_EQ(DecimalSeparatorChoice, 0);
  EXPECT_EQ(CurrencyFormatChoice, 0);
  EXPECT_EQ(DateFormatChoice, 1);
  EXPECT_EQ(CalcDescriptionMode, 2);
  EXPECT_TRUE(FramePhotos);
  EXPECT_FALSE(ExpertClauseOnOwnPage);
  EXPECT_TRUE(CurrentSection().PolozkaNaNoveStrance);
  EXPECT_FALSE(CurrentSection().SamostatnaRekapitulace);
  EXPECT_FALSE(CurrentSection().KompletniK4);
  EXPECT_TRUE(CurrentSection().VynutitKc);
  EXPECT_EQ(DocumentFontName, QStringLiteral("Times New Roman"));
  // The size follows from the font: Times New Roman gets 12, while Tahoma in the next test gets
  // 10.
  EXPECT_EQ(DocumentFontSize, 12);
  EXPECT_EQ(CalcPrecision, 4);
  TStylOceneni styl = dialog.VychoziStylOceneni();
  EXPECT_FALSE(styl.Tabulky);
  // The whole style must match the dialog's, not only the table flag changed above.
  EXPECT_EQ(ReportStyle, styl);
  EXPECT_EQ(LeftMarginCm, 2.0);
  EXPECT_EQ(RightMarginCm, 2.0);
  EXPECT_EQ(TopMarginCm, 2.0);
  EXPECT_EQ(BottomMarginCm, 2.0);
  // The dialog has no controls set for these texts here, so they are the default templates, which
  // must reach the document too.
  EXPECT_EQ(Precti(PageHeaderText).Text, QStringLiteral("- <%strana%>/<%pocetstran%> -"));
  EXPECT_EQ(Precti(PageFooterText).Text, QStringLiteral("Zpracováno v programu <%valmira%>"));
  CloseDocument();
}

TEST_F(Konfigurace, WithoutTheInstanceANewDocumentTakesTheSettingsFile) {
  // Without a dialog the settings must be read from the file. One left alive by another test would
  // supply its own values and hide that.
  ASSERT_EQ(TKonfigurace::Instance(), nullptr);
  WriteSettingsString(QStringLiteral("NAZEVFONTU"), QStringLiteral("Tahoma"));
  WriteSettingsString(QStringLiteral("HORNIOKRAJ"), QStringLiteral("3.5"));
  TKonfigurace::NastavNovyDokument();
  EXPECT_EQ(DocumentFontName, QStringLiteral("Tahoma"));
  EXPECT_EQ(DocumentFontSize, 10);
  // The two keys written above are taken from the file; the separator below has no key there and
  // gets its default.
  EXPECT_EQ(TopMarginCm, 3.5);
  EXPECT_EQ(DecimalSeparatorChoice, 1);
}

} // namespace
