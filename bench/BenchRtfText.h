#pragma once
// A long report-like RTF: numbered headings, justified Czech paragraphs and
// 3-column tables, two of every three without borders; about 300 A4 pages
// at 520 buildings. And a report of buildings as the report writer makes it:
// each item a heading, its lines of values and a shaded, bordered table.

#include <QByteArray>

#include <iterator>

namespace bench_rtf_text {

// Czech sentences in code page 1250 escapes, as a word processor writes them.
constexpr const char *kSentences[] = {
    "Ocen\\'ecn\\'ed stavby je provedeno podle platn\\'e9ho p\\'f8edpisu, v\\'fdm\\'ecry jsou p\\'f8evzaty z "
    "projektov\\'e9 dokumentace a ov\\'ec\\'f8eny m\\'ed\\'f8en\\'edm na m\\'edst\\'ec. ",
    "Rodinn\\'fd d\\'f9m je samostatn\\'ec stoj\\'edc\\'ed, podsklepen\\'fd, se dv\\'ecma nadzemn\\'edmi "
    "podla\\'9e\\'edmi a obytn\\'fdm podkrov\\'edm se sedlovou st\\'f8echou. ",
    "Z\\'e1klady jsou betonov\\'e9 s izolac\\'ed proti zemn\\'ed vlhkosti, svisl\\'e9 konstrukce zd\\'ecn\\'e9 "
    "tlou\\'9a\\'9dky 45 cm, stropy \\'9eelezobetonov\\'e9. ",
    "Opot\\'f8eben\\'ed je stanoveno line\\'e1rn\\'ed metodou podle st\\'e1\\'f8\\'ed stavby a "
    "p\\'f8edpokl\\'e1dan\\'e9 "
    "\\'9eivotnosti, \\'fadr\\'9eba je pr\\'f9m\\'ecrn\\'e1. ",
};

inline QByteArray Paragraph(int n) {
  QByteArray p = "\\pard\\qj\\sb60\\sa60\\fi284\\f0\\fs22 ";
  for (int i = 0; i < 5; ++i)
    p += kSentences[(n + i) % std::size(kSentences)];
  return p + "\\par\n";
}

// A row of three cells with the report's cell borders, or none at all as in
// a table that only lines the text up.
inline QByteArray Row(int n, bool bordered) {
  static constexpr int kEdges[] = {4800, 7000, 9300};
  QByteArray r = "\\trowd\\trgaph70\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3";
  for (int edge : kEdges) {
    if (bordered)
      r += "\\clcbpat2\\clbrdrl\\brdrw10\\brdrs\\brdrcf1 \\clbrdrt\\brdrw10\\brdrs\\brdrcf1 "
           "\\clbrdrr\\brdrw10\\brdrs\\brdrcf1 \\clbrdrb\\brdrw10\\brdrs\\brdrcf1 ";
    r += "\\cellx" + QByteArray::number(edge);
  }
  r += "\\pard\\intbl\\ql\\fs20 Konstruk\\'e8n\\'ed prvek " + QByteArray::number(n) + "\\cell";
  r += "\\pard\\intbl\\qr " + QByteArray::number(n * 17 % 1000) + ",50 m\\'b2\\cell";
  r += "\\pard\\intbl\\qr " + QByteArray::number(n * 2311 % 100000) + " K\\'e8\\cell\\row\n";
  return r;
}

// Buildings of a heading, three paragraphs and a table of eight rows each.
inline QByteArray ReportRtf(int Buildings = 520) {
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\froman\\fcharset238 Times New Roman;}"
                   "{\\f1\\fswiss\\fcharset238 Arial;}}{\\colortbl;\\red0\\green0\\blue0;\\red240\\green240\\blue240;}"
                   "\\paperw11906\\paperh16838\\margl1701\\margr851\\margt1418\\margb1418\n";
  for (int s = 0; s < Buildings; ++s) {
    rtf += "\\pard\\keepn\\sb240\\sa120\\f1\\fs28\\b " + QByteArray::number(s + 1) + ". Stavba \\'e8. " +
           QByteArray::number(s + 1) + "\\b0\\par\n";
    for (int p = 0; p < 3; ++p)
      rtf += Paragraph(s + p);
    for (int r = 0; r < 8; ++r)
      rtf += Row(s * 8 + r, s % 3 == 0);
    rtf += "\\pard\\par\n";
  }
  return rtf + "}";
}

// A line of a value as the writer aligns it: text, a leader TAB to the value.
inline QByteArray ValueLine(const QByteArray &Text, const QByteArray &Value) {
  return "\\pard\\tqr\\tldot\\tx8800\\f0\\fs20 " + Text + "\\tab " + Value + "\\par\n";
}

// A row of the writer's tables: four bordered cells shaded by turns, the first
// row a heading in bold.
inline QByteArray ItemTableRow(int n, int Row) {
  static constexpr int kEdges[] = {4000, 5600, 7200, 8800};
  QByteArray r = "\\trowd\\trgaph70\\trbrdrl\\brdrs\\brdrw10 \\trbrdrt\\brdrs\\brdrw10 \\trbrdrr\\brdrs\\brdrw10 "
                 "\\trbrdrb\\brdrs\\brdrw10 \\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\trrh280";
  for (int edge : kEdges)
    r += QByteArray("\\clcbpat") + (Row % 2 ? "2" : "3") +
         "\\clbrdrl\\brdrw10\\brdrs\\brdrcf1 \\clbrdrt\\brdrw10\\brdrs\\brdrcf1 "
         "\\clbrdrr\\brdrw10\\brdrs\\brdrcf1 \\clbrdrb\\brdrw10\\brdrs\\brdrcf1 \\cellx" +
         QByteArray::number(edge);
  if (Row == 0)
    return r + "\\pard\\intbl\\ql\\fs18\\b Konstruk\\'e8n\\'ed prvek\\cell\\pard\\intbl\\qr Pod\\'edl %\\cell"
               "\\pard\\intbl\\qr Opot\\'f8eben\\'ed %\\cell\\pard\\intbl\\qr \\'c8\\'e1stka K\\'e8\\b0\\cell\\row\n";
  r += "\\pard\\intbl\\ql\\fs18 Prvek " + QByteArray::number(Row) + " stavby " + QByteArray::number(n) + "\\cell";
  r += "\\pard\\intbl\\qr " + QByteArray::number((n + Row) * 7 % 20 + 1) + ",00\\cell";
  r += "\\pard\\intbl\\qr " + QByteArray::number((n * 3 + Row) % 60) + ",50\\cell";
  r += "\\pard\\intbl\\qr " + QByteArray::number((n * 977 + Row * 131) % 90000 + 1000) + ",00\\cell\\row\n";
  return r;
}

// A report of Items buildings, each with its heading, lines of values and a
// table of its construction elements; about 265 A4 pages at 600 items.
inline QByteArray BuildingsReportRtf(int Items) {
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\froman\\fcharset238 Times New Roman;}"
                   "{\\f1\\fswiss\\fcharset238 Arial;}}{\\colortbl;\\red0\\green0\\blue0;\\red240\\green240\\blue240;"
                   "\\red255\\green255\\blue255;}"
                   "\\paperw11906\\paperh16838\\margl1701\\margr851\\margt1418\\margb1418\n";
  for (int n = 1; n <= Items; ++n) {
    const QByteArray number = QByteArray::number(n);
    rtf += "\\pard\\keepn\\sb240\\sa120\\f1\\fs24\\b " + number + ". Stavba \\'e8. " + number + "\\b0\\par\n";
    rtf += ValueLine("Obestav\\'ecn\\'fd prostor", QByteArray::number(300 + n % 400) + ",00 m\\'b3");
    rtf += ValueLine("Z\\'e1kladn\\'ed cena", "2\\~" + QByteArray::number(100 + n % 900) + ",00 K\\'e8/m\\'b3");
    rtf += ValueLine("Koeficient K4", "1,0" + QByteArray::number(n % 10));
    rtf += ValueLine("Koeficient K5", "1,1" + QByteArray::number(n % 7));
    rtf += ValueLine("Koeficient Ki", "2,05" + QByteArray::number(n % 10));
    for (int row = 0; row < 15; ++row)
      rtf += ItemTableRow(n, row);
    rtf += "\\pard\\par\n";
    rtf += ValueLine("Opot\\'f8eben\\'ed", QByteArray::number(n % 60) + ",00 %");
    rtf +=
        ValueLine("Cena stavby bez opot\\'f8eben\\'ed", QByteArray::number(n * 2081 % 900000 + 20000) + ",00 K\\'e8");
    rtf += ValueLine("Koeficient prodejnosti Kp", "0,9" + QByteArray::number(n % 10));
    rtf += ValueLine("\\b Cena stavby\\b0", QByteArray::number(n * 1531 % 900000 + 10000) + ",00 K\\'e8");
  }
  return rtf + "}";
}

} // namespace bench_rtf_text
