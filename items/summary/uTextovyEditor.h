#pragma once
// The other text parts of the report (item kinds 1105 to 1113: section
// introduction and closing, report closing, working notes, annexes, findings,
// market analysis, a broker's statement's introduction and closing), one
// window class for all of them, and their user templates.

#include "items/summary/uREText.h"
#include "storage/helpers/unDruhyPolozek.h"

class TTextovyEditor : public TREText {
  Q_OBJECT
public:
  static constexpr int kPrvniDruh = kSectionIntroductionKind;
  static constexpr int kPosledniDruh = kOpinionClosingKind;

  // AFotografie: whether the frame offers its photo page.
  TTextovyEditor(QWidget *AOwner, int AIDEditoru, bool AFotografie);
  // As the project tree opens one: for the kind of the item, with photos.
  explicit TTextovyEditor(TOpenedKind AKind) : TTextovyEditor(nullptr, AKind.Kind, true) {}

  static TItemDescriptor MakeDescriptor();
  // The template file of a kind from 1105 to 1113; empty for any other.
  static QString ZjistiNazevSouboruSablony(int AIDEditoru);

  int IDEditoru() const { return FIDEditoru; }
  int ItemKind() const override { return FIDEditoru; }

  void UlozSablonu();
  void OdstranSablonu();
  bool ExistujeSablona() const;

protected:
  void FormCreate() override;
  // After the store: the findings and the market analysis warn when the
  // introduction lacks the macro that places them in the report.
  void closeEvent(QCloseEvent *event) override;

private:
  TUzivatelskaSablona Sablona() const;

  int FIDEditoru;
  bool FFotografie;
};
