// The registry of window classes: a class registered on demand makes its
// descriptor only when the registry is first asked for it, so that a start
// that opens no item window runs none of the layouts.

#include "persistence/ItemDescriptor.h"
#include "persistence/ItemWindowOnDemand.h"
#include "storage/engine/unErrors.h"
#include "tests/persistence/TestItemWindow.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The registry is reached through free functions and outlives a test, so both names are taken off
// again in TearDown. Any further name a test registers has to be added there.
const QString kTrida = QStringLiteral("TNaPozadani");
const QString kDalsi = QStringLiteral("TNaPozadaniDalsi");

// Behu counts the registrations that ran; while Selhat is set the layout fails.
void Registruj(const QString &Trida, int &Behu, const bool *Selhat = nullptr) {
  // The closure copies Trida but keeps only a reference to Behu and the bare pointer Selhat. Both
  // variables of the test must still exist whenever a lookup can run the layout.
  RegisterItemWindowOnDemand(Trida, [Trida, &Behu, Selhat] {
    // Counted before the throw, so a failed run counts as well.
    ++Behu;
    if (Selhat && *Selhat)
      throw Exception(QStringLiteral("Rozvržení selhalo"));
    RegisterItemWindow(Trida, TTestItemWindow::MakeDescriptor(),
                       [] { return std::unique_ptr<IItemWindow>(std::make_unique<TTestItemWindow>()); });
  });
}

class ItemRegistry : public ::testing::Test {
protected:
  void TearDown() override {
    // Runs after the counters of the test are gone, so unregistering must not run a pending
    // layout. It must also accept a name that was never registered or is already off.
    UnregisterItemWindow(kTrida);
    UnregisterItemWindow(kDalsi);
  }
};

TEST_F(ItemRegistry, AClassOnDemandMakesItsDescriptorWhenFirstFoundAndOnlyThen) {
  int behu = 0;
  Registruj(kTrida, behu);
  EXPECT_EQ(behu, 0);
  const TRegisteredItemWindow *r = FindItemWindow(kTrida);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(behu, 1);
  ASSERT_TRUE(r->Descriptor);
  EXPECT_EQ(r->Descriptor->Kinds(), TTestItemWindow::MakeDescriptor().Kinds());
  EXPECT_TRUE(r->Create());
  EXPECT_TRUE(r->CreateForKind(r->Descriptor->Kinds().front()));
  // The same pointer as before: the second lookup finds the finished entry and runs nothing.
  EXPECT_EQ(FindItemWindow(kTrida), r);
  EXPECT_EQ(behu, 1);
}

TEST_F(ItemRegistry, TheListMakesEveryDescriptorInTheOrderOfRegistration) {
  int prvni = 0;
  int druhy = 0;
  Registruj(kTrida, prvni);
  Registruj(kDalsi, druhy);
  QStringList nase;
  // The walk covers the whole registry, so the test picks out its own two names before it compares
  // the order.
  for (const TRegisteredItemWindow &r : RegisteredItemWindows())
    if (r.ClassName == kTrida || r.ClassName == kDalsi) {
      nase << r.ClassName;
      EXPECT_TRUE(r.Descriptor) << r.ClassName.toStdString();
      EXPECT_TRUE(r.Create) << r.ClassName.toStdString();
    }
  EXPECT_EQ(nase, (QStringList{kTrida, kDalsi}));
  EXPECT_EQ(prvni, 1);
  EXPECT_EQ(druhy, 1);
}

TEST_F(ItemRegistry, AClassTakenOffBeforeItIsAskedForIsNotFoundAndItsLayoutNeverRuns) {
  int behu = 0;
  Registruj(kTrida, behu);
  UnregisterItemWindow(kTrida);
  EXPECT_EQ(FindItemWindow(kTrida), nullptr);
  for (const TRegisteredItemWindow &r : RegisteredItemWindows())
    EXPECT_NE(r.ClassName, kTrida);
  EXPECT_EQ(behu, 0);
}

TEST_F(ItemRegistry, ALayoutThatFailsIsTriedAgainWhenTheClassIsAskedForAgain) {
  int behu = 0;
  bool selhat = true;
  Registruj(kTrida, behu, &selhat);
  // The exception passes through the lookup and the class stays registered on demand, so the next
  // lookup runs the layout again: one failed run and one good one make 2.
  EXPECT_THROW(FindItemWindow(kTrida), Exception);
  selhat = false;
  const TRegisteredItemWindow *r = FindItemWindow(kTrida);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->Descriptor);
  EXPECT_EQ(behu, 2);
}

} // namespace
