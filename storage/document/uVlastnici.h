#pragma once
// The owner list and the message list of the project table.

#include <QList>
#include <QString>

struct TVlastnik {
  QString ID;
  int PocetReferenci = 0; // how many items refer to the owner
  QString Jmeno;
  QString Adresa;
  bool Pouzit = false; // not stored
  double CenaCelkem = 0; // not stored
};

// Clears List and fills it from the project table, sorted by name.
void ReadOwnerList(QList<TVlastnik> &list);
void WriteOwnerList(const QList<TVlastnik> &list);
// The messages window's messages, stored; none when there is no window.
void WriteMessageList();
// The stored messages into the messages window, when it exists.
void ReadMessageList();

// The order of owners by name: empty names first, then names that begin with
// a character below 'A', then those that begin with an ASCII capital, then the
// rest; the Czech order within each group.
bool OwnerNameLess(const QString &left, const QString &right);
