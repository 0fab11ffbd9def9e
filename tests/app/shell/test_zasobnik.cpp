// The snippet store "zasobnik.usr": its record byte for byte, the text
// field's limit, files that are refused before anything is read, the round
// trip that keeps every byte, and the store window that edits it.

#include "app/shell/fmVyberDruhu.h"
#include "app/shell/uZasobnik.h"
#include "decree/uIdPredpisu.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unDataOddilu.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/FrameworkTestSupport.h"
#include "ui/controls/uRichEditEx.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTreeWidget>
#include <QtEndian>

#include <functional>

namespace {

// A path that cannot be opened gives the same empty array as an empty file, so a test that cares
// about the difference has to ask QFile::exists as well.
QByteArray FileBytes(const QString &Path) {
  QFile file(Path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT macros return from this helper alone. A failed write marks the test as failed, but
// the calling test still runs on.
void WriteFile(const QString &Path, const QByteArray &Bytes) {
  QFile file(Path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(Bytes), Bytes.size());
}

// The array is a deep copy, so a value taken before a change to the record stays as it was and can
// be compared with the bytes afterwards.
QByteArray Bytes(const TZaznamZasobniku &Record) {
  return QByteArray(reinterpret_cast<const char *>(Record.Bytes().data()), kSnippetRecordSize);
}

// Kinds fill the code slots from 0 upwards, and the slots after them stay 0, which means empty.
// Both strings come in as UTF-8. The text is handed over in code page 1250, and SetText puts it
// into its compressed form.
TZaznamZasobniku Snippet(const char *Name, std::initializer_list<int> Kinds, const char *Text, bool Automatic = false) {
  TZaznamZasobniku r;
  r.SetPouzity(true);
  r.SetNazev(QString::fromUtf8(Name));
  r.SetAutomaticky(Automatic);
  int slot = 0;
  for (const int kind : Kinds)
    r.SetKod(slot++, kind);
  r.SetText(ToCp1250(QString::fromUtf8(Text)));
  return r;
}

// Incompressible bytes of a length whose compressed form is exactly Packed
// bytes long.
QByteArray TextPackedTo(int Packed) {
  // The fixed seed gives the same bytes in every run, so the length that is found does not vary
  // from one run to the next.
  QRandomGenerator random(1250);
  QByteArray text;
  // Compression adds a little to random bytes, so the search runs over lengths just under the
  // target: for 4097 it tries 4017 to 4096. If no length hits the target exactly the result is
  // empty, which callers must check.
  for (int length = Packed - 80; length < Packed; ++length) {
    text.resize(length);
    // The upper bound is exclusive, so the values run from 1 to 255 and the text never holds a
    // zero byte.
    for (char &c : text)
      c = char(random.bounded(1, 256));
    QByteArray packed;
    CompressText(text, packed);
    if (packed.size() == Packed)
      return text;
  }
  return {};
}

// A store whose records carry what a round trip must keep: reserved bytes,
// bytes after the name and after the compressed text, a plain text, a free
// record with content, a code that no list shows.
QByteArray VariedStore() {
  // The records, by number: 0 "Zdivo", 1 "Prostý text", 2 the freed "Odebraný", 3 "Analýza". The
  // window lists them by name and leaves out the free one, so row 0 there is record 3 and row 2 is
  // record 0. Tests rely on both numberings.
  QByteArray file;
  TZaznamZasobniku a = Snippet("Zdivo", {1003, 1100, 1999}, "Zdi cihelné,\r\nomítnuté.", true);
  QByteArray bytes = Bytes(a);
  // Offsets 67 to 74 are the reserved bytes between the automatic flag and the first code.
  bytes.replace(67, 8, QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
  // The used flag, the length byte and the five letters of "Zdivo" take offsets 0 to 6, so this
  // filler starts at 7, inside the name field but past the name's end.
  bytes.replace(1 + 1 + 5, 10, QByteArray(10, 'x'));
  bytes[kSnippetRecordSize - 1] = 'z';
  file += bytes;
  TZaznamZasobniku plain;
  plain.SetPouzity(true);
  plain.SetNazev(QStringLiteral("Prostý text"));
  // Slot 3 is set while slots 0 to 2 stay empty, so a reader cannot take the first zero code as
  // the end of the list.
  plain.SetKod(3, 1110);
  QByteArray plainBytes = Bytes(plain);
  // An uncompressed text starts at 331 without the marker and ends at its zero byte, here at
  // offset 339. The "abc" placed at 351 lies behind that end and must still survive.
  plainBytes.replace(331, 9, QByteArray("N\xe1lez.\r\n\0", 9));
  plainBytes.replace(331 + 20, 3, QByteArray("abc"));
  file += plainBytes;
  TZaznamZasobniku freed = Snippet("Odebraný", {1003}, "pryč");
  // Clearing the used flag leaves the name, code and text in place, so the record is free but not
  // blank.
  freed.SetPouzity(false);
  file += Bytes(freed);
  // The same code sits in two slots. Writing the record back must not merge them.
  file += Bytes(Snippet("Analýza", {1111, 1111}, "Trh je živý."));
  return file;
}

class SnippetStore : public FrameworkTest {
protected:
  // Runs after a failed test too, so a damaged store is not left behind for the next one.
  void TearDown() override {
    QFile::remove(SnippetStorePath());
    FrameworkTest::TearDown();
  }
  // The window as the main window makes it, shown.
  std::unique_ptr<TZasobnik> Window() {
    auto window = std::make_unique<TZasobnik>();
    window->show();
    window->activateWindow();
    // Edits are stored when the focus moves between controls, and Qt delivers focus changes in an
    // active window, so the tests must not go on before this one is active.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Settle();
    return window;
  }
  static void Settle() {
    // Handling one event can post another, so a single pass might stop before the follow-up work
    // is done.
    for (int i = 0; i < 3; ++i)
      QApplication::processEvents();
  }
  // The focus goes to the list first, as a user's click would do it, so pending edits are stored
  // before the current item changes. Row is the place in the list, not the record number.
  static void Choose(TZasobnik &Window, int Row) {
    Window.lvTexty->setFocus();
    Window.lvTexty->setCurrentItem(Window.lvTexty->topLevelItem(Row));
    Settle();
  }
  // Walks the tree at every depth and accepts a row only if it can be ticked, which passes over
  // headings and notices. The result is null for a code that is not offered, so check it before
  // use.
  static QTreeWidgetItem *Kind(TZasobnik &Window, int Code) {
    for (QTreeWidgetItemIterator it(Window.lvParagrafy); *it; ++it)
      if ((*it)->data(0, Qt::UserRole).toInt() == Code && ((*it)->flags() & Qt::ItemIsUserCheckable))
        return *it;
    return nullptr;
  }
  static QStringList Names(QTreeWidget *List) {
    QStringList names;
    for (int i = 0; i < List->topLevelItemCount(); ++i)
      names << List->topLevelItem(i)->text(0);
    return names;
  }
};

TEST_F(SnippetStore, ARecordKeepsItsFieldsAtTheirPlaces) {
  TZaznamZasobniku r = Snippet("Střecha", {1003, 1110}, "Krov dřevěný.", true);
  const QByteArray b = Bytes(r);
  // The text field starts at 331 and holds 4097 bytes, which gives 4428.
  ASSERT_EQ(b.size(), 4428);
  EXPECT_EQ(b[0], 1);
  // The length counts code page 1250 bytes: "Střecha" is 7 there, while its UTF-8 form has 8
  // because of the "ř".
  EXPECT_EQ(b[1], 7);
  EXPECT_EQ(b.mid(2, 7), ToCp1250(QStringLiteral("Střecha")));
  EXPECT_EQ(b[66], 1);
  EXPECT_EQ(b.mid(67, 8), QByteArray(8, '\0')) << "reserved";
  // Codes are 32-bit little-endian numbers at 75 + 4 * slot, so slots 0, 1 and 2 lie at 75, 79 and
  // 83. The unused third slot reads as 0.
  EXPECT_EQ(qFromLittleEndian<qint32>(b.constData() + 75), 1003);
  EXPECT_EQ(qFromLittleEndian<qint32>(b.constData() + 79), 1110);
  EXPECT_EQ(qFromLittleEndian<qint32>(b.constData() + 83), 0);
  EXPECT_TRUE(b.mid(331).startsWith(QByteArray(kCompressedTextMarker)));
  EXPECT_EQ(FromCp1250(r.Text()), QStringLiteral("Krov dřevěný."));
  EXPECT_TRUE(r.Vada().isEmpty());

  // A name is cut to 64 characters and kept in code page 1250.
  r.SetNazev(QString(70, QChar(u'ž')));
  EXPECT_EQ(r.Nazev(), QString(64, QChar(u'ž')));
  // Code page 1250 has the euro sign but not the Chinese character, which becomes a question mark.
  // Setting a short name after one of 64 letters also shows that no tail of the old name is read
  // back.
  r.SetNazev(QStringLiteral("€ a 中"));
  EXPECT_EQ(r.Nazev(), QStringLiteral("€ a ?"));
}

// The text field is 4097 bytes: a compressed text that fills it exactly is
// read back whole; one byte more is refused and changes nothing.
TEST_F(SnippetStore, TheTextFieldHolds4097BytesAndNotOneMore) {
  const QByteArray fits = TextPackedTo(4097);
  const QByteArray tooLong = TextPackedTo(4098);
  ASSERT_FALSE(fits.isEmpty());
  ASSERT_FALSE(tooLong.isEmpty());
  EXPECT_TRUE(SnippetTextFits(fits));
  EXPECT_FALSE(SnippetTextFits(tooLong));

  TZaznamZasobniku r = Snippet("Plný", {1003}, "");
  r.SetText(fits);
  EXPECT_EQ(r.Text(), fits);
  // Taken while the record holds the text that fits, so the comparison after the exception shows
  // that the refused call left every byte alone.
  const QByteArray before = Bytes(r);
  try {
    r.SetText(tooLong);
    ADD_FAILURE() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Popis položky je příliš rozsáhlý ..."));
  }
  EXPECT_EQ(Bytes(r), before);

  // The readers of the item windows read the whole field as well.
  WriteFile(SnippetStorePath(), before);
  QString text;
  ASSERT_TRUE(SnippetText(SnippetStorePath(), 0, text));
  // Compares the length alone, which is enough to show that the end of the field was not cut off.
  EXPECT_EQ(ToCp1250(text).size(), fits.size());

  // A plain text that ends in the field's last byte.
  QByteArray plain = Bytes(Snippet("Prostý", {1003}, ""));
  // The 4096 letters cover offsets 331 to 4426, and the zero byte that ends the text goes to 4427,
  // the last byte of the record.
  plain.replace(331, 4096, QByteArray(4096, 'a'));
  plain[kSnippetRecordSize - 1] = '\0';
  WriteFile(SnippetStorePath(), plain);
  ASSERT_TRUE(SnippetText(SnippetStorePath(), 0, text));
  EXPECT_EQ(text, QString(4096, QLatin1Char('a')));
}

// Damaged, truncated and foreign files are refused as they are opened, with
// a message, by the window and by the readers alike; nothing is read.
TEST_F(SnippetStore, ADamagedTruncatedOrForeignFileIsRefused) {
  const QByteArray good = VariedStore();
  struct TCase {
    const char *Name;
    std::function<void(QByteArray &)> Damage;
  };
  // Builds a damage step that overwrites bytes of one record without changing the file's length.
  // Such cases must be refused for their content, not for their size.
  auto at = [](int Record, int Offset, QByteArray Bytes) {
    return [=](QByteArray &f) { f.replace(Record * kSnippetRecordSize + Offset, Bytes.size(), Bytes); };
  };
  QByteArray tooBig(4, '\0');
  // The compressed size is stored 38 bytes into the text field and takes 4 bytes, which leaves
  // 4097 - 38 - 4 = 4055 for the data. The value written is 4056, one too many.
  qToLittleEndian<qint32>(4097 - 38 - 4 + 1, tooBig.data());
  QByteArray badCode(4, '\0');
  qToLittleEndian<qint32>(-1003, badCode.data());
  // Each case breaks one rule: a length that is a multiple of 4428, flags of 0 or 1, a name of at
  // most 64 bytes, no negative or too small code, a text that ends within its field. The negative
  // code goes into slot 63, the last one, and the small code into record 2, which is free, so free
  // records are checked too.
  const TCase cases[] = {
      {"truncated", [](QByteArray &f) { f.chop(100); }},
      {"one byte more", [](QByteArray &f) { f.append('\0'); }},
      {"used flag", at(1, 0, QByteArray(1, '\x02'))},
      {"name length", at(0, 1, QByteArray(1, char(65)))},
      {"automatic flag", at(3, 66, QByteArray(1, '\x07'))},
      {"negative code", at(0, 75 + 4 * 63, badCode)},
      {"small code", at(2, 75, QByteArray("\x05\0\0\0", 4))},
      {"compressed size beyond the field", at(0, 331 + 38, tooBig)},
      {"plain text without its end", at(1, 331, QByteArray(4097, 'q'))},
      {"foreign",
       [](QByteArray &f) {
         QRandomGenerator random(7);
         for (char &c : f)
           c = char(random.bounded(256));
       }},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    // Every case starts from a fresh copy, so one kind of damage cannot hide behind another.
    QByteArray damaged = good;
    c.Damage(damaged);
    WriteFile(SnippetStorePath(), damaged);
    try {
      TSouborZasobniku store(SnippetStorePath(), false);
      ADD_FAILURE() << "opened";
    } catch (const EFileException &e) {
      EXPECT_TRUE(e.Message().contains(QStringLiteral("není platný zásobník textů"))) << e.Message().toStdString();
      EXPECT_TRUE(e.Message().contains(QDir::toNativeSeparators(SnippetStorePath())));
    }
    // An item window's snippet menu and automatic snippets: the message, nothing inserted.
    auto *window = Open();
    window->Popis->edPopis->setPlainText(QStringLiteral("beze změny"));
    // One message is expected for each of the three calls below, since each of them opens the
    // store anew.
    ui.ExpectMessage(mtError, QStringLiteral("není platný zásobník textů"), 3);
    EXPECT_EQ(window->VytvorMenu(1003, window->Popis->edPopis), nullptr);
    window->VlozAutomaticky(1003, window->Popis->edPopis);
    window->VlozSnippet(0, window->Popis->edPopis);
    EXPECT_EQ(window->Popis->edPopis->toPlainText(), QStringLiteral("beze změny"));
    // The store window does not open, and the file stays as it was.
    ui.ExpectMessage(mtError, QStringLiteral("není platný zásobník textů"));
    TZasobnik::Zobraz(nullptr);
    // Refusing a store must not repair, truncate or recreate it.
    EXPECT_EQ(FileBytes(SnippetStorePath()), damaged);
  }
  // An empty file is an empty store.
  WriteFile(SnippetStorePath(), QByteArray());
  EXPECT_EQ(TSouborZasobniku(SnippetStorePath(), false).PocetZaznamu(), 0);
}

// Records read and written back, and a look at every snippet in the window,
// leave the file as it was, byte for byte.
TEST_F(SnippetStore, ARoundTripKeepsEveryByte) {
  const QByteArray file = VariedStore();
  WriteFile(SnippetStorePath(), file);
  {
    // The store is opened with true here because Zapis is called; the tests that only read pass
    // false. The block closes it before the file is compared and before the window opens it.
    TSouborZasobniku store(SnippetStorePath(), true);
    ASSERT_EQ(store.PocetZaznamu(), 4);
    // The loop covers the free record and the uncompressed one as well, so writing back must
    // neither clear the first nor compress the second.
    for (int i = 0; i < store.PocetZaznamu(); ++i)
      store.Zapis(i, store.Cti(i));
  }
  EXPECT_EQ(FileBytes(SnippetStorePath()), file);

  // The document type and decree come before the window, because the window fills its list of
  // kinds from them.
  Document.DocumentType(dpUredni).Decree(kDecree441of2013);
  {
    const std::unique_ptr<TZasobnik> window = Window();
    EXPECT_EQ(Names(window->lvTexty),
              (QStringList{QStringLiteral("Analýza"), QStringLiteral("Prostý text"), QStringLiteral("Zdivo")}));
    for (int row = 0; row < window->lvTexty->topLevelItemCount(); ++row) {
      Choose(*window, row);
      // Entering the editor and then leaving it for the next row runs the storing step with
      // nothing changed, which must not rewrite the record in another form.
      window->reText->setFocus();
      Settle();
    }
    Choose(*window, 0);
    EXPECT_EQ(window->reText->toPlainText(), QStringLiteral("Trh je živý."));
    window->close();
  }
  EXPECT_EQ(FileBytes(SnippetStorePath()), file);
}

TEST_F(SnippetStore, ANewStoreIsCreatedEmptyAndAnAddedSnippetIsStoredWithoutAName) {
  QFile::remove(SnippetStorePath());
  {
    const std::unique_ptr<TZasobnik> window = Window();
    EXPECT_TRUE(QFile::exists(SnippetStorePath()));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zásobník textů"));
    EXPECT_FALSE(window->edNazev->isEnabled());
    EXPECT_FALSE(window->reText->isEnabled());
    EXPECT_FALSE(window->cbAutomat->isEnabled());
    window->btPridat->click();
    Settle();
    EXPECT_TRUE(window->edNazev->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), window->edNazev);
    EXPECT_EQ(FileBytes(SnippetStorePath()), QByteArray(kSnippetRecordSize, '\0')) << "free until saved";
    window->close();
  }
  TSouborZasobniku store(SnippetStorePath(), false);
  ASSERT_EQ(store.PocetZaznamu(), 1);
  const TZaznamZasobniku r = store.Cti(0);
  EXPECT_TRUE(r.Pouzity());
  EXPECT_EQ(r.Nazev(), QStringLiteral("Bez názvu ..."));
  EXPECT_TRUE(r.Text().isEmpty());
}

TEST_F(SnippetStore, EditsAreStoredAndARemovedRecordIsReused) {
  WriteFile(SnippetStorePath(), VariedStore());
  const qint64 size = FileBytes(SnippetStorePath()).size();
  Document.DocumentType(dpUredni).Decree(kDecree441of2013);
  const std::unique_ptr<TZasobnik> window = Window();
  // "Zdivo": 1003 and 1100 ticked; 1999 is offered nowhere.
  Choose(*window, 2);
  EXPECT_EQ(window->edNazev->text(), QStringLiteral("Zdivo"));
  EXPECT_TRUE(window->cbAutomat->isChecked());
  ASSERT_NE(Kind(*window, 1100), nullptr);
  EXPECT_EQ(Kind(*window, 1100)->checkState(0), Qt::Checked);
  EXPECT_EQ(Kind(*window, 1110)->checkState(0), Qt::Unchecked);
  EXPECT_EQ(Kind(*window, 1999), nullptr);

  window->edNazev->setFocus();
  window->edNazev->setText(QStringLiteral("Zdivo a omítky"));
  EXPECT_EQ(window->lvTexty->topLevelItem(2)->text(0), QStringLiteral("Zdivo a omítky")) << "the list follows";
  window->cbAutomat->setChecked(false);
  // Unticking 1100 empties slot 1 and ticking 1110 then takes that slot, so the codes go from
  // 1003, 1100, 1999 to 1003, 1110, 1999 with nothing moved up.
  Kind(*window, 1100)->setCheckState(0, Qt::Unchecked);
  Kind(*window, 1110)->setCheckState(0, Qt::Checked);
  window->reText->setPlainText(QStringLiteral("Zdi z plných cihel.\nOmítky vápenné."));
  window->lvTexty->setFocus(); // entering the left panel stores
  Settle();
  {
    TSouborZasobniku store(SnippetStorePath(), false);
    const TZaznamZasobniku r = store.Cti(0);
    EXPECT_EQ(r.Nazev(), QStringLiteral("Zdivo a omítky"));
    EXPECT_FALSE(r.Automaticky());
    EXPECT_EQ(r.Kod(0), 1003);
    EXPECT_EQ(r.Kod(1), 1110) << "the first empty slot";
    EXPECT_EQ(r.Kod(2), 1999) << "kept, though offered nowhere";
    // The literal is split because a hex escape takes in every hex digit that follows, and the "c"
    // of "ch" would become part of \xfd. The editor's plain line feed is stored as a carriage
    // return and line feed.
    EXPECT_EQ(r.Text(), QByteArray("Zdi z pln\xfd"
                                   "ch cihel.\r\nOm\xedtky v\xe1penn\xe9."));
    EXPECT_EQ(Bytes(r).mid(67, 8), QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
  }

  // Removing asks; No keeps it.
  Choose(*window, 0);
  // The answer must be queued before the click, because the question is asked while the click is
  // being handled.
  ui.Answer({mrNo});
  window->btOdebrat->click();
  EXPECT_EQ(ui.Shown.last().Text,
            ApplyCzechNoBreakSpaces(QStringLiteral("\rOpravdu chcete odebrat položku \"Analýza\" ?")));
  EXPECT_EQ(window->lvTexty->topLevelItemCount(), 3);
  ui.Answer({mrYes});
  window->btOdebrat->click();
  Settle();
  EXPECT_EQ(Names(window->lvTexty), (QStringList{QStringLiteral("Prostý text"), QStringLiteral("Zdivo a omítky")}));
  EXPECT_EQ(window->edNazev->text(), QStringLiteral("Prostý text")) << "the one now at the same place";
  // The first free record is the one freed before: number 2.
  window->btPridat->click();
  Settle();
  // Two records are free by now, 2 from the start and 3 from removing "Analýza", and the lower
  // number is taken. Items of this list carry their record number in UserRole.
  EXPECT_EQ(window->lvTexty->currentItem()->data(0, Qt::UserRole).toInt(), 2);
  window->edNazev->setText(QStringLiteral("Nový"));
  window->close();
  EXPECT_EQ(FileBytes(SnippetStorePath()).size(), size) << "no record added at the end";
  TSouborZasobniku store(SnippetStorePath(), false);
  EXPECT_EQ(store.Cti(2).Nazev(), QStringLiteral("Nový"));
  EXPECT_TRUE(store.Cti(2).Pouzity());
  EXPECT_FALSE(store.Cti(3).Pouzity()) << "Analýza removed";
}

TEST_F(SnippetStore, TheKindListFollowsTheDocument) {
  WriteFile(SnippetStorePath(), QByteArray());
  struct TCase {
    int Type;
    QStringList TextParts;
    bool Notice;
  };
  // Type 0 stands for a document with no type chosen: it offers the same text parts as dpUredni,
  // but a notice takes the place of the data kinds.
  const TCase cases[] = {
      {dpMakler,
       {QStringLiteral("Úvod vyjádření"), QStringLiteral("Závěr vyjádření"), QStringLiteral("Přílohy")},
       false},
      {dpUredni,
       {QStringLiteral("Úvod posudku"), QStringLiteral("Nález"), QStringLiteral("Analýza trhu"),
        QStringLiteral("Úvod oddílu"), QStringLiteral("Závěr oddílu"), QStringLiteral("Závěr posudku"),
        QStringLiteral("Znalecká doložka"), QStringLiteral("Přílohy")},
       false},
      {0,
       {QStringLiteral("Úvod posudku"), QStringLiteral("Nález"), QStringLiteral("Analýza trhu"),
        QStringLiteral("Úvod oddílu"), QStringLiteral("Závěr oddílu"), QStringLiteral("Závěr posudku"),
        QStringLiteral("Znalecká doložka"), QStringLiteral("Přílohy")},
       true},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Type);
    Document.DocumentType(c.Type).Decree(kDecree441of2013);
    const std::unique_ptr<TZasobnik> window = Window();
    ASSERT_EQ(window->lvParagrafy->topLevelItemCount(), 2);
    QTreeWidgetItem *texts = window->lvParagrafy->topLevelItem(0);
    QTreeWidgetItem *data = window->lvParagrafy->topLevelItem(1);
    EXPECT_EQ(texts->text(0), QStringLiteral("Textové položky"));
    EXPECT_EQ(data->text(0), QStringLiteral("Datové položky"));
    QStringList parts;
    for (int i = 0; i < texts->childCount(); ++i)
      parts << texts->child(i)->text(0);
    EXPECT_EQ(parts, c.TextParts);
    if (c.Notice) {
      ASSERT_EQ(data->childCount(), 1);
      EXPECT_EQ(data->child(0)->text(0),
                QStringLiteral("Datové položky nelze zobrazit, protože není vybrána metodika ocenění ..."));
      // The notice carries code 0, the value of an empty slot, so it cannot be taken for a kind.
      EXPECT_EQ(data->child(0)->data(0, Qt::UserRole).toInt(), 0);
    } else {
      // The kinds of the item-kind chooser, in its order.
      const QVector<TNabizenyDruh> offered = NabizeneDruhy();
      // Has to stop the test on a mismatch, because the loop below indexes the offered kinds by
      // the row number.
      ASSERT_EQ(data->childCount(), offered.size());
      for (int i = 0; i < data->childCount(); ++i) {
        EXPECT_EQ(data->child(i)->text(0), offered[i].Text);
        EXPECT_EQ(data->child(i)->data(0, Qt::UserRole).toInt(), offered[i].Druh);
      }
      // Without this check two empty lists would agree and the comparison would prove nothing.
      EXPECT_FALSE(offered.isEmpty());
    }
  }
}

// A text too long for its field locks the choice of another snippet until it
// is shortened, and a close that cannot store keeps the window open.
TEST_F(SnippetStore, ATextTooLongKeepsTheUserOnTheSnippet) {
  WriteFile(SnippetStorePath(), VariedStore());
  Document.DocumentType(dpUredni).Decree(kDecree441of2013);
  const std::unique_ptr<TZasobnik> window = Window();
  Choose(*window, 0);
  const QByteArray before = FileBytes(SnippetStorePath());
  window->reText->setFocus();
  Settle();
  // Random printable text: far beyond the field however it is compressed.
  QRandomGenerator random(3);
  QString tooLong;
  // The 94 possible characters carry about 6.55 bits each, so 9000 of them need some 7370 bytes
  // even at best, well over the field's 4097.
  for (int i = 0; i < 9000; ++i)
    tooLong += QChar(char16_t(random.bounded(33, 127)));
  window->reText->setPlainText(tooLong);
  // Leaving the editor, clicking another snippet, closing: each says why.
  ui.ExpectMessage(mtError, QStringLiteral("Popis položky je příliš rozsáhlý ..."), 3);
  window->lvTexty->setFocus();
  Settle();
  EXPECT_TRUE(window->Error);
  EXPECT_EQ(QApplication::focusWidget(), window->reText);
  // A click on the viewport takes the user's own path through the list, and visualItemRect gives
  // its coordinates relative to that viewport.
  QTest::mouseClick(window->lvTexty->viewport(), Qt::LeftButton, {},
                    window->lvTexty->visualItemRect(window->lvTexty->topLevelItem(1)).center());
  Settle();
  EXPECT_EQ(window->lvTexty->currentItem(), window->lvTexty->topLevelItem(0)) << "the choice is locked";
  window->close();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(FileBytes(SnippetStorePath()), before) << "nothing written";

  window->reText->setPlainText(QStringLiteral("Krátký text."));
  // Moving to the list tries to store again. This time the text fits, so the error state clears
  // and the close is allowed.
  window->lvTexty->setFocus();
  Settle();
  EXPECT_FALSE(window->Error);
  window->close();
  EXPECT_FALSE(window->isVisible());
  TSouborZasobniku store(SnippetStorePath(), false);
  // Row 0 was "Analýza", so the short text must turn up in record 3.
  EXPECT_EQ(store.Cti(3).Text(), QByteArray("Kr\xe1tk\xfd text."));
}

// The store window as the screen shows it; set VALMIRA_PICTURES to a folder
// to keep the picture.
TEST_F(SnippetStore, TheWindowRenders) {
  WriteFile(SnippetStorePath(), VariedStore());
  Document.DocumentType(dpUredni).Decree(kDecree441of2013);
  const std::unique_ptr<TZasobnik> window = Window();
  Choose(*window, 2);
  const QImage image = window->grab().toImage();
  // A lower bound, because the image is measured in device pixels and comes out wider on a scaled
  // screen.
  EXPECT_GE(image.width(), 692);
  const QString folder = qEnvironmentVariable("VALMIRA_PICTURES");
  if (!folder.isEmpty()) {
    // The folder must already exist, as QImage::save does not create it and the check would fail.
    EXPECT_TRUE(image.save(QDir(folder).filePath(QStringLiteral("snippet_store.png"))));
  }
  window->close();
}

} // namespace
