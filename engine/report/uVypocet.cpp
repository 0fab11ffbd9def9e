/*
 * Prices items of the project tree outside a full report run: one item, the sum of all, a variant
 * with parts left out, or a preview written as RTF and loaded into the report window. Settings
 * pass to the item writers through shared globals such as SuppressReportText, ExcludeEasements and
 * EasementCap, so the order of steps matters. The easement cap comes first, because finding it may
 * price the whole tree; then the state is reset, and only then are the flags set, since the reset
 * clears them. Freezing and thawing the report editor form a pair that keeps the editor's own
 * settings in between.
 */
#include "engine/report/uVypocet.h"
#include "decree/uIdPredpisu.h"
#include "engine/report/uGenerovani.h"
#include "persistence/layout/uSouhrnneRozvrzeni.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/unIdentifikatory.h"

#include "decree/uPredpisy.h"
#include "decree/uSluzbyOceneni.h"
#include "engine/report/uCenaPolozky.h"
#include "engine/report/uHlavaZpravy.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uZapisovac.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unRtfHlavicka.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"

#include <QBuffer>
#include <QHash>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_set>
#include <vector>

namespace {

constexpr int kPricingStackLength = 256;
constexpr TColor kBlack = 0x000000;
constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kGrey = 0x808080;

TVAIOEngine &Engine() { return DM->IOEngine; }

// A static inside the function is created on first use, so resets can be registered even while
// other units are still initialising their globals.
std::vector<std::function<void()>> &ExtraResets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

// Every price in the project tree resets the state; the colour table is built
// and searched again only when the report style has changed since.
void SetColourSlots() {
  static std::optional<TStylOceneni> lastStyle;
  static decltype(ReportColourIndexes) lastIndexes{};
  const TStylOceneni &s = ReportStyle;
  // An empty lastStyle never equals a style, so the first call always builds the table.
  if (lastStyle == s) {
    ReportColourIndexes = lastIndexes;
    return;
  }
  QByteArray header;
  BuildRtfHeader(header);
  const bool bw = s.Cernobile;
  // The position in this list is the slot number in ReportColourIndexes, so the order must match
  // what the slots are used for. In black and white, texts turn black, row backgrounds white and
  // the table frame grey.
  const TColor colours[] = {
      bw ? kBlack : s.BarvaNazvu,
      bw ? kWhite : s.BarvaRadkuNazvu,
      bw ? kBlack : s.BarvaZjisteneCeny,
      bw ? kWhite : s.BarvaRadkuZjisteneCeny,
      bw ? kBlack : s.BarvaZvyraznenehoTextu,
      bw ? kBlack : s.BarvaDilciCastkyKc,
      bw ? kBlack : s.BarvaParagrafu,
      bw ? kWhite : s.BarvaLichehoRadku,
      bw ? kWhite : s.BarvaSudehoRadku,
      bw ? kGrey : s.BarvaRameckuTabulky,
  };
  // Checks the number of colours only; a swapped order would still compile.
  static_assert(std::size(colours) == std::tuple_size_v<decltype(ReportColourIndexes)>);
  for (std::size_t slot = 0; slot < std::size(colours); ++slot)
    ReportColourIndexes[slot] = FindRtfColorIndex(header, colours[slot]);
  lastStyle = s;
  lastIndexes = ReportColourIndexes;
}

// Sets a flag back to false however the scope ends.
class TFlagReset {
public:
  explicit TFlagReset(bool &Flag) : FFlag(Flag) {}
  ~TFlagReset() { FFlag = false; }
  TFlagReset(const TFlagReset &) = delete;
  TFlagReset &operator=(const TFlagReset &) = delete;

private:
  // Held by reference, so the flag must outlive this object.
  bool &FFlag;
};

// The editor's settings from before the freeze, which ThawReportEditor gives back.
struct TFrozenState {
  bool SignalsBlocked;
  bool UndoRedoEnabled;
};

// Kept per editor, so that a second freeze cannot lose what the first one saved.
QHash<QTextDocument *, TFrozenState> &FrozenEditors() {
  static QHash<QTextDocument *, TFrozenState> frozen;
  return frozen;
}

// Searches depth first through container members, references of general items and the reference
// slots of other kinds. Seen holds the positions already visited, so items that refer to each
// other in a circle end the search instead of repeating it.
bool MayPriceEasementFrom(int Position, std::unordered_set<int> &Seen) {
  if (Position <= 0 || !Seen.insert(Position).second)
    return false;
  TVAIOEngine &e = Engine();
  const int kind = OpenTableGetTag(Position);
  if (kind == kEasementKind)
    return true;
  if (IsContainerKind(kind)) {
    TStringList members;
    // The whole list is read before the recursion, which opens other tables in the same engine.
    ReadStringsFromTable(e, TKontejnerRozvrzeni::Clenove.Ident, members);
    for (int i = 0; i < members.Count(); ++i)
      if (MayPriceEasementFrom(e.FindTableByID(members.Objects(i)), Seen))
        return true;
    return false;
  }
  if (kind == kGeneralItemKind) {
    if (!ReadFieldChecked(e, TObecneRozvrzeni::Odkazem))
      return false;
    const int ref = ReadFieldInteger(e, TObecneRozvrzeni::Odkaz);
    // A whole section may hold easements of its own.
    if (RefToSectionID(ref) >= 0)
      return true;
    return ref >= 0 && MayPriceEasementFrom(e.FindTableByID(ref), Seen);
  }
  int slots[4];
  // All four references are fetched before any of them is followed, for the same reason; a slot of
  // 0 or below ends at the first test of the recursion.
  ReadItemReferences(Position, slots[0], slots[1], slots[2], slots[3]);
  for (int slot : slots)
    if (MayPriceEasementFrom(slot, Seen))
      return true;
  return false;
}

// The cap as the report sets it: 80 % of the total without easements, from
// decree 460/2009 on. Base is that total when the caller knows it, else 0.
void SetEasementCapFor(int Position, double Base) {
  // An item that can reach no easement is spared the pricing pass over the whole tree.
  if (!IsDecreeAtLeast(CurrentSection(), kDecree460of2009) || !MayPriceEasement(Position)) {
    EasementCap = 0;
    return;
  }
  if (Base == 0)
    Base = ComputeTotalWithoutEasements();
  // With a base of 1 000 000 the cap is 800 000.
  EasementCap = kEasementCapShare * Base;
}

} // namespace

void TStoredItemTree::RebuildWithoutPrices(int SectionId) {
  // The upper 32 bits hold SectionId and the lower ones the loaded section: 3 and 7 give
  // 12884901895. The cast to quint32 keeps a negative id from setting the upper bits as well.
  const qint64 key = (qint64(SectionId) << 32) | quint32(LoadedSectionId);
  if (FKeepSections) {
    // A kept tree comes back as it was first built, so later changes to the items do not show in
    // it.
    if (const auto built = FBuilt.constFind(key); built != FBuilt.cend()) {
      FNodes = built.value();
      return;
    }
  }
  TStringList pairs;
  BuildSectionItemTree(pairs, SectionId);
  FNodes = OrderedTreeNodes(pairs);
  if (FKeepSections)
    FBuilt.insert(key, FNodes);
}

void AddValuationStateReset(std::function<void()> Reset) { ExtraResets().push_back(std::move(Reset)); }

// Clears what an earlier pricing run left in the globals. The flags go to their defaults here, so
// a caller sets its own afterwards.
void ResetValuationState() {
  RecapTreeLines.clear();
  ResetItemHeadingState();
  SuppressReportText = false;
  WriteNextItemHeading = true;
  PricingStack = QVector<TPolozkaZasobniku>(kPricingStackLength);
  PricingStackCount = 0;
  ResetUserTextState();
  PriceWithoutKp = false;
  PriceWithoutWear = false;
  ExcludeEasements = false;
  PriceVariantRun = false;
  for (const std::function<void()> &reset : ExtraResets())
    reset();
  PricingDepth = 0;
  SetColourSlots();
  StylTabulky.RadekTabulky = false;
  StylTabulky.TypRadku = trNormalniRadek;
  PageBreakWritten = true;
}

double ComputeTotalWithoutEasements() {
  if (!ProjectTreeWindow)
    return 0;
  const QVector<TPolozkaStromu> nodes = ProjectTreeWindow->Nodes();
  const bool anyEasement = std::any_of(nodes.cbegin(), nodes.cend(), [](const TPolozkaStromu &n) {
    return ReadTableKind(n.FPozicePolozky) == kEasementKind;
  });
  // Here 0 means that there is nothing to cap, not that the items have no value; it also saves
  // pricing them.
  if (!anyEasement)
    return 0;

  // Must come before the flags are set, as it would switch both of them off again.
  ResetValuationState();
  TFlagReset suppress(SuppressReportText);
  TFlagReset exclude(ExcludeEasements);
  SuppressReportText = true;
  ExcludeEasements = true;
  double total = 0;
  for (const TPolozkaStromu &node : nodes) {
    const int pos = node.FPozicePolozky;
    // TableTag() and IsItemCounted() take no position and so depend on which table is current at
    // that point; keep the order of the tests.
    if (IsTopLevelItemNode(node) && IsItemKindAllowed(Engine().TableTag(), CurrentSection()) && IsItemCounted() &&
        !IsGeneralItemAnnex(pos))
      total += ComputeItemPrice(pos, -1, true);
  }
  return total;
}

bool MayPriceEasement(int Position) {
  std::unordered_set<int> seen;
  return MayPriceEasementFrom(Position, seen);
}

// Total is the total without easements when the caller has it, 0 to have it computed. Refused
// during a report, which uses the same global state.
double ComputeSingleItemPrice(int Position, double Total) {
  if (!ProjectTreeWindow || ReportRunning)
    return 0;
  // Before the reset, because this may run a pricing pass of its own and leave its traces in the
  // state.
  SetEasementCapFor(Position, Total);
  ResetValuationState();
  TFlagReset suppress(SuppressReportText);
  SuppressReportText = true;
  RecapTreeLines.clear();
  return ComputeItemPrice(Position, -1, true);
}

void PreviewItemValuation(int Position, bool SetCaption) {
  if (!ProjectTreeWindow || ReportRunning)
    return;
  // Warnings of the writers are not collected during a preview.
  ReportRunning = false;

  if (ReportEditorWindow) {
    if (!ReportWindow) {
      ReportEditorWindow->CreateReportWindow();
    } else {
      // If the user declines, the preview ends before anything in the editor is touched.
      if (!ReportEditorWindow->ConfirmSaveChangedText())
        return;
      ReportEditorWindow->ShowMaximized();
    }
    if (SetCaption) {
      ReportEditorWindow->SetCaption(QStringLiteral("Náhled ocenění položky (text nelze editovat)"));
      ReportEditorWindow->SetReadOnly(false);
      if (ReportWindow) {
        ReportWindow->Document().clear();
        SetReportStoppedAt(QString());
      }
      ReportEditorWindow->Show();
    }
  }

  ProjectTreeWindow->RebuildWithoutPrices(ActiveSectionId);
  TBusyCursor wait;
  SetEasementCapFor(Position, 0);

  QBuffer stream;
  stream.open(QIODevice::ReadWrite);
  // Declared after the buffer, so the guard ends first and the global pointer does not outlive the
  // stream it points to.
  TValueGuard<QIODevice *> streamScope(CurrentReportStream, &stream);
  TReportOwnerListScope owners;
  WriteRtfHead();
  ResetValuationState();
  WriteNextItemHeading = true;
  CurrentReportItemName.clear();
  RecapTreeLines.clear();

  // Written in full even when the item is excluded from the valuation.
  double price = ComputeItemPrice(Position, -1, false);
  QString priceText;
  RoundItemPrice(CurrentSection(), price, priceText, true);

  TVAIOEngine &e = Engine();
  int kind = 0;
  int id = 0;
  QString name;
  ReadItemHeader(Position, kind, name, id);
  const bool ungrouped = kind == kGroupKind && ReadFieldChecked(e, TSkupinaRozvrzeni::Neseskupene);
  const bool treeWithoutTotal = kind == kGroupKind && ReadFieldChecked(e, TSkupinaRozvrzeni::Strom) &&
                                !ReadFieldChecked(e, TSkupinaRozvrzeni::StromCelkem);
  const QByteArray itemList =
      RecapTextToRtf(BuildRecapLine(kind, name, priceText, ungrouped, treeWithoutTotal), QByteArray());

  // The closing line with heading and price is written only for kinds the decree allows, and not
  // for annexes or text parts.
  if (IsItemKindAllowed(kind, CurrentSection()) && !IsGeneralItemAnnex(Position) && !IsGeneralItemTextPart(Position)) {
    WriteMarkupLine(QStringLiteral("{C{P") + FormatItemHeading(CurrentSection(), kind, name) + QLatin1Char('\t') +
                        priceText + UnitSuffix(0, CurrentSection()) + QStringLiteral("\t}}"),
                    QByteArrayLiteral("\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "));
    WriteMarkupLine(QString(), QByteArrayLiteral("\\pard\\qj\\f0 "));
  }
  // The RTF has to be complete before it is loaded into the editor below.
  WriteRtfTail();

  if (ReportWindow) {
    QTextDocument &editor = ReportWindow->Document();
    // Objects are destroyed in reverse order, so the freeze ends first and the page comes back
    // last, when the text is laid out once.
    const TLayoutPause pause(editor);
    TFrozenEditor frozen(editor);
    QString title;
    TitulVyhlasky(title);
    LoadReportIntoWindow(stream, title, itemList);
    if (ReportStyle.Cernobile)
      ClearRichEditFormatting(editor);
  }
  if (ReportEditorWindow)
    ReportEditorWindow->SetReadOnly(true);
}

double ComputeTotalOfAllItems(bool RefreshTree) {
  if (!ProjectTreeWindow || ReportRunning)
    return 0;
  if (RefreshTree)
    ProjectTreeWindow->RebuildWithoutPrices(ActiveSectionId);
  TBusyCursor wait;
  // This pass resets the state and sets flags itself, so it has to finish before the reset and the
  // flags below.
  EasementCap =
      IsDecreeAtLeast(CurrentSection(), kDecree460of2009) ? kEasementCapShare * ComputeTotalWithoutEasements() : 0;

  ResetValuationState();
  TFlagReset suppress(SuppressReportText);
  SuppressReportText = true;
  double total = 0;
  for (const TPolozkaStromu &node : ProjectTreeWindow->Nodes()) {
    if (!IsTopLevelItemNode(node))
      continue;
    double price = ComputeItemPrice(node.FPozicePolozky, -1, true);
    QString text;
    RoundItemPrice(CurrentSection(), price, text, true);
    // Adds the price as RoundItemPrice leaves it; the text it produces is not needed here.
    total += price;
  }
  return total;
}

// Works on the state as it stands, without a reset or a new cap. All five flags are false
// afterwards, whatever they were before the call.
double ComputePriceVariant(int Position, bool Quiet, bool WithoutKp, bool WithoutWear, bool ExcludeEasementItems) {
  TFlagReset suppress(SuppressReportText);
  TFlagReset variant(PriceVariantRun);
  TFlagReset withoutKp(PriceWithoutKp);
  TFlagReset withoutWear(PriceWithoutWear);
  TFlagReset exclude(ExcludeEasements);
  SuppressReportText = Quiet;
  PriceVariantRun = true;
  PriceWithoutKp = WithoutKp;
  PriceWithoutWear = WithoutWear;
  ExcludeEasements = ExcludeEasementItems;
  return ComputeItemPrice(Position, -1, true);
}

void FreezeReportEditor(QTextDocument &Edit) {
  QHash<QTextDocument *, TFrozenState> &frozen = FrozenEditors();
  // A second freeze only clears the text again; saving once more would store the blocked signals
  // and disabled undo as if they were the editor's own settings.
  if (!frozen.contains(&Edit)) {
    frozen.insert(&Edit, {Edit.signalsBlocked(), Edit.isUndoRedoEnabled()});
    Edit.setUndoRedoEnabled(false);
    Edit.blockSignals(true);
  }
  Edit.clear();
}

void ThawReportEditor(QTextDocument &Edit) {
  QHash<QTextDocument *, TFrozenState> &frozen = FrozenEditors();
  const auto it = frozen.find(&Edit);
  // An editor that was not frozen is left alone.
  if (it == frozen.end())
    return;
  // Copied, because erasing the entry invalidates the iterator.
  const TFrozenState state = *it;
  frozen.erase(it);
  Edit.setUndoRedoEnabled(state.UndoRedoEnabled);
  Edit.clearUndoRedoStacks();
  // Done while signals are still blocked, so that listeners are not told about the loading as if
  // it were an edit.
  Edit.setModified(false);
  Edit.blockSignals(state.SignalsBlocked);
}
