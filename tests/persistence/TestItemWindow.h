#pragma once
// A small item window for the store and load tests: one control of every
// plain stored form, a frame with a descriptor of its own, a custom field and
// handlers between the reads.

#include "persistence/ItemDescriptor.h"
#include "persistence/ItemWindow.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unIdentifikatory.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <vector>

// The kind the test window edits.
constexpr int kTestItemKind = kOtherStructureKind;

class TTestFrame : public QWidget {
public:
  explicit TTestFrame(QWidget *parent = nullptr) : QWidget(parent), edKp(new TEditV(this)) {
    edKp->setObjectName(QStringLiteral("edKp"));
  }
  TEditV *edKp;
  QString Zduvodneni;
  int Recomputed = 0;

  static TFieldDescriptor Fields() {
    TDescriptorBuilder<TTestFrame> d;
    d.TextNumber(kKpIdent, &TTestFrame::edKp, QStringLiteral("1"), 1.0);
    d.StringField(kK4DescriptionIdent, &TTestFrame::Zduvodneni);
    d.Handler([](TTestFrame &f) { ++f.Recomputed; });
    return d.Fields();
  }
};

class TTestItemWindow : public QWidget, public TDescribedItemWindow {
public:
  explicit TTestItemWindow(const TItemDescriptor *Descriptor = nullptr) : FDescriptor(Descriptor) {
    auto *layout = new QVBoxLayout(this);
    edNazev = Add<QLineEdit>(layout, "edNazev");
    edCena = Add<TEditV>(layout, "edCena");
    cbTyp = Add<QComboBox>(layout, "cbTyp");
    cbTyp->addItems({QStringLiteral("budova"), QStringLiteral("hala"), QStringLiteral("garáž")});
    cbDruh = Add<TComboBoxV>(layout, "cbDruh");
    cbDruh->AddObject(QStringLiteral("..."), -1);
    cbDruh->AddObject(QStringLiteral("zděná"), 7);
    cbDruh->AddObject(QStringLiteral("dřevěná"), 9);
    cbJednotka = Add<TComboBoxV>(layout, "cbJednotka");
    cbJednotka->AddObject(QStringLiteral("m2"), 10);
    cbJednotka->AddObject(QStringLiteral("‰"), -1500);
    cbRadon = Add<QCheckBox>(layout, "cbRadon");
    cbRadon->setText(QStringLiteral("Radon"));
    auto *roof = new QWidget(this);
    auto *roofLayout = new QVBoxLayout(roof);
    rbSikma = new QRadioButton(QStringLiteral("šikmá"), roof);
    rbPlocha = new QRadioButton(QStringLiteral("plochá"), roof);
    roofLayout->addWidget(rbSikma);
    roofLayout->addWidget(rbPlocha);
    rbSikma->setChecked(true);
    layout->addWidget(roof);
    auto *row = new QWidget(this);
    auto *rowLayout = new QVBoxLayout(row);
    rbRadovy = new QRadioButton(QStringLiteral("řadový"), row);
    rowLayout->addWidget(rbRadovy);
    layout->addWidget(row);
    Frame = new TTestFrame(this);
    layout->addWidget(Frame);
  }

  // The layout of the test kind: the name (required), one field of every
  // plain form, the frame, a custom list field; the click handler of the
  // check box runs right after it, the refresh at the end.
  static TItemDescriptor MakeDescriptor() {
    TDescriptorBuilder<TTestItemWindow> d;
    d.Text(kItemNameIdent, &TTestItemWindow::edNazev, {}, {.Required = true, .CopyName = true});
    d.TextNumber(kPriceIdent, &TTestItemWindow::edCena, QString(), 0);
    d.TextIndex(kTypeChoiceIdent, &TTestItemWindow::cbTyp);
    d.Custom(kItemReferencesIdent, &TTestItemWindow::WriteMembers, &TTestItemWindow::ReadMembers,
             [](TTestItemWindow &w) {
               w.Members = {5, 8};
             });
    d.TextCode(kKindChoiceIdent, &TTestItemWindow::cbDruh);
    d.TextIndexCodeValue(kUnitIdent, &TTestItemWindow::cbJednotka, {}, -1, true);
    d.Checked(kRadonIdent, &TTestItemWindow::cbRadon);
    d.Handler([](TTestItemWindow &w) { w.cbRadonClick(); });
    d.RadioPair(kRoofIdent, &TTestItemWindow::rbSikma, &TTestItemWindow::rbPlocha);
    d.Radio(kRowHouseIdent, &TTestItemWindow::rbRadovy);
    d.StringField(kOwnershipShareIdent, &TTestItemWindow::Zduvodneni, QStringLiteral("bez zdůvodnění"));
    d.Frame(&TTestItemWindow::Frame, TTestFrame::Fields());
    d.Text(kK4Ident, &TTestItemWindow::edNazev, {}, {.StoreOnly = true});
    d.Handler(&TTestItemWindow::ViditelnostKomponent);
    return d.Item({kTestItemKind});
  }

  // IItemWindow.
  int PoziceVSouboru() const override { return Pozice; }
  void SetPoziceVSouboru(int Position) override { Pozice = Position; }
  int VCastiPosudku() const override { return Sekce; }
  void SetVCastiPosudku(int Section) override { Sekce = Section; }
  const TItemDescriptor *Descriptor() const override { return FDescriptor; }
  QString NazevTridy() const override { return QStringLiteral("TTestItemWindow"); }
  void ZadostOAktualizaciUdaju() override { ++RefreshRequests; }

  // The change handler of the check box: it stores the window unless that
  // is not allowed now.
  void cbRadonClick() {
    Calls << QStringLiteral("cbRadonClick %1").arg(cbRadon->isChecked());
    if (MayStoreItemWindow(*this)) {
      ::StoreItemWindow(*this, false);
      ++StoresFromHandlers;
    }
  }
  void ViditelnostKomponent() { Calls << QStringLiteral("ViditelnostKomponent ") + edNazev->text(); }

  // The members as a list field: the count at (0, -1), one per row.
  void WriteMembers() {
    if (FailStore)
      throw Exception(QStringLiteral("Zápis selhal !"));
    DM->IOEngine.WriteInteger(kItemReferencesIdent, int(Members.size()), 0, -1);
    for (int i = 0; i < int(Members.size()); ++i)
      DM->IOEngine.WriteInteger(kItemReferencesIdent, Members[size_t(i)], 0, i);
  }
  void ReadMembers(const TLoadContext &) {
    Members.assign(size_t(std::max(0, DM->IOEngine.ReadInteger(kItemReferencesIdent, 0, 0, -1))), 0);
    for (int i = 0; i < int(Members.size()); ++i)
      Members[size_t(i)] = DM->IOEngine.ReadInteger(kItemReferencesIdent, -1, 0, i);
  }

  QLineEdit *edNazev;
  TEditV *edCena;
  QComboBox *cbTyp;
  TComboBoxV *cbDruh;
  TComboBoxV *cbJednotka;
  QCheckBox *cbRadon;
  QRadioButton *rbSikma;
  QRadioButton *rbPlocha;
  QRadioButton *rbRadovy;
  QString Zduvodneni;
  TTestFrame *Frame;
  std::vector<int> Members;

  int Pozice = -1;
  int Sekce = 0;
  // A table of its own beside the item's table, as the market kinds keep their samples.
  int Vzorek = -1;
  bool FailStore = false;
  int RefreshRequests = 0;
  int StoresFromHandlers = 0;
  QStringList Calls;

private:
  template <class C> C *Add(QVBoxLayout *layout, const char *name) {
    auto *c = new C(this);
    c->setObjectName(QString::fromLatin1(name));
    layout->addWidget(c);
    return c;
  }

  const TItemDescriptor *FDescriptor;
};
