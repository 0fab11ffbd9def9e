#pragma once
// What a benchmark of a whole report needs of the program's windows: a report
// window whose document takes the report, and a message window that keeps
// the findings of the calculation, so that a benchmark whose items miss
// decree data shows it.

#include "engine/report/uZapisovac.h"
#include "storage/document/uRozhraniOken.h"

#include <QSet>
#include <QTextDocument>

#include <cstdio>

class TBenchReportWindow final : public IReportWindow {
public:
  QTextDocument &Document() override { return FDocument; }
  int PageTextWidthTwips() const override { return 9000; }

private:
  QTextDocument FDocument;
};

class TBenchMessages final : public IOknoZpravy {
public:
  int PridejZpravu(int idPolozky, const QString &zprava, TTypZpravy typ) override {
    // The heading of each run is no finding.
    if (typ == tzTitulek)
      return -1;
    FZpravy.push_back({idPolozky, zprava, typ});
    return int(FZpravy.size()) - 1;
  }
  void AktualizujZpravy() override {}
  void ZobrazZpravy(int) override {}
  void OdstranZpravy() override { FZpravy.clear(); }
  const TZpravy &Zpravy() const override { return FZpravy; }

  // Each finding once on stderr: the items are to price without any.
  void PrintEachOnce() const {
    QSet<QString> told;
    for (const TZprava &z : FZpravy)
      if (!told.contains(z.Zprava)) {
        told.insert(z.Zprava);
        std::fprintf(stderr, "%s\n", qPrintable(z.Zprava));
      }
  }

private:
  TZpravy FZpravy;
};
