#pragma once
// The seams through which the core reaches the windows of the application.
// The core calls them; the application installs its windows into them at
// start-up (the tests install fakes). Each is null (empty) while its window
// does not exist, and the callers then do without it.
//
// Installed here:
//   OknoZpravy          the messages window: findings of the calculation,
//                       the report generators and the decree conversion
//   Paragrafy           the item-kind chooser
//   OknaPolozek         the open item windows ("store all item windows" is
//                       StoreAllItemWindows of uIOStrojOkna.h over them)
//   ActiveItemWindow    the active item window
//   ProjectTreeWindow   the project tree the price entry points walk
//   ProjectProperties   the project-properties window (TNastaveni)
//   ReportEditorWindow  the report window of the preview
//   ReportWindow        the editor into which a report run writes
//   ReportPageFrame     the page header and footer of that editor
//   TitleTextWidthPixels  the main window's measure of report titles
// Installed by the application as well, but declared beside their callers
// because those lie below this layer or name controls:
//   UI()                     message boxes, cursor, progress, clipboard
//                            (storage/engine/unUserInterface.h)
//   HiddenRichEdit           storage/helpers/unPomucky.h
//   EditorDefaultsHost       uRtfHlavickaWidgets.h (the controls)
//   PureRtfEditor            uRtfPrevod.h (the controls)
//   MainToolbar, InsertRtfAtCursor   ui/helpers/unPomuckyWidgets.h
//   LocationMatcher          ui/helpers/unPevneSeznamyWidgets.h

#include "storage/document/uOdkazy.h"

#include <QString>
#include <QVector>

#include <functional>
#include <span>

class QTextDocument;
class QWidget;

// ---------------------------------------------------------------------------
// Messages window

// Message kinds; a heading (tzTitulek) opens a group of messages.
enum TTypZpravy { tzNeznama = 0, tzTitulek = 1, tzInformace = 2, tzVarovani = 3, tzChyba = 4 };

struct TZprava {
  int IDPolozky = -1; // table id of the item; -1 or 0 for none
  QString Zprava;
  TTypZpravy Typ = tzNeznama;
  bool operator==(const TZprava &) const = default;
};
using TZpravy = QVector<TZprava>;

// The list is the open document's: the document store writes and reads it.
class IOknoZpravy {
public:
  virtual ~IOknoZpravy() = default;
  // Appends a message and returns its index; the list view is refreshed only
  // by the two below.
  virtual int PridejZpravu(int idPolozky, const QString &zprava, TTypZpravy typ) = 0;
  // Drops headings with nothing under them and refills the list view.
  virtual void AktualizujZpravy() = 0;
  // Refreshes and shows the window when IndexZpravy < 0 or messages came
  // after that index.
  virtual void ZobrazZpravy(int indexZpravy) = 0;
  virtual void OdstranZpravy() = 0;
  // The messages in use, PocetZprav of them.
  virtual const TZpravy &Zpravy() const = 0;
  int PocetZprav() const { return int(Zpravy().size()); }
};
extern IOknoZpravy *OknoZpravy;

// ---------------------------------------------------------------------------
// Item-kind chooser

class IParagrafy {
public:
  virtual ~IParagrafy() = default;
  // Refills the kinds offered for the document type and decree now in force.
  virtual void LoadData() = 0;
  // Shows the chooser modally: the chosen item kind (above 100), or mrCancel.
  virtual int ShowModal() = 0;
};
extern IParagrafy *Paragrafy;

// ---------------------------------------------------------------------------
// Item windows

class TItemDescriptor; // persistence/ItemDescriptor.h

// An open item window: what the document store, the store and load of item
// tables (persistence) and the windows' frames and dialogs need of it. The
// item window base implements it over the window's descriptor.
class IItemWindow {
public:
  virtual ~IItemWindow() = default;
  // Position of the item's table in the working file: -1 while the item has
  // no table yet, never 0 (the file header lies there). A store that moves
  // a grown table updates it.
  virtual int PoziceVSouboru() const = 0;
  virtual void SetPoziceVSouboru(int Position) = 0;
  // The report section of the item, stored as field 4293.
  virtual int VCastiPosudku() const = 0;
  virtual void SetVCastiPosudku(int Section) = 0;

  // The layout of the window's item table; null for a class that has none
  // (the report window), which can then be neither stored nor loaded.
  virtual const TItemDescriptor *Descriptor() const = 0;
  // The tag the first store gives the item's table.
  virtual int ItemKind() const = 0;
  // The class name, for messages.
  virtual QString NazevTridy() const = 0;
  // Asks for the window's data refresh once the event loop resumes; every
  // load ends with it.
  virtual void ZadostOAktualizaciUdaju() = 0;

  // Writes every control into the item's table (the position follows a
  // table that moved); Flush also flushes the working file.
  virtual void StoreItemWindow(bool Flush) = 0;
  // Fills the controls from the table at Position.
  virtual void LoadItemWindow(int Position, bool AsCopy) = 0;
  // Reads the fields with these attribute ids back from the engine's
  // current table, which must be the item's: the load steps of those fields
  // in load order, with the handlers of the frames they belong to. Ids the
  // window does not keep are passed over.
  virtual void ReloadFields(std::span<const int> Idents) = 0;
};

// The open item windows of the main window, in child order.
class IOknaPolozek {
public:
  virtual ~IOknaPolozek() = default;
  virtual QVector<IItemWindow *> ItemWindows() const = 0;
};
extern IOknaPolozek *OknaPolozek;

// The active MDI child of the main window when it is an item window, else
// nullptr. Empty while there is no main window: then there is no item window.
extern std::function<QWidget *()> ActiveItemWindow;

// ---------------------------------------------------------------------------
// Project tree

// What the price entry points need of the project tree window; the report
// generators put a tree of the stored document here while none is installed.
class IProjectTreeWindow {
public:
  virtual ~IProjectTreeWindow() = default;
  // Rebuilds the tree for SectionId, without prices.
  virtual void RebuildWithoutPrices(int SectionId) = 0;
  // The nodes in tree order.
  virtual QVector<TPolozkaStromu> Nodes() const = 0;
};
extern IProjectTreeWindow *ProjectTreeWindow;

// ---------------------------------------------------------------------------
// Project properties

// What the project tree needs of the project-properties window (TNastaveni);
// the application installs it with that window.
class IProjectProperties {
public:
  virtual ~IProjectProperties() = default;
  // The main window's project-properties command for the current section.
  virtual void ShowProjectProperties() = 0;
  // Makes the current section a cost-value section: the window, hidden and
  // loaded with the section's settings, runs OddilVecnaHodnota(TreeHasItems)
  // (with items in the tree the user names a new section, which becomes
  // current) and stores the settings back. False when the user declined:
  // then nothing has changed.
  virtual bool MakeCostValueSection(bool TreeHasItems) = 0;
};
extern IProjectProperties *ProjectProperties;

// ---------------------------------------------------------------------------
// Report windows

// What the report writer needs of the report window (its editor shows the
// generated report).
class IReportWindow {
public:
  virtual ~IReportWindow() = default;
  // The report editor's document, into which runs append their RTF.
  virtual QTextDocument &Document() = 0;
  // Width of the text area of the editor's page, in twips.
  virtual int PageTextWidthTwips() const = 0;
};
extern IReportWindow *ReportWindow;

// What the preview needs of the report window beyond ReportWindow.
class IReportEditorWindow {
public:
  virtual ~IReportEditorWindow() = default;
  // Creates the report window; ReportWindow is set afterwards.
  virtual void CreateReportWindow() = 0;
  // When the report text was changed, asks whether to save it; false on Cancel.
  virtual bool ConfirmSaveChangedText() = 0;
  virtual void ShowMaximized() = 0;
  virtual void Show() = 0;
  virtual void SetCaption(const QString &Caption) = 0;
  virtual void SetReadOnly(bool ReadOnly) = 0;
};
extern IReportEditorWindow *ReportEditorWindow;

// What the generators need of the report editor beyond ReportWindow: its
// page header and footer (RTF). Without it they are left out.
class IReportPageFrame {
public:
  virtual ~IReportPageFrame() = default;
  virtual void SetHeader(const QByteArray &Rtf) = 0;
  virtual void SetFooter(const QByteArray &Rtf) = 0;
};
extern IReportPageFrame *ReportPageFrame;

// Measures a report title in pixels as the main window's canvas would;
// unset, the application font measures it.
extern std::function<int(const QString &)> TitleTextWidthPixels;
