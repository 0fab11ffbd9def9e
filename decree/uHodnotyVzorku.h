#pragma once
// The value of the valued property that one comparison sample gives: the
// sample's price made real, per unit of the sample's measure, times the
// measure of the valued property, divided by the sample's factor
// coefficient. A sample that gives no value (a measure or coefficient of 0,
// or a result that is not above 0) gives 0.

// Buildings: the sample's land value is taken off its real price first.
double SampleValueRealEstate(double Price, double PriceAdjustment, double LandValue, double SampleMeasure,
                             double SubjectMeasure, double FactorCoefficient);
// Land: the measures are the plot areas.
double SampleValueLand(double Price, double PriceAdjustment, double SampleArea, double SubjectArea,
                       double FactorCoefficient);
// Flats: the measures are the chosen floor areas.
double SampleValueFlat(double Price, double PriceAdjustment, double SampleMeasure, double SubjectMeasure,
                       double FactorCoefficient);
