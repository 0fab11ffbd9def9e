#include "items/land/uOknaPozemku.h"

#include "items/land/uLesniPozemek.h"
#include "items/land/uStavebni.h"
#include "items/land/uZemedelsky.h"
#include "items/land/uZemedelsky2.h"
#include "items/land/uZemedelsky3.h"
#include "persistence/ItemDescriptor.h"

void RegisterLandItemWindows() {
  RegisterItemWindow<TStavebni>();
  RegisterItemWindow<TZemedelsky>();
  RegisterItemWindow<TLesniPozemek>();
  RegisterItemWindow<TZemedelsky3>();
  RegisterItemWindow<TZemedelsky2>();
}
