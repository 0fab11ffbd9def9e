/*
 * Draws colour swatches and runs the colour chooser, loading its custom colours from the settings
 * before it opens and storing them only after a confirmed choice.
 */
#include "app/uVolbaBarvy.h"

#include "app/uKonfiguraceData.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uStringGridVModel.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

QIcon ObrazekBarvy(TColor Barva, const QColor &Plocha) {
  QPixmap obrazek(16, 16);
  obrazek.fill(Plocha);
  QPainter p(&obrazek);
  p.fillRect(1, 1, 14, 14, GridColorToQColor(Barva));
  return QIcon(obrazek);
}

bool VyberBarvu(TColor &Barva, QWidget *Parent) {
  // AddCustomColor changes only this local list, so cancelling leaves the stored colours as they
  // were.
  QStringList vlastni = VlastniBarvyZeZapisu(ReadSettingsString(QString::fromLatin1(kKlicVlastnichBarev), QString()));
  AddCustomColor(vlastni, Barva);
  for (int i = 0; i < vlastni.size(); ++i) {
    bool ok = false;
    const TColor barva = vlastni[i].mid(vlastni[i].indexOf(QLatin1Char('=')) + 1).toUInt(&ok, 16);
    // An entry that is not hexadecimal or exceeds FFFFFF, such as the empty marker FFFFFFFF, is
    // shown as white.
    QColorDialog::setCustomColor(i, ok && barva <= 0xFFFFFF ? GridColorToQColor(barva) : QColor(Qt::white));
  }
  const QColor zvolena = QColorDialog::getColor(GridColorToQColor(Barva), Parent);
  if (!zvolena.isValid())
    return false;
  // TColor keeps red in the lowest byte: red 255, green 128, blue 0 gives 0x0080FF.
  Barva = TColor(zvolena.red()) | TColor(zvolena.green()) << 8 | TColor(zvolena.blue()) << 16;
  for (int i = 0; i < vlastni.size(); ++i) {
    const QColor c = QColorDialog::customColor(i);
    const TColor barva = TColor(c.red()) | TColor(c.green()) << 8 | TColor(c.blue()) << 16;
    const QString puvodni = vlastni[i].mid(vlastni[i].indexOf(QLatin1Char('=')) + 1);
    // A slot left empty stays empty.
    if (!(puvodni == QLatin1String("FFFFFFFF") && barva == 0xFFFFFF))
      vlastni[i] = vlastni[i].left(7) + QString::number(barva, 16).toUpper().rightJustified(6, QLatin1Char('0'));
  }
  WriteSettingsString(QString::fromLatin1(kKlicVlastnichBarev), ZapisVlastnichBarev(vlastni));
  return true;
}
