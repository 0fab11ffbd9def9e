/*
 * Two windows built in code, without a form file, as subjects for the item window base. The
 * constructor of TTestOkno creates and names the controls, and MakeDescriptor ties an ident to the
 * members that are stored, so the framework can move values between an item's table and the
 * window. The note, the grid, the last edit and the description page have no entry in that
 * descriptor. TProstyOkno has a single edit and no descriptor of its own.
 */
#pragma once
// Item windows built on the item window base for the framework tests: one
// with a main page control, a name edit and a plain control of every stored
// form, and one with neither page control nor name edit.

#include "items/framework/MyForm.h"
#include "persistence/ItemDescriptor.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unIdentifikatory.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uStringGridV.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>
#include <string_view>

class TTestOkno : public TMyForm {
  Q_OBJECT
public:
  static constexpr int kKind = kGeneralItemKind;

  explicit TTestOkno(QWidget *parent = nullptr) : TMyForm(parent) {
    setWindowTitle(QStringLiteral("Obecná položka"));
    resize(700, 420);
    // TPageControlLike is declared further down; a constructor body sees the whole class, so the
    // order does not matter.
    pcMain = new TPageControlLike(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    // Made without a parent, like the controls below. Adding them to the layout and the page to
    // the tab widget gives them one, and the window then deletes them all.
    auto *data = new QWidget;
    auto *form = new QFormLayout(data);
    edNazev = Named(new QLineEdit, "edNazev");
    edCena = Named(new TEditV, "edCena");
    edCena->setText(QStringLiteral("0"));
    cbTyp = Named(new TComboBoxV, "cbTyp");
    cbTyp->addItems({QStringLiteral("položka ocenění"), QStringLiteral("příloha"), QStringLiteral("textová část")});
    cbDruh = Named(new TComboBoxV, "cbDruh");
    cbDruh->AddObject(QStringLiteral("..."), -1);
    // The attached numbers 4 and 6 differ from the positions 1 and 2, so a mix-up of code and
    // index cannot go unnoticed. MakeDescriptor stores this box by code and cbTyp by index.
    cbDruh->AddObject(QStringLiteral("vlastní"), 4);
    cbDruh->AddObject(QStringLiteral("převzatá"), 6);
    cbJednotka = Named(new TComboBoxV, "cbJednotka");
    cbJednotka->AddObject(QStringLiteral("Kč"), 1);
    // Again the number differs from the position, -250 against 1, and here it is negative as well.
    cbJednotka->AddObject(QStringLiteral("‰ ceny"), -250);
    cbVypocet = Named(new QCheckBox(QStringLiteral("Zobrazit výpočet položky")), "cbVypocet");
    auto *roof = new QGroupBox(QStringLiteral("Střecha"));
    auto *roofLayout = new QHBoxLayout(roof);
    rbSikma = Named(new QRadioButton(QStringLiteral("šikmá")), "rbSikma");
    rbPlocha = Named(new QRadioButton(QStringLiteral("plochá")), "rbPlocha");
    roofLayout->addWidget(rbSikma);
    roofLayout->addWidget(rbPlocha);
    // One button of the pair is checked from the start, so a new window has a definite roof
    // choice. Checking rbPlocha unchecks this one, as both have the group box as parent.
    rbSikma->setChecked(true);
    // Radio buttons exclude each other among the children of one parent. A container of its own
    // keeps rbRadovy independent of other radio buttons on the page.
    auto *single = new QWidget;
    auto *singleLayout = new QHBoxLayout(single);
    singleLayout->setContentsMargins(0, 0, 0, 0);
    rbRadovy = Named(new QRadioButton(QStringLiteral("řadový dům")), "rbRadovy");
    singleLayout->addWidget(rbRadovy);
    mePoznamka = Named(new QPlainTextEdit, "mePoznamka");
    mePoznamka->setMaximumHeight(48);
    sgTabulka = Named(new TStringGridV, "sgTabulka");
    sgTabulka->SetColCount(3);
    sgTabulka->SetRowCount(3);
    sgTabulka->setMaximumHeight(80);
    edPosledni = Named(new QLineEdit, "edPosledni");
    form->addRow(QStringLiteral("Název položky"), edNazev);
    form->addRow(QStringLiteral("Cena [Kč]"), edCena);
    form->addRow(QStringLiteral("Typ"), cbTyp);
    form->addRow(QStringLiteral("Druh"), cbDruh);
    form->addRow(QStringLiteral("Jednotka"), cbJednotka);
    form->addRow(QString(), cbVypocet);
    form->addRow(QString(), roof);
    form->addRow(QString(), single);
    form->addRow(QStringLiteral("Poznámka"), mePoznamka);
    form->addRow(QStringLiteral("Tabulka"), sgTabulka);
    form->addRow(QStringLiteral("Další údaj"), edPosledni);
    pcMain->addTab(data, QStringLiteral("Data"));
    Popis = new TPopis;
    pcMain->addTab(Popis, QStringLiteral("Popis"));
  }

  // Its layout: every plain stored form, for the kinds of window class Trida.
  static TItemDescriptor MakeDescriptor(std::string_view Trida = "TObecne") {
    // The builder is given pointers to members, not controls, so the descriptor can be made with
    // no window open and serves any instance.
    TDescriptorBuilder<TTestOkno> d;
    d.Text(kItemNameIdent, &TTestOkno::edNazev, {}, {.CopyName = true});
    d.TextNumber(kPriceIdent, &TTestOkno::edCena, QString(), 0);
    d.TextIndex(kTypeChoiceIdent, &TTestOkno::cbTyp);
    d.TextCode(kKindChoiceIdent, &TTestOkno::cbDruh);
    d.TextIndexCodeValue(kUnitIdent, &TTestOkno::cbJednotka);
    d.Checked(kShowCalculationIdent, &TTestOkno::cbVypocet, true);
    // Two buttons share one ident, in contrast to the lone button on the next line.
    d.RadioPair(kRoofIdent, &TTestOkno::rbSikma, &TTestOkno::rbPlocha);
    d.Radio(kRowHouseIdent, &TTestOkno::rbRadovy);
    // Bound to a plain string member: the only entry here without a control behind it.
    d.StringField(kK4DescriptionIdent, &TTestOkno::Zduvodneni);
    return d.ItemOfClass(Trida);
  }

  // Counts the calls and changes nothing else, so a test can tell how often an update was
  // requested.
  void AktualizaceUdaju() override { ++Aktualizace; }

  // A QTabWidget under another name: the base takes any tab widget.
  using TPageControlLike = QTabWidget;

  // The controls belong to their Qt parents; these pointers are valid only while the window lives
  // and must not be deleted through.
  QTabWidget *pcMain;
  QLineEdit *edNazev;
  TEditV *edCena;
  TComboBoxV *cbTyp;
  TComboBoxV *cbDruh;
  TComboBoxV *cbJednotka;
  QCheckBox *cbVypocet;
  QRadioButton *rbSikma;
  QRadioButton *rbPlocha;
  QRadioButton *rbRadovy;
  QPlainTextEdit *mePoznamka;
  TStringGridV *sgTabulka;
  QLineEdit *edPosledni;
  TPopis *Popis;
  QString Zduvodneni;
  int Aktualizace = 0;

private:
  // Returns the pointer it was given, with its own type, so a control is created, named and
  // assigned in one expression.
  template <class C> C *Named(C *control, const char *name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
  }
};

// A window with neither a main page control nor a name edit.
class TProstyOkno : public TMyForm {
  Q_OBJECT
public:
  explicit TProstyOkno(QWidget *parent = nullptr) : TMyForm(parent) {
    auto *layout = new QVBoxLayout(this);
    // The one control made here is named edJiny, so looking for a tab widget or for edNazev among
    // the controls of this class finds nothing.
    edJiny = new QLineEdit(this);
    edJiny->setObjectName(QStringLiteral("edJiny"));
    layout->addWidget(edJiny);
  }
  QLineEdit *edJiny;
};
