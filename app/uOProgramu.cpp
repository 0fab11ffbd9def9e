/*
 * Builds the About box and the contacts window, opens the links they show, and supplies the rows
 * of the methods list and the debug switch. Small helpers make the labels, links, panel and
 * picture, and both constructors lay them out around the texts from UdajeVyrobce(). From the About
 * box one button runs the contacts window and another hands MetodikyOceneni() to PickAdjustment.
 * Link labels end in OtevriOdkazKontaktu, which decides by the text alone whether a mail program
 * or a browser is called.
 */
#include "app/uOProgramu.h"

#include "app/uVyrobce.h"
#include "decree/annex/uVyberUprav.h"
#include "ui/controls/uRichEditEx.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kModra = QStringLiteral("color: #000080;");
// The non-breaking space keeps "č.", the number and "Sb." on one line when the methods list wraps.
constexpr QChar kNbsp(0x00A0);

// The valuation decrees newest first, in the three lines of the list.
constexpr const char *kVyhlasky[3] = {
    "199/2014 441/2013 450/2012 387/2011 364/2010 460/2009 456/2008 3/2008 76/2007 617/2006 640/2004 452/2003 "
    "540/2002 325/2002 338/2001 173/2000 127/1999",
    "279/1997 295/1995 178/1994 611/1992 110/1992",
    "393/1991 40/1991 589/1990 316/1990 182/1988",
};

// Velikost 0 keeps the default font size and lets the text wrap; a positive pixel size makes a
// heading that stays on one line. Callers needing an unwrapped label of default size turn the
// wrapping off afterwards.
QLabel *Popisek(const QString &Text, QWidget *Parent, int Velikost = 0, bool Tucne = false) {
  auto *l = new QLabel(Text, Parent);
  QFont f = l->font();
  if (Velikost > 0)
    f.setPixelSize(Velikost);
  f.setBold(Tucne);
  l->setFont(f);
  l->setStyleSheet(kModra);
  l->setWordWrap(Velikost == 0);
  return l;
}

// A link that opens through OtevriOdkazKontaktu.
QLabel *Odkaz(const QString &Text, QWidget *Parent) {
  auto *l = Popisek(QStringLiteral("<a href=\"x\" style=\"color:#000080\">%1</a>").arg(Text.toHtmlEscaped()), Parent);
  l->setWordWrap(false);
  l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  l->setCursor(Qt::PointingHandCursor);
  // The href in the label is a dummy, so the address comes from the copy of Text the lambda holds.
  // The label is also the context object, which ends the connection when it is destroyed.
  QObject::connect(l, &QLabel::linkActivated, l, [Text] { OtevriOdkazKontaktu(Text); });
  return l;
}

QWidget *SvetlyPanel(QWidget *Parent) {
  auto *p = new QFrame(Parent);
  p->setObjectName(QStringLiteral("paSvetly"));
  // The selector names this one frame. Without it the border would spread to the labels inside,
  // because QLabel is itself a QFrame and style sheets pass down to children.
  p->setStyleSheet(QStringLiteral("#paSvetly { background: #F4F7FC; border: 1px solid #B8C4DA; }"));
  return p;
}

// The program's picture: its icon, large.
QLabel *Obrazek(QWidget *Parent, int Velikost) {
  auto *l = new QLabel(Parent);
  l->setPixmap(QIcon(QStringLiteral(":/valmira/valmira_256.png")).pixmap(Velikost, Velikost));
  l->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  return l;
}

} // namespace

bool OtevriOdkazKontaktu(const QString &Text) {
  const QString t = Text.trimmed();
  if (t.contains(QLatin1Char('@'))) {
    const QUrl url(QStringLiteral("mailto:") + t, QUrl::StrictMode);
    return url.isValid() && !t.contains(QLatin1Char(' ')) && QDesktopServices::openUrl(url);
  }
  // A text with a scheme of its own opens only when it is a web address.
  const QString schema = QUrl(t).scheme().toLower();
  if (!schema.isEmpty())
    return (schema == QLatin1String("http") || schema == QLatin1String("https")) && OpenLinkInBrowser(t);
  return OpenLinkInBrowser(QStringLiteral("http://") + t);
}

TPoleUpravy MetodikyOceneni() {
  TPoleUpravy r;
  // Rows with the same Skupina belong together: a title row carrying the letter, then a text row
  // with an empty Cislo.
  const auto pridej = [&r](int Skupina, TUpravaTyp Typ, bool Exkluzivni, const char *Cislo, const QString &Text) {
    TUprava u;
    u.Skupina = Skupina;
    u.Typ = Typ;
    u.ExkluzivniVyber = Exkluzivni;
    u.Cislo = QString::fromLatin1(Cislo);
    u.Text = Text;
    r.push_back(u);
  };
  QStringList radky;
  // Each string of kVyhlasky becomes one line of the list. The entry "199/2014" turns into "č.
  // 199/2014 Sb.", the entries are joined by commas, and the three lines are later joined by a
  // line break into a single row.
  for (const char *radek : kVyhlasky) {
    QStringList odkazy;
    for (const QString &cislo : QString::fromLatin1(radek).split(QLatin1Char(' ')))
      odkazy << QStringLiteral("č.") + kNbsp + cislo + kNbsp + QStringLiteral("Sb.");
    radky << odkazy.join(QStringLiteral(", "));
  }
  pridej(1, utTitulek, true, "a)",
         QStringLiteral("Oceňování podle všech vyhlášek MF ČR vydaných od roku 1988 (úřední oceňování)"));
  pridej(1, utText, false, "", radky.join(QStringLiteral("\r\n")));
  pridej(2, utTitulek, true, "b)", QStringLiteral("Oceňování podle obecné metodiky tržního oceňování"));
  pridej(2, utText, false, "",
         QStringLiteral("porovnávací metoda přímá, obvyklé nájemné, ekonomické nájemné, výnosová metoda (věčná renta, "
                        "zásobitel), nákladová metoda (věcná hodnota)"));
  pridej(3, utTitulek, true, "c)",
         QStringLiteral("Určení směrné hodnoty pro daň z nabytí nemovitých věcí podle vyhlášky"));
  pridej(3, utText, true, "", QStringLiteral("č. 419/2013 Sb."));
  pridej(4, utTitulek, true, "d)", QStringLiteral("Oceňování podle postupů (zásad) oceňování ÚZSVM"));
  pridej(4, utText, true, "", QStringLiteral("vydaných úřadem od roku 2008"));
  return r;
}

TAktualizace::TAktualizace(QWidget *Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("Aktualizace"));
  setWindowTitle(QStringLiteral("Kontakty na výrobce a distributora"));
  const TUdajeVyrobce v = UdajeVyrobce();
  QWidget *panel = SvetlyPanel(this);
  auto *texty = new QVBoxLayout;
  texty->addWidget(Popisek(QStringLiteral("Aktuální instalaci programu si můžete objednat na adrese:"), panel));
  QStringList adresa{v.Nazev};
  // The address arrives as one string with "|" between its lines, so "A|B" gives the name, A and B
  // under each other.
  adresa << v.Adresa.split(QLatin1Char('|'));
  texty->addWidget(Popisek(adresa.join(QLatin1Char('\n')), panel, 0, true));
  texty->addSpacing(6);
  texty->addWidget(Popisek(QStringLiteral("na elektronické adrese:"), panel));
  texty->addWidget(Odkaz(v.Email, panel));
  texty->addWidget(Popisek(QStringLiteral("telefonicky na čísle:"), panel));
  texty->addWidget(Popisek(v.Telefon, panel, 0, true));
  texty->addSpacing(6);
  texty->addWidget(
      Popisek(QStringLiteral("Konzultace k funkcím programu poskytuje ") + v.Konzultant + QLatin1Char('.'), panel));
  auto *konzultant = new QHBoxLayout;
  konzultant->addWidget(Popisek(QStringLiteral("Email:"), panel));
  konzultant->addWidget(Odkaz(v.KonzultantEmail, panel));
  QLabel *mobil = Popisek(QStringLiteral("mobil: ") + v.KonzultantMobil, panel);
  // Popisek made this label wrapping; beside the stretch in a horizontal row it could be squeezed
  // into several lines.
  mobil->setWordWrap(false);
  konzultant->addWidget(mobil);
  konzultant->addStretch();
  texty->addLayout(konzultant);
  texty->addSpacing(6);
  texty->addWidget(Odkaz(v.Web, panel));
  texty->addStretch();
  auto *obsah = new QHBoxLayout(panel);
  obsah->addLayout(texty, 1);
  obsah->addWidget(Obrazek(panel, 128));
  panel->setMinimumWidth(560);
  btOK = new QPushButton(QStringLiteral("OK"), this);
  btOK->setDefault(true);
  auto *dole = new QHBoxLayout;
  dole->addStretch();
  dole->addWidget(btOK);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(panel);
  layout->addLayout(dole);
  connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
}

TAboutBox::TAboutBox(QWidget *Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("O programu ..."));
  const TUdajeVyrobce v = UdajeVyrobce();
  QWidget *panel = SvetlyPanel(this);
  auto *texty = new QVBoxLayout;
  texty->addWidget(Popisek(QStringLiteral("Valmira 7"), panel, 40, true));
  // Left empty here, because showEvent fills in the version.
  laVerze = Popisek(QString(), panel, 14);
  laVerze->setObjectName(QStringLiteral("laVerze"));
  texty->addWidget(laVerze);
  auto *metody = new QHBoxLayout;
  metody->addWidget(
      Popisek(QStringLiteral("Oceňování nemovitostí - úřední, tržní a dle postupů ÚZSVM"), panel, 13, true));
  btMetodiky = new QPushButton(QStringLiteral("..."), panel);
  btMetodiky->setFixedWidth(28);
  metody->addWidget(btMetodiky);
  metody->addStretch();
  texty->addLayout(metody);
  texty->addSpacing(8);
  texty->addWidget(Popisek(QStringLiteral("Odborná spolupráce:"), panel, 0, true));
  texty->addWidget(Popisek(v.Spoluprace.split(QLatin1Char('|')).join(QLatin1Char('\n')), panel));
  texty->addSpacing(8);
  texty->addWidget(Popisek(v.Prava, panel));
  texty->addWidget(Odkaz(v.Web, panel));
  texty->addStretch();
  auto *obsah = new QHBoxLayout(panel);
  obsah->addWidget(Obrazek(panel, 160));
  obsah->addLayout(texty, 1);
  btOK = new QPushButton(QStringLiteral("OK"), this);
  btOK->setDefault(true);
  btKontakty = new QPushButton(QStringLiteral("Kontakty"), this);
  auto *dole = new QHBoxLayout;
  dole->addWidget(btKontakty);
  dole->addStretch();
  dole->addWidget(btOK);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(panel);
  layout->addLayout(dole);
  connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
  // The contacts window is a temporary: exec() holds it until the user closes it, then it is
  // destroyed, so each click builds a new one.
  connect(btKontakty, &QPushButton::clicked, this, [this] { TAktualizace(this).exec(); });
  connect(btMetodiky, &QPushButton::clicked, this, &TAboutBox::btMetodikyClick);
  // Puts the focus back on OK when the box closes. If the same object is shown again, it starts
  // there and not on the button used last.
  connect(this, &QDialog::finished, btOK, [this] { btOK->setFocus(); });
}

void TAboutBox::showEvent(QShowEvent *Event) {
  // Read at each showing and not in the constructor, so a version set on the application after the
  // box was built still appears.
  laVerze->setText(QStringLiteral("verze ") + QCoreApplication::applicationVersion());
  QDialog::showEvent(Event);
}

void TAboutBox::btMetodikyClick() {
  // PickAdjustment needs a variable for its value. The list is opened just for reading here, so
  // the number and the choice are dropped.
  double ignorovana = 0;
  PickAdjustment(MetodikyOceneni(), zuZadne, QStringLiteral("Valmira 7 - metodiky ocenění"), ignorovana);
}

bool LadiciRezimZProstredi() {
  // Surrounding blanks do not count: " 0 " is off like "0", and a value of blanks alone is off
  // like an unset variable. Other texts switch the mode on, even "false".
  const QByteArray hodnota = qgetenv("VALMIRA_LADENI").trimmed();
  return !hodnota.isEmpty() && hodnota != "0";
}
