#include "online/unFotografieNabidky.h"

#include "online/unDataModuleOnline.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unSystem.h"
#include "tools/uNastroje.h"
#include "ui/controls/frFotografie.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uNahledFoto.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

namespace {

// The photo's image by its content alone: portals serve GIF and WebP under
// any name, and addresses often have no extension at all.
bool DekodujFoto(const QByteArray &Data, TObsahFotografie &Photo) {
  const QImage image = DekodujObrazek(Data);
  if (image.isNull())
    return false;
  // A class the document keeps takes the file's own bytes; any other
  // format is kept as PNG, losing nothing.
  TObsahFotografie photo;
  if (!SetPhotoPicture(photo, Data) || photo.Obraz.isNull()) {
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    if (!image.save(&out, "PNG") || !SetPhotoPicture(photo, png))
      return false;
  }
  Photo = photo;
  return true;
}

bool NactiFoto(const QString &AURL, const TZdrojFotografii &Zdroj, QByteArray &Data) {
  if (Zdroj.Cache && Zdroj.Cache(AURL, Data))
    return true;
  if (!Zdroj.Stahni)
    return false;
  if (Zdroj.Pauza)
    Zdroj.Pauza();
  try {
    Data = Zdroj.Stahni(AURL);
  } catch (const std::exception &) {
    // A photo the portal no longer serves is no reason to stop the others.
    return false;
  }
  if (Data.isEmpty())
    return false;
  if (Zdroj.DoCache)
    Zdroj.DoCache(AURL, Data);
  return true;
}

} // namespace

bool NajdiFotoVCache(const QString &AURL, QByteArray &Data) {
  return NajdiFotoVeSlozce(SlozkaCacheProhlizece(), AURL, Data);
}

bool NajdiFotoVeSlozce(const QString &ASlozkaCache, const QString &AURL, QByteArray &Data) {
  QTemporaryDir kopie;
  if (!kopie.isValid())
    return false;
  // The time is a number here, never a text: nothing depends on the
  // program's decimal separator.
  const TZaznamCache zaznam = NajdiVCache(ASlozkaCache, AURL, kopie.path(), QStringLiteral("foto"));
  if (zaznam.Soubor.isEmpty() || zaznam.Soubor == QLatin1String("?"))
    return false;
  QFile file(zaznam.Soubor);
  if (!file.open(QIODevice::ReadOnly))
    return false;
  Data = file.readAll();
  return true;
}

TZdrojFotografii ZdrojFotografiiProgramu() {
  TZdrojFotografii zdroj;
  zdroj.Cache = NajdiFotoVCache;
  zdroj.Stahni = [](const QString &AURL) {
    if (!DMOnline)
      throw EHttpError(QStringLiteral("Fotografii nelze stáhnout."));
    return DMOnline->GetBytes(AURL);
  };
  zdroj.Pauza = [] { QThread::msleep(2000 + QRandomGenerator::global()->bounded(1000)); };
  zdroj.DoCache = [](const QString &AURL, const QByteArray &Data) {
    UlozDoCache(SlozkaCacheProhlizece(), AURL, Data, QDateTime::currentDateTimeUtc());
  };
  return zdroj;
}

int PriradObrazky(TPopis *APopis, const QStringList &ASeznam, bool APridavat, const TZdrojFotografii &Zdroj) {
  APopis->SetAktivniRamecek(nullptr);
  for (TFotografie *frame : APopis->Ramecky())
    if (!APridavat || !frame->MaObraz())
      delete frame;
  TBehFotografii beh(APopis, QStringLiteral("\rOpravdu chcete ukončit ukládání fotografií ?"),
                     QStringLiteral("\rChcete tuto fotografii použít v ocenění ?"), APridavat, false,
                     int(APopis->Ramecky().size()));
  for (const QString &adresa : ASeznam.mid(0, kMaximumFotografiiNabidky)) {
    QByteArray data;
    TObsahFotografie photo;
    if (!NactiFoto(adresa, Zdroj, data) || !DekodujFoto(data, photo))
      continue;
    if (!beh.Pridej(photo))
      break;
  }
  beh.Dokonci();
  return beh.Pridano();
}
