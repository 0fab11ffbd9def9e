/*
 * Brings records of version 300 and older to the size and content that the conversion to 314
 * starts from. PrepisDokument is given two steps: the first resizes a record, the second,
 * UpravZaznam, translates its references by kind and repairs a few fields. The offsets here belong
 * to the old layout, not to 314.
 */
#include "convert/uPrevodStareVerze.h"

#include "convert/uSouborZaznamu.h"
#include "convert/uSpolecne.h"
#include "storage/helpers/unDruhyPolozek.h"

#include <cmath>
#include <cstring>

namespace {

constexpr char kKonecStranky[] = "\\protect ..........<konec str\\'e1nky>..........";
constexpr char kChraneno[] = "\\protect0";
constexpr char kNovaStranka[] = "\\plain\\f0\\fs20\\cf0 \\'1e\\par\r\n";

// The flat of a record is kept in one of two slots, chosen by two flag bytes.
void PresunByt(TZaznam &Record) {
  int slot = 0;
  if (Record.Byte(22123) != 0)
    slot = 22125;
  else if (Record.Byte(22124) != 0)
    slot = 22414;
  if (slot != 0) {
    // Moves the 289 bytes at 1114 into the chosen slot; the second slot starts right behind the
    // first, 22125 + 289 = 22414. Reading from a copy of the record keeps source and target apart.
    Record.Copy(slot, TZaznam(Record.Data), 1114, 289);
    Record.SetShortText(1114, 16, QStringLiteral("0.00"));
    Record.SetDouble(1370, 0);
    Record.SetShortText(1378, 16, QStringLiteral("0.00"));
    Record.SetDouble(1395, 0);
  }
  Record.SetByte(22123, 0);
  Record.SetByte(22124, 0);
}

void OpravText(TZaznam &Record, int Limit) {
  const QByteArray text = OpravKonecStranky(DekomprimujText(Record, 167, Limit));
  if (text.isEmpty())
    return;
  // One byte more than the limit is cleared, so even a text of full length is followed by a zero.
  Record.Fill(167, Limit + 1, '\0');
  Record.Copy(167, TZaznam(text.left(Limit)), 0, int(std::min<qsizetype>(text.size(), Limit)));
}

void UpravZaznam(TZaznam &Record, const TPozice &Pozice) {
  switch (Record.Word(4)) {
  case kCulturalMonumentKind:
  case kUnfinishedBuildingKind:
  case kRentalHouseKind:
    PrelozDouble(Record, 280, Pozice);
    break;
  case kFlatKind:
    PrelozDouble(Record, 374, Pozice);
    PresunByt(Record);
    break;
  case kOtherLandKind: {
    const double odkaz = Record.Double(4825);
    if (!std::isfinite(odkaz) || std::fabs(odkaz) >= 2147483648.0)
      Record.SetDouble(4825, 0);
    else
      PrelozDouble(Record, 4825, Pozice);
    // The negated range also catches NaN, which fails both comparisons.
    const double p = Record.Double(4867);
    if (!(p >= 0 && p <= 100)) {
      Record.SetDouble(4867, 0);
      Record.SetShortText(4834, 16, QStringLiteral("0.00"));
    }
    break;
  }
  case kLargeReservoirKind:
    PrelozDouble(Record, 334, Pozice);
    PrelozDouble(Record, 475, Pozice);
    break;
  case kForestStandOnNonForestLandKind:
    Record.SetCell(4612, 16, QStringLiteral("0"), 0);
    break;
  case kIntroductionKind:
    OpravText(Record, 32798);
    break;
  case kExpertClauseKind:
    OpravText(Record, 4128);
    break;
  case kGroupKind:
    PrelozSkupinu(Record, 151, Pozice);
    break;
  default:
    break;
  }
}

} // namespace

QByteArray OpravKonecStranky(const QByteArray &Text) {
  QByteArray text = Text;
  const QByteArray konec(kKonecStranky);
  const QByteArray chraneno(kChraneno);
  for (;;) {
    const qsizetype marker = text.indexOf(konec);
    if (marker < 0)
      return text;
    // A marker without its closing mark ends the work and leaves the remaining text as it is. The
    // replacement does not contain the marker, so the loop comes to an end.
    const qsizetype end = text.indexOf(chraneno, marker + konec.size());
    if (end < 0)
      return text;
    text.replace(marker, end + chraneno.size() - marker, QByteArray(kNovaStranka));
  }
}

void PrevedStarouVerzi(const QString &FileName) {
  PrepisDokument(
      FileName,
      [](const THlavickaZaznamu &Header, TZaznam &Old) {
        const int size = VelikostZaznamu(Header.Kind);
        if (size == 0)
          return std::move(Old);
        TZaznam record(size);
        record.Copy(0, Old, 0, std::min(size, Old.Size()));
        return record;
      },
      [](TZaznam &Record, const TPozice &Pozice, QFile &) { UpravZaznam(Record, Pozice); });
}
