#pragma once
// The content permission of a listing portal: the maker's server holds one
// small file per portal whose line "STATUS=..." says whether its operator
// permits the processing of its offers.

#include <QByteArray>
#include <QString>

#include <functional>

struct TAutorskaPrava {
  bool Zpracovat = false; // the offer may be read
  bool Povoleno = false;  // the operator said yes; a user's yes is not one
};

// The value of the first line named STATUS (case ignored), untrimmed; empty
// when there is none.
QString HodnotaStatus(const QString &ATextSouboru);

// Reads the permission file AURL ("portala.txt") through AStahni, which is
// given the server path and raises when it cannot. "OK" permits, "NO" or
// nothing refuses; any other text, or a file that cannot be read, is shown
// to the user, who decides.
TAutorskaPrava AutorskaPrava(const QString &AURL, const std::function<QByteArray(const QString &ACesta)> &AStahni);
