#pragma once
// Opening a document of any version: a current document is left to the
// program; a record document is copied or inflated into the program's new
// working file, brought to record version 314 and converted into tables.

#include <QString>

#include <functional>

// The step that turns an upgraded record document into a working file of
// tables under the same name.
using TPrevodDoTabulek = std::function<void(const QString &FileName)>;

// False for a current document (".vad"), which is not touched; true when
// NewFileName holds the converted working file. Every failure raises and
// leaves none of NewFileName, NewFileName + "$" and the upgrade's temporary
// file behind; the document itself is only read.
bool KonverzeSouboru(const QString &ExistingFileName, const QString &NewFileName, const TPrevodDoTabulek &DoTabulek);
bool KonverzeSouboru(const QString &ExistingFileName, const QString &NewFileName);
