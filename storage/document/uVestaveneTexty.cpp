/*
 * Holds three complete RTF documents as constants and hands out a copy of one by its name. They
 * are raw string literals, so backslashes reach the RTF reader as written, and a text must not
 * contain the closing sequence of the literal. Each document brings its own header and a font
 * table with the single font f0. Each paragraph starts with \pard and \plain, so it inherits no
 * formatting from the one before and can be moved or removed alone. Line breaks in the source mean
 * nothing to RTF; \par ends a paragraph.
 */
#include "storage/document/uVestaveneTexty.h"

#include "storage/engine/unErrors.h"

#include <array>

namespace {

// Kept as plain ASCII: every character outside it is an RTF escape of its
// code page 1250 byte, so the bytes are the same whatever the source encoding.

constexpr char kUvod[] = R"rtf({\rtf1\ansi\ansicpg1250\deff0\deflang1029{\fonttbl{\f0\fswiss\fcharset238 Arial;}}
\pard\qc\sb480\sa240\plain\f0\b\fs40 ZNALECK\'dd POSUDEK\par
\pard\qc\sa120\plain\f0\fs24 \'e8. <%cisloposudku%>\par
\pard\qc\sa120\plain\f0\fs28 o cen\'ec nemovit\'fdch v\'ecc\'ed\par
\pard\qc\sb240\sa240\plain\f0\fs20 <%uvodnifotografie%>\par
\pard\ql\li3402\fi-3402\tx3402\sa60\plain\f0\fs20 Objednatel posudku:\tab <%objednatel%>\par
\pard\ql\li3402\fi-3402\tx3402\sa60\plain\f0\fs20 \'da\'e8el posudku:\tab <%ucelposudku%>\par
\pard\ql\li3402\fi-3402\tx3402\sa60\plain\f0\fs20 Adresa nemovitosti:\tab <%nemovitost%>\par
\pard\ql\li3402\fi-3402\tx3402\sa60\plain\f0\fs20 Vlastn\'edk:\tab <%vlastnik%>\par
\pard\ql\li3402\fi-3402\tx3402\sa60\plain\f0\fs20 Zhotovitel posudku:\tab <%zhotovitel%>\par
\pard\ql\li3402\fi-3402\tx3402\sa60\plain\f0\fs20 Ocen\'ecn\'ed ke dni:\tab <%ocenenokedni%>\par
\pard\ql\li3402\fi-3402\tx3402\sa60\plain\f0\fs20 Datum vyhotoven\'ed:\tab <%datumvyhotoveni%>\par
\pard\ql\plain\f0\fs20 \'a4\par
\pard\ql\sb240\sa120\keepn\plain\f0\b\fs24 A. N\'e1lez\par
\pard\ql\sb120\sa60\keepn\plain\f0\b\fs20 1. Znaleck\'fd \'fakol\par
\pard\qj\sa60\plain\f0\fs20 <%znaleckyukol%>\par
\pard\ql\sb120\sa60\keepn\plain\f0\b\fs20 2. Informace o nemovitosti\par
\pard\ql\li3402\fi-3402\tx3402\sa60\plain\f0\fs20 Katastr\'e1ln\'ed \'fazem\'ed:\tab <%ku%>\par
\pard\ql\li3402\fi-3402\tx3402\sa60\plain\f0\fs20 Obec:\tab <%obec%>\par
\pard\ql\li3402\fi-3402\tx3402\sa60\plain\f0\fs20 Okres:\tab <%okres%>\par
\pard\ql\li3402\fi-3402\tx3402\sa60\plain\f0\fs20 List vlastnictv\'ed:\tab <%listvlastnictvi%>\par
\pard\ql\sb120\sa60\keepn\plain\f0\b\fs20 3. Prohl\'eddka a podklady\par
\pard\qj\sa60\plain\f0\fs20 Prohl\'eddka nemovitosti byla provedena dne <%datumprohlidky%>.\par
\pard\qj\sa60\plain\f0\fs20 Prohl\'eddky se z\'fa\'e8astnili: <%zapritomnosti%>\par
\pard\qj\sa60\plain\f0\fs20 Podkladem pro vypracov\'e1n\'ed posudku byly v\'fdpis z katastru nemovitost\'ed, sn\'edmek katastr\'e1ln\'ed mapy, dokumentace p\'f8edlo\'9een\'e1 objednatelem a skute\'e8nosti zji\'9at\'ecn\'e9 p\'f8i prohl\'eddce.\par
\pard\ql\sb120\sa60\keepn\plain\f0\b\fs20 4. Pou\'9eit\'e9 pr\'e1vn\'ed p\'f8edpisy\par
\pard\qj\li284\fi-284\tx284\sa60\plain\f0\fs20 \'96\tab <%zakon%>\par
\pard\qj\li284\fi-284\tx284\sa60\plain\f0\fs20 \'96\tab <%vyhlaska%>\par
\pard\ql\sb120\sa60\keepn\plain\f0\b\fs20 5. Popis nemovitosti\par
\pard\qj\sa60\plain\f0\fs20 <%nalez%>\par
\pard\ql\sb120\sa60\keepn\plain\f0\b\fs20 6. Anal\'fdza trhu\par
\pard\qj\sa60\plain\f0\fs20 <%analyzatrhu%>\par
\pard\ql\plain\f0\fs20 \'a4\par
\pard\ql\sb240\sa120\keepn\plain\f0\b\fs24 B. Posudek\par
\pard\qj\sa60\plain\f0\fs20 Seznam oce\'f2ovan\'fdch polo\'9eek: <%seznampolozek%>\par
})rtf";

// Both signature lines set the same tab stop, 5670 twips or about 10 cm, so the caption of the
// second line starts under the dots of the first; change the two together. A space right after a
// control word such as \fs20 only ends that word and is not printed, while a space after a
// two-digit escape such as \'fd is part of the text.
constexpr char kDolozka[] = R"rtf({\rtf1\ansi\ansicpg1250\deff0\deflang1029{\fonttbl{\f0\fswiss\fcharset238 Arial;}}
\pard\ql\sb240\sa120\keepn\plain\f0\b\fs24 Znaleck\'e1 dolo\'9eka\par
\pard\qj\sa60\plain\f0\fs20 Znaleck\'fd posudek jsem podal jako znalec zapsan\'fd v seznamu znalc\'f9 veden\'e9m Ministerstvem spravedlnosti v oboru Ekonomika, odv\'ectv\'ed Oce\'f2ov\'e1n\'ed nemovit\'fdch v\'ecc\'ed.\par
\pard\qj\sa60\plain\f0\fs20 Znaleck\'fd posudek je zaps\'e1n v evidenci posudk\'f9 pod po\'f8adov\'fdm \'e8\'edslem <%cisloposudku%>.\par
\pard\qj\sa60\plain\f0\fs20 Jsem si v\'ecdom n\'e1sledk\'f9 v\'ecdom\'ec nepravdiv\'e9ho znaleck\'e9ho posudku podle \'a7 346 z\'e1kona \'e8. 40/2009 Sb., trestn\'ed z\'e1kon\'edk.\par
\pard\ql\tx5670\sb480\plain\f0\fs20 V ........................ dne <%datumvyhotoveni%>\tab ........................................\par
\pard\ql\tx5670\plain\f0\fs20 \tab podpis znalce\par
})rtf";

// The rows of label and value use a hanging indent: \li3402 with \fi-3402 starts the label at the
// margin, and \tx3402 puts the value at 3402 twips, about 6 cm, where its wrapped lines also
// begin. The three numbers have to stay equal. \keepn holds a heading on the page of the paragraph
// after it. An escape takes exactly two hex digits, so in \'c1D the D is a letter of the text.
constexpr char kVyjadreni[] = R"rtf({\rtf1\ansi\ansicpg1250\deff0\deflang1029{\fonttbl{\f0\fswiss\fcharset238 Arial;}}
\pard\qc\sb480\sa240\plain\f0\b\fs40 ODBORN\'c9 VYJ\'c1D\'d8EN\'cd\par
\pard\qc\sa120\plain\f0\fs28 o obvykl\'e9 cen\'ec nemovit\'e9 v\'ecci\par
\pard\qc\sa120\plain\f0\fs24 \'e8. <%cisloposudku%>\par
\pard\qc\sb240\sa240\plain\f0\fs20 <%uvodnifotografie%>\par
\pard\ql\li3402\fi-3402\tx3402\sa60\plain\f0\fs20 Objednatel:\tab <%objednatel%>\par
\pard\ql\li3402\fi-3402\tx3402\sa60\plain\f0\fs20 \'da\'e8el vyj\'e1d\'f8en\'ed:\tab <%ucelposudku%>\par
\pard\ql\li3402\fi-3402\tx3402\sa60\plain\f0\fs20 Zpracovatel:\tab <%zhotovitel%>\par
\pard\ql\li3402\fi-3402\tx3402\sa60\plain\f0\fs20 Datum vyhotoven\'ed:\tab <%datumvyhotoveni%>\par
\pard\ql\plain\f0\fs20 \'a4\par
\pard\ql\sb240\sa120\keepn\plain\f0\b\fs24 1. P\'f8edm\'ect vyj\'e1d\'f8en\'ed\par
\pard\ql\li3402\fi-3402\tx3402\sa60\plain\f0\fs20 Adresa nemovit\'e9 v\'ecci:\tab <%nemovitost%>\par
\pard\ql\li3402\fi-3402\tx3402\sa60\plain\f0\fs20 Katastr\'e1ln\'ed \'fazem\'ed:\tab <%ku%>, obec <%obec%>, okres <%okres%>\par
\pard\ql\li3402\fi-3402\tx3402\sa60\plain\f0\fs20 List vlastnictv\'ed:\tab <%listvlastnictvi%>\par
\pard\ql\li3402\fi-3402\tx3402\sa60\plain\f0\fs20 Vlastn\'edk:\tab <%vlastnik%>\par
\pard\ql\sb240\sa120\keepn\plain\f0\b\fs24 2. Prohl\'eddka\par
\pard\qj\sa60\plain\f0\fs20 Prohl\'eddka nemovit\'e9 v\'ecci byla provedena dne <%datumprohlidky%>.\par
\pard\qj\sa60\plain\f0\fs20 Prohl\'eddky se z\'fa\'e8astnili: <%zapritomnosti%>\par
\pard\ql\sb240\sa120\keepn\plain\f0\b\fs24 3. Popis nemovit\'e9 v\'ecci\par
\pard\qj\sa60\plain\f0\fs20 <%nalez%>\par
\pard\ql\sb240\sa120\keepn\plain\f0\b\fs24 4. Situace na trhu\par
\pard\qj\sa60\plain\f0\fs20 <%analyzatrhu%>\par
\pard\ql\sb240\sa120\keepn\plain\f0\b\fs24 5. Stanoven\'ed obvykl\'e9 ceny\par
\pard\qj\sa60\plain\f0\fs20 Obvykl\'e1 cena je stanovena porovn\'e1n\'edm s nab\'eddkami a realizovan\'fdmi prodeji obdobn\'fdch nemovit\'fdch v\'ecc\'ed v m\'edst\'ec a \'e8ase ocen\'ecn\'ed ke dni <%ocenenokedni%>.\par
})rtf";

// Both pointers refer to zero-terminated constants that live as long as the program, so nothing
// here is owned or freed.
struct TBuiltInText {
  const char *Name;
  const char *Rtf;
};

// The names are the keys that the callers pass as ResourceName, so a renamed entry has to be
// renamed there too. A new text needs the array size raised with it: a size too small does not
// compile, and one too large leaves an entry with null pointers that the search would compare.
constexpr std::array<TBuiltInText, 3> kBuiltInTexts{{
    {"UVOD", kUvod},
    {"DOLOZKA", kDolozka},
    {"VYJADRENI", kVyjadreni},
}};

} // namespace

// The bytes up to the terminating zero are copied, so the caller may change the result without
// touching the constant.
QByteArray BuiltInText(const QString &Name) {
  for (const TBuiltInText &text : kBuiltInTexts)
    if (Name.compare(QLatin1String(text.Name), Qt::CaseInsensitive) == 0)
      return QByteArray(text.Rtf);
  // An empty name ends here as well, which is why CreateTextPart tests ResourceName before it asks
  // for a text.
  throw Exception(QStringLiteral("Vestavěný text %1 nebyl nalezen !").arg(Name));
}
