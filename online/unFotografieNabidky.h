#pragma once
// The photos of an offer put into a description's photo frames: each photo
// is taken from the browser cache or downloaded, shown in the preview,
// accepted or not, optionally reduced, and given its own frame.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class TPopis;

// An offer page may list many more photos than a valuation report needs.
constexpr int kMaximumFotografiiNabidky = 32;

// Where the bytes of a photo come from.
struct TZdrojFotografii {
  // The cached copy of the address into the bytes; false when none is cached.
  std::function<bool(const QString &AURL, QByteArray &Data)> Cache;
  // The bytes downloaded; raises when the address cannot be fetched.
  std::function<QByteArray(const QString &AURL)> Stahni;
  // Waits before a download, so that a portal sees no burst of requests.
  std::function<void()> Pauza;
  // Keeps a downloaded photo for the next run; none keeps nothing.
  std::function<void(const QString &AURL, const QByteArray &Data)> DoCache;
};

// The program's browser cache, the data module's HTTP client and a pause of
// two to three seconds.
TZdrojFotografii ZdrojFotografiiProgramu();

// The cached copy of AURL in the program's photo cache into Data; false
// when the cache does not hold it or its file cannot be read.
bool NajdiFotoVCache(const QString &AURL, QByteArray &Data);
// The same in the cache folder ASlozkaCache.
bool NajdiFotoVeSlozce(const QString &ASlozkaCache, const QString &AURL, QByteArray &Data);

// Adds the photos of the addresses ASeznam (the first 32) to the description
// APopis. APridavat keeps the photos there (empty frames go) and takes every
// photo without asking; otherwise all frames go first and each photo is
// asked for. A photo that cannot be fetched or decoded (whatever its
// address's extension says) is skipped; closing the preview ends the run.
// Returns the number of photos added.
int PriradObrazky(TPopis *APopis, const QStringList &ASeznam, bool APridavat, const TZdrojFotografii &Zdroj);
