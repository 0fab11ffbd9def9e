#pragma once
// The item kinds that each item window class edits, in the order of the
// store chain. The project tree's factory opens a table through it by the
// table's tag, and the first store of a window gives the new table its tag
// from it. Every class of the program is listed here whether its window has
// been built yet or not.

#include <array>
#include <string_view>
#include <vector>

struct TItemWindowClass {
  std::string_view ClassName;
  // The tag of a table that the first store of such a window creates.
  int Kind;
  // Kind, or the last of the consecutive kinds the class edits (the text
  // editor edits 1105 to 1113 and tags a new table with its own kind).
  int LastKind;
  // A further kind the class edits in tables tagged Kind; the window keeps
  // the kind it was opened for in field 4285 (rental house 1046, non-forest
  // permanent stand 1045). 0 for none.
  int OtherKind;
  // The tag of the sample tables of a market kind; 0 for none.
  int SampleKind;

  // Whether a table tagged Tag is one this class opens.
  constexpr bool EditsKind(int Tag) const {
    return (Tag >= Kind && Tag <= LastKind) || (OtherKind != 0 && Tag == OtherKind);
  }
};

inline constexpr std::array<TItemWindowClass, 88> kItemWindowClasses{{
    {"TRodinnyB", 1050, 1050, 0, 0},
    {"TObytny", 1051, 1051, 0, 0},
    {"TChata", 1052, 1052, 0, 0},
    {"TChalupa", 1053, 1053, 0, 0},
    {"TGarazB", 1054, 1054, 0, 0},
    {"TPlot", 1055, 1055, 0, 0},
    {"TVedlejsiB", 1056, 1056, 0, 0},
    {"TProvozniA", 1057, 1057, 0, 0},
    {"TProvozniB", 1058, 1058, 0, 0},
    {"TLesniPozemekB", 1059, 1059, 0, 0},
    {"TLesniPorost", 1060, 1060, 0, 0},
    {"TNahrada", 1061, 1061, 0, 0},
    {"TBytB", 1062, 1062, 0, 0},
    {"TBudova", 1000, 1000, 0, 0},
    {"THala", 1001, 1001, 0, 0},
    {"TInzenyr", 1002, 1002, 0, 0},
    {"TRodinny", 1003, 1003, 0, 0},
    {"TRekreacni", 1004, 1004, 0, 0},
    {"TVedlejsi", 1005, 1005, 0, 0},
    {"TGaraz", 1006, 1006, 0, 0},
    {"TStudna", 1007, 1007, 0, 0},
    {"TVenkovni", 1008, 1008, 0, 0},
    {"THrbitovni", 1009, 1009, 0, 0},
    {"TKulturni", 1010, 1010, 0, 0},
    {"TByt", 1011, 1011, 0, 0},
    {"TOdstraneni", 1013, 1013, 0, 0},
    {"TJina", 1014, 1014, 0, 0},
    {"TNajemni", 1015, 1015, 1046, 0},
    {"TPravoStavby", 1069, 1069, 0, 0},
    {"TJinyPozemek", 1019, 1019, 0, 0},
    {"TJinyPozemek2", 1048, 1048, 0, 0},
    {"TVodniPlocha", 1049, 1049, 0, 0},
    {"TStavebni", 1016, 1016, 0, 0},
    {"TStavebni2", 1047, 1047, 0, 0},
    {"TUrbanizovany", 1065, 1065, 0, 0},
    {"TUrbanizovanyJiny", 1066, 1066, 0, 0},
    {"TZemedelsky", 1017, 1017, 0, 0},
    {"TZemedelsky2", 1044, 1044, 0, 0},
    {"TZemedelsky3", 1064, 1064, 0, 0},
    {"TLesniPozemek", 1018, 1018, 0, 0},
    {"TRybnik1", 1020, 1020, 0, 0},
    {"TRybnik2", 1021, 1021, 0, 0},
    {"TRybnik3", 1022, 1022, 0, 0},
    {"TLes1", 1023, 1023, 0, 0},
    {"TLes2", 1024, 1024, 0, 0},
    {"TLesniZjed", 1036, 1036, 0, 0},
    {"TLesniZjed2", 1038, 1038, 0, 0},
    {"TOvocne", 1025, 1025, 0, 0},
    {"TOvocneZjed", 1037, 1037, 0, 0},
    {"TVinna", 1026, 1026, 0, 0},
    {"TChmelova", 1027, 1027, 0, 0},
    {"TOkrasne", 1028, 1028, 0, 0},
    {"TNelesniTrvaly", 1039, 1039, 1045, 0},
    {"TGarazPorovnavaci", 1031, 1031, 0, 0},
    {"TGarazPorovnavaci2", 1040, 1040, 0, 0},
    {"TBytPorovnavaci", 1032, 1032, 0, 0},
    {"TBytPorovnavaci2", 1043, 1043, 0, 0},
    {"TRekPorovnavaci", 1035, 1035, 0, 0},
    {"TRekPorovnavaci2", 1041, 1041, 0, 0},
    {"TRodinnyPorovnavaci2", 1042, 1042, 0, 0},
    {"TCenovaMapa", 1033, 1033, 0, 0},
    {"TBremeno", 1034, 1034, 0, 0},
    {"TRodinnyObvykla", 1070, 1070, 0, 0},
    {"TRekreacniObvykla", 1071, 1071, 0, 0},
    {"TGarazObvykla", 1072, 1072, 0, 0},
    {"TBytObvykla", 1073, 1073, 0, 0},
    {"TPozemekObvykla", 1074, 1074, 0, 0},
    {"TStavbaObvykla", 1075, 1075, 0, 0},
    {"TStavbaVynosova", 1076, 1076, 0, 0},
    {"TBytVynosova", 1077, 1077, 0, 0},
    {"TTrzniVynosova", 1078, 1078, 0, 0},
    {"TEkonomickeNajemne", 1091, 1091, 0, 0},
    {"TVynosovkaZasobitel", 1079, 1079, 0, 0},
    {"TStavbaTrzniPorovnavaci", 1080, 1080, 0, 1081},
    {"TPozemekTrzniPorovnavaci", 1082, 1082, 0, 1083},
    {"TBytTrzniPorovnavaci", 1084, 1084, 0, 1085},
    {"TStavbaObvykleNajemne", 1088, 1088, 0, 1089},
    {"TBytObvykleNajemne", 1086, 1086, 0, 1087},
    {"TSkodaTrvaleOdneti", 1200, 1200, 0, 0},
    {"TSkodaDocasneOdneti", 1201, 1201, 0, 0},
    {"TStavbaSH", 1067, 1067, 0, 0},
    {"TJednotkaSH", 1068, 1068, 0, 0},
    {"TObecne", 1090, 1090, 0, 0},
    {"TSkupina", 1102, 1102, 0, 0},
    {"TLV", 1120, 1120, 0, 0},
    {"TUvod", 1100, 1100, 0, 0},
    {"TDolozka", 1101, 1101, 0, 0},
    {"TTextovyEditor", 1105, 1113, 0, 0},
}};

// The class of that name; null for none.
constexpr const TItemWindowClass *ItemWindowClassByName(std::string_view ClassName) {
  for (const TItemWindowClass &c : kItemWindowClasses)
    if (c.ClassName == ClassName)
      return &c;
  return nullptr;
}

// The class whose window opens a table tagged Kind; null for a sample table
// and for the kinds that have no window (1012, 1092).
constexpr const TItemWindowClass *ItemWindowClassOfKind(int Kind) {
  for (const TItemWindowClass &c : kItemWindowClasses)
    if (c.EditsKind(Kind))
      return &c;
  return nullptr;
}

// The kinds the class of that name edits, the tag of a new table first;
// empty for none.
inline std::vector<int> ItemWindowClassKinds(std::string_view ClassName) {
  std::vector<int> kinds;
  if (const TItemWindowClass *c = ItemWindowClassByName(ClassName)) {
    for (int k = c->Kind; k <= c->LastKind; ++k)
      kinds.push_back(k);
    if (c->OtherKind != 0)
      kinds.push_back(c->OtherKind);
  }
  return kinds;
}
