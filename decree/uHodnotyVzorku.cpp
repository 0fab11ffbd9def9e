/*
 * Computes a property's value from one comparison sample; flats and land run through the
 * buildings' formula with a land value of 0, so its guards and rounding apply to them too.
 */
#include "decree/uHodnotyVzorku.h"

#include "storage/helpers/uMat.h"
#include "storage/helpers/unFormat.h"

double SampleValueRealEstate(double Price, double PriceAdjustment, double LandValue, double SampleMeasure,
                             double SubjectMeasure, double FactorCoefficient) {
  // Both are divisors below.
  if (!FloatsDiffer(SampleMeasure, 0) || !FloatsDiffer(FactorCoefficient, 0))
    return 0;
  // 5,000,000 × 0.9 less land of 500,000 is 4,000,000; / 100 × 120 / 1.2 gives 4,000,000.
  const double value =
      RoundToDecimals(0, (Price * PriceAdjustment - LandValue) / SampleMeasure * SubjectMeasure / FactorCoefficient);
  return value > 0 ? value : 0;
}

double SampleValueLand(double Price, double PriceAdjustment, double SampleArea, double SubjectArea,
                       double FactorCoefficient) {
  return SampleValueRealEstate(Price, PriceAdjustment, 0, SampleArea, SubjectArea, FactorCoefficient);
}

double SampleValueFlat(double Price, double PriceAdjustment, double SampleMeasure, double SubjectMeasure,
                       double FactorCoefficient) {
  return SampleValueLand(Price, PriceAdjustment, SampleMeasure, SubjectMeasure, FactorCoefficient);
}
