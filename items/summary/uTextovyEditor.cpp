/*
 * Edits the report's text parts of kinds 1105 to 1113 in one window class and manages a user
 * template for each kind. FIDEditoru ties it together: the constructor sets it, a load replaces it
 * with the tag of the table shown, and the template's file, ItemKind and the warning on closing
 * all follow from it.
 */
#include "items/summary/uTextovyEditor.h"

#include "persistence/layout/uSouhrnneRozvrzeni.h"
#include "storage/document/uTextoveCasti.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uRichEditEx.h"

#include <QCloseEvent>
#include <QTextDocument>

namespace {} // namespace

TTextovyEditor::TTextovyEditor(QWidget *AOwner, int AIDEditoru, bool AFotografie)
    : TREText(AOwner), FIDEditoru(AIDEditoru), FFotografie(AFotografie) {
  SetTitulekEditoru(QString());
}

TItemDescriptor TTextovyEditor::MakeDescriptor() {
  TDescriptorBuilder<TTextovyEditor> d = TextPartFields<TTextovyEditor>();
  // For the report generator only.
  d.Custom(TTextovyEditorRozvrzeni::PocetRadku, text_part_detail::StoreLineCount, {});
  // The empty braces stand where a load step would go: the measure is written only.
  d.Custom(TTextovyEditorRozvrzeni::Prazdny, text_part_detail::StoreBlank, {});
  // A window edits the kind of the table it shows.
  d.Handler([](TTextovyEditor &w) { w.FIDEditoru = DM->IOEngine.TableTag(); });
  return d.ItemOfClass();
}

QString TTextovyEditor::ZjistiNazevSouboruSablony(int AIDEditoru) {
  // Both ends belong to the range: 1105 and 1113 get a file name, while the introduction's 1100
  // gets an empty string.
  return AIDEditoru >= kPrvniDruh && AIDEditoru <= kPosledniDruh ? TextPartTemplateFileName(AIDEditoru) : QString();
}

void TTextovyEditor::FormCreate() {
  TREText::FormCreate();
  NastavTextovouCast({}, FFotografie);
}

void TTextovyEditor::closeEvent(QCloseEvent *event) {
  // The base class goes first because it stores the text and may refuse the close. A refused close
  // or an empty text ends without a warning.
  TREText::closeEvent(event);
  if (!event->isAccepted() || Editor2->edPopis->document()->isEmpty())
    return;
  QString macro;
  if (FIDEditoru == kFindingsKind)
    macro = QStringLiteral("<%nalez%>");
  else if (FIDEditoru == kMarketAnalysisKind)
    macro = QStringLiteral("<%analyzatrhu%>");
  // For kinds other than the two above, macro stays empty and the introduction is not searched.
  if (!macro.isEmpty() && !TextPartContains(DM->IOEngine, kIntroductionKind, macro))
    ShowMessageDlg(QStringLiteral("\rPro vložení této položky do textu posudku doplňte v úvodu posudku makro ") +
                       macro + QStringLiteral(" !"),
                   mtWarning, MsgButtons({mbOK}));
}

// Put together anew on each call, so the file and the quoted title follow a kind or title changed
// since the window was built.
TREText::TUzivatelskaSablona TTextovyEditor::Sablona() const {
  return {ZjistiNazevSouboruSablony(FIDEditoru),
          QStringLiteral("\rOpravdu chcete tento text použít jako uživatelskou šablonu pro \"") + TitulekEditoru() +
              QStringLiteral("\" všech nových ocenění ?"),
          QStringLiteral("\rUživatelská šablona uložena..."),
          QStringLiteral("\rOpravdu chcete odstranit uživatelskou šablonu tohoto textu ?"),
          QStringLiteral("\rUživatelská šablona odstraněna...")};
}

// The qualification is needed: this method hides the base one of the same name, which takes the
// template.
void TTextovyEditor::UlozSablonu() { TREText::UlozSablonu(Sablona()); }

void TTextovyEditor::OdstranSablonu() { TREText::OdstranSablonu(Sablona()); }

bool TTextovyEditor::ExistujeSablona() const { return TREText::ExistujeSablona(Sablona()); }
