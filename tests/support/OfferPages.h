/*
 * Supplies fixed portal domains, offer addresses on those domains and the HTML a reader would find
 * there. The fixture of the offers manager writes the domains to the settings, and a page function
 * pairs with the address function of the same ending. The hosts are spelled out again in the
 * addresses and in the picture links, so a changed domain has to be changed there too. Entities
 * and tags stay in the text as a server would send them, and the areas within a page differ from
 * one another, so a value read from the wrong row shows.
 */
#pragma once
// Offer pages of the listing portals as the tests save them: one page per
// portal with the markers of every kind of property, and the addresses and
// domains they are read under. Shared by the tests, the fuzz seeds and the
// benchmark.

#include "online/offers/uRealityWww.h"

#include <QString>

// Made-up domains: portal C's is part of A's, B's and D's, as it is of the
// real portals, so that the order of the detection matters.
inline TDomenyPortalu TestDomenyPortalu() {
  // Nainstaluj takes this set by default and NastavDomenyPortalu copies it field by field into the
  // settings, so a new field needs its line there as well.
  TDomenyPortalu d;
  d.Registr = QStringLiteral("registr-nemovitosti.test");
  d.PortalA = QStringLiteral("anabidky-c.cz");
  d.PortalB = QStringLiteral("bnabidky-c.cz");
  // PortalB does not occur in the sister's name, so a search for B's domain cannot find it.
  d.PortalBSesterska = QStringLiteral("sestra-b.cz");
  d.PortalC = QStringLiteral("nabidky-c.cz");
  // The old host ends in portal C's domain as well. A substring search for PortalC succeeds in
  // addresses of both layouts, so PortalCStary has to be tried first to tell them apart.
  d.PortalCStary = QStringLiteral("stare.nabidky-c.cz");
  d.PortalD = QStringLiteral("dnabidky-c.cz");
  return d;
}

// The number in the path is only part of the ID on the page: 1234 here against A-1234 in
// StrankaPortaluA, and 77 against 2024-77 for portal B. An ID read from the page can thus be told
// from one cut out of the address.
inline QString AdresaPortaluA() { return QStringLiteral("https://www.anabidky-c.cz/detail/prodej/dum/1234"); }
inline QString AdresaPortaluB() { return QStringLiteral("https://www.bnabidky-c.cz/nemovitost/77.html"); }
// The offer number is in the query here, not in the path; the same 12345 stands in the page's
// heading and in its thumbnail paths.
inline QString AdresaPortaluCStara() { return QStringLiteral("http://stare.nabidky-c.cz/nabidka.php?id=12345"); }
inline QString AdresaPortaluC() { return QStringLiteral("https://www.nabidky-c.cz/detail/4455"); }

// The price separates thousands with non-breaking space entities and ends in ",- Kč", while the
// plot area uses a plain space, so 1 250 means 1250. The 2 of the unit sits in a sup element:
// stripping the tags leaves a digit that is no part of the number. The gas label alone is wrapped
// in strong, so its text does not directly follow the label tag as the others do.
inline QString StrankaPortaluA() {
  return QStringLiteral(
      "<!DOCTYPE html><html><head><title>Nabídka</title></head><body class=\"detail\">\n"
      "<h1 class=\"page-title ng-binding\">Prodej Rodinného domu 5+1 <span class=\"location\">Jihlava</span></h1>\n"
      "<div class=\"params\">\n"
      "<li><label>ID zakázky:</label><span> A-1234 </span></li>\n"
      "<span class=\"price\" ng-bind=\"contentData.price\">3&nbsp;450&nbsp;000,- Kč</span>\n"
      "<li><label>Vlastnictví:</label><span>Osobní</span></li>\n"
      "<li><label>Stavba:</label><span>Cihlová</span></li>\n"
      "<li><label>Stav objektu:</label><span>Velmi dobrý</span></li>\n"
      "<li><label>Užitná plocha:</label><span>145 m<sup>2</sup></span></li>\n"
      "<li><label>Plocha zastavěná:</label><span>98 m<sup>2</sup></span></li>\n"
      "<li><label>Plocha podlahová:</label><span>132 m<sup>2</sup></span></li>\n"
      "<li><label>Plocha pozemku:</label><span>1 250 m<sup>2</sup></span></li>\n"
      "<li><label>Podlaží:</label><span>2</span></li>\n"
      "<li><label>Počet bytů:</label><span>1</span></li>\n"
      "<li><label>Voda:</label><span>Vodovod</span></li>\n"
      "<li><label>Odpad:</label><span>Kanalizace</span></li>\n"
      "<li><label>Elektřina:</label><span>230V</span></li>\n"
      "<li><label><strong>Plyn:</strong></label><span>Plynovod</span></li>\n"
      "</div>\n"
      "<div class=\"description\" ng-bind-html=\"contentData.description | lineFilter\">"
      "Dům &amp; zahrada<br>u lesa</div>\n"
      "<div class=\"gallery\"><div class=\"image active\"><img src=\"https://foto.anabidky-c.cz/1.jpg\" alt=\"\"></div>"
      "</div>\n"
      "</body></html>\n");
}

// Label and value share one cell, as in "Zastavěná plocha: 110 m2"; only the floor splits them
// into a th and a td. A dot separates thousands, so 1.240 m2 means 1240 and not a decimal
// fraction.
inline QString StrankaPortaluB() {
  // The description has no marker of its own: it lies between its h3 heading and the div of class
  // clear. Its quotation marks are entities.
  return QStringLiteral(
      "<html><head><title>Nemovitost</title></head><body>\n"
      "<h1>Prodej domu (Rodinný dům)</h1>\n"
      "<strong class=\"price_num\">2.950.000 Kč</strong>\n"
      "<table>\n"
      "<tr><td>ID nemovitosti: 2024-77</td></tr>\n"
      "<tr><td>Vlastnictví: Osobní</td></tr>\n"
      "<tr><td><span>Typ konstrukce: Cihlová</span></td></tr>\n"
      "<tr><td>Stav nemovitosti: Dobrý</td></tr>\n"
      "<tr><td>Užitná plocha: 160 m<sup>2</sup></td></tr>\n"
      "<tr><td>Zastavěná plocha: 110 m2</td></tr>\n"
      "<tr><td>Obytná plocha: 95 m2</td></tr>\n"
      "<tr><td>Celková plocha: 1.240 m2</td></tr>\n"
      "<tr><td>Místností: 3+1</td></tr>\n"
      "<tr><th>Patro</th><td>4</td></tr>\n"
      "<tr><td>Zdroj vody: Obecní vodovod</td></tr>\n"
      "<tr><td>Kanalizace: Septik</td></tr>\n"
      "<tr><td>Elektrický proud: 400 V</td></tr>\n"
      "<tr><td>Plyn: Ne</td></tr>\n"
      "</table>\n"
      "<h3>Popis nemovitosti</h3><p>Dům v klidné části &quot;Na Kopci&quot;.</p><div class=\"clear\"></div>\n"
      "<div id=\"cboxLoadedContent\" style=\"width:800px\"><img class=\"cboxPhoto\" "
      "src=\"https://foto.bnabidky-c.cz/77/1.jpg\"></div>\n"
      "</body></html>\n");
}

// Label and value are in neighbouring cells, and each label cell has a space behind the colon,
// which an exact search must include. The price and its currency are separate cells too.
inline QString StrankaPortaluCStara() {
  // Two texts can serve as the description, the short one in poznext and the longer one in the div
  // below it. Three images share the photoPP handler, but only the first and third lie under
  // thumb; the second is a map, so the handler alone does not mark a photo.
  return QStringLiteral("<html><head><title>nabidky-c.cz - detail nabídky</title></head><body>\n"
                        "<h2>DETAIL NABÍDKY 12345</h2>\n"
                        "<table>\n"
                        "<tr><td class=\"hlavni\">1.990.000</td><td>Kč</td></tr>\n"
                        "<tr><td>Forma vlastnictví: </td><td>Osobní</td></tr>\n"
                        "<tr><td>Druh budovy: </td><td>Rodinný</td></tr>\n"
                        "<tr><td>Typ budovy: </td><td>Zděná</td></tr>\n"
                        "<tr><td>Stav objektu: </td><td>Dobrý</td></tr>\n"
                        "<tr><td>Užitná plocha: </td><td>1.120 m2</td></tr>\n"
                        "<tr><td>Zastavěná plocha: </td><td>90 m&sup2;</td></tr>\n"
                        "<tr><td>Počet NP: </td><td>2</td></tr>\n"
                        "<tr><td>Plocha pozemku: </td><td>640 m2</td></tr>\n"
                        "<tr><td>Účel pozemku: </td><td>Bydlení</td></tr>\n"
                        "<tr><td>Voda: </td><td>Studna</td></tr>\n"
                        "<tr><td>Kanalizace: </td><td>Žumpa</td></tr>\n"
                        "<tr><td>Elektroinstalace: </td><td>230 V</td></tr>\n"
                        "<tr><td>Plyn: </td><td>Není</td></tr>\n"
                        "<tr><td>Velikost bytu: </td><td>3+1</td></tr>\n"
                        "<tr><td>Plocha bytu: </td><td>72 m2</td></tr>\n"
                        "<tr><td>Číslo podlaží: </td><td>3</td></tr>\n"
                        "</table>\n"
                        "<div id=\"poznext\">Krátce.</div>\n"
                        "<div class=\"mt3 mb15\">Delší popis &amp; více.</div>\n"
                        "<img onclick=\"photoPP(event, 1)\" src=\"http://stare.nabidky-c.cz/thumb/12345/1.jpg\" />\n"
                        "<img onclick=\"photoPP(event, 2)\" src=\"http://stare.nabidky-c.cz/mapa.png\" />\n"
                        "<img onclick=\"photoPP(event, 3)\" src=\"http://stare.nabidky-c.cz/thumb/12345/2.jpg\" />\n"
                        "</body></html>\n");
}

// Many labels are those of the old layout, but they stand in th cells with no space behind the
// colon, so the old row markers do not fit. The floor, "3. patro", has text behind its number and
// differs from the 8 in Počet NP.
inline QString StrankaPortaluC() {
  // The description contains an inner div with the word "více", so the first closing div tag comes
  // only after that extra word. The middle thumb of the gallery has no link: three blocks give two
  // photos, whose full pictures are in the href and not in the img source.
  return QStringLiteral(
      "<html><head><title>nabidky-c.cz</title></head><body>\n"
      "<div class=\"ident\">ID: 4455</div>\n"
      "<span class=\"detcena\">2.490.000 Kč</span>\n"
      "<table>\n"
      "<tr><th>Forma vlastnictví:</th><td>Družstevní</td></tr>\n"
      "<tr><th>Typ budovy:</th><td>Panelový</td></tr>\n"
      "<tr><th>Druh budovy:</th><td>Bytový dům</td></tr>\n"
      "<tr><th>Stav objektu:</th><td>Po rekonstrukci</td></tr>\n"
      "<tr><th>Užitná plocha:</th><td>74 m²</td></tr>\n"
      "<tr><th>Zastavěná plocha:</th><td>1.020 m2</td></tr>\n"
      "<tr><th>Podlahová plocha:</th><td>68 m2</td></tr>\n"
      "<tr><th>Počet NP:</th><td>8</td></tr>\n"
      "<tr><th>Pozemek celkem:</th><td>2.300 m²</td></tr>\n"
      "<tr><th>Účel pozemku:</th><td>Zahrada</td></tr>\n"
      "<tr><th>Voda:</th><td>Vodovod</td></tr>\n"
      "<tr><th>Kanalizace:</th><td>Veřejná</td></tr>\n"
      "<tr><th>Elektroinstalace:</th><td>230 V</td></tr>\n"
      "<tr><th>Plyn:</th><td>Plynovod</td></tr>\n"
      "<tr><th>Velikost bytu:</th><td>3+kk</td></tr>\n"
      "<tr><th>Plocha bytu:</th><td>70 m2</td></tr>\n"
      "<tr><th>Číslo podlaží:</th><td>3. patro</td></tr>\n"
      "</table>\n"
      "<div id=\"poznext\">Byt po rekonstrukci &amp; s lodžií.<div class=\"moreobal\">více</div></div>\n"
      "<div class=\"tab\" id=\"galerie\">"
      "<div class=\"fotothumb\"><a href=\"https://foto.nabidky-c.cz/4455/1.jpg\"><img src=\"t1.jpg\"></a></div>"
      "<div class=\"fotothumb\"><span>bez odkazu</span></div>"
      "<div class=\"fotothumb\"><a href=\"https://foto.nabidky-c.cz/4455/2.jpg\"><img src=\"t2.jpg\"></a></div>"
      "</div><div class=\"tab\" id=\"okoli\">mapa</div>\n"
      "<img id=\"fancybox-img\" src=\"https://foto.nabidky-c.cz/4455/velka.jpg\">\n"
      "</body></html>\n");
}

// A page of the same portal without any marker.
inline QString StrankaBezZnacek() { return QStringLiteral("<html><body><p>Nic tu není.</p></body></html>"); }
