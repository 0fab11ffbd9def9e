#pragma once
// The colour style of the generated report: black-and-white output or
// eleven colours, ready-made palettes, and the current colours saved as the
// default palette of the program settings. The caller hands a style in
// (NactiData) and takes it back on OK (UlozData).

#include "storage/helpers/unGlobals.h"

#include <QDialog>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
class QWidget;

class TParametryTextu final : public QDialog {
  Q_OBJECT
public:
  explicit TParametryTextu(QWidget *Parent = nullptr);

  static constexpr int kBarev = 11;
  // The ready-made palette AStyl, 0 to 6; anything else gives palette 0.
  static TStylOceneni ZjistiStylOceneni(int AStyl);

  void NactiData(const TStylOceneni &AStylOceneni);
  // Cernobile and the colours; Tabulky stays as the record held it.
  void UlozData(TStylOceneni &AStylOceneni) const;
  // A palette item of the menu: -1 the settings' default style.
  void VyberPaletu(int Cislo);
  void meUlozitJakoVychoziClick();
  void btBarvaClick(int Index);

  // The edited colour of button Index (in record order).
  TColor Barva(int Index) const { return FBarvy[std::size_t(Index)]; }

  QCheckBox *cbCernobile;
  QWidget *paBarvy;
  std::array<QPushButton *, kBarev> btBarvy{};
  QMenu *mePaleta;
  QAction *meUlozitJakoVychozi;
  QPushButton *btOK;
  QPushButton *btStorno;

  // The colour chooser; tests replace it.
  std::function<bool(TColor &Barva, QWidget *Parent)> VolbaBarvy;

private:
  void ZobrazBarvy();
  std::array<TColor, kBarev> FBarvy{};
};

// Shows the dialog modally on Styl and takes the style back on OK. The
// settings dialog edits its default with "Uložit jako výchozí" hidden.
bool UpravStylOceneni(TStylOceneni &Styl, QWidget *Parent, bool UlozitJakoVychozi = true);
