// The texts of the project properties (register data, user macros, the
// section legend, header and footer), the guarded switches of the report,
// the cover photo and the stored location shown.

#include "app/uNastaveni.h"

#include "app/uPanelPolohy.h"

#include "persistence/uPoleFotografii.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/frPopis.h"
#include "ui/rtf/uRtf.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextDocument>

namespace {

// A stored text may be compressed; the editor gets it plain.
QString Rozbalene(const QString &Text) {
  // The string carries bytes as characters of code page 1250, so it has to be turned back to bytes
  // before unpacking and the result decoded by the same code page. Another encoding would damage
  // compressed data.
  QByteArray rozbalene;
  DecompressText(ToCp1250(Text), rozbalene);
  return FromCp1250(rozbalene);
}

// The editor of a text is titled with the caption of its button, as the user
// knows the text.
QString TitulekTlacitka(const QPushButton &Tlacitko) {
  // The ampersand marks the keyboard shortcut in a button caption and does not belong in a title.
  // The spaces padding a caption go as well: "Zhotovitel  " becomes "Zhotovitel".
  return QString(Tlacitko.text()).remove(QLatin1Char('&')).trimmed();
}

// No text and no picture (a picture is an object character of the text).
bool JePrazdny(const QString &Rtf) {
  if (Rtf.trimmed().isEmpty())
    return true;
  // An RTF text without any visible character still has its header and formatting, so the string
  // itself is not empty. Only the parsed document shows whether there is something to read.
  QTextDocument dokument;
  ReadRtf(ToCp1250(Rtf), dokument);
  return dokument.toPlainText().trimmed().isEmpty();
}

} // namespace

// One handler serves all register texts: the table pairs each button with the member holding its
// text. A button that is not in the table does nothing, so a new text needs a new pair here.
void TNastaveni::UpravEvidencniText(QPushButton *Tlacitko) {
  const std::pair<QPushButton *, QString *> texty[] = {
      {btObjednatel, &FObjednatel},
      {btUcel, &FUcel},
      {btUkol, &FUkol},
      {btVlastnik, &FVlastnik},
      {btZaPritomnosti, &FZaPritomnosti},
      {btZhotovitel, &FZhotovitel},
      {btNemovitost, &FNemovitost},
      {btLV, &FLV},
  };
  for (const auto &[tlacitko, text] : texty)
    if (tlacitko == Tlacitko) {
      TUpravaTextu uprava;
      uprava.Titulek = TitulekTlacitka(*tlacitko);
      QString rtf = Rozbalene(*text);
      UpravText(rtf, uprava);
      *text = rtf;
      return;
    }
}

void TNastaveni::UpravUzivatelskeMakro(QPushButton *Tlacitko) {
  // A null button gives -1 and is refused by the range check below, before anything is opened. The
  // tag comes from VytvorMakra, where the first macro has 0.
  const int tag = Tlacitko ? Tlacitko->property("tag").toInt() : -1;
  if (tag < 0 || tag >= int(FMakra.size()))
    return;
  TUpravaTextu uprava;
  uprava.Titulek = TitulekTlacitka(*Tlacitko);
  QString rtf = Rozbalene(FMakra[std::size_t(tag)]);
  UpravText(rtf, uprava);
  FMakra[std::size_t(tag)] = rtf;
}

void TNastaveni::ZmenTitulekMakra(QPushButton *Tlacitko) {
  // The dialog works on a copy, so the button keeps its old caption when ZadejTitulek returns
  // false. The button must not be null here.
  QString titulek = Tlacitko->text();
  if (ZadejTitulek(titulek))
    Tlacitko->setText(titulek);
}

void TNastaveni::btPopisOddiluClick() {
  TUpravaTextu uprava;
  uprava.Titulek = QStringLiteral("Legenda oddílu");
  uprava.TitulekVolby = QStringLiteral("Text legendy zobrazovat v okně oceňovaných položek");
  uprava.Volba = FZobrazovatLegendu;
  QString rtf = Rozbalene(FLegendaOddilu);
  // The state before editing must be taken now, since the editor changes rtf in place; the
  // decision below needs both states.
  const bool bylaPrazdna = JePrazdny(rtf);
  UpravText(rtf, uprava);
  FLegendaOddilu = rtf;
  const bool jePrazdna = JePrazdny(rtf);
  // The choice made in the editor holds only when the legend stays empty or stays filled. If an
  // empty legend gets a text, it is shown even with the option left off; if the text is deleted,
  // it is hidden even with the option on.
  FZobrazovatLegendu = uprava.Volba;
  // A first legend is shown, a cleared one is not.
  if (bylaPrazdna && !jePrazdna)
    FZobrazovatLegendu = true;
  else if (!bylaPrazdna && jePrazdna)
    FZobrazovatLegendu = false;
}

void TNastaveni::UpravZahlaviZapati(bool Zahlavi) {
  TUpravaTextu uprava;
  uprava.Titulek = Zahlavi ? QStringLiteral("Záhlaví ocenění") : QStringLiteral("Zápatí ocenění");
  uprava.MakraStrana = true;
  // The reference selects the member once, so the text is read from and written back to the same
  // one. The local rtf is what the editor works on.
  QString &text = Zahlavi ? FZahlavi : FZapati;
  QString rtf = Rozbalene(text);
  UpravText(rtf, uprava);
  text = rtf;
}

// Guards only switching on; clearing the box passes without a question. The box is already checked
// when this runs, so a refusal means taking the check back.
void TNastaveni::StrazenaZmena(QCheckBox *Box, const QString &Varovani) {
  if (!Box->isChecked())
    return;
  const bool ignorovat = ShowMessageDlg(Varovani, mtWarning, MsgButtons({mbOK, mbIgnore})) == mrIgnore;
  // Two conditions must hold together: the Ignore button and the Ctrl key, tested after the dialog
  // closes. Ignore without Ctrl clears the box just as OK does.
  if (!ignorovat || !CtrlDrzen()) {
    // Without the blocker, clearing the box from code would send its signals as if the user had
    // done it.
    const QSignalBlocker blocker(Box);
    Box->setChecked(false);
  }
}

void TNastaveni::cbCeleKCClick() {
  StrazenaZmena(cbCeleKC, QStringLiteral("\rZaokrouhlování cen jednotlivých položek na celé Kč je výslovně uvedeno "
                                         "pouze ve vyhlášce č. 178/1994 Sb. !\r\n\r\nPokud opravdu chcete toto "
                                         "nastavení použít i pro ostatní vyhlášky (nedoporučuje se !), stiskněte "
                                         "klávesu CTRL a tlačítko Ignorovat."));
}

void TNastaveni::cbCele10KCClick() {
  StrazenaZmena(cbCele10KC,
                QStringLiteral("\rZaokrouhlování cen jednotlivých položek na desítky Kč je v rozporu se zněním "
                               "vyhlášky !\r\n\r\nPokud opravdu chcete toto nastavení použít (nedoporučuje se !), "
                               "stiskněte klávesu CTRL a tlačítko Ignorovat."));
}

void TNastaveni::cbDilciOddilClick() {
  // No is the default button and anything other than Yes clears the box, so pressing Enter by
  // habit does not mark the section as partial.
  if (cbDilciOddil->isChecked() &&
      ShowMessageDlgDefBtn(QStringLiteral("\rRekapitulace dílčího oddílu není uváděna samostatně, ale až v rámci "
                                          "celkové rekapitulace za dílčí oddíly. Opravdu chcete tento oddíl označit "
                                          "jako dílčí ?"),
                           mtConfirmation, MsgButtons({mbYes, mbNo}), 0, mbNo) != mrYes) {
    const QSignalBlocker blocker(cbDilciOddil);
    cbDilciOddil->setChecked(false);
  }
}

// The photo-frame buttons of the open descriptions follow the check box.
void TNastaveni::cbOramovatFotoClick() { TPopis::NastavTlacitkaRamecek(); }

void TNastaveni::cbOddelovacChange() {
  // Rewrites the currency samples in place, which keeps the selected index. Choosing the dot turns
  // ",00 Kč" into ".00 Kč" and choosing the comma turns it back; repeating the same choice changes
  // nothing.
  const bool tecka = cbOddelovac->currentIndex() == 0;
  for (int i = 0; i < cbFormatMeny->count(); ++i) {
    QString text = cbFormatMeny->itemText(i);
    text.replace(tecka ? QLatin1Char(',') : QLatin1Char('.'), tecka ? QLatin1Char('.') : QLatin1Char(','));
    cbFormatMeny->setItemText(i, text);
  }
}

// ---------------------------------------------------------------------------
// Cover photo: header 291 holds, compressed, the marker of an attached table
// followed by a table whose row 1 of 4238 is the photo frame.

void TNastaveni::ZobrazFotografii() {
  // The controls are being filled from the photo, so the group and the caption field must not
  // report these changes as edits by the user.
  const QSignalBlocker b1(bgVelikost);
  const QSignalBlocker b2(edPopisFoto);
  if (UvodniFotografie.Obraz.isNull())
    imFoto->setText(UvodniFotografie.MaObraz() ? QStringLiteral("(obrázek nelze zobrazit)") : QString());
  else
    imFoto->setPixmap(QPixmap::fromImage(
        UvodniFotografie.Obraz.scaled(imFoto->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  if (!UvodniFotografie.MaObraz() || UvodniFotografie.Obraz.isNull())
    imFoto->setPixmap(QPixmap());
  // A width with no matching button yields null here, and the current choice is then left as it
  // is.
  if (QAbstractButton *b = bgVelikost->button(UvodniFotografie.Velikost))
    b->setChecked(true);
  edPopisFoto->setText(UvodniFotografie.Popis);
  btOdstranitFoto->setEnabled(UvodniFotografie.MaObraz());
}

void TNastaveni::VlozFotografii() {
  const QString soubor = QFileDialog::getOpenFileName(this, QStringLiteral("Úvodní fotografie"), QString(),
                                                      QStringLiteral("Obrázky (*.jpg *.jpeg *.png *.bmp)"));
  // An empty name means that the dialog was cancelled, and the current photo stays.
  if (soubor.isEmpty())
    return;
  QFile f(soubor);
  // A file that cannot be opened and one that is not accepted as a picture end in the same
  // exception.
  if (!f.open(QIODevice::ReadOnly) || !VlozFotografii(f.readAll()))
    throw EFileException(soubor);
}

bool TNastaveni::VlozFotografii(const QByteArray &FileBytes) {
  // The picture is set in a copy, so a rejected file leaves the current photo and the change flag
  // untouched.
  TObsahFotografie foto = UvodniFotografie;
  if (!SetPhotoPicture(foto, FileBytes))
    return false;
  UvodniFotografie = foto;
  FFotografieZmenena = true;
  ZobrazFotografii();
  return true;
}

void TNastaveni::NactiUvodniFotografii() {
  // Starts from an empty photo of two-thirds width, the state every failed step below falls back
  // to. The flag is cleared because what is loaded here is not a change.
  UvodniFotografie = TObsahFotografie();
  UvodniFotografie.Velikost = vfDveTretiny;
  FFotografieZmenena = false;
  try {
    QByteArray text;
    DecompressText(IntroPhotoData, text);
    // The table begins right after the marker, wherever the marker is found; without a marker the
    // photo stays empty.
    const qsizetype at = text.indexOf(QByteArrayView(AttachedTableMarker, AttachedTableMarkerLength));
    if (at >= 0) {
      const QByteArray tabulka = text.mid(at + AttachedTableMarkerLength);
      const auto *bajty = reinterpret_cast<const std::uint8_t *>(tabulka.constData());
      // The entries are checked before the bytes are copied, so the engine does not get a table
      // with damaged entries to search.
      if (TVAIOEngine::EntriesAreSound(bajty, int(tabulka.size()))) {
        TVAIOEngine e;
        // The table must have its full size before the copy, which writes straight into its
        // storage.
        e.SetTableSize(int(tabulka.size()));
        std::copy(bajty, bajty + tabulka.size(), e.Table().begin());
        e.SetLastIdentPos(0);
        // A failed read may have filled some fields already, so the photo is reset as a whole.
        if (!ReadPhotoFrame(e, kDescriptionAttachmentsIdent, 1, UvodniFotografie)) {
          UvodniFotografie = TObsahFotografie();
          UvodniFotografie.Velikost = vfDveTretiny;
        }
      }
    }
  } catch (const Exception &) {
    // A photo that cannot be read leaves the frame empty.
    UvodniFotografie = TObsahFotografie();
    UvodniFotografie.Velikost = vfDveTretiny;
  }
  ZobrazFotografii();
}

void TNastaveni::UlozUvodniFotografii() {
  // What was read is kept byte for byte unless the user changed the photo.
  if (!FFotografieZmenena)
    return;
  // With no button chosen checkedId returns -1; the lower bound then stores vfCelaSirka instead.
  UvodniFotografie.Velikost = std::max(bgVelikost->checkedId(), int(vfCelaSirka));
  UvodniFotografie.Popis = edPopisFoto->text();
  TVAIOEngine e;
  e.ClearTable();
  // When no frame is written, the stored data is emptied, so the previous photo does not remain
  // there.
  if (!WritePhotoFrame(e, kDescriptionAttachmentsIdent, 1, UvodniFotografie)) {
    IntroPhotoData.clear();
    return;
  }
  e.WriteInteger(kDescriptionAttachmentsIdent, 1);
  // The marker goes before the table, in the form NactiUvodniFotografii looks for, and the two are
  // compressed together.
  const QByteArray text = QByteArray(AttachedTableMarker, AttachedTableMarkerLength) +
                          QByteArray(reinterpret_cast<const char *>(e.Table().data()), e.TableSize());
  CompressText(text, IntroPhotoData);
}

// ---------------------------------------------------------------------------

void TNastaveni::ZobrazPolohu() { paPoloha->NactiData(); }
