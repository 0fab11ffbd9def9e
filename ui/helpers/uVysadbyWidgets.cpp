/*
 * Refills the planting combos from the decree lists, building the lines in a temporary list first.
 * Lists that depend on an earlier choice take it as a parameter, so the species has to be known
 * before the shapes, and the variety type before the training forms.
 */
#include "ui/helpers/uVysadbyWidgets.h"

#include "decree/uVysadby.h"
#include "storage/helpers/unSeznamy.h"
#include "ui/controls/uComboBoxV.h"

#include <QComboBox>

void FillFruitTreeSpeciesItems(QComboBox &Combo, bool Intensive) {
  TStringList list;
  FillFruitTreeSpeciesItems(list, Intensive);
  AssignComboLines(Combo, list);
}

void FillFruitTreeShapeItems(QComboBox &Combo, int Species, bool Intensive) {
  TStringList list;
  FillFruitTreeShapeItems(list, Species, Intensive);
  AssignComboLines(Combo, list);
}

void FillVineVarietyTypeItems(QComboBox &Combo, bool Intensive) {
  TStringList list;
  FillVineVarietyTypeItems(list, Intensive);
  AssignComboLines(Combo, list);
}

void FillVineTrainingItems(QComboBox &Combo, int VarietyType) {
  TStringList list;
  // The list builder also decides which line is selected; its result is applied only after the
  // lines are in the combo.
  const int selected = FillVineTrainingItems(list, VarietyType);
  AssignComboLines(Combo, list);
  SetComboIndexSilently(Combo, selected);
}

void FillHopPlantingItems(QComboBox &Combo) {
  TStringList list;
  FillHopPlantingItems(list);
  AssignComboLines(Combo, list);
}

// With 5 lines a stored 4 is kept, while 5 or -1 becomes 0. Call it after the refill, because the
// check uses the current line count.
void SelectStoredLineOrFirst(QComboBox &Combo, int StoredIndex) {
  if (StoredIndex < 0 || StoredIndex >= Combo.count())
    StoredIndex = Combo.count() > 0 ? 0 : -1;
  SetComboIndexSilently(Combo, StoredIndex);
}
