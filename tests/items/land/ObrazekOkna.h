#pragma once
// What the picture of a land window must show: the window's caption, its
// parcel grid within the picture with the headers of its shown columns, the
// cells typed or priced, and the grid's total. The picture is kept under
// Name in the folder VALMIRA_PICTURES names (nowhere when it is not set).

#include "items/framework/uTabulka.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

struct TObrazekMrizky {
  QString Titulek;
  // The headers of the shown columns, left to right.
  QStringList Hlavicky;
  struct TBunka {
    int Sloupec, Radek;
    QString Text;
  };
  std::vector<TBunka> Bunky;
  QString Celkem;
};

inline void OverObrazek(QWidget &Okno, TTabulka &Tabulka, const TObrazekMrizky &Ocekavany, const QString &Name) {
  QApplication::processEvents();
  const QImage obrazek = Okno.grab().toImage();
  const QString folder = qEnvironmentVariable("VALMIRA_PICTURES");
  if (!folder.isEmpty()) {
    EXPECT_TRUE(obrazek.save(QDir(folder).filePath(Name)));
  }
  EXPECT_EQ(obrazek.size(), Okno.size() * obrazek.devicePixelRatio());
  EXPECT_EQ(Okno.windowTitle(), Ocekavany.Titulek);

  TStringGridV &g = *Tabulka.sgTabulka;
  ASSERT_TRUE(g.isVisible());
  // The grid, its header and first rows lie within the picture.
  const QRect mrizka(g.mapTo(&Okno, QPoint(0, 0)), g.size());
  EXPECT_TRUE(Okno.rect().contains(mrizka.topLeft()));
  EXPECT_GE(mrizka.height(), g.RowHeights(0) + 3 * g.DefaultRowHeight());
  EXPECT_LE(mrizka.top() + g.RowHeights(0) + 3 * g.DefaultRowHeight(), Okno.height());

  QStringList hlavicky;
  for (int c = 0; c < g.ColCount(); ++c)
    if (g.ColWidths(c) > 0)
      hlavicky << g.Cells(c, 0);
  EXPECT_EQ(hlavicky, Ocekavany.Hlavicky);
  for (const TObrazekMrizky::TBunka &b : Ocekavany.Bunky) {
    EXPECT_GT(g.ColWidths(b.Sloupec), 0) << "column " << b.Sloupec;
    EXPECT_EQ(g.Cells(b.Sloupec, b.Radek), b.Text) << "cell " << b.Sloupec << ", " << b.Radek;
  }
  ASSERT_TRUE(Tabulka.edCelkovaVymera->isVisible());
  EXPECT_EQ(Tabulka.edCelkovaVymera->text(), Ocekavany.Celkem);
  EXPECT_TRUE(Okno.rect().contains(
      QRect(Tabulka.edCelkovaVymera->mapTo(&Okno, QPoint(0, 0)), Tabulka.edCelkovaVymera->size())));
}
