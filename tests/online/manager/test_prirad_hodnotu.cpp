/*
 * Checks how PriradHodnotu puts a text value into a control, by the kind of control. A list picks
 * one of its entries, a number field parses, a memo turns line-break tags into new lines, a check
 * box reads yes or no, and a label is left alone.
 */
#include "items/market/uNabidkyVzorku.h"
#include "ui/controls/uEditV.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

QString U(const char *Text) { return QString::fromUtf8(Text); }

TEST(PriradHodnotu, AListSelectsTheEntryTheValueNames) {
  const QStringList polozky = {U("neuvedeno"), U("RD samostatný"), U("řadový"), U("bytový dům")};
  const struct {
    const char *hodnota;
    bool bezKonverze;
    const char *vysledek;
    // Only "vila" needs an editable list, as a fixed one can show nothing but its own entries.
    bool editovatelny = false;
  } pripady[] = {
      {"ŘADOVÝ", false, "řadový"}, {"Rodinný dům", false, "RD samostatný"}, // the portals' word for the list's own
      {"xyz", false, "neuvedeno"}, {"vila", true, "vila", true},            // taken as it stands
      {"", true, "neuvedeno"},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.hodnota);
    QComboBox combo;
    combo.setEditable(p.editovatelny);
    combo.addItems(polozky);
    // Starting on "řadový" makes the fall back to the first entry, as for "xyz", a visible change.
    combo.setCurrentIndex(2);
    PriradHodnotu(&combo, U(p.hodnota), p.bezKonverze);
    EXPECT_EQ(combo.currentText(), U(p.vysledek));
  }
}

TEST(PriradHodnotu, EachKindOfControlTakesTheValueItsWay) {
  TEditV cislo;
  PriradHodnotu(&cislo, U("1234.6"), false);
  EXPECT_DOUBLE_EQ(cislo.Value, 1234.6);
  // Only the display is rounded and grouped; Value keeps 1234.6.
  EXPECT_EQ(cislo.text(), U("1\u00A0235"));
  PriradHodnotu(&cislo, U("pět"), false);
  // Text that is no number resets the field instead of leaving 1234.6.
  EXPECT_EQ(cislo.Value, 0);
  EXPECT_EQ(cislo.text(), U("0"));

  QLineEdit edit;
  PriradHodnotu(&edit, U("Dům<br>zahrada"), false);
  EXPECT_EQ(edit.text(), U("Dům<br>zahrada"));

  QTextEdit memo;
  PriradHodnotu(&memo, U("Dům<BR>zahrada"), false);
  EXPECT_EQ(memo.toPlainText(), U("Dům\nzahrada"));

  const struct {
    const char *hodnota;
    bool zaskrtnuto;
  } zaskrtnuti[] = {{"1", true}, {"ano", true}, {"0", false}, {"", false}};
  for (const auto &z : zaskrtnuti) {
    QCheckBox box;
    // Starting from the opposite state shows that the value was really assigned.
    box.setChecked(!z.zaskrtnuto);
    PriradHodnotu(&box, U(z.hodnota), false);
    EXPECT_EQ(box.isChecked(), z.zaskrtnuto) << z.hodnota;
  }

  QLabel label(U("beze změny"));
  PriradHodnotu(&label, U("jiný"), false);
  EXPECT_EQ(label.text(), U("beze změny"));
}

} // namespace
