#pragma once

#include <functional>

class QObject;

// A component's event: at most one handler, called synchronously with the component that
// raised it. Exceptions thrown by the handler travel back to the code that raised the event,
// which is what lets one catch per notification end a whole nested chain.
using TNotifyEvent = std::function<void(QObject *Sender)>;
