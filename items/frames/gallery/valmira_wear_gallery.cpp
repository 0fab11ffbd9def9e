// Renders the analytic-wear frame in its modes and the automatic-fill dialog
// into PNG files, so that their look can be checked by eye.
// Usage: valmira_wear_gallery [output folder].

#include "decree/uIdPredpisu.h"
#include "decree/uPodilyKonstrukci.h"
#include "items/frames/fmAutomat.h"
#include "items/frames/frAnalytika.h"
#include "items/framework/uTabulka.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "ui/controls/gallery/uGalerie.h"
#include "ui/controls/uEditV.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Handling one event can post others, such as a layout request followed by a repaint, so several
// rounds are run instead of one.
void Settle() {
  for (int i = 0; i < 5; ++i)
    QApplication::processEvents();
}

// Text and hidden number are separate in the model and both have to be given: "35 %" goes with
// 0.35.
void Bunka(TStringGridVModel &Model, int Col, int Row, const char *Text, double Value) {
  Model.SetCells(Col, Row, QString::fromUtf8(Text));
  Model.SetValues(Col, Row, Value);
}

// A building's table with one split element (the part current), ages, lives
// and an estimate; Analytika and Rozestavena as given.
void AnalyticTable(bool Analytika, bool Rozestavena, const QString &Name) {
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.Vyhlaska = kDecree441of2013;
    s.OceneniKDatu = DateToDayNumber(QDate(2014, 6, 30));
  });
  QWidget host;
  host.resize(640, 520);
  auto *layout = new QVBoxLayout(&host);
  // Created without a parent; adding it to the layout hands it to host, which deletes it at the
  // end of the function.
  auto *fa = new TFormularAnalytika;
  layout->addWidget(fa);
  QStringList nazvy;
  for (const char *n : kBuildingElementNames)
    nazvy << QString::fromUtf8(n);
  // Only the first 26 entries are filled: 20 × 0.04 + 6 × 0.03 = 0.98, the other four stay 0.
  TDoubleArray objemy(30, 0.0);
  for (int i = 0; i < 26; ++i)
    objemy[i] = i < 20 ? 0.04 : 0.03;
  fa->Init(26, nazvy, objemy);
  // Answers the same range of lives, 80 to 105, whichever element is asked about.
  fa->OnZivotnostKonstrukce = [](QObject *, int, int &AMin, int &AMax) {
    AMin = 80;
    AMax = 105;
  };
  host.setWindowTitle(fa->TitulekZalozky());
  // Shown and activated before any click is imitated, since a widget gets the keyboard focus only
  // in an active window.
  host.show();
  host.activateWindow();
  Settle();
  TStringGridV *grid = fa->Tabulka->sgTabulka;
  TStringGridVModel &model = grid->Model();
  using enum TAnalytikaRozvrzeni::TSloupec;
  fa->DoplnAnalytiku(1975, false, kSloupecStari, false);
  fa->DoplnAnalytiku(100, false, kSloupecCelkova, false);
  grid->setFocus();
  model.FocusCell(kSloupecCast, 2);
  fa->Tabulka->PresunPrvky(2);
  fa->AktualizujRadek(2);
  Settle();
  fa->TabulkabtVlozitClick(nullptr);
  // The two parts of the split element, 60 + 40 = 100.
  Bunka(model, kSloupecCast, 2, "60", 60);
  Bunka(model, kSloupecCast, 3, "40", 40);
  Bunka(model, kSloupecStari, 3, "2005", 2005);
  // The cell was written straight into the model, so the columns depending on it are brought up to
  // date by this call.
  fa->NastavDalsiACelkovou(kSloupecStari, 3);
  Bunka(model, kSloupecDalsi, 5, "35 %", 0.35);
  fa->NastavDalsiACelkovou(kSloupecDalsi, 5);
  Bunka(model, kSloupecStupen, 7, "50", 50);
  fa->SetAnalytika(Analytika);
  fa->SetRozestavena(Rozestavena);
  host.setWindowTitle(fa->TitulekZalozky());
  model.FocusCell(kSloupecCast, 3);
  fa->Tabulka->PresunPrvky(3);
  fa->AktualizujRadek(3);
  grid->setFocus();
  Settle();
  ZapisObrazek(host.grab().toImage(), Name);
}

void AutomatDialog() {
  TAutomat &a = TAutomat::Instance();
  // exec blocks until the dialog closes, so the work is queued beforehand and runs inside its
  // event loop. The reject at the end is what lets exec return.
  QTimer::singleShot(0, &a, [&a] {
    // click() emits clicked as a user's click does; setChecked would not.
    a.cbStari->click();
    a.edStari->setText(QStringLiteral("1990"));
    a.cbCelkova->click();
    a.edCelkova->setCurrentText(QStringLiteral("maximální"));
    Settle();
    ZapisObrazek(a.grab().toImage(), QStringLiteral("automat"));
    a.reject();
  });
  a.exec();
}

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  DecimalSeparatorChoice = 1;
  if (!NastavSlozkuGalerie(argc, argv))
    return 1;
  // Each picture gets a new window and frame, so no cell or mode carries over from the one before.
  AnalyticTable(true, true, QStringLiteral("anal-obe"));
  AnalyticTable(true, false, QStringLiteral("anal-analytika"));
  AnalyticTable(false, true, QStringLiteral("anal-rozestavena"));
  AutomatDialog();
  return VysledekGalerie();
}
