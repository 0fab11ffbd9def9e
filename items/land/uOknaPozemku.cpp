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
#include "persistence/ItemDescriptor.h"

#include <QApplication>

void RegisterLandItemWindows() {
  RegisterItemWindow<TStavebni>();
  RegisterItemWindow<TZemedelsky>();
  RegisterItemWindow<TLesniPozemek>();
  RegisterItemWindow<TZemedelsky3>();
  RegisterItemWindow<TZemedelsky2>();
  RegisterItemWindow<TCenovaMapa>();
  RegisterItemWindow<TBremeno>();
  RegisterItemWindow<TLesniPozemekB>();
  RegisterItemWindow<TNahrada>();
  RegisterItemWindow<TStavebni2>();
  RegisterItemWindow<TUrbanizovany>();
  RegisterItemWindow<TUrbanizovanyJiny>();
  RegisterItemWindow<TStavbaSH>();
  RegisterItemWindow<TJednotkaSH>();
  RegisterItemWindow<TSkodaTrvaleOdneti>();
  RegisterItemWindow<TSkodaDocasneOdneti>();
  RegisterItemWindow<TJinyPozemek>();
  RegisterItemWindow<TJinyPozemek2>();
  RegisterItemWindow<TVodniPlocha>();
  RegisterItemWindow<TRybnik1>();
  RegisterItemWindow<TRybnik2>();
  RegisterItemWindow<TRybnik3>();
  // The guideline windows find the section's base price in the same dialog
  // as the building plots; it stores the price in the section.
  TUrbanizovany::DialogZCStavebniho() = [] {
    double cena = 0;
    return ZobrazZCStavebnichOddilu(QApplication::activeWindow(), cena);
  };
}
