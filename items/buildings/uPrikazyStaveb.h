#pragma once
// What the cost-method building windows with a construction table do alike
// with their shared frames: the commands of the construction and analytic
// tables, the element names pasted into a description, the technological
// equipment, the warnings of the foundations and radon boxes, the check
// boxes of the coefficient group, and the share tables the program lacks,
// told once per window.

#include <QSet>
#include <QString>

#include <functional>

class IItemWindow;
class QAction;
class QCheckBox;
class QGridLayout;
class QPushButton;
class QWidget;
class TFormularAnalytika;
class TFormularK4;
class TKiBox;
class TMyForm;
class TPageControlV;
class TPopis;

// The construction tables of a window: its K4 and analytic frames and the
// pages they stand on.
struct TTabulkyStavby {
  TPageControlV *Stranky = nullptr;
  int StrankaK4 = -1;
  int StrankaAnalytika = -1;
  TFormularK4 *K4 = nullptr;
  TFormularAnalytika *Analytika = nullptr;

  // "Přepočet objemových podílů": on the table's page while its shares are
  // unlocked.
  void PrepocitejObjemy() const;
  // "Rozdělit konstrukci" and "Zrušit dělení" on the K4 page, else on the
  // analytic one.
  void Rozdel() const;
  void ZrusDeleni() const;
  // The table commands enabled on the table pages only; both frames
  // refreshed.
  void PovolPrikazy(QAction *Prepocet, QAction *Rozdelit, QAction *Zrusit) const;
  // The analytic table set to the analytic method and the unfinished
  // building as given; its page shows while either holds.
  void NastavAnalytiku(bool Analyticka, bool Nedokoncena) const;
};

// The names of the K4 table's elements with a share, one per line. (The
// band names come from VlozNazvyPasem of the index frame.)
void VlozNazvyKonstrukci(TFormularK4 &K4, TPopis &Popis);
// The dialog of the technological equipment on the window's item table.
void ZobrazTechnologii(TMyForm &Okno);
// The Ki list of a family house: the entries of its SKP codes under the
// decree in force.
void VyberKiRodinnehoDomu(TKiBox &KiBox);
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

// The missing share tables a window has told the user about.
class TChybejiciPodily {
public:
  // Runs Cteni; a missing table leaves it (the caller keeps no shares) and
  // goes to the messages window. False then.
  bool Nacti(const std::function<void()> &Cteni);
  // Stores the window and recomputes its construction table unless it is
  // being loaded or has no table yet. On a missing table BezPodilu runs
  // (when given) every time; the table is raised the first time only:
  // every committed cell would otherwise repeat the same box.
  void UlozAPrepocti(IItemWindow &Okno, const std::function<void()> &BezPodilu = {});

private:
  QSet<QString> FOznamene;
};
