#pragma once
// The first step of record documents older than version 301: every record
// at the size of the layout that the second step reads, references
// corrected, and the old page ends of the report texts replaced.

#include <QByteArray>
#include <QString>

void PrevedStarouVerzi(const QString &FileName);
QByteArray OpravKonecStranky(const QByteArray &Text);
