#include "engine/buildings/uBudovy.h"
#include "engine/report/uRozcestnik.h"

#include <gtest/gtest.h>

// Registering twice (every test program and the application do it) is harmless.
TEST(BuildingWriters, RegisterTwice) {
  RegisterBuildingItemWriters();
  RegisterBuildingItemWriters();
  SUCCEED();
}

// The state-property twins of the small structures and the flat reach the
// dispatch of the older procedures.
TEST(BuildingWriters, StatePropertyTwinsRegistered) {
  ClearItemWriters();
  RegisterBuildingItemWriters();
  for (TItemWriter id : {TItemWriter::PriceWellStateProperty, TItemWriter::PriceOutdoorWorksStateProperty,
                         TItemWriter::PriceCemeteryStructureStateProperty, TItemWriter::PriceFlatStateProperty,
                         TItemWriter::PriceBuildingForRemovalStateProperty})
    EXPECT_TRUE(IsItemWriterRegistered(id)) << ItemWriterName(id).toStdString();
  ClearItemWriters();
}
