/*
 * Checks how a property record is fetched from the register and how its answer is read. The tests
 * on the Registr fixture run the path against a local HTTP server: a login callback gives the
 * credentials, one multipart POST carries them with the id, and the canned answer becomes a
 * TRealityWww record or an exception. The OdpovedRegistru tests skip the network and pass the
 * answer text straight to VyplnZOdpovediRegistru. The fixture sets the server address, the plain
 * http switch and the login callback before each of its tests and undoes them afterwards, as they
 * live outside it. The last test covers the focus of the login dialog.
 */
#include "online/fmPrihlaseni.h"
#include "online/register/uRegistrNemovitosti.h"
#include "online/unDataModuleOnline.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/LocalHttpServer.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// One part of a multipart body. Name or ContentType stays empty when the part has no such header,
// so a test sees a missing header as an empty value.
struct TCast {
  QByteArray Name, ContentType, Data;
};

// The parts of a multipart body in their order.
QList<TCast> Casti(const TTestServer::TRequest &R) {
  const QByteArray type = R.Headers.value("content-type");
  // The delimiter in the body is the boundary of the header with two hyphens before it; 9 is the
  // length of "boundary=". The rest of the header is taken as it stands, so the boundary must be
  // unquoted and the last parameter, or no part is found.
  const QByteArray boundary = "--" + type.mid(type.indexOf("boundary=") + 9);
  QList<TCast> parts;
  qsizetype at = R.Body.indexOf(boundary);
  while (at >= 0) {
    // The 2 steps over the line break behind the delimiter.
    const qsizetype begin = at + boundary.size() + 2;
    const qsizetype next = R.Body.indexOf(boundary, begin);
    // The closing delimiter has no other one after it, so the search fails there and the loop ends
    // without making a part of the tail.
    if (next < 0)
      break;
    // The line break before the next delimiter belongs to the delimiter, not to the data. Without
    // the 2 taken off, Data would end in CR LF and the exact comparisons would fail.
    const QByteArray part = R.Body.mid(begin, next - begin - 2);
    const qsizetype headEnd = part.indexOf("\r\n\r\n");
    TCast c;
    // Splitting at LF leaves a CR at the line ends, which the trim below removes.
    for (const QByteArray &line : part.left(headEnd).split('\n')) {
      const QByteArray l = line.trimmed();
      if (l.startsWith("Content-Disposition:")) {
        // The 6 covers name=" with its opening quote, so the cut runs from the first letter to the
        // closing quote: name="id_nem" gives id_nem.
        const qsizetype n = l.indexOf("name=\"") + 6;
        c.Name = l.mid(n, l.indexOf('"', n) - n);
      } else if (l.startsWith("Content-Type:")) {
        c.ContentType = l.mid(13).trimmed();
      }
    }
    // The data start behind the empty line that ends the headers, which is 4 bytes long.
    c.Data = part.mid(headEnd + 4);
    parts << c;
    at = next;
  }
  return parts;
}

// The default answer, a house for sale. It mixes forms the reader must cope with: a key in
// capitals, blanks inside a number, decimal commas, an entity, an empty flag, a count that is no
// number, a plot of area 0 and a gap between foto0 and foto2. The first test checks what they
// become, so a change here needs one there.
const QByteArray kDum = "[VALMIRA]\r\n"
                        "stav=5\r\n"
                        "typ_nem=Dům\r\n"
                        "kupni_cena=3 250 000\r\n"
                        "dum_cisty_mesicni_najem=12500,5\r\n"
                        "datum_prodeje=2015-03-31\r\n"
                        "vlastnictvi=Osobní\r\n"
                        "mapa=49.19,16.60\r\n"
                        "DUM_TYP=Řadový\r\n"
                        "dum_konstrukce=Zděná\r\n"
                        "dum_konstrukce_popis=Cihla Plná\r\n"
                        "dum_stav=Dobrý\r\n"
                        "dum_prislusenstvi=Garáž\r\n"
                        "dum_volny=Ano\r\n"
                        "dum_omezeni_vlast_prav=0\r\n"
                        "dum_dobra_adresa=1\r\n"
                        "dum_v_centru=ano\r\n"
                        "dum_odlehla_poloha=\r\n"
                        "dum_plocha_uzitna=120,5\r\n"
                        "dum_plocha_zastavena=80\r\n"
                        "dum_obytna_plocha=95\r\n"
                        "dum_obestaveny_prostor=450\r\n"
                        "dum_pocet_bytu=2\r\n"
                        "dum_pocet_obytnych_mistnosti=4\r\n"
                        "dum_pocet_ostatnich_mistnosti=x\r\n"
                        "dum_popis=Dům &amp; zahrada\r\n"
                        "dum_plocha_pozemku_stavebni=80\r\n"
                        "dum_plocha_pozemku_funkcni_celek=0\r\n"
                        "dum_plocha_pozemku_funkcni_celek_cena_m2=1500\r\n"
                        "dum_plocha_dalsich_pozemku_mimo_funkcni_celek=300\r\n"
                        "dum_plocha_dalsich_pozemku_mimo_funkcni_celek_cena_m2=250\r\n"
                        "foto0=https://registr.test/f/0.jpg\r\n"
                        "foto2=https://registr.test/f/2.jpg\r\n";

// Runs the local server and answers the login question in place of a dialog. A test steers it
// through Odpoved and Prihlasit and reads the outcome from Dotazy, NabidnutyUzivatel and
// Server.Requests.
class Registr : public ::testing::Test {
protected:
  void SetUp() override {
    // The local server speaks plain http, which AdresaRegistru refuses unless this switch is on.
    RegistrPovolitMistniHttp = true;
    WriteSettingsString(QStringLiteral("REGISTR_SERVER"), Server.Url(QStringLiteral("/")));
    // Odpoved is read at each request, not now, so a test can change the answer between two
    // queries without a new handler.
    Server.Handler = [this](const TTestServer::TRequest &) {
      return TTestServer::TReply{{Answer(200, "OK", Odpoved, "Content-Type: text/plain; charset=utf-8\r\n")}};
    };
    DotazPrihlaseni = [this](QString &AUzivatel, QString &AHeslo) {
      ++Dotazy;
      // Noted before the name is overwritten below, since the tests check which name the login was
      // offered.
      NabidnutyUzivatel << AUzivatel;
      if (!Prihlasit)
        return false;
      AUzivatel = QStringLiteral("novak");
      AHeslo = QStringLiteral("Tajne-Heslo-42");
      return true;
    };
  }
  // The switch and the callbacks outlive the fixture. DotazPrihlaseni holds this, so if it stayed
  // set, a later test could call into a destroyed object. The settings file goes too, or the
  // server address and the user name would carry over into the next test.
  void TearDown() override {
    RegistrPovolitMistniHttp = false;
    DotazPrihlaseni = nullptr;
    CtecNabidek = nullptr;
    QFile::remove(ProgramFolder() + QStringLiteral("VALMIRA.INI"));
  }

  TTestServer Server;
  QByteArray Odpoved = kDum;
  bool Prihlasit = true;
  // Number of logins asked for. A 0 shows that known credentials were used or that the query was
  // refused before the login.
  int Dotazy = 0;
  QStringList NabidnutyUzivatel;
};

// Empty credentials lead to one login, and its result comes back to the caller through uzivatel
// and heslo. That is why the second query at the end needs no login.
TEST_F(Registr, LogsInAndQueriesInOnePostAndFillsTheRecord) {
  TDM dm;
  QString uzivatel, heslo;
  const auto r = NactiZRegistru(QStringLiteral("0042"), dnDum, daProdej, uzivatel, heslo);
  ASSERT_TRUE(r);
  EXPECT_EQ(Dotazy, 1);
  EXPECT_EQ(uzivatel, QStringLiteral("novak"));
  EXPECT_EQ(heslo, QStringLiteral("Tajne-Heslo-42"));

  ASSERT_EQ(Server.Requests.size(), 1);
  // Used only before the second query, which adds to Requests and may move its entries.
  const TTestServer::TRequest &q = Server.Requests[0];
  EXPECT_EQ(q.Method, "POST");
  EXPECT_EQ(q.Path, "/conference/vallog.php");
  const QList<TCast> parts = Casti(q);
  ASSERT_EQ(parts.size(), 5);
  // Both arrays run in step with the parts, so the order of the fields is checked too. The id
  // typed as 0042 is expected as 42.
  const QByteArray names[] = {"username", "password", "id_nem", "valmira", "login"};
  const QByteArray data[] = {"novak", "Tajne-Heslo-42", "42", "vypis", "odeslat"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(parts[i].Name, names[i]);
    EXPECT_EQ(parts[i].Data, data[i]);
  }
  EXPECT_EQ(parts[0].ContentType, "text/plain; charset=utf-8");
  EXPECT_EQ(parts[1].ContentType, "text/plain; charset=utf-8");

  EXPECT_EQ(r->FWWWServer, kZdrojRegistr);
  EXPECT_EQ(r->FURL, QStringLiteral("42"));
  EXPECT_EQ(r->FIdentifikace, QStringLiteral("127.0.0.1 - ID nemovitosti 42"));
  // For daProdej the price comes from kupni_cena. The blanks between the thousands are dropped, so
  // "3 250 000" reads as 3250000.
  EXPECT_DOUBLE_EQ(r->FNabidkovaCena, 3250000);
  EXPECT_DOUBLE_EQ(r->FDatumProdeje, DateToDayNumber(QDate(2015, 3, 31)));
  EXPECT_EQ(r->FVlastnictvi, QStringLiteral("Osobní")); // buildings keep the case
  EXPECT_EQ(r->FPolohaNaMape, QStringLiteral("49.19,16.60"));
  // The choices such as type, construction and state come out in lower case, Řadový as řadový,
  // while the free description FPopisKonstrukce keeps its capitals.
  EXPECT_EQ(r->FTypDomu, QStringLiteral("řadový"));
  EXPECT_EQ(r->FKonstrukce, QStringLiteral("zděná"));
  EXPECT_EQ(r->FPopisKonstrukce, QStringLiteral("Cihla Plná"));
  EXPECT_EQ(r->FStav, QStringLiteral("dobrý"));
  EXPECT_EQ(r->FPrislusenstvi, QStringLiteral("garáž"));
  EXPECT_EQ(r->FUzivani, QStringLiteral("ano"));
  // The four flags cover one form each: 0 and an empty value are false, 1 and "ano" are true.
  EXPECT_FALSE(r->FOmezeniPrav);
  EXPECT_TRUE(r->FDobraAdresa);
  EXPECT_TRUE(r->FPolohaVCentru);
  EXPECT_FALSE(r->FOdlehlaPoloha);
  EXPECT_DOUBLE_EQ(r->FNajem, 12500.5);
  EXPECT_DOUBLE_EQ(r->FUzitnaPlocha, 120.5);
  EXPECT_DOUBLE_EQ(r->FZastavenaPlocha, 80);
  EXPECT_DOUBLE_EQ(r->FObytnaPlocha, 95);
  EXPECT_DOUBLE_EQ(r->FObestavenyProstor, 450);
  EXPECT_EQ(r->FPocetBytu, 2);
  EXPECT_EQ(r->FPocetObytnychMistnosti, 4);
  // The answer holds "x" here. A count that is no number reads as 0 and does not stop the reading.
  EXPECT_EQ(r->FPocetOstatnichMistnosti, 0);
  EXPECT_EQ(r->FPopis, QStringLiteral("Dům & zahrada"));
  ASSERT_EQ(r->FPozemky.size(), 2); // the plot of area 0 is left out
  EXPECT_EQ(r->FPozemky[0].Nazev, QStringLiteral("stavební pozemek"));
  EXPECT_DOUBLE_EQ(r->FPozemky[0].FVymera, 80);
  // The answer gives no price for this plot. Only an area of 0 drops a plot; a missing price
  // leaves it in the list with 0.
  EXPECT_DOUBLE_EQ(r->FPozemky[0].FCenaM2, 0);
  EXPECT_EQ(r->FPozemky[1].Nazev, QStringLiteral("pozemek mimo funkční celek"));
  EXPECT_DOUBLE_EQ(r->FPozemky[1].FVymera, 300);
  EXPECT_DOUBLE_EQ(r->FPozemky[1].FCenaM2, 250);
  // The answer has no foto1: a gap is skipped and does not end the list.
  EXPECT_EQ(r->FFotografie, QStringList({QStringLiteral("https://registr.test/f/0.jpg"),
                                         QStringLiteral("https://registr.test/f/2.jpg")}));

  // Known credentials: the next query goes at once.
  ASSERT_TRUE(NactiZRegistru(QStringLiteral("43"), dnDum, daPronajem, uzivatel, heslo));
  EXPECT_EQ(Dotazy, 1);
  EXPECT_EQ(Server.Requests.size(), 2);
}

// Goes through NactiNabidku and the installed reader, so the credentials are kept in the TDM
// between the queries. A rejected password is cleared there, the user name stays, and the next
// query asks for a login with that name filled in.
TEST_F(Registr, ARejectedPasswordIsForgottenAndAskedAgain) {
  // Without the [VALMIRA] marker the answer is taken as an error message. The stretch from <xmp>
  // to </XMP> is cut whatever its case, which leaves "heslo !" at the end of the message.
  Odpoved = "Chybné uživatelské jméno nebo heslo<xmp>ladeni: dotaz 17</XMP> !";
  TDM dm;
  dm.RegistrUzivatel = QStringLiteral("novak");
  dm.RegistrHeslo = QStringLiteral("stare-heslo");
  InstalujCtecRegistru();
  std::unique_ptr<TRealityWww> r;
  try {
    NactiNabidku(r, kZdrojRegistr, QStringLiteral("42"), dnDum, daProdej);
    FAIL() << "a rejected password must raise";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Chybné uživatelské jméno nebo heslo !"));
  }
  // The stored credentials were sent without a login, and the failed query does not ask for new
  // ones by itself.
  EXPECT_EQ(Dotazy, 0);
  EXPECT_TRUE(dm.RegistrHeslo.isEmpty());
  EXPECT_EQ(dm.RegistrUzivatel, QStringLiteral("novak"));

  Odpoved = kDum;
  NactiNabidku(r, kZdrojRegistr, QStringLiteral("42"), dnDum, daProdej);
  ASSERT_TRUE(r);
  EXPECT_EQ(Dotazy, 1);
  EXPECT_EQ(NabidnutyUzivatel, QStringList{QStringLiteral("novak")});
  EXPECT_EQ(dm.RegistrHeslo, QStringLiteral("Tajne-Heslo-42"));
}

// The password is forgotten only when the message holds the word "heslo" in any case. Another
// fault, such as an overloaded server, must not cost the user a new login.
TEST_F(Registr, AnErrorWithoutThePasswordWordKeepsThePassword) {
  // In the third case "heslo" stands behind an <XMP> that is never closed. All from the tag on is
  // cut, which leaves "Chyba", and the word counts only in what is left.
  const struct {
    QByteArray Answer;
    QString Message;
    bool Forgets;
  } cases[] = {
      {"Server je přetížen", QStringLiteral("Server je přetížen"), false},
      {"Neplatné HESLO", QStringLiteral("Neplatné HESLO"), true},
      {"Chyba<XMP>heslo v ladicím výpisu", QStringLiteral("Chyba"), false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Answer.constData());
    Odpoved = c.Answer;
    TDM dm;
    QString uzivatel = QStringLiteral("novak"), heslo = QStringLiteral("h");
    try {
      NactiZRegistru(QStringLiteral("1"), dnByt, daProdej, uzivatel, heslo);
      ADD_FAILURE() << "no marker must raise";
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
    // The password goes in by reference; finding it empty is how the caller learns that it was
    // rejected.
    EXPECT_EQ(heslo.isEmpty(), c.Forgets);
  }
}

// Surrounding blanks and leading zeros are dropped, so " 007 " is sent as 7. The number must fit a
// signed 32-bit integer: 2147483647 passes, 2147483648 is refused. Letters, a hexadecimal prefix
// and an empty text are refused as well.
TEST_F(Registr, TheIdIsSentAsAPlainNumberAndAnInvalidOneSendsNothing) {
  const struct {
    const char *Typed;
    QByteArray Sent; // empty: refused
  } cases[] = {
      {"0042", "42"},     {"42", "42"}, {" 007 ", "7"}, {"2147483647", "2147483647"},
      {"2147483648", ""}, {"4x2", ""},  {"", ""},       {"0x2A", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Typed);
    // The cases share one server. Without this the requests of earlier cases would spoil the
    // counts below.
    Server.Requests.clear();
    TDM dm;
    QString uzivatel = QStringLiteral("novak"), heslo = QStringLiteral("h");
    if (c.Sent.isEmpty()) {
      try {
        NactiZRegistru(QString::fromLatin1(c.Typed), dnDum, daProdej, uzivatel, heslo);
        ADD_FAILURE() << "an invalid id must raise";
      } catch (const Exception &e) {
        // The message names the host of the configured server and has a no-break space before the
        // exclamation mark; a plain blank would not compare equal.
        EXPECT_EQ(e.Message(), QStringLiteral("Neplatné ID nemovitosti (registrovaní uživatelé jej naleznou v "
                                              "registru nemovitostí na adrese 127.0.0.1)\u00A0!"));
      }
      EXPECT_TRUE(Server.Requests.isEmpty());
    } else {
      ASSERT_TRUE(NactiZRegistru(QString::fromLatin1(c.Typed), dnDum, daProdej, uzivatel, heslo));
      ASSERT_EQ(Server.Requests.size(), 1);
      // Part 2 is id_nem, by the order checked in the first test. value() gives an empty part if
      // the body has fewer, so the test fails instead of reading out of range.
      EXPECT_EQ(Casti(Server.Requests[0]).value(2).Data, c.Sent);
    }
  }
}

// A known name with an empty password still asks for a login. A cancel gives an empty result
// instead of raising and leaves the user name as it was.
TEST_F(Registr, ACancelledLoginSendsNothingAndMakesNoRecord) {
  Prihlasit = false;
  TDM dm;
  QString uzivatel = QStringLiteral("novak"), heslo;
  EXPECT_FALSE(NactiZRegistru(QStringLiteral("42"), dnDum, daProdej, uzivatel, heslo));
  EXPECT_EQ(Dotazy, 1);
  EXPECT_EQ(NabidnutyUzivatel, QStringList{QStringLiteral("novak")});
  EXPECT_TRUE(Server.Requests.isEmpty());
  EXPECT_EQ(uzivatel, QStringLiteral("novak"));
}

TEST_F(Registr, ARedirectedAnswerIsNeverFollowedWithTheCredentials) {
  // The redirect points back to this same server, so following it would show up as a second
  // request.
  Server.Handler = [this](const TTestServer::TRequest &) {
    return TTestServer::TReply{
        {Answer(302, "Found", "", "Location: " + Server.Url(QStringLiteral("/jinam")).toUtf8() + "\r\n")}};
  };
  TDM dm;
  QString uzivatel = QStringLiteral("novak"), heslo = QStringLiteral("h");
  EXPECT_THROW(NactiZRegistru(QStringLiteral("42"), dnDum, daProdej, uzivatel, heslo), EHttpProtocolError);
  ASSERT_EQ(Server.Requests.size(), 1);
  EXPECT_EQ(Server.Requests[0].Path, "/conference/vallog.php");
}

// An address is allowed if it is https, or plain http to the local machine with the switch on. The
// switch opens neither http to another host nor another scheme. AdresaRegistru answers a refused
// address with an empty text.
TEST_F(Registr, OnlyHttpsReachesTheRegisterOutsideTheTests) {
  const struct {
    const char *Server;
    bool TestSwitch;
    bool Allowed;
  } cases[] = {
      {"https://registr.test", false, true},
      {"http://registr.test", false, false},
      {"http://127.0.0.1:8080", false, false},
      {"http://127.0.0.1:8080", true, true},
      {"http://registr.test", true, false},
      {"ftp://registr.test", true, false},
      {"", false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Server);
    RegistrPovolitMistniHttp = c.TestSwitch;
    WriteSettingsString(QStringLiteral("REGISTR_SERVER"), QString::fromLatin1(c.Server));
    EXPECT_EQ(AdresaRegistru().isEmpty(), !c.Allowed);
  }
  // Plain http to the local server without the switch: refused before any
  // login or connection.
  RegistrPovolitMistniHttp = false;
  WriteSettingsString(QStringLiteral("REGISTR_SERVER"), Server.Url(QStringLiteral("/")));
  TDM dm;
  QString uzivatel, heslo;
  try {
    NactiZRegistru(QStringLiteral("42"), dnDum, daProdej, uzivatel, heslo);
    ADD_FAILURE() << "plain http must be refused";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Adresa registru nemovitostí není nastavena (jen https) !"));
  }
  EXPECT_EQ(Dotazy, 0);
  // Counts connections, not requests, so even one opened and closed without a request would be
  // noticed.
  EXPECT_EQ(Server.Connections, 0);
}

TEST_F(Registr, HttpsToAServerWithoutAValidCertificateFailsWithoutSendingTheForm) {
  // The local server speaks plain http: the TLS handshake cannot succeed,
  // and nothing may fall back to sending the form unencrypted.
  WriteSettingsString(QStringLiteral("REGISTR_SERVER"),
                      Server.Url(QStringLiteral("/")).replace(QStringLiteral("http:"), QStringLiteral("https:")));
  TDM dm;
  dm.CasovyLimit = 1000;
  QString uzivatel = QStringLiteral("novak"), heslo = QStringLiteral("Tajne-Heslo-42");
  EXPECT_THROW(NactiZRegistru(QStringLiteral("42"), dnDum, daProdej, uzivatel, heslo), EHttpError);
  // Checks requests, not connections: the client has to connect to try the handshake, but no form
  // may arrive.
  EXPECT_TRUE(Server.Requests.isEmpty());
  // A failed connection says nothing about the password, so it is kept, unlike after a rejection
  // by the register.
  EXPECT_EQ(heslo, QStringLiteral("Tajne-Heslo-42"));
}

// Runs one query that succeeds after a login and one whose password is rejected, with the Qt
// messages collected, and then searches both the messages and the settings file for the password.
TEST_F(Registr, ThePasswordIsInNeitherTheSettingsNorTheLog) {
  // Static because the message handler is a plain function pointer: its lambda cannot capture and
  // so reaches only variables of static storage.
  static QStringList zpravy;
  // The static list outlives the test, so a repeated run in the same process would start with old
  // messages.
  zpravy.clear();
  const QtMessageHandler predchozi =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &Text) { zpravy << Text; });
  {
    // The TDM lives only in this block, so anything it writes while being destroyed is in the file
    // and the messages before they are searched.
    TDM dm;
    InstalujCtecRegistru();
    std::unique_ptr<TRealityWww> r;
    NactiNabidku(r, kZdrojRegistr, QStringLiteral("42"), dnDum, daProdej);
    ASSERT_TRUE(r);
    Odpoved = "Chybné heslo";
    EXPECT_THROW(NactiNabidku(r, kZdrojRegistr, QStringLiteral("42"), dnDum, daProdej), Exception);
    EXPECT_EQ(dm.RegistrUzivatel, QStringLiteral("novak"));
  }
  // Put back before the checks, since a failed ASSERT below leaves the test at once.
  qInstallMessageHandler(predchozi);
  QFile ini(ProgramFolder() + QStringLiteral("VALMIRA.INI"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  const QByteArray settings = ini.readAll();
  // The name has to be there: it proves that the login data reached this file, without which the
  // two searches below would pass on any unrelated text.
  EXPECT_TRUE(settings.contains("novak"));
  EXPECT_FALSE(settings.contains("Tajne-Heslo-42"));
  // The password encoded on its own as Base64 counts as stored too.
  EXPECT_FALSE(settings.contains(QByteArray("Tajne-Heslo-42").toBase64()));
  for (const QString &z : zpravy)
    EXPECT_FALSE(z.contains(QStringLiteral("Tajne-Heslo-42"))) << z.toStdString();
}

// Answers of the register, read for a window of each kind.
QString Radky(const QStringList &Lines) { return QStringLiteral("[VALMIRA]\n") + Lines.join(QLatin1Char('\n')); }

// An entry is taken when stav is 5 and typ_nem fits the window. Keys and the type are compared
// without regard to case, but the value of stav exactly: "5 " with a trailing blank is not active,
// nor is an entry without stav. The window for dnDum takes commercial buildings as well as houses.
TEST(OdpovedRegistru, OnlyAnActiveEntryOfTheWindowsKindIsTaken) {
  const struct {
    QString Answer;
    TDruhNemovitosti Druh;
    QString Message; // empty: taken
  } cases[] = {
      {Radky({QStringLiteral("stav=5 "), QStringLiteral("typ_nem=dům")}), dnDum,
       QStringLiteral("Záznam v registru není aktivní")},
      {Radky({QStringLiteral("typ_nem=dům")}), dnDum, QStringLiteral("Záznam v registru není aktivní")},
      {Radky({QStringLiteral("STAV=5"), QStringLiteral("typ_nem=DŮM")}), dnDum, QString()},
      {Radky({QStringLiteral("stav=5"), QStringLiteral("typ_nem=byt")}), dnDum,
       QStringLiteral("Požadovaná nemovitost není stavba")},
      {Radky({QStringLiteral("stav=5"), QStringLiteral("typ_nem=dům")}), dnPozemek,
       QStringLiteral("Požadovaná nemovitost není pozemek")},
      {Radky({QStringLiteral("stav=5"), QStringLiteral("typ_nem=Pozemky")}), dnByt,
       QStringLiteral("Požadovaná nemovitost není byt")},
      {Radky({QStringLiteral("stav=5"), QStringLiteral("typ_nem=Komerční")}), dnDum, QString()},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Answer.toStdString());
    TRealityWww r;
    try {
      VyplnZOdpovediRegistru(r, c.Answer, 7, c.Druh, daProdej, QStringLiteral("registr.test"));
      // Reached only when nothing was raised, so a case that expects a message fails here. A case
      // that should be taken but raises fails in the catch, where its Message is empty.
      EXPECT_TRUE(c.Message.isEmpty());
      EXPECT_EQ(r.FIdentifikace, QStringLiteral("registr.test - ID nemovitosti 7"));
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
}

// A commercial building shares the dnDum window with houses but has its own komercni_ keys. The
// dum_ lines for type, use, living area and number of flats are there to show that they are not
// read for it.
TEST(OdpovedRegistru, ACommercialBuildingReadsItsOwnNamesAndItsUseIsNotGiven) {
  TRealityWww r;
  VyplnZOdpovediRegistru(
      r,
      Radky({QStringLiteral("stav=5"), QStringLiteral("typ_nem=komerční"), QStringLiteral("dum_typ=rodinný"),
             QStringLiteral("komercni_typ=Sklad"), QStringLiteral("dum_volny=ano"),
             QStringLiteral("komercni_cisty_mes_najem=9000"), QStringLiteral("komercni_uzitna_plocha=500"),
             QStringLiteral("dum_obytna_plocha=95"), QStringLiteral("dum_pocet_bytu=3"),
             QStringLiteral("komercni_plocha_pozemku_funkcni_celek=1000"),
             QStringLiteral("komercni_plocha_pozemku_funkcni_celek_cena_m2=800"),
             QStringLiteral("dum_cisty_mesicni_najem=12000"), QStringLiteral("kupni_cena=1")}),
      7, dnDum, daPronajem, QStringLiteral("registr.test"));
  EXPECT_EQ(r.FTypDomu, QStringLiteral("sklad"));
  EXPECT_EQ(r.FUzivani, QStringLiteral("neuvedeno"));
  // Comes from komercni_cisty_mes_najem. The offered price checked below comes from another key;
  // the values 9000, 12000 and 1 differ so that a mix-up of the rents or of kupni_cena shows.
  EXPECT_DOUBLE_EQ(r.FNajem, 9000);
  EXPECT_DOUBLE_EQ(r.FUzitnaPlocha, 500);
  EXPECT_DOUBLE_EQ(r.FObytnaPlocha, 0);
  EXPECT_EQ(r.FPocetBytu, 0);
  // A building's rent is read under the house's name whatever the kind.
  EXPECT_DOUBLE_EQ(r.FNabidkovaCena, 12000);
  ASSERT_EQ(r.FPozemky.size(), 1);
  EXPECT_EQ(r.FPozemky[0].Nazev, QStringLiteral("pozemek ve funkčním celku (včetně stavebního pozemku)"));
  EXPECT_DOUBLE_EQ(r.FPozemky[0].FCenaM2, 800);
}

TEST(OdpovedRegistru, LandWithOnlyAGardenHasOnePlotAndUnknownNetworks) {
  TRealityWww r;
  VyplnZOdpovediRegistru(
      r,
      Radky({QStringLiteral("stav=5"), QStringLiteral("typ_nem=pozemky"),
             QStringLiteral("pozemek_zahrada_plocha=612,5"), QStringLiteral("pozemek_plocha_stavebni=0"),
             QStringLiteral("vlastnictvi=OSOBNÍ"), QStringLiteral("pozemek_typ=Zahrada"),
             QStringLiteral("pozemek_up_upd=1"), QStringLiteral("pozemek_cisty_mesicni_najem=800")}),
      7, dnPozemek, daPronajem, QStringLiteral("registr.test"));
  // The building plot has area 0 and is left out, so only the garden remains.
  ASSERT_EQ(r.FPozemky.size(), 1);
  EXPECT_EQ(r.FPozemky[0].Nazev, QStringLiteral("zahrada"));
  EXPECT_DOUBLE_EQ(r.FPozemky[0].FVymera, 612.5);
  EXPECT_DOUBLE_EQ(r.FPozemky[0].FCenaM2, 0);
  // Land has its ownership in lower case, unlike the house in the first test, which keeps
  // "Osobní".
  EXPECT_EQ(r.FVlastnictvi, QStringLiteral("osobní"));
  EXPECT_EQ(r.FTypPozemku, QStringLiteral("zahrada"));
  EXPECT_TRUE(r.FZpracovanaUDP);
  // Only pozemek_up_upd is in the answer; a flag without a line is false.
  EXPECT_FALSE(r.FZastavitelnyDleUP);
  EXPECT_DOUBLE_EQ(r.FNabidkovaCena, 800);
  // None of the networks is in the answer. A missing text reads as "neuvedeno", not as an empty
  // one.
  for (const QString &s : {r.FVoda, r.FKanalizace, r.FElektroinstalace, r.FPlyn})
    EXPECT_EQ(s, QStringLiteral("neuvedeno"));
}

TEST(OdpovedRegistru, AFlatReadsItsFloorsAndFittings) {
  TRealityWww r;
  VyplnZOdpovediRegistru(r,
                         Radky({QStringLiteral("stav=5"), QStringLiteral("typ_nem=Byt"), QStringLiteral("byt_typ=2+1"),
                                QStringLiteral("byt_podlazi_celkem=8"), QStringLiteral("byt_na_podlazi=3"),
                                QStringLiteral("byt_pocet_podlazi=1"), QStringLiteral("byt_plastova_okna=ano"),
                                QStringLiteral("byt_hlidany_objekt=0"), QStringLiteral("byt_podlahova_plocha=54.3"),
                                QStringLiteral("byt_volny=NE"), QStringLiteral("byt_cisty_mesicni_najem=11000"),
                                QStringLiteral("kupni_cena=2 100 000")}),
                         7, dnByt, daPronajem, QStringLiteral("registr.test"));
  EXPECT_EQ(r.FTypBytu, QStringLiteral("2+1"));
  // Three keys that are easy to swap: byt_podlazi_celkem=8, byt_na_podlazi=3 and
  // byt_pocet_podlazi=1 go to these three fields in this order. Their values differ so that a swap
  // shows.
  EXPECT_EQ(r.FPocetPater, 8);
  EXPECT_EQ(r.FUmisteniBytu, 3);
  EXPECT_EQ(r.FPocetBytu, 1);
  EXPECT_TRUE(r.FPlastovaOkna);
  EXPECT_FALSE(r.FStrezenyObjekt);
  // A decimal point is read as well as the comma used in the other answers.
  EXPECT_DOUBLE_EQ(r.FObytnaPlocha, 54.3);
  EXPECT_EQ(r.FUzivani, QStringLiteral("ne"));
  // For daPronajem the offered price is the monthly rent, not the 2 100 000 of kupni_cena.
  EXPECT_DOUBLE_EQ(r.FNabidkovaCena, 11000);
}

// A full date gives its day number. A month alone gives its first day plus one second, 1/86400 of
// a day, so "2015-03" stays distinct from "2015-03-01". An empty text and impossible dates such as
// 30 February give 0.
TEST(OdpovedRegistru, DatesOfSale) {
  const struct {
    const char *Value;
    double Expected;
  } cases[] = {
      {"2015-03-31", double(DateToDayNumber(QDate(2015, 3, 31)))},
      {"2015-03", DateToDayNumber(QDate(2015, 3, 1)) + 1.0 / 86400.0},
      {"", 0},
      {"2015-02-30", 0},
      {"2015-13-01", 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Value);
    TRealityWww r;
    VyplnZOdpovediRegistru(r,
                           Radky({QStringLiteral("stav=5"), QStringLiteral("typ_nem=byt"),
                                  QStringLiteral("datum_prodeje=") + QString::fromLatin1(c.Value)}),
                           7, dnByt, daProdej, QStringLiteral("registr.test"));
    EXPECT_DOUBLE_EQ(r.FDatumProdeje, c.Expected);
  }
}

TEST(OdpovedRegistru, PhotosFrom0To99InOrderWithoutGaps) {
  QStringList lines{QStringLiteral("stav=5"), QStringLiteral("typ_nem=byt")};
  // The lines are out of order on purpose: the number decides the place, not the position in the
  // answer. foto100 is out of range and foto1 is empty, so a, c and z remain.
  lines << QStringLiteral("foto99=z") << QStringLiteral("foto100=navic") << QStringLiteral("foto1=")
        << QStringLiteral("foto3=c") << QStringLiteral("foto0=a");
  TRealityWww r;
  VyplnZOdpovediRegistru(r, Radky(lines), 7, dnByt, daProdej, QStringLiteral("registr.test"));
  EXPECT_EQ(r.FFotografie, QStringList({QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("z")}));
}

TEST(Prihlaseni, TheFocusGoesToThePasswordWhenTheNameIsKnown) {
  TPrihlaseni dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Přihlášení"));
  EXPECT_EQ(dialog.edHeslo->echoMode(), QLineEdit::Password);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  // Stands for the rest of an earlier login, to show that Priprav empties the field.
  dialog.edHeslo->setText(QStringLiteral("zbytek"));
  dialog.Priprav(QStringLiteral("novak"));
  EXPECT_EQ(dialog.edUzivatel->text(), QStringLiteral("novak"));
  EXPECT_TRUE(dialog.edHeslo->text().isEmpty());
  EXPECT_EQ(dialog.focusWidget(), dialog.edHeslo);
  // The same dialog again without a name: the focus is on the password now, so Priprav has to move
  // it back.
  dialog.Priprav(QString());
  EXPECT_EQ(dialog.focusWidget(), dialog.edUzivatel);
}

} // namespace
