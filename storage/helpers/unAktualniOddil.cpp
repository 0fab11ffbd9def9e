#include "storage/helpers/unAktualniOddil.h"

namespace {

// Constant-initialised, so that the document globals may reset it while
// the program's statics are being made.
constinit TDataOddilu gCurrentSection;

} // namespace

constinit std::array<double, kKpValueCount> KpValues;
constinit QString KpAreaName;

const TDataOddilu &CurrentSection() { return gCurrentSection; }

void SetCurrentSection(const TDataOddilu &Section) { gCurrentSection = Section; }
