/*
 * Builds the project properties window, wires its controls to their handlers and offers the window
 * to the program through ProjectProperties. A caller creates it, fills it with NactiData, may run
 * it, and writes it back with UlozData; the store takes what the controls hold, so the load must
 * come first. While a window exists, the photo-frame option of the descriptions is its check box
 * instead of the document's value. The event filter adds the keyboard stepping between controls,
 * and closing by any of the usual ways asks FormCloseQuery.
 */
#include "app/uNastaveni.h"

#include "app/uPanelPolohy.h"

#include "app/fmDetailyNastaveni.h"
#include "app/fmKomentar.h"
#include "app/fmNovyOddil.h"
#include "app/fmParametryStranky.h"
#include "app/fmParametryTextu.h"
#include "items/framework/MyForm.h"
#include "items/framework/uDialogy.h"
#include "persistence/uPolePopisu.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uDatumV.h"
#include "ui/controls/uRichEditEx.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

// Asks for the keyboard's present state; the state kept from the last delivered event could be out
// of date after a message box.
std::function<bool()> TNastaveni::CtrlDrzen = [] {
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
};

namespace {

// The properties window that holds the photo-frame option while it is open.
QPointer<TNastaveni> OknoVolbyRamecku;

void NastavVolbuRamecku(TNastaveni *Okno) {
  // Both statics are filled on the first call only, before the accessors are replaced below. Taken
  // again for a second window, they would hold these lambdas, which would then call themselves
  // without end.
  static const std::function<bool()> document = TPopis::CtiVolbuRamecku;
  static const std::function<void(bool)> documentWrite = TPopis::ZapisVolbuRamecku;
  OknoVolbyRamecku = Okno;
  TPopis::CtiVolbuRamecku = [] {
    // With no window left the document's own reader answers, or false when there was none.
    return OknoVolbyRamecku ? OknoVolbyRamecku->cbOramovatFoto->isChecked() : document && document();
  };
  TPopis::ZapisVolbuRamecku = [](bool Value) {
    if (OknoVolbyRamecku)
      OknoVolbyRamecku->cbOramovatFoto->setChecked(Value);
    else if (documentWrite)
      documentWrite(Value);
  };
}

} // namespace

TNastaveni::TNastaveni(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      FDetaily(new TDetailyNastaveni(this)) {
  setObjectName(QStringLiteral("Nastaveni"));
  setWindowTitle(QStringLiteral("Vlastnosti projektu"));
  pcVlastnostiProjektu = new QTabWidget(this);
  pcVlastnostiProjektu->setObjectName(QStringLiteral("pcVlastnostiProjektu"));
  pcVlastnostiProjektu->setIconSize(QSize(24, 24));
  pcVlastnostiProjektu->addTab(VytvorEvidencniUdaje(), QStringLiteral("Evidenční údaje"));
  pcVlastnostiProjektu->addTab(VytvorFotografii(), QStringLiteral("Úvodní fotografie"));
  pcVlastnostiProjektu->addTab(VytvorMakra(), QStringLiteral("Uživatelská makra"));
  pcVlastnostiProjektu->addTab(VytvorKonfiguraci(), QStringLiteral("Konfigurace textu ocenění"));
  btZavrit = new QPushButton(QStringLiteral("Zavřít okno"), this);
  btZavrit->setObjectName(QStringLiteral("btZavrit"));
  auto *spodek = new QHBoxLayout;
  spodek->addStretch(1);
  spodek->addWidget(btZavrit);
  auto *okno = new QVBoxLayout(this);
  okno->addWidget(pcVlastnostiProjektu, 1);
  okno->addLayout(spodek);
  resize(760, 720);

  NacitaniDat = false;
  edDatum->setMinimumDate(QDate(1989, 1, 1));
  cbNazevOddilu->setEnabled(!JeOtevrenoOknoPolozky());
  for (int typ : {dpUredni, dpTrzni, dpMajetekStatu, dpMakler, dpSmernaHodnota}) {
    QString nazev;
    MethodologyName(typ, nazev);
    // The type travels with the entry, so a choice does not depend on the order of the list.
    cbMetodika->AddObject(nazev, typ);
  }
  // Chosen before Propoj assigns OnChanged, so this starting value does not run cbMetodikaChanged.
  cbMetodika->setCurrentIndex(0);
  ZnackujPredpisy(*cbPredpis);
  // The number is the rounding unit in crowns and becomes the item's data; 0 means no rounding.
  const std::pair<const char *, int> zaokrouhleni[] = {{"zaokrouhlit na milióny Kč", 1000000},
                                                       {"zaokrouhlit na statisíce Kč", 100000},
                                                       {"zaokrouhlit na desetitisíce Kč", 10000},
                                                       {"zaokrouhlit na tisíce Kč", 1000},
                                                       {"nezaokrouhlovat", 0}};
  for (const auto &[text, jednotka] : zaokrouhleni)
    cbZaokrouhleniOddilu->addItem(QString::fromUtf8(text), jednotka);
  // Five entries give index 4, the one without rounding, as the starting choice.
  cbZaokrouhleniOddilu->setCurrentIndex(cbZaokrouhleniOddilu->count() - 1);

  NovyOddil = [this](QString &Nazev, bool &Kopie) { return TNovyOddil(this).Execute(Nazev, Kopie); };
  OddilProVH = [this](QString &Nazev) { return TOddilProVH(this).Execute(Nazev); };
  UpravText = [this](QString &Text, TUpravaTextu &Uprava) {
    TKomentar editor(this);
    editor.SetMakraStrana(Uprava.MakraStrana);
    editor.cbUzivatelskaVolba1->setVisible(!Uprava.TitulekVolby.isEmpty());
    editor.cbUzivatelskaVolba1->setMinimumWidth(300);
    editor.cbUzivatelskaVolba1->setText(Uprava.TitulekVolby);
    editor.cbUzivatelskaVolba1->setChecked(Uprava.Volba);
    // The properties keep plain RTF, without photos.
    editor.SetZalozkaFoto(false);
    editor.ZobrazKomentar(Text, Uprava.Titulek);
    editor.SetZalozkaFoto(true);
    // The editor delivers its RTF as bytes in code page 1250, which are decoded before they
    // replace the caller's text.
    Text = FromCp1250(GetRichEditRtf(*editor.edPopis));
    Uprava.Volba = editor.cbUzivatelskaVolba1->isChecked();
  };
  ZadejTitulek = [this](QString &Titulek) {
    return InputQuery(this, QStringLiteral("Titulek"), QStringLiteral("Zadejte nový titulek tlačítka"), Titulek);
  };
  // The location panel applies an edition or decree picked in the details window.
  FDetaily->ZmenitLexikon = [this](int Edice) { paPoloha->ZmenLexikon(Edice); };
  FDetaily->ZmenitZemedelske = [this](int Predpis) { paPoloha->ZmenZemedelske(Predpis); };
  ZobrazDetaily = [this] {
    // Read from the section at each opening, so the details show changes made since the last one.
    FDetaily->Zobraz(CurrentSection().Lexikon, CurrentSection().ZemVyhlaska);
    FDetaily->exec();
  };

  // Has to follow the creation of the pages, because it dereferences their controls.
  Propoj();
  // While the window is open the photo-frame option is its check box.
  NastavVolbuRamecku(this);
  // Reaches the controls that exist now, those inside FDetaily included; a control created later
  // needs the filter installed separately.
  for (QWidget *w : findChildren<QWidget *>())
    w->installEventFilter(this);
  ViditelnostOddilu();
  ViditelnostKomponent();
}

TNastaveni::~TNastaveni() {
  // A newer window may have taken the option over, and then it keeps it. Otherwise the pointer is
  // cleared first, so that reading the option during NastavTlacitkaRamecek reaches the document
  // and not a window being destroyed.
  if (OknoVolbyRamecku == this) {
    OknoVolbyRamecku = nullptr;
    TPopis::NastavTlacitkaRamecek();
  }
}

void TNastaveni::Propoj() {
  connect(btZavrit, &QPushButton::clicked, this, &QDialog::close);
  connect(btPridatCast, &QPushButton::clicked, this, [this] { btPridatCastClick(); });
  connect(btRozdelit, &QPushButton::clicked, this, [this] { btPridatCastClick(); });
  connect(btOdebratCast, &QPushButton::clicked, this, [this] { btOdebratCastClick(); });
  connect(sbVzad, &QToolButton::clicked, this, [this] { sbVzadClick(); });
  connect(sbVpred, &QToolButton::clicked, this, [this] { sbVpredClick(); });
  cbNazevOddilu->OnChanged = [this](QObject *) { cbNazevOddiluChanged(); };
  connect(edNazevOddilu, &QLineEdit::editingFinished, this, [this] { edNazevOddiluExit(); });
  cbPredpis->OnDropDown = [this](QObject *) { cbPredpisDropDown(); };
  cbPredpis->OnChanged = [this](QObject *) { cbPredpisChanged(); };
  cbMetodika->OnChanged = [this](QObject *) { cbMetodikaChanged(); };
  connect(edDatum, &QLineEdit::editingFinished, this, [this] { edDatumExit(); });
  // A date picked in the calendar applies once the calendar has closed.
  connect(
      edDatum->calendarWidget(), &QCalendarWidget::clicked, this, [this] { edDatumExit(); }, Qt::QueuedConnection);
  // clicked, unlike toggled, is not emitted by setChecked, so setting the boxes in code starts
  // none of these handlers. The combo boxes below use activated for the same reason.
  connect(cbVecnaHodnota, &QCheckBox::clicked, this, [this] { cbVecnaHodnotaClick(); });
  connect(cbNezarazovat, &QCheckBox::clicked, this, [this] { cbNezarazovatClick(); });
  connect(cbCeleKC, &QCheckBox::clicked, this, [this] { cbCeleKCClick(); });
  connect(cbCele10KC, &QCheckBox::clicked, this, [this] { cbCele10KCClick(); });
  connect(cbDilciOddil, &QCheckBox::clicked, this, [this] { cbDilciOddilClick(); });
  connect(cbOramovatFoto, &QCheckBox::clicked, this, [this] { cbOramovatFotoClick(); });
  connect(cbOddelovac, &QComboBox::activated, this, [this] { cbOddelovacChange(); });
  connect(cbNazevFontu, &QComboBox::activated, this, [this] { cbNazevFontuChange(); });
  connect(btPopisOddilu, &QPushButton::clicked, this, [this] { btPopisOddiluClick(); });
  connect(btZahlavi, &QPushButton::clicked, this, [this] { btZahlaviClick(); });
  connect(btZapati, &QPushButton::clicked, this, [this] { btZapatiClick(); });
  // Called through the field at the time of the click, so a replacement assigned after
  // construction is the one that runs.
  connect(btInfo, &QToolButton::clicked, this, [this] { ZobrazDetaily(); });
  for (QPushButton *b : {btUcel, btUkol, btZaPritomnosti, btZhotovitel, btObjednatel, btVlastnik, btNemovitost, btLV})
    connect(b, &QPushButton::clicked, this, [this, b] { UpravEvidencniText(b); });
  for (QPushButton *b : btMakra) {
    connect(b, &QPushButton::clicked, this, [this, b] { UpravUzivatelskeMakro(b); });
    // Qt emits this signal only for a widget whose context menu policy is Qt::CustomContextMenu.
    connect(b, &QWidget::customContextMenuRequested, this, [this, b] { ZmenTitulekMakra(b); });
  }
  connect(btVlozitFoto, &QPushButton::clicked, this, [this] { VlozFotografii(); });
  connect(btOdstranitFoto, &QPushButton::clicked, this, [this] {
    UvodniFotografie = TObsahFotografie();
    // The emptied content starts at two thirds, whatever size the removed photo had.
    UvodniFotografie.Velikost = vfDveTretiny;
    FFotografieZmenena = true;
    ZobrazFotografii();
  });
  // Neither idClicked nor textEdited is emitted by setChecked or setText, so filling the page in
  // code does not mark the photo as changed.
  connect(bgVelikost, &QButtonGroup::idClicked, this, [this] { FFotografieZmenena = true; });
  connect(edPopisFoto, &QLineEdit::textEdited, this, [this] { FFotografieZmenena = true; });
  connect(btParametryTextu, &QPushButton::clicked, this, [this] { UpravStylOceneni(FStylOceneni, this); });
  connect(brParametryStranky, &QPushButton::clicked, this, [this] {
    UpravOkraje(FLevyOkrajCM, FHorniOkrajCM, FPravyOkrajCM, FDolniOkrajCM, cbNazevFontu->currentText(), this);
  });
}

bool TNastaveni::eventFilter(QObject *Watched, QEvent *Event) {
  // The name edit lies over the text field of the combo box and leaves its arrow free, so its
  // place is computed again whenever the box is resized or shown.
  if (Watched == cbNazevOddilu && (Event->type() == QEvent::Resize || Event->type() == QEvent::Show)) {
    QStyleOptionComboBox volby;
    volby.initFrom(cbNazevOddilu);
    edNazevOddilu->setGeometry(cbNazevOddilu->style()->subControlRect(QStyle::CC_ComboBox, &volby,
                                                                      QStyle::SC_ComboBoxEditField, cbNazevOddilu));
  }
  if (Event->type() == QEvent::FocusOut && Watched == cbNazevOddilu)
    edNazevOddiluExit();
  if (Event->type() == QEvent::FocusIn && Watched == edDatum)
    edDatumEnter();
  if (Event->type() == QEvent::KeyPress) {
    auto *klavesa = static_cast<QKeyEvent *>(Event);
    // Return moves on to the district list. Losing the focus makes the field emit editingFinished,
    // which applies an edited date; consuming the key keeps the dialog from pressing a default
    // button.
    if (Watched == edDatum && (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter)) {
      paPoloha->cbOkresy->setFocus(Qt::TabFocusReason);
      return true;
    }
    // Up and Down step through the controls, except in a list that is open,
    // a grid and a multi-line text.
    const bool nahoru = klavesa->key() == Qt::Key_Up;
    // With a modifier the key stays with the control, so Alt+Down still opens a combo box.
    if ((nahoru || klavesa->key() == Qt::Key_Down) && klavesa->modifiers() == Qt::NoModifier) {
      QWidget *fokus = QApplication::focusWidget();
      auto *combo = qobject_cast<QComboBox *>(fokus);
      const bool otevreny = combo && combo->view() && combo->view()->isVisible();
      const bool vlastniSipky = qobject_cast<QTableView *>(fokus) || qobject_cast<QPlainTextEdit *>(fokus) ||
                                qobject_cast<QTextEdit *>(fokus) ||
                                (fokus && qobject_cast<QAbstractItemView *>(fokus->parentWidget()));
      // isAncestorOf is false for a widget in another window, so the details dialog, though
      // filtered as well, keeps its own arrow keys.
      if (fokus && isAncestorOf(fokus) && !otevreny && !vlastniSipky) {
        // Up passes false and steps back; Down passes true and steps forward.
        focusNextPrevChild(!nahoru);
        return true;
      }
    }
  }
  return QDialog::eventFilter(Watched, Event);
}

void TNastaveni::closeEvent(QCloseEvent *Event) {
  // QDialog's own closeEvent is not called, because it calls reject, which would ask
  // FormCloseQuery a second time.
  if (FormCloseQuery())
    Event->accept();
  else
    Event->ignore();
}

// Escape and the window's close button go through the close checks.
void TNastaveni::reject() {
  if (FormCloseQuery())
    QDialog::reject();
}

// ---------------------------------------------------------------------------

namespace {

// The object behind ProjectProperties. It does not own FParent, which must stay alive as long as
// the object is installed.
class TVlastnostiProjektu final : public IProjectProperties {
public:
  explicit TVlastnostiProjektu(QWidget *Parent) : FParent(Parent) {}
  void ShowProjectProperties() override { ZobrazVlastnostiProjektu(FParent); }
  bool MakeCostValueSection(bool TreeHasItems) override {
    // This window is not shown itself; it only carries the load, the change and the store. When
    // OddilVecnaHodnota returns false, nothing is stored.
    TNastaveni okno(FParent);
    okno.NactiData(ActiveSectionId, true);
    if (!okno.OddilVecnaHodnota(TreeHasItems))
      return false;
    okno.UlozData(ActiveSectionId);
    return true;
  }
  QWidget *FParent;
};

// Owns the installed object, to which ProjectProperties merely points; created on first use.
std::unique_ptr<TVlastnostiProjektu> &Instalovane() {
  static std::unique_ptr<TVlastnostiProjektu> vlastnosti;
  return vlastnosti;
}

} // namespace

void ZobrazVlastnostiProjektu(QWidget *Parent) {
  if (!DocumentOpen)
    return;
  TNastaveni okno(Parent);
  // ActiveSectionId is read again for the store below, because the user can switch sections while
  // the window runs.
  okno.NactiData(ActiveSectionId, true);
  okno.exec();
  // Stored whatever way the window was closed.
  okno.UlozData(ActiveSectionId);
}

void InstalujVlastnostiProjektu(QWidget *Parent) {
  // The pointer is withdrawn before reset destroys the object it points to. A different provider
  // set there is left alone, and a null Parent then only releases the own object.
  if (ProjectProperties == Instalovane().get())
    ProjectProperties = nullptr;
  Instalovane().reset(Parent ? new TVlastnostiProjektu(Parent) : nullptr);
  if (Parent)
    ProjectProperties = Instalovane().get();
}
