/*
 * Asks for one address or ID, typed, pasted or picked from the open pages that pass a filter. The
 * Zobrazit for a source sets the caption, the filter and the visible controls, then passes on to
 * the general one, which fills the list, runs the dialog and returns the edit's text.
 * ProjdeFiltrem and HostPortalu are free functions that the offers manager shares in part.
 */
#include "online/manager/fmURL.h"

#include "online/manager/uZdrojStranek.h"
#include "ui/controls/uInfoPanel.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kVyska = 125;
constexpr int kSirka = 700;
const QString kAdresa = QStringLiteral("Vložte adresu stránky zkopírovanou z webového prohlížeče:");
} // namespace

// With the filter "x,y|?id" an address needs "?id" and at least one of "x" and "y". The parts are
// plain text, not patterns, so the question mark stands for itself.
bool ProjdeFiltrem(const QString &AURL, const QString &AFiltr) {
  if (AFiltr.isEmpty())
    return true;
  for (const QString &skupina : AFiltr.split(QLatin1Char('|'))) {
    bool nalezena = false;
    for (const QString &alternativa : skupina.split(QLatin1Char(',')))
      nalezena = nalezena || AURL.contains(alternativa, Qt::CaseInsensitive);
    if (!nalezena)
      return false;
  }
  return true;
}

QString HostPortalu(const QString &ADomena) {
  // An empty domain stays empty, so callers can still tell that the portal is not set; an existing
  // prefix is not doubled.
  if (ADomena.isEmpty() || ADomena.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
    return ADomena;
  return QStringLiteral("www.") + ADomena;
}

TVzorekURL::TVzorekURL(QWidget *Parent) : QDialog(Parent), Domeny(TDomenyPortalu::ZNastaveni()) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  laURL = new QLabel(kAdresa, this);
  cbURL2 = new QComboBox(this);
  cbURL2->setFocusPolicy(Qt::NoFocus);
  cbURL2->setEditable(false);
  edURL = new QLineEdit(this);
  edURL->setObjectName(QStringLiteral("edURL"));
  btOK = new QPushButton(QStringLiteral("OK"), this);
  btOK->setDefault(true);
  btCancel = new QPushButton(QStringLiteral("Storno"), this);
  ipInfoPanel = new TInfoPanel(this);
  ipInfoPanel->SetCaption(
      QStringLiteral("Stránku s nabídkou realitního serveru můžete vybrat i pomocí rozbalovacího seznamu..."));
  connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cbURL2, &QComboBox::activated, this, &TVzorekURL::cbURL2CloseUp);
  setMinimumWidth(kSirka);
  resize(kSirka, kVyska);
  setFixedHeight(kVyska);
}

void TVzorekURL::resizeEvent(QResizeEvent *) {
  // The width comes from the dialog and not from the event, as Zobrazit calls this with a null
  // event. At 700 pixels the edit box gets 700 - 16 - 22 = 662, or 684 without the list.
  const int w = width();
  laURL->setGeometry(8, 8, w - 16, 16);
  cbURL2->setGeometry(8, 28, w - 16, 24);
  // Only the list's drop-down button shows beside the edit box; without
  // the list the box takes the whole width.
  edURL->setGeometry(8, 28, w - 16 - (cbURL2->isHidden() ? 0 : 22), 24);
  ipInfoPanel->setGeometry(8, 62, w - 190, 50);
  btOK->setGeometry(w - 172, 86, 78, 26);
  btCancel->setGeometry(w - 88, 86, 78, 26);
}

bool TVzorekURL::Zobrazit(TWWWServer AZdrojDatID, QString &AURL) {
  laURL->setText(kAdresa);
  // The dialog is reused, and an earlier showing for the register may have left the list and the
  // panel hidden.
  cbURL2->show();
  ipInfoPanel->setVisible(true);
  const QString nacteni = QStringLiteral("Načtení dat z ");
  QString titulek;
  QString filtr;
  switch (AZdrojDatID) {
  case kZdrojRegistr:
    titulek = nacteni + HostPortalu(Domeny.Registr);
    laURL->setText(QStringLiteral("Zadejte ID nemovitosti v registru nemovitostí:"));
    cbURL2->hide();
    ipInfoPanel->setVisible(false);
    break;
  case kZdrojPortalA:
    titulek = nacteni + HostPortalu(Domeny.PortalA);
    // Two groups: the address must contain both the portal's domain and "detail".
    filtr = Domeny.PortalA + QStringLiteral("|detail");
    break;
  case kZdrojPortalB:
    titulek = nacteni + HostPortalu(Domeny.PortalB);
    filtr = QLatin1Char('.') + Domeny.PortalB + QStringLiteral("|?id");
    break;
  case kZdrojPortalBSesterska:
    titulek = nacteni + HostPortalu(Domeny.PortalBSesterska);
    filtr = QLatin1Char('.') + Domeny.PortalBSesterska + QStringLiteral("|?id");
    break;
  case kZdrojPortalC:
    titulek = nacteni + HostPortalu(Domeny.PortalC);
    filtr = QLatin1Char('.') + Domeny.PortalC;
    break;
  case kZdrojPortalD:
    titulek = nacteni + HostPortalu(Domeny.PortalD);
    filtr = HostPortalu(Domeny.PortalD);
    break;
  default:
    return false;
  }
  return Zobrazit(titulek, filtr, AURL);
}

bool TVzorekURL::Zobrazit(const QString &ATitulek, const QString &AFiltr, QString &AURL) {
  setWindowTitle(ATitulek);
  // Showing or hiding the list does not resize the dialog, so the edit box has to be laid out
  // again by hand.
  resizeEvent(nullptr);
  FFiltr = AFiltr;
  // Needs FFiltr set, and must precede the lines below, which use the new list and FURL.
  NaplnSeznam();
  ipInfoPanel->setVisible(ipInfoPanel->Visible() && cbURL2->count() > 0);
  const QString schranka = QGuiApplication::clipboard()->text();
  // The clipboard is offered only when the caller gave no address and the copied text is exactly
  // one of the listed addresses, so unrelated text does not get in.
  edURL->setText(AURL.isEmpty() && FURL.contains(schranka) ? schranka : AURL);
  if (parentWidget())
    move(parentWidget()->window()->geometry().center() - rect().center());
  edURL->setFocus();
  const bool ok = exec() == QDialog::Accepted;
  AURL = edURL->text();
  return ok;
}

void TVzorekURL::NaplnSeznam() {
  FURL.clear();
  QStringList titulky;
  if (ZdrojStranek)
    for (const TStrankaProhlizece &s : ZdrojStranek->OtevreneStranky())
      if (ProjdeFiltrem(s.URL, FFiltr)) {
        // FURL and the titles grow together: cbURL2CloseUp takes a list index as an index into
        // FURL.
        FURL << s.URL;
        titulky << s.Titulek;
      }
  cbURL2->clear();
  cbURL2->addItems(titulky);
  // Nothing is preselected, as the edit box holds the address that counts.
  cbURL2->setCurrentIndex(-1);
}

void TVzorekURL::cbURL2CloseUp(int Index) {
  if (Index < 0 || Index >= FURL.size())
    return;
  edURL->setText(FURL[Index]);
  edURL->setFocus();
}
