/*
 * Sets up the expert clause as a text-part window whose text can also be kept as a user template.
 * Saving, deleting and the existence test pass the same file name and messages to the base class,
 * so all three act on one file.
 */
#include "items/summary/uDolozka.h"

#include "storage/document/uTextoveCasti.h"
#include "storage/helpers/unDruhyPolozek.h"

namespace {

TREText::TUzivatelskaSablona Sablona() {
  return {
      TextPartTemplateFileName(kExpertClauseKind),
      QStringLiteral("\rOpravdu chcete tento text použít jako šablonu pro znaleckou doložku všech nových ocenění ?"),
      QStringLiteral("\rUživatelská doložka uložena..."),
      QStringLiteral("\rOpravdu chcete odstranit uživatelskou doložku ?"),
      QStringLiteral("\rUživatelská doložka odstraněna...")};
}

} // namespace

TDolozka::TDolozka(QWidget *AOwner) : TREText(AOwner) { setWindowTitle(QStringLiteral("Znalecká doložka")); }

TItemDescriptor TDolozka::MakeDescriptor() { return TextPartFields<TDolozka>().ItemOfClass(); }

void TDolozka::FormCreate() {
  // The base hides the photo page, so the text-part setup that shows it has to come second.
  TREText::FormCreate();
  NastavTextovouCast({}, true);
}

void TDolozka::UlozDolozku() { UlozSablonu(Sablona()); }

void TDolozka::OdstranDolozku() { OdstranSablonu(Sablona()); }

bool TDolozka::ExistujeDolozka() const { return ExistujeSablona(Sablona()); }
