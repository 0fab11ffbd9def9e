/*
 * Finds out from a portal's permission file whether its offer may be read. AutorskaPrava obtains
 * the file, HodnotaStatus picks the value, and UzivatelPresto asks the user where the value does
 * not decide.
 */
#include "online/offers/uAutorskaPrava.h"

#include "storage/helpers/unSystem.h"

#include <QRegularExpression>

namespace {

bool UzivatelPresto(const QString &Text) {
  const QString otazka = QStringLiteral("\r\n") + Text + QStringLiteral(" Chcete ji přesto zpracovat\u00A0?");
  // No is the default button, so a hasty Enter refuses.
  return ShowMessageDlgDefBtn(otazka, mtWarning, MsgButtons({mbYes, mbNo}), 0, mbNo) == mrYes;
}

} // namespace

QString HodnotaStatus(const QString &ATextSouboru) {
  // "\r\n" stands first, so a Windows line end is one break, not two.
  static const QRegularExpression konecRadku(QStringLiteral("\r\n|\r|\n"));
  for (const QString &radek : ATextSouboru.split(konecRadku)) {
    const qsizetype rovnitko = radek.indexOf(u'=');
    if (rovnitko >= 0 && radek.left(rovnitko).compare(QLatin1String("STATUS"), Qt::CaseInsensitive) == 0)
      return radek.mid(rovnitko + 1);
  }
  return QString();
}

TAutorskaPrava AutorskaPrava(const QString &AURL, const std::function<QByteArray(const QString &ACesta)> &AStahni) {
  TAutorskaPrava r;
  QString hodnota;
  try {
    hodnota = HodnotaStatus(QString::fromUtf8(AStahni(QStringLiteral("/valmira/portaly/") + AURL)));
  } catch (const std::exception &) {
    r.Zpracovat = UzivatelPresto(
        QStringLiteral("Svolení ke zpracování nabídky, která může být chráněna autorskými právy, nelze ověřit."));
    return r;
  }
  const QString velka = hodnota.toUpper();
  if (velka == QLatin1String("OK")) {
    r.Zpracovat = r.Povoleno = true;
  } else if (!hodnota.isEmpty() && velka != QLatin1String("NO")) {
    // An empty value or "NO" skips both branches and leaves the defaults: a refusal without a
    // question.
    r.Zpracovat = UzivatelPresto(hodnota);
  }
  return r;
}
