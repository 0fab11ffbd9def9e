// The description frame's formatting commands and the tool bar that follows
// the caret: character formats on the current attributes, paragraph formats
// on the paragraphs of the selection, lists, line spacing, indents and
// pictures.

#include "storage/engine/unErrors.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/rtf/uRtf.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QToolButton>
#include <QWidget>

#include <cmath>

namespace {

constexpr int kKrokOdsazeni = 567; // one centimetre in twips
constexpr int kMezeraPred = 240;   // twips
constexpr int kMezeraZa = 200;

// The list styles of the list menu by tag (0 none).
const QTextListFormat::Style kStylySeznamu[] = {QTextListFormat::ListStyleUndefined, QTextListFormat::ListDisc,
                                                QTextListFormat::ListDecimal,        QTextListFormat::ListLowerAlpha,
                                                QTextListFormat::ListUpperAlpha,     QTextListFormat::ListLowerRoman,
                                                QTextListFormat::ListUpperRoman};

// Maps a list back to its tag in the list menu. No list gives 0; a style outside tags 2 to 6, such
// as circles or squares, counts as plain bullets and gives 1.
int ZnackaSeznamu(const QTextList *List) {
  if (!List)
    return 0;
  const QTextListFormat::Style style = List->format().style();
  for (int tag = 2; tag < 7; ++tag)
    if (kStylySeznamu[tag] == style)
      return tag;
  return 1;
}

// The separator of a numbered list: 0 "1)", 1 "1.", 2 "(1)", 3 "1".
int OddelovacSeznamu(const QTextListFormat &Format) {
  // The prefix must be tested first: a "(1)" list also ends in ")", so testing the suffix first
  // would report it as "1)".
  if (Format.numberPrefix() == QLatin1String("("))
    return 2;
  if (Format.numberSuffix() == QLatin1String(")"))
    return 0;
  // An empty suffix counts as "no separator" if it was set explicitly. A list that never had the
  // property is drawn by Qt with a full stop, so it falls through to 1.
  if (Format.numberSuffix().isEmpty() && Format.hasProperty(QTextFormat::ListNumberSuffix))
    return 3;
  return 1;
}

// The line spacing of the menu by its tag: single, or a proportional height in percent.
int VyskaRadku(int Tag) {
  // The tags are not on one scale: 15 means 150 percent but 115 means 115 percent, hence the
  // table. Tag 10 and unknown tags give 100, which RadkovaniClick turns into single spacing.
  switch (Tag) {
  case 15:
    return 150;
  case 20:
    return 200;
  case 115:
    return 115;
  case 25:
    return 250;
  case 30:
    return 300;
  default:
    return 100;
  }
}

// Single spacing has two representations, the type SingleHeight and a proportional height of 100
// percent. Both must count as single, or the tool bar and the menu would show spacing where there
// is none.
bool JednoducheRadkovani(const QTextBlockFormat &Format) {
  return Format.lineHeightType() == QTextBlockFormat::SingleHeight ||
         (Format.lineHeightType() == QTextBlockFormat::ProportionalHeight && Format.lineHeight() == 100);
}

} // namespace

// ---------------------------------------------------------------- targets

void TPopis::ZmenAtributy(const std::function<void(QTextCharFormat &)> &Change) {
  QTextCursor cursor = edPopis->textCursor();
  QTextCursor target = cursor;
  // The word is selected on a copy of the cursor, so the selection the user sees does not change.
  // If there is no word at the caret, target stays empty and just the typing format below changes.
  if (!target.hasSelection())
    target.select(QTextCursor::WordUnderCursor);
  // The edit block joins the changes of all fragments into one undo step.
  cursor.beginEditBlock();
  if (target.hasSelection()) {
    // Fragment by fragment, so that each keeps what the change leaves alone.
    const int start = target.selectionStart();
    const int end = target.selectionEnd();
    QTextDocument *doc = edPopis->document();
    struct TUsek {
      int From, To;
      QTextCharFormat Format;
    };
    // The pieces are collected before any is changed, because setting a format can split or merge
    // fragments and so upset the iteration over them.
    QList<TUsek> useky;
    for (QTextBlock block = doc->findBlock(start); block.isValid() && block.position() < end; block = block.next())
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        // Clips the fragment to the target range: with a selection from 5 to 12, a fragment
        // covering 0 to 8 yields the piece 5 to 8.
        const int from = qMax(start, fragment.position());
        const int to = qMin(end, fragment.position() + fragment.length());
        if (from < to)
          useky.append({from, to, fragment.charFormat()});
      }
    for (TUsek &usek : useky) {
      QTextCursor part(doc);
      part.setPosition(usek.From);
      part.setPosition(usek.To, QTextCursor::KeepAnchor);
      Change(usek.Format);
      // Replaces the whole format instead of merging it. Merging could not remove a property,
      // which PouzijBarvu needs when it clears a colour.
      part.setCharFormat(usek.Format);
    }
  }
  cursor.endEditBlock();
  // Tests the real cursor, not target, so this also runs when a word was changed. Change is
  // therefore called several times and must depend on nothing but the format it is handed.
  if (!cursor.hasSelection()) {
    // What is typed at the caret takes the change too.
    QTextCharFormat typing = edPopis->textCursor().charFormat();
    Change(typing);
    edPopis->setCurrentCharFormat(typing);
  }
}

void TPopis::ZmenOdstavec(const std::function<void(QTextBlockFormat &)> &Change) {
  QTextCursor cursor = edPopis->textCursor();
  QTextDocument *doc = edPopis->document();
  // The paragraph holding the end of the selection is included, even when the selection ends right
  // at its start. Without a selection, start and end coincide and the caret paragraph alone is
  // changed.
  const QTextBlock last = doc->findBlock(cursor.selectionEnd());
  cursor.beginEditBlock();
  for (QTextBlock block = doc->findBlock(cursor.selectionStart()); block.isValid(); block = block.next()) {
    QTextBlockFormat format = block.blockFormat();
    Change(format);
    QTextCursor(block).setBlockFormat(format);
    if (block == last)
      break;
  }
  cursor.endEditBlock();
}

// ---------------------------------------------------------------- synchronisation

void TPopis::edPopisSelectionChange() {
  FJizVolanoOnSelectionChange = true;
  // Setting the controls below can trigger their own change handlers. While FUpdating is true,
  // handlers such as FontNameChange and cbStylOdstavceChange return at once, so showing the state
  // does not write it back into the text.
  const QScopedValueRollback<bool> guard(FUpdating, true);
  PanelV1->setEnabled(!edPopis->isReadOnly());
  const int style = edPopis->ParagraphStyle();
  // A style number beyond the entries of the box leaves it with no selection.
  cbStylOdstavce->setCurrentIndex(style < cbStylOdstavce->count() ? style : -1);
  const QTextCursor cursor = edPopis->textCursor();
  const QTextBlockFormat block = cursor.blockFormat();
  // The spacing button lights up for any departure from the plain paragraph: space before, space
  // after or line spacing other than single.
  tbRadkovani->setChecked(block.topMargin() != 0 || block.bottomMargin() != 0 || !JednoducheRadkovani(block));
  const QTextCharFormat format = cursor.charFormat();
  tbKurziva->setChecked(format.fontItalic());
  tbPodtrzenePismo->setChecked(format.fontUnderline());
  tbTucnePismo->setChecked(format.fontWeight() >= QFont::Bold);
  tbZnacky->setChecked(cursor.currentList() != nullptr);
  tbNovaStranka->setChecked(edPopis->PageBreak());
  const QFont font = format.font();
  // Fractions are cut off, so 10.5 points shows as 10. A format without a positive point size
  // falls back to the document's default font.
  const int size =
      int(font.pointSizeF() > 0 ? std::trunc(font.pointSizeF()) : edPopis->document()->defaultFont().pointSize());
  FontSize->setText(QString::number(size));
  FontSize->Value = size;
  UpDown1->Position = size;
  const QStringList families = format.fontFamilies().toStringList();
  FontName->setEditText(families.isEmpty() ? edPopis->document()->defaultFont().family() : families.first());
  tbHorniIndex->setChecked(format.verticalAlignment() == QTextCharFormat::AlignSuperScript);
  tbDolniIndex->setChecked(format.verticalAlignment() == QTextCharFormat::AlignSubScript);
  const Qt::Alignment alignment = block.alignment() & Qt::AlignHorizontal_Mask;
  tbZarovnaniVpravo->setChecked(alignment == Qt::AlignRight);
  tbZarovnaniStred->setChecked(alignment == Qt::AlignHCenter);
  tbZarovnaniBlok->setChecked(alignment == Qt::AlignJustify);
  // Left is whatever remains when none of the other three applies, so a paragraph with no explicit
  // horizontal alignment shows as left aligned too.
  tbZarovnaniVlevo->setChecked(!tbZarovnaniVpravo->isChecked() && !tbZarovnaniStred->isChecked() &&
                               !tbZarovnaniBlok->isChecked());
  if (FPravitkoRozhrani)
    FPravitkoRozhrani->NactiTabelatory();
  UpdateCursorPos();
  UpdateVScroll();
}

// ---------------------------------------------------------------- character formats

void TPopis::tbZpetClick() {
  // An undo can bring back other formats while the caret stays in place, so the tool bar is
  // refreshed explicitly.
  edPopis->undo();
  edPopisSelectionChange();
}

void TPopis::StylPismaClick(QToolButton *Sender) {
  if (FUpdating)
    return;
  // The button's checked state is the wanted state, so the button has to be toggled before this
  // runs. In a mixed selection every piece gets the same value.
  const bool down = Sender->isChecked();
  ZmenAtributy([&](QTextCharFormat &f) {
    if (Sender == tbTucnePismo)
      f.setFontWeight(down ? QFont::Bold : QFont::Normal);
    else if (Sender == tbKurziva)
      f.setFontItalic(down);
    else if (Sender == tbPodtrzenePismo)
      f.setFontUnderline(down);
  });
}

void TPopis::IndexClick() {
  if (FUpdating)
    return;
  // Superscript wins if both buttons are checked; with neither checked the text returns to the
  // normal line.
  const QTextCharFormat::VerticalAlignment alignment = tbHorniIndex->isChecked()   ? QTextCharFormat::AlignSuperScript
                                                       : tbDolniIndex->isChecked() ? QTextCharFormat::AlignSubScript
                                                                                   : QTextCharFormat::AlignNormal;
  ZmenAtributy([&](QTextCharFormat &f) { f.setVerticalAlignment(alignment); });
}

namespace {
// The colour as the brush Property of the current attributes; an invalid one removes it.
void PouzijBarvu(TPopis &Popis, const QColor &Barva, QTextFormat::Property Property) {
  Popis.ZmenAtributy([&](QTextCharFormat &f) {
    if (Barva.isValid())
      f.setProperty(Property, QBrush(Barva));
    else
      f.clearProperty(Property);
  });
}
} // namespace

// Applies the colour last chosen for text; while that colour is invalid, the click removes the
// text colour and so restores the automatic one.
void TPopis::tbBarvaPismaClick() { PouzijBarvu(*this, FAktualniBarvaPisma, QTextFormat::ForegroundBrush); }

void TPopis::tbBarvaPozadiClick() { PouzijBarvu(*this, FAktualniBarvaPozadi, QTextFormat::BackgroundBrush); }

void TPopis::FontNameChange() {
  if (FUpdating)
    return;
  // An empty box changes nothing. The name is passed on as typed, without a check against the list
  // of fonts.
  const QString name = FontName->currentText().trimmed();
  if (!name.isEmpty())
    ZmenAtributy([&](QTextCharFormat &f) { f.setFontFamilies(QStringList{name}); });
}

void TPopis::PouzijVelikostPisma(int Size) {
  // During edPopisSelectionChange the size comes from the text itself, so applying it again is
  // blocked. Sizes below 1 are rejected before the box or the arrows are touched.
  if (FUpdating || Size < 1)
    return;
  const QScopedValueRollback<bool> guard(FFontSizing, true);
  FontSize->setText(QString::number(Size));
  FontSize->Value = Size;
  UpDown1->Position = Size;
  ZmenAtributy([&](QTextCharFormat &f) { f.setFontPointSize(Size); });
}

// Paired with FontSizeExit, which hands ENTER back to the window. Without a host both calls are
// skipped.
void TPopis::FontSizeEnter() {
  if (PopisHost)
    PopisHost->NastavIgnorovatEnter(*this, true);
}

void TPopis::FontSizeExit() {
  if (PopisHost)
    PopisHost->NastavIgnorovatEnter(*this, false);
  // After the box's own exit check, which runs after this.
  QMetaObject::invokeMethod(
      this,
      [this] {
        // A box that is marked, or that is about to get the focus back, holds a value that did not
        // pass its check, so the text keeps its size. Since the frame is the context of the queued
        // call, Qt drops the call if the frame is destroyed first.
        if (!FontSize->Marked() && FocusReturnPending() != FontSize)
          PouzijVelikostPisma(int(std::trunc(FontSize->Value)));
      },
      Qt::QueuedConnection);
}

void TPopis::FontSizeReturn() {
  if (FontSize->text().trimmed().isEmpty())
    return;
  // Giving up the focus makes the box check its content and bring Value up to date before it is
  // read below. After success the focus returns with the text selected, so the next number typed
  // replaces the old one.
  FontSize->clearFocus(); // the box's exit check
  if (FontSize->Marked() || FocusReturnPending() == FontSize)
    return;
  FontSize->setFocus(Qt::OtherFocusReason);
  FontSize->selectAll();
  PouzijVelikostPisma(int(std::trunc(FontSize->Value)));
}

// ---------------------------------------------------------------- paragraph formats

void TPopis::ZarovnaniClick(int Tag) {
  if (FUpdating)
    return;
  // The order of this table defines the tags: 0 left, 1 right, 2 centre, 3 justified. Tags outside
  // the range are clamped, so 7 justifies.
  static const Qt::Alignment kZarovnani[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignJustify};
  ZmenOdstavec([&](QTextBlockFormat &f) { f.setAlignment(kZarovnani[qBound(0, Tag, 3)]); });
  edPopisSelectionChange();
}

int TPopis::MaxTWIPS() const { return edPopis->PageRect().Right - edPopis->PageRect().Left - 1; }

void TPopis::tbOdsazeniMinusClick() {
  const QTextBlockFormat current = edPopis->textCursor().blockFormat();
  // The first line's indent from the margin; the other lines keep theirs relative to it.
  const int first = TextUnitsToTwips(current.leftMargin() + current.textIndent());
  // Offset of the following lines from the first: positive for a hanging indent, negative for an
  // indented first line. Adding it to the first line's position gives the left margin.
  const int left = -TextUnitsToTwips(current.textIndent());
  // Steps back to the previous whole centimetre: 1400 twips leaves a rest of 266 and becomes 1134,
  // while 1134, already on a step, becomes 567.
  const int rest = first % kKrokOdsazeni;
  int value = rest != 0 ? first - rest : first - kKrokOdsazeni;
  value = qMax(value, 0);
  // Keeps the left margin from going below zero: with a first-line indent of 300, left is -300, so
  // value stops at 300 and the margin at 0.
  if (left + value < 0)
    value = -left;
  // The position is worked out from the caret paragraph and given to all selected paragraphs. Each
  // subtracts its own indent, so their first lines end up at the same place.
  ZmenOdstavec([&](QTextBlockFormat &f) { f.setLeftMargin(TwipsToTextUnits(value) - f.textIndent()); });
  edPopisSelectionChange();
}

void TPopis::tbOdsazeniPlusClick() {
  const QTextBlockFormat current = edPopis->textCursor().blockFormat();
  const int first = TextUnitsToTwips(current.leftMargin() + current.textIndent());
  const int left = -TextUnitsToTwips(current.textIndent());
  const int max = MaxTWIPS();
  // Steps forward to the next whole centimetre: both 1400 and 1134 twips become 1701.
  int value = first % kKrokOdsazeni != 0 ? (first / kKrokOdsazeni + 1) * kKrokOdsazeni : first + kKrokOdsazeni;
  value = qMin(value, max);
  // With a hanging indent the following lines lie further right than the first, so they reach the
  // limit first: with max 9000 and left 300, value stops at 8700.
  if (left + value > max)
    value = max - left;
  ZmenOdstavec([&](QTextBlockFormat &f) { f.setLeftMargin(TwipsToTextUnits(value) - f.textIndent()); });
  edPopisSelectionChange();
}

void TPopis::RadkovaniClick(int Tag) {
  const int height = VyskaRadku(Tag);
  ZmenOdstavec([&](QTextBlockFormat &f) {
    if (height == 100)
      f.setLineHeight(0, QTextBlockFormat::SingleHeight);
    else
      f.setLineHeight(height, QTextBlockFormat::ProportionalHeight);
  });
  edPopisSelectionChange();
}

void TPopis::MezeraPredClick() {
  // The caret paragraph decides for the whole selection, so paragraphs with mixed spacing all end
  // up the same: with the space or without it.
  const bool has = edPopis->textCursor().blockFormat().topMargin() != 0;
  ZmenOdstavec([&](QTextBlockFormat &f) { f.setTopMargin(has ? 0 : TwipsToTextUnits(kMezeraPred)); });
  edPopisSelectionChange();
}

void TPopis::MezeraZaClick() {
  const bool has = edPopis->textCursor().blockFormat().bottomMargin() != 0;
  ZmenOdstavec([&](QTextBlockFormat &f) { f.setBottomMargin(has ? 0 : TwipsToTextUnits(kMezeraZa)); });
  edPopisSelectionChange();
}

void TPopis::meRadkovaniPopup() {
  const double values[] = {1.0, 1.15, 1.5, 2.0, 2.5, 3.0};
  QAction *items[] = {meR10, meR115, meR15, meR20, meR25, meR30};
  for (int i = 0; i < 6; ++i) {
    items[i]->setText(FormatNumber(items[i] == meR115 ? 2 : 1, false, 0, values[i]));
    // All ticks are cleared first, because a spacing that matches no item, such as 120 percent or
    // a fixed height, must leave the menu without a tick.
    items[i]->setChecked(false);
  }
  const QTextBlockFormat block = edPopis->textCursor().blockFormat();
  if (JednoducheRadkovani(block))
    meR10->setChecked(true);
  else if (block.lineHeightType() == QTextBlockFormat::ProportionalHeight) {
    const int height = int(std::lround(block.lineHeight()));
    // Starts at 1 because single spacing was handled above. Comparing through VyskaRadku keeps the
    // ticks in line with what RadkovaniClick sets for the same tags.
    for (int i = 1; i < 6; ++i)
      if (VyskaRadku(items[i]->data().toInt()) == height)
        items[i]->setChecked(true);
  }
  // The caption names what the click will do, so its test must match the one in MezeraPredClick;
  // the item for the space after goes with MezeraZaClick.
  mePredOdstavec->setText(block.topMargin() == 0 ? QStringLiteral("Přidat mezeru před odstavec")
                                                 : QStringLiteral("Odebrat mezeru před odstavcem"));
  meZaOdstavec->setText(block.bottomMargin() == 0 ? QStringLiteral("Přidat mezeru za odstavec")
                                                  : QStringLiteral("Odebrat mezeru za odstavcem"));
}

// ---------------------------------------------------------------- lists

void TPopis::CislovaniClick(int Tag) {
  QTextCursor cursor = edPopis->textCursor();
  cursor.beginEditBlock();
  // Tag 0 takes the selected paragraphs out of their lists. Any other tag restyles the list at the
  // caret as a whole, including items outside the selection, or makes a new list when there is
  // none.
  if (Tag <= 0) {
    QTextDocument *doc = edPopis->document();
    const QTextBlock last = doc->findBlock(cursor.selectionEnd());
    for (QTextBlock block = doc->findBlock(cursor.selectionStart()); block.isValid(); block = block.next()) {
      if (QTextList *list = block.textList()) {
        list->remove(block);
        // The format must be read after the removal: an earlier copy would still tie the paragraph
        // to the list. Qt adds the list's indent to the paragraph on removal, so the indent is
        // reset to 0.
        QTextBlockFormat format = block.blockFormat();
        format.setIndent(0);
        QTextCursor(block).setBlockFormat(format);
      }
      if (block == last)
        break;
    }
  } else if (QTextList *list = cursor.currentList()) {
    // Starting from the list's present format keeps its separator when the numbering style
    // changes.
    QTextListFormat format = list->format();
    format.setStyle(kStylySeznamu[qBound(1, Tag, 6)]);
    list->setFormat(format);
  } else {
    QTextListFormat format;
    format.setStyle(kStylySeznamu[qBound(1, Tag, 6)]);
    cursor.createList(format);
  }
  cursor.endEditBlock();
  edPopisSelectionChange();
}

void TPopis::OddelovacClick(int Tag) {
  QTextList *list = edPopis->textCursor().currentList();
  if (!list)
    return;
  QTextListFormat format = list->format();
  format.setNumberPrefix(Tag == 2 ? QStringLiteral("(") : QString());
  // For tag 3 the empty suffix is stored as a property on purpose; OddelovacSeznamu relies on that
  // to tell "1" from the default "1.". Tag 2 combines it with the prefix to give "(1)".
  format.setNumberSuffix(Tag == 0 || Tag == 2 ? QStringLiteral(")") : Tag == 1 ? QStringLiteral(".") : QString());
  list->setFormat(format);
}

void TPopis::tbZnackyClick() {
  if (FUpdating)
    return;
  CislovaniClick(edPopis->textCursor().currentList() ? 0 : 1);
}

void TPopis::meZnackyPopup() {
  const QTextList *list = edPopis->textCursor().currentList();
  const int tag = ZnackaSeznamu(list);
  // The list is known to exist when the tag is 2 or more. For bullets or no list, -1 matches no
  // separator item, so none is ticked.
  const int separator = tag >= 2 ? OddelovacSeznamu(list->format()) : -1;
  for (QAction *action : meZnacky->actions()) {
    if (action->isSeparator())
      continue;
    const int data = action->data().toInt();
    // One menu holds two groups: data below 10 is a list style, data from 10 up is a separator
    // plus 10, so 12 stands for "(1)".
    action->setChecked(data < 10 ? data == tag : data - 10 == separator);
  }
}

// ---------------------------------------------------------------- other commands

void TPopis::tbNovaStrankaClick() {
  if (FUpdating)
    return;
  edPopis->SetPageBreak(!edPopis->PageBreak());
  edPopisSelectionChange();
}

void TPopis::cbStylOdstavceChange() {
  if (FUpdating)
    return;
  // The index in the box serves as the style number, so the order of its entries must match the
  // editor's styles. The focus then goes back to the text so that typing can continue.
  edPopis->SetParagraphStyle(cbStylOdstavce->currentIndex());
  edPopis->setFocus(Qt::OtherFocusReason);
}

void TPopis::tbObrazekClick() {
  const QString file = QFileDialog::getOpenFileName(
      this, QString(), QString(), QStringLiteral("Obrázky (*.bmp *.ico *.jpg *.jpeg *.png);;Všechny soubory (*.*)"));
  if (!file.isEmpty())
    VlozObrazek(file);
}

void TPopis::VlozObrazek(const QString &FileName) {
  QFile file(FileName);
  if (!file.open(QIODevice::ReadOnly))
    throw EFileException(QStringLiteral("Nelze otevřít soubor %1").arg(FileName));
  const QByteArray bytes = file.readAll();
  const QImage image = QImage::fromData(bytes);
  // Catches files that cannot be decoded, empty ones included, before the size is used as a
  // divisor below.
  if (image.isNull())
    throw Exception(QStringLiteral("Soubor %1 neobsahuje obrázek !").arg(FileName));
  // The widest picture that fits between the margins.
  const int width = TwipsToPixels(edPopis->PageRect().Right - edPopis->PageRect().Left, edPopis->PixelPerInch());
  bool inserted = false;
  // A picture that fits goes in as its original bytes. A wider one is scaled in proportion: with
  // 600 pixels available, 1200 by 800 becomes 600 by 400.
  if (width >= image.width())
    inserted = edPopis->InsertGraphic(bytes, true);
  else
    inserted = edPopis->InsertGraphic(image.scaled(width, int(image.height() * (double(width) / image.width())),
                                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                                      true);
  if (!inserted)
    throw Exception(QStringLiteral("Soubor %1 neobsahuje obrázek !").arg(FileName));
}
