/*
 * Drives the real main window in tests: it types and clicks as a user would, and saves, closes and
 * reopens documents. The fixture builds the window and replaces its file dialogs with callbacks
 * that take their answers from a list, so a test fills the list before it triggers a command.
 * After steps that open, close or edit something, the event queue is drained so that the checks
 * see the settled state.
 */
#include "tests/app/HlavniOknoTestSupport.h"

#include "app/uKonfigurace.h"
#include "app/unInstalace.h"
#include "engine/report/uRozcestnik.h"
#include "items/summary/uREText.h"
#include "storage/helpers/unGlobals.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTreeWidget>

// Deferred deletes are sent explicitly because processEvents alone does not deliver them outside a
// running event loop. Several rounds are made since handling one event can post others.
void Usadit() {
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void Aktivuj(QWidget *Okno) {
  QApplication::setActiveWindow(Okno);
  ASSERT_TRUE(QTest::qWaitForWindowActive(Okno));
}

void Klavesy(QWidget *W, const QString &Text) {
  for (const QChar c : Text) {
    if (c.unicode() < 0x80)
      QTest::keyClick(W, c.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, W, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
  }
}

// A failed ASSERT returns only from this helper, not from the calling test. TAB at the end moves
// the focus on, so the box also gets its focus-out handling.
void Napis(QWidget *Box, const QString &Text) {
  Aktivuj(Box->window());
  Box->setFocus(Qt::TabFocusReason);
  Usadit();
  ASSERT_TRUE(Box->hasFocus());
  // Selecting all first makes the typed keys replace the old content.
  QTest::keyClick(Box, Qt::Key_A, Qt::ControlModifier);
  Klavesy(Box, Text);
  QTest::keyClick(Box, Qt::Key_Tab);
  Usadit();
}

QString SlozkaObrazku() {
  const QString slozka = qEnvironmentVariable("VALMIRA_PICTURES");
  if (!slozka.isEmpty())
    QDir().mkpath(slozka);
  return slozka;
}

void Obrazek(QWidget &Co, const QString &Nazev) {
  if (const QString slozka = SlozkaObrazku(); !slozka.isEmpty()) {
    EXPECT_TRUE(Co.grab().save(QDir(slozka).filePath(Nazev)));
  }
}

THlavniOknoTest::THlavniOknoTest() {
  ClearItemWriters();
  InstallValmira();
  // As the program starts: the settings dialog gives new documents their
  // report settings.
  Okno = std::make_unique<THlavniOkno>();
  TKonfigurace::Vytvor(Okno.get());
  Okno->VychoziNastaveni = [] { TKonfigurace::NastavNovyDokument(); };
  // An unexpected dialog records a failure and returns an empty name, so the test goes on instead
  // of waiting for input.
  Okno->VyberSoubor = [this](const THlavniOkno::TDotazNaSoubor &) {
    if (Odpovedi.isEmpty()) {
      ADD_FAILURE() << "file dialog";
      return QString();
    }
    return Odpovedi.takeFirst();
  };
  Okno->SavePdfDialog = [this](const QString &) { return Pdf(); };
  // A screen wider than the off-screen one: item windows open beside the
  // project window rather than maximised.
  Okno->resize(1360, 800);
  Okno->SetMaximalizovatOkna(false);
  Okno->show();
  QApplication::setActiveWindow(Okno.get());
}

THlavniOknoTest::~THlavniOknoTest() {
  // The window goes first, while the members its callbacks use are still alive.
  Okno.reset();
  ClearItemWriters();
  if (DM->IOEngine.Opened() || QFile::exists(DM->IOEngine.TempFileName()))
    DM->IOEngine.DestroyFile();
}

QTreeWidgetItem *THlavniOknoTest::Uzel(const QString &Text) const {
  for (QTreeWidgetItemIterator it(Strom().ListBox); *it; ++it)
    if ((*it)->text(0) == Text)
      return *it;
  return nullptr;
}

QString THlavniOknoTest::Tree() const {
  QStringList uzly;
  for (const TPolozkaStromu &u : Strom().Nodes())
    uzly << QStringLiteral("%1@%2").arg(u.FNazevPolozky).arg(u.FUroven);
  return uzly.join(QStringLiteral(" | "));
}

// The parent is the MDI subwindow around the item. Polozka may be deleted by the time this
// returns, so don't use it afterwards.
void THlavniOknoTest::Zavri(QWidget *Polozka) {
  ASSERT_NE(Polozka, nullptr);
  ASSERT_TRUE(Polozka->parentWidget()->close());
  Usadit();
}

void THlavniOknoTest::UlozZavriOtevri(const QString &Nazev) {
  const QString dokument = Slozka.filePath(Nazev);
  // Assigning the list also drops answers left over from earlier steps.
  Odpovedi = {dokument};
  Okno->meUlozitClick();
  ASSERT_TRUE(QFile::exists(dokument));
  EXPECT_TRUE(DocumentSaved);
  Okno->meZavritClick();
  EXPECT_FALSE(DocumentOpen);
  EXPECT_EQ(Okno->OknoPosudku(), nullptr) << "closing the document closes its report";
  EXPECT_TRUE(Strom().parentWidget()->isHidden());

  Odpovedi = {dokument};
  Okno->meOtevritClick();
  ASSERT_TRUE(DocumentOpen);
  Usadit();
}
