// Apart from the rest of the tool: the map preview's header and the photo
// frames' header cannot be read together.

#include "app/uManual.h"
#include "app/uMapaKatastru.h"
#include "app/uPanelPolohy.h"

QWidget *NahledKatastru(TPanelPolohy &Panel) { return Panel.Nahled(); }
