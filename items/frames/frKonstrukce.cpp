/*
 * Edits which construction elements occur on each floor, with controls generated from the table
 * FKonstrukce. A table row of level 0 opens a group that runs to the next such row; DataKonstrukce
 * holds one slot per floor with a value for each row. Choosing a floor fills the list of groups
 * that apply to it, choosing a group rebuilds its controls, and an edit goes through UlozHodnoty
 * and ZapisHodnotu back into the slots. The owner sets the table by Inicializuj, ties slots to
 * floors by PropojPodlazi, lists the floors by SmazPodlazi and PridejPodlazi, and then calls
 * VytvorRozhrani, because listing floors draws nothing. FStavim is set while the code itself
 * changes the combo boxes, so that their signals do not start a rebuild halfway.
 */
#include "items/frames/frKonstrukce.h"

#include "engine/report/uBodovaMetoda.h"
#include "persistence/layout/uBodoveStavbyRozvrzeni.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unPomuckyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// The tag of a generated control: its table row; -1 is never stored.
constexpr const char *kTag = "tag";
// A property apart from the tag: UlozHodnoty thus passes over the edit of the completion degree,
// which DokonceniExit stores.
constexpr const char *kDokonceni = "dokonceni";

// Gives -1 for captions and for the "nevyskytuje se" button, which stand for no table row.
int Tag(const QObject *O) { return O->property(kTag).isValid() ? O->property(kTag).toInt() : -1; }

// For display only. ZapisHodnotu looks for the same mark in the table's own label, so it must not
// be stripped there.
QString BezKotle(QString Text) { return Text.remove(QLatin1String(kZnackaKotle)); }

// The group row of the table row Row (the nearest at or before it).
int Skupina(const TPoleKonstrukce &T, int Row) {
  for (int r = Row; r >= 0; --r)
    if (T[std::size_t(r)].Uroven == 0)
      return r;
  return -1;
}

} // namespace

// A group row holds its degree of completion in percent, hence 100; in other rows 0 means that the
// element does not occur.
double VychoziHodnota(const TPolozkaKonstrukce &Row) { return Row.Typ == ktGR ? 100.0 : 0.0; }

TKonstrukce::TKonstrukce(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Konstrukce"));
  auto *l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  paNavigator = new QWidget(this);
  paNavigator->setObjectName(QStringLiteral("paNavigator"));
  auto *n = new QHBoxLayout(paNavigator);
  n->setContentsMargins(4, 4, 4, 4);
  cbPodlazi = new QComboBox(paNavigator);
  cbPodlazi->setObjectName(QStringLiteral("cbPodlazi"));
  cbPodlazi->setMinimumWidth(120);
  cbKonstrukce = new QComboBox(paNavigator);
  cbKonstrukce->setObjectName(QStringLiteral("cbKonstrukce"));
  cbKonstrukce->setMinimumWidth(180);
  btMinula = new QToolButton(paNavigator);
  btMinula->setObjectName(QStringLiteral("btMinula"));
  btMinula->setArrowType(Qt::LeftArrow);
  btMinula->setToolTip(QStringLiteral("Předcházející konstrukce"));
  btDalsi = new QToolButton(paNavigator);
  btDalsi->setObjectName(QStringLiteral("btDalsi"));
  btDalsi->setArrowType(Qt::RightArrow);
  btDalsi->setToolTip(QStringLiteral("Následující konstrukce"));
  n->addWidget(new QLabel(QStringLiteral("Podlaží"), paNavigator));
  n->addWidget(cbPodlazi);
  n->addSpacing(12);
  n->addWidget(new QLabel(QStringLiteral("Konstrukce (vybavení)"), paNavigator));
  n->addWidget(cbKonstrukce, 1);
  n->addWidget(btMinula);
  n->addWidget(btDalsi);
  l->addWidget(paNavigator);
  paVnejsi = new QScrollArea(this);
  paVnejsi->setObjectName(QStringLiteral("paVnejsi"));
  // VytvorKonstrukci sizes the inner panel itself; the scroll area must not stretch or shrink it.
  paVnejsi->setWidgetResizable(false);
  paVnitrni = new QWidget();
  paVnitrni->setObjectName(QStringLiteral("paVnitrni"));
  paVnitrni->resize(600, 80);
  paVnejsi->setWidget(paVnitrni);
  l->addWidget(paVnejsi, 1);

  connect(cbPodlazi, &QComboBox::currentIndexChanged, this, [this] {
    if (!FStavim)
      VytvorRozhrani();
  });
  connect(cbKonstrukce, &QComboBox::currentIndexChanged, this, [this] {
    if (!FStavim)
      ZobrazKonstrukci();
  });
  // Moving the index is enough: the change signal of cbKonstrukce redraws the group.
  connect(btMinula, &QToolButton::clicked, this, [this] {
    if (cbKonstrukce->currentIndex() > 0)
      cbKonstrukce->setCurrentIndex(cbKonstrukce->currentIndex() - 1);
  });
  connect(btDalsi, &QToolButton::clicked, this, [this] {
    if (cbKonstrukce->currentIndex() + 1 < cbKonstrukce->count())
      cbKonstrukce->setCurrentIndex(cbKonstrukce->currentIndex() + 1);
  });
}

// Starts over: earlier choices are dropped and Srovnej fills the new slots with defaults. A
// negative floor count is taken as 0.
void TKonstrukce::Inicializuj(const TPoleKonstrukce &AKonstrukce, int APocetPodlazi) {
  FKonstrukce = AKonstrukce;
  Nedokoncena = false;
  DataKonstrukce.assign(std::size_t(std::max(APocetPodlazi, 0)), TPolozkaDataKonstrukce{});
  Srovnej();
}

// Unlike Inicializuj, keeps the choices of elements whose PolozkaID is also in the new table.
void TKonstrukce::ZmenTabulku(const TPoleKonstrukce &AKonstrukce) {
  FKonstrukce = AKonstrukce;
  Srovnej();
  VytvorRozhrani();
}

// Puts each slot into table order, so that Data[j] belongs to FKonstrukce[j] for every row of the
// table; PropojPodlazi and VycistiPodlazi index by that. Values are carried over by PolozkaID and
// a new row gets its default. With the table A, B and the stored B = 1, X = 1, the slot becomes A
// = 0, B = 1, X = 1, provided A is not a group row.
void TKonstrukce::Srovnej() {
  for (TPolozkaDataKonstrukce &slot : DataKonstrukce) {
    std::vector<TPolozkaData> data;
    data.reserve(FKonstrukce.size());
    for (const TPolozkaKonstrukce &r : FKonstrukce) {
      const auto it = std::ranges::find(slot.Data, r.PolozkaID, &TPolozkaData::PolozkaID);
      data.push_back({r.PolozkaID, it != slot.Data.end() ? it->Vyskytu : VychoziHodnota(r)});
    }
    // Elements the table does not have go behind its rows instead of being lost, so a later table
    // that lists them finds their values. Entries without an ID and repeated ones are dropped.
    for (const TPolozkaData &d : slot.Data)
      if (!d.PolozkaID.isEmpty() && std::ranges::find(data, d.PolozkaID, &TPolozkaData::PolozkaID) == data.end())
        data.push_back(d);
    slot.Data = std::move(data);
  }
}

// Ties the slots to the rows of the floor grid. A slot that was free and now has a floor starts
// with defaults, while the choices of the building valued as one floor move to the first slot
// still free. If the IDs 5, 0, 0 become 5, 7, 0, the slot of floor 7 is reset and the third slot
// takes over what the second held.
void TKonstrukce::PropojPodlazi(TStringGridV &Grid) {
  std::vector<int> pred;
  for (const TPolozkaDataKonstrukce &s : DataKonstrukce)
    pred.push_back(s.IDPodlazi);
  const auto volny = [this] { return std::ranges::find(DataKonstrukce, 0, &TPolozkaDataKonstrukce::IDPodlazi); };
  // The first free slot holds the choices of a building valued as one floor.
  auto it = volny();
  // A copy, not a reference: the loop below may reset this very slot.
  const std::vector<TPolozkaData> celaStavba = it != DataKonstrukce.end() ? it->Data : std::vector<TPolozkaData>{};
  SyncRowIdLinks(Grid, std::span(DataKonstrukce), &TPolozkaDataKonstrukce::IDPodlazi);
  // Only a change from 0 to an ID counts as a new floor; slots tied before keep their choices.
  // Entries behind the table's rows get 0, having no row to take a default from.
  for (std::size_t i = 0; i < DataKonstrukce.size(); ++i)
    if (pred[i] == 0 && DataKonstrukce[i].IDPodlazi != 0)
      for (std::size_t j = 0; j < DataKonstrukce[i].Data.size(); ++j)
        DataKonstrukce[i].Data[j].Vyskytu = j < FKonstrukce.size() ? VychoziHodnota(FKonstrukce[j]) : 0.0;
  // Searched again, as the linking may have used up the earlier slot. With no free slot left, the
  // copy is not put anywhere.
  it = volny();
  if (it != DataKonstrukce.end() && !celaStavba.empty())
    it->Data = celaStavba;
}

// ID 0 marks free slots, among them the one with the choices of the whole building, so it must not
// be cleared here.
void TKonstrukce::VycistiPodlazi(int AIDPodlazi) {
  if (AIDPodlazi == 0)
    return;
  for (TPolozkaDataKonstrukce &s : DataKonstrukce)
    if (s.IDPodlazi == AIDPodlazi)
      for (std::size_t j = 0; j < s.Data.size(); ++j)
        s.Data[j].Vyskytu = j < FKonstrukce.size() ? VychoziHodnota(FKonstrukce[j]) : 0.0;
}

// Empties only the list of floors; the choices in DataKonstrukce stay.
void TKonstrukce::SmazPodlazi() {
  FPodlazi.clear();
  FStavim = true;
  cbPodlazi->clear();
  FStavim = false;
}

void TKonstrukce::PridejPodlazi(int AIDPodlazi, const QString &APopis, int AUmisteni, double AVymera) {
  FPodlazi.push_back({AIDPodlazi, APopis, AUmisteni, AVymera});
  FStavim = true;
  // The floor's ID travels as the item's data; the other methods get the floor from there and not
  // from its position.
  cbPodlazi->addItem(APopis, AIDPodlazi);
  if (cbPodlazi->count() == 1)
    cbPodlazi->setCurrentIndex(0);
  FStavim = false;
}

// Decides whether the group of table row Row is offered on floor F. The answer depends on the
// other floors too, by the largest upper floor and by whether one lies at level zero, so all
// floors must be listed before VytvorRozhrani asks.
bool TKonstrukce::KonstrukceNaPodlazi(int Row, const TPolozkaPodlazi &F) const {
  std::vector<TPodlaziBodu> podlazi;
  int ja = -1;
  for (const TPolozkaPodlazi &p : FPodlazi) {
    if (p.IDPodlazi == F.IDPodlazi)
      ja = int(podlazi.size());
    podlazi.push_back({p.Umisteni, p.Vymera});
  }
  // A floor not found in the list is not taken for the largest one.
  const bool nejvetsi = ja >= 0 && LargestUpperFloor(podlazi, false) == ja;
  // In a group row PocetBodu is not a number of points but the code of the floors the group
  // belongs to. It is clamped because the cast to 8 bits would wrap: 256 would turn into 0.
  const int kod = FKonstrukce[std::size_t(Row)].PocetBodu;
  return ElementAppliesToFloor(std::uint8_t(std::clamp(kod, 0, 255)), F.Umisteni, nejvetsi,
                               HasNoLevelZeroFloor(podlazi));
}

void TKonstrukce::VytvorRozhrani() {
  const int id = cbPodlazi->currentIndex() >= 0 ? cbPodlazi->currentData().toInt() : -1;
  const auto podlazi = std::ranges::find(FPodlazi, id, &TPolozkaPodlazi::IDPodlazi);
  if (cbPodlazi->currentIndex() < 0 || podlazi == FPodlazi.end())
    return;
  // The table row of the group shown so far, so that changing the floor keeps the user on the same
  // construction.
  const int drive = cbKonstrukce->currentIndex() >= 0 ? cbKonstrukce->currentData().toInt() : -1;
  FStavim = true;
  cbKonstrukce->clear();
  for (std::size_t r = 0; r < FKonstrukce.size(); ++r)
    if (FKonstrukce[r].Uroven == 0 && KonstrukceNaPodlazi(int(r), *podlazi))
      cbKonstrukce->addItem(FKonstrukce[r].Popisek, int(r));
  FStavim = false;
  if (cbKonstrukce->count() == 0)
    return;
  // Where the earlier group does not apply to this floor, the first one offered is shown.
  const int i = cbKonstrukce->findData(drive);
  FStavim = true;
  // Selected silently and drawn by the call below: if the index were already right, no signal
  // would come and the old controls would stay.
  cbKonstrukce->setCurrentIndex(i >= 0 ? i : 0);
  FStavim = false;
  ZobrazKonstrukci();
}

void TKonstrukce::ZobrazKonstrukci() {
  if (cbPodlazi->currentIndex() >= 0 && cbKonstrukce->currentIndex() >= 0)
    VytvorKonstrukci(cbKonstrukce->currentData().toInt(), cbPodlazi->currentData().toInt());
}

// Draws the group of table row G with the values of floor P, placing the controls by pixels from
// top to bottom.
void TKonstrukce::VytvorKonstrukci(int G, int P) {
  // Deletes the old controls at once. The method must therefore not be called from a signal of one
  // of them, which would destroy its sender while it is still emitting.
  qDeleteAll(paVnitrni->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
  int y = 40;
  // One past the group's last row; the last group runs to the end of the table.
  int konec = int(FKonstrukce.size());
  for (int r = G + 1; r < int(FKonstrukce.size()); ++r)
    if (FKonstrukce[std::size_t(r)].Uroven == 0) {
      konec = r;
      break;
    }
  const TPolozkaKonstrukce &skupina = FKonstrukce[std::size_t(G)];
  int sirka = 360;
  // Radio buttons of one parent exclude each other and cannot be unchecked by a click, so a group
  // with them needs a button for "none". It starts checked, and a row with a stored value takes
  // the mark from it further down.
  const bool vyber = std::any_of(FKonstrukce.begin() + G + 1, FKonstrukce.begin() + konec,
                                 [](const TPolozkaKonstrukce &r) { return r.Typ == ktRB; });
  const QFontMetrics fm(font());
  const auto sirkaTextu = [&fm](const QString &T) { return fm.horizontalAdvance(T) + 30; };
  int hlavicka = 0;
  if (vyber) {
    auto *nic = new QRadioButton(skupina.Popisek + QStringLiteral(" - nevyskytuje se"), paVnitrni);
    nic->setObjectName(QStringLiteral("rbNevyskytuje"));
    hlavicka = sirkaTextu(nic->text());
    nic->setGeometry(10, 10, hlavicka, 20);
    nic->setChecked(true);
    connect(nic, &QRadioButton::clicked, this, [this] { UlozHodnoty(); });
  } else {
    auto *la = new QLabel(skupina.Popisek, paVnitrni);
    hlavicka = sirkaTextu(la->text());
    la->setGeometry(10, 10, hlavicka, 20);
  }
  if (Nedokoncena) {
    // Beside the group's caption, or under a caption too long for that.
    const bool vedle = 10 + hlavicka + 10 <= 360;
    const int x = vedle ? 360 : 30;
    const int y0 = vedle ? 0 : 34;
    auto *la = new QLabel(QStringLiteral("Stupeň dokončení\nkonstrukce (vybavení)"), paVnitrni);
    la->setGeometry(x, y0 + 4, 150, 34);
    auto *ed = new TEditV(paVnitrni);
    ed->setObjectName(QStringLiteral("edDokonceni"));
    ed->setProperty(kDokonceni, G);
    ed->setGeometry(x + 155, y0 + 10, 50, 22);
    SetEditNumber(ed, 1, false, ZjistiHodnotu(skupina.PolozkaID, P));
    connect(ed, &QLineEdit::editingFinished, this, [this, ed, G] { DokonceniExit(ed, G); });
    auto *pr = new QLabel(QStringLiteral("%"), paVnitrni);
    pr->setGeometry(x + 210, y0 + 12, 20, 20);
    sirka = std::max(sirka, x + 240);
    y += y0;
  }
  for (int r = G + 1; r < konec; ++r) {
    const TPolozkaKonstrukce &row = FKonstrukce[std::size_t(r)];
    // Ten pixels of indent per level: level 1 starts at 20, level 2 at 30.
    const int x = 10 * row.Uroven + 10;
    const QString popisek = BezKotle(row.Popisek);
    const double hodnota = ZjistiHodnotu(row.PolozkaID, P);
    int sirkaPrvku = 0;
    int krok = 20;
    switch (row.Typ) {
    case ktLA: {
      auto *la = new QLabel(popisek, paVnitrni);
      sirkaPrvku = sirkaTextu(popisek);
      la->setGeometry(x, y, sirkaPrvku, 20);
      break;
    }
    case ktRB: {
      auto *rb = new QRadioButton(popisek, paVnitrni);
      sirkaPrvku = sirkaTextu(popisek);
      rb->setGeometry(x, y, sirkaPrvku, 20);
      rb->setProperty(kTag, r);
      rb->setChecked(hodnota > 0);
      connect(rb, &QRadioButton::clicked, this, [this] { UlozHodnoty(); });
      break;
    }
    case ktCB: {
      auto *cb = new QCheckBox(popisek, paVnitrni);
      sirkaPrvku = sirkaTextu(popisek);
      cb->setGeometry(x, y, sirkaPrvku, 20);
      cb->setProperty(kTag, r);
      cb->setChecked(hodnota > 0);
      connect(cb, &QCheckBox::clicked, this, [this] { UlozHodnoty(); });
      break;
    }
    // A count of pieces rather than a yes or no. The edit is 22 pixels high, so the row takes 25
    // instead of 20.
    case ktED: {
      auto *ed = new TEditV(paVnitrni);
      ed->setGeometry(x, y, 30, 22);
      ed->setProperty(kTag, r);
      SetEditNumber(ed, 0, true, hodnota);
      connect(ed, &QLineEdit::editingFinished, this, [this] { UlozHodnoty(); });
      auto *la = new QLabel(QStringLiteral("x  ") + popisek, paVnitrni);
      la->setGeometry(x + 35, y + 2, sirkaTextu(la->text()), 20);
      sirkaPrvku = 35 + sirkaTextu(la->text());
      krok = 25;
      break;
    }
    case ktGR:
      break;
    }
    // The points of the row, or "?" where the table marks them as missing.
    if (row.PocetBodu != 0 && row.Typ != ktLA) {
      auto *body =
          new QLabel(IsMissingPoints(row.PocetBodu) ? QStringLiteral("?") : QString::number(row.PocetBodu), paVnitrni);
      body->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // Points line up in a column at 350, for longer rows at 500, and beyond that directly behind
      // the text: a row ending at 320 has them at 350, one ending at 400 at 500, one ending at 520
      // at 520.
      const int left = x + sirkaPrvku < 350 ? 350 : x + sirkaPrvku < 500 ? 500 : x + sirkaPrvku;
      body->setGeometry(left, y, 50, 20);
      sirka = std::max(sirka, left + 60);
    }
    sirka = std::max(sirka, x + sirkaPrvku + 10);
    y += krok;
  }
  paVnitrni->resize(std::max(sirka, paVnejsi->viewport()->width()), y + 40);
  // Children added to a parent that is already visible stay hidden until shown.
  for (QWidget *w : paVnitrni->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
    w->show();
}

// Stores all the controls of the group, not just the one clicked: a radio button unchecked by
// another emits no click, and its old value would remain.
void TKonstrukce::UlozHodnoty() {
  if (cbPodlazi->currentIndex() < 0)
    return;
  const int p = cbPodlazi->currentData().toInt();
  for (QObject *o : paVnitrni->children()) {
    const int tag = Tag(o);
    if (tag < 0)
      continue;
    double v = 0;
    if (auto *b = qobject_cast<QAbstractButton *>(o))
      v = b->isChecked() ? 1.0 : 0.0;
    else if (auto *e = qobject_cast<TEditV *>(o))
      v = e->Value;
    ZapisHodnotu(tag, p, v);
  }
}

// A degree above 100 is not stored; the focus returns to the edit and the former value stays in
// the data. An accepted one goes to the group row G.
void TKonstrukce::DokonceniExit(TEditV *Edit, int G) {
  if (Edit->Value > 100) {
    Edit->setFocus();
    ShowMessageDlg(QStringLiteral("Nejvyšší stupeň dokončení je 100 % !"), mtWarning, MsgButtons({mbOK}));
    return;
  }
  if (cbPodlazi->currentIndex() >= 0)
    ZapisHodnotu(G, cbPodlazi->currentData().toInt(), Edit->Value);
  UlozHodnoty();
}

// An unknown floor or element reads as 0, not as the row's default, so an unknown group would show
// 0 % and not 100 %.
double TKonstrukce::ZjistiHodnotu(const QString &Key, int AIDPodlazi) const {
  const auto slot = std::ranges::find(DataKonstrukce, AIDPodlazi, &TPolozkaDataKonstrukce::IDPodlazi);
  if (slot == DataKonstrukce.end())
    return 0;
  const auto it = std::ranges::find(slot->Data, Key, &TPolozkaData::PolozkaID);
  return it == slot->Data.end() ? 0 : it->Vyskytu;
}

// Writes a value for one floor or for the whole building. It stays on the given floor only when
// the group's code is fpKazde and the row's label lacks the boiler mark; otherwise each slot gets
// it, free ones included, so that the floors agree. A floor without a slot stores nothing, even
// for a value common to all.
void TKonstrukce::ZapisHodnotu(int Row, int AIDPodlazi, double Value) {
  if (Row < 0 || Row >= int(FKonstrukce.size()))
    return;
  const auto slot = std::ranges::find(DataKonstrukce, AIDPodlazi, &TPolozkaDataKonstrukce::IDPodlazi);
  if (slot == DataKonstrukce.end())
    return;
  const TPolozkaKonstrukce &row = FKonstrukce[std::size_t(Row)];
  const int g = Skupina(FKonstrukce, Row);
  const bool jenTady =
      g >= 0 && FKonstrukce[std::size_t(g)].PocetBodu == fpKazde && !row.Popisek.contains(QLatin1String(kZnackaKotle));
  const auto zapis = [&](TPolozkaDataKonstrukce &s) {
    const auto it = std::ranges::find(s.Data, row.PolozkaID, &TPolozkaData::PolozkaID);
    if (it != s.Data.end())
      it->Vyskytu = Value;
  };
  if (jenTady) {
    zapis(*slot);
    return;
  }
  for (TPolozkaDataKonstrukce &s : DataKonstrukce)
    zapis(s);
}

// Stores both counts at column -1, then one column per slot with the floor's ID and the values.
// The number of elements and their IDs come from the first slot alone, so the slots must hold the
// same elements in the same order.
void TKonstrukce::Zapis(TVAIOEngine &E) const {
  constexpr int I = kConstructionChoicesIdent;
  E.WriteInteger(I, int(DataKonstrukce.size()), 0, -1);
  E.WriteInteger(I, DataKonstrukce.empty() ? 0 : int(DataKonstrukce.front().Data.size()), 1, -1);
  for (std::size_t k = 0; k < DataKonstrukce.size(); ++k) {
    const TPolozkaDataKonstrukce &s = DataKonstrukce[k];
    E.WriteInteger(I, s.IDPodlazi, 0, int(k));
    for (std::size_t j = 0; j < s.Data.size(); ++j) {
      if (s.Data[j].PolozkaID.isEmpty())
        continue;
      if (k == 0)
        E.WriteText(I, s.Data[j].PolozkaID, int(j), 0);
      E.WriteDouble(I, s.Data[j].Vyskytu, int(j), int(k));
    }
  }
}

void TKonstrukce::Nacti(TVAIOEngine &E) {
  constexpr int I = kConstructionChoicesIdent;
  const int f = StoredListCount(E, I, 0);
  const int e = StoredListCount(E, I, 0, 1);
  // Checked before the slots are allocated, as both sizes come from the stored data.
  CheckStoredCells(E, f, e);
  TDataKonstrukce data(static_cast<std::size_t>(f));
  for (int k = 0; k < f; ++k) {
    TPolozkaDataKonstrukce &s = data[std::size_t(k)];
    s.IDPodlazi = E.ReadInteger(I, 0, 0, k);
    s.Data.resize(std::size_t(e));
    for (int j = 0; j < e; ++j) {
      // The IDs are stored only with the first slot; the later ones copy them from it, which works
      // because slot 0 is read first.
      s.Data[std::size_t(j)].PolozkaID =
          k == 0 ? E.ReadText(I, QString(), j, 0) : data.front().Data[std::size_t(j)].PolozkaID;
      s.Data[std::size_t(j)].Vyskytu = E.ReadDouble(I, 0, j, k);
    }
  }
  // Replaced only after the whole read. Srovnej then fits the stored elements to the current
  // table; nothing is redrawn, so the owner calls VytvorRozhrani afterwards.
  DataKonstrukce = std::move(data);
  Srovnej();
}

const TFieldDescriptor &TKonstrukce::MakeDescriptor() {
  static const TFieldDescriptor fields = [] {
    TDescriptorBuilder<TKonstrukce> d;
    d.Custom(
        TBodovaStavbaRozvrzeni::Konstrukce, [](TKonstrukce &k) { k.Zapis(DM->IOEngine); },
        [](TKonstrukce &k, const TLoadContext &) { k.Nacti(DM->IOEngine); },
        // The first element of every group chosen on every floor (twice
        // where a count is entered).
        [](TKonstrukce &k) {
          // True once the current group has its element; a group row resets it, and headings are
          // passed over.
          bool vybrano = false;
          for (std::size_t r = 0; r < k.FKonstrukce.size(); ++r) {
            const TPolozkaKonstrukce &row = k.FKonstrukce[r];
            if (row.Typ == ktGR)
              vybrano = false;
            if (vybrano || row.Typ == ktGR || row.Typ == ktLA)
              continue;
            vybrano = true;
            for (TPolozkaDataKonstrukce &s : k.DataKonstrukce)
              if (r < s.Data.size())
                s.Data[r].Vyskytu = row.Typ == ktED ? 2 : 1;
          }
          // The values went straight into the slots, past the controls, which have to be rebuilt
          // to show them.
          k.VytvorRozhrani();
        },
        [](TKonstrukce &k) { return QList<QObject *>{k.paVnitrni}; });
    return d.Fields();
  }();
  return fields;
}
