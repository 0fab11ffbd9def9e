#include "storage/document/uRozhraniOken.h"

TOknoZpravy *OknoZpravy = nullptr;
TParagrafy *Paragrafy = nullptr;
