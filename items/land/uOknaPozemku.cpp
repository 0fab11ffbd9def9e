/*
 * Registers the land item windows for creation on demand and connects the guideline windows to the
 * base price dialog. The dialog is passed through a hook held by TUrbanizovany, so those windows
 * can open it without including its header.
 */
#include "items/land/uOknaPozemku.h"

#include "items/land/fmZCStavebniho.h"
#include "items/land/uBremeno.h"
#include "items/land/uCenovaMapa.h"
#include "items/land/uJednotkaSH.h"
#include "items/land/uJinyPozemek.h"
#include "items/land/uJinyPozemek2.h"
#include "items/land/uLesniPozemek.h"
#include "items/land/uLesniPozemekB.h"
#include "items/land/uNahrada.h"
#include "items/land/uRybnik1.h"
#include "items/land/uRybnik3.h"
#include "items/land/uSkodaLesa.h"
#include "items/land/uStavbaSH.h"
#include "items/land/uStavebni.h"
#include "items/land/uStavebni2.h"
#include "items/land/uUrbanizovany.h"
#include "items/land/uVodniPlocha.h"
#include "items/land/uZemedelsky.h"
#include "items/land/uZemedelsky2.h"
#include "items/land/uZemedelsky3.h"
#include "persistence/ItemWindowOnDemand.h"

#include <QApplication>

// Each window class needs its own line here. The hook at the end should be set before a guideline
// window works out its visible fields, because TOknoSH hides the price button while the hook is
// empty.
void RegisterLandItemWindows() {
  RegisterItemWindowOnDemand<TStavebni>();
  RegisterItemWindowOnDemand<TZemedelsky>();
  RegisterItemWindowOnDemand<TLesniPozemek>();
  RegisterItemWindowOnDemand<TZemedelsky3>();
  RegisterItemWindowOnDemand<TZemedelsky2>();
  RegisterItemWindowOnDemand<TCenovaMapa>();
  RegisterItemWindowOnDemand<TBremeno>();
  RegisterItemWindowOnDemand<TLesniPozemekB>();
  RegisterItemWindowOnDemand<TNahrada>();
  RegisterItemWindowOnDemand<TStavebni2>();
  RegisterItemWindowOnDemand<TUrbanizovany>();
  RegisterItemWindowOnDemand<TUrbanizovanyJiny>();
  RegisterItemWindowOnDemand<TStavbaSH>();
  RegisterItemWindowOnDemand<TJednotkaSH>();
  RegisterItemWindowOnDemand<TSkodaTrvaleOdneti>();
  RegisterItemWindowOnDemand<TSkodaDocasneOdneti>();
  RegisterItemWindowOnDemand<TJinyPozemek>();
  RegisterItemWindowOnDemand<TJinyPozemek2>();
  RegisterItemWindowOnDemand<TVodniPlocha>();
  RegisterItemWindowOnDemand<TRybnik1>();
  RegisterItemWindowOnDemand<TRybnik2>();
  RegisterItemWindowOnDemand<TRybnik3>();
  // The guideline windows find the section's base price in the same dialog
  // as the building plots; it stores the price in the section.
  TUrbanizovany::DialogZCStavebniho() = [] {
    // The price returned through cena is dropped on purpose: the caller gets only the dialog's
    // result and, when that is true, reads the price again from the section, as
    // TOknoSH::ZmenaNastaveni does.
    double cena = 0;
    return ZobrazZCStavebnichOddilu(QApplication::activeWindow(), cena);
  };
}
