/*
 * Follows one attached page and lets the user store it as a sample, or take its photo, only while
 * it looks like a single offer. A page arrives through PropojURL or OtevriPortal, goes on to
 * Pripoj and ends in one of the two PripojProhlizec methods, which set the attachment and have
 * AktualizujStav switch the buttons. The attachment is either a live browser window or a stored
 * address and title, not both at once. A save click runs through Uloz, which hands the address to
 * the item window found by NajdiFormularPolozky. The page source is the global ZdrojStranek, which
 * may be null.
 */
#include "online/manager/fmSpravceNabidek.h"

#include "items/framework/MyForm.h"
#include "online/manager/fmURL.h"
#include "online/manager/uZdrojStranek.h"
#include "online/unDataModuleOnline.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uInfoPanel.h"
#include "ui/controls/uNahledFoto.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>

TSpravceNabidek *SpravceNabidek = nullptr;

namespace {
constexpr int kSirka = 440;
// Without the menu bar, whose height the constructor adds to the fixed window size.
constexpr int kVyska = 158;
constexpr int kPruh = 20; // what stays on screen when slid away

const QString kVyberte = QStringLiteral("Otevřete preferovaný realitní portál, zadejte kritéria pro výběr nabídek a "
                                        "nakonec některou z nalezených nabídek vyberte...");
const QString kNabidka = QStringLiteral("Pokud se typ, velikost a vybavení nemovitosti v této nabídce blíží "
                                        "nemovitosti oceňované, přidejte tuto nabídku jako vzorek...");
const QString kBezFormulare = QStringLiteral("Není otevřen žádný formulář položky tržního ocenění, který by "
                                             "umožňoval uložení realitní nabídky jako vzorku !");
} // namespace

// The source found from the address decides which test applies; an address of no listed source is
// not an offer. The patterns are lower case, so address and title are lowered before the search.
bool JeStrankaNabidky(const QString &AURL, const QString &ATitulek, const TDomenyPortalu &Domeny) {
  const QString adresa = AURL.toLower();
  switch (ZjistiWWWServer(AURL, Domeny)) {
  case kZdrojPortalA:
    return adresa.contains(QLatin1String("/detail/"));
  case kZdrojPortalB:
  case kZdrojPortalBSesterska:
    return adresa.contains(QLatin1String("?id"));
  case kZdrojPortalC:
    // Here the title decides, so the answer can change while the address stays the same.
    return ATitulek.toLower().contains(QLatin1String("detail"));
  default:
    return false;
  }
}

TSpravceNabidek::TSpravceNabidek(QWidget *Parent)
    : QMainWindow(Parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      Domeny(TDomenyPortalu::ZNastaveni()) {
  auto *plocha = new QWidget(this);
  setCentralWidget(plocha);
  Image1 = new QLabel(plocha);
  Image1->setPixmap(style()->standardIcon(QStyle::SP_DirHomeIcon).pixmap(96, 96));
  Image1->setAlignment(Qt::AlignCenter);
  ipInfoPanel = new TInfoPanel(plocha);
  btUlozitVzorek = new QPushButton(QStringLiteral("Přidat vzorek"), plocha);
  btUlozitVzorek->setToolTip(
      QStringLiteral("Přidat aktuální realitní nabídku jako nový vzorku pro porovnávací metodu ocenění"));
  btUlozitFoto = new QPushButton(QStringLiteral("Přidat fotografii"), plocha);
  btUlozitFoto->setToolTip(QStringLiteral("Vložit vybranou fotografii do galerie fotografií aktuálního vzorku"));
  btServer = new QPushButton(QStringLiteral("Otevřít nový realitní portál"), plocha);
  btServer->setToolTip(QStringLiteral("Otevřít realitní server pro vyhledání vhodných nabídek"));
  btZasun = new QToolButton(plocha);
  btZasun->setArrowType(Qt::LeftArrow);

  meVybratNabidku = menuBar()->addAction(QStringLiteral("Připojit k realitnímu portálu"));
  meVybratNabidku->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  meVybratNabidku->setToolTip(QStringLiteral("Připojení k realitnímu portálu otevřenému v prohlížeči"));
  meOtevritServer = menuBar()->addAction(QStringLiteral("Otevřít nový realitní portál"));
  meOtevritServer->setToolTip(QStringLiteral("Otevření nového realitního portálu v samostatném okně prohlížeče"));
  pmNabidky = new QMenu(this);
  pmServery = new QMenu(this);
  // The captions double as addresses: mePouzitServerClick builds the address from the text, and an
  // empty domain gives an empty caption, which meOtevritServerClick hides.
  mePortalC = pmServery->addAction(HostPortalu(Domeny.PortalC));
  mePortalD = pmServery->addAction(HostPortalu(Domeny.PortalD));
  mePortalA = pmServery->addAction(HostPortalu(Domeny.PortalA));
  mePortalB = pmServery->addAction(HostPortalu(Domeny.PortalB));
  sbStatusBar = new QLabel(this);
  // The pages' titles are shown as they stand, never as markup.
  sbStatusBar->setTextFormat(Qt::PlainText);
  statusBar()->addWidget(sbStatusBar, 1);
  statusBar()->setSizeGripEnabled(false);

  // Height left for the central widget. With a status bar of 22 pixels it is 158 - 22 = 136, and
  // the picture below gets min(128, 136 - 8) = 128.
  const int vyska = kVyska - statusBar()->sizeHint().height();
  Image1->setGeometry(4, 4, 128, qMin(128, vyska - 8));
  // The width is 440 - 138 - 20 - 8 = 274, so the panel ends at 412, in line with the right edge
  // of the buttons below it (277 + 135), clear of the slide button that starts at 420.
  ipInfoPanel->setGeometry(138, 4, kSirka - 138 - kPruh - 8, 62);
  btUlozitVzorek->setGeometry(138, 70, 135, 26);
  btUlozitFoto->setGeometry(277, 70, 135, 26);
  btServer->setGeometry(138, 100, 274, 26);
  btZasun->setGeometry(kSirka - kPruh, 0, kPruh, vyska);
  setFixedSize(kSirka, kVyska + menuBar()->sizeHint().height());

  connect(btUlozitVzorek, &QPushButton::clicked, this, &TSpravceNabidek::btUlozitVzorekClick);
  connect(btUlozitFoto, &QPushButton::clicked, this, &TSpravceNabidek::btUlozitFotoClick);
  connect(btServer, &QPushButton::clicked, this, &TSpravceNabidek::meOtevritServerClick);
  connect(btZasun, &QToolButton::clicked, this, &TSpravceNabidek::btZasunClick);
  connect(meVybratNabidku, &QAction::triggered, this, &TSpravceNabidek::meVybratNabidkuClick);
  connect(meOtevritServer, &QAction::triggered, this, &TSpravceNabidek::meOtevritServerClick);
  // One connection serves the whole menu, since the signal passes the chosen action.
  connect(pmServery, &QMenu::triggered, this, &TSpravceNabidek::mePouzitServerClick);

  FIEEvents = new TIEEvents(this);
  connect(FIEEvents, &TIEEvents::OnQuit, this, [this] { PripojProhlizec(nullptr); });
  // The title can decide whether the page is an offer, so a new title also means a new check of
  // the state.
  connect(FIEEvents, &TIEEvents::TitleChange, this, [this](TIEEvents *, const QString &Text) {
    sbStatusBar->setText(Text);
    sbStatusBar->setToolTip(Text);
    AktualizujStav();
  });
  Informace(kVyberte, false, true);
  // The callback can outlive this window, so it holds a guarded pointer and answers false once the
  // window is gone.
  TPreview::SpravceNabidekViditelny = [okno = QPointer<TSpravceNabidek>(this)] { return okno && okno->isVisible(); };
}

TSpravceNabidek::~TSpravceNabidek() {
  // Another manager may have been set in the meantime; its pointer must stay.
  if (SpravceNabidek == this)
    SpravceNabidek = nullptr;
}

void TSpravceNabidek::ZobrazSpravce() {
  setWindowTitle(QStringLiteral("Valmira 7 - Správce realitních nabídek"));
  sbStatusBar->clear();
  Informace(kVyberte, false, true);
  // Asked before show(), because afterwards the window counts as visible and a reopening could not
  // be told from a mere raise.
  if (!isVisible() && ZdrojStranek)
    ZdrojStranek->ZacatekCteni();
  show();
  raise();
}

// AUlozit governs the two save buttons, AOstatni the portal and slide buttons. Uloz passes false
// for both to lock them all while it works.
void TSpravceNabidek::Informace(const QString &AInformace, bool AUlozit, bool AOstatni) {
  ipInfoPanel->SetCaption(AInformace);
  btUlozitVzorek->setEnabled(AUlozit);
  btUlozitFoto->setEnabled(AUlozit);
  btServer->setEnabled(AOstatni);
  btZasun->setEnabled(AOstatni);
  update();
}

// A live window is asked each time, so the address follows the user's browsing. When the window
// object is destroyed, the guarded pointer turns null and the stored text, emptied at attachment,
// reports that nothing is attached.
QString TSpravceNabidek::PripojenaAdresa() const { return FWebBrowser2 ? FWebBrowser2->LocationURL() : FURL; }

QString TSpravceNabidek::PripojenyTitulek() const { return FWebBrowser2 ? FWebBrowser2->LocationName() : FTitulek; }

void TSpravceNabidek::PripojProhlizec(TWebBrowser2 *AOkno) {
  // The old window is let go first, so its events cannot change the state of the new attachment.
  FIEEvents->Disconnect();
  FWebBrowser2 = AOkno;
  // Left in place, an older stored page would come back as the attached one as soon as this window
  // disappeared.
  FURL.clear();
  FTitulek.clear();
  if (AOkno)
    FIEEvents->ConnectTo(AOkno);
  sbStatusBar->setText(PripojenyTitulek());
  sbStatusBar->setToolTip(PripojenyTitulek());
  AktualizujStav();
}

void TSpravceNabidek::PripojProhlizec(const QString &AURL, const QString &ATitulek) {
  FIEEvents->Disconnect();
  FWebBrowser2 = nullptr;
  FURL = AURL;
  // Without an address there is no page, so the title is dropped with it and the status bar goes
  // blank.
  FTitulek = AURL.isEmpty() ? QString() : ATitulek;
  sbStatusBar->setText(FTitulek);
  sbStatusBar->setToolTip(FTitulek);
  AktualizujStav();
}

void TSpravceNabidek::AktualizujStav() {
  const QString adresa = PripojenaAdresa();
  if (!adresa.isEmpty() && JeStrankaNabidky(adresa, PripojenyTitulek(), Domeny))
    Informace(kNabidka, true, true);
  else
    Informace(kVyberte, false, true);
}

void TSpravceNabidek::PropojURL(const QString &AURL) {
  if (!ZdrojStranek)
    return;
  // A page that cannot be read raises and keeps the previous attachment.
  TOknoStranky okno;
  // The fourth argument is the only one that differs from the call in OtevriPortal, which passes
  // true to get a new window.
  ZdrojStranek->NactiZProhlizece(AURL, koUnicode, true, false, okno);
  Pripoj(okno, AURL);
}

// A source with windows returns one to follow. Otherwise the open pages are searched for exactly
// this address to learn its title; with duplicates the last one stays attached, and with no match
// the former attachment remains. ZdrojStranek must not be null here, which both callers check.
void TSpravceNabidek::Pripoj(const TOknoStranky &AOkno, const QString &AURL) {
  if (AOkno.Okno)
    PripojProhlizec(AOkno.Okno);
  else
    for (const TStrankaProhlizece &s : ZdrojStranek->OtevreneStranky())
      if (s.URL == AURL)
        PripojProhlizec(s.URL, s.Titulek);
}

TVzorekURL &TSpravceNabidek::DialogURL() {
  // The guarded pointer also becomes null when the dialog is destroyed, and a new one is then
  // made. This window owns the dialogs it makes.
  if (!VzorekURL)
    VzorekURL = new TVzorekURL(this);
  return *VzorekURL;
}

// The number of portal pages open decides the way on: none asks for an address, one is attached at
// once, more are offered in a menu.
void TSpravceNabidek::meVybratNabidkuClick() {
  pmNabidky->clear();
  QList<TStrankaProhlizece> portaly;
  // Sources from kZdrojPortalA upwards count as portals, so the order of the TWWWServer values
  // matters to this test.
  if (ZdrojStranek)
    for (const TStrankaProhlizece &s : ZdrojStranek->OtevreneStranky())
      if (ZjistiWWWServer(s.URL, Domeny) >= kZdrojPortalA)
        portaly << s;
  for (const TStrankaProhlizece &s : portaly) {
    QAction *polozka = pmNabidky->addAction(s.Titulek);
    polozka->setToolTip(s.URL);
    // The menu returns before the user chooses, and by then the local list is gone, so the lambda
    // keeps its own copy of the address.
    const QString adresa = s.URL;
    connect(polozka, &QAction::triggered, this, [this, adresa] { PropojURL(adresa); });
  }
  if (portaly.isEmpty()) {
    // A single group in the sense of ProjdeFiltrem: the commas separate alternatives, one of which
    // is enough. Search pages pass too, not just offers.
    const QString filtr =
        QStringLiteral("search,hledani,%1/detail,.%2,.%3,.%4,%5")
            .arg(Domeny.PortalA, Domeny.PortalC, Domeny.PortalB, Domeny.PortalBSesterska, HostPortalu(Domeny.PortalD));
    QString adresa;
    if (DialogURL().Zobrazit(QStringLiteral("Nabídky realitních portálů"), filtr, adresa))
      PropojURL(adresa);
  } else if (portaly.size() == 1) {
    PropojURL(portaly.first().URL);
  } else {
    // Places the menu just right of the first menu bar caption; the top of the central widget lies
    // directly below the menu bar.
    const int x = fontMetrics().horizontalAdvance(meVybratNabidku->text()) + 4;
    pmNabidky->popup(centralWidget()->mapToGlobal(QPoint(x, 0)));
  }
}

void TSpravceNabidek::meOtevritServerClick() {
  // A portal whose domain the settings do not give has no address to offer.
  bool nejaky = false;
  for (QAction *portal : {mePortalA, mePortalB, mePortalC}) {
    portal->setVisible(!portal->text().isEmpty());
    nejaky = nejaky || portal->isVisible();
  }
  // Portal D is not offered and does not count above, so a setting with its domain alone still
  // leads to the blank page.
  mePortalD->setVisible(false);
  if (nejaky)
    pmServery->popup(centralWidget()->mapToGlobal(QPoint(0, 0)));
  else
    OtevriPortal(QStringLiteral("about:blank")); // the user types the portal's address there
}

void TSpravceNabidek::mePouzitServerClick(QAction *Polozka) {
  QString adresa = Polozka->text();
  // In a menu caption an ampersand marks the shortcut letter and is no part of the host.
  adresa.remove(QLatin1Char('&'));
  if (!adresa.contains(QLatin1String("://")))
    adresa.prepend(QStringLiteral("https://"));
  OtevriPortal(adresa);
}

void TSpravceNabidek::OtevriPortal(const QString &AURL) {
  // Without a page source there is nothing to open the address with.
  if (!ZdrojStranek)
    return;
  TOknoStranky okno;
  ZdrojStranek->NactiZProhlizece(AURL, koUnicode, true, true, okno);
  Pripoj(okno, AURL);
}

TMyForm *TSpravceNabidek::NajdiFormularPolozky() {
  if (!HlavniOknoPolozek || !HlavniOknoPolozek->MDIArea())
    return nullptr;
  // The list comes in order of creation, so the search from its end finds the item window created
  // last, whichever is active. Other kinds of child windows are passed over.
  const QList<QMdiSubWindow *> okna = HlavniOknoPolozek->MDIArea()->subWindowList();
  for (qsizetype i = okna.size() - 1; i >= 0; --i)
    if (auto *formular = qobject_cast<TMyForm *>(okna[i]->widget()))
      return formular;
  return nullptr;
}

void TSpravceNabidek::btUlozitVzorekClick() {
  const QString adresa = PripojenaAdresa();
  if (adresa.isEmpty())
    return;
  if (ShowMessageDlg(
          QStringLiteral("Opravdu chcete nabídku\n\n\"%1\"\n\npřidat jako nový vzorek ?").arg(PripojenyTitulek()),
          mtConfirmation, MsgButtons({mbYes, mbNo})) != mrYes)
    return;
  // Addresses are compared as whole strings, so the same offer under a different query counts as
  // new. The default answer is No, so that a hasty Enter does not store a duplicate.
  if (FUlozeneNabidky.contains(adresa) &&
      ShowMessageDlgDefBtn(QStringLiteral("Tato nabídka již byla v této relaci jako vzorek uložena. Chcete ji přesto "
                                          "uložit znovu ?"),
                           mtConfirmation, MsgButtons({mbYes, mbNo}), 0, mbNo) != mrYes)
    return;
  Uloz(false);
}

void TSpravceNabidek::btUlozitFotoClick() {
  if (PripojenaAdresa().isEmpty())
    return;
  Uloz(true);
}

void TSpravceNabidek::Uloz(bool AFoto) {
  // Locks the buttons, so a second save cannot start while the item window is working.
  Informace(kNabidka, false, false);
  // Restored whatever the item window does, its errors included.
  struct TObnova {
    TSpravceNabidek *Spravce;
    ~TObnova() {
      if (DMOnline)
        DMOnline->ProhlizecDoPopredi = true;
      // Runs at the end of Uloz, after its closing message, so the buttons stay locked until that
      // message is dismissed. The browser flag is set to true whatever it was before.
      Spravce->Informace(kNabidka, true, true);
    }
  } obnova{this};
  if (DMOnline)
    DMOnline->ProhlizecDoPopredi = false;
  // Taken once, so the address recorded at the end is the one handed over, even if the user
  // browses on meanwhile.
  const QString adresa = PripojenaAdresa();
  const TWWWServer server = ZjistiWWWServer(adresa, Domeny);
  TMyForm *formular = NajdiFormularPolozky();
  // No item window and a refusal by the one found are treated alike and end in the same message.
  const bool prijato = formular && (AFoto ? formular->UlozFotografiiNabidky(server, adresa)
                                          : formular->UlozRealitniNabidku(server, adresa));
  if (!prijato) {
    ShowMessageDlg(kBezFormulare, mtError, MsgButtons({mbOK}));
    return;
  }
  // A photo is no sample: its address is not remembered, and success is not announced.
  if (AFoto)
    return;
  FUlozeneNabidky << adresa;
  ShowMessageDlg(QStringLiteral("Data byla úspěšně přenesena. Důkladně však prověřte jejich bezvadnost (není "
                                "zaručeno, že byla na realitní portál vložena korektně) !"),
                 mtWarning, MsgButtons({mbOK}));
}

// A negative x means slid away. With a width of 440 the window moves to 20 - 440 = -420, which
// leaves its last 20 pixels on screen, just where the slide button lies. The height on screen is
// kept, and the arrow shows the direction of the next move.
void TSpravceNabidek::btZasunClick() {
  if (x() < 0) {
    move(0, y());
    btZasun->setArrowType(Qt::LeftArrow);
  } else {
    move(kPruh - width(), y());
    btZasun->setArrowType(Qt::RightArrow);
  }
}
