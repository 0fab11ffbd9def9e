// The item window factory of the project window and the three ways its
// windows are filled: an existing item, a new item, a copy.

#include "app/shell/fmVyberDruhu.h"
#include "app/shell/uPolozky.h"

#include "decree/uPredpisy.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/ItemStore.h"
#include "persistence/layout/ItemWindowKinds.h"
#include "storage/document/uKandidati.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>

#include <functional>
#include <memory>
#include <optional>

namespace {

void Informace(const QString &Text) { ShowMessageDlg(Text, mtInformation, MsgButtons({mbOK})); }

// A cultural monument is valued by the building windows' own paragraphs only
// under some decrees; under the others the user is told where its price comes
// from. True when no window opens.
bool KulturniPamatkaBezOkna() {
  if (IsPrinciplesRegimeInForce(CurrentSection())) {
    Informace(QStringLiteral("Cena stavby, která je kulturní památkou, se zjistí podle Čl.\u00A013 až 21, "
                             "Čl.\u00A026 a\u00A027."));
    return true;
  }
  if (IsDecreeEarlierThan(CurrentSection(), kDecree640of2004) || IsDecreeAtLeast(CurrentSection(), kDecree441of2013))
    return false;
  Informace(IsDecreeEarlierThan(CurrentSection(), kDecree3of2008)
                ? QStringLiteral("Cena stavby, která je kulturní památkou, se zjistí podle §\u00A03 až §\u00A011, "
                                 "§\u00A016 a\u00A017.")
                : QStringLiteral("Cena stavby, která je kulturní památkou, se zjistí podle §\u00A03 až §\u00A011, "
                                 "§\u00A014 a\u00A017."));
  return true;
}

// Before 338/2001 a rental house needs an item it can rent. True when no window opens.
bool NajemniDumBezOkna(int Kde) {
  TStringList seznam;
  FillRentableItemList(seznam, Kde, false);
  // The empty choice and the lines of whole sections carry negative values.
  for (int i = 0; i < seznam.Count(); ++i)
    if (seznam.Objects(i) >= 0)
      return false;
  if (!IsDecreeEarlierThan(CurrentSection(), kDecree338of2001))
    return false;
  Informace(QStringLiteral("Dosud nebyla vytvořena žádná položka, která by mohla být ") +
            QStringLiteral("nájemní stavbou"));
  return true;
}

const QString &VlastnostiNejsou() {
  static const QString text = QStringLiteral("Okno vlastností projektu zatím není k dispozici !");
  return text;
}

// Shows a new window as a child of the main window's MDI area; the child
// frees the window when it closes.
void ZobrazOkno(QWidget &Okno) {
  QMdiArea *area = HlavniOknoPolozek ? HlavniOknoPolozek->MDIArea() : nullptr;
  if (auto *form = qobject_cast<TMyForm *>(&Okno); form && area) {
    form->ZobrazV(area);
    return;
  }
  QWidget *okno = &Okno;
  if (area) {
    okno = area->addSubWindow(&Okno);
    okno->move(0, 0);
  }
  okno->setAttribute(Qt::WA_DeleteOnClose);
  okno->show();
}

// Closes a window without storing it: a fill that failed must not write the
// half-filled controls over the item's table.
void ZavriBezUlozeni(QWidget *Okno) {
  if (auto *child = qobject_cast<QMdiSubWindow *>(Okno->parentWidget()))
    delete child;
  else
    delete Okno;
}

IItemWindow &OknoPolozky(QWidget *Okno) { return *dynamic_cast<IItemWindow *>(Okno); }

// Napln fills the new window; when it fails, the window is closed unstored.
void NaplnNeboZavri(QWidget *Okno, const std::function<void()> &Napln) {
  try {
    Napln();
  } catch (...) {
    ZavriBezUlozeni(Okno);
    throw;
  }
}

// The window of the item at P filled from its table; null when its kind opens none.
QWidget *OknoZTabulky(TPolozky &Projekt, int P, bool JakoKopii) {
  QWidget *okno = Projekt.VytvorOkno(ItemKindAt(P), P);
  if (okno)
    NaplnNeboZavri(okno, [&] { ::LoadItemWindow(&OknoPolozky(okno), P, JakoKopii); });
  return okno;
}

} // namespace

QWidget *TPolozky::VytvorOkno(int ID, int Kde) {
  const bool ulozeno = DocumentSaved;
  DocumentSaved = false;
  switch (ID) {
  case kCulturalMonumentKind:
    if (KulturniPamatkaBezOkna())
      return nullptr;
    break;
  case kUnfinishedBuildingKind:
    Informace(QStringLiteral("Formulář rozestavěné stavby je součástí jednotlivých stavebních objektů (budova, "
                             "hala, ...)"));
    return nullptr;
  case kRentalHouseKind:
    if (NajemniDumBezOkna(Kde))
      return nullptr;
    break;
  case kCostValueSectionKind:
    if (!ProjectProperties) {
      Informace(VlastnostiNejsou());
      return nullptr;
    }
    if (!ProjectProperties->MakeCostValueSection(PocetPolozek() > 0)) {
      DocumentSaved = ulozeno;
      return nullptr;
    }
    AktualizujPolozky(ActiveSectionId, true);
    // The user now picks the item to value in the cost-value section.
    btParagrafClick();
    return nullptr;
  default:
    break;
  }

  const TItemWindowClass *trida = ItemWindowClassOfKind(ID);
  if (!trida)
    return nullptr;
  const QString jmeno = QString::fromLatin1(trida->ClassName.data(), qsizetype(trida->ClassName.size()));
  const TRegisteredItemWindow *registrace = FindItemWindow(jmeno);
  if (!registrace) {
    const QString nazev = NazevDruhu(ID);
    Informace(nazev.isEmpty() ? QStringLiteral("Formulář této položky zatím není k dispozici !")
                              : QStringLiteral("Formulář položky \"%1\" zatím není k dispozici !").arg(nazev));
    return nullptr;
  }
  const auto vytvor = registrace->CreateForKind;

  QWidget *okno = nullptr;
  {
    std::optional<TDelayedBusyCursor> kurzor;
    if (DM)
      kurzor.emplace(DM->Cursor);
    std::unique_ptr<IItemWindow> nove = vytvor(ID);
    okno = dynamic_cast<QWidget *>(nove.get());
    if (!okno)
      throw Exception(QStringLiteral("Okno %1 není oknem položky !").arg(jmeno));
    if (ID == kNonForestPermanentStandKind || ID == kRentalHouseAndLandKind) {
      // The class edits two kinds; the one it was opened for goes into its table.
      if (okno->metaObject()->indexOfProperty("ParagrafID") < 0)
        throw Exception(QStringLiteral("Okno %1 nemá vlastnost ParagrafID !").arg(jmeno));
      okno->setProperty("ParagrafID", ID);
    }
    if (ID == kRentalHouseAndLandKind && okno->metaObject()->indexOfMethod("ViditelnostKomponent()") >= 0)
      QMetaObject::invokeMethod(okno, "ViditelnostKomponent", Qt::DirectConnection);
    ZobrazOkno(*okno);
    nove.release();
  }
  if (auto *form = qobject_cast<TMyForm *>(okno))
    form->VyberNazev();
  return okno;
}

QWidget *TPolozky::OtevriPolozku(int P) {
  const TPozastaveneKresleni kresleni;
  return OknoZTabulky(*this, P, false);
}

QWidget *TPolozky::NovaPolozka(int Druh) {
  const TPozastaveneKresleni kresleni;
  QWidget *okno = VytvorOkno(Druh, 0);
  if (!okno)
    return nullptr;
  IItemWindow &polozka = OknoPolozky(okno);
  NaplnNeboZavri(okno, [&] {
    polozka.SetPoziceVSouboru(-1);
    polozka.SetVCastiPosudku(ActiveSectionId);
    ::StoreItemWindow(polozka, true);
    try {
      // Read back through the path of an existing item.
      ::LoadItemWindow(&polozka, polozka.PoziceVSouboru(), false);
    } catch (...) {
      // The new table goes with the window that could not show it.
      DM->IOEngine.DeleteTable(polozka.PoziceVSouboru());
      DM->IOEngine.Flush();
      throw;
    }
  });
  AktualniPolozka = polozka.PoziceVSouboru();
  return okno;
}

QWidget *TPolozky::OtevriKopii(int P) {
  const TPozastaveneKresleni kresleni;
  QWidget *okno = OknoZTabulky(*this, P, true);
  if (okno)
    AktualniPolozka = OknoPolozky(okno).PoziceVSouboru();
  return okno;
}

void TPolozky::btUpravitClick() {
  QString nazev;
  const int pozice = ZjistiVybranouPolozku(false, nazev);
  if (pozice == kVlastnostiProjektu) {
    if (ProjectProperties)
      ProjectProperties->ShowProjectProperties();
    else
      Informace(VlastnostiNejsou());
    return;
  }
  if (pozice < 0)
    throw Exception(QStringLiteral("Není vybrána žádná položka, kterou by bylo možné upravit\u00A0!"));
  OtevriPolozku(pozice);
}
