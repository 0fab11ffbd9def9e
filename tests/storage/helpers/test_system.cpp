/*
 * Checks the system helpers group by group: settings file, message boxes, processes and clipboard,
 * unit conversions, text and RTF helpers, resource texts, natural sorting and order labels. Many
 * groups are tables of worked cases run in a loop, with the input printed on failure. The settings
 * tests share one INI file in the test program folder, so their fixture removes it before and
 * after each test, and two helpers create the conditions under which a write fails. Message,
 * clipboard and screen tests construct a TScriptedUserInterface, through which the code under test
 * gets its answers, clipboard data and resolution.
 */
#include "storage/engine/unErrors.h"
#include "storage/helpers/unSystem.h"

#include "storage/engine/unCodePage.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

namespace {

const QString kNbsp = QString(QChar(0x00A0));

QString IniPath() { return TestPath(QStringLiteral("VALMIRA.INI")); }

QByteArray ReadBytes(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  // A failed ASSERT leaves this helper, not the test that called it, and it compiles here because
  // the function returns void.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// Runs Fn in a thread of its own that lacks the rights by which root writes any
// file; capabilities belong to a thread, so the rest of the run keeps them.
void WithoutOverrideRights(const std::function<void()> &fn) {
  bool dropped = false;
  std::thread thread([&] {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0)
      return;
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
      // A capability number picks a word with / 32 and a bit with % 32: CAP_FOWNER is 3, so its
      // mask is 8 in data[0].
      const __u32 bit = 1u << (cap % 32);
      data[cap / 32].effective &= ~bit;
      data[cap / 32].permitted &= ~bit;
      data[cap / 32].inheritable &= ~bit;
    }
    // The raw system call affects the calling thread alone. fn runs only after it succeeded; with
    // the rights still there a write would go through and the case would test nothing.
    dropped = syscall(SYS_capset, &header, data) == 0;
    if (dropped)
      fn();
  });
  thread.join();
  EXPECT_TRUE(dropped) << "the thread kept the rights to write any file";
}

// Runs Fn while no file of the process may grow past Bytes, a limit that holds
// for root too. The signal the limit raises is ignored, so a write just fails.
void WithFileSizeLimit(rlim_t bytes, const std::function<void()> &fn) {
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Only the soft limit is lowered; the hard limit stays, so the old value can be set again
  // without special rights.
  rlimit limited = saved;
  limited.rlim_cur = bytes;
  // The destructor puts back limit and signal handler, also when the ASSERT below returns early or
  // fn throws.
  struct TRestore {
    rlimit Limit;
    sighandler_t Handler;
    ~TRestore() {
      setrlimit(RLIMIT_FSIZE, &Limit);
      signal(SIGXFSZ, Handler);
    }
  } const restore{saved, signal(SIGXFSZ, SIG_IGN)};
  // Set after SIGXFSZ is ignored, because the signal's default action would end the process at the
  // first write past the limit.
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  fn();
}

class SettingsFile : public ::testing::Test {
protected:
  // Cleans on both sides: a file left by an interrupted run must not enter the test, and later
  // tests must not find this one's.
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    // A test may have left the file read-only, so the owner gets write access back first.
    QFile::setPermissions(IniPath(), QFile::ReadOwner | QFile::WriteOwner);
    QFileInfo info(IniPath());
    // One test makes a folder under this name, which QFile::remove would not delete.
    if (info.isDir())
      QDir(IniPath()).removeRecursively();
    else
      QFile::remove(IniPath());
  }
};

} // namespace

// ---------------------------------------------------------------------------
// Settings file

TEST_F(SettingsFile, MissingFileGivesDefault) {
  EXPECT_EQ(ReadSettingsString(QStringLiteral("CENY"), QStringLiteral("N")), QStringLiteral("N"));
  EXPECT_FALSE(QFile::exists(IniPath()));
}

TEST_F(SettingsFile, CzechValueRoundTripsAndIsStoredInCp1250) {
  const QString value = QStringLiteral("Žluťoučký kůň úpěl ďábelské ódy");
  WriteSettingsString(QStringLiteral("NOVINKY"), value);
  EXPECT_EQ(ReadSettingsString(QStringLiteral("NOVINKY"), QString()), value);
  const QByteArray expected = QByteArray("[VALMIRA]\r\nNOVINKY=") + ToCp1250(value) + "\r\n";
  EXPECT_EQ(ReadBytes(IniPath()), expected);
  // Ž and ů have these bytes in code page 1250 only.
  EXPECT_TRUE(expected.contains('\x8E'));
  EXPECT_TRUE(expected.contains('\xF9'));
}

TEST_F(SettingsFile, KeysAndSectionComparedWithoutRegardToCase) {
  WriteBytes(IniPath(), "[valmira]\r\nCisLovani=A\r\n");
  EXPECT_EQ(ReadSettingsString(QStringLiteral("CISLOVANI"), QStringLiteral("x")), QStringLiteral("A"));
  // Only the value changes; section and key keep the spelling they have in the file.
  WriteSettingsString(QStringLiteral("CISLOVANI"), QStringLiteral("N"));
  EXPECT_EQ(ReadBytes(IniPath()), QByteArray("[valmira]\r\nCisLovani=N\r\n"));
}

TEST_F(SettingsFile, WritingKeepsOtherSectionsKeysAndTheirOrder) {
  WriteBytes(IniPath(), "; poznámka\r\n[OTHER]\r\nY=other\r\n\r\n[VALMIRA]\r\nX=1\r\nY=2\r\n\r\n[LAST]\r\nZ=3\r\n");
  // Y also stands in [OTHER], where it must stay. W is new and goes after the last key of
  // [VALMIRA], before the blank line that sets off the next section.
  WriteSettingsString(QStringLiteral("Y"), QStringLiteral("5"));
  WriteSettingsString(QStringLiteral("W"), QStringLiteral("7"));
  EXPECT_EQ(
      ReadBytes(IniPath()),
      QByteArray("; poznámka\r\n[OTHER]\r\nY=other\r\n\r\n[VALMIRA]\r\nX=1\r\nY=5\r\nW=7\r\n\r\n[LAST]\r\nZ=3\r\n"));
  // Z exists, but in [LAST]; a search that ran past the end of its section would return 3.
  EXPECT_EQ(ReadSettingsString(QStringLiteral("Z"), QStringLiteral("none")), QStringLiteral("none"));
}

TEST_F(SettingsFile, SectionIsAppendedWhenMissing) {
  WriteBytes(IniPath(), "[OTHER]\nA=1\n");
  // The value contains an equals sign itself, so the first one on the line has to separate key and
  // value. The new section takes over the plain \n breaks of the file.
  WriteSettingsString(QStringLiteral("BARVY"), QStringLiteral("ColorA=FFFFFFFF;"));
  EXPECT_EQ(ReadBytes(IniPath()), QByteArray("[OTHER]\nA=1\n[VALMIRA]\nBARVY=ColorA=FFFFFFFF;\n"));
  EXPECT_EQ(ReadSettingsString(QStringLiteral("BARVY"), QString()), QStringLiteral("ColorA=FFFFFFFF;"));
}

TEST_F(SettingsFile, CarriageReturnsEndingALineDoNotChangeTheBreaksOfTheFile) {
  // '\n' breaks; the carriage returns at the end have no break of their own.
  WriteBytes(IniPath(), "[VALMIRA]\nA=1\nB=2\r\r");
  // The second round finds C already there and must leave the same bytes.
  for (int i = 0; i < 2; ++i) {
    WriteSettingsString(QStringLiteral("C"), QStringLiteral("3"));
    EXPECT_EQ(ReadBytes(IniPath()), QByteArray("[VALMIRA]\nA=1\nB=2\nC=3\n")) << "write " << i + 1;
  }
  EXPECT_EQ(ReadSettingsString(QStringLiteral("A"), QString()), QStringLiteral("1"));
  EXPECT_EQ(ReadSettingsString(QStringLiteral("B"), QString()), QStringLiteral("2"));
}

TEST_F(SettingsFile, ValuesReadLikeWindowsProfiles) {
  // Blanks around key and value are dropped, while a pair of quotes is taken off and protects the
  // blanks inside. The byte 0xA0 is a no-break space in code page 1250 and is not trimmed like a
  // blank.
  WriteBytes(IniPath(), "[VALMIRA]\r\n  A  =  text with blanks  \r\nB=\"  quoted \"\r\nC=\r\nD=a\xA0\r\n");
  EXPECT_EQ(ReadSettingsString(QStringLiteral("A"), QString()), QStringLiteral("text with blanks"));
  EXPECT_EQ(ReadSettingsString(QStringLiteral("B"), QString()), QStringLiteral("  quoted "));
  // A present but empty key is not absent.
  EXPECT_EQ(ReadSettingsString(QStringLiteral("C"), QStringLiteral("def")), QString());
  EXPECT_EQ(ReadSettingsString(QStringLiteral("D"), QString()), QStringLiteral("a") + kNbsp);
}

TEST_F(SettingsFile, SettingsFileThatIsAFolderGivesDefaultAndIsNotReplaced) {
  ASSERT_TRUE(QDir().mkpath(IniPath()));
  // The write says that the setting is not kept.
  EXPECT_THROW(WriteSettingsString(QStringLiteral("CENY"), QStringLiteral("A")), Exception);
  EXPECT_EQ(ReadSettingsString(QStringLiteral("CENY"), QStringLiteral("N")), QStringLiteral("N"));
  EXPECT_TRUE(QFileInfo(IniPath()).isDir());
}

// A write that cannot be done raises and keeps the file as it was, also when
// the tests run as root, who may write any file.
TEST_F(SettingsFile, FailedWriteLeavesTheFileAlone) {
  const QByteArray content("[VALMIRA]\r\nCENY=N\r\n");
  using TWrite = std::function<void()>;
  // Run receives the write and surrounds it with the condition that makes it fail, so one loop can
  // check the same results for both cases.
  const struct {
    const char *Name;
    std::function<void(const TWrite &)> Run;
  } cases[] = {
      {"read-only file",
       [](const TWrite &write) {
         QFile::setPermissions(IniPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
         WithoutOverrideRights(write);
       }},
      // Eight bytes in, the new file cannot grow: a disk that fills during the write.
      {"the disk fills", [](const TWrite &write) { WithFileSizeLimit(8, write); }},
  };
  for (const auto &c : cases) {
    WriteBytes(IniPath(), content);
    // Hidden files are listed too, so a left-over temporary file with a leading dot would show in
    // the comparison.
    const QStringList files = QDir(TestProgramFolder()).entryList(QDir::Files | QDir::Hidden);
    QString message;
    c.Run([&message] {
      // Caught inside the callback, as an exception leaving the function of the helper's thread
      // would end the program. Without an exception message stays empty and the check below fails.
      try {
        WriteSettingsString(QStringLiteral("CENY"), QStringLiteral("A"));
      } catch (const Exception &e) {
        message = e.Message();
      }
    });
    EXPECT_EQ(message.toStdString(),
              QStringLiteral("Nastavení programu nelze uložit do souboru %1 !").arg(IniPath()).toStdString())
        << c.Name;
    EXPECT_EQ(ReadBytes(IniPath()), content) << c.Name;
    EXPECT_EQ(ReadSettingsString(QStringLiteral("CENY"), QString()), QStringLiteral("N")) << c.Name;
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(TestProgramFolder()).entryList(QDir::Files | QDir::Hidden), files) << c.Name;
    // The first case leaves the file read-only, and WriteBytes could not open it for the next one
    // without special rights.
    Clean();
  }
}

// ---------------------------------------------------------------------------
// Message boxes

TEST(CzechNoBreakSpaces, WorkedTexts) {
  // A blank turns into a no-break space after a one-letter word such as a, k, s, v, z or I,
  // provided that word follows a blank, a no-break space or an opening parenthesis; so "V lese" at
  // the start stays as it is. In "x a v b" the blank after a is bound first, and v still counts as
  // a word of its own. A blank before ?, ! or % is bound too, but of two blanks only the second.
  const QString nb = kNbsp;
  const struct {
    QString In;
    QString Out;
  } cases[] = {
      {QStringLiteral("\rJe to v pořádku ?"), QStringLiteral("\rJe to v") + nb + QStringLiteral("pořádku") + nb + "?"},
      {QStringLiteral("V lese"), QStringLiteral("V lese")},
      {QStringLiteral("(k dispozici)"), QStringLiteral("(k") + nb + QStringLiteral("dispozici)")},
      {QStringLiteral("x a"), QStringLiteral("x a")},
      {QStringLiteral("x a v b"), QStringLiteral("x a") + nb + "v" + nb + "b"},
      {QStringLiteral("x I y"), QStringLiteral("x I") + nb + "y"},
      {QStringLiteral("x b y"), QStringLiteral("x b y")},
      {QStringLiteral("x Á y"), QStringLiteral("x Á y")},
      {QStringLiteral("x") + nb + QStringLiteral("s y"), QStringLiteral("x") + nb + "s" + nb + "y"},
      {QStringLiteral("x(z y"), QStringLiteral("x(z") + nb + "y"},
      {QStringLiteral("x v\ty"), QStringLiteral("x v\ty")},
      {QStringLiteral("je 100 %"), QStringLiteral("je 100") + nb + "%"},
      {QStringLiteral("Pozor !"), QStringLiteral("Pozor") + nb + "!"},
      {QStringLiteral("Hotovo  !"), QStringLiteral("Hotovo ") + nb + "!"},
      {QStringLiteral(" ?"), nb + "?"},
      {QStringLiteral("? x"), QStringLiteral("? x")},
      {QString(), QString()},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(ApplyCzechNoBreakSpaces(c.In), c.Out) << c.In.toStdString();
    // The report writes its lines in code page 1250.
    QByteArray bytes = ToCp1250(c.In);
    // The byte version changes its argument in place and has to agree with the text version on
    // every case.
    ApplyCzechNoBreakSpacesCp1250(bytes);
    EXPECT_EQ(bytes, ToCp1250(c.Out)) << c.In.toStdString();
  }
}

TEST(MessageBoxes, ShowMessageDlgPassesTypeButtonsAndSpacedText) {
  TScriptedUserInterface ui;
  ui.Answer({mrNo});
  EXPECT_EQ(ShowMessageDlg(QStringLiteral("\rUložit změny v souboru ?"), mtConfirmation,
                           MsgButtons({mbYes, mbNo, mbCancel}), 0),
            mrNo);
  ASSERT_EQ(ui.Shown.size(), 1);
  // The text arrives with its no-break spaces in place, so callers pass plain blanks.
  EXPECT_EQ(ui.Shown[0].Text, QStringLiteral("\rUložit změny v") + kNbsp + QStringLiteral("souboru") + kNbsp + "?");
  EXPECT_EQ(ui.Shown[0].Type, mtConfirmation);
  EXPECT_EQ(ui.Shown[0].Buttons, MsgButtons({mbYes, mbNo, mbCancel}));
  EXPECT_EQ(ui.Shown[0].DefaultButton, -1);
  ui.ExpectMessage(mtError, QStringLiteral("Chyba"));
  EXPECT_EQ(ShowMessageDlg(QStringLiteral("\rChyba !"), mtError, MsgButtons({mbOK}), 0), mrOk);
  EXPECT_EQ(ui.Shown[1].Type, mtError);
}

TEST(MessageBoxes, ShowMessageDlgDefBtnPassesTheDefaultButton) {
  TScriptedUserInterface ui;
  ui.ExpectMessage(mtWarning, QStringLiteral("Opravdu"));
  EXPECT_EQ(ShowMessageDlgDefBtn(QStringLiteral("\rOpravdu ?"), mtWarning, MsgButtons({mbYes, mbNo}), 0, mbNo), mrNo);
  ASSERT_EQ(ui.Shown.size(), 1);
  EXPECT_EQ(ui.Shown[0].DefaultButton, int(mbNo));
  EXPECT_EQ(ui.Shown[0].Type, mtWarning);
}

TEST(MessageBoxes, DeclineChangeOfRecommendedValue) {
  TScriptedUserInterface ui;
  // Only Yes lets the change go ahead; Cancel declines like No, although the box has no such
  // button.
  ui.Answer({mrYes, mrNo, mrCancel});
  EXPECT_FALSE(DeclineChangeOfRecommendedValue());
  EXPECT_TRUE(DeclineChangeOfRecommendedValue());
  EXPECT_TRUE(DeclineChangeOfRecommendedValue());
  ASSERT_EQ(ui.Shown.size(), 3);
  EXPECT_EQ(ui.Shown[0].Text, QStringLiteral("\rOpravdu chcete změnit hodnotu doporučenou systémem") + kNbsp + "?");
  EXPECT_EQ(ui.Shown[0].Type, mtConfirmation);
  EXPECT_EQ(ui.Shown[0].Buttons, MsgButtons({mbYes, mbNo}));
  EXPECT_EQ(ui.Shown[0].DefaultButton, int(mbNo));
}

// ---------------------------------------------------------------------------
// System services

TEST(SystemServices, RunLowIntegrityAndWaitReturnsTheExitCode) {
  EXPECT_EQ(RunLowIntegrityAndWait(QStringLiteral("/bin/true"), QString()), 0);
  EXPECT_EQ(RunLowIntegrityAndWait(QStringLiteral("/bin/false"), QString()), 1);
  // The quotes hold "exit 7" together as one argument; split at the blank, sh would run a bare
  // exit and return 0.
  EXPECT_EQ(RunLowIntegrityAndWait(QStringLiteral("/bin/sh"), QStringLiteral("-c \"exit 7\"")), 7);
  EXPECT_EQ(RunLowIntegrityAndWait(TestPath(QStringLiteral("no-such-program")), QStringLiteral("x")), -1);
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// Printing a long report grows and frees the top of the heap for every page:
// what was freed there stays for the next page instead of going back to the
// kernel and being faulted in again as fresh pages.
TEST(SystemServices, FreedTopOfTheHeapStaysWithTheProgram) {
  TuneMemoryAllocator();
  constexpr size_t kSize = 16 * 1024 * 1024;
  // The volatile pointer keeps the compiler from dropping the malloc and free pair as unused.
  void *volatile block = std::malloc(kSize);
  ASSERT_NE(block, nullptr);
  std::memset(block, 1, kSize);
  std::free(block);
  // keepcost is the free memory at the top of the heap. By default glibc maps a 16 MiB block
  // outside the heap and gives it back at free, so this holds only if the tuning keeps such blocks
  // in the heap and stops the trimming.
  EXPECT_GE(mallinfo2().keepcost, kSize);
}
#endif

TEST(SystemServices, NewGuidStringHasBracesAndUpperCase) {
  const QString a = NewGuidString();
  const QString b = NewGuidString();
  const QRegularExpression form(QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
  EXPECT_TRUE(form.match(a).hasMatch()) << a.toStdString();
  EXPECT_NE(a, b);
}

TEST(SystemServices, FileTimeToLocalDateTime) {
  EXPECT_EQ(FileTimeToLocalDateTime(TFileTime{}), 0.0);
  // 1.1.2020 12:00 UTC.
  const quint64 ticks = 132223536000000000ULL;
  const TFileTime noon{std::uint32_t(ticks & 0xFFFFFFFF), std::uint32_t(ticks >> 32)};
  // The result is local time, so the expected value needs the zone's offset at that very moment,
  // in seconds; / 86400 turns it into days. 43831 is the day number of 1.1.2020 counted from
  // 30.12.1899, and .5 is noon.
  const int offset = QDateTime(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC).toLocalTime().offsetFromUtc();
  EXPECT_NEAR(FileTimeToLocalDateTime(noon), 43831.5 + offset / 86400.0, 1e-9);
}

TEST(SystemServices, NowAsTextForm) {
  const QRegularExpression form(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d$"));
  EXPECT_TRUE(form.match(NowAsText()).hasMatch()) << NowAsText().toStdString();
}

TEST(SystemServices, ClipboardBytes) {
  TScriptedUserInterface ui;
  const QString format = ClipboardFormatMimeType(QStringLiteral("Valmira Item"));
  EXPECT_EQ(format, QStringLiteral("application/x-valmira-item"));
  ui.Clipboard.insert(QStringLiteral("text/plain"), "kept");
  // The length is given because the data contains zero bytes, at which a plain C string would end.
  const QByteArray data("\x01\0\0\0ab\0", 7);
  WriteClipboardBytes(format, data);
  EXPECT_EQ(ui.Clipboard.value(QStringLiteral("text/plain")), QByteArray("kept"));
  // Filled beforehand to show that reading replaces the buffer, and that a format not on the
  // clipboard empties it.
  QByteArray read("stale");
  ReadClipboardBytes(format, read);
  EXPECT_EQ(read, data);
  read = "stale";
  ReadClipboardBytes(QStringLiteral("application/x-other"), read);
  EXPECT_TRUE(read.isEmpty());
}

TEST(SystemServices, UnknownDataResourceIsEmpty) {
  EXPECT_TRUE(LoadRcDataResource(QStringLiteral("PORTALC")).isEmpty());
}

// ---------------------------------------------------------------------------
// Units and sizes

TEST(Units, TwipsAndPixels) {
  const struct {
    // 1440 twips make an inch. The fraction is cut towards zero: 1439 * 96 / 1440 = 95.9 gives 95,
    // and -1439 gives -95.
    int Twips, Ppi, Pixels;
  } toPixels[] = {{1440, 96, 96}, {1439, 96, 95}, {720, 120, 60}, {15, 96, 1}, {14, 96, 0}, {-1439, 96, -95}};
  for (const auto &c : toPixels)
    EXPECT_EQ(TwipsToPixels(c.Twips, c.Ppi), c.Pixels) << c.Twips << " " << c.Ppi;
  const struct {
    // The way back adds one twip after the division: 7 * 1440 / 96 + 1 = 106, and 106 twips are
    // cut to 7 pixels again. So 0 gives 1, and -1 gives -15 + 1 = -14.
    int Pixels, Ppi, Twips;
  } toTwips[] = {{96, 96, 1441}, {1, 96, 16}, {0, 96, 1}, {100, 120, 1201}, {7, 96, 106}, {-1, 96, -14}};
  for (const auto &c : toTwips)
    EXPECT_EQ(PixelsToTwips(c.Pixels, c.Ppi), c.Twips) << c.Pixels << " " << c.Ppi;
}

TEST(Units, ScreenConversionsUseTheScreensPixelsPerInch) {
  TScriptedUserInterface ui;
  EXPECT_EQ(TwipsToScreenPixels(1440), 96);
  ui.PixelsPerInch = 120;
  EXPECT_EQ(TwipsToScreenPixels(1440), 120);
  EXPECT_EQ(ScreenPixelsToTwips(120), 1441);
}

TEST(Units, CentimetresAndTwips) {
  const struct {
    // Twips are Cm / 2.54 * 1440, rounded to the nearest: 1 cm is 566.9 and gives 567. The halves
    // 4.5, 1.5 and 3.5 at the end give 4, 2 and 4.
    double Cm;
    int Twips;
  } cases[] = {
      {2.54, 1440},
      {1.0, 567},
      {0.0, 0},
      {21.0, 11906},
      {-1.0, -567},
      // Exact halves go to the even neighbour.
      {0.0079375, 4},
      {0.0026458333333333334, 2},
      {0.0061736111111111115, 4},
  };
  for (const auto &c : cases)
    EXPECT_EQ(CmToTwips(c.Cm), c.Twips) << c.Cm;
  EXPECT_DOUBLE_EQ(TwipsToCm(1440), 2.54);
  EXPECT_DOUBLE_EQ(TwipsToCm(720), 1.27);
  EXPECT_DOUBLE_EQ(TwipsToCm(0), 0.0);
}

TEST(Units, DefaultFontSizeFor) {
  const struct {
    const char *Name;
    int Size;
  } cases[] = {{"Calibri", 11},         {"calibri", 11}, {"Times New Roman", 12}, {"times new roman", 12},
               {"TIMES NEW ROMAN", 12}, {"Arial", 10},   {"Times", 10},           {"", 10}};
  for (const auto &c : cases)
    EXPECT_EQ(DefaultFontSizeFor(QString::fromUtf8(c.Name)), c.Size) << c.Name;
}

// ---------------------------------------------------------------------------
// Item references

TEST(ItemReferences, SectionRefsAndUnsetValues) {
  // A section id is stored as -4096 - id, so 3 becomes -4099. Values above -4096 are no section,
  // and RefToSectionID answers -1 for them.
  EXPECT_EQ(SectionIDToRef(3), -4099);
  EXPECT_EQ(SectionIDToRef(0), -4096);
  EXPECT_EQ(RefToSectionID(-4096), 0);
  EXPECT_EQ(RefToSectionID(-4095), -1);
  EXPECT_EQ(RefToSectionID(-4099), 3);
  EXPECT_EQ(RefToSectionID(5), -1);
  EXPECT_EQ(RefToSectionID(SectionIDToRef(17)), 17);
  // -1 and -10 mean unset, while -2 and -4096 are set, so a test for negative numbers will not do.
  EXPECT_FALSE(IsItemRefSet(-1));
  EXPECT_FALSE(IsItemRefSet(-10));
  EXPECT_TRUE(IsItemRefSet(0));
  EXPECT_TRUE(IsItemRefSet(-2));
  EXPECT_TRUE(IsItemRefSet(-4096));
}

// ---------------------------------------------------------------------------
// String helpers

TEST(StringHelpers, IntToBytes4IsLittleEndian) {
  EXPECT_EQ(IntToBytes4(1), QByteArray("\x01\0\0\0", 4));
  EXPECT_EQ(IntToBytes4(-2), QByteArray("\xFE\xFF\xFF\xFF", 4));
  EXPECT_EQ(IntToBytes4(0x12345678), QByteArray("\x78\x56\x34\x12", 4));
}

TEST(StringHelpers, IntToStrZeroPad) {
  EXPECT_EQ(IntToStrZeroPad(5, 3), QStringLiteral("005"));
  // Zeros go in front of the finished text, so the minus sign ends up after them. A text longer
  // than the width is not cut.
  EXPECT_EQ(IntToStrZeroPad(-5, 4), QStringLiteral("00-5"));
  EXPECT_EQ(IntToStrZeroPad(1234, 2), QStringLiteral("1234"));
  EXPECT_EQ(IntToStrZeroPad(0, 0), QStringLiteral("0"));
}

TEST(StringHelpers, FirstCharacters) {
  EXPECT_EQ(LowerFirstChar(QStringLiteral("Garáž")), QStringLiteral("garáž"));
  EXPECT_EQ(LowerFirstChar(QStringLiteral("ČÁP")), QStringLiteral("čÁP"));
  EXPECT_EQ(LowerFirstChar(QString()), QString());
  EXPECT_EQ(FirstCharUpper(QStringLiteral("abc")), QStringLiteral("A"));
  EXPECT_EQ(FirstCharUpper(QStringLiteral("Xy")), QStringLiteral("X"));
  // ž stays lower case here, while LowerFirstChar does convert Č.
  EXPECT_EQ(FirstCharUpper(QStringLiteral("žluť")), QStringLiteral("ž"));
  EXPECT_EQ(FirstCharUpper(QString()), QString());
}

TEST(StringHelpers, RepeatTrimAndParentheses) {
  EXPECT_EQ(RepeatChar(QLatin1Char('-'), 3), QStringLiteral("---"));
  EXPECT_EQ(RepeatChar(QLatin1Char('-'), 0), QString());
  EXPECT_EQ(RepeatChar(QLatin1Char('-'), -2), QString());
  EXPECT_EQ(TrimWithNbsp(QStringLiteral(" ") + kNbsp + QStringLiteral("\tabc ") + kNbsp + QStringLiteral("\r\n")),
            QStringLiteral("abc"));
  EXPECT_EQ(TrimWithNbsp(kNbsp + QStringLiteral("a b") + kNbsp), QStringLiteral("a b"));
  // Only the first pair goes, and the blanks on both sides of it stay, hence two in a row.
  EXPECT_EQ(RemoveParenthesized(QStringLiteral("Garáž (řadová) a dům")), QStringLiteral("Garáž  a dům"));
  EXPECT_EQ(RemoveParenthesized(QStringLiteral("x (a) (b)")), QStringLiteral("x  (b)"));
  EXPECT_EQ(RemoveParenthesized(QStringLiteral("a) (b")), QStringLiteral("a) (b"));
  EXPECT_EQ(RemoveParenthesized(QStringLiteral("bez závorek")), QStringLiteral("bez závorek"));
  EXPECT_TRUE(HasPercentSign(QStringLiteral("10 %")));
  EXPECT_FALSE(HasPercentSign(QStringLiteral("10")));
}

TEST(StringHelpers, YearsWordCz) {
  // The whole number decides, not its last digit: 22 takes "let" and not "roky". 0 has a form of
  // its own, and negative numbers take "let".
  const struct {
    int N;
    const char *Word;
  } cases[] = {{1, "rok"}, {2, "roky"}, {3, "roky"}, {4, "roky"}, {0, "roků"},
               {5, "let"}, {21, "let"}, {22, "let"}, {-1, "let"}, {-2, "let"}};
  for (const auto &c : cases)
    EXPECT_EQ(YearsWordCz(c.N), kNbsp + QString::fromUtf8(c.Word)) << c.N;
}

TEST(StringHelpers, GraphicFileExtension) {
  EXPECT_EQ(GraphicFileExtension(TGraphicClass::Bitmap), QStringLiteral("bmp"));
  EXPECT_EQ(GraphicFileExtension(TGraphicClass::Png), QStringLiteral("png"));
  EXPECT_EQ(GraphicFileExtension(TGraphicClass::Jpeg), QStringLiteral("jpg"));
  EXPECT_EQ(GraphicFileExtension(TGraphicClass::Icon), QStringLiteral("ico"));
  EXPECT_EQ(GraphicFileExtension(TGraphicClass::Metafile), QStringLiteral("wmf"));
  EXPECT_EQ(GraphicFileExtension(TGraphicClass::Other), QString());
  EXPECT_EQ(GraphicClassOfData(QByteArray("BM\x36\0\0\0", 6)), TGraphicClass::Bitmap);
  EXPECT_EQ(GraphicClassOfData(QByteArray("\x89PNG\r\n\x1A\n\0\0", 10)), TGraphicClass::Png);
  EXPECT_EQ(GraphicClassOfData(QByteArray("\xFF\xD8\xFF\xE0", 4)), TGraphicClass::Jpeg);
  EXPECT_EQ(GraphicClassOfData(QByteArray("\0\0\1\0\1\0", 6)), TGraphicClass::Icon);
  EXPECT_EQ(GraphicClassOfData(QByteArray("\xD7\xCD\xC6\x9A\0\0", 6)), TGraphicClass::Metafile);
  QByteArray emf(44, '\0');
  // An enhanced metafile is known by the 1 at its start and by " EMF" at offset 40, so 44 bytes
  // are the least that hold both.
  emf[0] = 1;
  emf.replace(40, 4, " EMF");
  EXPECT_EQ(GraphicClassOfData(emf), TGraphicClass::Metafile);
  EXPECT_EQ(GraphicClassOfData(QByteArray("GIF89a")), TGraphicClass::Other);
  EXPECT_EQ(GraphicClassOfData(QByteArray()), TGraphicClass::Other);
}

TEST(StringHelpers, DecodeHtmlEntities) {
  // A pair is applied if its entity occurs in the input, and then to the text as it stands by
  // then. In "&amp;lt;" the input has no &lt;, so the one that &amp; leaves behind is kept;
  // "&amp;lt; &lt;" has one, so both become <. Unknown entities such as &scaron; stay, and so does
  // &AUML;, because names are matched with their case.
  const struct {
    QString In;
    QString Out;
  } cases[] = {
      {QStringLiteral("&Aacute;&eacute;"), QStringLiteral("Áé")},
      {QStringLiteral("a<br>b<br />c"), QStringLiteral("a\r\nb\r\nc")},
      {QStringLiteral("x&nbsp;y&#8203;z&shy;w"), QStringLiteral("x y z w")},
      {QStringLiteral("m&sup2; m&sup3;"), QStringLiteral("m2 m3")},
      {QStringLiteral("a\tb"), QStringLiteral("ab")},
      {QStringLiteral("&quot;x&quot; &lt;&gt;"), QStringLiteral("\"x\" <>")},
      {QStringLiteral("&plusmn;&raquo;&laquo;"), QStringLiteral("±»«")},
      {QStringLiteral("&scaron;&#269;&AUML;"), QStringLiteral("&scaron;&#269;&AUML;")},
      // Each pair is tested against the input, not against what earlier pairs made.
      {QStringLiteral("&amp;lt;"), QStringLiteral("&lt;")},
      {QStringLiteral("&amp;lt; &lt;"), QStringLiteral("< <")},
      {QStringLiteral("&amp;nbsp;"), QStringLiteral("&nbsp;")},
      {QStringLiteral("&amp;amp;"), QStringLiteral("&amp;")},
      {QStringLiteral("&amp;quot; &quot;"), QStringLiteral("\" \"")},
  };
  for (const auto &c : cases)
    EXPECT_EQ(DecodeHtmlEntities(c.In), c.Out) << c.In.toStdString();
}

TEST(StringHelpers, DecodeHtmlEntitiesOfAllLatinLetters) {
  const QString in = QStringLiteral(
      "&Agrave;&agrave;&Aacute;&aacute;&Acirc;&acirc;&Atilde;&atilde;&Auml;&auml;&Aring;&aring;&AElig;&aelig;"
      "&Ccedil;&ccedil;&ETH;&eth;&Egrave;&egrave;&Eacute;&eacute;&Ecirc;&ecirc;&Euml;&euml;&Igrave;&igrave;"
      "&Iacute;&iacute;&Icirc;&icirc;&Iuml;&iuml;&Ntilde;&ntilde;&Ograve;&ograve;&Oacute;&oacute;&Ocirc;&ocirc;"
      "&Otilde;&otilde;&Ouml;&ouml;&Oslash;&oslash;&OElig;&oelig;&szlig;&THORN;&thorn;&Ugrave;&ugrave;&Uacute;"
      "&uacute;&Ucirc;&ucirc;&Uuml;&uuml;&Yacute;&yacute;&Yuml;&yuml;");
  EXPECT_EQ(DecodeHtmlEntities(in),
            QStringLiteral("ÀàÁáÂâÃãÄäÅåÆæÇçÐðÈèÉéÊêËëÌìÍíÎîÏïÑñÒòÓóÔôÕõÖöØøŒœßÞþÙùÚúÛûÜüÝýŸÿ"));
}

// ---------------------------------------------------------------------------
// Resource texts

TEST(ResourceTexts, EveryIdOfTheTableResolves) {
  for (int id = 65000; id <= 65095; ++id) {
    // Two ranges have a text; the ids between them, 65017 to 65023, and those outside must give an
    // empty one.
    const bool shipped = (id >= 65008 && id <= 65016) || (id >= 65024 && id <= 65087);
    EXPECT_EQ(!ResourceText(id).isEmpty(), shipped) << id;
  }
}

TEST(ResourceTexts, WorkedTexts) {
  const QString same = QStringLiteral("Dílčí odhad tržní hodnoty dle vzorku");
  EXPECT_EQ(ResourceText(65056), same);
  EXPECT_EQ(ResourceText(65057), same);
  EXPECT_EQ(ResourceText(65058), same);
  EXPECT_EQ(ResourceText(65077), QStringLiteral("Výměra pozemku\r\n[m2]"));
  EXPECT_EQ(ResourceText(65073), QStringLiteral("Opravdu chcete změnit hodnotu doporučenou systémem ?"));
  EXPECT_EQ(ResourceText(65034),
            QStringLiteral("Opravdu chcete nabídku\r\n\r\n\"%s\"\r\n\r\npřidat jako nový vzorek") + kNbsp + "?");
  EXPECT_EQ(ResourceText(65024), QStringLiteral("Věcná hodnota souhrnná \"%s\""));
  EXPECT_EQ(ResourceText(65072), QStringLiteral("III. spoluvlastnictví nebo částečné vlastnictví pozemku"));
  EXPECT_EQ(ResourceText(65087), QStringLiteral("Požadovaná www stránka (již) neexistuje"));
}

TEST(ResourceTexts, NoBreakSpacesStandWhereTheTypographicRuleWantsThem) {
  // These 13 endings, the 9 below and the 5 checks after them add up to the 27 counted at the end,
  // so a text that gains or loses a no-break space needs the total changed as well.
  for (int id : {65010, 65013, 65015, 65016, 65033, 65035, 65040, 65041, 65066, 65068, 65069, 65070, 65071})
    EXPECT_TRUE(ResourceText(id).endsWith(kNbsp + "!")) << id;
  for (int id : {65008, 65014, 65025, 65028, 65030, 65034, 65047, 65049, 65067})
    EXPECT_TRUE(ResourceText(id).endsWith(kNbsp + "?")) << id;
  // The blank before % is bound, while the one before ! is a plain blank here.
  EXPECT_TRUE(ResourceText(65076).endsWith(QStringLiteral("100") + kNbsp + QStringLiteral("% !")));
  EXPECT_TRUE(ResourceText(65027).contains(QStringLiteral("a") + kNbsp + QStringLiteral("vybavení")));
  EXPECT_TRUE(ResourceText(65027).contains(QStringLiteral(" v") + kNbsp + QStringLiteral("této")));
  EXPECT_TRUE(ResourceText(65031).contains(QStringLiteral(" a") + kNbsp + QStringLiteral("nakonec")));
  EXPECT_TRUE(ResourceText(65031).contains(QStringLiteral(" z") + kNbsp + QStringLiteral("nalezených")));
  // Nowhere else.
  qsizetype total = 0;
  for (int id = 65008; id <= 65087; ++id)
    total += ResourceText(id).count(kNbsp);
  EXPECT_EQ(total, 27);
}

TEST(ResourceTexts, PropertyRegisterAddressStandsInText65040) {
  // The address outlives the test, so it is saved here and put back below; otherwise later tests
  // would see the example address.
  const QString before = PropertyRegisterAddress();
  SetPropertyRegisterAddress(QStringLiteral("https://registr.example"));
  EXPECT_EQ(ResourceText(65040),
            QStringLiteral("Neplatné ID nemovitosti (registrovaní uživatelé jej naleznou v registru "
                           "nemovitostí na adrese https://registr.example)") +
                kNbsp + "!");
  SetPropertyRegisterAddress(before);
}

// ---------------------------------------------------------------------------
// Natural sort

TEST(NaturalSort, WorkedComparisons) {
  // Runs of digits compare by value, also beyond 32 bits, so 2 comes before 10 and 007 equals 7.
  // Case is ignored, and the separators ., - and / count as equal between numbers.
  const struct {
    const char *A;
    const char *B;
    int Sign;
  } cases[] = {
      {"Vzorek 2", "Vzorek 10", -1},
      {"vzorek 2", "Vzorek 2", 0},
      {"", "a", -1},
      {"", "", 0},
      {"A2", "A10", -1},
      {"1.9", "1.10", -1},
      {"abc", "abc1", -1},
      {"a1", "A1", 0},
      {"007", "7", 0},
      {"1.2", "1-2", 0},
      {"1/2", "1.2", 0},
      {"b", "a", 1},
      {"99999999999", "100", 1},
      {"99999999999", "100000000000", -1},
      // Czech order: č after c, ch after h.
      {"Čáp", "Cibule", 1},
      {"Chata", "Hrad", 1},
  };
  auto sign = [](int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; };
  for (const auto &c : cases) {
    const QString a = QString::fromUtf8(c.A);
    const QString b = QString::fromUtf8(c.B);
    EXPECT_EQ(sign(NaturalCompare(a, b)), c.Sign) << c.A << " / " << c.B;
    // Swapped arguments must turn the sign round, or a sort could depend on the order of its
    // input.
    EXPECT_EQ(sign(NaturalCompare(b, a)), -c.Sign) << c.B << " / " << c.A;
  }
}

TEST(NaturalSort, IsAStrictWeakOrdering) {
  // Mixes what could upset the order: an empty name, names equal but for case or leading zeros, a
  // number too large for a signed 32-bit integer, bare separators, and the digit-like characters ²
  // and ١٢.
  const QStringList names = {QString(),
                             QStringLiteral("a"),
                             QStringLiteral("A"),
                             QStringLiteral("a1"),
                             QStringLiteral("a 1"),
                             QStringLiteral("a-1"),
                             QStringLiteral("a.10"),
                             QStringLiteral("10"),
                             QStringLiteral("9"),
                             QStringLiteral("009"),
                             QStringLiteral("3000000000"),
                             QStringLiteral("5"),
                             QStringLiteral("²"),
                             QStringLiteral("_x"),
                             QStringLiteral("--"),
                             QStringLiteral("Čáp"),
                             QStringLiteral("čáp 2"),
                             QStringLiteral("Cibule"),
                             QStringLiteral("ch"),
                             QStringLiteral("h"),
                             QStringLiteral("Vzorek 2"),
                             QStringLiteral("Vzorek 10"),
                             QStringLiteral("Vzorek 10a"),
                             QStringLiteral("vzorek 1.5"),
                             QStringLiteral("x/y"),
                             QStringLiteral("١٢")};
  auto less = [](const QString &a, const QString &b) { return NaturalCompare(a, b) < 0; };
  auto equiv = [&](const QString &a, const QString &b) { return !less(a, b) && !less(b, a); };
  for (const QString &a : names) {
    EXPECT_FALSE(less(a, a)) << a.toStdString();
    for (const QString &b : names) {
      if (less(a, b)) {
        EXPECT_FALSE(less(b, a)) << a.toStdString() << " / " << b.toStdString();
      }
      // With 26 names this goes through 26 * 26 * 26 = 17576 triples. Sorting functions such as
      // std::sort need both relations to be transitive, and their behaviour is undefined
      // otherwise.
      for (const QString &c : names) {
        if (less(a, b) && less(b, c)) {
          EXPECT_TRUE(less(a, c)) << a.toStdString() << " < " << b.toStdString() << " < " << c.toStdString();
        }
        if (equiv(a, b) && equiv(b, c)) {
          EXPECT_TRUE(equiv(a, c)) << a.toStdString() << " ~ " << b.toStdString() << " ~ " << c.toStdString();
        }
      }
    }
  }
}

TEST(NaturalSort, SeznamNazvuSortsAndFindsInNaturalOrder) {
  TSeznamNazvu list;
  list.AddObject(QStringLiteral("Vzorek 10"), 10);
  list.AddObject(QStringLiteral("vzorek 2"), 2);
  list.AddObject(QStringLiteral("Vzorek 1"), 1);
  list.AddObject(QStringLiteral("Vzorek 1a"), 11);
  // Not sorted yet, so this is the place in order of adding; the case of the letters does not
  // matter.
  EXPECT_EQ(list.IndexOf(QStringLiteral("VZOREK 2")), 1);
  list.SetSorted(true);
  EXPECT_EQ(list.Texts(), QStringList({QStringLiteral("Vzorek 1"), QStringLiteral("Vzorek 1a"),
                                       QStringLiteral("vzorek 2"), QStringLiteral("Vzorek 10")}));
  EXPECT_EQ(list.Objects(3), 10);
  EXPECT_EQ(list.IndexOfObject(2), 2);
  // Adding to a sorted list puts the name in its place, after "vzorek 2" and before "Vzorek 10".
  EXPECT_EQ(list.AddObject(QStringLiteral("Vzorek 3"), 3), 3);
  EXPECT_EQ(list.IndexOf(QStringLiteral("vzorek 10")), 4);
  // A name that is already there is not added twice unless duplicates are accepted.
  EXPECT_EQ(list.AddObject(QStringLiteral("VZOREK 2"), 99), 2);
  EXPECT_EQ(list.Count(), 5);
  list.Duplicates = dupAccept;
  list.AddObject(QStringLiteral("VZOREK 2"), 99);
  EXPECT_EQ(list.Count(), 6);
  int index = -1;
  EXPECT_FALSE(list.Find(QStringLiteral("Vzorek 4"), index));
  // For a missing name, index is the place where it would be inserted: after 1, 1a, the two 2s and
  // 3.
  EXPECT_EQ(index, 5);
  list.Delete(0);
  EXPECT_EQ(list.Strings(0), QStringLiteral("Vzorek 1a"));
}

// ---------------------------------------------------------------------------
// Order labels

TEST(OrderLabels, NextOrderLabel) {
  // The last number, or else the last letter, is raised and closing punctuation stays: "A.9."
  // gives "A.10.". After Z a 1 is added, as in "z)" to "z1)". SubLevel puts ".1" before the
  // closing punctuation, so "a)" gives "a.1)". An empty label starts at "1", while text that is no
  // label, such as "abc" or "...", gives an empty result.
  const struct {
    const char *Last;
    bool SubLevel;
    const char *Next;
  } cases[] = {
      {"", false, "1"},      {"", true, "1"},       {"2)", false, "3)"},      {"9.", false, "10."},
      {"1.2", false, "1.3"}, {"a)", false, "b)"},   {"Z", false, "Z1"},       {"A.9.", false, "A.10."},
      {"2.", true, "2.1."},  {"a)", true, "a.1)"},  {"abc", false, ""},       {")", false, ""},
      {"ab", false, "ac"},   {"z)", false, "z1)"},  {"[3]", false, "[4]"},    {"9", true, "9.1"},
      {"09.", false, "10."}, {"II.", false, "IJ."}, {"1.2.", true, "1.2.1."}, {"...", false, ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(NextOrderLabel(QString::fromUtf8(c.Last), c.SubLevel), QString::fromUtf8(c.Next))
        << c.Last << " " << c.SubLevel;
}

// ---------------------------------------------------------------------------
// RTF text helpers

TEST(RtfHelpers, FindRtfControlWord) {
  // Positions count from 1, 0 means not found, and a To of -1 sets no end. At 1 of "\pard\par" the
  // d shows a longer word, so the answer is 6. That \par takes places 6 to 9, which is why a To of
  // 8 misses it. A digit, blank or capital ends the word, and a backslash escaped by another one
  // starts none.
  const struct {
    const char *Word;
    const char *Text;
    int From, To, Found;
  } cases[] = {
      {"\\par", "\\pard\\par", 1, -1, 6}, {"\\par", "\\pard\\par", 0, 100, 6}, {"\\par", "\\pard\\par", 1, 9, 6},
      {"\\par", "\\pard\\par", 1, 8, 0},  {"\\par", "\\pard\\par", 7, -1, 0},  {"\\b", "\\bin x", 1, -1, 0},
      {"\\b", "\\\\b", 1, -1, 0},         {"\\b", "x\\b0", 1, -1, 2},          {"\\b", "\\b x", 1, -1, 1},
      {"\\b", "\\bX", 1, -1, 1},          {"\\b", "ab\\b", 1, -1, 3},          {"\\b", "", 1, -1, 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(FindRtfControlWord(c.Word, c.Text, c.From, c.To), c.Found) << c.Word << " in " << c.Text;
}

TEST(RtfHelpers, ReadRtfControlWordValue) {
  // The word must start exactly at Pos; if not, the value is 0 and the position stays. After
  // "\fs24" the position is 6, just behind the number. With no number, with "2-4" or with one too
  // large the value is 0, but the position still moves past the word and what was read as its
  // number.
  const struct {
    const char *Word;
    const char *Text;
    int Pos, Value, PosAfter;
  } cases[] = {
      {"\\fs", "\\fs24 x", 1, 24, 6},        {"\\fs", "\\fs24 x", 2, 0, 2},      {"\\fs", "\\fs24 x", 0, 0, 0},
      {"\\li", "\\li-360\\fi", 1, -360, 8},  {"\\fs", "\\fs x", 1, 0, 4},        {"\\fs", "\\fs2-4", 1, 0, 7},
      {"\\fs", "\\fs99999999999", 1, 0, 15}, {"\\fi", "\\li-360\\fi", 8, 0, 11},
  };
  for (const auto &c : cases) {
    // A copy, since the call moves the position; RtfControlWordValueAt below takes the same start
    // and gives just the value.
    int pos = c.Pos;
    EXPECT_EQ(ReadRtfControlWordValue(c.Word, c.Text, pos), c.Value) << c.Text << " at " << c.Pos;
    EXPECT_EQ(pos, c.PosAfter) << c.Text << " at " << c.Pos;
    EXPECT_EQ(RtfControlWordValueAt(c.Word, c.Text, c.Pos), c.Value);
  }
}

TEST(RtfHelpers, ReplaceRtfControlWordValue) {
  QByteArray text("\\li-360\\fi");
  ReplaceRtfControlWordValue("\\li", text, 1, 720);
  EXPECT_EQ(text, QByteArray("\\li720\\fi"));
  // Position 2 is inside the word, so nothing is replaced.
  ReplaceRtfControlWordValue("\\li", text, 2, 5);
  EXPECT_EQ(text, QByteArray("\\li720\\fi"));
  ReplaceRtfControlWordValue("\\fi", text, 7, -100);
  EXPECT_EQ(text, QByteArray("\\li720\\fi-100"));
  QByteArray bare("\\fs x");
  // With no number after the word, the new one is inserted there.
  ReplaceRtfControlWordValue("\\fs", bare, 1, 20);
  EXPECT_EQ(bare, QByteArray("\\fs20 x"));
}

TEST(RtfHelpers, ColorTableEntry) {
  EXPECT_EQ(RtfColorTableEntry(0x0000FF), QByteArray("\\red255\\green0\\blue0"));
  EXPECT_EQ(RtfColorTableEntry(0x123456), QByteArray("\\red86\\green52\\blue18"));
}

TEST(RtfHelpers, AddCustomColor) {
  QStringList empty;
  AddCustomColor(empty, 0x123456);
  EXPECT_EQ(empty, QStringList({QStringLiteral("ColorA=123456")}));

  QStringList basic = {QStringLiteral("ColorA=FFFFFFFF")};
  // White is among the BasicDialogColors, so it takes no place even though ColorA is free.
  AddCustomColor(basic, 0xFFFFFF);
  EXPECT_EQ(basic, QStringList({QStringLiteral("ColorA=FFFFFFFF")}));

  QStringList withFree = {QStringLiteral("ColorA=ABCDEF"), QStringLiteral("colorb=000000"),
                          QStringLiteral("ColorC=FFFFFFFF")};
  // FFFFFFFF marks a free place, and 000000 is overwritten as well: ColorB comes first, and its
  // key is written anew with capitals.
  AddCustomColor(withFree, 0x000001);
  EXPECT_EQ(withFree, QStringList({QStringLiteral("ColorA=ABCDEF"), QStringLiteral("ColorB=000001"),
                                   QStringLiteral("ColorC=FFFFFFFF")}));

  QStringList present = {QStringLiteral("ColorA=FFFFFFFF"), QStringLiteral("ColorC=123456")};
  // Already there under ColorC, so the free ColorA is not used.
  AddCustomColor(present, 0x123456);
  EXPECT_EQ(present, QStringList({QStringLiteral("ColorA=FFFFFFFF"), QStringLiteral("ColorC=123456")}));

  QStringList full;
  // Fills the sixteen places A to P, so no free one is left; the last is then given up for the new
  // colour.
  for (char letter = 'A'; letter <= 'P'; ++letter)
    full.append(QStringLiteral("Color") + QLatin1Char(letter) + QStringLiteral("=1111") + QLatin1Char(letter) +
                QLatin1Char(letter));
  QStringList expected = full;
  expected[15] = QStringLiteral("ColorP=ABCDEF");
  AddCustomColor(full, 0xABCDEF);
  EXPECT_EQ(full, expected);
}

TEST(RtfHelpers, SplitTextAndTableBytes) {
  // The marker begins with a zero byte, so its length has to be passed; read as a C string it
  // would be empty.
  const QByteArray marker(AttachedTableMarker, AttachedTableMarkerLength);
  ASSERT_EQ(marker.size(), 33);
  EXPECT_EQ(marker[0], '\0');
  QByteArray text;
  QByteArray table;
  SplitTextAndTableBytes(QByteArray("{\\rtf1 x}") + marker + QByteArray("\x01\0\x02", 3), text, table);
  EXPECT_EQ(text, QByteArray("{\\rtf1 x}"));
  EXPECT_EQ(table, QByteArray("\x01\0\x02", 3));
  // text and table still hold the previous parts, and both have to be replaced even without a
  // marker.
  SplitTextAndTableBytes(QByteArray("plain"), text, table);
  EXPECT_EQ(text, QByteArray("plain"));
  EXPECT_TRUE(table.isEmpty());
  // A blank in place of the leading zero byte makes this ordinary text, which must not be split.
  const QByteArray blank = QByteArray("x 839E16D14692447388EF040A2742060Ayz");
  SplitTextAndTableBytes(blank, text, table);
  EXPECT_EQ(text, blank);
  EXPECT_TRUE(table.isEmpty());
  SplitTextAndTableBytes(marker, text, table);
  EXPECT_TRUE(text.isEmpty());
  EXPECT_TRUE(table.isEmpty());
}

TEST(RtfHelpers, ConstantTables) {
  // Sizes and single entries pin the order, so an entry inserted in the middle shows up as a
  // shift.
  ASSERT_EQ(std::size(RtfControlWords), 51u);
  EXPECT_STREQ(RtfControlWords[0], "\\fonttbl");
  EXPECT_STREQ(RtfControlWords[3], "\\par\r\n");
  EXPECT_STREQ(RtfControlWords[27], "\\cf0");
  EXPECT_STREQ(RtfControlWords[45], "\\par");
  EXPECT_STREQ(RtfControlWords[50], "\\pich");
  ASSERT_EQ(std::size(BasicDialogColors), 48u);
  EXPECT_EQ(BasicDialogColors[0], 0x8080FFu);
  EXPECT_EQ(BasicDialogColors[46], 0x400040u);
  EXPECT_EQ(BasicDialogColors[47], 0xFFFFFFu);
}
