#include "items/framework/MyForm.h"

#include "decree/uPasmaKomunikaci.h"
#include "decree/uPasmaPolohyPozemku.h"
#include "decree/uSloupcePasem.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uVypocet.h"
#include "items/framework/unZasobnik.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/ItemStore.h"
#include "storage/document/uIOStrojOkna.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unStrazce.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unPomuckyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

THlavniOknoPolozek *HlavniOknoPolozek = nullptr;
IStromPolozek *StromPolozek = nullptr;

namespace {

constexpr int kMainPageWidth = 632;
constexpr int kMainPageTabHeight = 24;

// Blanks and control characters off both ends; a no-break space stays.
QString TrimBlanks(const QString &s) {
  qsizetype first = 0;
  qsizetype last = s.size();
  while (first < last && s.at(first).unicode() <= u' ')
    ++first;
  while (last > first && s.at(last - 1).unicode() <= u' ')
    --last;
  return s.mid(first, last - first);
}

bool IsOrderNumberMark(QChar c) { return (c >= u'0' && c <= u'9') || c == u'.' || c == u'/' || c == u')'; }

bool IsAsciiLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

QLineEdit *FindNameEdit(const QWidget &Form) {
  for (QLineEdit *edit : Form.findChildren<QLineEdit *>())
    if (edit->objectName().compare(QLatin1String("edNazev"), Qt::CaseInsensitive) == 0)
      return edit;
  return nullptr;
}

bool HoldsDescriptionFrame(const QWidget *Page) {
  if (Page->inherits("TPopis"))
    return true;
  const QList<QWidget *> children = Page->findChildren<QWidget *>();
  return std::any_of(children.cbegin(), children.cend(), [](const QWidget *w) { return w->inherits("TPopis"); });
}

// The controls that keep ENTER, UP and DOWN for themselves: a string grid
// (with its cell editor), a combo box with its list open and a memo.
bool KeepsNavigationKeys(QWidget *Focused, const QWidget *Form) {
  for (QWidget *w = Focused; w && w != Form; w = w->parentWidget()) {
    if (qobject_cast<TStringGridV *>(w) || qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w))
      return true;
    if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->view() && combo->view()->isVisible())
      return true;
  }
  return false;
}

// Whether Receiver is in a popup list that a control of Form opened (a
// combo box's list, a completer's list), or holds such an open list.
bool OtevrenySeznam(QWidget *Receiver, const QWidget *Form) {
  QWidget *popup = QApplication::activePopupWidget();
  if (!popup)
    return false;
  // A popup list belongs to the combo box it drops from; a completer's list
  // sends its keys to the box it completes, which keeps the focus.
  for (QWidget *w = Receiver; w; w = w->parentWidget())
    if (w == Form)
      return true;
  for (QWidget *w = popup->parentWidget(); w; w = w->parentWidget())
    if (w == Form)
      return true;
  return false;
}

// The line edit of an editable combo box stands for the combo box.
QWidget *NavigationControl(QWidget *Focused) {
  if (auto *combo = qobject_cast<QComboBox *>(Focused->parentWidget()); combo && combo->lineEdit() == Focused)
    return combo;
  return Focused;
}

bool IsKeypadDecimal(const QKeyEvent &Event) {
  return Event.modifiers().testFlag(Qt::KeypadModifier) &&
         (Event.key() == Qt::Key_Period || Event.key() == Qt::Key_Comma);
}

// Takes the focus off the window's focused control so that its exit
// validation runs; false when the control took it back.
bool LetGoOfFocus(QWidget &Window) {
  QWidget *focused = Window.focusWidget();
  if (!focused)
    return true;
  focused->clearFocus();
  return Window.focusWidget() == nullptr && FocusReturnPending() == nullptr;
}

// The description frames reach the item window that holds them through this.
class TPopisHostOkna final : public IPopisHost {
public:
  TPopisHostOkna() { PopisHost = this; }

private:
  static TMyForm *Okno(QWidget &Frame) {
    for (QWidget *w = Frame.parentWidget(); w; w = w->parentWidget())
      if (auto *form = qobject_cast<TMyForm *>(w))
        return form;
    return nullptr;
  }
  void NastavIgnorovatEnter(QWidget &Frame, bool Value) override {
    if (TMyForm *form = Okno(Frame))
      form->IgnorovatEnter = Value;
  }
  void VytvorMenu(QWidget &Frame, int Id, TRichEditEx &Editor) override {
    if (TMyForm *form = Okno(Frame))
      form->VytvorMenu(Id, &Editor);
  }
};
TPopisHostOkna PopisHostOkna;

// Marks a first-row choice that already runs the window's handler, so that
// hooking it again cannot make the handler call itself.
const char kZavesenoHlavniStavbou[] = "ZavesenoHlavniStavbou";

template <class F> TPolePorovnavaci RadkyPasem(F Postav) {
  TPolePorovnavaci pole;
  try {
    Postav(pole);
  } catch (const EMissingBandValues &) {
    // The rows are all there; the valuation names the missing values.
  }
  return pole;
}

bool DruhTabulky4(int Druh) { return Druh >= kPrvniDruhTabulky4; }

} // namespace

TPolePorovnavaci LandLocationIndexRows(int Kind) {
  return RadkyPasem([Kind](TPolePorovnavaci &Pole) { BuildLandLocationIndexBands(Kind, Pole, CurrentSection()); });
}

TPolePorovnavaci GuidelineLocationIndexRows(int Kind, bool Nezastaveny) {
  return RadkyPasem(
      [Kind, Nezastaveny](TPolePorovnavaci &Pole) { BuildGuidelineLocationIndexBands(Kind, Nezastaveny, Pole); });
}

void THlavniOknoPolozek::BeginUpdate() {
  if (FUpdateCount++ == 0)
    if (QMdiArea *area = MDIArea())
      area->setUpdatesEnabled(false);
}

void THlavniOknoPolozek::EndUpdate() {
  if (FUpdateCount == 0 || --FUpdateCount > 0)
    return;
  if (QMdiArea *area = MDIArea()) {
    area->setUpdatesEnabled(true);
    area->update();
  }
}

TPozastaveneKresleni::TPozastaveneKresleni() : FHost(HlavniOknoPolozek) {
  if (FHost)
    FHost->BeginUpdate();
}

TPozastaveneKresleni::~TPozastaveneKresleni() {
  if (FHost)
    FHost->EndUpdate();
}

void InstallItemWindowHost(THlavniOknoPolozek *Host) {
  HlavniOknoPolozek = Host;
  ActiveItemWindow = Host ? std::function<QWidget *()>(&AktivniOknoPolozky) : std::function<QWidget *()>();
}

QWidget *AktivniOknoPolozky() {
  QMdiArea *area = HlavniOknoPolozek ? HlavniOknoPolozek->MDIArea() : nullptr;
  QMdiSubWindow *child = area ? area->currentSubWindow() : nullptr;
  return child ? qobject_cast<TMyForm *>(child->widget()) : nullptr;
}

// ---------------------------------------------------------------- lifecycle

TMyForm::TMyForm(QWidget *parent) : QWidget(parent) {
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(11);
  setFont(font);
  // Key preview: the form sees the keys of its controls first.
  qApp->installEventFilter(this);
}

TMyForm::~TMyForm() {
  if (Tag != 1 && StromPolozek)
    StromPolozek->PovolPrikazy(true);
}

void TMyForm::AfterConstruction() {
  const QList<QTabWidget *> pages = findChildren<QTabWidget *>(Qt::FindDirectChildrenOnly);
  if (!pages.isEmpty()) {
    FHlavniPC = pages.first();
    ZarovnejHlavniPC();
    connect(FHlavniPC, &QTabWidget::currentChanged, this, [this] { HlavniPCChange(); });
    FHlavniPC->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { height: %1px; }").arg(kMainPageTabHeight));
  }
  if (!isMaximized())
    resize(TextAreaWidthPixels(), height());
  FNazev = FindNameEdit(*this);
  FormCreate();
}

void TMyForm::FormCreate() {
  if (Tag != 1 && StromPolozek) {
    StromPolozek->PovolPrikazy(false);
    FTreeDisabled = true;
  }
  IgnorovatEnter = false;
  if (Tag != 1 && HlavniOknoPolozek && HlavniOknoPolozek->MaximalizovatOkna())
    if (QMdiSubWindow *child = SubWindow())
      child->showMaximized();
}

QMdiSubWindow *TMyForm::SubWindow() const { return qobject_cast<QMdiSubWindow *>(parentWidget()); }

QMdiSubWindow *TMyForm::ZobrazV(QMdiArea *Area) {
  const QSize client = size();
  auto *child = Area->addSubWindow(this, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                             Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  child->setAttribute(Qt::WA_DeleteOnClose);
  child->move(0, 0);
  // Maximising an item window makes the next ones open maximised; restoring
  // it ends that. The report text windows leave the choice alone.
  connect(child, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
    FMaximalizovano = now.testFlag(Qt::WindowMaximized);
    ZarovnejHlavniPC();
    if (Tag != 1 && HlavniOknoPolozek && ((before ^ now) & Qt::WindowMaximized))
      HlavniOknoPolozek->SetMaximalizovatOkna(now.testFlag(Qt::WindowMaximized));
  });
  child->show();
  // The window keeps its own client size inside the child's frame, grown to
  // what its controls need; a shown work area bounds both, so that no window
  // opens beyond it. A report text takes the whole work area. A window that
  // opens maximised gets the same size first: restoring it gives that back.
  const QSize ramec = child->size() - size();
  QSize velikost = client.expandedTo(sizeHint());
  if (Area->isVisible()) {
    const QSize plocha = Area->viewport()->size() - ramec;
    velikost = Tag == 1 ? plocha : velikost.boundedTo(plocha);
  }
  child->resize(velikost.expandedTo(minimumSizeHint()) + ramec);
  if (Tag != 1 && HlavniOknoPolozek && HlavniOknoPolozek->MaximalizovatOkna())
    child->showMaximized();
  return child;
}

void TMyForm::closeEvent(QCloseEvent *event) {
  if (FBezUlozeni) {
    if (StromPolozek)
      StromPolozek->SetAktualniPolozka(PoziceVSouboru());
    event->accept();
    return;
  }
  if (!LetGoOfFocus(*this)) {
    event->ignore();
    return;
  }
  try {
    ::StoreItemWindow(*this, true);
  } catch (...) {
    event->ignore();
    ShowCurrentException();
    return;
  }
  if (StromPolozek)
    StromPolozek->SetAktualniPolozka(PoziceVSouboru());
  event->accept();
}

void TMyForm::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  ZarovnejHlavniPC();
}

// ---------------------------------------------------------------- item window

const TItemDescriptor *TMyForm::Descriptor() const {
  const TRegisteredItemWindow *registered = FindItemWindow(NazevTridy());
  return registered ? registered->Descriptor.get() : nullptr;
}

QString TMyForm::NazevTridy() const { return QString::fromLatin1(metaObject()->className()); }

void TMyForm::ZadostOAktualizaciUdaju() {
  QMetaObject::invokeMethod(
      this, [this] { AktualizaceUdaju(); }, Qt::QueuedConnection);
  // After the refresh: the window as it settles is the item it found.
  QMetaObject::invokeMethod(
      this, [this] { ZapamatujPuvodniStav(); }, Qt::QueuedConnection);
}

// ---------------------------------------------------------------- closing

void TMyForm::OtevriTabulkuPolozky() {
  if (!DM || PoziceVSouboru() <= 0)
    return;
  int id = 0;
  int next = 0;
  DM->IOEngine.OpenTable(PoziceVSouboru(), id, next);
}

QByteArray TMyForm::UlozeneUdaje() {
  const QByteArray bytes = ItemWindowFieldBytes(*this);
  OtevriTabulkuPolozky();
  return bytes;
}

void TMyForm::ZapamatujPuvodniStav() {
  FPuvodniStav = false;
  // The report text windows close by their own rules.
  if (Tag == 1 || !DM || PoziceVSouboru() <= 0)
    return;
  try {
    FPuvodniUdaje = UlozeneUdaje();
    FIdTabulky = DM->IOEngine.ReadTableID(PoziceVSouboru());
    FPuvodniDalsi = DalsiTabulky();
    FPuvodniTabulky.Take(QVector<int>{FIdTabulky} + FPuvodniDalsi);
    OtevriTabulkuPolozky();
    FPuvodniStav = true;
  } catch (...) {
    // Without what it found the window closes storing, as it always did;
    // a store that fails says why when the window closes.
    FPuvodniStav = false;
  }
}

bool TMyForm::ZmenenoOdNacteni() {
  if (!FPuvodniStav)
    return false;
  try {
    return UlozeneUdaje() != FPuvodniUdaje;
  } catch (...) {
    // What cannot be stored now is no state the window found.
    return true;
  }
}

void TMyForm::Zavri() {
  if (QMdiSubWindow *child = SubWindow())
    child->close();
  else
    close();
}

void TMyForm::ZavritOkno() {
  if (ZmenenoOdNacteni()) {
    const int odpoved = ShowMessageDlgDefBtn(QStringLiteral("\rChcete uložit provedené změny položky\u00A0?"),
                                             mtConfirmation, MsgButtons({mbYes, mbNo, mbCancel}), 0, mbYes);
    if (odpoved == mrNo) {
      ZavritBezUlozeni();
      return;
    }
    if (odpoved != mrYes)
      return;
  }
  Zavri();
}

void TMyForm::ZavritBezUlozeni() {
  // Neither the change handlers nor the exit checks of the controls left
  // behind may store or ask anything of the data being dropped.
  const TValueGuard<bool> tise(ItemWindowLoading, true);
  setProperty(kFormClosingUnstored, true);
  try {
    QVector<int> nove;
    for (int id : DalsiTabulky())
      if (!FPuvodniDalsi.contains(id))
        nove.append(id);
    if (FPuvodniTabulky.Restore(nove)) {
      DM->IOEngine.Flush();
      DocumentSaved = false;
    }
    const int pozice = DM->IOEngine.FindTableByID(FIdTabulky);
    if (pozice > 0)
      SetPoziceVSouboru(pozice);
    OtevriTabulkuPolozky();
  } catch (...) {
    setProperty(kFormClosingUnstored, false);
    throw;
  }
  FBezUlozeni = true;
  Zavri();
}

void TMyForm::ZmenaVyhlasky() {}
void TMyForm::ZmenaMetodiky() {}
void TMyForm::ZmenaNastaveni() {}
void TMyForm::AktualizaceUdaju() {}
TDruhNemovitosti TMyForm::DruhNemovitosti() { return dnNeznamy; }
bool TMyForm::UlozRealitniNabidku(TWWWServer, const QString &) { return false; }
bool TMyForm::UlozFotografiiNabidky(TWWWServer, const QString &) { return false; }

void TMyForm::Nahled() {
  if (!CommitActiveItemInput())
    return;
  ::StoreItemWindow(*this, true);
  PreviewItemValuation(PoziceVSouboru(), true);
}

double TMyForm::CenaPolozky() {
  double result = -1.0;
  if (!CommitActiveItemInput())
    return result;
  const TBusyCursor busy;
  ::StoreItemWindow(*this, true);
  const double base = ItemKind() == kEasementKind ? ComputeTotalWithoutEasements() : 0;
  result = ComputeSingleItemPrice(PoziceVSouboru(), base);
  return result;
}

void TMyForm::VyberNazev() {
  QLineEdit *edit = FindNameEdit(*this);
  if (!edit || !edit->isEnabled() || !edit->isVisibleTo(this))
    return;
  edit->setFocus(Qt::OtherFocusReason);
  edit->selectAll();
}

void TMyForm::NavrhniNazev() {
  if (StromPolozek && FNazev)
    FNazev->setText(TrimBlanks(StromPolozek->DalsiVPoradi(false) + QLatin1Char(' ') + windowTitle()));
}

// ---------------------------------------------------------------- name

bool TMyForm::ZacinaPoradovymCislem(const QString &Name) {
  const qsizetype blank = Name.indexOf(QLatin1Char(' '));
  const QString word = TrimBlanks(blank < 0 ? Name : Name.left(blank));
  if (word.isEmpty() || word.endsWith(QLatin1Char(')')) || word.endsWith(QLatin1Char(']')))
    return true;
  for (qsizetype i = 0; i < word.size(); ++i) {
    const QChar c = word.at(i);
    if (IsOrderNumberMark(c))
      continue;
    if (IsAsciiLetter(c) && i + 1 < word.size() && IsOrderNumberMark(word.at(i + 1)))
      continue;
    return false;
  }
  return true;
}

void TMyForm::KontrolaNazvu() {
  if (!FNazev)
    return;
  const QString name = TrimBlanks(FNazev->text());
  if (name.isEmpty())
    throw Exception(QStringLiteral("Neplatný název položky !"));
  if (!ZacinaPoradovymCislem(name) && HlavniOknoPolozek)
    HlavniOknoPolozek->BalloonInfo(FNazev->mapToGlobal(QPoint(0, FNazev->height())), QString(),
                                   QStringLiteral("Pokud název položky nezačíná pořadovým číslem, je pro její "
                                                  "umístění v posudku použito abecední pořadí !"),
                                   100, 5000);
  if (FNazev->text() != name)
    FNazev->setText(name);
  if (PuvodniNazevOnExit)
    PuvodniNazevOnExit(FNazev);
}

void TMyForm::NazevExit() {
  try {
    KontrolaNazvu();
  } catch (...) {
    ReturnFocusTo(FNazev);
    ShowCurrentException();
  }
}

// ---------------------------------------------------------------- main page control

void TMyForm::ZarovnejHlavniPC() {
  if (!FHlavniPC || SizeableBorder)
    return;
  const QWidget *page = FHlavniPC->currentWidget();
  // A maximised window is the whole work area, whichever page it shows.
  const bool whole = (page && HoldsDescriptionFrame(page)) || FMaximalizovano;
  FHlavniPC->setMaximumWidth(whole ? QWIDGETSIZE_MAX : kMainPageWidth);
  if (!layout() || layout()->indexOf(FHlavniPC) < 0)
    FHlavniPC->setGeometry(0, 0, whole ? width() : std::min(width(), kMainPageWidth), height());
}

void TMyForm::HlavniPCChange() {
  ZarovnejHlavniPC();
  if (PuvodniHlavniPCOnChange)
    PuvodniHlavniPCOnChange(FHlavniPC);
}

// ---------------------------------------------------------------- keyboard

bool TMyForm::eventFilter(QObject *watched, QEvent *event) {
  switch (event->type()) {
  case QEvent::ShortcutOverride:
    // ESC in an open list closes the list: the window's own ESC command
    // would close the window under it.
    if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
      if (auto *receiver = qobject_cast<QWidget *>(watched); receiver && OtevrenySeznam(receiver, this))
        event->accept();
    break;
  case QEvent::KeyPress: {
    auto *receiver = qobject_cast<QWidget *>(watched);
    if (KeyPreview && receiver && receiver == QApplication::focusWidget() && isAncestorOf(receiver))
      return KeyDown(receiver, static_cast<QKeyEvent *>(event));
    break;
  }
  case QEvent::FocusOut:
    if (FNazev && watched == FNazev && !FormIsBeingLeft(FNazev))
      NazevExit();
    break;
  default:
    break;
  }
  return QWidget::eventFilter(watched, event);
}

bool TMyForm::KeyDown(QWidget *Receiver, QKeyEvent *Event) {
  FZmenNaTecku = IsKeypadDecimal(*Event);
  if (FZmenNaTecku) {
    // The decimal key of the numeric pad types a point whatever the layout gives.
    FZmenNaTecku = false;
    QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, Event->modifiers() & ~Qt::KeypadModifier, QStringLiteral("."),
                    Event->isAutoRepeat());
    QCoreApplication::sendEvent(Receiver, &point);
    return true;
  }
  const int key = Event->key();
  if (Event->modifiers().testFlag(Qt::AltModifier))
    return false;
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (key == Qt::Key_Down || key == Qt::Key_Up || (enter && !IgnorovatEnter)) {
    if (KeepsNavigationKeys(Receiver, this))
      return false;
    SelectNextControl(this, NavigationControl(Receiver), key != Qt::Key_Up);
    return true;
  }
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    Qt::KeyboardModifiers modifiers = Event->modifiers();
    if (key == Qt::Key_Backtab)
      modifiers |= Qt::ShiftModifier;
    return HandleEnterKeyNavigation(this, modifiers);
  }
  return false;
}

// ---------------------------------------------------------------- snippets

QMenu *TMyForm::VytvorMenu(int ID, TRichEditEx *AOwner) {
  QVector<TSnippet> snippets;
  try {
    if (!SnippetsOfKind(SnippetStorePath(), ID, false, snippets))
      return nullptr;
  } catch (const Exception &) {
    // A refused store offers nothing; the user learns why.
    ShowCurrentException();
    return nullptr;
  }
  auto *menu = new QMenu(AOwner);
  connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
  for (const TSnippet &snippet : snippets) {
    QAction *item = menu->addAction(snippet.Name);
    item->setData(snippet.Record);
    connect(item, &QAction::triggered, this, [this, item] { VlozZeZasobniku(item); });
  }
  menu->popup(QCursor::pos());
  return menu;
}

void TMyForm::VlozZeZasobniku(QAction *Sender) {
  auto *menu = Sender ? qobject_cast<QMenu *>(Sender->parent()) : nullptr;
  if (auto *editor = menu ? qobject_cast<TRichEditEx *>(menu->parent()) : nullptr)
    VlozSnippet(Sender->data().toInt(), editor);
}

void TMyForm::VlozSnippet(int Record, TRichEditEx *Editor) {
  QString text;
  try {
    if (!SnippetText(SnippetStorePath(), Record, text))
      return;
  } catch (const Exception &) {
    ShowCurrentException();
    return;
  }
  // At the caret, not through the clipboard: the user's clipboard is theirs.
  QTextCursor cursor = Editor->textCursor();
  cursor.insertText(text);
  Editor->setTextCursor(cursor);
}

void TMyForm::VlozAutomaticky(int ID, TRichEditEx *Editor) {
  QVector<TSnippet> snippets;
  try {
    if (!SnippetsOfKind(SnippetStorePath(), ID, true, snippets))
      return;
  } catch (const Exception &) {
    ShowCurrentException();
    return;
  }
  for (const TSnippet &snippet : snippets) {
    QString text;
    try {
      if (!SnippetText(SnippetStorePath(), snippet.Record, text))
        continue;
    } catch (const EZlibError &) {
      // A damaged snippet is left out; the window is being created.
      continue;
    }
    AppendRichText(Editor, text);
  }
}

// ---------------------------------------------------------------- main building

void TMyForm::NastavOnChangeHlavniStavby(TTabulkaPorovnavaci *AIndexPolohy) {
  FIndexPolohy = AIndexPolohy;
  ZavesHlavniStavbu(AIndexPolohy, false);
}

void TMyForm::NastavOnChangeHlavniStavbyUrb(TTabulkaPorovnavaci *AKoeficienty) {
  FKoeficienty = AKoeficienty;
  ZavesHlavniStavbu(AKoeficienty, true);
}

void TMyForm::ZavesHlavniStavbu(TTabulkaPorovnavaci *Tabulka, bool Urb) {
  if (!Tabulka || Tabulka->Vstupy.empty())
    return;
  TVstupPorovnavaci &prvni = Tabulka->Vstupy.front();
  Tabulka->PrvniRadekHlavniStavba = true;
  if (prvni.ComboBox->property(kZavesenoHlavniStavbou).toBool())
    return;
  prvni.ComboBox->setProperty(kZavesenoHlavniStavbou, true);
  prvni.PuvodniOnChange = prvni.ComboBox->OnChanged;
  prvni.ComboBox->OnChanged = [this, Tabulka, Urb](QObject *Sender) { ZmenaHlavniStavby(Tabulka, Urb, Sender); };
}

void TMyForm::ZmenaHlavniStavby(TTabulkaPorovnavaci *Tabulka, bool Urb, QObject *Sender) {
  TVstupPorovnavaci &prvni = Tabulka->Vstupy.front();
  const TNotifyEvent puvodni = prvni.PuvodniOnChange;
  TComboBoxV *volba = prvni.ComboBox;
  if (!ItemWindowLoading) {
    if (volba->Puvodni == Tabulka->InitTableID && DeclineChangeOfRecommendedValue()) {
      SetComboIndexSilently(*volba, volba->Puvodni);
      return;
    }
    // The table may be rebuilt, and its choices with it: not inside this
    // choice's own change event.
    const int druh = volba->currentIndex();
    QMetaObject::invokeMethod(
        this,
        [this, druh, Urb, Tabulka] {
          Urb ? UMZmenaHlavniStavbyUrb(druh) : UMZmenaHlavniStavby(druh);
          // A rebuilt table keeps the kind as the valuer's choice.
          if (!Tabulka->Vstupy.empty())
            Tabulka->Vstupy.front().Zvoleno = true;
        },
        Qt::QueuedConnection);
    volba->Puvodni = druh;
  }
  if (puvodni)
    puvodni(Sender);
}

namespace {

void VyberDruh(TTabulkaPorovnavaci &Tabulka, int Druh) {
  Tabulka.TableID = Druh;
  if (Tabulka.Vstupy.empty())
    return;
  SetComboIndexSilently(*Tabulka.Vstupy.front().ComboBox, Druh);
  Tabulka.cbP1Change(Tabulka.Vstupy.front().ComboBox);
}

} // namespace

void TMyForm::UMZmenaHlavniStavby(int AHlavniStavba) {
  if (!FIndexPolohy)
    return;
  const TPolePorovnavaci definice = LandLocationIndexRows(AHlavniStavba);
  if (DruhTabulky4(AHlavniStavba) != DruhTabulky4(FIndexPolohy->TableID)) {
    FIndexPolohy->Init(definice);
    NastavOnChangeHlavniStavby(FIndexPolohy);
  } else {
    FIndexPolohy->Reinit(definice);
  }
  VyberDruh(*FIndexPolohy, AHlavniStavba);
}

void TMyForm::UMZmenaHlavniStavbyUrb(int AHlavniStavba) {
  if (!FKoeficienty)
    return;
  FKoeficienty->Reinit(GuidelineLocationIndexRows(AHlavniStavba, NezastavenyPozemek()));
  VyberDruh(*FKoeficienty, AHlavniStavba);
  ZmenaKoeficientu();
}
