/*
 * Rebuilds the list of ornamental plant groups for the decree of the current section. One chain of
 * tests picks the catalogue: the state-property principles first, then the decree periods from the
 * oldest to the newest. Up to 617/2006 a catalogue is one table, and from that decree it is put
 * together from several tables in a fixed order. The two oldest tables are plain texts, while the
 * others pair each text with the number that becomes the line's object.
 */
#include "decree/uOkrasneRostliny.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unAktualniOddil.h"

#include <span>

namespace {

// The number printed in Text and Cislo are separate values and may differ. In kSkupinyOd2006 the
// roses 19 to 21 carry 0, so the line printed as 22 has the number 19, 23 has 20 and 24 has 21.
struct TSkupina {
  const char *Text;
  // Need not be unique: a group priced both by the piece and by the square metre has two lines
  // with one number, so the number alone does not tell them apart.
  int Cislo;
};

// Group 6 takes two lines. Counted from 0, groups 1 to 5 stand one place before their printed
// number, while groups 7 and 8 stand at the position equal to it.
constexpr const char *kSkupinyPred1994[] = {
    "1. listnaté stromy",
    "2. listnaté stromy tvarové, převislé, popínavé, barevné",
    "3. jehličnaté stromy",
    "4. jehličnaté stromy tvarové, převislé, zakrslé, barevné",
    "5. keře",
    "6. živé ploty - listnaté",
    "6. živé ploty - jehličnaté",
    "7. rostliny - pivoně, růže, stálozelené, otáčivé, clematis",
    "8. azalky, rhododendrony",
};

// Group 5 is split into two lines, so the 16 lines cover 15 groups. With no numbers attached, a
// line can be told only by its position or text.
constexpr const char *kSkupinyPred2000[] = {
    "1. listnaté stromy - kmenné, keřové a pyramidální tvary",
    "2. listnaté stromy - převislé (smuteční) a vzácnější štěpované",
    "3. stálezelené a vzácnější opadavé listnáče",
    "4. listnaté keře",
    "5. růže - běžné",
    "5. růže - pnoucí",
    "6. popínavé dřeviny",
    "7. vřesovištní dřeviny - vzrůstnější, stálezelené i opadavé, pěnišníky a azalkay",
    "8. vřesovištní dřeviny - spoře rostoucí, stálezelené pěnišníky a azalky",
    "9. vřesovištní dřeviny - vřesy a vřesovce",
    "10. jehličnaté stromy - stromy borovicového, jedlovitého i cypřiškovitého typu",
    "11. jehličnaté keře - nepravidelně soudržné, rozložité a jiné tvary borovicovitého a jedlovitého typu",
    "12. jehličnaté keře - cypřiškovitého typu a ostatní rozložité, poléhavé až plazivé tvary",
    "13. živé ploty",
    "14. trvalkové záhony",
    "15. skalky",
};

// Here Cislo equals the printed number. Groups 7 and 13 have two lines each, which makes 23 lines
// for 21 groups and shifts the positions: group 14 stands at position 15, counted from 0.
constexpr TSkupina kSkupinyPred2006[] = {
    {"1. listnaté stromy - kmenné, keřové a pyramidální tvary (cenová skupina I)", 1},
    {"2. listnaté stromy - kmenné, keřové a pyramidální tvary (cenová skupina II)", 2},
    {"3. listnaté stromy - kmenné, keřové a pyramidální tvary (cenová skupina III)", 3},
    {"4. stálezelené a vzácnější opadavé listnáče, včetně kmenných tvarů keřů (cenová skupina I)", 4},
    {"5. stálezelené a vzácnější opadavé listnáče, včetně kmenných tvarů keřů (cenová skupina II)", 5},
    {"6. stálezelené a opadavé listnaté keře", 6},
    {"7. růže keřové - záhonové, pokryvné, zakrslé a pnoucí", 7},
    {"7. růže keřové - sadové", 7},
    {"8. růže stromkové", 8},
    {"9. ovíjivé a pnoucí dřeviny (cenová skupina I)", 9},
    {"10. ovíjivé a pnoucí dřeviny (cenová skupina II)", 10},
    {"11. vřesovištní dřeviny - vzrůstnější pěnišníky, azalky a jiné stálezelené i opadavé", 11},
    {"12. vřesovištní dřeviny - spoře rostoucí pěnišníky, azalky a jiné stálezelené i opadavé", 12},
    {"13. vřesovištní dřeviny - vřesy, vřesovce a jiné pokryvné (kusy)", 13},
    {"13. vřesovištní dřeviny - vřesy, vřesovce a jiné pokryvné (m2)", 13},
    {"14. jehličnaté stromy - stromy borovicového, jedlovitého typu", 14},
    {"15. jehličnaté stromy - cypřiškovitého typu", 15},
    {"16. jehličnaté keře - nepravidelně kompaktní, rozložité a jiné zakrslé tvary borovicovitého a jedlovitého typu",
     16},
    {"17. jehličnaté keře - sloupovité, konické, kuželovité, poléhavé, plazivé, nepravidelně kompaktní tvary "
     "cypřiškovitého typu",
     17},
    {"18. živé ploty z listnatých dřevin", 18},
    {"19. živé ploty z jehličnatých dřevin", 19},
    {"20. trvalkové záhony", 20},
    {"21. skalky", 21},
};

// From 617/2006 the list is these lines, the lawns of the decree and the
// hedges; 460/2009 adds the lawns laid from pre-grown turf at the end.
constexpr TSkupina kSkupinyOd2006[] = {
    {"1 listnaté stromy I", 1},
    {"2 listnaté stromy II", 2},
    {"3 listnaté stromy III", 3},
    {"4 jehličnaté stromy I", 4},
    {"5 jehličnaté stromy II", 5},
    {"6 jehličnaté stromy III", 6},
    {"7 listnaté keře opadavé a stálezelené I", 7},
    {"8 listnaté keře opadavé a stálezelené II", 8},
    {"9 listnaté keře opadavé a stálezelené III", 9},
    {"10 jehličnaté keře I", 10},
    {"11 jehličnaté keře II", 11},
    {"12 jehličnaté keře III", 12},
    {"13 vřesovištní dřeviny I (kusy)", 13},
    {"13 vřesovištní dřeviny I (m2)", 13},
    {"14 vřesovištní dřeviny II", 14},
    {"15 vřesovištní dřeviny III", 15},
    {"16 pnoucí dřeviny I (kusy)", 16},
    {"16 pnoucí dřeviny I (m2)", 16},
    {"17 pnoucí dřeviny II", 17},
    {"18 pnoucí dřeviny III", 18},
    {"19 růže I", 0},
    {"20 růže II", 0},
    {"21 růže III", 0},
    {"22 trvalky, léčivky, aromatické a kořeninové byliny, okrasné trávy I", 19},
    {"23 trvalky a okrasné trávy II", 20},
    {"24 trvalky, kapradiny, vodní rostliny a okrasné trávy III", 21},
};

// Used from 617/2006 until 460/2009, when the lawns are not yet divided by the way they are laid.
constexpr TSkupina kTravnikyPred2009[] = {
    {"25 trávník okrasný (parterový)", 0},
    {"26 trávník rekreační (parkový)", 0},
    {"27 trávník zátěžový (sportovní)", 0},
    {"28 trávník extenzivní (krajinný)", 0},
};

// The same four lawns, with wording that sets sown ones apart from the turf ones in
// kTravnikyZDilu, whose printed numbers 25 to 27 are the same.
constexpr TSkupina kTravnikyOd2009[] = {
    {"25 trávník okrasný (parterový) - založený výsevem", 0},
    {"26 trávník rekreační (parkový) - založený výsevem", 0},
    {"27 trávník zátěžový (sportovní) - založený výsevem", 0},
    {"28 trávník extenzivní (krajinný) - založený výsevem", 0},
};

// Shared by both periods from 617/2006, so a change here affects the list before and after
// 460/2009.
constexpr TSkupina kPloty[] = {
    {"29 živé plůtky do výšky 0,5 m", 0},
    {"30 živé ploty nad 0,5 m a stěny z listnatých dřevin", 0},
    {"31 živé ploty výšky nad 0,5 m a stěny z listnatých dřevin stálezelených", 0},
    {"32 živé ploty výšky nad 0,5 m a stěny z jehličnatých dřevin", 0},
    {"33 živé ploty výšky nad 0,5 m a stěny z jehličnatých dřevin a jejich kultivarů", 0},
    {"34 živé ploty výšky nad 0,5 m a stěny z jehličnatých dřevin a jejich kultivarů", 0},
};

// Repeats the printed numbers 25 to 27 and has no line for 28. As these lines follow the hedges,
// the printed numbers of the finished list do not rise steadily.
constexpr TSkupina kTravnikyZDilu[] = {
    {"25 trávník okrasný (parterový) - založený předpěstovanými díly", 0},
    {"26 trávník rekreační (parkový) - založený předpěstovanými díly", 0},
    {"27 trávník zátěžový (sportovní) - založený předpěstovanými díly", 0},
};

// Cislo is the printed number less one, from 0 for group 1 to 16 for group 17, and so also equals
// the line's position counted from 0. A line inserted in the middle would need all later numbers
// changed.
constexpr TSkupina kSkupinyZasady[] = {
    {"1. listnaté stromy - kmenné, keřové a pyramidální tvary - běžné druhy", 0},
    {"2. listnaté stromy - vzácnější, barevné, převislé", 1},
    {"3. listnaté keře běžné", 2},
    {"4. listnaté keře vzácnější", 3},
    {"5. růže - běžné/pnoucí, sadové", 4},
    {"6. růže stromkové", 5},
    {"7. popínavé rostliny", 6},
    {"8. vřesovištní dřeviny - vzrůstné, stále zelené i opadavé, pěnišníky a azalky", 7},
    {"9. vřesovištní dřeviny - nízce rostoucí, stále zelené pěnišníky a azalky", 8},
    {"10. vřesovištní dřeviny pnoucí", 9},
    {"11. jehličnaté stromy bězné druhy", 10},
    {"12. jehličnaté stromy vzácnější, barevné, tvarové", 11},
    {"13. jehličnaté keře běžné", 12},
    {"14. jehličnaté keře vzácnější", 13},
    {"15. živé ploty", 14},
    {"16. trvalkové záhony", 15},
    {"17. skalky", 16},
};

// For the tables without numbers; the element type of the table selects this overload or the next.
void Pridej(TStringList &Items, std::span<const char *const> Texty) {
  for (const char *text : Texty)
    Items.Add(QString::fromUtf8(text));
}

void Pridej(TStringList &Items, std::span<const TSkupina> Skupiny) {
  for (const TSkupina &s : Skupiny)
    Items.AddObject(QString::fromUtf8(s.Text), s.Cislo);
}

} // namespace

void FillOrnamentalPlantGroupItems(TStringList &Items) {
  // Every branch below runs on to EndUpdate. A return added between the two calls would leave the
  // update open.
  Items.BeginUpdate();
  // Makes a repeated call replace the list, since the Pridej helpers only append.
  Items.Clear();
  // The regime is asked first, so the dates do not matter once it applies. The decree tests give
  // only upper bounds and must stay in rising order: 540/2002 fails the first two and is caught by
  // the one for 617/2006.
  if (IsPrinciplesRegimeInForce(CurrentSection()))
    Pridej(Items, kSkupinyZasady);
  else if (IsDecreeEarlierThan(CurrentSection(), kDecree178of1994))
    Pridej(Items, kSkupinyPred1994);
  else if (IsDecreeEarlierThan(CurrentSection(), kDecree173of2000))
    Pridej(Items, kSkupinyPred2000);
  else if (IsDecreeEarlierThan(CurrentSection(), kDecree617of2006))
    Pridej(Items, kSkupinyPred2006);
  else {
    // Kept in one variable because two steps depend on it: the "založený výsevem" wording and the
    // turf lines have to appear together.
    const bool od2009 = IsDecreeAtLeast(CurrentSection(), kDecree460of2009);
    Pridej(Items, kSkupinyOd2006);
    // Both lawn tables have four lines, so both spans have the same type. With tables of different
    // lengths the fixed-size spans would differ and the expression would not compile.
    Pridej(Items, od2009 ? std::span(kTravnikyOd2009) : std::span(kTravnikyPred2009));
    // The hedges go between the two kinds of lawn. The result is 26 + 4 + 6 = 36 lines before
    // 460/2009 and 39 with the three turf lines after it.
    Pridej(Items, kPloty);
    if (od2009)
      Pridej(Items, kTravnikyZDilu);
  }
  Items.EndUpdate();
}
