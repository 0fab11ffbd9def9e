/*
 * Moves the settings between the settings file, a TKonfiguraceData and the program's globals. The
 * table kKlice ties a key to its field, its default and its restore value; Nastav and Zapis walk
 * it, so reading, writing and restoring cannot disagree about a key. The header and footer lie
 * outside the table, as RTF templates in the program folder, with older settings keys as their
 * source while a template does not exist. VychoziNastaveni then copies the values into the globals
 * of a document. The functions at the end convert the list of custom colours to and from one line
 * of text.
 */
#include "app/uKonfiguraceData.h"

#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/engine/unZapisSouboru.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "ui/rtf/uRtf.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <variant>

namespace {

using D = TKonfiguraceData;
using S = TStylOceneni;

// The field a key fills; its type gives the key's form in the file: int and
// TColor integers, bool flags, double decimals, QString texts.
using TPole = std::variant<int D::*, bool D::*, double D::*, QString D::*, TColor D::*, bool S::*, TColor S::*>;

// One row of the table. Defaults are kept as text so that one column serves all field types;
// Nastav converts them by the type of Pole. A row is enough for a key to be loaded and saved, and
// to be restored when Obnova is given.
struct TKlic {
  const char *Nazev;
  TPole Pole;
  const char *Vychozi; // for a missing key, in the form of the file ("A", "2.5"; integers also as 0x...)
  const char *Obnova;  // what the restore button puts in; nullptr: that button leaves the field
  int Min = 0;         // the list of an index; Max < Min: no list
  int Max = -1;
  bool MimoNaVychozi = false; // outside the list: the default, else the nearer end of the list
};

// In the order in which the dialog reads and writes them.
const TKlic kKlice[] = {
    {"ODDELOVAC", &D::Oddelovac, "1", "1", 0, 1},
    {"FORMATMENY", &D::FormatMeny, "1", "1", 0, 1},
    {"FORMATDATUMU", &D::FormatDatumu, "0", "0", 0, 1},
    {"POPISVYPOCTU", &D::PopisVypoctu, "1", "1", 0, 2},
    {"RAMECKOVATFOTO", &D::OramovatFoto, "N", "A"},
    {"SAMOSTATNADOLOZKA", &D::SamostatnaDolozka, "A", "A"},
    {"POLOZKANANOVESTRANCE", &D::PolozkaNaNoveStrance, "N", "N"},
    {"SAMOSTATNAREKAPITULACE", &D::SamostatnaRekapitulace, "A", "A"},
    {"KOMPLETK4", &D::K4, "A", "N"},
    {"MENAKC", &D::VynutitKC, "N", "N"},
    {"NAZEVFONTU", &D::NazevFontu, "Arial", "Arial"},
    {"TABULKY", &S::Tabulky, "A", "A"},
    {"CERNOBILE", &S::Cernobile, "N", "N"},
    {"BARVANAZEV", &S::BarvaNazvu, "0x400000", "0x400000"},
    {"BARVAPOZADINAZVU", &S::BarvaRadkuNazvu, "0xFFFFFF", "0xFFFFFF"},
    {"BARVAZJISTENACENA", &S::BarvaZjisteneCeny, "0x400000", "0x400000"},
    {"BARVAPOZADIZJISTENACENA", &S::BarvaRadkuZjisteneCeny, "0xFFFFFF", "0xFFFFFF"},
    {"BARVAZVYRAZNENE", &S::BarvaZvyraznenehoTextu, "0x400000", "0x400000"},
    {"BARVACASTKAKC", &S::BarvaDilciCastkyKc, "0x400000", "0x400000"},
    {"BARVAPARAGRAF", &S::BarvaParagrafu, "0x400000", "0x400000"},
    {"BARVAPOMOCNE", &S::BarvaPomocnychVypoctu, "0x404040", "0x404040"},
    {"BARVALICHEHORADKU", &S::BarvaLichehoRadku, "0xFFFFFF", "0xE8E8E8"},
    {"BARVASUDEHORADKU", &S::BarvaSudehoRadku, "0xFFFFFF", "0xFFFFFF"},
    {"BARVARAMECKUTABULKY", &S::BarvaRameckuTabulky, "0x808080", "0xC0C0C0"},
    {"LEVYOKRAJ", &D::VychoziLevyOkraj, "2", "2"},
    {"PRAVYOKRAJ", &D::VychoziPravyOkraj, "2", "2"},
    {"HORNIOKRAJ", &D::VychoziHorniOkraj, "2", "2"},
    {"DOLNIOKRAJ", &D::VychoziDolniOkraj, "2", "2"},
    {"PRESNOST", &D::Presnost, "3", "3", 3, 5, true},
    {"CISLOVANI", &D::Cislovani, "A", nullptr},
    {"CENY", &D::Ceny, "A", nullptr},
    {"ROZLISENI", &D::Rozliseni, "", nullptr},
    {"PDF", &D::PDF, "PDFCreator", nullptr},
    {"AKTUALIZACE", &D::Aktualizace, "N", nullptr},
    {"BARVAAKTIVNIHORADKU", &D::BarvaAktivnihoRadku, "0xCDFAFF", "0xCDFAFF"},
    {"EFEKTY", &D::Efekty, "A", nullptr},
};

// Joins several lambdas into one overloaded visitor for std::visit. A field type added to TPole
// without a matching lambda in Nastav or Zapis may fail to compile or convert to another one, so
// extend both together.
template <class... F> struct TPretizeni : F... { using F::operator()...; };
template <class... F> TPretizeni(F...) -> TPretizeni<F...>;

// Base 0 takes the base from the prefix: "3" is 3 and "0x400000" is 4194304. A leading zero means
// octal, so "010" would be 8; text that is no number gives 0.
int CeleCislo(const char *Text) { return QString::fromLatin1(Text).toInt(nullptr, 0); }

// Reads the key into Data, or with File null puts the text Hodnota in.
void Nastav(const TKlic &Klic, D &Data, const TSettingsFile *File, const char *Hodnota) {
  const QString nazev = QString::fromLatin1(Klic.Nazev);
  std::visit(TPretizeni{
                 [&](int D::*Pole) {
                   // A value outside the list is then brought back into it: POPISVYPOCTU 7 becomes
                   // 2, the nearer end of 0 to 2, while PRESNOST 7 becomes its default 3 rather
                   // than 5, because of MimoNaVychozi. This keeps the number usable as an index in
                   // the dialog.
                   int v = File ? File->ReadInteger(nazev, CeleCislo(Hodnota)) : CeleCislo(Hodnota);
                   if (Klic.Max >= Klic.Min && (v < Klic.Min || v > Klic.Max))
                     v = Klic.MimoNaVychozi ? CeleCislo(Klic.Vychozi) : std::clamp(v, Klic.Min, Klic.Max);
                   Data.*Pole = v;
                 },
                 [&](TColor D::*Pole) {
                   Data.*Pole = TColor(File ? File->ReadInteger(nazev, CeleCislo(Hodnota)) : CeleCislo(Hodnota));
                 },
                 [&](TColor S::*Pole) {
                   Data.VychoziStylOceneni.*Pole =
                       TColor(File ? File->ReadInteger(nazev, CeleCislo(Hodnota)) : CeleCislo(Hodnota));
                 },
                 [&](bool D::*Pole) {
                   // Only "A" stands for true in the table; the result is the value itself or the
                   // default passed to ReadBool.
                   const bool v = qstrcmp(Hodnota, "A") == 0;
                   Data.*Pole = File ? File->ReadBool(nazev, v) : v;
                 },
                 [&](bool S::*Pole) {
                   const bool v = qstrcmp(Hodnota, "A") == 0;
                   Data.VychoziStylOceneni.*Pole = File ? File->ReadBool(nazev, v) : v;
                 },
                 [&](double D::*Pole) {
                   const double v = QString::fromLatin1(Hodnota).toDouble();
                   Data.*Pole = File ? File->ReadFloat(nazev, v) : v;
                 },
                 [&](QString D::*Pole) {
                   const QString v = QString::fromUtf8(Hodnota);
                   Data.*Pole = File ? File->ReadString(nazev, v) : v;
                 },
             },
             Klic.Pole);
}

// The counterpart of Nastav: the field type picks the writer as it picks the reader there. Values
// are written as they are, since the range check takes place on reading.
void Zapis(const TKlic &Klic, const D &Data, TSettingsFile &File) {
  const QString nazev = QString::fromLatin1(Klic.Nazev);
  std::visit(TPretizeni{
                 [&](int D::*Pole) { File.WriteInteger(nazev, Data.*Pole); },
                 // 0x00BBGGRR as the signed 32-bit number Windows would write.
                 [&](TColor D::*Pole) { File.WriteInteger(nazev, qint32(Data.*Pole)); },
                 [&](TColor S::*Pole) { File.WriteInteger(nazev, qint32(Data.VychoziStylOceneni.*Pole)); },
                 [&](bool D::*Pole) { File.WriteBool(nazev, Data.*Pole); },
                 [&](bool S::*Pole) { File.WriteBool(nazev, Data.VychoziStylOceneni.*Pole); },
                 [&](double D::*Pole) { File.WriteFloat(nazev, Data.*Pole); },
                 [&](QString D::*Pole) { File.WriteString(nazev, Data.*Pole); },
             },
             Klic.Pole);
}

// The whole template as 8-bit text; false when there is none.
bool NactiSablonu(const QString &Cesta, QString &Text) {
  QFile file(Cesta);
  if (!file.exists())
    return false;
  // An existing template that cannot be read raises instead of counting as absent. Otherwise the
  // older keys would be used, and the save that follows at start-up would replace the user's
  // template with them.
  if (!file.open(QIODevice::ReadOnly))
    throw EInOutError(
        QStringLiteral("Soubor %1 nelze otevřít (%2) !").arg(QDir::toNativeSeparators(Cesta), file.errorString()));
  // readAll returns what it got even when reading breaks off, so only the error state tells a
  // whole template from a cut one.
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw EInOutError(
        QStringLiteral("Chyba při čtení souboru %1 (%2) !").arg(QDir::toNativeSeparators(Cesta), file.errorString()));
  Text = FromCp1250(bytes);
  return true;
}

void UlozSablonu(const QString &Cesta, const QString &Text) {
  // The old template is replaced only when everything has been written, so a failure half-way
  // leaves it as it was.
  QSaveFile file(Cesta);
  const QByteArray bytes = ToCp1250(Text);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !FlushAndCommit(file))
    throw EInOutError(
        QStringLiteral("Soubor %1 nelze vytvořit (%2) !").arg(QDir::toNativeSeparators(Cesta), file.errorString()));
}

// The user's template, else the older keys converted.
QString NactiHlavicku(const QString &Cesta, const TSettingsFile &File, const char *KlicTextu, const char *KlicZarovnani,
                      const QString &Vychozi) {
  QString text;
  // An existing but empty template still counts: the header or footer is then empty and the older
  // keys are not consulted.
  if (NactiSablonu(Cesta, text))
    return text;
  return HlavickaJakoRtf(File.ReadString(QString::fromLatin1(KlicTextu), Vychozi),
                         File.ReadString(QString::fromLatin1(KlicZarovnani), QStringLiteral("S")));
}

// The item of List equal to Text in any letter case, empty when none is.
QString PolozkaSeznamu(const QStringList &List, const QString &Text) {
  // Returns the list's spelling, not that of Text, so that later comparisons with the list match
  // exactly.
  for (const QString &item : List)
    if (item.compare(Text, Qt::CaseInsensitive) == 0)
      return item;
  return {};
}

} // namespace

QStringList SeznamFontu(bool CalibriInstalovano) {
  // "Arial" stays first: the settings dialog falls back to the first item.
  QStringList fonty{QStringLiteral("Arial"), QStringLiteral("Tahoma"), QStringLiteral("Times New Roman")};
  if (CalibriInstalovano)
    fonty.append(QStringLiteral("Calibri"));
  return fonty;
}

TNabidkyKonfigurace TNabidkyKonfigurace::Instalovane() {
  TNabidkyKonfigurace n;
  // Only a font really installed counts: a substitute would change the report's line breaks.
  n.Fonty = SeznamFontu(QFontDatabase::families().contains(QStringLiteral("Calibri"), Qt::CaseInsensitive));
  // Only the query is stored here; it runs in ZjistiTiskarnyNyni, so making the offers does not
  // wait for the printer system.
  n.ZjistiTiskarny = [] { return QPrinterInfo::availablePrinterNames(); };
  return n;
}

void TNabidkyKonfigurace::ZjistiTiskarnyNyni() {
  if (TiskarnyZnamy())
    return;
  Tiskarny = ZjistiTiskarny();
  // The query is dropped after use, so the list is taken once and does not change during the run.
  ZjistiTiskarny = nullptr;
}

// The macros in <% %> stay as text in the template; nothing here replaces them with page numbers
// or the program's name.
QString DefZahlavi() { return QStringLiteral("- <%strana%>/<%pocetstran%> -"); }
QString DefZapati() { return QStringLiteral("Zpracováno v programu <%valmira%>"); }

QString CestaSablonyZahlavi() { return ProgramFolder() + QStringLiteral("zahlavi.usr"); }
QString CestaSablonyZapati() { return ProgramFolder() + QStringLiteral("zapati.usr"); }

// Makes RTF in Arial 8 from an older header or footer, which may be RTF or plain text, and aligns
// it by the letter Zarovnani: L left, S centre, P right. With another letter the paragraphs keep
// the alignment they have.
QString HlavickaJakoRtf(const QString &Text, const QString &Zarovnani) {
  QTextDocument doc;
  if (!ReadRtf(ToCp1250(Text), doc))
    doc.setPlainText(Text);
  QTextCursor cursor(&doc);
  cursor.select(QTextCursor::Document);
  // Only the family and the size are set, and merging leaves the rest, such as bold or colour, as
  // it was in the text.
  QTextCharFormat font;
  font.setFontFamilies({QStringLiteral("Arial")});
  font.setFontPointSize(8);
  cursor.mergeCharFormat(font);
  // The paragraph mark of the last paragraph lies outside the selection.
  QTextCursor end(&doc);
  end.movePosition(QTextCursor::End);
  end.mergeBlockCharFormat(font);
  const Qt::Alignment zarovnani = Zarovnani == QLatin1String("L")   ? Qt::AlignLeft
                                  : Zarovnani == QLatin1String("S") ? Qt::AlignHCenter
                                  : Zarovnani == QLatin1String("P") ? Qt::AlignRight
                                                                    : Qt::Alignment();
  if (zarovnani) {
    QTextBlockFormat odstavec;
    odstavec.setAlignment(zarovnani);
    // The cursor still selects the whole document, so all paragraphs are aligned, not just the
    // last one.
    cursor.mergeBlockFormat(odstavec);
  }
  return FromCp1250(WriteRtf(doc));
}

TKonfiguraceData NactiKonfiguraci(const TNabidkyKonfigurace &Nabidky) {
  const TSettingsFile file;
  TKonfiguraceData d;
  // A missing key takes the value of Vychozi, so d is complete even with an empty settings file.
  for (const TKlic &klic : kKlice)
    Nastav(klic, d, &file, klic.Vychozi);
  d.VychoziZahlavi = NactiHlavicku(CestaSablonyZahlavi(), file, "ZAHLAVI", "ZARZAHLAVI", DefZahlavi());
  d.VychoziZapati = NactiHlavicku(CestaSablonyZapati(), file, "ZAPATI", "ZARZAPATI", DefZapati());

  // A font that is not offered is replaced by Arial; one that differs only in letter case takes
  // the spelling of the list.
  d.NazevFontu = PolozkaSeznamu(Nabidky.Fonty, d.NazevFontu);
  if (d.NazevFontu.isEmpty())
    d.NazevFontu = QStringLiteral("Arial");
  // Nothing here switches the display mode, so no mode is offered.
  d.Rozliseni.clear();
  // An empty name is replaced by the default before the check below, so an installed PDFCreator is
  // picked up again after a run that stored no printer.
  if (d.PDF.isEmpty())
    d.PDF = QStringLiteral("PDFCreator");
  // While the printers are unknown the name passes unchecked, so it survives a save made before
  // they are listed. Once they are known, a name not among them becomes empty.
  if (Nabidky.TiskarnyZnamy())
    d.PDF = PolozkaSeznamu(Nabidky.Tiskarny, d.PDF);
  return d;
}

void UlozKonfiguraci(const TKonfiguraceData &Data) {
  // The templates go first: when one cannot be written, the exception leaves the settings file
  // untouched.
  UlozSablonu(CestaSablonyZahlavi(), Data.VychoziZahlavi);
  UlozSablonu(CestaSablonyZapati(), Data.VychoziZapati);
  TSettingsFile file;
  for (const TKlic &klic : kKlice)
    Zapis(klic, Data, file);
  // Called once, after all keys have been set.
  file.UpdateFile();
}

// Works on a copy of Data, so keys without Obnova, such as PDF or EFEKTY, keep their current
// values. The restore value may differ from the default of a missing key: RAMECKOVATFOTO is N when
// missing but A after a restore.
TKonfiguraceData VychoziKonfigurace(const TKonfiguraceData &Data) {
  TKonfiguraceData d = Data;
  for (const TKlic &klic : kKlice)
    if (klic.Obnova)
      Nastav(klic, d, nullptr, klic.Obnova);
  d.VychoziZahlavi = HlavickaJakoRtf(DefZahlavi(), QStringLiteral("S"));
  d.VychoziZapati = HlavickaJakoRtf(DefZapati(), QStringLiteral("S"));
  return d;
}

// Overwrites the report settings of the current document without asking, so it belongs where a new
// document begins. Program settings such as PDF, Aktualizace and Efekty are not touched.
void VychoziNastaveni(const TKonfiguraceData &Data) {
  DecimalSeparatorChoice = Data.Oddelovac;
  CurrencyFormatChoice = Data.FormatMeny;
  DateFormatChoice = Data.FormatDatumu;
  CalcDescriptionMode = Data.PopisVypoctu;
  FramePhotos = Data.OramovatFoto;
  ExpertClauseOnOwnPage = Data.SamostatnaDolozka;
  // These four belong to a section, not to the whole document, so they are set through the
  // function that changes the current section; the others are plain globals.
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.PolozkaNaNoveStrance = Data.PolozkaNaNoveStrance;
    s.SamostatnaRekapitulace = Data.SamostatnaRekapitulace;
    s.KompletniK4 = Data.K4;
    s.VynutitKc = Data.VynutitKC;
  });
  PageHeaderText = Data.VychoziZahlavi;
  PageFooterText = Data.VychoziZapati;
  DocumentFontName = Data.NazevFontu;
  // The size is not a setting of its own; it follows from the font and must be set again whenever
  // the font changes.
  DocumentFontSize = DefaultFontSizeFor(Data.NazevFontu);
  ReportStyle = Data.VychoziStylOceneni;
  LeftMarginCm = Data.VychoziLevyOkraj;
  RightMarginCm = Data.VychoziPravyOkraj;
  TopMarginCm = Data.VychoziHorniOkraj;
  BottomMarginCm = Data.VychoziDolniOkraj;
  CalcPrecision = Data.Presnost;
}

// Gives exactly sixteen entries, ColorA to ColorP in that order, whatever the text holds. Names
// are matched without regard to case or spaces, unknown ones are ignored and the last of several
// equal ones wins: "ColorB=FF;colorb = 80" gives "ColorB=80". A colour not named gets FFFFFFFF, so
// an empty text yields sixteen such entries.
QStringList VlastniBarvyZeZapisu(const QString &Zapis) {
  QStringList barvy;
  const QStringList polozky = Zapis.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  for (char pismeno = 'A'; pismeno <= 'P'; ++pismeno) {
    const QString jmeno = QStringLiteral("Color") + QLatin1Char(pismeno);
    QString hodnota = QStringLiteral("FFFFFFFF");
    for (const QString &p : polozky) {
      const qsizetype rovnitko = p.indexOf(QLatin1Char('='));
      // An equals sign at position 0 has no name before it, and -1 means there is none; both kinds
      // of item are skipped.
      if (rovnitko > 0 && p.left(rovnitko).trimmed().compare(jmeno, Qt::CaseInsensitive) == 0)
        hodnota = p.mid(rovnitko + 1).trimmed();
    }
    barvy.append(jmeno + QLatin1Char('=') + hodnota);
  }
  return barvy;
}

// Puts a semicolon after the last entry too; VlastniBarvyZeZapisu skips the empty part this
// leaves, so the text reads back as the same list.
QString ZapisVlastnichBarev(const QStringList &Barvy) {
  QString zapis;
  for (const QString &b : Barvy)
    zapis += b + QLatin1Char(';');
  return zapis;
}
