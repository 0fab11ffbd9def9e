/*
 * Turns the HTML of a listing-portal page into an offer by cutting out the text between fixed
 * markers. CtenarPortalu chooses the reader by the address, and the reader's Vytvor builds the
 * portal's class, whose constructor does the whole parse: Zacni stores the page and rejects a
 * missing offer, then come the common fields and those of the property kind. NabidkaZeStranky
 * parses a page already at hand, while NactiNabidkuPortalu first settles the permission and loads
 * the page. The markers mirror each portal's markup and must change with it.
 */
#include "online/offers/uRealityPortaly.h"

#include "online/offers/uAutorskaPrava.h"
#include "online/offers/unTextyStranek.h"
#include "storage/helpers/unSystem.h"

ENabidkaNeexistuje::ENabidkaNeexistuje() : Exception(QStringLiteral("Požadovaná www stránka (již) neexistuje")) {}

ENeplatnaAdresa::ENeplatnaAdresa()
    : Exception(QStringLiteral("Neplatná adresa stránky (adresu požadované stránky zkopírujte z adresního řádku "
                               "svého webového prohlížeče)\u00A0!")) {}

namespace {

// A decimal whole number after any leading blanks; 0 when the text is not one.
int CeleCislo(const QString &S) {
  qsizetype i = 0;
  while (i < S.size() && (S[i] == u' ' || S[i] == u'\t'))
    ++i;
  bool ok = false;
  // The whole rest must form the number: "  3" gives 3, but "3. patro" gives 0, as does a value
  // beyond the range of int. Callers strip such words first.
  const int r = QStringView(S).mid(i).toInt(&ok, 10);
  return ok ? r : 0;
}

QString NvMala(const QString &S) { return Neuvedeno(S).toLower(); }

// The page of one offer with the finders of its markers.
class TStranka {
public:
  explicit TStranka(const QString &AHtml) : FHtml(AHtml) {}

  QString Text(const char16_t *P, const char16_t *Q, const char16_t *Vypustit = u"") const {
    return NajdiText(FHtml, QString::fromUtf16(P), QString::fromUtf16(Q), QString::fromUtf16(Vypustit));
  }
  QString TextPak(const char16_t *P, const char16_t *Q, std::initializer_list<const char16_t *> Vypustit) const {
    QStringList slova;
    for (const char16_t *s : Vypustit)
      slova.append(QString::fromUtf16(s));
    // The words go to NajdiText in the order of the list, which matters where one contains
    // another.
    return NajdiText(FHtml, QString::fromUtf16(P), QString::fromUtf16(Q), slova);
  }
  QString Surovy(const char16_t *P, const char16_t *Q) const {
    // Passes false where Text leaves the default. Portal C cuts its gallery this way, because the
    // piece is searched for tags afterwards.
    return NajdiText(FHtml, QString::fromUtf16(P), QString::fromUtf16(Q), QString(), false);
  }
  // Neuvedeno and lower case, the most common processing.
  QString Nv(const char16_t *P, const char16_t *Q, const char16_t *Vypustit = u"") const {
    return NvMala(Text(P, Q, Vypustit));
  }
  // An area: the units and the thousands' dots dropped after stripping.
  double Plocha(const char16_t *P, const char16_t *Q, std::initializer_list<const char16_t *> Vypustit) const {
    return CisloZTextu(TextPak(P, Q, Vypustit));
  }
  const QString &Html() const { return FHtml; }

private:
  // A reference, not a copy: the page string must outlive the finder, so never build one from a
  // temporary.
  const QString &FHtml;
};

// The markers of a plot's utilities: water, sewerage, electricity, gas.
struct TZnackySiti {
  // The calls of NactiSite fill these by position, so reordering the members would swap the
  // utilities without a compile error.
  const char16_t *Voda, *Kanalizace, *Elektroinstalace, *Plyn;
};

void NactiSite(TRealityWww &R, const TStranka &S, const TZnackySiti &Z, const char16_t *Konec,
               const char16_t *Vypustit = u"") {
  // One closing marker and one text to drop serve all four, so the utilities must be marked up
  // alike on the page.
  R.FVoda = S.Nv(Z.Voda, Konec, Vypustit);
  R.FKanalizace = S.Nv(Z.Kanalizace, Konec, Vypustit);
  R.FElektroinstalace = S.Nv(Z.Elektroinstalace, Konec, Vypustit);
  R.FPlyn = S.Nv(Z.Plyn, Konec, Vypustit);
}

// What the readers of every portal do before their fields; raises when the
// page shows the portal's sign Chybi of a missing offer (case ignored).
// False when the kind asks for no field.
bool Zacni(TRealityWww &R, TWWWServer Server, const QString &AURL, const QString &AHtml, TKodovani Kodovani, bool DOM,
           const QString &Chybi, TDruhNemovitosti ADruh) {
  R.FWWWServer = Server;
  // The constructors call this first, so raising here or below leaves no half-filled offer behind.
  if (AURL.trimmed().isEmpty())
    throw ENeplatnaAdresa();
  R.FURL = AURL;
  R.FKodovani = Kodovani;
  R.FDOM = DOM;
  R.FWwwData = AHtml;
  // The test for an empty sign is needed: contains() finds an empty string in any text, so each
  // page would count as a missing offer.
  if (!Chybi.isEmpty() && AHtml.contains(Chybi, Qt::CaseInsensitive))
    throw ENabidkaNeexistuje();
  // For an unknown kind the constructor stops here, yet the offer is valid and carries its
  // address, reading mode and page text.
  return ADruh != dnNeznamy;
}

void PridejPozemek(TRealityWww &R, const char *Nazev, double Vymera) {
  // The name is decoded as UTF-8, so Czech letters in the literals need a UTF-8 execution
  // character set.
  R.FPozemky.append({QString::fromUtf8(Nazev), Vymera, 0});
}

// The form without an argument marks fields for which a reader has no marker at all; the one
// taking a text works on what was found.
QString Neuvedeno() { return QStringLiteral("neuvedeno"); }

QString Hostitel(const QString &Domena) { return QStringLiteral("www.") + Domena; }

} // namespace

// ------------------------------------------------------------------ portal A

TRealityPortalA::TRealityPortalA(const QString &AURL, const QString &AHtml, TDruhNemovitosti ADruh,
                                 const TDomenyPortalu &Domeny) {
  // The field order below does not matter, except that each fallback must follow its first
  // attempt.
  if (!Zacni(*this, kZdrojPortalA, AURL, AHtml, kKodovani, kDOM, QStringLiteral("<body class=\"errorPage\">"), ADruh))
    return;
  const TStranka s(AHtml);
  // Two labels are in use for the number; the plain "ID:" is tried only when "ID zakázky:" gives
  // nothing.
  QString id = s.Text(u"ID zakázky:</label>", u"</span>").trimmed();
  if (id.isEmpty())
    id = s.Text(u"ID:</label>", u"</span>").trimmed();
  FIdentifikace = Hostitel(Domeny.PortalA) + QStringLiteral(" - ID zakázky ") + id;
  // The marker lies inside the opening tag, so the piece up to "Kč" may still begin with the rest
  // of that tag; the second search starts behind its ">". Commas, dashes and hard spaces are
  // dropped before the number is read, so "1,250,000" becomes 1250000.
  const auto cena = [&](const char16_t *Znacka) {
    return CisloZTextu(NajdiText(s.TextPak(Znacka, u"Kč", {u",", u"-", u"&nbsp;"}), QStringLiteral(">"), QString()));
  };
  FNabidkovaCena = cena(u"\"contentData.price\"");
  // Zero stands for a price not found, so the second place is then tried; if that fails too, the
  // price stays 0.
  if (FNabidkovaCena == 0)
    FNabidkovaCena = cena(u"\"norm-price ng-binding\"");
  FVlastnictvi = NvMala(s.Text(u"Vlastnictví:</label>", u"</span>").trimmed());
  // This marker needs the tag to end right after lineFilter; the fallback covers pages where an
  // itemprop attribute follows it.
  FPopis = DecodeHtmlEntities(s.Text(u"contentData.description | lineFilter\">", u"</div>"));
  if (FPopis.isEmpty())
    FPopis = DecodeHtmlEntities(s.Text(u"contentData.description | lineFilter\" itemprop=\"description\">", u"</div>"));
  // The unit is dropped together with its markup, since the 2 in it is a digit that does not
  // belong to the area.
  const auto plocha = [&](const char16_t *Znacka) {
    return CisloZTextu(s.Text(Znacka, u"</span>", u"m<sup>2</sup>").trimmed());
  };
  // Added for each known kind, flats included, whereas the other portals' readers add a plot only
  // for houses and plots.
  PridejPozemek(*this, "Plocha pozemku", plocha(u"Plocha pozemku:</label>"));
  // No photo addresses are collected from the offer page here; ZjistiURLFotografie finds one in
  // the HTML it is given.
  FFotografie.clear();
  // The heading is read once and lands in the field of the kind: house type, flat type or plot
  // type.
  const QString nadpis = s.Nv(u"<h1 class=\"page-title ng-binding\">", u"<span class");
  if (ADruh == dnDum || ADruh == dnByt) {
    FKonstrukce = NvMala(s.Text(u"Stavba:</label>", u"</span>").trimmed());
    FStav = NvMala(s.Text(u"Stav objektu:</label>", u"</span>").trimmed());
    FUzitnaPlocha = plocha(u"Užitná plocha:</label>");
    FZastavenaPlocha = plocha(u"Plocha zastavěná:</label>");
    FObytnaPlocha = plocha(u"Plocha podlahová:</label>");
  }
  if (ADruh == dnDum) {
    FTypDomu = nadpis;
    FPrislusenstvi = FUzivani = Neuvedeno();
    FPocetPater = CeleCislo(s.Text(u"Podlaží:</label>", u"</span>").trimmed());
    FPocetBytu = CeleCislo(s.Text(u"Počet bytů:</label>", u"</span>").trimmed());
  } else if (ADruh == dnByt) {
    FTypDomu = FUzivani = Neuvedeno();
    FTypBytu = nadpis;
  } else if (ADruh == dnPozemek) {
    FTypPozemku = nadpis;
    // The order is water, sewerage, electricity, gas; this portal labels sewerage "Odpad". The gas
    // marker differs from the rest by its closing strong tag.
    NactiSite(*this, s, {u"Voda:</label>", u"Odpad:</label>", u"Elektřina:</label>", u"Plyn:</strong></label>"},
              u"</span>");
  }
}

QString TRealityPortalA::ZjistiURLFotografie(const QString &AHtml) const {
  const TStranka s(AHtml);
  // Two steps: first the block of the active image, then the src within it. The second gallery's
  // marker is used only when the first yields no address.
  QString r = NajdiText(s.Text(u"class=\"image active\"", u"</div>"), QStringLiteral("src=\""), QStringLiteral("\""));
  if (r.isEmpty())
    r = NajdiText(s.Text(u"class=\"fl-images active\"", u"</div>"), QStringLiteral("src=\""), QStringLiteral("\""));
  return r;
}

// ------------------------------------------------------------------ portal B

QString TRealityPortalB::NazevServeru(const QString &AURL, const TDomenyPortalu &Domeny) {
  // Up to ".cz" and one character more; the first three characters without it.
  const qsizetype cz = AURL.indexOf(QLatin1String(".cz"), 0, Qt::CaseInsensitive) + 1;
  QString r = AURL.left(cz + 3);
  if (!Domeny.PortalB.isEmpty() && AURL.contains(Domeny.PortalB, Qt::CaseInsensitive))
    r = Hostitel(Domeny.PortalB);
  // Tested second, so the sister site wins when an address contains both domains.
  if (!Domeny.PortalBSesterska.isEmpty() && AURL.contains(Domeny.PortalBSesterska, Qt::CaseInsensitive))
    r = Hostitel(Domeny.PortalBSesterska);
  return r;
}

TRealityPortalB::TRealityPortalB(const QString &AURL, const QString &AHtml, TDruhNemovitosti ADruh,
                                 const TDomenyPortalu &Domeny) {
  if (!Zacni(*this, kZdrojPortalB, AURL, AHtml, kKodovani, kDOM,
             QStringLiteral("<div class=\"neexistujici_nemovitost\">"), ADruh))
    return;
  const TStranka s(AHtml);
  // This reader serves more than one site, so the name comes from the address and not simply from
  // the portal's domain.
  FIdentifikace = NazevServeru(AURL, Domeny) + QStringLiteral(" - ") + s.Text(u">ID nemovitosti", u"</td>", u":");
  // The dropped words also cover rents: "12.000 Kč/měsíc" leaves 12000.
  FNabidkovaCena = CisloZTextu(s.TextPak(u"<strong class=\"price_num\">", u"</strong>", {u"Kč", u".", u"/", u"měsíc"}));
  FVlastnictvi = s.Nv(u">Vlastnictví", u"</td>", u":");
  FPopis = DecodeHtmlEntities(s.Text(u"<h3>Popis nemovitosti</h3>", u"<div class=\"clear\">"));
  FFotografie.clear();
  // The kind of property stands in brackets in the heading: "Prodej (Rodinný dům)" gives "rodinný
  // dům".
  const QString nadpis = NvMala(NajdiText(s.Text(u"<h1>", u"</h1>"), QStringLiteral("("), QStringLiteral(")")));
  // Colon, unit and thousands' dot go before the conversion: ": 1.250 m2" leaves 1250.
  const auto plocha = [&](const char16_t *Znacka) { return s.Plocha(Znacka, u"</td>", {u":", u"m2", u"."}); };
  if (ADruh == dnDum || ADruh == dnByt) {
    FKonstrukce = s.Nv(u">Typ konstrukce", u"</span>", u":");
    FStav = s.Nv(u">Stav nemovitosti", u"</td>", u":");
    FPrislusenstvi = FUzivani = Neuvedeno();
    FUzitnaPlocha = plocha(u">Užitná plocha");
    FZastavenaPlocha = plocha(u">Zastavěná plocha");
    FObytnaPlocha = plocha(u">Obytná plocha");
  }
  // For a flat the total area is not land, so no plot is added.
  if (ADruh == dnDum || ADruh == dnPozemek)
    PridejPozemek(*this, "Celková plocha", plocha(u">Celková plocha"));
  if (ADruh == dnDum) {
    FTypDomu = nadpis;
    const QString mistnosti = s.Text(u">Místností", u"</td>", u":");
    // "5+1" gives 5 living rooms and 1 other. "3+kk" gives 3 and 0, since "kk" is not a number,
    // and a plain "4" also leaves the other rooms at 0.
    const qsizetype plus = mistnosti.indexOf(u'+');
    if (plus >= 0) {
      FPocetObytnychMistnosti = CeleCislo(mistnosti.left(plus));
      FPocetOstatnichMistnosti = CeleCislo(mistnosti.mid(plus + 1));
    } else {
      FPocetObytnychMistnosti = CeleCislo(mistnosti);
      FPocetOstatnichMistnosti = 0;
    }
  } else if (ADruh == dnByt) {
    FTypDomu = Neuvedeno();
    FTypBytu = nadpis;
    FUmisteniBytu = CeleCislo(s.Text(u">Patro", u"</td>"));
  } else if (ADruh == dnPozemek) {
    FTypPozemku = nadpis;
    // The colon is dropped here because these markers end before it; portal A has it within the
    // marker.
    NactiSite(*this, s, {u">Zdroj vody", u">Kanalizace", u">Elektrický proud", u">Plyn"}, u"</td>", u":");
  }
}

QString TRealityPortalB::ZjistiURLFotografie(const QString &AHtml) const {
  const TStranka s(AHtml);
  QString r =
      NajdiText(s.Text(u"<div id=\"cboxLoadedContent\"", u"</div>"), QStringLiteral("src=\""), QStringLiteral("\""));
  // Without an enlarged picture in the page, the link to the photo is taken instead.
  if (r.isEmpty())
    r = s.Text(u"id=\"foto_show_a\" href=\"", u"\"");
  return r;
}

// ------------------------------------------------------- portal C, older site

namespace {

// Replaces each found entry, last to first, by what Adresa makes of it;
// an entry of which it makes nothing is removed.
void PrevedFotografie(QStringList &Fotografie, const std::function<QString(const QString &)> &Adresa) {
  // Going backwards keeps the indexes still to be visited valid when an entry is removed.
  for (qsizetype i = Fotografie.size() - 1; i >= 0; --i) {
    const QString a = Adresa(Fotografie[i]);
    if (a.isEmpty())
      Fotografie.removeAt(i);
    else
      Fotografie[i] = a;
  }
}

} // namespace

TRealityPortalCOld::TRealityPortalCOld(const QString &AURL, const QString &AHtml, TDruhNemovitosti ADruh,
                                       const TDomenyPortalu &Domeny) {
  // The title of the missing-offer page names the portal.
  const QString chybi = Domeny.PortalC.isEmpty() ? QString()
                                                 : QStringLiteral("<title>") + Domeny.PortalC +
                                                       QStringLiteral(" - nabídka nenalezena</title>");
  // With no domain configured the sign is empty, and Zacni then skips the test for a missing
  // offer.
  if (!Zacni(*this, kZdrojPortalC, AURL, AHtml, kKodovani, kDOM, chybi, ADruh))
    return;
  const TStranka s(AHtml);
  FIdentifikace = Hostitel(Domeny.PortalC) + QStringLiteral(" - nabídka ") + s.Text(u"<h2>DETAIL NABÍDKY", u"</h2>");
  FNabidkovaCena = CisloZTextu(s.Text(u"<td class=\"hlavni\">", u"</td>", u"."));
  FVlastnictvi = NvMala(s.TextPak(u"Forma vlastnictví: </td>", u"</td>", {u"&nbsp"}));
  const QString prvni = s.Text(u"<div id=\"poznext\">", u"</div>");
  const QString druhy = s.Text(u"<div class=\"mt3 mb15\">", u"</div>");
  // The description may stand in either block; the longer one is taken, and the second when both
  // are equally long.
  FPopis = DecodeHtmlEntities(prvni.size() > druhy.size() ? prvni : druhy);
  FFotografie = NajdiObrazky(AHtml, QStringLiteral("photoPP(event,"), QStringLiteral("/>"));
  const QString fotoServeru = QStringLiteral("https://") + Hostitel(Domeny.PortalC) + QStringLiteral("/photo");
  // A thumbnail's path is turned into that of the full photo: an entry with /thumb/12/a.jpg yields
  // /12/a.jpg, which is joined to the server's /photo. An entry without /thumb is removed from the
  // list.
  PrevedFotografie(FFotografie, [&](const QString &Zaznam) {
    const QString t = NajdiText(Zaznam, QStringLiteral("/thumb"), QStringLiteral("\""));
    return t.isEmpty() ? QString() : fotoServeru + t;
  });
  const auto plocha = [&](const char16_t *Znacka) { return s.Plocha(Znacka, u"</td>", {u"m2", u"."}); };
  if (ADruh == dnDum || ADruh == dnByt) {
    FStav = s.Nv(u"Stav objektu: </td>", u"</td>");
    FUzivani = Neuvedeno();
    FUzitnaPlocha = plocha(u"Užitná plocha: </td>");
    FPocetPater = CeleCislo(s.Text(u"Počet NP: </td>", u"</td>"));
  }
  if (ADruh == dnDum || ADruh == dnPozemek)
    PridejPozemek(*this, "Plocha pozemku", plocha(u"Plocha pozemku: </td>"));
  if (ADruh == dnDum) {
    FTypDomu = s.Nv(u"Druh budovy: </td>", u"</td>");
    FKonstrukce = s.Nv(u"Typ budovy: </td>", u"</td>");
    FPrislusenstvi = Neuvedeno();
    FZastavenaPlocha = plocha(u"Zastavěná plocha: </td>");
  } else if (ADruh == dnByt) {
    FTypDomu = Neuvedeno();
    FKonstrukce = s.Nv(u"Druh budovy: </td>", u"</td>");
    FTypBytu = s.Nv(u"Velikost bytu: </td>", u"</td>");
    FObytnaPlocha = plocha(u"Plocha bytu: </td>");
    FUmisteniBytu = CeleCislo(s.Text(u"Číslo podlaží: </td>", u"</td>"));
  } else if (ADruh == dnPozemek) {
    // The hard space is dropped before Neuvedeno sees the text, so a cell holding nothing else
    // counts as empty.
    FTypPozemku = NvMala(s.TextPak(u"Účel pozemku: </td>", u"</td>", {u"&nbsp;"}));
    NactiSite(*this, s, {u"Voda: </td>", u"Kanalizace: </td>", u"Elektroinstalace: </td>", u"Plyn: </td>"}, u"</td>");
  }
}

// ----------------------------------------------------------------- portal C

TRealityPortalC::TRealityPortalC(const QString &AURL, const QString &AHtml, TDruhNemovitosti ADruh,
                                 const TDomenyPortalu &Domeny) {
  // A search page, not an offer.
  if (!Zacni(*this, kZdrojPortalC, AURL, AHtml, kKodovani, kDOM, QStringLiteral("upřesněte váš výběr"), ADruh))
    return;
  const TStranka s(AHtml);
  FIdentifikace = Hostitel(Domeny.PortalC) + QStringLiteral(" - nabídka ") + s.Text(u"\">ID:", u"</div>");
  // "Kč/měs." stands ahead of "Kč" and "." because it contains both; dropping a part first would
  // leave "/měs" behind the figure.
  FNabidkovaCena = CisloZTextu(s.TextPak(u"<span class=\"detcena\">", u"</span>", {u"Kč/měs.", u"Kč", u"."}));
  FVlastnictvi = NvMala(s.TextPak(u"Forma vlastnictví:</th><td>", u"</td>", {u"&nbsp"}));
  // The piece up to the moreobal block is preferred; a page without that block falls back to the
  // first closing div.
  FPopis = DecodeHtmlEntities(s.Text(u"<div id=\"poznext\">", u"<div class=\"moreobal\">"));
  if (FPopis.isEmpty())
    FPopis = DecodeHtmlEntities(s.Text(u"<div id=\"poznext\">", u"</div>"));
  // The search is limited to the gallery tab, up to the start of the next one, so similar blocks
  // elsewhere on the page add no photos.
  const QString galerie = s.Surovy(u"<div class=\"tab\" id=\"galerie\">", u"<div class=\"tab\" id=\"okoli\">");
  FFotografie = NajdiObrazky(galerie, QStringLiteral("<div class=\"fotothumb\">"), QStringLiteral("</div>"));
  // The link is kept as it stands in the page, with no host put before it, unlike on the older
  // site.
  PrevedFotografie(FFotografie, [](const QString &Zaznam) {
    return NajdiText(Zaznam, QStringLiteral("a href=\""), QStringLiteral("\""));
  });
  // The unit occurs both as "m2" and with the superscript sign, so both are dropped.
  const auto plocha = [&](const char16_t *Znacka) { return s.Plocha(Znacka, u"</td>", {u"m2", u".", u"m²"}); };
  if (ADruh == dnDum || ADruh == dnByt) {
    FTypDomu = s.Nv(u"Typ budovy:</th><td>", u"</td>");
    FKonstrukce = s.Nv(u"Druh budovy:</th><td>", u"</td>");
    FStav = s.Nv(u"Stav objektu:</th><td>", u"</td>");
    FUzivani = Neuvedeno();
    FUzitnaPlocha = plocha(u"Užitná plocha:</th><td>");
    FPocetPater = CeleCislo(s.Text(u"Počet NP:</th><td>", u"</td>"));
  }
  if (ADruh == dnDum || ADruh == dnPozemek)
    PridejPozemek(*this, "Pozemek celkem", plocha(u"Pozemek celkem:</th><td>"));
  if (ADruh == dnDum) {
    FPrislusenstvi = Neuvedeno();
    FZastavenaPlocha = plocha(u"Zastavěná plocha:</th><td>");
    FObytnaPlocha = plocha(u"Podlahová plocha:</th><td>");
  } else if (ADruh == dnByt) {
    FTypBytu = s.Nv(u"Velikost bytu:</th><td>", u"</td>");
    FObytnaPlocha = plocha(u"Plocha bytu:</th><td>");
    // CeleCislo would give 0 for "3. patro"; without the dot and the word, 3 is left.
    FUmisteniBytu = CeleCislo(s.TextPak(u"Číslo podlaží:</th><td>", u"</td>", {u".", u"patro"}).trimmed());
  } else if (ADruh == dnPozemek) {
    FTypPozemku = NvMala(s.TextPak(u"Účel pozemku:</th><td>", u"</td>", {u"&nbsp;"}));
    NactiSite(*this, s, {u"Voda:</th><td>", u"Kanalizace:</th><td>", u"Elektroinstalace:</th><td>", u"Plyn:</th><td>"},
              u"</td>");
  }
}

QString TRealityPortalC::ZjistiURLFotografie(const QString &AHtml) const {
  const TStranka s(AHtml);
  // The picture opened in the viewer comes first, the main photo's link only when there is none.
  QString r = s.Text(u"id=\"fancybox-img\" src=\"", u"\"");
  if (r.isEmpty())
    r = s.Text(u"<a id=\"mainfoto\" href=\"", u"\"");
  return r;
}

// ------------------------------------------------------------------ readers

namespace {

// T must offer kKodovani, kDOM and kSouborPovoleni and a constructor taking address, page, kind
// and domains. A new portal needs such a class and a case in CtenarPortalu.
template <class T> TCtenarPortalu Ctenar(TWWWServer Server, const TDomenyPortalu &Domeny) {
  TCtenarPortalu c;
  c.Server = Server;
  c.Kodovani = T::kKodovani;
  c.DOM = T::kDOM;
  c.SouborPovoleni = QString::fromLatin1(T::kSouborPovoleni);
  // The domains are captured by value, so the reader stays usable after the caller's Domeny is
  // gone.
  c.Vytvor = [Domeny](const QString &AURL, const QString &AHtml, TDruhNemovitosti ADruh) {
    return std::unique_ptr<TRealityWww>(std::make_unique<T>(AURL, AHtml, ADruh, Domeny));
  };
  return c;
}

} // namespace

TCtenarPortalu CtenarPortalu(const QString &AURL, const TDomenyPortalu &Domeny) {
  const TWWWServer server = ZjistiWWWServer(AURL, Domeny);
  switch (server) {
  case kZdrojPortalA:
    return Ctenar<TRealityPortalA>(server, Domeny);
  case kZdrojPortalB:
    return Ctenar<TRealityPortalB>(server, Domeny);
  case kZdrojPortalC:
    // Both sites of portal C share one server value, so only the address tells them apart. The
    // test for an empty domain keeps all addresses from going to the older reader.
    if (!Domeny.PortalCStary.isEmpty() && AURL.contains(Domeny.PortalCStary, Qt::CaseInsensitive))
      return Ctenar<TRealityPortalCOld>(server, Domeny);
    return Ctenar<TRealityPortalC>(server, Domeny);
  default:
    break;
  }
  // An unknown server gets a reader with an empty Vytvor; callers must test it before the call.
  TCtenarPortalu c;
  c.Server = server;
  return c;
}

std::unique_ptr<TRealityWww> NabidkaZeStranky(const QString &AURL, const QString &AHtml, TDruhNemovitosti ADruh,
                                              const TDomenyPortalu &Domeny) {
  // Zacni makes the same test, but only once a reader has been chosen; here a blank address raises
  // instead of possibly ending as nullptr.
  if (AURL.trimmed().isEmpty())
    throw ENeplatnaAdresa();
  const TCtenarPortalu c = CtenarPortalu(AURL, Domeny);
  // nullptr means that no reader serves the address; a missing offer raises instead.
  return c.Vytvor ? c.Vytvor(AURL, AHtml, ADruh) : nullptr;
}

std::unique_ptr<TRealityWww> NactiNabidkuPortalu(const QString &AURL, TDruhNemovitosti ADruh, bool AZobrazitVarovani,
                                                 const TZdrojeNabidky &Zdroje, const TDomenyPortalu &Domeny) {
  if (AURL.trimmed().isEmpty())
    throw ENeplatnaAdresa();
  const TCtenarPortalu c = CtenarPortalu(AURL, Domeny);
  if (!c.Vytvor)
    return nullptr;
  // Both flags start as false, so a read without warnings goes ahead but is not recorded as
  // permitted.
  TAutorskaPrava prava;
  if (AZobrazitVarovani) {
    // The permission is settled before the page is requested, so a refusal loads nothing from the
    // portal.
    prava = AutorskaPrava(c.SouborPovoleni, Zdroje.StahniZeServeru);
    if (!prava.Zpracovat)
      throw Exception(QStringLiteral("Data nebyla přenesena\u00A0!"));
  }
  // Created only after the possible question to the user, so it covers just the loading and
  // parsing.
  const TBusyCursor cekani;
  // The page is loaded with the reader's own encoding and reading mode, since its markers were
  // written for that form of the page.
  std::unique_ptr<TRealityWww> r = c.Vytvor(AURL, Zdroje.NactiStranku(AURL, c.Kodovani, c.DOM), ADruh);
  // Takes the operator's consent only: when the user alone agreed, the offer is read but this
  // stays false.
  r->FZpracovaniPovoleno = prava.Povoleno;
  return r;
}
