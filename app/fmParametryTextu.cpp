/*
 * Edits the colours of a report style and its black-and-white switch. The working copy is FBarvy
 * together with the check box: NactiData or a palette from the menu fills it, a colour button
 * changes one entry, and UlozData writes it into a style record. One table ties each position to a
 * button and a field of the style, and the loops in all these methods go through it.
 * UpravStylOceneni runs the dialog for a caller, while the save command of the menu writes the
 * program settings directly.
 */
#include "app/fmParametryTextu.h"

#include "app/uKonfigurace.h"
#include "app/uVolbaBarvy.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One editable colour: the object name and caption of its button, and a pointer to the member of
// TStylOceneni that holds it.
struct TBarvaStylu {
  const char *Jmeno;
  const char *Titulek;
  TColor TStylOceneni::*Pole;
};
using S = TStylOceneni;
// The position in this table is also the index into btBarvy, FBarvy and the colours of each
// palette, so a row moved or inserted here must move there too. A row left out would still compile
// and leave null pointers at the end.
constexpr TBarvaStylu kBarvyStylu[TParametryTextu::kBarev] = {
    {"btBarvaNazvu", "Názvy položek", &S::BarvaNazvu},
    {"btBarvaRadkuNazvu", "Řádek názvů položek", &S::BarvaRadkuNazvu},
    {"btBarvaZjisteneCeny", "Zjištěné ceny", &S::BarvaZjisteneCeny},
    {"btBarvaRadkuZjisteneCeny", "Řádek zjištěných cen", &S::BarvaRadkuZjisteneCeny},
    {"btBarvaZvyraznenehoTextu", "Zvýrazněné texty", &S::BarvaZvyraznenehoTextu},
    {"btBarvaDilciCastkyKc", "Zvýrazněné ceny", &S::BarvaDilciCastkyKc},
    {"btBarvaParagrafu", "Čísla paragrafů", &S::BarvaParagrafu},
    {"btBarvaPomocnychVypoctu", "Pomocné výpočty", &S::BarvaPomocnychVypoctu},
    {"btBarvaLichehoRadku", "Liché řádky tabulek", &S::BarvaLichehoRadku},
    {"btBarvaSudehoRadku", "Sudé řádky tabulek", &S::BarvaSudehoRadku},
    {"btBarvaRameckuTabulky", "Rámeček tabulek", &S::BarvaRameckuTabulky},
};

struct TPaleta {
  bool Tabulky;
  bool Cernobile;
  // For example, the first colour of palette 0 is 0x800000: blue 128, green 0, red 0, which goes
  // to BarvaNazvu.
  TColor Barvy[TParametryTextu::kBarev]; // in the order of kBarvyStylu
};
// Colours as 00BBGGRR.
constexpr TPaleta kPalety[7] = {
    {false,
     false,
     {0x800000, 0xFFFFFF, 0x800000, 0xFFFFFF, 0x800000, 0x800000, 0x008000, 0x008000, 0xE8E8E8, 0xFFFFFF, 0x808080}},
    {false,
     false,
     {0xFFFFFF, 0x800000, 0xFFFFFF, 0x2020E0, 0x800000, 0x2020E0, 0x228B22, 0x4F4F2F, 0xFFFFFF, 0xFFFFFF, 0x4F4F2F}},
    {false,
     true,
     {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000, 0x000000, 0x000000, 0x000000, 0xC0C0C0, 0xFFFFFF, 0x000000}},
    {true,
     false,
     {0xFFFFFF, 0x804000, 0xFFFFFF, 0x804000, 0x804000, 0x804000, 0x804000, 0x804000, 0xF1E6C0, 0xFFFBEF, 0xD7C26D}},
    {true,
     false,
     {0xFFFFFF, 0x004000, 0xFFFFFF, 0x004000, 0x004000, 0x004000, 0x004000, 0x004000, 0xACDDCD, 0xD5EEE6, 0x82CCB3}},
    {true,
     false,
     {0xFFFFFF, 0x06397E, 0xFFFFFF, 0x06397E, 0x06397E, 0x06397E, 0x06397E, 0x06397E, 0xA4D8EB, 0xCCE7F0, 0x7BC8E5}},
    {true,
     false,
     {0xFFFFFF, 0x363682, 0xFFFFFF, 0x363682, 0x363682, 0x363682, 0x363682, 0x363682, 0xB8B8F4, 0xEAEAFF, 0x9090E0}},
};

// The menu in its order; a null title is a separator.
struct TPolozkaPalety {
  const char *Titulek;
  // Read only when there is a title; the 0 beside a separator does not refer to palette 0.
  int Cislo;
};
// The menu order differs from that of kPalety, so each item carries its number: the first one
// after the first separator selects palette 3. The -1 stands for the default style in the
// settings.
constexpr TPolozkaPalety kNabidkaPalet[] = {
    {"Výchozí", -1},  {nullptr, 0}, {"Modrá", 3},    {"Zelená", 4},     {"Hnědá", 5},
    {"Karmínová", 6}, {nullptr, 0}, {"Klasická", 0}, {"Kontrastní", 1}, {"Černobílá", 2},
};

// The default style: the confirmed settings, or the settings file before
// the settings dialog exists.
TKonfiguraceData NastaveniProgramu() {
  if (TKonfigurace *k = TKonfigurace::Instance())
    return k->Data();
  return NactiKonfiguraci(TNabidkyKonfigurace::Instalovane());
}

} // namespace

TStylOceneni TParametryTextu::ZjistiStylOceneni(int AStyl) {
  // The bound 7 is the length of kPalety and has to change with it. Both -1 and 7 end up at
  // palette 0, which is why VyberPaletu handles negative numbers before calling this.
  const TPaleta &p = kPalety[AStyl >= 0 && AStyl < 7 ? AStyl : 0];
  TStylOceneni s;
  s.Tabulky = p.Tabulky;
  s.Cernobile = p.Cernobile;
  for (int i = 0; i < kBarev; ++i)
    s.*kBarvyStylu[i].Pole = p.Barvy[i];
  return s;
}

TParametryTextu::TParametryTextu(QWidget *Parent) : QDialog(Parent), VolbaBarvy(&VyberBarvu) {
  setObjectName(QStringLiteral("ParametryTextu"));
  setWindowTitle(QStringLiteral("Nastavení barev"));
  auto *nabidka = new QMenuBar(this);
  mePaleta = nabidka->addMenu(QStringLiteral("Barevná paleta"));
  for (const TPolozkaPalety &p : kNabidkaPalet) {
    if (!p.Titulek) {
      mePaleta->addSeparator();
      continue;
    }
    // Captured by value, because the loop variable is gone by the time the user picks the item.
    const int cislo = p.Cislo;
    connect(mePaleta->addAction(QString::fromUtf8(p.Titulek)), &QAction::triggered, this,
            [this, cislo] { VyberPaletu(cislo); });
  }
  mePaleta->addSeparator();
  meUlozitJakoVychozi = mePaleta->addAction(QStringLiteral("Uložit jako výchozí"));
  connect(meUlozitJakoVychozi, &QAction::triggered, this, &TParametryTextu::meUlozitJakoVychoziClick);

  cbCernobile = new QCheckBox(QStringLiteral("Černobílý výstup"), this);
  cbCernobile->setObjectName(QStringLiteral("cbCernobile"));
  paBarvy = new QWidget(this);
  paBarvy->setObjectName(QStringLiteral("paBarvy"));
  auto *mrizka = new QGridLayout(paBarvy);
  mrizka->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < kBarev; ++i) {
    auto *b = new QPushButton(QString::fromUtf8(kBarvyStylu[i].Titulek), paBarvy);
    b->setObjectName(QString::fromLatin1(kBarvyStylu[i].Jmeno));
    b->setStyleSheet(QStringLiteral("text-align: left; padding: 3px 8px;"));
    btBarvy[std::size_t(i)] = b;
    // Fills the grid by columns of six: buttons 0 to 5 go into the first column, and button 7
    // lands in row 1 of the second.
    mrizka->addWidget(b, i % 6, i / 6);
    connect(b, &QPushButton::clicked, this, [this, i] { btBarvaClick(i); });
  }
  btOK = new QPushButton(QStringLiteral("OK"), this);
  btOK->setDefault(true);
  btStorno = new QPushButton(QStringLiteral("Storno"), this);
  auto *dole = new QHBoxLayout;
  dole->addStretch();
  dole->addWidget(btOK);
  dole->addWidget(btStorno);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(nabidka);
  layout->addWidget(cbCernobile);
  layout->addWidget(paBarvy);
  layout->addStretch();
  layout->addLayout(dole);
  connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btStorno, &QPushButton::clicked, this, &QDialog::reject);
  // toggled is emitted only when the state really changes. NactiData and VyberPaletu therefore set
  // the panel's visibility themselves as well.
  connect(cbCernobile, &QCheckBox::toggled, paBarvy, [this](bool Zapnuto) { paBarvy->setHidden(Zapnuto); });
  ZobrazBarvy();
}

void TParametryTextu::ZobrazBarvy() {
  for (int i = 0; i < kBarev; ++i) {
    QPushButton *b = btBarvy[std::size_t(i)];
    // The buttons hold no colour of their own, only this picture of it, so every change of FBarvy
    // has to be followed by ZobrazBarvy.
    b->setIcon(ObrazekBarvy(FBarvy[std::size_t(i)], b->palette().color(QPalette::Button)));
  }
}

void TParametryTextu::NactiData(const TStylOceneni &AStylOceneni) {
  cbCernobile->setChecked(AStylOceneni.Cernobile);
  paBarvy->setHidden(AStylOceneni.Cernobile);
  // The colours are loaded even for a black-and-white style, so clearing the check box brings them
  // into view.
  for (int i = 0; i < kBarev; ++i)
    FBarvy[std::size_t(i)] = AStylOceneni.*kBarvyStylu[i].Pole;
  ZobrazBarvy();
}

void TParametryTextu::UlozData(TStylOceneni &AStylOceneni) const {
  // Writes into the caller's existing record and leaves its other fields alone. The colours are
  // stored in black-and-white mode too, so they are not lost while the switch is on.
  AStylOceneni.Cernobile = cbCernobile->isChecked();
  for (int i = 0; i < kBarev; ++i)
    AStylOceneni.*kBarvyStylu[i].Pole = FBarvy[std::size_t(i)];
}

void TParametryTextu::VyberPaletu(int Cislo) {
  // The default style is fetched at each pick, not kept from when the dialog opened, so a default
  // changed in the meantime is used.
  const TStylOceneni paleta = Cislo < 0 ? NastaveniProgramu().VychoziStylOceneni : ZjistiStylOceneni(Cislo);
  cbCernobile->setChecked(paleta.Cernobile);
  paBarvy->setHidden(paleta.Cernobile);
  // Black and white keeps the colours the buttons had.
  if (paleta.Cernobile)
    return;
  for (int i = 0; i < kBarev; ++i)
    FBarvy[std::size_t(i)] = paleta.*kBarvyStylu[i].Pole;
  ZobrazBarvy();
}

void TParametryTextu::btBarvaClick(int Index) {
  // The chooser works on a copy, so nothing changes when it returns false. VolbaBarvy must not be
  // empty, as calling an empty std::function throws.
  TColor barva = FBarvy[std::size_t(Index)];
  if (!VolbaBarvy(barva, this))
    return;
  FBarvy[std::size_t(Index)] = barva;
  ZobrazBarvy();
}

void TParametryTextu::meUlozitJakoVychoziClick() {
  // No is the default button, so pressing Enter without reading does not overwrite the saved
  // palette.
  if (ShowMessageDlgDefBtn(QStringLiteral("Opravdu chcete aktuálně použité barvy uložit jako výchozí paletu barev ?"),
                           mtConfirmation, MsgButtons({mbYes, mbNo}), 0, mbNo) != mrYes)
    return;
  TKonfigurace *k = TKonfigurace::Instance();
  TKonfiguraceData d;
  if (k) {
    // While a settings object exists, the change goes through it: its data is loaded first, and
    // the changed record is displayed in it before being saved. Writing the settings around it
    // could leave it holding older values.
    k->NactiData();
    d = k->Hodnoty();
  } else {
    d = NactiKonfiguraci(TNabidkyKonfigurace::Instalovane());
  }
  const bool tabulky = d.VychoziStylOceneni.Tabulky;
  // d holds the complete settings, because the save takes the whole record; only the default style
  // in it is replaced.
  UlozData(d.VychoziStylOceneni);
  d.VychoziStylOceneni.Tabulky = tabulky;
  if (k) {
    k->ZobrazHodnoty(d);
    k->UlozData();
  } else {
    UlozKonfiguraci(d);
  }
  ShowMessageDlg(QStringLiteral("Výchozí paleta barev nastavena."), mtInformation, MsgButtons({mbOK}));
}

bool UpravStylOceneni(TStylOceneni &Styl, QWidget *Parent, bool UlozitJakoVychozi) {
  TParametryTextu dialog(Parent);
  dialog.meUlozitJakoVychozi->setVisible(UlozitJakoVychozi);
  dialog.NactiData(Styl);
  dialog.cbCernobile->setFocus();
  // Storno leaves Styl as it was, but a default palette saved from the menu meanwhile stays saved,
  // because that command does not wait for OK.
  if (dialog.exec() != QDialog::Accepted)
    return false;
  dialog.UlozData(Styl);
  return true;
}
