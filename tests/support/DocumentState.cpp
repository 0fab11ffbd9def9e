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
