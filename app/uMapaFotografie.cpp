/*
 * Gives the photo frames the map drawing through their shared hook.
 */
#include "app/uMapaFotografie.h"

#include "ui/controls/frFotografie.h"

void InstalujMapuDoFotografii() { KresliMapuKatastruFotografie = NakresliMapuDoFotografie; }
