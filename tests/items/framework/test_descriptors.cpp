// Every registered window class: store → load into a fresh window → store
// gives the same item table, byte for byte. A window registered later is
// covered without a test of its own. Also a picture of the test window.

#include "persistence/ItemDescriptor.h"
#include "persistence/ItemStore.h"
#include "tests/items/framework/FrameworkTestSupport.h"

#include <QDir>
#include <QImage>

namespace {

QByteArray TableBytes(TVAIOEngine &Engine, int Position) {
  int id = 0, next = 0;
  Engine.OpenTable(Position, id, next);
  const TTable &table = std::as_const(Engine).Table();
  return QByteArray(reinterpret_cast<const char *>(table.data()), Engine.TableSize());
}

TEST_F(FrameworkTest, EveryRegisteredWindowRoundTrips) {
  const QVector<TRegisteredItemWindow> windows = RegisteredItemWindows();
  ASSERT_FALSE(windows.isEmpty());
  for (const TRegisteredItemWindow &registered : windows) {
    SCOPED_TRACE(registered.ClassName.toStdString());
    const std::unique_ptr<IItemWindow> first = registered.Create();
    ASSERT_EQ(first->Descriptor(), registered.Descriptor.get());
    registered.Descriptor->FillSample(registered.Descriptor->Owner(*first));
    first->SetVCastiPosudku(2);
    ASSERT_TRUE(StoreItemWindow(*first, true));
    const QByteArray stored = TableBytes(dm.IOEngine, first->PoziceVSouboru());
    EXPECT_EQ(dm.IOEngine.TableTag(), first->ItemKind());

    const std::unique_ptr<IItemWindow> second = registered.Create();
    ASSERT_TRUE(LoadItemWindow(second.get(), first->PoziceVSouboru(), false));
    EXPECT_EQ(second->VCastiPosudku(), 2);
    second->SetPoziceVSouboru(-1);
    ASSERT_TRUE(StoreItemWindow(*second, true));
    EXPECT_EQ(TableBytes(dm.IOEngine, second->PoziceVSouboru()), stored);
  }
}

// The test window with its plain controls as the screen shows it; set
// VALMIRA_PICTURES to a folder to keep the picture.
TEST_F(FrameworkTest, TheTestWindowRenders) {
  auto *window = Open();
  window->edNazev->setText(QStringLiteral("1. Obecná položka"));
  window->edCena->setText(QStringLiteral("125 000"));
  window->cbTyp->setCurrentIndex(0);
  window->cbDruh->setCurrentIndex(1);
  window->cbJednotka->setCurrentIndex(0);
  window->mePoznamka->setPlainText(QStringLiteral("Poznámka k položce"));
  window->sgTabulka->SetCells(0, 0, QStringLiteral("Řádek"));
  window->sgTabulka->SetCells(1, 0, QStringLiteral("Hodnota"));
  QApplication::processEvents();
  const QImage image = window->parentWidget()->grab().toImage();
  EXPECT_GT(image.width(), 600);
  EXPECT_GT(image.height(), 300);
  const QString folder = qEnvironmentVariable("VALMIRA_PICTURES");
  // Over the description the page control takes the whole width.
  window->pcMain->setCurrentIndex(1);
  window->Popis->edPopis->setPlainText(QStringLiteral("Popis položky: dům se zahradou."));
  QApplication::processEvents();
  const QImage description = window->parentWidget()->grab().toImage();
  if (!folder.isEmpty()) {
    EXPECT_TRUE(image.save(QDir(folder).filePath(QStringLiteral("item_window.png"))));
    EXPECT_TRUE(description.save(QDir(folder).filePath(QStringLiteral("item_window_description.png"))));
  }
}

} // namespace
