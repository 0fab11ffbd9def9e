/*
 * Shows one of two fixed texts in an OK-only box unless ItemWindowLoading is set; the foundations
 * text also needs MissingFoundationsWarningApplies to accept the current section.
 */
#include "items/frames/uUpozorneniStaveb.h"

#include "decree/uPevneTexty.h"
#include "persistence/ItemStore.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unSystem.h"

#include <QString>

void WarnMissingFoundationsSetting() {
  if (!ItemWindowLoading && MissingFoundationsWarningApplies(CurrentSection()))
    ShowMessageDlg(QString::fromUtf8(kMissingFoundationsSettingMessage), mtInformation, MsgButtons({mbOK}));
}

void WarnRadonReductionRule() {
  if (!ItemWindowLoading)
    ShowMessageDlg(QString::fromUtf8(kRadonReductionRuleMessage), mtInformation, MsgButtons({mbOK}));
}
