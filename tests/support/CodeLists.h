#pragma once
// The location files made from the state's territorial code lists, for the
// tests that need the whole country. A test target that includes this names
// the folder of the lists as VALMIRA_LOCATION_DIR; without the lists the
// tests skip.

#include "decree/uLokalityCR.h"
#include "tests/support/TestProgramFolder.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>

inline bool CodeListsAtHand() {
  return QFileInfo::exists(QStringLiteral(VALMIRA_LOCATION_DIR "/katastralni_uzemi.csv"));
}

// The statistical office's population beside the lists; without it the
// lexicon has none.
inline bool PopulationAtHand() {
  return CodeListsAtHand() && QFileInfo::exists(QStringLiteral(VALMIRA_LOCATION_DIR "/") + kSouborObyvatel);
}

// Made once per run: reading the lists takes a while.
inline const TCiselnikyCR &CodeLists() {
  static const TCiselnikyCR ciselniky = NactiCiselnikyCR(QStringLiteral(VALMIRA_LOCATION_DIR));
  return ciselniky;
}

inline const QVector<std::pair<QString, QByteArray>> &CodeListLocationFiles() {
  static const QVector<std::pair<QString, QByteArray>> soubory = SouboryLokalitCR(CodeLists());
  return soubory;
}

// The files as the build writes them without the population figures.
inline const QVector<std::pair<QString, QByteArray>> &CodeListLocationFilesWithoutPopulation() {
  static const QVector<std::pair<QString, QByteArray>> soubory = [] {
    TCiselnikyCR ciselniky = CodeLists();
    ciselniky.Obyvatel.clear();
    ciselniky.DatumObyvatel.clear();
    return SouboryLokalitCR(ciselniky);
  }();
  return soubory;
}

// Writes location files into the test's program folder.
inline void WriteLocationFiles(const QVector<std::pair<QString, QByteArray>> &Soubory) {
  for (const auto &[nazev, data] : Soubory) {
    QFile f(TestPath(nazev));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << nazev.toStdString();
    ASSERT_EQ(f.write(data), data.size());
  }
}

inline void WriteCodeListLocationFiles() { WriteLocationFiles(CodeListLocationFiles()); }
