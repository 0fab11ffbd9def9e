// The damaged-file campaign: every data file the program ships, damaged as a
// disk, a copy or a download damages files (bits flipped, cut short, emptied,
// bytes appended, padded with zero bytes), is either named damaged by the
// start-up check and then read by no one, every lookup that needs it
// stopping with the notice of the file, or read exactly as the sound file.
// The sample runs with the tests; scripts/damaged-data-files runs the whole
// campaign (VALMIRA_DAMAGE_CAMPAIGN=full) and prints its figures.

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uKatastry.h"
#include "decree/uKoeficientyPredpisu.h"
#include "decree/uKontrolaInstalace.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unSeznamy.h"
#include "tests/support/DocumentState.h"
#include "tests/support/TestProgramFolder.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Measures, file by file, whether damage to the shipped data is noticed or changes what the
// program reads. The campaign looks up a decree and document type that name the file, runs the
// lookups of its kind on the sound copy and keeps their results. It then writes one damaged
// variant after another over the copy, repeats the check and the lookups, and puts each variant
// under one outcome in the tally of its category. The section, the program folder, the loaded Kp
// values and the findings of the check are shared state, so the order matters: the sound results
// come first, and the file is written back before the next one is tried.
enum class TKind { Ki, Kp, Soil, Forest, Outdoor, Catalogue, Named, Plants };

// The decree and document type under which the program reads a file.
struct TReader {
  TKind Kind;
  int Decree;
  int Type;
};

// Goes through the decrees with both document types and takes the first pair under which some kind
// names the file. The names depend on the current section, so the search switches it and leaves it
// switched; the caller sets decree and type itself afterwards. An empty result means that no pair
// names the file.
std::optional<TReader> ReaderOf(const QString &Name) {
  std::optional<TReader> found;
  ForEveryDecree([&](int Id, bool) {
    for (int type : {dpUredni, dpSmernaHodnota}) {
      // The callback has no result with which to end the walk, so once a pair is found the
      // remaining calls just return.
      if (found)
        return;
      ChangeCurrentSection([&](TDataOddilu &s) {
        s.Vyhlaska = Id;
        s.Metodika = type;
      });
      // The guideline's soil list is refused by the official valuation of
      // 441/2013, which names the same file: the guideline reads it.
      const bool soil = ReadDataFileOrNotice([] { ReadableSoilUnitPriceFile(CurrentSection(), false); }).isEmpty();
      // Where a section does not have the list, the Kp or soil entry is an empty name, which
      // matches no shipped file. If two kinds gave the same name, the earlier entry would win.
      const std::pair<TKind, QString> names[] = {
          {TKind::Ki, KiDataFileName(CurrentSection())},
          {TKind::Kp, HasSaleabilityCoefficients(CurrentSection()) ? KpDataFileName(CurrentSection()) : QString()},
          {TKind::Soil, soil ? SoilUnitPriceFileName(CurrentSection(), false) : QString()},
          {TKind::Forest, ForestSiteTypeFileName(CurrentSection())},
          {TKind::Outdoor, OutdoorStructuresFileName(CurrentSection())},
          {TKind::Catalogue, EngineeringStructureFileName(CurrentSection())},
          {TKind::Named, SouborVyjmenovanychKU()},
          {TKind::Plants, OrnamentalPlantFileName(CurrentSection())},
      };
      for (const auto &[kind, name] : names)
        if (name == Name) {
          found = TReader{kind, Id, type};
          break;
        }
    }
  });
  return found;
}

// Seventeen significant digits tell any two different doubles apart, so even a flipped lowest bit
// of a price gives a different line.
QString Number(double Value) { return QString::number(Value, 'g', 17); }

// One use of a file, as a price or a window asks for it: the values it
// gives, one line each.
using TLookup = std::function<QStringList()>;

// What a lookup gave: its lines, or the message it stopped with.
struct TResult {
  QStringList Lines;
  std::optional<QString> Stopped;
  // Lines and message both count, so a lookup that stopped is not equal to one that gave an empty
  // list.
  bool operator==(const TResult &) const = default;
};

// Turns a stop into a value that can be compared. A data file exception becomes the notice for the
// file it names; another program exception keeps its own message, so a stop for some other reason
// can be told from the expected one. Exceptions of foreign types are not caught here.
TResult Ask(const TLookup &Lookup) {
  try {
    return {Lookup(), std::nullopt};
  } catch (const EDataFileException &e) {
    return {{}, DataFileNotice(e.FileName())};
  } catch (const Exception &e) {
    return {{}, e.Message()};
  }
}

// Every lookup of the file's kind, over every record the sound file holds.
std::vector<TLookup> Lookups(TKind Kind, const QString &Name) {
  // The codes and counts to ask for are gathered now and captured by value, so this must run while
  // the file is sound. The lookups made here can then put the same questions to each damaged copy.
  std::vector<TLookup> lookups;
  switch (Kind) {
  case TKind::Ki: {
    // One code that does not come from the file, so that the answer for such a code is compared
    // too.
    QStringList codes{QStringLiteral("99.99")};
    ReadDecreeDataFile(Name, [&](QIODevice &F) {
      const qint32 count = ReadDataFileHead(F, 9);
      QString code;
      for (qint32 i = 0; i < count; ++i) {
        ReadDataFileString(F, code);
        // The value is not needed, but it lies between one code and the next and must be read to
        // get past it.
        ReadDataFileDouble(F);
        codes << code;
      }
    });
    lookups.push_back([codes] {
      QStringList lines;
      for (const QString &code : codes)
        lines << code + QLatin1Char('=') + Number(LookupKiCoefficient(code));
      return lines;
    });
    break;
  }
  case TKind::Kp: {
    // Fixed while the file is sound, so a damaged copy is asked for the same areas however many it
    // seems to have.
    const int areas = int(SaleabilityAreaNames().size());
    lookups.push_back([] { return SaleabilityAreaNames(); });
    lookups.push_back([areas] {
      QStringList lines;
      for (int i = 0; i < areas; ++i) {
        // The load puts its result into the shared KpAreaName and KpValues, so the line has to be
        // built before the next area is loaded.
        LoadSaleabilityCoefficients(i);
        QString line = KpAreaName;
        for (double kp : KpValues)
          line += QLatin1Char(' ') + Number(kp);
        lines << line;
      }
      return lines;
    });
    // The price's way: the section loads, the Kp it asks for stops.
    lookups.push_back([] {
      LoadSaleabilityCoefficientsOfSection(0);
      return QStringList{Number(SaleabilityCoefficient(1)), Number(SaleabilityCoefficient(13))};
    });
    break;
  }
  case TKind::Soil: {
    TStringList sound;
    LoadCodeValueListFile(sound, Name);
    lookups.push_back([Name] {
      TStringList list;
      LoadCodeValueListFile(list, Name);
      QStringList lines;
      for (const TStringItem &item : list.Items())
        lines << item.Text + QLatin1Char('=') + QString::number(item.Object);
      return lines;
    });
    // The first, middle and last code and one from outside the file reach both ends of the list
    // without pricing every record. With 5 records the middle one is index 5 / 2 = 2. The sound
    // list must not be empty.
    const QStringList codes{sound.Items().first().Text, sound.Items()[sound.Count() / 2].Text,
                            sound.Items().last().Text, QStringLiteral("00000")};
    lookups.push_back([codes] {
      QStringList lines;
      for (QString code : codes) {
        // Starts at -1, so a lookup that leaves the price alone shows as -1 and not as the price
        // of the code before.
        double price = -1;
        LookupSoilUnitPrice(code, price, false);
        lines << code + QLatin1Char('=') + Number(price);
      }
      return lines;
    });
    break;
  }
  case TKind::Forest: {
    QStringList codes{QStringLiteral("??")};
    const TStringList sound = ForestSiteTypeList(CurrentSection());
    for (const TStringItem &item : sound.Items())
      codes << item.Text;
    lookups.push_back([] {
      const TStringList list = ForestSiteTypeList(CurrentSection());
      QStringList lines;
      for (const TStringItem &item : list.Items())
        lines << item.Text + QLatin1Char('=') + QString::number(item.Object);
      return lines;
    });
    lookups.push_back([codes] {
      QStringList lines;
      for (const QString &code : codes) {
        double price = -1;
        // The start values -1 and -2 show in the line whether the lookup wrote the price and the
        // index at all.
        int index = -2;
        FindForestSiteTypePrice(CurrentSection(), code, price, index);
        lines << code + QLatin1Char('=') + Number(price) + QLatin1Char('@') + QString::number(index);
      }
      return lines;
    });
    break;
  }
  case TKind::Outdoor:
    lookups.push_back([] {
      TVenkovniUpravy list;
      LoadOutdoorStructuresPriceList(CurrentSection(), list);
      QStringList lines;
      // Names, units and lifetimes are compared as well as prices, so damage to a text also counts
      // as a difference.
      for (const TPolozkaVenkovni &r : list)
        lines << QStringList{r.CZCC, r.SKP, r.Nazev, r.MJ, r.Zivotnost, Number(r.Cena)}.join(QLatin1Char('|'));
      return lines;
    });
    break;
  case TKind::Catalogue:
    lookups.push_back([] {
      TInzenyrske catalogue;
      LoadEngineeringStructureCatalogue(catalogue, CurrentSection());
      QStringList lines;
      for (const TPolozkaInzenyrska &r : catalogue) {
        // The stored number of constructions is written beside the constructions themselves, so a
        // count that no longer fits its list shows up.
        lines << QStringList{r.CZCC, r.SKP, r.Nazev, r.MJ, QString::number(r.KonstrukcePocet)}.join(QLatin1Char('|'));
        for (const TPolozkaIK &v : r.Konstrukce)
          lines << v.NazevKonstrukce + QLatin1Char('=') + Number(v.CenaKonstrukce);
      }
      return lines;
    });
    break;
  case TKind::Named:
    lookups.push_back([] {
      QHash<int, QString> groups;
      NactiVyjmenovanaKU(groups);
      QStringList lines;
      for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        lines << QString::number(it.key()) + QLatin1Char('=') + it.value();
      // A QHash has no fixed order of its keys. Without the sort, two reads of the same content
      // could compare as different.
      lines.sort();
      return lines;
    });
    break;
  case TKind::Plants:
    // The ornamental-plant window's list, every plant with its group.
    lookups.push_back([] {
      QComboBox combo;
      LoadOrnamentalPlantList(combo, -1);
      QStringList lines;
      for (int i = 0; i < combo.count(); ++i)
        lines << combo.itemText(i) + QLatin1Char('=') + combo.itemData(i).toString();
      return lines;
    });
    break;
  }
  return lookups;
}

// A damaged copy of a file: its bytes, then zero bytes up to PadTo (written
// sparse, so that a file of 512 MiB costs nothing to make).
struct TVariant {
  std::string Category;
  std::string What;
  QByteArray Bytes;
  // A negative value leaves the file as long as its bytes.
  qint64 PadTo = -1;
};

// Makes the damaged copies of one file. The sample takes a few places of each sort of damage,
// while the full campaign takes many more and adds further tails.
std::vector<TVariant> Variants(const QByteArray &Sound, bool Full) {
  std::vector<TVariant> variants;
  const qint64 n = Sound.size();
  // A set, because in a short file the ranges below overlap and the same byte would otherwise be
  // tried twice.
  std::set<qint64> flips;
  if (Full) {
    for (qint64 i = 0; i < 32; ++i)
      flips.insert(i);
    // Places spread evenly over the file: 6400 bytes give 0, 100, 200 and so on up to 6300.
    for (qint64 i = 0; i < 64; ++i)
      flips.insert(i * n / 64);
    for (qint64 i = 1; i <= 16; ++i)
      flips.insert(n - i);
  } else {
    flips = {0, 1, 5, n / 3, n / 2, n - 1};
  }
  for (qint64 at : flips) {
    // In a very short file some of the places fall outside it.
    if (at < 0 || at >= n)
      continue;
    for (int bit = 0; bit < 8; ++bit) {
      // The sample flips one bit per byte, picked by the position: byte 5 gets bit 5 and byte 1
      // gets bit 1. The full campaign makes eight variants of each byte.
      if (!Full && bit != int(at % 8))
        continue;
      QByteArray bytes = Sound;
      // The exclusive or turns over exactly one bit whatever its state: 0x41 with bit 1 becomes
      // 0x43.
      bytes[at] = char(bytes[at] ^ (1 << bit));
      variants.push_back({"bit flip", "byte " + std::to_string(at) + " bit " + std::to_string(bit), bytes});
    }
  }
  std::set<qint64> cuts = Full ? std::set<qint64>{1,     2,     4,     5,     8,     n / 4,  n / 2,  3 * n / 4,
                                                  n - 1, n - 2, n - 4, n - 7, n - 8, n - 13, n - 104}
                               : std::set<qint64>{n / 2, n - 1, n - 8};
  // A cut to nothing has its own category below, and a cut at the full length or beyond would
  // leave the file sound. For a short file, n - 104 can also be negative.
  for (qint64 cut : cuts)
    if (cut > 0 && cut < n)
      variants.push_back({"cut", "to " + std::to_string(cut) + " bytes", Sound.left(cut)});
  variants.push_back({"zero length", "empty", QByteArray()});
  // Bytes taken from the end of the file itself look like real data, so such a tail is harder to
  // notice than a foreign byte.
  std::vector<std::pair<std::string, QByteArray>> garbage{{"x", QByteArray("x")}, {"last record", Sound.right(8)}};
  if (Full) {
    QByteArray random(4096, '\0');
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator generator(67);
    for (char &c : random)
      c = char(generator.bounded(256));
    garbage.push_back({"0xff", QByteArray(1, '\xff')});
    garbage.push_back({"7 x 0xff", QByteArray(7, '\xff')});
    garbage.push_back({"last 104 bytes", Sound.right(104)});
    garbage.push_back({"4 KiB random", random});
    garbage.push_back({"the file again", Sound});
    garbage.push_back({"a web page", QByteArray("<html><body>404 Not Found</body></html>")});
  }
  for (const auto &[what, tail] : garbage)
    variants.push_back({"garbage appended", what, Sound + tail});
  // Amounts to add, not final lengths; 64 << 20 is 64 MiB. The bytes of the variant stay the sound
  // ones and just the length grows: a file of 1000 bytes padded by 8 ends at 1008.
  std::vector<qint64> padding =
      Full ? std::vector<qint64>{1, 2, 4, 7, 8, 13, 104, 4096, qint64(64) << 20, qint64(512) << 20}
           : std::vector<qint64>{1, 8, qint64(64) << 20};
  for (qint64 pad : padding)
    variants.push_back({"zero padding", std::to_string(pad) + " bytes", Sound, n + pad});
  return variants;
}

// Figures of one category of damage. A variant adds one to Tried and one to a single outcome, so
// the four outcomes sum up to Tried.
struct TTally {
  int Tried = 0;
  int RefusedByCheck = 0;
  int RefusedByReader = 0;
  int ReadEqual = 0;
  int ReadDifferent = 0;
  qint64 SlowestCheckMs = 0;
  TTally &operator+=(const TTally &T) {
    Tried += T.Tried;
    RefusedByCheck += T.RefusedByCheck;
    RefusedByReader += T.RefusedByReader;
    ReadEqual += T.ReadEqual;
    ReadDifferent += T.ReadDifferent;
    // The time is a peak and not a sum, so the larger one is kept.
    SlowestCheckMs = std::max(SlowestCheckMs, T.SlowestCheckMs);
    return *this;
  }
};

// Prints one row per category, sorted by name as the map holds them, and a row of totals. The
// column widths of both heading lines and of the rows have to be changed together. Without the
// check there is no time to show, and that column stays blank.
void Print(const char *Title, const std::map<std::string, TTally> &Tallies, bool WithCheck) {
  std::printf("%s\n", Title);
  std::printf("  %-17s %7s %9s %10s %10s %14s %12s\n", "", "", "refused", "refused", "", "",
              WithCheck ? "slowest" : "");
  std::printf("  %-17s %7s %9s %10s %10s %14s %12s\n", "", "tried", "by check", "by reader", "read equal",
              "read different", WithCheck ? "check (ms)" : "");
  TTally total;
  const auto line = [&](const char *Category, const TTally &T) {
    const std::string slowest = WithCheck ? std::to_string(T.SlowestCheckMs) : std::string();
    std::printf("  %-17s %7d %9d %10d %10d %14d %12s\n", Category, T.Tried, T.RefusedByCheck, T.RefusedByReader,
                T.ReadEqual, T.ReadDifferent, slowest.c_str());
  };
  for (const auto &[category, tally] : Tallies) {
    line(category.c_str(), tally);
    total += tally;
  }
  line("all", total);
  std::fflush(stdout);
}

// Gives a test its own temporary program folder, so that the damage hits copies and not the files
// in the data directory.
class DamagedDataFiles : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    // Has to come before the copying, which takes its target from ProgramFolder().
    SetProgramFolder(Dir.path());
    // Stand-ins for the files the build does not ship, so that the check
    // speaks of the damaged file alone.
    for (const QString &name : KontrolovaneSoubory()) {
      const QString shipped = QStringLiteral(VALMIRA_DATA_DIR "/") + name;
      if (QFile::exists(shipped)) {
        ASSERT_TRUE(QFile::copy(shipped, ProgramFolder() + name)) << name.toStdString();
        // Just the files that were really copied are listed, and the campaign damages no others.
        Shipped << name;
      } else {
        QFile file(ProgramFolder() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name.toLatin1());
      }
    }
  }
  void TearDown() override {
    // The check forgets what it found once the files are sound again.
    for (const QString &name : std::as_const(Shipped)) {
      // QFile::copy does not overwrite an existing file, so the copy in the folder must be removed
      // first.
      QFile::remove(ProgramFolder() + name);
      QFile::copy(QStringLiteral(VALMIRA_DATA_DIR "/") + name, ProgramFolder() + name);
    }
    QString message;
    KontrolaInstalace(ProgramFolder(), message);
    EXPECT_EQ(message, QString());
    Document.Decree(kDecree441of2013);
    // Replaces the Kp values that the last lookup left in the shared variables. This needs the
    // sound files just put back, so it has to happen before the folder is switched.
    LoadSaleabilityCoefficientsOfSection(0);
    SetProgramFolder(Saved);
  }
  std::map<std::string, TTally> Campaign(bool Full, bool WithCheck);

  TDocumentState Document;
  // Taken when the fixture is built, before SetUp switches the folder. Read any later, it would
  // hold the temporary path.
  QString Saved = ProgramFolder();
  // Deletes the folder when the fixture is destroyed, after TearDown has already switched away
  // from it.
  QTemporaryDir Dir;
  QStringList Shipped;
};

// A failed ASSERT returns without a value and so needs a void function. That keeps the writing
// apart from Campaign, which returns a map and uses EXPECT.
void Write(const QString &Path, const TVariant &Variant) {
  QFile file(Path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(Variant.Bytes), Variant.Bytes.size());
  if (Variant.PadTo >= 0) {
    // Growing a file with resize fills the new part with zero bytes.
    ASSERT_TRUE(file.resize(Variant.PadTo));
  }
}

// Without the check (a file damaged after the start, or one the build does
// not ship) only the readers stand between the file and a price.
std::map<std::string, TTally> DamagedDataFiles::Campaign(bool Full, bool WithCheck) {
  std::map<std::string, TTally> tallies;
  int reported = 0;
  for (const QString &name : std::as_const(Shipped)) {
    const std::optional<TReader> reader = ReaderOf(name);
    EXPECT_TRUE(reader) << name.toStdString() << " is read under no decree";
    if (!reader)
      continue;
    // Must precede the check and the lookups, which find their files through the current decree
    // and document type.
    Document.Decree(reader->Decree).DocumentType(reader->Type);
    QString message;
    // Run in both modes. It clears what the check still held about the file before this one, and
    // the empty message confirms that the folder is sound at the start.
    KontrolaInstalace(ProgramFolder(), message);
    EXPECT_EQ(message, QString());
    const std::vector<TLookup> lookups = Lookups(reader->Kind, name);
    std::vector<TResult> sound;
    for (const TLookup &lookup : lookups) {
      sound.push_back(Ask(lookup));
      EXPECT_FALSE(sound.back().Stopped) << name.toStdString() << ": " << sound.back().Stopped->toStdString();
      // An empty list would make a poor yardstick: a damaged file read as empty would count as
      // equal to it.
      EXPECT_FALSE(sound.back().Lines.isEmpty()) << name.toStdString();
    }
    QFile file(ProgramFolder() + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // Kept in memory as the source of the variants and for writing the sound file back at the end.
    const QByteArray bytes = file.readAll();
    file.close();
    const QString notice = DataFileNotice(name);
    // Compared as a whole message, so one that names another file, or says anything more, does not
    // count as finding this damage.
    const QString damaged =
        QStringLiteral("\rProgram není správně nainstalován ! Soubor \"%1\" je poškozen !").arg(name);
    for (const TVariant &variant : Variants(bytes, Full)) {
      Write(ProgramFolder() + name, variant);
      TTally &tally = tallies[variant.Category];
      ++tally.Tried;
      // Without the check it stays empty, and the variant is judged like one the check has passed.
      message.clear();
      if (WithCheck) {
        QElapsedTimer timer;
        timer.start();
        KontrolaInstalace(ProgramFolder(), message);
        tally.SlowestCheckMs = std::max(tally.SlowestCheckMs, timer.elapsed());
      }
      std::vector<TResult> read;
      for (const TLookup &lookup : lookups)
        read.push_back(Ask(lookup));
      const bool everyLookupStopped = std::all_of(read.cbegin(), read.cend(), [&](const TResult &r) {
        // The stop must carry the notice for this very file, with its name standing between
        // spaces. A stop for another reason does not count as a refusal.
        return r.Stopped == notice && notice.contains(QLatin1Char(' ') + name + QLatin1Char(' '));
      });
      // Named damaged, no lookup may go on; passed as sound, each gives what
      // the sound file gives, or all stop as for a file named damaged.
      int *outcome = &tally.ReadDifferent;
      if (message == damaged) {
        if (everyLookupStopped)
          outcome = &tally.RefusedByCheck;
      } else if (message.isEmpty()) {
        if (read == sound)
          outcome = &tally.ReadEqual;
        else if (everyLookupStopped)
          outcome = &tally.RefusedByReader;
      }
      ++*outcome;
      // The counter grows just for bad variants of a checked campaign, and the first 20 over all
      // files are described. Further ones are still counted in the tally. Without the check
      // nothing fails here and the figures alone tell the result.
      if (WithCheck && outcome == &tally.ReadDifferent && ++reported <= 20)
        ADD_FAILURE() << name.toStdString() << ", " << variant.Category << " " << variant.What << ": check said \""
                      << message.toStdString() << "\", the lookups "
                      << (everyLookupStopped ? "stopped" : "went on or stopped otherwise");
    }
    // Leaves the folder sound, so that one file at a time is damaged and a second campaign can
    // start from the same state.
    Write(ProgramFolder() + name, TVariant{{}, {}, bytes});
  }
  return tallies;
}

TEST_F(DamagedDataFiles, EveryShippedFileIsRefusedOrReadAsSound) {
  ASSERT_FALSE(Shipped.isEmpty());
  // With the variable unset or set to anything else the sample runs.
  const bool full = qgetenv("VALMIRA_DAMAGE_CAMPAIGN") == "full";
  const std::map<std::string, TTally> tallies = Campaign(full, true);
  const std::string title = std::string("Damaged data files, ") + (full ? "full" : "sample") + " campaign over " +
                            std::to_string(Shipped.size()) + " shipped files, checked at start:";
  Print(title.c_str(), tallies, true);
  TTally total;
  for (const auto &[category, tally] : tallies)
    total += tally;
  EXPECT_EQ(total.ReadDifferent, 0);
  // Since no variant may be read differently, the three good outcomes have to account for
  // everything that was tried.
  EXPECT_EQ(total.Tried, total.RefusedByCheck + total.RefusedByReader + total.ReadEqual);
  // What the readers alone make of the same files, had the check not run
  // (slow: the sound Kp files are read area by area for every variant).
  if (full)
    Print("The same files read without the start-up check (readers alone):", Campaign(full, false), false);
}

} // namespace
