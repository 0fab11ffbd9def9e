#pragma once
// A copy of a list of module globals, to put them back or to tell which of
// them changed. The list is an X-macro: List(X) expands X(name) for every
// global, so that each is named once.

#include <QString>
#include <QStringList>

#include <type_traits>

namespace GlobalsSnapshot {

template <class T> QString Shown(const T &value) {
  if constexpr (std::is_same_v<T, bool>)
    return value ? QStringLiteral("true") : QStringLiteral("false");
  else if constexpr (std::is_floating_point_v<T>)
    return QString::number(double(value), 'g', 17);
  else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
    return QString::number(qlonglong(value));
  else if constexpr (std::is_same_v<T, QString>)
    return u'"' + value + u'"';
  else if constexpr (std::is_pointer_v<T>)
    return value ? QStringLiteral("0x%1").arg(quintptr(value), 0, 16) : QStringLiteral("nullptr");
  else
    return QStringLiteral("(another value)");
}

template <class T> void Compare(QStringList &changes, const char *name, const T &before, const T &now) {
  if (!(before == now))
    changes << QStringLiteral("%1: %2 -> %3").arg(QLatin1String(name), Shown(before), Shown(now));
}

} // namespace GlobalsSnapshot

#define VALMIRA_SNAPSHOT_MEMBER(name) std::remove_cvref_t<decltype(::name)> name = ::name;
#define VALMIRA_SNAPSHOT_RESTORE(name) ::name = name;
#define VALMIRA_SNAPSHOT_COMPARE(name) GlobalsSnapshot::Compare(changes, #name, before.name, name);

// Declares struct Name: made, it copies every global of List; Restore puts
// them back; ChangesSince names those that differ from an earlier copy.
// clang-format off
#define VALMIRA_GLOBALS_SNAPSHOT(Name, List)                                   \
  struct Name {                                                                \
    List(VALMIRA_SNAPSHOT_MEMBER)                                              \
    void Restore() const { List(VALMIRA_SNAPSHOT_RESTORE) }                    \
    QStringList ChangesSince(const Name &before) const {                       \
      QStringList changes;                                                     \
      List(VALMIRA_SNAPSHOT_COMPARE)                                           \
      return changes;                                                          \
    }                                                                          \
  }
// clang-format on
