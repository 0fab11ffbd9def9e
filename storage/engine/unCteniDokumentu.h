#pragma once
// What reading a document or a working file refuses as damage.

#include "storage/engine/unErrors.h"

#include <QtGlobal>

// An entry read without a default is missing ("Not found"). While a document
// is read or upgraded this means the document is damaged.
class EVAIOEngineNotFound : public EVAIOEngineError {
public:
  using EVAIOEngineError::EVAIOEngineError;
};

// The message of Error raised while a document is read or upgraded: an entry
// found missing there is damage (DamagedFileMessage()), not a value the user
// left out.
QString MessageWhileReading(const Exception &Error);

// False when the compressed text value in Buffer inflates to more than any
// value the program writes; a plain text, or a damaged one, is left to the
// reader.
bool CompressedTextFits(const void *Buffer, qint64 Size);
