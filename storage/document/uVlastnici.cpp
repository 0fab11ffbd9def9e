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

constexpr int kOwnersIdent = 289;
constexpr int kMessagesIdent = 512;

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
  const int count = StoredListCount(e, kOwnersIdent, 0);
  for (int i = 0; i < count; ++i) {
    TVlastnik v;
    v.ID = e.ReadText(kOwnersIdent, QString(), 0, i);
    v.PocetReferenci = e.ReadInteger(kOwnersIdent, 0, 0, i);
    v.Jmeno = e.ReadText(kOwnersIdent, QString(), 1, i);
    v.Adresa = e.ReadText(kOwnersIdent, QString(), 2, i);
    list.append(v);
  }
  std::stable_sort(list.begin(), list.end(),
                   [](const TVlastnik &a, const TVlastnik &b) { return OwnerNameLess(a.Jmeno, b.Jmeno); });
}

void WriteOwnerList(const QList<TVlastnik> &list) {
  TVAIOEngine &e = Engine();
  int position = OpenProjectTable(e);
  e.WriteInteger(kOwnersIdent, int(list.size()), 0, -1);
  for (int i = 0; i < list.size(); ++i) {
    const TVlastnik &v = list[i];
    e.WriteText(kOwnersIdent, v.ID, 0, i);
    e.WriteInteger(kOwnersIdent, v.PocetReferenci, 0, i);
    e.WriteText(kOwnersIdent, v.Jmeno, 1, i);
    e.WriteText(kOwnersIdent, v.Adresa, 2, i);
  }
  e.WriteTable(position);
}

void WriteMessageList() {
  TVAIOEngine &e = Engine();
  int position = OpenProjectTable(e);
  const QVector<TZprava> none;
  const QVector<TZprava> &messages = OknoZpravy ? OknoZpravy->Zpravy() : none;
  e.WriteInteger(kMessagesIdent, int(messages.size()), 0, -1);
  for (int i = 0; i < messages.size(); ++i) {
    e.WriteInteger(kMessagesIdent, messages[i].IDPolozky, 0, i);
    e.WriteText(kMessagesIdent, messages[i].Zprava, 1, i);
    e.WriteInteger(kMessagesIdent, messages[i].Typ, 2, i);
  }
  e.WriteTable(position);
}

void ReadMessageList() {
  TVAIOEngine &e = Engine();
  OpenProjectTable(e);
  if (!OknoZpravy)
    return;
  OknoZpravy->OdstranZpravy();
  const int count = StoredListCount(e, kMessagesIdent, 0);
  for (int i = 0; i < count; ++i) {
    const int kind = e.ReadInteger(kMessagesIdent, 0, 2, i);
    OknoZpravy->PridejZpravu(e.ReadInteger(kMessagesIdent, -1, 0, i), e.ReadText(kMessagesIdent, QString(), 1, i),
                             kind >= tzNeznama && kind <= tzChyba ? TTypZpravy(kind) : tzNeznama);
  }
  OknoZpravy->AktualizujZpravy();
}
