#pragma once
// The offers manager's world in a test: a document under a current decree, a
// market window host, the tests' portal domains in the settings, the portal
// reader over a page source, and photos taken from a made-up cache. Test
// executables that include it link the offers manager.

#include "decree/uIdPredpisu.h"
#include "items/market/uNabidkyVzorku.h"
#include "items/market/uOknaTrhu.h"
#include "items/market/uTrzniPorovnavaci.h"
#include "online/manager/uCtecPortalu.h"
#include "online/manager/uZdrojStranek.h"
#include "online/unFotografieNabidky.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/FrameworkTestSupport.h"
#include "tests/support/OfferPages.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/frFotografie.h"
#include "ui/controls/frPopis.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

// The settings name the portals; every reader and the manager read them from there.
inline void NastavDomenyPortalu(const TDomenyPortalu &d) {
  WriteSettingsString(QStringLiteral("REGISTR_DOMENA"), d.Registr);
  WriteSettingsString(QStringLiteral("PORTAL_A_DOMENA"), d.PortalA);
  WriteSettingsString(QStringLiteral("PORTAL_B_DOMENA"), d.PortalB);
  WriteSettingsString(QStringLiteral("PORTAL_B_SESTRA_DOMENA"), d.PortalBSesterska);
  WriteSettingsString(QStringLiteral("PORTAL_C_DOMENA"), d.PortalC);
  WriteSettingsString(QStringLiteral("PORTAL_C_STARY_HOST"), d.PortalCStary);
  WriteSettingsString(QStringLiteral("PORTAL_D_DOMENA"), d.PortalD);
}

inline QByteArray FotoNabidky(int Width) {
  QImage image(Width, 30, QImage::Format_RGB32);
  image.fill(qRgb(90, 140, 200));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG");
  return bytes;
}

class TOffersManagerFixture : public ::testing::Test {
protected:
  // Zdroj: where the manager and the portal reader take pages from.
  void Nainstaluj(IZdrojStranek &Zdroj, const TDomenyPortalu &Domeny = TestDomenyPortalu()) {
    Document.Decree(kDecree441of2013);
    DecimalSeparatorChoice = 1;
    ItemWindowLoading = false;
    RegisterMarketItemWindows();
    NastavDomenyPortalu(Domeny);
    InstallItemWindowHost(&Host);
    ZdrojStranek = &Zdroj;
    InstalujCtecPortalu(&Zdroj, [this](const QString &ACesta) {
      CestyServeru << ACesta;
      return QByteArray("STATUS=OK");
    });
    SluzbyNabidek.PriradObrazky = [this](TPopis *APopis, const QStringList &AAdresy, bool APridavat) {
      TZdrojFotografii zdroj;
      zdroj.Cache = [this](const QString &AURL, QByteArray &Data) {
        Fotografie << AURL;
        Data = FotoNabidky(40 + int(Fotografie.size()));
        return true;
      };
      PriradObrazky(APopis, AAdresy, APridavat, zdroj);
    };
  }
  void TearDown() override {
    SluzbyNabidek = {};
    CtecNabidek = nullptr;
    ZdrojStranek = nullptr;
    InstallItemWindowHost(nullptr);
    QFile::remove(ProgramFolder() + QStringLiteral("VALMIRA.INI"));
  }
  TOknoTrzniPorovnavaci &OtevriOkno() {
    auto *window = new TStavbaTrzniPorovnavaci;
    window->AfterConstruction();
    Host.Area->addSubWindow(window)->show();
    return *window;
  }
  static QStringList Popisky(TPopis &Popis) {
    QStringList result;
    for (TFotografie *frame : Popis.Ramecky())
      result << frame->edPopis->text();
    return result;
  }

  TDocumentState Document;
  TScriptedUserInterface UI;
  TDataModuleCore Data{QStringLiteral("TRH.va")};
  TDocumentBuilder Doc{Data.IOEngine, QStringLiteral("TRH.va")};
  TFakeHost Host;
  QStringList CestyServeru;
  QStringList Fotografie;
};
