#pragma once
// How a grid row's price or supplement was obtained: the explanation and the
// value it gives, one note per grid row id. The land windows keep them, store
// them with the item and print them under their tables.

#include <QString>
#include <QVector>

struct TPoznamka {
  QString Text;
  double Hodnota = 0;
  bool operator==(const TPoznamka &) const = default;
};
using TPolePoznamky = QVector<TPoznamka>;
