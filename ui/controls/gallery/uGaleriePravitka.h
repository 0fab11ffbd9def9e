#pragma once
// Pictures of the description page's ruler for the gallery.

void GaleriePravitka();
