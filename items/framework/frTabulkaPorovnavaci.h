#pragma once
// The comparison-table frame: one line per characteristic of a band table
// (decree/uTabulkyPorovnavaci.h) with its number and name, a choice of its
// band, a comment button and, for a band with limits or with a list of
// values, an input of the value. The frame computes nothing: hosts and the
// item store read the chosen bands and values from Vstupy.

#include "decree/uTabulkyPorovnavaci.h"
#include "ui/controls/uUdalosti.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QToolButton;
class TComboBoxV;
class TInfoPanel;

struct TVstupPorovnavaci {
  // Free for a host that puts its own change handler in front of the band
  // choice's: it keeps the frame's handler here and calls it.
  TNotifyEvent PuvodniOnChange;
  TComboBoxV *ComboBox = nullptr;
  TComboBoxV *Edit = nullptr;
  QString Komentar;
  // The valuer chose the band (also the one shown), the system recommended
  // it, or the row leaves nothing to choose; a document without the flag
  // counts as chosen. The report lists a band priced that nobody chose.
  bool Zvoleno = false;
};
using TVstupyPorovnavaci = std::vector<TVstupPorovnavaci>;

// The page the button of a table with an unemployment characteristic opens.
extern const char kStatistikyNezamestnanosti[];

class TTabulkaPorovnavaci : public QWidget {
  Q_OBJECT
public:
  explicit TTabulkaPorovnavaci(QWidget *parent = nullptr);

  QFrame *paTabulkaPorovnavaci;
  QWidget *paVnejsi;
  QWidget *paVnitrni;
  QScrollBar *sbTP;

  // Copies of the definition's band values, limits and value lists by row.
  std::vector<THodnotyPor> PoleHodnoty;
  std::vector<TMeze> PoleMeze;
  std::vector<TSeznamPor> PoleSeznamHodnot;

  int PocatekY() const { return FPocatekY; }
  void SetPocatekY(int Value) { FPocatekY = Value; }
  // Kept for the host; the frame never sets it.
  int InitTableID = 0;
  // The first row is the kind of main building and InitTableID, when not
  // negative, the kind the system recommends (TMyForm ties such a table).
  bool PrvniRadekHlavniStavba = false;
  // The definition's; a host may give it a meaning of its own.
  int TableID = 0;
  TVstupyPorovnavaci Vstupy;
  // The captions of the rows in force, each followed by a line break.
  QString Znaky;
  bool InicializaceTabulky = false;

  // Rebuilds every row from ADefinice; chosen bands and comments are lost.
  void Init(const TPolePorovnavaci &ADefinice);
  // Takes the band values, limits and lists of a definition with as many
  // rows, keeping the controls and the choices; another row count raises
  // "SYSTEM ERROR 99".
  void Reinit(const TPolePorovnavaci &ADefinice);
  // Row ARadek counted from 1.
  void ViditelnostRadku(int ARadek, bool AViditelnost);
  // Whether the band of row ARadek (from 0) was chosen, stands as the
  // system recommends it or is locked by the window.
  bool Zvoleny(int ARadek) const;

  // The change handler of every band choice; hosts call it after setting a
  // choice from stored data.
  void cbP1Change(QObject *Sender);
  // The exit check of every value input; raises when the input is refused.
  void edP1Exit(QObject *Sender);
  void btKomentarClick(QObject *Sender);

  // The row controls of row ARadek (from 0), for hosts and tests.
  QLabel *Popisek(int ARadek) const;
  QToolButton *TlacitkoKomentare(int ARadek) const;
  // The line above the rows saying that the decree's wording of the bands is
  // not in the program; shown when a row in force offers a band by its
  // numeral alone.
  QLabel *laBezZneni() const { return FBezZneni; }
  // The note under the rows and the unemployment button; nullptr when the
  // definition has none.
  TInfoPanel *ipPoznamka() const { return FPoznamka; }
  QPushButton *btStatistiky() const { return FStatistiky; }

  // Opens the unemployment statistics; by default the browser.
  std::function<void(const QString &Url)> OtevriStranku;

protected:
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  struct TRadekOvladacu {
    QLabel *Popisek = nullptr;
    QToolButton *Komentar = nullptr;
    int Y = 0;
    int Vyska = 0;
  };

  void ZrusRadky();
  void PrevezmiHodnoty(int Radek, const TTabPorovnavaciRadek &Data);
  int RadekOvladace(QObject *Sender) const;
  bool RadekViditelny(int Radek) const;
  void NastavRozsah(TComboBoxV *Edit, const TMinMax &Meze);
  void NastavSeznam(TComboBoxV *Edit, const QString &Seznam);
  void Rozmisti();
  void AktualizujPosuvnik();

  int FPocatekY = 22;
  int FVyskaObsahu = 0;
  std::vector<TRadekOvladacu> FRadky;
  TInfoPanel *FPoznamka = nullptr;
  QPushButton *FStatistiky = nullptr;
  QLabel *FBezZneni = nullptr;
};
