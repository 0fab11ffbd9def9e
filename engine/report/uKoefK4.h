#pragma once
// The equipment coefficient K4 of a building by the cost method, the volume
// share of a construction derived from its acquisition cost (with the size
// coefficients K1 to K3 that the derivation divides by), and the line and
// range checks of an equipment coefficient. Everything reads the item table
// that is current in DM->IOEngine; Item is its table position (for the item
// kind and for warnings). Each follows the settings of Section.
//
// The decree layer (decree/uSluzbyOceneni.h) declares global forwarders named
// ComputeEquipmentCoefficientK4 and ComputeConstructionShareFromCost that go
// through the installed IBuildingComputations; the engine's own two live in
// namespace Valuation so that the names do not collide.

#include <QByteArray>
#include <QString>

#include <bitset>

struct TDataOddilu;

class IBuildingComputations;

namespace Valuation {

// K4 = 1 + 0.54 x n from the construction table (kElementTableIdent), with its report text
// when a report stream is set. Not bounded (see WarnEquipmentCoefficientRange).
double ComputeEquipmentCoefficientK4(const TDataOddilu &Section, int Item);

// The volume share (a fraction) of the construction in Row of table kElementTableIdent
// from its acquisition cost. FormulaName and FormulaText (markup) are the
// legend and the filled formula of the division; Divisor is the cost that
// stands for a share of 1 (0 when it cannot be formed, and the share is 0).
// With KeepDecreeShare a row not priced by cost and without a cost gives its
// stored share.
double ComputeConstructionShareFromCost(const TDataOddilu &Section, int Item, int Row, QString &FormulaName,
                                        QString &FormulaText, double &Divisor, bool KeepDecreeShare);

} // namespace Valuation

double GetConstructionCoefficientK1(int Item);
double GetAreaCoefficientK2(int Item);
double GetHeightCoefficientK3(const TDataOddilu &Section, int Item);

// Construction numbers (0 to 255) of a flat that are measured by the flat's
// own floor area, for the flat's location (kFlatLocationIdent).
using TConstructionCodes = std::bitset<256>;
TConstructionCodes GetMeasureRuleCodes(const TDataOddilu &Section, int Location);

// The descriptions of the constructions' execution as a report table.
void WriteConstructionDescriptions(const TDataOddilu &Section);

// An equipment coefficient entered by the user (outbuildings, garages): the
// user's description (a stored, possibly compressed text), the attachments
// and the K line, with the range warning. Returns K.
double WriteEquipmentCoefficientLine(const TDataOddilu &Section, int Item, const QByteArray &Description, double K);

// Warns about a K4 outside 0.8 to 1.2.
void WarnEquipmentCoefficientRange(int Item, double K4);

// The valuation engine's side of IBuildingComputations: Flag is
// KeepDecreeShare, Text the formula name, Text2 the formula text.
IBuildingComputations &EngineBuildingComputations();
// Makes EngineBuildingComputations the installed one; the application calls
// it once at start-up.
void InstallBuildingComputations();
