// The pages of the project-properties window and their controls.

#include "app/uNastaveni.h"

#include "app/uPanelPolohy.h"

#include "items/frames/frChybejiciData.h"

#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uDatumV.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Returns the same pointer with its own type kept, so a control can be created, named and stored
// in a typed member in one expression. The name goes through Latin-1, so it must stay plain ASCII
// or Latin-1 text.
template <typename T> T *Pojmenuj(T *Control, const char *Name) {
  Control->setObjectName(QString::fromLatin1(Name));
  return Control;
}

// Parent owns the new button, as it does the controls of the helpers below; the members that keep
// the pointers must not delete them.
QPushButton *Tlacitko(QWidget *Parent, const QString &Text, const char *Name) {
  return Pojmenuj(new QPushButton(Text, Parent), Name);
}

QCheckBox *Zaskrtavaci(QWidget *Parent, const QString &Text, const char *Name) {
  return Pojmenuj(new QCheckBox(Text, Parent), Name);
}

// The order of Items becomes the index of each choice, and code such as cbOddelovacChange works by
// that index. Inserting or moving an item therefore changes the meaning of the indexes after it.
QComboBox *Seznam(QWidget *Parent, const char *Name, const QStringList &Items) {
  auto *combo = Pojmenuj(new QComboBox(Parent), Name);
  combo->addItems(Items);
  return combo;
}

TDatumV *Datum(QWidget *Parent, const char *Name) { return Pojmenuj(new TDatumV(Parent), Name); }

// Word wrap lets a long note break into lines instead of forcing the whole page to the width of
// the sentence.
QLabel *Poznamka(QWidget *Parent, const QString &Text) {
  auto *label = new QLabel(Text, Parent);
  label->setWordWrap(true);
  return label;
}

} // namespace

// Builds the first page from three blocks: the register data here, then the method and the
// location made by the two other builders. The page comes back without a parent, so the caller
// must place it in a container that takes ownership. The members are overwritten on each call, so
// a second call would leave the first set of controls without pointers to them.
QWidget *TNastaveni::VytvorEvidencniUdaje() {
  auto *strana = new QWidget;
  auto *udaje = new QGroupBox(QStringLiteral("Evidenční údaje"), strana);
  laCisloPosudku = new QLabel(QStringLiteral("Číslo posudku"), udaje);
  edPosudek = Pojmenuj(new QLineEdit(udaje), "edPosudek");
  edDoklad = Pojmenuj(new QLineEdit(udaje), "edDoklad");
  dtProhlidka = Datum(udaje, "dtProhlidka");
  dtVytvoreni = Datum(udaje, "dtVytvoreni");
  // Until the user sets them these dates stay unset, shown as an empty box.
  dtProhlidka->SetPovolitPrazdne(true);
  dtVytvoreni->SetPovolitPrazdne(true);
  // These eight buttons have no text of their own: UpravEvidencniText finds the stored text by
  // comparing the button pointer and uses the caption as the title of the editor. The spaces at
  // the end of some captions are trimmed there.
  btUcel = Tlacitko(udaje, QStringLiteral("Účel posudku"), "btUcel");
  btUkol = Tlacitko(udaje, QStringLiteral("Znalecký úkol"), "btUkol");
  btZaPritomnosti = Tlacitko(udaje, QStringLiteral("Za přítomnosti"), "btZaPritomnosti");
  btZhotovitel = Tlacitko(udaje, QStringLiteral("Zhotovitel  "), "btZhotovitel");
  btObjednatel = Tlacitko(udaje, QStringLiteral("Objednatel  "), "btObjednatel");
  btVlastnik = Tlacitko(udaje, QStringLiteral("Vlastník nemovitosti"), "btVlastnik");
  btNemovitost = Tlacitko(udaje, QStringLiteral("Adresa nemovitosti"), "btNemovitost");
  btLV = Tlacitko(udaje, QStringLiteral("List vlastnictví"), "btLV");
  auto *g = new QGridLayout(udaje);
  g->addWidget(laCisloPosudku, 0, 0);
  g->addWidget(edPosudek, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Účtováno dokladem"), udaje), 0, 2);
  g->addWidget(edDoklad, 0, 3);
  g->addWidget(new QLabel(QStringLiteral("Prohlídka provedena dne"), udaje), 1, 0);
  g->addWidget(dtProhlidka, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Vyhotoveno dne"), udaje), 1, 2);
  g->addWidget(dtVytvoreni, 1, 3);
  // The array alone sets the order on the page, read row by row; the order in which the buttons
  // were created does not matter for it.
  QPushButton *const poradi[] = {btUcel,       btUkol,     btZaPritomnosti, btZhotovitel,
                                 btObjednatel, btVlastnik, btNemovitost,    btLV};
  // Rows 0 and 1 hold the fields, so the buttons start at row 2, four in a row. For i = 5,
  // btVlastnik, this gives row 2 + 5 / 4 = 3 and column 5 % 4 = 1. The bound 8 must be kept equal
  // to the length of the array.
  for (int i = 0; i < 8; ++i)
    g->addWidget(poradi[i], 2 + i / 4, i % 4);

  auto *sloupec = new QVBoxLayout(strana);
  sloupec->addWidget(udaje);
  // The builders return widgets without a parent; adding them to the layout of the page gives them
  // one.
  sloupec->addWidget(VytvorMetodiku());
  // Only this block has a stretch factor, so the spare height of the page goes to the location.
  sloupec->addWidget(VytvorPolohu(), 1);
  return strana;
}

// Builds the tab with the valuation method of a section. The upper row, for choosing, adding and
// removing sections, is a widget of its own, so it can be shown or hidden as a whole without
// touching the fields under it.
QWidget *TNastaveni::VytvorMetodiku() {
  tcMetodikaOceneni = Pojmenuj(new QTabWidget, "tcMetodikaOceneni");
  auto *panel = new QWidget;
  tcMetodikaOceneni->addTab(panel, style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                            QStringLiteral("Metodika ocenění oddílu"));

  paOddily = Pojmenuj(new QWidget(panel), "paOddily");
  laNazevOddilu = new QLabel(QStringLiteral("Název oddílu ocenění"), paOddily);
  cbNazevOddilu = Pojmenuj(new TComboBoxV(paOddily), "cbNazevOddilu");
  cbNazevOddilu->setMinimumWidth(260);
  // The name is edited over the list's text; the drop-down button stays beside it.
  edNazevOddilu = Pojmenuj(new QLineEdit(cbNazevOddilu), "edNazevOddilu");
  // Without its own frame the line edit looks like a part of the list it lies on.
  edNazevOddilu->setFrame(false);
  // The line edit is a child of the list but sits in no layout, so it does not follow a resize of
  // the list by itself. The filter passes the events of the list to this object first, where such
  // changes can be noticed.
  cbNazevOddilu->installEventFilter(this);
  sbVzad = Pojmenuj(new QToolButton(paOddily), "sbVzad");
  sbVzad->setArrowType(Qt::LeftArrow);
  sbVzad->setToolTip(QStringLiteral("Předchozí oddíl ocenění"));
  sbVpred = Pojmenuj(new QToolButton(paOddily), "sbVpred");
  sbVpred->setArrowType(Qt::RightArrow);
  sbVpred->setToolTip(QStringLiteral("Následující oddíl ocenění"));
  btPridatCast = Tlacitko(paOddily, QStringLiteral("Přidat  "), "btPridatCast");
  btPridatCast->setToolTip(QStringLiteral("Přidat nový oddíl ocenění"));
  btOdebratCast = Tlacitko(paOddily, QStringLiteral("Odebrat"), "btOdebratCast");
  btOdebratCast->setToolTip(QStringLiteral("Odebrat aktuální oddíl ocenění"));
  auto *radekOddilu = new QHBoxLayout(paOddily);
  radekOddilu->setContentsMargins(0, 0, 0, 0);
  // The element type has to be spelled out: the pointers are of different classes, and a plain
  // braced list could not deduce one common type from them.
  for (QWidget *w : std::initializer_list<QWidget *>{laNazevOddilu, cbNazevOddilu, sbVzad, sbVpred})
    radekOddilu->addWidget(w);
  // The stretch separates moving between sections, on the left, from adding and removing them, on
  // the right edge.
  radekOddilu->addStretch(1);
  radekOddilu->addWidget(btPridatCast);
  radekOddilu->addWidget(btOdebratCast);

  laMetodika = new QLabel(QStringLiteral("Metodika ocenění"), panel);
  cbMetodika = Pojmenuj(new TComboBoxV(panel), "cbMetodika");
  cbVecnaHodnota = Zaskrtavaci(panel, QStringLiteral("věcná hodnota"), "cbVecnaHodnota");
  cbVecnaHodnota->setToolTip(
      QStringLiteral("Věcná hodnota jako nákladový způsob ocenění pro potřeby tržního oceňování"));
  btRozdelit = Tlacitko(panel, QStringLiteral("Rozdělit na oddíly"), "btRozdelit");
  btRozdelit->setToolTip(QStringLiteral("Rozdělit posudek na více oddílů ocenění"));
  laDatum = new QLabel(QStringLiteral("Ocenění ke dni"), panel);
  edDatum = Datum(panel, "edDatum");
  laPredpis = new QLabel(QStringLiteral("Oceňovací vyhláška č."), panel);
  cbPredpis = Pojmenuj(new TComboBoxV(panel), "cbPredpis");
  cbPredpis->setToolTip(QStringLiteral("Výběr aktuální vyhlášky"));
  cbPredpis->setMaxVisibleItems(20);
  cbPredpis->setMinimumWidth(150);
  btInfo = Pojmenuj(new QToolButton(panel), "btInfo");
  btInfo->setText(QStringLiteral("..."));
  btInfo->setToolTip(QStringLiteral("Další návazné předpisy"));
  laZaokrouhleniOddilu = new QLabel(QStringLiteral("Součet položek oddílu"), panel);
  // The list starts without items, unlike those made by Seznam with their texts, so it must be
  // filled before a choice can be shown in it.
  cbZaokrouhleniOddilu = Pojmenuj(new QComboBox(panel), "cbZaokrouhleniOddilu");
  cbNezarazovat = Zaskrtavaci(panel, QStringLiteral("Dočasně vyřadit tento oddíl z ocenění"), "cbNezarazovat");
  cbDilciOddil = Zaskrtavaci(panel, QStringLiteral("Dílčí oddíl posudku"), "cbDilciOddil");
  btPopisOddilu = Tlacitko(panel, QStringLiteral("Legenda oddílu"), "btPopisOddilu");
  btPopisOddilu->setToolTip(QStringLiteral("Text legendy pro zobrazení v okně oceňovaných položek"));
  ipChybejiciData = Pojmenuj(new TChybejiciData(panel), "ipChybejiciData");

  // The grid has six columns, 0 to 5. The section row and the panel of missing data span all of
  // them, while the wider lists take two so that their width does not stretch a single column.
  auto *g = new QGridLayout(panel);
  g->addWidget(paOddily, 0, 0, 1, 6);
  g->addWidget(laMetodika, 1, 0);
  g->addWidget(cbMetodika, 1, 1, 1, 2);
  g->addWidget(cbVecnaHodnota, 1, 3);
  g->addWidget(btRozdelit, 1, 5);
  g->addWidget(laDatum, 2, 0);
  g->addWidget(edDatum, 2, 1);
  g->addWidget(laPredpis, 2, 2);
  g->addWidget(cbPredpis, 2, 3);
  g->addWidget(btInfo, 2, 4);
  g->addWidget(laZaokrouhleniOddilu, 3, 0);
  g->addWidget(cbZaokrouhleniOddilu, 3, 1, 1, 2);
  g->addWidget(cbNezarazovat, 4, 0, 1, 2);
  g->addWidget(cbDilciOddil, 4, 2, 1, 2);
  g->addWidget(btPopisOddilu, 4, 5);
  g->addWidget(ipChybejiciData, 5, 0, 1, 6);
  // Spare width goes to column 4, which keeps the fields on the left together and holds btRozdelit
  // and btPopisOddilu in column 5 at the right edge.
  g->setColumnStretch(4, 1);
  return tcMetodikaOceneni;
}

// The location panel creates its controls itself; this method only wraps it in a tab and takes
// over pointers to what it made.
QWidget *TNastaveni::VytvorPolohu() {
  tcPoloha = Pojmenuj(new QTabWidget, "tcPoloha");
  paPoloha = new TPanelPolohy;
  tcPoloha->addTab(paPoloha, style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Poloha nemovitosti"));
  // From here on the members are second pointers to controls of paPoloha, not new ones. They can
  // be read only after the panel is constructed and are valid only as long as it lives, so
  // replacing the panel means setting them again.
  la36 = paPoloha->la36;
  cbOblastKp = paPoloha->cbOblastKp;
  btOblastKp = paPoloha->btOblastKp;
  laK5 = paPoloha->laK5;
  edK5 = paPoloha->edK5;
  paZCStavebnich = paPoloha->paZCStavebnich;
  edZCStavebnich = paPoloha->edZCStavebnich;
  paImage = paPoloha->paImage;
  meInformace = paPoloha->meInformace;
  return tcPoloha;
}

// Builds the page of the cover photo. It shows nothing yet and no width is chosen:
// ZobrazFotografii fills the frame, the width, the caption and the state of the remove button from
// the loaded photo.
QWidget *TNastaveni::VytvorFotografii() {
  auto *strana = new QWidget;
  imFoto = Pojmenuj(new QLabel(strana), "imFoto");
  // ZobrazFotografii scales the picture to the size of this label, so the size must be right even
  // before the page is first laid out. A label that grew with its content would also change the
  // size for the next picture.
  imFoto->setFixedSize(400, 300);
  imFoto->setFrameShape(QFrame::Box);
  imFoto->setAlignment(Qt::AlignCenter);
  rb11 = Pojmenuj(new QRadioButton(QStringLiteral("1/1"), strana), "rb11");
  rb12 = Pojmenuj(new QRadioButton(QStringLiteral("1/2"), strana), "rb12");
  rb13 = Pojmenuj(new QRadioButton(QStringLiteral("1/3"), strana), "rb13");
  rb23 = Pojmenuj(new QRadioButton(QStringLiteral("2/3"), strana), "rb23");
  // The id of each button is the width value kept in the photo. Loading therefore finds the button
  // by that value and saving reads it back with checkedId, with no table between them: rb23 stands
  // for vfDveTretiny both ways. The group also keeps the choice exclusive.
  bgVelikost = new QButtonGroup(strana);
  bgVelikost->addButton(rb11, vfCelaSirka);
  bgVelikost->addButton(rb12, vfPolovina);
  bgVelikost->addButton(rb13, vfTretina);
  bgVelikost->addButton(rb23, vfDveTretiny);
  edPopisFoto = Pojmenuj(new QLineEdit(strana), "edPopisFoto");
  btVlozitFoto = Tlacitko(strana, QStringLiteral("Vložit fotografii..."), "btVlozitFoto");
  btOdstranitFoto = Tlacitko(strana, QStringLiteral("Odstranit fotografii"), "btOdstranitFoto");

  // The two rows are created without a parent and get one when they are added to the column layout
  // below.
  auto *velikost = new QHBoxLayout;
  velikost->addWidget(new QLabel(QStringLiteral("Šířka fotografie v textu"), strana));
  for (QRadioButton *rb : {rb11, rb12, rb13, rb23})
    velikost->addWidget(rb);
  velikost->addStretch(1);
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addWidget(btVlozitFoto);
  tlacitka->addWidget(btOdstranitFoto);
  tlacitka->addStretch(1);
  auto *sloupec = new QVBoxLayout(strana);
  sloupec->addWidget(imFoto);
  sloupec->addLayout(velikost);
  sloupec->addWidget(new QLabel(QStringLiteral("Popis fotografie"), strana));
  sloupec->addWidget(edPopisFoto);
  sloupec->addLayout(tlacitka);
  sloupec->addWidget(Poznamka(strana, QStringLiteral("Úvodní fotografie se do textu ocenění vkládá textovým makrem "
                                                     "<%uvodnifotografie%>...")));
  sloupec->addStretch(1);
  return strana;
}

// Builds the buttons of the user macros. They differ only by their number, so one loop makes them
// and the tag property tells the handlers which macro is meant.
QWidget *TNastaveni::VytvorMakra() {
  auto *strana = new QWidget;
  auto *g = new QGridLayout;
  // The buttons fill two columns of ten from top to bottom. For i = 13 the caption ends with 14,
  // the tag is 13 and the place is row 13 % 10 = 3, column 13 / 10 = 1.
  for (int i = 0; i < 20; ++i) {
    btMakra[std::size_t(i)] = Tlacitko(strana, QStringLiteral("Uživatelské makro %1").arg(i + 1), "btMakro");
    // Replaces the common name just given by Tlacitko, so that each button can be found by its own
    // name.
    btMakra[std::size_t(i)]->setObjectName(QStringLiteral("btMakro%1").arg(i + 1));
    // The tag counts from zero while the caption and the object name count from one.
    // UpravUzivatelskeMakro uses it directly as the index into FMakra, so the caption may be
    // changed freely without losing the text.
    btMakra[std::size_t(i)]->setProperty("tag", i);
    // With this policy a right click is reported by the customContextMenuRequested signal instead
    // of opening a default menu; the change of title promised in the note below depends on it.
    btMakra[std::size_t(i)]->setContextMenuPolicy(Qt::CustomContextMenu);
    g->addWidget(btMakra[std::size_t(i)], i % 10, i / 10);
  }
  auto *sloupec = new QVBoxLayout(strana);
  sloupec->addLayout(g);
  sloupec->addWidget(Poznamka(strana, QStringLiteral("Titulek uživatelského makra lze změnit stiskem pravého "
                                                     "tlačítka myši nad odpovídajícím tlačítkem...")));
  sloupec->addStretch(1);
  return strana;
}

// Builds the page of report settings. All controls are created first and placed afterwards, so the
// order on the page can be changed in the lower half without touching their creation.
QWidget *TNastaveni::VytvorKonfiguraci() {
  auto *strana = new QWidget;
  // Created empty; the fonts have to be added before a stored font can be selected.
  cbNazevFontu = Seznam(strana, "cbNazevFontu", {});
  btParametryTextu = Tlacitko(strana, QStringLiteral("Nastavení barev"), "btParametryTextu");
  cbTabulky = Zaskrtavaci(strana, QStringLiteral("Zobrazovat rámečky tabulek"), "cbTabulky");
  // The dot must stay at index 0, because cbOddelovacChange takes index 0 as the dot and any other
  // index as the comma.
  cbOddelovac = Seznam(strana, "cbOddelovac", {QStringLiteral(". (tečka)"), QStringLiteral(", (čárka)")});
  // These texts are only the initial ones: cbOddelovacChange rewrites their separator, so a choice
  // has to be recognized by its index and not by its text.
  cbFormatMeny = Seznam(strana, "cbFormatMeny", {QStringLiteral(",00 Kč"), QStringLiteral(",- Kč")});
  cbFormatDatumu = Seznam(strana, "cbFormatDatumu", {QStringLiteral("1.1.2000"), QStringLiteral("1. ledna 2000")});
  cbPopisVypoctu = Seznam(strana, "cbPopisVypoctu",
                          {QStringLiteral("při prvním výskytu daného typu ocenění, opakovaně uvádět pouze odkazy"),
                           QStringLiteral("pouze při prvním výskytu daného typu ocenění"),
                           QStringLiteral("opakovaně při každém výskytu daného typu ocenění")});
  cbOramovatFoto = Zaskrtavaci(strana, QStringLiteral("Zobrazovat rámečky fotografií"), "cbOramovatFoto");
  cbPolozkaNaNoveStrance = Zaskrtavaci(strana, QStringLiteral("Ocenění jednotlivých položek na samostatných stránkách"),
                                       "cbPolozkaNaNoveStrance");
  cbSamostatnaRekapitulace =
      Zaskrtavaci(strana, QStringLiteral("Závěrečná rekapitulace na samostatné stránce"), "cbSamostatnaRekapitulace");
  cbSamostatnaDolozka =
      Zaskrtavaci(strana, QStringLiteral("Znalecká doložka na samostatné stránce"), "cbSamostatnaDolozka");
  cbK4 = Zaskrtavaci(strana, QStringLiteral("Ve výpočtu koeficientu K4 uvádět i standardní konstrukce"), "cbK4");
  cbVypocetBezKp = Zaskrtavaci(
      strana, QStringLiteral("V rekapitulaci ocenění uvádět i ceny bez vlivu koeficientu Kp (věcnou hodnotu)"),
      "cbVypocetBezKp");
  cbVypocetBezOpotr = Zaskrtavaci(strana, QStringLiteral("V rekapitulaci ocenění uvádět i ceny bez vlivu opotřebení"),
                                  "cbVypocetBezOpotr");
  cbVypocetBezKpAOpotr =
      Zaskrtavaci(strana, QStringLiteral("V rekapitulaci ocenění uvádět i ceny bez vlivu koeficientu Kp a opotřebení "),
                  "cbVypocetBezKpAOpotr");
  cbRekapitulaceVlastniku =
      Zaskrtavaci(strana, QStringLiteral("V rekapitulaci ocenění uvádět i vlastníky z listů vlastnictví"),
                  "cbRekapitulaceVlastniku");
  // Checking this box or the next one is guarded by StrazenaZmena, which clears it again unless
  // the user insists.
  cbCeleKC = Zaskrtavaci(strana, QStringLiteral("Ceny položek zaokrouhlovat na celé Kč"), "cbCeleKC");
  cbCele10KC = Zaskrtavaci(strana, QStringLiteral("Ceny položek zaokrouhlovat na celé 10 Kč"), "cbCele10KC");
  cbVynutitKC = Zaskrtavaci(strana, QStringLiteral("Ve vyhláškách MF vydaných před rokem 1994 používat jako měnu Kč"),
                            "cbVynutitKC");
  btZahlavi = Tlacitko(strana, QStringLiteral("Záhlaví"), "btZahlavi");
  btZapati = Tlacitko(strana, QStringLiteral("Zápatí"), "btZapati");
  brParametryStranky = Tlacitko(strana, QStringLiteral("Rozměry stránky"), "brParametryStranky");
  cbPresnost = Seznam(strana, "cbPresnost",
                      {QStringLiteral("standardní"), QStringLiteral("vyšší"), QStringLiteral("velmi vysoká")});

  auto *formaty = new QGridLayout;
  // The row counter is shared with the lambda by reference, so each call continues under the
  // previous one.
  int r = 0;
  // Adds one row: the label in column 0, the control in column 1 and, when given, a second control
  // in column 2. The order of the calls is the order of the rows, so a new setting needs no
  // renumbering.
  auto radek = [&](const QString &Popisek, QWidget *Control, QWidget *Vedle = nullptr) {
    formaty->addWidget(new QLabel(Popisek, strana), r, 0);
    formaty->addWidget(Control, r, 1);
    if (Vedle)
      formaty->addWidget(Vedle, r, 2);
    ++r;
  };
  radek(QStringLiteral("Výchozí písmo textu ocenění"), cbNazevFontu, btParametryTextu);
  radek(QStringLiteral("Oddělovač desetinných míst"), cbOddelovac);
  radek(QStringLiteral("Formát zápisu měny"), cbFormatMeny);
  radek(QStringLiteral("Formát zápisu datumu"), cbFormatDatumu);
  radek(QStringLiteral("Popis postupu ocenění uvádět"), cbPopisVypoctu);
  radek(QStringLiteral("Přesnost zaokrouhlování během výpočtů"), cbPresnost);
  // Nothing is placed in column 3; it takes the spare width so that the lists are not stretched
  // across the page.
  formaty->setColumnStretch(3, 1);

  auto *stranka = new QHBoxLayout;
  stranka->addWidget(btZahlavi);
  stranka->addWidget(btZapati);
  stranka->addWidget(brParametryStranky);
  stranka->addStretch(1);
  auto *sloupec = new QVBoxLayout(strana);
  sloupec->addLayout(formaty);
  // This list sets the order of the check boxes from top to bottom. A new box must be added here
  // too, otherwise it stays outside the layout and lies over the corner of the page.
  for (QCheckBox *cb : {cbTabulky, cbOramovatFoto, cbPolozkaNaNoveStrance, cbSamostatnaRekapitulace,
                        cbSamostatnaDolozka, cbK4, cbVypocetBezKp, cbVypocetBezOpotr, cbVypocetBezKpAOpotr,
                        cbRekapitulaceVlastniku, cbCeleKC, cbCele10KC, cbVynutitKC})
    sloupec->addWidget(cb);
  sloupec->addLayout(stranka);
  sloupec->addStretch(1);
  return strana;
}
