// The test window as the screen shows it. The round trip of every window
// the application registers is in the application's tests.

#include "tests/support/FrameworkTestSupport.h"

#include <QDir>
#include <QImage>

namespace {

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
