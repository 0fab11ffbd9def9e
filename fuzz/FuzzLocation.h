#pragma once
// One reader of the location data files fed with each input. A thrown
// Exception (a refused file) is the expected answer to bad data; anything
// else is a finding: a sanitizer report, another exception, a timeout or
// running out of memory (a count that sized an allocation before it was
// checked against the file).

#include "decree/uKatastry.h"
#include "storage/engine/unErrors.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" const char *__ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

template <class Reader> int FuzzLocationReader(const uint8_t *Data, size_t Size, Reader Read) {
  QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(Data), qsizetype(Size));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  try {
    Read(buffer);
  } catch (const Exception &) {
  }
  return 0;
}
