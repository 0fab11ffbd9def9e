/*
 * Exercises the HTTP side of TDM, the download dialog TDialog2 and the multipart form, all against
 * a server running in the test. The server's handler decides each reply, while the server records
 * requests and connections, so redirects, headers and the closing of connections can be checked
 * afterwards. The data module is never handed the dialog: creating a TDialog2 sets the global
 * Dialog2, and a visible dialog then gets the progress and can stop the transfer. The settings
 * tests rely on the lifetime of TDM, which reads the user name when created and writes it when
 * destroyed.
 */
#include "online/unDataModuleOnline.h"
#include "online/unDialog2.h"
#include "online/unFormData.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Every test's data module: no settings file is left behind.
class Online : public ::testing::Test {
protected:
  // The tests keep their TDM in a local variable, so its destructor has already written the
  // settings when this runs. Removing the file any earlier would let it come back.
  void TearDown() override { QFile::remove(ProgramFolder() + QStringLiteral("VALMIRA.INI")); }
};

TEST_F(Online, TextOfAnAnswerByTheByteMode) {
  // The accented letters have different bytes in windows-1250 and UTF-8, so decoding with the
  // wrong set cannot give the same text.
  const QString czech = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy");
  // In the koUnicode rows the declared charset decides. It may be quoted and may use the name
  // CP1250, and an empty or unknown name falls back to UTF-8.
  struct Case {
    TKodovani mode;
    QByteArray bytes;
    QByteArray charset;
  } cases[] = {
      {koUTF8, czech.toUtf8(), "windows-1250"}, // the declared set does not matter in the byte modes
      {koWin1250, ToCp1250(czech), "utf-8"},
      {koUnicode, ToCp1250(czech), "windows-1250"},
      {koUnicode, ToCp1250(czech), "\"CP1250\""},
      {koUnicode, czech.toUtf8(), "utf-8"},
      {koUnicode, czech.toUtf8(), ""},
      {koUnicode, czech.toUtf8(), "no-such-set"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.charset.constData());
    const QByteArray body = c.bytes;
    TTestServer server;
    server.Handler = [&](const TTestServer::TRequest &) {
      return TTestServer::TReply{{Answer(200, "OK", body, "Content-Type: text/html; charset=" + c.charset + "\r\n")}};
    };
    TDM dm;
    TMultipartFormData form;
    form.AddFormField(QStringLiteral("dotaz"), QStringLiteral("parcela"));
    EXPECT_EQ(dm.PostWww(server.Url(), form, c.mode), czech);
  }
}

TEST_F(Online, PostWwwFollows302OnlyInTheByteModesAndAtMost14Times) {
  // The limit shows in the row with 20 redirects: the first post and 14 followed redirects make 15
  // requests, and the fifteenth 302 is raised as an error. With exactly 14 redirects the fifteenth
  // request gets the 200.
  struct Case {
    TKodovani mode;
    int redirects; // 302 answers before the 200
    int status;    // the redirect status
    bool succeeds;
    int requests;
    bool secret = false; // the form carries a password
  } cases[] = {
      {koUTF8, 0, 302, true, 1},
      {koUTF8, 1, 302, true, 2},
      {koWin1250, 14, 302, true, 15},
      {koUTF8, 20, 302, false, 15},
      {koUnicode, 1, 302, false, 1},
      {koUTF8, 1, 301, false, 1},
      {koUTF8, 1, 303, false, 1},
      // Credentials are never posted on to where the answer points.
      {koUTF8, 1, 302, false, 1, true},
      {koWin1250, 3, 302, false, 1, true},
      {koUTF8, 0, 302, true, 1, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.redirects << " x " << c.status
                                    << (c.secret ? ", secret" : ""));
    TTestServer server;
    server.Handler = [&](const TTestServer::TRequest &r) {
      // The current request is already in the list, so n starts at 1 and the first c.redirects
      // requests are redirected. The first goes to the relative /krok1, the second to the absolute
      // address of /krok2.
      const int n = int(server.Requests.size());
      if (n <= c.redirects) {
        // Relative and absolute addresses alike; the first sets a cookie that must come back.
        const QByteArray next =
            n % 2 ? "/krok" + QByteArray::number(n) : server.Url("/krok").toUtf8() + QByteArray::number(n);
        return TTestServer::TReply{{Answer(
            c.status, "Found", "", "Location: " + next + "\r\n" + (n == 1 ? "Set-Cookie: relace=42\r\n" : ""))}};
      }
      return TTestServer::TReply{{Answer(200, "OK", "hotovo " + r.Path)}};
    };
    TDM dm;
    TMultipartFormData form;
    form.AddFormField(QStringLiteral("jmeno"), QStringLiteral("Novák"));
    // The last argument marks the part as secret. With it a single 302 is enough to end the post
    // with an error, while an answer without a redirect is still accepted.
    if (c.secret)
      form.AddTextPart(QStringLiteral("password"), QStringLiteral("TajneHeslo123"), true);
    QString result;
    // Zero stands for no exception; otherwise it holds the HTTP status that was raised.
    int error = 0;
    try {
      result = dm.PostWww(server.Url(QStringLiteral("/start")), form, c.mode);
    } catch (const EHttpProtocolError &e) {
      error = e.ErrorCode();
    }
    if (c.succeeds) {
      EXPECT_EQ(error, 0);
      // The server puts the requested path into its answer, so the text proves which address was
      // reached last: /krok14 after 14 redirects, /start when there was none.
      EXPECT_EQ(result, QStringLiteral("hotovo ") +
                            (c.redirects ? QStringLiteral("/krok%1").arg(c.redirects) : QStringLiteral("/start")));
    } else {
      // A redirect that is not followed comes out as an error carrying its own status, such as 301
      // or 303.
      EXPECT_EQ(error, c.status);
    }
    ASSERT_EQ(server.Requests.size(), c.requests);
    // The same form is posted again to every address; each post on a
    // connection of its own that the client closes.
    for (qsizetype i = 0; i < server.Requests.size(); ++i) {
      const TTestServer::TRequest &r = server.Requests[i];
      EXPECT_EQ(r.Method, "POST");
      EXPECT_EQ(r.Body, form.Body());
      EXPECT_EQ(r.Headers.value("content-type"), form.ContentType());
      EXPECT_EQ(r.Headers.value("accept"), "text/html, */*");
      EXPECT_EQ(r.Headers.value("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");
      // The cookie is set by the first answer, so it can be expected only from the second request
      // on.
      if (i >= 1) {
        EXPECT_EQ(r.Headers.value("cookie"), "relace=42");
      }
    }
    // The server notices a closed connection with some delay, so the test waits for it instead of
    // checking once.
    EXPECT_TRUE(WaitFor([&] { return server.AllClosed(); }));
    EXPECT_EQ(server.Connections, c.requests);
  }
}

TEST_F(Online, FailedRequestsRaiseAndLeaveNoConnectionOpen) {
  TTestServer server;
  server.Handler = [](const TTestServer::TRequest &) { return TTestServer::TReply{{Answer(404, "Not Found", "nic")}}; };
  TDM dm;
  TMultipartFormData form;
  try {
    dm.PostWww(server.Url(), form, koUTF8);
    ADD_FAILURE() << "a 404 answer must raise";
  } catch (const EHttpProtocolError &e) {
    EXPECT_EQ(e.ErrorCode(), 404);
    EXPECT_EQ(e.Message(), QStringLiteral("HTTP 404 Not Found"));
  }
  EXPECT_THROW(dm.GetBytes(server.Url()), EHttpProtocolError);
  EXPECT_TRUE(WaitFor([&] { return server.AllClosed(); }));
  // One connection for the failed post and one for the failed get.
  EXPECT_EQ(server.Connections, 2);

  // A server that never answers ends with the time-out.
  TTestServer silent;
  silent.Silent = true;
  // Shortens the limit so the silent server does not hold up the tests. The setting stays on this
  // module for the requests below.
  dm.CasovyLimit = 300;
  try {
    dm.PostWww(silent.Url(), form, koUTF8);
    ADD_FAILURE() << "a silent server must raise";
  } catch (const EHttpProtocolError &) {
    // The handler for a protocol error stands first, so a time-out reported as an HTTP status
    // fails here instead of passing as the general error.
    ADD_FAILURE() << "a time-out is no HTTP answer";
  } catch (const EHttpError &e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("neodpověděl"))) << e.Message().toStdString();
  }
  EXPECT_TRUE(WaitFor([&] { return silent.AllClosed(); }));

  // Nobody listens.
  QString closedPort;
  {
    // The server lives only in this block. Its address is kept, and once the block ends nothing
    // listens on that port.
    TTestServer gone;
    closedPort = gone.Url();
  }
  EXPECT_THROW(dm.GetBytes(closedPort), EHttpError);
  // Local files are not read through the client.
  EXPECT_THROW(dm.GetBytes(QStringLiteral("file:///etc/passwd")), EHttpError);
}

TEST(Dialog2, InitPreparesADownloadAndClearsCancel) {
  TDialog2 dialog;
  EXPECT_EQ(Dialog2, &dialog);
  dialog.Cancel = true;
  // Leftovers of an earlier download: Init has to replace the range and take the position back to
  // 0, as well as clear Cancel.
  dialog.pbInfo->setMaximum(10);
  dialog.pbInfo->setValue(7);
  dialog.Init(QStringLiteral("Stahuji data.300"), 5000);
  EXPECT_EQ(dialog.laInfo->text(), QStringLiteral("Stahuji data.300"));
  EXPECT_EQ(dialog.pbInfo->minimum(), 0);
  EXPECT_EQ(dialog.pbInfo->maximum(), 5000);
  EXPECT_EQ(dialog.pbInfo->value(), 0);
  EXPECT_FALSE(dialog.Cancel);
}

TEST(Dialog2, TheCancelButtonAsksAndOnlyYesCancels) {
  for (const int answer : {int(mrYes), int(mrNo)}) {
    TScriptedUserInterface ui;
    ui.Answer({answer});
    TDialog2 dialog;
    dialog.Init(QStringLiteral("Stahuji"), 10);
    // The click returns only after the question has been answered, so Cancel can be checked
    // straight away.
    dialog.btCancel->click();
    EXPECT_EQ(dialog.Cancel, answer == mrYes);
    ASSERT_EQ(ui.Shown.size(), 1);
    EXPECT_EQ(ui.Shown[0].Text,
              ApplyCzechNoBreakSpaces(QStringLiteral("\rOpravdu chcete přerušit aktuální stahování ?")));
    EXPECT_EQ(ui.Shown[0].Type, mtConfirmation);
    EXPECT_EQ(ui.Shown[0].Buttons, MsgButtons({mbYes, mbNo}));
    EXPECT_EQ(ui.Shown[0].DefaultButton, mbNo);
  }
}

// A download of 10000 bytes in four quarters with pauses between them (the
// client reports progress at most every 100 ms).
TTestServer::TReply Quarters(const TTestServer::TRequest &) {
  const QByteArray whole = Answer(200, "OK", QByteArray(10000, 'x'), "Content-Type: application/octet-stream\r\n");
  // Whatever precedes the 10000 body bytes is the header. The first piece carries it together with
  // 2500 bytes of the body, and the other three pieces have 2500 bytes each.
  const qsizetype head = whole.size() - 10000;
  return {{whole.left(head + 2500), whole.mid(head + 2500, 2500), whole.mid(head + 5000, 2500), whole.right(2500)},
          150};
}

TEST_F(Online, TheProgressBarMovesOnlyWhileTheDialogIsShown) {
  TTestServer server;
  server.Handler = Quarters;
  TDM dm;
  TDialog2 dialog;
  dialog.Init(QStringLiteral("Stahuji"), 10000);
  // The dialog exists but has not been shown, so the download must succeed without moving the bar.
  EXPECT_EQ(dm.GetBytes(server.Url()).size(), 10000);
  EXPECT_EQ(dialog.pbInfo->value(), 0);

  dialog.show();
  QList<int> positions;
  QObject::connect(dialog.pbInfo, &QProgressBar::valueChanged, [&](int v) { positions << v; });
  EXPECT_EQ(dm.GetBytes(server.Url()).size(), 10000);
  EXPECT_EQ(dialog.pbInfo->value(), 10000);
  ASSERT_FALSE(positions.isEmpty());
  // A first position below the full size proves that the bar moved during the transfer and did not
  // just jump to the end.
  EXPECT_LT(positions.first(), 10000);
  EXPECT_TRUE(WaitFor([&] { return server.AllClosed(); }));
}

TEST_F(Online, ConfirmingTheCancelQuestionStopsTheDownloadAndNoKeepsIt) {
  for (const int answer : {int(mrYes), int(mrNo)}) {
    SCOPED_TRACE(answer);
    TScriptedUserInterface ui;
    ui.Answer({answer});
    TTestServer server;
    server.Handler = Quarters;
    TDM dm;
    TDialog2 dialog;
    dialog.Init(QStringLiteral("Stahuji"), 10000);
    dialog.show();
    // The user presses the button once the first bytes show.
    bool pressed = false;
    // The button is pressed from within the progress signal, so the question appears while the
    // download is still under way. The flag limits this to one press; after No the later quarters
    // would otherwise ask again, with no scripted answer left.
    QObject::connect(dialog.pbInfo, &QProgressBar::valueChanged, [&](int v) {
      if (v > 0 && !pressed) {
        pressed = true;
        dialog.btCancel->click();
      }
    });
    if (answer == mrYes) {
      try {
        dm.GetBytes(server.Url());
        ADD_FAILURE() << "a stopped download must raise";
      } catch (const EHttpProtocolError &) {
        ADD_FAILURE() << "a stopped download is no HTTP answer";
      } catch (const EHttpError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Stahování bylo přerušeno !"));
      }
      // The bar has not reached the end, so the transfer was stopped midway and not just reported
      // as stopped after completing.
      EXPECT_LT(dialog.pbInfo->value(), 10000);
    } else {
      EXPECT_EQ(dm.GetBytes(server.Url()).size(), 10000);
      EXPECT_EQ(dialog.pbInfo->value(), 10000);
    }
    EXPECT_TRUE(pressed);
    EXPECT_EQ(dialog.Cancel, answer == mrYes);
    EXPECT_EQ(ui.Shown.size(), 1);
    EXPECT_TRUE(WaitFor([&] { return server.AllClosed(); }));
  }
}

TEST_F(Online, TheUserNameIsKeptInTheSettingsAndThePasswordNowhere) {
  // Written before the module is created, because the constructor is what reads it.
  WriteSettingsString(QStringLiteral("UZIVATEL"), QStringLiteral("novak"));
  {
    TDM dm;
    EXPECT_EQ(dm.RegistrUzivatel, QStringLiteral("novak"));
    EXPECT_TRUE(dm.RegistrHeslo.isEmpty());
    EXPECT_FALSE(dm.ProhlizecDoPopredi);
    EXPECT_EQ(DMOnline, &dm);
    dm.RegistrUzivatel = QStringLiteral("svobodova");
    dm.RegistrHeslo = QStringLiteral("TajneHeslo123");
  }
  // The destructor clears the global pointer, so other code does not keep hold of a module that is
  // gone.
  EXPECT_EQ(DMOnline, nullptr);
  // The default "?" would be returned for a missing entry, which distinguishes it from a stored
  // empty name. The last check of this test depends on that.
  EXPECT_EQ(ReadSettingsString(QStringLiteral("UZIVATEL"), QStringLiteral("?")), QStringLiteral("svobodova"));
  QFile ini(ProgramFolder() + QStringLiteral("VALMIRA.INI"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  // The raw file is searched, so the password would be found under whatever key it had been
  // written.
  EXPECT_FALSE(ini.readAll().contains("TajneHeslo123"));
  {
    TDM dm;
    EXPECT_TRUE(dm.RegistrHeslo.isEmpty());
    // An empty name is written too.
    dm.RegistrUzivatel.clear();
  }
  EXPECT_EQ(ReadSettingsString(QStringLiteral("UZIVATEL"), QStringLiteral("?")), QString());
}

TEST(FormData, EveryFieldIsAPartOfTheBodyWithItsName) {
  TMultipartFormData form;
  form.AddFormField(QStringLiteral("jmeno"), QStringLiteral("Žluťák"));
  // The length is given explicitly because the data starts with a zero byte; without it the array
  // would end there and be empty. The quote in the file name tests the escaping, since a bare one
  // would end the filename value early.
  form.AddFile(QStringLiteral("soubor"), QStringLiteral("a\"b.txt"), QByteArray("\x00\x01obsah", 7),
               QStringLiteral("text/plain"));
  const QByteArray b = "--" + form.Boundary();
  EXPECT_EQ(form.ContentType(), "multipart/form-data; boundary=" + form.Boundary());
  // The body is compared byte by byte. A plain field has no Content-Type line and is sent in
  // UTF-8, the quote becomes %22, each part ends with a line break, and the last delimiter carries
  // two more hyphens.
  EXPECT_EQ(form.Body(), b + "\r\nContent-Disposition: form-data; name=\"jmeno\"\r\n\r\n" +
                             QStringLiteral("Žluťák").toUtf8() + "\r\n" + b +
                             "\r\nContent-Disposition: form-data; name=\"soubor\"; filename=\"a%22b.txt\"\r\n"
                             "Content-Type: text/plain\r\n\r\n" +
                             QByteArray("\x00\x01obsah", 7) + "\r\n" + b + "--\r\n");
}

} // namespace
