#pragma once
// The export of the conversion library, bound by name. The names are 8-bit
// strings in code page 1250; every failure leaves the call as an exception.

extern "C" bool Konverze(const char *ExistingFileName, const char *NewFileName);
