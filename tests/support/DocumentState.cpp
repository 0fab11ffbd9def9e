#include "tests/support/DocumentState.h"

TDocumentState::TDocumentState() { ResetDocumentGlobals(); }

TDocumentState::~TDocumentState() { FSaved.Restore(); }

TDocumentState &TDocumentState::DocumentType(int type) {
  CurrentDocumentType = type;
  return *this;
}

TDocumentState &TDocumentState::Decree(int id) {
  CurrentDecreeId = id;
  return *this;
}

TDocumentState &TDocumentState::Regime(int id) {
  CurrentRegimeId = id;
  return *this;
}

TDocumentState &TDocumentState::ValuationDate(int dayNumber) {
  CurrentValuationDate = dayNumber;
  return *this;
}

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
