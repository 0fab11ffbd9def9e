#pragma once
// What the conversion of record documents shares: the document's decree
// index and decimal places, which every conversion sets from the record
// document's header and leaves as they are, and the number forms of the
// record documents.

#include <QString>

#include <cstdint>

// The whole header byte of the decree: its low seven bits are the index of
// the decree, the top bit is a flag of the old versions.
extern std::uint8_t IndexVyhlasky;
// The document's number of decimal places, as its header holds it.
extern int DesetinnaMista;

bool JeIndexVyhlasky(std::uint8_t N);
bool IndexVyhlaskyPred(std::uint8_t N);
bool IndexVyhlaskyPo(std::uint8_t N);
bool IndexVyhlaskyPoPrvni();

// Value rounded to Decimals places, as its fixed-notation text reads back.
double ZaokrouhliNa(int Decimals, double Value);
// Fixed notation with Decimals places and a point, trailing zeros cut down
// to two places, thousands grouped by blanks: 1234.5 with 3 gives "1 234.50".
QString FormatujCislo(int Decimals, double Value);
// Blanks between the groups of three digits of the integer part.
QString SeskupTisice(const QString &Text);
// Whether A and B differ at the document's decimal places.
bool LisiSeVPresnosti(double A, double B);
