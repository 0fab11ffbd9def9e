/*
 * Assembles the opening of a report's RTF as one growing byte string. The fixed colours come first
 * and keep the numbers 1 to 16; the colours of ReportStyle are then added behind them, with
 * FindRtfColorIndex reading the unfinished header to see what it already holds. The colour table
 * must therefore be closed before that step, and the style sheet appended after it.
 */
#include "storage/helpers/unRtfHlavicka.h"

#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unSystem.h"

#include <array>

namespace {

struct TFontEntry {
  const char *Name;
  const char *Entry;
};

// Each entry defines font 0, the default that \deff0 selects. The first element is also the
// fallback for unknown names, so Arial must stay first.
constexpr std::array<TFontEntry, 4> kFontEntries{{
    {"Arial", "{\\f0\\fswiss\\fprq2\\fcharset238 Arial;}"},
    {"Tahoma", "{\\f0\\fswiss\\fprq2\\fcharset238 Tahoma;}"},
    {"Times New Roman", "{\\f0\\froman\\fprq2\\fcharset238 Times New Roman;}"},
    {"Calibri", "{\\f0\\fnil\\fcharset238 Calibri;}"},
}};

// Index 1 to 16 of the colour table as $00BBGGRR.
constexpr std::array<TColor, 16> kFixedColours{
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

} // namespace

QByteArray DocumentFontTableEntry(const QString &FontName) {
  for (const TFontEntry &font : kFontEntries)
    if (FontName.compare(QLatin1String(font.Name), Qt::CaseInsensitive) == 0)
      return QByteArray(font.Entry);
  return QByteArray(kFontEntries[0].Entry);
}

void BuildRtfHeader(QByteArray &Header) {
  Header = QByteArray("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029\\deflangfe1029{\\fonttbl") +
           DocumentFontTableEntry(DocumentFontName) + " {\\f1\\fnil\\fcharset2 Symbol;}}\r\n{\\colortbl ;";
  for (TColor colour : kFixedColours)
    Header += RtfColorTableEntry(colour) + ';';
  Header += '}';
  const TStylOceneni &style = ReportStyle;
  const TColor styleColours[] = {style.BarvaNazvu,
                                 style.BarvaRadkuNazvu,
                                 style.BarvaZjisteneCeny,
                                 style.BarvaRadkuZjisteneCeny,
                                 style.BarvaZvyraznenehoTextu,
                                 style.BarvaDilciCastkyKc,
                                 style.BarvaParagrafu,
                                 style.BarvaPomocnychVypoctu,
                                 style.BarvaLichehoRadku,
                                 style.BarvaSudehoRadku,
                                 style.BarvaRameckuTabulky};
  // The lookup sees colours added in earlier rounds, so a colour used by two styles gets one
  // entry; the first new one becomes number 17. Black is skipped, being number 1 already.
  for (TColor colour : styleColours) {
    if (colour == 0 || FindRtfColorIndex(Header, colour) != 0)
      continue;
    // The colour table is the last group closed so far.
    const qsizetype close = Header.lastIndexOf('}');
    Header.insert(close, RtfColorTableEntry(colour) + ';');
  }
  Header += rtfStyleSheet;
  // \fs counts half-points, so a size of 10 is written as \fs20.
  Header += "\r\n\\deflang1029\\pard\\fs" + QByteArray::number(2 * DocumentFontSize) + "\\cf0\r\n";
}
