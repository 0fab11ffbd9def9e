#pragma once
// The handbook's pictures, made by the program itself from its own windows
// on the sample document: each window is put into the state the handbook
// describes, captured into a picture file of the folder the developer
// names, and given numbered callout marks.

#include <QList>
#include <QPoint>
#include <QString>

class QWidget;
struct TDomenyPortalu;
class THlavniOkno;
class TPanelPolohy;

// The name (without folder and extension) the sample document must have.
extern const QString kVzorovyDokumentPrirucky;

class TObrazkyPrirucky {
public:
  // What happens to the window after its capture.
  enum TAkce { akNic = 0, akSkryt = 1, akZavrit = 2, akUvolnit = 3 };

  // Slozka: where the pictures go; made when missing.
  explicit TObrazkyPrirucky(const QString &Slozka);

  const QString &Slozka() const { return FSlozka; }
  QString Cesta(const QString &Soubor) const;

  // Captures Cil into Soubor: a window with its frame when it is an item
  // window of the main window, any other control by itself. Vyska > 0 keeps
  // only the top Vyska pixels. Akce applies to Cil's window afterwards.
  void ZachytOkno(QWidget *Cil, const QString &Soubor, TAkce Akce = akNic, int Vyska = 0);
  // Draws the mark Cislo (26 x 26) at X, Y of the picture Soubor.
  void VlozCislo(const QString &Soubor, int Cislo, int X, int Y);
  // Draws the mark Cislo by Prvek of the captured Okno: 2 below, 3 to the
  // left (not left of 5), 4 inside at the right edge, 5 to the right,
  // 6 centred, anything else at its top-left corner.
  void VlozCisloKPrvku(const QString &Soubor, int Cislo, QWidget *Okno, int Kotva, QWidget *Prvek);
  // Where that mark's top-left corner falls in the picture of Okno.
  static QPoint MistoZnacky(QWidget *Okno, int Kotva, QWidget *Prvek);
  // Marks 1 .. Pocet on the controls of Prvky in turn, each by the side that
  // suits its kind; a control whose mark would leave the picture (of
  // height Vyska when > 0) is passed over. Returns the marks drawn.
  int OznacPrvky(const QString &Soubor, QWidget *Okno, const QList<QWidget *> &Prvky, int Pocet, int Vyska = 0);

  // How long a window is let paint before its capture.
  int CekaniMs = 500;

private:
  QString FSlozka;
};

// The controls a reader of the picture of Koren looks for, top to bottom and
// left to right: edits, lists, choices, buttons and tab bars that show.
QList<QWidget *> OvladaceOkna(QWidget *Koren);

// The offer page the handbook shows: a house of the first portal.
QString VzorovaNabidka(const TDomenyPortalu &Domeny);

// The panel's cadastral map preview, made when first asked for.
QWidget *NahledKatastru(TPanelPolohy &Panel);

// The run: refuses a document of another name ("Naplatný zdrojový soubor !"),
// captures the windows into Slozka and ends with a message.
void VytvorObrazkyPrirucky(THlavniOkno &Okno, const QString &Slozka, int CekaniMs = 500);

// The command "Manuál" of the help menu, in debug mode only; it asks for the
// folder of the pictures.
void PridejPrikazPrirucky(THlavniOkno &Okno);
