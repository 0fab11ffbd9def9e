/*
 * Joins the stored descriptions of two land items with JoinRtfTexts and compares the plain text of
 * the result, for rich text on both sides and for code page 1250 text on either side.
 */
#include "engine/land/uSluzbyPrevoduPozemku.h"
#include "storage/document/uPrevodPozemku.h"
#include "storage/engine/unCodePage.h"
#include "ui/rtf/uRtf.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// A failed read is recorded without stopping, so the text comparison still runs and shows what was
// read.
QString Text(const QByteArray &Rtf) {
  QTextDocument document;
  EXPECT_TRUE(ReadRtf(Rtf, document));
  return document.toPlainText();
}

TEST(LandUpgradeServices, TheDescriptionsOfTwoItemsAreJoinedInOrder) {
  InstallLandUpgradeServices();
  QTextDocument a;
  a.setPlainText(QStringLiteral("Stavební pozemek"));
  QTextDocument b;
  b.setPlainText(QStringLiteral("Zahrada u domu"));
  // Rich text goes into the second empty paragraph, a plain text is a line after it.
  const struct {
    QByteArray A, B;
    const char *Joined;
  } cases[] = {
      {WriteRtf(a), WriteRtf(b), "Stavební pozemek\n\nZahrada u domu"},
      {WriteRtf(a), ToCp1250(QStringLiteral("Zahrada u domu")), "Stavební pozemek\n\n\nZahrada u domu"},
      {ToCp1250(QStringLiteral("Stavební pozemek")), WriteRtf(b), "Stavební pozemek\n\nZahrada u domu"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Text(JoinRtfTexts(c.A, c.B)), QString::fromUtf8(c.Joined));
}

} // namespace
