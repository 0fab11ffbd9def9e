#pragma once
// Every visible page of an item window drawn off screen: each must show a
// whole form, and with VALMIRA_PICTURES set to a folder the pictures are
// kept there as <Jmeno>_<page>.png to be looked at (each page at least
// MinVyska high). The first page shows
// again after. VyfotOkno keeps one picture of the whole window the same way.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "ui/controls/uPageControlV.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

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

inline void VyfotOkno(QWidget &Okno, const QString &Nazev) {
  const QString slozka = qEnvironmentVariable("VALMIRA_PICTURES");
  if (slozka.isEmpty())
    return;
  Okno.show();
  QApplication::processEvents();
  EXPECT_TRUE(Okno.grab().save(QDir(slozka).filePath(Nazev)));
  Okno.hide();
}
