/*
 * Edits the report's introduction as a text part with the common fields alone, and saves, removes
 * or looks up its user template through the base class. The template's file and messages are
 * constant, so a local function supplies them without the window.
 */
#include "items/summary/uUvod.h"

#include "storage/document/uTextoveCasti.h"
#include "storage/helpers/unDruhyPolozek.h"

namespace {

TREText::TUzivatelskaSablona Sablona() {
  return {TextPartTemplateFileName(kIntroductionKind),
          QStringLiteral("\rOpravdu chcete tento text použít jako šablonu pro úvod posudku všech nových ocenění ?"),
          QStringLiteral("\rUživatelský úvod uložen..."),
          QStringLiteral("\rOpravdu chcete odstranit uživatelský úvod posudku ?"),
          QStringLiteral("\rUživatelský úvod odstraněn...")};
}

} // namespace

TUvod::TUvod(QWidget *AOwner) : TREText(AOwner) { setWindowTitle(QStringLiteral("Úvod posudku")); }

TItemDescriptor TUvod::MakeDescriptor() { return TextPartFields<TUvod>().ItemOfClass(); }

void TUvod::FormCreate() {
  TREText::FormCreate();
  // The findings macro is offered here because TTextovyEditor looks for it in the introduction.
  NastavTextovouCast({.PageNumbers = false, .Findings = true}, true);
}

void TUvod::UlozUvod() { UlozSablonu(Sablona()); }

void TUvod::OdstranUvod() { OdstranSablonu(Sablona()); }

bool TUvod::ExistujeUvod() const { return ExistujeSablona(Sablona()); }
