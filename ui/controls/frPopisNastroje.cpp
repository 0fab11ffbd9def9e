// The description frame's tool bar: its controls and pictures, the colour,
// line-spacing and list menus, the overflow of buttons that do not fit and
// the custom colours of the colour dialog.

#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uRichEditEx.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <algorithm>

// Names are UTF-8 and values have blue in the high byte and red in the low one: 0x0000FF is red
// and 0xFF0000 blue. VytvorNabidkyBarev lists them in this order.
const TPopis::TBarva TPopis::Barvy[16] = {
    {"černá", 0x000000},           {"kaštanová", 0x000080}, {"zelená", 0x008000},       {"olivová", 0x008080},
    {"námořnická modř", 0x800000}, {"fialová", 0x800080},   {"šedozelená", 0x808000},   {"šedá", 0x808080},
    {"stříbrná", 0xC0C0C0},        {"červená", 0x0000FF},   {"žlutozelená", 0x00FF00},  {"žlutá", 0x00FFFF},
    {"modrá", 0xFF0000},           {"fuchsiová", 0xFF00FF}, {"akvamarínová", 0xFFFF00}, {"bílá", 0xFFFFFF},
};

namespace {

// Room kept for the overflow button once something is hidden. The separator takes 8 pixels and the
// button 23, together 31, which fits into it.
constexpr int kOverflowReserve = 38;
const QString kBarvy = QStringLiteral("BARVY");

// A colour given as 0x00BBGGRR.
QColor ZBgr(unsigned Bgr) { return QColor(int(Bgr & 0xFF), int((Bgr >> 8) & 0xFF), int((Bgr >> 16) & 0xFF)); }
// The reverse of ZBgr, without the alpha. Red 255, green 128, blue 0 gives 0x0080FF.
unsigned DoBgr(const QColor &C) { return unsigned(C.red()) | unsigned(C.green()) << 8 | unsigned(C.blue()) << 16; }

// The rectangle is given as 15 by 15 because a pen of one pixel adds one more, so the border runs
// along the edge of the 16 pixel square.
QIcon Vzorek(const QColor &Barva) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Barva);
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, 15, 15);
  return QIcon(pixmap);
}

// The tool bar's small pictures, drawn here.
QPixmap Platno() {
  // A new pixmap has undefined contents, so it must be filled before anything is drawn on it.
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// Draws a letter as a button picture. With an Index the letter shrinks from 14 to 12 pixels and
// moves into the left 11 columns, and the index goes into a box of 6 by 8 at the right, in the
// upper half for a superscript and in the lower half otherwise.
QIcon Pismeno(const QString &Text, int Weight, bool Italic, bool Underline, const QString &Index = QString(),
              bool Superscript = false) {
  QPixmap pixmap = Platno();
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QFont font(QStringLiteral("Liberation Serif"));
  font.setPixelSize(Index.isEmpty() ? 14 : 12);
  font.setWeight(QFont::Weight(Weight));
  font.setItalic(Italic);
  font.setUnderline(Underline);
  painter.setFont(font);
  painter.setPen(QColor(0x20, 0x20, 0x20));
  painter.drawText(QRect(0, 0, Index.isEmpty() ? 16 : 11, 16), Qt::AlignCenter, Text);
  if (!Index.isEmpty()) {
    font.setPixelSize(8);
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setPen(QColor(0x1E, 0x5A, 0xC8));
    painter.drawText(QRect(10, Superscript ? 0 : 8, 6, 8), Qt::AlignCenter, Index);
  }
  return QIcon(pixmap);
}

// Lines of text aligned as Alignment, or indented by Indent.
QIcon Radky(Qt::Alignment Alignment, int Indent = 0) {
  QPixmap pixmap = Platno();
  QPainter painter(&pixmap);
  painter.setPen(QColor(0x30, 0x30, 0x30));
  // The lengths differ so that the alignment can be seen. For a length of 10, left starts at 1,
  // right at 15 - 10 = 5 and centre at 1 + 4 / 2 = 3. Justified text uses 14 for all five lines.
  const int widths[] = {14, 10, 14, 8, 12};
  for (int i = 0; i < 5; ++i) {
    int w = Alignment == Qt::AlignJustify ? 14 : widths[i];
    int x = 1;
    if (Alignment == Qt::AlignRight)
      x = 15 - w;
    else if (Alignment == Qt::AlignHCenter)
      x = 1 + (14 - w) / 2;
    // The three middle lines move to columns 7 to 14, which frees the left side for the arrow.
    // Only the sign of Indent matters: it chooses the end that gets the arrowhead.
    if (Indent != 0 && i > 0 && i < 4) {
      x = 7;
      w = 8;
    }
    painter.drawLine(x, 2 + i * 3, x + w - 1, 2 + i * 3);
  }
  if (Indent != 0) {
    painter.setPen(QColor(0x1E, 0x5A, 0xC8));
    const int y = 8;
    if (Indent > 0) {
      painter.drawLine(1, y, 5, y);
      painter.drawLine(3, y - 2, 5, y);
      painter.drawLine(3, y + 2, 5, y);
    } else {
      painter.drawLine(1, y, 5, y);
      painter.drawLine(1, y, 3, y - 2);
      painter.drawLine(1, y, 3, y + 2);
    }
  }
  return QIcon(pixmap);
}

// Draw runs before the function returns and is not kept, so the callers may capture local
// variables by reference.
QIcon Kresba(const std::function<void(QPainter &)> &Draw) {
  QPixmap pixmap = Platno();
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  Draw(painter);
  return QIcon(pixmap);
}

// The type matters beyond the look: PanelV1Resize recognises a separator as a QFrame, and
// meToolBarPopup as a widget that is not a QToolButton. The fixed width counts in the positions of
// the buttons.
QFrame *Oddelovac(QWidget *Parent) {
  auto *line = new QFrame(Parent);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setFixedSize(8, 22);
  return line;
}

} // namespace

// Reads entries such as "ColorA=0000FF;ColorC=0080FF" into 16 colours. The last letter of the name
// gives the index, so ColorC sets item 2, here to red 255, green 128, blue 0. Colours not given
// stay white, malformed entries are skipped, and of two entries for one letter the later wins.
QList<QColor> VlastniBarvyZNastaveni(const QString &Text) {
  QList<QColor> barvy(16, QColor(Qt::white));
  for (const QString &line : Text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // Without an equals sign eq is -1 and left returns the whole text; the test of eq below then
    // rejects the entry.
    const QString name = line.left(eq).trimmed();
    if (eq < 0 || name.size() != 6 || !name.startsWith(QLatin1String("Color"), Qt::CaseInsensitive))
      continue;
    // The letter may be in either case. Characters outside A to P give an index outside 0 to 15,
    // which the test below refuses, together with values of more than 24 bits.
    const int index = name.at(5).toUpper().unicode() - 'A';
    bool ok = false;
    const unsigned value = line.mid(eq + 1).trimmed().toUInt(&ok, 16);
    if (ok && index >= 0 && index < 16 && value <= 0xFFFFFF)
      barvy[index] = ZBgr(value);
  }
  return barvy;
}

// Writes the form that VlastniBarvyZNastaveni reads, with 16 entries however short the list is;
// missing and invalid colours become white. Item 2 with red 255, green 128, blue 0 gives
// "ColorC=0080FF". toUpper is meant for the hexadecimal digits but changes the name as well, so
// the name is put back afterwards.
QString VlastniBarvyDoNastaveni(const QList<QColor> &Barvy) {
  QStringList lines;
  for (int i = 0; i < 16; ++i) {
    const QColor c = i < Barvy.size() && Barvy[i].isValid() ? Barvy[i] : QColor(Qt::white);
    lines.append(QStringLiteral("Color%1=%2")
                     .arg(QChar(u'A' + i))
                     .arg(DoBgr(c), 6, 16, QLatin1Char('0'))
                     .toUpper()
                     .replace(QLatin1String("COLOR"), QLatin1String("Color")));
  }
  return lines.join(QLatin1Char(';'));
}

// Creates the bar and its controls. The menus are attached later by VytvorNabidkyBarev and
// VytvorNabidky, which need the buttons made here. The buttons are not in a layout: they get fixed
// places on tbPopis, and PanelV1Resize then only shows or hides them.
void TPopis::VytvorNastrojovouListu() {
  PanelV1 = new QWidget;
  PanelV1->setObjectName(QStringLiteral("PanelV1"));
  PanelV1->setFixedHeight(26);
  auto *row = new QHBoxLayout(PanelV1);
  row->setContentsMargins(2, 1, 2, 1);
  row->setSpacing(2);

  cbStylOdstavce = new QComboBox;
  cbStylOdstavce->setObjectName(QStringLiteral("cbStylOdstavce"));
  cbStylOdstavce->setToolTip(QStringLiteral("Styl odstavce pro generování obsahu"));
  cbStylOdstavce->addItem(QStringLiteral("Normální"));
  for (int i = 1; i <= 9; ++i)
    cbStylOdstavce->addItem(QStringLiteral("Nadpis %1").arg(i));
  NastavSirkuSeznamu(*cbStylOdstavce, 92);
  cbStylOdstavce->setFocusPolicy(Qt::ClickFocus);
  // Connected after the items are in, because adding the first one sets the current index and
  // would already call the handler. The signal also comes when the program changes the index,
  // unlike the textActivated used for the font name, which comes only from the user.
  connect(cbStylOdstavce, &QComboBox::currentIndexChanged, this, [this] { cbStylOdstavceChange(); });

  FontName = new QComboBox;
  FontName->setObjectName(QStringLiteral("FontName"));
  FontName->setToolTip(QStringLiteral("Typ písma"));
  FontName->setEditable(true);
  FontName->setInsertPolicy(QComboBox::NoInsert);
  FontName->setFixedWidth(140);
  connect(FontName, &QComboBox::textActivated, this, [this] { FontNameChange(); });

  FontSize = new TEditV;
  FontSize->setObjectName(QStringLiteral("FontSize"));
  FontSize->setToolTip(QStringLiteral("Velikost písma"));
  // Two characters match the upper limit of 99 set below. The text and Value are both set so that
  // they agree from the start.
  FontSize->setMaxLength(2);
  FontSize->setText(QStringLiteral("10"));
  FontSize->Value = 10;
  FontSize->Min = 1;
  FontSize->Max = 99;
  FontSize->setFixedWidth(42);
  FontSize->installEventFilter(this);
  UpDown1 = new TUpDown;
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  connect(UpDown1, &TUpDown::Changing, this, [this](int Value) { PouzijVelikostPisma(Value); });

  tbPopis = new QWidget;
  tbPopis->setObjectName(QStringLiteral("tbPopis"));
  // With its size hint ignored, the strip takes whatever width the other controls leave, however
  // small. That is what lets the window shrink and the overflow menu take over.
  tbPopis->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  tbPopis->setFixedHeight(24);
  tbPopis->installEventFilter(this);
  row->addWidget(cbStylOdstavce);
  row->addWidget(FontName);
  row->addWidget(FontSize);
  row->addWidget(UpDown1);
  row->addWidget(tbPopis, 1);

  // Stores the new button in the given member and appends it to FTlacitka. The order of these
  // calls is therefore the order on the bar, and it also decides what disappears first when space
  // runs out. The buttons take no focus, so a click does not take it from the text being edited.
  auto button = [this](QToolButton *&Button, const char *Name, const QString &Hint, const QIcon &Icon,
                       bool Checkable = false) {
    Button = new QToolButton(tbPopis);
    Button->setObjectName(QString::fromLatin1(Name));
    Button->setToolTip(Hint);
    Button->setIcon(Icon);
    Button->setCheckable(Checkable);
    Button->setAutoRaise(true);
    Button->setFocusPolicy(Qt::NoFocus);
    Button->setFixedSize(23, 22);
    FTlacitka.append(Button);
    return Button;
  };
  auto separator = [this] { FTlacitka.append(Oddelovac(tbPopis)); };
  const QColor modra(0x1E, 0x5A, 0xC8);

  button(tbZpet, "tbZpet", QStringLiteral("Krok zpět"), Kresba([&](QPainter &p) {
           p.setPen(QPen(modra, 1.6));
           QPainterPath path;
           path.moveTo(4, 7);
           path.cubicTo(9, 2, 15, 5, 13, 12);
           p.drawPath(path);
           p.setBrush(modra);
           p.drawPolygon(QPolygonF({QPointF(1, 7), QPointF(6, 3), QPointF(6, 10)}));
         }));
  button(tbHledej, "tbHledej", QStringLiteral("Vyhledat text"), Kresba([](QPainter &p) {
           p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.6));
           p.drawEllipse(QRectF(2, 2, 8, 8));
           p.drawLine(QPointF(9, 9), QPointF(14, 14));
         }));
  separator();
  button(tbTucnePismo, "tbTucnePismo", QStringLiteral("Tučné písmo"), Pismeno(QStringLiteral("B"), 700, false, false),
         true);
  button(tbKurziva, "tbKurziva", QStringLiteral("Kurzíva"), Pismeno(QStringLiteral("I"), 400, true, false), true);
  button(tbPodtrzenePismo, "tbPodtrzenePismo", QStringLiteral("Podtržené písmo"),
         Pismeno(QStringLiteral("U"), 400, false, true), true);
  button(tbHorniIndex, "tbHorniIndex", QStringLiteral("Horní index"),
         Pismeno(QStringLiteral("x"), 400, false, false, QStringLiteral("2"), true), true);
  button(tbDolniIndex, "tbDolniIndex", QStringLiteral("Dolní index"),
         Pismeno(QStringLiteral("x"), 400, false, false, QStringLiteral("2"), false), true);
  separator();
  // No picture yet: PrekresliTlacitkaBarev draws it with the current colour when the colour menus
  // are made.
  button(tbBarvaPisma, "tbBarvaPisma", QStringLiteral("Barva písma"), QIcon());
  button(tbBarvaPozadi, "tbBarvaPozadi", QStringLiteral("Barva pozadí"), QIcon());
  for (QToolButton *b : {tbBarvaPisma, tbBarvaPozadi}) {
    // The button has two parts, one that applies the current colour and an arrow that opens the
    // menu; the greater width makes room for the arrow.
    b->setPopupMode(QToolButton::MenuButtonPopup);
    b->setFixedSize(33, 22);
  }
  separator();
  button(tbZarovnaniVlevo, "tbZarovnaniVlevo", QStringLiteral("Zarovnat vlevo"), Radky(Qt::AlignLeft), true);
  button(tbZarovnaniVpravo, "tbZarovnaniVpravo", QStringLiteral("Zarovnat vpravo"), Radky(Qt::AlignRight), true);
  button(tbZarovnaniStred, "tbZarovnaniStred", QStringLiteral("Zarovnat na střed"), Radky(Qt::AlignHCenter), true);
  button(tbZarovnaniBlok, "tbZarovnaniBlok", QStringLiteral("Zarovnat do bloku"), Radky(Qt::AlignJustify), true);
  separator();
  button(tbRadkovani, "tbRadkovani", QStringLiteral("Nastavit řádkování"), Kresba([&](QPainter &p) {
           p.setPen(QColor(0x30, 0x30, 0x30));
           for (int y : {3, 8, 13})
             p.drawLine(7, y, 15, y);
           p.setPen(modra);
           p.drawLine(3, 2, 3, 14);
           p.drawLine(1, 4, 3, 2);
           p.drawLine(5, 4, 3, 2);
           p.drawLine(1, 12, 3, 14);
           p.drawLine(5, 12, 3, 14);
         }),
         true);
  // Any click opens the menu, so this button has no clicked handler among the connections below.
  tbRadkovani->setPopupMode(QToolButton::InstantPopup);
  tbRadkovani->setFixedSize(31, 22);
  button(tbOdsazeniMinus, "tbOdsazeniMinus", QStringLiteral("Zmenšit odsazení"), Radky(Qt::AlignLeft, -1));
  button(tbOdsazeniPlus, "tbOdsazeniPlus", QStringLiteral("Zvětšit odsazení"), Radky(Qt::AlignLeft, 1));
  button(tbZnacky, "tbZnacky", QStringLiteral("Vložit odrážku (CTRL+SHIFT+L změna typu)"), Kresba([](QPainter &p) {
           p.setBrush(QColor(0x30, 0x30, 0x30));
           p.setPen(Qt::NoPen);
           for (int y : {3, 8, 13})
             p.drawEllipse(QRectF(1, y - 1.5, 3, 3));
           p.setPen(QColor(0x30, 0x30, 0x30));
           for (int y : {3, 8, 13})
             p.drawLine(6, y, 15, y);
         }),
         true);
  tbZnacky->setPopupMode(QToolButton::MenuButtonPopup);
  tbZnacky->setFixedSize(33, 22);
  separator();
  button(tbNovaStranka, "tbNovaStranka", QStringLiteral("Vložit konec stránky"), Kresba([&](QPainter &p) {
           p.setPen(QColor(0x60, 0x60, 0x60));
           p.drawRect(3, 0, 10, 5);
           p.drawRect(3, 10, 10, 6);
           p.setPen(QPen(modra, 1, Qt::DashLine));
           p.drawLine(0, 8, 16, 8);
         }),
         true);
  separator();
  button(tbObrazek, "tbObrazek", QStringLiteral("Vložit fotografii"), Kresba([](QPainter &p) {
           p.setPen(QColor(0x40, 0x40, 0x40));
           p.setBrush(QColor(0xD8, 0xEC, 0xFF));
           p.drawRect(1, 2, 14, 12);
           p.setBrush(QColor(0x3C, 0x96, 0x3C));
           p.drawPolygon(QPolygon({QPoint(2, 13), QPoint(7, 7), QPoint(10, 10), QPoint(12, 8), QPoint(14, 13)}));
           p.setBrush(QColor(0xF0, 0xC0, 0x20));
           p.drawEllipse(QRect(10, 4, 3, 3));
         }));
  button(tbObjekt, "tbObjekt", QStringLiteral("Vložit objekt (např. graf aplikace Microsoft Excel)"),
         Kresba([](QPainter &p) {
           p.setPen(QColor(0x40, 0x40, 0x40));
           p.setBrush(Qt::white);
           p.drawRect(1, 1, 14, 14);
           p.setBrush(QColor(0x3C, 0x78, 0xC8));
           p.drawRect(3, 9, 2, 5);
           p.drawRect(7, 5, 2, 9);
           p.drawRect(11, 7, 2, 7);
         }));
  // Objects of other programs embedded in the text are a Windows facility.
  tbObjekt->setEnabled(false);

  // These two stay out of FTlacitka, so the overflow calculation does not count them as buttons.
  // PanelV1Resize places them behind the last button shown.
  tbPopupSeparator = Oddelovac(tbPopis);
  tbPopupSeparator->hide();
  tbPopupMenu = new QToolButton(tbPopis);
  tbPopupMenu->setObjectName(QStringLiteral("tbPopupMenu"));
  tbPopupMenu->setText(QStringLiteral("»"));
  tbPopupMenu->setAutoRaise(true);
  tbPopupMenu->setFocusPolicy(Qt::NoFocus);
  tbPopupMenu->setFixedSize(23, 22);
  tbPopupMenu->setPopupMode(QToolButton::InstantPopup);
  tbPopupMenu->hide();

  // Runs after the wider buttons got their final sizes, since the places are sums of the widths:
  // tbZpet at 0, tbHledej at 23, the separator at 46 and tbTucnePismo at 54. PanelV1Resize works
  // out the same sums again, so a width changed later would no longer agree with the places.
  int x = 0;
  for (QWidget *w : std::as_const(FTlacitka)) {
    w->move(x, 1);
    x += w->width();
  }

  connect(tbZpet, &QToolButton::clicked, this, [this] { tbZpetClick(); });
  connect(tbHledej, &QToolButton::clicked, this, [this] { tbHledejClick(); });
  for (QToolButton *b : {tbTucnePismo, tbKurziva, tbPodtrzenePismo})
    connect(b, &QToolButton::clicked, this, [this, b] { StylPismaClick(b); });
  for (QToolButton *b : {tbHorniIndex, tbDolniIndex})
    connect(b, &QToolButton::clicked, this, [this, b] {
      // The two are one switch: pressing one releases the other.
      (b == tbHorniIndex ? tbDolniIndex : tbHorniIndex)->setChecked(false);
      IndexClick();
    });
  connect(tbBarvaPisma, &QToolButton::clicked, this, [this] { tbBarvaPismaClick(); });
  connect(tbBarvaPozadi, &QToolButton::clicked, this, [this] { tbBarvaPozadiClick(); });
  // ZarovnaniClick gets the position in this list: 0 left, 1 right, 2 centre, 3 justified. The tag
  // is captured by value, as the variable goes on changing.
  int tag = 0;
  for (QToolButton *b : {tbZarovnaniVlevo, tbZarovnaniVpravo, tbZarovnaniStred, tbZarovnaniBlok}) {
    connect(b, &QToolButton::clicked, this, [this, tag] { ZarovnaniClick(tag); });
    ++tag;
  }
  connect(tbOdsazeniMinus, &QToolButton::clicked, this, [this] { tbOdsazeniMinusClick(); });
  connect(tbOdsazeniPlus, &QToolButton::clicked, this, [this] { tbOdsazeniPlusClick(); });
  connect(tbZnacky, &QToolButton::clicked, this, [this] { tbZnackyClick(); });
  connect(tbNovaStranka, &QToolButton::clicked, this, [this] { tbNovaStrankaClick(); });
  connect(tbObrazek, &QToolButton::clicked, this, [this] { tbObrazekClick(); });
}

void TPopis::GetFontNames() {
  QStringList names = QFontDatabase::families();
  std::sort(names.begin(), names.end(),
            [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; });
  // Refilling the list would otherwise look like a choice of font. The text shown before is put
  // back even if no installed family has that name.
  const QSignalBlocker blocker(FontName);
  const QString current = FontName->currentText();
  FontName->clear();
  FontName->addItems(names);
  FontName->setEditText(current);
}

// Builds the two colour menus alike: an entry for no particular colour, the 16 named colours and
// the colour dialog. The current colours are then painted on the buttons, so the tool bar must
// exist first.
void TPopis::VytvorNabidkyBarev() {
  meBarvaPisma = new QMenu(this);
  meBarvaPozadi = new QMenu(this);
  for (QMenu *menu : {meBarvaPisma, meBarvaPozadi}) {
    const bool pozadi = menu == meBarvaPozadi;
    QAction *first = menu->addAction(pozadi ? QStringLiteral("bez barvy") : QStringLiteral("automatická"));
    if (!pozadi)
      first->setIcon(Vzorek(Qt::black));
    // An invalid colour is the value for "automatic" in the text menu and for "no colour" in the
    // background menu.
    first->setData(QColor());
    menu->addSeparator();
    for (const TBarva &barva : Barvy) {
      QAction *action = menu->addAction(Vzorek(ZBgr(barva.Rgb)), QString::fromUtf8(barva.Nazev));
      action->setData(ZBgr(barva.Rgb));
    }
    menu->addSeparator();
    QAction *more = menu->addAction(QStringLiteral("další barvy »"));
    connect(more, &QAction::triggered, this, [this, pozadi] { DalsiBarvy(pozadi); });
    // The last entry is left out because it opens the dialog through its own handler, and it
    // carries no colour.
    for (QAction *action : menu->actions())
      if (!action->isSeparator() && action != more)
        connect(action, &QAction::triggered, this, [this, action, pozadi] {
          // The chosen colour is first made the current one and then applied by the button's own
          // handler, so the menu and a click on the button take the same path and the next click
          // repeats the colour.
          const QColor barva = action->data().value<QColor>();
          if (pozadi) {
            SetAktualniBarvaPozadi(barva);
            tbBarvaPozadiClick();
          } else {
            SetAktualniBarvaPisma(barva);
            tbBarvaPismaClick();
          }
        });
  }
  tbBarvaPisma->setMenu(meBarvaPisma);
  tbBarvaPozadi->setMenu(meBarvaPozadi);
  PrekresliTlacitkaBarev();
}

// Makes the menus for line spacing, lists and overflow and attaches them to their buttons. The
// checks and other states can change with the text, so each menu has a handler that runs just
// before it is shown.
void TPopis::VytvorNabidky() {
  meRadkovani = new QMenu(this);
  const std::pair<QAction **, int> spacing[] = {{&meR10, 10}, {&meR115, 115}, {&meR15, 15},
                                                {&meR20, 20}, {&meR25, 25},   {&meR30, 30}};
  for (const auto &[action, tag] : spacing) {
    *action = meRadkovani->addAction(QString());
    (*action)->setCheckable(true);
    (*action)->setData(tag);
    // The tag is copied into the handler, which lives longer than the local array it comes from.
    connect(*action, &QAction::triggered, this, [this, tag = tag] { RadkovaniClick(tag); });
  }
  meRadkovani->addSeparator();
  mePredOdstavec = meRadkovani->addAction(QStringLiteral("Přidat mezeru před odstavec"));
  meZaOdstavec = meRadkovani->addAction(QStringLiteral("Přidat mezeru za odstavec"));
  connect(mePredOdstavec, &QAction::triggered, this, [this] { MezeraPredClick(); });
  connect(meZaOdstavec, &QAction::triggered, this, [this] { MezeraZaClick(); });
  connect(meRadkovani, &QMenu::aboutToShow, this, [this] { meRadkovaniPopup(); });
  tbRadkovani->setMenu(meRadkovani);
  // Run once right away as well, since the spacing actions were created without a text.
  meRadkovaniPopup();

  meZnacky = new QMenu(this);
  const char *lists[] = {"Bez odrážek",         "Odrážky",       "Arabské číslice",
                         "Malá písmena",        "Velká písmena", "Římské číslice malé",
                         "Římské číslice velké"};
  for (int tag = 0; tag < 7; ++tag) {
    if (tag == 2)
      meZnacky->addSeparator();
    QAction *action = meZnacky->addAction(QString::fromUtf8(lists[tag]));
    action->setCheckable(true);
    action->setData(tag);
    connect(action, &QAction::triggered, this, [this, tag] { CislovaniClick(tag); });
  }
  meZnacky->addSeparator();
  const char *separators[] = {"Oddělovač závorka", "Oddělovač tečka", "Uzavřít v závorkách", "Bez oddělovače"};
  for (int tag = 0; tag < 4; ++tag) {
    QAction *action = meZnacky->addAction(QString::fromUtf8(separators[tag]));
    action->setCheckable(true);
    // Both groups share one menu, so the separators are stored as 10 to 13 to keep them apart from
    // the list types 0 to 6. OddelovacClick itself still gets 0 to 3.
    action->setData(10 + tag);
    connect(action, &QAction::triggered, this, [this, tag] { OddelovacClick(tag); });
  }
  connect(meZnacky, &QMenu::aboutToShow, this, [this] { meZnackyPopup(); });
  tbZnacky->setMenu(meZnacky);

  // The menu stays empty here; meToolBarPopup fills it at each opening with the buttons hidden at
  // that time.
  meToolBar = new QMenu(this);
  connect(meToolBar, &QMenu::aboutToShow, this, [this] { meToolBarPopup(); });
  tbPopupMenu->setMenu(meToolBar);
}

// Remembers the colour and repaints the buttons but leaves the text alone. Applying it is a
// separate call of tbBarvaPismaClick, which the menu and the dialog make right after this one.
void TPopis::SetAktualniBarvaPisma(const QColor &Value) {
  FAktualniBarvaPisma = Value;
  PrekresliTlacitkaBarev();
}

void TPopis::SetAktualniBarvaPozadi(const QColor &Value) {
  FAktualniBarvaPozadi = Value;
  PrekresliTlacitkaBarev();
}

void TPopis::PrekresliTlacitkaBarev() {
  // The letter and the marker with a bar of the colour each button applies.
  QPixmap pismo = Pismeno(QStringLiteral("A"), 700, false, false).pixmap(16, 16);
  {
    // The block ends the painter before the pixmap is made into an icon. An invalid colour shows
    // as a black bar here, while the background button below then has no bar at all.
    QPainter p(&pismo);
    p.fillRect(1, 13, 14, 3, FAktualniBarvaPisma.isValid() ? FAktualniBarvaPisma : QColor(Qt::black));
  }
  tbBarvaPisma->setIcon(QIcon(pismo));
  QPixmap pozadi = Platno();
  {
    QPainter p(&pozadi);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.setBrush(QColor(0xF4, 0xF4, 0xF4));
    p.drawPolygon(QPolygonF({QPointF(3, 9), QPointF(9, 2), QPointF(13, 6), QPointF(7, 12)}));
    if (FAktualniBarvaPozadi.isValid())
      p.fillRect(1, 13, 14, 3, FAktualniBarvaPozadi);
  }
  tbBarvaPozadi->setIcon(QIcon(pozadi));
}

// Lets the user pick any colour and applies it like a menu entry. The custom colours of
// QColorDialog are shared by the whole application, so they are loaded from the settings before
// each opening. After a cancel neither the current colour nor the settings change.
void TPopis::DalsiBarvy(bool Pozadi) {
  const QList<QColor> custom = VlastniBarvyZNastaveni(ReadSettingsString(kBarvy, QString()));
  for (int i = 0; i < QColorDialog::customCount() && i < custom.size(); ++i)
    QColorDialog::setCustomColor(i, custom[i]);
  // An invalid current colour cannot be shown in the dialog, which then starts at white for the
  // background and black for the text.
  const QColor current = Pozadi ? FAktualniBarvaPozadi : FAktualniBarvaPisma;
  QColorDialog dialog(current.isValid() ? current : QColor(Pozadi ? Qt::white : Qt::black), this);
  if (dialog.exec() != QDialog::Accepted)
    return;
  if (Pozadi) {
    SetAktualniBarvaPozadi(dialog.selectedColor());
    tbBarvaPozadiClick();
  } else {
    SetAktualniBarvaPisma(dialog.selectedColor());
    tbBarvaPismaClick();
  }
  // Saved after any accepted choice, because the user may have edited the custom colours while
  // picking.
  QList<QColor> chosen;
  for (int i = 0; i < QColorDialog::customCount() && i < 16; ++i)
    chosen.append(QColorDialog::customColor(i));
  WriteSettingsString(kBarvy, VlastniBarvyDoNastaveni(chosen));
}

// ---------------------------------------------------------------- overflow

void TPopis::PanelV1Resize() {
  const int available = tbPopis->width();
  tbPopupMenu->hide();
  tbPopupSeparator->hide();
  // Where each button stands with all of them shown.
  QList<int> lefts;
  int x = 0;
  // Hidden buttons are counted too, so the result depends on the width alone and not on what an
  // earlier resize hid.
  for (QWidget *w : std::as_const(FTlacitka)) {
    lefts.append(x);
    x += w->width();
  }
  int reserve = 0;
  for (qsizetype i = FTlacitka.size() - 1; i >= 0; --i) {
    // The reserve is zero until something fails, so a bar that fits exactly loses no space to an
    // overflow button it does not need.
    const bool fits = available - reserve >= lefts[i] + FTlacitka[i]->width();
    FTlacitka[i]->setVisible(fits);
    if (!fits)
      reserve = kOverflowReserve;
  }
  if (reserve == 0)
    return;
  qsizetype last = FTlacitka.size() - 1;
  // isHidden reads the widget's own state. isVisible would be false for all the buttons while the
  // panel or its window is not shown.
  while (last >= 0 && FTlacitka[last]->isHidden())
    --last;
  int right = last >= 0 ? lefts[last] + FTlacitka[last]->width() : 0;
  // A separator already standing at the end serves as the divider, so a second one is not shown
  // beside it. If nothing fits, last is -1 and the divider and the overflow button start at 0.
  const bool separatorLast = last >= 0 && qobject_cast<QFrame *>(FTlacitka[last]) != nullptr;
  if (!separatorLast) {
    tbPopupSeparator->move(right, 1);
    tbPopupSeparator->show();
    right += tbPopupSeparator->width();
  }
  tbPopupMenu->move(right, 1);
  tbPopupMenu->show();
}

// Fills the overflow menu with the hidden buttons. They are walked from the right and each entry
// is inserted before the previous one, so the menu keeps the order of the bar; the first
// insertion, before null, simply appends.
void TPopis::meToolBarPopup() {
  meToolBar->clear();
  QAction *top = nullptr;
  for (qsizetype i = FTlacitka.size() - 1; i >= 0; --i) {
    QWidget *w = FTlacitka[i];
    if (!w->isHidden())
      continue;
    QAction *entry = nullptr;
    auto *button = qobject_cast<QToolButton *>(w);
    if (!button) {
      entry = new QAction(meToolBar);
      entry->setSeparator(true);
    } else {
      const QString hint = button->toolTip();
      // The part of the hint in brackets is dropped, so "Vložit odrážku (CTRL+SHIFT+L změna typu)"
      // becomes "Vložit odrážku".
      const qsizetype paren = hint.indexOf(QLatin1Char('('));
      entry = new QAction(button->icon(), (paren >= 0 ? hint.left(paren) : hint).trimmed(), meToolBar);
      entry->setEnabled(button->isEnabled());
      if (QMenu *menu = button->menu()) {
        // The submenu shows the very actions of the button's menu, but that menu itself is not
        // opened. Its signal is sent by hand so that its handler brings the actions up to date
        // first.
        Q_EMIT menu->aboutToShow();
        auto *sub = new QMenu(meToolBar);
        sub->addActions(menu->actions());
        entry->setMenu(sub);
      } else {
        // Goes through the button's own click, so a checkable button toggles and its handler runs
        // just as if it were pressed on the bar.
        connect(entry, &QAction::triggered, button, &QToolButton::click);
      }
    }
    meToolBar->insertAction(top, entry);
    top = entry;
  }
}
