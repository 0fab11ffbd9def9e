// The page-text functions of the offers: the input is split at NUL bytes
// into a page, two markers and a word to drop.

#include "FuzzOffers.h"
#include "online/offers/unTextyStranek.h"

#include <QStringList>

#include <cmath>

// Checks relations that must hold for any text instead of expected results: a cut stays within its
// page, the photos found fit into it, a similarity is finite and a choice stays inside its list.
// The same parts serve several functions, so the two markers are also the texts compared and the
// prefix is also the entry looked for.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  const QStringList casti = FuzzText(Data, Size).split(QChar(0));
  // A part the input lacks reads as empty, so an input without a NUL still runs every check; parts
  // after the fourth are ignored.
  const auto cast = [&](int i) { return i < casti.size() ? casti[i] : QString(); };
  const QString data = cast(0), prefix = cast(1), postfix = cast(2), vypustit = cast(3);

  const QString bezTagu = OdstranTagy(data);
  FuzzCheck(bezTagu.size() <= data.size(), "markup removal made the text longer");

  const QString surovy = NajdiText(data, prefix, postfix, vypustit, false);
  FuzzCheck(surovy.size() <= data.size() && data.contains(surovy), "a raw cut is not a part of the page");
  FuzzCheck(NajdiText(data, prefix, postfix, vypustit, true).size() <= surovy.size(),
            "a cleaned cut is longer than the raw one");
  FuzzCheck(NajdiText(data, prefix, postfix, vypustit.split(u'|'), true).size() <= surovy.size(),
            "dropping words made the cut longer");

  // Each photo is counted with its own pair of markers: "<a><b>" cut by "<" and ">" gives 3 + 3 =
  // 6, the whole page.
  const QStringList obrazky = NajdiObrazky(data, prefix, postfix);
  qsizetype delka = 0;
  for (const QString &o : obrazky)
    delka += o.size() + prefix.size() + postfix.size();
  FuzzCheck(delka <= data.size(), "the photos found overlap");

  const double mira = ZjistiMiruShody(prefix, postfix);
  FuzzCheck(std::isfinite(mira) && mira >= 0, "a similarity is not a finite non-negative number");

  // At most 64 lines are offered; an empty page still gives one empty entry.
  const QStringList seznam = data.split(u'\n').mid(0, 64);
  const TVolbaZeSeznamu volba = VyberZeSeznamu(seznam, prefix, !vypustit.isEmpty());
  FuzzCheck(volba.Index >= -1 && volba.Index < seznam.size(), "a list choice outside the list");
  FuzzCheck(!(volba.Text && volba.Index >= 0), "a list choice of both an entry and a text");
  return 0;
}
