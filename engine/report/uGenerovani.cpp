/*
 * Generates the valuation report and the expert opinion into the report window. Both entry points
 * open a TReportRun, clear the editor and write the report in pieces through CurrentReportStream
 * into one temporary file; a piece begins with WriteRtfHead, ends with WriteRtfTail and is handed
 * over by LoadReportIntoWindow. Pricing an item also writes its computation, so the order of
 * pricing is the order of the text. The loaded section and the current table are shared and change
 * on the way, so settings and fields are read right after they are loaded. Scope objects undo the
 * global changes when an exception ends the run.
 */
#include "engine/report/uGenerovani.h"
#include "decree/uIdPredpisu.h"
#include "persistence/layout/uSouhrnneRozvrzeni.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/unIdentifikatory.h"

#include "decree/uPredpisy.h"
#include "decree/uSluzbyOceneni.h"
#include "engine/report/uCenaPolozky.h"
#include "engine/report/uHlavaZpravy.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uVypocet.h"
#include "engine/report/uZapisovac.h"
#include "engine/report/uZaverecnaCena.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uOdkazy.h"
#include "storage/document/uPlatnostPredpisu.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/document/uTextoveCasti.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unSystem.h"
#include "ui/rtf/uRtf.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace {

TVAIOEngine &Engine() { return DM->IOEngine; }

// The kinds whose record has the separate recapitulation field. ValueSectionItems tests the kind
// first, so the field is not read from a table of another kind.
constexpr int kSeparateRecapKinds[] = {kGroupKind, kTitleDeedKind};

const QByteArray kJustified = QByteArrayLiteral("\\pard\\qj\\f0 ");
const QByteArray kSmallJustified = QByteArrayLiteral("\\pard\\qj\\f0\\fs20 ");
// Two right tabs: the price ends at 8600, and the tab that closes the line in WritePriceLine runs
// on to 8800.
const QByteArray kPriceLine = QByteArrayLiteral("\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
// A decimal tab, so amounts with different numbers of decimals line up at their decimal separator.
const QByteArray kRecapLine = QByteArrayLiteral("\\pard\\tqdec\\tx8100\\f0\\fs20 ");
const QByteArray kItemListLine = QByteArrayLiteral("\\pard\\tx600\\f0 ");
const QByteArray kCentred24 = QByteArrayLiteral("\\pard\\qc\\f0\\fs24 ");

// The hidden runs of colour samples that the text-part editor keeps in the
// introduction and the expert clause so that their colour tables stay whole.
const QByteArray kIntroductionColourSamples =
    QByteArrayLiteral("\\nowidctlpar\\cf1\\v\\f0\\fs2 A\\cf2 B\\cf3 C\\cf4 D\\cf5 E\\cf6 F\\cf7 G\\cf8 H\\cf9 "
                      "I\\cf10 J\\cf11 K\\cf12 L\\cf13 M\\cf14 N\\cf15 O\\cf16 P");
// Differs from the introduction's samples only in the font size, fs20 against fs2. The samples are
// searched for byte by byte, so the two constants cannot be merged or reformatted.
const QByteArray kExpertClauseColourSamples =
    QByteArrayLiteral("\\nowidctlpar\\cf1\\v\\f0\\fs20 A\\cf2 B\\cf3 C\\cf4 D\\cf5 E\\cf6 F\\cf7 G\\cf8 H\\cf9 "
                      "I\\cf10 J\\cf11 K\\cf12 L\\cf13 M\\cf14 N\\cf15 O\\cf16 P");

// Depends on the loaded section, so it is asked for after ReadProjectHeader of the section being
// written.
QString Currency() { return UnitSuffix(0, CurrentSection()); }

// Where a run is: the section and the valued item being written, for the
// note of a run that stops there.
struct TMistoBehu {
  QString Oddil;
  QString Polozka;
  bool VicOddilu = false;
};
// Filled when a section or an item begins; the item is cleared once it is done. An exception skips
// that clearing, which is how the note learns the item at which the run stopped.
TMistoBehu MistoBehu;

QString PopisMistaBehu() {
  QString text;
  if (!MistoBehu.Polozka.isEmpty())
    text += QStringLiteral(" u položky \"") + MistoBehu.Polozka + QLatin1Char('"');
  // The section is named only in a run of several, where the item's name alone would not tell the
  // place.
  if (MistoBehu.VicOddilu && !MistoBehu.Oddil.isEmpty())
    text += QStringLiteral(" v oddílu \"") + MistoBehu.Oddil + QLatin1Char('"');
  return text;
}

// The message of the exception being handled; empty for a foreign one.
QString ZpravaVyjimky() {
  try {
    // Rethrows the exception in flight to find its type, so this may be called only while a catch
    // block is running; without an active exception the program would terminate.
    throw;
  } catch (const Exception &e) {
    return e.Message();
  } catch (const std::exception &e) {
    return QString::fromLocal8Bit(e.what());
  } catch (...) {
    return {};
  }
}

// A run stopped by an exception: the text written so far ends with a note
// saying where it stopped, and printing asks before it takes the text.
void OznacPrerusenyBeh() {
  if (!ReportWindow)
    return;
  const QString duvod = ZpravaVyjimky();
  const QString poznamka = QStringLiteral("Text ocenění není úplný: generování bylo přerušeno") + PopisMistaBehu() +
                           (duvod.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + duvod);
  QTextDocument &document = ReportWindow->Document();
  // The note is the program's, like the text before it: nothing to save.
  const bool modified = document.isModified();
  QTextCursor cursor(&document);
  cursor.movePosition(QTextCursor::End);
  // An empty document already has one block to write into; otherwise the note gets a paragraph of
  // its own.
  if (!document.isEmpty())
    cursor.insertBlock();
  QTextCharFormat format;
  format.setFontWeight(QFont::Bold);
  format.setForeground(QColor(Qt::red));
  cursor.insertText(poznamka, format);
  document.setModified(modified);
  SetReportStoppedAt(poznamka);
}

// The total that an item's price makes must stay one the report can write
// out in words; the item that would carry it beyond is refused.
void OverCelkemSlovy(double Celkem, const QString &Polozka) {
  // The words reach up to below 10^12; a total below zero is no total that
  // an item carries beyond them.
  if (Celkem < 1e12)
    return;
  // Reached from exactly 1 000 000 000 000 up; 999 999 999 999.99 still passes. The exception ends
  // the whole run, whose catch block then adds the note with this message.
  throw Exception(QStringLiteral("Cena položky \"") + Polozka +
                  QStringLiteral("\" zvyšuje celkovou cenu nad 999 999 999 999") + Currency() +
                  QStringLiteral(", kterou lze vyjádřit slovy: položku nelze do ocenění zahrnout !"));
}

int AddMessage(const QString &Text, TTypZpravy Kind) {
  // Returns -1 without a message window; TReportRun takes a negative index as no messages to show.
  return OknoZpravy ? OknoZpravy->PridejZpravu(-1, Text, Kind) : -1;
}

// The nodes of the section's tree, rebuilt through the tree window when there is one.
QVector<TPolozkaStromu> SectionNodes(int SectionId) {
  if (ProjectTreeWindow) {
    // Moves the window's tree to SectionId, which is why the end of a run rebuilds it for the
    // active section. The nodes are returned by value, so a caller's list stays intact when the
    // tree is rebuilt later.
    ProjectTreeWindow->RebuildWithoutPrices(SectionId);
    return ProjectTreeWindow->Nodes();
  }
  return TStoredItemTree(SectionId).Nodes();
}

// A text part that brings its own page break needs none after it. Texts
// written by other editors end their lines with LF alone.
bool HasOwnPageBreak(const QByteArray &Text) {
  // The mark counts only when it stands directly before the end of its paragraph; the same
  // character inside a line does not suppress the page break.
  for (const char *mark : {"\\'a4\\par\r\n", "\\'1e\\par\r\n", "\\'a4\\par\n", "\\'1e\\par\n"})
    if (Text.contains(mark))
      return true;
  return false;
}

// The introduction or the expert clause: the document's first text part of
// Kind without its colour samples, and its attachments. Returns the text
// written; null when the document has no such part.
QByteArray WriteDocumentTextPart(int Kind, const QByteArray &ColourSamples, bool &Found) {
  TVAIOEngine &e = Engine();
  const int position = e.FindTableByTag(Kind);
  Found = position >= 0;
  if (!Found)
    return {};
  OpenTableGetTag(position);
  QByteArray text;
  // Unpacked here and not left to WriteUserRichText, because the colour samples can be found only
  // in the plain RTF.
  DecompressText(ReadFieldString(e, TTextovaCastRozvrzeni::Text), text);
  if (const qsizetype at = text.indexOf(ColourSamples); at >= 0)
    text.remove(at, ColourSamples.size());
  WriteUserRichText(text, false);
  // Makes the part's table current again after the text was written, since the attachments are
  // read from the current table.
  OpenTableGetTag(position);
  WriteItemAttachments(e, CurrentReportStream, kDescriptionAttachmentsIdent);
  return text;
}

// ---------------------------------------------------------------- guards

// The report file holds the owners' names and shares: only its owner may
// read it, and it never outlives the run, whether the run succeeds or fails.
class TReportFile {
public:
  explicit TReportFile(const QString &Path) : FFile(Path) {
    // A file left behind by a crash may carry looser permissions: start anew.
    if (FFile.exists() && !FFile.remove())
      throw EInOutError(
          QStringLiteral("Soubor %1 nelze vytvořit (%2) !").arg(QDir::toNativeSeparators(Path), FFile.errorString()));
    // NewOnly fails if a file of this name has appeared since the removal above, so the run never
    // writes into a file with permissions other than the ones given here.
    if (!FFile.open(QIODevice::ReadWrite | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
      throw EInOutError(
          QStringLiteral("Soubor %1 nelze vytvořit (%2) !").arg(QDir::toNativeSeparators(Path), FFile.errorString()));
  }
  ~TReportFile() {
    FFile.close();
    FFile.remove();
  }
  TReportFile(const TReportFile &) = delete;
  TReportFile &operator=(const TReportFile &) = delete;
  QFile &Device() { return FFile; }

private:
  QFile FFile;
};

// The information window's progress; hidden again at the end.
class TProgress {
public:
  explicit TProgress(const QString &Text) : FText(Text) { UI().Progress(0, 100, FText); }
  ~TProgress() { UI().Progress(0, 0, QString()); }
  void Position(int Percent) { UI().Progress(Percent, 100, FText); }
  TProgress(const TProgress &) = delete;
  TProgress &operator=(const TProgress &) = delete;

private:
  QString FText;
};

// One report run: ReportRunning, the wait cursor and a project tree to price
// from. Its end shows the messages of the run, loads the current section
// again and rebuilds its tree, however the run ends.
class TReportRun {
public:
  TReportRun() {
    UI().SetCursor(crHourGlass);
    // Both entry points return at once while this is set, so a report cannot be started from
    // within another one.
    ReportRunning = true;
    if (!ProjectTreeWindow) {
      // The price entry points read the tree through the window seam.
      FOwnTree = std::make_unique<TStoredItemTree>(ActiveSectionId, true);
      ProjectTreeWindow = FOwnTree.get();
    }
  }
  ~TReportRun() {
    // Finish was already called on the normal path; this branch serves a run left by an exception.
    // Nothing may escape from here, as an exception leaving a destructor ends the program.
    if (FFinished)
      return;
    try {
      Finish();
    } catch (...) {
      // The fault that stopped the run is the one to show.
    }
  }
  TReportRun(const TReportRun &) = delete;
  TReportRun &operator=(const TReportRun &) = delete;

  void RememberMessageIndex(int Index) { FMessageIndex = Index; }

  void Finish() {
    // Set before the work, so that a Finish that throws is not run a second time by the
    // destructor.
    FFinished = true;
    // Releases the run's globals even when a step below throws. Without it ReportRunning would
    // stay set and no further report could start in this session.
    struct TRelease {
      TReportRun &Run;
      ~TRelease() {
        // The global pointer is dropped while the own tree still exists; FOwnTree is destroyed
        // only after Finish, with the run itself.
        if (Run.FOwnTree && ProjectTreeWindow == Run.FOwnTree.get())
          ProjectTreeWindow = nullptr;
        UI().SetCursor(crDefault);
        ReportRunning = false;
      }
    } release{*this};
    if (OknoZpravy && FMessageIndex >= 0)
      OknoZpravy->ZobrazZpravy(FMessageIndex);
    // The run has loaded one section after another, so the user's active section is loaded again.
    ReadProjectHeader(ActiveSectionId);
    if (!FOwnTree && ProjectTreeWindow)
      ProjectTreeWindow->RebuildWithoutPrices(ActiveSectionId);
  }

private:
  std::unique_ptr<TStoredItemTree> FOwnTree;
  int FMessageIndex = -1;
  bool FFinished = false;
};

// Step 2 of a run: the editor shown, its changed text saved on request and
// cleared. False on Cancel.
bool PrepareReportEditor() {
  if (ReportEditorWindow) {
    ReportEditorWindow->Show();
    // Asked before the document is cleared: on Cancel the changed text is still in the editor.
    if (!ReportEditorWindow->ConfirmSaveChangedText())
      return false;
    ReportEditorWindow->SetReadOnly(false);
  }
  ReportWindow->Document().clear();
  if (ReportEditorWindow)
    ReportEditorWindow->Show();
  return true;
}

// The decree titles of the run list, last section first, stored into the
// records; one title alone when all sections share it.
QString BuildDecreeTitles(TOddilyPosudku &RunList) {
  QString text;
  bool differ = false;
  // Goes backwards and puts each line in front of the text, so the result is in run order:
  // sections A and B give the line of A, then that of B. As a side effect the first section of the
  // list stays loaded.
  for (qsizetype i = RunList.size() - 1; i >= 0; --i) {
    TOddilPosudku &section = RunList[i];
    ReadProjectHeader(section.IDOddilu);
    TitulVyhlasky(section.NazevVyhlasky);
    text = QStringLiteral("Oddíl \"") + section.NazevOddilu + QStringLiteral("\" - ") + section.NazevVyhlasky +
           QLatin1Char('\r') + text;
    // Comparing neighbours is enough: if any two titles in the list differ, some adjacent pair
    // differs too.
    if (i + 1 < RunList.size() && section.NazevVyhlasky != RunList[i + 1].NazevVyhlasky)
      differ = true;
  }
  if (!differ && !RunList.isEmpty())
    text = RunList.first().NazevVyhlasky;
  return TrimText(text);
}

// Header or footer RTF with its placeholders filled, through a scratch editor.
QByteArray FilledPageFrameText(const QString &Stored, const QString &DecreeTitle) {
  QByteArray text;
  DecompressText(ToCp1250(Stored), text);
  if (text.isEmpty())
    return {};
  QTextDocument scratch;
  // A stored text that is no readable RTF is taken as plain text, so its placeholders are still
  // filled.
  if (!ReadRtf(text, scratch))
    scratch.setPlainText(FromCp1250(text));
  DokonciPosudek(scratch, DecreeTitle, QByteArray());
  if (ReportStyle.Cernobile)
    ClearRichEditFormatting(scratch);
  return WriteRtf(scratch);
}

void WritePageFrame(const QString &DecreeTitle) {
  if (!ReportPageFrame)
    return;
  ReportPageFrame->SetHeader(FilledPageFrameText(PageHeaderText, DecreeTitle));
  ReportPageFrame->SetFooter(FilledPageFrameText(PageFooterText, DecreeTitle));
}

QString ReportHeadingOfSection(const TOddilyPosudku &RunList, const TOddilPosudku &Section) {
  // A partial section gets the final heading because its recapitulation also carries the partial
  // sections buffered before it.
  if (RunList.size() == 1 || Section.DilciOddil)
    return QStringLiteral("{BZávěrečná rekapitulace}");
  return QStringLiteral("{BRekapitulace za oddíl \"") + EscapeMarkupText(Section.NazevOddilu) + QStringLiteral("\"}");
}

void WritePriceLine(int Kind, const QString &Name, const QString &PriceText) {
  WriteMarkupLine(QStringLiteral("{C{P") + FormatItemHeading(CurrentSection(), Kind, Name) + QLatin1Char('\t') +
                      PriceText + Currency() + QStringLiteral("\t}}"),
                  kPriceLine);
  WriteMarkupLine(QString(), kJustified);
  WriteMarkupLine(QString(), QByteArray());
  WriteMarkupLine(QString(), QByteArray());
}

// Steps common to the start of a section piece in both generators: the
// section's settings, the messages about them, its tree, the easement cap
// and a clean calculation state. Returns the tree's nodes.
QVector<TPolozkaStromu> BeginSectionPiece(const TOddilPosudku &Section, QString &DecreeTitle, bool Messages) {
  WriteRtfHead();
  // Loads the section's settings first; the messages, the decree title and the easement cap below
  // all read CurrentSection.
  ReadProjectHeader(Section.IDOddilu);
  MistoBehu.Oddil = Section.NazevOddilu;
  MistoBehu.Polozka.clear();
  if (Messages &&
      ((CurrentSection().Metodika == dpUredni && IsDecreeAtLeast(CurrentSection(), kDecree441of2013)) ||
       CurrentSection().Metodika == dpSmernaHodnota) &&
      CurrentSection().PouzitUpravy && !CurrentSection().Overeno)
    AddMessage(QStringLiteral("Formulář \"ZC stavebních pozemků\": chybí uživatelské potvrzení, že znaky O4 až O6 "
                              "odpovídají skutečnosti !"),
               tzChyba);
  const QVector<TPolozkaStromu> nodes = SectionNodes(Section.IDOddilu);
  UI().SetCursor(crHourGlass);
  TitulVyhlasky(DecreeTitle);
  // The cap is a share of this section's total, so it is computed anew for each section; before
  // the decree that introduces it here it is 0.
  EasementCap =
      IsDecreeAtLeast(CurrentSection(), kDecree460of2009) ? kEasementCapShare * ComputeTotalWithoutEasements() : 0;
  // Comes after the cap, so that nothing its computation left behind enters the state in which the
  // items are written.
  ResetValuationState();
  return nodes;
}

void WriteSectionHeading(const TOddilyPosudku &RunList, const TOddilPosudku &Section) {
  if (RunList.size() <= 1)
    return;
  WriteMarkupLine(QStringLiteral("{BOddíl \"") + EscapeMarkupText(Section.NazevOddilu) + QStringLiteral("\"}"),
                  kSectionHeadingPrefix);
  WriteMarkupLine(QString(), kSmallJustified);
}

// The item passes the tests that make it a valued item of the report; its
// table is the current one afterwards.
bool IsValuedNode(const TPolozkaStromu &Node, int Kind) {
  // The order matters: IsTopLevelItemNode opens the item's table and IsItemCounted reads from it.
  // Annexes are left out because WriteAnnexItems writes them at the end of the report.
  return IsTopLevelItemNode(Node) && IsItemKindAllowed(Kind, CurrentSection()) && IsItemCounted() &&
         !IsGeneralItemAnnex(Node.FPozicePolozky);
}

// ---------------------------------------------------------------- the valuation report

struct TOcenenaPolozka {
  int IDPolozky = -1; // the item kind; -1 for a node that is not valued
  QString NazevPolozky;
  double Cena = 0;
  // The three variants stay 0, with empty texts, unless the section is of dpUredni and its
  // settings ask for them.
  double CenaBezKp = 0;
  double CenaBezOpotrebeni = 0;
  double CenaBezKpAOpotrebeni = 0;
  QString Rekapitulace;
  QString RekapitulaceBezKp;
  QString RekapitulaceBezOpotrebeni;
  QString RekapitulaceBezKpAOpotrebeni;
  bool TextPart = false;
  bool SeparateRecap = false;
};

// Total takes the final price of an item with a separate recapitulation and the plain price of any
// other; the variants add up plain prices.
struct TSectionSums {
  double Total = 0;
  double WithoutKp = 0;
  double WithoutWear = 0;
  double WithoutKpAndWear = 0;
};

// One recapitulation variant of an item: its price and recapitulation text.
void PriceVariant(int Position, int Kind, const QString &Name, bool Ungrouped, bool TreeWithoutTotal, bool WithoutKp,
                  bool WithoutWear, double &Price, QString &Recap) {
  // Pricing collects the tree lines that BuildRecapLine then uses, so each variant starts with
  // none; otherwise it would repeat the lines of the variant before it.
  RecapTreeLines.clear();
  Price = ComputePriceVariant(Position, true, WithoutKp, WithoutWear, true);
  QString text;
  RoundItemPrice(CurrentSection(), Price, text, true);
  Recap = BuildRecapLine(Kind, Name, text, Ungrouped, TreeWithoutTotal);
}

std::vector<TOcenenaPolozka> ValueSectionItems(const QVector<TPolozkaStromu> &Nodes, TSectionSums &Sums,
                                               TProgress &Progress) {
  TVAIOEngine &e = Engine();
  // One entry per node at the same index; an entry that keeps IDPolozky = -1 was not valued and is
  // skipped in the recapitulation.
  std::vector<TOcenenaPolozka> items(size_t(Nodes.size()));
  for (qsizetype k = 0; k < Nodes.size(); ++k) {
    const TPolozkaStromu &node = Nodes[k];
    TOcenenaPolozka &item = items[size_t(k)];
    const int position = node.FPozicePolozky;
    const int kind = OpenTableGetTag(position);
    const bool group = kind == kGroupKind;
    // The group's fields are read now, while its table is current; pricing below opens the tables
    // of other items.
    const bool ungrouped = group && ReadFieldChecked(e, TSkupinaRozvrzeni::Neseskupene);
    const bool treeWithoutTotal =
        group && ReadFieldChecked(e, TSkupinaRozvrzeni::Strom) && !ReadFieldChecked(e, TSkupinaRozvrzeni::StromCelkem);
    item.SeparateRecap = std::find(std::begin(kSeparateRecapKinds), std::end(kSeparateRecapKinds), kind) !=
                             std::end(kSeparateRecapKinds) &&
                         ReadFieldChecked(e, TKontejnerRozvrzeni::SamostatnaRekapitulace);

    if (IsValuedNode(node, kind)) {
      WriteNextItemHeading = true;
      // Emptied so that ComputeItemPrice fills in this item's name and not that of the item before
      // it.
      CurrentReportItemName.clear();
      item.IDPolozky = kind;
      item.NazevPolozky = node.FNazevPolozky;
      MistoBehu.Polozka = node.FNazevPolozky;
      RecapTreeLines.clear();

      item.Cena = ComputeItemPrice(position, -1, true);
      QString text;
      RoundItemPrice(CurrentSection(), item.Cena, text, true);
      // Has to follow the pricing directly, before PriceVariant clears the tree lines that belong
      // to the main price.
      item.Rekapitulace = BuildRecapLine(kind, item.NazevPolozky, text, ungrouped, treeWithoutTotal);

      if (CurrentSection().Metodika == dpUredni) {
        if (CurrentSection().VypocetBezKp)
          PriceVariant(position, kind, item.NazevPolozky, ungrouped, treeWithoutTotal, true, false, item.CenaBezKp,
                       item.RekapitulaceBezKp);
        if (CurrentSection().VypocetBezOpotr)
          PriceVariant(position, kind, item.NazevPolozky, ungrouped, treeWithoutTotal, false, true,
                       item.CenaBezOpotrebeni, item.RekapitulaceBezOpotrebeni);
        if (CurrentSection().VypocetBezKpAOpotr)
          PriceVariant(position, kind, item.NazevPolozky, ungrouped, treeWithoutTotal, true, true,
                       item.CenaBezKpAOpotrebeni, item.RekapitulaceBezKpAOpotrebeni);
      }

      item.TextPart = IsGeneralItemTextPart(position);
      // A text part prints no price line and no recapitulation line, yet its price still enters
      // the sums below.
      if (!item.TextPart)
        WritePriceLine(kind, item.NazevPolozky, text);
    }

    if (item.SeparateRecap) {
      TValueGuard<bool> quiet(SuppressReportText, true);
      // Runs only for the final price it returns, with the text suppressed; the visible
      // recapitulation of the item is written later by WriteRecapitulationLines. A container that
      // was not valued comes here with the price 0.
      const double final = WriteTotalAndPriceInWords(false, true, 1, QString(), item.Cena, 0, 0, 0);
      OverCelkemSlovy(final, node.FNazevPolozky);
      Sums.Total += final;
    } else {
      Sums.Total += item.Cena;
    }
    if (item.Cena != 0 || item.SeparateRecap) {
      // The section's total as its final price writes it.
      TValueGuard<bool> quiet(SuppressReportText, true);
      // Checked twice. The plain total comes first, so that a sum too large for words does not
      // reach the wording; then the final price, because rounding can carry it over: 999 999 999
      // 999.60 passes, but rounded to whole crowns it would be refused.
      OverCelkemSlovy(Sums.Total, node.FNazevPolozky);
      OverCelkemSlovy(WriteTotalAndPriceInWords(false, true, 1, QString(), Sums.Total, 0, 0, 0), node.FNazevPolozky);
    }
    MistoBehu.Polozka.clear();
    Sums.WithoutKp += item.CenaBezKp;
    Sums.WithoutWear += item.CenaBezOpotrebeni;
    Sums.WithoutKpAndWear += item.CenaBezKpAOpotrebeni;
    // With 4 nodes the first one moves the progress to 25, the last to 100.
    Progress.Position(int(100 * (k + 1) / Nodes.size()));
  }
  return items;
}

// The recapitulation lines of a section's valued items; returns the
// section's recapitulation text for the item list.
QString WriteRecapitulationLines(const std::vector<TOcenenaPolozka> &Items) {
  QString recap;
  for (const TOcenenaPolozka &item : Items) {
    if (item.IDPolozky < 0 || item.TextPart)
      continue;
    WriteMarkupLine(MergeRecapVariants(item.Rekapitulace, item.RekapitulaceBezKp, item.RekapitulaceBezOpotrebeni,
                                       item.RekapitulaceBezKpAOpotrebeni),
                    kRecapLine);
    if (item.SeparateRecap) {
      // The same call as in ValueSectionItems, now with the text visible, with the item's name and
      // with its variants.
      WriteTotalAndPriceInWords(true, true, 2, item.NazevPolozky, item.Cena, item.CenaBezKp, item.CenaBezOpotrebeni,
                                item.CenaBezKpAOpotrebeni);
      WriteMarkupLine(QString(), QByteArray());
    }
    // The returned text carries the main price alone; the variants appear only in the report's own
    // lines.
    recap += item.Rekapitulace + QStringLiteral("\r\n");
  }
  return recap;
}

// The partial sections whose recapitulation waits for the next one written.
struct TBufferedRecaps {
  QBuffer Stream;
  QVector<int> Sections;
  TBufferedRecaps() { Stream.open(QIODevice::ReadWrite); }
};

void WriteValuationSection(TOddilyPosudku &RunList, int Index, QIODevice &File, TBufferedRecaps &Buffered,
                           TProgress &Progress, QString &DecreeTitle) {
  // A reference into the run list: the totals stored below are read when a later partial section
  // joins them and when the section totals are written.
  TOddilPosudku &section = RunList[Index];
  const QVector<TPolozkaStromu> nodes = BeginSectionPiece(section, DecreeTitle, true);
  TSectionSums sums;

  WriteSectionHeading(RunList, section);
  WriteTextPart(kSectionIntroductionKind, false, section.IDOddilu);
  WriteMarkupLine(QStringLiteral("{BSeznam oceněných položek}"), kJustified);
  WriteMarkupLine(QString(), kJustified);
  // The list stands before the items, but its content is known only when they are priced. The
  // placeholder keeps its place until LoadReportIntoWindow receives the recapitulation text at the
  // end of this function.
  WriteMarkupLine(QStringLiteral("\t<%seznampolozek%>"), kItemListLine);
  WritePageBreakLine();

  const std::vector<TOcenenaPolozka> items = ValueSectionItems(nodes, sums, Progress);

  WriteTextPart(kSectionClosingKind, false, section.IDOddilu);

  QString recap;
  {
    // Remembers the report stream and restores it at the end of the block, so the page break and
    // the RTF tail go into the file even when the recapitulation went into the buffer.
    TValueGuard<QIODevice *> redirect(CurrentReportStream);
    const bool nextPartial = Index + 1 < RunList.size() && RunList[Index + 1].DilciOddil;
    // A partial section waits as long as the next one is partial too. Of three partial sections
    // followed by an ordinary one, the first two are buffered and the third writes the
    // recapitulation of all three. A partial section at the end of the list has no successor and
    // is written.
    const bool written = !(section.DilciOddil && nextPartial);
    if (written) {
      if (CurrentSection().SamostatnaRekapitulace)
        WritePageBreakLine();
      WriteMarkupLine(ReportHeadingOfSection(RunList, section), kSectionHeadingPrefix);
      WriteMarkupLine(QString(), kSmallJustified);
      if (!Buffered.Sections.isEmpty()) {
        // The waiting sections' lines go in before this section's own, which keeps the order of
        // the run list.
        CurrentReportStream->write(Buffered.Stream.data());
        Buffered.Stream.buffer().clear();
        // Emptying the array does not move the buffer's position; the next group has to start
        // writing at 0.
        Buffered.Stream.seek(0);
        for (int b : Buffered.Sections) {
          // Buffered sections stored their plain sums, so the joint total is rounded once: 100 and
          // 200 waiting and 300 here give 600, from which the final price is made.
          sums.Total += RunList[b].CelkovaCenaOddilu;
          sums.WithoutKp += RunList[b].CelkovaCenaOddiluBezKp;
          sums.WithoutWear += RunList[b].CelkovaCenaOddiluBezOpotr;
          sums.WithoutKpAndWear += RunList[b].CelkovaCenaOddiluBezKpAOpotr;
        }
        Buffered.Sections.clear();
      }
    } else {
      CurrentReportStream = &Buffered.Stream;
      Buffered.Sections << Index;
    }

    recap = WriteRecapitulationLines(items);

    // After a joint recapitulation this holds the total of the whole group, while the buffered
    // sections keep their own sums.
    section.CelkovaCenaOddilu = written
                                    ? WriteTotalAndPriceInWords(true, true, 1, QString(), sums.Total, sums.WithoutKp,
                                                                sums.WithoutWear, sums.WithoutKpAndWear)
                                    : sums.Total;
    section.CelkovaCenaOddiluBezKp = sums.WithoutKp;
    section.CelkovaCenaOddiluBezOpotr = sums.WithoutWear;
    section.CelkovaCenaOddiluBezKpAOpotr = sums.WithoutKpAndWear;
    section.JednotkaMeny = TrimWithNbsp(Currency());
  }

  // No break after the last section; the parts that follow bring their own.
  if (Index + 1 < RunList.size())
    WritePageBreakLine();
  WriteRtfTail();
  LoadReportIntoWindow(File, DecreeTitle, RecapTextToRtf(TrimText(recap), QByteArray()));
}

// The sections priced by the newest decree the program carries at a date it
// no longer governs are told, once a run, that its decrees end there.
void WarnAboutNewestDecree(const TOddilyPosudku &RunList) {
  for (const TOddilPosudku &section : RunList) {
    // Leaves the last section it looked at loaded; what follows in the run loads the section it
    // needs by itself.
    ReadProjectHeader(section.IDOddilu);
    if (const QString note =
            NewestDecreeNote(CurrentSection().Metodika, CurrentSection().Vyhlaska, CurrentSection().OceneniKDatu);
        !note.isEmpty()) {
      AddMessage(note, tzVarovani);
      return;
    }
  }
}

// Step 3: the sections to write.
TOddilyPosudku ValuationRunList() {
  TOddilyPosudku runList;
  // Asked only when there is a choice and the active section can stand alone, being neither
  // partial nor left out of reports. The default answer is No, the whole document.
  if (Sections.size() > 1 && !CurrentSection().DilciOddil && !CurrentSection().Nezarazovat &&
      ShowMessageDlgDefBtn(QStringLiteral("\rChcete generovat posudek pouze pro aktuální oddíl ?"), mtConfirmation,
                           MsgButtons({mbYes, mbNo}), 0, mbNo) == mrYes) {
    const int index = SectionIndexById(ActiveSectionId);
    if (index >= 0) {
      TOddilPosudku section = Sections[index];
      ReadProjectHeader(section.IDOddilu);
      // The partial mark is taken from the section's stored settings, loaded one line above, and
      // not from the list entry.
      section.DilciOddil = CurrentSection().DilciOddil;
      runList << section;
    }
    return runList;
  }
  const TOddilyPosudku all = Sections;
  // Works on copies, so the marks set here and the totals of the run do not get into Sections.
  for (TOddilPosudku section : all) {
    ReadProjectHeader(section.IDOddilu);
    if (CurrentSection().Nezarazovat || CurrentSection().Metodika == dpMakler)
      continue;
    section.DilciOddil = CurrentSection().DilciOddil;
    runList << section;
  }
  return runList;
}

// ---------------------------------------------------------------- the expert opinion

void WriteOpinionSection(TOddilyPosudku &RunList, int Index, QIODevice &File, TProgress &Progress,
                         QString &DecreeTitle) {
  TOddilPosudku &section = RunList[Index];
  // Messages are off here, so the reminder about unconfirmed land price features appears only in
  // the valuation report.
  const QVector<TPolozkaStromu> nodes = BeginSectionPiece(section, DecreeTitle, false);
  WriteSectionHeading(RunList, section);
  WriteTextPart(kOpinionIntroductionKind, false, section.IDOddilu);

  struct TPrice {
    bool Valued = false;
    QString Name;
    double Price = 0;
    QString Text;
  };
  std::vector<TPrice> prices(size_t(nodes.size()));
  double sum = 0;
  for (qsizetype k = 0; k < nodes.size(); ++k) {
    const TPolozkaStromu &node = nodes[k];
    TPrice &p = prices[size_t(k)];
    const int position = node.FPozicePolozky;
    const int kind = OpenTableGetTag(position);
    if (IsValuedNode(node, kind)) {
      WriteNextItemHeading = true;
      CurrentReportItemName.clear();
      RecapTreeLines.clear();
      p.Valued = true;
      p.Name = node.FNazevPolozky;
      MistoBehu.Polozka = p.Name;
      p.Price = ComputeItemPrice(position, -1, true);
      if (!IsGeneralItemTextPart(position)) {
        RoundItemPrice(CurrentSection(), p.Price, p.Text, true);
        WritePriceLine(kind, p.Name, p.Text);
      }
      // Text parts are summed too; they merely get no price line at this place and do appear in
      // the recapitulation below.
      sum += p.Price;
      OverCelkemSlovy(sum, p.Name);
      // The sum is written out in words only after rounding, so the rounded value has to stay
      // within the limit as well.
      OverCelkemSlovy(MarketValueRounding(CurrentSection().ZaokrouhleniOddilu, sum), p.Name);
      MistoBehu.Polozka.clear();
    }
    Progress.Position(int(100 * (k + 1) / nodes.size()));
  }

  const QString c = Currency();
  WriteMarkupLine(QStringLiteral("{BZávěrečná rekapitulace}"), kSectionHeadingPrefix);
  WriteMarkupLine(QString(), kSmallJustified);
  // Sets the decimal tab for the lines that follow; they pass an empty prefix and so do not set
  // tabs of their own.
  WriteMarkupLine(QString(), QByteArrayLiteral("\\pard\\tqdec\\tx8100\\f0\\fs20\\par "));
  for (const TPrice &p : prices) {
    if (!p.Valued)
      continue;
    // A copy, as the stored price is not to be touched while its text is made again.
    double price = p.Price;
    QString text;
    RoundItemPrice(CurrentSection(), price, text, true);
    WriteMarkupLine(EscapeMarkupText(p.Name) + QLatin1Char('\t') + text + c, QByteArray());
  }
  WriteMarkupLine(QString(), QByteArray());
  WriteMarkupLine(QStringLiteral("{BCelkem\t") + FormatMoney(2, sum) + c + QLatin1Char('}'), QByteArray());
  WriteMarkupLine(QString(), QByteArray());
  // The total line above shows the plain sum; from here on the figures, the words and the stored
  // section price all use the rounded value, so they agree with each other.
  sum = MarketValueRounding(CurrentSection().ZaokrouhleniOddilu, sum);
  WriteMarkupLine(QString(), QByteArray());
  WriteMarkupLine(QStringLiteral("{BOdhad tržní hodnoty činí"), kCentred24);
  WriteMarkupLine(QString(), QByteArray());
  WriteMarkupLine(QStringLiteral("{B") + FormatMoney(0, sum) + c + QLatin1Char('}'),
                  QByteArrayLiteral("\\pard\\qc\\f0\\fs40 "));
  WriteMarkupLine(QString(), kCentred24);
  WriteMarkupLine(QStringLiteral("slovy:"), kCentred24);
  WriteMarkupLine(QStringLiteral("{B") + NumberToCzechWords(sum) + c + QLatin1Char('}'), kCentred24);
  WriteMarkupLine(QString(), QByteArrayLiteral("\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 "));
  section.CelkovaCenaOddilu = sum;
  section.JednotkaMeny = TrimWithNbsp(c);

  WriteTextPart(kOpinionClosingKind, false, section.IDOddilu);
  WriteRtfTail();
  // No recapitulation text is passed, because the opinion writes no item list placeholder.
  LoadReportIntoWindow(File, DecreeTitle, QByteArray());
}

} // namespace

// ---------------------------------------------------------------- entry points

namespace {
QString StoppedAtNote;
} // namespace

const QString &ReportStoppedAt() { return StoppedAtNote; }

void SetReportStoppedAt(const QString &Note) { StoppedAtNote = Note; }

QString ReportFileName() {
  const QFileInfo working(Engine().TempFileName());
  // Placed beside the working file with its last suffix replaced: a working file data.v1.tmp gives
  // data.v1.rtf in the same directory.
  return working.dir().filePath(working.completeBaseName() + QStringLiteral(".rtf"));
}

void ShowReport() {
  if (!ReportWindow || ReportRunning)
    return;
  if (IsBrokerDocument(CurrentSection()))
    GenerujOdborneVyjadreni();
  else
    GenerujPosudek();
}

void GenerujPosudek() {
  if (!ReportWindow || ReportRunning)
    return;
  TReportRun run;
  if (!PrepareReportEditor()) {
    // On Cancel the run is closed explicitly, so that a fault in closing it reaches the caller;
    // the destructor would swallow it.
    run.Finish();
    return;
  }
  // Cleared only after the old text is gone. On Cancel the editor keeps its text, and with it the
  // note that this text is incomplete.
  SetReportStoppedAt(QString());
  TOddilyPosudku runList = ValuationRunList();
  MistoBehu = {QString(), QString(), runList.size() > 1};

  QString lastTitle;
  // Laid out once, when the whole text is in: before its page header, which
  // the editor shows with it.
  std::optional<TLayoutPause> pause(std::in_place, ReportWindow->Document());
  try {
    TProgress progress(QStringLiteral("Probíhá generování ocenění, moment prosím..."));
    TReportOwnerListScope owners;
    // Keeps the index of the title message, from which the run's messages are shown when it
    // finishes.
    run.RememberMessageIndex(
        AddMessage(QStringLiteral("Generování ocenění (") + NowAsText() + QLatin1Char(')'), tzTitulek));
    if (RoundPricesToWholeCrowns(CurrentSection()) && !IsCurrentDecree(CurrentSection(), kDecree178of1994))
      AddMessage(QStringLiteral("V rozporu se zněním vyhlášky je použito zaokrouhlení zjištěných cen položek na celé "
                                "Kč !"),
                 tzChyba);
    WarnAboutNewestDecree(runList);

    QTextDocument &editor = ReportWindow->Document();
    {
      // These three are destroyed in reverse order of declaration, so keep the order: the stream
      // pointer must be restored before the file it points to is removed.
      TFrozenEditor frozen(editor);
      TReportFile file(ReportFileName());
      TValueGuard<QIODevice *> stream(CurrentReportStream, &file.Device());
      ResetValuationState();

      // The joint titles serve the introduction and the closing piece; the section pieces set
      // lastTitle to the title of their own decree.
      const QString titles = BuildDecreeTitles(runList);

      WriteRtfHead();
      WriteIntroductionPart();
      WriteRtfTail();
      LoadReportIntoWindow(file.Device(), titles, QByteArray());
      // The placeholders stand in the introduction, so they can be replaced only once it has been
      // loaded into the window.
      FillFindingsPlaceholders();

      TBufferedRecaps buffered;
      for (int s = 0; s < runList.size(); ++s)
        WriteValuationSection(runList, s, file.Device(), buffered, progress, lastTitle);

      WriteRtfHead();
      // Runs after all sections, since it needs the totals that WriteValuationSection stored in
      // the list. For a single section it would only repeat that section's result.
      if (runList.size() > 1)
        WriteSectionTotals(runList);
      if (OwnersInRecapitulation)
        WriteRecapitulationByOwners();
      WriteReportClosingPart();
      WriteExpertClausePart();
      WriteAnnexItems(runList);
      WriteTextPart(kAnnexesKind, true, -1);
      WriteRtfTail();
      LoadReportIntoWindow(file.Device(), titles, QByteArray());
      // The stream and the file go before the editor is thawed.
    }
    // Done after the last piece is loaded, so that the formatting is removed from the whole text
    // at once.
    if (ReportStyle.Cernobile)
      ClearRichEditFormatting(editor);
    pause.reset();
    WritePageFrame(lastTitle);
  } catch (...) {
    // The note goes in while the exception is still active, because its message is taken from
    // there. The rethrow then lets the run's destructor clean up and the caller show the fault.
    OznacPrerusenyBeh();
    throw;
  }
  // Called here and not left to the destructor, so that a failure to reload the active section is
  // reported.
  run.Finish();
}

void GenerujOdborneVyjadreni() {
  if (!ReportWindow || ReportRunning)
    return;
  TReportRun run;
  if (!PrepareReportEditor()) {
    run.Finish();
    return;
  }
  SetReportStoppedAt(QString());
  TOddilyPosudku runList;
  // The opinion covers the active section alone; if it is not in the list, the run writes only the
  // annexes.
  if (const int index = SectionIndexById(ActiveSectionId); index >= 0)
    runList << Sections[index];
  MistoBehu = {};

  QString lastTitle;
  // Laid out once, when the whole text is in: before its page header, which
  // the editor shows with it.
  std::optional<TLayoutPause> pause(std::in_place, ReportWindow->Document());
  try {
    TProgress progress(QStringLiteral("Probíhá generování odborného vyjádření, moment prosím..."));
    run.RememberMessageIndex(
        AddMessage(QStringLiteral("Generování odborného vyjádření (") + NowAsText() + QLatin1Char(')'), tzTitulek));

    QTextDocument &editor = ReportWindow->Document();
    {
      TFrozenEditor frozen(editor);
      TReportFile file(ReportFileName());
      TValueGuard<QIODevice *> stream(CurrentReportStream, &file.Device());
      ResetValuationState();

      const QString titles = BuildDecreeTitles(runList);
      for (int s = 0; s < runList.size(); ++s)
        WriteOpinionSection(runList, s, file.Device(), progress, lastTitle);
      // The opinion's introduction names the findings and the market analysis too.
      FillFindingsPlaceholders();

      WriteRtfHead();
      // Unlike the valuation report, the opinion takes in annex items that are excluded from the
      // valuation.
      WriteAnnexItems(runList, true);
      WriteTextPart(kAnnexesKind, true, -1);
      WriteRtfTail();
      LoadReportIntoWindow(file.Device(), titles, QByteArray());
    }
    if (ReportStyle.Cernobile)
      ClearRichEditFormatting(editor);
    pause.reset();
    WritePageFrame(lastTitle);
  } catch (...) {
    OznacPrerusenyBeh();
    throw;
  }
  run.Finish();
}

// ---------------------------------------------------------------- text parts

bool WriteTextPart(int Kind, bool PageBreakFirst, int SectionId) {
  TVAIOEngine &e = Engine();
  // A negative SectionId looks for a part of the whole document, any other for the part that
  // belongs to that section.
  const int position = SectionId >= 0 ? FindSectionTextPart(Kind, SectionId) : e.FindTableByTag(Kind);
  if (position < 0)
    return false;
  OpenTableGetTag(position);
  using L = TTextovyEditorRozvrzeni;
  // The photos' count heads their field.
  if (ReadFieldInteger(e, L::PocetRadku) < 1 && e.ReadInteger(L::Fotografie.Ident, 0, 0, 0) < 1)
    return false;
  // Reached only when the part has lines or photos, so an empty part leaves no blank page behind.
  if (PageBreakFirst)
    WritePageBreakLine();
  WriteUserRichText(ReadFieldString(e, L::Text), false);
  OpenTableGetTag(position);
  WriteItemAttachments(e, CurrentReportStream, kDescriptionAttachmentsIdent);
  return true;
}

void WriteIntroductionPart() {
  bool found = false;
  const QByteArray text = WriteDocumentTextPart(kIntroductionKind, kIntroductionColourSamples, found);
  // A missing introduction gets no break either; otherwise the report would begin with an empty
  // page.
  if (found && !HasOwnPageBreak(text))
    WritePageBreakLine();
}

void WriteExpertClausePart() {
  // Tested ahead of the writing, because the page break below must not appear when the document
  // has no clause.
  if (Engine().FindTableByTag(kExpertClauseKind) < 0)
    return;
  if (ExpertClauseOnOwnPage)
    WritePageBreakLine();
  bool found = false;
  WriteDocumentTextPart(kExpertClauseKind, kExpertClauseColourSamples, found);
}

void WriteReportClosingPart() { WriteTextPart(kReportClosingKind, true, -1); }

void WriteAnnexItems(const TOddilyPosudku &RunList, bool IncludeExcluded) {
  // Shared by all sections: one page break precedes the first annex of the whole report, and none
  // is written when there are no annexes.
  bool first = true;
  for (const TOddilPosudku &section : RunList) {
    ReadProjectHeader(section.IDOddilu);
    MistoBehu.Oddil = section.NazevOddilu;
    for (const TPolozkaStromu &node : SectionNodes(section.IDOddilu)) {
      const int position = node.FPozicePolozky;
      // IsGeneralItemAnnex leaves a general item's table current.
      if (!IsGeneralItemAnnex(position) || !(IncludeExcluded || IsItemCounted()))
        continue;
      if (first)
        WritePageBreakLine();
      first = false;
      WriteNextItemHeading = true;
      MistoBehu.Polozka = node.FNazevPolozky;
      // Called for the text it writes; the price is dropped. With IncludeExcluded the exclusion is
      // switched off, since an excluded item would otherwise return 0 before its writer runs.
      ComputeItemPrice(position, -1, !IncludeExcluded);
      MistoBehu.Polozka.clear();
    }
  }
}

void FillFindingsPlaceholders() {
  if (!ReportWindow)
    return;
  TVAIOEngine &e = Engine();
  const struct {
    int Kind;
    QByteArray Placeholder;
  } parts[] = {{kFindingsKind, QByteArrayLiteral("<%nalez%>")},
               {kMarketAnalysisKind, QByteArrayLiteral("<%analyzatrhu%>")}};
  for (const auto &part : parts) {
    const int position = e.FindTableByTag(part.Kind);
    // When the document has no such part, its placeholder is left as it is in the text.
    if (position < 0)
      continue;
    // The replacement gets only the engine, so the part's table has to be the current one when it
    // is called.
    OpenTableGetTag(position);
    if (NahradZastupnyText(ReportWindow->Document(), part.Placeholder, e))
      MarkReportTextUnfilled(0);
  }
}
