/*
 * Binds the building price writers to the keys of the item dispatch. RegisterBuildingItemWriters
 * does nothing but hand over pairs of a TItemWriter key and a function that takes the item
 * position and the section; no price is computed at that moment. The functions are declared in the
 * headers included above, and a key has the same name as its function. Until this has run, the
 * dispatch has not received these writers from here, so it belongs before the first item is
 * priced.
 */
#include "engine/buildings/uBudovy.h"

#include "engine/buildings/uBodoveStavby.h"
#include "engine/buildings/uBudova.h"
#include "engine/buildings/uByt.h"
#include "engine/buildings/uBytB.h"
#include "engine/buildings/uHala.h"
#include "engine/buildings/uHrbitovniStavba.h"
#include "engine/buildings/uInzenyrskaStavba.h"
#include "engine/buildings/uJinaStavba.h"
#include "engine/buildings/uKulturniPamatka.h"
#include "engine/buildings/uMaleStavby.h"
#include "engine/buildings/uNajemniStavba.h"
#include "engine/buildings/uPorovnaniIndexem.h"
#include "engine/buildings/uPorovnaniKoeficientem.h"
#include "engine/buildings/uPravoStavby.h"
#include "engine/buildings/uRodinnyDum.h"
#include "engine/buildings/uStavbaKOdstraneni.h"
#include "engine/buildings/uStudna.h"
#include "engine/buildings/uVenkovniUpravy.h"
#include "engine/buildings/uVynosovaMetoda.h"
#include "engine/buildings/uZasadyBudovy.h"
#include "engine/buildings/uZasadyMaleStavby.h"
#include "engine/report/uRozcestnik.h"

// The writers share one signature, so a key paired with the wrong function still compiles and
// would price the item by another procedure. When adding a writer, include its header, repeat the
// same name in both arguments and use a key that is not registered here yet; at present no key
// occurs twice, so no line can displace another.
void RegisterBuildingItemWriters() {
  RegisterItemWriter(TItemWriter::PriceFlatByOldDecree, PriceFlatByOldDecree);
  // The lambda fixes the call to two arguments. A bare function name does not convert to a
  // two-parameter callable when the function has further defaulted parameters, and is ambiguous
  // when it is overloaded; a wrapped call works in both cases, so keep the wrapper for the four
  // price-index writers.
  RegisterItemWriter(TItemWriter::PriceGarageByPriceIndex, [](int Position, const TDataOddilu &Section) {
    return PriceGarageByPriceIndex(Position, Section);
  });
  RegisterItemWriter(TItemWriter::PriceCottageByPriceIndex, [](int Position, const TDataOddilu &Section) {
    return PriceCottageByPriceIndex(Position, Section);
  });
  RegisterItemWriter(TItemWriter::PriceFamilyHouseByPriceIndex, [](int Position, const TDataOddilu &Section) {
    return PriceFamilyHouseByPriceIndex(Position, Section);
  });
  RegisterItemWriter(TItemWriter::PriceFlatByPriceIndex,
                     [](int Position, const TDataOddilu &Section) { return PriceFlatByPriceIndex(Position, Section); });
  // From here on the functions are passed by name, which requires that their own parameter list
  // matches what the dispatch expects.
  RegisterItemWriter(TItemWriter::PriceGarageByComparisonCoefficient, PriceGarageByComparisonCoefficient);
  RegisterItemWriter(TItemWriter::PriceFlatByComparisonCoefficient, PriceFlatByComparisonCoefficient);
  RegisterItemWriter(TItemWriter::PriceCottageByComparisonCoefficient, PriceCottageByComparisonCoefficient);
  RegisterItemWriter(TItemWriter::PriceBuildingByDecree, PriceBuildingByDecree);
  // Both flat entries lead to the same routine, PriceFlat in uByt.cpp, which receives a flag for
  // the state-property procedure. A change there affects both keys.
  RegisterItemWriter(TItemWriter::PriceFlatByDecree, PriceFlatByDecree);
  RegisterItemWriter(TItemWriter::PriceFlatStateProperty, PriceFlatStateProperty);
  RegisterItemWriter(TItemWriter::PriceOutdoorWorksByDecree, PriceOutdoorWorksByDecree);
  RegisterItemWriter(TItemWriter::PriceOutdoorWorksStateProperty, PriceOutdoorWorksStateProperty);
  RegisterItemWriter(TItemWriter::PriceWellByDecree, PriceWellByDecree);
  RegisterItemWriter(TItemWriter::PriceWellStateProperty, PriceWellStateProperty);
  RegisterItemWriter(TItemWriter::PriceCulturalMonumentByDecree, PriceCulturalMonumentByDecree);
  RegisterItemWriter(TItemWriter::PriceCemeteryStructureByDecree, PriceCemeteryStructureByDecree);
  RegisterItemWriter(TItemWriter::PriceCemeteryStructureStateProperty, PriceCemeteryStructureStateProperty);
  RegisterItemWriter(TItemWriter::PriceBuildingForRemovalByDecree, PriceBuildingForRemovalByDecree);
  RegisterItemWriter(TItemWriter::PriceFamilyHouseByDecree, PriceFamilyHouseByDecree);
  RegisterItemWriter(TItemWriter::PriceCottageByDecree, PriceCottageByDecree);
  RegisterItemWriter(TItemWriter::PriceOutbuildingByDecree, PriceOutbuildingByDecree);
  RegisterItemWriter(TItemWriter::PriceGarageByDecree, PriceGarageByDecree);
  // The state-property procedures have keys of their own instead of a switch inside the decree
  // entry, so the choice between the two is made by whoever picks the key, before the writer runs.
  RegisterItemWriter(TItemWriter::PriceFamilyHouseStateProperty, PriceFamilyHouseStateProperty);
  RegisterItemWriter(TItemWriter::PriceCottageStateProperty, PriceCottageStateProperty);
  RegisterItemWriter(TItemWriter::PriceOutbuildingStateProperty, PriceOutbuildingStateProperty);
  RegisterItemWriter(TItemWriter::PriceGarageStateProperty, PriceGarageStateProperty);
  RegisterItemWriter(TItemWriter::PriceHallByDecree, PriceHallByDecree);
  RegisterItemWriter(TItemWriter::PriceEngineeringStructureByDecree, PriceEngineeringStructureByDecree);
  RegisterItemWriter(TItemWriter::PriceBuildingStateProperty, PriceBuildingStateProperty);
  RegisterItemWriter(TItemWriter::PriceHallStateProperty, PriceHallStateProperty);
  RegisterItemWriter(TItemWriter::PriceEngineeringStructureStateProperty, PriceEngineeringStructureStateProperty);
  RegisterItemWriter(TItemWriter::PriceBuildingForRemovalStateProperty, PriceBuildingForRemovalStateProperty);
  RegisterItemWriter(TItemWriter::PriceOtherStructureByDecree, PriceOtherStructureByDecree);
  RegisterItemWriter(TItemWriter::PriceOtherStructureStateProperty, PriceOtherStructureStateProperty);
  RegisterItemWriter(TItemWriter::PriceRentalHouseByDecree, PriceRentalHouseByDecree);
  RegisterItemWriter(TItemWriter::PriceRentalHouseStateProperty, PriceRentalHouseStateProperty);
  // The two income writers are registered for the state-property procedure alone; this function
  // binds no decree key for them.
  RegisterItemWriter(TItemWriter::PriceBuildingByIncomeStateProperty, PriceBuildingByIncomeStateProperty);
  RegisterItemWriter(TItemWriter::PriceFlatByIncomeStateProperty, PriceFlatByIncomeStateProperty);
  RegisterItemWriter(TItemWriter::PriceBuildingRightByDecree, PriceBuildingRightByDecree);
  // The writers by points are separate from the ByDecree ones for the same kind of structure: a
  // garage, for example, has keys for points, decree, state property, price index and comparison
  // coefficient, and they are not interchangeable.
  RegisterItemWriter(TItemWriter::PriceFamilyHouseByPoints, PriceFamilyHouseByPoints);
  RegisterItemWriter(TItemWriter::PriceApartmentHouseByPoints, PriceApartmentHouseByPoints);
  RegisterItemWriter(TItemWriter::PriceCottageByPoints, PriceCottageByPoints);
  RegisterItemWriter(TItemWriter::PriceRecreationHouseByPoints, PriceRecreationHouseByPoints);
  RegisterItemWriter(TItemWriter::PriceGarageByPoints, PriceGarageByPoints);
  RegisterItemWriter(TItemWriter::PriceFenceByPoints, PriceFenceByPoints);
  RegisterItemWriter(TItemWriter::PriceOutbuildingByPoints, PriceOutbuildingByPoints);
  RegisterItemWriter(TItemWriter::PriceFarmBuildingByOldDecree, PriceFarmBuildingByOldDecree);
  RegisterItemWriter(TItemWriter::PriceFarmDwellingByPoints, PriceFarmDwellingByPoints);
}
