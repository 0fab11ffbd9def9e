#pragma once
// Registration of a window class whose descriptor is made when the registry
// is first asked for the class (a window of it opened, the registry listed),
// not at start-up: a start that opens no item window runs none of the
// layouts of the eighty-odd classes.
//
//   RegisterItemWindowOnDemand<TRybnik1>(); // in the family's registration file

#include "persistence/ItemDescriptor.h"

#include <QString>

#include <functional>

// Holds the class's place in the registry; Register, the class's own
// registration, runs the first time FindItemWindow or RegisteredItemWindows
// needs the class.
void RegisterItemWindowOnDemand(const QString &ClassName, std::function<void()> Register);

template <class W> void RegisterItemWindowOnDemand() {
  RegisterItemWindowOnDemand(QString::fromLatin1(W::staticMetaObject.className()), [] { RegisterItemWindow<W>(); });
}
