#pragma once
// The modal rich-text editor of the project properties: one RTF text (a
// macro text, the section legend, the page header or footer) with the
// macro list of the report texts, an optional check box under it that a
// caller shows with its own caption, and only a close button.

#include <QDialog>

class QCheckBox;
class QPushButton;
class TRichEditEx;

class TKomentar final : public QDialog {
  Q_OBJECT
public:
  explicit TKomentar(QWidget *parent = nullptr);

  // Loads the RTF Text, shows Title as the caption and returns the edited
  // RTF in Text when the window closes.
  void ZobrazKomentar(QString &Text, const QString &Title);
  // The page-macro mode: the macro list also offers the page numbers.
  bool MakraStrana() const { return FMakraStrana; }
  void SetMakraStrana(bool Value);

  TRichEditEx *edPopis;
  QCheckBox *cbUzivatelskaVolba1;
  QPushButton *btZavrit;

private:
  bool FMakraStrana = false;
};
