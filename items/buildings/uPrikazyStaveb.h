#pragma once
// The commands and boxes that every cost-method building window with a
// construction table has alike: the table commands of the K4 and analytic
// pages, the names pasted into the descriptions, the technological
// equipment, the warnings of the foundations and radon boxes, and the
// check boxes of the coefficient group.

class QAction;
class QCheckBox;
class QGridLayout;
class QPushButton;
class QWidget;
class TFormularAnalytika;
class TFormularIndexy;
class TFormularK4;
class TOknoPolozkyOceneni;
class TPopis;

// The construction tables of a window: its K4 and analytic frames and the
// page indexes they stand on.
struct TTabulkyKonstrukci {
  TFormularK4 *K4;
  TFormularAnalytika *Analytika;
  int StrankaK4;
  int StrankaAnalytika;
};

// "Přepočet objemových podílů": the volume shares of the page's table
// recomputed when that table is unlocked.
void PrepocitejObjemyStranky(const TTabulkyKonstrukci &Tabulky, int Stranka);
// "Rozdělit konstrukci" and "Zrušit dělení" on the K4 page, else on the analytic one.
void RozdelKonstrukci(const TTabulkyKonstrukci &Tabulky, int Stranka);
void ZrusDeleni(const TTabulkyKonstrukci &Tabulky, int Stranka);
// The table commands enabled on the table pages only; both frames refreshed.
void PovolPrikazyTabulek(const TTabulkyKonstrukci &Tabulky, int Stranka, QAction *Prepocet, QAction *Rozdelit,
                         QAction *Zrusit);
// The names of the quality bands and of the elements pasted into a description.
void VlozNazvyPasem(TFormularIndexy &Indexy, TPopis &Popis);
void VlozNazvyKonstrukci(TFormularK4 &K4, TPopis &Popis);
// The technological equipment of the window's item.
void UpravTechnologii(TOknoPolozkyOceneni &Okno);
// The warnings of a ticked box.
void UpozorniBezZakladu(const QCheckBox &Zaklady);
void UpozorniRadon(const QCheckBox &Radon);

// The check boxes of the coefficient group, laid out in their grid.
struct TBoxyStavby {
  QCheckBox *Analytika;
  QCheckBox *Nedokoncena;
  QCheckBox *Zaklady;
  QCheckBox *Radon;
  QPushButton *Technologie;
  QGridLayout *Mrizka;
};
TBoxyStavby VytvorBoxyStavby(QWidget *Skupina);
