#pragma once

#include <QIcon>

namespace mirvel {

// The small pictures of the window (menu buttons, "Spustiť"/"Zastaviť", the
// run display, the web address). They are drawn, not read from files: crisp
// at any size, and nothing to decode while the program starts.
enum class IconKind { About, Exercises, Results, Settings, ChangeUser, Help, Quit, Start, Stop, Success, Mark, Web };

QIcon DrawnIcon(IconKind kind);

}  // namespace mirvel
