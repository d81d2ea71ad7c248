#pragma once
// Where the journal of Журнал stands and what it shows, as its form table gives them: the
// cases that drive the journal find and press it by these.
#include "input.h"

#include <QColor>
#include <QString>

namespace e2e::journal_window {

inline const QString caption = QStringLiteral("Журнал");
inline const Twips clientArea{2220, 615, 14970, 10560};
inline const Twips activateButton{11880, 360, 2415, 495};
inline const Twips clearButton{11880, 2880, 2415, 540};
inline const QColor clearYellow(0xFF, 0xFF, 0x00);
inline const Twips menuButton{11880, 3720, 2415, 615};

} // namespace e2e::journal_window
