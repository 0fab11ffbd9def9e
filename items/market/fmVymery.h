#pragma once
// The dialog "Výměry": partial areas (of floors or rooms), each an arithmetic
// expression, summed; the list is kept under an id of the item's own table
// so that it shows again the next time.

#include <QDialog>
#include <QString>

class QPushButton;
class TFieldDescriptor;
class TPanelV;
class TTabulka;

class TVymery final : public QDialog {
  Q_OBJECT
public:
  explicit TVymery(QWidget *parent = nullptr);

  // The list under AIdentName of the item table at AKde; on "Uložit" it is
  // stored there (AKde follows a table that moved) and the total returned,
  // otherwise -1 and nothing is stored.
  double ZobrazTabulku(int &AKde, int AIdentName, const QString &ATitulek, const QString &AJednotka,
                       const QString &ATitulekSloupce);
  // What ZobrazTabulku does before and after showing.
  void NactiData(int AKde, int AIdentName, const QString &ATitulek, const QString &AJednotka,
                 const QString &ATitulekSloupce);
  double UlozData(int &AKde, int AIdentName);

  // A fresh grid: the first column titled ATitulekSloupce, one empty row.
  void InitTable(const QString &ATitulekSloupce);
  // False keeps the dialog open.
  bool FormCloseQuery(int AResult);
  void done(int r) override;

  static TFieldDescriptor MakeDescriptor(int AIdentName);

  bool Zmeneno() const { return FZmeneno; }

  TPanelV *paVymery;
  TTabulka *Tabulka;
  QPushButton *btUlozit;
  QPushButton *btStorno;

private:
  bool FZmeneno = false;
  bool FNacitani = false;
};
