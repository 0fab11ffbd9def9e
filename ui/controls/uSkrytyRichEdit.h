#pragma once
// The off-screen rich edit in which RTF texts are loaded, measured and
// converted. It holds a text document laid out against the text width of an
// A4 page at the default margins, so that its line count does not depend on
// any window or screen.

#include "storage/helpers/unPomucky.h"

#include <QImage>

#include <memory>

class QTextDocument;

class TSkrytyRichEdit final : public IHiddenRichEdit {
public:
  // The resolution of the layout, and the width its lines are broken at.
  static constexpr int kLayoutDpi = 96;
  static int LayoutWidthPixels();

  TSkrytyRichEdit();
  ~TSkrytyRichEdit() override;
  TSkrytyRichEdit(const TSkrytyRichEdit &) = delete;
  TSkrytyRichEdit &operator=(const TSkrytyRichEdit &) = delete;

  // Bytes that are no RTF are taken as plain text in code page 1250.
  void LoadRtf(const QByteArray &Rtf) override;
  // The laid-out lines; a last line without text does not count, so an
  // empty text has none.
  int LineCount() const override;
  // Paragraphs end in CR LF.
  QString PlainText() const override;
  void SetFontName(const QString &FontName) override;
  void ScaleFontSizes(const std::function<int(int)> &Scale) override;
  QByteArray Rtf() const override;

  const QTextDocument &Document() const { return *FDocument; }

private:
  void ApplyLayout();

  QImage FDevice; // the layout's paint device; outlives the document's layout use
  std::unique_ptr<QTextDocument> FDocument;
};

// Creates a hidden rich edit and installs it as HiddenRichEdit while the
// object lives; the control installed before is put back afterwards.
class THiddenRichEditInstallation {
public:
  THiddenRichEditInstallation();
  ~THiddenRichEditInstallation();
  THiddenRichEditInstallation(const THiddenRichEditInstallation &) = delete;
  THiddenRichEditInstallation &operator=(const THiddenRichEditInstallation &) = delete;

  TSkrytyRichEdit &Editor() { return FEditor; }

private:
  TSkrytyRichEdit FEditor;
  IHiddenRichEdit *FPrevious;
};
