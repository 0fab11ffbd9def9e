#pragma once
// The 8-bit code page 1250 of every file, clipboard payload and RTF text.

#include <QByteArray>
#include <QString>

// Characters outside code page 1250 become '?'.
QByteArray ToCp1250(const QString &text);
QString FromCp1250(const QByteArray &bytes);
QString FromCp1250(const char *data, qsizetype size);
// The code point of one byte; the five bytes that code page 1250 leaves
// undefined map to the C1 control of the same value, so they survive a round trip.
char16_t Cp1250ToUnicode(unsigned char byte);
// -1 when the character has no byte in code page 1250.
int UnicodeToCp1250(char16_t ch);
