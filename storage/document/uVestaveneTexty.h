#pragma once
// The RTF texts built into the program, from which the introduction, the
// expert clause and the introduction of a broker's expert opinion start when
// the user keeps no template of his own. They are 8-bit RTF in code page
// 1250, set in Arial, and carry the report generator's placeholders; a
// paragraph holding only the character 0xA4 is a page break.

#include <QByteArray>
#include <QString>

// The text named "UVOD", "DOLOZKA" or "VYJADRENI" (case ignored); any other
// name raises Exception.
QByteArray BuiltInText(const QString &Name);
