#pragma once
// The last step of opening a record document: a record document of version
// 314 becomes, under the same name, a working file of tables.

#include "convert/uSpolecne.h"

#include <QString>

// A record document that cannot be converted; the caller shows the message.
class EConversionError : public EKonverze {
public:
  using EKonverze::EKonverze;
};
// The document names a decree that the record versions did not know.
class EUnknownDecree : public EConversionError {
public:
  using EConversionError::EConversionError;
};

// Replaces the record document FileName by a working file of tables. On a
// failure FileName stays as it was and no working file is left beside it.
void PrevedDoTabulek(const QString &FileName);

// The decree id of the index in the low seven bits of Index; raises
// EUnknownDecree for an index past the last decree of the record versions.
int KodVyhlasky(std::uint8_t Index);
