#pragma once
// Where the offers manager and the offer readers take pages from. The
// program has no browser window of its own yet: the pages it knows are
// those read by address through the program's HTTP client. A browser
// window of the program gives its pages here later.

#include "online/offers/unKodovani.h"

#include <QList>
#include <QString>

// A page open for the user.
struct TStrankaProhlizece {
  QString URL;
  QString Titulek;
  QString Html; // as read; empty when not read yet
};

class IZdrojStranek {
public:
  virtual ~IZdrojStranek() = default;
  // The pages open for the user, the current one last.
  virtual QList<TStrankaProhlizece> OtevreneStranky() const = 0;
  // The page of AURL as text: an open page's own text, else read; it then
  // becomes the current page. Raises when it cannot be read.
  virtual QString NactiStranku(const QString &AURL, TKodovani AKodovani) = 0;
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
