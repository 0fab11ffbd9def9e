#include "items/land/uOknaPozemku.h"

#include "items/land/uStavebni.h"
#include "persistence/ItemDescriptor.h"

void RegisterLandItemWindows() { RegisterItemWindow<TStavebni>(); }
