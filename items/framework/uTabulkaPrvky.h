#pragma once
// Shared by the two halves of the grid frame (uTabulka.cpp and
// uTabulkaUdalosti.cpp): what kind of editor a control is, and where the
// frame keeps its marks on a control.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QWidget>

namespace TabulkaPrvky {

// Marks a control whose events the frame has already taken over.
inline constexpr const char *kPripojeno = "TabulkaPripojeno";
inline constexpr const char *kTag = "Tag";

inline bool JeKombo(const QWidget *w) { return qobject_cast<const QComboBox *>(w) != nullptr; }
inline bool JeZaskrtavatko(const QWidget *w) { return qobject_cast<const QCheckBox *>(w) != nullptr; }
inline bool JeTlacitko(const QWidget *w) {
  return !JeZaskrtavatko(w) && qobject_cast<const QAbstractButton *>(w) != nullptr;
}
inline bool MuzeFokus(const QWidget *w) { return w && w->isVisible() && w->isEnabled(); }

} // namespace TabulkaPrvky
