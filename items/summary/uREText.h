#pragma once
// The report text windows: the generated report (TREText itself) and, derived
// from it, the text parts that the user writes (TUvod, TDolozka,
// TTextovyEditor). Each is a description frame filling the window. They are
// item windows (TMyForm), stored and loaded like items, so they live here and
// not beside the description frame in ui/controls, which knows no item window.
//
// A text part's item table: its title (4097), its RTF as the editor writes it,
// uncompressed (4131), and its photos (4238); the parts 1105 to 1113 also
// write their line count (4339) and whether they are blank (4340) for the
// report generator, and never read them back. A load as a copy changes
// nothing.

#include "items/framework/MyForm.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uSouhrnneRozvrzeni.h"
#include "persistence/uPolePopisu.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unPomucky.h"
#include "ui/controls/frPopis.h"

#include <QString>

class QTextDocument;

class TREText : public TMyForm {
  Q_OBJECT
public:
  explicit TREText(QWidget *AOwner = nullptr);

  TPopis *Editor2;
  // True while the main window prints the report or prints it to PDF.
  bool Printing = false;

  const QString &TitulekEditoru() const { return FTitulekEditoru; }
  // The caption follows: the title, or "Editor" for none.
  void SetTitulekEditoru(const QString &Value);

  // Whether the frame offers its photo page.
  bool ZalozkaFoto() const;
  void SetZalozkaFoto(bool Value);

  // The user's template of a text part: its file in the user-data folder
  // and the questions and confirmations of saving and removing it.
  struct TUzivatelskaSablona {
    QString Soubor;
    QString UlozitOtazka;
    QString Ulozeno;
    QString OdstranitOtazka;
    QString Odstraneno;
  };

protected:
  // The frame's set-up; a text-part class then runs NastavTextovouCast.
  void FormCreate() override;
  // What a text part adds: the editor's macro menu, the photo page, and the
  // snippet menu of the part's kind (ItemKind) on the editor's command.
  void NastavTextovouCast(TTextMacroOptions Makra, bool Fotografie);

  // After asking (No by default): the editor's whole text as RTF replaces
  // the template file; a file that cannot be written raises.
  void UlozSablonu(const TUzivatelskaSablona &Sablona);
  // After asking: removes the file; a missing file is not reported, a file
  // that cannot be removed raises and nothing is confirmed.
  void OdstranSablonu(const TUzivatelskaSablona &Sablona);
  static bool ExistujeSablona(const TUzivatelskaSablona &Sablona);

  // The report window asks about saving a changed report; a text part is
  // stored (the item window's closing).
  void closeEvent(QCloseEvent *event) override;
  // The editor takes the focus; the window opens maximised.
  void showEvent(QShowEvent *event) override;
  // After the item window's keys: ESC closes the window.
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QString FTitulekEditoru;
  bool FTextovaCast = false;
  bool FShown = false;
};

// The measures of the editor's text that the parts 1105 to 1113 store.
// Its paragraphs, a last one without text not counted (as the line list of
// the Windows control drops the line after the last paragraph mark): 0
// exactly for an empty text, whatever the width the editor is laid out at.
int TextPartLineCount(const QTextDocument &Document);
// No character above the blank (a no-break space counts as text).
bool TextPartIsBlank(const QTextDocument &Document);

namespace text_part_detail {
void StoreTitle(TREText &Window);
void LoadTitle(TREText &Window, const TLoadContext &Context);
void SampleTitle(TREText &Window);
void StoreText(TREText &Window);
void LoadText(TREText &Window, const TLoadContext &Context);
void SampleText(TREText &Window);
void StoreLineCount(TREText &Window);
void StoreBlank(TREText &Window);
} // namespace text_part_detail

// The fields of every text part; the parts 1105 to 1113 add their measures.
template <class W> TDescriptorBuilder<W> TextPartFields() {
  using namespace text_part_detail;
  using L = TTextovaCastRozvrzeni;
  TDescriptorBuilder<W> d;
  d.Custom(L::Titulek, StoreTitle, LoadTitle, SampleTitle);
  d.Custom(L::Text, StoreText, LoadText, SampleText);
  TPopis *W::*frame = &W::Editor2;
  DescriptionPhotosField(d, L::Fotografie, frame);
  return d;
}
