// The controls of the building window, built in code.

#include "items/buildings/uBudova.h"

#include "items/framework/frAnalytika.h"
#include "items/framework/frIndexy.h"

#include "items/framework/frFormularStari.h"
#include "items/framework/frK4.h"
#include "items/framework/frKpBox.h"
#include "items/framework/frMoralniOpotrebeni.h"
#include "items/framework/uTabulka.h"
#include "storage/engine/unUserInterface.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uInfoPanel.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// Width of the coefficient edits of the lower group.
constexpr int kSirkaKoeficientu = 80;

QLabel *Popisek(const QString &Text, QWidget *Parent) {
  auto *label = new QLabel(Text, Parent);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

// Runs an act of the user and shows what it raises.
template <class F> auto Akce(F Function) {
  return [Function] { RunShowingException(Function); };
}

} // namespace

TBudova::TBudova(QWidget *parent) : TMyForm(parent) {
  setObjectName(QStringLiteral("Budova"));
  setWindowTitle(QStringLiteral("Budova"));
  resize(660, 720);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  VytvorMenu();
  layout->setMenuBar(mmBudova);
  VytvorStranky();
  layout->addWidget(PageControl1);
}

TBudova::~TBudova() = default;

void TBudova::VytvorMenu() {
  mmBudova = new QMenuBar(this);
  mmBudova->setObjectName(QStringLiteral("mmBudova"));
  mmBudova->setNativeMenuBar(false);
  QMenu *moznosti = mmBudova->addMenu(QStringLiteral("Možnosti"));
  const auto pridej = [&](const QString &Text, const QKeySequence &Klavesy, bool Povolena) {
    QAction *a = moznosti->addAction(Text);
    a->setShortcut(Klavesy);
    a->setEnabled(Povolena);
    // Each window's keys are its own: several item windows are open in one main window.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
    return a;
  };
  mePrepocet = pridej(QStringLiteral("Přepočet objemových podílů"), QKeySequence(Qt::CTRL | Qt::Key_Home), false);
  meRozdelit = pridej(QStringLiteral("Rozdělit konstrukci"), QKeySequence(Qt::CTRL | Qt::Key_Insert), false);
  meZrusit = pridej(QStringLiteral("Zrušit dělení"), QKeySequence(Qt::CTRL | Qt::Key_Delete), false);
  moznosti->addSeparator();
  meNahled = pridej(QStringLiteral("Náhled"), QKeySequence(Qt::CTRL | Qt::Key_D), true);
  moznosti->addSeparator();
  meZavritOkno = pridej(QStringLiteral("Zavřít okno"), QKeySequence(Qt::Key_Escape), true);
  connect(mePrepocet, &QAction::triggered, this, Akce([this] { mePrepocitatClick(); }));
  connect(meRozdelit, &QAction::triggered, this, Akce([this] { meRozdelitClick(); }));
  connect(meZrusit, &QAction::triggered, this, Akce([this] { meZrusitClick(); }));
  connect(meNahled, &QAction::triggered, this, Akce([this] { Nahled(); }));
  connect(meZavritOkno, &QAction::triggered, this, [this] { meZavritOknoClick(); });
}

void TBudova::VytvorStranky() {
  PageControl1 = new TPageControlV(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  const auto stranka = [this](const char *Jmeno, const QString &Titulek) {
    auto *page = new QWidget;
    page->setObjectName(QString::fromLatin1(Jmeno));
    PageControl1->addTab(page, Titulek);
    return page;
  };
  const auto popis = [](QWidget *Stranka, const char *Jmeno) {
    auto *l = new QVBoxLayout(Stranka);
    l->setContentsMargins(2, 2, 2, 2);
    auto *frame = new TPopis;
    frame->setObjectName(QString::fromLatin1(Jmeno));
    l->addWidget(frame);
    return frame;
  };
  tsBudova = stranka("tsBudova", QStringLiteral("Budova"));
  tsPopis = stranka("tsPopis", QStringLiteral("Popis položky"));
  tsK4 = stranka("tsK4", QStringLiteral("Koeficient K4"));
  tsPopisK4 = stranka("tsPopisK4", QStringLiteral("Popis K4"));
  tsAnalytika = stranka("tsAnalytika", QStringLiteral("Analytická metoda"));
  tsIndexy = stranka("tsIndexy", QStringLiteral("Index trhu a polohy"));
  tsPopisPasma = stranka("tsPopisPasma", QStringLiteral("Popis kvalitativních pásem"));
  VytvorBudovu(tsBudova);
  PopisPolozky = popis(tsPopis, "PopisPolozky");
  auto *k4 = new QVBoxLayout(tsK4);
  k4->setContentsMargins(2, 2, 2, 2);
  FormularK4 = new TFormularK4;
  FormularK4->setObjectName(QStringLiteral("FormularK4"));
  k4->addWidget(FormularK4);
  PopisK4 = popis(tsPopisK4, "PopisK4");
  const auto ramec = [](QWidget *Stranka, auto *Ramec, const char *Jmeno) {
    auto *l = new QVBoxLayout(Stranka);
    l->setContentsMargins(2, 2, 2, 2);
    Ramec->setObjectName(QString::fromLatin1(Jmeno));
    l->addWidget(Ramec);
    return Ramec;
  };
  FormularAnalytika = ramec(tsAnalytika, new TFormularAnalytika, "FormularAnalytika");
  FormularIndexy = ramec(tsIndexy, new TFormularIndexy, "FormularIndexy");
  PopisPasma = popis(tsPopisPasma, "PopisPasma");
  PuvodniHlavniPCOnChange = [this](QObject *) { PageControl1Change(); };
}

void TBudova::VytvorBudovu(QWidget *Stranka) {
  auto *l = new QVBoxLayout(Stranka);
  l->setContentsMargins(4, 4, 4, 4);
  gbBudova = new QGroupBox(Stranka);
  auto *g = new QGridLayout(gbBudova);
  edNazev = new QLineEdit(gbBudova);
  edNazev->setObjectName(QStringLiteral("edNazev"));
  cbUziti = new TComboBoxV(gbBudova);
  cbUziti->setObjectName(QStringLiteral("cbUziti"));
  cbKonstrukce = new TComboBoxV(gbBudova);
  cbKonstrukce->setObjectName(QStringLiteral("cbKonstrukce"));
  g->addWidget(Popisek(QStringLiteral("Pořadové číslo\na název položky"), gbBudova), 0, 0);
  g->addWidget(edNazev, 0, 1);
  g->addWidget(Popisek(QStringLiteral("Účel užití"), gbBudova), 1, 0);
  g->addWidget(cbUziti, 1, 1);
  g->addWidget(Popisek(QStringLiteral("Konstrukce"), gbBudova), 2, 0);
  g->addWidget(cbKonstrukce, 2, 1);
  g->setColumnStretch(1, 1);
  l->addWidget(gbBudova);
  VytvorRozmery();
  l->addWidget(pcRozmery, 1);
  VytvorKoeficienty();
  l->addWidget(gbBudova2);

  cbUziti->OnDropDown = [this](QObject *) { FitComboDropDownWidth(*cbUziti); };
  connect(cbUziti, &QComboBox::activated, this, Akce([this] { cbUzitiChanged(); }));
  connect(cbKonstrukce, &QComboBox::activated, this, Akce([this] { edKiExit(); }));
}

void TBudova::NastavTabulku(TTabulka *Tabulka, const QString &Popis, const QString &Sloupec1, const QString &Sloupec2) {
  TStringGridV *grid = Tabulka->sgTabulka;
  grid->SetColCount(3);
  grid->SetColWidths(0, 150);
  grid->SetColWidths(1, 343);
  grid->SetColWidths(2, 110);
  SetGridCellText(grid, Popis, 0, 0);
  SetGridCellText(grid, Sloupec1, 1, 0);
  SetGridCellText(grid, Sloupec2, 2, 0);
  grid->SetCells(0, 1, QStringLiteral("1. NP"));
  Tabulka->Kontrolni = 1;
  Tabulka->CelkemDesetiny = true;
}

void TBudova::VytvorRozmery() {
  pcRozmery = new TPageControlV;
  pcRozmery->setObjectName(QStringLiteral("pcRozmery"));
  tsPZPaVyskaPodlazi = new QWidget;
  tsPZPaVyskaPodlazi->setObjectName(QStringLiteral("tsPZPaVyskaPodlazi"));
  tsObestavenyProstor = new QWidget;
  tsObestavenyProstor->setObjectName(QStringLiteral("tsObestavenyProstor"));
  const QString prvni = QStringLiteral("Průměrná zastavěná plocha a výška podlaží");
  pcRozmery->addTab(tsPZPaVyskaPodlazi, prvni);
  pcRozmery->addTab(tsObestavenyProstor, QStringLiteral("Obestavěný prostor"));

  auto *l1 = new QVBoxLayout(tsPZPaVyskaPodlazi);
  l1->setContentsMargins(2, 2, 2, 2);
  ZastavenaPlocha = new TTabulka(tsPZPaVyskaPodlazi);
  ZastavenaPlocha->setObjectName(QStringLiteral("ZastavenaPlocha"));
  NastavTabulku(ZastavenaPlocha, QStringLiteral("Popis podlaží"), QStringLiteral("Zastavěná plocha podlaží [m2]"),
                QStringLiteral("Výška podlaží [m]"));
  ZastavenaPlocha->laCelkovaVymera->setText(QStringLiteral("Zastavěná plocha celkem"));
  ZastavenaPlocha->laCelkovaVymeraM2->setText(QStringLiteral("m2"));
  ZastavenaPlocha->SetSloupecCelkem(1);
  ZastavenaPlocha->PridejVyraz(1, QStringLiteral("0.00"), 0, 0, 2);
  ZastavenaPlocha->PridejVyraz(2, QStringLiteral("0.00"), 0, 0, 2);
  ZastavenaPlocha->OnZmenaTabulky = [this](QObject *) { ZastavenaPlochaZmenaTabulky(); };
  l1->addWidget(ZastavenaPlocha, 1);
  ipRozmery = new TInfoPanel(tsPZPaVyskaPodlazi);
  ipRozmery->SetInfoType(itInformation);
  ipRozmery->SetCaption(QStringLiteral("- počet podlaží odpovídá počtu řádků s vyplněnou ZP podlaží\n"
                                       "- v případě různých výšek podlaží použijte výšku té části podlaží,\n"
                                       "  která má největší zastavěnou plochu (viz příloha č. 1, odst. 3)"));
  ipRozmery->setMinimumHeight(52);
  l1->addWidget(ipRozmery);
  auto *prumery = new QHBoxLayout;
  edPZP = new TEditV(tsPZPaVyskaPodlazi);
  edPZP->setObjectName(QStringLiteral("edPZP"));
  edPrumVyska = new TEditV(tsPZPaVyskaPodlazi);
  edPrumVyska->setObjectName(QStringLiteral("edPrumVyska"));
  for (TEditV *e : {edPZP, edPrumVyska}) {
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setFixedWidth(kSirkaKoeficientu);
  }
  prumery->addWidget(Popisek(QStringLiteral("Průměrná zastavěná\nplocha podlaží"), tsPZPaVyskaPodlazi));
  prumery->addWidget(edPZP);
  prumery->addWidget(new QLabel(QStringLiteral("m2"), tsPZPaVyskaPodlazi));
  prumery->addSpacing(16);
  prumery->addWidget(Popisek(QStringLiteral("Průměrná výška podlaží"), tsPZPaVyskaPodlazi));
  prumery->addWidget(edPrumVyska);
  prumery->addWidget(new QLabel(QStringLiteral("m"), tsPZPaVyskaPodlazi));
  prumery->addStretch(1);
  l1->addLayout(prumery);

  auto *l2 = new QVBoxLayout(tsObestavenyProstor);
  l2->setContentsMargins(2, 2, 2, 2);
  ObestavenyProstor = new TTabulka(tsObestavenyProstor);
  ObestavenyProstor->setObjectName(QStringLiteral("ObestavenyProstor"));
  NastavTabulku(ObestavenyProstor, QStringLiteral("Popis"), QStringLiteral("Obestavěný prostor [m3]"),
                QStringLiteral("= [m3]"));
  ObestavenyProstor->sgTabulka->SetProtect({QStringLiteral("2,:")});
  ObestavenyProstor->laCelkovaVymera->setText(QStringLiteral("Obestavěný prostor celkem"));
  ObestavenyProstor->laCelkovaVymeraM2->setText(QStringLiteral("m3"));
  ObestavenyProstor->CelkemProcenta = true;
  ObestavenyProstor->SetSloupecCelkem(2);
  ObestavenyProstor->PridejVyraz2(1, 2, QStringLiteral("0.00"), 0, 0, 2);
  ObestavenyProstor->OnZmenaTabulky = [this](QObject *) { ObestavenyProstorZmenaTabulky(); };
  l2->addWidget(ObestavenyProstor, 1);
  sbDopocet = new QPushButton(QStringLiteral("Dopočítat OP = ZP x V"), tsObestavenyProstor);
  sbDopocet->setObjectName(QStringLiteral("sbDopocet"));
  sbDopocet->setToolTip(QStringLiteral("Automatické doplnění na základě dat tabulky \"") + prvni + QLatin1Char('"'));
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addWidget(sbDopocet);
  tlacitka->addStretch(1);
  l2->addLayout(tlacitka);
  connect(sbDopocet, &QPushButton::clicked, this, Akce([this] { sbDopocetClick(); }));
}

void TBudova::VytvorKoeficienty() {
  gbBudova2 = new QGroupBox;
  auto *g = new QGridLayout(gbBudova2);
  g->setVerticalSpacing(3);
  const auto edit = [this](const char *Jmeno) {
    auto *e = new TEditV(gbBudova2);
    e->setObjectName(QString::fromLatin1(Jmeno));
    e->setFixedWidth(kSirkaKoeficientu);
    return e;
  };
  edVybaveni = edit("edVybaveni");
  edVybaveni->setReadOnly(true);
  edVybaveni->setFocusPolicy(Qt::NoFocus);
  edVybaveni->setStyleSheet(QStringLiteral("background: palette(button);"));
  edPoloha = edit("edPoloha");
  btPoloha = new QToolButton(gbBudova2);
  btPoloha->setText(QStringLiteral("..."));
  btPoloha->setFocusPolicy(Qt::NoFocus);
  edPoloha->SetEditButton(btPoloha);
  laKi = Popisek(QStringLiteral("Koeficient změny cen Ki"), gbBudova2);
  // The Ki list lies under the edit; only its drop-down button shows beside it.
  auto *kiPole = new QWidget(gbBudova2);
  kiPole->setObjectName(QStringLiteral("kiPole"));
  cbKiList = new TComboBoxV(kiPole);
  cbKiList->setObjectName(QStringLiteral("cbKiList"));
  edKi = new TEditV(kiPole);
  edKi->setObjectName(QStringLiteral("edKi"));
  cbKiList->setGeometry(0, 0, kSirkaKoeficientu, edKi->sizeHint().height());
  edKi->setGeometry(0, 0, kSirkaKoeficientu, edKi->sizeHint().height());
  edKi->raise();
  kiPole->setFixedSize(kSirkaKoeficientu, edKi->sizeHint().height());

  g->addWidget(Popisek(QStringLiteral("Koeficient vybavení K4"), gbBudova2), 0, 0);
  g->addWidget(edVybaveni, 0, 1);
  g->addWidget(Popisek(QStringLiteral("Polohový koeficient K5"), gbBudova2), 1, 0);
  g->addWidget(edPoloha, 1, 1);
  g->addWidget(laKi, 2, 0);
  g->addWidget(kiPole, 2, 1);
  KpBox = new TKpBox(gbBudova2);
  KpBox->setObjectName(QStringLiteral("KpBox"));
  g->addWidget(KpBox, 3, 0, 1, 4);
  FormularStari = new TFormularStari(gbBudova2);
  FormularStari->setObjectName(QStringLiteral("FormularStari"));
  g->addWidget(FormularStari, 4, 0, 1, 4);

  cbAnalytika = new QCheckBox(QStringLiteral("Analytická metoda"), gbBudova2);
  cbAnalytika->setObjectName(QStringLiteral("cbAnalytika"));
  cbNedokoncena = new QCheckBox(QStringLiteral("Nedokončená stavba"), gbBudova2);
  cbNedokoncena->setObjectName(QStringLiteral("cbNedokoncena"));
  cbZaklady = new QCheckBox(QStringLiteral("Stavba bez základů"), gbBudova2);
  cbZaklady->setObjectName(QStringLiteral("cbZaklady"));
  cbRadon = new QCheckBox(QStringLiteral("Výskyt radonu"), gbBudova2);
  cbRadon->setObjectName(QStringLiteral("cbRadon"));
  btTechZarizeni = new QPushButton(QStringLiteral("Technologické zařízení"), gbBudova2);
  btTechZarizeni->setObjectName(QStringLiteral("btTechZarizeni"));
  auto *boxy = new QGridLayout;
  boxy->addWidget(cbAnalytika, 0, 0);
  boxy->addWidget(cbNedokoncena, 1, 0);
  boxy->addWidget(cbZaklady, 0, 1);
  boxy->addWidget(cbRadon, 1, 1);
  boxy->addWidget(btTechZarizeni, 0, 2, Qt::AlignRight);
  boxy->setColumnStretch(2, 1);
  g->addLayout(boxy, 5, 0, 1, 4);

  MoralniOpotrebeni = new TMoralniOpotrebeni(gbBudova2);
  MoralniOpotrebeni->setObjectName(QStringLiteral("MoralniOpotrebeni"));
  g->addWidget(MoralniOpotrebeni, 6, 0, 1, 4);
  edPodil = edit("edPodil");
  g->addWidget(Popisek(QStringLiteral("Vlastnický podíl"), gbBudova2), 7, 0);
  g->addWidget(edPodil, 7, 1);
  g->setColumnStretch(3, 1);

  for (QLineEdit *e : {static_cast<QLineEdit *>(edPoloha), static_cast<QLineEdit *>(edKi)})
    connect(e, &QLineEdit::editingFinished, this, Akce([this] { edKiExit(); }));
  connect(btPoloha, &QToolButton::clicked, this, Akce([this] { btPolohaClick(); }));
  cbKiList->OnDropDown = [this](QObject *) { FitComboDropDownWidth(*cbKiList); };
  connect(cbKiList, &QComboBox::activated, this, Akce([this] {
            cbKiListChange();
            cbKiListExit();
          }));
  connect(cbAnalytika, &QCheckBox::clicked, this, Akce([this] { cbAnalytikaNedokoncenaClick(cbAnalytika); }));
  connect(cbNedokoncena, &QCheckBox::clicked, this, Akce([this] { cbAnalytikaNedokoncenaClick(cbNedokoncena); }));
  connect(cbZaklady, &QCheckBox::clicked, this, Akce([this] { cbZakladyClick(); }));
  connect(cbRadon, &QCheckBox::clicked, this, Akce([this] { cbRadonClick(); }));
  connect(btTechZarizeni, &QPushButton::clicked, this, Akce([this] { btTechZarizeniClick(); }));
}
