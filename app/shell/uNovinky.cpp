/*
 * Decides which release notes the user gets to see and shows them in the adjustment window.
 * ShowWhatsNew reads the last version seen from the settings, BuildWhatsNewRows walks the table
 * and picks the versions due with IsVersionNewer, and PickAdjustment displays the rows. The
 * current version is then written back, so the same notes do not come up by themselves at the next
 * start. That version is read from the first row of the table, so a new release has to be added at
 * the top.
 */
#include "app/shell/uNovinky.h"

#include "decree/annex/uVyberUprav.h"
#include "storage/helpers/unSystem.h"

#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <iterator>

// The wording of each version's notes is ours; only the versions and their
// order matter to the program.
const TNovinkaVerze kNovinky[] = {
    {"7.13.7", "- opravy chyb a drobná vylepšení"},
    {"7.13.6", "- opravy chyb a drobná vylepšení"},
    {"7.13.5", "- opravy chyb a drobná vylepšení"},
    {"7.13.4", "- opravy chyb a drobná vylepšení"},
    {"7.13.3", "- opravy chyb a drobná vylepšení"},
    {"7.13.2", "- opravy chyb a drobná vylepšení"},
    {"7.13.1", "- opravy chyb a drobná vylepšení"},
    {"7.13.0", "- nová verze programu: úpravy podle platných oceňovacích předpisů\n- opravy chyb a drobná vylepšení"},
    {"7.12.8", "- opravy chyb a drobná vylepšení"},
    {"7.12.7", "- opravy chyb a drobná vylepšení"},
    {"7.12.6", "- opravy chyb a drobná vylepšení"},
    {"7.12.5", "- opravy chyb a drobná vylepšení"},
    {"7.12.4", "- opravy chyb a drobná vylepšení"},
    {"7.12.3", "- opravy chyb a drobná vylepšení"},
    {"7.12.2", "- opravy chyb a drobná vylepšení"},
    {"7.12.1", "- opravy chyb a drobná vylepšení"},
    {"7.11.9", "- opravy chyb a drobná vylepšení"},
    {"7.11.8", "- opravy chyb a drobná vylepšení"},
    {"7.11.7", "- opravy chyb a drobná vylepšení"},
    {"7.11.6", "- opravy chyb a drobná vylepšení"},
    {"7.11.5", "- opravy chyb a drobná vylepšení"},
    {"7.11.4", "- opravy chyb a drobná vylepšení"},
    {"7.11.3", "- opravy chyb a drobná vylepšení"},
    {"7.11.2", "- opravy chyb a drobná vylepšení"},
    {"7.11.1", "- opravy chyb a drobná vylepšení"},
    {"7.11.0", "- nová verze programu: úpravy podle platných oceňovacích předpisů\n- opravy chyb a drobná vylepšení"},
    {"7.10.6", "- opravy chyb a drobná vylepšení"},
    {"7.10.5", "- opravy chyb a drobná vylepšení"},
    {"7.10.4", "- opravy chyb a drobná vylepšení"},
    {"7.10.3", "- opravy chyb a drobná vylepšení"},
    {"7.10.2", "- opravy chyb a drobná vylepšení"},
    {"7.10.1", "- opravy chyb a drobná vylepšení"},
    {"7.10.0", "- nová verze programu: úpravy podle platných oceňovacích předpisů\n- opravy chyb a drobná vylepšení"},
    {"7.9.9", "- opravy chyb a drobná vylepšení"},
    {"7.9.8", "- opravy chyb a drobná vylepšení"},
    {"7.9.7", "- opravy chyb a drobná vylepšení"},
    {"7.9.6", "- opravy chyb a drobná vylepšení"},
    {"7.9.5", "- opravy chyb a drobná vylepšení"},
    {"7.9.4", "- opravy chyb a drobná vylepšení"},
    {"7.9.3", "- opravy chyb a drobná vylepšení"},
    {"7.9.2", "- opravy chyb a drobná vylepšení"},
    {"7.9.1", "- opravy chyb a drobná vylepšení"},
    {"7.9.0", "- nová verze programu: úpravy podle platných oceňovacích předpisů\n- opravy chyb a drobná vylepšení"},
    {"7.8.2", "- opravy chyb a drobná vylepšení"},
    {"7.8.1", "- opravy chyb a drobná vylepšení"},
    {"7.8.0", "- nová verze programu: úpravy podle platných oceňovacích předpisů\n- opravy chyb a drobná vylepšení"},
    {"7.7.4", "- opravy chyb a drobná vylepšení"},
    {"7.7.3", "- opravy chyb a drobná vylepšení"},
    {"7.7.2", "- opravy chyb a drobná vylepšení"},
    {"7.7.1", "- opravy chyb a drobná vylepšení"},
    {"7.7.0", "- nová verze programu: úpravy podle platných oceňovacích předpisů\n- opravy chyb a drobná vylepšení"},
    {"7.6.3", "- opravy chyb a drobná vylepšení"},
    {"7.6.2", "- opravy chyb a drobná vylepšení"},
    {"7.6.1", "- opravy chyb a drobná vylepšení"},
    {"7.6.0", "- nová verze programu: úpravy podle platných oceňovacích předpisů\n- opravy chyb a drobná vylepšení"},
    {"7.5.3", "- opravy chyb a drobná vylepšení"},
    {"7.5.2", "- opravy chyb a drobná vylepšení"},
    {"7.5.1", "- opravy chyb a drobná vylepšení"},
    {"7.5.0", "- nová verze programu: úpravy podle platných oceňovacích předpisů\n- opravy chyb a drobná vylepšení"},
    {"7.4.2", "- opravy chyb a drobná vylepšení"},
    {"7.4.1", "- opravy chyb a drobná vylepšení"},
    {"7.4.0", "- nová verze programu: úpravy podle platných oceňovacích předpisů\n- opravy chyb a drobná vylepšení"},
    {"7.3.3", "- opravy chyb a drobná vylepšení"},
    {"7.3.2", "- opravy chyb a drobná vylepšení"},
    {"7.3.1", "- opravy chyb a drobná vylepšení"},
    {"7.3.0", "- nová verze programu: úpravy podle platných oceňovacích předpisů\n- opravy chyb a drobná vylepšení"},
    {"7.2.3", "- opravy chyb a drobná vylepšení"},
    {"7.2.2", "- opravy chyb a drobná vylepšení"},
    {"7.2.1", "- opravy chyb a drobná vylepšení"},
    {"7.2.0", "- nová verze programu: úpravy podle platných oceňovacích předpisů\n- opravy chyb a drobná vylepšení"},
    {"7.1.5", "- opravy chyb a drobná vylepšení"},
    {"7.1.4", "- opravy chyb a drobná vylepšení"},
    {"7.1.3", "- opravy chyb a drobná vylepšení"},
    {"7.1.2", "- opravy chyb a drobná vylepšení"},
    {"7.1.1", "- opravy chyb a drobná vylepšení"},
    {"7.1.0", "- nová verze programu: úpravy podle platných oceňovacích předpisů\n- opravy chyb a drobná vylepšení"},
    {"7.0.11", "- opravy chyb a drobná vylepšení"},
    {"7.0.10", "- opravy chyb a drobná vylepšení"},
    {"7.0.9", "- opravy chyb a drobná vylepšení"},
    {"7.0.8", "- opravy chyb a drobná vylepšení"},
    {"7.0.7", "- opravy chyb a drobná vylepšení"},
    {"7.0.4", "- opravy chyb a drobná vylepšení"},
    {"7.0.2", "- opravy chyb a drobná vylepšení"},
    {"7.0.1", "- opravy chyb a drobná vylepšení"},
    {"7.0.0", "- první verze programu Valmira 7"},
};
// The header declares the array without a size, so other files need this count to walk it.
const int kPocetNovinek = int(std::size(kNovinky));

namespace {

const QString kKlicNovinek = QStringLiteral("NOVINKY");

// Depends on the newest version standing first in the table.
QString AktualniVerze() { return QString::fromLatin1(kNovinky[0].Verze); }

} // namespace

// The first field that differs decides. For 7.0.11 against 7.0.9 the first two fields are equal
// and the third compares "11" with "09", so the result is true; without the padding "9" would sort
// after "11".
bool IsVersionNewer(const QString &A, const QString &B) {
  const QStringList a = A.split(QLatin1Char('.'));
  const QStringList b = B.split(QLatin1Char('.'));
  // Runs to the length of the longer version, so that extra fields are looked at too.
  for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
    QString x = i < a.size() ? a[i].trimmed() : QString();
    QString y = i < b.size() ? b[i].trimmed() : QString();
    const qsizetype delka = std::max(x.size(), y.size());
    // With equal lengths, the text order of two digit strings is also their numeric order.
    x = x.rightJustified(delka, QLatin1Char('0'));
    y = y.rightJustified(delka, QLatin1Char('0'));
    if (x != y)
      return x > y;
  }
  // Equal versions end here, so a version is not newer than itself.
  return false;
}

// Walks the whole table, as the versions due are found by comparison and not by position. With
// Stored 7.13.5 and ShowAll off, the rows cover 7.13.7 and 7.13.6; with ShowAll and Remaining 3
// they cover 7.13.5 as well.
void BuildWhatsNewRows(const QString &Stored, bool ShowAll, int Remaining, TPoleUpravy &Rows) {
  TPridavacUprav p(Rows);
  for (const TNovinkaVerze &v : kNovinky) {
    const QString verze = QString::fromLatin1(v.Verze);
    if ((ShowAll && Remaining > 0) || IsVersionNewer(verze, Stored)) {
      // Read before the heading is added and then shared by the heading and its note lines, which
      // ties the rows of one version together.
      const int skupina = p.Pocet();
      p.Pridej(skupina, false, utTitulek, QString(), QStringLiteral("Novinky verze ") + verze, 0);
      // The notes of 7.13.0 hold one line feed and so give two text rows under their heading.
      for (const QString &radek : QString::fromUtf8(v.Poznamky).split(QLatin1Char('\n'))) {
        p.Pridej(skupina, false, utText, QString(), radek, 0);
      }
    }
    // Counts table entries whether or not they were shown. It may go below zero, which the test
    // above treats like zero.
    --Remaining;
  }
  p.Dokonci();
}

void ShowWhatsNew(bool ShowAll, bool CtrlShiftHeld) {
  QString ulozena = ReadSettingsString(kKlicNovinek, QString());
  // On a first start nothing is stored. An empty version would make the whole table count as
  // newer, so the current one is put in its place and no notes are due at start-up.
  if (ulozena.isEmpty())
    ulozena = AktualniVerze();
  TPoleUpravy rows;
  // The condition groups as (ShowAll && CtrlShiftHeld). 99999 exceeds the length of the table and
  // so stands for the whole history; with ShowAll off the number has no effect.
  BuildWhatsNewRows(ulozena, ShowAll, ShowAll && CtrlShiftHeld ? 99999 : 3, rows);
  // When the user has already seen the current version, start-up yields no rows and no window
  // opens.
  if (!rows.empty()) {
    // PickAdjustment takes this variable, but its value is not used afterwards.
    double hodnota = 0;
    PickAdjustment(rows, zuZadne, QStringLiteral("Novinky a úpravy Valmira ") + AktualniVerze(), hodnota);
  }
  // Runs even when no window was shown, so a first start records the version from which later
  // notes count.
  WriteSettingsString(kKlicNovinek, AktualniVerze());
}

void ShowWhatsNew(bool ShowAll) {
  // Asks for the keys held at this moment; keyboardModifiers would give the state as of the last
  // event received.
  const Qt::KeyboardModifiers klavesy = QGuiApplication::queryKeyboardModifiers();
  ShowWhatsNew(ShowAll, klavesy.testFlag(Qt::ControlModifier) && klavesy.testFlag(Qt::ShiftModifier));
}
