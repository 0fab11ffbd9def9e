#include "engine/buildings/uBudovy.h"
#include "engine/report/uRozcestnik.h"

#include <gtest/gtest.h>

// Registering twice (every test program and the application do it) is harmless.
TEST(BuildingWriters, RegisterTwice) {
  RegisterBuildingItemWriters();
  RegisterBuildingItemWriters();
  SUCCEED();
}
