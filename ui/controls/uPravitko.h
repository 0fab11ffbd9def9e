#pragma once
// The horizontal ruler over the description page: a centimetre scale from
// the left text margin, grey zones outside the text area (outside the cell
// when the caret is in a table), and the tab stops and indents of the
// paragraph at the caret, which the user adds, drags and removes with the
// mouse.
//
// Positions are twips from the left edge of the text area; in a table they
// include the cell's left boundary, and the paragraph keeps them relative to
// its cell. The paragraph's format holds them in points (twips / 20), as the
// RTF reader and writer do.

#include "ui/controls/uVLineControl.h"

#include <QPointer>
#include <QWidget>

#include <array>

class QPainter;
class TRichEditEx;

// The kind of a ruler marker; 0 to 4 are also the tab kinds of a paragraph.
enum TTabStyle {
  tsOrdinary,
  tsCenter,
  tsRightAligned,
  tsDecimal,
  tsBar,
  tsLeftIndent,
  tsFirstIndent,
  tsRightIndent,
  tsNone
};

struct TTabRecord {
  int Pozice = 0;
  TTabStyle Styl = tsNone;
  // Dragged off the ruler: not drawn, and a release removes it.
  bool SkrytaIkona = false;
  // Made by the current press and not yet written to the paragraph.
  bool Neulozeno = false;
  // Pixels between the mouse and the marker when it was grabbed.
  int OdchylkaX = 0;
  // The mouse's y when the marker was grabbed.
  int PoziceY = 0;
};

class TPravitko : public QWidget {
  Q_OBJECT
public:
  // The most tab stops a paragraph keeps, and the markers with the three indents.
  static constexpr int kMaxTabulatoru = 32;
  static constexpr int kMaxZnacek = kMaxTabulatoru + 3;

  // Editor: the editor whose paragraphs the ruler shows. PaPopis: the panel
  // of the page, on which the guide line is drawn.
  TPravitko(TRichEditEx *Editor, QWidget *PaPopis, QWidget *parent = nullptr);
  ~TPravitko() override;

  // Reads the markers of the paragraph at the caret; the frame calls it on
  // every selection change. Disables the ruler over a read-only editor.
  void NactiTabelatory();
  // Writes the markers of the kind last moved into the selected paragraphs.
  void UlozTabelatory();

  // Set by the frame's page layout.
  int Pocatek() const { return FPocatek; }
  void SetPocatek(int Value);
  int PixelPerInch() const { return FPixelPerInch; }
  // Ignores a value below 1, which no conversion can use.
  void SetPixelPerInch(int Value);
  double Meritko() const { return FMeritko; }
  // Ignores a value that is not above zero.
  void SetMeritko(double Value);
  // Width of the editor's page rectangle in twips minus 1; taken from the
  // editor when the ruler is made.
  int MaxTWIPS() const { return FMaxTWIPS; }
  void SetMaxTWIPS(int Value);
  // Print view (true) or draft view: the kind selector moves by a pixel.
  bool TiskovyPohled() const { return FTiskovyPohled; }
  void SetTiskovyPohled(bool Value);

  int LevaHranice() const { return FLevaHranice; }
  int PravaHranice() const { return FPravaHranice; }

  // The kind given to new tab stops; the frame resets it to tsOrdinary.
  TTabStyle AktivniStyl() const { return FAktivniStyl; }
  void SetAktivniStyl(TTabStyle Value);

  int TabPocet() const { return FTabPocet; }
  const TTabRecord &Tab(int Index) const { return FTab[size_t(Index)]; }
  int AktivniTab() const { return FAktivniTab; }
  TTabStyle StylAktivnihoTab() const { return FStylAktivnihoTab; }
  TVLineControl *Linka() const { return FLinka; }

  // The ruler's pixels of a marker position (relative to Pocatek), as the hit
  // test and the guide line use them.
  int PoziceNaPixely(int Pozice) const;
  // The position of a pixel count from Pocatek, without limits.
  int PixelyNaPozici(int Pixely) const;
  // Width of the text area in pixels at the current zoom.
  int SirkaTextu() const;

protected:
  QSize sizeHint() const override;
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  int CmNaPixely(double Cm) const;
  void NastavPozici(TTabRecord &Tab, int Value);
  void ZobrazLinku(bool Zobrazit);
  void MouseDown(int X, int Y);
  void MouseMove(int X, int Y);
  void Click();
  void MouseUp();
  void Odeber();
  void NactiHraniceBunky();
  void KresliStupnici(QPainter &Painter);

  QPointer<TRichEditEx> FEditor;
  QPointer<QWidget> FPaPopis;
  QPointer<TVLineControl> FLinka;
  std::array<TTabRecord, kMaxZnacek> FTab{};
  int FTabPocet = 0;
  int FAktivniTab = -1;
  TTabStyle FStylAktivnihoTab = tsNone;
  TTabStyle FAktivniStyl = tsOrdinary;
  int FPocatek = 0;
  int FLevaHranice = 0;
  int FPravaHranice = 0;
  int FPixelPerInch = 96;
  double FMeritko = 1.0;
  int FMaxTWIPS = 0;
  bool FTiskovyPohled = true;
};

// Draws the marker of Styl with its icon's top-left corner at (X, Y), as the
// ruler draws its markers and kind selector (16 x 16 pixels at most).
void KresliZnackuPravitka(QPainter &Painter, TTabStyle Styl, int X, int Y);
