#pragma once
// The item tables of the comparison with samples: the market value of land
// improved by a building (TStavbaTrzniPorovnavaci), of unbuilt land
// (TPozemekTrzniPorovnavaci) and of a flat (TBytTrzniPorovnavaci), and the
// usual rent of a flat (TBytObvykleNajemne) and of land improved by a
// building (TStavbaObvykleNajemne).
//
// An item has a main table of its kind and one table per sample of the
// sample kind (the kind + 1). The main table holds the valued property, the
// factor grid, the grid of the samples' values, the estimate and the sample
// list; each sample table holds the sample. The per-sample columns of the
// two grids are tied to the samples by the id of the sample's table, which
// row 0 of the factor grid holds above each sample's column.

#include "persistence/layout/uRamceRozvrzeni.h"
#include "persistence/layout/uTrzniHodnotaRozvrzeni.h"

// An integer or a date of the window's own fields, kept by its own code.
constexpr TLayoutEntry MarketFieldEntry(int Ident, int DefaultInteger = 0, double DefaultNumber = 0) {
  return {
      .Ident = Ident, .Form = TStoredForm::Custom, .DefaultInteger = DefaultInteger, .DefaultNumber = DefaultNumber};
}

// The measures of the description frames: the value at (-1, 0), and the
// breakdown by floors or rooms that the areas dialog keeps at the other
// cells of the same id (the row count at (0, -1)).
struct TVymeraRozvrzeni {
  static constexpr TLayoutEntry Measure(int Ident) {
    return {.Ident = Ident, .Form = TStoredForm::TextNumber, .Col = -1, .DefaultText = "0"};
  }
  static constexpr TLayoutEntry Breakdown(int Ident) { return CustomEntry(Ident, -1); }
};

// The description frames of the valued property and of the samples; the
// same ids serve the main table and the sample tables.
struct TPopisNemovitostiRozvrzeni {
  // The characteristics: text and item index; the writers read the text as
  // required.
  static constexpr TLayoutEntry Vlastnictvi = RequiredEntry(ChoiceEntry(kOwnershipKindIdent));
  static constexpr TLayoutEntry Typ = RequiredEntry(ChoiceEntry(kTypeChoiceIdent)); // house, plot or house type
  static constexpr TLayoutEntry Konstrukce = RequiredEntry(ChoiceEntry(kConstructionIdent));
  static constexpr TLayoutEntry TypBytu = RequiredEntry(ChoiceEntry(kFlatLayoutIdent));
  static constexpr TLayoutEntry Stav = RequiredEntry(ChoiceEntry(kConditionIdent));
  // A description of the construction that an offer brings along.
  static constexpr TLayoutEntry PopisKonstrukce = RequiredEntry(StringFieldEntry(kConstructionNoteIdent));

  static constexpr TLayoutEntry Uzitna = TVymeraRozvrzeni::Measure(kUsableAreaTableIdent);
  static constexpr TLayoutEntry Zastavena = TVymeraRozvrzeni::Measure(kBuiltUpAreaTableIdent);
  static constexpr TLayoutEntry Podlahova = TVymeraRozvrzeni::Measure(kFloorAreaTableIdent);
  static constexpr TLayoutEntry Obestaveny = TVymeraRozvrzeni::Measure(kEnclosedVolumeTableIdent);
  static constexpr TLayoutEntry UzitnaRozpis = TVymeraRozvrzeni::Breakdown(kUsableAreaTableIdent);
  static constexpr TLayoutEntry ZastavenaRozpis = TVymeraRozvrzeni::Breakdown(kBuiltUpAreaTableIdent);
  static constexpr TLayoutEntry PodlahovaRozpis = TVymeraRozvrzeni::Breakdown(kFloorAreaTableIdent);
  static constexpr TLayoutEntry ObestavenyRozpis = TVymeraRozvrzeni::Breakdown(kEnclosedVolumeTableIdent);

  // The measure a sample is compared by, the number of the checked radio
  // button: houses 0 usable area, 1 built-up area, 2 floor area, 3 enclosed
  // space; flats 0 or 2. Read as required.
  enum TMernaJednotka : int {
    kMernaUzitna = 0,
    kMernaZastavena = 1,
    kMernaPodlahova = 2,
    kMernaObestaveny = 3,
  };
  static constexpr TLayoutEntry MernaJednotka = RequiredEntry(MarketFieldEntry(kMeasureChoiceIdent));

  // Houses: take the land's market value separately.
  static constexpr TLayoutEntry SamostatnyPozemek = CheckedEntry(kSeparateLandValueIdent, true);

  // The plots grid of the house and land frames.
  enum TSloupecPozemku : int {
    kPozemekCislo = 0,
    kPozemekNazev = 1,
    kPozemekKomentar = 2, // compressed rich text
    kPozemekCenaM2 = 3,
    kPozemekVymera = 4,
    kPocetSloupcuPozemku = 5,
  };
  static constexpr TLayoutEntry Pozemky = GridEntry(kPlotsTableIdent);

  // In the order of each frame's store.
  static constexpr TLayoutEntry Dum[] = {
      Vlastnictvi,
      Typ,
      Konstrukce,
      PopisKonstrukce,
      Stav,
      Uzitna,
      Zastavena,
      Podlahova,
      Obestaveny,
      MernaJednotka,
      SamostatnyPozemek,
      Pozemky,
      UzitnaRozpis,
      ZastavenaRozpis,
      PodlahovaRozpis,
      ObestavenyRozpis,
  };
  static constexpr TLayoutEntry Pozemek[] = {Vlastnictvi, Typ, Pozemky};
  static constexpr TLayoutEntry Byt[] = {
      Vlastnictvi, Typ, Konstrukce, TypBytu, Stav, Uzitna, Podlahova, MernaJednotka, UzitnaRozpis, PodlahovaRozpis,
  };
};

// The main table of a comparison item.
struct TTrzniPorovnaniRozvrzeni : TNazevRozvrzeni, TPopisRozvrzeni {
  static constexpr TLayoutEntry Podil = RequiredEntry(NumberEntry(kOwnershipShareIdent));

  // The factor grid: row 0 the headers, one row per price factor below.
  // Column 0 the group (its number as text, the number less one as value),
  // column 1 the factor (name and id), then per sample k its adjustments in
  // percent in column 2k + 2 (row 0: the sample's name and its table id) and
  // the comments to them, compressed rich text, in column 2k + 3.
  enum TSloupecFaktoru : int {
    kFaktorSkupina = 0,
    kFaktorNazev = 1,
    kPrvniSloupecVzorku = 2,
  };
  static constexpr int SloupecVzorku(int Index) { return kPrvniSloupecVzorku + 2 * Index; }
  static constexpr TLayoutEntry Faktory = GridEntry(kPriceFactorsTableIdent);
  // The samples' values as the window last computed them: one row, the
  // caption in column 1, each sample's value in its factor column and the
  // justification of it (compressed rich text) in the column after.
  static constexpr int kSloupecTitulku = 1;
  static constexpr TLayoutEntry Ceny = GridEntry(kSamplePricesTableIdent);
  // Market value only: in a broker's opinion the factors count when set.
  static constexpr TLayoutEntry Podrobne = CheckedEntry(kDetailedComparisonIdent);
  // The sample list: per line the sample's name and its table id; the
  // selected line as the list's extra integer (-1 for none).
  static constexpr TLayoutEntry Vzorky = CustomEntry(kItemReferencesIdent);
  // Land only: the default factor set in use, 0 building land, 1 farm land.
  static constexpr TLayoutEntry IdFaktoru = MarketFieldEntry(kPriceFactorsIdIdent);

  static constexpr TLayoutEntry Zacatek[] = {
      TNazevRozvrzeni::Nazev,
      TTrzniHodnotaRozvrzeni::Operace,
      TTrzniHodnotaRozvrzeni::Hodnota,
      TTrzniHodnotaRozvrzeni::Komentar,
      Podil,
  };
  static constexpr TLayoutEntry GridyAPodrobne[] = {Faktory, Ceny, Podrobne};
  static constexpr TLayoutEntry Gridy[] = {Faktory, Ceny};
  static constexpr TLayoutEntry PopisAVzorky[] = {Popis, PopisFotografie, Vzorky};
  static constexpr TLayoutEntry SadaFaktoru[] = {IdFaktoru};
};

// A sample table.
struct TVzorekRozvrzeni {
  static constexpr TLayoutEntry ZpracovaniPovoleno = CheckedEntry(kProcessingAllowedIdent);
  // The address of the offer page or the register's identifier.
  static constexpr TLayoutEntry WWWDBID = RequiredEntry(StringFieldEntry(kSampleDatabaseIdIdent));
  static constexpr TLayoutEntry Identifikace = StringFieldEntry(kSampleIdentificationIdent);
  static constexpr TLayoutEntry Datum = MarketFieldEntry(kSampleDateIdent);      // of processing
  static constexpr TLayoutEntry DatumProdeje = MarketFieldEntry(kSaleDateIdent); // may be month-only
  static constexpr TLayoutEntry Nazev = TextEntry(kItemNameIdent);
  // The source: text and the code of the chosen entry (-1 for none); 0 the
  // property register, from 1 listing portals. The writers need it only to
  // name a price whose label was never stored.
  static constexpr TLayoutEntry Zdroj = PricedRequiredEntry(CodeChoiceEntry(kSampleSourceIdent, -1));
  static constexpr TLayoutEntry TypCeny = TextEntry(kPriceLabelIdent);
  static constexpr TLayoutEntry Cena = NumberEntry(kPriceIdent, "0", 0);        // or the rent
  static constexpr TLayoutEntry Uprava = NumberEntry(kAdjustmentIdent, "0", 0); // to the real price, percent
  static constexpr TLayoutEntry Vaha = ChoiceEntry(kSampleWeightIdent, 0);      // the weight less one
  static constexpr TLayoutEntry KomentarVahy = StringFieldEntry(kWeightNoteIdent);

  static constexpr TLayoutEntry Zdroje[] = {ZpracovaniPovoleno, WWWDBID, Identifikace, Datum};
  static constexpr TLayoutEntry Prodej[] = {DatumProdeje};
  static constexpr TLayoutEntry Udaje[] = {Nazev, Zdroj, TypCeny, Cena, Uprava, Vaha, KomentarVahy};
  static constexpr TLayoutEntry Popis[] = {TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie};
};

// The five classes: the main table (Polozky) and the sample table (Vzorek),
// each in the order of its store.
struct TStavbaTrzniPorovnavaciRozvrzeni : TTrzniPorovnaniRozvrzeni {
  static constexpr auto Polozky = SpojRozvrzeni(Zacatek, TPopisNemovitostiRozvrzeni::Dum, GridyAPodrobne, PopisAVzorky);
  static constexpr auto Vzorek =
      SpojRozvrzeni(TVzorekRozvrzeni::Zdroje, TVzorekRozvrzeni::Prodej, TVzorekRozvrzeni::Udaje,
                    TPopisNemovitostiRozvrzeni::Dum, TVzorekRozvrzeni::Popis);
};

struct TPozemekTrzniPorovnavaciRozvrzeni : TTrzniPorovnaniRozvrzeni {
  static constexpr auto Polozky =
      SpojRozvrzeni(Zacatek, TPopisNemovitostiRozvrzeni::Pozemek, GridyAPodrobne, PopisAVzorky, SadaFaktoru);
  static constexpr auto Vzorek =
      SpojRozvrzeni(TVzorekRozvrzeni::Zdroje, TVzorekRozvrzeni::Prodej, TVzorekRozvrzeni::Udaje,
                    TPopisNemovitostiRozvrzeni::Pozemek, TVzorekRozvrzeni::Popis);
};

struct TBytTrzniPorovnavaciRozvrzeni : TTrzniPorovnaniRozvrzeni {
  static constexpr auto Polozky = SpojRozvrzeni(Zacatek, TPopisNemovitostiRozvrzeni::Byt, GridyAPodrobne, PopisAVzorky);
  static constexpr auto Vzorek =
      SpojRozvrzeni(TVzorekRozvrzeni::Zdroje, TVzorekRozvrzeni::Prodej, TVzorekRozvrzeni::Udaje,
                    TPopisNemovitostiRozvrzeni::Byt, TVzorekRozvrzeni::Popis);
};

// The usual rent has no detailed-comparison box; the flat's samples no sale date.
struct TBytObvykleNajemneRozvrzeni : TTrzniPorovnaniRozvrzeni {
  static constexpr auto Polozky = SpojRozvrzeni(Zacatek, TPopisNemovitostiRozvrzeni::Byt, Gridy, PopisAVzorky);
  static constexpr auto Vzorek = SpojRozvrzeni(TVzorekRozvrzeni::Zdroje, TVzorekRozvrzeni::Udaje,
                                               TPopisNemovitostiRozvrzeni::Byt, TVzorekRozvrzeni::Popis);
};

struct TStavbaObvykleNajemneRozvrzeni : TTrzniPorovnaniRozvrzeni {
  static constexpr auto Polozky = SpojRozvrzeni(Zacatek, TPopisNemovitostiRozvrzeni::Dum, Gridy, PopisAVzorky);
  static constexpr auto Vzorek =
      SpojRozvrzeni(TVzorekRozvrzeni::Zdroje, TVzorekRozvrzeni::Prodej, TVzorekRozvrzeni::Udaje,
                    TPopisNemovitostiRozvrzeni::Dum, TVzorekRozvrzeni::Popis);
};
