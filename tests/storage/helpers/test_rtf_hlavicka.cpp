// The report prologue, byte for byte.

#include "storage/helpers/unRtfHlavicka.h"

#include "storage/helpers/unGlobals.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The prologue as written by hand: font entry, the colours after the fixed
// sixteen, the default font size in points.
QByteArray Expected(const char *FontEntry, const char *AddedColours, const char *HalfPoints) {
  // The arguments are the parts that vary. The sixteen fixed colours follow an empty entry and so
  // are numbers 1 to 16, which makes the first of AddedColours number 17. An added entry brings
  // its own closing semicolon.
  return QByteArray("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029\\deflangfe1029{\\fonttbl") + FontEntry +
         " {\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
         "{\\colortbl ;\\red0\\green0\\blue0;\\red128\\green0\\blue0;\\red0\\green128\\blue0;"
         "\\red128\\green128\\blue0;\\red0\\green0\\blue128;\\red128\\green0\\blue128;\\red0\\green128\\blue128;"
         "\\red128\\green128\\blue128;\\red192\\green192\\blue192;\\red255\\green0\\blue0;\\red0\\green255\\blue0;"
         "\\red255\\green255\\blue0;\\red0\\green0\\blue255;\\red255\\green0\\blue255;\\red0\\green255\\blue255;"
         "\\red255\\green255\\blue255;" +
         QByteArray(AddedColours) +
         "}{\\stylesheet{ Normal;}{\\s1 heading 1;}{\\s2 heading 2;}{\\s3 heading 3;}{\\s4 heading 4;}"
         "{\\s5 heading 5;}{\\s6 heading 6;}{\\s7 heading 7;}{\\s8 heading 8;}{\\s9 heading 9;}}"
         "\r\n\\deflang1029\\pard\\fs" +
         HalfPoints + "\\cf0\r\n";
}

constexpr char kArial[] = "{\\f0\\fswiss\\fprq2\\fcharset238 Arial;}";
constexpr char kTahoma[] = "{\\f0\\fswiss\\fprq2\\fcharset238 Tahoma;}";
constexpr char kTimes[] = "{\\f0\\froman\\fprq2\\fcharset238 Times New Roman;}";
// The RTF font family differs by font, and Calibri has \fnil without the \fprq2 of the others.
constexpr char kCalibri[] = "{\\f0\\fnil\\fcharset238 Calibri;}";

struct THeaderCase {
  // Becomes part of the test name, so GoogleTest accepts letters, digits and underscores here and
  // no name twice.
  const char *Name;
  const char *FontName;
  int FontSize;
  // Changes the report style before the header is built; null leaves the default style.
  std::function<void(TStylOceneni &)> Style;
  const char *FontEntry;
  const char *AddedColours;
  // RTF gives font sizes in half points, so a FontSize of 10 becomes \fs20.
  const char *HalfPoints;
};

class RtfHeader : public ::testing::TestWithParam<THeaderCase> {
protected:
  TDocumentState Document;
};

TEST_P(RtfHeader, MatchesTheQuotedPrologue) {
  const THeaderCase &c = GetParam();
  // BuildRtfHeader gets no input as arguments: font, size and style are globals and must be set
  // first.
  DocumentFontName = QString::fromUtf8(c.FontName);
  DocumentFontSize = c.FontSize;
  // A null entry makes an empty std::function, and calling that would throw.
  if (c.Style)
    c.Style(ReportStyle);
  // Starts filled to show that BuildRtfHeader replaces the contents instead of appending.
  QByteArray header("left over");
  BuildRtfHeader(header);
  EXPECT_EQ(header.toStdString(), Expected(c.FontEntry, c.AddedColours, c.HalfPoints).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfHeader,
    ::testing::Values(
        // Navy, white, green and grey of the default style are all fixed colours.
        THeaderCase{"DefaultStyleArial", "Arial", 10, nullptr, kArial, "", "20"},
        THeaderCase{"UnknownFontIsArial", "Verdana", 11, nullptr, kArial, "", "22"},
        THeaderCase{"FontCaseIgnored", "tAHOMA", 12, nullptr, kTahoma, "", "24"},
        THeaderCase{"Calibri", "Calibri", 11, nullptr, kCalibri, "", "22"},
        // Pure red is index 10 and not added; $123456 becomes 17.
        THeaderCase{"RedFoundOtherAdded", "Times New Roman", 12,
                    [](TStylOceneni &s) {
                      s.BarvaNazvu = 0x0000FF;
                      // The lowest byte is red: 0x56, 0x34 and 0x12 give \red86\green52\blue18.
                      s.BarvaParagrafu = 0x123456;
                    },
                    kTimes, "\\red86\\green52\\blue18;", "24"},
        // New colours in field order, each once; black (0) is never added.
        THeaderCase{"NewColoursInFieldOrderOnce", "Arial", 9,
                    [](TStylOceneni &s) {
                      s.BarvaNazvu = 0;
                      s.BarvaRadkuNazvu = 0x0A0B0C;
                      s.BarvaZjisteneCeny = 0x123456;
                      // The same colour as BarvaRadkuNazvu above, so it must not bring a second
                      // entry.
                      s.BarvaRadkuZjisteneCeny = 0x0A0B0C;
                      s.BarvaRameckuTabulky = 0x010203;
                    },
                    kArial, "\\red12\\green11\\blue10;\\red86\\green52\\blue18;\\red3\\green2\\blue1;", "18"}),
    [](const ::testing::TestParamInfo<THeaderCase> &info) { return std::string(info.param.Name); });

} // namespace
