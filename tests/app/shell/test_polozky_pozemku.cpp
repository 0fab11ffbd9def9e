// Land items whose table lacks a value their window cannot do without: the
// factory closes the window unstored and the item's table stays as it was.

#include "items/land/uJednotkaSH.h"
#include "items/land/uSkodaLesa.h"
#include "items/land/uStavbaSH.h"
#include "items/land/uUrbanizovany.h"
#include "persistence/layout/uSmernaHodnotaRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "tests/app/shell/ProjektTestSupport.h"
#include "tests/support/RaisedMessage.h"

namespace {

// Registers the window class for the lifetime of the object. Since the destructor unregisters it,
// an assertion or exception that leaves the test early cannot pass the class on to the next test.
template <class W> struct TRegistrace {
  TRegistrace() { RegisterItemWindow<W>(); }
  // The class is looked up by its Qt class name, so W needs a meta-object of its own; an inherited
  // one would give the name of its base.
  ~TRegistrace() { UnregisterItemWindow(QString::fromLatin1(W::staticMetaObject.className())); }
};

TEST_F(ProjektTest, ALandItemThatCannotBeLoadedIsClosedUnstored) {
  // The guards stay alive to the end of the body, as each OtevriPolozku() below needs its class
  // registered.
  const TRegistrace<TUrbanizovany> urbanizovany;
  const TRegistrace<TUrbanizovanyJiny> jiny;
  const TRegistrace<TStavbaSH> stavba;
  const TRegistrace<TSkodaDocasneOdneti> skoda;
  const TRegistrace<TJednotkaSH> jednotka;
  using U = TUrbanizovanyRozvrzeni;
  using S = TSkodaRozvrzeni;
  // A plot without its unbuilt box, a damage without its usual fulfilment.
  const TPol plot = Tabulka(doc.Table(kGuidelineUrbanisedPlotKind)
                                .Text(kItemNameIdent, QStringLiteral("1. Zahrada"))
                                .Int(kItemSectionIdent, kOddil)
                                .Number(U::Podil.Ident, {QStringLiteral("1/1"), 1})
                                .Number(U::VymeraCelku.Ident, {QStringLiteral("800"), 800}));
  const TPol damage = Tabulka(doc.Table(kForestDamageTemporaryKind)
                                  .Text(kItemNameIdent, QStringLiteral("2. Odnětí"))
                                  .Int(kItemSectionIdent, kOddil)
                                  .Number(S::VymeraLesa.Ident, {QStringLiteral("1500"), 1500}));
  // A unit without the functional unit's area.
  using J = TJednotkaSHRozvrzeni;
  // The unbuilt flag is stored under the identifier from the plot layout, which this table uses
  // too.
  const TPol unit = Tabulka(doc.Table(kGuidelineUnitKind)
                                .Text(kItemNameIdent, QStringLiteral("3. Byt"))
                                .Int(kItemSectionIdent, kOddil)
                                .Number(J::Stari.Ident, {QStringLiteral("10"), 10})
                                .Number(J::Podil.Ident, {QStringLiteral("1/1"), 1})
                                .Number(J::ZCCenovaMapa.Ident, {QStringLiteral("0"), 0})
                                .Bool(U::Nezastaveny.Ident, false));
  // An other plot without its ownership share, a building without its age.
  const TPol other = Tabulka(doc.Table(kGuidelineOtherPlotKind)
                                 .Text(kItemNameIdent, QStringLiteral("4. Les"))
                                 .Int(kItemSectionIdent, kOddil)
                                 .Bool(U::Nezastaveny.Ident, false)
                                 .Number(U::VymeraCelku.Ident, {QStringLiteral("800"), 800}));
  const TPol building = Tabulka(doc.Table(kGuidelineBuildingKind)
                                    .Text(kItemNameIdent, QStringLiteral("5. Dům"))
                                    .Int(kItemSectionIdent, kOddil)
                                    .Bool(J::SamostatnaVec.Ident, false));
  // One loop for the five kinds, because the outcome must be the same: error raised, window gone,
  // project window enabled, table unchanged.
  for (const TPol &p : {plot, damage, unit, other, building}) {
    SCOPED_TRACE(p.Pozice);
    const TTable pred = [&] {
      OpenTableGetTag(p.Pozice);
      return dm.IOEngine.Table();
    }();
    // The text comes from reading the missing value. A refusal because of the kind would name the
    // position and both kinds instead.
    EXPECT_EQ(RaisedMessage([&] { Okno->OtevriPolozku(p.Pozice); }), QStringLiteral("Not found"));
    QApplication::processEvents();
    EXPECT_EQ(Host.Area->subWindowList().size(), 1) << "only the project window is left";
    EXPECT_TRUE(Okno->isEnabled());
    // Reads the table from the file again, since the failed load had it open in the engine.
    OpenTableGetTag(p.Pozice);
    EXPECT_EQ(dm.IOEngine.Table(), pred) << "nothing was written over the item";
  }
}

} // namespace
