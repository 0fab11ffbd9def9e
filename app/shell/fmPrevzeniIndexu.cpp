/*
 * Lets the user choose the item whose market and location indexes are taken over. PrevezmiIndexy
 * fills the dialog through NactiData and runs it; after OK, VybranaPolozka gives the number of the
 * chosen item. That number is kept in the combo box's Value, which cbFunkcniCelekChange renews
 * from the current row.
 */
#include "app/shell/fmPrevzeniIndexu.h"

#include "items/framework/uDialogy.h"
#include "storage/document/uKandidati.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uComboBoxV.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>

TPrevzetiIndexu::TPrevzetiIndexu(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      cbPouzitOdkazy(new QCheckBox(QStringLiteral("Indexy trhu a polohy převzít z položky"), this)),
      cbFunkcniCelek(new TComboBoxV(this)), btOK(new QPushButton(QStringLiteral("OK"), this)),
      btCancel(new QPushButton(QStringLiteral("Storno"), this)) {
  setObjectName(QStringLiteral("PrevzetiIndexu"));
  setWindowTitle(QStringLiteral("Převzetí indexu trhu a polohy"));
  cbFunkcniCelek->setObjectName(QStringLiteral("cbFunkcniCelek"));
  cbFunkcniCelek->setMinimumWidth(320);
  connect(cbPouzitOdkazy, &QCheckBox::clicked, this, [this] { cbPouzitOdkazyClick(); });
  connect(cbFunkcniCelek, &QComboBox::currentIndexChanged, this, [this] { cbFunkcniCelekChange(); });
  RozvrhniDialog(*this, {cbPouzitOdkazy, cbFunkcniCelek}, btOK, btCancel);
}

void TPrevzetiIndexu::NactiData() {
  TStringList radky;
  int jediny = -1;
  FillIndexSourceList(radky, -1, jediny);
  // Row 0 is the empty choice, so only a row above 0 counts as the single source. Its object is
  // remembered rather than its row, because the sorting below moves the rows.
  const int zvolena = jediny > 0 ? radky.Objects(jediny) : radky.Objects(0);
  // The list is sorted by name; the empty choice stays on top.
  TStringList serazene;
  serazene.AddObject(radky.Strings(0), radky.Objects(0));
  QVector<TStringItem> polozky(radky.Items().begin() + 1, radky.Items().end());
  std::stable_sort(polozky.begin(), polozky.end(),
                   [](const TStringItem &a, const TStringItem &b) { return NaturalCompare(a.Text, b.Text) < 0; });
  for (const TStringItem &p : polozky)
    serazene.AddObject(p.Text, p.Object);
  AssignComboLines(*cbFunkcniCelek, serazene);
  // The row is set without a signal, so the handler is called by hand to bring Value in line with
  // it.
  SetComboIndexSilently(*cbFunkcniCelek, ComboIndexOfObject(*cbFunkcniCelek, zvolena));
  cbFunkcniCelekChange();
  cbPouzitOdkazy->setChecked(true);
  cbPouzitOdkazy->setEnabled(false);
  // setChecked does not emit clicked, hence the direct call; with the box ticked and locked, the
  // list stays visible.
  cbPouzitOdkazyClick();
}

bool TPrevzetiIndexu::PrevezmiIndexy() {
  NactiData();
  return exec() == QDialog::Accepted;
}

int TPrevzetiIndexu::VybranaPolozka() const { return int(cbFunkcniCelek->Value); }

void TPrevzetiIndexu::cbFunkcniCelekChange() {
  const int index = cbFunkcniCelek->currentIndex();
  cbFunkcniCelek->Value = index < 0 ? -1 : ComboObject(*cbFunkcniCelek, index);
}

void TPrevzetiIndexu::cbPouzitOdkazyClick() { cbFunkcniCelek->setVisible(cbPouzitOdkazy->isChecked()); }
