/*
 * Moves two lists, the owners and the messages, between the project table and memory, and defines
 * the order of owners by name. Each list lies under one identifier, with its count at index -1 and
 * the values of entry i at index i, told apart by a sub-index. Reader and writer have to agree on
 * these numbers. Both first make the project table current, and the writers finish with
 * WriteTable.
 */
#include "storage/document/uVlastnici.h"

#include "storage/document/uProjekt.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"

#include <QCollator>

#include <algorithm>

namespace {

// A name's group in the owner order. A name beginning with an ASCII capital
// stands after names beginning with a lower character code and before those
// beginning with a higher one; no other character lies between 'A' and 'Z'.
int OwnerGroup(const QString &name) {
  if (name.isEmpty())
    return 0;
  const char16_t first = name[0].unicode();
  if (first >= u'A' && first <= u'Z')
    return 2;
  return first < u'A' ? 1 : 3;
}

TVAIOEngine &Engine() { return DM->IOEngine; }

} // namespace

// The groups outrank the Czech order: "Čermák" begins above 'Z' and is in group 3, so it follows
// "Zeman" in group 2, although Czech sorting alone would put it first.
bool OwnerNameLess(const QString &left, const QString &right) {
  const int l = OwnerGroup(left);
  const int r = OwnerGroup(right);
  if (l != r)
    return l < r;
  return CzechCollator().compare(left, right) < 0;
}

void ReadOwnerList(QList<TVlastnik> &list) {
  TVAIOEngine &e = Engine();
  OpenProjectTable(e);
  list.clear();
  const int count = StoredListCount(e, kProjectOwnersIdent, 0);
  for (int i = 0; i < count; ++i) {
    TVlastnik v;
    v.ID = e.ReadText(kProjectOwnersIdent, QString(), 0, i);
    // The ID and the reference count share sub-index 0, one as text and the other as an integer.
    v.PocetReferenci = e.ReadInteger(kProjectOwnersIdent, 0, 0, i);
    v.Jmeno = e.ReadText(kProjectOwnersIdent, QString(), 1, i);
    v.Adresa = e.ReadText(kProjectOwnersIdent, QString(), 2, i);
    list.append(v);
  }
  // Owners with equal names keep their stored order.
  std::stable_sort(list.begin(), list.end(),
                   [](const TVlastnik &a, const TVlastnik &b) { return OwnerNameLess(a.Jmeno, b.Jmeno); });
}

void WriteOwnerList(const QList<TVlastnik> &list) {
  TVAIOEngine &e = Engine();
  int position = OpenProjectTable(e);
  e.WriteInteger(kProjectOwnersIdent, int(list.size()), 0, -1);
  for (int i = 0; i < list.size(); ++i) {
    const TVlastnik &v = list[i];
    e.WriteText(kProjectOwnersIdent, v.ID, 0, i);
    e.WriteInteger(kProjectOwnersIdent, v.PocetReferenci, 0, i);
    e.WriteText(kProjectOwnersIdent, v.Jmeno, 1, i);
    e.WriteText(kProjectOwnersIdent, v.Adresa, 2, i);
  }
  e.WriteTable(position);
}

void WriteMessageList() {
  TVAIOEngine &e = Engine();
  int position = OpenProjectTable(e);
  // Without a window a count of 0 is stored, so messages stored earlier are no longer read.
  const QVector<TZprava> none;
  const QVector<TZprava> &messages = OknoZpravy ? OknoZpravy->Zpravy() : none;
  e.WriteInteger(kProjectMessagesIdent, int(messages.size()), 0, -1);
  for (int i = 0; i < messages.size(); ++i) {
    e.WriteInteger(kProjectMessagesIdent, messages[i].IDPolozky, 0, i);
    e.WriteText(kProjectMessagesIdent, messages[i].Zprava, 1, i);
    e.WriteInteger(kProjectMessagesIdent, messages[i].Typ, 2, i);
  }
  e.WriteTable(position);
}

void ReadMessageList() {
  TVAIOEngine &e = Engine();
  OpenProjectTable(e);
  if (!OknoZpravy)
    return;
  OknoZpravy->OdstranZpravy();
  const int count = StoredListCount(e, kProjectMessagesIdent, 0);
  for (int i = 0; i < count; ++i) {
    // A stored number outside the known types becomes tzNeznama instead of being cast to an
    // invalid value.
    const int kind = e.ReadInteger(kProjectMessagesIdent, 0, 2, i);
    OknoZpravy->PridejZpravu(e.ReadInteger(kProjectMessagesIdent, -1, 0, i),
                             e.ReadText(kProjectMessagesIdent, QString(), 1, i),
                             kind >= tzNeznama && kind <= tzChyba ? TTypZpravy(kind) : tzNeznama);
  }
  OknoZpravy->AktualizujZpravy();
}
