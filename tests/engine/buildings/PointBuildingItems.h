#pragma once
// Items of the point-method buildings of the oldest decrees for the tests:
// the floors, the choices of the construction-element frame as the window
// stores them, and the values every such item keeps.

#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"

#include <algorithm>
#include <utility>
#include <vector>

inline const char *const kDruhy[] = {"podzemní podlaží", "1. nadzemní podlaží", "2. a vyšší nadzemní podlaží",
                                     "podkroví"};

struct TFloor {
  const char *Label;
  int Kind;
  int AreaKind; // 0 built-up, 1 floor area
  const char *AreaText;
  double Area;
  int Id;
  int Parking = 0; // 0 for parking, 1 not
};

// The elements chosen on a floor: key and occurrence.
using TChosen = std::vector<std::pair<const char *, double>>;

struct TPointItem {
  std::vector<TFloor> Floors;
  // Per floor id its choices; a floor left out has no row.
  std::vector<std::pair<int, TChosen>> Choices;
  bool Unfinished = false;
  double Age = 0;
  double FurtherLife = 100;
};

inline void FillFloors(TTableBuilder &t, const std::vector<TFloor> &Floors) {
  TTestGrid grid{{{QStringLiteral("Popis podlaží")},
                  {QStringLiteral("Podlaží")},
                  {QStringLiteral("Druh výměry")},
                  {QStringLiteral("Výměra")},
                  {QStringLiteral("=")},
                  {QStringLiteral("*)")}}};
  for (const TFloor &f : Floors)
    grid.push_back({{QString::fromUtf8(f.Label), double(f.Id)},
                    {QString::fromUtf8(kDruhy[f.Kind]), double(f.Kind)},
                    {f.AreaKind == 0 ? QStringLiteral("zastavěná plocha") : QStringLiteral("podlahová plocha"),
                     double(f.AreaKind)},
                    {QString::fromUtf8(f.AreaText), f.Area},
                    {QString::number(f.Area), f.Area},
                    {f.Parking == 0 ? QStringLiteral("Ano") : QStringLiteral("Ne"), double(f.Parking)}});
  t.Grid(kStoreyTableIdent, grid);
}

// The choices grid as the construction-element frame stores it: the keys in
// row 0, one row per floor with its id in column 0.
inline void FillChoices(TTableBuilder &t, const std::vector<std::pair<int, TChosen>> &Choices) {
  std::vector<QString> keys;
  for (const auto &[id, chosen] : Choices)
    for (const auto &[key, value] : chosen)
      if (std::find(keys.begin(), keys.end(), QString::fromUtf8(key)) == keys.end())
        keys.push_back(QString::fromUtf8(key));
  t.Int(kConstructionChoicesIdent, int(Choices.size()), 0, -1);
  t.Int(kConstructionChoicesIdent, int(keys.size()), 1, -1);
  for (std::size_t j = 0; j < keys.size(); ++j)
    t.Text(kConstructionChoicesIdent, keys[j], int(j), 0);
  for (std::size_t k = 0; k < Choices.size(); ++k) {
    t.Int(kConstructionChoicesIdent, Choices[k].first, 0, int(k));
    for (std::size_t j = 0; j < keys.size(); ++j) {
      double v = 0;
      for (const auto &[key, value] : Choices[k].second)
        if (QString::fromUtf8(key) == keys[j])
          v = value;
      t.Double(kConstructionChoicesIdent, v, int(j), int(k));
    }
  }
}

inline void FillCommon(TTableBuilder &t, const TPointItem &I) {
  FillFloors(t, I.Floors);
  FillChoices(t, I.Choices);
  t.Number(kAgeIdent, {QString::number(I.Age), I.Age});
  t.Number(kFurtherLifeIdent, {QString::number(I.FurtherLife), I.FurtherLife});
  t.Number(kOwnershipShareIdent, {QStringLiteral("1/1"), 1});
  t.Bool(kUnfinishedIdent, I.Unfinished);
  t.String(kItemDescriptionIdent, QByteArray());
  t.String(kConstructionDescriptionIdent, QByteArray());
}
