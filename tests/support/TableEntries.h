#pragma once
// An item table's bytes as lines, for telling which fields two stores of an
// item wrote differently.

#include <QByteArray>
#include <QStringList>

#include <string>

class TVAIOEngine;

// The bytes of the table at Position, which becomes the current table.
QByteArray TableBytes(TVAIOEngine &Engine, int Position);
// One line per entry: ident, type, cell, value bytes.
QStringList TableEntries(const QByteArray &Table);
// The entries of one table that the other lacks, both ways ("- " and "+ ").
std::string ChangedEntries(const QByteArray &Before, const QByteArray &After);
