#pragma once
// The technological equipment that determines the purpose of use of a
// building (the equipment grid kEquipmentTableIdent of the item table the
// caller has open): its price after wear, times the building's saleability
// coefficient where that applies, added to the price of the building. The
// cost-method writers call it after the wear and before the radon reduction,
// from decree 364/2010 on.

struct TDataOddilu;

// Price plus the equipment (unchanged, and nothing written, when no row
// counts: a row counts when it has a name or a cost). Kp is 1 where the
// saleability coefficient does not apply.
double PriceTechnologicalEquipment(double Price, double Kp, const TDataOddilu &Section);
