#pragma once
// What the three income windows of a market valuation share: the rent (or
// the value of the property), the ownership share, the market value frame
// for the result, the interest rate with its dialog and the owner costs
// frame; and the refresh in which the window stores itself and lets the
// writer of its kind compute the result.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "items/market/fmUrokovaMira.h"
#include "items/market/frTrzniHodnota.h"
#include "items/market/frUdrzovaciNaklady.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uTrzniVynosyRozvrzeni.h"
#include "persistence/uPolePopisu.h"
#include "storage/helpers/unDruhyPolozek.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class TEditV;

class TOknoVynosove : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  // Kind: 1078, 1079 or 1091; Caption the window's.
  TOknoVynosove(int Kind, const QString &Caption, QWidget *parent = nullptr);

  int Druh() const { return FDruh; }

  void FormActivate() override;
  void AktualizaceUdaju() override;
  // The dialog's references for the item at AKde, keeping their choices.
  void AktualizujReference(int AKde);
  // Stores the window and shows the result its writer computes; nothing
  // while the window loads or has no table.
  void RefreshValue();
  // The result of the window's kind from its stored table.
  double SpocitejVysledek();

  void btNajemneClick();
  // The rate goes into the rate field only when the dialog derived one from
  // its items and was closed with "Zavřít ".
  void btUrokovaMiraClick();

  QLineEdit *edNazev;
  QLabel *laNajemne;
  TEditV *edNajemne = nullptr;
  QPushButton *btPopisNajemne = nullptr;
  QPushButton *btNajemne = nullptr;
  TEditV *edDelkaPronajmu = nullptr;
  TEditV *edCena = nullptr;
  QPushButton *btKomentarKCene = nullptr;
  TEditV *edPodil;
  TTrzniHodnota *TrzniHodnota;
  QLabel *laMiraKapitalizace;
  TEditV *edMiraKapitalizace;
  QPushButton *btPopisMiraKapitalizace;
  QPushButton *btUrokovaMira;
  TUdrzovaciNaklady *UdrzovaciNaklady;
  TUrokovaMira *UrokovaMira;

  QString PopisNajemne;
  QString PopisMiraKapitalizace;
  QString KomentarKCene;
  // The last rate the dialog derived.
  double VypoctenaUrokovaMira = 0;

protected:
  void FormCreate() override;

  // The fields of the three kinds, for W's descriptor.
  template <class W> static TItemDescriptor VynosovyDescriptor();

private:
  // Runs the refresh after Control's own handler.
  template <class C> void PoZmene(C *Control) {
    TNotifyEvent own = Control->OnChanged;
    Control->OnChanged = [this, own](QObject *Sender) {
      if (own)
        own(Sender);
      RefreshValue();
    };
  }

  int FDruh;
};

template <class W> TItemDescriptor TOknoVynosove::VynosovyDescriptor() {
  using B = TOknoVynosove;
  using V = TVynosyRozvrzeni;
  // The base's members as W's.
  const auto m = []<class C>(C *B::*Member) -> C *W::* { return Member; };
  const auto s = [](QString B::*Member) -> QString W::* { return Member; };
  TDescriptorBuilder<W> d;
  const bool ekonomicke = W::kDruh == kEconomicRentKind;
  d.Text(V::Nazev, m(&B::edNazev), {.CopyName = true});
  d.Frame(m(&B::TrzniHodnota), TTrzniHodnota::MakeDescriptor(ekonomicke));
  if (ekonomicke) {
    d.TextNumber(TEkonomickeNajemneRozvrzeni::Cena, m(&B::edCena));
    d.StringField(TEkonomickeNajemneRozvrzeni::KomentarKCene, s(&B::KomentarKCene));
  } else {
    d.TextNumber(W::kDruh == kMarketLeaseYieldKind ? TVynosovkaZasobitelRozvrzeni::Najemne
                                                   : TTrzniVynosovaRozvrzeni::Najemne,
                 m(&B::edNajemne));
    d.StringField(V::PopisNajemne, s(&B::PopisNajemne));
    if (W::kDruh == kMarketLeaseYieldKind)
      d.TextNumber(V::DelkaPronajmu, m(&B::edDelkaPronajmu));
    d.KeptByDialog(V::TabulkaNajemneho);
  }
  d.Frame(m(&B::UdrzovaciNaklady), TUdrzovaciNaklady::MakeDescriptor(W::kDruh != kMarketLeaseYieldKind));
  d.TextNumber(V::MiraKapitalizace, m(&B::edMiraKapitalizace));
  d.StringField(V::PopisMiraKapitalizace, s(&B::PopisMiraKapitalizace));
  d.TextNumber(V::Podil, m(&B::edPodil));
  DescriptionField<W>(d, V::Popis, V::PopisFotografie, static_cast<TPopis * W::*>(&TOknoPolozkyOceneni::PopisPolozky));
  d.Frame(m(&B::UrokovaMira), TUrokovaMira::MakeDescriptor());
  d.Handler([](W &w, const TLoadContext &c) {
    w.UdrzovaciNaklady->AktualizujReference(c.Position);
    w.AktualizujReference(c.Position);
  });
  return d.ItemOfClass();
}
