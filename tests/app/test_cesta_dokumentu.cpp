// The road of one document through the real main window, as a user takes it:
// New, the project properties, a group and a general item with a typed price
// made from the project window, the item put into the group in the group's
// window, the report generated and printed to PDF, the document saved,
// closed and opened again. With VALMIRA_PICTURES set to a folder, the main
// window with the tree and the group window and the report window are
// written there as PNG files.

#include "app/fmKomentar.h"
#include "app/shell/uPolozky.h"
#include "app/uHlavni.h"
#include "app/uNastaveni.h"
#include "engine/report/uRekapitulace.h"
#include "items/framework/uOknoPolozkyOceneni.h"
#include "items/summary/uObecne.h"
#include "items/summary/uREText.h"
#include "items/summary/uSkupina.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "tests/app/HlavniOknoTestSupport.h"
#include "tests/app/ReportDocument.h"
#include "tests/support/TestProgramFolder.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uRichEditEx.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

const QString kCislo = QStringLiteral("48/2025");
const QString kObjednatel = QStringLiteral("Obec Lhota pod Horami");
const QString kObecna = QStringLiteral("1. Studna kopaná");
const QString kSkupina = QStringLiteral("2. Rodinný dům s příslušenstvím");

// The pages of a PDF file as pdfinfo counts them; -1 when it cannot.
int PdfInfoPages(const QString &Soubor) {
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {Soubor});
  if (!p.waitForFinished(30000) || p.exitCode() != 0)
    return -1;
  for (const QString &radek : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
    if (radek.startsWith(QLatin1String("Pages:")))
      return radek.mid(6).trimmed().toInt();
  return -1;
}

// Where Text begins on its line of Document.
qreal XTextu(QTextDocument &Document, const QString &Text) {
  const QTextCursor nalez = Document.find(Text);
  if (nalez.isNull())
    return -1;
  Document.documentLayout()->documentSize();
  const QTextBlock blok = nalez.block();
  const int v = nalez.selectionStart() - blok.position();
  const QTextLine radek = blok.layout()->lineForTextPosition(v);
  return blok.layout()->position().x() + radek.cursorToX(v);
}

// Runs Akce on the modal dialog of class T once the event loop shows it.
template <class T> void VDialogu(std::function<void(T &)> Akce) {
  QTimer::singleShot(0, [Akce] {
    auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "no modal " << T::staticMetaObject.className();
      if (QWidget *jiny = QApplication::activeModalWidget())
        jiny->close();
      return;
    }
    Akce(*dialog);
  });
}

class CestaDokumentu : public THlavniOknoTest {
protected:
  CestaDokumentu() {
    for (const char *klic : {"CESTA", "SABLONY"})
      WriteSettingsString(QString::fromLatin1(klic), QString());
    WriteSettingsString(QStringLiteral("PREDPIS"), QStringLiteral("MF"));
  }

  // Clicks a node of the tree as the user does; none clicks beside the nodes.
  void Vyber(QTreeWidgetItem *Uzel) {
    QTreeWidget *strom = Strom().ListBox;
    strom->setFocus(Qt::MouseFocusReason);
    strom->clearSelection();
    strom->setCurrentItem(Uzel);
    if (Uzel)
      Uzel->setSelected(true);
  }
  // The printed report beside the pictures.
  static void Kopie(const QString &Soubor) {
    if (const QString slozka = SlozkaObrazku(); !slozka.isEmpty()) {
      const QString cil = QDir(slozka).filePath(QFileInfo(Soubor).fileName());
      QFile::remove(cil);
      EXPECT_TRUE(QFile::copy(Soubor, cil));
    }
  }
};

TEST_F(CestaDokumentu, NovyVlastnostiSkupinaObecnaPosudekPdfUlozitOtevrit) {
  // ---- New opens the project properties; the user fills the register data.
  bool vlastnosti = false;
  VDialogu<TNastaveni>([&](TNastaveni &d) {
    vlastnosti = true;
    d.edPosudek->setText(kCislo);
    VDialogu<TKomentar>([](TKomentar &k) {
      k.edPopis->setPlainText(kObjednatel);
      k.btClose->click();
    });
    d.btObjednatel->click();
    // No cadastral area is filled in; the user closes the window anyway.
    UI.Answer({mrYes});
    d.btZavrit->click();
  });
  Okno->meNovyClick();
  ASSERT_TRUE(vlastnosti) << "New opens the project properties";
  ASSERT_TRUE(DocumentOpen);
  EXPECT_EQ(CurrentSection().Metodika, dpUredni) << "the setting PREDPIS";
  EXPECT_EQ(ReportNumber, kCislo);
  EXPECT_TRUE(Client.contains(QStringLiteral("Lhota pod Horami"))) << Client.toStdString();
  Usadit();

  // ---- A general item with a typed price. Made first: with nothing
  // selected, a new item joins the container of the tree's last node.
  ASSERT_TRUE(Strom().btObecna->isVisible());
  Strom().btObecna->click();
  TObecne *obecna = OknoPolozky<TObecne>();
  ASSERT_NE(obecna, nullptr) << "the general item window opens as an MDI child";
  obecna->edNazev->setText(kObecna);
  ASSERT_TRUE(obecna->edCena->isVisible());
  Napis(obecna->edCena, QStringLiteral("45000+3250"));
  EXPECT_DOUBLE_EQ(obecna->edCena->Value, 48250);
  Zavri(obecna);
  EXPECT_EQ(Tree(), kObecna + QStringLiteral("@0"));

  // ---- A group from the tree's "Skupina", with no node selected.
  Vyber(nullptr);
  Strom().btSkupina->click();
  TSkupina *skupina = OknoPolozky<TSkupina>();
  ASSERT_NE(skupina, nullptr);
  skupina->edNazev->setText(kSkupina);
  Zavri(skupina);
  EXPECT_EQ(Tree(), kObecna + QStringLiteral("@0 | ") + kSkupina + QStringLiteral("@0"));

  // ---- Into the group through the group window's "Zařadit do skupiny".
  Vyber(Uzel(kSkupina));
  Strom().btUpravit->click();
  skupina = OknoPolozky<TSkupina>();
  ASSERT_NE(skupina, nullptr);
  ASSERT_EQ(skupina->tvZdroj->topLevelItemCount(), 1);
  EXPECT_EQ(skupina->tvZdroj->topLevelItem(0)->text(0), kObecna);
  skupina->tvZdroj->setCurrentItem(skupina->tvZdroj->topLevelItem(0));
  skupina->btPridat->click();
  EXPECT_EQ(skupina->tvCil->topLevelItemCount(), 1);
  EXPECT_EQ(skupina->tvZdroj->topLevelItemCount(), 0);
  // The user moves the group window beside the project window.
  skupina->parentWidget()->move(Strom().parentWidget()->geometry().right() + 1, 0);
  Usadit();
  Obrazek(*Okno, QStringLiteral("cesta_hlavni_okno_skupina.png"));
  Zavri(skupina);
  EXPECT_EQ(Tree(), kSkupina + QStringLiteral("@0 | ") + kObecna + QStringLiteral("@1"));

  // ---- The report.
  Okno->meZobrazitPosudekClick();
  TREText *posudek = Okno->OknoPosudku();
  ASSERT_NE(posudek, nullptr);
  const QString text = posudek->Editor2->edPopis->document()->toPlainText();
  for (const QString &ocekavane : {kSkupina, kObecna})
    EXPECT_TRUE(text.contains(ocekavane)) << ocekavane.toStdString() << "\n" << text.toStdString();
  // The decree in the list of the laws used stands after its dash, at the tab.
  QTextDocument &sazba = *posudek->Editor2->edPopis->document();
  const QTextCursor vyhlaska = sazba.find(QStringLiteral("Vyhláška č."));
  ASSERT_FALSE(vyhlaska.isNull());
  sazba.documentLayout()->documentSize();
  const QTextBlock blokVyhlasky = vyhlaska.block();
  EXPECT_TRUE(blokVyhlasky.text().startsWith(QStringLiteral("–\t"))) << blokVyhlasky.text().toStdString();
  EXPECT_GT(XTextu(sazba, QStringLiteral("Vyhláška č.")),
            blokVyhlasky.layout()->position().x() + blokVyhlasky.layout()->lineAt(0).cursorToX(1));
  EXPECT_EQ(sazba.find(QStringLiteral("ZNALECKÝ POSUDEK")).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignHCenter)
      << "the title page's heading";
  Usadit();
  Obrazek(*Okno, QStringLiteral("cesta_posudek.png"));

  // ---- Printed to PDF.
  Okno->meTiskdoPDFClick();
  ASSERT_TRUE(QFile::exists(Pdf()));
  const int stranky = PdfInfoPages(Pdf());
  EXPECT_GE(stranky, 1);
  EXPECT_EQ(stranky, posudek->Editor2->edPopis->Pages());
  const QString pdf = PdfText(Pdf());
  EXPECT_EQ(PdfPages(pdf), stranky);
  // pdftotext gives the no-break spaces of the prices as they are.
  const QString pdfText = QString(pdf).replace(QChar(0x00A0), QLatin1Char(' '));
  for (const QString &ocekavane : {kSkupina, kObecna, kCislo, kObjednatel})
    EXPECT_TRUE(pdfText.contains(ocekavane)) << ocekavane.toStdString() << "\n" << pdf.toStdString();
  // The item's price in its own line, in the group's and in the recapitulation's total.
  for (const QString &radek :
       {QStringLiteral("Cena zjištěná \"") + kObecna + QStringLiteral("\""),
        QStringLiteral("Cena zjištěná souhrnná \"") + kSkupina + QStringLiteral("\""), QStringLiteral("Celkem")}) {
    const QRegularExpression cena(QRegularExpression::escape(radek) + QStringLiteral(" +48 250,- Kč\n"));
    EXPECT_TRUE(pdfText.contains(cena)) << radek.toStdString() << "\n" << pdf.toStdString();
  }
  Kopie(Pdf());

  // ---- Saved, closed, opened again.
  UlozZavriOtevri(QStringLiteral("cesta.vad"));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Tree(), kSkupina + QStringLiteral("@0 | ") + kObecna + QStringLiteral("@1"));
  EXPECT_EQ(ReportNumber, kCislo);
  Okno->meZavritClick();
}

} // namespace
