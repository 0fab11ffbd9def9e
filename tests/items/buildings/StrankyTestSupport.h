#pragma once
// Every visible page of an item window drawn off screen: each must show a
// whole form, and with VALMIRA_PICTURES set to a folder the pictures are
// kept there as <Jmeno>_<page>.png to be looked at (each page at least
// MinVyska high). The first page shows
// again after.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "ui/controls/uPageControlV.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

inline void VyfotStranky(TOknoPolozkyOceneni &Okno, const QString &Jmeno, int MinVyska = 400) {
  const QString slozka = qEnvironmentVariable("VALMIRA_PICTURES");
  for (int stranka = 0; stranka < Okno.PageControl1->count(); ++stranka) {
    if (!Okno.PageControl1->isTabVisible(stranka))
      continue;
    Okno.PageControl1->setCurrentIndex(stranka);
    QApplication::processEvents();
    const QImage obraz = Okno.grab().toImage();
    EXPECT_GT(obraz.height(), MinVyska) << "page " << stranka;
    if (!slozka.isEmpty()) {
      EXPECT_TRUE(obraz.save(QDir(slozka).filePath(QStringLiteral("%1_%2.png").arg(Jmeno).arg(stranka))));
    }
  }
  Okno.PageControl1->setCurrentIndex(0);
}
