#pragma once
// What the cost-method building windows do alike with their shared frames:
// the commands of the construction and analytic tables, the names pasted
// into a description, the technological equipment, and the share tables the
// program lacks, told once per window.

#include <QSet>
#include <QString>

#include <functional>

class IItemWindow;
class TFormularAnalytika;
class TFormularIndexy;
class TFormularK4;
class TMyForm;
class TPageControlV;
class TPopis;

struct TTabulkyStavby {
  TPageControlV *Stranky = nullptr;
  int StrankaK4 = -1;
  int StrankaAnalytika = -1;
  TFormularK4 *K4 = nullptr;
  TFormularAnalytika *Analytika = nullptr;

  // On the table's page while its shares are unlocked.
  void PrepocitejObjemy() const;
  // Split or unsplit the current element of the K4 table on its page, else
  // of the analytic table.
  void Rozdel() const;
  void ZrusDeleni() const;
};

// The names of the K4 table's elements with a share, one per line.
void VlozNazvyKonstrukci(TFormularK4 &K4, TPopis &Popis);
// The band names of the market and the location index.
void VlozNazvyPasem(TFormularIndexy &Indexy, TPopis &Popis);
// The dialog of the technological equipment on the window's item table.
void ZobrazTechnologii(TMyForm &Okno);

// The missing share tables a window has told the user about.
class TChybejiciPodily {
public:
  // Runs Cteni; a missing table leaves it (the caller keeps no shares) and
  // goes to the messages window. False then.
  bool Nacti(const std::function<void()> &Cteni);
  // Stores the window and recomputes its construction table unless it is
  // being loaded or has no table yet. A missing table is raised the first
  // time only: every committed cell would otherwise repeat the same box.
  void UlozAPrepocti(IItemWindow &Okno);

private:
  QSet<QString> FOznamene;
};
