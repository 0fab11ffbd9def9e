#pragma once
// The offers manager: a small window on top of all others while the user
// looks at listing portals. It follows the page open for the user,
// recognises a single offer and, on request, hands its address or its
// photo to the market item window that is to receive it.

#include "online/manager/unIEEvents.h"
#include "online/offers/uRealityWww.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class TInfoPanel;
class TMyForm;
class TVzorekURL;
struct TOknoStranky;

// Whether a page is a single offer: by its source, its address and title.
bool JeStrankaNabidky(const QString &AURL, const QString &ATitulek, const TDomenyPortalu &Domeny);

class TSpravceNabidek : public QMainWindow {
  Q_OBJECT
public:
  explicit TSpravceNabidek(QWidget *Parent = nullptr);
  ~TSpravceNabidek() override;

  void ZobrazSpravce();
  // Attaches to the page of AURL, reading it when it is not open.
  void PropojURL(const QString &AURL);
  void Informace(const QString &AInformace, bool AUlozit, bool AOstatni);

  void btUlozitVzorekClick();
  void btUlozitFotoClick();
  void btZasunClick();
  void meVybratNabidkuClick();
  void meOtevritServerClick();
  void mePouzitServerClick(QAction *Polozka);

  // The page attached to: the attached window's, as it is now; empty address when none.
  QString PripojenaAdresa() const;
  QString PripojenyTitulek() const;
  // Attaches to the browser window AOkno and follows it; none detaches.
  void PripojProhlizec(TWebBrowser2 *AOkno);
  // Attaches to the open page AURL (titled ATitulek) of a source without
  // windows; an empty address detaches.
  void PripojProhlizec(const QString &AURL, const QString &ATitulek);
  void AktualizujStav();
  // The item window that receives offers: the last MDI child that is one.
  static TMyForm *NajdiFormularPolozky();

  QLabel *Image1;
  QPushButton *btUlozitVzorek, *btUlozitFoto, *btServer;
  TInfoPanel *ipInfoPanel;
  QAction *meVybratNabidku, *meOtevritServer;
  QMenu *pmNabidky, *pmServery;
  QAction *mePortalC, *mePortalD, *mePortalA, *mePortalB;
  QToolButton *btZasun;
  QLabel *sbStatusBar;
  // The addresses stored as samples in this run.
  QStringList FUlozeneNabidky;
  TDomenyPortalu Domeny;
  // The address dialog; made on first use unless the application gives one.
  QPointer<TVzorekURL> VzorekURL;
  TIEEvents *FIEEvents;
  QPointer<TWebBrowser2> FWebBrowser2;

private:
  void Uloz(bool AFoto);
  void Pripoj(const TOknoStranky &AOkno, const QString &AURL);
  // Opens AURL in a new browser window and follows it.
  void OtevriPortal(const QString &AURL);
  TVzorekURL &DialogURL();
  QString FURL;
  QString FTitulek;
};

// The one manager, made by the application at start-up.
extern TSpravceNabidek *SpravceNabidek;
