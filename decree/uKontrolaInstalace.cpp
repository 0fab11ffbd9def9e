#include "decree/uKontrolaInstalace.h"

#include "decree/uDataPredpisu.h"

#include <QFileInfo>

#include <cstring>

namespace {

struct TSoucetDat {
  const char *Soubor;
  unsigned Soucet;
  qint64 Velikost;
};

constexpr TSoucetDat kSouctyDat[] = {
#include "KontrolniSouctyDat.inc"
};

constexpr const char *kSoubory[] = {
    "tipy.txt", "data.003", "data.004", "data.005", "data.006", "data.007", "data.008", "data.014", "data.015",
    "data.016", "data.017", "data.018", "data.024", "data.025", "data.026", "data.027", "data.028", "data.034",
    "data.036", "data.037", "data.038", "data.046", "data.047", "data.048", "data.054", "data.035", "data.057",
    "data.058", "data.100", "data.064", "data.067", "data.068", "data.044", "data.045", "data.200", "data.201",
    "data.202", "data.203", "data.204", "data.300", "data.077", "data.078", "data.087", "data.097", "data.205",
    "data.088", "data.101", "data.102", "data.301", "data.055", "data.056", "data.074", "data.997", "data.089",
    "data.989", "data.0A7", "data.098", "data.099", "data.013", "data.084", "data.065", "data.206", "data.0B7",
    "data.207", "data.0A8", "data.0A9", "data.0C7", "data.208", "data.0B8", "data.0B9", "data.023", "data.094",
    "data.0A4", "data.0D7", "data.0C8", "data.0C9", "data.0E7", "data.0D8", "data.0D9", "data.209", "data.075",
    "data.0E8", "data.066", "data.0E9", "data.20A", "data.0F8", "data.0F9", "data.00L", "data.01B", "data.01C",
    "data.01L", "data.02B", "data.02L", "data.09L", "data.03L", "data.03B", "data.04B", "data.05B", "data.06B",
    "data.07B", "data.08B", "data.09B", "data.0AB", "data.0BB", "data.04L", "data.05L", "data.0CB", "data.06L",
    "data.0DB", "data.07L", "data.0EB", "data.08L", "data.0FB", "data.0AL", "data.0GB", "data.0BL", "data.0HB",
    "data.0CL", "data.0IB", "data.0DL", "data.0JB", "data.0EL", "data.0FL", "data.0GL", "data.0LB", "data.0G8",
    "data.0KB",
};
static_assert(std::size(kSoubory) == 127);

QString Radek(const QString &FileName, const char *Konec) {
  return QStringLiteral("\rProgram není správně nainstalován ! Soubor \"%1\" %2")
      .arg(FileName, QString::fromUtf8(Konec));
}

const TSoucetDat *DodanySoubor(const QString &FileName) {
  // Only its presence is asked of the tips file, shipped or not.
  if (FileName == QLatin1String("tipy.txt"))
    return nullptr;
  for (const TSoucetDat &dat : kSouctyDat)
    if (dat.Soubor && FileName == QLatin1String(dat.Soubor))
      return &dat;
  return nullptr;
}

// Without a recorded size: far beyond any data file the program reads (the
// largest shipped is 63 KB), so such a file is damage and is not read
// through at every start.
constexpr qint64 kNejvetsiDatovySoubor = 16 << 20;

bool SouhlasiVelikost(qint64 Velikost, qint64 Ocekavana) {
  return Ocekavana >= 0 ? Velikost == Ocekavana : Velikost <= kNejvetsiDatovySoubor;
}

} // namespace

QStringList KontrolovaneSoubory() {
  QStringList soubory;
  soubory.reserve(int(std::size(kSoubory)));
  for (const char *soubor : kSoubory)
    soubory.append(QString::fromLatin1(soubor));
  return soubory;
}

unsigned OcekavanySoucet(const QString &FileName) {
  const TSoucetDat *dat = DodanySoubor(FileName);
  return dat ? dat->Soucet : 0;
}

qint64 OcekavanaVelikost(const QString &FileName) {
  const TSoucetDat *dat = DodanySoubor(FileName);
  return dat ? dat->Velikost : -1;
}

void KontrolaSouboru(const QString &ProgramFolder, const QString &FileName, unsigned Expected, qint64 ExpectedSize,
                     QString &Message) {
  Message.clear();
  const QString cesta = ProgramFolder + FileName;
  const QFileInfo soubor(cesta);
  if (!soubor.isFile()) {
    MarkDataFileDamaged(cesta, false);
    Message = Radek(FileName, "nenalezen !");
    return;
  }
  if (Expected == 0)
    return;
  // No file virtualisation here moves a copy of the file in front of the
  // installed one, so the installed file is the one to check. The size goes
  // first: bytes added or cut off need no reading, and zero bytes added at
  // the end leave the checksum as it was.
  const bool poskozeny =
      !SouhlasiVelikost(soubor.size(), ExpectedSize) || KontrolniSoucetSouboru(cesta) != int(Expected);
  MarkDataFileDamaged(cesta, poskozeny);
  if (poskozeny)
    Message = Radek(FileName, "je poškozen !");
}

void KontrolaSouboru(const QString &ProgramFolder, const QString &FileName, unsigned Expected, QString &Message) {
  KontrolaSouboru(ProgramFolder, FileName, Expected, -1, Message);
}

void KontrolaInstalace(const QString &ProgramFolder, QString &Message) {
  Message.clear();
  QStringList nenalezene;
  QStringList poskozene;
  QString radek;
  for (const char *soubor : kSoubory) {
    const QString jmeno = QString::fromLatin1(soubor);
    const TSoucetDat *dat = DodanySoubor(jmeno);
    KontrolaSouboru(ProgramFolder, jmeno, dat ? dat->Soucet : 0, dat ? dat->Velikost : -1, radek);
    if (radek.isEmpty())
      continue;
    Message = radek;
    (radek.endsWith(QStringLiteral("nenalezen !")) ? nenalezene : poskozene).append(jmeno);
  }
  // One file is told in its line; several are named once each under one
  // heading, not in a line of their own each.
  if (nenalezene.size() + poskozene.size() <= 1)
    return;
  Message = QStringLiteral("\rProgram není správně nainstalován !");
  if (!nenalezene.isEmpty())
    Message += QStringLiteral("\rNenalezené soubory (%1): %2")
                   .arg(nenalezene.size())
                   .arg(nenalezene.join(QStringLiteral(", ")));
  if (!poskozene.isEmpty())
    Message +=
        QStringLiteral("\rPoškozené soubory (%1): %2").arg(poskozene.size()).arg(poskozene.join(QStringLiteral(", ")));
}
