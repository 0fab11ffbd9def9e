#pragma once
// The floor-area frame of flats and family houses: one row per room or space
// with its area and the kind that decides how much of the area counts. The
// kinds and their coefficients follow the decree in force; a kind stored
// under a decree where it may no longer be chosen keeps its row and counts 0.

#include "engine/report/uVymery.h"
#include "storage/helpers/unAktualniOddil.h"

#include <QString>
#include <QVector>
#include <QWidget>

class TComboBoxV;
class TTabulka;

class TPodlahovaPlocha2 : public QWidget {
  Q_OBJECT
public:
  explicit TPodlahovaPlocha2(QWidget *parent = nullptr);

  TTabulka *Tabulka;
  TComboBoxV *cbKoeficient;

  // Builds the table and places the editors on row 1.
  void Init();
  void ZmenaVyhlasky() { AktualizujTabulku(); }
  // Every used row rewritten and recomputed for the decree in force.
  void AktualizujTabulku();
  // The kinds that may be chosen, and the one carrying AKoefID even when it
  // may not (shown with the coefficient 0); AKoefID < 0 selects the first.
  void KoeficientyInit(int AKoefID);

  // What the report code also asks for: the kinds of the decree in force and
  // the captions of the coefficient groups.
  static QVector<TKoeficient> ZjistiKoeficienty() { return ::ZjistiKoeficienty(CurrentSection()); }
  static QString TextBalkony() { return ::TextBalkony(CurrentSection()); }
  static QString TextSklepy() { return ::TextSklepy(CurrentSection()); }
  static QString TextZkoseneProstory() { return ::TextZkoseneProstory(CurrentSection()); }
  static QString TextLodzie() { return ::TextLodzie(CurrentSection()); }

  // Handlers installed on the grid and the combo.
  void TabulkasgTabulkaSelectCell(QObject *Sender, int ACol, int ARow, bool &CanSelect);
  void TabulkasgTabulkaExit(QObject *Sender);
  void cbKoeficientChange(QObject *Sender);

  // Area x coefficient of row ARow into the counted column.
  void PrepoctiRadek(int ARow);

private:
  QVector<TKoeficient> FKoeficienty;
};
