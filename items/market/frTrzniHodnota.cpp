/*
 * Shows a market value either rounded by a step picked in a combo box or typed by the user. The
 * choice travels as a code attached to the combo entry: Operace reads it, cbOperaceChange opens or
 * closes the edit by it, and ZobrazVysledek writes a computed result only when the code is not -1.
 * Code that selects an entry does so silently and then calls cbOperaceChange itself.
 * MakeDescriptor ties the choice, the value and the comment to storage.
 */
#include "items/market/frTrzniHodnota.h"

#include "engine/market/uTrzniHodnota.h"
#include "items/framework/uFormular.h"
#include "items/framework/uKomentarOkno.h"
#include "persistence/layout/uTrzniHodnotaRozvrzeni.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unFormat.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

using L = TTrzniHodnotaRozvrzeni;

// Code is the rounding step itself, except 0 (value left as it is) and -1 (value typed). The
// constructor selects index 0, so the entry placed first is the one a new frame starts with.
const struct {
  const char *Text;
  int Code;
} kOperace[] = {{"zaokrouhlit na statisíce Kč", 100000},
                {"zaokrouhlit na desetitisíce Kč", 10000},
                {"zaokrouhlit na tisíce Kč", 1000},
                {"nezaokrouhlovat", 0},
                {"je stanoven na", -1}};

} // namespace

TTrzniHodnota::TTrzniHodnota(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TrzniHodnota"));
  laHodnota = new QLabel(QStringLiteral("Odhad hodnoty"));
  edHodnota = Vytvor<TEditV>("edHodnota");
  edHodnota->setMaximumWidth(130);
  laHodnotaKc = new QLabel(QStringLiteral("Kč"));
  cbOperace = Vytvor<TComboBoxV>("cbOperace");
  btKomentarKCene = Vytvor<QPushButton>("btKomentarKCene", QStringLiteral("Komentář"));
  auto *grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(laHodnota, 0, 0, 2, 1);
  grid->addWidget(edHodnota, 0, 1);
  grid->addWidget(laHodnotaKc, 0, 2);
  grid->addWidget(btKomentarKCene, 0, 3);
  grid->addWidget(cbOperace, 1, 1, 1, 3);
  // The empty column 4 takes the spare width, so the controls stay together on the left.
  grid->setColumnStretch(4, 1);

  for (const auto &o : kOperace)
    cbOperace->AddObject(QString::fromUtf8(o.Text), o.Code);
  // OnChanged is not attached yet and the selection is silent, so cbOperaceChange is called by
  // hand to set the edit's state.
  SetComboIndexSilently(*cbOperace, 0);
  cbOperaceChange();
  cbOperace->OnChanged = [this](QObject *) { cbOperaceChange(); };
  connect(btKomentarKCene, &QPushButton::clicked, this, Akce([this] { btKomentarKCeneClick(); }));
}

double TTrzniHodnota::Hodnota(double AHodnota, int AOperace) { return HodnotaTrzni(AHodnota, AOperace); }

int TTrzniHodnota::Operace() const {
  const int index = cbOperace->currentIndex();
  return index >= 0 ? ComboObject(*cbOperace, index) : -1;
}

void TTrzniHodnota::VyberOperaci(int Code) {
  SetComboIndexSilently(*cbOperace, ComboIndexOfObject(*cbOperace, Code));
  cbOperaceChange();
}

void TTrzniHodnota::cbOperaceChange() {
  if (cbOperace->currentIndex() >= 0)
    cbOperace->Value = Operace();
  // Operace also gives -1 when nothing is selected, so the edit is open in that case too.
  const bool typed = Operace() == -1;
  edHodnota->setEnabled(typed);
  // The window colour while the value is typed, the button face otherwise.
  edHodnota->setBackgroundRole(typed ? QPalette::Base : QPalette::Button);
}

void TTrzniHodnota::ZobrazVysledek(double V) {
  // With code -1 a computed result is dropped and the typed number stays. With code 0 the result
  // still appears in whole crowns: 1234.56 is shown as 1235.
  const int code = Operace();
  if (code != -1)
    SetEditNumber(edHodnota, 0, true, RoundToDecimals(0, Hodnota(V, code)));
}

void TTrzniHodnota::btKomentarKCeneClick() { ZobrazKomentar(this, KomentarKHodnote, QStringLiteral("Text")); }

TFieldDescriptor TTrzniHodnota::MakeDescriptor(bool Najemne) {
  using F = TTrzniHodnota;
  TDescriptorBuilder<F> d;
  d.Custom(
      L::Operace,
      [](F &f) {
        TVAIOEngine &e = DM->IOEngine;
        e.WriteText(L::Operace.Ident, f.cbOperace->currentText());
        e.WriteInteger(L::Operace.Ident, f.cbOperace->currentIndex());
        // The code is written as a double beside the text and the index, which is why loading
        // truncates it back to an int.
        e.WriteDouble(L::Operace.Ident, f.Operace());
      },
      // The choice by its code: the list's order is no part of the item.
      [](F &f, const TLoadContext &) { f.VyberOperaci(int(std::trunc(ReadFieldNumber(DM->IOEngine, L::Operace)))); },
      [](F &f) { f.VyberOperaci(1000); }, [](F &f) { return QList<QObject *>{f.cbOperace}; });
  d.TextNumber(Najemne ? L::HodnotaNajemneho : L::Hodnota, &F::edHodnota);
  d.StringField(Najemne ? L::KomentarNajemneho : L::Komentar, &F::KomentarKHodnote);
  return d.Fields();
}
