// A new user's first official valuation in the real main window, by keys
// and clicks where a user has them: New with the valuation date typed into
// the project properties, the properties opened and closed again, a general
// item with a typed price, a group that takes it, the report generated and
// printed to PDF, the document saved and opened again. Every dialog and
// message box that shows is one the step waits for, or the test fails.
// With VALMIRA_PICTURES set to a folder, the main window is written there
// after the main steps as PNG files.

#include "app/shell/fmOknoZpravy.h"
#include "app/shell/uParagrafy.h"
#include "app/shell/uPolozky.h"
#include "app/uHlavni.h"
#include "app/uNastaveni.h"
#include "decree/uIdPredpisu.h"
#include "items/buildings/uBudova.h"
#include "items/buildings/uGaraz.h"
#include "items/buildings/uRodinny.h"
#include "items/frames/frKiBox.h"
#include "items/framework/uTabulka.h"
#include "items/summary/uObecne.h"
#include "items/summary/uREText.h"
#include "items/summary/uSkupina.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "tests/app/HlavniOknoTestSupport.h"
#include "tests/app/ReportDocument.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uDatumV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uStringGridV.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

const QString kObecna = QStringLiteral("1. Oplocení zahrady");
const QString kSkupina = QStringLiteral("2. Vedlejší stavby");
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
  void Novy() {
    QDate zobrazene;
    Vlastnosti(kDatumOceneni, &zobrazene);
    Okno->meNovyClick();
    ASSERT_TRUE(Dialogy.AllShown()) << "New opens the project properties";
    ASSERT_TRUE(DocumentOpen);
    Usadit();
    EXPECT_EQ(Den(zobrazene), Den(kDatumOceneni)) << "the date editor shows the date typed";
    EXPECT_EQ(Den(DayNumberToDate(CurrentValuationDate)), Den(kDatumOceneni));
    Krabice("New", {kBezPolohy});
  }
  // The messages window holds no error.
  void ZadnaChyba(const char *Krok) const {
    for (const TZprava &z : Okno->OknoZpravy()->Zpravy())
      EXPECT_NE(z.Typ, tzChyba) << Krok << ": " << z.Zprava.toStdString();
  }

  TDialogWatcher Dialogy;
};

TEST_F(Scenar, NovyUredniOceneniAzPoOtevreniUlozeneho) {
  // ---- New: an official valuation by default; the date typed.
  Novy();
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(CurrentDocumentType, dpUredni);
  EXPECT_EQ(CurrentDecreeId, kDecree53of2016) << "441/2013 as amended by 53/2016 on 1.6.2024";
  EXPECT_FALSE(CurrentRoundToWholeCrowns) << "a decree that does not round item prices to whole crowns";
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
  EXPECT_EQ(Den(DayNumberToDate(CurrentValuationDate)), Den(kDatumOceneni));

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
  Okno->meZobrazitPosudekClick();
  TREText *posudek = Okno->OknoPosudku();
  ASSERT_NE(posudek, nullptr);
  Usadit();
  Krabice("report");
  ZadnaChyba("report");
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
  EXPECT_EQ(Den(DayNumberToDate(CurrentValuationDate)), Den(kDatumOceneni));
  EXPECT_EQ(CurrentDocumentType, dpUredni);
  EXPECT_EQ(CurrentDecreeId, kDecree53of2016);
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

  Dialogy.Expect<TParagrafy>([](TParagrafy &d) {
    for (int i = 0; i < d.lbParagrafy->count(); ++i)
      if (d.lbParagrafy->item(i)->text().endsWith(QStringLiteral(" - Budova")))
        d.lbParagrafy->setCurrentRow(i);
    if (d.lbParagrafy->currentRow() < 0) {
      ADD_FAILURE() << "the chooser offers no building";
      d.btCancel->click();
      return;
    }
    d.btOK->click();
  });
  Aktivuj(Okno.get());
  Strom().btParagraf->click();
  EXPECT_TRUE(Dialogy.AllShown());
  Usadit();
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

// The family house and a garage of a cost-value section under 53/2016, each
// chosen from the item kinds and entered in its window as a user does, then
// priced in the tree, the report and the PDF.
class ScenarDomu : public Scenar {
protected:
  // The item kind chooser, the line of the kind Druh chosen.
  void Otevri(int Druh) {
    Dialogy.Expect<TParagrafy>([Druh](TParagrafy &d) {
      d.lbParagrafy->setCurrentRow(-1);
      for (int i = 0; i < d.lbParagrafy->count(); ++i)
        if (d.lbParagrafy->item(i)->data(Qt::UserRole).toInt() == Druh)
          d.lbParagrafy->setCurrentRow(i);
      if (d.lbParagrafy->currentRow() < 0) {
        ADD_FAILURE() << "the chooser offers no kind " << Druh;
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
  ASSERT_EQ(CurrentDecreeId, kDecree53of2016);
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
  ASSERT_TRUE(IsCostValueSectionActive());

  const QString dum = QStringLiteral("1. Rodinný dům č. p. 12");
  Otevri(kFamilyHouseKind);
  TRodinny *rodinny = OknoPolozky<TRodinny>();
  ASSERT_NE(rodinny, nullptr) << "the family house window opens";
  Napis(rodinny->edNazev, dum);
  Objem(rodinny->ObestavenyProstor, QStringLiteral("10 x 10 x 5"), 500);
  Napis(rodinny->KiBox->edKi, QStringLiteral("2,17"));
  Obrazek(*Okno, QStringLiteral("scenar_rodinny.png"));
  Zavri(rodinny);

  const QString garaz = QStringLiteral("2. Garáž");
  Otevri(kGarageKind);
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

  Okno->meZobrazitPosudekClick();
  TREText *posudek = Okno->OknoPosudku();
  ASSERT_NE(posudek, nullptr);
  Usadit();
  Krabice("report");
  ZadnaChyba("report");
  Okno->meTiskdoPDFClick();
  Krabice("PDF");
  const QString pdfText = Mezery(PdfText(Pdf()));
  for (const char *ocekavane : {"Rodinný dům č. p. 12", "Garáž", "= 4 969,30 Kč/m3", "= 2 484 650,- Kč",
                                "= 2 983,75 Kč/m3", "= 179 025,- Kč", "2 663 675,- Kč"})
    EXPECT_TRUE(pdfText.contains(QString::fromUtf8(ocekavane))) << ocekavane << "\n" << pdfText.toStdString();
  Obrazek(*Okno, QStringLiteral("scenar_domy_posudek.png"));
}

} // namespace
