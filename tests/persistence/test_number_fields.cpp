// Numeric edits: the text as typed and the number behind it, never parsed again.

#include "persistence/uPoleCisel.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/persistence/FieldTest.h"
#include "ui/controls/uEditV.h"

#include <QSignalSpy>

#include <limits>

namespace {

// The text and the number share this one ident; each is read back by the reader of its own type.
constexpr int kShare = kOwnershipShareIdent;

using NumberFields = FieldTest;

// The text stands for 2.83333 and so on, the stored number is exactly 2.8333, so a reader that
// parsed the text would give a different value and fail here.
TEST_F(NumberFields, TextAndValueComeBackAsStoredWithoutParsing) {
  TEditV edit;
  edit.setText(QStringLiteral("1/3 + 2,5"));
  edit.Value = 2.8333;
  const QByteArray first = Store([&](TVAIOEngine &e) { WriteNumberEdit(e, kShare, edit); });
  EXPECT_EQ(Engine().ReadText(kShare, QString()), QStringLiteral("1/3 + 2,5"));
  EXPECT_EQ(Engine().ReadDouble(kShare, 0), 2.8333);

  TEditV fresh;
  // The text goes from empty to the stored one, yet no textChanged may be counted, so the read has
  // to fill the edit silently.
  QSignalSpy changes(&fresh, &QLineEdit::textChanged);
  ReadNumberEdit(Engine(), kShare, fresh);
  EXPECT_EQ(fresh.text(), edit.text());
  EXPECT_EQ(fresh.Value, 2.8333);
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(Store([&](TVAIOEngine &e) { WriteNumberEdit(e, kShare, fresh); }), first);
}

TEST_F(NumberFields, RequiredReadsStopAtAMissingValueAndDefaultsFillIn) {
  const struct {
    const char *Name;
    std::function<void(TTableBuilder &)> Build;
  } cases[] = {
      {"nothing", [](TTableBuilder &) {}},
      {"text only", [](TTableBuilder &t) { t.Text(kShare, QStringLiteral("1/2")); }},
      {"number only", [](TTableBuilder &t) { t.Double(kShare, 0.5); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    TTableBuilder t = doc.Table(1003);
    c.Build(t);
    OpenBuilt(t);
    TEditV edit;
    edit.setText(QStringLiteral("původní"));
    edit.Value = 4;
    try {
      ReadNumberEdit(Engine(), kShare, edit);
      ADD_FAILURE();
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Not found"));
    }
    // With text only, it is the missing number that stops the read, so a reader that assigned the
    // text first would leave 1/2 behind.
    EXPECT_EQ(edit.text(), QStringLiteral("původní"));
    EXPECT_EQ(edit.Value, 4);
    // Each half falls back on its own: text only gives 1/2 with 1, number only gives 1/1 with 0.5.
    ReadNumberEditDefault(Engine(), kShare, edit, QStringLiteral("1/1"), 1);
    EXPECT_EQ(edit.text(), Engine().ReadText(kShare, QStringLiteral("1/1")));
    EXPECT_EQ(edit.Value, Engine().ReadDouble(kShare, 1));
  }
}

TEST_F(NumberFields, AStoredValueThatIsNoNumberIsRefused) {
  for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    TTableBuilder t = doc.Table(1003).Text(kShare, QStringLiteral("1")).Double(kShare, bad);
    OpenBuilt(t);
    TEditV edit;
    edit.setText(QStringLiteral("původní"));
    ExpectDamaged([&] { ReadNumberEdit(Engine(), kShare, edit); });
    // The default covers a missing value, not a damaged one, so 0 must not replace the NaN or
    // infinity.
    ExpectDamaged([&] { ReadNumberEditDefault(Engine(), kShare, edit, QString(), 0); });
    EXPECT_EQ(edit.text(), QStringLiteral("původní"));
  }
}

} // namespace
