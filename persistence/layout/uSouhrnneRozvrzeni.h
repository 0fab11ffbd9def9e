#pragma once
// The item tables of the windows without a valuation of their own: the text
// parts of the report, the group, the title-deed record and the general item.

#include "persistence/layout/uRamceRozvrzeni.h"

// The introduction, the expert clause and the other text parts: the title,
// the editor's RTF as it stands and the editor's photos.
struct TTextovaCastRozvrzeni {
  static constexpr TLayoutEntry Titulek = TextEntry(kItemNameIdent);
  static constexpr TLayoutEntry Text = RichTextEntry(kTextPartRtfIdent);
  static constexpr TLayoutEntry Fotografie = PhotosEntry(kDescriptionAttachmentsIdent);

  static constexpr TLayoutEntry Polozky[] = {Titulek, Text, Fotografie};
};

// The other text parts add what the report generation asks of the editor's
// text: it leaves out a part without lines and photos.
struct TTextovyEditorRozvrzeni : TTextovaCastRozvrzeni {
  static constexpr TLayoutEntry PocetRadku = MeasureEntry(kTextPartLineCountIdent);
  static constexpr TLayoutEntry Prazdny = MeasureEntry(kTextPartBlankIdent);

  static constexpr TLayoutEntry Polozky[] = {Titulek, Text, Fotografie, PocetRadku, Prazdny};
};

// The members of a group or title-deed record: a list of the members'
// table ids.
struct TKontejnerRozvrzeni : TNazevRozvrzeni {
  static constexpr TLayoutEntry Clenove = CustomEntry(kItemReferencesIdent);
  static constexpr TLayoutEntry SamostatnaRekapitulace = CheckedEntry(kSeparateRecapIdent);
};

struct TSkupinaRozvrzeni : TKontejnerRozvrzeni {
  static constexpr TLayoutEntry Neseskupene = CheckedEntry(kGroupUngroupedIdent);
  static constexpr TLayoutEntry Strom = CheckedEntry(kGroupRecapTreeIdent);
  static constexpr TLayoutEntry StromCelkem = CheckedEntry(kGroupRecapTotalIdent);
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent, "1/1", 1);

  static constexpr TLayoutEntry Polozky[] = {
      Nazev,
      Clenove,
      Neseskupene,
      SamostatnaRekapitulace,
      Strom,
      StromCelkem,
      Podil,
      TPopisRozvrzeni::Popis,
      TPopisRozvrzeni::PopisFotografie,
  };
};

struct TLVRozvrzeni : TKontejnerRozvrzeni {
  // The name "<order> LV č. <number>" under Nazev is written on every store
  // for the tree and the report and never read back by the window.
  static constexpr TLayoutEntry Poradi = TextEntry(kOrderNumberIdent);
  static constexpr TLayoutEntry CisloLV = TextEntry(kTitleDeedNumberIdent);
  // The owners' shares: a row per owner with the share (text and number)
  // and the owner's id; kept by the ownership-shares dialog.
  static constexpr TLayoutEntry Podily = GridEntry(kOwnershipShareIdent);

  static constexpr TLayoutEntry Polozky[] = {
      Nazev,
      Poradi,
      CisloLV,
      Clenove,
      SamostatnaRekapitulace,
      TPopisRozvrzeni::Popis,
      TPopisRozvrzeni::PopisFotografie,
      Podily,
  };
};

// A general item: a price typed by the user, or taken from the item or
// section it refers to (the first reference slot).
struct TObecneRozvrzeni : TNazevRozvrzeni {
  // 0 an item of the valuation, 1 an annex, 2 a text part. A table without
  // the type is an item of the valuation, as the writers price it.
  static constexpr TLayoutEntry Typ = ChoiceEntry(kTypeChoiceIdent, 0);
  static constexpr TLayoutEntry Odkazem = CheckedEntry(kPriceByReferenceIdent);
  static constexpr TLayoutEntry Vypocet = CheckedEntry(kShowCalculationIdent, true);
  // The referenced table's id, or a section as -4096 - its id; -1 for none.
  static constexpr TLayoutEntry Odkaz = ReferenceEntry(kItemReferencesIdent);
  static constexpr TLayoutEntry Cena = NumberEntry(kPriceIdent);

  static constexpr TLayoutEntry Polozky[] = {
      Nazev, Typ, Odkazem, Vypocet, Odkaz, Cena, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
  };
};
