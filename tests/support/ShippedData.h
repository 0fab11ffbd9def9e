#pragma once
// The decree data files the program ships (the folder data/ of the source
// tree), for the tests that read them through the program's own readers. A
// test target that includes this names the folder as VALMIRA_SHIPPED_DATA.

#include "tests/support/TestProgramFolder.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// Copies the shipped file Name into the test's program folder.
inline void ShipDataFile(const QString &Name) {
  const QString target = TestPath(Name);
  QFile::remove(target);
  ASSERT_TRUE(QFile::copy(QStringLiteral(VALMIRA_SHIPPED_DATA "/") + Name, target)) << Name.toStdString();
}
