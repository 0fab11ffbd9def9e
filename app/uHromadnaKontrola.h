#pragma once
// The developers' bulk checks: the report text of many documents against the
// text of the previous run, and the total price of every document of a
// folder. Both go through the ordinary open command and report generator,
// so a change of the calculation shows as a changed text or price. A
// document that fails is recorded and the run goes on with the next one.

#include <QList>
#include <QString>
#include <QStringList>

class THlavniOkno;

struct TChybaKontroly {
  QString Soubor;
  QString Zprava;
};

// Saves Text as Reference when there is none yet; otherwise as Reference +
// "2", renamed to Reference + "2.dif" when it differs from the reference.
void PorovnejAUloz(const QString &Text, const QString &Reference);

// The text check over Soubory in their order. The message of a document that
// failed is written beside it (its reference name + ".chyba").
QList<TChybaKontroly> HromadnyTestTextu(THlavniOkno &Okno, const QStringList &Soubory);

// The price list of the documents of Slozka (".vad", then ".zp2"), written
// to "oceneni.13.7.txt" there after every document; a failed document has
// its message on its line.
QList<TChybaKontroly> HromadnyTestCen(THlavniOkno &Okno, const QString &Slozka);

// The checks' commands ("text", "cena") in the help menu, in debug mode only.
void PridejVyvojovePrikazy(THlavniOkno &Okno);
