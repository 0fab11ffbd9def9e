#pragma once
// The adjustment window of the tests: records every showing and confirms the
// rows the test scripted, in order; a showing with nothing scripted is
// cancelled.

#include "decree/annex/uVyberUprav.h"

#include <QList>

#include <utility>

class TScriptedOknoUprav final : public IOknoUpravy {
public:
  struct TShowing {
    TPoleUpravy Rows;
    bool HasApplied = false;
    QStringList Applied;
    TZobrazeniUprav Mode = zuZadne;
    QString Title;
    bool WithOK = false;
  };

  TScriptedOknoUprav() : FPrevious(OknoUpravy) { OknoUpravy = this; }
  ~TScriptedOknoUprav() override { OknoUpravy = FPrevious; }
  TScriptedOknoUprav(const TScriptedOknoUprav &) = delete;
  TScriptedOknoUprav &operator=(const TScriptedOknoUprav &) = delete;

  // The next showing confirms row RowIndex (with the ticked coefficient row
  // CoefIndex); RowIndex -1 cancels it.
  void Confirm(int RowIndex, int CoefIndex = -1) { FAnswers.append({RowIndex, CoefIndex}); }

  bool ZobrazUpravy(const TPoleUpravy &Rows, const QStringList *Applied, int &RowIndex, int &CoefIndex,
                    TZobrazeniUprav Mode, const QString &Title, bool WithOK) override {
    Shown.append({Rows, Applied != nullptr, Applied ? *Applied : QStringList(), Mode, Title, WithOK});
    RowIndex = -1;
    CoefIndex = -1;
    if (FAnswers.isEmpty())
      return false;
    const std::pair<int, int> a = FAnswers.takeFirst();
    if (a.first < 0)
      return false;
    RowIndex = a.first;
    CoefIndex = a.second;
    return true;
  }

  QList<TShowing> Shown;

private:
  IOknoUpravy *FPrevious;
  QList<std::pair<int, int>> FAnswers;
};
