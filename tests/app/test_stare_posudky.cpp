// Documents of the record-based versions taken through the real main window
// as a user does: opened with "Otevřít", their items opened in their windows,
// the report shown and printed to PDF; a damaged one refused while another
// stays open; one merged into an open current document.

#include "app/uHlavni.h"
#include "items/summary/uREText.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "tests/app/HlavniOknoTestSupport.h"
#include "tests/app/ReportDocument.h"
#include "tests/support/LegacyDocuments.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/TableEntries.h"
#include "ui/controls/frPopis.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>

#include <map>
#include <set>

namespace {

const QString kPoskozen = QStringLiteral("Soubor je poškozen, nebo se jedná o soubor neznámého typu !");

// The record versions in the containers the versions saved them in.
QString Pripona(const QString &Vzorek) {
  if (Vzorek.endsWith(QLatin1String("314")))
    return QStringLiteral(".zp2");
  if (Vzorek.endsWith(QLatin1String("313")))
    return QStringLiteral(".zpp");
  return QStringLiteral(".zdp");
}

QString Mezery(QString Text) {
  for (QChar &c : Text)
    if (c.isSpace())
      c = QLatin1Char(' ');
  return Text;
}

class StarePosudky : public THlavniOknoTest {
protected:
  QString Zapis(const QString &Nazev, const TLegacyDocument &Dokument) {
    const QString cesta = Slozka.filePath(Nazev);
    Dokument.Write(cesta);
    return cesta;
  }
  void Otevri(const QString &Cesta) {
    Odpovedi = {Cesta};
    Okno->meOtevritClick();
    Usadit();
  }
  // Every table but the project table, by id: tag and bytes.
  std::map<int, std::pair<int, QByteArray>> Tabulky() const {
    std::map<int, std::pair<int, QByteArray>> tabulky;
    TVAIOEngine &e = DM->IOEngine;
    for (int p = e.FindFirstTable(); p >= 0;) {
      int id = 0, dalsi = 0;
      e.OpenTable(p, id, dalsi);
      if (e.TableTag() != kProjectTableTag)
        tabulky[id] = {e.TableTag(), TableBytes(e, p)};
      p = dalsi;
    }
    return tabulky;
  }
  // The names of the item tables of the working file by their section.
  static std::map<int, QStringList> PolozkyOddilu() {
    std::map<int, QStringList> oddily;
    TVAIOEngine &e = DM->IOEngine;
    for (int p = e.FindFirstTable(); p >= 0;) {
      int id = 0, dalsi = 0;
      e.OpenTable(p, id, dalsi);
      if (e.TableTag() >= 1000 && e.TableTag() < 1100)
        oddily[e.ReadInteger(kItemSectionIdent, -1)] << e.ReadText(kItemNameIdent, QString());
      p = dalsi;
    }
    return oddily;
  }
  // The kinds of the document-wide text parts, once per table.
  static std::multiset<int> TextyPosudku() {
    std::multiset<int> texty;
    TVAIOEngine &e = DM->IOEngine;
    for (int p = e.FindFirstTable(); p >= 0; p = e.FindNextTable(p))
      if (const int tag = e.ReadTableTag(p); tag == 1100 || tag == 1101 || tag == 1107 || (tag >= 1109 && tag <= 1111))
        texty.insert(tag);
    return texty;
  }
  // The report shown, printed to PDF, and each of Ocekavane in both; the
  // PDF is kept as Soubor in the pictures' folder.
  void PosudekAPdf(const QStringList &Ocekavane, const QString &Soubor) {
    EXPECT_EQ(RaisedMessage([this] { Okno->meZobrazitPosudekClick(); }), QStringLiteral("(nothing raised)"));
    Usadit();
    TREText *posudek = Okno->OknoPosudku();
    ASSERT_NE(posudek, nullptr);
    const QString text = Mezery(posudek->Editor2->edPopis->document()->toPlainText());
    Okno->meTiskdoPDFClick();
    Usadit();
    const QString vytisteno = PdfText(Pdf());
    EXPECT_GE(PdfPages(vytisteno), 1);
    const QString pdf = Mezery(vytisteno);
    // The items carry no share: each is priced whole, without a share line.
    for (const QString &podil : {QStringLiteral("vlastnického podílu"), QStringLiteral(" x  = ")}) {
      EXPECT_FALSE(text.contains(podil)) << podil.toStdString() << "\n" << text.toStdString();
      EXPECT_FALSE(pdf.contains(podil)) << podil.toStdString() << "\n" << pdf.toStdString();
    }
    for (const QString &ocekavane : Ocekavane) {
      EXPECT_TRUE(text.contains(ocekavane)) << ocekavane.toStdString() << "\n" << text.toStdString();
      EXPECT_TRUE(pdf.contains(ocekavane)) << ocekavane.toStdString() << "\n" << pdf.toStdString();
    }
    if (const QString slozka = SlozkaObrazku(); !slozka.isEmpty())
      QFile::copy(Pdf(), QDir(slozka).filePath(Soubor));
    QFile::remove(Pdf());
  }
  // Error messages and error boxes shown since the last call, for the failure
  // text; the boxes are cleared.
  QStringList Chyby() {
    QStringList chyby;
    for (const auto &m : UI.Shown)
      if (m.Type == mtError)
        chyby << m.Text;
    UI.Shown.clear();
    return chyby;
  }
};

// Each record version opens through "Otevřít": its items stand in the tree
// and, under the decree the document names, each opens in its window and
// closes again. Under 178/1994, which needs no decree data file but the
// soil-unit prices, the report shows the items and prints to a PDF that
// holds them (an item that another one takes into its price, as the land of
// a reservoir, is written inside that one); agricultural land stops the
// report naming the missing price file. Under the decrees the documents
// name, whose coefficient files are not shipped, the report stops naming the
// missing file. A stopped report leaves the document open as it was.
TEST_F(StarePosudky, KazdaVerzeSeOteviraVOknechATiskneDoPdf) {
  for (const bool tisk : {true, false}) {
    for (const TLegacySample &vzorek : LegacySampleDocuments()) {
      SCOPED_TRACE(vzorek.Name.toStdString() + (tisk ? " 178/1994" : " own decree"));
      // Every item of a saved document has its name; the window refuses to
      // close without one.
      TLegacyDocument dokument = vzorek.Document;
      for (std::size_t i = 0; i < dokument.Records.size(); ++i)
        dokument.Records[i].Short(6, QStringLiteral("%1. Položka %2").arg(i + 1).arg(dokument.Records[i].Kind()));
      if (tisk)
        dokument.HeaderByte(151, 0);
      const QString cesta = Zapis(vzorek.Name + Pripona(vzorek.Name), dokument);
      const QByteArray zapsano = ReadLegacyFile(cesta);
      Otevri(cesta);
      ASSERT_TRUE(DocumentOpen) << Chyby().join(QLatin1Char('\n')).toStdString();
      EXPECT_EQ(Okno->JmenoSouboru, Slozka.filePath(vzorek.Name));
      EXPECT_TRUE(DocumentSaved);
      EXPECT_EQ(ReadLegacyFile(cesta), zapsano) << "the document itself is only read";

      const QVector<TPolozkaStromu> uzly = Strom().Nodes();
      ASSERT_FALSE(uzly.isEmpty()) << Tree().toStdString();
      QStringList nazvy;
      for (const TPolozkaStromu &uzel : uzly) {
        SCOPED_TRACE(uzel.FNazevPolozky.toStdString());
        nazvy << uzel.FNazevPolozky;
        // The windows store what they show; the report is printed from the
        // document as it was converted.
        if (tisk)
          continue;
        QWidget *okno = Strom().OtevriPolozku(uzel.FPozicePolozky);
        Usadit();
        ASSERT_NE(okno, nullptr) << "kind " << uzel.FIDPolozky << " opens in no window";
        EXPECT_TRUE(okno->isVisible());
        Obrazek(*okno->window(), QStringLiteral("%1_%2.png").arg(vzorek.Name, uzel.FNazevPolozky.left(2)));
        Zavri(okno);
        // A window gets its size before it is filled: opening it recomputes
        // nothing, also where the item's shares have a gap.
        for (const QString &chyba : Chyby())
          ADD_FAILURE() << "kind " << uzel.FIDPolozky << ": " << chyba.toStdString();
      }

      if (tisk && vzorek.Name != QLatin1String("land-310")) {
        for (const QString &uvnitr : {QStringLiteral("2. Položka 1021"), QStringLiteral("4. Položka 1016")})
          nazvy.removeOne(uvnitr);
        PosudekAPdf(nazvy, vzorek.Name + QStringLiteral(".pdf"));
      } else {
        const auto tabulky = Tabulky();
        const QString chyba = RaisedMessage([this] { Okno->meZobrazitPosudekClick(); });
        Usadit();
        EXPECT_TRUE(chyba.startsWith(tisk ? QStringLiteral("Chybí soubor data.015 (ceny bonitovaných")
                                          : QStringLiteral("Chybí soubor data.")))
            << chyba.toStdString();
        EXPECT_TRUE(DocumentOpen);
        EXPECT_TRUE(Tabulky() == tabulky);
      }
      EXPECT_TRUE(Chyby().isEmpty());
      UI.Answer({mrNo});
      Okno->meZavritClick();
      Usadit();
      UI.Shown.clear();
    }
  }
}

// A damaged record document is refused with the damaged-file message while a
// converted one is open: that one stays as it was, tables, tree and name, and
// nothing of the failed conversion is left in the program's folder.
TEST_F(StarePosudky, PoskozenyJeOdmitnutAOtevrenyZustava) {
  const TLegacySample vzorek = LegacySampleDocuments()[3];
  Otevri(Zapis(QStringLiteral("otevreny.zdp"), vzorek.Document));
  ASSERT_TRUE(DocumentOpen);
  const auto tabulky = Tabulky();
  const QString strom = Tree();
  ASSERT_FALSE(strom.isEmpty());

  TLegacyDocument nulovy(300);
  nulovy.Add(TLegacyRecord(1016, 5125)).Add(TLegacyRecord(1101, 4296).SizeField(0));
  TLegacyDocument kratky(300);
  kratky.Add(TLegacyRecord(1016, 5125).SizeField(150));
  TLegacyDocument zaKoncem(314);
  zaKoncem.Add(TLegacyRecord(1016, 41829).SizeField(41829 + 10));
  const struct Pripad {
    const char *Nazev;
    QByteArray Data;
  } pripady[] = {
      {"nulovy.zdp", nulovy.Bytes()},
      {"kratky.zdp", kratky.Bytes()},
      {"za_koncem.zp2", zaKoncem.Compressed()},
      {"useknuty.zpp", vzorek.Document.Compressed().left(200)},
      {"bez_zaznamu.zdp", vzorek.Document.Bytes().left(700)},
  };
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.Nazev);
    const QString soubor = Slozka.filePath(QString::fromLatin1(p.Nazev));
    {
      QFile f(soubor);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(p.Data);
    }
    Odpovedi = {soubor};
    EXPECT_EQ(RaisedMessage([this] { Okno->meOtevritClick(); }), kPoskozen);
    Usadit();
    EXPECT_TRUE(DocumentOpen);
    EXPECT_EQ(Okno->JmenoSouboru, Slozka.filePath(QStringLiteral("otevreny")));
    EXPECT_TRUE(Tabulky() == tabulky);
    EXPECT_EQ(Tree(), strom);
    const QStringList zbytky =
        QDir(QFileInfo(DM->IOEngine.TempFileName()).absolutePath())
            .entryList({QStringLiteral("*$*"), QStringLiteral("*.novy"), QStringLiteral("*.predchozi")});
    EXPECT_TRUE(zbytky.isEmpty()) << zbytky.join(QLatin1Char(' ')).toStdString();
  }
}

// A record document merged into an open current document: No adds its
// section beside the open one, Yes pours its items into the current section;
// the open document's own items stay where they were.
TEST_F(StarePosudky, SloucenyStaryPosudekPridavaOddily) {
  const std::vector<TLegacySample> vzorky = LegacySampleDocuments();
  const QString pridavany = Zapis(QStringLiteral("pridavany.zdp"), vzorky[3].Document);
  Otevri(pridavany);
  ASSERT_TRUE(DocumentOpen);
  QStringList ocekavane;
  for (const auto &[oddil, nazvy] : PolozkyOddilu())
    ocekavane << nazvy;
  ASSERT_FALSE(ocekavane.isEmpty());
  ocekavane.sort();
  Okno->meZavritClick();

  for (const int odpoved : {mrNo, mrYes}) {
    SCOPED_TRACE(odpoved);
    Otevri(Zapis(QStringLiteral("otevreny.zdp"), vzorky[2].Document));
    ASSERT_TRUE(DocumentOpen);
    UlozZavriOtevri(QStringLiteral("otevreny.vad"));
    ASSERT_FALSE(HasFatalFailure());
    const auto pred = PolozkyOddilu();
    ASSERT_EQ(pred.size(), 1u);
    const std::multiset<int> textyPred = TextyPosudku();
    const int aktualni = LoadedSectionId;
    const auto oddilyPred = Sections.size();
    UI.Shown.clear();
    UI.Answer({odpoved});
    Odpovedi = {pridavany};
    Okno->meSloucitClick();
    Usadit();
    ASSERT_FALSE(UI.Shown.isEmpty());
    EXPECT_EQ(UI.Shown.front().Text, QStringLiteral("\rChcete sloučit posudek do aktuálního oddílu\u00a0?"));
    const auto po = PolozkyOddilu();
    // The names after the merge less those of the open document.
    QStringList pridane;
    for (const auto &[oddil, nazvy] : po)
      pridane << nazvy;
    for (const QString &n : pred.at(aktualni))
      pridane.removeOne(n);
    pridane.sort();
    EXPECT_EQ(pridane, ocekavane);
    if (odpoved == mrYes) {
      EXPECT_EQ(Sections.size(), oddilyPred);
      EXPECT_EQ(po.size(), 1u);
    } else {
      EXPECT_EQ(Sections.size(), oddilyPred + 1);
      EXPECT_EQ(po.size(), 2u);
      EXPECT_EQ(po.at(aktualni), pred.at(aktualni));
    }
    EXPECT_EQ(TextyPosudku(), textyPred) << "the merged document's introduction and clause stay out";
    EXPECT_FALSE(DocumentSaved);
    DocumentSaved = true;
    Okno->meZavritClick();
  }
}

// Documents of the newest and the oldest record layouts that price without
// decree data: the introduction, the clause and a group. They open, the
// group opens in its window, and the report prints to PDF with their texts.
TEST_F(StarePosudky, TextovePartyAskupinaSeTiskneDoPdf) {
  const struct Verze {
    int Cislo;
    int Uvod, Dolozka, Skupina;
  } verze[] = {{314, 262312, 262312, 33466}, {300, 32966, 4296, 4796}};
  for (const Verze &v : verze) {
    SCOPED_TRACE(v.Cislo);
    TLegacyDocument d(v.Cislo);
    d.Add(TLegacyRecord(1100, v.Uvod)
              .Bytes(167, ToCp1250(QStringLiteral("{\\rtf1\\ansi\\ansicpg1250 Úvodní slovo znalce\\par}"))));
    d.Add(TLegacyRecord(1101, v.Dolozka).Bytes(167, ToCp1250(QStringLiteral("Znalec Jan Novák"))));
    d.Add(TLegacyRecord(1102, v.Skupina).Short(6, QStringLiteral("1. Stavby na pozemku")));
    const QString nazev = QStringLiteral("texty-%1").arg(v.Cislo);
    Otevri(Zapis(nazev + QStringLiteral(".zdp"), d));
    ASSERT_TRUE(DocumentOpen);
    EXPECT_EQ(Tree(), QStringLiteral("1. Stavby na pozemku@0"));
    QWidget *skupina = Strom().OtevriPolozku(Strom().Nodes().front().FPozicePolozky);
    Usadit();
    ASSERT_NE(skupina, nullptr);
    Zavri(skupina);

    PosudekAPdf({QStringLiteral("1. Stavby na pozemku"), QStringLiteral("Úvodní slovo znalce"),
                 QStringLiteral("Znalec Jan Novák")},
                nazev + QStringLiteral(".pdf"));
    EXPECT_TRUE(Chyby().isEmpty());
    UI.Answer({mrNo});
    Okno->meZavritClick();
    Usadit();
  }
}

} // namespace
