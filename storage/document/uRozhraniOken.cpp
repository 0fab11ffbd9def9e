#include "storage/document/uRozhraniOken.h"

TOknoZpravy *OknoZpravy = nullptr;
TParagrafy *Paragrafy = nullptr;
TOknaPolozek *OknaPolozek = nullptr;
