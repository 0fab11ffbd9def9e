#pragma once
// Handler types of the value controls. A window assigns a handler to the
// member named after the event; an empty member means "not assigned".

#include <QChar>
#include <Qt>

#include <functional>

class QObject;

using TNotifyEvent = std::function<void(QObject *Sender)>;
// Key may be set to 0 to swallow the key.
using TKeyEvent = std::function<void(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)>;
// Key may be set to a null character to swallow the character.
using TKeyPressEvent = std::function<void(QObject *Sender, QChar &Key)>;
