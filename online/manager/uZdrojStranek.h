#pragma once
// Where the offers manager and the offer readers take pages from: the
// program's browser windows while the program runs, or the pages read by
// address through the program's HTTP client.

#include "online/offers/unKodovani.h"

#include <QList>
#include <QPointer>
#include <QString>

class TWebBrowser2;

// A page open for the user.
struct TStrankaProhlizece {
  QString URL;
  QString Titulek;
  QString Html;                     // as read; empty when not read yet
  QPointer<TWebBrowser2> Okno = {}; // the window showing it; none for a page read by address
};

// Where a page was read: the window (none for a page read by address) and
// its title.
struct TOknoStranky {
  QPointer<TWebBrowser2> Okno;
  QString Titulek;
};

class IZdrojStranek {
public:
  virtual ~IZdrojStranek() = default;
  // The pages open for the user, the current one last.
  virtual QList<TStrankaProhlizece> OtevreneStranky() const = 0;
  // The page of AURL as text: an open page's own text, else read; it then
  // becomes the current page. Raises when it cannot be read.
  virtual QString NactiStranku(const QString &AURL, TKodovani AKodovani) = 0;
  // The same, with the reading mode (APouzitDOM: the document as it is now,
  // else its source) and, with ANoveOkno, always in a new window; AOkno
  // tells where it was read. Shows the text for the developers in debug mode
  // (UkazTextStrankyProLadeni).
  virtual QString NactiZProhlizece(const QString &AURL, TKodovani AKodovani, bool APouzitDOM, bool ANoveOkno,
                                   TOknoStranky &AOkno);
  // The offers manager is being shown.
  virtual void ZacatekCteni() {}
};

// The pages read by address with the data module's HTTP client.
class TSitovyZdrojStranek : public IZdrojStranek {
public:
  QList<TStrankaProhlizece> OtevreneStranky() const override { return FStranky; }
  QString NactiStranku(const QString &AURL, TKodovani AKodovani) override;
  // Takes a page as the user's current one (a page the user saved or a
  // browser gave).
  void Otevri(const TStrankaProhlizece &AStranka);

private:
  QList<TStrankaProhlizece> FStranky;
};

// The text of the page's "title" element, tags and spaces trimmed.
QString TitulekStranky(const QString &AHtml);

// The pages of the program; set by the application while it runs.
extern IZdrojStranek *ZdrojStranek;
