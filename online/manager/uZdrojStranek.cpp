/*
 * Gives pages as text and keeps the list of those open. NactiZProhlizece builds on the virtual
 * NactiStranku and then looks the address up in OtevreneStranky; the network source answers from
 * its own list first and downloads only what it lacks. Otevri keeps one entry per address, the
 * current one last.
 */
#include "online/manager/uZdrojStranek.h"

#include "online/offers/unTextyStranek.h"
#include "online/unDataModuleOnline.h"
#include "online/unLadeniStranky.h"

#include <QApplication>

IZdrojStranek *ZdrojStranek = nullptr;

QString TitulekStranky(const QString &AHtml) {
  const qsizetype start = AHtml.indexOf(QLatin1String("<title"), 0, Qt::CaseInsensitive);
  if (start < 0)
    return {};
  const qsizetype open = AHtml.indexOf(QLatin1Char('>'), start);
  const qsizetype end = AHtml.indexOf(QLatin1String("</title"), open, Qt::CaseInsensitive);
  if (open < 0 || end < 0)
    return {};
  return OdstranTagy(AHtml.mid(open + 1, end - open - 1)).simplified();
}

QString IZdrojStranek::NactiZProhlizece(const QString &AURL, TKodovani AKodovani, bool, bool, TOknoStranky &AOkno) {
  const QString text = NactiStranku(AURL, AKodovani);
  // Cleared first, so a page that is not listed leaves no window from an earlier call.
  AOkno = {};
  // No early exit: of several entries with this address, the last and most current one wins.
  for (const TStrankaProhlizece &s : OtevreneStranky())
    if (s.URL == AURL)
      AOkno = {s.Okno, s.Titulek};
  UkazTextStrankyProLadeni(text, QApplication::queryKeyboardModifiers());
  return text;
}

QString TSitovyZdrojStranek::NactiStranku(const QString &AURL, TKodovani AKodovani) {
  for (const TStrankaProhlizece &s : FStranky)
    if (s.URL == AURL && !s.Html.isEmpty()) {
      // A copy: taking it as the current page moves it within the list.
      const TStrankaProhlizece stranka = s;
      Otevri(stranka);
      return stranka.Html;
    }
  if (!DMOnline)
    throw EHttpError(QStringLiteral("Stránku %1 nelze načíst.").arg(AURL));
  const QString html = DekodujText(DMOnline->GetBytes(AURL), AKodovani);
  Otevri({AURL, TitulekStranky(html), html});
  return html;
}

void TSitovyZdrojStranek::Otevri(const TStrankaProhlizece &AStranka) {
  // AStranka may be an element of FStranky, which removeIf would destroy before the append.
  const TStrankaProhlizece stranka = AStranka;
  FStranky.removeIf([&](const TStrankaProhlizece &s) { return s.URL == stranka.URL; });
  FStranky.append(stranka);
}
