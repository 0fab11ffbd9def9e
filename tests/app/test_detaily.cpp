// The price details of the command "Informace".

#include "app/uDetaily.h"
#include "app/uHlavniNabidky.h"
#include "decree/uIdPredpisu.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/app/ReportDocument.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QAction>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(Detaily, TheCoefficientPairsShownFollowTheDecreeAndTheMethodology) {
  TDocumentState stav;
  const struct {
    int Predpis, Metodika;
    bool Podrobne;
    int Paru; // coefficient pairs shown, "Kp" not counted
  } pripady[] = {
      {kDecree450of2012, 1, true, 12}, {kDecree540of2002, 1, true, 13}, {kDecree540of2002, 2, true, 13},
      {kDecree540of2002, 4, false, 0}, {kDecree441of2013, 1, false, 0}, {kDecree295of1995, 1, true, 0},
  };
  for (const auto &c : pripady) {
    SCOPED_TRACE(c.Predpis * 10 + c.Metodika);
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.Vyhlaska = c.Predpis;
      s.Metodika = c.Metodika;
    });
    TDetaily d(nullptr);
    EXPECT_EQ(TDetaily::Podrobne(), c.Podrobne);
    d.ViditelnostKomponent();
    int paru = 0;
    for (int n = 1; n < 14; ++n) {
      EXPECT_EQ(d.laHorni[std::size_t(n)]->isHidden(), d.laDolni[std::size_t(n)]->isHidden());
      paru += d.laHorni[std::size_t(n)]->isHidden() ? 0 : 1;
    }
    EXPECT_EQ(paru, c.Paru);
    EXPECT_EQ(d.laOblast->isHidden(), c.Paru == 0);
  }
}

} // namespace

namespace {

class DetailyDokumentu : public TReportDocumentTest {};

// Under 53/2016 the command shows the short box: the total of the section,
// and the price of the active item first when one is active.
TEST_F(DetailyDokumentu, UnderTheIndexDecreesTheCommandShowsTheShortBox) {
  Open(2);
  TScriptedUserInterface::ExpectMessage(mtInformation, QStringLiteral("Celková cena: "));
  window->Nabidky().meInfo->trigger();
  ASSERT_EQ(ui.Shown.size(), 1);
  EXPECT_TRUE(ui.Shown[0].Text.startsWith(QStringLiteral("Celková cena: "))) << ui.Shown[0].Text.toStdString();
  EXPECT_FALSE(ui.Shown[0].Text.contains(QStringLiteral("Cena aktuální položky")));
}

} // namespace
