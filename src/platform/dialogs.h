#pragma once

#include <QIcon>
#include <QString>

// Each of these boxes blocks every window until it is answered. Timers go on ticking meanwhile.
namespace zorvalta {

enum class Icon { Information, Exclamation, Critical };

/// Without a title of its own, the box has the application's.
void showMessage(Icon icon, const QString& text, const QString& title = {});

/// True for yes.
bool askYesNo(const QString& question);

void showAboutBox(const QString& title, const QString& text, const QIcon& icon);

} // namespace zorvalta
