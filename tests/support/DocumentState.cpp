/*
 * Each section setter reads a copy of the whole current section, changes one field and writes the
 * copy back, so chained calls keep what earlier ones set.
 */
#include "tests/support/DocumentState.h"

// FSaved is initialised before this body runs, so it holds the state from before the reset.
TDocumentState::TDocumentState() { ResetDocumentGlobals(); }

TDocumentState::~TDocumentState() { FSaved.Restore(); }

TDocumentState &TDocumentState::DocumentType(int type) {
  TDataOddilu section = CurrentSection();
  section.Metodika = type;
  SetCurrentSection(section);
  return *this;
}

TDocumentState &TDocumentState::Decree(int id) {
  TDataOddilu section = CurrentSection();
  section.Vyhlaska = id;
  SetCurrentSection(section);
  return *this;
}

TDocumentState &TDocumentState::Regime(int id) {
  TDataOddilu section = CurrentSection();
  section.PostupUZSVM = id;
  SetCurrentSection(section);
  return *this;
}

TDocumentState &TDocumentState::ValuationDate(int dayNumber) {
  TDataOddilu section = CurrentSection();
  section.OceneniKDatu = dayNumber;
  SetCurrentSection(section);
  return *this;
}

// Replaces the list in the given order and keeps duplicates. {{7, "A"}, {3, "B"}} makes 7 active
// and loaded; an empty list gives 0 for both.
TDocumentState &TDocumentState::NamedSections(std::initializer_list<std::pair<int, QString>> sections) {
  Sections.clear();
  for (const auto &[id, name] : sections) {
    TOddilPosudku section;
    section.IDOddilu = id;
    section.NazevOddilu = name;
    Sections.append(section);
  }
  ActiveSectionId = LoadedSectionId = Sections.isEmpty() ? 0 : Sections.first().IDOddilu;
  return *this;
}
