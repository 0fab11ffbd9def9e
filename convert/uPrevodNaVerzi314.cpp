/*
 * Rewrites a record document in place so that its header and records have the 314 layout. The
 * header is checked and stamped first, and the decree index and decimal places are taken from it.
 * Documents of version 300 or older then go through PrevedStarouVerzi, and a second pass converts
 * each record by its source version. UpravOdkazy finishes the converted records by translating
 * their references, and for an unfinished building it also takes over the shares of the building
 * it refers to.
 */
#include "convert/uPrevodNaVerzi314.h"

#include "convert/uPrevodStareVerze.h"
#include "convert/uPrevodyZaznamu.h"
#include "convert/uSouborZaznamu.h"
#include "convert/uSpolecne.h"
#include "storage/helpers/unDruhyPolozek.h"

#include <array>
#include <cmath>

namespace {

// Versions between 300 and 314 whose layout no conversion knows; their
// records would come out empty.
bool BezPrevodu(int Version) { return Version > 300 && Version < 314 && Version != 310 && Version != 313; }

// The shares of a building that a part of it (kind 1012) takes over, scaled
// to the part's own value.
double PrevezmiPodilyStavby(TZaznam &Part, int Table, qint64 Offset, double Value, QFile &File, const TPozice &Pozice) {
  // A reference to no record start reads no building.
  if (!Pozice.JeZacatekNoveho(Offset))
    return Value;
  // Offset is a position in the rewritten document, so the building found there already has the
  // layout whose share table TabulkaPodiluBudovy locates.
  const THlavickaZaznamu header = CtiHlavickuZaznamu(File, Offset, File.size());
  const int shares = TabulkaPodiluBudovy(header.Kind);
  if (shares < 0)
    return Value;
  const TZaznam building = CtiBlok(File, Offset, header.Size);
  double u = 0;
  int counted = 0;
  std::array<double, kRadkuTabulky> p{};
  for (int i = 1; i < kRadkuTabulky; ++i) {
    const int row = Table + i * kRadekPodilu;
    const int from = shares + i * kRadekPodilu;
    Part.Copy(row, building, from, kCislo + 8);
    if (!(building.Double(from + kCislo) > 0))
      continue;
    const QString formula = building.ShortText(from + kBunka1, 128);
    const double e = HodnotaPole(formula, 1);
    Part.SetCell(row + kBunka1, 128, TextPole(formula, 1), e);
    const QString own = Part.ShortText(row + kBunka2, 128);
    double s = 0;
    for (int f = 1; f <= PocetPoli(own); ++f)
      s += HodnotaPole(own, f);
    // How much of the element the part has, in whole percent: e = 0.08 and own shares adding up to
    // 0.04 give 50.
    p[size_t(i)] = e != 0 ? ZaokrouhliNa(0, s / e * 100) : 0;
    Part.SetCell(row + kBunka2, 128, p[size_t(i)] > 0 ? FormatujCislo(2, p[size_t(i)]) : QStringLiteral("0"),
                 p[size_t(i)]);
    u += e * p[size_t(i)];
    ++counted;
  }
  Part.SetDouble(Table + kCislo, 1 + counted);
  const double f = u != 0 ? Value / u : 1;
  if (f == 0 || !std::isfinite(f))
    // The old program divided by it and stopped with a floating-point fault.
    throw EKonverze(QStringLiteral("Část stavby nemá podíl, podíly konstrukcí stavby nelze převzít."));
  // Summed from the rounded and capped percentages written below, so the returned value agrees
  // with the rows rather than with the Value passed in.
  double result = 0;
  for (int i = 1; i < kRadkuTabulky; ++i) {
    const int row = Table + i * kRadekPodilu;
    if (!(Part.Double(row + kCislo) > 0))
      continue;
    const double q = std::min(ZaokrouhliNa(0, p[size_t(i)] / f), 100.0);
    Part.SetCell(row + kBunka2, 128, FormatujCislo(2, q), q);
    result += HodnotaPole(Part.ShortText(row + kBunka1, 128), 1) * q;
  }
  return result;
}

void UpravOdkazy(TZaznam &Record, const TPozice &Pozice, QFile &File) {
  switch (Record.Word(4)) {
  case kCulturalMonumentKind:
  case kRentalHouseKind:
    PrelozDouble(Record, 280, Pozice);
    break;
  case kUnfinishedBuildingKind: {
    PrelozDouble(Record, 280, Pozice);
    const double odkaz = Record.Double(280);
    // Tested before the cast, because a double that is not finite or does not fit a qint64 has no
    // defined conversion. -1 is a place where no record can start.
    const qint64 offset = std::isfinite(odkaz) && std::fabs(odkaz) < 9.0e18 ? qint64(odkaz) : -1;
    const double value = ZaokrouhliNa(2, PrevezmiPodilyStavby(Record, 313, offset, Record.Double(305), File, Pozice));
    Record.SetDouble(305, value);
    Record.SetShortText(288, 16, FormatujCislo(2, value));
    break;
  }
  case kFlatKind:
    PrelozDouble(Record, 374, Pozice);
    break;
  case kOtherLandKind:
    // The first pass finds this reference at 4825. PrevedZaznam300 moves the block at 4619 to 490,
    // and 4825 - 4619 + 490 = 696.
    PrelozDouble(Record, 696, Pozice);
    break;
  case kFishPondKind:
  case kSmallReservoirKind:
    PrelozDouble(Record, 618, Pozice);
    break;
  case kLargeReservoirKind:
    for (int at : {334, 475, 33440})
      PrelozDouble(Record, at, Pozice);
    break;
  case kGroupKind:
    PrelozSkupinu(Record, 151, Pozice);
    break;
  default:
    break;
  }
}

} // namespace

void PrevedNaVerzi314(const QString &FileName) {
  int version = 0;
  int precision = 2;
  {
    QFile file(FileName);
    Otevri(file, QIODevice::ReadWrite);
    if (file.size() < kVelikostHlavicky)
      throw EInOutError(DamagedFileMessage());
    TZaznam header = CtiBlok(file, 0, kVelikostHlavicky);
    version = header.Integer(kHlavickaVerze);
    if (version > kNejvyssiVerze)
      throw EKonverze(QStringLiteral("Tento soubor byl uložen ve vyšší verzi programu Valmira"));
    if (BezPrevodu(version))
      throw EKonverze(QStringLiteral("Posudek je uložen ve verzi %1, kterou nelze převést.").arg(version));
    header.SetInteger(kHlavickaVerze, kNejvyssiVerze);
    // At least 2, for the coefficients that PrevedZaznam300 rounds; DesetinnaMistaDokumentu keeps
    // the document's own number, even 0.
    precision = std::max(2, header.Integer(kHlavickaDesetinnaMista));
    if (version <= 300)
      header.SetByte(kHlavickaPrepinac, 0);
    // The record conversions ask for the decree and the decimal places, so both are set before a
    // record is rewritten.
    IndexVyhlaskyDokumentu = header.Byte(kHlavickaVyhlaska);
    DesetinnaMistaDokumentu = header.Integer(kHlavickaDesetinnaMista);
    ZapisBlok(file, 0, header);
  }
  if (version == kNejvyssiVerze)
    return;
  if (version <= 300)
    PrevedStarouVerzi(FileName);
  try {
    PrepisDokument(
        FileName,
        [&](const THlavickaZaznamu &Header, TZaznam &Old) {
          // Size 0 means that the kind has no 314 layout. Documents newer than 300 keep such a
          // record as it is; in older ones it goes on to PrevedZaznam300, which decides about it.
          const int size = VelikostZaznamu314(Header.Kind);
          if (size == 0 && version > 300)
            return std::move(Old);
          TZaznam record(size != 0 ? size : Old.Size());
          // The converters choose their case by the kind in the new record, so its header has to
          // be in place first.
          record.Copy(0, Old, 0, kVelikostHlavickyZaznamu);
          if (version == 313)
            PrevedZaznam313(Old, record);
          else if (version == 310)
            PrevedZaznam310(Old, record);
          else
            PrevedZaznam300(Old, record, precision);
          return record;
        },
        UpravOdkazy);
  } catch (...) {
    // The working copy of a document is no use half upgraded.
    QFile::remove(FileName);
    throw;
  }
}
