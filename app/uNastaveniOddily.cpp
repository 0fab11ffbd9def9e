// The report sections of the project-properties window: add, split, remove,
// rename, step through them, and the cost-value section.

#include "app/uNastaveni.h"

#include "storage/document/uKopirovani.h"
#include "storage/document/uTextoveCasti.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uComboBoxV.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Sections cannot change under an open item window, which stores itself into its section.
void KontrolaOkenPolozek() {
  if (JeOtevrenoOknoPolozky())
    throw Exception(QStringLiteral("Nelze změnit oddíl posudku, protože formulář pro zadávání údajů k ocenění "
                                   "položky je stále otevřen !"));
}

// One more than the largest id in the list, also when lower ids are free.
int NoveIdOddilu(const TComboBoxV &Combo) {
  int id = 0;
  for (int i = 0; i < Combo.count(); ++i)
    id = std::max(id, Combo.Objects(i));
  return id + 1;
}

QString NavrhNazvu(const QString &Pripona) { return QString(QChar(NextSectionLetter())) + Pripona; }

// Sorts the entries by the natural order of their names and selects the entry of Id.
void SeradOddily(TComboBoxV &Combo, int Id) {
  QList<std::pair<QString, int>> oddily;
  for (int i = 0; i < Combo.count(); ++i)
    oddily.append({Combo.itemText(i), Combo.Objects(i)});
  std::stable_sort(oddily.begin(), oddily.end(),
                   [](const auto &a, const auto &b) { return NaturalCompare(a.first, b.first) < 0; });
  const QSignalBlocker blocker(Combo);
  Combo.clear();
  for (const auto &[nazev, id] : oddily)
    Combo.AddObject(nazev, id);
  Combo.setCurrentIndex(ComboIndexOfObject(Combo, Id));
}

} // namespace

void TNastaveni::btPridatCastClick() {
  KontrolaOkenPolozek();
  QString nazev = NavrhNazvu(QStringLiteral("."));
  bool kopie = false;
  if (!NovyOddil(nazev, kopie))
    return;
  PridejOddil(nazev, kopie);
}

void TNastaveni::PridejOddil(const QString &Nazev, bool Kopie) {
  const int id = NoveIdOddilu(*cbNazevOddilu);
  cbNazevOddilu->AddObject(Nazev, id);
  SeradOddily(*cbNazevOddilu, id);

  // The new section takes the window's settings, but is never excluded and
  // its total is not rounded; the controls show the current section again.
  const bool nezarazovat = cbNezarazovat->isChecked();
  const int zaokrouhleni = cbZaokrouhleniOddilu->currentIndex();
  {
    const QSignalBlocker b1(cbNezarazovat);
    const QSignalBlocker b2(cbZaokrouhleniOddilu);
    cbNezarazovat->setChecked(false);
    cbZaokrouhleniOddilu->setCurrentIndex(cbZaokrouhleniOddilu->findData(0));
    UlozData(id);
    cbNezarazovat->setChecked(nezarazovat);
    cbZaokrouhleniOddilu->setCurrentIndex(zaokrouhleni);
  }

  if (Kopie)
    CopySectionItems(ActiveSectionId, id);
  else
    CreateSectionTextParts(id);
  PrepniOddil(id);
}

void TNastaveni::btOdebratCastClick() {
  KontrolaOkenPolozek();
  const QString nazev = edNazevOddilu->text();
  if (PocetPolozekOddilu(ActiveSectionId) > 0)
    throw Exception(QStringLiteral("\rOddíl posudku \"") + nazev +
                    QStringLiteral("\" nelze odebrat, protože dosud obsahuje položky k ocenění !"));
  if (cbNazevOddilu->count() <= 1)
    return;
  if (ShowMessageDlgDefBtn(QStringLiteral("\rOpravdu chcete odebrat oddíl posudku \"") + nazev +
                               QStringLiteral("\" (a ztratit tak i informace z úvodu oddílu, závěru oddílu a "
                                              "pracovních poznámek) ?"),
                           mtConfirmation, MsgButtons({mbYes, mbNo}), 0, mbNo) != mrYes)
    return;
  const int index = ComboIndexOfObject(*cbNazevOddilu, ActiveSectionId);
  if (index < 0)
    return;
  const int dalsi = index + 1 < cbNazevOddilu->count() ? index + 1 : index - 1;
  const int dalsiId = cbNazevOddilu->Objects(dalsi);
  DeleteSectionTextParts(ActiveSectionId);
  {
    const QSignalBlocker blocker(cbNazevOddilu);
    cbNazevOddilu->removeItem(index);
    cbNazevOddilu->setCurrentIndex(ComboIndexOfObject(*cbNazevOddilu, dalsiId));
  }
  // Nothing is stored for the removed section; its settings stay in the table.
  ActiveSectionId = -1;
  PrepniOddil(dalsiId);
}

void TNastaveni::sbVzadClick() {
  KontrolaOkenPolozek();
  const int index = cbNazevOddilu->currentIndex();
  if (index <= 0)
    return;
  cbNazevOddilu->Puvodni = index;
  SetComboIndexSilently(*cbNazevOddilu, index - 1);
  cbNazevOddiluChanged();
}

void TNastaveni::sbVpredClick() {
  KontrolaOkenPolozek();
  const int index = cbNazevOddilu->currentIndex();
  if (index < 0 || index + 1 >= cbNazevOddilu->count())
    return;
  cbNazevOddilu->Puvodni = index;
  SetComboIndexSilently(*cbNazevOddilu, index + 1);
  cbNazevOddiluChanged();
}

void TNastaveni::edNazevOddiluExit() {
  const int index = cbNazevOddilu->currentIndex();
  if (index < 0 || cbNazevOddilu->itemText(index) == edNazevOddilu->text())
    return;
  cbNazevOddilu->setItemText(index, edNazevOddilu->text());
  SeradOddily(*cbNazevOddilu, ActiveSectionId);
}

bool TNastaveni::OddilVecnaHodnota(bool ANovyOddil) {
  if (ANovyOddil) {
    KontrolaOkenPolozek();
    QString nazev = NavrhNazvu(QStringLiteral(". věcná hodnota"));
    if (!OddilProVH(nazev))
      return false;
    PridejOddil(nazev, false);
  } else if (ShowMessageDlgDefBtn(QStringLiteral("\rOddíl bude převeden na úřední oceňování s výpočtem věcné "
                                                 "hodnoty.\r\n\r\nOpravdu chcete změnit metodiku ocenění ?"),
                                  mtConfirmation, MsgButtons({mbYes, mbNo}), 0, mbNo) != mrYes) {
    // The section itself changes: only with the user's consent.
    return false;
  }
  SetComboIndexSilently(*cbMetodika, ComboIndexOfObject(*cbMetodika, dpUredni));
  cbMetodikaChanged();
  {
    const QSignalBlocker blocker(cbVecnaHodnota);
    cbVecnaHodnota->setChecked(true);
  }
  ViditelnostKomponent();
  return true;
}
