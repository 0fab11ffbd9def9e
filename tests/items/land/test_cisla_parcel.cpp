// The first column of the land windows' parcel grids: a parcel number is
// kept as typed, whatever its length; the grids of ditches and forest site
// types number their rows and keep their 4 characters.

#include "items/land/uOknaPozemku.h"
#include "items/land/uStavebni.h"

#include "decree/uIdPredpisu.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/ItemStore.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/items/land/LandWindowTestSupport.h"
#include "ui/controls/uStringGridV.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

class CislaParcel : public LandWindowTest {
protected:
  CislaParcel() : LandWindowTest(QStringLiteral("PARCELY.va")) {}

  // Types Text into the first cell of Grid's first row, as a user does.
  static QString Napis(TStringGridV &Grid, const QString &Text) {
    // The grid's page comes to the front first.
    for (QWidget *w = &Grid; w; w = w->parentWidget())
      if (auto *pages = qobject_cast<QStackedWidget *>(w->parentWidget()))
        pages->setCurrentWidget(w);
    Grid.SetCol(0);
    Grid.SetRow(1);
    Grid.setFocus();
    QApplication::processEvents();
    TStringEditV *editor = Grid.InplaceEditor();
    if (!editor)
      return QStringLiteral("<no editor>");
    QTest::keyClicks(editor, Text);
    return Grid.Cells(0, 1);
  }
};

// Grids whose first column numbers its rows, by window class and grid.
const std::set<std::pair<std::string, std::string>> kCislaRadku = {{"TRybnik1", "Tabulka"},
                                                                   {"TRybnik2", "Tabulka"},
                                                                   {"TSkodaTrvaleOdneti", "Tabulka"},
                                                                   {"TSkodaDocasneOdneti", "Tabulka"}};

TEST_F(CislaParcel, EveryParcelGridKeepsTheNumberAsTyped) {
  Document.Decree(kDecree441of2013);
  int parcelGrids = 0;
  for (const TRegisteredItemWindow &registered : RegisteredItemWindows()) {
    for (const int kind : registered.Descriptor->Kinds()) {
      const std::unique_ptr<IItemWindow> window = registered.CreateForKind(kind);
      auto *widget = dynamic_cast<QWidget *>(window.get());
      ASSERT_NE(widget, nullptr);
      widget->show();
      for (TTabulka *tabulka : widget->findChildren<TTabulka *>()) {
        TStringGridV &grid = *tabulka->sgTabulka;
        if (!grid.Cells(0, 0).startsWith(QStringLiteral("Pol.")))
          continue;
        const std::string where =
            registered.ClassName.toStdString() + " " + std::to_string(kind) + " " + tabulka->objectName().toStdString();
        SCOPED_TRACE(where);
        const bool cisloRadku =
            kCislaRadku.count({registered.ClassName.toStdString(), tabulka->objectName().toStdString()}) > 0;
        parcelGrids += cisloRadku ? 0 : 1;
        EXPECT_EQ(Napis(grid, QStringLiteral("1234/5")),
                  cisloRadku ? QStringLiteral("1234") : QStringLiteral("1234/5"));
      }
      widget->hide();
    }
  }
  // Every land window with parcels: building plots, price map, agricultural,
  // forest, other land, water areas, ponds, guideline values.
  EXPECT_GE(parcelGrids, 12);
}

// What is typed is what the item keeps.
TEST_F(CislaParcel, TheBuildingPlotStoresTheWholeNumber) {
  TStavebni &w = Open<TStavebni>(kDecree441of2013);
  EXPECT_EQ(Napis(*w.TabStav->sgTabulka, QStringLiteral("2817/12")), QStringLiteral("2817/12"));
  ASSERT_TRUE(StoreItemWindow(w, true));
  int id = 0, next = 0;
  dm.IOEngine.OpenTable(w.PoziceVSouboru(), id, next);
  EXPECT_EQ(dm.IOEngine.ReadText(kBuildingLandParcelTableIdent, QString(), 0, 1), QStringLiteral("2817/12"));
}

} // namespace
