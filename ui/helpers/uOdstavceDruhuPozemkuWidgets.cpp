/*
 * Rebuilds the paragraph and subsection combos of the land windows while holding on to the
 * selected code. The public functions only choose a list builder, and one template does the
 * reading, refilling and reselecting. Builders that take a section get the current one at the
 * moment of the call.
 */
#include "ui/helpers/uOdstavceDruhuPozemkuWidgets.h"

#include "decree/uOdstavceDruhuPozemku.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unSeznamy.h"
#include "ui/controls/uComboBoxV.h"

#include <QComboBox>

namespace {

template <class TFill> void Refill(QComboBox &Combo, TFill Fill) {
  const int index = Combo.currentIndex();
  const int code = index >= 0 ? ComboObject(Combo, index) : -1;
  TStringList list;
  Fill(list);
  AssignComboLines(Combo, list);
  const int keep = index >= 0 ? list.IndexOfObject(code) : -1;
  SetComboIndexSilently(Combo, keep >= 0 ? keep : (list.IsEmpty() ? -1 : 0));
}

} // namespace

void RefillWaterAreaParagraphCombo(QComboBox &Combo) {
  Refill(Combo, [](TStringList &l) { FillWaterAreaParagraphItems(l, CurrentSection()); });
}

void RefillOtherLandParagraphCombo(QComboBox &Combo) { Refill(Combo, FillOtherLandParagraphItems); }

void RefillBuildingLandParagraphCombo(QComboBox &Combo) {
  Refill(Combo, [](TStringList &l) { FillBuildingLandParagraphItems(l, CurrentSection()); });
}

void RefillBuildingLand2013ParagraphCombo(QComboBox &Combo) { Refill(Combo, FillBuildingLand2013ParagraphItems); }

void RefillBuildingLandSubsectionCombo(QComboBox &Combo, bool WithoutFirstThree) {
  Refill(Combo, [WithoutFirstThree](TStringList &l) {
    FillBuildingLandSubsectionItems(l, WithoutFirstThree, CurrentSection());
  });
}
