#pragma once
// The obsolescence of a building in per cent, within the maximum of the
// decree in force, with its justification. Shown under the decrees from
// 441/2013 on only.

#include "persistence/ItemDescriptor.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QToolButton;
class TComboBoxV;
class TEditV;

class TMoralniOpotrebeni : public QWidget {
  Q_OBJECT
public:
  explicit TMoralniOpotrebeni(QWidget *parent = nullptr);

  QCheckBox *cbMoralniOpotrebeni;
  TEditV *edHodnota;
  // Lies under the edit, so that only its drop-down button shows.
  TComboBoxV *cbHodnota;
  QLabel *laProcenta;
  QToolButton *btZduvodneni;
  // The justification (rich text), read and written by the host.
  QString Zduvodneni;

  // Visibility and the maximum for the decree in force and the check box;
  // hosts run it after creation, after loading and after a change of decree.
  void ViditelnostKomponent();
  // 5 from 345/2015 on, 10 before.
  static int Maximum();

  // The box and the value (4397) and the justification (4398), for the
  // windows' descriptors; the load first sets the visibility.
  static const TFieldDescriptor &MakeDescriptor();

  // Handlers, public for the tests.
  void cbHodnotaChange();
  // Raises the maximum message for a value above it; the edit then takes the focus back.
  void edHodnotaExit();
  void btZduvodneniClick();

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  void RozmistiHodnotu();
};
