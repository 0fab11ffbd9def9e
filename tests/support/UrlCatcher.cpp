/*
 * Registers the object as Qt's handler for each given scheme on construction and unregisters the
 * same schemes on destruction.
 */
#include "tests/support/UrlCatcher.h"

#include <QDesktopServices>

TUrlCatcher::TUrlCatcher(const QStringList &Schemes) : FSchemes(Schemes) {
  for (const QString &scheme : FSchemes)
    QDesktopServices::setUrlHandler(scheme, this, "Open");
}

TUrlCatcher::~TUrlCatcher() {
  for (const QString &scheme : FSchemes)
    QDesktopServices::unsetUrlHandler(scheme);
}
