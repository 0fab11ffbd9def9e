#pragma once
// The kind of main building a window's location index starts at, and what a
// user meets who picks another one: the question about the value the
// system recommends, declined by its default No, or none and the table
// following the new kind.

#include "items/frames/frIndexy.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uComboBoxV.h"

#include <QApplication>
#include <QString>

#include <gtest/gtest.h>

inline void OverHlavniStavbu(TFormularIndexy &Indexy, TScriptedUserInterface &UI, const char *Text, int Novy,
                             bool Dotaz) {
  TTabulkaPorovnavaci &poloha = *Indexy.IndexPolohy;
  ASSERT_FALSE(poloha.Vstupy.empty());
  TComboBoxV *volba = poloha.Vstupy.front().ComboBox;
  const int puvodni = volba->currentIndex();
  EXPECT_EQ(volba->currentText(), QString::fromUtf8(Text));
  UI.Shown.clear();
  // A pick from the open list, as the mouse makes it.
  volba->showPopup();
  volba->setCurrentIndex(Novy);
  volba->hidePopup();
  for (int i = 0; i < 4; ++i)
    QApplication::processEvents();
  if (Dotaz) {
    ASSERT_EQ(UI.Shown.size(), 1);
    EXPECT_TRUE(UI.Shown[0].Text.contains(QStringLiteral("Opravdu chcete změnit hodnotu doporučenou systémem")));
    EXPECT_EQ(volba->currentIndex(), puvodni);
    EXPECT_EQ(poloha.TableID, puvodni);
  } else {
    EXPECT_TRUE(UI.Shown.isEmpty());
    EXPECT_EQ(poloha.Vstupy.front().ComboBox->currentIndex(), Novy);
    EXPECT_EQ(poloha.TableID, Novy);
  }
  UI.Shown.clear();
}
