/*
 * Holds the program's user-visible Czech texts under numeric ids and turns HTML entities in a
 * string into plain characters. A text is looked up by id in a constant table; one of them also
 * takes in the property-register address, a process-wide string that is set separately and guarded
 * by a mutex. The address therefore has to be set before that text is asked for, or the message
 * shows whatever was stored until then. Entity decoding shares no state with the texts: it runs a
 * second constant table over its input from top to bottom.
 */
#include "storage/helpers/unSystem.h"

#include <QMutex>

#include <iterator>

namespace {

// One row of the text table. The literals are UTF-8, so they have to go through QString::fromUtf8;
// a Latin-1 conversion would garble the Czech letters and the no-break spaces.
struct TResourceText {
  int Id;
  const char *Text; // UTF-8
};

// 65040 names the property-register address where "%1" stands.
constexpr TResourceText kResourceTexts[] = {
    {65008, "Chcete ji přesto zpracovat\u00A0?"},
    {65009, "Svolení ke zpracování nabídky, která může být chráněna autorskými právy, nelze ověřit."},
    {65010, "Data nebyla přenesena\u00A0!"},
    {65011, "Přidat nový vzorek"},
    {65012, "Zadejte název vzorku"},
    {65013, "Neplatný název vzorku\u00A0!"},
    {65014, "Chcete tuto fotografii použít v ocenění\u00A0?"},
    {65015, "Nejprve přidejte vzorek\u00A0!"},
    {65016, "Neplatná adresa stránky\u00A0!"},
    {65024, "Věcná hodnota souhrnná \"%s\""},
    {65025, "Opravdu chcete ukončit nahrávání fotografií\u00A0?"},
    {65026, "Nelze spustit prohlížeč Internet Explorer, pokuste se jej spustit manuálně..."},
    {65027, "Pokud se typ, velikost a\u00A0vybavení nemovitosti v\u00A0této nabídce blíží nemovitosti oceňované, "
            "přidejte tuto nabídku jako vzorek..."},
    {65028, "Chcete uložit i fotografie nemovitosti\u00A0?"},
    {65029, "Valmira 7 - Správce realitních nabídek"},
    {65030, "Tato nabídka již byla v této relaci jako vzorek uložena. Chcete ji přesto uložit znovu\u00A0?"},
    {65031, "Otevřete preferovaný realitní portál, zadejte kritéria pro výběr nabídek a\u00A0nakonec některou "
            "z\u00A0nalezených nabídek vyberte..."},
    {65032, "Nabídky realitních portálů"},
    {65033, "Je vloženo maximum vzorků\u00A0!"},
    {65034, "Opravdu chcete nabídku\r\n\r\n\"%s\"\r\n\r\npřidat jako nový vzorek\u00A0?"},
    {65035, "Není otevřen žádný formulář položky tržního ocenění, který by umožňoval uložení realitní nabídky jako "
            "vzorku\u00A0!"},
    {65036, "Ocenění stavby"},
    {65037, "Ocenění pozemku"},
    {65038, "Ocenění bytu"},
    {65039, "Systém nalezl rozpracovaný projekt posudku (poslední ukončení programu zřejmě nebylo korektní). "
            "\r\n\r\nPokud NECHCETE pokračovat v práci na tomto projektu, stiskněte klávesu CTRL a tlačítko Ne."},
    {65040, "Neplatné ID nemovitosti (registrovaní uživatelé jej naleznou v registru nemovitostí na adrese %1)\u00A0!"},
    {65041, "Neplatná adresa stránky (adresu požadované stránky zkopírujte z adresního řádku svého webového "
            "prohlížeče)\u00A0!"},
    {65042, "Nabídková cena"},
    {65043, "Realizovaná cena"},
    {65044, "Nabídkové nájemné"},
    {65045, "Stahování dat ..."},
    {65046, "Probíhá instalace součásti Valmira 7..."},
    {65047, "Soubor dosud není instalován. Chcete se jej pokusit stáhnout z internetu\u00A0?"},
    {65048, "Soubor nebyl stažen kompletní, opakujte akci později..."},
    {65049, "Opravdu chcete ukončit ukládání fotografií\u00A0?"},
    {65050, "Odhad tržní hodnoty \"%s\""},
    {65051, "Odhad tržní hodnoty souhrnný \"%s\""},
    {65052, "Směrná hodnota \"%s\""},
    {65053, "Cena zjištěná \"%s\""},
    {65054, "Cena zjištěná souhrnná \"%s\""},
    {65055, "Věcná hodnota \"%s\""},
    {65056, "Dílčí odhad tržní hodnoty dle vzorku"},
    {65057, "Dílčí odhad tržní hodnoty dle vzorku"},
    {65058, "Dílčí odhad tržní hodnoty dle vzorku"},
    {65059, "Dílčí odhad obv. nájemného dle vzorku"},
    {65060, "Počty sloupců si neodpovídají !"},
    {65061, "Záznam v registru není aktivní"},
    {65062, "Požadovaná nemovitost není stavba"},
    {65063, "Požadovaná nemovitost není pozemek"},
    {65064, "Požadovaná nemovitost není byt"},
    {65065, "neuvedeno"},
    {65066, "Data byla úspěšně přenesena. Důkladně však prověřte jejich bezvadnost (není zaručeno, že byla na realitní "
            "portál vložena korektně)\u00A0!"},
    {65067, "Chcete změnit cenotvorné faktory tak, aby odpovídaly danému typu pozemku\u00A0?"},
    {65068, "Není vybrána žádná položka, kterou by bylo možné upravit\u00A0!"},
    {65069, "Není vybrána žádná položka, ze které by bylo možné kopii vytvořit\u00A0!"},
    {65070, "Není vybrána žádná položka, kterou by bylo možné odebrat\u00A0!"},
    {65071, "Z této položky kopii vytvořit nelze\u00A0!"},
    {65072, "III. spoluvlastnictví nebo částečné vlastnictví pozemku"},
    {65073, "Opravdu chcete změnit hodnotu doporučenou systémem ?"},
    {65074, "Tento odborný odhad opotřebení je neplatný !"},
    {65075, "Úprava koeficientu Kp je mimo povolené rozmezí !"},
    {65076, "Maximální hodnota stupně dokončení je 100\u00A0% !"},
    {65077, "Výměra pozemku\r\n[m2]"},
    {65078, "stavební pozemek"},
    {65079, "stavební pozemek pro bydlení a rekreaci"},
    {65080, "stavební pozemek pro komerční využití"},
    {65081, "pozemek ve funkčním celku (včetně stavebního pozemku)"},
    {65082, "pozemek mimo funkční celek"},
    {65083, "zemědělský nebo lesní pozemek"},
    {65084, "zahrada"},
    {65085, "jiný pozemek"},
    {65086, "pozemek"},
    {65087, "Požadovaná www stránka (již) neexistuje"},
};
// The ids run from 65008 to 65016 (9 rows) and from 65024 to 65087 (64 rows), 73 in all. Adding or
// removing a text means changing this number too, which catches a row lost by accident. A
// duplicated id would not be caught here.
static_assert(std::size(kResourceTexts) == 73);

// Guards gPropertyRegisterAddress. It is not recursive, so code that holds it must not call
// PropertyRegisterAddress or ask for text 65040, as both would lock it again and hang.
QMutex gAddressMutex;
// Empty until SetPropertyRegisterAddress is called; text 65040 then comes out with nothing in the
// place of its "%1".
QString gPropertyRegisterAddress;

// One replacement step: each occurrence of Entity gives way to Replacement. Entity need not be a
// real entity, as the table also turns line-break tags into "\r\n" and drops tabs.
struct THtmlEntity {
  const char *Entity;
  const char *Replacement; // UTF-8
};

// Applied in this order; the order decides what an escaped entity becomes.
constexpr THtmlEntity kHtmlEntities[] = {
    {"&Agrave;", "À"},  {"&agrave;", "à"}, {"&Aacute;", "Á"}, {"&aacute;", "á"}, {"&Acirc;", "Â"},  {"&acirc;", "â"},
    {"&Atilde;", "Ã"},  {"&atilde;", "ã"}, {"&Auml;", "Ä"},   {"&auml;", "ä"},   {"&Aring;", "Å"},  {"&aring;", "å"},
    {"&AElig;", "Æ"},   {"&aelig;", "æ"},  {"&Ccedil;", "Ç"}, {"&ccedil;", "ç"}, {"&ETH;", "Ð"},    {"&eth;", "ð"},
    {"&Egrave;", "È"},  {"&egrave;", "è"}, {"&Eacute;", "É"}, {"&eacute;", "é"}, {"&Ecirc;", "Ê"},  {"&ecirc;", "ê"},
    {"&Euml;", "Ë"},    {"&euml;", "ë"},   {"&Igrave;", "Ì"}, {"&igrave;", "ì"}, {"&Iacute;", "Í"}, {"&iacute;", "í"},
    {"&Icirc;", "Î"},   {"&icirc;", "î"},  {"&Iuml;", "Ï"},   {"&iuml;", "ï"},   {"&Ntilde;", "Ñ"}, {"&ntilde;", "ñ"},
    {"&Ograve;", "Ò"},  {"&ograve;", "ò"}, {"&Oacute;", "Ó"}, {"&oacute;", "ó"}, {"&Ocirc;", "Ô"},  {"&ocirc;", "ô"},
    {"&Otilde;", "Õ"},  {"&otilde;", "õ"}, {"&Ouml;", "Ö"},   {"&ouml;", "ö"},   {"&Oslash;", "Ø"}, {"&oslash;", "ø"},
    {"&OElig;", "Œ"},   {"&oelig;", "œ"},  {"&szlig;", "ß"},  {"&THORN;", "Þ"},  {"&thorn;", "þ"},  {"&Ugrave;", "Ù"},
    {"&ugrave;", "ù"},  {"&Uacute;", "Ú"}, {"&uacute;", "ú"}, {"&Ucirc;", "Û"},  {"&ucirc;", "û"},  {"&Uuml;", "Ü"},
    {"&uuml;", "ü"},    {"&Yacute;", "Ý"}, {"&yacute;", "ý"}, {"&Yuml;", "Ÿ"},   {"&yuml;", "ÿ"},   {"<br>", "\r\n"},
    {"<br />", "\r\n"}, {"&#8203;", " "},  {"&nbsp;", " "},   {"&sup2;", "2"},   {"&sup3;", "3"},   {"\t", ""},
    {"&amp;", "&"},     {"&quot;", "\""},  {"&shy;", " "},    {"&lt;", "<"},     {"&gt;", ">"},     {"&plusmn;", "±"},
    {"&raquo;", "»"},   {"&laquo;", "«"},
};
// Thirteen rows of six pairs and a last one of two: 13 * 6 + 2 = 80. Keep the number in step with
// the table.
static_assert(std::size(kHtmlEntities) == 80);

} // namespace

// Searches the table from its start, so the ids may have gaps and the first row with a matching id
// wins. Placeholders such as "%s" are returned as they stand, for the caller to fill in; only the
// "%1" of 65040 is replaced here.
QString ResourceText(int id) {
  for (const TResourceText &entry : kResourceTexts)
    if (entry.Id == id) {
      // A fresh string for each call, so putting in the address never touches the table and a
      // later call sees a newly set address.
      QString text = QString::fromUtf8(entry.Text);
      if (id == 65040)
        text.replace(QLatin1String("%1"), PropertyRegisterAddress());
      return text;
    }
  // An id without a row, for example 65017, gives a null QString, which also counts as empty, and
  // no error.
  return {};
}

// Replaces the whole address; texts already handed out keep the old one.
void SetPropertyRegisterAddress(const QString &address) {
  QMutexLocker lock(&gAddressMutex);
  gPropertyRegisterAddress = address;
}

// Returns a copy made while the lock is still held, so the caller can use it freely while another
// thread sets a new address.
QString PropertyRegisterAddress() {
  QMutexLocker lock(&gAddressMutex);
  return gPropertyRegisterAddress;
}

// Matching is case-sensitive, which keeps "&Agrave;" and "&agrave;" apart but also leaves "<BR>"
// as it is. Entities that are not in the table stay unchanged.
QString DecodeHtmlEntities(const QString &s) {
  // The input s stays untouched beside the working copy, because the loop looks for each entity in
  // s and replaces it in r. So "&amp;lt;" alone becomes "&lt;" and stays so: s holds no "&lt;" of
  // its own, although r does by then.
  QString r = s;
  for (const THtmlEntity &pair : kHtmlEntities) {
    const QString entity = QString::fromUtf8(pair.Entity);
    if (s.contains(entity))
      r.replace(entity, QString::fromUtf8(pair.Replacement));
  }
  return r;
}
