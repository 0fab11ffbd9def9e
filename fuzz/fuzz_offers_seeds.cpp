// Writes the offer pages of the tests as the seeds of the offers' fuzz
// targets: "pages" for fuzz_offers_pages, "text" (page, markers and a word
// to drop, split at NUL bytes) for fuzz_offers_text.

#include "FuzzSupport.h"
#include "tests/support/OfferPages.h"

int main(int argc, char **argv) {
  return SeedWriterMain(argc, argv, [](const QString &Out, QTemporaryDir &) {
    const QDir root(Out);
    root.mkpath(QStringLiteral("pages"));
    root.mkpath(QStringLiteral("text"));
    const struct {
      const char *Jmeno;
      QString Stranka;
    } stranky[] = {
        {"a", StrankaPortaluA()}, {"b", StrankaPortaluB()},        {"c-stara", StrankaPortaluCStara()},
        {"c", StrankaPortaluC()}, {"prazdna", StrankaBezZnacek()},
    };
    for (const auto &s : stranky)
      WriteSeedFile(root.filePath(QStringLiteral("pages/%1.html").arg(QLatin1String(s.Jmeno))), s.Stranka.toUtf8());
    const struct {
      const char *Jmeno;
      QString Stranka;
      const char *Prefix, *Postfix, *Vypustit;
    } texty[] = {
        {"cena", StrankaPortaluB(), "<strong class=\"price_num\">", "</strong>", "Kč|.|/|měsíc"},
        {"plocha", StrankaPortaluA(), "Užitná plocha:</label>", "</span>", "m<sup>2</sup>"},
        {"galerie", StrankaPortaluC(), "<div class=\"fotothumb\">", "</div>", ""},
        {"fotografie", StrankaPortaluCStara(), "photoPP(event,", "/>", ""},
        {"shoda", QStringLiteral("RD samostatný\nVila\nneuvedeno"), "rodinný dům", "rodinný dům 4+1", ""},
    };
    for (const auto &t : texty) {
      QByteArray b = t.Stranka.toUtf8();
      for (const char *cast : {t.Prefix, t.Postfix, t.Vypustit})
        b.append('\0').append(cast);
      WriteSeedFile(root.filePath(QStringLiteral("text/%1").arg(QLatin1String(t.Jmeno))), b);
    }
  });
}
