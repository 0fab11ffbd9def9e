// The text-part windows: their item tables as the report generator reads
// them, the title and caption, closing, and the user templates.

#include "engine/report/uGenerovani.h"
#include "engine/report/uZapisovac.h"
#include "items/summary/uDolozka.h"
#include "items/summary/uOknaPosudku.h"
#include "items/summary/uTextovyEditor.h"
#include "items/summary/uUvod.h"
#include "persistence/uPoleFotografii.h"
#include "storage/document/uTextoveCasti.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/FrameworkTestSupport.h"
#include "ui/controls/frFotografie.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uRichEditEx.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QStandardPaths>
#include <QTextDocument>

#include <functional>

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so a caller that
// compares contents has to rule out emptiness first, as the byte-for-byte template test does.
QByteArray FileBytes(const QString &Path) {
  QFile file(Path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The windows are registered for the whole run, as the program registers
// them at start-up: the round trip over every registered window covers them.
class TTextPartWindows : public ::testing::Environment {
public:
  void SetUp() override { RegisterTextPartWindows(); }
};
// The variable exists for its initialiser: the environment must be added during static
// initialisation, before the tests are run. Nothing reads the pointer afterwards, hence
// maybe_unused, and GoogleTest owns the environment and deletes it, so it must not be deleted
// here.
[[maybe_unused]] const ::testing::Environment *const kTextPartWindows =
    ::testing::AddGlobalTestEnvironment(new TTextPartWindows);

// Encodes a 12 by 8 picture in memory. Tests call this again to compare with the bytes a photo was
// stored from, so the picture has to stay the same from call to call.
QByteArray Png() {
  QImage image(12, 8, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// A text with a page-break paragraph in the form of older documents.
const QByteArray kOlderRtf =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 N\\'e1lez na m\\'edst\\'ec\\par\r\n"
    "\\'1e\\par\r\nDal\\'9a\\'ed strana\\par\r\n}";

// Helpers for moving a text part between a document table and a window. WriteLayout builds a table
// without a window, Make and Editor build windows, StoreNew writes a window out, and OpenTable and
// TableBytes read the result. They share the one engine in dm, which holds a single open table: a
// reference from OpenTable shows whichever table was opened or stored last, so finish reading one
// before loading or storing another.
class TextParts : public FrameworkTest {
protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // The windows register as the program does it at start.
    RegisterSummaryItemWindows();
  }
  // A window as the registry makes it.
  static std::unique_ptr<TREText> Make(const char *ClassName) {
    // The lookup gives null for a class name that is not registered, and Make then hands back an
    // empty pointer. Tests that go straight on to use the window rely on the registration done in
    // SetUp.
    const TRegisteredItemWindow *registered = FindItemWindow(QString::fromLatin1(ClassName));
    if (!registered)
      return nullptr;
    // Create returns the general item interface, so the window is cast to the text window the
    // tests work with, and ownership moves along with it to the new unique_ptr.
    std::unique_ptr<IItemWindow> window = registered->Create();
    return std::unique_ptr<TREText>(dynamic_cast<TREText *>(window.release()));
  }
  static std::unique_ptr<TTextovyEditor> Editor(int Kind) {
    // Built directly instead of through the registry, so that the kind can be chosen;
    // AfterConstruction then has to be called by hand before the window is used.
    auto window = std::make_unique<TTextovyEditor>(nullptr, Kind, true);
    window->AfterConstruction();
    return window;
  }
  // A text part written in its layout: title, older RTF, one PNG photo, section 3.
  int WriteLayout(int Kind, const QString &Title) {
    // The attachments form a small grid under one identifier. The value without indices is the
    // number of photos, here 1, and is read back at 0, 0. Photo 1 then fills row 1: column 0 the
    // picture class, 1 the picture bytes, 2 the size on the page, 3 the caption. A second photo
    // would need the count raised to 2 and a row 2.
    return doc.Table(Kind)
        .Int(kItemSectionIdent, 3)
        .Text(kItemNameIdent, Title)
        .String(kTextPartRtfIdent, kOlderRtf)
        .Int(kDescriptionAttachmentsIdent, 1)
        .Text(kDescriptionAttachmentsIdent, QStringLiteral("TPngImage"), 0, 1)
        .String(kDescriptionAttachmentsIdent, Png(), 1, 1)
        .Int(kDescriptionAttachmentsIdent, vfPolovina, 1, 1)
        .Text(kDescriptionAttachmentsIdent, QStringLiteral("Pohled z ulice"), 2, 1)
        .Write();
  }
  TVAIOEngine &OpenTable(int Position) {
    // OpenTable of the engine also reports an id and a following position through these two
    // variables; the tests need neither.
    int id = 0, next = 0;
    dm.IOEngine.OpenTable(Position, id, next);
    return dm.IOEngine;
  }
  QByteArray TableBytes(int Position) {
    const TVAIOEngine &e = OpenTable(Position);
    // Makes a deep copy of the TableSize() bytes. Two tables can therefore be compared although
    // opening the second replaces the first in the engine.
    return QByteArray(reinterpret_cast<const char *>(e.Table().data()), e.TableSize());
  }
  // Stores Window into a new table; its position.
  static int StoreNew(TREText &Window) {
    // A loaded window remembers the position of its table and would be stored back there. With -1
    // it counts as not stored yet, gets a table of its own, and the source table stays as it was.
    // Storing sets the new position in the window, from which it is read back.
    Window.SetPoziceVSouboru(-1);
    StoreItemWindow(Window, false);
    return Window.PoziceVSouboru();
  }
};

struct TClassCase {
  const char *ClassName;
  int Kind;
};
// The kind is the tag of the table a part is stored in. The first two classes are tested with one
// kind apiece, while TTextovyEditor serves several; 1108 represents it here, and other tests use
// 1106, 1110 and 1111.
const TClassCase kClasses[] = {{"TUvod", 1100}, {"TDolozka", 1101}, {"TTextovyEditor", 1108}};

// Two round trips are made: the built table is loaded and stored as first, then first is loaded
// and stored as second. The bytes of second are compared with first and not with the built table,
// because loading converts the older text and storing writes the editor's own RTF together with
// values the builder left out.
TEST_F(TextParts, APartWrittenInItsLayoutLoadsAndStoresBackTheSame) {
  for (const TClassCase &c : kClasses) {
    SCOPED_TRACE(c.ClassName);
    const int position = WriteLayout(c.Kind, QStringLiteral("Nález"));
    const std::unique_ptr<TREText> window = Make(c.ClassName);
    ASSERT_TRUE(window);
    ASSERT_TRUE(LoadItemWindow(window.get(), position, false));
    EXPECT_EQ(window->ItemKind(), c.Kind);
    EXPECT_EQ(window->VCastiPosudku(), 3);
    EXPECT_EQ(window->TitulekEditoru(), QStringLiteral("Nález"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Nález"));
    // The older page-break mark became the editor's.
    const QString text = window->Editor2->edPopis->toPlainText();
    // The escapes are read in code page 1250: \'e1 becomes á, \'ec ě and \'9a š. The paragraph
    // holding \'1e comes out as a paragraph holding U+00A4, the mark the editor uses for a page
    // break.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Nález na místě\n\u00a4\nDalší strana"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QChar(0x1E)));
    // Has to be an ASSERT, since element 0 is read on the next line; the same goes for the number
    // of frames below, where frames 0 and 1 are read.
    ASSERT_FALSE(window->Editor2->Fotografie.isEmpty());
    const TObsahFotografie &photo = window->Editor2->Fotografie[0];
    EXPECT_EQ(photo.Trida, QStringLiteral("TPngImage"));
    EXPECT_EQ(photo.Data, Png());
    EXPECT_EQ(photo.Velikost, vfPolovina);
    EXPECT_EQ(photo.Popis, QStringLiteral("Pohled z ulice"));
    // Shown in a frame of its own, followed by the empty frame.
    const QList<TFotografie *> frames = window->Editor2->Ramecky();
    // One stored photo gives two frames, the second being the empty one for the next picture. The
    // tab caption counts photos and not frames, so it says 1.
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(frames[0]->edPopis->text(), QStringLiteral("Pohled z ulice"));
    EXPECT_FALSE(frames[1]->MaObraz());
    EXPECT_EQ(window->Editor2->tcPopis->tabText(1), QStringLiteral("Fotografie (1)"));

    // Stored as the report generator reads it: the title, the RTF plain.
    const int first = StoreNew(*window);
    TVAIOEngine &e = OpenTable(first);
    EXPECT_EQ(e.TableTag(), c.Kind);
    EXPECT_EQ(e.ReadText(kItemNameIdent, {}), QStringLiteral("Nález"));
    EXPECT_TRUE(e.ReadString(kTextPartRtfIdent, {}).startsWith("{\\rtf")) << "stored uncompressed";
    EXPECT_EQ(e.ReadInteger(kDescriptionAttachmentsIdent, 0, 0, 0), 1);
    EXPECT_EQ(e.ReadInteger(kItemSectionIdent, 0), 3);

    const std::unique_ptr<TREText> again = Make(c.ClassName);
    ASSERT_TRUE(LoadItemWindow(again.get(), first, false));
    const int second = StoreNew(*again);
    EXPECT_EQ(TableBytes(second), TableBytes(first));
  }
}

// The copy flag leaves the title alone: a part loaded as a copy stores what
// the same part loaded plainly stores.
TEST_F(TextParts, ACopyFlagHasNoEffect) {
  for (const TClassCase &c : kClasses) {
    SCOPED_TRACE(c.ClassName);
    const int position = WriteLayout(c.Kind, QStringLiteral("Závěr"));
    const std::unique_ptr<TREText> plain = Make(c.ClassName);
    const std::unique_ptr<TREText> copy = Make(c.ClassName);
    ASSERT_TRUE(LoadItemWindow(plain.get(), position, false));
    ASSERT_TRUE(LoadItemWindow(copy.get(), position, true));
    EXPECT_EQ(copy->TitulekEditoru(), QStringLiteral("Závěr"));
    // C++ does not fix which side is evaluated first, and it does not matter: either side stores
    // into its own new table and hands back a copy of the bytes.
    EXPECT_EQ(TableBytes(StoreNew(*copy)), TableBytes(StoreNew(*plain)));
  }
}

TEST_F(TextParts, TheTitleSetsTheCaptionAndIsStoredAsTheName) {
  EXPECT_EQ(Make("TUvod")->windowTitle(), QStringLiteral("Úvod posudku"));
  EXPECT_EQ(Make("TDolozka")->windowTitle(), QStringLiteral("Znalecká doložka"));

  // Taken out of the unique_ptr because ZobrazV puts the window into an MDI sub-window. That
  // becomes its Qt parent and deletes it, so a second owner would delete it again.
  auto *window = Editor(1106).release();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Editor")) << "until the title is loaded";
  QPointer<QMdiSubWindow> child = window->ZobrazV(Host.Area);
  window->SetTitulekEditoru(QStringLiteral("Závěr oddílu B"));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Závěr oddílu B"));
  EXPECT_EQ(child->windowTitle(), QStringLiteral("Závěr oddílu B"));
  // This window was not loaded from a table, so storing creates one; the position must be asked
  // for after the store, as the next line does.
  StoreItemWindow(*window, false);
  EXPECT_EQ(OpenTable(window->PoziceVSouboru()).ReadText(kItemNameIdent, {}), QStringLiteral("Závěr oddílu B"));

  // A part without a stored title: an empty title, the caption "Editor".
  const int untitled = doc.Table(1106).String(kTextPartRtfIdent, kOlderRtf).Write();
  // Loaded into the window already on screen, so the caption of the sub-window has to go back from
  // the title set above to "Editor" and not keep the old text.
  ASSERT_TRUE(LoadItemWindow(window, untitled, false));
  EXPECT_EQ(window->TitulekEditoru(), QString());
  EXPECT_EQ(child->windowTitle(), QStringLiteral("Editor"));
}

// A window the registry made edits the kind of the table it loads, and a new
// part gets the kind the window was made for.
TEST_F(TextParts, TheTextEditorEditsTheKindOfItsTable) {
  const std::unique_ptr<TTextovyEditor> notes = Editor(1108);
  EXPECT_EQ(OpenTable(StoreNew(*notes)).TableTag(), 1108);
  const std::unique_ptr<TREText> window = Make("TTextovyEditor");
  // The registry made this window without being told a kind. Loading a table tagged 1111 has to
  // change its kind to 1111, otherwise the store below would turn the market analysis into a part
  // of another kind.
  ASSERT_TRUE(LoadItemWindow(window.get(), WriteLayout(1111, QStringLiteral("Analýza trhu")), false));
  EXPECT_EQ(static_cast<TTextovyEditor &>(*window).IDEditoru(), 1111);
  StoreItemWindow(*window, false);
  // Read without opening anything: the table just stored is still the engine's open one.
  EXPECT_EQ(dm.IOEngine.TableTag(), 1111);

  // Made for a kind, a new part of that kind.
  const std::unique_ptr<IItemWindow> fresh = FindItemWindow(QStringLiteral("TTextovyEditor"))->CreateForKind(1110);
  EXPECT_EQ(dynamic_cast<TTextovyEditor &>(*fresh).IDEditoru(), 1110);
  fresh->SetPoziceVSouboru(-1);
  StoreItemWindow(*fresh, false);
  EXPECT_EQ(dm.IOEngine.TableTag(), 1110);
}

// The parts 1105 to 1113 store their line count and whether they are blank;
// the report generator leaves out a part without lines and without photos.
TEST_F(TextParts, ThePartsStoreTheirLineCountForTheReportGenerator) {
  ASSERT_EQ(CurrentReportStream, nullptr) << "the generator only decides here";
  // Lines counts line ends, plus a last line if it has text after its line end: "\n\n" is 2 and
  // "a\nb\n" is 2, while "   \n\t\n  " is 3 because of the two spaces at the end. Blank is a
  // separate matter: spaces and tabs leave a part blank, a no-break space does not.
  const struct {
    QString Text;
    bool Photo;
    int Lines;
    bool Blank;
  } cases[] = {
      {QString(), false, 0, true},
      {QStringLiteral("   \n\t\n  "), false, 3, true},
      {QStringLiteral("\n\n"), false, 2, true},
      {QStringLiteral("Nález"), false, 1, false},
      {QStringLiteral("a\nb\n"), false, 2, false},
      {QStringLiteral("\u00a0"), false, 1, false},
      {QString(), true, 0, true},
  };
  TObsahFotografie photo;
  ASSERT_TRUE(SetPhotoPicture(photo, Png()));
  // The parts of earlier cases stay in the document. A section of its own for each case, 11 for
  // the first and 17 for the last, makes the question to WriteTextPart below concern the part just
  // stored.
  int section = 10;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Text.toStdString());
    const std::unique_ptr<TTextovyEditor> window = Editor(1108);
    window->Editor2->edPopis->setPlainText(c.Text);
    if (c.Photo)
      window->Editor2->Fotografie = {photo};
    window->SetVCastiPosudku(++section);
    TVAIOEngine &e = OpenTable(StoreNew(*window));
    // The defaults are chosen to fail: -1 is no expected count, and the flag's default is the
    // opposite of the expected value. A value that was not stored therefore cannot pass for a
    // right one.
    EXPECT_EQ(e.ReadInteger(kTextPartLineCountIdent, -1), c.Lines);
    EXPECT_EQ(e.ReadBoolean(kTextPartBlankIdent, !c.Blank), c.Blank);
    // The decision rests on the line count and the photos, not on the blank flag. Three lines of
    // spaces are still written, a photo without text is written, and zero lines without a photo
    // are left out.
    EXPECT_EQ(WriteTextPart(1108, false, section), c.Lines >= 1 || c.Photo);
  }
  // Not by the introduction and the expert clause.
  for (const char *name : {"TUvod", "TDolozka"}) {
    const std::unique_ptr<TREText> window = Make(name);
    // Given real text, so that the missing values cannot be put down to an empty editor.
    window->Editor2->edPopis->setPlainText(QStringLiteral("Text"));
    TVAIOEngine &e = OpenTable(StoreNew(*window));
    EXPECT_FALSE(e.IdentExists(kTextPartLineCountIdent, itInteger)) << name;
    EXPECT_FALSE(e.IdentExists(kTextPartBlankIdent, itInteger)) << name;
  }
}

// Closing stores without a question; the findings and the market analysis
// warn when the introduction lacks their macro.
TEST_F(TextParts, ClosingStoresAndWarnsAboutAMissingMacro) {
  // Created once without a text; the loop gives it the introduction of the current case before the
  // window is opened.
  int intro = doc.Table(1100).Text(kItemNameIdent, QStringLiteral("Úvod posudku")).Write();
  // A warning takes both a text in the part and an introduction without that kind's macro. Case 2
  // has no text and stays silent, case 3 finds the macro in capitals, case 4 has the macro of the
  // findings, which does not serve the market analysis, and kind 1108 has no macro to look for.
  const struct {
    int Kind;
    QString Text;
    QByteArray Introduction;
    QString Warning; // the macro named, empty for none
  } cases[] = {
      {1110, QStringLiteral("Dům je v dobrém stavu."), "{\\rtf1 \\'davod\\par}", QStringLiteral("<%nalez%>")},
      {1110, QString(), "{\\rtf1 \\'davod\\par}", QString()},
      {1110, QStringLiteral("Dům je v dobrém stavu."), "{\\rtf1 Viz <%NALEZ%>\\par}", QString()},
      {1111, QStringLiteral("Trh je živý."), "{\\rtf1 Viz <%nalez%>\\par}", QStringLiteral("<%analyzatrhu%>")},
      {1108, QStringLiteral("Poznámka"), "{\\rtf1 \\'davod\\par}", QString()},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Kind);
    // WriteString changes the table held in the engine; WriteTable puts it into the document. This
    // has to be done before the next table is built, since the builder works on the same engine.
    OpenTable(intro).WriteString(kTextPartRtfIdent, c.Introduction);
    dm.IOEngine.WriteTable(intro);
    if (!c.Warning.isEmpty())
      ui.ExpectMessage(
          mtWarning, ApplyCzechNoBreakSpaces(
                         QStringLiteral("\rPro vložení této položky do textu posudku doplňte v úvodu posudku makro ") +
                         c.Warning + QStringLiteral(" !")));
    const int position = doc.Table(c.Kind).Text(kItemNameIdent, QStringLiteral("Část")).Write();
    // The list of shown messages grows through the whole loop, so the number before closing is
    // kept and the difference taken afterwards: 1 for a case with a warning, 0 for the others.
    const int shown = ui.Shown.size();
    auto *window = Make("TTextovyEditor").release();
    ASSERT_TRUE(LoadItemWindow(window, position, false));
    window->ZobrazV(Host.Area);
    QApplication::processEvents();
    // Typed after loading, so the table in the document does not hold this text yet. The checks
    // after closing can succeed only if closing stored it.
    window->Editor2->edPopis->setPlainText(c.Text);
    QPointer<QMdiSubWindow> child = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    Focus(window->Editor2->edPopis);
    // ESC closes a text-part window.
    Key(Qt::Key_Escape);
    QApplication::processEvents();
    // Qt's processEvents leaves out deferred deletions, so these are sent explicitly. After this
    // the sub-window is gone and the window inside it with it; window must not be used below, and
    // only the position is.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(child.isNull());
    EXPECT_EQ(ui.Shown.size() - shown, c.Warning.isEmpty() ? 0 : 1);
    // Stored with the text typed.
    EXPECT_EQ(OpenTable(position).ReadBoolean(kTextPartBlankIdent, !c.Text.isEmpty()), c.Text.isEmpty());
    ASSERT_FALSE(Tree.Aktualni.isEmpty());
    // Closing passes the position of the stored part on to the project tree; the last entry
    // belongs to this case, the earlier ones to the cases before it.
    EXPECT_EQ(Tree.Aktualni.last(), position);
  }
  EXPECT_TRUE(Tree.Povoleni.isEmpty()) << "text-part windows leave the project tree alone";
}

// The user's template of each part: saved on Yes only (No is the default),
// reported as existing, removed.
TEST_F(TextParts, UserTemplatesAreSavedAndRemovedAfterAsking) {
  // Save, Remove and Exists are functions because the three classes give these operations
  // different names. Their static_cast is valid only for a window made from the ClassName of the
  // same row.
  struct TCase {
    const char *ClassName;
    int Kind;
    QString File;
    QString Question;
    QString Saved;
    QString RemoveQuestion;
    QString Removed;
    std::function<void(TREText &)> Save;
    std::function<void(TREText &)> Remove;
    std::function<bool(TREText &)> Exists;
  };
  const TCase cases[] = {
      {"TUvod", 1100, QStringLiteral("uvod.usr"),
       QStringLiteral("\rOpravdu chcete tento text použít jako šablonu pro úvod posudku všech nových ocenění ?"),
       QStringLiteral("\rUživatelský úvod uložen..."),
       QStringLiteral("\rOpravdu chcete odstranit uživatelský úvod posudku ?"),
       QStringLiteral("\rUživatelský úvod odstraněn..."), [](TREText &w) { static_cast<TUvod &>(w).UlozUvod(); },
       [](TREText &w) { static_cast<TUvod &>(w).OdstranUvod(); },
       [](TREText &w) { return static_cast<TUvod &>(w).ExistujeUvod(); }},
      {"TDolozka", 1101, QStringLiteral("dolozka.usr"),
       QStringLiteral("\rOpravdu chcete tento text použít jako šablonu pro znaleckou doložku všech nových ocenění ?"),
       QStringLiteral("\rUživatelská doložka uložena..."),
       QStringLiteral("\rOpravdu chcete odstranit uživatelskou doložku ?"),
       QStringLiteral("\rUživatelská doložka odstraněna..."),
       [](TREText &w) { static_cast<TDolozka &>(w).UlozDolozku(); },
       [](TREText &w) { static_cast<TDolozka &>(w).OdstranDolozku(); },
       [](TREText &w) { return static_cast<TDolozka &>(w).ExistujeDolozka(); }},
      {"TTextovyEditor", 1106, QStringLiteral("zaveroddilu.usr"),
       QStringLiteral("\rOpravdu chcete tento text použít jako uživatelskou šablonu pro \"Závěr oddílu\" všech "
                      "nových ocenění ?"),
       QStringLiteral("\rUživatelská šablona uložena..."),
       QStringLiteral("\rOpravdu chcete odstranit uživatelskou šablonu tohoto textu ?"),
       QStringLiteral("\rUživatelská šablona odstraněna..."),
       [](TREText &w) { static_cast<TTextovyEditor &>(w).UlozSablonu(); },
       [](TREText &w) { static_cast<TTextovyEditor &>(w).OdstranSablonu(); },
       [](TREText &w) { return static_cast<TTextovyEditor &>(w).ExistujeSablona(); }},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.ClassName);
    const QString path = UserDataFolder() + c.File;
    const std::unique_ptr<TREText> window = Make(c.ClassName);
    // Loading matters here for more than the text: the editor's template file depends on its kind,
    // and the registry's window takes 1106 from this table.
    ASSERT_TRUE(LoadItemWindow(window.get(), WriteLayout(c.Kind, QStringLiteral("Závěr oddílu")), false));
    EXPECT_FALSE(c.Exists(*window));

    // On No a single message appears, the question, so it is the last one shown. On Yes a second
    // message follows it, and the last one is then the confirmation.
    ui.Answer({mrNo});
    c.Save(*window);
    ASSERT_FALSE(ui.Shown.isEmpty());
    EXPECT_EQ(ui.Shown.last().Text, ApplyCzechNoBreakSpaces(c.Question));
    EXPECT_EQ(ui.Shown.last().Type, mtConfirmation);
    EXPECT_EQ(ui.Shown.last().DefaultButton, mbNo);
    EXPECT_FALSE(QFile::exists(path));

    ui.Answer({mrYes});
    c.Save(*window);
    EXPECT_EQ(ui.Shown.last().Text, ApplyCzechNoBreakSpaces(c.Saved));
    EXPECT_EQ(ui.Shown.last().Type, mtInformation);
    EXPECT_TRUE(c.Exists(*window));
    // Read back through a fresh editor and compared as plain text; that the file keeps the formats
    // as well is checked byte for byte in a later test.
    TRichEditEx saved;
    saved.LoadFromFile(path);
    EXPECT_EQ(saved.toPlainText(), window->Editor2->edPopis->toPlainText());

    ui.Answer({mrYes});
    c.Remove(*window);
    // Removing shows two messages, so the question is the last but one and the confirmation the
    // last.
    EXPECT_EQ(ui.Shown[ui.Shown.size() - 2].Text, ApplyCzechNoBreakSpaces(c.RemoveQuestion));
    EXPECT_EQ(ui.Shown.last().Text, ApplyCzechNoBreakSpaces(c.Removed));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(c.Exists(*window));
  }
  // The file name follows from the kind alone, without a window. A kind the class does not edit
  // gives an empty string, on either side of its range: 1100 below, 1114 above.
  EXPECT_EQ(TTextovyEditor::ZjistiNazevSouboruSablony(1113), QStringLiteral("zavervyjadreni.usr"));
  EXPECT_EQ(TTextovyEditor::ZjistiNazevSouboruSablony(1100), QString()) << "not a kind of this class";
  EXPECT_EQ(TTextovyEditor::ZjistiNazevSouboruSablony(1114), QString());
}

// A saved introduction is the introduction of the next new document.
TEST_F(TextParts, ASavedIntroductionIntroducesNewDocuments) {
  const std::unique_ptr<TREText> window = Make("TUvod");
  window->Editor2->edPopis->setPlainText(QStringLiteral("Náš vlastní úvod"));
  ui.Answer({mrYes});
  static_cast<TUvod &>(*window).UlozUvod();
  CreateIntroduction();
  // Deleted before the new part is opened, which proves that the text was copied into the document
  // when the introduction was created. The ASSERT also shows that saving had really made the file.
  ASSERT_TRUE(QFile::remove(UserDataFolder() + QStringLiteral("uvod.usr")));
  const std::unique_ptr<TREText> next = Make("TUvod");
  ASSERT_TRUE(LoadItemWindow(next.get(), dm.IOEngine.FindTableByTag(1100), false));
  EXPECT_EQ(next->Editor2->edPopis->toPlainText(), QStringLiteral("Náš vlastní úvod"));
  EXPECT_EQ(next->TitulekEditoru(), QStringLiteral("Úvod posudku"));
}

// A template saved, made the text of a new document's part, opened there
// and saved again is the same file byte for byte: formats, tab stops,
// alignment and page breaks survive the trip.
TEST_F(TextParts, ATemplateComesBackByteForByte) {
  // Every paragraph but the last carries something that could get lost. Sizes are in half-points,
  // so \fs28 is 14 points. Positions are in twips, about 567 to a centimetre: \tx2268 is a tab
  // stop at 4 cm, \tqr\tx9072 a right-aligned one at 16 cm and \li567 an indent of 1 cm. The
  // paragraph with \'a4 is the page break.
  const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}"
                         "{\\colortbl;\\red192\\green0\\blue0;}"
                         "\\pard\\qc\\f0\\fs28\\b Znaleck\\'fd posudek\\b0\\par\r\n"
                         "\\pard\\qj\\tx2268\\tqr\\tx9072\\fs20 Objednatel:\\tab Obec \\'8Aumperk\\tab "
                         "\\cf1\\i 1 250 K\\'e8\\cf0\\i0\\par\r\n"
                         "\\pard\\li567\\f1\\ul odsazen\\'fd text\\ulnone\\par\r\n\\pard\\f0 \\'a4\\par\r\n"
                         "Dal\\'9a\\'ed strana\\par\r\n}";
  struct TCase {
    const char *ClassName;
    int Kind;
    std::function<void(TREText &)> Save;
    std::function<void()> Create;
  };
  const TCase cases[] = {
      {"TUvod", 1100, [](TREText &w) { static_cast<TUvod &>(w).UlozUvod(); }, [] { CreateIntroduction(); }},
      {"TDolozka", 1101, [](TREText &w) { static_cast<TDolozka &>(w).UlozDolozku(); }, [] { CreateExpertClause(); }},
      {"TTextovyEditor", 1106, [](TREText &w) { static_cast<TTextovyEditor &>(w).UlozSablonu(); },
       [] { CreateSectionTextParts(77); }},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.ClassName);
    const QString path = UserDataFolder() + TextPartTemplateFileName(c.Kind);
    const std::unique_ptr<TREText> window = Make(c.ClassName);
    ASSERT_TRUE(LoadItemWindow(window.get(), WriteLayout(c.Kind, QStringLiteral("Závěr oddílu")), false));
    // Replaces the text that came with the table; the load above was needed for the kind and the
    // title.
    LoadRtfIntoRichEdit(*window->Editor2->edPopis, rtf);
    ui.Answer({mrYes});
    c.Save(*window);
    const QByteArray saved = FileBytes(path);
    // FileBytes gives an empty array for a missing file, so this check has to come before the
    // contents are compared.
    ASSERT_FALSE(saved.isEmpty());
    // Compared with what the editor writes and not with the rtf above, because the editor words
    // its RTF in its own way. From here on saved is the measure for the table, and for the file
    // after the second save.
    EXPECT_EQ(saved, GetRichEditRtf(*window->Editor2->edPopis)) << "the editor's own RTF, whole";

    // A new document's part gets the file as it is.
    c.Create();
    int position = -1;
    // WriteLayout has already put a part of this kind into the document, so the walk does not stop
    // at the first match: it goes to the end and keeps the last one, the part just created.
    for (int p = dm.IOEngine.FindFirstTable(); p >= 0; p = dm.IOEngine.FindNextTable(p))
      if (dm.IOEngine.ReadTableTag(p) == c.Kind)
        position = p;
    ASSERT_GE(position, 0);
    EXPECT_EQ(OpenTable(position).ReadString(kTextPartRtfIdent, {}), saved);

    const std::unique_ptr<TREText> next = Make(c.ClassName);
    ASSERT_TRUE(LoadItemWindow(next.get(), position, false));
    // \'8A is Š and \'e8 is č in code page 1250, and \tab is a tab character. The colour and
    // italics begin between the tab and the amount but leave no trace in the plain text.
    EXPECT_TRUE(next->Editor2->edPopis->toPlainText().contains(QStringLiteral("Obec Šumperk\t1 250 Kč")));
    ui.Answer({mrYes});
    c.Save(*next);
    EXPECT_EQ(FileBytes(path), saved);
    ASSERT_TRUE(QFile::remove(path));
  }
}

// The templates live in the user's application-data folder, not beside the
// program; VALMIRA_HOME (set for the tests) only moves them for a portable set-up.
TEST_F(TextParts, TemplatesGoToTheUserDataFolder) {
  const QByteArray home = qgetenv("VALMIRA_HOME");
  qunsetenv("VALMIRA_HOME");
  // Must come before the folder is worked out: in test mode Qt returns locations apart from the
  // user's real ones, so neither the save nor the recursive removal below touches real templates.
  QStandardPaths::setTestModeEnabled(true);
  SetUserDataFolder(QString());
  // The closing slash is part of the value, since file names are appended to UserDataFolder()
  // without a separator.
  const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
  const QString folder = UserDataFolder();
  const std::unique_ptr<TREText> window = Make("TUvod");
  window->Editor2->edPopis->setPlainText(QStringLiteral("Úvod uživatele"));
  ui.Answer({mrYes});
  static_cast<TUvod &>(*window).UlozUvod();
  // The outcomes are kept in variables, so that the folder is removed and the environment and data
  // folder are put back before anything is judged. A failing check then leaves no changed setting
  // to the tests that follow.
  const bool saved = QFile::exists(expected + QStringLiteral("uvod.usr"));
  const bool exists = static_cast<TUvod &>(*window).ExistujeUvod();
  QDir(expected).removeRecursively();
  QStandardPaths::setTestModeEnabled(false);
  qputenv("VALMIRA_HOME", home);
  SetUserDataFolder(QString::fromUtf8(home));
  EXPECT_EQ(folder, expected);
  EXPECT_NE(folder, ProgramFolder());
  EXPECT_TRUE(saved);
  EXPECT_TRUE(exists);
  EXPECT_FALSE(QFile::exists(ProgramFolder() + QStringLiteral("uvod.usr")));
}

// A template that cannot be removed is reported, not confirmed as removed.
TEST_F(TextParts, AFailedTemplateRemovalIsReported) {
  const QString path = UserDataFolder() + QStringLiteral("dolozka.usr");
  // A folder of that name with something in it: there, but not removable as a file.
  ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/obsah")));
  const std::unique_ptr<TREText> window = Make("TDolozka");
  ui.Answer({mrYes});
  // Caught by hand because the message is examined too; without an exception the line after the
  // call marks the test as failed.
  try {
    static_cast<TDolozka &>(*window).OdstranDolozku();
    ADD_FAILURE() << "no exception";
  } catch (const EInOutError &e) {
    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Soubor ") + QDir::toNativeSeparators(path) +
                                       QStringLiteral(" nelze odstranit")))
        << e.Message().toStdString();
  }
  // Goes through the whole list, as the question asked before the removal is in it as well; what
  // must be missing is the confirmation.
  for (const auto &shown : ui.Shown)
    EXPECT_NE(shown.Text, ApplyCzechNoBreakSpaces(QStringLiteral("\rUživatelská doložka odstraněna...")));
  EXPECT_TRUE(QFileInfo::exists(path));
  // Clears the obstacle, so that the second removal finds nothing under that name.
  QDir(path).removeRecursively();

  // A missing template is removed already: confirmed without a word of failure.
  ui.Answer({mrYes});
  static_cast<TDolozka &>(*window).OdstranDolozku();
  EXPECT_EQ(ui.Shown.last().Text, ApplyCzechNoBreakSpaces(QStringLiteral("\rUživatelská doložka odstraněna...")));
}

// The generated report's window stores nothing when it closes, and stays
// open while the report prints.
TEST_F(TextParts, TheReportWindowClosesWithoutStoringExceptWhilePrinting) {
  // The plain base class, made without the registry, so AfterConstruction is called by hand. The
  // sub-window takes it over in ZobrazV, which is why no smart pointer holds it.
  auto *window = new TREText;
  window->AfterConstruction();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Text ocenění"));
  EXPECT_FALSE(window->ZalozkaFoto());
  QPointer<QMdiSubWindow> child = window->ZobrazV(Host.Area);
  QApplication::processEvents();
  // While this flag is set the window refuses to close and shows the message expected below;
  // close() then returns false and the sub-window stays. Once the flag is cleared, the same call
  // succeeds.
  window->Printing = true;
  ui.ExpectMessage(mtError, QStringLiteral("Dosud probíhá tisk dokumentu ..."));
  EXPECT_FALSE(child->close());
  window->Printing = false;
  EXPECT_TRUE(child->close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(child.isNull());
  // Closing a stored part adds its position to this list, as the closing test shows, so an empty
  // list means that nothing was reported as stored.
  EXPECT_TRUE(Tree.Aktualni.isEmpty());
}

// The market analysis as the screen shows it; set VALMIRA_PICTURES to a
// folder to keep the picture.
TEST_F(TextParts, ATextPartWindowRenders) {
  auto *window = Make("TTextovyEditor").release();
  ASSERT_TRUE(LoadItemWindow(window, WriteLayout(1111, QStringLiteral("Analýza trhu")), false));
  window->Editor2->edPopis->setPlainText(
      QStringLiteral("Analýza trhu\nV obci bylo v posledních dvou letech prodáno šest rodinných domů "
                     "srovnatelné velikosti, ceny se pohybovaly od 3,2 do 4,1 mil. Kč.\nNabídka převyšuje poptávku."));
  window->ZobrazV(Host.Area);
  // Showing, maximising and laying out a window post further events while being handled, so
  // several rounds are run before the state and the picture are checked.
  for (int i = 0; i < 5; ++i)
    QApplication::processEvents();
  auto *child = qobject_cast<QMdiSubWindow *>(window->parentWidget());
  EXPECT_TRUE(child->isMaximized());
  EXPECT_EQ(QApplication::focusWidget(), window->Editor2->edPopis);
  const QImage image = Host.Main.grab().toImage();
  // A rough check that the main window was drawn at a usable size; the contents of the pictures
  // are left for a person to look at.
  EXPECT_GT(image.width(), 600);
  // The photo page with the stored photo.
  window->Editor2->tcPopis->setCurrentIndex(1);
  QApplication::processEvents();
  const QImage photos = Host.Main.grab().toImage();
  // An unset variable gives an empty string, and no files are written then.
  const QString folder = qEnvironmentVariable("VALMIRA_PICTURES");
  if (!folder.isEmpty()) {
    EXPECT_TRUE(image.save(QDir(folder).filePath(QStringLiteral("text_part_window.png"))));
    EXPECT_TRUE(photos.save(QDir(folder).filePath(QStringLiteral("text_part_window_photos.png"))));
  }
}

} // namespace
