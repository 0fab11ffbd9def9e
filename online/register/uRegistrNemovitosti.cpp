/*
 * Fetches one property record from the register's web service and turns the answer into a
 * TRealityWww. NactiZRegistru checks the configured address and the ID, obtains the login, posts
 * the form and accepts only an answer that holds "[VALMIRA]". VyplnZOdpovediRegistru then parses
 * it through THodnoty and lets Stavba, Byt or Pozemek fill the fields of their kind before it adds
 * the common ones. InstalujCtecRegistru puts this reader in front of the one already in
 * CtecNabidek, with the login kept in DMOnline between reads.
 */
#include "online/register/uRegistrNemovitosti.h"

#include "online/fmPrihlaseni.h"
#include "online/unDataModuleOnline.h"
#include "online/unFormData.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unSystem.h"

#include <QApplication>
#include <QHash>
#include <QHostAddress>
#include <QLineEdit>
#include <QUrl>

bool RegistrPovolitMistniHttp = false;
// When set, it is asked for the login in place of the dialog; false means the user gave up, and
// the read ends with null.
TDotazPrihlaseni DotazPrihlaseni;

namespace {

const QString kCesta = QStringLiteral("/conference/vallog.php");

// Gives the configured base address, or an empty URL when it is missing, malformed or of a scheme
// not accepted. The login is posted to this address, so plain http passes only for a loopback host
// and only with RegistrPovolitMistniHttp set.
QUrl ZakladRegistru() {
  const QUrl url(ReadSettingsString(QStringLiteral("REGISTR_SERVER"), QString()).trimmed());
  if (!url.isValid() || url.host().isEmpty())
    return {};
  if (url.scheme() == QLatin1String("https"))
    return url;
  // QHostAddress reads only literal IP addresses, so the name "localhost" gives a null address and
  // is not taken for loopback.
  const QHostAddress host(url.host());
  if (RegistrPovolitMistniHttp && url.scheme() == QLatin1String("http") && host.isLoopback())
    return url;
  return {};
}

bool ZeptejSeDialogem(QString &AUzivatel, QString &AHeslo) {
  TPrihlaseni dialog(QApplication::activeWindow());
  dialog.Priprav(AUzivatel);
  if (dialog.exec() != QDialog::Accepted)
    return false;
  AUzivatel = dialog.edUzivatel->text();
  AHeslo = dialog.edHeslo->text();
  return true;
}

// The service's own error text without its debugging block.
QString BezBlokuXmp(QString Text) {
  const qsizetype start = Text.indexOf(QStringLiteral("<XMP>"), 0, Qt::CaseInsensitive);
  if (start < 0)
    return Text;
  const qsizetype end = Text.indexOf(QStringLiteral("</XMP"), start, Qt::CaseInsensitive);
  if (end < 0)
    return Text.left(start);
  // The 5 is the length of "</XMP" and the 1 stands for its ">". In "A<XMP>b</XMP>C" start is 1
  // and end is 7, so 12 characters go and "AC" remains.
  return Text.remove(start, end + 5 + 1 - start);
}

// The answer's name=value lines; the first line of a name counts.
class THodnoty {
public:
  explicit THodnoty(const QString &Odpoved) {
    QString text = Odpoved;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
      const qsizetype eq = line.indexOf(QLatin1Char('='));
      // A line without "=" or with nothing before it holds no value. Only the first "=" splits, so
      // "mapa=a=b" gives "a=b" under "mapa".
      if (eq <= 0)
        continue;
      const QString name = line.left(eq).toLower();
      if (!FHodnoty.contains(name))
        FHodnoty.insert(name, line.mid(eq + 1));
    }
  }
  QString Text(const QString &Name) const { return FHodnoty.value(Name.toLower()); }
  QString Lower(const QString &Name) const { return Text(Name).toLower(); }
  bool Flag(const QString &Name) const {
    const QString v = Text(Name);
    return !v.isEmpty() && v != QLatin1String("0");
  }
  // The check and the evaluation can each reject the text, and either way the result is 0, so a
  // caller cannot tell an unreadable number from a real zero.
  double Number(const QString &Name) const {
    QString v = Text(Name);
    if (!IsValidExpression(v))
      return 0;
    int error = 0;
    const double value = EvaluateExpression(v, error);
    return error == 0 ? value : 0;
  }
  int Whole(const QString &Name) const {
    bool ok = false;
    const int value = Text(Name).toInt(&ok, 10);
    return ok ? value : 0;
  }
  QString Decoded(const QString &Name) const { return DecodeHtmlEntities(Text(Name)); }
  // Year, month and day are read at the fixed places 0, 5 and 8, whatever stands between them. A
  // day that is missing, unreadable or 00 becomes the first of the month plus one second (1/86400
  // of a day), the record's mark for a date without its day: month 05 with day 00 gives 1 May at
  // 00:00:01. Parts that make no valid date give 0.
  TDateTime Date(const QString &Name) const {
    const QString v = Text(Name);
    const auto part = [&v](qsizetype From, qsizetype Length) {
      bool ok = false;
      const int n = v.mid(From, Length).toInt(&ok, 10);
      return ok ? n : 0;
    };
    const int year = part(0, 4), month = part(5, 2), day = part(8, 2);
    const QDate date(year, month, day == 0 ? 1 : day);
    if (!date.isValid())
      return 0;
    return DateToDayNumber(date) + (day == 0 ? 1.0 / 86400.0 : 0.0);
  }

private:
  QHash<QString, QString> FHodnoty;
};

bool TypJe(const QString &Typ, const char *Ocekavany) {
  return QString::compare(Typ, QString::fromUtf8(Ocekavany), Qt::CaseInsensitive) == 0;
}

// An area of 0 adds no plot, so callers can pass each area of the answer without testing it first.
void PridejPozemek(TRealityWww &R, const char *Nazev, double Vymera, double CenaM2) {
  if (FloatsDiffer(Vymera, 0))
    R.FPozemky.append({QString::fromUtf8(Nazev), Vymera, CenaM2});
}

// Fills a house or a commercial building, both asked for as dnDum. The type is checked before the
// first field is written, so a wrong type leaves R untouched.
void Stavba(TRealityWww &R, const THodnoty &H) {
  const QString typ = H.Text(QStringLiteral("typ_nem"));
  const bool dum = TypJe(typ, "dům");
  if (!dum && !TypJe(typ, "komerční"))
    throw Exception(QStringLiteral("Požadovaná nemovitost není stavba"));
  // The two sets of names differ in more than the prefix ("dum_plocha_uzitna" but
  // "komercni_uzitna_plocha"), so both are spelled out.
  const auto n = [dum](const char *Dum, const char *Komercni) { return QString::fromUtf8(dum ? Dum : Komercni); };
  R.FOmezeniPrav = H.Flag(n("dum_omezeni_vlast_prav", "komercni_omezeni_vlast_prav"));
  R.FTypDomu = H.Lower(n("dum_typ", "komercni_typ"));
  R.FKonstrukce = H.Lower(n("dum_konstrukce", "komercni_konstrukce"));
  R.FPopisKonstrukce = H.Text(n("dum_konstrukce_popis", "komercni_konstrukce_popis"));
  R.FStav = H.Lower(n("dum_stav", "komercni_stav"));
  R.FPrislusenstvi = H.Lower(n("dum_prislusenstvi", "komercni_prislusenstvi"));
  R.FUzivani = dum ? H.Lower(QStringLiteral("dum_volny")) : QStringLiteral("neuvedeno");
  R.FNajem = H.Number(n("dum_cisty_mesicni_najem", "komercni_cisty_mes_najem"));
  R.FDobraAdresa = H.Flag(n("dum_dobra_adresa", "komercni_dobra_adresa"));
  R.FPolohaVCentru = H.Flag(n("dum_v_centru", "komercni_dum_v_centru"));
  R.FOdlehlaPoloha = H.Flag(n("dum_odlehla_poloha", "komercni_odlehla_poloha"));
  R.FZavadyVOkoli = H.Flag(n("dum_zavady_v_okoli", "komercni_zavady_v_okoli"));
  R.FNeatraktivniOkoli = H.Flag(n("dum_neatraktivni_okoli", "komercni_neatraktivni_okoli"));
  R.FUzitnaPlocha = H.Number(n("dum_plocha_uzitna", "komercni_uzitna_plocha"));
  R.FZastavenaPlocha = H.Number(n("dum_plocha_zastavena", "komercni_zastavena_plocha"));
  R.FObestavenyProstor = H.Number(n("dum_obestaveny_prostor", "komercni_obestaveny_prostor"));
  // For a commercial building these fields keep the zeros that the record starts with.
  if (dum) {
    R.FObytnaPlocha = H.Number(QStringLiteral("dum_obytna_plocha"));
    R.FPocetBytu = H.Whole(QStringLiteral("dum_pocet_bytu"));
    R.FPocetObytnychMistnosti = H.Whole(QStringLiteral("dum_pocet_obytnych_mistnosti"));
    R.FPocetOstatnichMistnosti = H.Whole(QStringLiteral("dum_pocet_ostatnich_mistnosti"));
  }
  R.FPopis = H.Decoded(n("dum_popis", "komercni_popis"));

  // The land names differ only in the prefix, so here they are put together from it.
  const QString predpona = dum ? QStringLiteral("dum_") : QStringLiteral("komercni_");
  PridejPozemek(R, "stavební pozemek", H.Number(predpona + QStringLiteral("plocha_pozemku_stavebni")), 0);
  const QString funkcni = predpona + QStringLiteral("plocha_pozemku_funkcni_celek");
  PridejPozemek(R, "pozemek ve funkčním celku (včetně stavebního pozemku)", H.Number(funkcni),
                H.Number(funkcni + QStringLiteral("_cena_m2")));
  const QString mimo = predpona + QStringLiteral("plocha_dalsich_pozemku_mimo_funkcni_celek");
  PridejPozemek(R, "pozemek mimo funkční celek", H.Number(mimo), H.Number(mimo + QStringLiteral("_cena_m2")));
}

void Pozemek(TRealityWww &R, const THodnoty &H) {
  if (!TypJe(H.Text(QStringLiteral("typ_nem")), "pozemky"))
    throw Exception(QStringLiteral("Požadovaná nemovitost není pozemek"));
  R.FOmezeniPrav = H.Flag(QStringLiteral("pozemek_omezeni_vlast_prav"));
  R.FTypPozemku = H.Lower(QStringLiteral("pozemek_typ"));
  // Nothing in the answer is read for the utilities, so the four fields say "neuvedeno" instead of
  // staying empty.
  for (QString *site : {&R.FVoda, &R.FKanalizace, &R.FElektroinstalace, &R.FPlyn})
    *site = QStringLiteral("neuvedeno");
  R.FZastavitelnyDleSZ = H.Flag(QStringLiteral("pozemek_up_stz_zastavitelny"));
  R.FZpracovanaUDP = H.Flag(QStringLiteral("pozemek_up_upd"));
  R.FZastavitelnyDleUP = H.Flag(QStringLiteral("pozemek_up_up_zastavitelny"));
  R.FZastaveneUzemi = H.Flag(QStringLiteral("pozemek_up_zastavene_uz"));
  R.FZastavitelneUzemi = H.Flag(QStringLiteral("pozemek_up_zastavitelne_uz"));
  R.FPopis = H.Decoded(QStringLiteral("pozemek_popis"));
  struct TPlocha {
    const char *Jmeno;
    const char *Nazev;
  };
  static constexpr TPlocha kPlochy[] = {
      {"pozemek_plocha_stavebni", "stavební pozemek"},
      {"pozemek_stavebni_bydleni_plocha", "stavební pozemek pro bydlení a rekreaci"},
      {"pozemek_stavebni_komercni_plocha", "stavební pozemek pro komerční využití"},
      {"pozemek_plocha_funkcni_celek", "pozemek ve funkčním celku (včetně stavebního pozemku)"},
      {"pozemek_zemedelske_lesni_plocha", "zemědělský nebo lesní pozemek"},
      {"pozemek_zahrada_plocha", "zahrada"},
      {"pozemek_ostatni_plocha", "jiný pozemek"},
  };
  for (const TPlocha &p : kPlochy)
    PridejPozemek(R, p.Nazev, H.Number(QString::fromLatin1(p.Jmeno)), 0);
}

// Another type raises before any field is written. The whole-number fields take 0 from a value
// such as "3,5", which Whole does not accept.
void Byt(TRealityWww &R, const THodnoty &H) {
  if (!TypJe(H.Text(QStringLiteral("typ_nem")), "byt"))
    throw Exception(QStringLiteral("Požadovaná nemovitost není byt"));
  R.FOmezeniPrav = H.Flag(QStringLiteral("byt_omezeni_vlast_prav"));
  R.FTypDomu = H.Lower(QStringLiteral("byt_typ_domu"));
  R.FKonstrukce = H.Lower(QStringLiteral("byt_konstrukce"));
  R.FPopisKonstrukce = H.Text(QStringLiteral("byt_konstrukce_popis"));
  R.FStav = H.Lower(QStringLiteral("byt_stav_bytu"));
  R.FTypBytu = H.Lower(QStringLiteral("byt_typ"));
  R.FUzivani = H.Lower(QStringLiteral("byt_volny"));
  R.FNajem = H.Number(QStringLiteral("byt_cisty_mesicni_najem"));
  R.FDobraAdresa = H.Flag(QStringLiteral("byt_dobra_adresa"));
  R.FPolohaVCentru = H.Flag(QStringLiteral("byt_dum_v_centru"));
  R.FOkrajoveSidliste = H.Flag(QStringLiteral("byt_okrajove_sidliste"));
  R.FOdlehlaPoloha = H.Flag(QStringLiteral("byt_odlehla_poloha"));
  R.FZavadyVOkoli = H.Flag(QStringLiteral("byt_zavady_v_okoli"));
  R.FNeatraktivniOkoli = H.Flag(QStringLiteral("byt_neatraktivni_okoli"));
  R.FUzitnaPlocha = H.Number(QStringLiteral("byt_uzitna_plocha"));
  R.FObytnaPlocha = H.Number(QStringLiteral("byt_podlahova_plocha"));
  R.FPocetPater = H.Whole(QStringLiteral("byt_podlazi_celkem"));
  R.FUmisteniBytu = H.Whole(QStringLiteral("byt_na_podlazi"));
  R.FPocetBytu = H.Whole(QStringLiteral("byt_pocet_podlazi"));
  R.FPlastovaOkna = H.Flag(QStringLiteral("byt_plastova_okna"));
  R.FPlovouciPodlahy = H.Flag(QStringLiteral("byt_plovouci_podlaha"));
  R.FGarazoveStani = H.Flag(QStringLiteral("byt_garaz_v_dome"));
  R.FZahradniTerasa = H.Flag(QStringLiteral("byt_zahradni_terasa"));
  R.FStrezenyObjekt = H.Flag(QStringLiteral("byt_hlidany_objekt"));
  R.FPopis = H.Decoded(QStringLiteral("byt_popis"));
}

} // namespace

QString AdresaRegistru() { return ZakladRegistru().toString(); }

// The state is checked first, then the kind's filler checks the type, and only then is R written;
// a refusal by either leaves the record as it was.
void VyplnZOdpovediRegistru(TRealityWww &R, const QString &AOdpoved, qint32 AID, TDruhNemovitosti ADruh,
                            TDruhAkce ADruhAkce, const QString &AHost) {
  const THodnoty h(AOdpoved);
  if (h.Text(QStringLiteral("stav")) != QLatin1String("5"))
    throw Exception(QStringLiteral("Záznam v registru není aktivní"));
  switch (ADruh) {
  case dnDum:
    Stavba(R, h);
    break;
  case dnByt:
    Byt(R, h);
    break;
  case dnPozemek:
    Pozemek(R, h);
    break;
  // Other kinds have no filler and leave before the common fields, so R gets no URL, price or
  // photos from this answer.
  default:
    return;
  }
  R.FURL = QString::number(AID);
  R.FIdentifikace = AHost + QStringLiteral(" - ID nemovitosti ") + R.FURL;
  const char *najem = ADruh == dnDum   ? "dum_cisty_mesicni_najem"
                      : ADruh == dnByt ? "byt_cisty_mesicni_najem"
                                       : "pozemek_cisty_mesicni_najem";
  R.FNabidkovaCena = h.Number(QString::fromLatin1(ADruhAkce == daProdej ? "kupni_cena" : najem));
  R.FDatumProdeje = h.Date(QStringLiteral("datum_prodeje"));
  R.FVlastnictvi = ADruh == dnDum ? h.Text(QStringLiteral("vlastnictvi")) : h.Lower(QStringLiteral("vlastnictvi"));
  R.FPolohaNaMape = h.Text(QStringLiteral("mapa"));
  // Gaps in the numbering are skipped: foto0 and foto3 alone give a list of two, in the order of
  // their numbers.
  for (int i = 0; i <= 99; ++i) {
    const QString foto = h.Text(QStringLiteral("foto%1").arg(i));
    if (!foto.isEmpty())
      R.FFotografie << foto;
  }
}

// Returns the record, or null when the user cancels the login; a bad address, a bad ID or a
// refusing answer raises an Exception. The address and the ID are checked first, so nobody is
// asked for a password that could not be used.
std::unique_ptr<TRealityWww> NactiZRegistru(const QString &AIDObjektu, TDruhNemovitosti ADruhNemovitosti,
                                            TDruhAkce ADruhAkce, QString &AUzivatel, QString &AHeslo) {
  const QUrl zaklad = ZakladRegistru();
  if (zaklad.isEmpty())
    throw Exception(QStringLiteral("Adresa registru nemovitostí není nastavena (jen https) !"));
  const QString host = zaklad.host();
  bool ok = false;
  // toInt also refuses numbers beyond 32 bits, such as 3000000000. The number itself is sent
  // later, so " 12 " goes out as "12".
  const qint32 id = AIDObjektu.trimmed().toInt(&ok, 10);
  if (!ok)
    throw Exception(QStringLiteral("Neplatné ID nemovitosti (registrovaní uživatelé jej naleznou v registru "
                                   "nemovitostí na adrese ") +
                    host + QStringLiteral(")\u00A0!"));
  if (AUzivatel.isEmpty() || AHeslo.isEmpty()) {
    // The query works on local copies, so giving it up leaves the caller's login alone. The
    // password starts empty even when the name is known.
    QString uzivatel = AUzivatel, heslo;
    if (!(DotazPrihlaseni ? DotazPrihlaseni(uzivatel, heslo) : ZeptejSeDialogem(uzivatel, heslo)))
      return nullptr;
    AUzivatel = uzivatel;
    AHeslo = heslo;
  }
  if (!DMOnline)
    throw Exception(QStringLiteral("Síťové služby programu nejsou k dispozici !"));

  // This object lives until the function returns or raises, so it spans the request and the
  // parsing but not the login query, which waits for the user.
  const TBusyCursor cursor;
  TMultipartFormData form;
  form.AddTextPart(QStringLiteral("username"), AUzivatel);
  form.AddTextPart(QStringLiteral("password"), AHeslo, true);
  form.AddFormField(QStringLiteral("id_nem"), QString::number(id));
  form.AddFormField(QStringLiteral("valmira"), QStringLiteral("vypis"));
  form.AddFormField(QStringLiteral("login"), QStringLiteral("odeslat"));
  QUrl adresa = zaklad;
  // A closing "/" of the base path is cut because kCesta begins with one: "/a/" and "/a" both give
  // "/a/conference/vallog.php".
  adresa.setPath(zaklad.path().endsWith(QLatin1Char('/')) ? zaklad.path().chopped(1) + kCesta : zaklad.path() + kCesta);
  const QString odpoved = DMOnline->PostWww(adresa.toString(), form, koUTF8);

  if (!odpoved.contains(QStringLiteral("[VALMIRA]"))) {
    const QString chyba = BezBlokuXmp(odpoved);
    // An error text that mentions the password clears the kept one, so the next call asks again
    // with the user name still known. Otherwise the same refused password would be sent each time.
    if (chyba.toUpper().contains(QStringLiteral("HESLO")))
      AHeslo.clear();
    throw Exception(chyba);
  }
  auto zaznam = std::make_unique<TRealityWww>();
  zaznam->FWWWServer = kZdrojRegistr;
  VyplnZOdpovediRegistru(*zaznam, odpoved, id, ADruhNemovitosti, ADruhAkce, host);
  return zaznam;
}

// The reader set before is copied into the new one and goes on serving the other sources; with
// none set, they get null.
void InstalujCtecRegistru() {
  TCtecNabidek dalsi = CtecNabidek;
  CtecNabidek = [dalsi](TWWWServer AServer, const QString &AURL, TDruhNemovitosti ADruh,
                        TDruhAkce ADruhAkce) -> std::unique_ptr<TRealityWww> {
    if (AServer != kZdrojRegistr)
      return dalsi ? dalsi(AServer, AURL, ADruh, ADruhAkce) : nullptr;
    if (!DMOnline)
      return nullptr;
    // AURL carries the property ID here. The login is passed by reference, so what the user types
    // stays in DMOnline for the next read and a refused password is cleared there.
    return NactiZRegistru(AURL, ADruh, ADruhAkce, DMOnline->RegistrUzivatel, DMOnline->RegistrHeslo);
  };
}
