#pragma once
// The readers of listing pages fed with outside text. Any exception but a
// refused page, a sanitizer report, a timeout (a loop that does not end on
// hostile text) or a result the text cannot hold is a finding.

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

extern "C" const char *__ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

inline QString FuzzText(const uint8_t *Data, size_t Size) {
  return QString::fromUtf8(reinterpret_cast<const char *>(Data), qsizetype(Size));
}

// Stops the run with What when Ok does not hold.
inline void FuzzCheck(bool Ok, const char *What) {
  if (!Ok) {
    std::fprintf(stderr, "finding: %s\n", What);
    std::abort();
  }
}
