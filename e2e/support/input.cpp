/*
 * Turns form-table places into pixels and sends each action as one xdotool run that is waited for,
 * so actions reach the server in call order. Clicks name their window; typed text and keys go to
 * whatever has the focus, so a click or focus change must come first.
 */
#include "input.h"

namespace e2e {

namespace {
// Rounded as the forms runtime rounds, 15 twips a pixel.
constexpr int px(int twips)
{
    // Adding 7 before the division rounds to the nearest pixel for values from 0 up: 7 twips give
    // 0, 8 give 1.
    return (twips + 7) / 15;
}
} // namespace

QRect Twips::pixels() const
{
    return QRect(px(left), px(top), px(width), px(height));
}

QPoint Twips::centre() const
{
    // The Журнал exit button, 9720,360,1815,495 twips, becomes 648,24,121,33 pixels with its
    // centre at 708,40.
    return pixels().center();
}

Input::Input(Processes& processes, const QString& display) : processes_(processes), display_(display) {}

bool Input::xdotool(const QStringList& arguments)
{
    Processes::Start start;
    start.program = QStringLiteral("/usr/bin/xdotool");
    start.arguments = arguments;
    // This is the tool's whole environment; nothing is inherited from the case.
    start.environment = {QStringLiteral("DISPLAY=") + display_, QStringLiteral("PATH=/usr/bin:/bin")};
    return processes_.run(start, 10000) == 0;
}

bool Input::click(const Window& window, const Twips& control)
{
    return clickAt(window, control.centre());
}

bool Input::clickAt(const Window& window, QPoint point)
{
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(window.id),
                    QString::number(point.x()), QString::number(point.y()), QStringLiteral("click"),
                    QStringLiteral("1")});
}

bool Input::type(const QString& text)
{
    // The "--" ends the options, so text that begins with a dash is typed.
    return xdotool(
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"), QStringLiteral("--"), text});
}

bool Input::key(const QString& keysym)
{
    return xdotool({QStringLiteral("key"), keysym});
}

} // namespace e2e
