#pragma once
// The entry points that price items outside a whole report: the price an
// item window shows, the read-only preview of one item's valuation, the total
// of all items, the price variants of the recapitulation and the basis of the
// easement cap; the reset of the calculation state before every run; and the
// freezing of an editor while RTF is loaded into it.

#include "storage/document/uOdkazy.h"
#include "storage/document/uRozhraniOken.h" // ProjectTreeWindow, ReportEditorWindow

#include <QHash>
#include <QString>
#include <QVector>

#include <functional>

class QTextDocument;

// The project tree as the stored document defines it, without a window.
// While ProjectTreeWindow is null the price entry points price nothing.
// KeepSections is for a tree that lives while the document stays as it is,
// as in a report run: each section's tree is then built only once for each
// section header loaded, whose decree decides which references count.
class TStoredItemTree final : public IProjectTreeWindow {
public:
  explicit TStoredItemTree(int SectionId, bool KeepSections = false) : FKeepSections(KeepSections) {
    RebuildWithoutPrices(SectionId);
  }
  void RebuildWithoutPrices(int SectionId) override;
  QVector<TPolozkaStromu> Nodes() const override { return FNodes; }

private:
  bool FKeepSections;
  QHash<qint64, QVector<TPolozkaStromu>> FBuilt;
  QVector<TPolozkaStromu> FNodes;
};

// Back to the start values of a price run: the calculation state, the
// first-use registries, the embedded user texts, the table state, the page
// break flag and the colour slots of the report style. EasementCap,
// CurrentReportItemName, ReportRunning and the report stream stay.
void ResetValuationState();
// Further state of writer modules that every run starts afresh; the reset
// runs at each ResetValuationState.
void AddValuationStateReset(std::function<void()> Reset);

// The unrounded total of the top-level items of the tree with easements left
// out; 0 without an easement in the tree. Resets the calculation state.
double ComputeTotalWithoutEasements();
// Whether pricing the item at Position may price an easement: it is one, or
// a container or reference leads to one, or it takes a whole section's price.
bool MayPriceEasement(int Position);

// The price an item window shows; Total is the total without easements the
// window has computed, or 0. 0 while a report runs.
double ComputeSingleItemPrice(int Position, double Total);
// The valuation text of one item in the report window, read-only, even for
// an excluded item. Nothing while a report runs.
void PreviewItemValuation(int Position, bool SetCaption);
// The sum of the rounded prices of the top-level items of the tree.
double ComputeTotalOfAllItems(bool RefreshTree);
// The price of the item without the saleability coefficient and/or wear.
double ComputePriceVariant(int Position, bool Quiet, bool WithoutKp, bool WithoutWear, bool ExcludeEasements);

// No change notifications and no undo while RTF is loaded into Edit; its
// text is cleared. A second freeze of a frozen editor changes nothing more.
void FreezeReportEditor(QTextDocument &Edit);
// Notifications back, undo history and modified flag cleared.
void ThawReportEditor(QTextDocument &Edit);
// The report editor frozen for the scope and thawed however it ends.
class TFrozenEditor {
public:
  explicit TFrozenEditor(QTextDocument &Edit) : FEdit(Edit) { FreezeReportEditor(Edit); }
  ~TFrozenEditor() { ThawReportEditor(FEdit); }
  TFrozenEditor(const TFrozenEditor &) = delete;
  TFrozenEditor &operator=(const TFrozenEditor &) = delete;

private:
  QTextDocument &FEdit;
};
