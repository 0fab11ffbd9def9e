/*
 * Offers the price-change coefficients as a drop-down list of text entries and keeps the edit of
 * Ki and the selected entry in step. The entry text is all the list keeps of a record:
 * KiPolozkaSeznamu composes it, and KiPolozky and KodSKP read the coefficient and the code back
 * when NastavKi looks for an entry. InitKi builds the list, the two VyberKiDle methods narrow it
 * and remember their codes, and opening the list builds and narrows it afresh unless
 * VypnoutAutomatiku is set. NastavKi searches the list as it stands, so the list has to be filled
 * before.
 */
#include "items/frames/frKiBox.h"

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "items/frames/frChybejiciData.h"
#include "items/frames/frKpBox.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uRamceRozvrzeni.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unIdentifikatory.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"

#include <QGridLayout>
#include <QIODevice>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>

#include <array>
#include <utility>

namespace {

constexpr int kSirkaCZCC = 24;
constexpr int kSirkaSKP = 65;

const QString kCZCC = QStringLiteral("CZ-CC-");
const QString kSKP = QStringLiteral("SKP-");

// Appends blanks until the measured width reaches Pixelu; a wider code stays whole. With a blank
// of 4 pixels, a code of 10 pixels padded to 24 gets four blanks and ends at 26.
QString Doplnena(QString Kod, int Pixelu, const std::function<int(const QString &)> &Sirka) {
  // A font without a width for the blank must not loop.
  for (int i = 0; i < 200 && Sirka(Kod) < Pixelu; ++i)
    Kod += u' ';
  return Kod;
}

// The code after "SKP-" up to the next blank or "|".
QString KodSKP(const QString &Polozka) {
  const qsizetype zacatek = Polozka.indexOf(kSKP);
  if (zacatek < 0)
    return {};
  // The padding blanks end the code as well as the separator does, so the padded text gives back
  // the bare code.
  qsizetype konec = zacatek + kSKP.size();
  while (konec < Polozka.size() && Polozka[konec] != u' ' && Polozka[konec] != u'|')
    ++konec;
  return Polozka.mid(zacatek + kSKP.size(), konec - zacatek - kSKP.size());
}

// The coefficient before the first "|"; -1 when it does not read.
double KiPolozky(const QString &Polozka) {
  // "1,052 | CZ-CC-..." gives "1,052", then "1.052": the C locale reads a decimal point, not a
  // comma.
  QString text = Polozka.section(u'|', 0, 0).trimmed();
  text.replace(u',', u'.');
  bool ok = false;
  const double value = QLocale::c().toDouble(text, &ok);
  return ok ? value : -1;
}

// Lets a group code serve as a prefix: "46.21." becomes "46.21", with which "46.21.11" begins. A
// code of dots alone ends up empty, and NastavKi has to refuse that, since any text starts with an
// empty one.
QString BezTecekNaKonci(QString Kod) {
  while (Kod.endsWith(u'.'))
    Kod.chop(1);
  return Kod;
}

} // namespace

QString KiBoxFileName() { return KiListFileName(CurrentSection()); }

void NactiKiZaznamy(const std::function<void(const TKiZaznam &)> &Pridej) {
  ReadDecreeDataFile(KiBoxFileName(), [&](QIODevice &F) {
    // The leading string belongs to no record, but it must be read, or every field after it would
    // shift by one.
    QString hlavicka;
    ReadDataFileString(F, hlavicka);
    while (!F.atEnd()) {
      TKiZaznam z;
      ReadDataFileString(F, z.CZCC);
      ReadDataFileString(F, z.SKP);
      ReadDataFileString(F, z.Popis);
      z.Ki = ReadDataFileKi(F);
      Pridej(z);
    }
  });
}

// KiPolozky relies on the coefficient standing before the first "|", KodSKP on the "SKP-" mark; a
// change of this format has to be made in them too.
QString KiPolozkaSeznamu(const TKiZaznam &Zaznam, const std::function<int(const QString &)> &Sirka) {
  return TextKoeficientu(Zaznam.Ki) + QStringLiteral(" | ") + kCZCC + Doplnena(Zaznam.CZCC, kSirkaCZCC, Sirka) +
         QStringLiteral(" | ") + kSKP + Doplnena(Zaznam.SKP, kSirkaSKP, Sirka) + QStringLiteral(" | ") + Zaznam.Popis;
}

TKiBox::TKiBox(QWidget *parent) : QWidget(parent) {
  laKi = new QLabel(QStringLiteral("Koeficient změny cen Ki"), this);
  edKi = new TEditV;
  cbKiList = new TComboBoxV;
  cbKiList->setFocusPolicy(Qt::NoFocus);
  auto *pole = new TPolePodSeznamem(edKi, cbKiList, this);
  auto *layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setHorizontalSpacing(6);
  layout->addWidget(laKi, 0, 0);
  layout->addWidget(pole, 0, 1);
  ChybejiciData = new TChybejiciData(this);
  layout->addWidget(ChybejiciData, 1, 0, 1, 2);
  layout->setColumnStretch(1, 1);
  cbKiList->OnDropDown = [this](QObject *Sender) { cbKiListDropDown(Sender); };
  cbKiList->OnChanged = [this](QObject *Sender) { cbKiListChange(Sender); };
}

// Leaves no entry selected, so a caller that wants to keep the selection must restore it.
void TKiBox::InitKi() {
  const QSignalBlocker blocker(cbKiList);
  cbKiList->clear();
  if (JinySeznam) {
    ChybejiciData->Vymaz();
    cbKiList->addItems(JinySeznam());
    cbKiList->setCurrentIndex(-1);
    return;
  }
  // A decree without a list is no failure: the list stays empty and the strip shows nothing.
  if (KiBoxFileName().isEmpty()) {
    ChybejiciData->Vymaz();
    return;
  }
  const std::function<int(const QString &)> sirka =
      TitleTextWidthPixels ? TitleTextWidthPixels
                           : [this](const QString &Text) { return fontMetrics().horizontalAdvance(Text); };
  ChybejiciData->Vymaz();
  // Records read before a failure are already in the list, hence the clearing: part of a table
  // must not pass for the whole.
  if (!ChybejiciData->Nacti(
          [&] { NactiKiZaznamy([&](const TKiZaznam &z) { cbKiList->addItem(KiPolozkaSeznamu(z, sirka)); }); }))
    cbKiList->clear();
  // Adding to an empty combo box selects its first item, which nobody picked.
  cbKiList->setCurrentIndex(-1);
}

void TKiBox::NastavKi(double AKi, const QString &ASKP, const QString &ACZCC, bool ASouhlasCZCC) {
  SetComboIndexSilently(*cbKiList, -1);
  edKi->Value = AKi;
  edKi->setText(TextKoeficientu(AKi));
  const QString czcc = kCZCC + ACZCC;
  // The first pass wants the exact SKP code and an equal Ki. An entry that also carries ACZCC ends
  // the search; without one, the last match stands, or none if ASouhlasCZCC demands the agreement.
  int vyber = -1;
  for (int i = 0; i < cbKiList->count(); ++i) {
    const QString polozka = cbKiList->itemText(i);
    if (KodSKP(polozka) != ASKP || !FloatsEqual(KiPolozky(polozka), AKi))
      continue;
    vyber = i;
    if (ACZCC.isEmpty() || polozka.contains(czcc))
      break;
    if (ASouhlasCZCC)
      vyber = -1;
  }
  // The second pass runs only when the first chose nothing, and stops at its first match because
  // vyber is then no longer negative.
  for (int i = 0; i < cbKiList->count() && vyber < 0; ++i) {
    const QString polozka = cbKiList->itemText(i);
    const QString kod = BezTecekNaKonci(KodSKP(polozka));
    const bool shoda = KodSKP(polozka) == ASKP || (!kod.isEmpty() && ASKP.startsWith(kod));
    if (!shoda || !FloatsEqual(KiPolozky(polozka), AKi))
      continue;
    if (ASouhlasCZCC && !polozka.contains(czcc))
      continue;
    vyber = i;
  }
  SetComboIndexSilently(*cbKiList, vyber);
}

bool TKiBox::NastavKiStavby(const std::function<std::optional<double>()> &Hledej, const QString &ASKP,
                            const QString &ACZCC, bool ASouhlasCZCC) {
  const QString neuvadi = QStringLiteral("Koeficient změny cen Ki tohoto druhu stavby předpis neuvádí, zadejte jej.");
  // Taken away first, so that the notice of an earlier structure does not outlast a successful
  // search.
  ChybejiciData->Odeber(neuvadi);
  std::optional<double> ki;
  const bool precteno = ChybejiciData->Nacti([&] { ki = Hledej(); });
  if (precteno && ki) {
    NastavKi(*ki, ASKP, ACZCC, ASouhlasCZCC);
    return true;
  }
  // Only a file that was read can prove the Ki absent; after a failed read this notice would be
  // untrue.
  if (precteno)
    ChybejiciData->Pridej(neuvadi);
  SetComboIndexSilently(*cbKiList, -1);
  // Nothing stands for the missing value: the price waits for a typed Ki.
  edKi->Value = 0;
  edKi->setText(QString());
  return false;
}

void TKiBox::Odeber(const std::function<bool(const QString &Polozka)> &Ponechat) {
  const QSignalBlocker blocker(cbKiList);
  // Backwards, because a removal shifts the entries behind it but not those still to be tested.
  for (int i = cbKiList->count() - 1; i >= 0; --i)
    if (!Ponechat(cbKiList->itemText(i)))
      cbKiList->removeItem(i);
}

// Narrows what is left in the list and brings nothing back. Empty Kody remove every entry here,
// whereas on the next opening an empty FCZCC means no narrowing.
void TKiBox::VyberKiDleCZCC(const QStringList &Kody) {
  FCZCC = Kody;
  Odeber([&](const QString &Polozka) {
    return std::any_of(Kody.begin(), Kody.end(), [&](const QString &Kod) { return Polozka.contains(kCZCC + Kod); });
  });
}

// Unlike the CZ-CC codes, these are sought without their mark, anywhere in the entry. Called after
// VyberKiDleCZCC, it leaves the entries that pass both.
void TKiBox::VyberKiDleSKP(const QStringList &Kody) {
  FSKP = Kody;
  Odeber([&](const QString &Polozka) {
    return std::any_of(Kody.begin(), Kody.end(), [&](const QString &Kod) { return Polozka.contains(Kod); });
  });
}

void TKiBox::cbKiListDropDown(QObject *) {
  // Kept for cbKiListChange, which hands the position from before the opening to VyberKoeficient.
  SaveIndex = cbKiList->currentIndex();
  if (!VypnoutAutomatiku) {
    InitKi();
    if (!FCZCC.isEmpty())
      VyberKiDleCZCC(FCZCC);
    if (!FSKP.isEmpty())
      VyberKiDleSKP(FSKP);
    // InitKi dropped the selection. The saved position counts in the narrowed list, so it is
    // restored after the narrowing.
    SetComboIndexSilently(*cbKiList, SaveIndex);
  }
  FitComboDropDownWidth(*cbKiList);
}

void TKiBox::cbKiListChange(QObject *) {
  if (VyberKoeficient(*cbKiList, *edKi, SaveIndex, QStringLiteral("\r\nOpravdu chcete vybrat nový koeficient Ki ?")) &&
      PoVyberu)
    PoVyberu(cbKiList->currentIndex());
}

const TFieldDescriptor &TKiBox::MakeDescriptor() {
  static const TFieldDescriptor pole = MakeDescriptor(TKiBoxRozvrzeni::Ki);
  return pole;
}

TFieldDescriptor TKiBox::MakeDescriptor(const TLayoutEntry &Ki) {
  TDescriptorBuilder<TKiBox> d;
  d.TextNumber(Ki, &TKiBox::edKi);
  // Only the entry's index: the list is rebuilt from the decree's Ki list.
  d.Index(TKiBoxRozvrzeni::Seznam, &TKiBox::cbKiList);
  return d.Fields();
}
