#pragma once
// The paragraph layouts of the comparison with samples (positions in twips
// for the 8800-twip reference width), beside the common ones of
// ReportNotation.

namespace MarketParagraphs {

constexpr char kParLabel[] = "\\pard\\qj\\tx2000\\f0 ";
constexpr char kParFactorTable[] =
    "\\pard\\tx600\\tqr\\tx6400\\tqr\\tx6600\\tqr\\tx7800\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
constexpr char kParRule[] = "\\pard\\qj\\tqr\\tx8800\\f0 ";
constexpr char kParPlotsTable[] = "\\pard\\tx600\\tqr\\tx5600\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
constexpr char kParPlotsTotal[] = "\\pard\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
constexpr char kParLandValue[] = "\\pard\\qj\\tx3000\\f0 ";
constexpr char kParBreakdownHeader[] = "\\pard\\tx2400\\tqr\\tx8600\\tqr\\tx8800 ";
constexpr char kParBreakdownTotal[] = "\\pard\\tqr\\tx8600\\tqr\\tx8800 ";
constexpr char kParEstimate[] = "\\pard\\tqdec\\tx8100\\f0\\fs20\\par ";

} // namespace MarketParagraphs
