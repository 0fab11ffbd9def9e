#include "online/manager/fmSpravceNabidek.h"
#include "online/manager/uProhlizecNaVyzadani.h"
#include "tests/support/OffersManagerFixture.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestChecks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

QString U(const char *Text) { return QString::fromUtf8(Text); }

// The browser's page source as the module would make it: one open page,
// and what was asked of it.
class TZaznamovyZdroj : public IZdrojStranek {
public:
  explicit TZaznamovyZdroj(QStringList &Zaznam) : FZaznam(Zaznam) {}
  QList<TStrankaProhlizece> OtevreneStranky() const override {
    return {{QStringLiteral("https://a.cz/"), QStringLiteral("A"), QString()}};
  }
  QString NactiStranku(const QString &AURL, TKodovani) override {
    FZaznam << QStringLiteral("stránka ") + AURL;
    return QStringLiteral("<html>") + AURL;
  }
  QString NactiZProhlizece(const QString &AURL, TKodovani, bool, bool ANoveOkno, TOknoStranky &) override {
    FZaznam << (ANoveOkno ? QStringLiteral("nové okno ") : QStringLiteral("okno ")) + AURL;
    return QStringLiteral("<html>") + AURL;
  }
  void ZacatekCteni() override { FZaznam << QStringLiteral("správce"); }

private:
  QStringList &FZaznam;
};

// The browser loads on the first act that needs it, once, and the act then
// goes to it; listing the open pages before needs no browser: none is open.
TEST(BrowserOnDemand, LoadsOnceOnTheFirstActThatNeedsIt) {
  const struct {
    const char *Jmeno;
    std::function<void(IZdrojStranek &)> Akce;
    QString Zaznam;
  } pripady[] = {
      {"the offers manager opens", [](IZdrojStranek &Z) { Z.ZacatekCteni(); }, U("správce")},
      {"a page is read", [](IZdrojStranek &Z) { Z.NactiStranku(QStringLiteral("https://b.cz/"), koUnicode); },
       U("stránka https://b.cz/")},
      {"a portal is opened",
       [](IZdrojStranek &Z) {
         TOknoStranky okno;
         Z.NactiZProhlizece(QStringLiteral("https://c.cz/"), koUnicode, true, true, okno);
       },
       U("nové okno https://c.cz/")},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.Jmeno);
    int nacteni = 0;
    QStringList zaznam;
    TProhlizecNaVyzadani zdroj([&] {
      ++nacteni;
      return std::make_unique<TZaznamovyZdroj>(zaznam);
    });
    EXPECT_TRUE(zdroj.OtevreneStranky().isEmpty());
    EXPECT_EQ(nacteni, 0) << "listing the pages loads nothing";
    p.Akce(zdroj);
    p.Akce(zdroj);
    EXPECT_EQ(nacteni, 1);
    EXPECT_EQ(zaznam, (QStringList{p.Zaznam, p.Zaznam}));
    ASSERT_EQ(zdroj.OtevreneStranky().size(), 1);
    EXPECT_EQ(zdroj.OtevreneStranky().first().URL, QStringLiteral("https://a.cz/"));
  }
}

// A module missing from the program folder, one that is no library and one
// without the entry all stop with the same Czech message naming the file.
TEST(BrowserOnDemand, AModuleThatCannotLoadStopsWithAMessage) {
  TestChecks().ExpectQtWarning(U("Modul prohlížeče "), 3);
  QTemporaryDir slozka;
  ASSERT_TRUE(slozka.isValid());
  const QString chybi = QDir(slozka.path()).filePath(QStringLiteral("valmira_prohlizec"));
  const QString text = QDir(slozka.path()).filePath(QStringLiteral("text.so"));
  {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no library");
  }
  for (const QString &soubor : {chybi, text, QStringLiteral("libz.so.1")}) {
    SCOPED_TRACE(qPrintable(soubor));
    EXPECT_EQ(RaisedMessage([&] { NactiModulProhlizece(soubor); }),
              U("Prohlížeč nelze spustit: jeho knihovnu %1 nelze načíst.").arg(soubor));
  }
}

class OffersManagerWithoutBrowser : public TOffersManagerFixture {
protected:
  void SetUp() override { Nainstaluj(Zdroj); }
  QTemporaryDir Slozka;
  TProhlizecNaVyzadani Zdroj{
      [this] { return NactiModulProhlizece(QDir(Slozka.path()).filePath(QString::fromLatin1(kModulProhlizece))); }};
};

// Without its browser module the manager still opens: the user is told why
// no page can be read, and reading one stops with the same message.
TEST_F(OffersManagerWithoutBrowser, TheUserIsToldAndTheManagerStillOpens) {
  const QString zprava = U("Prohlížeč nelze spustit: jeho knihovnu %1 nelze načíst.")
                             .arg(QDir(Slozka.path()).filePath(QString::fromLatin1(kModulProhlizece)));
  TScriptedUserInterface::ExpectMessage(mtError, zprava);
  TestChecks().AllowQtWarnings(U("Modul prohlížeče "));
  TSpravceNabidek spravce;
  spravce.ZobrazSpravce();
  EXPECT_TRUE(spravce.isVisible());
  ASSERT_EQ(UI.Shown.size(), 1);
  EXPECT_EQ(UI.Shown.first().Text, zprava);
  EXPECT_EQ(Zdroj.Nacteny(), nullptr);
  EXPECT_EQ(RaisedMessage([&] { spravce.PropojURL(QStringLiteral("https://www.anabidky-a.cz/detail/1")); }), zprava);
}

} // namespace
