#pragma once
// The columns of the two grids of construction elements that a cost-method
// building stores: the construction table of K4 (kElementTableIdent) and the
// table of the analytic wear (kAnalyticTableIdent). Their frames, the
// report's writers, the decree's re-application of the shares and its
// conversion of the lives all read them, and the decree lies below the item
// layouts, so the columns are named here; the frames' layouts
// (persistence/layout/uRamceRozvrzeni.h) take them over.
//
// Column 0 of both holds the element's caption and, as its value, its
// number: k on the first row of element k, 0 on a further part of the
// element above, -n on surplus construction n. Each row's id is kept at
// column -1.

struct TK4Sloupce {
  enum TSloupec : int {
    kSloupecNazev = 0,
    kSloupecObjem = 1, // the volume share, a fraction
    kSloupecPopis = 2, // the description of the execution
    kSloupecCast = 3,  // the row's part of the element's share, in %
    // The classification: its letter and, as the value, a TZarazeni.
    kSloupecZarazeni = 4,
    // The acquisition cost of a construction priced by its cost and of a
    // surplus construction.
    kSloupecNaklady = 5,
    kSloupecPrvky = 6,  // nothing of its own: the frame's row buttons stand there
    kSloupecDetail = 7, // the detailed description of the execution
    kPocetSloupcu = 8,
  };
  enum TZarazeni : int { kPodstandard = 0, kStandard = 1, kNadstandard = 2, kChybejici = 3, kPodleNakladu = 4 };
};

struct TAnalytikaSloupce {
  enum TSloupec : int {
    kSloupecNazev = 0,
    kSloupecObjem = 1, // the adjusted volume share; its text shows how it came about
    kSloupecCast = 2,  // the row's part of the element's share, in %
    kSloupecStari = 3, // the age or the year of construction
    // Further and total life in years, or both the same expert estimate of
    // the wear with "%".
    kSloupecDalsi = 4,
    kSloupecCelkova = 5,
    kSloupecStupen = 6, // the degree of completion, in %
    // The row id of the construction table's row that the row follows; the
    // frame's row buttons stand over it.
    kSloupecOdkaz = 7,
    kPocetSloupcu = 8,
  };
};

// The helpers of the two frames read the element number of either grid.
static_assert(int(TK4Sloupce::kSloupecNazev) == int(TAnalytikaSloupce::kSloupecNazev));
