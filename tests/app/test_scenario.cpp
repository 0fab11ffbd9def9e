// A new user's first official valuation in the real main window, by keys
// and clicks where a user has them: New with the valuation date typed into
// the project properties, the properties opened and closed again, a general
// item with a typed price, a group that takes it, the report generated and
// printed to PDF, the document saved and opened again. Every dialog and
// message box that shows is one the step waits for, or the test fails.
// With VALMIRA_PICTURES set to a folder, the main window is written there
// after the main steps as PNG files.

#include "app/shell/fmOknoZpravy.h"
#include "app/shell/fmVyberDruhu.h"
#include "app/shell/uPolozky.h"
#include "app/uHlavni.h"
#include "app/uNastaveni.h"
#include "app/uPanelPolohy.h"
#include "decree/uIdPredpisu.h"
#include "decree/uKoeficientyPredpisu.h"
#include "engine/report/uGenerovani.h"
#include "items/buildings/uBudova.h"
#include "items/buildings/uByt.h"
#include "items/buildings/uGaraz.h"
#include "items/buildings/uGarazPorovnavaci2.h"
#include "items/buildings/uHala.h"
#include "items/buildings/uRodinny.h"
#include "items/buildings/uRodinnyPorovnavaci2.h"
#include "items/buildings/uStudna.h"
#include "items/buildings/uVenkovni.h"
#include "items/frames/frChybejiciData.h"
#include "items/frames/frFormularStari.h"
#include "items/frames/frIndexy.h"
#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"
#include "items/frames/frPodlahovaPlocha2.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uTabulka.h"
#include "items/land/fmZCStavebniho.h"
#include "items/land/uJednotkaSH.h"
#include "items/land/uRybnik1.h"
#include "items/land/uRybnik3.h"
#include "items/land/uStavbaSH.h"
#include "items/land/uStavebni2.h"
#include "items/land/uUrbanizovany.h"
#include "items/land/uZemedelsky.h"
#include "items/market/frTrzniHodnota.h"
#include "items/market/frTrzniPorovnavaci.h"
#include "items/market/uNajemni.h"
#include "items/market/uTrzniPorovnavaci.h"
#include "items/summary/uObecne.h"
#include "items/summary/uREText.h"
#include "items/summary/uSkupina.h"
#include "items/vegetation/uLes1.h"
#include "items/vegetation/uOvocne.h"
#include "items/vegetation/uRadkyDrevin.h"
#include "persistence/uPoleMrizek.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"
#include "tests/app/HlavniOknoTestSupport.h"
#include "tests/app/ReportDocument.h"
#include "tests/support/CodeLists.h"
#include "tests/support/LocationFiles.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/TableEntries.h"
#include "tests/support/TestProgramFolder.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uDatumV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uInfoPanel.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uStringGridV.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <tuple>

namespace {

const QString kObecna = QStringLiteral("1. Oplocení zahrady");
const QString kSkupina = QStringLiteral("2. Vedlejší stavby");
const QString kStudna = QStringLiteral("1. Studna kopaná");
const QDate kDatumOceneni(2024, 6, 1);
// Closing the properties of a document without a cadastral area asks this.
const QString kBezPolohy = QStringLiteral("Není vyplněna poloha nemovitosti");

QString Den(QDate Datum) { return Datum.toString(QStringLiteral("d.M.yyyy")); }

// Spaces of any kind as plain ones.
QString Mezery(QString Text) {
  for (QChar &c : Text)
    if (c.isSpace())
      c = QLatin1Char(' ');
  return Text;
}

// Watches every dialog that shows. One the scenario waits for (the next in
// line, by class) is handed to its step once its event loop runs; any other
// fails the test with its class, caption and text and is closed, so that
// the run goes on.
class TDialogWatcher final : public QObject {
public:
  TDialogWatcher() { qApp->installEventFilter(this); }
  ~TDialogWatcher() override {
    qApp->removeEventFilter(this);
    for (const TWaiting &w : FWaiting)
      ADD_FAILURE() << "the dialog " << w.Class << " did not show";
  }

  template <class T> void Expect(std::function<void(T &)> Step) {
    FWaiting.push_back({T::staticMetaObject.className(), [Step](QDialog &d) { Step(static_cast<T &>(d)); }});
  }
  bool AllShown() const { return FWaiting.empty(); }

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Event->type() != QEvent::Show)
      return false;
    auto *dialog = qobject_cast<QDialog *>(Watched);
    if (!dialog || !dialog->isWindow())
      return false;
    QPointer<QDialog> shown(dialog);
    if (!FWaiting.empty() && dialog->inherits(FWaiting.front().Class)) {
      auto step = std::move(FWaiting.front().Step);
      FWaiting.pop_front();
      QTimer::singleShot(0, dialog, [shown, step] {
        if (shown)
          step(*shown);
      });
      return false;
    }
    QString text;
    if (auto *box = qobject_cast<QMessageBox *>(dialog))
      text = box->text();
    ADD_FAILURE() << "unexpected dialog " << dialog->metaObject()->className() << " \""
                  << dialog->windowTitle().toStdString() << "\" " << text.toStdString();
    QTimer::singleShot(0, dialog, [shown] {
      if (shown)
        shown->done(QDialog::Rejected);
    });
    return false;
  }

private:
  struct TWaiting {
    const char *Class;
    std::function<void(QDialog &)> Step;
  };
  std::deque<TWaiting> FWaiting;
};

// The position of the first item of Kind in the working file, -1 for none.
int PrvniPolozkaDruhu(TVAIOEngine &Engine, int Kind) {
  for (int p = Engine.FindFirstTable(); p >= 0; p = Engine.FindNextTable(p))
    if (Engine.ReadTableTag(p) == Kind)
      return p;
  return -1;
}

class Scenar : public THlavniOknoTest {
protected:
  // The message boxes shown since the last call are exactly those whose
  // texts contain Expected, in order.
  void Krabice(const char *Krok, const QStringList &Expected = {}) {
    QStringList shown;
    for (const auto &m : UI.Shown)
      shown << m.Text;
    UI.Shown.clear();
    bool ok = shown.size() == Expected.size();
    for (qsizetype i = 0; ok && i < shown.size(); ++i)
      ok = shown[i].contains(Expected[i]);
    EXPECT_TRUE(ok) << Krok << ": boxes shown:\n  " << shown.join(QStringLiteral("\n  ")).toStdString();
  }

  // The price the tree draws beside the node named Text.
  QString CenaVeStromu(const QString &Text) const {
    const QTreeWidgetItem *uzel = Uzel(Text);
    return uzel ? Mezery(Strom().CtiCenuUzlu(uzel->data(0, Qt::UserRole).toInt())).trimmed() : QStringLiteral("?");
  }
  // The project properties' window, waited for: the valuation date typed
  // when Datum is given, then "Zavřít" with Yes to the question about the
  // missing location.
  void Vlastnosti(QDate Datum, QDate *Zobrazene = nullptr) {
    Dialogy.Expect<TNastaveni>([this, Datum, Zobrazene](TNastaveni &d) {
      EXPECT_EQ(d.cbMetodika->currentText().left(19), QStringLiteral("úřední oceňování (c"));
      if (Datum.isValid()) {
        Napis(d.edDatum, Den(Datum));
        if (Zobrazene)
          *Zobrazene = d.edDatum->date();
        Obrazek(d, QStringLiteral("scenar_vlastnosti.png"));
      }
      UI.Answer({mrYes});
      d.btZavrit->click();
    });
  }
  // New, the date typed in the properties that New opens.
  void Novy(QDate Datum = kDatumOceneni) {
    QDate zobrazene;
    Vlastnosti(Datum, &zobrazene);
    Okno->meNovyClick();
    ASSERT_TRUE(Dialogy.AllShown()) << "New opens the project properties";
    ASSERT_TRUE(DocumentOpen);
    Usadit();
    EXPECT_EQ(Den(zobrazene), Den(Datum)) << "the date editor shows the date typed";
    EXPECT_EQ(Den(DayNumberToDate(CurrentSection().OceneniKDatu)), Den(Datum));
    Krabice("New", {kBezPolohy});
  }
  // A new item, under no other, of the kind whose line in the chooser ends
  // with Konec, or of the kind Druh.
  void NovaPolozka(const QString &Konec) {
    NovaPolozkaRadku([Konec](const QListWidgetItem &Radek) { return Radek.text().endsWith(Konec); },
                     Konec.toStdString());
  }
  void NovaPolozka(int Druh) {
    NovaPolozkaRadku([Druh](const QListWidgetItem &Radek) { return Radek.data(Qt::UserRole).toInt() == Druh; },
                     std::to_string(Druh));
  }
  // The report shown from the main window, with no box and no error.
  TREText *ZobrazPosudek() {
    Okno->meZobrazitPosudekClick();
    TREText *posudek = Okno->OknoPosudku();
    Usadit();
    Krabice("report");
    ZadnaChyba("report");
    return posudek;
  }
  // The messages window holds no error.
  void ZadnaChyba(const char *Krok) const {
    for (const TZprava &z : Okno->OknoZpravy()->Zpravy())
      EXPECT_NE(z.Typ, tzChyba) << Krok << ": " << z.Zprava.toStdString();
  }

  // The report shown holds each of VPosudku, the PDF printed from it each
  // of VPdf; the PDF is kept as Soubor in the pictures' folder. Returns the
  // report's text, spaces as plain ones.
  QString PosudekAPdf(const QStringList &VPosudku, const QStringList &VPdf, const QString &Soubor) {
    TREText *posudek = ZobrazPosudek();
    if (!posudek) {
      ADD_FAILURE() << "the report does not show";
      return {};
    }
    const QString text = Mezery(posudek->Editor2->edPopis->document()->toPlainText());
    for (const QString &ocekavane : VPosudku)
      EXPECT_TRUE(text.contains(ocekavane)) << ocekavane.toStdString() << "\n" << text.toStdString();
    Okno->meTiskdoPDFClick();
    Krabice("PDF");
    const QString pdfText = Mezery(PdfText(Pdf()));
    for (const QString &ocekavane : VPdf)
      EXPECT_TRUE(pdfText.contains(ocekavane)) << ocekavane.toStdString() << "\n" << pdfText.toStdString();
    if (const QString slozka = SlozkaObrazku(); !slozka.isEmpty())
      QFile::copy(Pdf(), QDir(slozka).filePath(Soubor));
    return text;
  }
  // The first item of Druh opened again in its window T, looked at by
  // Kontrola and closed: it stores what it loaded, byte for byte.
  template <class T> void ZnovuBezZmeny(int Druh, const std::function<void(T &)> &Kontrola) {
    const int pozice = PrvniPolozkaDruhu(Data.IOEngine, Druh);
    ASSERT_GE(pozice, 0);
    const QByteArray ulozeno = TableBytes(Data.IOEngine, pozice);
    auto *znovu = qobject_cast<T *>(Strom().OtevriPolozku(pozice));
    ASSERT_NE(znovu, nullptr);
    Kontrola(*znovu);
    Zavri(znovu);
    Krabice("the item again");
    const int znovuPozice = PrvniPolozkaDruhu(Data.IOEngine, Druh);
    EXPECT_TRUE(TableBytes(Data.IOEngine, znovuPozice) == ulozeno) << "the window stores what it loaded";
  }

  TDialogWatcher Dialogy;

private:
  void NovaPolozkaRadku(const std::function<bool(const QListWidgetItem &)> &Radek, const std::string &Co) {
    Dialogy.Expect<TParagrafy>([Radek, Co](TParagrafy &d) {
      d.lbParagrafy->setCurrentRow(-1);
      for (int i = 0; i < d.lbParagrafy->count(); ++i)
        if (Radek(*d.lbParagrafy->item(i)))
          d.lbParagrafy->setCurrentRow(i);
      if (d.lbParagrafy->currentRow() < 0) {
        ADD_FAILURE() << "the chooser offers no " << Co;
        d.btCancel->click();
        return;
      }
      d.btOK->click();
    });
    Aktivuj(Okno.get());
    Strom().ListBox->clearSelection();
    Strom().btParagraf->click();
    EXPECT_TRUE(Dialogy.AllShown());
    Usadit();
  }
};

TEST_F(Scenar, NovyUredniOceneniAzPoOtevreniUlozeneho) {
  // ---- New: an official valuation by default; the date typed.
  Novy();
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(CurrentSection().Metodika, dpUredni);
  EXPECT_EQ(CurrentSection().Vyhlaska, kDecree53of2016) << "441/2013 as amended by 53/2016 on 1.6.2024";
  EXPECT_FALSE(CurrentSection().CeleKC) << "a decree that does not round item prices to whole crowns";
  Obrazek(*Okno, QStringLiteral("scenar_novy.png"));

  // ---- The properties again from the project window, closed unchanged.
  Vlastnosti(QDate());
  Aktivuj(Okno.get());
  Strom().lvUvod->setFocus();
  Strom().lvUvod->setCurrentRow(0);
  ASSERT_EQ(Strom().lvUvod->currentItem()->text(), QStringLiteral("Vlastnosti projektu"));
  QTest::keyClick(Strom().lvUvod, Qt::Key_Return);
  EXPECT_TRUE(Dialogy.AllShown()) << "Enter on \"Vlastnosti projektu\" opens them";
  Usadit();
  Krabice("properties", {kBezPolohy});
  EXPECT_EQ(Den(DayNumberToDate(CurrentSection().OceneniKDatu)), Den(kDatumOceneni));

  // ---- A general item with a typed price.
  Aktivuj(Okno.get());
  Strom().btObecna->click();
  TObecne *obecna = OknoPolozky<TObecne>();
  ASSERT_NE(obecna, nullptr) << "the general item window opens";
  Napis(obecna->edNazev, kObecna);
  ASSERT_TRUE(obecna->edCena->isVisible());
  Napis(obecna->edCena, QStringLiteral("845000"));
  EXPECT_DOUBLE_EQ(obecna->edCena->Value, 845000);
  Zavri(obecna);
  Krabice("general item");
  EXPECT_EQ(Tree(), kObecna + QStringLiteral("@0"));
  EXPECT_EQ(CenaVeStromu(kObecna), QStringLiteral("845 000,- Kč"));
  EXPECT_TRUE(Mezery(Strom().sbPolozky->currentMessage()).startsWith(QStringLiteral("Celková cena: 845 000,- Kč")))
      << Strom().sbPolozky->currentMessage().toStdString();

  // ---- A group that takes the item in its window.
  Strom().ListBox->clearSelection();
  Strom().btSkupina->click();
  TSkupina *skupina = OknoPolozky<TSkupina>();
  ASSERT_NE(skupina, nullptr) << "the group window opens";
  Napis(skupina->edNazev, kSkupina);
  ASSERT_EQ(skupina->tvZdroj->topLevelItemCount(), 1);
  EXPECT_EQ(skupina->tvZdroj->topLevelItem(0)->text(0), kObecna);
  skupina->tvZdroj->setCurrentItem(skupina->tvZdroj->topLevelItem(0));
  skupina->btPridat->click();
  EXPECT_EQ(skupina->tvCil->topLevelItemCount(), 1);
  Zavri(skupina);
  Krabice("group");
  EXPECT_EQ(Tree(), kSkupina + QStringLiteral("@0 | ") + kObecna + QStringLiteral("@1"));
  EXPECT_EQ(CenaVeStromu(kSkupina), QStringLiteral("845 000,- Kč")) << "the group totals its member";
  Obrazek(*Okno, QStringLiteral("scenar_strom.png"));

  // ---- The report.
  TREText *posudek = ZobrazPosudek();
  ASSERT_NE(posudek, nullptr);
  const QString text = Mezery(posudek->Editor2->edPopis->document()->toPlainText());
  for (const QString &ocekavane :
       {kObecna, kSkupina, QStringLiteral("1.6.2024"), QStringLiteral("845 000"), QStringLiteral("441/2013")})
    EXPECT_TRUE(text.contains(ocekavane)) << ocekavane.toStdString() << "\n" << text.toStdString();
  Obrazek(*Okno, QStringLiteral("scenar_posudek.png"));

  // ---- Printed to PDF.
  Okno->meTiskdoPDFClick();
  Krabice("PDF");
  QFile pdf(Pdf());
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  const QString pdfText = Mezery(PdfText(Pdf()));
  EXPECT_TRUE(pdfText.contains(kObecna)) << pdfText.toStdString();

  // ---- Saved, closed, opened again.
  UlozZavriOtevri(QStringLiteral("scenar.vad"));
  ASSERT_FALSE(HasFatalFailure());
  Krabice("save, close, open");
  EXPECT_EQ(Tree(), kSkupina + QStringLiteral("@0 | ") + kObecna + QStringLiteral("@1"));
  EXPECT_EQ(CenaVeStromu(kObecna), QStringLiteral("845 000,- Kč"));
  EXPECT_EQ(Den(DayNumberToDate(CurrentSection().OceneniKDatu)), Den(kDatumOceneni));
  EXPECT_EQ(CurrentSection().Metodika, dpUredni);
  EXPECT_EQ(CurrentSection().Vyhlaska, kDecree53of2016);
  EXPECT_TRUE(DocumentSaved) << "opening changes nothing";
  Okno->meZavritClick();
  Krabice("end");
}

// The building window under 441/2013 as amended, on a machine without the
// decree data files: it opens, and says which file it misses.
TEST_F(Scenar, OknoBudovyBezDatovychSouboruSeOteviraASpojmenujeChybejiciSoubor) {
  Novy();
  ASSERT_FALSE(HasFailure());
  ASSERT_FALSE(QFile::exists(QDir(ProgramFolder()).filePath(QStringLiteral("data.0G8"))));

  NovaPolozka(QStringLiteral(" - Budova"));
  Krabice("building window");
  TBudova *budova = OknoPolozky<TBudova>();
  ASSERT_NE(budova, nullptr) << "the building window opens";
  QStringList texty;
  for (const QLabel *l : budova->findChildren<QLabel *>())
    if (l->isVisible())
      texty << l->text();
  for (const QStatusBar *s : budova->findChildren<QStatusBar *>())
    texty << s->currentMessage();
  EXPECT_TRUE(texty.join(QLatin1Char('\n')).contains(QStringLiteral("data.0G8")))
      << texty.join(QLatin1Char('\n')).toStdString();
  Obrazek(*Okno, QStringLiteral("scenar_budova.png"));
  Zavri(budova);
}

// A flat under decree 3/2008, on a machine without the decree data files:
// New, the flat chosen from the kinds of the decree, entered in its window
// (Ki and Kp typed, as the files are missing), priced in the tree, the
// report generated and printed to PDF.
TEST_F(Scenar, BytOdNovehoPosudkuAzPoPdf) {
  const QDate datum(2008, 6, 1);
  Vlastnosti(datum);
  Okno->meNovyClick();
  ASSERT_TRUE(Dialogy.AllShown());
  Usadit();
  Krabice("New", {kBezPolohy});
  ASSERT_EQ(CurrentSection().Vyhlaska, kDecree3of2008);

  NovaPolozka(QStringLiteral(" - Byt a nebytový prostor"));
  Krabice("flat window");
  TByt *byt = OknoPolozky<TByt>();
  ASSERT_NE(byt, nullptr) << "the flat window opens";
  EXPECT_EQ(byt->windowTitle(), QStringLiteral("Byt a nebytový prostor"));

  const QString nazev = QStringLiteral("1. Byt č. 12");
  Napis(byt->edNazev, nazev);
  int uziti = -1;
  for (int i = 0; i < byt->cbUziti->count() && uziti < 0; ++i)
    if (ComboObject(*byt->cbUziti, i) == 1950)
      uziti = i;
  ASSERT_GE(uziti, 0);
  byt->cbUziti->setCurrentIndex(uziti);
  Q_EMIT byt->cbUziti->activated(uziti);
  Napis(byt->edKi, QStringLiteral("2,2"));
  Napis(byt->KpBox->edKp, QStringLiteral("0,9"));
  Napis(byt->FormularStari->edStari, QStringLiteral("20"));
  Napis(byt->FormularStari->edDalsi, QStringLiteral("60"));
  TStringGridV *plocha = byt->PodlahovaPlocha->Tabulka->sgTabulka;
  plocha->SetCells(0, 1, QStringLiteral("pokoj"));
  plocha->SetCells(2, 1, QStringLiteral("50"));
  plocha->SetValues(2, 1, 50);
  byt->PodlahovaPlocha->AktualizujTabulku();
  Obrazek(*Okno, QStringLiteral("scenar_byt.png"));
  Zavri(byt);
  Krabice("flat entered");
  ZadnaChyba("flat entered");
  // A flat of a residential building of type 1950: 8 020 Kč/m2 x K1 0.939 x
  // K4 1 x K5 1 x Ki 2.2 x Kp 0.9 = 14 910.944 Kč/m2; x 50 m2 = 745 547.20;
  // less 25 % wear (20 of 80 years) = 559 160.40.
  EXPECT_EQ(CenaVeStromu(nazev), QStringLiteral("559 160,40 Kč"));

  TREText *posudek = ZobrazPosudek();
  ASSERT_NE(posudek, nullptr);
  const QString text = Mezery(posudek->Editor2->edPopis->document()->toPlainText());
  for (const QString &ocekavane : {nazev, QStringLiteral("Charakteristika bytu"), QStringLiteral("= 14 910,944"),
                                   QStringLiteral("Výchozí cena stavby"), QStringLiteral("745 547,20")})
    EXPECT_TRUE(text.contains(ocekavane)) << ocekavane.toStdString() << "\n" << text.toStdString();

  Okno->meTiskdoPDFClick();
  Krabice("PDF");
  const QString pdfText = Mezery(PdfText(Pdf()));
  if (const QString slozka = qEnvironmentVariable("VALMIRA_PICTURES"); !slozka.isEmpty()) {
    QFile::remove(QDir(slozka).filePath(QStringLiteral("scenar_byt.pdf")));
    QFile::copy(Pdf(), QDir(slozka).filePath(QStringLiteral("scenar_byt.pdf")));
  }
  for (const QString &ocekavane : {nazev, QStringLiteral("Charakteristika bytu"), QStringLiteral("14 910,944")})
    EXPECT_TRUE(pdfText.contains(ocekavane)) << ocekavane.toStdString() << "\n" << pdfText.toStdString();
  UI.Answer({mrNo});
  Okno->meZavritClick();
  Krabice("end", {QStringLiteral("Chcete uložit rozpracovaný projekt posudku")});
}

// A well entered in its window of the real main window, on a machine
// without the decree data files: its price in the tree, the report and the
// PDF. Valued on 1.6.2012, before the market and location indexes, whose
// bands the program does not hold for the decree in force today.
TEST_F(Scenar, StudnaOdNovehoDokumentuAzDoPdf) {
  Novy(QDate(2012, 6, 1));
  ASSERT_FALSE(HasFailure());
  NovaPolozka(QStringLiteral(" - Studna"));
  Krabice("well window");
  TStudna *studna = OknoPolozky<TStudna>();
  ASSERT_NE(studna, nullptr) << "the well window opens";
  EXPECT_EQ(studna->edKi->text(), QString()) << "no Ki file: Ki is typed";
  EXPECT_EQ(studna->cbTyp->currentText(), QStringLiteral("kopaná"));
  Napis(studna->edNazev, kStudna);
  Napis(studna->edHloubka, QStringLiteral("12"));
  Napis(studna->edKi, QStringLiteral("2,1"));
  Napis(studna->edPoloha, QStringLiteral("1"));
  Napis(studna->KpBox->edKp, QStringLiteral("0,9"));
  Obrazek(*Okno, QStringLiteral("scenar_studna.png"));
  Zavri(studna);
  Krabice("well");
  // ZC = 1950 x 5 + 3810 x 5 + 5200 x 2 = 39 200 Kč; ZCU = 39 200 x 1 x 2.1 x
  // 0.9 = 74 088 Kč; no wear at age 0.
  EXPECT_EQ(CenaVeStromu(kStudna), QStringLiteral("74 088,- Kč"));

  TREText *posudek = ZobrazPosudek();
  ASSERT_NE(posudek, nullptr);
  const QString text = Mezery(posudek->Editor2->edPopis->document()->toPlainText());
  for (const QString &ocekavane :
       {kStudna, QStringLiteral("Charakteristika studny"), QStringLiteral("Zatřídění studna kopaná"),
        QStringLiteral("+ 5 200,- Kč/m x 2,00 m = 39 200,- Kč"),
        QStringLiteral("ZCU = 39 200,- Kč x 1,00 x 2,10 x 0,90 = 74 088,- Kč"),
        QStringLiteral("Cena zjištěná \"1. Studna kopaná\" 74 088,- Kč"), QStringLiteral("74 090,- Kč")})
    EXPECT_TRUE(text.contains(ocekavane)) << ocekavane.toStdString() << "\n" << text.toStdString();
  Obrazek(*Okno, QStringLiteral("scenar_studna_posudek.png"));

  Okno->meTiskdoPDFClick();
  Krabice("PDF");
  const QString pdfText = Mezery(PdfText(Pdf()));
  for (const QString &ocekavane : {kStudna, QStringLiteral("Charakteristika studny"), QStringLiteral("74 088")})
    EXPECT_TRUE(pdfText.contains(ocekavane)) << ocekavane.toStdString() << "\n" << pdfText.toStdString();
  // Closed without saving.
  UI.Answer({mrNo});
  Okno->meZavritClick();
  Krabice("end", {QStringLiteral("?")});
}

// The family house and a garage of a cost-value section under 53/2016, each
// chosen from the item kinds and entered in its window as a user does, then
// priced in the tree, the report and the PDF.
class ScenarDomu : public Scenar {
protected:
  // One row of the enclosed volume as the table keeps a typed expression.
  static void Objem(TTabulka *Tabulka, const QString &Vyraz, double Hodnota) {
    TStringGridV *grid = Tabulka->sgTabulka;
    grid->SetCells(1, 1, Vyraz);
    grid->SetValues(1, 1, Hodnota);
    grid->SetCells(2, 1, FormatNumber(2, false, 2, Hodnota));
    grid->SetValues(2, 1, Hodnota);
    Tabulka->ZjistiCelkem();
  }
};

TEST_F(ScenarDomu, RodinnyDumAGarazVeVecneHodnote) {
  Novy();
  ASSERT_FALSE(HasFailure());
  ASSERT_EQ(CurrentSection().Vyhlaska, kDecree53of2016);
  // The section values the cost value.
  Dialogy.Expect<TNastaveni>([this](TNastaveni &d) {
    // Yes to the question of the cost value, then to the missing location.
    UI.Answer({mrYes, mrYes});
    d.cbVecnaHodnota->click();
    d.btZavrit->click();
  });
  Aktivuj(Okno.get());
  Strom().lvUvod->setFocus();
  Strom().lvUvod->setCurrentRow(0);
  QTest::keyClick(Strom().lvUvod, Qt::Key_Return);
  EXPECT_TRUE(Dialogy.AllShown());
  Usadit();
  UI.Shown.clear();
  ASSERT_TRUE(IsCostValueSectionActive(CurrentSection()));

  const QString dum = QStringLiteral("1. Rodinný dům č. p. 12");
  NovaPolozka(kFamilyHouseKind);
  TRodinny *rodinny = OknoPolozky<TRodinny>();
  ASSERT_NE(rodinny, nullptr) << "the family house window opens";
  Napis(rodinny->edNazev, dum);
  Objem(rodinny->ObestavenyProstor, QStringLiteral("10 x 10 x 5"), 500);
  Napis(rodinny->KiBox->edKi, QStringLiteral("2,17"));
  Obrazek(*Okno, QStringLiteral("scenar_rodinny.png"));
  Zavri(rodinny);

  const QString garaz = QStringLiteral("2. Garáž");
  NovaPolozka(kGarageKind);
  TGaraz *okno = OknoPolozky<TGaraz>();
  ASSERT_NE(okno, nullptr) << "the garage window opens";
  Napis(okno->edNazev, garaz);
  okno->cbKonstrukce->setCurrentIndex(1);
  Q_EMIT okno->cbKonstrukce->activated(1);
  Objem(okno->ObestavenyProstor, QStringLiteral("6 x 4 x 2,5"), 60);
  Napis(okno->edKi, QStringLiteral("2,17"));
  Zavri(okno);
  Krabice("items");

  // ZCU = 2290 x K4 1 x K5 1 x Ki 2.17 = 4969.30 Kč/m3, x 500 m3 new;
  // the garage 1375 x 2.17 = 2983.75 Kč/m3, x 60 m3.
  EXPECT_EQ(CenaVeStromu(dum), QStringLiteral("2 484 650,- Kč"));
  EXPECT_EQ(CenaVeStromu(garaz), QStringLiteral("179 025,- Kč"));

  TREText *posudek = ZobrazPosudek();
  ASSERT_NE(posudek, nullptr);
  Okno->meTiskdoPDFClick();
  Krabice("PDF");
  const QString pdfText = Mezery(PdfText(Pdf()));
  for (const char *ocekavane : {"Rodinný dům č. p. 12", "Garáž", "= 4 969,30 Kč/m3", "= 2 484 650,- Kč",
                                "= 2 983,75 Kč/m3", "= 179 025,- Kč", "2 663 675,- Kč"})
    EXPECT_TRUE(pdfText.contains(QString::fromUtf8(ocekavane))) << ocekavane << "\n" << pdfText.toStdString();
  Obrazek(*Okno, QStringLiteral("scenar_domy_posudek.png"));
}

// A garage by the price index under 456/2008, chosen from the item kinds and
// entered in its window with every characteristic at a band of value 0 and
// the state of the building "in good repair": IT = IP = 1, IV = 1.05 x s 1,
// so ZCU = 8 094 Kč/m3 of Praha 1 x 1.05 = 8 498.70 Kč/m3, for 60 m3; priced
// in the tree, reopened as it was stored, in the report and the PDF.
TEST_F(ScenarDomu, GarazIndexemCenovehoPorovnaniAzDoPdf) {
  Novy(QDate(2009, 6, 1));
  ASSERT_FALSE(HasFailure());
  ASSERT_EQ(CurrentSection().Vyhlaska, kDecree456of2008);
  const QString garaz = QStringLiteral("1. Garáž v Praze");
  NovaPolozka(kGarageByPriceIndexKind);
  Krabice("garage window");
  TGarazPorovnavaci2 *okno = OknoPolozky<TGarazPorovnavaci2>();
  ASSERT_NE(okno, nullptr) << "the garage window opens";
  Napis(okno->edNazev, garaz);
  SetComboIndexSilently(*okno->cbPolohaA, 0);
  okno->cbPolohaAChange(nullptr);
  EXPECT_EQ(okno->cbPolohaB->currentText(), QStringLiteral("PRAHA 1"));
  Napis(okno->edStari, QStringLiteral("10"));
  Objem(okno->ObestavenyProstor, QStringLiteral("6 x 4 x 2,5"), 60);
  for (TTabulkaPorovnavaci *tabulka : {okno->TrhPorovnavaci, okno->PolohaPorovnavaci, okno->VybaveniPorovnavaci}) {
    const size_t posledni = tabulka->Vstupy.size() - 1;
    for (size_t i = 0; i < tabulka->Vstupy.size(); ++i) {
      // The state "v dobrém stavu" (1.05) in the last construction row, a value of 0 elsewhere.
      const double neutralni = tabulka == okno->VybaveniPorovnavaci && i == posledni ? 1.05 : 0;
      TComboBoxV *volba = tabulka->Vstupy[i].ComboBox;
      if (volba->isHidden() || !volba->isEnabled() || volba->count() == 0)
        continue;
      int pasmo = -1;
      for (int b = 0; b < volba->count() && pasmo < 0; ++b)
        if (tabulka->PoleHodnoty[i][size_t(b)] == neutralni)
          pasmo = b;
      ASSERT_GE(pasmo, 0) << "row " << i;
      volba->setCurrentIndex(pasmo);
      tabulka->cbP1Change(volba);
    }
  }
  okno->PageControl1->setCurrentWidget(okno->tsPasma);
  Obrazek(*Okno, QStringLiteral("scenar_garaz_indexem.png"));
  Zavri(okno);
  Krabice("garage");
  const int pozice = Data.IOEngine.FindTableByTag(kGarageByPriceIndexKind);
  ASSERT_GE(pozice, 0);
  const QByteArray ulozena = TableBytes(Data.IOEngine, pozice);
  EXPECT_EQ(CenaVeStromu(garaz), QStringLiteral("509 922,- Kč"));

  // Opened again and closed: the item stays as it was stored.
  okno = qobject_cast<TGarazPorovnavaci2 *>(Strom().OtevriPolozku(pozice));
  ASSERT_NE(okno, nullptr);
  Usadit();
  EXPECT_EQ(okno->edNazev->text(), garaz);
  EXPECT_EQ(okno->cbPolohaB->currentText(), QStringLiteral("PRAHA 1"));
  Zavri(okno);
  Krabice("reopened");
  EXPECT_TRUE(TableBytes(Data.IOEngine, Data.IOEngine.FindTableByTag(kGarageByPriceIndexKind)) == ulozena);

  TREText *posudek = ZobrazPosudek();
  ASSERT_NE(posudek, nullptr);
  const QString text = Mezery(posudek->Editor2->edPopis->document()->toPlainText());
  for (const char *ocekavane :
       {"Charakteristika garáže", "Poloha PRAHA 1", "ZC = 8 094,- Kč/m3", "I = 1,00 x 1,00 x 1,05 = 1,05",
        "ZCU = 8 094,- Kč/m3 x 1,05 = 8 498,70 Kč/m3", "Výchozí cena stavby", "= 509 922,- Kč"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(ocekavane))) << ocekavane << "\n" << text.toStdString();
  Obrazek(*Okno, QStringLiteral("scenar_garaz_indexem_posudek.png"));
  Okno->meTiskdoPDFClick();
  Krabice("PDF");
  const QString pdfText = Mezery(PdfText(Pdf()));
  for (const char *ocekavane : {"Garáž v Praze", "Výpočet indexu cenového porovnání", "509 922"})
    EXPECT_TRUE(pdfText.contains(QString::fromUtf8(ocekavane))) << ocekavane << "\n" << pdfText.toStdString();
}

// A guideline-value document: a family house that is a separate immovable
// thing on a plot priced by the municipal price map, and a flat whose share
// of the plot takes that plot from the house, each chosen from the item kinds
// and entered in its window, priced in the tree, the report and the PDF; then
// an urbanised plot, whose coefficients the program lacks, stops the report
// with the message naming the decree and its annex.
class ScenarSmerneHodnoty : public Scenar {
protected:
  // Every characteristic at its band of factor 1.
  static void NeutralniPasma(TTabulkaPorovnavaci &Tabulka) {
    for (size_t i = 0; i < Tabulka.Vstupy.size(); ++i) {
      TComboBoxV *volba = Tabulka.Vstupy[i].ComboBox;
      int pasmo = -1;
      for (int b = 0; b < volba->count() && pasmo < 0; ++b)
        if (Tabulka.PoleHodnoty[i][size_t(b)] == 1)
          pasmo = b;
      ASSERT_GE(pasmo, 0) << "row " << i;
      SetComboIndexSilently(*volba, pasmo);
    }
  }
  // A row of an area table as the table keeps a typed expression.
  static void Radek(TStringGridV *Grid, int Radek, const QString &Druh, int Kod, const QString &Vyraz, double Plocha) {
    Grid->SetCells(0, Radek, Druh);
    Grid->SetValues(0, Radek, Kod);
    Grid->SetCells(2, Radek, Vyraz);
    Grid->SetValues(2, Radek, Plocha);
    Grid->SetCells(3, Radek, FormatNumber(2, false, 2, Plocha));
    Grid->SetValues(3, Radek, Plocha);
  }
};

TEST_F(ScenarSmerneHodnoty, StavbaAJednotkaAzDoPdf) {
  Dialogy.Expect<TNastaveni>([this](TNastaveni &d) {
    Napis(d.edDatum, Den(kDatumOceneni));
    const int smerna = ComboIndexOfObject(*d.cbMetodika, dpSmernaHodnota);
    ASSERT_GE(smerna, 0);
    SetComboIndexSilently(*d.cbMetodika, smerna);
    d.cbMetodikaChanged();
    d.btZavrit->click();
  });
  Okno->meNovyClick();
  ASSERT_TRUE(Dialogy.AllShown());
  Usadit();
  Krabice("New");
  ASSERT_EQ(CurrentSection().Metodika, dpSmernaHodnota);

  const QString dum = QStringLiteral("1. Rodinný dům č. p. 12");
  NovaPolozka(kGuidelineBuildingKind);
  TStavbaSH *stavba = OknoPolozky<TStavbaSH>();
  ASSERT_NE(stavba, nullptr) << "the building window opens";
  Napis(stavba->edNazev, dum);
  ASSERT_EQ(stavba->cbPolohaA->currentText(), QStringLiteral("Praha"));
  ASSERT_EQ(stavba->cbPolohaB->currentIndex(), 0);
  Napis(stavba->edStari, QStringLiteral("10"));
  Radek(stavba->ZastavenaPlocha->sgTabulka, 1, QStringLiteral("1. NP"), 0, QStringLiteral("10 x 10"), 100);
  stavba->ZastavenaPlocha->ZjistiCelkem();
  NeutralniPasma(*stavba->TabulkaParametry);
  stavba->cbSamostatnaVec->click();
  stavba->PageControl1->setCurrentWidget(stavba->tsPozemekPodStavbou);
  stavba->cbCenovaMapa->click();
  Napis(stavba->edZCCenovaMapa, QStringLiteral("1500"));
  Obrazek(*Okno, QStringLiteral("scenar_sh_stavba.png"));
  Zavri(stavba);
  Krabice("building");

  const QString byt = QStringLiteral("2. Byt č. 3");
  NovaPolozka(kGuidelineUnitKind);
  TJednotkaSH *jednotka = OknoPolozky<TJednotkaSH>();
  ASSERT_NE(jednotka, nullptr) << "the unit window opens";
  EXPECT_EQ(jednotka->windowTitle(), QStringLiteral("Jednotka"));
  Napis(jednotka->edNazev, byt);
  ASSERT_EQ(jednotka->cbPolohaA->currentText(), QStringLiteral("Praha"));
  ASSERT_EQ(jednotka->cbPolohaB->currentIndex(), 0);
  Napis(jednotka->edStari, QStringLiteral("10"));
  TStringGridV *plochy = jednotka->PodlahovaPlocha->sgTabulka;
  Radek(plochy, 1, QStringLiteral("byt"), 0, QStringLiteral("50"), 50);
  Radek(plochy, 2, QStringLiteral("pozemek"), 4, QStringLiteral("10"), 10);
  jednotka->ViditelnostKomponent();
  NeutralniPasma(*jednotka->TabulkaParametryBytu);
  jednotka->PageControl1->setCurrentWidget(jednotka->tsPozemekKJednotce);
  jednotka->cbPouzitOdkazy->click();
  const int zDomu = jednotka->cbFunkcniCelek->findText(dum);
  ASSERT_GE(zDomu, 0) << "the house is offered";
  SetComboIndexSilently(*jednotka->cbFunkcniCelek, zDomu);
  jednotka->cbFunkcniCelekChange();
  Obrazek(*Okno, QStringLiteral("scenar_sh_jednotka.png"));
  Zavri(jednotka);
  Krabice("unit");
  ZadnaChyba("items");

  // The house: 41 201 Kč/m2 x I 1 x s 0.95 = 39 140.95 Kč/m2 x 100 m2 =
  // 3 914 095; its location surcharge 1 500 x 0.4 x 100 m2 = 60 000.
  EXPECT_EQ(CenaVeStromu(dum), QStringLiteral("3 974 095,- Kč"));
  // The flat: 62 845 x 1 x 0.95 = 59 702.75 Kč/m2 x 50 m2 = 2 985 137.50;
  // its 10 m2 of the house's plot at 1 500 Kč/m2 add 15 000.
  EXPECT_EQ(CenaVeStromu(byt), QStringLiteral("3 000 137,50 Kč"));

  TREText *posudek = ZobrazPosudek();
  ASSERT_NE(posudek, nullptr);
  const QString text = Mezery(posudek->Editor2->edPopis->document()->toPlainText());
  const char *ocekavane[] = {
      "Charakteristika stavby Poloha Praha 1 ZC = 41 201,- Kč/m2 základní cena podle přílohy č. 6",
      "I = V1 x V2 x V3 x V4 x V5 x V6 x V7 x V8 x V9 x V10 x V11 x V12 1,00",
      "s = 1 - 0,005 x 10 = 0,95 koeficient stáří stavby",
      "UZC = 41 201,- Kč/m2 x 1,00 x 0,95 = 39 140,95 Kč/m2",
      "Dílčí směrná hodnota stavby DSHS 100,00 m2 x 39 140,95 Kč/m2 = 3 914 095,- Kč",
      "JSHP = 1 500,- Kč/m2 cenová mapa obce",
      "Polohová přirážka pp 1 500,00 Kč/m2 x 0,4 x 100,00 m2 = 60 000,- Kč",
      "Směrná hodnota stavby SHS 3 914 095,00 Kč + 60 000,00 Kč = 3 974 095,- Kč",
      "Charakteristika jednotky Poloha Praha 1 ZCBSK = 62 845,- Kč/m2",
      "UZC = 62 845,- Kč/m2 x 1,00 x 0,95 = 59 702,75 Kč/m2 upravená ZC podlahové plochy bytu",
      "Dílčí směrná hodnota bytu DSHB 50,00 m2 x 59 702,75 Kč/m2 = 2 985 137,50 Kč",
      "JSHP = 1 500,- Kč/m2 JSHP položky \"1. Rodinný dům č. p. 12\"",
      "Podíl směrné hodnoty pozemku PSHPkJ 10,00 m2 x 1 500,- Kč/m2 = 15 000,- Kč",
      "Směrná hodnota jednotky SHJ 3 000 137,50 Kč",
      "Celkem 6 974 232,50 Kč 6 974 233,- Kč"};
  // The report's tabs and breaks as single spaces.
  const QString radky = text.simplified();
  for (const char *o : ocekavane)
    EXPECT_TRUE(radky.contains(QString::fromUtf8(o))) << o << "\n" << radky.toStdString();
  Obrazek(*Okno, QStringLiteral("scenar_sh_posudek.png"));

  Okno->meTiskdoPDFClick();
  Krabice("PDF");
  const QString pdfText = Mezery(PdfText(Pdf()));
  if (const QString slozka = SlozkaObrazku(); !slozka.isEmpty()) {
    QFile::remove(QDir(slozka).filePath(QStringLiteral("scenar_sh.pdf")));
    QFile::copy(Pdf(), QDir(slozka).filePath(QStringLiteral("scenar_sh.pdf")));
  }
  for (const char *o :
       {"Rodinný dům č. p. 12", "Byt č. 3", "39 140,95", "3 974 095", "59 702,75", "3 000 137,50", "6 974 233",
        // The summation sign of the formulas, written in the Symbol font.
        "\u2211"})
    EXPECT_TRUE(pdfText.contains(QString::fromUtf8(o))) << o << "\n" << pdfText.toStdString();

  // An urbanised plot: the program lacks its coefficients' values, and the
  // report says which.
  Zavri(posudek);
  NovaPolozka(kGuidelineUrbanisedPlotKind);
  TUrbanizovany *pozemek = OknoPolozky<TUrbanizovany>();
  ASSERT_NE(pozemek, nullptr) << "the plot window opens";
  EXPECT_FALSE(pozemek->ChybejiciHodnoty->Oznameni().isEmpty()) << "the window names them";
  Napis(pozemek->edNazev, QStringLiteral("3. Zahrada"));
  Zavri(pozemek);
  Krabice("plot");
  const QString zprava = Mezery(RaisedMessage([this] { Okno->meZobrazitPosudekClick(); }));
  Usadit();
  EXPECT_EQ(zprava, QStringLiteral("Hodnoty kvalitativních pásem znaků 2, 3, 4, 5 a 6 úpravy základních cen "
                                   "urbanizovaných pozemků pro druh hlavní stavby \"Rodinné domy a jednotky v rodinném "
                                   "domě\" (vyhláška č. 419/2013 Sb., příloha č. 2) nejsou v programu k dispozici !"));
  Krabice("report stopped");
  // The text written so far says where it stopped, and printing asks first.
  EXPECT_TRUE(ReportStoppedAt().startsWith(QStringLiteral("Text ocenění není úplný: generování bylo přerušeno u "
                                                          "položky \"3. Zahrada\": Hodnoty kvalitativních pásem")))
      << ReportStoppedAt().toStdString();

  UI.Answer({mrNo});
  Okno->meZavritClick();
  Krabice("end", {QStringLiteral("Chcete uložit rozpracovaný projekt posudku")});
}

// A market valuation of a house by comparison with three samples: New with
// the market methodology chosen in the properties, the house and its
// samples entered in the comparison window, priced in the tree, the report
// generated and printed to PDF.
TEST_F(Scenar, TrzniOceneniDomuPorovnanimAzDoPdf) {
  Dialogy.Expect<TNastaveni>([this](TNastaveni &d) {
    Napis(d.edDatum, Den(kDatumOceneni));
    d.cbMetodika->setCurrentIndex(ComboIndexOfObject(*d.cbMetodika, dpTrzni));
    d.cbMetodikaChanged();
    // A market valuation does not ask for the location.
    d.btZavrit->click();
  });
  Okno->meNovyClick();
  ASSERT_TRUE(Dialogy.AllShown());
  Usadit();
  Krabice("New");
  ASSERT_EQ(CurrentSection().Metodika, dpTrzni);

  NovaPolozka(kMarketRealEstateKind);
  Krabice("comparison window");
  auto *w = OknoPolozky<TStavbaTrzniPorovnavaci>();
  ASSERT_NE(w, nullptr) << "the comparison window opens";
  const QString nazev = QStringLiteral("1. Rodinný dům č. p. 12");
  Napis(w->edNazev, nazev);
  Napis(w->Stavba->edUP, QStringLiteral("120"));
  w->PopisPolozky->edPopis->setPlainText(QStringLiteral("Rodinný dům se zahradou v klidné části obce."));
  // Price, adjustment, usable area, weight and the first factor of each sample.
  const struct {
    const char *Nazev;
    const char *Cena;
    const char *Uprava;
    const char *Plocha;
    int Vaha;
    double Faktor;
  } vzorky[] = {{"Dům Lhota", "3000000", "0", "100", 0, 10},
                {"Dům Zátiší", "3600000", "-5", "130", 1, 0},
                {"Dům U Lesa", "2900000", "0", "110", 2, -5}};
  for (const auto &v : vzorky) {
    w->PridejVzorek(QString::fromUtf8(v.Nazev));
    w->PageControl1->setCurrentWidget(w->tsVzorek);
    Usadit();
    Napis(w->edNabidkovaCena, QString::fromLatin1(v.Cena));
    Napis(w->edUprava, QString::fromLatin1(v.Uprava));
    Napis(w->VzorekDum->edUP, QString::fromLatin1(v.Plocha));
    w->cbVaha->setCurrentIndex(v.Vaha);
    TStringGridV *g = w->TabulkaFaktory->sgTabulka;
    const int sloupec = w->SloupecVzorku(w->AktivniVzorek());
    g->SetCells(sloupec, 1, QString::number(v.Faktor));
    g->SetValues(sloupec, 1, v.Faktor);
    w->PopisVzorku->edPopis->setPlainText(QStringLiteral("Vzorek %1.").arg(QString::fromUtf8(v.Nazev)));
  }
  w->CenyVzorku(true);
  // By hand: 3 000 000 / 100 x 120 / 1.10 = 3 272 727; 3 600 000 x 0.95 / 130
  // x 120 = 3 156 923; 2 900 000 / 110 x 120 / 0.95 = 3 330 144; weighted
  // (1, 2, 3) 19 577 005 / 6 = 3 262 834, to tens of thousands 3 260 000.
  EXPECT_EQ(w->Prumer(), 3253265);
  EXPECT_EQ(w->VazenyPrumer(), 3262834);
  EXPECT_EQ(w->TrzniHodnota->edHodnota->Value, 3260000);
  for (int i = 0; i < w->PageControl1->count(); ++i) {
    w->PageControl1->setCurrentIndex(i);
    Usadit();
    Obrazek(*Okno, QStringLiteral("trh_okno_%1.png").arg(i));
  }
  w->PageControl1->setCurrentIndex(0);
  Zavri(w);
  Krabice("comparison entered");
  ZadnaChyba("comparison entered");
  EXPECT_EQ(CenaVeStromu(nazev), QStringLiteral("3 260 000,- Kč"));

  TREText *posudek = ZobrazPosudek();
  ASSERT_NE(posudek, nullptr);
  Obrazek(*Okno, QStringLiteral("trh_posudek.png"));
  const QString text = Mezery(posudek->Editor2->edPopis->document()->toPlainText());
  for (const QString &ocekavane :
       {nazev, QStringLiteral("Dům Zátiší"), QStringLiteral("3 272 727"), QStringLiteral("3 156 923"),
        QStringLiteral("3 330 144"), QStringLiteral("3 262 834"), QStringLiteral("3 260 000")})
    EXPECT_TRUE(text.contains(ocekavane)) << ocekavane.toStdString() << "\n" << text.toStdString();

  Okno->meTiskdoPDFClick();
  Krabice("PDF");
  const QString pdfText = Mezery(PdfText(Pdf()));
  if (const QString slozka = qEnvironmentVariable("VALMIRA_PICTURES"); !slozka.isEmpty()) {
    QFile::remove(QDir(slozka).filePath(QStringLiteral("trh.pdf")));
    QFile::copy(Pdf(), QDir(slozka).filePath(QStringLiteral("trh.pdf")));
  }
  for (const QString &ocekavane :
       {nazev, QStringLiteral("Dům U Lesa"), QStringLiteral("3 330 144"), QStringLiteral("3 260 000")})
    EXPECT_TRUE(pdfText.contains(ocekavane)) << ocekavane.toStdString() << "\n" << pdfText.toStdString();
  UI.Answer({mrNo});
  Okno->meZavritClick();
  Krabice("end", {QStringLiteral("Chcete uložit rozpracovaný projekt posudku")});
}

// A forest stand on forest land chosen from the item kinds and entered in its
// window as a user does, priced in the tree, the report and the PDF, whose
// pages are kept as pictures with VALMIRA_PICTURES set.
TEST_F(Scenar, LesniPorostOdNovehoPosudkuAzPoPdf) {
  Novy();
  ASSERT_FALSE(HasFailure());
  NovaPolozka(kForestStandKind);
  TLes1 *okno = OknoPolozky<TLes1>();
  ASSERT_NE(okno, nullptr) << "the forest-stand window opens";
  const QString nazev = QStringLiteral("1. Smrkový porost");
  Napis(okno->edNazev, nazev);
  TStringGridV *grid = okno->Tabulka->sgTabulka;
  grid->SetRow(1);
  okno->Tabulka->PresunPrvky(1);
  okno->Dreviny->cbSkupina->setCurrentIndex(0);
  Q_EMIT okno->Dreviny->cbSkupina->activated(0);
  const auto bunka = [grid](int Sloupec, double Hodnota) {
    grid->SetCells(Sloupec, 1, QString::number(Hodnota));
    grid->SetValues(Sloupec, 1, Hodnota);
  };
  bunka(TLes1::L::kSloupecStari, 40);
  bunka(TLes1::L::kSloupecVymera, 1000);
  Obrazek(*Okno, QStringLiteral("scenar_les.png"));
  Zavri(okno);
  Krabice("stand");
  // ((76.13 - 14.29) x 0.36 + 14.29) x 1 x 0.8 = 29.242 Kč/m2 on 1000 m2.
  EXPECT_EQ(CenaVeStromu(nazev), QStringLiteral("29 242,- Kč"));

  TREText *posudek = ZobrazPosudek();
  ASSERT_NE(posudek, nullptr);
  Okno->meTiskdoPDFClick();
  Krabice("PDF");
  const QString pdfText = Mezery(PdfText(Pdf()));
  for (const char *ocekavane : {"Smrkový porost", "Výpočet ceny lesního porostu na lesním pozemku", "76,13 Kč/m2",
                                "cena mýtní výtěže", "14,29 Kč/m2", "0,36", "= 29,242 Kč/m2", "29 242,- Kč"})
    EXPECT_TRUE(pdfText.contains(QString::fromUtf8(ocekavane))) << ocekavane << "\n" << pdfText.toStdString();
  const QString slozka = SlozkaObrazku();
  if (!slozka.isEmpty()) {
    QFile::copy(Pdf(), QDir(slozka).filePath(QStringLiteral("scenar_les.pdf")));
  }
}

} // namespace

namespace {

// An orchard entered in its window of the real main window under 53/2016:
// garden apple trees aged 60 less 10 %, raised to the minimum of 140 Kč a
// tree, and an intensive apple planting aged 3 at 14,33 Kč/m2; its price in
// the tree, the report with the minimum's footnote and the PDF.
TEST_F(Scenar, SadOdNovehoDokumentuAzDoPdf) {
  const QString nazev = QStringLiteral("3. Ovocné dřeviny na zahradě");
  Novy();
  ASSERT_FALSE(HasFailure());
  NovaPolozka(kFruitTreesKind);
  Krabice("orchard window");
  TOvocne *sad = OknoPolozky<TOvocne>();
  ASSERT_NE(sad, nullptr) << "the fruit-tree window opens";
  Napis(sad->edNazev, nazev);
  TStringGridV *grid = sad->Tabulka->sgTabulka;
  const struct {
    int Vysadba, Druh;
    double Stari, Uprava, Pocet;
  } radky[] = {{1, 0, 60, -10, 3}, {0, 0, 3, 0, 12.5}};
  for (int r = 1; r <= 2; ++r) {
    const auto &radek = radky[r - 1];
    grid->SetRow(r);
    sad->Tabulka->PresunPrvky(r);
    grid->SetCells(0, r, QString::number(r));
    sad->cbVysadba->setCurrentIndex(radek.Vysadba);
    Q_EMIT sad->cbVysadba->activated(radek.Vysadba);
    sad->cbDruh->setCurrentIndex(radek.Druh);
    Q_EMIT sad->cbDruh->activated(radek.Druh);
    for (const auto &[sloupec, hodnota] : {std::pair{4, radek.Stari}, {5, radek.Uprava}, {6, radek.Pocet}}) {
      grid->SetCells(sloupec, r, FormatNumber(2, true, 0, hodnota));
      grid->SetValues(sloupec, r, hodnota);
    }
  }
  EXPECT_EQ(grid->Cells(7, 1), QStringLiteral("ks"));
  EXPECT_EQ(grid->Cells(7, 2), QStringLiteral("m2"));
  Obrazek(*Okno, QStringLiteral("scenar_sad.png"));
  Zavri(sad);
  Krabice("orchard");
  // 3 x 140 + 14.33 x 12.5 = 420 + 179.13.
  EXPECT_EQ(CenaVeStromu(nazev), QStringLiteral("599,13 Kč"));

  TREText *posudek = ZobrazPosudek();
  ASSERT_NE(posudek, nullptr);
  const QString text = Mezery(posudek->Editor2->edPopis->document()->toPlainText());
  for (const QString &ocekavane :
       {nazev, QStringLiteral("Výpočet ceny ovocných dřevin podle"), QStringLiteral("jabloň vysokokmen"),
        QStringLiteral("140,-"), QStringLiteral("3 ks 420,- *)"), QStringLiteral("14,33"),
        QStringLiteral("12,5 m2 179,13"), QStringLiteral("Celkem 599,13"),
        QStringLiteral("byla použita minimální stanovená ZC")})
    EXPECT_TRUE(text.contains(ocekavane)) << ocekavane.toStdString() << "\n" << text.toStdString();
  Obrazek(*Okno, QStringLiteral("scenar_sad_posudek.png"));

  Okno->meTiskdoPDFClick();
  Krabice("PDF");
  const QString pdfText = Mezery(PdfText(Pdf()));
  for (const QString &ocekavane : {nazev, QStringLiteral("jabloň vysokokmen"), QStringLiteral("599,13")})
    EXPECT_TRUE(pdfText.contains(ocekavane)) << ocekavane.toStdString() << "\n" << pdfText.toStdString();
  if (const QString slozka = SlozkaObrazku(); !slozka.isEmpty())
    QFile::copy(Pdf(), QDir(slozka).filePath(QStringLiteral("scenar_sad.pdf")));
  UI.Answer({mrNo});
  Okno->meZavritClick();
  Krabice("end", {QStringLiteral("?")});
}

} // namespace

// A rental house under 441/2013 as amended by 53/2016: its cost price from a
// general item, entered in its window, priced in the tree, written in the
// report and the PDF, and the same after saving and opening again.
TEST_F(Scenar, NajemniStavbaOdNovehoPosudkuAzPoOtevreniUlozeneho) {
  const QString kNaklady = QStringLiteral("1. Bytový dům - nákladová cena");
  const QString kDum = QStringLiteral("2. Bytový dům - nájemní stavba");
  Novy();
  ASSERT_FALSE(HasFailure());
  Aktivuj(Okno.get());
  Strom().btObecna->click();
  TObecne *obecna = OknoPolozky<TObecne>();
  ASSERT_NE(obecna, nullptr);
  Napis(obecna->edNazev, kNaklady);
  Napis(obecna->edCena, QStringLiteral("1200000"));
  Zavri(obecna);
  Krabice("cost item");

  NovaPolozka(kRentalHouseKind);
  Krabice("rental house window");
  TNajemni *dum = OknoPolozky<TNajemni>();
  ASSERT_NE(dum, nullptr) << "the rental house window opens";
  EXPECT_FALSE(dum->paOdpisy->isVisible()) << "no accounting depreciation after 338/2001";
  EXPECT_TRUE(dum->cbAnalyza->isVisible());
  Napis(dum->edNazev, kDum);
  Napis(dum->edNajemne, QStringLiteral("100000"));
  Napis(dum->edMira, QStringLiteral("6"));
  const int naklady = dum->cbReference->findText(kNaklady, Qt::MatchContains);
  ASSERT_GT(naklady, 0) << "the cost item is offered";
  dum->cbReference->setCurrentIndex(naklady);
  dum->cbReference->OnChanged(dum->cbReference);
  Obrazek(*Okno, QStringLiteral("scenar_najemni.png"));
  Zavri(dum);
  Krabice("rental house");
  // CV = 0.6 x 100 000 / 6 % = 1 000 000; class A, CV below CN: C = CV + 0.4 x 200 000.
  EXPECT_EQ(CenaVeStromu(kDum), QStringLiteral("1 080 000,- Kč"));

  TREText *posudek = ZobrazPosudek();
  ASSERT_NE(posudek, nullptr);
  const QString text = Mezery(posudek->Editor2->edPopis->document()->toPlainText());
  for (const QString &ocekavane :
       {kDum, QStringLiteral("A. Zjištění ceny nákladovým způsobem"),
        QStringLiteral("B. Zjištění ceny výnosovým způsobem"), QStringLiteral("N = 100 000,- Kč x 60 % = 60 000,- Kč"),
        QStringLiteral("Cena zjištěná výnosovým způsobem CV 60 000,- Kč / 6,00 x 100 = 1 000 000,- Kč"),
        QStringLiteral("CV + 0,40 R,"), QStringLiteral("R = |1 000 000,- Kč - 1 200 000,- Kč| = 200 000,- Kč"),
        QStringLiteral("Cena zjištěná kombinací způsobů 1 000 000,- Kč + 0,40 x 200 000,- Kč = 1 080 000,- Kč")})
    EXPECT_TRUE(text.contains(ocekavane)) << ocekavane.toStdString() << "\n" << text.toStdString();
  Obrazek(*Okno, QStringLiteral("scenar_najemni_posudek.png"));

  Okno->meTiskdoPDFClick();
  Krabice("PDF");
  const QString pdfText = Mezery(PdfText(Pdf()));
  for (const QString &ocekavane : {kDum, QStringLiteral("1 080 000")})
    EXPECT_TRUE(pdfText.contains(ocekavane)) << ocekavane.toStdString() << "\n" << pdfText.toStdString();

  UlozZavriOtevri(QStringLiteral("najemni.vad"));
  ASSERT_FALSE(HasFatalFailure());
  Krabice("save, close, open");
  EXPECT_EQ(CenaVeStromu(kDum), QStringLiteral("1 080 000,- Kč"));
  Aktivuj(Okno.get());
  ASSERT_NE(Uzel(kDum), nullptr);
  Strom().ListBox->setFocus();
  Strom().ListBox->setCurrentItem(Uzel(kDum));
  Uzel(kDum)->setSelected(true);
  Strom().btUpravit->click();
  Usadit();
  dum = OknoPolozky<TNajemni>();
  ASSERT_NE(dum, nullptr) << "the rental house opens again";
  EXPECT_EQ(dum->edNazev->text(), kDum);
  EXPECT_DOUBLE_EQ(dum->edNajemne->Value, 100000);
  EXPECT_DOUBLE_EQ(dum->edMira->Value, 6);
  EXPECT_TRUE(dum->cbReference->currentText().contains(kNaklady)) << dum->cbReference->currentText().toStdString();
  EXPECT_EQ(dum->cbAnalyza->currentIndex(), 0);
  Zavri(dum);
  Krabice("reopened");
  EXPECT_EQ(CenaVeStromu(kDum), QStringLiteral("1 080 000,- Kč"));
  UI.Answer({mrNo});
  Okno->meZavritClick();
  Krabice("end", {QStringLiteral("?")});
}

namespace {

const QString kRybnik = QStringLiteral("1. Rybník Nový");

} // namespace

// A fish pond entered in its window on 1.6.2024: the coefficients the
// window proposes from the pond's data, the price in the tree, the report
// and the PDF; saved, opened again, its window opened and stored again
// unchanged.
TEST_F(Scenar, RybnikOdOknaAzPoOtevreniUlozeneho) {
  Novy();
  ASSERT_FALSE(HasFailure());
  NovaPolozka(kFishPondKind);
  Krabice("pond window");
  TRybnik1 *rybnik = OknoPolozky<TRybnik1>();
  ASSERT_NE(rybnik, nullptr) << "the fish pond window opens";
  Napis(rybnik->edNazev, kRybnik);
  // A valley dam 70 m long, 4 m wide, 4.5 m of water and 0.5 m above it; an outlet.
  Napis(rybnik->edDelkaHraze, QStringLiteral("70"));
  Napis(rybnik->edSirkaHraze, QStringLiteral("4"));
  Napis(rybnik->edVyskaHladiny, QStringLiteral("4,5"));
  Napis(rybnik->edPrevyseniHraze, QStringLiteral("0,5"));
  rybnik->cbKbel->click();
  EXPECT_TRUE(rybnik->btKomentarKbel->isVisible());
  Napis(rybnik->edPrutok, QStringLiteral("400"));
  Napis(rybnik->edKatastralniPlocha, QStringLiteral("10"));
  Napis(rybnik->KiBox->edKi, QStringLiteral("1,2"));
  // One earthen drain 2.3 m wide and 50 m long.
  TStringGridV *stoky = rybnik->Tabulka->sgTabulka;
  stoky->SetCells(0, 1, QStringLiteral("1"));
  stoky->SetCells(1, 1, QStringLiteral("zemní stoka"));
  stoky->SetValues(1, 1, 0);
  stoky->SetCells(2, 1, QStringLiteral("2,30"));
  stoky->SetValues(2, 1, 2.3);
  stoky->SetCells(3, 1, QStringLiteral("50,00"));
  stoky->SetValues(3, 1, 50);
  // Kr1 at age 0; water 0.4 x 4.5 x 10 x 10 x 0.75 = 135 thousand m3, so
  // 400 / 135 gives Kr3 (water supply) 1.00; Kr4 = 0.4 x 4.5 x 0.75 = 1.35.
  EXPECT_EQ(rybnik->edKr[0]->text(), QStringLiteral("1,00"));
  EXPECT_EQ(rybnik->edKr[3]->text(), QStringLiteral("1,00"));
  EXPECT_EQ(rybnik->edKr[4]->text(), QStringLiteral("1,35"));
  EXPECT_EQ(rybnik->laKr[3]->text(), QStringLiteral("Kr3")) << "numbered as the later decrees do";
  EXPECT_FALSE(rybnik->edKr[2]->isVisible()) << "no dam cubature coefficient since 338/2001";
  EXPECT_FALSE(rybnik->edPlocha->isVisible()) << "no land since 3/2008";
  Obrazek(*rybnik, QStringLiteral("scenar_rybnik.png"));
  Zavri(rybnik);
  Krabice("pond");
  // CSR 2 352 000 + 135 000 + 30 000 = 2 517 000 Kč; x 1.35 x 1.2 = 4 077 540 Kč.
  EXPECT_EQ(CenaVeStromu(kRybnik), QStringLiteral("4 077 540,- Kč"));

  const QString text = PosudekAPdf({kRybnik, QStringLiteral("Charakteristika rybníku"),
                                    QStringLiteral("Druh rybníku rybník nuceně průtočný"),
                                    QStringLiteral("Cena hráze CH 2 940,00 m3 x 800,- Kč/m3 = 2 352 000,- Kč"),
                                    QStringLiteral("= 2 517 000,- Kč"), QStringLiteral("4 077 540,- Kč")},
                                   {kRybnik, QStringLiteral("Charakteristika rybníku"), QStringLiteral("4 077 540")},
                                   QStringLiteral("scenar_rybnik.pdf"));
  EXPECT_FALSE(text.contains(QStringLiteral("135 000,- Kč = 135 000,- Kč"))) << "the outlet alone is no sum";
  Obrazek(*Okno, QStringLiteral("scenar_rybnik_posudek.png"));

  UlozZavriOtevri(QStringLiteral("rybnik.vad"));
  ASSERT_FALSE(HasFatalFailure());
  Krabice("save, close, open");
  EXPECT_EQ(CenaVeStromu(kRybnik), QStringLiteral("4 077 540,- Kč"));
  ZnovuBezZmeny<TRybnik1>(kFishPondKind, [](TRybnik1 &znovu) {
    EXPECT_EQ(znovu.edDelkaHraze->text(), QStringLiteral("70"));
    EXPECT_TRUE(znovu.cbKbel->isChecked());
    EXPECT_EQ(znovu.Tabulka->sgTabulka->Cells(2, 1), QStringLiteral("2,30"));
    EXPECT_EQ(znovu.edKr[4]->text(), QStringLiteral("1,35"));
  });
  UI.Answer({mrNo});
  Okno->meZavritClick();
  Krabice("end", {QStringLiteral("?")});
}

namespace {

const QString kNadrz = QStringLiteral("1. Nádrž Pod Lesem");

// The paragraph of Code chosen in the window's list, as a pick of the user's.
void Odstavec(TComboBoxV &Combo, int Code) {
  const int index = ComboIndexOfObject(Combo, Code);
  ASSERT_GE(index, 0) << "the list offers the paragraph " << Code;
  Combo.setCurrentIndex(index);
  Combo.OnChanged(&Combo);
}

} // namespace

// The land of a water area entered in its window on 1.6.2008 by the
// paragraph "odst. 3" (k 0.2) as building land: the grid of the other
// manner keeps its row while it is hidden, the price in the tree, the
// report and the PDF; saved, opened again, its window opened and stored
// again unchanged.
TEST_F(Scenar, VodniPlochaOdOknaAzPoOtevreniUlozeneho) {
  Novy(QDate(2008, 6, 1));
  ASSERT_FALSE(HasFailure());
  NovaPolozka(kLargeReservoirKind);
  Krabice("water-area window");
  TRybnik3 *nadrz = OknoPolozky<TRybnik3>();
  ASSERT_NE(nadrz, nullptr) << "the water-area window opens";
  EXPECT_EQ(nadrz->windowTitle(), QStringLiteral("Pozemek vodní plochy"));
  EXPECT_FALSE(nadrz->cbReference->isVisible()) << "no structure of its own since 3/2008";
  EXPECT_FALSE(nadrz->edNadrz->isVisible()) << "a new item has no unit price of its own";
  Napis(nadrz->edNazev, kNadrz);

  // The average agricultural price first: its grid alone, no Ki or Kp.
  Odstavec(*nadrz->cbOdstavec, TRybnik3::L::kOdstavecZemedelsky);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(nadrz->TabZem->isVisible());
  EXPECT_FALSE(nadrz->TabStav->isVisible());
  EXPECT_FALSE(nadrz->cbOdstavecStavebni->isVisible());
  EXPECT_FALSE(nadrz->KiBox->isVisible());
  TStringGridV *zem = nadrz->TabZem->sgTabulka;
  zem->SetCells(0, 1, QStringLiteral("7"));
  zem->SetCells(2, 1, QStringLiteral("5,00"));
  zem->SetValues(2, 1, 5);
  Obrazek(*nadrz, QStringLiteral("scenar_vodni_plocha_zem.png"));

  // "odst. 3" values the land as building land by "odst. 1" of building land.
  Odstavec(*nadrz->cbOdstavec, 2);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(nadrz->TabStav->isVisible());
  EXPECT_FALSE(nadrz->TabZem->isVisible());
  EXPECT_TRUE(nadrz->cbOdstavecStavebni->isVisible());
  ASSERT_EQ(nadrz->cbOdstavecStavebni->count(), 1);
  EXPECT_EQ(ComboObject(*nadrz->cbOdstavecStavebni, 0), 0);
  TStringGridV *stav = nadrz->TabStav->sgTabulka;
  const auto bunka = [stav](int Sloupec, const QString &Text, double Hodnota) {
    stav->SetCells(Sloupec, 1, Text);
    stav->SetValues(Sloupec, 1, Hodnota);
  };
  stav->SetCells(0, 1, QStringLiteral("1"));
  stav->SetCells(1, 1, QStringLiteral("vodní plocha"));
  bunka(TRybnik3::L::kSloupecCena, QStringLiteral("400,00"), 400);
  bunka(TRybnik3::L::kSloupecVymera, QStringLiteral("250"), 250);
  Obrazek(*nadrz, QStringLiteral("scenar_vodni_plocha.png"));
  Zavri(nadrz);
  Krabice("water area");
  // ZCU 400 x 0.2 = 80 Kč/m2 (above the minimum of 10) on 250 m2.
  EXPECT_EQ(CenaVeStromu(kNadrz), QStringLiteral("20 000,- Kč"));

  const QString text = PosudekAPdf({kNadrz, QStringLiteral("Výpočet ceny pozemku vodní plochy podle"),
                                    QStringLiteral("dále se cena ZCU násobí koeficientem 0,20"),
                                    QStringLiteral("ZCU = 400,- Kč/m2 x 0,20 = 80,- Kč/m2"),
                                    QStringLiteral("Cena pozemku 80,- Kč/m2 x 250 m2 = 20 000,- Kč")},
                                   {kNadrz, QStringLiteral("80,- Kč/m2 x 250 m2"), QStringLiteral("20 000,- Kč")},
                                   QStringLiteral("scenar_vodni_plocha.pdf"));
  EXPECT_FALSE(text.contains(QStringLiteral("Výpočet ceny velké vodní nádrže"))) << "no sum of parts since 3/2008";
  Obrazek(*Okno, QStringLiteral("scenar_vodni_plocha_posudek.png"));

  UlozZavriOtevri(QStringLiteral("nadrz.vad"));
  ASSERT_FALSE(HasFatalFailure());
  Krabice("save, close, open");
  EXPECT_EQ(CenaVeStromu(kNadrz), QStringLiteral("20 000,- Kč"));
  ZnovuBezZmeny<TRybnik3>(kLargeReservoirKind, [](TRybnik3 &znovu) {
    EXPECT_EQ(znovu.OcenitPodle(), 2);
    EXPECT_TRUE(znovu.TabStav->isVisible());
    EXPECT_EQ(znovu.TabStav->sgTabulka->Cells(TRybnik3::L::kSloupecCena, 1), QStringLiteral("400,00"));
    EXPECT_EQ(znovu.TabZem->sgTabulka->Cells(2, 1), QStringLiteral("5,00")) << "the hidden grid keeps its row";
  });
  UI.Answer({mrNo});
  Okno->meZavritClick();
  Krabice("end", {QStringLiteral("?")});
}

namespace {

// A place and the Kp row and Kp of family houses it should bring.
struct TKpNaMiste {
  QDate Datum;
  int Predpis;
  const char *SouborKp;
  int KodKU;
  const char *Obec;
  const char *Radek;
  double Kp;
  // The box New shows: a city's K5 is brought into its territory's range.
  const char *Zprava = nullptr;
};

// The valuations the decree data the program ships makes possible, entered as
// a user does in the real main window with the shipped data files in the
// program folder and the place chosen in the project properties.
class ScenarPredpisu : public ScenarDomu {
protected:
  ScenarPredpisu() {
    WriteFixtureLocationFiles();
    ZapomenKatastryCR();
  }
  ~ScenarPredpisu() override {
    RemoveDataFiles();
    ZapomenKatastryCR();
  }
  // The whole country's location lists in place of the fixture's.
  static void SeznamyZeme() {
    WriteCodeListLocationFiles();
    ZapomenKatastryCR();
  }
  // New with the valuation date and the territory KodKU chosen in the
  // project properties that New opens; Dale does more there before closing.
  void NovyNaMiste(QDate Datum, int KodKU, const std::function<void(TNastaveni &)> &Dale = {}) {
    Dialogy.Expect<TNastaveni>([this, Datum, KodKU, Dale](TNastaveni &d) {
      Napis(d.edDatum, Den(Datum));
      d.paPoloha->VyberKU(KodKU);
      Usadit();
      if (Dale)
        Dale(d);
      d.btZavrit->click();
    });
    Okno->meNovyClick();
    ASSERT_TRUE(Dialogy.AllShown()) << "New opens the project properties";
    ASSERT_TRUE(DocumentOpen);
    Usadit();
  }
  // A family house placed in a territory of the whole country's lists, in
  // the real window with the shipped Kp file: the Kp row the panel chooses
  // and the Kp of family houses (column 11, "Rodinné domy") the house gets.
  void KpRodinnehoDomuNaMiste(const TKpNaMiste &c);
  // New at the place as above, the valuer confirming there that the
  // characteristics O4 to O6 of the municipality fit; ZCUpravena gets the
  // adjusted building-land price the dialog showed.
  void NovyNaPotvrzenemMiste(QDate Datum, int KodKU, double *ZCUpravena = nullptr) {
    NovyNaMiste(Datum, KodKU, [this, ZCUpravena](TNastaveni &d) {
      Dialogy.Expect<TDialogZCStavebniho>([ZCUpravena](TDialogZCStavebniho &z) {
        if (ZCUpravena)
          *ZCUpravena = z.ZCStavebniho->ZjistiZCUpravenou();
        z.cbOvereno->click();
        z.btClose->click();
      });
      d.paPoloha->btZCStavebniho->click();
      Usadit();
    });
  }
  // The report's text with no stop for a missing value.
  QString TextPosudku() {
    TREText *posudek = ZobrazPosudek();
    if (!posudek) {
      ADD_FAILURE() << "the report does not show";
      return {};
    }
    const QString text = Mezery(posudek->Editor2->edPopis->document()->toPlainText());
    for (const char *zastaveni : {"není v programu k dispozici", "nejsou v programu k dispozici"})
      EXPECT_FALSE(text.contains(QString::fromUtf8(zastaveni))) << zastaveni << "\n" << text.toStdString();
    return text;
  }
  // A number typed into a cell of a grid.
  static void Bunka(TStringGridV *Grid, int Sloupec, int Radek, double Hodnota) {
    Grid->SetCells(Sloupec, Radek, FormatNumber(2, true, 0, Hodnota));
    Grid->SetValues(Sloupec, Radek, Hodnota);
  }
  // A new item of Druh in its window T, named Nazev; null when it does not open.
  template <class T> T *NovaPojmenovana(int Druh, const QString &Nazev) {
    NovaPolozka(Druh);
    T *okno = OknoPolozky<T>();
    if (okno)
      Napis(okno->edNazev, Nazev);
    return okno;
  }
};

// A family house of each of the types 1, 3, 4 and 5 with its standard shares
// and its Ki from the shipped file, a garage, a fence and a well of the
// shipped list, and the garden as building land at the base price of the
// listed municipality, adjusted by the place, under 441/2013 as amended on
// 1.6.2016: every price comes out, the report is whole and its total is the
// sum of the items.
TEST_F(ScenarPredpisu, RodinneDomySVedlejsimiStavbamiAPozemkemPodle441Z2016) {
  for (const char *soubor : {"data.0G8", "data.0A4"})
    ASSERT_TRUE(CopyShippedDataFile(QString::fromLatin1(soubor))) << soubor;
  double zcUpravena = 0;
  // The fixture's territory allows K5 from 1.10 only.
  TScriptedUserInterface::ExpectMessage(mtWarning, QStringLiteral("Polohový koeficient K5"));
  NovyNaPotvrzenemMiste(QDate(2016, 6, 1), kFixtureJihlavaKU, &zcUpravena);
  ASSERT_FALSE(HasFatalFailure());
  Krabice("New", {QStringLiteral("Polohový koeficient K5 1,00 je pro toto katastrální území mimo povolený rozsah")});
  ASSERT_EQ(CurrentSection().Vyhlaska, kDecree53of2016) << "441/2013 as amended by 345/2015 and 53/2016";
  EXPECT_EQ(CurrentSection().NazevVyjmenovane, QStringLiteral("Jihlava"));
  // Annex 2, table 1 of 53/2016: Jihlava 2 200 Kč/m2, adjusted by the bands
  // the place chose.
  EXPECT_DOUBLE_EQ(CurrentSection().ZCVyjmenovane, 2200);
  EXPECT_GT(zcUpravena, 0);
  EXPECT_DOUBLE_EQ(CurrentSection().ZCStavebnich, zcUpravena);

  // The Ki the shipped file gives a family house (CZ-CC 111), a garage and a
  // dug well, as the program looks them up.
  const double kiDomu = LookupKiCoefficient(QStringLiteral("46.21.11"));
  EXPECT_DOUBLE_EQ(kiDomu, 2.137);
  QStringList nazvy;
  for (const int typ : {1, 3, 4, 5}) {
    const QString dum = QStringLiteral("Rodinný dům typu %1").arg(typ);
    nazvy << dum;
    TRodinny *rodinny = NovaPojmenovana<TRodinny>(kFamilyHouseKind, dum);
    ASSERT_NE(rodinny, nullptr) << "the family house window opens";
    // Choosing the type puts its standard shares into the element table.
    rodinny->cbUziti->setCurrentIndex(typ);
    Q_EMIT rodinny->cbUziti->activated(typ);
    Objem(rodinny->ObestavenyProstor, QStringLiteral("10 x 10 x 5"), 500);
    EXPECT_DOUBLE_EQ(rodinny->KiBox->edKi->Value, kiDomu) << "Ki from the file, not typed";
    Zavri(rodinny);
  }
  Krabice("houses");

  const QString garaz = QStringLiteral("Garáž");
  TGaraz *okno = NovaPojmenovana<TGaraz>(kGarageKind, garaz);
  ASSERT_NE(okno, nullptr);
  Objem(okno->ObestavenyProstor, QStringLiteral("6 x 4 x 2,5"), 60);
  EXPECT_DOUBLE_EQ(okno->edKi->Value, 2.088);
  Zavri(okno);

  const QString plot = QStringLiteral("Oplocení");
  TVenkovni *venkovni = NovaPojmenovana<TVenkovni>(kOutdoorWorksKind, plot);
  ASSERT_NE(venkovni, nullptr);
  int radek = -1;
  for (int i = 0; i < venkovni->cbTyp->count() && radek < 0; ++i)
    if (venkovni->cbTyp->itemText(i).startsWith(QStringLiteral("13.1 ")))
      radek = i;
  ASSERT_GE(radek, 0) << "the list offers the wire-mesh fence";
  venkovni->cbTyp->setCurrentIndex(radek);
  Q_EMIT venkovni->cbTyp->activated(radek);
  EXPECT_EQ(venkovni->edCena->Value, 240);
  EXPECT_EQ(venkovni->edJednotka->text(), QStringLiteral("m2 pohl. pl."));
  // The annex gives a fence the Ki of the building by which the land's
  // location was set: the house's comes by itself.
  EXPECT_DOUBLE_EQ(venkovni->KiBox->edKi->Value, 2.137);
  Napis(venkovni->edPocet, QStringLiteral("60"));
  Zavri(venkovni);

  const QString studna = QStringLiteral("Studna");
  TStudna *s = NovaPojmenovana<TStudna>(kWellKind, studna);
  ASSERT_NE(s, nullptr);
  Napis(s->edHloubka, QStringLiteral("12"));
  EXPECT_DOUBLE_EQ(s->edKi->Value, 2.318);
  Zavri(s);

  const QString zahrada = QStringLiteral("Zahrada");
  TStavebni2 *pozemek = NovaPojmenovana<TStavebni2>(kBuildingLandByIndexKind, zahrada);
  ASSERT_NE(pozemek, nullptr);
  EXPECT_EQ(Mezery(pozemek->cbOdstavec->currentText()), QStringLiteral("§ 4 odst. 1"));
  TStringGridV &parcely = *pozemek->TabStav->sgTabulka;
  parcely.SetCells(0, 1, QStringLiteral("101"));
  parcely.SetCells(2, 1, QStringLiteral("800"));
  parcely.SetValues(2, 1, 800);
  Zavri(pozemek);
  Krabice("items");
  ZadnaChyba("items");

  // Every house carries shares that sum to 1.
  int domy = 0;
  for (int p = Data.IOEngine.FindFirstTable(); p >= 0; p = Data.IOEngine.FindNextTable(p)) {
    if (Data.IOEngine.ReadTableTag(p) != kFamilyHouseKind)
      continue;
    int id = 0, dalsi = 0;
    Data.IOEngine.OpenTable(p, id, dalsi);
    double soucet = 0;
    const int radky = StoredListCount(Data.IOEngine, kElementTableIdent, 0);
    for (int r = 1; r < radky; ++r)
      if (Data.IOEngine.ReadDouble(kElementTableIdent, 0, 0, r) >= 1)
        soucet += Data.IOEngine.ReadDouble(kElementTableIdent, 0, 1, r);
    EXPECT_NEAR(soucet, 1, 1e-9) << "house " << domy;
    ++domy;
  }
  EXPECT_EQ(domy, 4);

  nazvy << garaz << plot << studna << zahrada;
  double soucet = 0;
  for (const QString &n : nazvy) {
    bool ok = false;
    const double cena = QString(CenaVeStromu(n))
                            .remove(QLatin1Char(' '))
                            .remove(QStringLiteral("Kč"))
                            .replace(QLatin1Char(','), QLatin1Char('.'))
                            .toDouble(&ok);
    EXPECT_TRUE(ok && cena > 0) << n.toStdString() << ": " << CenaVeStromu(n).toStdString();
    soucet += cena;
  }

  const QString text = TextPosudku();
  for (const QString &ocekavane :
       {// ZCU = ZC x K4 x K5 x Ki: the fence 240 x 1.10 x 2.137, the dug well
        // 1 950 x 5 + 3 810 x 5 + 5 200 x 2 = 39 200 Kč x 1.10 x 2.318.
        QStringLiteral("Ki = 2,137 koeficient změny cen"),
        QStringLiteral("ZCU = 240,- Kč/m2 pohl. pl. x 1,10 x 2,137 = 564,168 Kč/m2 pohl. pl."),
        QStringLiteral("564,168 Kč/m2 pohl. pl. x 60,00 m2 pohl. pl. = 33 850,08 Kč"),
        QStringLiteral("ZCU = 39 200,- Kč x 1,10 x 2,318 = 99 952,16 Kč"),
        QStringLiteral("Ki = 2,088 koeficient změny cen"),
        QStringLiteral("Celkem ") + Mezery(FormatNumber(2, false, 2, soucet)) + QStringLiteral(" Kč")})
    EXPECT_TRUE(text.contains(ocekavane)) << ocekavane.toStdString() << "\n" << text.toStdString();
  // Each house: ZCU = ZC x 1.00 x 1.10 x 2.137 as the report prints its ZC.
  static const QRegularExpression zcu(
      QStringLiteral("ZCU = ([0-9 ]+),- Kč/m3 x 1,00 x 1,10 x 2,137 = ([0-9 ,]+) Kč/m3"));
  int vzorcu = 0;
  for (auto m = zcu.globalMatch(text); m.hasNext(); ++vzorcu) {
    const auto shoda = m.next();
    const double zc = QString(shoda.captured(1)).remove(QLatin1Char(' ')).toDouble();
    EXPECT_GT(zc, 0);
    EXPECT_EQ(shoda.captured(2), Mezery(FormatNumber(3, true, 2, RoundToDecimals(3, zc * 1.10 * 2.137))))
        << shoda.captured(0).toStdString();
  }
  EXPECT_EQ(vzorcu, 4) << text.toStdString();
  ZadnaChyba("report");
}

// A family house by § 35 in Malá Ves (district Brno-venkov, which the
// decree names, 400 inhabitants in the fixture's lexicon) under 441/2013 as
// amended on 1.6.2016: the window starts at the section's region and size
// and the location index at the kind of main building that size gives, both
// as the system recommends them; closed with the other characteristics as
// they started, the house is priced, and the messages list each of them.
TEST_F(ScenarPredpisu, RodinnyDumPodleParagrafu35ZacinaNaMisteOddilu) {
  // The village's class allows K5 0,80 only.
  TScriptedUserInterface::ExpectMessage(mtWarning, QStringLiteral("Polohový koeficient K5"));
  NovyNaPotvrzenemMiste(QDate(2016, 6, 1), kFixtureVesKU);
  ASSERT_FALSE(HasFatalFailure());
  Krabice("New", {QStringLiteral("Polohový koeficient K5 1,00 je pro toto katastrální území mimo povolený rozsah")});
  ASSERT_EQ(CurrentSection().Vyhlaska, kDecree53of2016);
  auto *dum = NovaPojmenovana<TRodinnyPorovnavaci2>(kFamilyHouseByPriceIndexKind, QStringLiteral("Dům"));
  ASSERT_NE(dum, nullptr);
  EXPECT_EQ(dum->cbPolohaA->currentText(), QStringLiteral("Jihomoravský kraj"));
  EXPECT_EQ(dum->cbPolohaB->currentText(), QStringLiteral("do 2 000 obyvatel"));
  EXPECT_TRUE(dum->PolohaZvolena());
  EXPECT_TRUE(dum->laBezDoporuceni->isHidden());
  TTabulkaPorovnavaci &poloha = *dum->FormularIndexy->IndexPolohy;
  EXPECT_EQ(poloha.Vstupy.front().ComboBox->currentIndex(), 0) << "residential, up to 2 000 inhabitants";
  EXPECT_TRUE(poloha.Zvoleny(0));
  EXPECT_FALSE(poloha.Zvoleny(1));
  // The construction table is known by its numerals: the window says so.
  ASSERT_NE(dum->VybaveniPorovnavaci->laBezZneni(), nullptr);
  Objem(dum->ObestavenyProstor, QStringLiteral("10 x 10 x 5"), 500);
  // The type of the house is the valuer's to pick: the list starts empty.
  TComboBoxV *typ = dum->VybaveniPorovnavaci->Vstupy.front().Edit;
  ASSERT_GT(typ->count(), 1);
  typ->setCurrentIndex(1);
  Q_EMIT typ->activated(1);
  Obrazek(*dum, QStringLiteral("scenar_rd35.png"));
  dum->PageControl1->setCurrentWidget(dum->tsIndexy);
  dum->FormularIndexy->pcIndexy->setCurrentWidget(dum->FormularIndexy->tsIndex3);
  Obrazek(*dum, QStringLiteral("scenar_rd35_vybaveni.png"));
  dum->FormularIndexy->pcIndexy->setCurrentWidget(dum->FormularIndexy->tsIndexPolohy);
  Obrazek(*dum, QStringLiteral("scenar_rd35_poloha.png"));
  Zavri(dum);
  Krabice("house");

  ZobrazPosudek();
  QStringList nezvolene;
  for (const TZprava &z : Okno->OknoZpravy()->Zpravy())
    if (z.Zprava.contains(QStringLiteral("které nebylo zvoleno")))
      nezvolene << z.Zprava;
  EXPECT_TRUE(nezvolene.join(u'\n').contains(QStringLiteral("Situace na dílčím")))
      << nezvolene.join(u'\n').toStdString();
  EXPECT_FALSE(nezvolene.join(u'\n').contains(QStringLiteral("Druh a účel užití stavby")));
  EXPECT_FALSE(QString(CenaVeStromu(QStringLiteral("Dům"))).startsWith(u'?'));
}

void ScenarPredpisu::KpRodinnehoDomuNaMiste(const TKpNaMiste &c) {
  SCOPED_TRACE(c.Radek);
  ASSERT_TRUE(CopyShippedDataFile(QString::fromLatin1(c.SouborKp)));
  QStringList zpravy;
  if (c.Zprava) {
    zpravy << QString::fromUtf8(c.Zprava);
    TScriptedUserInterface::ExpectMessage(mtWarning, zpravy.front());
  }
  QString obec, radek;
  NovyNaMiste(c.Datum, c.KodKU, [&](TNastaveni &d) {
    obec = d.paPoloha->cbObce->currentText();
    radek = d.paPoloha->cbOblastKp->currentText();
    Obrazek(*d.paPoloha, QStringLiteral("scenar_kp_%1_%2.png").arg(c.KodKU).arg(c.Predpis));
  });
  ASSERT_FALSE(HasFatalFailure());
  Krabice("New", zpravy);
  ASSERT_EQ(CurrentSection().Vyhlaska, c.Predpis);
  EXPECT_EQ(obec, QString::fromUtf8(c.Obec));
  EXPECT_EQ(radek, QString::fromUtf8(c.Radek));
  EXPECT_EQ(KpAreaName, QString::fromUtf8(c.Radek));
  TRodinny *dum = NovaPojmenovana<TRodinny>(kFamilyHouseKind, QStringLiteral("Dům"));
  ASSERT_NE(dum, nullptr);
  EXPECT_DOUBLE_EQ(dum->KpBox->edKp->Value, c.Kp);
  Zavri(dum);
  Krabice("house");
  UI.Answer({mrNo});
  Okno->meZavritClick();
  Krabice("end", {QStringLiteral("?")});
}

// A family house in a municipality of the whole country's lists, whose
// population of 1.1.2020 puts it into a band of its district: the Kp row of
// the band comes by itself. Under 364/2010 the shipped file has the bands of
// Benešov; under 387/2011 it has those of Brno-venkov and Benešov, whose
// column 9 the text prints once for the district's rows.
TEST_F(ScenarPredpisu, RodinnyDumNaMisteZeSeznamuZemeDostaneRadekKpPasmaObyvatel) {
  if (!PopulationAtHand())
    GTEST_SKIP() << "the population of the municipalities is not on this machine";
  SeznamyZeme();
  ASSERT_TRUE(CopyShippedDataFile(QStringLiteral("data.208")));
  const TKpNaMiste cases[] = {
      // Čerčany, 2 917 inhabitants; Kp of family houses in annex 38 of 3/2008 as amended by 364/2010.
      {QDate(2011, 6, 1), kDecree364of2010, "data.0C7", 619663, "529516 - Čerčany", "Benešov 2 001 - 5 000", 1.362},
      // Kuřim, 10 993 inhabitants; as amended by 387/2011.
      {QDate(2012, 6, 1), kDecree387of2011, "data.0D7", 677655, "583251 - Kuřim", "Brno-venkov nad 5 000 obyvatel",
       1.581},
      // Čerčany as amended by 387/2011: "2 001 – 5 000 0,428 0,919 0,486 0,672
      // 0,580 0,332 0,709 0,415 1,230 1,397 1,804" prints 11 values, column 9
      // is Benešov's "1,1981,590" (1,198), so the 11th value, Rodinné domy,
      // is 1,397.
      {QDate(2012, 6, 1), kDecree387of2011, "data.0D7", 619663, "529516 - Čerčany", "Benešov 2 001 - 5 000", 1.397},
  };
  for (const TKpNaMiste &c : cases)
    KpRodinnehoDomuNaMiste(c);
}

// A family house in an area of Praha or Brno under 387/2011, whose row prints
// 11 values: column 9 is the first area's of its block, and Rodinné domy the
// 11th value.
TEST_F(ScenarPredpisu, RodinnyDumVOblastiPrahyABrnaDostaneKpRadkuOblasti) {
  static constexpr char kK5Mesta[] = "mimo povolený rozsah 1,20 až 1,25, byl proto změněn na 1,20";
  if (!PopulationAtHand())
    GTEST_SKIP() << "the population of the municipalities is not on this machine";
  SeznamyZeme();
  ASSERT_TRUE(CopyShippedDataFile(QStringLiteral("data.208")));
  const TKpNaMiste cases[] = {
      // Vyšehrad, area 2 of Praha: "Praha 2 1,269 2,082 1,116 1,805 3,038 0,244
      // 4,915 1,503 2,409 3,757 1,000", column 9 Praha 1's "1,4083,135"
      // (1,408); Rodinné domy 3,757.
      {QDate(2012, 6, 1), kDecree387of2011, "data.0D7", 727300, "554782 - Praha", "Praha 2", 3.757, kK5Mesta},
      // Veveří, area 2 of Brno: "Brno 2 0,806 1,462 1,066 0,729 0,813 0,539
      // 2,037 1,592 1,638 2,453 1,829", column 9 Brno 1's 0,654; Rodinné
      // domy 2,453.
      {QDate(2012, 6, 1), kDecree387of2011, "data.0D7", 610372, "582786 - Brno", "Brno 2", 2.453, kK5Mesta},
  };
  for (const TKpNaMiste &c : cases)
    KpRodinnehoDomuNaMiste(c);
}

// Vojkovice, 1 200 inhabitants and no statutory city, district town or spa
// place, under 441/2013 as amended by 53/2016: the class of K5 and the size
// in the building-land adjustment come by themselves; the valuer chooses
// what the lists cannot tell and confirms it. Kuřim's panel shows its count.
TEST_F(ScenarPredpisu, ObecSTisicemDvemaStyObyvatelDostaneTriduK5AVelikostSama) {
  if (!PopulationAtHand())
    GTEST_SKIP() << "the population of the municipalities is not on this machine";
  SeznamyZeme();
  ASSERT_TRUE(CopyShippedDataFile(QStringLiteral("data.20A")));
  QString trida, popis, informace;
  int velikost = -2;
  double zc = 0;
  NovyNaMiste(QDate(2016, 6, 1), 784567, [&](TNastaveni &d) {
    trida = d.paPoloha->laK5Informace->text();
    informace = d.paPoloha->meInformace->toPlainText();
    Dialogy.Expect<TDialogZCStavebniho>([&](TDialogZCStavebniho &z) {
      velikost = z.ZCStavebniho->TabulkaUpravy->Vstupy.front().ComboBox->currentIndex();
      popis = z.ZCStavebniho->ipZnaky->Caption();
      Obrazek(z, QStringLiteral("scenar_vojkovice_zc.png"));
      for (int znak = 1; znak < int(z.ZCStavebniho->TabulkaUpravy->Vstupy.size()); ++znak)
        if (z.ZCStavebniho->TabulkaUpravy->Vstupy[size_t(znak)].ComboBox->currentIndex() < 0)
          z.ZCStavebniho->NastavPasmo(znak, 1);
      zc = z.ZCStavebniho->ZjistiZCUpravenou();
      z.cbOvereno->click();
      z.btClose->click();
    });
    d.paPoloha->btZCStavebniho->click();
    Usadit();
    Obrazek(d, QStringLiteral("scenar_vojkovice.png"));
  });
  ASSERT_FALSE(HasFatalFailure());
  Krabice("New");
  ASSERT_EQ(CurrentSection().Vyhlaska, kDecree53of2016);
  EXPECT_EQ(CurrentSection().PocetObyvatel, 1200);
  EXPECT_TRUE(Mezery(informace).startsWith(QStringLiteral("Počet obyvatel k 1.1.2020 (!)    1 200")))
      << informace.toStdString();
  // Annex 20 of 441/2013: other municipalities from 1 001 inhabitants, 0,90.
  EXPECT_TRUE(trida.startsWith(QStringLiteral("ostatní obce s 1001 obyvatel a více"))) << trida.toStdString();
  EXPECT_DOUBLE_EQ(CurrentSection().K5, 0.9);
  // Annex 21, O1: III. 1 001 – 2 000 inhabitants.
  EXPECT_EQ(velikost, 2);
  EXPECT_TRUE(popis.startsWith(QStringLiteral("- znak O1 je stanoven automaticky"))) << popis.toStdString();
  EXPECT_EQ(CurrentSection().NazevVyjmenovane, QStringLiteral("Brno - venkov"));
  EXPECT_GT(zc, 0);
  EXPECT_DOUBLE_EQ(CurrentSection().ZCStavebnich, zc);
  UI.Answer({mrNo});
  Okno->meZavritClick();
  Krabice("end", {QStringLiteral("?")});

  NovyNaMiste(QDate(2016, 6, 1), 677655, [&](TNastaveni &d) {
    informace = d.paPoloha->meInformace->toPlainText();
    Obrazek(d, QStringLiteral("scenar_kurim.png"));
  });
  ASSERT_FALSE(HasFatalFailure());
  Krabice("New");
  EXPECT_TRUE(Mezery(informace).startsWith(QStringLiteral("Počet obyvatel k 1.1.2020 (!)    10 993")))
      << informace.toStdString();
}

// A forest stand of spruce and pine, an orchard of apple trees and a field
// by its soil unit under 3/2008 as amended by 387/2011 on 1.6.2012, with the
// shipped soil-unit prices.
TEST_F(ScenarPredpisu, LesSadAPolePodle3Z2008V2012) {
  ASSERT_TRUE(CopyShippedDataFile(QStringLiteral("data.065")));
  TScriptedUserInterface::ExpectMessage(mtWarning, QStringLiteral("Polohový koeficient K5"));
  NovyNaMiste(QDate(2012, 6, 1), kFixtureJihlavaKU);
  ASSERT_FALSE(HasFatalFailure());
  UI.Shown.clear();
  ASSERT_EQ(CurrentSection().Vyhlaska, kDecree387of2011);

  TLes1 *les = NovaPojmenovana<TLes1>(kForestStandKind, QStringLiteral("Les"));
  ASSERT_NE(les, nullptr);
  TStringGridV *grid = les->Tabulka->sgTabulka;
  // Spruce aged 40 on 1 000 m2, pine aged 60 on 500 m2.
  for (const auto &[radek, skupina, stari, vymera] : {std::tuple{1, 0, 40.0, 1000.0}, std::tuple{2, 2, 60.0, 500.0}}) {
    grid->SetRow(radek);
    les->Tabulka->PresunPrvky(radek);
    les->Dreviny->cbSkupina->setCurrentIndex(skupina);
    Q_EMIT les->Dreviny->cbSkupina->activated(skupina);
    Bunka(grid, TLes1::L::kSloupecStari, radek, stari);
    Bunka(grid, TLes1::L::kSloupecVymera, radek, vymera);
  }
  Zavri(les);

  TOvocne *sad = NovaPojmenovana<TOvocne>(kFruitTreesKind, QStringLiteral("Sad"));
  ASSERT_NE(sad, nullptr);
  TStringGridV *stromy = sad->Tabulka->sgTabulka;
  stromy->SetRow(1);
  sad->Tabulka->PresunPrvky(1);
  stromy->SetCells(0, 1, QStringLiteral("1"));
  sad->cbVysadba->setCurrentIndex(1);
  Q_EMIT sad->cbVysadba->activated(1);
  sad->cbDruh->setCurrentIndex(0);
  Q_EMIT sad->cbDruh->activated(0);
  EXPECT_EQ(sad->cbDruh->currentText(), QStringLiteral("jabloň"));
  Bunka(stromy, 4, 1, 10);
  Bunka(stromy, 6, 1, 5);
  Zavri(sad);

  TZemedelsky *pole = NovaPojmenovana<TZemedelsky>(kAgriculturalLandKind, QStringLiteral("Pole"));
  ASSERT_NE(pole, nullptr);
  TStringGridV &g = *pole->Tabulka->sgTabulka;
  g.SetRow(1);
  pole->Tabulka->PresunPrvky(1);
  pole->cbBPEJ->lineEdit()->selectAll();
  QTest::keyClicks(pole->cbBPEJ->lineEdit(), QStringLiteral("10100"));
  EXPECT_EQ(g.Cells(TZemedelsky::L::kSloupecCena, 1), QStringLiteral("12,70"));
  Bunka(&g, TZemedelsky::L::kSloupecVymera, 1, 2500);
  Zavri(pole);

  Krabice("items");
  // Ha = [(Au - c) x fa + c] x Ba x Kv by the tables of 3/2008 as 456/2008
  // and 460/2009 left them: spruce [(66.37 - 12.46) x 0.36 + 12.46] x 0.80 =
  // 25.494 Kč/m2, pine [(39.15 - 16.94) x 0.907 + 16.94] x 0.90 = 33.376
  // Kč/m2. A garden apple tree aged 10: 2 117 Kč (annex 34). The soil unit
  // 10100 at 12.70 Kč/m2 of the shipped list, +200 % in a town of 50 to
  // 100 thousand (annex 23, 1.4.1) on 2 500 m2.
  EXPECT_EQ(CenaVeStromu(QStringLiteral("Les")), QStringLiteral("42 182,- Kč"));
  EXPECT_EQ(CenaVeStromu(QStringLiteral("Sad")), QStringLiteral("10 585,- Kč"));
  EXPECT_EQ(CenaVeStromu(QStringLiteral("Pole")), QStringLiteral("95 250,- Kč"));
  const QString text = TextPosudku();
  for (const char *ocekavane :
       {"Ha = [(66,37 Kč/m2 - 12,46 Kč/m2) x 0,36 + 12,46 Kč/m2] x 1,00 x 0,80 = 25,494 Kč/m2",
        "Cena porostu 25,494 Kč/m2 x 1 000 m2 x 100 % = 25 494,- Kč",
        "Ha = [(39,15 Kč/m2 - 16,94 Kč/m2) x 0,907 + 16,94 Kč/m2] x 1,00 x 0,90 = 33,376 Kč/m2",
        "Cena porostu 33,376 Kč/m2 x 500 m2 x 100 % = 16 688,- Kč", "jabloň vysokokmen 10 2 117,- 0 5 ks 10 585,-",
        "10100 12,70 +200 1) 2 500 95 250,-", "Celkem 148 017,- Kč"})
    EXPECT_TRUE(text.simplified().contains(QString::fromUtf8(ocekavane))) << ocekavane << "\n" << text.toStdString();
  ZadnaChyba("report");
}

// A hall under 3/2008 as amended by 387/2011 on 1.6.2012 in Jihlava, whose
// territory the named-territory list puts in the Kp area "Jihlava 1": its
// standard shares, its Ki and its Kp from the shipped files, nothing typed.
TEST_F(ScenarPredpisu, HalaPodle3Z2008V2012) {
  ASSERT_TRUE(CopyShippedDataFile(QStringLiteral("data.0C8")));
  ASSERT_TRUE(CopyShippedDataFile(QStringLiteral("data.0D7")));
  TScriptedUserInterface::ExpectMessage(mtWarning, QStringLiteral("Polohový koeficient K5"));
  const TDataFile vyjmenovana = FixtureVyjmenovanaKU({{"Jihlava 1", {kFixtureJihlavaKU}}});
  for (const char *soubor : {"data.207", "data.208", "data.209"})
    vyjmenovana.Save(QString::fromLatin1(soubor));
  NovyNaMiste(QDate(2012, 6, 1), kFixtureJihlavaKU);
  ASSERT_FALSE(HasFatalFailure());
  UI.Shown.clear();
  ASSERT_EQ(CurrentSection().Vyhlaska, kDecree387of2011);
  const QString nazev = QStringLiteral("Hala");
  THala *hala = NovaPojmenovana<THala>(kHallKind, nazev);
  ASSERT_NE(hala, nullptr);
  // The first use, A (CZ-CC 1261, SKP 46.21.16.3..2), by annex 38 of 3/2008
  // as 387/2011 worded it.
  EXPECT_DOUBLE_EQ(hala->edKi->Value, 2.095);
  TStringGridV *podlazi = hala->ZastavenaPlocha->sgTabulka;
  podlazi->SetCells(0, 1, QStringLiteral("1. NP"));
  Bunka(podlazi, 1, 1, 600);
  Bunka(podlazi, 2, 1, 6);
  hala->ZastavenaPlocha->OnZmenaTabulky(nullptr);
  Objem(hala->ObestavenyProstor, QStringLiteral("20 x 30 x 6"), 3600);
  Zavri(hala);
  Krabice("hall");

  // Jihlava 1 of 387/2011, column 4 (schools and culture), the first use's.
  EXPECT_EQ(KpAreaName, QStringLiteral("Jihlava 1"));
  EXPECT_DOUBLE_EQ(SaleabilityCoefficient(4), 0.541);
  const QString cena = CenaVeStromu(nazev);
  ASSERT_TRUE(cena.endsWith(QStringLiteral("Kč"))) << cena.toStdString();
  const QString text = TextPosudku();
  for (const QString &ocekavane :
       {QStringLiteral("CZ-CC 1261 SKP 46.21.16.3..2"), QStringLiteral("Ki = 2,095 koeficient změny cen"),
        QStringLiteral("Kp = 0,541 koeficient prodejnosti"), QStringLiteral("1. Základy a vybavení standard 0,073"),
        QStringLiteral("Cena zjištěná \"Hala\" ") + cena, QStringLiteral("Celkem ") + cena})
    EXPECT_TRUE(Mezery(text).simplified().contains(ocekavane)) << ocekavane.toStdString() << "\n" << text.toStdString();
  ZadnaChyba("report");
}

} // namespace
