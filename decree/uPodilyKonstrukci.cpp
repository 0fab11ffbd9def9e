#include "decree/uPodilyKonstrukci.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/uMat.h"

#include <algorithm>

// ---------------------------------------------------------------- element names

void FillHallElementNames(QStringList &Names) {
  Names.clear();
  for (const char *name : kHallElementNames)
    Names.append(QString::fromUtf8(name));
  if (IsCurrentDecree(kDecree364of2010)) {
    QString &ninth = Names[8];
    const qsizetype at = ninth.indexOf(QStringLiteral("keramické"), 0, Qt::CaseInsensitive);
    if (at >= 0)
      ninth.remove(at, 9);
  }
}

// ---------------------------------------------------------------- share tables

namespace {

// The tables the program carries. Element order; the surplus elements are 0.
constexpr TObjemy30 kBuildingJBefore540{{0.05, 0.18, 0.08, 0.05, 0.02, 0.01, 0.06, 0.03, 0.01, 0.03,
                                         0.03, 0,    0.05, 0.03, 0.05, 0.05, 0.01, 0.03, 0.03, 0.01,
                                         0.02, 0.02, 0.04, 0.01, 0.06, 0.04, 0,    0,    0,    0}};
constexpr TObjemy30 kBuildingJFrom540{{0.054, 0.182, 0.084, 0.049, 0.023, 0.007, 0.057, 0.029, 0.013, 0.029,
                                       0.033, 0,     0.053, 0.030, 0.048, 0.051, 0.004, 0.032, 0.031, 0.004,
                                       0.022, 0.019, 0.039, 0.013, 0.057, 0.037, 0,     0,     0,     0}};
// Family-house types 0 and 2.
constexpr TObjemy30 kFamilyHouse0Before540{{0.08, 0.21, 0.08, 0.07, 0.03, 0.01, 0.06, 0.03, 0.01, 0.02,
                                            0.01, 0.03, 0.05, 0.02, 0.01, 0.05, 0.04, 0.01, 0.03, 0.02,
                                            0.01, 0.03, 0.01, 0.04, 0.01, 0.03, 0,    0,    0,    0}};
constexpr TObjemy30 kFamilyHouse0From540{{0.082, 0.212, 0.079, 0.073, 0.034, 0.009, 0.058, 0.028, 0.005, 0.023,
                                          0.010, 0.032, 0.052, 0.022, 0.010, 0.052, 0.043, 0.006, 0.032, 0.019,
                                          0.005, 0.031, 0.005, 0.041, 0.003, 0.034, 0,     0,     0,     0}};
// Garages by type 0 to 5, elements 1 to 12; types 6 and 7 take the tables of 4 and 5.
constexpr std::array<TObjemy16, 6> kGarageBefore540{{
    {{0.06, 0.29, 0.19, 0.10, 0.07, 0.02, 0.05, 0.02, 0.01, 0.06, 0.07, 0.06, 0, 0, 0, 0}}, // type 0
    {{0.07, 0.30, 0.22, 0.09, 0.05, 0.02, 0.06, 0.02, 0.01, 0.05, 0.07, 0.04, 0, 0, 0, 0}}, // type 1
    {{0.06, 0.30, 0.26, 0, 0.06, 0.03, 0.05, 0.03, 0.01, 0.07, 0.07, 0.06, 0, 0, 0, 0}},    // type 2
    {{0.08, 0.33, 0.28, 0, 0.04, 0.03, 0.05, 0.01, 0.01, 0.04, 0.08, 0.05, 0, 0, 0, 0}},    // type 3
    {{0.08, 0.34, 0, 0.16, 0.08, 0.02, 0.06, 0.04, 0.02, 0.06, 0.14, 0, 0, 0, 0, 0}},       // types 4 and 6
    {{0.09, 0.34, 0, 0.17, 0.09, 0.02, 0.07, 0.03, 0.01, 0.05, 0.13, 0, 0, 0, 0, 0}},       // types 5 and 7
}};
constexpr std::array<TObjemy16, 6> kGarageFrom540{{
    {{0.060, 0.289, 0.191, 0.100, 0.068, 0.019, 0.051, 0.023, 0.013, 0.060, 0.068, 0.058, 0, 0, 0, 0}}, // type 0
    {{0.071, 0.297, 0.215, 0.092, 0.053, 0.017, 0.058, 0.018, 0.011, 0.052, 0.073, 0.043, 0, 0, 0, 0}}, // type 1
    {{0.062, 0.301, 0.262, 0, 0.057, 0.029, 0.048, 0.027, 0.014, 0.068, 0.072, 0.060, 0, 0, 0, 0}},     // type 2
    {{0.078, 0.327, 0.276, 0, 0.043, 0.026, 0.054, 0.014, 0.012, 0.044, 0.080, 0.046, 0, 0, 0, 0}},     // type 3
    {{0.082, 0.338, 0, 0.162, 0.082, 0.019, 0.063, 0.036, 0.016, 0.062, 0.140, 0, 0, 0, 0, 0}},         // types 4 and 6
    {{0.093, 0.342, 0, 0.169, 0.092, 0.017, 0.068, 0.029, 0.013, 0.049, 0.128, 0, 0, 0, 0, 0}},         // types 5 and 7
}};
// Minor buildings by type 0 to 6, elements 1 to 12; type 7 takes the table of 6. Before
// 540/2002 the variant does not count.
constexpr std::array<TObjemy16, 7> kMinorBuildingBefore540{{
    {{0.06, 0.30, 0.19, 0.11, 0.07, 0.02, 0.05, 0.04, 0.03, 0.01, 0.07, 0.05, 0, 0, 0, 0}}, // type 0
    {{0.07, 0.32, 0.20, 0.07, 0.08, 0.02, 0.06, 0, 0.03, 0.01, 0.08, 0.06, 0, 0, 0, 0}},    // type 1
    {{0.06, 0.30, 0.19, 0.10, 0.07, 0.02, 0.05, 0.04, 0.03, 0.01, 0.08, 0.05, 0, 0, 0, 0}}, // type 2
    {{0.08, 0.31, 0.22, 0, 0.11, 0.02, 0.06, 0, 0.04, 0.01, 0.10, 0.05, 0, 0, 0, 0}},       // type 3
    {{0.08, 0.27, 0.20, 0.11, 0.07, 0.02, 0.05, 0.04, 0.03, 0.01, 0.08, 0.04, 0, 0, 0, 0}}, // type 4
    {{0.08, 0.32, 0.21, 0, 0.11, 0.02, 0.06, 0, 0.04, 0.01, 0.11, 0.04, 0, 0, 0, 0}},       // type 5
    {{0.12, 0.31, 0, 0.34, 0.13, 0.04, 0.06, 0, 0, 0, 0, 0, 0, 0, 0, 0}},                   // types 6 and 7
}};
constexpr std::array<TObjemy16, 7> kMinorBuildingFrom540{{
    {{0.062, 0.304, 0.193, 0.108, 0.069, 0.019, 0.049, 0.038, 0.031, 0.010, 0.068, 0.049, 0, 0, 0, 0}}, // type 0
    {{0.071, 0.318, 0.198, 0.073, 0.081, 0.017, 0.061, 0, 0.030, 0.011, 0.082, 0.058, 0, 0, 0, 0}},     // type 1
    {{0.064, 0.303, 0.194, 0.098, 0.068, 0.018, 0.049, 0.037, 0.029, 0.012, 0.080, 0.048, 0, 0, 0, 0}}, // type 2
    {{0.080, 0.313, 0.218, 0, 0.112, 0.016, 0.063, 0, 0.038, 0.013, 0.097, 0.050, 0, 0, 0, 0}},         // type 3
    {{0.077, 0.274, 0.202, 0.109, 0.068, 0.018, 0.052, 0.036, 0.030, 0.013, 0.082, 0.039, 0, 0, 0, 0}}, // type 4
    {{0.083, 0.319, 0.212, 0, 0.111, 0.016, 0.060, 0, 0.037, 0.014, 0.108, 0.040, 0, 0, 0, 0}},         // type 5
    {{0.122, 0.310, 0, 0.335, 0.128, 0.042, 0.063, 0, 0, 0, 0, 0, 0, 0, 0, 0}},                         // types 6 and 7
}};
// From 540/2002 the variant picks a table of its own.
constexpr std::array<TObjemy16, 7> kMinorBuildingFrom540Variant{{
    {{0.071, 0.322, 0.206, 0.093, 0.057, 0.016, 0.057, 0.046, 0.023, 0.012, 0.063, 0.034, 0, 0, 0, 0}}, // type 0
    {{0.083, 0.336, 0.220, 0.062, 0.071, 0.015, 0.070, 0, 0.021, 0.013, 0.070, 0.039, 0, 0, 0, 0}},     // type 1
    {{0.074, 0.321, 0.211, 0.085, 0.056, 0.016, 0.058, 0.043, 0.020, 0.014, 0.068, 0.034, 0, 0, 0, 0}}, // type 2
    {{0.092, 0.332, 0.239, 0, 0.090, 0.015, 0.072, 0, 0.026, 0.014, 0.085, 0.035, 0, 0, 0, 0}},         // type 3
    {{0.088, 0.290, 0.220, 0.090, 0.055, 0.016, 0.064, 0.042, 0.022, 0.014, 0.071, 0.028, 0, 0, 0, 0}}, // type 4
    {{0.094, 0.339, 0.234, 0, 0.086, 0.015, 0.070, 0, 0.025, 0.014, 0.092, 0.031, 0, 0, 0, 0}},         // type 5
    {{0.137, 0.329, 0, 0.330, 0.105, 0.032, 0.067, 0, 0, 0, 0, 0, 0, 0, 0, 0}},                         // types 6 and 7
}};

struct TShareTableSlot {
  TShareTableKey Table;
  const double *Shares; // ShareElementCount values; nullptr: not carried by the program
};

// Every table of the decrees; a key or band missing here has no table at all.
constexpr std::array<TShareTableSlot, 152> kShareTables{{
    {{TShareFamily::Building, TShareBand::Before540of2002, 2740}, nullptr},
    {{TShareFamily::Building, TShareBand::Before540of2002, 2830}, nullptr},
    {{TShareFamily::Building, TShareBand::Before540of2002, 2538}, nullptr},
    {{TShareFamily::Building, TShareBand::Before540of2002, 2611}, nullptr},
    {{TShareFamily::Building, TShareBand::Before540of2002, 2579}, nullptr},
    {{TShareFamily::Building, TShareBand::Before540of2002, 2807}, nullptr},
    {{TShareFamily::Building, TShareBand::Before540of2002, 2710}, nullptr},
    {{TShareFamily::Building, TShareBand::Before540of2002, 2669}, nullptr},
    {{TShareFamily::Building, TShareBand::Before540of2002, 2239}, nullptr},
    {{TShareFamily::Building, TShareBand::Before540of2002, 1950}, kBuildingJBefore540.data()},
    {{TShareFamily::Building, TShareBand::Before540of2002, 2150}, nullptr},
    {{TShareFamily::Building, TShareBand::Before540of2002, 2786}, nullptr},
    {{TShareFamily::Building, TShareBand::Before540of2002, 3076}, nullptr},
    {{TShareFamily::Building, TShareBand::Before540of2002, 3247}, nullptr},
    {{TShareFamily::Building, TShareBand::Before540of2002, 2695}, nullptr},
    {{TShareFamily::Building, TShareBand::Before540of2002, 2560}, nullptr},
    {{TShareFamily::Building, TShareBand::Before540of2002, 2460}, nullptr},
    {{TShareFamily::Building, TShareBand::Before540of2002, 2231}, nullptr},
    {{TShareFamily::Building, TShareBand::From540of2002, 2740}, nullptr},
    {{TShareFamily::Building, TShareBand::From540of2002, 2830}, nullptr},
    {{TShareFamily::Building, TShareBand::From540of2002, 2538}, nullptr},
    {{TShareFamily::Building, TShareBand::From540of2002, 2611}, nullptr},
    {{TShareFamily::Building, TShareBand::From540of2002, 2579}, nullptr},
    {{TShareFamily::Building, TShareBand::From540of2002, 2807}, nullptr},
    {{TShareFamily::Building, TShareBand::From540of2002, 2710}, nullptr},
    {{TShareFamily::Building, TShareBand::From540of2002, 2669}, nullptr},
    {{TShareFamily::Building, TShareBand::From540of2002, 2239}, nullptr},
    {{TShareFamily::Building, TShareBand::From540of2002, 1950}, kBuildingJFrom540.data()},
    {{TShareFamily::Building, TShareBand::From540of2002, 2150}, nullptr},
    {{TShareFamily::Building, TShareBand::From540of2002, 2786}, nullptr},
    {{TShareFamily::Building, TShareBand::From540of2002, 3076}, nullptr},
    {{TShareFamily::Building, TShareBand::From540of2002, 3247}, nullptr},
    {{TShareFamily::Building, TShareBand::From540of2002, 2695}, nullptr},
    {{TShareFamily::Building, TShareBand::From540of2002, 2560}, nullptr},
    {{TShareFamily::Building, TShareBand::From540of2002, 2460}, nullptr},
    {{TShareFamily::Building, TShareBand::From540of2002, 2231}, nullptr},
    {{TShareFamily::Building, TShareBand::From540of2002, 2115}, nullptr},
    {{TShareFamily::Hall, TShareBand::Before540of2002, 2055}, nullptr},
    {{TShareFamily::Hall, TShareBand::Before540of2002, 2029}, nullptr},
    {{TShareFamily::Hall, TShareBand::Before540of2002, 1996}, nullptr},
    {{TShareFamily::Hall, TShareBand::Before540of2002, 2379}, nullptr},
    {{TShareFamily::Hall, TShareBand::Before540of2002, 1620}, nullptr},
    {{TShareFamily::Hall, TShareBand::Before540of2002, 1731}, nullptr},
    {{TShareFamily::Hall, TShareBand::Before540of2002, 2311}, nullptr},
    {{TShareFamily::Hall, TShareBand::Before540of2002, 2348}, nullptr},
    {{TShareFamily::Hall, TShareBand::Before540of2002, 2124}, nullptr},
    {{TShareFamily::Hall, TShareBand::Before540of2002, 1599}, nullptr},
    {{TShareFamily::Hall, TShareBand::Before540of2002, 1468}, nullptr},
    {{TShareFamily::Hall, TShareBand::Before540of2002, 1930}, nullptr},
    {{TShareFamily::Hall, TShareBand::Before540of2002, 2424}, nullptr},
    {{TShareFamily::Hall, TShareBand::From540of2002, 2055}, nullptr},
    {{TShareFamily::Hall, TShareBand::From540of2002, 2029}, nullptr},
    {{TShareFamily::Hall, TShareBand::From540of2002, 1996}, nullptr},
    {{TShareFamily::Hall, TShareBand::From540of2002, 2379}, nullptr},
    {{TShareFamily::Hall, TShareBand::From540of2002, 1620}, nullptr},
    {{TShareFamily::Hall, TShareBand::From540of2002, 1731}, nullptr},
    {{TShareFamily::Hall, TShareBand::From540of2002, 2311}, nullptr},
    {{TShareFamily::Hall, TShareBand::From540of2002, 2348}, nullptr},
    {{TShareFamily::Hall, TShareBand::From540of2002, 2124}, nullptr},
    {{TShareFamily::Hall, TShareBand::From540of2002, 1599}, nullptr},
    {{TShareFamily::Hall, TShareBand::From540of2002, 1468}, nullptr},
    {{TShareFamily::Hall, TShareBand::From540of2002, 1930}, nullptr},
    {{TShareFamily::Hall, TShareBand::From540of2002, 2424}, nullptr},
    {{TShareFamily::FamilyHouse, TShareBand::Before540of2002, 0}, kFamilyHouse0Before540.data()},
    {{TShareFamily::FamilyHouse, TShareBand::Before540of2002, 1}, nullptr},
    {{TShareFamily::FamilyHouse, TShareBand::Before540of2002, 4}, nullptr},
    {{TShareFamily::FamilyHouse, TShareBand::Before540of2002, 5}, nullptr},
    {{TShareFamily::FamilyHouse, TShareBand::From540of2002, 0}, kFamilyHouse0From540.data()},
    {{TShareFamily::FamilyHouse, TShareBand::From540of2002, 1}, nullptr},
    {{TShareFamily::FamilyHouse, TShareBand::From540of2002, 4}, nullptr},
    {{TShareFamily::FamilyHouse, TShareBand::From540of2002, 5}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Decree178of1994, 0}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Decree178of1994, 1}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Decree178of1994, 2}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Decree178of1994, 3}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Decree295of1995, 0}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Decree295of1995, 1}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Decree295of1995, 2}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Decree295of1995, 3}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Before540of2002, 0}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Before540of2002, 1}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Before540of2002, 2}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Before540of2002, 3}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Before540of2002, 4}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Before540of2002, 5}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Before540of2002, 6}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Before540of2002, 7}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Before540of2002, 8}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Before540of2002, 9}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Before540of2002, 10}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Before540of2002, 11}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Before540of2002, 12}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Before540of2002, 13}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Before127of1999, 14}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Before127of1999, 15}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Before127of1999, 18}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::Before127of1999, 19}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::From127of1999Before540of2002, 14}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::From127of1999Before540of2002, 15}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::From127of1999Before540of2002, 18}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::From127of1999Before540of2002, 19}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::From540of2002, 0}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::From540of2002, 1}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::From540of2002, 2}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::From540of2002, 3}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::From540of2002, 4}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::From540of2002, 5}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::From540of2002, 6}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::From540of2002, 7}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::From540of2002, 8}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::From540of2002, 9}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::From540of2002, 10}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::From540of2002, 11}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::From540of2002, 12}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::From540of2002, 13}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::From540of2002, 14}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::From540of2002, 15}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::From540of2002, 18}, nullptr},
    {{TShareFamily::RecreationBuilding, TShareBand::From540of2002, 19}, nullptr},
    {{TShareFamily::Garage, TShareBand::Before540of2002, 0}, kGarageBefore540[0].data()},
    {{TShareFamily::Garage, TShareBand::Before540of2002, 1}, kGarageBefore540[1].data()},
    {{TShareFamily::Garage, TShareBand::Before540of2002, 2}, kGarageBefore540[2].data()},
    {{TShareFamily::Garage, TShareBand::Before540of2002, 3}, kGarageBefore540[3].data()},
    {{TShareFamily::Garage, TShareBand::Before540of2002, 4}, kGarageBefore540[4].data()},
    {{TShareFamily::Garage, TShareBand::Before540of2002, 5}, kGarageBefore540[5].data()},
    {{TShareFamily::Garage, TShareBand::From540of2002, 0}, kGarageFrom540[0].data()},
    {{TShareFamily::Garage, TShareBand::From540of2002, 1}, kGarageFrom540[1].data()},
    {{TShareFamily::Garage, TShareBand::From540of2002, 2}, kGarageFrom540[2].data()},
    {{TShareFamily::Garage, TShareBand::From540of2002, 3}, kGarageFrom540[3].data()},
    {{TShareFamily::Garage, TShareBand::From540of2002, 4}, kGarageFrom540[4].data()},
    {{TShareFamily::Garage, TShareBand::From540of2002, 5}, kGarageFrom540[5].data()},
    {{TShareFamily::MinorBuilding, TShareBand::Before540of2002, 0}, kMinorBuildingBefore540[0].data()},
    {{TShareFamily::MinorBuilding, TShareBand::Before540of2002, 1}, kMinorBuildingBefore540[1].data()},
    {{TShareFamily::MinorBuilding, TShareBand::Before540of2002, 2}, kMinorBuildingBefore540[2].data()},
    {{TShareFamily::MinorBuilding, TShareBand::Before540of2002, 3}, kMinorBuildingBefore540[3].data()},
    {{TShareFamily::MinorBuilding, TShareBand::Before540of2002, 4}, kMinorBuildingBefore540[4].data()},
    {{TShareFamily::MinorBuilding, TShareBand::Before540of2002, 5}, kMinorBuildingBefore540[5].data()},
    {{TShareFamily::MinorBuilding, TShareBand::Before540of2002, 6}, kMinorBuildingBefore540[6].data()},
    {{TShareFamily::MinorBuilding, TShareBand::From540of2002, 0}, kMinorBuildingFrom540[0].data()},
    {{TShareFamily::MinorBuilding, TShareBand::From540of2002, 1}, kMinorBuildingFrom540[1].data()},
    {{TShareFamily::MinorBuilding, TShareBand::From540of2002, 2}, kMinorBuildingFrom540[2].data()},
    {{TShareFamily::MinorBuilding, TShareBand::From540of2002, 3}, kMinorBuildingFrom540[3].data()},
    {{TShareFamily::MinorBuilding, TShareBand::From540of2002, 4}, kMinorBuildingFrom540[4].data()},
    {{TShareFamily::MinorBuilding, TShareBand::From540of2002, 5}, kMinorBuildingFrom540[5].data()},
    {{TShareFamily::MinorBuilding, TShareBand::From540of2002, 6}, kMinorBuildingFrom540[6].data()},
    {{TShareFamily::MinorBuilding, TShareBand::From540of2002Variant, 0}, kMinorBuildingFrom540Variant[0].data()},
    {{TShareFamily::MinorBuilding, TShareBand::From540of2002Variant, 1}, kMinorBuildingFrom540Variant[1].data()},
    {{TShareFamily::MinorBuilding, TShareBand::From540of2002Variant, 2}, kMinorBuildingFrom540Variant[2].data()},
    {{TShareFamily::MinorBuilding, TShareBand::From540of2002Variant, 3}, kMinorBuildingFrom540Variant[3].data()},
    {{TShareFamily::MinorBuilding, TShareBand::From540of2002Variant, 4}, kMinorBuildingFrom540Variant[4].data()},
    {{TShareFamily::MinorBuilding, TShareBand::From540of2002Variant, 5}, kMinorBuildingFrom540Variant[5].data()},
    {{TShareFamily::MinorBuilding, TShareBand::From540of2002Variant, 6}, kMinorBuildingFrom540Variant[6].data()},
}};

const TShareTableSlot *FindSlot(const TShareTableKey &table) {
  const auto it = std::find_if(kShareTables.begin(), kShareTables.end(),
                               [&](const TShareTableSlot &s) { return s.Table == table; });
  return it == kShareTables.end() ? nullptr : &*it;
}

[[noreturn]] void RaiseSys001() { throw Exception(QStringLiteral("SYS001")); }

template <std::size_t N> void CopyTable(const TShareTableKey &table, int requestedKey, std::array<double, N> &shares) {
  const TShareTableSlot *slot = FindSlot(table);
  if (!slot)
    RaiseSys001();
  if (!slot->Shares)
    throw EMissingShareTable(table, requestedKey);
  std::copy_n(slot->Shares, N, shares.begin());
  double sum = 0;
  for (double v : shares)
    sum += v;
  if (FloatsDiffer(sum, 1.0))
    RaiseSys001();
}

// A regime sorts after 540/2002, so it takes the newer tables.
TShareBand Band540() {
  return IsDecreeEarlierThan(kDecree540of2002) ? TShareBand::Before540of2002 : TShareBand::From540of2002;
}

} // namespace

void GetBuildingElementShares(int Code, TObjemy30 &Shares) {
  CopyTable({TShareFamily::Building, Band540(), Code}, Code, Shares);
}

void GetHallElementShares(int Code, TObjemy30 &Shares) {
  CopyTable({TShareFamily::Hall, Band540(), Code}, Code, Shares);
}

void GetFamilyHouseElementShares(int HouseType, TObjemy30 &Shares) {
  // Half a cellar changes nothing in the shares: types 2 and 3 are 0 and 1.
  const int key = (HouseType == 2 || HouseType == 3) ? HouseType - 2 : HouseType;
  CopyTable({TShareFamily::FamilyHouse, Band540(), key}, HouseType, Shares);
}

void GetRecreationBuildingElementShares(int BuildingType, TObjemy26 &Shares) {
  TShareBand band;
  int key = BuildingType;
  if (IsCurrentDecree(kDecree178of1994)) {
    band = TShareBand::Decree178of1994;
    key = BuildingType % 4; // a negative type stays negative and has no table
  } else if (IsCurrentDecree(kDecree295of1995)) {
    band = TShareBand::Decree295of1995;
    key = BuildingType % 4;
  } else if (IsDecreeEarlierThan(kDecree540of2002)) {
    const bool changedBy127 = key == 14 || key == 15 || key == 18 || key == 19;
    if (!changedBy127)
      band = TShareBand::Before540of2002;
    else if (IsDecreeEarlierThan(kDecree127of1999))
      band = TShareBand::Before127of1999;
    else
      band = TShareBand::From127of1999Before540of2002;
  } else {
    band = TShareBand::From540of2002;
  }
  CopyTable({TShareFamily::RecreationBuilding, band, key}, BuildingType, Shares);
}

void GetGarageElementShares(int GarageType, TObjemy16 &Shares) {
  const int key = (GarageType == 6 || GarageType == 7) ? GarageType - 2 : GarageType;
  CopyTable({TShareFamily::Garage, Band540(), key}, GarageType, Shares);
}

void GetMinorBuildingElementShares(int BuildingType, bool Variant, TObjemy16 &Shares) {
  const int key = BuildingType == 7 ? 6 : BuildingType;
  TShareBand band = Band540();
  if (band == TShareBand::From540of2002 && Variant)
    band = TShareBand::From540of2002Variant;
  CopyTable({TShareFamily::MinorBuilding, band, key}, BuildingType, Shares);
}

// ---------------------------------------------------------------- descriptions and the register

int ShareElementCount(TShareFamily Family) {
  switch (Family) {
  case TShareFamily::Building:
  case TShareFamily::Hall:
  case TShareFamily::FamilyHouse:
    return 30;
  case TShareFamily::RecreationBuilding:
    return 26;
  case TShareFamily::Garage:
  case TShareFamily::MinorBuilding:
    return 16;
  }
  return 0;
}

QString ShareFamilyName(TShareFamily Family) {
  switch (Family) {
  case TShareFamily::Building:
    return QStringLiteral("budovy");
  case TShareFamily::Hall:
    return QStringLiteral("haly");
  case TShareFamily::FamilyHouse:
    return QStringLiteral("rodinné domy");
  case TShareFamily::RecreationBuilding:
    return QStringLiteral("stavby pro rodinnou rekreaci");
  case TShareFamily::Garage:
    return QStringLiteral("garáže");
  case TShareFamily::MinorBuilding:
    return QStringLiteral("drobné stavby");
  }
  return {};
}

QString ShareBandName(TShareBand Band) {
  switch (Band) {
  case TShareBand::Before540of2002:
    return QStringLiteral("před vyhláškou 540/2002 Sb.");
  case TShareBand::From540of2002:
    return QStringLiteral("od vyhlášky 540/2002 Sb.");
  case TShareBand::From540of2002Variant:
    return QStringLiteral("od vyhlášky 540/2002 Sb., druhá varianta");
  case TShareBand::Decree178of1994:
    return QStringLiteral("vyhláška 178/1994 Sb.");
  case TShareBand::Decree295of1995:
    return QStringLiteral("vyhláška 295/1995 Sb.");
  case TShareBand::Before127of1999:
    return QStringLiteral("před vyhláškou 127/1999 Sb.");
  case TShareBand::From127of1999Before540of2002:
    return QStringLiteral("od vyhlášky 127/1999 Sb. před vyhláškou 540/2002 Sb.");
  }
  return {};
}

QString ShareTableDescription(const TShareTableKey &Table) {
  return ShareFamilyName(Table.Family) + QStringLiteral(" typu ") + QString::number(Table.Key) + QStringLiteral(", ") +
         ShareBandName(Table.Band);
}

namespace {
QString MissingTableMessage(const TShareTableKey &table, int requestedKey) {
  QString what = ShareFamilyName(table.Family) + QStringLiteral(" typu ") + QString::number(requestedKey);
  if (requestedKey != table.Key)
    what += QStringLiteral(" (tabulka typu ") + QString::number(table.Key) + QLatin1Char(')');
  return QStringLiteral("Standardní podíly konstrukcí a vybavení pro ") + what + QStringLiteral(" (") +
         ShareBandName(table.Band) + QStringLiteral(") nejsou v programu k dispozici !");
}
} // namespace

EMissingShareTable::EMissingShareTable(const TShareTableKey &Table, int RequestedKey)
    : Exception(MissingTableMessage(Table, RequestedKey)), FTable(Table), FRequestedKey(RequestedKey) {}

QVector<TShareTableKey> AllShareTables() {
  QVector<TShareTableKey> tables;
  for (const TShareTableSlot &s : kShareTables)
    tables.append(s.Table);
  return tables;
}

QVector<TShareTableKey> MissingShareTables() {
  QVector<TShareTableKey> tables;
  for (const TShareTableSlot &s : kShareTables)
    if (!s.Shares)
      tables.append(s.Table);
  return tables;
}

bool IsShareTableAvailable(const TShareTableKey &Table) {
  const TShareTableSlot *slot = FindSlot(Table);
  return slot && slot->Shares;
}

std::span<const double> ShareTableValues(const TShareTableKey &Table) {
  if (!IsShareTableAvailable(Table))
    return {};
  return {FindSlot(Table)->Shares, std::size_t(ShareElementCount(Table.Family))};
}
