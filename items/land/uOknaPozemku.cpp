#include "items/land/uOknaPozemku.h"

#include "items/land/uBremeno.h"
#include "items/land/uCenovaMapa.h"
#include "items/land/uStavebni.h"
#include "items/land/uStavebni2.h"
#include "persistence/ItemDescriptor.h"

void RegisterLandItemWindows() {
  RegisterItemWindow<TStavebni>();
  RegisterItemWindow<TCenovaMapa>();
  RegisterItemWindow<TBremeno>();
  RegisterItemWindow<TStavebni2>();
}
