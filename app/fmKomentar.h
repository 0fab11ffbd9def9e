#pragma once
// The modal editor of a longer text that belongs to one value: the
// justification of a classification, a comment on a price, the header and
// footer of the report, a section's legend. A description frame with its
// photo page, an optional check box under it that a caller shows with its
// own caption, and only a close button: every way of closing keeps the edit.
//
// The comment value: empty, or the compressed text (ZLibval.h) of the RTF,
// optionally followed by the separator and the bytes of an engine table that
// holds the frame's photos under 4238. A value without the compression marker
// is taken as it is, one without the separator as RTF only.

#include <QByteArray>
#include <QDialog>
#include <QString>

class QCheckBox;
class QPushButton;
class TPopis;
class TRichEditEx;
class TVAIOEngine;

// NUL and 32 hexadecimal digits between the RTF and the photo table.
extern const QByteArray kKomentarOddelovac;

// The parts of a comment value; raises for a damaged compressed value.
void RozlozKomentar(const QString &AText, QByteArray &Rtf, QByteArray &FotoTabulka);
// The comment value of the RTF (empty: no text) and the photos written into
// the current table of Engine: the photos go with it only when it counts one.
QString SlozKomentar(const QByteArray &Rtf, TVAIOEngine &Engine);

class TKomentar final : public QDialog {
  Q_OBJECT
public:
  explicit TKomentar(QWidget *parent = nullptr);

  // Shows the window modally with the caption ATitulek and the comment value
  // AText, and replaces AText with the edited value when it closes. A value
  // that cannot be read raises before the window shows, AText unchanged.
  void ZobrazKomentar(QString &AText, const QString &ATitulek);
  // The page-macro mode: the macro list also offers the page numbers.
  bool MakraStrana() const { return FMakraStrana; }
  void SetMakraStrana(bool Value);
  // Whether the frame shows its photo page; photos a value carries are kept
  // either way.
  bool ZalozkaFoto() const;
  void SetZalozkaFoto(bool Value);

  QWidget *paKomentar;
  TPopis *Popis1;
  // The frame's editor.
  TRichEditEx *edPopis;
  QPushButton *btClose;
  QCheckBox *cbUzivatelskaVolba1;

protected:
  void showEvent(QShowEvent *event) override;

private:
  bool FMakraStrana = false;
};
