#pragma once
// Where Журнал's main menu stands and what it shows, as its form table gives them: the
// cases that drive Журнал find and press it by these.
#include "input.h"

#include <QColor>
#include <QString>

namespace e2e::journal_menu {

inline const QString caption = QStringLiteral("Главное меню");
inline const Twips clientArea{3105, 1200, 11970, 8130};
inline const Twips exitButton{9720, 360, 1815, 495};
inline const QColor exitGreen(0x80, 0xFF, 0x80);
inline const Twips journalButton{5160, 6960, 2895, 855};

} // namespace e2e::journal_menu
